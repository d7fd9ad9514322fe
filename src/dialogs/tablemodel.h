#pragma once

#include <QAbstractTableModel>
#include <QString>

/**
 * The base of the tables whose rows become a job on the machine. Before a
 * job starts, the table is asked whether its rows are complete and within
 * their limits; the answer is a status code with a translated operator
 * message, only the first problem in a fixed order being reported.
 *
 * A table with no usable row (code NoUsableRow, count 0) must not be started:
 * nothing would reach the machine. canStart() says so for the callers.
 *
 * A subclass overrides the range check and brings the two-argument check
 * back into its scope with `using TableModel::statusOfData;`.
 */
class TableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Status : int {
        Ok = 0,
        NoUsableRow = 1,
        BackgaugeOutOfRange = 2,
        BendingAngleOutOfRange = 3,
        ClampingBeamLiftUpOutOfRange = 4,
        HemGapOutOfRange = 5
    };

    // Each row becomes this many job values; a job holds fewer than
    // c_maxJobValues of them.
    static constexpr int c_jobValuesPerRow = 25;
    static constexpr int c_maxJobValues = 3001;

    explicit TableModel(QObject *parent = nullptr);
    ~TableModel() override;

    // Runs the table's own check. `usableRows` receives the count of leading
    // rows that are filled in; `message` is replaced by the operator message
    // of the returned code, or cleared for Ok.
    [[nodiscard]] virtual int statusOfData(int &usableRows, QString &message);
    // The number of rows.
    virtual int sizeOfData() const = 0;
    // The table's range check over its usable rows (see statusOfData above);
    // every argument is an output. A range flag left unwritten counts as out
    // of range.
    virtual void statusOfData(int &usableRows, bool &noUsableRow, bool &backgaugeOk, bool &bendingAngleOk,
                              bool &clampingBeamLiftUpOk, bool &hemGapOk) const = 0;

    // Whether the rows make a job the machine can take at all.
    bool exceedsJobSize() const;
    // Whether a job may start after statusOfData() answered `status` with
    // `usableRows`: every problem but an empty job is only reported.
    static bool canStart(int status, int usableRows);
};
