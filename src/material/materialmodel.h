#pragma once

#include "core/pavrikitemmodel.h"
#include "material/material.h"
#include "material/materialprovider.h"

#include <QSharedPointer>
#include <QUuid>
#include <QVector>

// All materials of the provider as a table. The rows share the provider's
// Material objects, so an edit through one is seen everywhere at once.
class MaterialModel : public PavrikItemModel
{
    Q_OBJECT

public:
    enum MaterialModelColumns {
        IdColumn = 0,
        NameColumn = 1,
        MaterialTypeIdColumn = 2,
        MaterialTypeNameColumn = 3,
        ThicknessColumn = 4,
        ColorColumn = 5,
        IsFavouriteColumn = 6,
        IsDeletableColumn = 7,
        SpringbackColumn = 8,
        SpringbackBaseColumn = 9,
        ColumnCount = 10
    };
    Q_ENUM(MaterialModelColumns)

    MaterialModel(QSharedPointer<MaterialProvider> provider, QObject *parent = nullptr);
    ~MaterialModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    virtual void populate();

    QModelIndex index(const QUuid &id, int column) const;

    // Stores the material through the provider. Only once the store took it
    // does the listed material (the provider's shared object with the same
    // id) take its values, so a refused edit changes nothing anyone sees.
    // False when the provider refused it.
    [[nodiscard]] bool setMaterial(QSharedPointer<Material> material);
    void removeMaterial(const QUuid &id);
    void updateMaterialTypes(const Material::Type &type);

private:
    QSharedPointer<MaterialProvider> _provider;
    QVector<QSharedPointer<Material>> _materials;
};
