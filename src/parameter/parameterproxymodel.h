/*
 * Sits between a view and the parameter table: the ranges decide which rows appear, while edits
 * and the user role go on to the source model.
 */
#pragma once

#include "core/userrole.h"

#include <QPair>
#include <QSortFilterProxyModel>
#include <QVector>

/**
 * Shows the parameters of a page: the rows whose number lies in one of the
 * page's ranges (both ends inclusive), in numeric order.
 */
class ParameterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ParameterProxyModel(QObject *parent = nullptr);
    ~ParameterProxyModel() override;

    void setIndexRangeFilter(const QVector<QPair<double, double>> &ranges);
    QVector<QPair<double, double>> indexRangeFilter() const;

    /* Declared again because the overload by number would otherwise hide the inherited one. */
    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    /* Chosen only when the first argument is a floating-point value: index(907.0, 2) looks up
       parameter 907, while index(907, 2) means row 907. */
    QModelIndex index(double number, int column) const;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setUserRole(dx_core::UserRole::USER_ROLE role);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    /* Pairs of lowest and highest number; a pair with the higher number first matches nothing. */
    QVector<QPair<double, double>> _ranges;
};
