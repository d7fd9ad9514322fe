#pragma once

#include "modes/jobbaseview.h"

/**
 * The job view of the StartTouch screen and the base of the Easy screen's:
 * each row is one bending step given by its angle, clamping-beam lift-up,
 * hem gap and move back, with a quantity for arcs and, behind the icon
 * column, the row editor's instruction, power mode, stamping, teach-in and
 * back gauge under the table. The back gauge itself is not shown: every row
 * stands at the back gauge's full travel (parameter 510), the operator
 * placing the sheet against it by hand.
 *
 * Jobs run in the bending mode. The view adds the teach-in (the angle the
 * machine reached is confirmed and the job sent again), the header's
 * power-mode-all button and closing hems shown in the line of their bend,
 * whose hidden second row the return key skips.
 */
class JobStartTouchView : public JobBaseView
{
    Q_OBJECT

public:
    JobStartTouchView(ScreenContext &context, const std::shared_ptr<Pipeline> &pipeline, QWidget *parent = nullptr);
    ~JobStartTouchView() override;

    [[nodiscard]] bool startJob() override;
    void pauseJob() override;

    // The row the return key moves to from the edited cell, with the hem in
    // its bend's line: a hem line's hidden second row is skipped.
    int evaluateNextRow(const QModelIndex &index, double value) const;

public slots:
    void updateMaterialThickness();
    void slot_TableDelegate_returnPressed(double value) override;
    void slot_TableModel_dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                     const QVector<int> &roles) override;
    void slot_TableModel_rowInserted(int row) override;
    void powerModeOverallSet(bool on);
    void teachInConfirmed(double angle);
    void modelDataUpdated(const QModelIndex &index);

protected:
    void updateLimits() override;
    void writeValuesToTableView(const QVector<BendingStep> &steps) override;
    void tableViewEditableFlags(bool editable) override;
    void tableViewResize() override;
    void tableViewDistributeColumnWidths() override;
    void tableViewHideColumns() override;

    // The row of a step as this view shows it; the back gauge is the
    // caller's.
    process::ProcessElement rowOf(const BendingStep &step, const Backgauge &backgauge) const;
    // The step operation of one edited cell other than the back gauge and
    // the angle; false for a column that has none.
    bool writeBackCell(int stepNr, int column, const process::ProcessElement &row);
    void moveAfterReturn(double value, int angleColumn, int firstColumn);
};
