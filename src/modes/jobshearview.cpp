#include "modes/jobshearview.h"

#include "modes/processdelegate.h"
#include "modes/processmodel.h"
#include "navigation/easysidemenu.h"
#include "navigation/progresssidemenu.h"
#include "process/pipeline.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>

using PT = process::ProcessTable;
using process::ProcessElement;

JobShearView::JobShearView(ScreenContext &context, const std::shared_ptr<Pipeline> &pipeline, QWidget *parent)
    : JobBaseView(context, pipeline, parent)
{
    _delegate->setHighlightCurrentRow(true, 0, PT::IDX_UPPER_BEAM);
    _model->init(ProcessElement(0, Instruction::NO_ACTION, PowerMode::OFF, false, Stamping::SHEAR, 0, false, 0.0, 0.0,
                                0.0, 0.0, 0.0, 0.0, BackgaugeUnderTable::OFF, 0.0, 0.0));
    updateTableView();
    tableViewEditableFlags(true);
    easySideMenu()->setAngleCorrectionVisible(false);
    progressSideMenu()->setAngleCorrectionVisible(false);
}

JobShearView::~JobShearView() = default;

bool JobShearView::startJob()
{
    return JobBaseView::startJob(Globals::JOB_SHEAR);
}

void JobShearView::pauseJob()
{
    JobBaseView::pauseJob(PT::IDX_UPPER_BEAM);
}

void JobShearView::updateLimits()
{
    JobBaseView::updateLimits();
    _model->setLimitValues(PT::IDX_REPETITIONS, 1, 99);
}

void JobShearView::writeValuesToTableView(const QVector<BendingStep> &steps)
{
    QList<ProcessElement> rows;
    for (const BendingStep &step : steps) {
        const Backgauge backgauge = step.backgaugeStamp();
        rows.append(ProcessElement(step.stepNr(), step.instruction(), PowerMode::OFF, false, Stamping::SHEAR,
                                   step.stampRepetitions(), false, backgauge.left(), backgauge.right(), 0.0,
                                   step.upperBeamClearanceEnd(false), 0.0, 0.0, BackgaugeUnderTable::OFF, 0.0, 0.0));
    }
    _model->update(rows);
    _tableView->viewport()->update();
}

void JobShearView::tableViewEditableFlags(bool editable)
{
    for (const PT::PROCESS_IDX column : {PT::IDX_ID, PT::IDX_REPETITIONS, PT::IDX_BACKGAUGE, PT::IDX_UPPER_BEAM})
        _model->setEditableFlag(column, editable);
}

void JobShearView::tableViewDistributeColumnWidths()
{
    QHeaderView *header = _tableView->horizontalHeader();
    header->setSectionResizeMode(PT::IDX_ID, QHeaderView::ResizeToContents);
    for (const int column : {PT::IDX_REPETITIONS, PT::IDX_BACKGAUGE, PT::IDX_UPPER_BEAM})
        header->setSectionResizeMode(column, QHeaderView::Fixed);
}

void JobShearView::tableViewHideColumns()
{
    for (int column = 0; column < PT::c_columnCount; ++column) {
        const bool shown = column == PT::IDX_ID || column == PT::IDX_REPETITIONS || column == PT::IDX_BACKGAUGE
                           || column == PT::IDX_UPPER_BEAM;
        _tableView->setColumnHidden(column, !shown);
    }
    _tableView->verticalHeader()->hide();
    _tableView->horizontalHeader()->show();
}

void JobShearView::tableViewResize()
{
    _tableView->setColumnWidth(PT::IDX_REPETITIONS, 70);
    const int rest = headerWidth() - _tableView->columnWidth(PT::IDX_ID) - 70;
    _tableView->setColumnWidth(PT::IDX_BACKGAUGE, rest / 2);
    _tableView->setColumnWidth(PT::IDX_UPPER_BEAM, rest - rest / 2);
}

void JobShearView::slot_TableDelegate_returnPressed(double value)
{
    Q_UNUSED(value)
    const QModelIndex current = _tableView->currentIndex();
    const int row = current.row();
    switch (current.column()) {
    case PT::IDX_REPETITIONS:
        _tableView->setCurrentIndex(_model->index(row, PT::IDX_BACKGAUGE));
        break;
    case PT::IDX_BACKGAUGE:
        _tableView->setCurrentIndex(_model->index(row, PT::IDX_UPPER_BEAM));
        break;
    case PT::IDX_UPPER_BEAM:
        // Past the last row there is no cell: the current cell is cleared.
        _tableView->setCurrentIndex(_model->index(row + 1, PT::IDX_REPETITIONS));
        break;
    default:
        break;
    }
    _pipeline->setProfileModified();
}

void JobShearView::writeQuantity(int stepNr, int quantity)
{
    _pipeline->updateStamping(stepNr, Stamping::SHEAR);
    (void)_pipeline->updateRepetitions(stepNr, std::max(quantity, 1));
}

void JobShearView::slot_TableModel_dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                               const QVector<int> &roles)
{
    Q_UNUSED(roles)
    if (topLeft != bottomRight)
        return;
    const int stepNr = stepNumberOfRow(topLeft.row());
    if (stepNr <= 0)
        return;
    const ProcessElement row = _model->getRow(topLeft.row());
    switch (topLeft.column()) {
    case PT::IDX_BACKGAUGE:
    case PT::IDX_BENDING_ANGLE:
        (void)_pipeline->updateStepWithBackgauge(stepNr, row.backgauge().toDouble(), 0.0);
        writeQuantity(stepNr, row.stampRepetitions().toInt());
        break;
    case PT::IDX_UPPER_BEAM:
        _pipeline->updateUpperBeam(stepNr, row.upperBeam().toDouble(), -1);
        break;
    case PT::IDX_REPETITIONS:
        // A new cut comes with the width its row shows. Made by its quantity
        // alone, the cut's strokes would take the back gauge's position
        // behind the cut before it for their width.
        if (!holdsStep(topLeft.row()))
            (void)_pipeline->updateStepWithBackgauge(stepNr, row.backgauge().toDouble(), 0.0);
        writeQuantity(stepNr, row.stampRepetitions().toInt());
        break;
    default:
        return;
    }
    // The table shows the cut as the Pipeline made it: a new cut's width
    // is the stroke's advance once it has a quantity.
    requestRewrite();
}

void JobShearView::slot_TableModel_rowInserted(int row)
{
    if (!insertedRowIsStep(row)) {
        requestRewrite();
        return;
    }
    const ProcessElement element = _model->getRow(row);
    const int stepNr = element.id().toInt();
    _pipeline->addStepWithBackgauge(stepNr, element.backgauge().toDouble(), 0.0);
    _pipeline->updateUpperBeam(stepNr, element.upperBeam().toDouble(), -1);
    writeQuantity(stepNr, element.stampRepetitions().toInt());
    rowInsertedAt(row);
    emit profileModified();
}
