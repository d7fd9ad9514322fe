#include "lint/pagelint.h"

#include "lint/paintrecorder.h"
#include "lint/translationspy.h"
#include "lint/vocabulary.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontMetricsF>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegion>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace gallery {

namespace {

constexpr QChar ELLIPSIS(0x2026);
// Glyph bounds are whole pixels and edges are smoothed: one pixel past the
// box is not yet a cut.
constexpr qreal CUT_TOLERANCE = 1.0;
constexpr double NORMAL_CONTRAST = 4.5;
constexpr double LOW_CONTRAST = 3.0;
constexpr int LONGEST_QUOTE = 60;
constexpr qreal FAR = 1e6;
// Rows looked at per view, more than any panel shows.
constexpr int MOST_ROWS = 200;
// Icon pixels inside the box of a text's glyphs that make it read as
// printed over the icon: one already joins a letter to an arrow.
constexpr int OVERLAP_PIXELS = 1;
// A widget's rectangle may stand this far past what shows it before it
// counts as outside: layouts round, frames share a border pixel.
constexpr qreal OUTSIDE_TOLERANCE = 2.0;
// More than the nesting of layouts on any page.
constexpr int LAYOUT_PASSES = 32;
// The band inside a cutting edge where a widget's face is compared with what
// lies under it, and by how much (the sum over red, green and blue) a face
// must differ to show.
constexpr int EDGE_STRIP = 2;
constexpr int FACE_DIFFERENCE = 40;
// The colours of a face told apart along its edge, and the pixels of another
// colour past the edge that make a hidden part of the widget.
constexpr int FACE_COLOURS = 8;
constexpr int HIDDEN_PIXELS = 4;
// A scrolled area holds more than it shows once this much is out of view.
constexpr int HIDDEN_EXTENT = 16;
// Views smaller than this are no tables a person reads (a combo box's
// hidden list, a sliver).
constexpr int SMALLEST_VIEW = 40;
// A page whose content reaches less than this share of the panel's cells
// stands mostly empty.
constexpr int SPARSE_COLUMNS = 8;
constexpr int SPARSE_ROWS = 6;
constexpr double SPARSE_SHARE = 0.3;

// --- contrast ------------------------------------------------------------------

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The colour as it stands on the background.
QColor over(const QColor &colour, const QColor &background)
{
    const qreal a = colour.alphaF();
    return QColor::fromRgbF(colour.redF() * a + background.redF() * (1 - a),
                            colour.greenF() * a + background.greenF() * (1 - a),
                            colour.blueF() * a + background.blueF() * (1 - a));
}

// Whether a pixel is of the solid colour, or a shade off it: the OpenGL
// paint engine blends even a glyph's inner pixels a little with what lies
// under them.
bool ofColour(QRgb pixel, QRgb colour)
{
    constexpr int shade = 8;
    return qAbs(qRed(pixel) - qRed(colour)) <= shade && qAbs(qGreen(pixel) - qGreen(colour)) <= shade
           && qAbs(qBlue(pixel) - qBlue(colour)) <= shade;
}

// The background of a text or icon: the most frequent colour of the rendered
// pixels of its place and a rim around it, its own solid colour left out
// (smoothed edges spread over many colours and never win). Where nothing
// else is left, the text is on its own colour.
QColor background(const QImage &image, const QRect &place, const QColor &foreground)
{
    const QRect area = place.adjusted(-2, -2, 2, 2).intersected(image.rect());
    const QRgb own = foreground.rgb() | 0xff000000u;
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = line[x] | 0xff000000u;
            if (!ofColour(pixel, own))
                ++counts[pixel];
        }
    }
    QRgb best = own;
    int bestCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount || (it.value() == bestCount && it.key() < best)) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return QColor::fromRgb(best);
}

bool isLarge(const QFont &font, int dpi)
{
    const qreal pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dpi / 72.0;
    return pixels >= 24.0 || (font.weight() >= QFont::Bold && pixels >= 18.66);
}

// --- texts ---------------------------------------------------------------------

QString quoted(const QString &text)
{
    QString result = text.simplified();
    result.replace(QLatin1Char('"'), QLatin1Char('\''));
    if (result.size() > LONGEST_QUOTE)
        result = result.left(LONGEST_QUOTE - 1) + ELLIPSIS;
    return result;
}

QString plain(const QString &text, Qt::TextFormat format)
{
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
    return text;
}

// The texts a widget holds itself, as opposed to what it paints.
// A painted piece of a longer text that names a folder or file.
bool isPieceOfPath(const QString &piece, const QString &whole)
{
    return whole.contains(QLatin1Char('/')) && piece != whole && whole.contains(piece.trimmed());
}

QStringList ownTexts(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return {plain(label->text(), label->textFormat())};
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return {button->text()};
    if (const auto *box = qobject_cast<const QGroupBox *>(widget))
        return {box->title()};
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return {combo->currentText()};
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return {edit->text().isEmpty() ? edit->placeholderText() : QString()};
    if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        return texts;
    }
    return {};
}

// --- places --------------------------------------------------------------------

QAbstractScrollArea *areaOfViewport(const QWidget *widget)
{
    auto *area = qobject_cast<QAbstractScrollArea *>(widget ? widget->parentWidget() : nullptr);
    return area && area->viewport() == widget ? area : nullptr;
}

// The rectangle widened without end in the directions its scroll area
// scrolls, where a cut edge is only a matter of scrolling.
QRectF unboundedWhereScrolling(const QAbstractScrollArea *area, QRectF rect)
{
    if (area && area->horizontalScrollBar()->maximum() > 0) {
        rect.setLeft(-FAR);
        rect.setRight(FAR);
    }
    if (area && area->verticalScrollBar()->maximum() > 0) {
        rect.setTop(-FAR);
        rect.setBottom(FAR);
    }
    return rect;
}

struct Place
{
    QRectF seen;      // what of the widget the window shows, in its coordinates
    QRectF permitted; // where its texts may reach: also what scrolling would show
};

Place placeIn(const QWidget *widget, const QWidget *window)
{
    Place place{QRectF(widget->rect()), QRectF(widget->rect())};
    QPoint offset;
    // Once inside content that scrolls, what lies around the scroll area
    // bounds nothing in the directions it scrolls.
    bool sideways = false;
    bool upwards = false;
    for (const QWidget *w = widget; w != window && w->parentWidget(); w = w->parentWidget()) {
        offset += w->pos();
        const QWidget *parent = w->parentWidget();
        QRectF parentRect = QRectF(parent->rect()).translated(-offset);
        place.seen = place.seen.intersected(parentRect);
        if (const QAbstractScrollArea *area = areaOfViewport(parent)) {
            sideways = sideways || area->horizontalScrollBar()->maximum() > 0;
            upwards = upwards || area->verticalScrollBar()->maximum() > 0;
        }
        if (sideways) {
            parentRect.setLeft(-FAR);
            parentRect.setRight(FAR);
        }
        if (upwards) {
            parentRect.setTop(-FAR);
            parentRect.setBottom(FAR);
        }
        place.permitted = place.permitted.intersected(parentRect);
    }
    return place;
}

// Styles draw a text twice in two colours, each copy clipped to its part
// (a progress bar's label over the filled and the empty part): together the
// copies show the text whole.
QRectF sharedClip(const PaintRecorder::Recording &recording, const PaintRecorder::Text &text)
{
    QRegion clip = text.clip;
    for (const PaintRecorder::Text &copy : recording.texts) {
        if (&copy != &text && copy.text == text.text && qAbs(copy.ink.left() - text.ink.left()) < 0.5
            && qAbs(copy.ink.top() - text.ink.top()) < 0.5)
            clip += copy.clip;
    }
    return QRectF(clip.boundingRect());
}

// What of the widget others paint over: its children, and the widgets
// stacked above it or above one of its ancestors (a strip opened over a
// table cell).
QRegion coveredIn(const QWidget *widget, const QWidget *window)
{
    QRegion covered;
    for (const QObject *child : widget->children()) {
        const QWidget *over = child->isWidgetType() ? static_cast<const QWidget *>(child) : nullptr;
        if (over && over->isVisible() && !over->isWindow())
            covered += over->geometry();
    }
    QPoint offset;
    for (const QWidget *w = widget; w != window && w->parentWidget(); w = w->parentWidget()) {
        offset += w->pos();
        const QObjectList &siblings = w->parentWidget()->children();
        for (int i = siblings.indexOf(const_cast<QWidget *>(w)) + 1; i < siblings.size(); ++i) {
            const QObject *sibling = siblings.at(i);
            const QWidget *over = sibling->isWidgetType() ? static_cast<const QWidget *>(sibling) : nullptr;
            if (over && over->isVisible() && !over->isWindow())
                covered += over->geometry().translated(-offset);
        }
    }
    return covered;
}

// The largest rectangle of what shows of a painted text or icon, or an empty
// one where nothing does.
QRectF largestShown(const QRectF &place, const QRegion &clip, const QRectF &seen, const QRegion &hidden)
{
    const QRegion shown = (QRegion(place.intersected(seen).toAlignedRect()) & clip) - hidden;
    QRect largest;
    for (const QRect &rect : shown) {
        if (rect.width() * rect.height() > largest.width() * largest.height())
            largest = rect;
    }
    return QRectF(largest);
}

qreal overflow(const QRectF &ink, const QRectF &box)
{
    return qMax(qMax(box.left() - ink.left(), ink.right() - box.right()),
                qMax(box.top() - ink.top(), ink.bottom() - box.bottom()));
}

// Rows are targets where the operator picks, checks or edits them.
bool isInteractive(const QAbstractItemView *view, const QModelIndex &index)
{
    const Qt::ItemFlags flags = index.flags();
    return (flags & Qt::ItemIsEnabled)
           && ((view->selectionMode() != QAbstractItemView::NoSelection && (flags & Qt::ItemIsSelectable))
               || (view->editTriggers() != QAbstractItemView::NoEditTriggers && (flags & Qt::ItemIsEditable))
               || (flags & Qt::ItemIsUserCheckable));
}

QModelIndex below(const QAbstractItemView *view, const QModelIndex &index)
{
    if (const auto *tree = qobject_cast<const QTreeView *>(view))
        return tree->indexBelow(index);
    return index.sibling(index.row() + 1, index.column());
}

// A list, tree or table of one column shows a name a row: where it scrolls
// sideways, a name cut at its edge is read cut, whatever scrolling would
// show. Tables of several columns continue sideways by design.
bool showsOneColumn(const QAbstractItemView *view)
{
    if (!view || qobject_cast<const QHeaderView *>(view))
        return false;
    if (const auto *list = qobject_cast<const QListView *>(view))
        return list->viewMode() == QListView::ListMode && list->flow() == QListView::TopToBottom && !list->isWrapping();
    if (const auto *tree = qobject_cast<const QTreeView *>(view))
        return tree->header()->count() - tree->header()->hiddenSectionCount() <= 1;
    if (const auto *table = qobject_cast<const QTableView *>(view))
        return table->horizontalHeader()->count() - table->horizontalHeader()->hiddenSectionCount() <= 1;
    return false;
}

// The text a shown, shortened one stands for: the first candidate that holds
// every piece around its ellipses in their order and is longer.
QString wholeOf(const QString &shown, const QStringList &candidates)
{
    const QStringList pieces = shown.split(ELLIPSIS);
    for (const QString &candidate : candidates) {
        if (candidate.isEmpty() || candidate.contains(ELLIPSIS) || candidate.size() <= shown.size() - 1)
            continue;
        int at = 0;
        bool all = true;
        for (const QString &piece : pieces) {
            const QString part = piece.trimmed();
            const int found = part.isEmpty() ? at : candidate.indexOf(part, at);
            if (found < 0) {
                all = false;
                break;
            }
            at = found + part.size();
        }
        if (all)
            return candidate;
    }
    return QString();
}

QString languageName(const QString &code)
{
    const QLocale locale(code);
    return locale.language() == QLocale::C ? code : QLocale::languageToString(locale.language());
}

bool hasLetters(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// Widgets that show something by their whole rectangle: fields, views,
// drawings, and the program's own painted widgets without children.
bool isContentWidget(const QWidget *widget)
{
    // A window inside a widget (the 3D view) counts by its rectangle too.
    if (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QAbstractSlider *>(widget)
        || qobject_cast<const QProgressBar *>(widget) || widget->inherits("QWindowContainer"))
        return true;
    if (const QAbstractScrollArea *area = areaOfViewport(widget))
        return qobject_cast<const QAbstractItemView *>(area) || qobject_cast<const QGraphicsView *>(area)
               || qobject_cast<const QTextEdit *>(area) || qobject_cast<const QPlainTextEdit *>(area);
    // Labels and buttons count by what they paint.
    if (widget->metaObject()->className()[0] == 'Q' || qobject_cast<const QLabel *>(widget)
        || qobject_cast<const QAbstractButton *>(widget))
        return false;
    for (const QObject *child : widget->children()) {
        if (child->isWidgetType() && static_cast<const QWidget *>(child)->isVisible())
            return false;
    }
    return true;
}

// Whether the one widget paints over the other: a child over its parent, a
// later sibling (or its children) over an earlier one.
bool isAbove(const QWidget *upper, const QWidget *lower)
{
    if (upper == lower || upper->isAncestorOf(lower))
        return false;
    if (lower->isAncestorOf(upper))
        return true;
    for (const QWidget *a = upper; a->parentWidget(); a = a->parentWidget()) {
        const QWidget *parent = a->parentWidget();
        if (!parent->isAncestorOf(lower))
            continue;
        const QWidget *b = lower;
        while (b->parentWidget() != parent)
            b = b->parentWidget();
        const QObjectList &children = parent->children();
        return children.indexOf(const_cast<QWidget *>(a)) > children.indexOf(const_cast<QWidget *>(b));
    }
    return false;
}

QString step(const QWidget *widget)
{
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        return name + QLatin1Char('#') + widget->objectName();
    const QWidget *parent = widget->parentWidget();
    if (!parent || widget->isWindow())
        return name;
    int index = 0;
    int count = 0;
    for (const QObject *sibling : parent->children()) {
        if (sibling == widget)
            index = count;
        if (sibling->isWidgetType() && sibling->objectName().isEmpty()
            && qstrcmp(sibling->metaObject()->className(), widget->metaObject()->className()) == 0)
            ++count;
    }
    return count > 1 ? QStringLiteral("%1[%2]").arg(name).arg(index) : name;
}

// --- units, margins and decimal marks -------------------------------------------

// The gap the style keeps between a caption, its unit and its field, and
// the room glyph bearings and rounding may take off it.
constexpr qreal UNIT_GAP = 8.0;
constexpr qreal GAP_TOLERANCE = 1.0;
// Closer than this to the edge of its cell, tab, frame or face, a text
// stands flush on it; a delegate's own margin of 3 px does not.
constexpr qreal SMALLEST_MARGIN = 3.0;

// A text that is a unit alone, as a unit label shows it.
bool isUnit(const QString &text)
{
    static const QSet<QString> units{
            QStringLiteral("mm"),  QStringLiteral("cm"),    QStringLiteral("m"),    QStringLiteral("''"),
            QStringLiteral("\""),  QStringLiteral("in"),    QStringLiteral("inch"), QStringLiteral("°"),
            QStringLiteral("%"),   QStringLiteral("mm/s"),  QStringLiteral("°/s"),  QStringLiteral("m/min"),
            QStringLiteral("s"),   QStringLiteral("ms"),    QStringLiteral("kN"),   QStringLiteral("bar"),
            QStringLiteral("[mm]"), QStringLiteral("[°]"), QStringLiteral("[inch]")};
    return units.contains(text.trimmed());
}

// Whether two boxes share a line: each covers half the other's height.
bool onOneLine(const QRectF &a, const QRectF &b)
{
    const qreal shared = qMin(a.bottom(), b.bottom()) - qMax(a.top(), b.top());
    return shared > 0 && shared >= 0.5 * qMin(a.height(), b.height());
}

// The room between two boxes side by side; below 0 where they overlap.
qreal sideGap(const QRectF &a, const QRectF &b)
{
    return qMax(b.left() - a.right(), a.left() - b.right());
}

// The decimal marks of the numbers in a text: a digit, "." or "," and a
// digit, neither part of a longer chain (a date, an address, a version of
// three parts) nor of a time.
QSet<QChar> decimalMarks(const QString &text, QString *example = nullptr)
{
    static const QRegularExpression number(QStringLiteral("(?<![\\d.,:/])\\d+([.,])\\d+(?![\\d.,:/]|[.,]\\d)"));
    QSet<QChar> marks;
    auto it = number.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QChar mark = match.captured(1).at(0);
        if (example && !marks.contains(mark) && example->isEmpty())
            *example = match.captured(0);
        marks.insert(mark);
    }
    return marks;
}

} // namespace

struct PageLint::Impl
{
    const TranslationSpy *_spy = nullptr;
    const Vocabulary *_vocabulary = nullptr;
    Settle _settle;
    Grab _grab;
    bool _judgesFill = false;
    QSet<QString> _kinds; // empty: all
    QString _page;
    QSize _screen;
    QString _language;
    struct Seen
    {
        int index;
        int more;
    };
    QList<Finding> _findings;
    QHash<QString, Seen> _seen;

    // What the widgets of the window painted, in window coordinates.
    struct PaintedText
    {
        QWidget *owner;
        QWidget *painter;
        QString text;
        QRectF ink;
        QRegion drawn;   // where it was painted, whatever others paint over it
        QRegion visible; // what of it no widget above covers
    };
    struct PaintedIcon
    {
        QWidget *owner;
        QRectF place;
        QImage mask;
        QRegion drawn;
        QRegion visible;
    };

    // Of the window being inspected.
    QWidget *_window = nullptr;
    QWidget *_root = nullptr;
    QImage _image;
    QHash<QWidget *, QStringList> _shownTexts;
    QList<PaintedText> _texts;
    QList<PaintedIcon> _icons;
    QList<QRect> _content; // the larger pictures
    // Where each widget painted an opaque face, in window coordinates.
    QList<QPair<const QWidget *, QRegion>> _fills;
    QSet<const QWidget *> _outside;
    bool _rootPaintsPicture = false;

    QString path(const QWidget *widget) const
    {
        QStringList steps;
        for (const QWidget *w = widget; w; w = w->parentWidget()) {
            steps.prepend(step(w));
            if (w == _root)
                break;
        }
        return steps.join(QLatin1Char('/'));
    }

    // One finding per widget, kind and text; a widget whose texts share one
    // fault (the cells of a table in the same colours) says it once, with how
    // many texts more.
    void add(const QWidget *widget, const QString &kind, const QString &text, const QString &detail,
             bool sharedByTexts = false)
    {
        add(widget, kind, text, detail, sharedByTexts ? detail : QString(), sharedByTexts);
    }

    // As above, with the key the findings of one widget and kind share.
    void add(const QWidget *widget, const QString &kind, const QString &text, const QString &detail,
             const QString &sharedKey, bool shared)
    {
        if (!looksFor(kind))
            return;
        Finding finding{_page,     QStringLiteral("%1x%2").arg(_screen.width()).arg(_screen.height()),
                        _language, widget ? path(widget) : QStringLiteral("-"),
                        kind,      quoted(text),
                        detail};
        const QString key = finding.widget + QLatin1Char(' ') + kind + QLatin1Char(' ')
                            + (shared ? sharedKey : finding.text);
        const auto known = _seen.find(key);
        if (known == _seen.end()) {
            _seen.insert(key, {int(_findings.size()), 0});
            _findings << finding;
        } else if (shared && _findings.at(known->index).text != finding.text) {
            ++known->more;
            _findings[known->index].detail = detail + QStringLiteral(" (and %1 more)").arg(known->more);
        }
    }

    // A page that could not be rendered is told whatever is looked for.
    bool looksFor(const QString &kind) const
    {
        return _kinds.isEmpty() || _kinds.contains(kind) || kind == QLatin1String("unrenderable");
    }

    QPoint offsetOf(const QWidget *widget) const { return widget->mapTo(_window, QPoint(0, 0)); }

    QRect inWindow(const QWidget *widget, const QRect &rect) const { return rect.translated(offsetOf(widget)); }

    void checkContrast(const QWidget *owner, const QWidget *painter, const QString &text, const QColor &colour,
                       const QRectF &place, bool low)
    {
        // Each text's background is counted out of the picture only where
        // contrast is looked for.
        if (!looksFor(QStringLiteral("contrast")))
            return;
        const QRect inWindow(painter->mapTo(_window, place.topLeft().toPoint()), place.size().toSize());
        const QColor back = background(_image, inWindow, colour);
        const QColor front = over(colour, back);
        const double ratio = contrastRatio(front, back);
        const double needed = low ? LOW_CONTRAST : NORMAL_CONTRAST;
        if (ratio < needed) {
            add(owner, QStringLiteral("contrast"), text,
                QStringLiteral("%1 on %2 is %3:1, needs %4:1")
                    .arg(front.name(), back.name(), QString::number(ratio, 'f', 2), QString::number(needed)),
                true);
        }
    }

    // The room beside a widget that no sibling takes, left and right, up to
    // the edge of its parent's contents; where the widget fills its parent,
    // the room beside the parent too.
    int roomBeside(const QWidget *widget, int depth = 0) const
    {
        const QWidget *parent = widget->parentWidget();
        if (!parent || widget == _window || widget->isWindow())
            return 0;
        const QRect own = widget->geometry();
        QRect contents = parent->contentsRect();
        if (parent->layout())
            contents = contents.marginsRemoved(parent->layout()->contentsMargins());
        int left = contents.left();
        int right = contents.right();
        for (const QObject *child : parent->children()) {
            const auto *sibling = child->isWidgetType() ? static_cast<const QWidget *>(child) : nullptr;
            if (!sibling || sibling == widget || !sibling->isVisible() || sibling->isWindow())
                continue;
            const QRect other = sibling->geometry();
            // A frame behind the widget is no neighbour.
            if (other.contains(own) || other.bottom() < own.top() || other.top() > own.bottom())
                continue;
            if (other.left() > own.left())
                right = qMin(right, other.left() - 1);
            else if (other.right() < own.right())
                left = qMax(left, other.right() + 1);
        }
        const int room = qMax(0, own.left() - left) + qMax(0, right - own.right());
        const bool fills = own.left() - contents.left() <= 2 && contents.right() - own.right() <= 2;
        if (fills && depth < 3 && parent != _root && parent != _window && !areaOfViewport(parent))
            return room + roomBeside(parent, depth + 1);
        return room;
    }

    // The room an item view leaves unused beside its columns or rows.
    static int roomInView(const QAbstractItemView *view, const QModelIndex &index)
    {
        const int width = view->viewport()->width();
        if (const auto *header = qobject_cast<const QHeaderView *>(view))
            return header->orientation() == Qt::Horizontal ? qMax(0, width - header->length()) : 0;
        if (const auto *table = qobject_cast<const QTableView *>(view))
            return qMax(0, width - table->horizontalHeader()->length());
        if (const auto *tree = qobject_cast<const QTreeView *>(view))
            return qMax(0, width - tree->header()->length());
        return index.isValid() ? qMax(0, width - view->visualRect(index).right() - 1) : 0;
    }

    // --- elided with room ----------------------------------------------------

    // Whether the text's widget breaks its texts into lines and its box has
    // the lines the whole text needs: shortened to one line, it throws away
    // the room below (a name cut though the band under it stands empty).
    static bool wrapsInto(const QWidget *owner, const QAbstractItemView *view, const QFontMetricsF &metrics,
                          const QString &whole, const QRectF &box)
    {
        const auto *label = qobject_cast<const QLabel *>(owner);
        const bool wraps = (label && label->wordWrap()) || (view && view->property("wordWrap").toBool());
        if (!wraps || box.width() <= 0)
            return false;
        const QRectF needed = metrics.boundingRect(QRectF(0, 0, box.width(), FAR),
                                                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, whole);
        // Two lines at least: one line it could not hold whole.
        return needed.height() >= 2 * metrics.lineSpacing() - CUT_TOLERANCE
               && needed.height() <= box.height() + CUT_TOLERANCE && needed.width() <= box.width() + CUT_TOLERANCE;
    }

    // An elided text: where its widget has room for it whole, in its own box
    // (on its line or on the lines it wraps to) or beside it, the room is said.
    void checkElided(QWidget *owner, QAbstractItemView *view, const QModelIndex &index, const PaintRecorder::Text &text,
                     const QString &whole, const QRectF &box)
    {
        const QFontMetricsF metrics(text.font);
        const bool known = !whole.isEmpty() && !whole.contains(ELLIPSIS);
        if (!known) {
            add(owner, QStringLiteral("elided"), text.text, QStringLiteral("shown elided"));
            return;
        }
        const int needed = qCeil(metrics.horizontalAdvance(whole) - metrics.horizontalAdvance(text.text));
        // Inside its own box, and beside it where nothing else stands.
        const int inside = qFloor(box.width() - text.ink.width());
        // A widget of a fixed width keeps it: the room beside it is no room
        // for its text (a fixed size gets the text a wrapped line or a
        // smaller font instead).
        const bool fixedWidth = !view && owner->minimumWidth() == owner->maximumWidth();
        const int beside = view ? roomInView(view, index) : fixedWidth ? 0 : roomBeside(owner);
        if (inside < needed && wrapsInto(owner, view, metrics, whole, box)) {
            add(owner, QStringLiteral("room"), whole,
                QStringLiteral("shown as \"%1\" on one line, though its %2 x %3 px box wraps and holds it whole")
                    .arg(quoted(text.text))
                    .arg(qRound(box.width()))
                    .arg(qRound(box.height())));
        } else if (inside >= needed) {
            add(owner, QStringLiteral("room"), whole,
                QStringLiteral("shown as \"%1\", though its own %2 px box has room for the %3 px more it needs")
                    .arg(quoted(text.text))
                    .arg(qRound(box.width()))
                    .arg(needed));
        } else if (inside + beside >= needed) {
            add(owner, QStringLiteral("room"), whole,
                QStringLiteral("shown as \"%1\", needs %2 px more, and %3 px beside it stand empty")
                    .arg(quoted(text.text))
                    .arg(needed)
                    .arg(beside));
        } else {
            add(owner, QStringLiteral("elided"), whole,
                QStringLiteral("shown as \"%1\", needs %2 px more").arg(quoted(text.text)).arg(needed));
        }
    }

    void checkTexts(QWidget *widget, const PaintRecorder::Recording &recording, const Place &place)
    {
        QAbstractScrollArea *area = areaOfViewport(widget);
        auto *view = qobject_cast<QAbstractItemView *>(area);
        auto *header = qobject_cast<QHeaderView *>(area);
        QWidget *owner = area ? area : widget;
        const bool editor = qobject_cast<QLineEdit *>(widget) || qobject_cast<QTextEdit *>(area)
                            || qobject_cast<QPlainTextEdit *>(area);
        // A header scrolls with the view it heads.
        const auto *headed = header ? qobject_cast<const QAbstractScrollArea *>(header->parentWidget()) : nullptr;
        const auto widen = [&](QRectF rect) {
            rect = unboundedWhereScrolling(area, rect);
            if (headed && header->orientation() == Qt::Horizontal && headed->horizontalScrollBar()->maximum() > 0) {
                rect.setLeft(-FAR);
                rect.setRight(FAR);
            } else if (headed && header->orientation() == Qt::Vertical && headed->verticalScrollBar()->maximum() > 0) {
                rect.setTop(-FAR);
                rect.setBottom(FAR);
            }
            return rect;
        };
        QRectF permitted = widen(place.permitted);
        // A list of names is read at its edges as it stands; other scrolled
        // content is only cut until it is scrolled.
        if (showsOneColumn(view)) {
            permitted.setLeft(qMax(place.permitted.left(), place.seen.left()));
            permitted.setRight(qMin(place.permitted.right(), place.seen.right()));
        }
        const QStringList own = ownTexts(widget);
        QStringList &shown = _shownTexts[owner];
        shown << own;
        const QPoint offset = offsetOf(widget);

        const QRegion covered = coveredIn(widget, _window);
        for (int i = 0; i < recording.texts.size(); ++i) {
            const PaintRecorder::Text &text = recording.texts.at(i);
            // A copy painted later in the same place hides this one where
            // its clip lets it (a selection drawn over the text).
            QRegion hidden;
            for (int later = i + 1; later < recording.texts.size(); ++later) {
                const PaintRecorder::Text &copy = recording.texts.at(later);
                if (copy.text == text.text && copy.ink.topLeft() == text.ink.topLeft())
                    hidden += copy.clip;
            }
            const QRegion drawn = (QRegion(text.ink.intersected(place.seen).toAlignedRect()) & text.clip) - hidden;
            const QRectF visible = largestShown(text.ink, text.clip, place.seen, hidden + covered);
            if (!drawn.isEmpty())
                _texts.append({owner, widget, text.text, text.ink.translated(offset), drawn.translated(offset),
                               (drawn - covered).translated(offset)});
            if (visible.isEmpty())
                continue;
            // Where the view scrolls, its edge cuts a text only until it is
            // scrolled; the cell still bounds it.
            QRectF box = widen(sharedClip(recording, text)).intersected(permitted);
            QModelIndex index;
            if (view && !header) {
                index = view->indexAt(text.ink.center().toPoint());
                if (index.isValid())
                    box = box.intersected(QRectF(view->visualRect(index)));
            }
            QString whole = own.value(0);
            // A line of a wrapped path (its last folder on a line of its
            // own) is a piece of the path, which is judged whole.
            if (!isPieceOfPath(text.text, whole))
                shown << text.text;
            if (auto *tabs = qobject_cast<QTabBar *>(widget))
                whole = tabs->tabText(tabs->tabAt(text.ink.center().toPoint()));
            if (index.isValid()) {
                whole = index.data(Qt::DisplayRole).toString();
                shown << whole;
            }
            if (header && header->model()) {
                const QPoint at = text.ink.center().toPoint();
                const int section = header->logicalIndexAt(header->orientation() == Qt::Horizontal ? at.x() : at.y());
                whole = header->model()->headerData(section, header->orientation(), Qt::DisplayRole).toString();
                shown << whole;
            }
            const qreal cut = overflow(text.ink, box);
            if (!editor && cut > CUT_TOLERANCE) {
                add(owner, QStringLiteral("cut"), text.text,
                    QStringLiteral("%1 px of its glyphs outside its %2 x %3 px box")
                        .arg(qCeil(cut))
                        .arg(qRound(qMax(box.width(), 0.0)))
                        .arg(qRound(qMax(box.height(), 0.0))));
            }
            // No text of the program ends in an ellipsis of its own: one
            // shown is always a shortened text.
            if (!editor && text.text.contains(ELLIPSIS)) {
                const QString meant = wholeOf(text.text,
                                              {whole, owner->toolTip(), widget->toolTip(), owner->accessibleName()});
                checkElided(owner, view, index, text, meant, box);
            }
            const bool disabled = !owner->isEnabled() || (index.isValid() && !(index.flags() & Qt::ItemIsEnabled));
            checkContrast(owner, widget, text.text, text.colour, visible,
                          disabled || isLarge(text.font, widget->logicalDpiY()));
            if (!editor && !header)
                checkMargin(owner, widget, view, index, text, recording.filled);
        }
        for (const PaintRecorder::Icon &icon : recording.icons) {
            const QRegion drawn = QRegion(icon.place.intersected(place.seen).toAlignedRect()) & icon.clip;
            if (!drawn.isEmpty() && !icon.mask.isNull())
                _icons.append({owner, icon.place.translated(offset), icon.mask, drawn.translated(offset),
                               (drawn - covered).translated(offset)});
            const QRectF visible = largestShown(icon.place, icon.clip, place.seen, covered);
            if (!visible.isEmpty())
                checkContrast(owner, widget, QStringLiteral("icon"), icon.colour, visible, true);
        }
        if (!recording.filled.isEmpty())
            _fills.append(
                {widget, recording.filled.translated(offset) & QRegion(place.seen.toAlignedRect().translated(offset))});
        for (const QRectF &picture : recording.pictures) {
            const QRect shownPart = picture.intersected(place.seen).toAlignedRect();
            if (!shownPart.isEmpty())
                _content << shownPart.translated(offset);
        }
    }

    void checkTarget(const QWidget *widget, const QString &text, const QSize &size)
    {
        if (qMin(size.width(), size.height()) >= SMALLEST_TARGET)
            return;
        add(widget, QStringLiteral("target"), text,
            QStringLiteral("%1 x %2 px, %3 px short of %4")
                .arg(size.width())
                .arg(size.height())
                .arg(SMALLEST_TARGET - qMin(size.width(), size.height()))
                .arg(SMALLEST_TARGET));
    }

    void checkTargets(QWidget *widget)
    {
        if (qobject_cast<QAbstractButton *>(widget) && !widget->inherits("QTableCornerButton")) {
            checkTarget(widget, static_cast<QAbstractButton *>(widget)->text(), widget->size());
        } else if (qobject_cast<QComboBox *>(widget) || widget->inherits("PressableLabel")) {
            checkTarget(widget, ownTexts(widget).value(0), widget->size());
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            if (edit->isEnabled() && !edit->isReadOnly() && !qobject_cast<QComboBox *>(edit->parentWidget()))
                checkTarget(widget, edit->text(), widget->size());
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->isTabVisible(i) && tabs->tabRect(i).intersects(tabs->rect()))
                    checkTarget(widget, tabs->tabText(i), tabs->tabRect(i).size());
            }
        } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
            if (view->model())
                checkRows(view);
        }
    }

    // Rows are one target each; a view says its lowest shown row once.
    void checkRows(QAbstractItemView *view)
    {
        const QRect shown = view->viewport()->rect();
        QModelIndex lowest;
        int height = std::numeric_limits<int>::max();
        QModelIndex index = view->indexAt(QPoint(1, 1));
        if (!index.isValid())
            index = view->model()->index(0, 0, view->rootIndex());
        bool entered = false;
        for (int count = 0; index.isValid() && count < MOST_ROWS; ++count, index = below(view, index)) {
            const QRect rect = view->visualRect(index);
            if (!rect.intersects(shown)) {
                if (entered)
                    break;
                continue;
            }
            entered = true;
            if (isInteractive(view, index) && rect.height() < height && rect.bottom() <= shown.bottom()) {
                height = rect.height();
                lowest = index;
            }
        }
        if (lowest.isValid() && height < SMALLEST_TARGET) {
            add(view, QStringLiteral("target"), lowest.data(Qt::DisplayRole).toString(),
                QStringLiteral("rows %1 px high, %2 px short of %3")
                    .arg(height)
                    .arg(SMALLEST_TARGET - height)
                    .arg(SMALLEST_TARGET));
        }
    }

    // The widget painted alone, without its children, on a transparent
    // ground: the part of `area` (in its coordinates).
    static QImage paintedAlone(const QWidget *widget, const QRect &area)
    {
        QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const_cast<QWidget *>(widget)->render(&image, QPoint(), QRegion(area), QWidget::DrawWindowBackground);
        return image;
    }

    static int colourDistance(QRgb a, QRgb b)
    {
        return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
    }

    // Whether a person sees the widget cut at an edge: the face it shows
    // along the edge differs from what lies under it there (a button's face
    // on its container, a label covering its group's frame), or what it
    // paints past the edge is more than that face (a field's far border, the
    // rest of an icon). A face that fades into the same colour behind it,
    // or nothing painted at all, is no cut a person sees. `strip` is the
    // band just inside the edge, `beyond` what lies past it, both in the
    // widget's coordinates.
    bool cutVisibly(const QWidget *widget, const QRect &strip, const QRect &beyond) const
    {
        if (strip.isEmpty())
            return false;
        const QImage own = paintedAlone(widget, strip);
        QImage under(strip.size(), QImage::Format_ARGB32_Premultiplied);
        under.fill(Qt::transparent);
        QPoint offset;
        for (const QWidget *w = widget; w->parentWidget(); w = w->parentWidget()) {
            offset += w->pos();
            const QImage layer = paintedAlone(w->parentWidget(), strip.translated(offset));
            QPainter painter(&under);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
            painter.drawImage(0, 0, layer);
            if (w->parentWidget() == _window)
                break;
        }
        int differing = 0;
        QList<QRgb> face;
        for (int y = 0; y < strip.height(); ++y) {
            const auto *painted = reinterpret_cast<const QRgb *>(own.constScanLine(y));
            const auto *ground = reinterpret_cast<const QRgb *>(under.constScanLine(y));
            for (int x = 0; x < strip.width(); ++x) {
                if (qAlpha(painted[x]) < 128)
                    continue;
                if (face.size() < FACE_COLOURS && std::none_of(face.cbegin(), face.cend(), [&](QRgb known) {
                        return colourDistance(known, painted[x]) <= FACE_DIFFERENCE;
                    }))
                    face << painted[x];
                if (qAlpha(ground[x]) < 128 || colourDistance(painted[x], ground[x]) > FACE_DIFFERENCE)
                    ++differing;
            }
        }
        if (differing * 4 >= qMax(strip.width(), strip.height()))
            return true;
        if (beyond.isEmpty())
            return false;
        const QImage past = paintedAlone(widget, beyond);
        int other = 0;
        for (int y = 0; y < past.height(); ++y) {
            const auto *painted = reinterpret_cast<const QRgb *>(past.constScanLine(y));
            for (int x = 0; x < past.width(); ++x) {
                if (qAlpha(painted[x]) >= 128 && std::none_of(face.cbegin(), face.cend(), [&](QRgb known) {
                        return colourDistance(known, painted[x]) <= FACE_DIFFERENCE;
                    }))
                    ++other;
            }
        }
        return other >= HIDDEN_PIXELS;
    }

    // A widget that reaches past what shows it: past the panel, or past an
    // ancestor that cuts it off (not where it scrolls), so that a person
    // sees its face end at that edge. Said once, for the outermost such
    // widget.
    void checkOutside(const QWidget *widget, const Place &place, const QRectF &drawn)
    {
        if (widget == _window || widget == _root || drawn.isEmpty())
            return;
        for (const QWidget *w = widget->parentWidget(); w && w != _window; w = w->parentWidget()) {
            if (_outside.contains(w))
                return;
        }
        const QRectF rect(widget->rect());
        const QRectF painted = drawn.intersected(rect);
        const qreal beyond = overflow(painted, place.permitted);
        if (beyond <= OUTSIDE_TOLERANCE)
            return;
        // For each edge that cuts it: the band just inside, and what lies past.
        const QRect shown = place.seen.toAlignedRect();
        const QRect all = widget->rect();
        QList<QPair<QRect, QRect>> edges;
        if (painted.left() < place.permitted.left() - OUTSIDE_TOLERANCE)
            edges.append({QRect(shown.left(), shown.top(), EDGE_STRIP, shown.height()),
                          QRect(all.left(), shown.top(), shown.left() - all.left(), shown.height())});
        if (painted.right() > place.permitted.right() + OUTSIDE_TOLERANCE)
            edges.append({QRect(shown.right() - EDGE_STRIP + 1, shown.top(), EDGE_STRIP, shown.height()),
                          QRect(shown.right() + 1, shown.top(), all.right() - shown.right(), shown.height())});
        if (painted.top() < place.permitted.top() - OUTSIDE_TOLERANCE)
            edges.append({QRect(shown.left(), shown.top(), shown.width(), EDGE_STRIP),
                          QRect(shown.left(), all.top(), shown.width(), shown.top() - all.top())});
        if (painted.bottom() > place.permitted.bottom() + OUTSIDE_TOLERANCE)
            edges.append({QRect(shown.left(), shown.bottom() - EDGE_STRIP + 1, shown.width(), EDGE_STRIP),
                          QRect(shown.left(), shown.bottom() + 1, shown.width(), all.bottom() - shown.bottom())});
        if (std::none_of(edges.cbegin(), edges.cend(),
                         [&](const QPair<QRect, QRect> &edge) { return cutVisibly(widget, edge.first, edge.second); }))
            return;
        // The ancestor whose edge it crosses.
        const QWidget *cutting = _window;
        QPoint offset;
        for (const QWidget *w = widget; w != _window && w->parentWidget(); w = w->parentWidget()) {
            offset += w->pos();
            const QWidget *parent = w->parentWidget();
            if (areaOfViewport(parent))
                continue;
            if (overflow(painted.translated(offset), QRectF(parent->rect())) > OUTSIDE_TOLERANCE) {
                cutting = parent;
                break;
            }
        }
        _outside.insert(widget);
        const QString where = cutting == _window && _root != _window
                                  ? QStringLiteral("the panel's edge")
                                  : QStringLiteral("the edge of %1").arg(path(cutting));
        add(widget, QStringLiteral("outside"), ownTexts(widget).value(0),
            QStringLiteral("%1 px of its %2 x %3 px reach past %4")
                .arg(qCeil(beyond))
                .arg(widget->width())
                .arg(widget->height())
                .arg(where));
    }

    // A table whose model names its columns, shown without its header row.
    void checkHeader(QWidget *widget)
    {
        auto *view = qobject_cast<QAbstractItemView *>(widget);
        if (!view || !view->model() || qobject_cast<QHeaderView *>(widget))
            return;
        QHeaderView *header = nullptr;
        if (auto *table = qobject_cast<QTableView *>(view))
            header = table->horizontalHeader();
        else if (auto *tree = qobject_cast<QTreeView *>(view))
            header = tree->header();
        if (!header || header->isVisibleTo(view))
            return;
        QStringList names;
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section) || header->sectionSize(section) <= 0)
                continue;
            const QString name = view->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
            if (hasLetters(name))
                names << QStringLiteral("\"%1\"").arg(quoted(name));
        }
        if (names.size() < 2)
            return;
        add(view, QStringLiteral("header"), QString(),
            QStringLiteral("its %1 named columns (%2) are shown without their header row")
                .arg(names.size())
                .arg(names.join(QLatin1String(", "))));
    }

    // Whether anything at the view's edge is cut there, the sign of content
    // beyond it.
    static bool cutAtEdge(const QAbstractScrollArea *area, Qt::Orientation orientation)
    {
        const QRect port = area->viewport()->rect();
        const QScrollBar *bar = orientation == Qt::Vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
        const bool more = bar->value() < bar->maximum();
        const bool before = bar->value() > bar->minimum();
        const auto crosses = [&](const QRect &rect) {
            if (orientation == Qt::Vertical)
                return (more && rect.top() < port.bottom() && rect.bottom() > port.bottom())
                       || (before && rect.bottom() > port.top() && rect.top() < port.top());
            return (more && rect.left() < port.right() && rect.right() > port.right())
                   || (before && rect.right() > port.left() && rect.left() < port.left());
        };
        if (const auto *view = qobject_cast<const QAbstractItemView *>(area)) {
            const QList<QPoint> probes{port.bottomLeft() + QPoint(1, 0), port.bottomRight(),
                                       port.topLeft() + QPoint(1, 1), port.topRight()};
            for (const QPoint &probe : probes) {
                const QModelIndex index = view->indexAt(probe);
                if (index.isValid() && crosses(view->visualRect(index)))
                    return true;
            }
            return false;
        }
        const QWidget *content = area->viewport();
        const auto *scrolled = qobject_cast<const QScrollArea *>(area);
        const QList<QWidget *> widgets = content->findChildren<QWidget *>();
        for (const QWidget *child : widgets) {
            // The scrolled widget itself always spans the whole column.
            if (!child->isVisible() || child->isWindow() || (scrolled && child == scrolled->widget()))
                continue;
            if (crosses(QRect(child->mapTo(content, QPoint(0, 0)), child->size())))
                return true;
        }
        return false;
    }

    // An area that holds more than it shows, with no scroll bar and nothing
    // cut at its edge to say so.
    void checkScrolling(QWidget *widget)
    {
        auto *area = qobject_cast<QAbstractScrollArea *>(widget);
        // A drawing pans over a canvas larger than any panel.
        if (!area || qobject_cast<QHeaderView *>(widget) || qobject_cast<QGraphicsView *>(widget)
            || !area->viewport()->isVisible())
            return;
        for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
            const QScrollBar *bar = orientation == Qt::Vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
            const int hiddenExtent = bar->maximum() - bar->minimum();
            if (hiddenExtent < HIDDEN_EXTENT || bar->isVisible() || cutAtEdge(area, orientation))
                continue;
            add(area, QStringLiteral("hidden"), QString(),
                QStringLiteral("holds %1 px more than it shows %2, with no scroll bar and nothing cut at its edge")
                    .arg(hiddenExtent)
                    .arg(orientation == Qt::Vertical ? QStringLiteral("above and below")
                                                     : QStringLiteral("to its sides")));
        }
    }

    // --- cut at a scroll edge -----------------------------------------------

    // A line cut through at the lower edge of a scroll area that shows no
    // scroll bar reads as the page's last line: nothing says more follows
    // (where a bar shows, its handle says so). Judged by the innermost area
    // around the text that scrolls upright; areas that hold all they show
    // cut nothing by scrolling and are the cut kind's.
    void checkScrollEdges()
    {
        for (const PaintedText &text : qAsConst(_texts)) {
            if (text.visible.isEmpty())
                continue;
            for (QWidget *w = text.painter; w && w != _window; w = w->parentWidget()) {
                QAbstractScrollArea *area = areaOfViewport(w);
                if (!area || area->verticalScrollBar()->maximum() <= area->verticalScrollBar()->minimum())
                    continue;
                checkScrollEdge(area, text);
                break;
            }
        }
    }

    void checkScrollEdge(QAbstractScrollArea *area, const PaintedText &text)
    {
        // A drawing pans over a canvas; a header scrolls with its view.
        if (qobject_cast<QGraphicsView *>(area) || qobject_cast<QHeaderView *>(area))
            return;
        const QScrollBar *bar = area->verticalScrollBar();
        if (bar->isVisible() || bar->value() >= bar->maximum())
            return;
        const QWidget *port = area->viewport();
        const qreal edge = offsetOf(port).y() + port->height();
        const qreal above = edge - text.ink.top();
        const qreal below = text.ink.bottom() - edge;
        if (above <= CUT_TOLERANCE || below <= CUT_TOLERANCE)
            return;
        add(area, QStringLiteral("edge"), text.text,
            QStringLiteral("cut through at the bottom of the view with no scroll bar showing: %1 of its %2 px "
                           "show, %3 px more lie below")
                .arg(qFloor(above))
                .arg(qCeil(text.ink.height()))
                .arg(bar->maximum() - bar->value()));
    }

    // Views that show no rows and say nothing about it.
    void checkEmptyViews(const QList<QWidget *> &widgets)
    {
        for (QWidget *widget : widgets) {
            auto *view = qobject_cast<QAbstractItemView *>(widget);
            if (!view || qobject_cast<QHeaderView *>(widget) || !view->isVisible() || view->window() != _window)
                continue;
            const QWidget *port = view->viewport();
            if (port->width() < SMALLEST_VIEW || port->height() < SMALLEST_VIEW)
                continue;
            if (view->model() && view->model()->rowCount(view->rootIndex()) > 0)
                continue;
            // Only the part of the viewport the window shows is seen: a view
            // scrolled out of sight shows nothing to judge.
            const QRect seen = placeIn(port, _window).seen.toAlignedRect();
            if (seen.isEmpty())
                continue;
            const QRect place = inWindow(port, port->rect());
            const bool said = std::any_of(_texts.cbegin(), _texts.cend(), [&](const PaintedText &text) {
                return !qobject_cast<QHeaderView *>(text.owner) && text.visible.intersects(place);
            });
            if (!said)
                add(view, QStringLiteral("empty"), QString(),
                    QStringLiteral("its %1 x %2 px show no rows and no word that there are none")
                        .arg(port->width())
                        .arg(port->height()));
        }
    }

    // Whether the text is covered where it meets the icon by the opaque face
    // of a widget stacked over it (a strip opened over a table's cells).
    bool hiddenUnderFace(const PaintedText &text, const QRegion &where) const
    {
        const QRegion covered = (text.drawn - text.visible) & where;
        if (covered.isEmpty() || covered != where)
            return false;
        return std::any_of(_fills.cbegin(), _fills.cend(), [&](const QPair<const QWidget *, QRegion> &fill) {
            return isAbove(fill.first, text.painter) && (fill.second & where) == where;
        });
    }

    // A text printed over an icon: its own widget's or a neighbour's.
    void checkOverlaps()
    {
        for (const PaintedText &text : qAsConst(_texts)) {
            const QRect ink = text.ink.toAlignedRect();
            for (const PaintedIcon &icon : qAsConst(_icons)) {
                if (!ink.intersects(icon.place.toAlignedRect()))
                    continue;
                // Where both were painted and one of them shows.
                const QRegion both = (text.drawn & icon.drawn & (text.visible + icon.visible)) & QRegion(ink);
                if (both.isEmpty() || hiddenUnderFace(text, both))
                    continue;
                int pixels = 0;
                const QPoint origin = icon.place.topLeft().toPoint();
                for (const QRect &rect : both) {
                    for (int y = rect.top(); y <= rect.bottom(); ++y) {
                        const int my = y - origin.y();
                        if (my < 0 || my >= icon.mask.height())
                            continue;
                        const uchar *line = icon.mask.constScanLine(my);
                        for (int x = rect.left(); x <= rect.right(); ++x) {
                            const int mx = x - origin.x();
                            if (mx >= 0 && mx < icon.mask.width() && line[mx])
                                ++pixels;
                        }
                    }
                }
                if (pixels < OVERLAP_PIXELS)
                    continue;
                const QString whose = icon.owner == text.owner ? QStringLiteral("its own icon")
                                                               : QStringLiteral("the icon of %1").arg(path(icon.owner));
                add(text.owner, QStringLiteral("overlap"), text.text,
                    QStringLiteral("printed over %1: %2 of its pixels lie under the text").arg(whose).arg(pixels));
                break;
            }
        }
    }

    // A page whose content covers little of the panel: the share of the
    // panel's cells (an eighth of its width by a sixth of its height) that
    // hold anything a person reads or uses. A page that pictures a dialog
    // over the screen is judged by the dialog's own window.
    void checkSparse(const QList<QWidget *> &widgets, bool picturesADialog)
    {
        const QList<QDialog *> dialogs = _root->findChildren<QDialog *>();
        if (!_judgesFill || _root == _window || picturesADialog
            || std::any_of(dialogs.cbegin(), dialogs.cend(), [](const QDialog *dialog) { return dialog->isVisible(); }))
            return;
        const QRect panel = _window->rect();
        QVector<bool> used(SPARSE_COLUMNS * SPARSE_ROWS, false);
        const auto take = [&](const QRect &rect) {
            const QRect part = rect & panel;
            if (part.isEmpty())
                return;
            const int left = part.left() * SPARSE_COLUMNS / panel.width();
            const int right = part.right() * SPARSE_COLUMNS / panel.width();
            const int top = part.top() * SPARSE_ROWS / panel.height();
            const int bottom = part.bottom() * SPARSE_ROWS / panel.height();
            for (int row = top; row <= bottom; ++row) {
                for (int column = left; column <= right; ++column)
                    used[row * SPARSE_COLUMNS + column] = true;
            }
        };
        for (const PaintedText &text : qAsConst(_texts))
            take(text.visible.boundingRect());
        for (const PaintedIcon &icon : qAsConst(_icons))
            take(icon.visible.boundingRect());
        for (const QRect &picture : qAsConst(_content))
            take(picture);
        for (const QWidget *widget : widgets) {
            if (widget->isVisible() && widget->window() == _window && isContentWidget(widget))
                take(inWindow(widget, widget->rect()));
        }
        const int count = int(std::count(used.cbegin(), used.cend(), true));
        const double share = double(count) / used.size();
        if (share >= SPARSE_SHARE)
            return;
        add(_root, QStringLiteral("sparse"), QString(),
            QStringLiteral("%1 of the panel's %2 cells hold anything to read or use; the rest stands empty")
                .arg(count)
                .arg(used.size()));
    }

    void checkTranslations()
    {
        const bool source = _language == QLatin1String(SOURCE_LANGUAGE);
        for (auto it = _shownTexts.cbegin(); it != _shownTexts.cend(); ++it) {
            QSet<QString> done;
            for (const QString &text : it.value()) {
                if (text.isEmpty() || done.contains(text))
                    continue;
                done.insert(text);
                const bool name = _vocabulary && _vocabulary->namesOnly(text, _language);
                const QString why = _spy && !source && !name ? _spy->untranslated(text) : QString();
                if (!why.isEmpty()) {
                    add(it.key(), QStringLiteral("untranslated"), text, why);
                    continue;
                }
                checkLanguage(it.key(), text);
            }
        }
    }

    // Words of another language than the page's; a widget says it once, with
    // how many texts more.
    void checkLanguage(const QWidget *widget, const QString &text)
    {
        if (!_vocabulary)
            return;
        const QList<Vocabulary::Foreign> foreign = _vocabulary->foreignWords(text, _language);
        if (foreign.isEmpty())
            return;
        QStringList words;
        QStringList meant;
        QString language;
        for (const Vocabulary::Foreign &word : foreign) {
            if (!word.meant.isEmpty()) {
                meant << QStringLiteral("\"%1\" for \"%2\"").arg(word.word, word.meant);
            } else {
                words << QStringLiteral("\"%1\"").arg(word.word);
                language = word.language;
            }
        }
        QStringList parts;
        if (!words.isEmpty())
            parts << QStringLiteral("%1 %2").arg(languageName(language), words.join(QLatin1String(", ")));
        if (!meant.isEmpty())
            parts << QStringLiteral("written without umlauts: %1").arg(meant.join(QLatin1String(", ")));
        add(widget, QStringLiteral("language"), text,
            QStringLiteral("on a page in %1: %2").arg(languageName(_language), parts.join(QLatin1String("; "))),
            QStringLiteral("language"), true);
    }

    // --- units, margins and decimal marks ----------------------------------------

    // A unit label closer to the text or the field beside it than the gap
    // the style keeps, or over it: read as the caption's last word.
    void checkUnits(const QList<QWidget *> &widgets)
    {
        QList<QPair<const QWidget *, QRectF>> fields;
        for (const QWidget *widget : widgets) {
            if (widget->isVisible() && widget->window() == _window
                && (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
                    || qobject_cast<const QComboBox *>(widget)))
                fields.append({widget, QRectF(inWindow(widget, widget->rect()))});
        }
        for (const PaintedText &unit : qAsConst(_texts)) {
            if (unit.visible.isEmpty() || !isUnit(unit.text) || !qobject_cast<const QLabel *>(unit.painter))
                continue;
            qreal closest = FAR;
            QString beside;
            // A value before its unit stands at a word's space ("600.0 mm");
            // a caption or a field needs the gap.
            for (const PaintedText &other : qAsConst(_texts)) {
                if (other.painter == unit.painter || other.visible.isEmpty() || !hasLetters(other.text)
                    || isUnit(other.text) || !onOneLine(unit.ink, other.ink))
                    continue;
                const qreal gap = sideGap(unit.ink, other.ink);
                if (gap < closest) {
                    closest = gap;
                    beside = QStringLiteral("\"%1\"").arg(quoted(other.text));
                }
            }
            for (const auto &field : qAsConst(fields)) {
                if (field.first->isAncestorOf(unit.painter) || !onOneLine(unit.ink, field.second))
                    continue;
                const qreal gap = sideGap(unit.ink, field.second);
                if (gap < closest) {
                    closest = gap;
                    beside = QStringLiteral("the field %1").arg(path(field.first));
                }
            }
            if (closest >= UNIT_GAP - GAP_TOLERANCE)
                continue;
            add(unit.owner, QStringLiteral("crowded"), unit.text,
                closest < 0 ? QStringLiteral("overlaps %1").arg(beside)
                            : QStringLiteral("%1 px from %2, under the gap of %3 px")
                                      .arg(qFloor(closest))
                                      .arg(beside)
                                      .arg(UNIT_GAP));
        }
    }

    // A text flush on the visible edge of the cell, tab or label face it
    // stands in, on the side it is aligned to, where that box has room for a
    // margin beside it.
    void checkMargin(QWidget *owner, QWidget *widget, const QAbstractItemView *view, const QModelIndex &index,
                     const PaintRecorder::Text &text, const QRegion &filled)
    {
        QRectF box;
        QString what;
        // Cells and labels are set from the left unless they say otherwise.
        Qt::Alignment alignment = Qt::AlignLeft;
        if (view && index.isValid()) {
            box = view->visualRect(index);
            what = QStringLiteral("cell");
            const QVariant aligned = index.data(Qt::TextAlignmentRole);
            if (aligned.isValid())
                alignment = Qt::Alignment(aligned.toInt());
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            box = tabs->tabRect(tabs->tabAt(text.ink.center().toPoint()));
            what = QStringLiteral("tab");
            alignment = Qt::AlignHCenter;
        } else if (auto *label = qobject_cast<QLabel *>(widget);
                   label && !filled.isEmpty() && filled.boundingRect().contains(text.ink.center().toPoint())) {
            box = QRectF(filled.boundingRect());
            what = QStringLiteral("face");
            alignment = label->alignment();
        } else {
            return;
        }
        const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
        const bool fromLeft = !(horizontal & (Qt::AlignRight | Qt::AlignHCenter));
        const bool fromRight = (horizontal & (Qt::AlignRight | Qt::AlignHCenter)) != 0;
        if (box.isEmpty() || box.width() - text.ink.width() < 2 * SMALLEST_MARGIN)
            return;
        const qreal left = text.ink.left() - box.left();
        const qreal right = box.right() + 1 - text.ink.right();
        // A text outside its box is cut, not flush.
        if (left < -CUT_TOLERANCE || right < -CUT_TOLERANCE)
            return;
        // Only an edge a person sees counts: a cell beside a cell of the
        // same colour, a face on a ground of its own colour, has none.
        const QRectF inWindowBox = box.translated(offsetOf(widget));
        const QRectF inkInWindow = text.ink.translated(offsetOf(widget));
        // A text set against one edge with room at the other could stand in
        // from it; one that fills its box is judged by whether it is cut.
        const qreal room = 2 * SMALLEST_MARGIN;
        const bool flushLeft = fromLeft && left < SMALLEST_MARGIN && right >= room
                               && edgeShows(inWindowBox, inkInWindow, true);
        const bool flushRight = fromRight && right < SMALLEST_MARGIN && left >= room
                                && edgeShows(inWindowBox, inkInWindow, false);
        if (!flushLeft && !flushRight)
            return;
        add(owner, QStringLiteral("margin"), text.text,
            QStringLiteral("%1 px from the %2 edge of its %3 x %4 px %5")
                .arg(qFloor(qMax<qreal>(flushLeft ? left : right, 0)))
                .arg(flushLeft ? QStringLiteral("left") : QStringLiteral("right"))
                .arg(qRound(box.width()))
                .arg(qRound(box.height()))
                .arg(what),
            QStringLiteral("margin"), true);
    }

    // Whether the box's left or right edge shows in the picture: its first
    // column of pixels and the ground just past it differ, on the rows the
    // text leaves free.
    bool edgeShows(const QRectF &box, const QRectF &ink, bool leftEdge) const
    {
        const QRect area = box.toAlignedRect();
        const int inside = leftEdge ? area.left() : area.right();
        const int outside = leftEdge ? area.left() - EDGE_STRIP : area.right() + EDGE_STRIP;
        if (outside < 0 || outside >= _image.width())
            return false;
        int rows = 0;
        int differing = 0;
        for (int y = qMax(area.top(), 0); y <= qMin(area.bottom(), _image.height() - 1); ++y) {
            if (y >= ink.top() && y <= ink.bottom())
                continue;
            const QRgb a = _image.pixel(inside, y);
            const QRgb b = _image.pixel(outside, y);
            ++rows;
            if (qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) > FACE_DIFFERENCE)
                ++differing;
        }
        return rows > 0 && 2 * differing > rows;
    }

    // Numbers shown with both decimal marks on one page: the program writes
    // one; the other came from somewhere that did not ask it.
    void checkDecimalMarks()
    {
        QString point;
        QString pointWhere;
        for (const PaintedText &text : qAsConst(_texts)) {
            QString example;
            if (!text.visible.isEmpty() && decimalMarks(text.text, &example).contains(QLatin1Char('.'))
                && point.isEmpty()) {
                point = example;
                pointWhere = path(text.owner);
            }
        }
        if (point.isEmpty())
            return;
        for (const PaintedText &text : qAsConst(_texts)) {
            QString example;
            if (text.visible.isEmpty())
                continue;
            const QSet<QChar> marks = decimalMarks(text.text, &example);
            if (!marks.contains(QLatin1Char(',')))
                continue;
            add(text.owner, QStringLiteral("decimal"), text.text,
                QStringLiteral("writes \"%1\" with a decimal comma where %2 writes \"%3\" with a point")
                    .arg(example, pointWhere, point));
        }
    }
};

PageLint::PageLint(const TranslationSpy *spy)
    : _d(std::make_unique<Impl>())
{
    _d->_spy = spy;
}

PageLint::~PageLint() = default;

void PageLint::setVocabulary(const Vocabulary *vocabulary)
{
    _d->_vocabulary = vocabulary;
}

std::unique_ptr<QWidget> PageLint::frame(std::unique_ptr<QWidget> page, const QSize &screen, const QString &styleSheet)
{
    auto window = std::make_unique<QWidget>();
    window->setStyleSheet(styleSheet);
    auto *layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page.release());
    window->setFixedSize(screen);
    return window;
}

void PageLint::begin(const QString &page, const QSize &screen, const QString &language)
{
    _d->_page = page;
    _d->_screen = screen;
    _d->_language = language;
    _d->_findings.clear();
    _d->_seen.clear();
}

void PageLint::inspect(QWidget &window, QWidget *root)
{
    // A live value may have changed a text in the last pass of settling; its
    // layout request still waits in the queue, and the panel would lay the
    // page out before painting it. Each pass can ask the next layout up, so
    // the requests are delivered until a page as deep as any has settled.
    for (int pass = 0; pass < LAYOUT_PASSES; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    _d->_window = &window;
    _d->_root = root ? root : &window;
    _d->_image = (_d->_grab ? _d->_grab(window) : window.grab()).toImage().convertToFormat(QImage::Format_RGB32);
    _d->_shownTexts.clear();
    _d->_texts.clear();
    _d->_icons.clear();
    _d->_content.clear();
    _d->_fills.clear();
    _d->_outside.clear();
    _d->_rootPaintsPicture = false;
    if (_d->_image.isNull()) {
        unrenderable(QStringLiteral("%1 painted nothing").arg(_d->path(&window)));
        return;
    }

    if (_d->_root == &window && (window.width() > _d->_screen.width() || window.height() > _d->_screen.height())) {
        const int wider = window.width() - _d->_screen.width();
        const int higher = window.height() - _d->_screen.height();
        QStringList excess;
        if (wider > 0)
            excess << QStringLiteral("%1 px wider").arg(wider);
        if (higher > 0)
            excess << QStringLiteral("%1 px higher").arg(higher);
        _d->add(&window, QStringLiteral("oversize"), QString(),
                QStringLiteral("%1 x %2 px is %3 than the %4 x %5 panel")
                    .arg(window.width())
                    .arg(window.height())
                    .arg(excess.join(QLatin1String(" and ")))
                    .arg(_d->_screen.width())
                    .arg(_d->_screen.height()));
    }

    QList<QWidget *> widgets{&window};
    widgets << window.findChildren<QWidget *>();
    const bool smallPanel = _d->_screen == SMALL_PANEL;
    for (QWidget *widget : qAsConst(widgets)) {
        if (!widget->isVisible() || (widget != &window && widget->window() != &window))
            continue;
        const Place place = placeIn(widget, &window);
        if (place.seen.isEmpty())
            continue;
        const PaintRecorder::Recording recording = PaintRecorder::record(*widget);
        if (widget == _d->_root && !recording.pictures.isEmpty())
            _d->_rootPaintsPicture = true;
        _d->checkTexts(widget, recording, place);
        if (smallPanel)
            _d->checkTargets(widget);
        _d->checkOutside(widget, place, recording.drawn);
        _d->checkHeader(widget);
        _d->checkScrolling(widget);
    }
    _d->checkOverlaps();
    _d->checkScrollEdges();
    _d->checkUnits(widgets);
    _d->checkDecimalMarks();
    _d->checkEmptyViews(widgets);
    _d->checkSparse(widgets, _d->_rootPaintsPicture);
    _d->checkTranslations();
    _d->_image = QImage();
    _d->_texts.clear();
    _d->_icons.clear();
}

std::unique_ptr<QWidget> PageLint::check(const Builder &build, const QString &styleSheet)
{
    std::unique_ptr<QWidget> page;
    QString failure = QStringLiteral("the page built no widget");
    try {
        page = build();
    } catch (const std::exception &error) {
        failure = QStringLiteral("building the page failed: %1").arg(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        failure = QStringLiteral("building the page failed");
    }
    if (!page) {
        unrenderable(failure);
        return nullptr;
    }
    QWidget *root = page.get();
    std::unique_ptr<QWidget> window = frame(std::move(page), _d->_screen, styleSheet);
    window->show();
    if (_d->_settle) {
        _d->_settle(*window);
    } else {
        QApplication::processEvents();
        QApplication::processEvents();
    }
    inspect(*window, root);
    // A popup the page left open is checked as it stands.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *other : windows) {
        if (other != window.get() && other->isVisible())
            inspect(*other);
    }
    return window;
}

void PageLint::setSettle(Settle settle)
{
    _d->_settle = std::move(settle);
}

void PageLint::setJudgesFill(bool judges)
{
    _d->_judgesFill = judges;
}

void PageLint::setGrab(Grab grab)
{
    _d->_grab = std::move(grab);
}

void PageLint::setKinds(const QStringList &kinds)
{
    _d->_kinds = QSet<QString>(kinds.cbegin(), kinds.cend());
}

QStringList PageLint::textKinds()
{
    return {QStringLiteral("cut"),      QStringLiteral("elided"),   QStringLiteral("room"),
            QStringLiteral("overlap"),  QStringLiteral("oversize"), QStringLiteral("outside"),
            QStringLiteral("edge"),
            QStringLiteral("language"), QStringLiteral("untranslated"), QStringLiteral("crowded"),
            QStringLiteral("decimal")};
}

void PageLint::unrenderable(const QString &why)
{
    _d->add(nullptr, QStringLiteral("unrenderable"), QString(), why);
}

QList<Finding> PageLint::findings() const
{
    return _d->_findings;
}

} // namespace gallery
