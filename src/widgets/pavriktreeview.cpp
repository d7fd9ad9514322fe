#include "widgets/pavriktreeview.h"

#include "core/pavrikitemmodel.h"
#include "core/uuidtext.h"
#include "widgets/colorsvg.h"
#include "widgets/itemroles.h"
#include "widgets/pavrikstyle.h"
#include "widgets/style.h"
#include "widgets/touchitemview.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QScroller>
#include <QUuid>

const QString PavrikTreeView::c_profilePayload = QStringLiteral("Profile");

namespace {

// The picture of a dragged row is a row high and floats above the finger.
constexpr int c_dragPictureHeight = 50;

} // namespace

PavrikTreeView::PavrikTreeView(QWidget *parent)
    : QTreeView(parent)
    , _style(std::make_unique<PavrikStyle>())
{
    setHeaderHidden(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTreeViewStyle();
    horizontalScrollBar()->installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);

    setAcceptDrops(true);
    setStyle(_style.get());
    setUniformRowHeights(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTextElideMode(Qt::ElideNone);
    setAutoScroll(true);

    touchitemview::grabKineticScrolling(this);

    _hoverTimer.setSingleShot(true);
    connect(&_hoverTimer, &QTimer::timeout, this, &PavrikTreeView::openHoveredFolder);

    // Qt announces an opened folder from inside its layout of the rows,
    // while it holds a pointer into its row list, and a folder list is
    // fetched there too. Measuring the column at that moment laid the rows
    // out anew beneath it: Qt then wrote into freed memory, and folders
    // stood open without their subfolders. The column is fitted once the
    // view is done, and a burst of changes is fitted once.
    _columnFit.setSingleShot(true);
    _columnFit.setInterval(0);
    connect(&_columnFit, &QTimer::timeout, this, [this] { resizeColumnToContents(0); });
    connect(this, &QTreeView::expanded, this, &PavrikTreeView::fitColumnLater);
    connect(this, &QTreeView::collapsed, this, &PavrikTreeView::fitColumnLater);
}

PavrikTreeView::~PavrikTreeView()
{
    touchitemview::releaseStyleAfterChildren(this, std::move(_style));
}

void PavrikTreeView::setModel(QAbstractItemModel *newModel)
{
    if (model())
        model()->disconnect(this);
    QTreeView::setModel(newModel);
    if (!newModel)
        return;
    // A reset too: the column kept the width of the rows before it, such as
    // the file tree's "Loading..." row, wider than the folders after it.
    connect(newModel, &QAbstractItemModel::modelReset, this, &PavrikTreeView::fitColumnLater);
    connect(newModel, &QAbstractItemModel::layoutChanged, this, &PavrikTreeView::fitColumnLater);
    connect(newModel, &QAbstractItemModel::rowsInserted, this, &PavrikTreeView::fitColumnLater);
    connect(newModel, &QAbstractItemModel::rowsMoved, this, &PavrikTreeView::fitColumnLater);
    connect(newModel, &QAbstractItemModel::rowsRemoved, this, &PavrikTreeView::fitColumnLater);
    connect(newModel, &QAbstractItemModel::dataChanged, this, &PavrikTreeView::fitColumnLater);
    resizeColumnToContents(0);
}

void PavrikTreeView::fitColumnLater()
{
    _columnFit.start();
}

void PavrikTreeView::setDragAndDropEnabled(bool enabled)
{
    _dragAndDropEnabled = enabled;
}

QModelIndex PavrikTreeView::firstSelectedIndex() const
{
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

void PavrikTreeView::expandParentFolders(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    QModelIndexList ancestors;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        ancestors.prepend(parent);
    for (const QModelIndex &ancestor : qAsConst(ancestors)) {
        setCurrentIndex(ancestor);
        expand(ancestor);
    }
}

void PavrikTreeView::restoreSelection(const QModelIndex &index)
{
    QModelIndex target = index;
    if (target.isValid() && model() && !(model()->flags(target) & Qt::ItemIsSelectable))
        target = QModelIndex();
    if (!target.isValid() && model()) {
        for (int row = 0; row < model()->rowCount(); ++row) {
            const QModelIndex candidate = model()->index(row, 0);
            if (model()->flags(candidate) & Qt::ItemIsSelectable) {
                target = candidate;
                break;
            }
        }
    }
    if (!target.isValid())
        return;
    expandParentFolders(target);
    selectionModel()->select(target, QItemSelectionModel::ClearAndSelect);
}

void PavrikTreeView::setTreeViewStyle()
{
    setStyleSheet(Style::CSS_TREEVIEW + QStringLiteral("QTreeView { ") + touchitemview::borderWidths(this)
                  + QStringLiteral(" }"));
    ensurePolished();
}

int PavrikTreeView::lastTouchDistance(const QPoint &position) const
{
    // Without a press position no distance has been travelled.
    if (_pressPosition.isNull())
        return 0;
    return (position - _pressPosition).manhattanLength();
}

qint64 PavrikTreeView::touchTimeElapsed(quint64 timestamp) const
{
    return qint64(timestamp) - _pressTime;
}

bool PavrikTreeView::expandIconClicked(const QModelIndex &index, const QPoint &point) const
{
    if (!index.isValid() || indentation() == 0)
        return false;
    int depth = 1;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        ++depth;
    const int right = indentation() * depth - horizontalOffset();
    const int left = right - indentation();
    return left <= point.x() && point.x() <= right;
}

void PavrikTreeView::updateHoverTimer(const QModelIndex &index)
{
    _hoverTimer.stop();
    _hoverIndex = index;
    if (!index.isValid())
        return;
    _hoverTimer.start(c_hoverOpenTime);
}

void PavrikTreeView::openHoveredFolder()
{
    if (_hoverIndex.isValid() && _hoverIndex == _dropIndex && model() && model()->hasChildren(_hoverIndex))
        setExpanded(_hoverIndex, true);
}

bool PavrikTreeView::eventFilter(QObject *watched, QEvent *event)
{
    const bool scrollBar = watched == horizontalScrollBar() || watched == verticalScrollBar();
    if (scrollBar && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        setTreeViewStyle();
    return QAbstractItemView::eventFilter(watched, event);
}

void PavrikTreeView::mousePressEvent(QMouseEvent *event)
{
    _doubleTap = false;
    if (!model())
        return;
    if (touchTimeElapsed(event->timestamp()) < c_maxClickDuration)
        _doubleTap = true;
    _pressPosition = event->pos();
    _pressTime = qint64(event->timestamp());
}

void PavrikTreeView::mouseMoveEvent(QMouseEvent *event)
{
    if (!model() || !_dragAndDropEnabled || lastTouchDistance(event->pos()) < c_dragStartDistance
        || touchTimeElapsed(event->timestamp()) < c_dragStartTime || _moved) {
        event->ignore();
        return;
    }

    QScroller::scroller(this)->stop();
    const QModelIndex index = indexAt(event->pos());
    const QModelIndex pressed = indexAt(_pressPosition);
    if (index.isValid() && index != pressed) {
        // The finger left the pressed row: a scroll, not a drag.
        _moved = true;
        _pressPosition = event->pos();
        _pressTime = qint64(event->timestamp());
        _dragIndex = QModelIndex();
        clearMark(PavrikItemModel::IsDraggedRole);
        event->accept();
        return;
    }
    if (index.isValid() && (model()->flags(index) & Qt::ItemIsDragEnabled)) {
        event->accept();
        startDrag(index);
    }
}

void PavrikTreeView::startDrag(const QModelIndex &index)
{
    model()->setData(index, true, PavrikItemModel::IsDraggedRole);
    _dragIndex = index;

    auto *drag = new QDrag(this);
    QRect area = visualRect(index).translated(0, touchitemview::c_border);
    area.setHeight(c_dragPictureHeight);
    const QPixmap picture = Style::makeTransparent(grab(area));
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(0, picture.height()));
    auto *mime = new QMimeData;
    mime->setText(index.data(PavrikItemModel::IdRole).toUuid().toString());
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction);
}

void PavrikTreeView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!model() || _moved) {
        _moved = false;
        return;
    }
    if (touchitemview::isScrolling(this))
        return;
    QScroller::scroller(this)->stop();

    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        event->accept();
        selectionModel()->clearSelection();
        return;
    }
    if (index != indexAt(_pressPosition))
        return;

    event->accept();
    const bool folder = model()->hasChildren(index);
    if (folder && expandIconClicked(index, event->pos()) && !_doubleTap) {
        setExpanded(index, !isExpanded(index));
    } else if (folder && _doubleTap) {
        setExpanded(index, !isExpanded(index));
    } else if (model()->flags(index) & Qt::ItemIsSelectable) {
        QItemSelectionModel *selection = selectionModel();
        selection->select(index, selection->isSelected(index) ? QItemSelectionModel::Clear
                                                              : QItemSelectionModel::ClearAndSelect);
    }
    emit clicked(index);
}

bool PavrikTreeView::isOwnDrag(const QDropEvent *event) const
{
    return event->source() != nullptr;
}

bool PavrikTreeView::takesDrags() const
{
    return model() && _dragAndDropEnabled;
}

void PavrikTreeView::clearMark(int role)
{
    model()->setData(QModelIndex(), false, role);
}

bool PavrikTreeView::followDrag(QDragMoveEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        clearMark(PavrikItemModel::DragIsOverIndexRole);
    if (index == _dropIndex) {
        event->accept();
        return false;
    }
    _dropIndex = index;
    const bool takes = index.isValid() && (model()->flags(index) & Qt::ItemIsDropEnabled);
    event->setDropAction(takes ? Qt::MoveAction : Qt::IgnoreAction);
    event->accept();
    updateHoverTimer(_dropIndex);
    model()->setData(_dropIndex, true, PavrikItemModel::DragIsOverIndexRole);
    return true;
}

void PavrikTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag from outside the program carries nothing the tree can take.
    if (!event || !takesDrags() || !isOwnDrag(event)) {
        if (event)
            event->ignore();
        return;
    }
    if (event->source() != this) {
        clearMark(PavrikItemModel::IsDraggedRole);
        _dragIndex = QModelIndex();
    }
    if (followDrag(event))
        update(_dropIndex);
}

void PavrikTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    if (!event || !takesDrags() || !isOwnDrag(event)) {
        if (event)
            event->ignore();
        return;
    }
    if (followDrag(event))
        viewport()->update();
}

void PavrikTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    if (!takesDrags()) {
        event->ignore();
        return;
    }
    event->accept();
    model()->setData(_dropIndex, false, PavrikItemModel::DragIsOverIndexRole);
    _dropIndex = QModelIndex();
    updateHoverTimer(QModelIndex());
}

void PavrikTreeView::dropEvent(QDropEvent *event)
{
    if (!takesDrags()) {
        event->ignore();
        return;
    }
    _moved = false;
    const QModelIndex index = indexAt(event->pos());
    clearMark(PavrikItemModel::DragIsOverIndexRole);
    clearMark(PavrikItemModel::IsDraggedRole);
    _dropIndex = QModelIndex();
    _dragIndex = QModelIndex();

    const QString text = event->mimeData() ? event->mimeData()->text() : QString();
    const bool profiles = text == c_profilePayload;
    // Only the program's own views drag, and only profiles or a folder by
    // its identifier.
    const bool known = isOwnDrag(event) && (profiles || !dx_core::uuidFromText(text).isNull());
    if (!known || (profiles && !index.isValid()) || !(model()->flags(index) & Qt::ItemIsDropEnabled)) {
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        return;
    }
    emit itemDropped(text, index);
    event->setDropAction(Qt::MoveAction);
    event->accept();
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    updateHoverTimer(QModelIndex());
    viewport()->update();
}

void PavrikTreeView::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The delegate and drawBranches paint the selection; the view paints no
    // band of its own.
    QStyleOptionViewItem copy(option);
    copy.palette.setColor(QPalette::Highlight, Qt::transparent);
    copy.palette.setBrush(QPalette::Highlight, Qt::NoBrush);
    QTreeView::drawRow(painter, copy, index);
}

void PavrikTreeView::drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    if (itemroles::isDivider(index)) {
        itemroles::paintDividerBar(painter, rect);
        return;
    }
    QColor color = Style::BLUE;
    if (selectionModel() && selectionModel()->isSelected(index)) {
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->fillRect(rect, Style::BLUE_2);
        painter->restore();
        color = Style::WHITE;
    }
    if (!model() || !model()->hasChildren(index))
        return;
    if (index == _dropIndex)
        color = (model()->flags(index) & Qt::ItemIsDropEnabled) ? Style::GREEN : Style::RED;
    const int side = qRound(0.5 * rect.height()) - 6;
    const QPixmap sign =
        utils::ColorSvg(isExpanded(index) ? Icon::Minus : Icon::Plus, color, QSize(side, side)).asPixmap();
    painter->drawPixmap(rect.width() - sign.width() - horizontalOffset(),
                        rect.y() + (rect.height() - sign.height()) / 2, sign);
}

QModelIndex PavrikTreeView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if ((cursorAction != MoveLeft && cursorAction != MoveRight) || !current.isValid() || !model())
        return QTreeView::moveCursor(cursorAction, modifiers);
    // Qt scrolls sideways where it has no folder to open, close or step to;
    // on the small panel a few keys took every name out of sight.
    const bool folds = itemsExpandable() && model()->hasChildren(current);
    if (cursorAction == MoveRight) {
        if (!folds)
            return current;
        if (!isExpanded(current)) {
            expand(current);
            return current;
        }
        return model()->index(0, 0, current);
    }
    if (folds && isExpanded(current)) {
        collapse(current);
        return current;
    }
    const QModelIndex parent = current.parent();
    return parent.isValid() ? parent : current;
}
