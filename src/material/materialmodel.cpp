/*
 * Presents the provider's materials as table rows and passes changes on to the provider. populate
 * takes over the provider's list of shared objects, and data reads the cells straight from them,
 * so no values are copied here. setMaterial and removeMaterial turn to the provider first and
 * change the rows afterwards, inside the begin and end calls that keep attached views in step.
 * Rows are found by id through a linear search.
 */
#include "material/materialmodel.h"

#include "core/unittransformer.h"
#include "material/valuerole.h"

MaterialModel::MaterialModel(QSharedPointer<MaterialProvider> provider, QObject *parent)
    : PavrikItemModel(parent)
    , _provider(std::move(provider))
{
    populate();
}

MaterialModel::~MaterialModel() = default;

void MaterialModel::populate()
{
    if (!_provider)
        return;
    beginResetModel();
    // The list is a copy but its pointers are shared: an edit of a listed object needs no new
    // populate, whereas a provider that has reloaded holds other objects and does.
    _materials = _provider->materials();
    endResetModel();
}

QModelIndex MaterialModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || !isRowInRange(row) || !isColumnInRange(column))
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex MaterialModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int MaterialModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : _materials.size();
}

int MaterialModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MaterialModel::data(const QModelIndex &index, int role) const
{
    if (!isIndexInRange(index))
        return QVariant();
    const Material &material = *_materials.at(index.row());
    if (role == ItemTypeRole)
        return static_cast<int>(Data);
    if (role == TextDecorationRole)
        return QVariant();
    if (role == IdRole)
        return material.id();
    if (!material::isValueRole(role))
        return QVariant();

    switch (index.column()) {
    case IdColumn:
        return material.id();
    case NameColumn:
        // A material that cannot be deleted is shown under a name built from its type and its
        // converted thickness; a deletable one shows the name it stores.
        if (!material.deletable()) {
            const double shown = UnitTransformer(material.thickness(), UnitTransformer::METRIC).value();
            return Material::createName(material.type().name, shown);
        }
        return material.name();
    case MaterialTypeIdColumn:
        return material.type().id;
    case MaterialTypeNameColumn:
        return material.type().name;
    case ThicknessColumn:
        return material.thickness();
    case ColorColumn:
        return Material::colorToInt(material.color());
    case IsFavouriteColumn:
        return material.favorite();
    case IsDeletableColumn:
        return material.deletable();
    case SpringbackColumn: {
        QList<QVariant> values;
        const QVector<double> ranges = material.springBackRanges();
        for (double value : ranges)
            values.append(value);
        return values;
    }
    case SpringbackBaseColumn:
        return material.type().springBackBase;
    default:
        return QVariant();
    }
}

QModelIndex MaterialModel::index(const QUuid &id, int column) const
{
    if (!isColumnInRange(column))
        return QModelIndex();
    for (int row = 0; row < _materials.size(); ++row) {
        if (_materials.at(row)->id() == id)
            return createIndex(row, column);
    }
    return QModelIndex();
}

bool MaterialModel::setMaterial(QSharedPointer<Material> material)
{
    if (!_provider || !_provider->save(material))
        return false;
    const QModelIndex existing = index(material->id(), IdColumn);
    if (existing.isValid()) {
        const QSharedPointer<Material> &listed = _materials.at(existing.row());
        // The caller may pass the listed object itself, which already holds the new values. Only a
        // separate object with the same id has to be copied over.
        if (listed != material)
            listed->copyValuesFrom(*material);
        emit dataChanged(existing, index(existing.row(), SpringbackBaseColumn));
        return true;
    }
    // An id not listed yet goes to the end: with three materials listed, row is 3 and row 3 alone
    // is announced as new.
    const int row = _materials.size();
    beginInsertRows(QModelIndex(), row, row);
    _materials.append(material);
    endInsertRows();
    return true;
}

void MaterialModel::removeMaterial(const QUuid &id)
{
    // An unknown id gives an invalid cell, so nothing is removed, just as for a material whose
    // deletable cell reads false.
    const QModelIndex cell = index(id, IsDeletableColumn);
    if (!cell.isValid() || !cell.data().toBool() || !_provider)
        return;
    _provider->remove(id);
    beginRemoveRows(QModelIndex(), cell.row(), cell.row());
    _materials.removeAt(cell.row());
    endRemoveRows();
}

void MaterialModel::updateMaterialTypes(const Material::Type &type)
{
    for (const QSharedPointer<Material> &material : qAsConst(_materials)) {
        if (material->type().id == type.id)
            material->setSpringBackBase(type.springBackBase);
    }
}
