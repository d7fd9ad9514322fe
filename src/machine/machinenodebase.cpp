/*
 * Supplies a machine node that works with no controller behind it, and owns the one node the whole
 * process shares. Operations answer with fixed defaults, some echoing their value as a signal, and
 * derived nodes override them. A status tick feeds its readings to the protected steps, which turn
 * them into signals and pass positions and job steps to the run trace. Status and referencing
 * reports are stored apart and sent out as one summed number. The shared node is made on first use
 * from the stored settings, under a mutex, and is destroyed together with the application object.
 */
#include "machine/machinenodebase.h"

#include "core/dxcore.h"
#include "core/globals.h"
#include "core/machineglobal.h"
#include "core/pavrikloggingcategory.h"
#include "machine/machinenodefactory.h"
#include "machine/machinetracerecorder.h"
#include "machine/processnodes.h"
#include "parameter/parametercontainer.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parametersink.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>

#include <cmath>

namespace machine {

PAVRIK_LOGGING_CATEGORY(machine_node, "machine.node")

namespace {

// In milliseconds like the other delays, since it ends up in QTimer::start().
constexpr int configurationDelay = 7;

int positionIndex(MachineGlobal::ELEMENT element)
{
    return MachineGlobal::bitIndex(element);
}

// A controller that delivers fewer than 32 values reads as zeros beyond them.
int rawAt(const std::vector<int> &positions, MachineGlobal::ELEMENT element)
{
    // A negative index becomes a huge one in this cast, so the bounds check below turns it into
    // zero as well.
    const std::size_t index = static_cast<std::size_t>(positionIndex(element));
    return index < positions.size() ? positions[index] : 0;
}

double softwareAt(const std::vector<double> &positions, MachineGlobal::ELEMENT element)
{
    const std::size_t index = static_cast<std::size_t>(positionIndex(element));
    return index < positions.size() ? positions[index] : 0.0;
}

} // namespace

// The state between two ticks. The status and referencing fields hold separate bits, so their sum
// loses nothing.
class MachineNodeBase::Impl
{
public:
    MACHINE_STATUS _status = UNKNOWN;
    // 0 until the first referencing report, then 16 or 32.
    int _referencingStatus = 0;
    int _offlineCounter = 0;
    // Poll intervals indexed by the numeric value of the control mode.
    QVector<int> _delays;
    ControlMode _mode = IDLE;
    QTimer *_statusTimer = nullptr;
    // Starts as "no step", so a first report of -1 sends no processChanged.
    int _currentProcess = -1;
    MachineTraceRecorder _trace;
};

MachineNodeBase::MachineNodeBase(QObject *parent)
    : QObject(parent)
    , _impl(std::make_unique<Impl>())
{
    // The signals' own types, for queued connections and signal spies.
    qRegisterMetaType<std::vector<double>>();
    qRegisterMetaType<std::vector<int>>();
    qRegisterMetaType<MACHINE_STATUS>();
    qRegisterMetaType<LIGHT_BARRIER>();
    _impl->_statusTimer = new QTimer(this);
    _impl->_statusTimer->setObjectName(QStringLiteral("statusTimer"));
    setupDelays(MachineSettings());
    // Each start gives one tick. The next one needs another startStatusTimer(), which picks up the
    // interval of the mode set by then, and a slow tick can't pile up further ones.
    _impl->_statusTimer->setSingleShot(true);
    // The slot is virtual, so the timer reaches the derived node's tick.
    connect(_impl->_statusTimer, &QTimer::timeout, this, &MachineNodeBase::handleMachineUpdates);
    // The trace listens to the signal, so it also records a step that a derived node emits itself.
    connect(this, &MachineNodeBase::bendingStepUpdated, &_impl->_trace,
            &MachineTraceRecorder::updateBendingStep);
}

MachineNodeBase::~MachineNodeBase() = default;

bool MachineNodeBase::connectMachine()
{
    return true;
}

bool MachineNodeBase::disconnectMachine()
{
    return true;
}

bool MachineNodeBase::machineAvailable()
{
    return true;
}

bool MachineNodeBase::updateMachineOs(const QString &, const QString &)
{
    // Sent before the call returns, so whoever waits for the finished signal is released without a
    // controller too.
    emit updateMachineOSFinished(true);
    return true;
}

bool MachineNodeBase::updateMachine(const QString &)
{
    emit updateMachineFinished(true);
    return true;
}

bool MachineNodeBase::configsDirectoryExists()
{
    return false;
}

bool MachineNodeBase::getParameters(ParameterContainer &)
{
    return false;
}

bool MachineNodeBase::setParameters(const ParameterContainer &parameters)
{
    // The machine length and type: screens follow them even without a
    // controller.
    emit parameterChanged(304, parameters.get(304).getValueAsPrimitiveType());
    emit parameterChanged(305, parameters.get(305).getValueAsPrimitiveType());
    return false;
}

bool MachineNodeBase::setParameter(const ParameterDescriptor &parameter)
{
    // Listeners get the new value although the answer is false: the signal tells of the value, the
    // result tells whether a controller took it.
    emit parameterChanged(int(parameter.getNo()), parameter.getValueAsPrimitiveType());
    return false;
}

bool MachineNodeBase::setMode(ControlMode mode)
{
    if (!isControlMode(mode))
        return false;
    // A timer already running keeps its old interval; the new mode's interval counts from the next
    // startStatusTimer().
    _impl->_mode = mode;
    _impl->_trace.setMode(mode);
    return true;
}

bool MachineNodeBase::setRemoteMode(int remote)
{
    emit remoteChanged(remote);
    return false;
}

bool MachineNodeBase::setDeveloperMode(int)
{
    return false;
}

bool MachineNodeBase::getFirmwareVersion(int &major, int &minor, int &patch)
{
    // Cleared even though the call fails, so a caller that ignores the result reads 0.0.0 rather
    // than leftovers.
    major = minor = patch = 0;
    return false;
}

bool MachineNodeBase::getFirmwareVersionSty(int &major, int &minor, int &patch)
{
    major = minor = patch = 0;
    return false;
}

bool MachineNodeBase::getLasalOsVersion(int &major, int &minor, int &patch)
{
    major = minor = patch = 0;
    return false;
}

bool MachineNodeBase::getReferencingState(int &state)
{
    state = 0;
    return false;
}

bool MachineNodeBase::moveElement(int, int)
{
    return false;
}

bool MachineNodeBase::getElementPositions(std::vector<double> &positions)
{
    // The caller gets a full-length vector of zeros even on failure and may index it by element.
    positions.assign(NR_OF_POSITIONS, 0.0);
    return false;
}

bool MachineNodeBase::setElementPosition(int)
{
    return false;
}

bool MachineNodeBase::setElementPosition(const ParameterDescriptor &, int)
{
    return false;
}

bool MachineNodeBase::getElementIncrements(std::vector<int> &)
{
    return false;
}

bool MachineNodeBase::sendJob(const std::vector<int> &)
{
    return false;
}

bool MachineNodeBase::getCurrentProcess(int &step)
{
    step = -1;
    return false;
}

bool MachineNodeBase::setCurrentProcess(int)
{
    return false;
}

bool MachineNodeBase::getDiagnosticState(diagnose::DiagnosticState &)
{
    return false;
}

bool MachineNodeBase::getDiagnosticInfo(diagnose::DiagnosticInfo &)
{
    return false;
}

void MachineNodeBase::setStatus(MACHINE_STATUS status)
{
    if (status != _impl->_status) {
        // Stored before the signals go out, because status() and machineOnlineStatus() read it
        // while they are sent. A slot that asks for the offline counter there still sees the count
        // before this report.
        _impl->_status = status;
        emitReferencingAndMachineStatus();
    }
    // Counted in every report: the controller node reconnects after a run of
    // them.
    if (status == OFFLINE)
        ++_impl->_offlineCounter;
    else
        _impl->_offlineCounter = 0;
}

MachineNodeBase::MACHINE_STATUS MachineNodeBase::getCurrentStatus() const
{
    return _impl->_status;
}

bool MachineNodeBase::isJobVector(const std::vector<int> &job)
{
    // The empty check must come first, as size() - 1 would wrap around on an empty vector. A
    // vector holding just the job mode passes: 1 - 1 = 0 is a multiple of any block size. The
    // limit counts the job-mode value too.
    return !job.empty() && (job.size() - 1) % Globals::SIZE_OF_JOB == 0
            && job.size() <= static_cast<std::size_t>(Globals::NR_OF_JOB_VALUES);
}

int MachineNodeBase::delay(ControlMode mode) const
{
    // A mode beyond the table polls at the idle interval.
    return _impl->_delays.value(mode, _impl->_delays.value(IDLE));
}

ControlMode MachineNodeBase::mode() const
{
    return _impl->_mode;
}

void MachineNodeBase::startStatusTimer()
{
    // Starting a running timer begins its wait anew. Call it on the node's own thread, as QTimer
    // requires.
    _impl->_statusTimer->start(delay(_impl->_mode));
}

void MachineNodeBase::stopStatusTimer()
{
    _impl->_statusTimer->stop();
}

void MachineNodeBase::setProfileName(const QString &name)
{
    _impl->_trace.setProfileName(name);
}

MachineTraceRecorder &MachineNodeBase::runTrace()
{
    return _impl->_trace;
}

MachineNodeBase::MACHINE_STATUS MachineNodeBase::machineOnlineStatus() const
{
    // The referencing bits 16 and 32 don't touch 1, 2 and 4, so the tests below see the machine
    // status alone. Online and referenced, for example, gives 1 + 32 = 33, and 33 & 1 yields
    // ONLINE.
    const int sum = _impl->_status + _impl->_referencingStatus;
    if (sum & ONLINE)
        return ONLINE;
    if (sum & OFFLINE)
        return OFFLINE;
    if (sum & ERROR)
        return ERROR;
    return UNKNOWN;
}

int MachineNodeBase::status() const
{
    return _impl->_status + _impl->_referencingStatus;
}

int MachineNodeBase::getOfflineCounter() const
{
    return _impl->_offlineCounter;
}

void MachineNodeBase::resetOfflineCounter()
{
    _impl->_offlineCounter = 0;
}

std::vector<double> MachineNodeBase::positionsControlToSoftware(const std::vector<int> &positions)
{
    std::vector<double> software(positions.size());
    for (std::size_t index = 0; index < positions.size(); ++index) {
        const int value = positions[index];
        // Entries 0 to 3 and 8 to 11 are lengths, 4 to 7 angles, and those from 12 on are counts,
        // flags or states that pass unchanged. The result is as long as the input and isn't padded
        // to 32.
        if (index <= 3 || index == 8 || index == 9 || index == 10 || index == 11)
            software[index] = dx_core::fromMachineLength(value);
        else if (index <= 7)
            software[index] = dx_core::fromMachineAngle(value);
        else
            software[index] = value;
    }
    return software;
}

void MachineNodeBase::handleMachineUpdates() {}

void MachineNodeBase::setJob(const std::vector<int> &job)
{
    _impl->_trace.clearSteps();
    // Only whole step blocks are traced.
    constexpr int tracedValues = 19;
    // Entry 0 is the job mode, so step k starts at 1 + k * SIZE_OF_JOB. An empty vector or one
    // with the job mode alone just clears the trace.
    for (std::size_t first = 1, k = 0; first + Globals::SIZE_OF_JOB <= job.size();
         first += Globals::SIZE_OF_JOB, ++k) {
        const auto begin = job.begin() + static_cast<std::ptrdiff_t>(first);
        // Copies the first 19 values of the block, which relies on SIZE_OF_JOB being at least that
        // large.
        _impl->_trace.appendStep(int(k), std::vector<int>(begin, begin + tracedValues));
    }
}

void MachineNodeBase::updatePositions(const std::vector<int> &positions)
{
    const std::vector<double> software = positionsControlToSoftware(positions);
    // Sent for an empty reading too; the single-value signals below are then left out, so screens
    // keep their last values instead of jumping to zero.
    emit positionsChanged(software);
    if (positions.empty())
        return;

    const double backgaugeLeft = softwareAt(software, MachineGlobal::BG_LEFT);
    const double backgaugeRight = softwareAt(software, MachineGlobal::BG_RIGHT);
    const double angle = softwareAt(software, MachineGlobal::BB_LEFT);
    const double clearance = softwareAt(software, MachineGlobal::CB_LEFT);
    const double adjustLeft = softwareAt(software, MachineGlobal::BBADJ_LEFT);
    const double adjustRight = softwareAt(software, MachineGlobal::BBADJ_RIGHT);
    // Counts, indexes and flags come from the raw integers, lengths and angles from the converted
    // copy.
    const int loopCount = rawAt(positions, MachineGlobal::BENDING_STEP);
    // A failed read is no step: reported as -1 it would end a running job.
    int step = -1;
    // A virtual call, so a derived node can ask its controller here; the base answers false and no
    // step is reported.
    const bool stepRead = getCurrentProcess(step);
    const int stampIndex = rawAt(positions, MachineGlobal::STAMP_INDEX);
    const bool teachIn = rawAt(positions, MachineGlobal::TEACH_IN) != 0;
    const auto lightBarrier = static_cast<LIGHT_BARRIER>(rawAt(positions, MachineGlobal::LIGHT_BARRIER_STATUS));

    // Goes out ahead of the positions, so the trace knows the step before it gets the positions
    // belonging to it.
    if (stepRead)
        emit bendingStepUpdated(loopCount, step);
    _impl->_trace.updateMachinePositions(backgaugeLeft, backgaugeRight, clearance, angle, stampIndex);
    emit backgaugeDistanceChanged(backgaugeLeft, backgaugeRight);
    emit bendingAngleChanged(angle);
    emit upperBeamClearanceChanged(clearance);
    emit bendingBeamAdjustChanged(adjustLeft, adjustRight);
    emit stampIndexChanged(stampIndex);
    emit teachInEnabled(teachIn);
    emit lightBarrierStatus(lightBarrier);
}

void MachineNodeBase::setCurrentProcessStatus(int process)
{
    if (process == _impl->_currentProcess)
        return;
    emit processChanged(process);
    _impl->_currentProcess = process;
}

void MachineNodeBase::setReferencingStatus(REFERENCING_STATUS status)
{
    if (status == _impl->_referencingStatus)
        return;
    _impl->_referencingStatus = status;
    emitReferencingAndMachineStatus();
}

void MachineNodeBase::emitReferencingAndMachineStatus()
{
    // The first signal carries the bare machine status, the second the sum with the referencing
    // bits, such as 2 + 16 = 18 for offline and not referenced.
    emit machineOnlineStatusChanged(machineOnlineStatus());
    emit statusChanged(status());
}

void MachineNodeBase::setupDelays(const MachineSettings &settings)
{
    // The order must follow the numeric values of ControlMode, because delay() uses the mode as
    // index.
    _impl->_delays = {settings.idleDelay,    settings.idleDelay,     settings.referenceDelay, settings.handDelay,
                      settings.processDelay, settings.diagnoseDelay, configurationDelay};
}

namespace {

struct ProcessNode
{
    QMutex mutex;
    MachineSettings settings;
    std::unique_ptr<MachineNodeBase> node;
    bool teardownRegistered = false;
};

ProcessNode &processNode()
{
    // Built on first call, which C++ makes thread-safe, so it doesn't depend on the initialisation
    // order of other globals.
    static ProcessNode holder;
    return holder;
}

// Runs in the application object's destructor: the node's timer and
// animations need the application's event dispatcher to go away cleanly.
void destroyProcessNode()
{
    // Declared outside the locked block so that the node's destructor runs after the mutex is
    // released.
    std::unique_ptr<MachineNodeBase> node;
    {
        QMutexLocker lock(&processNode().mutex);
        node = std::move(processNode().node);
        // Qt runs a post routine once per application object; the reset lets a node made under a
        // later one register again.
        processNode().teardownRegistered = false;
    }
}

// Called with the mutex held.
void registerTeardown(ProcessNode &holder)
{
    if (holder.teardownRegistered)
        return;
    qAddPostRoutine(destroyProcessNode);
    holder.teardownRegistered = true;
}

} // namespace

MachineNodeBase *control()
{
    ProcessNode &holder = processNode();
    QMutexLocker lock(&holder.mutex);
    if (!holder.node) {
        // Runs with the mutex held, so making a node must not call control(), configureControl()
        // or installControl(), or it would deadlock. The node and its timer belong to the thread
        // of this first call.
        holder.node = createMachineNode(holder.settings);
        registerTeardown(holder);
    }
    // The holder keeps ownership; the pointer is good until the node is replaced and dropped, or
    // the application object goes away.
    return holder.node.get();
}

void configureControl(const MachineSettings &settings)
{
    ProcessNode &holder = processNode();
    QMutexLocker lock(&holder.mutex);
    holder.settings = settings;
}

std::unique_ptr<MachineNodeBase> installControl(std::unique_ptr<MachineNodeBase> node)
{
    ProcessNode &holder = processNode();
    QMutexLocker lock(&holder.mutex);
    // After the swap, node holds the previous one, which passes to the caller. Installing null
    // empties the holder, and the next control() makes a node from the stored settings.
    std::swap(holder.node, node);
    if (holder.node)
        registerTeardown(holder);
    return node;
}

void installParameterSink()
{
    // Looks the node up for each parameter, so a node installed later is reached too. The result
    // is dropped: whoever saves a parameter doesn't learn here whether the controller took it.
    ParameterSink::setReceiver([](const ParameterDescriptor &parameter) { control()->setParameter(parameter); });
}

} // namespace machine
