#pragma once

#include "dialogs/tablemodel.h"
#include "editors/bendelement.h"

#include <QMap>
#include <QVariant>
#include <QVector>

namespace bend {

// The bend table's data: one column per sequenced bend of the shown piece,
// between two blank columns that let the view centre the first and the last
// bend, and one row per machine value. Lengths and angles are held in mm and
// degrees; only the cell texts follow the display unit system.
//
// Bends enter only in the order of their step numbers from 1 (update()); a
// bend offered again replaces the earlier one. Edits go only to the rows the
// operator may correct, and each reports the values it changes with it.
class BendModel : public TableModel
{
    Q_OBJECT

public:
    enum BEND_IDX : int {
        BEND_ID = 0,
        BG_DEPTH_LEFT = 1,
        BG_BASE_LEFT = 2,
        BG_DEPTH_RIGHT = 3,
        BG_BASE_RIGHT = 4,
        BG_CORRECTION = 5,
        BG_MOVEBACK = 6,
        RESERVED_7 = 7,
        RESERVED_8 = 8,
        BB_ANGLE = 9,
        BB_BASE = 10,
        BB_CORRECTION = 11,
        BB_SPRINGBACK = 12,
        RESERVED_13 = 13,
        BB_DROP = 14,
        BB_DROP_CALCULATED = 15,
        CB_LIFTUP = 16,
        CLAMPING_VALUE = 17,
        CLAMPING_BASE = 18,
        CLAMPING_CORRECTION = 19,
        CLAMPING_HEM = 20,
        RESERVED_21 = 21,
        RESERVED_22 = 22,
        REPETITIONS = 23,
        RESERVED_24 = 24,
        RESERVED_25 = 25
    };
    Q_ENUM(BEND_IDX)

    static constexpr int c_rowCount = 26;
    // Columns of an empty table: all blank.
    static constexpr int c_emptyColumnCount = 3;

    // Roles beyond the cell text.
    static constexpr int RawValueRole = Qt::UserRole;
    static constexpr int DiffersRole = Qt::UserRole + 1;
    static constexpr int SameValueOverwriteRole = Qt::UserRole + 2;
    static constexpr int PieceIndexRole = Qt::UserRole + 3;
    static constexpr int OperatorDropRole = Qt::UserRole + 4;

    explicit BendModel(bool tapered, QObject *parent = nullptr);
    ~BendModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool removeColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int sizeOfData() const override;
    using TableModel::statusOfData;
    void statusOfData(int &count, bool &noValidBend, bool &backgaugeOk, bool &bendingAngleOk, bool &clampingLiftOk,
                      bool &hemGapOk) const override;

    void clear();
    void update(const BendElement &bend);
    // The bend shown in a column; a default record for a blank column.
    BendElement bendAt(int column) const;

    // Announces the cell texts of every bend changed, after a change of the
    // display unit; the records keep their millimetres.
    void setUnitResources();

    void setMaterialConstants(double thickness, double springback);
    void setMaterialThickness(double thickness);
    void setMaterialSpringback(double springback);
    double materialThickness() const { return _sheetThickness; }
    double materialSpringback() const { return _springback; }

    // The row's limits; the smaller value is the minimum, except for the hem
    // gap, which may always close down to twice the sheet thickness below 0.
    void setLimitValues(BEND_IDX row, double a, double b);
    double limitMin(BEND_IDX row) const { return _minimum.value(row, 0.0); }
    double limitMax(BEND_IDX row) const { return _maximum.value(row, 0.0); }
    // The limits as the editors take them: lengths as display texts, angles
    // as degrees.
    QVariant dataMin(BEND_IDX row) const;
    QVariant dataMax(BEND_IDX row) const;

    bool tapered() const { return _tapered; }
    void setTapered(bool tapered);
    bool isEditable() const { return _editable; }
    void setEditable(bool editable);

    bool isRowVisible(int row) const;
    void setRowVisible(int row, bool visible);
    void updateVisibleRows();

    bool isValid(int column) const;
    bool isBackgaugeInRange(int column) const;
    bool isBendingAngleInRange(int column) const;
    bool isClampingLiftInRange(int column) const;
    bool isHemGapInRange(int column) const;

    // The bends before the first one that is not a bend at all, with their
    // range checks ANDed into the flags.
    QVector<BendElement> getAllValidBends(bool &backgaugeOk, bool &bendingAngleOk, bool &clampingLiftOk,
                                          bool &hemGapOk) const;

signals:
    void visibleRowsChanged();

private:
    bool isBendColumn(int column) const;
    bool isCellEditable(const BendElement &bend, int row) const;
    QVariant rawValue(const BendElement &bend, int row) const;
    QVariant cellText(const BendElement &bend, int row) const;
    bool differs(const BendElement &bend, int row) const;
    QString header(int row) const;
    QVariant limitAsEditorValue(BEND_IDX row, double value) const;
    void updateSingleBend(int key, BendElement bend);
    void updateAllBends();
    void reportChanged(int column, std::initializer_list<int> rows);

    bool _tapered = false;
    QMap<int, BendElement> _bends;
    double _sheetThickness = 0.0;
    double _springback = 0.0;
    bool _editable = true;
    QMap<BEND_IDX, double> _minimum;
    QMap<BEND_IDX, double> _maximum;
    QMap<BEND_IDX, bool> _rowVisible;
};

} // namespace bend
