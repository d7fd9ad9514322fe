/*
 * Filters and sorts the source rows by the number in column 0 and passes edits, headers and flags
 * on to the source model. Looking up a number and setting the user role need a ParameterModel as
 * the direct source; with another model they give an invalid index or do nothing.
 */
#include "parameter/parameterproxymodel.h"

#include "parameter/parametermodel.h"

// Until a page sets its ranges, the numbers from 0 to 1000 are shown.
ParameterProxyModel::ParameterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
    , _ranges{qMakePair(0.0, 1000.0)}
{}

ParameterProxyModel::~ParameterProxyModel() = default;

void ParameterProxyModel::setIndexRangeFilter(const QVector<QPair<double, double>> &ranges)
{
    _ranges = ranges;
    invalidateFilter();
    // A QSortFilterProxyModel keeps the source order until sort() has been called with a column.
    sort(0, Qt::AscendingOrder);
}

QVector<QPair<double, double>> ParameterProxyModel::indexRangeFilter() const
{
    return _ranges;
}

QModelIndex ParameterProxyModel::index(int row, int column, const QModelIndex &parent) const
{
    return QSortFilterProxyModel::index(row, column, parent);
}

QModelIndex ParameterProxyModel::index(double number, int column) const
{
    const auto *model = qobject_cast<const ParameterModel *>(sourceModel());
    if (!model)
        return QModelIndex();
    // The result is also invalid when the row exists but the current ranges hide it.
    return mapFromSource(model->index(number, column));
}

bool ParameterProxyModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!sourceModel())
        return false;
    return sourceModel()->setData(mapToSource(index), value, role);
}

QVariant ParameterProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!sourceModel() || orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    // The section needs no mapping, because this proxy filters and moves rows only, not columns.
    return sourceModel()->headerData(section, orientation, role);
}

Qt::ItemFlags ParameterProxyModel::flags(const QModelIndex &index) const
{
    if (!sourceModel())
        return QSortFilterProxyModel::flags(index);
    return sourceModel()->flags(mapToSource(index));
}

void ParameterProxyModel::setUserRole(dx_core::UserRole::USER_ROLE role)
{
    if (auto *model = qobject_cast<ParameterModel *>(sourceModel()))
        model->setUserRole(role);
}

bool ParameterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const double number =
        sourceModel()->data(sourceModel()->index(sourceRow, 0, sourceParent)).toDouble();
    // Ranges may overlap and stand in any order, since one match is enough. An empty list hides
    // every row.
    for (const auto &range : _ranges) {
        if (range.first <= number && number <= range.second)
            return true;
    }
    return false;
}

bool ParameterProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Compared as numbers, because as text 1000 would come before 903.
    return left.data().toDouble() < right.data().toDouble();
}
