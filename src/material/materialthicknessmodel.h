/*
 * Declares a flat one-column model whose rows are replaced as a whole by populate; there is no way
 * to edit a single row.
 */
#pragma once

#include "core/pavrikitemmodel.h"

#include <QVector>

// The distinct thicknesses (mm, ascending) of the materials the browser shows.
class MaterialThicknessModel : public PavrikItemModel
{
    Q_OBJECT

public:
    explicit MaterialThicknessModel(QObject *parent = nullptr);
    ~MaterialThicknessModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    virtual void populate(const QVector<double> &thicknesses);

private:
    // In mm, ascending and without repeats, as populate leaves them; data reads them by row
    // number.
    QVector<double> _thicknesses;
};
