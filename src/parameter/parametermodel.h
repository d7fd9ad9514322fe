#pragma once

#include "core/pavrikitemmodel.h"
#include "core/unittransformer.h"
#include "core/userrole.h"
#include "parameter/parametercontainer.h"

#include <QSharedPointer>
#include <QVector>

class ParameterProvider;

/**
 * The table behind the parameter pages: one row per parameter in ascending
 * number order. An edit saves the parameter at once through the provider and
 * keeps dependent parameters in step: the spindle distances with the machine
 * length, the hem gap with the automatic clamping-beam opening, and the bit
 * parameters below 903 and 930 with their parent.
 */
class ParameterModel : public PavrikItemModel
{
    Q_OBJECT

public:
    enum Columns {
        No = 0,
        Name = 1,
        CurrentValue = 2,
        MinimumValue = 3,
        MaximumValue = 4,
        Type = 5,
        ColumnCount = 6
    };
    Q_ENUM(Columns)

    explicit ParameterModel(QSharedPointer<ParameterProvider> provider, QObject *parent = nullptr);
    ~ParameterModel() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    virtual void populate();

    // The index of the row whose number equals the given one (qFuzzyCompare).
    QModelIndex index(double number, int column) const;

    void setUserRole(dx_core::UserRole::USER_ROLE role);
    // The display unit system edited lengths are typed in.
    void setUnitSystem(UnitTransformer::UNIT_SYSTEM system);
    void setParameter(QSharedPointer<ParameterDescriptor> parameter);

public slots:
    void repopulateModel();

private:
    ParameterDescriptor descriptorAt(int row) const;
    int rowOf(double number) const;
    [[nodiscard]] bool saveCell(int row, int column, double x);
    [[nodiscard]] bool saveRow(int row, double value, double minimum, double maximum,
                               bool boundEdit);
    [[nodiscard]] bool coupleSpindleDistances(double edited, double x);
    [[nodiscard]] bool rebuildParent(double subNumber, int column);
    [[nodiscard]] bool coupleHemGap(double clampingBeamUp);

    double displayToMillimetres(const QVariant &value) const;

    dx_core::UserRole::USER_ROLE _role = dx_core::UserRole::USER;
    UnitTransformer::UNIT_SYSTEM _unitSystem = UnitTransformer::METRIC;
    ParameterContainer _parameters;
    QList<double> _numbers; // row -> number, ascending
    QSharedPointer<ParameterProvider> _provider;
    QVector<QSharedPointer<QString>> _columnNames;
};
