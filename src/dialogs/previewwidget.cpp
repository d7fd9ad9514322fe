#include "dialogs/previewwidget.h"

#include "dialogs/previewdelegate.h"
#include "widgets/pavriklistview.h"

#include <QGridLayout>
#include <QItemSelectionModel>
#include <QStandardItemModel>

namespace {

// A list of several tools keeps its tiles this much shorter than itself, so
// that a strip of the next (or, at the end, the previous) tile stands at its
// edge: with its scroll bars off, that strip is what tells the operator that
// the list holds more than one tile.
constexpr int c_minimumPeek = 24;
constexpr int c_peekShare = 8;

} // namespace

PreviewWidget::PreviewWidget(QWidget *parent)
    : QWidget(parent)
    , _model(new QStandardItemModel(this))
    , _delegate(new PreviewDelegate(this))
{
    _listView = new PavrikListView(this);
    _listView->setStyleSheet(QStringLiteral("PavrikListView {border: 0px; } "));
    _listView->setModel(_model);
    _listView->setItemDelegate(_delegate);
    _listView->setSelectionMode(QAbstractItemView::SingleSelection);
    _listView->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    _listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _listView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_listView);

    connect(_listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PreviewWidget::handleItemSelection, Qt::QueuedConnection);
    connect(_listView, &PavrikListView::scrollStateInactive, this, &PreviewWidget::centerViewOnTool);
}

PreviewWidget::~PreviewWidget() = default;

PavrikListView *PreviewWidget::listView() const
{
    return _listView;
}

void PreviewWidget::initToolList(const QVector<tool::ToolDescriptor> &tools)
{
    for (const tool::ToolDescriptor &tool : tools) {
        auto *item = new QStandardItem;
        item->setData(QVariant::fromValue(tool), Qt::EditRole);
        item->setEditable(false);
        _model->appendRow(item);
    }
    applyTileSize();
}

void PreviewWidget::clearToolList()
{
    _listView->clearSelection();
    _model->removeRows(0, _model->rowCount());
    _selectedIndex = -1;
    applyTileSize();
}

tool::ToolDescriptor PreviewWidget::toolAt(int row) const
{
    return _model->index(row, 0).data(Qt::EditRole).value<tool::ToolDescriptor>();
}

tool::ToolDescriptor PreviewWidget::getSelectedTool()
{
    const QModelIndex index = selectedItem();
    return index.isValid() ? toolAt(index.row()) : tool::ToolDescriptor();
}

QModelIndex PreviewWidget::indexOf(const QString &uniqueId) const
{
    for (int row = 0; row < _model->rowCount(); ++row) {
        if (toolAt(row).getUniqueId().compare(uniqueId, Qt::CaseInsensitive) == 0)
            return _model->index(row, 0);
    }
    return QModelIndex();
}

void PreviewWidget::setSelectedTool(const QString &uniqueId)
{
    const QModelIndex index = indexOf(uniqueId);
    if (!index.isValid())
        return;
    _listView->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    _listView->setCurrentIndex(index);
    handleItemSelection(QItemSelection(), QItemSelection());
}

int PreviewWidget::getSelectedIndex()
{
    return _selectedIndex;
}

void PreviewWidget::updateScrollPosition(const QString &uniqueId)
{
    const QModelIndex index = indexOf(uniqueId);
    // At the top, as the list snaps after a scroll: the next tile's strip
    // shows below it.
    if (index.isValid())
        _listView->scrollTo(index, QAbstractItemView::PositionAtTop);
}

void PreviewWidget::setSize(QSize size)
{
    _size = size;
    applyTileSize();
}

QSize PreviewWidget::tileSize() const
{
    QSize tile = _size;
    if (_model->rowCount() > 1 && tile.height() > c_minimumPeek)
        tile.setHeight(tile.height() - qMax(c_minimumPeek, tile.height() / c_peekShare));
    return tile;
}

void PreviewWidget::applyTileSize()
{
    const QSize tile = tileSize();
    if (tile == _listView->gridSize())
        return;
    _listView->setGridSize(tile);
    _delegate->setSize(tile);
}

QModelIndex PreviewWidget::selectedItem() const
{
    const QModelIndexList selected = _listView->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

void PreviewWidget::handleItemSelection(const QItemSelection &, const QItemSelection &)
{
    const QModelIndex index = selectedItem();
    const int row = index.isValid() ? index.row() : -1;
    if (row == -1) {
        emit machinePartDeselected();
        _listView->clearSelection();
        _selectedIndex = -1;
        return;
    }
    if (row == _selectedIndex)
        return;
    emit machinePartSelected(toolAt(row).getUniqueId());
    _selectedIndex = row;
}

void PreviewWidget::centerViewOnTool()
{
    const int h = tileSize().height();
    const QRect view = _listView->viewport()->rect();
    const QModelIndex top = _listView->indexAt(view.topLeft());
    const QModelIndex bottom = _listView->indexAt(view.bottomLeft());
    if (top == bottom)
        return;
    int target = h * top.row();
    if (_listView->indexAt(QPoint(view.left(), view.center().y())) == bottom)
        target = h * (top.row() + 1);
    _listView->scrollSmoothly(QPoint(0, target));
}
