/*
 * Carries out the operations on the controller through MachineControl, adding log lines and
 * signals to each result, and keeps the link alive. Control starts in handleMachineUpdates(): each
 * tick polls the controller and publishes what it read, or hands a connection attempt to a worker
 * thread. After more than two offline counts the ticks stop and a single-shot timer spaces the
 * attempts instead. Results come back through the future watcher, which restores the modes and
 * restarts ticks or timer. The worker shares the control object and the atomic flags with the
 * node, and a mutex guards the status copy that the update thread reads.
 */
#include "machine/machinenode.h"

#include "core/globals.h"
#include "core/logfilelogger.h"
#include "diagnose/errorstate.h"
#include "machine/machinecontrol.h"
#include "parameter/parametercontainer.h"
#include "parameter/parameterdescriptor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

using logging::LogfileLogger;
using logging::LogLevel;

namespace machine {

namespace {

// The controller's files touched by a project update.
const QString configsFolder = QStringLiteral("C:\\configs");
const QString projectIdx = QStringLiteral("C:\\lslwork\\project.idx");
const QString projectLob = QStringLiteral("C:\\lslwork\\project.lob");

// Flags of the library's file calls: recursive deletion, plain deletion, and
// overwrite on transfer and folder creation.
constexpr unsigned int deleteFolderFlags = 2;
constexpr unsigned int deleteFileFlags = 0;
constexpr unsigned int transferFlags = 4;

// updateMachine() sends this command before it touches a file on the controller, and the restart
// command once both project files are in place.
constexpr unsigned char resetFirmware = 3;
constexpr unsigned char restartFirmware = 4;

// The move command that drives an element to its adjusted position.
constexpr int moveToPosition = 0x400000;

// The three low bits of the referencing byte, one per axis group.
constexpr int referencedBits = 7;

void logFailed(const char *what, const char *function)
{
    LogfileLogger::log(QStringLiteral("%1 failed. I.e. 'MachineNode::%2' returned 'false'.")
                               .arg(QLatin1String(what), QLatin1String(function)),
                       LogLevel::DEBUG);
}

// Hands a controller call's result on, logging a failure.
bool logged(bool done, const char *what, const char *function)
{
    if (!done)
        logFailed(what, function);
    return done;
}

// Two decimal digits per part: 40312 is 4.3.12.
void splitFirmware(int version, int &major, int &minor, int &patch)
{
    major = (version / 10000) % 100;
    minor = (version / 100) % 100;
    patch = version % 100;
}

void logError(const QString &text)
{
    LogfileLogger::log(text, LogLevel::ERROR);
}

void pause(int milliseconds)
{
    // The test also keeps a negative value out of the cast, where -1 would become a huge unsigned
    // number and the thread would sleep practically without end.
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

} // namespace

// The link and the state behind the node. The atomics are written on the worker and read
// elsewhere. The plain flags have no lock, so they rely on the ticks and the watcher's finished
// handler running on the node's own thread.
class MachineNode::Impl
{
public:
    explicit Impl(const MachineSettings &settings)
        : _control(settings)
    {
    }

    MachineControl _control;
    // True until connectMachine() succeeds for the first time; reconnectMachine() clears it on the
    // worker and nothing sets it again. While it is set, a tick asks for a plain connect without
    // dropping a link first.
    std::atomic<bool> _connectPending{true};
    int _developerMode = 0;
    // The outcome of the last connectMachine() or disconnectMachine(), not the live state, which
    // isOnline() asks for. It stays true when the link breaks, so a later disconnectMachine()
    // still takes the library offline.
    std::atomic<bool> _connected{false};
    // Whether the previous setMessages() call had a message, needed to tell a message that was
    // just cleared from none at all.
    bool _lastMessageFlag = false;
    // Mutable because getCurrentStatus() is const and must still lock it.
    mutable QMutex _mutex;
    // The status as the update thread may read it; guarded by _mutex.
    MACHINE_STATUS _status = UNKNOWN;
    QTimer *_reconnectTimer = nullptr;
    QFutureWatcher<bool> _worker;
    // A connection attempt runs until its result is back on the GUI thread;
    // whether the reconnect timer started it.
    bool _workerBusy = false;
    bool _workerFromTimer = false;
    // The attempt under way is the first connection: it writes developer
    // mode 0, every reconnection the last developer mode asked for.
    bool _initialConnection = false;
};

// Wires the timer and the watcher. The first connection is left to the first
// handleMachineUpdates() call, which finds _connectPending set.
MachineNode::MachineNode(const MachineSettings &settings, QObject *parent)
    : MachineNodeBase(parent)
    , _impl(std::make_unique<Impl>(settings))
{
    setupDelays(settings);
    _impl->_reconnectTimer = new QTimer(this);
    _impl->_reconnectTimer->setObjectName(QStringLiteral("reconnectTimer"));
    // Single shot, so attempts cannot pile up: onReconnectFinished() starts the timer again only
    // after an attempt has failed.
    _impl->_reconnectTimer->setSingleShot(true);
    _impl->_reconnectTimer->setInterval(_impl->_control.timing().reconnectInterval);
    connect(_impl->_reconnectTimer, &QTimer::timeout, this, &MachineNode::tryReconnecting);
    // With the node as context the handler runs on the node's thread, not on the worker. The busy
    // flag has to be cleared here, as each later tick would otherwise return at once.
    connect(&_impl->_worker, &QFutureWatcher<bool>::finished, this, [this] {
        _impl->_workerBusy = false;
        const bool success = _impl->_worker.result();
        if (_impl->_workerFromTimer)
            onReconnectFinished(success);
        else
            onConnectFinished(success);
    });
}

MachineNode::~MachineNode()
{
    // The worker uses this node until it returns.
    _impl->_worker.disconnect(this);
    // The handler is disconnected first so that it cannot run on a node being destroyed. The wait
    // then blocks for as long as the current attempt takes, because the worker's lambda holds a
    // bare pointer to this node.
    _impl->_worker.waitForFinished();
}

bool MachineNode::libraryLoaded() const
{
    return _impl->_control.libraryLoaded();
}

void MachineNode::setTiming(const ControllerTiming &timing)
{
    _impl->_control.setTiming(timing);
    // The timer keeps its own copy of the interval and must be told too. If it is running, Qt
    // starts its countdown anew with the new value.
    _impl->_reconnectTimer->setInterval(timing.reconnectInterval);
}

const ControllerTiming &MachineNode::timing() const
{
    return _impl->_control.timing();
}

MachineNodeBase::MACHINE_STATUS MachineNode::asEnum(int cpuStatus)
{
    switch (cpuStatus) {
    case 1: return ONLINE;
    case 2: return OFFLINE;
    case 3: return ERROR;
    // A code other than 1, 2 or 3, such as 0, becomes UNKNOWN rather than OFFLINE.
    default: return UNKNOWN;
    }
}

QString MachineNode::asString(MACHINE_STATUS status)
{
    switch (status) {
    case UNKNOWN: return QStringLiteral("UNKNOWN");
    case ONLINE: return QStringLiteral("ONLINE");
    case OFFLINE: return QStringLiteral("OFFLINE");
    case ERROR: return QStringLiteral("ERROR");
    }
    // Reached only by a value that is no enumerator. Without a default label, compilers can warn
    // when a new status is left out of the switch.
    return QString();
}

// Also runs on the worker, through reconnectMachine(). The library is initialised at each connect
// because disconnectMachine() ends with deinit().
bool MachineNode::connectMachine()
{
    // Without multithread support the library must not be called from the
    // worker and the GUI thread at once: no connection then.
    if (!_impl->_control.init()) {
        LogfileLogger::log(QStringLiteral("Controller library refused multithread support. No connection is made."),
                           LogLevel::WARNING);
        _impl->_connected = false;
        return false;
    }
    _impl->_connected = _impl->_control.goOnline();
    return _impl->_connected;
}

// True when there was nothing to disconnect. If going offline fails, the library is still released
// but _connected stays true, so the next call tries again instead of returning early.
bool MachineNode::disconnectMachine()
{
    if (!_impl->_connected)
        return true;
    const bool offline = _impl->_control.goOffline();
    _impl->_control.deinit();
    _impl->_connected = !offline;
    return offline;
}

bool MachineNode::machineAvailable()
{
    return isOnline();
}

// Blocks its caller through the download, the boot and the wait for the controller, so it belongs
// on a thread other than the one that handles the ticks.
bool MachineNode::updateMachineOs(const QString &folder, const QString &file)
{
    emit updateMachineOSStart();
    LogfileLogger::log(QStringLiteral("Lasal OS update started."), LogLevel::INFO);
    // Every return below goes through this lambda, so the start signal is always followed by a
    // finished signal carrying the same result as the return value.
    const auto finish = [this](bool success) {
        emit updateMachineOSFinished(success);
        return success;
    };
    const QString image = folder + QLatin1Char('/') + file;
    if (!QFileInfo(image).isFile()) {
        logError(QStringLiteral("Lasal OS update failed as image file '%1' is missing.").arg(image));
        return finish(false);
    }
    if (!isOnline()) {
        logError(QStringLiteral("Lasal OS update failed as machine is offline."));
        return finish(false);
    }
    // A controller that did not take the whole image must not boot it.
    if (!_impl->_control.downloadOS(image)) {
        logError(QStringLiteral("Controller update failed at downloading of OS."));
        return finish(false);
    }
    if (!_impl->_control.bootOS()) {
        logError(QStringLiteral("Controller update failed at booting of OS."));
        return finish(false);
    }
    const ControllerTiming &timing = _impl->_control.timing();
    pause(timing.osBoot);
    // Started after the fixed boot pause, so the longest wait is about osBoot plus osTimeout, and
    // up to one osPoll more because the time is checked only between polls.
    QElapsedTimer waited;
    waited.start();
    // This is the status last stored by setStatus(), not a question to the controller. The loop
    // relies on handleMachineUpdates() to refresh it from its own thread meanwhile; if that thread
    // were blocked here, the value could not change.
    MACHINE_STATUS status = getCurrentStatus();
    while (status != ONLINE && waited.elapsed() < timing.osTimeout) {
        pause(timing.osPoll);
        status = getCurrentStatus();
        LogfileLogger::log(QStringLiteral("Waiting for lasal reboot. Status: %1").arg(int(status)), LogLevel::INFO);
    }
    if (status != ONLINE) {
        logError(QStringLiteral("Lasal OS update failed as machine did not come back online."));
        return finish(false);
    }
    return finish(true);
}

// Replaces the controller's configs folder and project files, in the order check, reset, configs,
// project, restart, reboot. The first failure ends the update: steps already done are not rolled
// back, and the firmware is not restarted. Blocks its caller through all transfers and pauses.
bool MachineNode::updateMachine(const QString &folder)
{
    const auto finish = [this](bool success) {
        emit updateMachineFinished(success);
        return success;
    };
    // Nothing on the controller is touched before the update is known to be
    // complete: a half-replaced project leaves a machine that cannot run.
    if (!QFileInfo(folder).isDir()) {
        logError(QStringLiteral("Controller update failed as update folder '%1' is missing.").arg(folder));
        return finish(false);
    }
    for (const QString &name : {QStringLiteral("project.idx"), QStringLiteral("project.lob")}) {
        const QString path = folder + QLatin1Char('/') + name;
        if (!QFileInfo(path).isFile()) {
            logError(QStringLiteral("Controller update failed as '%1' is missing.").arg(path));
            return finish(false);
        }
    }
    if (!isOnline()) {
        logError(QStringLiteral("Controller update failed as machine is offline."));
        return finish(false);
    }

    MachineControl &control = _impl->_control;
    const ControllerTiming &timing = control.timing();
    if (!control.setCommand(resetFirmware)) {
        logError(QStringLiteral("Controller update failed at resetting of firmware."));
        return finish(false);
    }
    pause(timing.firmwareReset);

    emit updateDeleteConfigStart();
    const bool configsDeleted = control.deleteFile(configsFolder, deleteFolderFlags);
    if (configsDeleted)
        pause(timing.configsDeleted);
    else
        logError(QStringLiteral("Controller update failed at deletion of 'configs' directory."));
    // Sent before the result is looked at, so a listener that saw the phase start also sees it end
    // when the deletion failed. The later phases keep the same order.
    emit updateDeleteConfigFinished();
    if (!configsDeleted)
        return finish(false);

    emit updateCopyConfigStart();
    // The deletion above removed the folder itself, so it has to exist again before files can go
    // into it.
    bool configsCopied = control.makeDirectory(configsFolder, transferFlags);
    if (!configsCopied)
        logError(QStringLiteral("Controller update failed at creation of 'configs' directory."));
    // The match is case sensitive with two patterns: 'a.lcf' and 'a.LCF' are taken, 'a.Lcf' is
    // not. With no match the loop below does not run and the phase counts as done with an empty
    // folder.
    const QStringList configs
            = QDir(folder).entryList({QStringLiteral("*.lcf"), QStringLiteral("*.LCF")},
                                     QDir::Files | QDir::CaseSensitive, QDir::Name | QDir::IgnoreCase);
    // The flag in the condition stops at the first failed transfer and skips the loop altogether
    // when the folder could not be created.
    for (int i = 0; configsCopied && i < configs.size(); ++i) {
        const QString &name = configs.at(i);
        configsCopied = control.transferFile(folder + QLatin1Char('/') + name, configsFolder + QLatin1Char('\\') + name,
                                             transferFlags);
        if (configsCopied)
            pause(timing.configFile);
        else
            logError(QStringLiteral("Controller update failed at transfer of '%1'.").arg(name));
    }
    emit updateCopyConfigFinished();
    if (!configsCopied)
        return finish(false);

    // A project file step: the controller is given its time after a step
    // that succeeded; a failure is logged and ends the phase.
    const auto projectStep = [&timing](bool done, const QString &failure) {
        if (done)
            pause(timing.projectFile);
        else
            logError(failure);
        return done;
    };

    emit updateDeleteIdxStart();
    // The second deletion is an argument on the right of &&, so it is carried out only after the
    // first has succeeded and its pause is over. Calling both before combining the results would
    // lose that order.
    const bool projectDeleted
            = projectStep(control.deleteFile(projectIdx, deleteFileFlags),
                          QStringLiteral("Controller update failed at deletion of 'project.idx'."))
              && projectStep(control.deleteFile(projectLob, deleteFileFlags),
                             QStringLiteral("Controller update failed at deletion of 'project.lob'."));
    emit updateDeleteIdxFinished();
    if (!projectDeleted)
        return finish(false);

    emit updateCopyIdxStart();
    // Relies on the same short circuit: 'project.lob' is sent only when 'project.idx' has arrived
    // and the controller has had its pause.
    const bool projectCopied
            = projectStep(control.transferFile(folder + QStringLiteral("/project.idx"), projectIdx, transferFlags),
                          QStringLiteral("Controller update failed at transfer of 'project.idx'."))
              && projectStep(control.transferFile(folder + QStringLiteral("/project.lob"), projectLob, transferFlags),
                             QStringLiteral("Controller update failed at transfer of 'project.lob'."));
    emit updateCopyIdxFinished();
    if (!projectCopied)
        return finish(false);

    if (!control.setCommand(restartFirmware)) {
        logError(QStringLiteral("Controller update failed at restarting of firmware."));
        return finish(false);
    }
    pause(timing.firmwareRestart);
    // setReboot() itself waits for the controller to be online again after the restart, so no
    // polling is needed here. True means that the request was written, not that the reboot is
    // over.
    if (!control.setReboot()) {
        logError(QStringLiteral("Controller update failed at rebooting of firmware."));
        return finish(false);
    }
    return finish(true);
}

bool MachineNode::configsDirectoryExists()
{
    return _impl->_control.directoryExists(configsFolder);
}

bool MachineNode::getParameters(ParameterContainer &parameters)
{
    return logged(_impl->_control.getParameters(parameters), "Getting parameters", "getParameters");
}

bool MachineNode::setParameters(const ParameterContainer &parameters)
{
    if (!_impl->_control.setParameters(parameters)) {
        logFailed("Setting parameters", "setParameters");
        return false;
    }
    // Of the whole container only 304 and 305 are announced; a change of another number is
    // signalled only when it goes through setParameter().
    emit parameterChanged(304, parameters.get(304).getValueAsPrimitiveType());
    emit parameterChanged(305, parameters.get(305).getValueAsPrimitiveType());
    return true;
}

bool MachineNode::setParameter(const ParameterDescriptor &parameter)
{
    const bool written = _impl->_control.setParameter(parameter);
    // The format shortens numbers for the log only: parameter 304 reads 'P304' and a value of
    // 12.34 reads '12.3', while the controller and the signal get the value itself.
    const QString text = QStringLiteral("Parameter 'P%1' with value '%2' in '[%3,%4]'.")
                                 .arg(QString::number(parameter.getNo(), 'g', 6))
                                 .arg(parameter.getValueAsPrimitiveType(), 0, 'f', 1)
                                 .arg(parameter.getValueMinAsPrimitiveType(), 0, 'f', 1)
                                 .arg(parameter.getValueMaxAsPrimitiveType(), 0, 'f', 1);
    if (written) {
        LogfileLogger::log(QStringLiteral("Setting parameter at machine succeeded. ") + text, LogLevel::INFO);
        // A refused or failed write changed nothing on the machine.
        emit parameterChanged(int(parameter.getNo()), parameter.getValueAsPrimitiveType());
    } else {
        LogfileLogger::log(QStringLiteral("Setting parameter at machine failed. ") + text, LogLevel::WARNING);
    }
    return written;
}

bool MachineNode::setMode(ControlMode mode)
{
    // A mode refused by the base class never reaches the controller. A write that fails after the
    // base accepted is not undone there; restoreModes() writes mode() again after the next
    // successful connection.
    if (!MachineNodeBase::setMode(mode))
        return false;
    const bool written = _impl->_control.setMode(mode);
    LogfileLogger::log(
            (written ? QStringLiteral("Set control mode to ") : QStringLiteral("Failed to set control mode to "))
                    + fromControlMode(mode),
            written ? LogLevel::INFO : LogLevel::WARNING);
    return written;
}

bool MachineNode::setRemoteMode(int remote)
{
    const bool written = _impl->_control.setRemoteMode(remote);
    if (written) {
        LogfileLogger::log(QStringLiteral("Setting of remote mode to '%1' succeeded").arg(remote), LogLevel::INFO);
        emit remoteChanged(remote);
    } else {
        LogfileLogger::log(QStringLiteral("Setting of remote mode to '%1' failed. I.e. 'MachineNode::setRemoteMode' "
                                          "returned 'false'")
                                   .arg(remote),
                           LogLevel::WARNING);
    }
    return written;
}

bool MachineNode::setDeveloperMode(int developer)
{
    const bool written = _impl->_control.setDeveloperMode(developer);
    // Written again after every reconnection, also when this write failed.
    _impl->_developerMode = developer;
    if (written) {
        LogfileLogger::log(QStringLiteral("Setting of developer mode to '%1' succeeded").arg(developer),
                           LogLevel::INFO);
    } else {
        LogfileLogger::log(QStringLiteral("Setting of developer mode to '%1' failed. I.e. "
                                          "'MachineNode::setDeveloperMode' returned 'false'")
                                   .arg(developer),
                           LogLevel::WARNING);
    }
    return written;
}

bool MachineNode::getFirmwareVersion(int &major, int &minor, int &patch)
{
    int version = 0;
    const bool read = _impl->_control.getFirmwareVersion(version);
    // A failed read leaves version at 0, so the three parts come out as 0.0.0 and only the return
    // value tells this from a real version.
    splitFirmware(version, major, minor, patch);
    return logged(read, "Getting firmware version", "getFirmwareVersion");
}

bool MachineNode::getFirmwareVersionSty(int &major, int &minor, int &patch)
{
    int version = 0;
    const bool read = _impl->_control.getFirmwareVersionSty(version);
    splitFirmware(version, major, minor, patch);
    return logged(read, "Getting safety firmware version", "getFirmwareVersionSty");
}

bool MachineNode::getLasalOsVersion(int &major, int &minor, int &patch)
{
    int version = 0;
    const bool read = _impl->_control.getLasalOsVersion(version);
    // Two digits, two digits, three digits: 1201015 is 12.1.15.
    major = (version / 100000) % 100;
    // For 1201015 the division gives 1201 and the remainder 1; the last three digits, 015, are
    // left for the patch.
    minor = (version / 1000) % 100;
    patch = version % 1000;
    return logged(read, "Getting lasal OS version", "getLasalOsVersion");
}

bool MachineNode::getReferencingState(int &state)
{
    return logged(_impl->_control.getReferencingState(state), "Getting referencing state", "getReferencingState");
}

bool MachineNode::moveElement(int element, int command)
{
    return logged(_impl->_control.moveElement(element, command), "Moving element", "moveElement");
}

// On failure the caller gets NR_OF_POSITIONS zeros and false, so the result must be checked before
// the values are used. handleMachineUpdates() does not come through here: it passes on the raw
// values and clears them on failure.
bool MachineNode::getElementPositions(std::vector<double> &positions)
{
    positions.assign(NR_OF_POSITIONS, 0.0);
    std::vector<int> raw;
    if (!_impl->_control.getElementPositions(raw)) {
        logFailed("Getting element positions", "getElementPositions");
        return false;
    }
    positions = positionsControlToSoftware(raw);
    return true;
}

bool MachineNode::setElementPosition(int position)
{
    return logged(_impl->_control.setElementPosition(position), "Setting element positions", "setElementPositions");
}

bool MachineNode::setElementPosition(const ParameterDescriptor &parameter, int element)
{
    // The target is written as a parameter first, and the move is sent only if that write
    // succeeded; otherwise the element would drive to whatever target was there before.
    return setParameter(parameter) && moveElement(element, moveToPosition);
}

bool MachineNode::getElementIncrements(std::vector<int> &increments)
{
    return logged(_impl->_control.getElementIncrements(increments), "Getting element increments",
                  "getElementIncrements");
}

bool MachineNode::sendJob(const std::vector<int> &job)
{
    // The controller's job block holds whole steps up to its limit; anything
    // else would be cut or written beyond it.
    if (!isJobVector(job)) {
        LogfileLogger::log(QStringLiteral("Job of %1 values refused: the machine takes the job mode and whole steps "
                                          "of %2 values, at most %3 values.")
                                   .arg(job.size())
                                   .arg(Globals::SIZE_OF_JOB)
                                   .arg(Globals::NR_OF_JOB_VALUES),
                           LogLevel::WARNING);
        logFailed("Sending job", "sendJob");
        return false;
    }
    // Called before the write and not taken back if sending fails, so false from here on does not
    // mean that the node still has its former job.
    setJob(job);
    return logged(_impl->_control.sendJob(job), "Sending job", "sendJob");
}

bool MachineNode::getCurrentProcess(int &step)
{
    return logged(_impl->_control.getCurrentProcess(step), "Getting current process", "getCurrentProcess");
}

bool MachineNode::setCurrentProcess(int step)
{
    if (_impl->_control.setCurrentProcess(step)) {
        qCInfo(machine_node).noquote() << QStringLiteral("Set current process to %1").arg(step);
        return true;
    }
    qCWarning(machine_node).noquote() << QStringLiteral("Failed to set current process to %1").arg(step);
    return false;
}

bool MachineNode::getDiagnosticState(diagnose::DiagnosticState &state)
{
    return logged(_impl->_control.getDiagnosticState(state), "Getting diagnostic state", "getDiagnosticState");
}

bool MachineNode::getDiagnosticInfo(diagnose::DiagnosticInfo &info)
{
    return logged(_impl->_control.getDiagnosticInfo(info), "Getting diagnostic info", "getDiagnosticInfo");
}

// Stores the copy for other threads, then lets the base class act. The lock ends before the base
// call because the mutex is not recursive: a getCurrentStatus() reached from there on this thread
// would deadlock.
void MachineNode::setStatus(MACHINE_STATUS status)
{
    {
        QMutexLocker lock(&_impl->_mutex);
        _impl->_status = status;
    }
    MachineNodeBase::setStatus(status);
}

MachineNodeBase::MACHINE_STATUS MachineNode::getCurrentStatus() const
{
    QMutexLocker lock(&_impl->_mutex);
    return _impl->_status;
}

bool MachineNode::isOnline() const
{
    return _impl->_control.isOnline();
}

// Goes straight to the library: unlike connectMachine() it neither initialises multithread support
// nor changes _connected.
bool MachineNode::goOnline()
{
    return _impl->_control.goOnline();
}

bool MachineNode::goOffline()
{
    return _impl->_control.goOffline();
}

bool MachineNode::getCpuStatus(int &status)
{
    return logged(_impl->_control.getCpuStatus(status), "Getting cpu status", "getCpuStatus");
}

bool MachineNode::getErrorState(diagnose::ErrorState &state)
{
    return logged(_impl->_control.getErrorState(state), "Getting error state", "getErrorState");
}

bool MachineNode::getAxesMessages(bool &available, std::vector<int> &messages)
{
    return logged(_impl->_control.getAxesMessages(available, messages), "Getting axes messages", "getAxesMessages");
}

// One tick of the polling. It collects the values into locals that start out as those of an
// offline machine, and publishes them at the end, so a tick without a link still reports a
// complete state.
void MachineNode::handleMachineUpdates()
{
    // While a connection attempt is on its way or the next one is due, the
    // controller is not polled; the attempt resumes the ticks.
    if (_impl->_workerBusy || _impl->_reconnectTimer->isActive())
        return;
    // With a count of 2 the tick goes on and tries to connect at once; from 3 on the ticks stop
    // and the timer takes over, so that attempts come at the reconnect interval. The count starts
    // afresh for the time after that.
    if (getCurrentStatus() == OFFLINE && getOfflineCounter() > 2) {
        resetOfflineCounter();
        stopStatusTimer();
        _impl->_reconnectTimer->start();
        return;
    }
    // Must come before the connection branches: connectInBackground() stops this timer again, and
    // starting it afterwards would let ticks run during the attempt.
    startStatusTimer();

    MACHINE_STATUS status = OFFLINE;
    int referencing = NOT_REFERENCED;
    std::vector<int> positions;
    bool messageAvailable = false;
    std::vector<int> messages(Globals::NR_OF_MESSAGES, 0);
    int step = -1;
    const ControlMode current = mode();
    const bool positionMode = current == REFERENCE || current == HAND || current == PROCESS;
    // Outside PROCESS no step runs; in it only a read that succeeds tells
    // the step, so a failed one leaves the reported step as it was.
    bool stepKnown = current != PROCESS;
    // Likewise a failed read of the messages leaves the shown message as it
    // is; without a link none is pending.
    bool messagesKnown = true;

    if (_impl->_connectPending) {
        connectInBackground(false);
    } else {
        diagnose::ErrorState error;
        // Both reads are made before either result is tested. The machine counts as ONLINE only if
        // both succeed and no error is reported; an error that was read correctly therefore also
        // leads to a reconnection.
        const bool errorRead = getErrorState(error);
        const bool referencingRead = getReferencingState(referencing);
        if (errorRead && referencingRead && !error.hasError()) {
            status = ONLINE;
            // A failed read reports no positions rather than a machine at zero.
            if (positionMode && !_impl->_control.getElementPositions(positions)) {
                logFailed("Getting element positions", "getElementPositions");
                positions.clear();
            }
            if (current == PROCESS)
                stepKnown = getCurrentProcess(step);
            messagesKnown = getAxesMessages(messageAvailable, messages);
        }
        // Drops the old link before connecting anew. The attempt's result is delivered through the
        // event loop, so its handler runs after this tick has published OFFLINE, not in between.
        if (status == OFFLINE)
            connectInBackground(true);
    }

    if (positionMode)
        updatePositions(positions);
    if (stepKnown)
        setCurrentProcessStatus(step);
    if (messagesKnown)
        setMessages(messageAvailable, messages);
    setStatus(status);
    // All three bits must be set: 7 and 15 count as referenced, 5 does not because the middle bit
    // is missing. Higher bits are masked out.
    setReferencingStatus((referencing & referencedBits) == referencedBits ? REFERENCED : NOT_REFERENCED);
}

void MachineNode::tryReconnecting()
{
    if (_impl->_workerBusy)
        return;
    LogfileLogger::log(QStringLiteral("Machine connection is lost. Trying to reconnect to machine ..."),
                       LogLevel::WARNING);
    // The flags are set before the worker starts because the finished handler chooses its path by
    // them. _initialConnection is false here, so the remembered developer mode is written, not 0.
    _impl->_workerBusy = true;
    _impl->_workerFromTimer = true;
    _impl->_initialConnection = false;
    _impl->_worker.setFuture(QtConcurrent::run([this] { return doReconnect(); }));
}

void MachineNode::onReconnectFinished(bool success)
{
    // The modes are written before the ticks resume. After a failure the status timer stays off
    // and only the reconnect timer runs, which leads back to tryReconnecting().
    if (success) {
        restoreModes();
        LogfileLogger::log(QStringLiteral("Reconnection successful. Starting machine communication."), LogLevel::INFO);
        startStatusTimer();
    } else {
        LogfileLogger::log(QStringLiteral("Reconnection failed. Starting new reconnection attempt."), LogLevel::INFO);
        _impl->_reconnectTimer->start();
    }
}

void MachineNode::setMessages(bool available, const std::vector<int> &messages)
{
    // A cleared message is told once, so that its display goes.
    if (available || _impl->_lastMessageFlag) {
        emit messageReceived(available, messages);
        emit diagnosticMessageReceived(messages);
    }
    // For the flags true, true, false, false the signals go out three times: for each pending
    // message and once for the clearing, then no more.
    _impl->_lastMessageFlag = available;
}

// Succeeds only if the error state can be read over the new link; its content is not judged here.
// The pending flag is cleared before that read, so if the read fails, later attempts drop the link
// first.
bool MachineNode::reconnectMachine()
{
    if (!connectMachine())
        return false;
    _impl->_connectPending = false;
    diagnose::ErrorState error;
    return getErrorState(error);
}

bool MachineNode::doReconnect()
{
    (void)disconnectMachine();
    // Tried even when going offline failed, as the result of the disconnect is ignored on purpose.
    return reconnectMachine();
}

void MachineNode::connectInBackground(bool dropFirst)
{
    // The ticks stay off until onConnectFinished() starts them again, whatever the result.
    stopStatusTimer();
    _impl->_workerBusy = true;
    _impl->_workerFromTimer = false;
    _impl->_initialConnection = !dropFirst;
    _impl->_worker.setFuture(
            QtConcurrent::run([this, dropFirst] { return dropFirst ? doReconnect() : reconnectMachine(); }));
}

void MachineNode::onConnectFinished(bool success)
{
    if (success)
        restoreModes();
    // Started after a failure too, unlike in onReconnectFinished(): the next ticks then find out
    // whether the machine is offline and whether it is time for the reconnect timer.
    startStatusTimer();
}

// Writes the developer mode and then the control mode to a freshly connected controller. Both
// setters log their own failure; nothing is retried here, and the connection still counts as made.
void MachineNode::restoreModes()
{
    // Read when the worker is back: a developer mode asked for meanwhile is
    // the one the controller must have.
    (void)setDeveloperMode(_impl->_initialConnection ? 0 : _impl->_developerMode);
    (void)setMode(mode());
}

} // namespace machine
