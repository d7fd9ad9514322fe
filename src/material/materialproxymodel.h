/*
 * Declares the layer between the material table and the views that show a filtered part of it. The
 * three criteria are stored side by side and combined, so a row has to meet each one that is
 * switched on.
 */
#pragma once

#include "material/material.h"

#include <QSortFilterProxyModel>
#include <QUuid>
#include <QVector>

// Sorts the material table by shown name and filters it by type, thickness
// and favourite flag for the material browser.
class MaterialProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum FavouriteFilter {
        Off = 0,
        FavouritesOnly = 1,
        NonFavouritesOnly = 2
    };

    explicit MaterialProxyModel(QObject *parent = nullptr);
    ~MaterialProxyModel() override;

    void setMaterialTypeFilter(const Material::Type &type);
    void setThicknessFilter(double thicknessMm);
    void setFavouriteFilter(FavouriteFilter filter);
    void clearFilters();

    using QSortFilterProxyModel::index;
    QModelIndex index(const QUuid &id, int column) const;

    QVector<double> thicknessValues() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void refilter();

    // In mm; 0.0 means that thickness does not filter.
    double _thickness = 0.0;
    // Filters by its id alone; a null id lets materials of any type through.
    Material::Type _type;
    int _favourite = Off;
};
