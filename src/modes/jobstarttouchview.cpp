#include "modes/jobstarttouchview.h"

#include "core/logfilelogger.h"
#include "machine/machinenodebase.h"
#include "modes/processdelegate.h"
#include "modes/processheaderview.h"
#include "modes/processmodel.h"
#include "navigation/easysidemenu.h"
#include "navigation/progresssidemenu.h"
#include "process/pipeline.h"
#include "profile/profiledescriptor.h"
#include "screens/screencontext.h"

#include <QHeaderView>
#include <QTableView>

#include <cmath>

using PT = process::ProcessTable;
using process::ProcessElement;

namespace {

bool nonZero(double value)
{
    return std::fabs(value) > 1e-12;
}

Instruction instructionOf(int value)
{
    return profileenums_detail::clampedFromInt(value, Instruction::NO_ACTION, Instruction::FLIP);
}

Stamping stampingOf(int value)
{
    return profileenums_detail::clampedFromInt(value, Stamping::NO, Stamping::SHEAR);
}

// The shown quantity of an arc is its repetitions less the first bend.
int repetitionsOfQuantity(int quantity)
{
    return quantity >= 1 ? quantity + 1 : 0;
}

} // namespace

JobStartTouchView::JobStartTouchView(ScreenContext &context, const std::shared_ptr<Pipeline> &pipeline,
                                     QWidget *parent)
    : JobBaseView(context, pipeline, parent)
{
    _delegate->setHighlightCurrentRow(true, 0, PT::IDX_HEM_GAP);
    _model->init(ProcessElement(0, Instruction::NO_ACTION, PowerMode::OFF, false, Stamping::NO, 0, false, 0.0, 0.0,
                                0.0, 0.0, 0.0, 0.0, BackgaugeUnderTable::OFF, 0.0, 0.0));
    updateTableView();
    tableViewEditableFlags(true);

    connect(easySideMenu(), &navigation::EasySideMenu::correctionChangeRequested, this,
            &JobBaseView::correctionChangeRequested);
    connect(_header, &process::ProcessHeaderView::updatePowerModeAll, this, &JobStartTouchView::powerModeOverallSet);
    connect(context.machineNode(), &machine::MachineNodeBase::bendingAngleChanged, progressSideMenu(),
            &ProgressSideMenu::updateBendingAngle);
    connect(context.machineNode(), &machine::MachineNodeBase::teachInEnabled, progressSideMenu(),
            &ProgressSideMenu::updateTeachInEnabled);
    connect(progressSideMenu(), &ProgressSideMenu::teachInConfirmed, this, &JobStartTouchView::teachInConfirmed);
    connect(easySideMenu(), &navigation::EasySideMenu::deleteProfileRequested, _header,
            &process::ProcessHeaderView::uncheckPowermode);
    connect(easySideMenu(), &navigation::EasySideMenu::createProfileRequested, _header,
            &process::ProcessHeaderView::uncheckPowermode);
    connect(_model, &process::ProcessModel::setDataCalled, this, &JobStartTouchView::modelDataUpdated);
}

JobStartTouchView::~JobStartTouchView() = default;

bool JobStartTouchView::startJob()
{
    const bool started = JobBaseView::startJob(Globals::JOB_BEND);
    if (started)
        _header->setPowermodeEnabled(false);
    return started;
}

void JobStartTouchView::pauseJob()
{
    JobBaseView::pauseJob(PT::IDX_HEM_GAP);
    _header->setPowermodeEnabled(true);
}

void JobStartTouchView::updateLimits()
{
    JobBaseView::updateLimits();
    const double thickness = materialThickness();
    _model->setLimitValues(PT::IDX_BENDING_ANGLE, 0.0, parameter(102));
    _model->setLimitValues(PT::IDX_MOVE_BACK, parameterMinimum(506), parameterMaximum(506));
    _model->setLimitValues(PT::IDX_HEM_GAP, -2.0 * thickness, 50.0);
    _model->setLimitValues(PT::IDX_BENDING_BEAM_DROP, parameter(203), parameter(204));
    _model->setLimitValues(PT::IDX_UPPER_BEAM_CORRECTION, -thickness, 15.0);
    _model->setDefaultMoveBackValue(parameter(506));
    _delegate->setBbDropSupported(_pipeline->isBendingBeamDropSupported());
}

void JobStartTouchView::updateMaterialThickness()
{
    const double thickness = materialThickness();
    _model->setLimitValueMin(PT::IDX_HEM_GAP, -2.0 * thickness);
    _model->setLimitValueMin(PT::IDX_UPPER_BEAM_CORRECTION, -thickness);
}

ProcessElement JobStartTouchView::rowOf(const BendingStep &step, const Backgauge &backgauge) const
{
    const bool arc = step.isArc();
    const double drop = nonZero(step.bendingBeamDropCorrection()) ? step.bendingBeamDropCorrection()
                                                                   : step.bendingBeamDrop();
    return ProcessElement(step.stepNr(), step.instruction(), step.powerMode(), false, step.stamping(),
                          arc ? step.stampRepetitions() - 1 : 0, step.teachIn(), backgauge.left(), backgauge.right(),
                          arc ? step.bendingAngleStamp() : step.bendingAngleEnd(), step.upperBeamClearanceEnd(false),
                          step.hemGap(), step.backgaugeRetreat(false), step.backgaugeUnderTable(), drop,
                          step.upperBeamCorrection());
}

void JobStartTouchView::writeValuesToTableView(const QVector<BendingStep> &steps)
{
    QList<ProcessElement> rows;
    for (const BendingStep &step : steps) {
        // Every row stands at the back gauge's full travel.
        rows.append(rowOf(step, Backgauge(parameter(510))));
        _model->setCorrections(step.bendingAngleMaterialCorrection(), step.bendingAngleProfileCorrection());
    }
    _model->update(rows);
    _tableView->viewport()->update();
}

void JobStartTouchView::tableViewEditableFlags(bool editable)
{
    for (const PT::PROCESS_IDX column : {PT::IDX_ID, PT::IDX_ROW_EDITOR, PT::IDX_REPETITIONS, PT::IDX_BENDING_ANGLE,
                                         PT::IDX_UPPER_BEAM, PT::IDX_HEM_GAP, PT::IDX_MOVE_BACK})
        _model->setEditableFlag(column, editable);
    _model->setEditableFlag(PT::IDX_BENDING_ANGLE_CORRECTED, false);
}

void JobStartTouchView::tableViewDistributeColumnWidths()
{
    QHeaderView *header = _tableView->horizontalHeader();
    header->setSectionResizeMode(PT::IDX_ID, QHeaderView::ResizeToContents);
    for (int column = PT::IDX_ROW_EDITOR; column < PT::c_columnCount; ++column) {
        if (column != PT::IDX_ID)
            header->setSectionResizeMode(column, QHeaderView::Fixed);
    }
}

void JobStartTouchView::tableViewHideColumns()
{
    for (int column = 0; column < PT::c_columnCount; ++column) {
        const bool hidden = (column >= PT::IDX_INSTRUCTION && column <= PT::IDX_BACKGAUGE)
                            || column >= PT::IDX_BACKGAUGE_UNDER_TABLE;
        _tableView->setColumnHidden(column, hidden);
    }
    _tableView->verticalHeader()->hide();
    _tableView->horizontalHeader()->show();
}

void JobStartTouchView::tableViewResize()
{
    _tableView->setColumnWidth(PT::IDX_ROW_EDITOR, 80);
    _tableView->setColumnWidth(PT::IDX_REPETITIONS, 70);
    const int rest = headerWidth() - _tableView->columnWidth(PT::IDX_ID) - 80 - 70;
    const int unit = rest / 8;
    _tableView->setColumnWidth(PT::IDX_BENDING_ANGLE, 2 * unit);
    _tableView->setColumnWidth(PT::IDX_BENDING_ANGLE_CORRECTED, unit);
    _tableView->setColumnWidth(PT::IDX_UPPER_BEAM, 2 * unit);
    _tableView->setColumnWidth(PT::IDX_HEM_GAP, 2 * unit);
    _tableView->setColumnWidth(PT::IDX_MOVE_BACK, rest - 7 * unit);
}

int JobStartTouchView::evaluateNextRow(const QModelIndex &index, double value) const
{
    const int row = index.row();
    const double angle = _model->data(_model->index(row, PT::IDX_BENDING_ANGLE)).toString().toDouble();
    const double hemGap = _model->data(_model->index(row, PT::IDX_HEM_GAP)).toString().toDouble();
    bool hemLine = false;
    switch (index.column()) {
    case PT::IDX_HEM_GAP:
        hemLine = nonZero(angle) && nonZero(value);
        break;
    case PT::IDX_BENDING_ANGLE:
        hemLine = nonZero(hemGap) && nonZero(value);
        break;
    default:
        hemLine = nonZero(angle) && nonZero(hemGap);
        break;
    }
    return row + (hemLine ? 2 : 1);
}

// Return moves on through the columns the operator fills in, row by row.
void JobStartTouchView::moveAfterReturn(double value, int angleColumn, int firstColumn)
{
    const QModelIndex current = _tableView->currentIndex();
    const int row = current.row();
    const int next = hemInOneLine() ? evaluateNextRow(current, value) : row + 1;
    QModelIndex target = current;
    switch (current.column()) {
    case PT::IDX_REPETITIONS:
        target = _model->index(row, firstColumn);
        break;
    case PT::IDX_BACKGAUGE:
        target = _model->index(row, angleColumn);
        break;
    case PT::IDX_BENDING_ANGLE:
    case PT::IDX_HEM_GAP:
    case PT::IDX_MOVE_BACK:
        target = _model->index(next, firstColumn);
        break;
    case PT::IDX_UPPER_BEAM:
        target = _model->index(row, PT::IDX_HEM_GAP);
        break;
    default:
        break;
    }
    if (target != current)
        _tableView->setCurrentIndex(target);
    _pipeline->setProfileModified();
}

void JobStartTouchView::slot_TableDelegate_returnPressed(double value)
{
    moveAfterReturn(value, PT::IDX_BENDING_ANGLE, PT::IDX_BENDING_ANGLE);
}

bool JobStartTouchView::writeBackCell(int stepNr, int column, const ProcessElement &row)
{
    switch (column) {
    case PT::IDX_UPPER_BEAM:
        _pipeline->updateUpperBeam(stepNr, row.upperBeam().toDouble(), -1);
        return true;
    case PT::IDX_HEM_GAP:
        _pipeline->updateHemGap(stepNr, row.hemGap().toDouble(), false, -1);
        return true;
    case PT::IDX_INSTRUCTION:
        _pipeline->updateInstruction(stepNr, instructionOf(row.instruction().toInt()));
        return true;
    case PT::IDX_POWER_MODE:
        _pipeline->updatePowerMode(stepNr, powerModeFromInt(row.powerMode().toInt() & 1));
        return true;
    case PT::IDX_TEACH_IN:
        _pipeline->updateTeachIn(stepNr, row.teachIn().toBool());
        return true;
    case PT::IDX_STAMPING:
        _pipeline->updateStamping(stepNr, stampingOf(row.stamping().toInt()));
        return true;
    case PT::IDX_REPETITIONS:
        (void)_pipeline->updateRepetitions(stepNr, repetitionsOfQuantity(row.stampRepetitions().toInt()));
        return true;
    case PT::IDX_MOVE_BACK:
        _pipeline->updateRetreat(stepNr, row.moveBack().toDouble(), -1);
        return true;
    case PT::IDX_BACKGAUGE_UNDER_TABLE:
        _pipeline->updateBackgaugeUnderTable(stepNr,
                                             row.backgaugeUnderTable().toInt() != 0 ? BackgaugeUnderTable::ON
                                                                                    : BackgaugeUnderTable::OFF);
        return true;
    case PT::IDX_BENDING_BEAM_DROP:
        _pipeline->updateBendingBeamDropCorrection(stepNr, row.bendingBeamDrop().toDouble(), -1);
        return true;
    case PT::IDX_UPPER_BEAM_CORRECTION:
        _pipeline->updateUpperBeamCorrection(stepNr, row.upperBeamCorrection().toDouble(), -1);
        return true;
    default:
        return false;
    }
}

void JobStartTouchView::slot_TableModel_dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                                    const QVector<int> &roles)
{
    Q_UNUSED(roles)
    if (topLeft != bottomRight)
        return;
    const int stepNr = stepNumberOfRow(topLeft.row());
    if (stepNr > 0) {
        const ProcessElement row = _model->getRow(topLeft.row());
        if (topLeft.column() == PT::IDX_BENDING_ANGLE) {
            (void)_pipeline->updateStepWithBackgauge(stepNr, row.backgauge().toDouble(), row.bendingAngle().toDouble());
            requestRewrite();
        } else if (writeBackCell(stepNr, topLeft.column(), row)) {
            requestRewrite();
        }
    }
    emit profileModified();
}

void JobStartTouchView::slot_TableModel_rowInserted(int row)
{
    if (!insertedRowIsStep(row)) {
        // The table shows again what the Pipeline holds there: nothing.
        requestRewrite();
        return;
    }
    const ProcessElement element = _model->getRow(row);
    const int stepNr = element.id().toInt();
    _pipeline->addStepWithBackgauge(stepNr, element.backgauge().toDouble(), element.bendingAngle().toDouble());
    for (const PT::PROCESS_IDX column : {PT::IDX_HEM_GAP, PT::IDX_UPPER_BEAM, PT::IDX_INSTRUCTION, PT::IDX_POWER_MODE,
                                         PT::IDX_TEACH_IN, PT::IDX_STAMPING, PT::IDX_REPETITIONS, PT::IDX_MOVE_BACK,
                                         PT::IDX_BACKGAUGE_UNDER_TABLE})
        (void)writeBackCell(stepNr, column, element);
    rowInsertedAt(row);
}

void JobStartTouchView::powerModeOverallSet(bool on)
{
    // Each write reaches the Pipeline through the column's write-back.
    _model->setPowerMode(on);
    _tableView->viewport()->update();
}

void JobStartTouchView::teachInConfirmed(double angle)
{
    if (!isJobRunning()) {
        logging::LogfileLogger::log(QStringLiteral("Teach-in ignored: no job runs."), logging::LogLevel::INFO);
        return;
    }
    const int stepNr = _jobProcess.currentTaskIndex() + 1;
    if (stepNr <= 0) {
        logging::LogfileLogger::log(QStringLiteral("Teach-in ignored: the job has no running task."),
                                    logging::LogLevel::INFO);
        return;
    }
    _pipeline->confirmTeachIn(stepNr, angle);
    // The job goes to the machine again with the confirmed angle; the
    // running task stays where it is.
    if (!_jobProcess.init(Globals::JOB_BEND, _pipeline->allStepsCompressed(true, 0), parameter(340), 0.0))
        return;
    if (const QSharedPointer<profile::ProfileDescriptor> profile = _pipeline->profile())
        _jobProcess.setProfileName(profile->getName());
}

void JobStartTouchView::modelDataUpdated(const QModelIndex &index)
{
    const QModelIndex next = _model->index(index.row() + 1, index.column());
    if (!next.isValid())
        return;
    const bool hemLine = hemInOneLine() && nonZero(_model->getRow(next.row()).hemGap().toDouble());
    if (hemLine)
        _tableView->hideRow(next.row());
    else if (_tableView->isRowHidden(next.row()))
        _tableView->showRow(next.row());
}
