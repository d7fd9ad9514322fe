/*
 * Turns the range flags of a concrete table into one status code and message, and decides whether
 * its rows may become a job.
 */
#include "dialogs/tablemodel.h"

TableModel::TableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

TableModel::~TableModel() = default;

int TableModel::statusOfData(int &usableRows, QString &message)
{
    // This flag reports a problem when true, the four below when false.
    bool noUsableRow = false;
    bool backgaugeOk = false;
    bool bendingAngleOk = false;
    bool clampingBeamLiftUpOk = false;
    bool hemGapOk = false;
    statusOfData(usableRows, noUsableRow, backgaugeOk, bendingAngleOk, clampingBeamLiftUpOk, hemGapOk);

    const QString consequence = tr("Executed profile will be different to defined profile.");
    const auto report = [&message, &consequence](Status status, const QString &problem) {
        message = problem + QLatin1Char(' ') + consequence;
        return int(status);
    };
    // Tested first, because this is the one status that canStart() refuses.
    if (noUsableRow)
        return report(NoUsableRow, tr("At least one backgauge value is too small!"));
    if (!backgaugeOk)
        return report(BackgaugeOutOfRange, tr("Backgauge value out of range!"));
    if (!bendingAngleOk)
        return report(BendingAngleOutOfRange, tr("Bending angle value out of range!"));
    if (!clampingBeamLiftUpOk)
        return report(ClampingBeamLiftUpOutOfRange, tr("Clamping beam lift-up value out of range!"));
    if (!hemGapOk)
        return report(HemGapOutOfRange, tr("Hem gap value out of range!"));
    message.clear();
    return Ok;
}

bool TableModel::exceedsJobSize() const
{
    // With 25 values per row, 120 rows make 3000 values and still fit, while 121 rows make 3025
    // and are too many.
    return sizeOfData() * c_jobValuesPerRow >= c_maxJobValues;
}

bool TableModel::canStart(int status, int usableRows)
{
    // The count is tested as well, so zero usable rows block the start whatever the status says.
    return status != NoUsableRow && usableRows > 0;
}
