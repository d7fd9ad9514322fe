/*
 * Turns a plain list of thicknesses into a one-column list without repeats. Values are kept in mm
 * and converted only when data hands them out for showing, so a change of unit needs no new
 * populate to give correct values.
 */
#include "material/materialthicknessmodel.h"

#include "core/calculator.h"
#include "core/unittransformer.h"
#include "material/valuerole.h"

#include <algorithm>

MaterialThicknessModel::MaterialThicknessModel(QObject *parent)
    : PavrikItemModel(parent)
{
}

MaterialThicknessModel::~MaterialThicknessModel() = default;

void MaterialThicknessModel::populate(const QVector<double> &thicknesses)
{
    QVector<double> distinct;
    for (double value : thicknesses) {
        // Only exactly equal values count as repeats: 1.5, 0.7, 1.5 becomes 0.7, 1.5 after the
        // sort.
        if (!distinct.contains(value))
            distinct.append(value);
    }
    std::sort(distinct.begin(), distinct.end());
    beginResetModel();
    _thicknesses = distinct;
    endResetModel();
}

QModelIndex MaterialThicknessModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || !isRowInRange(row) || !isColumnInRange(column))
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex MaterialThicknessModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int MaterialThicknessModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : _thicknesses.size();
}

int MaterialThicknessModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant MaterialThicknessModel::data(const QModelIndex &index, int role) const
{
    if (!isIndexInRange(index) || role == IdRole || role == TextDecorationRole)
        return QVariant();
    const double mm = _thicknesses.at(index.row());
    if (role == ItemTypeRole)
        return static_cast<int>(Data);
    // The unrounded mm value, for callers that need the real thickness rather than the shown one.
    if (role == CustomItemRole)
        return mm;
    if (!material::isValueRole(role))
        return QVariant();
    // Imperial values get a third decimal because they are smaller numbers: 0.0394 shows as 0.039,
    // where two decimals would give 0.04.
    const bool imperial = UnitTransformer::getUnitSystem() == UnitTransformer::IMPERIAL;
    return utils::Calculator::roundDoubleToDecimals(UnitTransformer(mm, UnitTransformer::METRIC).value(),
                                                    imperial ? 3 : 2);
}
