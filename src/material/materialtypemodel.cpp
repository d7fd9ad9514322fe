/*
 * Lists material types below two fixed rows that are not backed by stored types. Row numbers and
 * positions in the type list therefore differ by FIRST_TYPE_ROW, and each method that crosses
 * between them has to add or subtract it. populate replaces the types as a whole and leaves their
 * order as given.
 */
#include "material/materialtypemodel.h"

#include "material/valuerole.h"

MaterialTypeModel::MaterialTypeModel(QObject *parent)
    : PavrikItemModel(parent)
{
}

MaterialTypeModel::~MaterialTypeModel() = default;

void MaterialTypeModel::populate(const QVector<Material::Type> &types)
{
    beginResetModel();
    _types = types;
    endResetModel();
}

QModelIndex MaterialTypeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || !isRowInRange(row) || !isColumnInRange(column))
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex MaterialTypeModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int MaterialTypeModel::rowCount(const QModelIndex &parent) const
{
    // The fixed rows count even without types: an empty list gives 2 rows, three types give 5.
    return parent.isValid() ? 0 : _types.size() + FIRST_TYPE_ROW;
}

int MaterialTypeModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MaterialTypeModel::data(const QModelIndex &index, int role) const
{
    if (!isIndexInRange(index))
        return QVariant();
    const int row = index.row();
    if (role == ItemTypeRole)
        return static_cast<int>(row == 1 ? Divider : Data);
    if (role == TextDecorationRole)
        return row == 0 ? QVariant(FAVOURITES_ICON) : QVariant();
    if (!material::isValueRole(role) || row == 1)
        return QVariant();
    // The favourites row has a text in the name column only; its other columns, the id included,
    // read 0.0 and so carry no type id.
    if (row == 0)
        return index.column() == NameColumn ? QVariant(tr("Favourites")) : QVariant(0.0);

    // Rows 0 and 1 have returned by now, so the subtraction cannot go below zero: row 2 reads type
    // 0.
    const Material::Type &type = _types.at(row - FIRST_TYPE_ROW);
    switch (index.column()) {
    case IdColumn:
        return type.id;
    case NameColumn:
        return type.name;
    case SpringBackBaseColumn:
        return type.springBackBase;
    default:
        return QVariant();
    }
}

Qt::ItemFlags MaterialTypeModel::flags(const QModelIndex &index) const
{
    // The invalid index (the root) gets no flags: views and model checkers
    // take any flag there as a promise of drops onto the root.
    if (!isIndexInRange(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    // The divider stays enabled but cannot be selected.
    if (index.row() != 1)
        flags |= Qt::ItemIsSelectable;
    return flags;
}

QModelIndex MaterialTypeModel::index(const QUuid &id, int column) const
{
    // A null id is refused, so a search for no type cannot land on a type whose own id is null.
    if (!isColumnInRange(column) || id.isNull())
        return QModelIndex();
    for (int i = 0; i < _types.size(); ++i) {
        if (_types.at(i).id == id)
            return createIndex(i + FIRST_TYPE_ROW, column);
    }
    return QModelIndex();
}
