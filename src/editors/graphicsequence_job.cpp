// The job run of the sequence tab: start, follow the controller step by step
// and piece by piece, pause, stop, and the checks that may refuse a start.

#include "editors/graphicsequence.h"

#include "animation/machineview.h"
#include "animation/profilestate.h"
#include "animation/progressstate.h"
#include "animation/sequenceview.h"
#include "animation/sheetpositiondialog.h"
#include "core/globals.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/jobstartcheck.h"
#include "editors/bendmodel.h"
#include "editors/bendtableview.h"
#include "editors/graphicsviewcontainer.h"
#include "job/jobprocess.h"
#include "navigation/progresssidemenu.h"
#include "navigation/sequencesidemenu.h"
#include "process/pipeline.h"
#include "process/processenumhelpers.h"
#include "profile/profiledescriptor.h"
#include "view3d/machineview3d.h"
#include "widgets/tiledview.h"

#include <QLoggingCategory>

#include <algorithm>

// Each call first drops the previous set of connections. Without that, a second call would deliver
// every controller signal twice, and a single bendingStepUpdated would run executeStep two times.
void GraphicSequence::connectJobProcess()
{
    disconnectJobProcess();
    _jobProcess->connectSignals();
    using animation::MachineView;
    using job::JobProcess;
    // The handles are kept so that disconnectJobProcess can undo exactly these connections.
    // Position signals fan out to both machine views and the progress menu, step signals drive
    // this tab, and instruction, coating and default status are passed on as the tab's own
    // signals. The lambda drops the second argument of upperBeamClearanceChanged.
    _jobConnections = {
        connect(_jobProcess, &JobProcess::bendingStepUpdated, this, &GraphicSequence::onBendingStepUpdated),
        connect(_jobProcess, &JobProcess::bendingStepFinished, this, &GraphicSequence::onBendStepFinished),
        connect(_jobProcess, &JobProcess::stampIndexChanged, this, &GraphicSequence::onStampIndexChanged),
        connect(_jobProcess, &JobProcess::jobFinished, this, &GraphicSequence::onJobFinished),
        connect(_jobProcess, &JobProcess::backgaugeDistanceChanged, _machineView, &MachineView::updateBackgaugeDistance),
        connect(_jobProcess, &JobProcess::bendingAngleChanged, _machineView, &MachineView::updateBendingAngle),
        connect(_jobProcess, &JobProcess::upperBeamClearanceChanged, _machineView, &MachineView::updateUpperBeamClearance),
        connect(_jobProcess, &JobProcess::backgaugeDistanceChanged, _machineView3D,
                &MachineView3D::updateBackgaugeDistance),
        connect(_jobProcess, &JobProcess::bendingAngleChanged, _machineView3D, &MachineView3D::updateBendingAngle),
        connect(_jobProcess, &JobProcess::upperBeamClearanceChanged, _machineView3D,
                &MachineView3D::updateUpperBeamClearance),
        connect(_jobProcess, &JobProcess::instructionUpdated, this, &GraphicSequence::instructionUpdated),
        connect(_jobProcess, &JobProcess::coatingUpdated, this, &GraphicSequence::coatingUpdated),
        connect(_jobProcess, &JobProcess::defaultStatusUpdated, this, &GraphicSequence::defaultStatusUpdated),
        connect(_jobProcess, &JobProcess::backgaugeDistanceChanged, _progressSideMenu,
                &ProgressSideMenu::updateBackgaugeDistance),
        connect(_jobProcess, &JobProcess::bendingAngleChanged, _progressSideMenu, &ProgressSideMenu::updateBendingAngle),
        connect(_jobProcess, &JobProcess::upperBeamClearanceChanged, _progressSideMenu,
                [menu = _progressSideMenu](double clearance, bool) { menu->updateUpperBeamClearance(clearance); }),
        connect(_jobProcess, &JobProcess::bendingBeamAdjustChanged, _progressSideMenu,
                &ProgressSideMenu::updateBendingBeamAdjustment),
    };
}

// Does no harm when nothing is connected yet: the list is then empty and the loop does nothing.
// Clearing the list keeps stale handles from being disconnected again later.
void GraphicSequence::disconnectJobProcess()
{
    _jobProcess->disconnectSignals();
    for (const QMetaObject::Connection &connection : qAsConst(_jobConnections))
        disconnect(connection);
    _jobConnections.clear();
}

// Runs the checks from cheap to final: piece chosen, profile calculated, side stop valid, job data
// accepted, job sent. Only then does auxStartJob pick the step and start it. False means that no
// task was started.
bool GraphicSequence::startJob()
{
    _viewContainer->bringMachineViewToFront();
    // A job runs on one piece, so the "all pieces" selection must be replaced before the steps are
    // read: piece 1 for a continuous profile, piece 0 otherwise, from the first step.
    if (_progressState->pieceIndex() == allPieces) {
        _profileState->setPieceIndex(_profileState->continuous() ? 1 : 0);
        goToStep(0);
    }
    // Before the side stop: an uncalculated step's side stop says nothing.
    if (!_pipeline->calculationStatus().isEmpty()) {
        refuseStart(JobStartCheck::notCalculatedText());
        return false;
    }
    if (!checkSideStopForCurrentStep())
        return false;

    const int piece = _profileState->pieceIndex();
    const QVector<BendingStep> steps = _pipeline->allStepsCompressed(true, piece);
    if (!jobDataAccepted(steps))
        return false;

    qCInfo(machine_animation()).noquote() << "[startJob] piece:" << piece << " step:" << _currentStepIndex;
    // The list sent here covers only the current piece. Starting another piece therefore has to
    // come through startJob again; executeStep alone just selects a task within the list already
    // sent.
    if (!_jobProcess->init(Globals::JOB_BEND, steps, parameter(340), 0.0)) {
        refuseStart(JobStartCheck::jobNotSentText());
        return false;
    }
    return auxStartJob();
}

bool GraphicSequence::jobDataAccepted(const QVector<BendingStep> &steps)
{
    // The table lists every bend of the piece, the job every sequenced one:
    // the larger of the two must fit.
    bend::BendModel *model = _bendTable->bendModel();
    // With 12 bends in the table and 9 of them sequenced, 12 is the count that is checked.
    const int bends = std::max(model->sizeOfData(), steps.size());
    return JobStartCheck::accepted(*model, bends);
}

// Common way out for a failed start. It can be reached from executeStep after the tab was already
// marked as running, so the flag is reset before updateProgress reports it, and the message comes
// last, when the state is settled.
void GraphicSequence::refuseStart(const QString &message)
{
    qCInfo(machine_animation()).noquote() << "[startJob] refused:" << message;
    updateJobRunning(false);
    _jobProcess->pauseJob();
    _sheetPositionDialog->hide();
    updateProgress();
    ConfirmationDialog::message(message, tr("OK"));
}

bool GraphicSequence::auxStartJob()
{
    const int piece = _profileState->pieceIndex();
    // An index equal to the number of steps lies one past the end: with 6 steps the valid indexes
    // are 0 to 5, and 6 starts over at 0. The restart flag works once and is cleared here.
    if (_restartAtFirstStep || _currentStepIndex == _pipeline->allSteps(piece).size()) {
        _currentStepIndex = 0;
        _restartAtFirstStep = false;
    }
    const BendingStep &step = _pipeline->stepAtIndex(_currentStepIndex, true, piece);
    _currentStepNumber = step.stepNr();
    _currentStampIndex = step.stampIndex();
    if (const QSharedPointer<profile::ProfileDescriptor> profile = _pipeline->profile())
        _jobProcess->setProfileName(profile->getName());
    // Must precede executeStep, whose updateProgress call reads the running flag. If the task
    // can't be started, refuseStart takes the flag back.
    updateJobRunning(true);
    return executeStep(_currentStepIndex);
}

// Used both for the first step of a run and for each later step the controller reports, so
// selection, progress and controller task change together.
bool GraphicSequence::executeStep(int stepIndex)
{
    const int piece = _profileState->pieceIndex();
    _currentStepIndex = stepIndex;
    // checkSideStopForCurrentStep, called below, reads its step index from the progress state, so
    // this must be set first.
    _progressState->setState(stepIndex, piece);
    const BendingStep &step = _pipeline->stepAtIndex(stepIndex, true, piece);
    _currentStepNumber = step.stepNr();
    _profileState->selectPoint(TaperedPointSet::BOTH, step.pointIndex());
    qCInfo(machine_animation()).noquote() << "[executeStep] piece:" << piece << " step:" << _currentStepNumber;
    if (!_jobProcess->startJobAtTask(_currentStepNumber - 1)) {
        refuseStart(JobStartCheck::jobNotStartedText());
        return false;
    }
    updateProgress();
    updateSheetPositionDialog();
    checkSideStopForCurrentStep();
    return true;
}

// Follows the controller: the reported task is turned into a step index, and its position relative
// to the current index decides between going on in this piece and changing to the next one.
void GraphicSequence::onBendingStepUpdated(int taskIndex)
{
    _currentStampIndex = 0;
    int piece = _profileState->pieceIndex();
    qCInfo(machine_animation()).noquote() << "[Step finished] piece:" << piece << " step:" << _currentStepNumber;
    // If step 2 is stamped three times, the indexes 0 to 4 carry the step numbers 1, 2, 2, 2, 3.
    // Task 2 is then step number 3 and gives index 4. The lower bound of 0 catches a negative
    // lookup result.
    const int next = std::max(0, _pipeline->firstStepIndexForStepNumber(taskIndex + 1, piece));
    if (next >= _currentStepIndex) {
        executeStep(next);
        return;
    }

    // The controller went back to an earlier task: this piece is done.
    stopJob();
    const int pieces = _profileState->piecesCount();
    // With 3 pieces the order is 0, 1, 2 and then 0 again.
    piece = piece + 1 >= pieces ? 0 : piece + 1;
    if (_profileState->continuous())
        piece = 1;
    // The inner maximum keeps the upper bound at 0 when there are no pieces, because std::clamp
    // requires that it is not below the lower bound.
    piece = std::clamp(piece, 0, std::max(0, pieces - 1));
    _profileState->setPieceIndex(piece);
    // Set only after stopJob, which still reads the old step of the old piece. startJob then sends
    // the new piece's steps and begins at this index.
    _currentStepIndex = next;
    startJob();
}

// Only logs. Moving on to another step is left to onBendingStepUpdated.
void GraphicSequence::onBendStepFinished(int taskIndex, int stampIndex)
{
    Q_UNUSED(taskIndex)
    Q_UNUSED(stampIndex)
    qCInfo(machine_animation()).noquote()
        << "[Step finished] piece:" << _profileState->pieceIndex() << " step:" << _currentStepNumber;
}

void GraphicSequence::onStampIndexChanged(int stampCount)
{
    // The step of the piece that runs: its repetitions set how far the
    // index walks back through the stamped bend.
    const int piece = _profileState->pieceIndex();
    const BendingStep &step = _pipeline->stepAtIndex(_currentStepIndex, false, piece);
    _currentStampIndex = stampCount;
    // The index rises as the count falls. For a bend that starts at index 4 with 3 repetitions, a
    // count of 3 gives 4, 2 gives 5 and 1 gives 6.
    _currentStepIndex = _pipeline->firstStepIndexForStepNumber(_currentStepNumber, piece) + step.stampRepetitions()
                        - stampCount;
    _progressState->setStepIndex(_currentStepIndex);
    updateProgress();
}

// Starts the job over on the selected piece, so production repeats until it is paused, stopped or
// refused.
void GraphicSequence::onJobFinished()
{
    qCInfo(machine_animation()).noquote() << "Job finished!";
    pauseJob();
    goToFirstStep();
    // Pausing ends the job process's run, so the job is sent again.
    startJob();
}

void GraphicSequence::pauseJob()
{
    _viewContainer->bringMachineViewToFront();
    const int piece = _profileState->pieceIndex();
    // Read before goToFirstStep below, so that the log and the bend views get the step at which
    // the run was paused.
    const int stepNr = _pipeline->stepAtIndex(_currentStepIndex, false, piece).stepNr();
    qCInfo(machine_animation()).noquote() << "[pauseJob] piece:" << piece << " step:" << stepNr;
    syncBendViews(stepNr);
    updateJobRunning(false);
    _jobProcess->pauseJob();
    _sheetPositionDialog->hide();
    goToFirstStep();
    updateProgress();
}

// Unlike pauseJob, this does not go back to the first step. onBendingStepUpdated relies on that
// and sets the next piece and index itself.
void GraphicSequence::stopJob()
{
    const int piece = _profileState->pieceIndex();
    const int stepNr = _pipeline->stepAtIndex(_currentStepIndex, true, piece).stepNr();
    qCInfo(machine_animation()).noquote() << "[stopJob] piece:" << piece << " step:" << stepNr;
    updateJobRunning(false);
    _jobProcess->stopJob();
    _sheetPositionDialog->hide();
    updateProgress();
}

// Sets the flag and its copies in the views only. It neither commands the job process nor emits
// progress, so callers do both themselves.
void GraphicSequence::updateJobRunning(bool running)
{
    _jobRunning = running;
    _machineView->updateJobRunning(running);
    _bendTable->updateJobRunning(running);
}

// Call it after the step number, step index, stamp index and running flag are all set, since it
// hands them out as they stand. The signal goes last, when the tab's own views are up to date.
void GraphicSequence::updateProgress()
{
    const JobProgress progress = JobProgress::from(_jobRunning, _currentStepIndex, workingPiece(), _pipeline);
    _machineView->updateBendingStep(_currentStepNumber, _currentStampIndex);
    _sequenceView->updateBendingStep(_currentStepNumber, _currentStampIndex);
    _progressSideMenu->updateBendingStep(_currentStepNumber, _currentStampIndex);
    _bendTable->selectColumnForStepIndex(_currentStepIndex);
    emit progressChanged(progress);
}

bool GraphicSequence::checkSideStopForCurrentStep()
{
    // While the tab is hidden nothing is checked and no dialog appears, so true does not prove
    // that the side stop is valid.
    if (!isVisible())
        return true;
    const int piece = _profileState->pieceIndex();
    // Held by value, because the step is still needed after the signal and syncBendViews below
    // have run other code.
    const BendingStep step = _pipeline->stepAtIndex(_progressState->stepIndex(), true, piece);
    _sequenceSideMenu->setSideStop(step.sideStop());
    // An index without a valid step passes, as there is no side stop to judge.
    if (!step.isValid() || isValid(step.sideStop(), true))
        return true;

    emit emergencyStopExecuted();
    // The check follows the progress state's index, so the tab's own index is brought in line with
    // the step that failed.
    _currentStepIndex = _progressState->stepIndex();
    syncBendViews(step.stepNr());
    QString reason;
    switch (step.sideStop()) {
    case SideStop::ANGLE_EXCEEDED:
        reason = tr("Maximum backgauge angle exceeded");
        break;
    case SideStop::TRAVEL_EXCEEDED:
        reason = tr("Backgauge travel limits exceeded");
        break;
    default:
        reason = tr("Unknown Error");
        break;
    }
    ConfirmationDialog::message(tr("The side stop for the current step is invalid:\n\n%1").arg(reason), tr("Ok"));
    return false;
}

void GraphicSequence::updateSheetPositionDialog()
{
    const int piece = _profileState->pieceIndex();
    // The dialog belongs to the start of a piece: it shows only at index 0 of a single selected
    // piece, for a sequenced profile that is tapered or pluggable. Every later step hides it again
    // through executeStep.
    const bool show = _tiledView->isVisible() && _currentStepIndex == 0 && piece != allPieces
                      && (_pipeline->tapered() || _pipeline->pluggable()) && _pipeline->isSequenced();
    if (!show) {
        _sheetPositionDialog->hide();
        return;
    }
    // Worked out in screen coordinates on each call, so the dialog covers the tiled view even
    // after the window was moved or resized.
    _sheetPositionDialog->setGeometry(QRect(_tiledView->mapToGlobal(QPoint(0, 0)), _tiledView->size()));
    _sheetPositionDialog->setContinuousPiece(_profileState->continuous());
    _sheetPositionDialog->setCurrentPieceIndex(piece);
    _sheetPositionDialog->show();
}
