/*
 * Tests rows, columns and indexes against the size the subclass reports for the root;
 * isIndexInRange also refuses an index with a parent, so only top-level cells pass.
 */
#include "core/pavrikitemmodel.h"

PavrikItemModel::PavrikItemModel(QObject *parent)
    : QAbstractItemModel(parent)
{
}

PavrikItemModel::~PavrikItemModel() = default;

bool PavrikItemModel::isRowInRange(int row) const
{
    return row >= 0 && row < rowCount(QModelIndex());
}

bool PavrikItemModel::isColumnInRange(int column) const
{
    return column >= 0 && column < columnCount(QModelIndex());
}

bool PavrikItemModel::isIndexInRange(const QModelIndex &index) const
{
    return index.isValid() && !index.parent().isValid() && isRowInRange(index.row())
        && isColumnInRange(index.column());
}
