#include "lint/pagelint.h"

#include "lint/paintrecorder.h"
#include "lint/translationspy.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegion>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWidget>
#include <QtMath>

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
    for (const QWidget *w = widget; w != window && w->parentWidget(); w = w->parentWidget()) {
        offset += w->pos();
        const QWidget *parent = w->parentWidget();
        const QRectF parentRect = QRectF(parent->rect()).translated(-offset);
        place.seen = place.seen.intersected(parentRect);
        place.permitted = place.permitted.intersected(unboundedWhereScrolling(areaOfViewport(parent), parentRect));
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

} // namespace

struct PageLint::Impl
{
    const TranslationSpy *_spy = nullptr;
    Settle _settle;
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

    // Of the window being inspected.
    QWidget *_window = nullptr;
    QWidget *_root = nullptr;
    QImage _image;
    QHash<QWidget *, QStringList> _shownTexts;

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
        Finding finding{_page,     QStringLiteral("%1x%2").arg(_screen.width()).arg(_screen.height()),
                        _language, widget ? path(widget) : QStringLiteral("-"),
                        kind,      quoted(text),
                        detail};
        const QString key = finding.widget + QLatin1Char(' ') + kind + QLatin1Char(' ')
                            + (sharedByTexts ? detail : finding.text);
        const auto known = _seen.find(key);
        if (known == _seen.end()) {
            _seen.insert(key, {int(_findings.size()), 0});
            _findings << finding;
        } else if (sharedByTexts && _findings.at(known->index).text != finding.text) {
            ++known->more;
            _findings[known->index].detail = detail + QStringLiteral(" (and %1 more)").arg(known->more);
        }
    }

    void checkContrast(const QWidget *owner, const QWidget *painter, const QString &text, const QColor &colour,
                       const QRectF &place, bool low)
    {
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

    void checkTexts(QWidget *widget, const PaintRecorder::Recording &recording, const Place &place)
    {
        QAbstractScrollArea *area = areaOfViewport(widget);
        auto *view = qobject_cast<QAbstractItemView *>(area);
        QWidget *owner = area ? area : widget;
        const bool editor = qobject_cast<QLineEdit *>(widget) || qobject_cast<QTextEdit *>(area)
                            || qobject_cast<QPlainTextEdit *>(area);
        const QRectF permitted = unboundedWhereScrolling(area, place.permitted);
        const QStringList own = ownTexts(widget);
        QStringList &shown = _shownTexts[owner];
        shown << own;

        const QRegion covered = coveredIn(widget, _window);
        for (int i = 0; i < recording.texts.size(); ++i) {
            const PaintRecorder::Text &text = recording.texts.at(i);
            // A copy painted later in the same place hides this one where
            // its clip lets it (a selection drawn over the text).
            QRegion hidden = covered;
            for (int later = i + 1; later < recording.texts.size(); ++later) {
                const PaintRecorder::Text &copy = recording.texts.at(later);
                if (copy.text == text.text && copy.ink.topLeft() == text.ink.topLeft())
                    hidden += copy.clip;
            }
            const QRectF visible = largestShown(text.ink, text.clip, place.seen, hidden);
            if (visible.isEmpty())
                continue;
            // Where the view scrolls, its edge cuts a text only until it is
            // scrolled; the cell still bounds it.
            QRectF box = unboundedWhereScrolling(area, sharedClip(recording, text)).intersected(permitted);
            QModelIndex index;
            if (view) {
                index = view->indexAt(text.ink.center().toPoint());
                if (index.isValid())
                    box = box.intersected(QRectF(view->visualRect(index)));
            }
            shown << text.text;
            QString whole = own.value(0);
            if (auto *tabs = qobject_cast<QTabBar *>(widget))
                whole = tabs->tabText(tabs->tabAt(text.ink.center().toPoint()));
            if (index.isValid()) {
                whole = index.data(Qt::DisplayRole).toString();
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
                const QFontMetricsF metrics(text.font);
                const bool known = !whole.isEmpty() && !whole.contains(ELLIPSIS);
                add(owner, QStringLiteral("elided"), known ? whole : text.text,
                    known ? QStringLiteral("shown as \"%1\", needs %2 px more")
                                .arg(quoted(text.text))
                                .arg(qCeil(metrics.horizontalAdvance(whole) - metrics.horizontalAdvance(text.text)))
                          : QStringLiteral("shown elided"));
            }
            const bool disabled = !owner->isEnabled() || (index.isValid() && !(index.flags() & Qt::ItemIsEnabled));
            checkContrast(owner, widget, text.text, text.colour, visible,
                          disabled || isLarge(text.font, widget->logicalDpiY()));
        }
        for (const PaintRecorder::Icon &icon : recording.icons) {
            const QRectF visible = largestShown(icon.place, icon.clip, place.seen, covered);
            if (!visible.isEmpty())
                checkContrast(owner, widget, QStringLiteral("icon"), icon.colour, visible, true);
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

    void checkTranslations()
    {
        if (!_spy || _language == QLatin1String(SOURCE_LANGUAGE))
            return;
        for (auto it = _shownTexts.cbegin(); it != _shownTexts.cend(); ++it) {
            QSet<QString> done;
            for (const QString &text : it.value()) {
                if (text.isEmpty() || done.contains(text))
                    continue;
                done.insert(text);
                const QString why = _spy->untranslated(text);
                if (!why.isEmpty())
                    add(it.key(), QStringLiteral("untranslated"), text, why);
            }
        }
    }
};

PageLint::PageLint(const TranslationSpy *spy)
    : _d(std::make_unique<Impl>())
{
    _d->_spy = spy;
}

PageLint::~PageLint() = default;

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
    _d->_window = &window;
    _d->_root = root ? root : &window;
    _d->_image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    _d->_shownTexts.clear();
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
        _d->checkTexts(widget, PaintRecorder::record(*widget), place);
        if (smallPanel)
            _d->checkTargets(widget);
    }
    _d->checkTranslations();
    _d->_image = QImage();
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

void PageLint::unrenderable(const QString &why)
{
    _d->add(nullptr, QStringLiteral("unrenderable"), QString(), why);
}

QList<Finding> PageLint::findings() const
{
    return _d->_findings;
}

} // namespace gallery
