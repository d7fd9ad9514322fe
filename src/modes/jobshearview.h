#pragma once

#include "modes/jobbaseview.h"

/**
 * The job view of the Shear screen: each row is one cut, given by its
 * quantity, the back gauge (the width of the strip) and the clamping-beam
 * lift-up. Every cut written from the table is a shear step repeated its
 * quantity of times; jobs run in the shear mode, which sends the precut in
 * place of each step's power mode. There is no bending angle.
 */
class JobShearView : public JobBaseView
{
    Q_OBJECT

public:
    JobShearView(ScreenContext &context, const std::shared_ptr<Pipeline> &pipeline, QWidget *parent = nullptr);
    ~JobShearView() override;

    [[nodiscard]] bool startJob() override;
    void pauseJob() override;

public slots:
    void slot_TableDelegate_returnPressed(double value) override;
    void slot_TableModel_dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                     const QVector<int> &roles) override;
    void slot_TableModel_rowInserted(int row) override;

protected:
    void updateLimits() override;
    void writeValuesToTableView(const QVector<BendingStep> &steps) override;
    void tableViewEditableFlags(bool editable) override;
    void tableViewResize() override;
    void tableViewDistributeColumnWidths() override;
    void tableViewHideColumns() override;

private:
    // A cut is a shear step of at least one repetition.
    void writeQuantity(int stepNr, int quantity);
};
