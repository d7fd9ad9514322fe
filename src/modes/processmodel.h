#pragma once

#include "dialogs/tablemodel.h"
#include "modes/processtable.h"
#include "process/processelement.h"

#include <QList>
#include <QMap>
#include <QVariant>

class ScreenContext;

namespace process {

// The process table of the job views: one row per step of the job, one
// column per value (ProcessTable). The table always holds the same number of
// rows, 30 or 6 on control type 2; the rows after the operator's program are
// default lines. Lengths are held in mm and shown in the display unit,
// angles in degrees.
//
// Each row keeps the step number of the step written into it beside its shown
// number 1..n: inserting, copying and removing rows renumbers only the shown
// numbers, so a moved row still names its step, and an inserted row names
// none (0).
//
// The model never refuses a value for its range: values outside the limits
// are stored and reported by the range checks and statusOfData(). The hem
// shown in its bend's line (SETTINGS/HEM-OneLine) and the control type follow
// the context's settings service, so a change shows at the next paint.
class ProcessModel : public TableModel
{
    Q_OBJECT

public:
    using PROCESS_IDX = ProcessTable::PROCESS_IDX;

    // The under-table availability of IDX_BACKGAUGE_UNDER_TABLE.
    static constexpr int BackgaugeUnderTableAvailableRole = Qt::UserRole;

    // The context must outlive the model; only its settings and parameter
    // store are read.
    explicit ProcessModel(ScreenContext &context, QObject *parent = nullptr);
    ~ProcessModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int sizeOfData() const override;
    using TableModel::statusOfData;
    void statusOfData(int &count, bool &noValidRow, bool &backgaugeOk, bool &bendingAngleOk, bool &upperBeamOk,
                      bool &hemGapOk) const override;

    // Fills every row with the line: the values of a row that holds no step
    // (its id is ignored).
    void init(const ProcessElement &defaultLine);
    // Rows from the list while it lasts, default lines after it; each row's
    // step number is its element's id.
    void init(const QList<ProcessElement> &rows, const ProcessElement &defaultLine);
    // Writes the steps into the rows in order (default lines after the last
    // step) through setData, so that every changed cell signals. Extra steps
    // are dropped; the row count never changes.
    void update(const QList<ProcessElement> &steps);
    // No rows at all, until the next init().
    void clear();

    // A default-constructed row outside the table.
    ProcessElement getRow(int row) const;
    QList<ProcessElement> getAll() const;
    // The step number of the step written into the row; 0 for a row that
    // holds none, and outside the table.
    int stepNumber(int row) const;
    bool isValid(int row) const;
    // The leading rows that move something, with the range checks of each
    // ANDed into the flags; `count` is their number.
    QList<ProcessElement> getAllValids(int &count, bool &backgaugeOk, bool &bendingAngleOk, bool &upperBeamOk,
                                       bool &hemGapOk) const;

    bool inRangeBg(int row) const;
    bool inRangeBb(int row) const;
    bool inRangeCb(int row) const;
    bool inRangeHg(int row) const;

    // The limits as the editors take them: lengths as texts in the display
    // unit, everything else as numbers. The bending angle's maximum leaves
    // room for the corrections.
    QVariant dataMin(const PROCESS_IDX &column) const;
    QVariant dataMax(const PROCESS_IDX &column) const;

    void setEditableFlag(PROCESS_IDX column, bool editable);
    // In mm or degrees.
    void setLimitValues(PROCESS_IDX column, double minimum, double maximum);
    void setLimitValueMin(PROCESS_IDX column, double minimum);
    void setDefaultMoveBackValue(double moveBack);
    // The material's and the profile's correction of the bending angle.
    void setCorrections(double material, double profile);
    // The power mode of every row that holds a step, through setData().
    void setPowerMode(bool on);
    // While a job runs, the rows after this one cannot be selected; -1 makes
    // every row selectable again.
    void setInvalidRowIdx(int row);
    void setDragDropFlag(bool enabled);

    // The hem shown in the line of the bend before it (SETTINGS/HEM-OneLine).
    bool hemInOneLine() const;
    // True inside a change of the rows, from its first write to its last
    // dataChanged(): setDataCalled(), rowInserted() and rowRemoved() come
    // once the change is over.
    bool isChanging() const { return _changing > 0; }
    bool copiedRowAvailable() const { return _copiedRowAvailable; }

    // The row operations of the row popup. Each keeps the row count: an
    // inserted row pushes the last one out, a removed one is made up by a
    // default line at the end. With the hem in one line, a bend and its hem
    // line are copied, inserted and removed together.
    void copyCurrentRow(int row);
    void insertCopiedRow(int row);
    void insertNewRow(int row);
    void removeCurrentRow(int row);

    // The angle measured by a teach-in, less the corrections, becomes the
    // row's angle; nothing is signalled.
    void setTeachIn(int row, double angle);
    // Every row that moves nothing takes the lift-up and move-back.
    void updateParameters(double upperBeam, double moveBack);

signals:
    void rowInserted(int row);
    void rowRemoved(int row);
    // Every accepted setData(), changed or not, after dataChanged().
    void setDataCalled(const QModelIndex &index);

public slots:
    // Reads the control type again and refills the table with default lines
    // in the new count.
    void controlTypeChanged();

private:
    struct Row
    {
        ProcessElement element;
        int stepNr = 0;
    };

    void readSettings();
    int controlType() const { return _controlType; }
    int rowCountForControlType() const;
    bool isHemLine(int row) const;
    bool nextIsHemLine(int row) const;
    bool hemPair(int row) const;
    double shownNumber(int row, PROCESS_IDX column) const;
    QVariant lengthText(double mm) const;
    double limitMin(PROCESS_IDX column) const { return _minimum.value(column, 0.0); }
    double limitMax(PROCESS_IDX column) const { return _maximum.value(column, 0.0); }
    double stampingAngleLimit() const;
    bool isRowEditable(int row, PROCESS_IDX column) const;
    void setCell(int row, PROCESS_IDX column, const QVariant &value);
    void updateProcessElement(int row, const ProcessElement &element);
    void updateRowCount();
    void insertRowAt(int row, const ProcessElement &element);
    // Inserts the row, drops the last one and renumbers.
    void pushIn(int row, const ProcessElement &element);
    void removeRowAt(int row);
    void renumber();
    int lastNonDefaultProcessRow() const;

    ScreenContext &_context;
    // Copies of the settings, renewed whenever the settings service
    // announces a change: the table reads them for every cell it paints.
    int _controlType = 0;
    bool _hemInOneLine = false;
    QList<Row> _rows;
    int _rowCount = 0;
    double _materialCorrection = 0.0;
    double _profileCorrection = 0.0;
    double _defaultMoveBack = 0.0;
    QMap<PROCESS_IDX, double> _minimum;
    QMap<PROCESS_IDX, double> _maximum;
    QMap<PROCESS_IDX, bool> _editable;
    bool _dragDrop = false;
    int _invalidRowIdx = -1;
    ProcessElement _copiedRow;
    ProcessElement _copiedHemLine;
    ProcessElement _defaultLine;
    bool _copiedRowAvailable = false;
    int _changing = 0;
};

} // namespace process
