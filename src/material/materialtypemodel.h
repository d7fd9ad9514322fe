#pragma once

#include "core/pavrikitemmodel.h"
#include "material/material.h"

#include <QUuid>
#include <QVector>

// The material categories of the material browser: "Favourites" (row 0), a
// divider (row 1), then the types in the order given.
class MaterialTypeModel : public PavrikItemModel
{
    Q_OBJECT

public:
    enum MaterialTypeModelColumns {
        IdColumn = 0,
        NameColumn = 1,
        SpringBackBaseColumn = 2,
        ColumnCount = 3
    };
    Q_ENUM(MaterialTypeModelColumns)

    // The icon of the favourites row: the number of Icon::MaterialFavorite,
    // which the widgets above define (a widgets test holds the two equal).
    static constexpr int FAVOURITES_ICON = 77;

    explicit MaterialTypeModel(QObject *parent = nullptr);
    ~MaterialTypeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    virtual void populate(const QVector<Material::Type> &types);

    QModelIndex index(const QUuid &id, int column) const;

private:
    static constexpr int FIRST_TYPE_ROW = 2;

    QVector<Material::Type> _types;
};
