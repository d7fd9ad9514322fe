#include "job/jobprocess.h"

#include "core/dxcore.h"
#include "core/globals.h"
#include "core/logfilelogger.h"
#include "core/pavrikloggingcategory.h"
#include "job/jobnode.h"
#include "job/jobrecord.h"
#include "machine/machinenodebase.h"
#include "process/hem.h"

#include <QLoggingCategory>
#include <QMap>
#include <QMetaObject>
#include <QSet>

#include <cmath>

namespace job {

PAVRIK_LOGGING_CATEGORY(machine_job, "machine.job")

namespace {

using logging::LogfileLogger;
using logging::LogLevel;

bool isFuzzyZero(double value)
{
    return std::abs(value) <= 1e-12;
}

// The material, profile and bending-beam corrections added to an angle, in
// this order (the sums must round as the controller has always received them).
double corrected(const BendingStep &step, double angle)
{
    return ((angle + step.bendingAngleMaterialCorrection()) + step.bendingAngleProfileCorrection())
            + step.bendingBeamAngleCorrection();
}

QString stepLogLine(const BendingStep &step, const std::vector<int> &block)
{
    QString line = QStringLiteral("Initialise process step %1: (1: %2").arg(step.stepNr()).arg(block.at(0));
    for (int k = 1; k < 19; ++k)
        line += QStringLiteral(", %1:%2").arg(k + 1).arg(block.at(static_cast<std::size_t>(k)));
    return line + QLatin1Char(')');
}

} // namespace

class JobProcess::Impl
{
public:
    machine::MachineNodeBase *_node = nullptr;
    JobNode *_jobNode = nullptr;
    int _state = STOPPED;
    int _numberOfSteps = 0;
    int _processDelay = 0;
    int _currentStampIndex = -1;
    int _currentTaskIndex = -1;
    QSet<int> _closeHemTasks;
    QMap<int, Instruction> _instructionTasks;
    Coating _firstCoating = Coating::BOTTOM;
    double _lastClearance = -1.0;
    bool _rotate = false;
    QSharedPointer<JobRecord> _jobRecord;
    QVector<QMetaObject::Connection> _connections;
};

JobProcess::JobProcess(machine::MachineNodeBase &node, JobNode &jobNode, QObject *parent)
    : QObject(parent)
    , _impl(std::make_unique<Impl>())
{
    _impl->_node = &node;
    _impl->_jobNode = &jobNode;
    _impl->_node->setMode(machine::IDLE);
    _impl->_processDelay = _impl->_node->delay(machine::PROCESS);
    LogfileLogger::log(QStringLiteral("Process mode delay is set to '%1' ms.").arg(_impl->_processDelay),
                       LogLevel::DEBUG);
}

JobProcess::~JobProcess() = default;

void JobProcess::connectSignals()
{
    disconnectSignals();
    machine::MachineNodeBase *node = _impl->_node;
    using Node = machine::MachineNodeBase;
    _impl->_connections = {
        connect(node, &Node::backgaugeDistanceChanged, this, &JobProcess::backgaugeDistanceChanged),
        connect(node, &Node::bendingAngleChanged, this, &JobProcess::onBendingAngleChanged),
        connect(node, &Node::upperBeamClearanceChanged, this, &JobProcess::onUpperBeamClearanceChanged),
        connect(node, &Node::bendingBeamAdjustChanged, this, &JobProcess::bendingBeamAdjustChanged),
        connect(node, &Node::stampIndexChanged, this, &JobProcess::onStampIndexChanged),
        connect(node, &Node::teachInEnabled, this, &JobProcess::teachInEnabled),
        connect(node, &Node::bendingStepUpdated, this, &JobProcess::onBendingStepUpdated),
    };
}

void JobProcess::disconnectSignals()
{
    for (const QMetaObject::Connection &connection : qAsConst(_impl->_connections))
        disconnect(connection);
    _impl->_connections.clear();
}

bool JobProcess::init(int mode, const QVector<BendingStep> &steps, double parameter340, double precut)
{
    if (steps.isEmpty()) {
        LogfileLogger::log(QStringLiteral("Job process refused a job without steps."), LogLevel::ERROR);
        return false;
    }
    const int values = 1 + steps.size() * Globals::SIZE_OF_JOB;
    if (values > Globals::NR_OF_JOB_VALUES) {
        LogfileLogger::log(QStringLiteral("Job process refused a job of %1 values; the machine takes at most %2.")
                                   .arg(values)
                                   .arg(Globals::NR_OF_JOB_VALUES),
                           LogLevel::ERROR);
        return false;
    }
    // Clearances and clamping depend on the sheet; without a material there is
    // no sound job.
    const QSharedPointer<Material> material = _impl->_jobNode->material();
    if (!material) {
        LogfileLogger::log(QStringLiteral("Job process refused a job without material."), LogLevel::ERROR);
        return false;
    }

    _impl->_state = RUNNING;
    _impl->_closeHemTasks.clear();
    _impl->_instructionTasks.clear();
    _impl->_numberOfSteps = steps.size();

    std::vector<int> job{mode};
    job.reserve(static_cast<std::size_t>(values));
    qCInfo(machine_job).noquote() << QStringLiteral("Initialise job: mode = %1").arg(mode);
    qCInfo(machine_job).noquote() << "(1: powerMode, 2: stamp, 3: repetitions, 4: teachIn, 5: backgaugeLeft, "
                                     "6: bendingAngle, "
                                     "7: clampingBeamClearance, 8: hemGap, 9: moveBack, 10: clampingPressure, "
                                     "11: backgaugeStampLeft, 12: bendingAngleStamp, 13: clampingBeamAdjustment, "
                                     "14: bendingBeamAdjustment, 15: backgaugeUnderTable, 16: backgaugeRight, "
                                     "17: backgaugeStampRight, 18: total pieces count, 19: current piece number)";

    _impl->_jobRecord = QSharedPointer<JobRecord>::create();
    (void)_impl->_jobRecord->setMaterialName(material->name().isEmpty() ? material->type().name : material->name());
    (void)_impl->_jobRecord->setMaterialThickness(material->thickness());
    (void)_impl->_jobRecord->start();

    for (const BendingStep &step : steps) {
        const std::vector<int> block = machineEncoding(mode, step, parameter340, precut, material);
        qCInfo(machine_job).noquote() << stepLogLine(step, block);
        job.insert(job.end(), block.begin(), block.end());
        const int taskIndex = step.stepNr() - 1;
        if (step.hem() == Hem::CLOSING)
            addCloseHemTask(taskIndex);
        if (step.isFirstStepOfStepNr()) {
            addInstructionTask(taskIndex, step.instruction());
            if (step.stepNr() == 1)
                _impl->_firstCoating = step.coating();
        }
    }

    if (_impl->_node->sendJob(job))
        return true;
    // The machine may hold anything now; nothing of this job may start.
    LogfileLogger::log(QStringLiteral("Job process could not send the job to the machine."), LogLevel::ERROR);
    _impl->_state = STOPPED;
    _impl->_numberOfSteps = 0;
    _impl->_closeHemTasks.clear();
    _impl->_instructionTasks.clear();
    _impl->_jobRecord.reset();
    return false;
}

void JobProcess::setProfileName(const QString &name)
{
    _impl->_node->setProfileName(name);
    if (_impl->_jobRecord)
        (void)_impl->_jobRecord->setProfileName(name);
}

bool JobProcess::startJobAtTask(int taskIndex)
{
    qCInfo(machine_job).noquote() << QStringLiteral("startJobAtTask(%1)").arg(taskIndex);
    if (_impl->_state != RUNNING) {
        LogfileLogger::log(QStringLiteral("Job process has no job to start."), LogLevel::ERROR);
        return false;
    }
    if (taskIndex < 0 || taskIndex >= _impl->_numberOfSteps) {
        LogfileLogger::log(QStringLiteral("Job process refused the task %1 outside the job of %2 steps.")
                                   .arg(taskIndex)
                                   .arg(_impl->_numberOfSteps),
                           LogLevel::ERROR);
        return false;
    }
    setCurrentTaskIndex(taskIndex);
    setJobStatus(taskIndex);
    if (!_impl->_node->setCurrentProcess(_impl->_currentTaskIndex)) {
        LogfileLogger::log(QStringLiteral("Job process could not set process at machine."), LogLevel::ERROR);
        return false;
    }
    const machine::ControlMode before = _impl->_node->mode();
    if (!_impl->_node->setMode(machine::PROCESS)) {
        // The node keeps the mode it was asked for and would hand PROCESS to
        // the controller at its next connection: a refused start must not
        // come back as a start.
        (void)_impl->_node->setMode(before);
        LogfileLogger::log(QStringLiteral("Job process could not set the machine to process mode."), LogLevel::ERROR);
        return false;
    }
    return true;
}

void JobProcess::pauseJob()
{
    qCInfo(machine_job).noquote() << QStringLiteral("pauseJob(%1)").arg(_impl->_currentTaskIndex);
    _impl->_node->setMode(machine::INPUT);
    endJob();
}

void JobProcess::stopJob()
{
    qCInfo(machine_job).noquote() << QStringLiteral("stopJob(%1)").arg(_impl->_currentTaskIndex);
    _impl->_node->setMode(machine::IDLE);
    endJob();
}

void JobProcess::endJob()
{
    _impl->_state = STOPPED;
    _impl->_currentTaskIndex = -1;
    setJobStatus(-1);
    (void)_impl->_node->setCurrentProcess(-1);
    if (_impl->_jobRecord)
        (void)_impl->_jobRecord->stop();
}

int JobProcess::getState() const
{
    return _impl->_state;
}

int JobProcess::currentTaskIndex() const
{
    return _impl->_currentTaskIndex;
}

int JobProcess::currentStampIndex() const
{
    return _impl->_currentStampIndex;
}

void JobProcess::addCloseHemTask(int taskIndex)
{
    _impl->_closeHemTasks.insert(taskIndex);
    qCInfo(machine_job).noquote() << QStringLiteral("Added close-hem task %1").arg(taskIndex);
}

void JobProcess::addInstructionTask(int taskIndex, Instruction instruction)
{
    _impl->_instructionTasks.insert(taskIndex, instruction);
    qCInfo(machine_job).noquote() << QStringLiteral("Added instruction task %1").arg(taskIndex);
}

bool JobProcess::isCloseHemTaskOngoing() const
{
    return _impl->_closeHemTasks.contains(_impl->_currentTaskIndex);
}

void JobProcess::setJobStatus(int taskIndex)
{
    // The coating belongs to the first step, so an instruction stored for it
    // is never shown.
    if (taskIndex == 0)
        emit coatingUpdated(_impl->_firstCoating);
    else if (_impl->_instructionTasks.contains(taskIndex))
        emit instructionUpdated(_impl->_instructionTasks.value(taskIndex));
    else
        emit defaultStatusUpdated();
}

int JobProcess::powermode(const BendingStep &step, double precut, int mode) const
{
    // A shear job carries the precut where a bend job has the power mode.
    if (mode == Globals::JOB_SHEAR)
        return dx_core::toMachineLength(precut);
    return step.powerMode() == PowerMode::ON ? 1 : 0;
}

QPair<int, int> JobProcess::machineBackgauge(const BendingStep &step) const
{
    const Backgauge backgauge = step.backgaugeDistanceEnd() + step.backgaugeCorrection();
    return {dx_core::toMachineLength(backgauge.left()), dx_core::toMachineLength(backgauge.right())};
}

QPair<int, int> JobProcess::machineBackgaugeStamp(const BendingStep &step) const
{
    if (!step.isArc())
        return {0, 0};
    const Backgauge backgauge = step.backgaugeStamp() + step.backgaugeCorrection();
    return {dx_core::toMachineLength(backgauge.left()), dx_core::toMachineLength(backgauge.right())};
}

int JobProcess::machineAngle(const BendingStep &step) const
{
    const double angle = step.isArc() ? step.bendingAngleStamp() : step.bendingAngleEnd();
    // No bend stays no bend: the corrections apply only to a real angle.
    if (isFuzzyZero(angle))
        return 0;
    return dx_core::toMachineAngle(corrected(step, angle));
}

int JobProcess::machineAngleStamp(const BendingStep &step) const
{
    if (!step.isArc())
        return 0;
    return dx_core::toMachineAngle(corrected(step, step.bendingAngleStamp() / 2));
}

int JobProcess::machineUpperBeamClearance(const BendingStep &step, double thickness) const
{
    return dx_core::toMachineLength(thickness + step.upperBeamClearanceEnd(false));
}

int JobProcess::machineHemClearance(const BendingStep &step, double thickness) const
{
    if (isFuzzyZero(step.hemGap()) && step.hem() != Hem::CLOSING)
        return 0;
    // 0 would tell the controller there is no hem to close.
    const int gap = dx_core::toMachineLength(2 * thickness + step.hemGap());
    return gap == 0 ? 1 : gap;
}

int JobProcess::machineClampingPressure(const BendingStep &step, double thickness, double parameter340) const
{
    return dx_core::toMachineLength((thickness + parameter340) + step.upperBeamCorrection());
}

int JobProcess::machineBendingBeamAdjustment(const BendingStep &step) const
{
    const double correction = step.bendingBeamDropCorrection();
    return dx_core::toMachineLength(isFuzzyZero(correction) ? step.bendingBeamDrop() : correction);
}

std::vector<int> JobProcess::machineEncoding(int mode, const BendingStep &step, double parameter340, double precut,
                                             const QSharedPointer<Material> &material) const
{
    const double thickness = material ? material->thickness() : 0.0;
    const QPair<int, int> backgauge = machineBackgauge(step);
    const QPair<int, int> stamp = machineBackgaugeStamp(step);
    std::vector<int> block(Globals::SIZE_OF_JOB, 0);
    block[0] = powermode(step, precut, mode);
    block[1] = asInt(step.stamping());
    block[2] = step.stampRepetitions();
    block[3] = step.teachIn() ? 1 : 0;
    block[4] = backgauge.first;
    block[5] = machineAngle(step);
    block[6] = machineUpperBeamClearance(step, thickness);
    block[7] = machineHemClearance(step, thickness);
    block[8] = dx_core::toMachineLength(step.backgaugeRetreat(false));
    block[9] = machineClampingPressure(step, thickness, parameter340);
    block[10] = stamp.first;
    block[11] = machineAngleStamp(step);
    block[12] = 0;
    block[13] = machineBendingBeamAdjustment(step);
    block[14] = step.backgaugeUnderTable() == BackgaugeUnderTable::ON ? 1 : 0;
    block[15] = backgauge.second;
    block[16] = stamp.second;
    block[17] = step.piecesTotal();
    block[18] = step.pieceIndex() + 1;
    return block;
}

void JobProcess::onBendingAngleChanged(double angle)
{
    // A closing hem does not turn the bending beam.
    if (!isCloseHemTaskOngoing())
        emit bendingAngleChanged(angle);
}

void JobProcess::onUpperBeamClearanceChanged(double clearance)
{
    if (!isCloseHemTaskOngoing()) {
        emit upperBeamClearanceChanged(clearance, false);
        return;
    }
    // While the beam closes on a hem the profile turns with it, until the
    // beam first opens again in the same task.
    const double last = _impl->_lastClearance;
    if (last >= 0.0 && clearance - 0.01 > last)
        _impl->_rotate = false;
    if (last >= 0.0 && last > clearance + 0.01)
        emit upperBeamClearanceChanged(clearance, _impl->_rotate);
    _impl->_lastClearance = clearance;
}

void JobProcess::onStampIndexChanged(int index)
{
    const int old = _impl->_currentStampIndex;
    if (index == old)
        return;
    qCDebug(machine_job).noquote() << QStringLiteral("Old stamp index = %1, new stamp index = %2, task index = %3")
                                              .arg(old)
                                              .arg(index)
                                              .arg(_impl->_currentTaskIndex);
    if (index > 0 && index < old) {
        // The controller counts the strokes of a stamped step down.
        emit bendingStepFinished(_impl->_currentTaskIndex, old);
    } else if (old > 0 && index == 0 && _impl->_currentTaskIndex == _impl->_numberOfSteps - 1) {
        setCurrentTaskIndex(-1);
        index = -1;
    }
    setCurrentStampIndex(index);
    emit stampIndexChanged(index);
}

void JobProcess::onBendingStepUpdated(int loopCount, int bendingStep)
{
    const bool insideJob = bendingStep >= 0 && bendingStep < _impl->_numberOfSteps;
    // The last stroke of a stamped last step may clear the task one tick
    // before the controller reports the end; a running job still ends then.
    if (bendingStep == _impl->_currentTaskIndex && (insideJob || _impl->_state != RUNNING))
        return;
    qCInfo(machine_job).noquote() << QStringLiteral("Updated process step %1 of loop %2").arg(bendingStep).arg(loopCount);
    if (_impl->_jobRecord && loopCount != _impl->_jobRecord->pieces())
        _impl->_jobRecord->setPieces(loopCount);
    if (insideJob) {
        qCInfo(machine_job).noquote() << QStringLiteral("Process finished = %1, next process = %2, #processes = %3")
                                                 .arg(_impl->_currentTaskIndex)
                                                 .arg(bendingStep)
                                                 .arg(_impl->_numberOfSteps);
        emit bendingStepUpdated(bendingStep);
        setJobStatus(bendingStep);
        setCurrentTaskIndex(bendingStep);
        setCurrentStampIndex(0);
        return;
    }
    qCWarning(machine_job).noquote() << QStringLiteral("Job finished due to invalid process = %1").arg(bendingStep);
    _impl->_node->setMode(machine::INPUT);
    _impl->_state = FINISHED;
    _impl->_currentTaskIndex = -1;
    setJobStatus(-1);
    emit jobFinished();
}

void JobProcess::setCurrentTaskIndex(int index)
{
    qCDebug(machine_job).noquote() << QStringLiteral("setCurrentTaskIndex(%1)").arg(index);
    _impl->_currentTaskIndex = index;
    _impl->_lastClearance = -1.0;
    _impl->_rotate = true;
}

void JobProcess::setCurrentStampIndex(int index)
{
    qCDebug(machine_job).noquote() << QStringLiteral("setCurrentStampIndex(%1)").arg(index);
    _impl->_currentStampIndex = index;
}

} // namespace job
