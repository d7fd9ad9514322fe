/*
 * Turns mouse events into taps, double taps and drags for one tile, and paints the tile from two
 * pixmaps, one for each selection state. A press notes its time and position and decides whether a
 * double tap is armed; the release reports the tap, and a move of a selected tile may start a
 * drag, both judged against that press. These handlers run inside a HandlerScope, which together
 * with event() holds back the tile's deletion until the outermost handler has ended. Captions are
 * measured and drawn with the same font and rectangle, so a caption that was found to fit also
 * fits when painted.
 */
#include "explorer/explorergriditem.h"

#include "widgets/colorsvg.h"

#include <QDateTime>
#include <QDrag>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {

qint64 systemClock()
{
    return QDateTime::currentMSecsSinceEpoch();
}

ExplorerGridItem::Clock &clockSource()
{
    // One clock serves all tiles, so replacing it changes the timing of those that exist already.
    static ExplorerGridItem::Clock clock = &systemClock;
    return clock;
}

} // namespace

// Marks the time one of the tile's input handlers runs; a deletion asked for
// meanwhile waits until the outermost one has returned.
class ExplorerGridItem::HandlerScope
{
public:
    explicit HandlerScope(ExplorerGridItem *item)
        : _item(item)
    {
        ++_item->_handlerDepth;
    }
    ~HandlerScope()
    {
        // Handlers can nest, since a drag or a dialog runs an event loop of its own: a depth of 2
        // falls to 1 without deleting, and only the fall to 0 posts the deletion again.
        if (--_item->_handlerDepth == 0 && _item->_deleteWhenIdle) {
            _item->_deleteWhenIdle = false;
            _item->deleteLater();
        }
    }
    HandlerScope(const HandlerScope &) = delete;
    HandlerScope &operator=(const HandlerScope &) = delete;

private:
    ExplorerGridItem *_item;
};

void ExplorerGridItem::setClock(Clock clock)
{
    clockSource() = clock ? clock : &systemClock;
}

qint64 ExplorerGridItem::now()
{
    return clockSource()();
}

ExplorerGridItem::ExplorerGridItem(QWidget *parent)
    : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The grid places its tiles by their actual size and without a layout, so the size must be
    // right from construction on.
    resize(minimumSizeHint());
}

ExplorerGridItem::~ExplorerGridItem() = default;

QSize ExplorerGridItem::sizeHint() const
{
    return c_itemSize;
}

QSize ExplorerGridItem::minimumSizeHint() const
{
    return c_itemSize;
}

int ExplorerGridItem::clickDistance(const QPoint &pos) const
{
    return (pos - _lastClickPos).manhattanLength();
}

qint64 ExplorerGridItem::clickTimeElapsed(unsigned long long now) const
{
    return qint64(now) - _lastPressTime;
}

void ExplorerGridItem::setSelected(bool selected)
{
    _selected = selected;
    update();
}

bool ExplorerGridItem::event(QEvent *event)
{
    // Returning true here uses up the deletion event; the flag makes HandlerScope ask for it once
    // more.
    if (event->type() == QEvent::DeferredDelete && _handlerDepth > 0) {
        // Deleting now would pull the tile from under its own handler.
        _deleteWhenIdle = true;
        return true;
    }
    return QWidget::event(event);
}

void ExplorerGridItem::mousePressEvent(QMouseEvent *event)
{
    HandlerScope scope(this);
    const qint64 pressTime = now();
    // Must come before the old press time is overwritten: presses at 1000 and 1250 ms arm a double
    // tap, presses at 1000 and 1300 ms do not.
    _doubleClickArmed = clickTimeElapsed(static_cast<unsigned long long>(pressTime)) < c_doubleClickTime;
    _lastClickPos = event->pos();
    _lastPressTime = pressTime;
    QWidget::mousePressEvent(event);
}

void ExplorerGridItem::mouseReleaseEvent(QMouseEvent *event)
{
    HandlerScope scope(this);
    // A release counts as a tap only near its press: an offset of (20, 9) gives 29 and taps, (20,
    // 10) gives 30 and reports nothing.
    if (clickDistance(event->pos()) < c_doubleClickDistance) {
        // The grid reads the press position while the signal is out.
        if (_doubleClickArmed) {
            _doubleClickArmed = false;
            emit doubleClicked();
        } else {
            emit clicked();
        }
        _lastClickPos = event->pos();
    }
    QWidget::mouseReleaseEvent(event);
}

void ExplorerGridItem::mouseMoveEvent(QMouseEvent *event)
{
    HandlerScope scope(this);
    const bool dragStarts = _selected && _draggable && clickDistance(event->pos()) > c_dragStartDistance
                            && clickTimeElapsed(static_cast<unsigned long long>(now())) > c_dragStartTime;
    if (!dragStarts) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    event->accept();
    // A selected tile that was not painted since has no selected picture yet, so it is made here.
    drawItemPixmap(_selectedPixmap);
    const QPixmap picture = Style::makeTransparent(_selectedPixmap);
    auto *drag = new QDrag(this);
    drag->setPixmap(picture);
    // The hot spot is the lower left corner, so the picture lies above and to the right of the
    // finger.
    drag->setHotSpot(QPoint(0, picture.height()));
    drag->setMimeData(mimeData());
    // Blocks until the drop is done. A drop that refills the grid asks for this tile's deletion
    // meanwhile, and the scope above holds it back.
    drag->exec(Qt::MoveAction);
}

void ExplorerGridItem::paintEvent(QPaintEvent *event)
{
    event->accept();
    QPixmap &pixmap = _selected ? _selectedPixmap : _normalPixmap;
    drawItemPixmap(pixmap);
    QPainter painter(this);
    painter.drawPixmap(rect(), pixmap);
}

void ExplorerGridItem::drawItemPixmap(QPixmap &pixmap)
{
    if (!pixmap.isNull())
        return;
    pixmap = QPixmap(c_itemSize);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillRect(pixmap.rect(), _selected ? c_backgroundColorSelected : c_backgroundColor);
    // A tile that is not loadable gets the grey band in both states; its background still shows
    // the selection.
    QColor band = _selected ? c_textBackgroundColorSelected : c_textBackgroundColor;
    if (!_loadable)
        band = c_disabledBackgroundColor;
    painter.fillRect(c_textItemRect, band);

    painter.setFont(captionFont());
    painter.setPen(c_textColor);
    painter.drawText(captionRect(), Qt::AlignCenter | Qt::TextWrapAnywhere, itemText());
}

QFont ExplorerGridItem::captionFont()
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(Style::FONTSIZE_22);
    return font;
}

QRect ExplorerGridItem::captionRect()
{
    return c_textItemRect.adjusted(4, 0, -4, 0);
}

QString ExplorerGridItem::fitCaption(const QString &text)
{
    // Measured with the band's own font and wrapping, so that a name is cut
    // only where the band really runs out of lines, never mid-line at its edge.
    const QFontMetrics metrics(captionFont());
    const QRect room = captionRect();
    const auto fits = [&](const QString &candidate) {
        const QRect needed = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWrapAnywhere, candidate);
        return needed.height() <= room.height() && needed.width() <= room.width();
    };
    if (fits(text))
        return text;
    const QChar ellipsis(0x2026);
    int kept = 0;
    int tooMany = text.size();
    // Binary search: `kept` characters are taken to fit, `tooMany` are known not to. With 40
    // characters of which 25 fit, it tries 20, 30, 25, 27 and 26 and ends at 25. If not even one
    // fits, the ellipsis stands alone.
    while (tooMany - kept > 1) {
        const int middle = (kept + tooMany) / 2;
        if (fits(text.left(middle) + ellipsis))
            kept = middle;
        else
            tooMany = middle;
    }
    // A cut between the two halves of a surrogate pair would leave a broken character, so the
    // first half goes too.
    if (kept > 0 && text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept) + ellipsis;
}

QMimeData *ExplorerGridItem::mimeData() const
{
    return new QMimeData;
}

QString ExplorerGridItem::itemText() const
{
    return QStringLiteral("undefined");
}

void ExplorerGridItem::drawIconInDrawingRect(QPixmap &pixmap, Icon::Name name)
{
    // A 72 x 72 icon lands at x = 16 + (184 - 72) / 2 = 72 and y = 48.
    const QPixmap icon = utils::ColorSvg(name, Style::BLACK, c_iconSize).asPixmap();
    if (icon.isNull())
        return;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Halves truncated.
    painter.drawPixmap(c_drawingRect.x() + (c_drawingRect.width() - icon.width()) / 2,
                       c_drawingRect.y() + (c_drawingRect.height() - icon.height()) / 2, icon);
}
