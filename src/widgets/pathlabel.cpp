#include "widgets/pathlabel.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace {

const QString c_folderBreaks = QStringLiteral("/");
constexpr int c_wishedCharacters = 30;
const QString c_nameBreaks = QStringLiteral("-_. ");

// The text cut after each of the characters, each piece keeping the
// character that ends it.
QStringList piecesAfter(const QString &text, const QString &breaks)
{
    QStringList pieces;
    QString piece;
    for (const QChar character : text) {
        piece += character;
        if (breaks.contains(character)) {
            pieces << piece;
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        pieces << piece;
    return pieces;
}

// Greedy filling: a piece goes on the current line while it fits, else it
// opens the next one; a piece wider than a whole line is broken finer by the
// next rule, the last rule being between any two characters.
class LineFiller
{
public:
    LineFiller(const QFontMetrics &metrics, int room)
        : _metrics(metrics)
        , _room(room)
    {
    }

    void add(const QString &piece, int rule)
    {
        if (fits(_line + piece)) {
            _line += piece;
            return;
        }
        closeLine();
        if (fits(piece)) {
            _line = piece;
            return;
        }
        if (rule == 0) {
            for (const QString &finer : piecesAfter(piece, c_nameBreaks))
                add(finer, 1);
            return;
        }
        for (const QChar character : piece) {
            if (!_line.isEmpty() && !fits(_line + character))
                closeLine();
            _line += character;
        }
    }

    QStringList lines()
    {
        closeLine();
        return _lines;
    }

private:
    bool fits(const QString &text) const { return _metrics.horizontalAdvance(text) <= _room; }

    void closeLine()
    {
        if (!_line.isEmpty())
            _lines << _line;
        _line.clear();
    }

    // A copy: the callers hand over the label's fontMetrics(), a temporary.
    const QFontMetrics _metrics;
    int _room;
    QString _line;
    QStringList _lines;
};

} // namespace

PathLabel::PathLabel(QWidget *parent)
    : QLabel(parent, Qt::WindowFlags())
{
    // A path may hold anything a file name may, markup included.
    setTextFormat(Qt::PlainText);
}

PathLabel::~PathLabel() = default;

void PathLabel::setWrapping(bool wrapping)
{
    if (_wrapping == wrapping)
        return;
    _wrapping = wrapping;
    updateGeometry();
    update();
}

QRect PathLabel::textArea() const
{
    const int inset = margin();
    return contentsRect().adjusted(inset, inset, -inset, -inset);
}

QStringList PathLabel::wrappedLines(int room) const
{
    LineFiller filler(fontMetrics(), qMax(room, 1));
    for (const QString &piece : piecesAfter(text(), c_folderBreaks))
        filler.add(piece, 0);
    return filler.lines();
}

QString PathLabel::shownText() const
{
    const QString whole = text();
    const QFontMetrics metrics = fontMetrics();
    const int room = qMax(textArea().width(), 0);
    if (_wrapping)
        return wrappedLines(room).join(QLatin1Char('\n'));
    if (metrics.horizontalAdvance(whole) <= room)
        return whole;
    // The folders give way before the last name: that is what was chosen.
    const int slash = whole.lastIndexOf(QLatin1Char('/'));
    if (slash > 0) {
        const QString name = whole.mid(slash);
        const QString folders = metrics.elidedText(whole.left(slash), Qt::ElideMiddle,
                                                   room - metrics.horizontalAdvance(name));
        if (!folders.isEmpty() && metrics.horizontalAdvance(folders + name) <= room)
            return folders + name;
    }
    return metrics.elidedText(whole, Qt::ElideMiddle, room);
}

QSize PathLabel::minimumSizeHint() const
{
    QSize hint = QLabel::minimumSizeHint();
    const int insets = width() - textArea().width();
    const QChar narrowest = _wrapping ? QChar(QLatin1Char('W')) : QChar(0x2026);
    hint.setWidth(insets + fontMetrics().horizontalAdvance(narrowest));
    // One line: how many more a width takes is the layout's to ask.
    if (_wrapping)
        hint.setHeight(height() - textArea().height() + fontMetrics().height());
    return hint;
}

QSize PathLabel::sizeHint() const
{
    if (!_wrapping)
        return QLabel::sizeHint();
    const QFontMetrics metrics = fontMetrics();
    int longest = 0;
    for (const QString &piece : piecesAfter(text(), c_folderBreaks))
        longest = qMax(longest, metrics.horizontalAdvance(piece));
    const int insets = width() - textArea().width();
    const int wished = insets + qMin(longest, c_wishedCharacters * metrics.averageCharWidth());
    return QSize(wished, heightForWidth(wished));
}

bool PathLabel::hasHeightForWidth() const
{
    return _wrapping || QLabel::hasHeightForWidth();
}

int PathLabel::heightForWidth(int width) const
{
    if (!_wrapping)
        return QLabel::heightForWidth(width);
    const int horizontalInsets = this->width() - textArea().width();
    const int verticalInsets = height() - textArea().height();
    const int lines = qMax(1, int(wrappedLines(width - horizontalInsets).size()));
    const QFontMetrics metrics = fontMetrics();
    return verticalInsets + metrics.height() + (lines - 1) * metrics.lineSpacing();
}

bool PathLabel::event(QEvent *event)
{
    // The whole path only where the label shortens it; a tip repeating the
    // label would hide what is beneath it for nothing.
    if (event->type() == QEvent::ToolTip) {
        if (!_wrapping && shownText() != text())
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void PathLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textArea(), int(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(), isEnabled(), shownText(), foregroundRole());
}
