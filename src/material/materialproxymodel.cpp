/*
 * Decides which rows of the material table are shown and in what order. Each filter setter stores
 * its criterion and calls refilter, which makes the base class ask filterAcceptsRow again and
 * sorts by name through lessThan. Both read the source model's cells by MaterialModel's column
 * numbers, so the source has to use that column layout.
 */
#include "material/materialproxymodel.h"

#include "core/calculator.h"
#include "material/materialmodel.h"

MaterialProxyModel::MaterialProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

MaterialProxyModel::~MaterialProxyModel() = default;

void MaterialProxyModel::refilter()
{
    invalidateFilter();
    sort(MaterialModel::NameColumn, Qt::AscendingOrder);
}

void MaterialProxyModel::setMaterialTypeFilter(const Material::Type &type)
{
    _type = type;
    refilter();
}

void MaterialProxyModel::setThicknessFilter(double thicknessMm)
{
    _thickness = thicknessMm;
    refilter();
}

void MaterialProxyModel::setFavouriteFilter(FavouriteFilter filter)
{
    _favourite = filter;
    refilter();
}

void MaterialProxyModel::clearFilters()
{
    _type = Material::Type();
    _thickness = 0.0;
    _favourite = Off;
    refilter();
}

QModelIndex MaterialProxyModel::index(const QUuid &id, int column) const
{
    const auto *materials = qobject_cast<const MaterialModel *>(sourceModel());
    // The lookup by id exists only in MaterialModel; with another source, or none, the result is
    // invalid. A material that is filtered out also maps to an invalid index.
    if (!materials)
        return QModelIndex();
    return mapFromSource(materials->index(id, column));
}

QVector<double> MaterialProxyModel::thicknessValues() const
{
    QVector<double> values;
    values.reserve(rowCount());
    // Takes the visible rows in their shown order, repeated values included;
    // MaterialThicknessModel::populate sorts them and drops the repeats.
    for (int row = 0; row < rowCount(); ++row)
        values.append(QSortFilterProxyModel::index(row, MaterialModel::ThicknessColumn).data().toDouble());
    return values;
}

bool MaterialProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return false;
    const auto cell = [&](int column) { return source->index(sourceRow, column, sourceParent).data(); };
    if (!_type.id.isNull() && cell(MaterialModel::MaterialTypeIdColumn).toUuid() != _type.id)
        return false;
    // A thickness of 0.0 switches this filter off. The comparison is fuzzy because exact equality
    // of doubles could reject a thickness that differs only by rounding.
    if (!qFuzzyIsNull(_thickness)
        && !utils::Calculator::fuzzyCompare(cell(MaterialModel::ThicknessColumn).toDouble(), _thickness))
        return false;
    // The right side is the flag wanted: true for FavouritesOnly, false for NonFavouritesOnly. A
    // plain material under FavouritesOnly compares false with true and is rejected.
    if (_favourite != Off && cell(MaterialModel::IsFavouriteColumn).toBool() != (_favourite == FavouritesOnly))
        return false;
    return true;
}

bool MaterialProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // A material without a name sorts by the name its type and thickness would give, instead of
    // gathering with other empty texts.
    const auto shownText = [](const QModelIndex &index) {
        const QString text = index.data().toString();
        if (!text.isEmpty())
            return text;
        const QAbstractItemModel *model = index.model();
        return Material::createName(model->index(index.row(), MaterialModel::MaterialTypeNameColumn).data().toString(),
                                    model->index(index.row(), MaterialModel::ThicknessColumn).data().toDouble());
    };
    const int byText = shownText(left).localeAwareCompare(shownText(right));
    if (byText != 0)
        return byText < 0;
    // Equal texts: the id decides, so the order is a strict weak ordering.
    const QAbstractItemModel *model = left.model();
    const QUuid leftId = model->index(left.row(), MaterialModel::IdColumn).data().toUuid();
    const QUuid rightId = model->index(right.row(), MaterialModel::IdColumn).data().toUuid();
    return leftId < rightId;
}
