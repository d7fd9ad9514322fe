#include "modes/jobprocessview.h"

#include "modes/processmodel.h"
#include "process/pipeline.h"

#include <QHeaderView>
#include <QTableView>

using PT = process::ProcessTable;
using process::ProcessElement;

JobProcessView::JobProcessView(ScreenContext &context, const std::shared_ptr<Pipeline> &pipeline, QWidget *parent)
    : JobStartTouchView(context, pipeline, parent)
{
    updateTableView();
    tableViewEditableFlags(true);
}

JobProcessView::~JobProcessView() = default;

void JobProcessView::writeValuesToTableView(const QVector<BendingStep> &steps)
{
    QList<ProcessElement> rows;
    for (const BendingStep &step : steps) {
        rows.append(rowOf(step, step.isArc() ? step.backgaugeStamp() : step.backgaugeDistanceEnd()));
        _model->setCorrections(step.bendingAngleMaterialCorrection(), step.bendingAngleProfileCorrection());
    }
    _model->update(rows);
    _tableView->viewport()->update();
}

void JobProcessView::tableViewEditableFlags(bool editable)
{
    JobStartTouchView::tableViewEditableFlags(editable);
    _model->setEditableFlag(PT::IDX_BACKGAUGE, editable);
}

void JobProcessView::tableViewDistributeColumnWidths()
{
    JobStartTouchView::tableViewDistributeColumnWidths();
    _tableView->horizontalHeader()->setSectionResizeMode(PT::IDX_BACKGAUGE, QHeaderView::Fixed);
}

void JobProcessView::tableViewHideColumns()
{
    JobStartTouchView::tableViewHideColumns();
    _tableView->setColumnHidden(PT::IDX_BACKGAUGE, false);
}

void JobProcessView::tableViewResize()
{
    _tableView->setColumnWidth(PT::IDX_ROW_EDITOR, 80);
    _tableView->setColumnWidth(PT::IDX_REPETITIONS, 70);
    const int rest = headerWidth() - _tableView->columnWidth(PT::IDX_ID) - 80 - 70;
    const int unit = rest / 10;
    _tableView->setColumnWidth(PT::IDX_BACKGAUGE, 2 * unit);
    _tableView->setColumnWidth(PT::IDX_BENDING_ANGLE, 2 * unit);
    _tableView->setColumnWidth(PT::IDX_BENDING_ANGLE_CORRECTED, unit);
    _tableView->setColumnWidth(PT::IDX_UPPER_BEAM, 2 * unit);
    _tableView->setColumnWidth(PT::IDX_HEM_GAP, 2 * unit);
    _tableView->setColumnWidth(PT::IDX_MOVE_BACK, rest - 9 * unit);
}

void JobProcessView::slot_TableDelegate_returnPressed(double value)
{
    moveAfterReturn(value, PT::IDX_BENDING_ANGLE, PT::IDX_BACKGAUGE);
}

void JobProcessView::slot_TableModel_dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                                 const QVector<int> &roles)
{
    if (topLeft == bottomRight && topLeft.column() == PT::IDX_BACKGAUGE) {
        const int stepNr = stepNumberOfRow(topLeft.row());
        if (stepNr > 0) {
            const ProcessElement row = _model->getRow(topLeft.row());
            (void)_pipeline->updateStepWithBackgauge(stepNr, row.backgauge().toDouble(),
                                                     row.bendingAngle().toDouble());
            requestRewrite();
        }
        emit profileModified();
        return;
    }
    JobStartTouchView::slot_TableModel_dataChanged(topLeft, bottomRight, roles);
}
