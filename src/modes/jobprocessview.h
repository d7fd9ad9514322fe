#pragma once

#include "modes/jobstarttouchview.h"

/**
 * The job view of the Easy screen: the start-touch view with the back gauge
 * as a column of its own. Each row shows the back gauge the Pipeline
 * calculated for its step; an edited back gauge goes back with the row's
 * angle.
 */
class JobProcessView : public JobStartTouchView
{
    Q_OBJECT

public:
    JobProcessView(ScreenContext &context, const std::shared_ptr<Pipeline> &pipeline, QWidget *parent = nullptr);
    ~JobProcessView() override;

public slots:
    void slot_TableDelegate_returnPressed(double value) override;
    void slot_TableModel_dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                     const QVector<int> &roles) override;

protected:
    void writeValuesToTableView(const QVector<BendingStep> &steps) override;
    void tableViewEditableFlags(bool editable) override;
    void tableViewResize() override;
    void tableViewDistributeColumnWidths() override;
    void tableViewHideColumns() override;
};
