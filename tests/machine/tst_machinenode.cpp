/*
 * Runs a real MachineNode against a fake controller library and compares three things: the signals
 * the node emits, the lines it logs, and the calls and values that reached the controller. Each
 * test starts from a reset controller, and the tests step the polling by hand; only the OS update
 * tests let the status timer do it. A connection is made on a worker and shows in the status at
 * the tick after it, so connectNode() ticks twice. Faults are injected by function name and number
 * of calls to skip, so those numbers depend on the order of library calls in a tick or an update.
 * The job tests put a JobProcess on top of the node, and the update tests run on a second thread
 * while the main event loop keeps turning.
 */
#include "core/globals.h"
#include "core/pavriksettings.h"
#include "diagnose/diagnosticinfo.h"
#include "diagnose/diagnosticstate.h"
#include "diagnose/errorstate.h"
#include "job/jobnode.h"
#include "job/jobprocess.h"
#include "machine/machinenode.h"
#include "machine/machinenodefactory.h"
#include "machine/machinenodesimulator.h"
#include "machine/machinetracerecorder.h"
#include "material/material.h"
#include "parameter/parametercontainer.h"
#include "parameter/parameterdescriptor.h"
#include "fakecontroller/fakecontroller.h"
#include "operatorlog.h"
#include "testsupport/plainstep.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <memory>
#include <vector>

using machine::MachineNode;
using machine::MachineNodeBase;
using testsupport::plainStep;

// The controller node end to end: the real node over the real library
// wrapper, bound to the fake controller library that the settings name.

namespace {

// The variable names must match the strings the node asks the library for, since a test stages the
// next poll by writing to them and pollingFollowsTheMode() compares them with the logged reads.
const char *const errorDrives = "Drive_Interface1.Adress_Error_Drives";
const char *const referencingState = "Diagnostic_Interface1.Adress_ReferencingState";
const char *const positions = "Drive_Interface1.Adress_Get_Positions";
// The read side of the running step, counted from one: 2 means the node's step 1, and 0 becomes
// -1, which ends a job. The node writes a step to Drive_Interface1.Current_Process instead, so a
// write to this name plays the controller moving on by itself.
const char *const currentProcess = "Drive_Interface1.Adress_Current_Process";
const char *const axisMessage = "Diagnostic_Interface1.Adress_Axis_Message";
const char *const axisMessageValues = "Diagnostic_Interface1.Adress_aAxis_Message_Value";

// Short enough for a test, each long enough for what it waits for.
machine::ControllerTiming shortTiming()
{
    machine::ControllerTiming timing;
    timing.parameterReadPause = 0;
    timing.rebootWait = 2000;
    timing.rebootPoll = 5;
    timing.rebootDelay = 0;
    // Also the interval lostLinkIsRetried() expects on the reconnect timer; it must stay short,
    // because that test waits for at least two failed attempts.
    timing.reconnectInterval = 20;
    timing.firmwareReset = 0;
    timing.configsDeleted = 0;
    timing.configFile = 0;
    timing.projectFile = 0;
    timing.firmwareRestart = 0;
    // Shorter than the 300 ms boot that osUpdate() gives the fake, so the node starts polling
    // while the controller is still down and the waiting line gets logged.
    timing.osBoot = 150;
    timing.osPoll = 10;
    // As long as the default timeout of runOnUpdateThread(), so a test that expects this wait to
    // run out has to lower it first, as osUpdateFailures() does.
    timing.osTimeout = 10000;
    return timing;
}

// Finds the node's private timers by their object names, so renaming one in the node breaks these
// tests. findChild() gives null when no child has the name, and the callers dereference the result
// without a check.
QTimer *timer(const MachineNode &node, const char *name)
{
    return node.findChild<QTimer *>(QLatin1String(name));
}

// The lines of a level, in order.
QStringList ofLevel(const QStringList &lines, const QString &level)
{
    // Matches the bracketed level at the start of the line, so a level named inside a message does
    // not count: "[INFO] : ..." is kept for "INFO" and for nothing else.
    QStringList kept;
    for (const QString &line : lines)
        if (line.startsWith(QLatin1Char('[') + level + QLatin1Char(']')))
            kept << line;
    return kept;
}

// Failed reads log debug lines whose number depends on how many polls ran. Tests that only care
// about what an operator is told drop them here.
QStringList withoutDebug(const QStringList &lines)
{
    QStringList kept;
    for (const QString &line : lines)
        if (!line.startsWith(QLatin1String("[DEBUG]")))
            kept << line;
    return kept;
}

QStringList dataReads(const QStringList &calls)
{
    // Keeps the second word of each GetData line, the variable name, so a test can compare which
    // variables were polled and in which order, without the sizes or results.
    QStringList reads;
    for (const QString &call : calls)
        if (call.startsWith(QLatin1String("GetData")))
            reads << call.section(QLatin1Char(' '), 1, 1);
    return reads;
}

// Everything except the polling reads, in call order. Connection calls such as Online and Offline
// stay in, so an expected list has to name them too. IsOnline, LslGetObject and LslReadFromSvr are
// counted by the fake but do not show up in its log, which is why no expected list mentions them.
QStringList changesOnly(const QStringList &calls)
{
    QStringList changes;
    for (const QString &call : calls)
        if (!call.startsWith(QLatin1String("GetData")))
            changes << call;
    return changes;
}

// A file that cannot be opened is skipped silently; the test then fails later, where the content
// is missed.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

QSharedPointer<Material> sheet()
{
    auto material = QSharedPointer<Material>::create();
    material->setName(QStringLiteral("Steel"));
    material->setThickness(1.5);
    return material;
}

// Records the update signals in the order they arrive on the GUI thread.
class UpdateRecorder : public QObject
{
public:
    explicit UpdateRecorder(MachineNodeBase *node)
    {
        // Builds one slot per signal; the name is captured by value, since it has to outlive the
        // constructor. Signals that carry a result get a lambda of their own below, where a bool
        // prints as 1 or 0, as in "finished 1".
        const auto record = [this](const QString &name) { return [this, name] { _received << name; }; };
        connect(node, &MachineNodeBase::updateMachineOSStart, this, record(QStringLiteral("os start")));
        connect(node, &MachineNodeBase::updateMachineOSFinished, this,
                [this](bool success) { _received << QStringLiteral("os finished %1").arg(success); });
        connect(node, &MachineNodeBase::updateDeleteConfigStart, this, record(QStringLiteral("delete configs")));
        connect(node, &MachineNodeBase::updateDeleteConfigFinished, this, record(QStringLiteral("configs deleted")));
        connect(node, &MachineNodeBase::updateCopyConfigStart, this, record(QStringLiteral("copy configs")));
        connect(node, &MachineNodeBase::updateCopyConfigFinished, this, record(QStringLiteral("configs copied")));
        connect(node, &MachineNodeBase::updateDeleteIdxStart, this, record(QStringLiteral("delete project")));
        connect(node, &MachineNodeBase::updateDeleteIdxFinished, this, record(QStringLiteral("project deleted")));
        connect(node, &MachineNodeBase::updateCopyIdxStart, this, record(QStringLiteral("copy project")));
        connect(node, &MachineNodeBase::updateCopyIdxFinished, this, record(QStringLiteral("project copied")));
        connect(node, &MachineNodeBase::updateMachineFinished, this,
                [this](bool success) { _received << QStringLiteral("finished %1").arg(success); });
    }

    QStringList received() const { return _received; }

private:
    QStringList _received;
};

// Runs an update as the controller update thread does, the GUI thread's
// event loop turning meanwhile; true when it finished in time.
template<typename Update>
bool runOnUpdateThread(Update update, int timeout = 10000)
{
    // The callable may capture the caller's locals by reference, because the caller does not go on
    // until the thread has been waited for. Its result is to be read only after this function
    // returned true.
    std::unique_ptr<QThread> thread(QThread::create(update));
    thread->start();
    QElapsedTimer waited;
    waited.start();
    // qWait() processes events, which a plain wait() would not. The node's timers and the queued
    // signals live on this thread, and an OS update relies on the status ticks to notice that the
    // controller went away and came back.
    while (!thread->isFinished() && waited.elapsed() < timeout)
        QTest::qWait(5);
    // Joins the thread before the unique_ptr deletes it, and turns a timeout into false rather
    // than a hang.
    return thread->wait(1000);
}

} // namespace

// The tests share one fake controller, one settings object and one job node, and init() runs
// before each test and each data row. Of these, init() renews the controller and the settings; the
// job node is set anew by installJobNode().
class tst_MachineNode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void factoryTakesTheControllerWhenItLoads_data();
    void factoryTakesTheControllerWhenItLoads();
    void firstTickConnects();
    void connectingNeverBlocksTheGuiThread();
    void statusSums_data();
    void statusSums();
    void pollingFollowsTheMode_data();
    void pollingFollowsTheMode();
    void positionsBecomeSignals();
    void pendingMessagesAreTold();
    void failedMessageReadChangesNothing_data();
    void failedMessageReadChangesNothing();
    void refusedMultithreadSupportConnectsNot();
    void lostLinkIsRetried();
    void parameterArrays();
    void oneParameter_data();
    void oneParameter();
    void modesAreLogged();
    void failuresLogged_data();
    void failuresLogged();
    void currentProcessCountsFromOne();
    void versionsDecoded_data();
    void versionsDecoded();
    void cpuStatusTexts();
    void jobSentAndFollowed();
    void failedReadKeepsTheJob_data();
    void failedReadKeepsTheJob();
    void refusedStartStartsNothing_data();
    void refusedStartStartsNothing();
    void projectUpdate();
    void projectUpdateStopsAtFirstFailure_data();
    void projectUpdateStopsAtFirstFailure();
    void osUpdate();
    void osUpdateFailures_data();
    void osUpdateFailures();

private:
    std::unique_ptr<MachineNode> makeNode();
    // One status tick, and the connection attempt it may have handed to the
    // worker.
    void tick(MachineNode &node);
    void connectNode(MachineNode &node);
    // A node that ticks by its own timers every few milliseconds, connected.
    std::unique_ptr<MachineNode> tickingNode();
    // A connected node of the case and the job node, with a bending job's
    // mode and material, for a job runner.
    MachineNode *installJobNode();

    // Loaded from the same path as the node's library setting, so the process has one instance of
    // it: what a test writes here the node reads, and the calls the node makes appear in this log.
    FakeController _fake{QStringLiteral(FAKE_CONTROLLER_LIBRARY)};
    machine::MachineSettings _settings;
    // Before the fake controller goes: a node still speaks to it.
    std::unique_ptr<MachineNode> _jobMachine;
    job::JobNode _jobNode;
};

void tst_MachineNode::initTestCase()
{
    // Runs before the node is built for the first time, so nothing the tests write lands in the
    // user's real folders.
    testsupport::isolateStandardPaths();
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\nmachine.*.info=false"));
    // A failure in initTestCase() makes Qt Test skip all test functions, which is better than
    // every test failing on a controller that is not there.
    QVERIFY(_fake.isLoaded());
}

void tst_MachineNode::init()
{
    _fake.reset();
    // A fresh object, so a delay changed by one test, such as the 5 ms of tickingNode(), does not
    // reach the next.
    _settings = machine::MachineSettings();
    _settings.library = QStringLiteral(FAKE_CONTROLLER_LIBRARY);
    _settings.address = QStringLiteral("10.0.0.7");
    // Far apart and never due: the tests tick by hand.
    _settings.idleDelay = 60000;
    // Each delay differs from the others, so pollingFollowsTheMode() can tell from the interval
    // alone which of them the node picked.
    _settings.referenceDelay = 60001;
    _settings.handDelay = 60002;
    _settings.processDelay = 60003;
    _settings.diagnoseDelay = 60004;
}

std::unique_ptr<MachineNode> tst_MachineNode::makeNode()
{
    auto node = std::make_unique<MachineNode>(_settings);
    // Set before the first tick, so no connection or reconnect is ever started with the long
    // default pauses.
    node->setTiming(shortTiming());
    return node;
}

void tst_MachineNode::tick(MachineNode &node)
{
    // While a worker is connecting, neither timer runs; its report on the main thread starts one
    // of them again. Waiting for either therefore covers a tick that only polled, an attempt that
    // succeeded or failed, and the hand-over to the reconnect timer. Returning earlier would let a
    // test look at the node in the middle of an attempt.
    node.handleMachineUpdates();
    QTRY_VERIFY(timer(node, "statusTimer")->isActive() || timer(node, "reconnectTimer")->isActive());
}

void tst_MachineNode::connectNode(MachineNode &node)
{
    // The first tick finds no link and starts the connection; the second is the first to read over
    // it, and only then does the status become ONLINE.
    tick(node);
    tick(node);
    // A failed QCOMPARE leaves this helper but not the test that called it. The test is marked as
    // failed all the same, though its later checks still run.
    QCOMPARE(node.getCurrentStatus(), MachineNodeBase::ONLINE);
    // Leaves the tests a log that begins with their own calls. Only the text log is emptied:
    // callCount() keeps counting from the reset, so one Online call is already in it when a test
    // goes on.
    _fake.clearCallLog();
}

std::unique_ptr<MachineNode> tst_MachineNode::tickingNode()
{
    // Has to come before makeNode(), which hands the settings to the node's constructor.
    _settings.idleDelay = 5;
    auto node = makeNode();
    node->startStatusTimer();
    (void)QTest::qWaitFor([&node] { return node->getCurrentStatus() == MachineNodeBase::ONLINE; });
    // The result of the wait is ignored here; the callers check for ONLINE themselves, where a
    // failure stops the test.
    return node;
}

MachineNode *tst_MachineNode::installJobNode()
{
    auto owned = makeNode();
    MachineNode *node = owned.get();
    connectNode(*node);
    // The fixture owns the node and the test gets a plain pointer, valid until _jobMachine is
    // reset or replaced. If a check fails early, the local JobProcess goes with the test function
    // while the node it refers to still exists.
    _jobMachine = std::move(owned);
    _jobNode.setMode(Globals::EM_BEND);
    _jobNode.setMaterial(sheet());
    return node;
}

void tst_MachineNode::factoryTakesTheControllerWhenItLoads_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<bool>("controller");
    QTest::addRow("fake controller") << FAKE_CONTROLLER_LIBRARY << true;
    // Missing functions answer failure; the node still runs over the rest.
    QTest::addRow("partial library") << FAKE_PARTIAL_CONTROLLER_LIBRARY << true;
    QTest::addRow("missing") << "missing.so" << false;
    QTest::addRow("folder") << "" << false;
    QTest::addRow("no library") << "notes.so" << false;
}

void tst_MachineNode::factoryTakesTheControllerWhenItLoads()
{
    QFETCH(QString, library);
    QFETCH(bool, controller);
    testsupport::CaseDir dir;
    OperatorLog log(dir.path());
    writeFile(dir.filePath(QStringLiteral("notes.so")), "no library");
    // A relative name is resolved against the case's own folder. Left as it is, it could be looked
    // up in the system's library path, and the result would depend on the machine running the
    // test.
    const QString path = QFileInfo(library).isAbsolute() ? library : QDir(dir.path()).filePath(library);
    machine::MachineSettings settings;
    settings.library = path;

    const std::unique_ptr<MachineNodeBase> node = machine::createMachineNode(settings);
    // Both casts are checked, so the factory must return exactly the expected type and not null or
    // some third node.
    QCOMPARE(dynamic_cast<MachineNode *>(node.get()) != nullptr, controller);
    QCOMPARE(dynamic_cast<machine::MachineNodeSimulator *>(node.get()) != nullptr, !controller);
    const QStringList infos = ofLevel(log.take(), QStringLiteral("INFO"));
    if (controller) {
        // A partial library counts as loaded as well, so it must not produce the simulator notice
        // either.
        QCOMPARE(infos, QStringList());
    } else {
        QCOMPARE(infos, QStringList{QStringLiteral("[INFO] : Controller library '%1' not loaded. The machine "
                                                   "simulator stands in for the machine.")
                                            .arg(path)});
    }
}

void tst_MachineNode::firstTickConnects()
{
    testsupport::CaseDir dir;
    OperatorLog log(dir.path());
    auto node = makeNode();
    QSignalSpy status(node.get(), &MachineNodeBase::statusChanged);
    QSignalSpy online(node.get(), &MachineNodeBase::machineOnlineStatusChanged);
    QVERIFY(node->libraryLoaded());

    // The status is a sum of a link part, 1 for online or 2 for offline, and a referencing part,
    // 16 for not referenced or 32 for referenced. Each part is told when it changes: 2 comes
    // first, then 2 + 16 = 18. The connection itself is still under way on the worker, so this
    // tick reports offline even though the controller can be reached.
    node->handleMachineUpdates();
    QCOMPARE(status, (QList<QVariantList>{{2}, {18}}));
    QCOMPARE(online.count(), 2);
    QCOMPARE(online.last().first().value<MachineNodeBase::MACHINE_STATUS>(), MachineNodeBase::OFFLINE);
    // Polling waits for the connection on its worker.
    QTRY_VERIFY(timer(*node, "statusTimer")->isActive());
    QCOMPARE(withoutDebug(log.take()),
             (QStringList{QStringLiteral("[INFO] : Setting of developer mode to '0' succeeded"),
                          QStringLiteral("[INFO] : Set control mode to IDLE")}));
    // The order matters: multithread support is requested before the link is opened, and the
    // developer mode and control mode are written only once it is open.
    QCOMPARE(changesOnly(_fake.callLog()),
             (QStringList{QStringLiteral("SetMultiThreadSupport 1"), QStringLiteral("Online TCP:10.0.0.7"),
                          QStringLiteral("LslWriteToSvr Parameter_Interface1.Developer_Mode 0"),
                          QStringLiteral("LslWriteToSvr OP_Mode1.Machine_Mode 0")}));
    QVERIFY(node->machineAvailable());
    QVERIFY(node->configsDirectoryExists());

    status.clear();
    tick(*node);
    // Again one part at a time: the link turns online while referencing is still unknown, 1 + 16 =
    // 17, then the axes are found referenced, 1 + 32 = 33.
    QCOMPARE(status, (QList<QVariantList>{{17}, {33}}));
    QCOMPARE(node->machineOnlineStatus(), MachineNodeBase::ONLINE);
    QCOMPARE(timer(*node, "statusTimer")->interval(), node->delay(machine::IDLE));
    QCOMPARE(log.take(), QStringList());
}

void tst_MachineNode::connectingNeverBlocksTheGuiThread()
{
    testsupport::CaseDir dir;
    OperatorLog log(dir.path());
    auto node = makeNode();
    // Makes the library's Online call block until it is released, which stands for a controller
    // that takes long to answer.
    _fake.holdOnline(true);
    node->handleMachineUpdates();
    QTRY_VERIFY(_fake.onlineWaiting());
    QCOMPARE(node->getCurrentStatus(), MachineNodeBase::OFFLINE);

    // The GUI thread goes on while the worker waits for the controller: a
    // tick meanwhile starts no second attempt, and the screen's mode change
    // finds no link yet.
    node->handleMachineUpdates();
    QVERIFY(node->setMode(machine::HAND) == false);
    // The mode is kept although the write failed. That is what lets the worker's report write HAND
    // below instead of the IDLE the node began with.
    QCOMPARE(node->mode(), machine::HAND);
    QCOMPARE(withoutDebug(log.take()), QStringList{QStringLiteral("[WARNING] : Failed to set control mode to HAND")});

    // Has to be released before the test ends, as the worker is still inside the Online call.
    _fake.holdOnline(false);
    QTRY_VERIFY(timer(*node, "statusTimer")->isActive());
    QCOMPARE(_fake.callCount("Online"), 1);
    // The mode is written once the worker has reported back.
    QCOMPARE(withoutDebug(log.take()),
             (QStringList{QStringLiteral("[INFO] : Setting of developer mode to '0' succeeded"),
                          QStringLiteral("[INFO] : Set control mode to HAND")}));
    QCOMPARE(_fake.read("OP_Mode1.Machine_Mode"), int(machine::HAND));
}

void tst_MachineNode::statusSums_data()
{
    QTest::addColumn<int>("referencing");
    QTest::addColumn<int>("driveError");
    QTest::addColumn<int>("sum");
    // All three low bits must be set for "referenced": 7 and 15 have them and give 1 + 32 = 33,
    // while 6 lacks the lowest and gives 1 + 16 = 17. With a drive error the link part becomes 2,
    // so referenced axes give 2 + 32 = 34.
    QTest::addRow("referenced") << 7 << 0 << 33;
    QTest::addRow("more bits") << 15 << 0 << 33;
    QTest::addRow("one axis short") << 6 << 0 << 17;
    QTest::addRow("nothing referenced") << 0 << 0 << 17;
    // A drive error counts as a lost link.
    QTest::addRow("drive error") << 7 << 3 << 34;
}

void tst_MachineNode::statusSums()
{
    QFETCH(int, referencing);
    QFETCH(int, driveError);
    QFETCH(int, sum);
    auto node = makeNode();
    connectNode(*node);
    QVERIFY(_fake.write(referencingState, 0, referencing));
    QVERIFY(_fake.write(errorDrives, 0, driveError));
    QSignalSpy status(node.get(), &MachineNodeBase::statusChanged);
    tick(*node);
    // connectNode() has already brought the sum to 33, and an unchanged sum is not signalled, so
    // for these rows silence is the right answer.
    if (sum != 33)
        QCOMPARE(status.last().first().toInt(), sum);
    else
        QCOMPARE(status.count(), 0);
    int state = 0;
    QVERIFY(node->getReferencingState(state));
    QCOMPARE(state, referencing);
    if (driveError) {
        // Dropped and connected again, and again at the next tick.
        QCOMPARE(changesOnly(_fake.callLog()).mid(0, 3),
                 (QStringList{QStringLiteral("Offline"), QStringLiteral("SetMultiThreadSupport 1"),
                              QStringLiteral("Online TCP:10.0.0.7")}));
        tick(*node);
        // One Online from connectNode() and one from each of the two ticks. The drive error is
        // still set after reconnecting, so each tick drops the link again and the offline counter
        // reaches 2.
        QCOMPARE(_fake.callCount("Online"), 3);
        QCOMPARE(node->getOfflineCounter(), 2);
    }
}

void tst_MachineNode::pollingFollowsTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("reads");
    const QString error = QString::fromLatin1(errorDrives);
    const QString referencing = QString::fromLatin1(referencingState);
    const QString message = QString::fromLatin1(axisMessage);
    const QString position = QString::fromLatin1(positions);
    const QString step = QString::fromLatin1(currentProcess);
    // The error state comes first, since it decides whether the link counts as alive, then
    // referencing, then the message flag. The flag is not set in this test, so the message words
    // are not read.
    const QStringList plain{error, referencing, message};
    QTest::addRow("idle") << int(machine::IDLE) << plain;
    QTest::addRow("input") << int(machine::INPUT) << plain;
    QTest::addRow("diagnose") << int(machine::DIAGNOSE) << plain;
    QTest::addRow("configuration") << int(machine::CONFIGURATION) << plain;
    // The positions' signals ask for the running step too.
    QTest::addRow("reference") << int(machine::REFERENCE) << QStringList{error, referencing, position, message, step};
    QTest::addRow("hand") << int(machine::HAND) << QStringList{error, referencing, position, message, step};
    QTest::addRow("process") << int(machine::PROCESS) << QStringList{error, referencing, position, step, message, step};
}

void tst_MachineNode::pollingFollowsTheMode()
{
    QFETCH(int, mode);
    QFETCH(QStringList, reads);
    auto node = makeNode();
    connectNode(*node);
    QVERIFY(node->setMode(machine::ControlMode(mode)));
    // Setting a mode makes exactly one write and no read. The log is emptied afterwards so that
    // the next tick's reads stand alone.
    QCOMPARE(_fake.callLog(), QStringList{QStringLiteral("LslWriteToSvr OP_Mode1.Machine_Mode %1").arg(mode)});
    _fake.clearCallLog();
    tick(*node);
    QCOMPARE(dataReads(_fake.callLog()), reads);
    QTimer *status = timer(*node, "statusTimer");
    QCOMPARE(status->interval(), node->delay(machine::ControlMode(mode)));
    // The expected interval follows from the mode's number and the delays of init(): IDLE and
    // INPUT use 60000, and PROCESS, which is 4, gives 60000 + 4 - 1 = 60003, its own delay.
    // CONFIGURATION has none in init(), and the node polls it every 7 ms.
    QCOMPARE(status->interval(), mode == machine::CONFIGURATION ? 7 : mode <= 1 ? 60000 : 60000 + mode - 1);
    // In CONFIGURATION the timer is due again within milliseconds, unlike in the other modes, so
    // it is stopped before anything can turn the event loop.
    status->stop();
}

void tst_MachineNode::positionsBecomeSignals()
{
    testsupport::CaseDir dir;
    OperatorLog log(dir.path());
    auto node = makeNode();
    connectNode(*node);
    QVERIFY(node->setMode(machine::HAND));
    // Pairs of word index and raw value. Positions and the angle are stored as 1/10000 of the
    // signalled unit: 123400 becomes 12.34, 900000 becomes 90.0, and 1500000 and 1250000 become
    // 150.0 and 125.0. The words from 28 on are small codes and are not scaled.
    const QList<QPair<int, int>> raw{{0, 123400}, {4, 900000}, {8, 1500000}, {9, 1250000},
                                     {28, 3},     {29, 4},     {30, 1},      {31, 2}};
    for (const auto &value : raw)
        QVERIFY(_fake.write(positions, value.first, value.second));
    // The controller counts steps from one, so its step 2 is signalled as 1 below.
    QVERIFY(_fake.write(currentProcess, 0, 2));
    QSignalSpy positionsSpy(node.get(), &MachineNodeBase::positionsChanged);
    QSignalSpy backgauge(node.get(), &MachineNodeBase::backgaugeDistanceChanged);
    QSignalSpy angle(node.get(), &MachineNodeBase::bendingAngleChanged);
    QSignalSpy step(node.get(), &MachineNodeBase::bendingStepUpdated);
    QSignalSpy teachIn(node.get(), &MachineNodeBase::teachInEnabled);
    QSignalSpy lightBarrier(node.get(), &MachineNodeBase::lightBarrierStatus);
    tick(*node);
    QCOMPARE(positionsSpy.count(), 1);
    // The node reports all 32 words as one vector, with the separate signals derived from the same
    // read.
    QCOMPARE(positionsSpy.first().first().value<std::vector<double>>().size(), std::size_t(32));
    QCOMPARE(backgauge.first(), (QVariantList{150.0, 125.0}));
    QCOMPARE(angle.first().first().toDouble(), 90.0);
    QCOMPARE(step.first(), (QVariantList{4, 1}));
    QCOMPARE(teachIn.first().first().toBool(), true);
    QCOMPARE(lightBarrier.first().first().value<MachineNodeBase::LIGHT_BARRIER>(), MachineNodeBase::LB_GREEN);
    std::vector<double> read;
    QVERIFY(node->getElementPositions(read));
    QCOMPARE(read[0], 12.34);

    // A failed read is no machine standing at zero: only the empty report.
    log.take();
    positionsSpy.clear();
    backgauge.clear();
    // Skips two GetData calls and fails the third. In HAND the first two are the error state and
    // the referencing state, so it is the positions that fail; the link stays up because the error
    // state was read.
    _fake.failCall("GetData", 2, 1);
    tick(*node);
    // The empty vector is the sign for "not known". The derived signals stay silent, since any
    // value they carried would look like a real position.
    QCOMPARE(positionsSpy.count(), 1);
    QVERIFY(positionsSpy.first().first().value<std::vector<double>>().empty());
    QCOMPARE(backgauge.count(), 0);
    QCOMPARE(node->getCurrentStatus(), MachineNodeBase::ONLINE);
    QCOMPARE(log.take(), QStringList{QStringLiteral("[DEBUG] : Getting element positions failed. I.e. "
                                                    "'MachineNode::getElementPositions' returned 'false'.")});
}

void tst_MachineNode::pendingMessagesAreTold()
{
    auto node = makeNode();
    connectNode(*node);
    QSignalSpy messages(node.get(), &MachineNodeBase::messageReceived);
    QSignalSpy diagnostic(node.get(), &MachineNodeBase::diagnosticMessageReceived);
    tick(*node);
    QCOMPARE(messages.count(), 0);

    QVERIFY(_fake.write(axisMessage, 0, 1));
    QVERIFY(_fake.write(axisMessageValues, 0, 4711));
    tick(*node);
    tick(*node);
    // A pending message is told at every tick, not only when it appears: two ticks give two
    // signals.
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages.last().at(0).toBool(), true);
    QCOMPARE(messages.last().at(1).value<std::vector<int>>().at(0), 4711);
    QCOMPARE(diagnostic.count(), 2);

    // Cleared: told once more, then silence.
    QVERIFY(_fake.write(axisMessage, 0, 0));
    tick(*node);
    tick(*node);
    QCOMPARE(messages.count(), 3);
    QCOMPARE(messages.last().at(0).toBool(), false);
    // The cleared report carries ten zeros rather than the old words, so a receiver cannot show
    // the finished message again.
    QCOMPARE(messages.last().at(1).value<std::vector<int>>(), std::vector<int>(10, 0));
    QCOMPARE(diagnostic.count(), 3);
}

void tst_MachineNode::failedMessageReadChangesNothing_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("skip");
    // A tick in IDLE reads the error state, the referencing state, the
    // message flag and, while one is pending, the message words.
    QTest::addRow("IsOnline") << "IsOnline" << 2;
    for (const char *function : {"LslGetObject", "LslReadFromSvr", "GetData"}) {
        QTest::addRow("%s flag", function) << QString::fromLatin1(function) << 2;
        QTest::addRow("%s words", function) << QString::fromLatin1(function) << 3;
    }
}

void tst_MachineNode::failedMessageReadChangesNothing()
{
    QFETCH(QString, function);
    QFETCH(int, skip);
    const QByteArray name = function.toLatin1();
    auto node = makeNode();
    connectNode(*node);
    QSignalSpy messages(node.get(), &MachineNodeBase::messageReceived);
    QSignalSpy diagnostic(node.get(), &MachineNodeBase::diagnosticMessageReceived);
    QVERIFY(_fake.write(axisMessage, 0, 1));
    QVERIFY(_fake.write(axisMessageValues, 0, 4711));

    // No message of zeros while none was shown ...
    _fake.failCall(name.constData(), skip, 1);
    tick(*node);
    QCOMPARE(messages.count(), 0);
    QCOMPARE(diagnostic.count(), 0);
    tick(*node);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().at(1).value<std::vector<int>>().at(0), 4711);

    // ... and no clearing of the one shown.
    _fake.failCall(name.constData(), skip, 1);
    // The failed read must not look like a cleared flag. Had it done so, the node would have sent
    // a third kind of report, false with zeros, and the count would be 2.
    tick(*node);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(diagnostic.count(), 1);
}

void tst_MachineNode::refusedMultithreadSupportConnectsNot()
{
    testsupport::CaseDir dir;
    OperatorLog log(dir.path());
    auto node = makeNode();
    QSignalSpy status(node.get(), &MachineNodeBase::statusChanged);
    // Refuses the first request only, so the second attempt further down gets its support without
    // any change to the fake.
    _fake.failCall("SetMultiThreadSupport", 0, 1);
    tick(*node);
    // The refusal has to stop the attempt before Online is called, not after; a connection made
    // and dropped again would show up in this count.
    QCOMPARE(_fake.callCount("Online"), 0);
    QVERIFY(!_fake.isConnected());
    QCOMPARE(node->getCurrentStatus(), MachineNodeBase::OFFLINE);
    QVERIFY(!status.contains(QVariantList{17}) && !status.contains(QVariantList{33}));
    QCOMPARE(ofLevel(log.take(), QStringLiteral("WARNING")),
             QStringList{QStringLiteral("[WARNING] : Controller library refused multithread support. No connection "
                                        "is made.")});

    // The next attempt, with the support granted, connects.
    tick(*node);
    // Two ticks again, as in connectNode(): one to connect and one to read over the new link.
    tick(*node);
    QCOMPARE(node->getCurrentStatus(), MachineNodeBase::ONLINE);
}

void tst_MachineNode::lostLinkIsRetried()
{
    QCOMPARE(machine::ControllerTiming().reconnectInterval, 3000);
    // A node with the default timing, unlike those of makeNode(). The temporary lives until the
    // end of the full expression, so its timer is read before it goes.
    QCOMPARE(timer(MachineNode(_settings), "reconnectTimer")->interval(), 3000);

    testsupport::CaseDir dir;
    OperatorLog log(dir.path());
    auto node = makeNode();
    connectNode(*node);
    log.take();
    QSignalSpy status(node.get(), &MachineNodeBase::statusChanged);
    _fake.setReachable(false);
    for (int i = 1; i <= 3; ++i) {
        tick(*node);
        // Each of the first three ticks tries to connect at once and fails, and the counter goes
        // up by one each time. The status timer keeps running in between.
        QCOMPARE(node->getCurrentStatus(), MachineNodeBase::OFFLINE);
        QCOMPARE(node->getOfflineCounter(), i);
    }
    // Offline, and nothing read of the referencing either.
    QCOMPARE(status, (QList<QVariantList>{{34}, {18}}));
    // One from connectNode() and one from each of the three offline ticks; unlike the call log,
    // the count also includes attempts that failed.
    QCOMPARE(_fake.callCount("Online"), 1 + 3);

    // The fourth tick stops polling and hands over to the reconnect timer.
    node->handleMachineUpdates();
    QCOMPARE(node->getOfflineCounter(), 0);
    QVERIFY(!timer(*node, "statusTimer")->isActive());
    QVERIFY(timer(*node, "reconnectTimer")->isActive());
    QCOMPARE(timer(*node, "reconnectTimer")->interval(), 20);
    _fake.clearCallLog();
    // While the reconnect timer is in charge, a stray tick must not reach the library, or two
    // attempts could run side by side.
    node->handleMachineUpdates();
    QCOMPARE(_fake.callLog(), QStringList());

    const QString lost = QStringLiteral("[WARNING] : Machine connection is lost. Trying to reconnect to machine ...");
    const QString failed = QStringLiteral("[INFO] : Reconnection failed. Starting new reconnection attempt.");
    QStringList lines;
    // take() empties the log, so the lines are gathered over the retries; a single look would
    // rarely hold both failures.
    QTRY_VERIFY((lines += withoutDebug(log.take())).count(failed) >= 2);
    QCOMPARE(lines.mid(0, 4), (QStringList{lost, failed, lost, failed}));
    QVERIFY(!timer(*node, "statusTimer")->isActive());

    _fake.setReachable(true);
    QTRY_VERIFY(timer(*node, "statusTimer")->isActive());
    lines = withoutDebug(log.take());
    const QStringList reconnected{QStringLiteral("[INFO] : Setting of developer mode to '0' succeeded"),
                                  QStringLiteral("[INFO] : Set control mode to IDLE"),
                                  QStringLiteral("[INFO] : Reconnection successful. Starting machine communication.")};
    // Only the last three lines are compared, as further failed attempts may have been logged
    // before the controller could be reached again. The modes are written before success is
    // reported, so polling starts with the controller already in the right mode.
    QCOMPARE(lines.mid(lines.size() - 3), reconnected);
    status.clear();
    tick(*node);
    QCOMPARE(status, (QList<QVariantList>{{17}, {33}}));
}

void tst_MachineNode::parameterArrays()
{
    auto node = makeNode();
    ParameterContainer parameters;
    parameters.add(304, QStringLiteral("Length"), 3200, 1000, 6000, ParameterType::LENGTH, false);
    parameters.add(305, QStringLiteral("Type"), 2, 0, 9, ParameterType::DIGIT, false);
    QSignalSpy changed(node.get(), &MachineNodeBase::parameterChanged);

    // Offline: nothing written, nothing told, the container as it was.
    QVERIFY(!node->setParameters(parameters));
    // A failed read leaves the container's two entries alone, so a caller never loses its
    // parameters to a broken link.
    QVERIFY(!node->getParameters(parameters));
    QCOMPARE(parameters.size(), 2);
    QCOMPARE(changed.count(), 0);

    connectNode(*node);
    QVERIFY(node->setParameters(parameters));
    // The signal carries the caller's units, while the controller gets lengths multiplied by
    // 10000: 3200 is stored as 32000000 in word 304. A DIGIT is not scaled, so 2 stays 2.
    QCOMPARE(changed, (QList<QVariantList>{{304, 3200.0}, {305, 2.0}}));
    QCOMPARE(_fake.read("Parameter_Interface1.Adress_aParameter", 304), 32000000);
    ParameterContainer read;
    QVERIFY(node->getParameters(read));
    QCOMPARE(read.get(305).getValueAsPrimitiveType(), 2.0);
    // The container started empty, so this limit was filled in by the read. It is in machine
    // units: 6000 * 10000 = 60000000.
    QCOMPARE(read.get(304).getValueMaxAsPrimitiveType(), 60000000.0);
}

void tst_MachineNode::oneParameter_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("line");
    const QString range = QStringLiteral(" with value '2.5' in '[0.0,10.0]'.");
    QTest::addRow("340") << 340.0 << true
                         << QStringLiteral("[INFO] : Setting parameter at machine succeeded. Parameter 'P340'") + range;
    // The number is the same as in the row before, so the missing link is the only reason for the
    // refusal.
    QTest::addRow("offline") << 340.0 << false
                             << QStringLiteral("[WARNING] : Setting parameter at machine failed. Parameter 'P340'")
                                        + range;
    // A number with a fractional part has no place in the controller's array, which is indexed by
    // whole numbers, so it is refused although the link is up.
    QTest::addRow("sub-number") << 903.13 << true
                                << QStringLiteral("[WARNING] : Setting parameter at machine failed. Parameter "
                                                  "'P903.13'")
                                           + range;
    QTest::addRow("beyond the table") << 1000.0 << true
                                      << QStringLiteral("[WARNING] : Setting parameter at machine failed. Parameter "
                                                        "'P1000'")
                                                 + range;
    // The log shows at most six significant digits, so 123.456789 appears as P123.457.
    QTest::addRow("six digits") << 123.456789 << true
                                << QStringLiteral("[WARNING] : Setting parameter at machine failed. Parameter "
                                                  "'P123.457'")
                                           + range;
}

void tst_MachineNode::oneParameter()
{
    QFETCH(double, number);
    QFETCH(bool, online);
    QFETCH(QString, line);
    testsupport::CaseDir dir;
    auto node = makeNode();
    if (online)
        connectNode(*node);
    // Created after the connection, so the log holds nothing but the line of the call under test.
    OperatorLog log(dir.path());
    QSignalSpy changed(node.get(), &MachineNodeBase::parameterChanged);
    // The expected result is taken from the expected text, so a row cannot contradict itself; a
    // new row must keep the word "succeeded" for successful writes only.
    const bool written = line.contains(QLatin1String("succeeded"));
    const ParameterDescriptor parameter(number, QStringLiteral("P"), 2.5, 0, 10, ParameterType::LENGTH, false);

    QCOMPARE(node->setParameter(parameter), written);
    QCOMPARE(log.take(), QStringList{line});
    // Told only when the machine really took it.
    QCOMPARE(changed.count(), written ? 1 : 0);
    if (written)
        QCOMPARE(changed.first(), (QVariantList{int(number), 2.5}));

    // Written and then moved to, or neither.
    _fake.clearCallLog();
    QCOMPARE(node->setElementPosition(parameter, 256), written);
    const QStringList changes = changesOnly(_fake.callLog());
    // The command is one number made of the element 256 and the flag 0x400000: 4194304 + 256 =
    // 4194560. If the parameter was not written, no move may follow, or the element would go to
    // whatever target was there before.
    QCOMPARE(changes.contains(QStringLiteral("LslWriteToSvr Drive_Interface1.Move_Element 4194560")), written);
    QCOMPARE(changes.isEmpty(), !written);
}

void tst_MachineNode::modesAreLogged()
{
    testsupport::CaseDir dir;
    OperatorLog log(dir.path());
    auto node = makeNode();
    QSignalSpy remote(node.get(), &MachineNodeBase::remoteChanged);
    QVERIFY(!node->setRemoteMode(1));
    QVERIFY(!node->setMode(machine::HAND));
    // Listeners are told only about a remote mode the controller has accepted.
    QCOMPARE(remote.count(), 0);
    QCOMPARE(withoutDebug(log.take()),
             (QStringList{QStringLiteral("[WARNING] : Setting of remote mode to '1' failed. I.e. "
                                         "'MachineNode::setRemoteMode' returned 'false'"),
                          QStringLiteral("[WARNING] : Failed to set control mode to HAND")}));

    // The mode asked for while offline reaches the controller with the
    // connection.
    connectNode(*node);
    QCOMPARE(withoutDebug(log.take()),
             (QStringList{QStringLiteral("[INFO] : Setting of developer mode to '0' succeeded"),
                          QStringLiteral("[INFO] : Set control mode to HAND")}));
    QCOMPARE(_fake.read("OP_Mode1.Machine_Mode"), int(machine::HAND));

    QVERIFY(node->setRemoteMode(1));
    QCOMPARE(remote, (QList<QVariantList>{{1}}));
    QCOMPARE(log.take(), QStringList{QStringLiteral("[INFO] : Setting of remote mode to '1' succeeded")});
    // Not a control mode: refused before the controller is asked.
    QVERIFY(!node->setMode(machine::ControlMode(7)));
    QCOMPARE(node->mode(), machine::HAND);
    QCOMPARE(log.take(), QStringList());

    // A developer mode the controller did not take is still the one the
    // next connection writes.
    _fake.failCall("LslWriteToSvr", 0, 1);
    QVERIFY(!node->setDeveloperMode(5));
    QCOMPARE(log.take(), QStringList{QStringLiteral("[WARNING] : Setting of developer mode to '5' failed. I.e. "
                                                    "'MachineNode::setDeveloperMode' returned 'false'")});
    // A drive error counts as a lost link, so the next tick drops the connection and makes a new
    // one. That is the quickest way to see which modes a reconnection writes.
    QVERIFY(_fake.write(errorDrives, 0, 1));
    tick(*node);
    QCOMPARE(withoutDebug(log.take()),
             (QStringList{QStringLiteral("[INFO] : Setting of developer mode to '5' succeeded"),
                          QStringLiteral("[INFO] : Set control mode to HAND")}));
    QCOMPARE(_fake.read("Parameter_Interface1.Developer_Mode"), 5);
}

void tst_MachineNode::failuresLogged_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("line");
    // The position in this list is the operation number in the switch of failuresLogged(), so a
    // new text needs a case with the same number, and one inserted in the middle shifts all those
    // after it.
    const QStringList texts{
            QStringLiteral("Getting cpu status failed. I.e. 'MachineNode::getCpuStatus'"),
            QStringLiteral("Getting parameters failed. I.e. 'MachineNode::getParameters'"),
            QStringLiteral("Setting parameters failed. I.e. 'MachineNode::setParameters'"),
            QStringLiteral("Getting error state failed. I.e. 'MachineNode::getErrorState'"),
            QStringLiteral("Getting firmware version failed. I.e. 'MachineNode::getFirmwareVersion'"),
            QStringLiteral("Getting safety firmware version failed. I.e. 'MachineNode::getFirmwareVersionSty'"),
            QStringLiteral("Getting lasal OS version failed. I.e. 'MachineNode::getLasalOsVersion'"),
            QStringLiteral("Getting referencing state failed. I.e. 'MachineNode::getReferencingState'"),
            QStringLiteral("Moving element failed. I.e. 'MachineNode::moveElement'"),
            QStringLiteral("Getting element positions failed. I.e. 'MachineNode::getElementPositions'"),
            QStringLiteral("Setting element positions failed. I.e. 'MachineNode::setElementPositions'"),
            QStringLiteral("Getting element increments failed. I.e. 'MachineNode::getElementIncrements'"),
            QStringLiteral("Sending job failed. I.e. 'MachineNode::sendJob'"),
            QStringLiteral("Getting current process failed. I.e. 'MachineNode::getCurrentProcess'"),
            QStringLiteral("Getting axes messages failed. I.e. 'MachineNode::getAxesMessages'"),
            QStringLiteral("Getting diagnostic state failed. I.e. 'MachineNode::getDiagnosticState'"),
            QStringLiteral("Getting diagnostic info failed. I.e. 'MachineNode::getDiagnosticInfo'")};
    for (int i = 0; i < texts.size(); ++i)
        QTest::addRow("%s", qPrintable(texts.at(i).section(QLatin1Char(':'), -1).remove(QLatin1Char('\''))))
                << i << QStringLiteral("[DEBUG] : ") + texts.at(i) + QStringLiteral(" returned 'false'.");
}

void tst_MachineNode::failuresLogged()
{
    QFETCH(int, operation);
    QFETCH(QString, line);
    testsupport::CaseDir dir;
    // Never connected, so each of the operations fails for want of a link and has to say so with
    // one debug line.
    auto node = makeNode();
    OperatorLog log(dir.path());
    int number = 0;
    bool flag = false;
    std::vector<int> integers;
    std::vector<double> doubles;
    ParameterContainer parameters;
    diagnose::ErrorState error;
    diagnose::DiagnosticState state;
    diagnose::DiagnosticInfo info;
    // Starts as true, so an operation number without a case fails the check below instead of
    // passing unnoticed.
    bool done = true;
    switch (operation) {
    case 0: done = node->getCpuStatus(number); break;
    case 1: done = node->getParameters(parameters); break;
    case 2: done = node->setParameters(parameters); break;
    case 3: done = node->getErrorState(error); break;
    case 4: done = node->getFirmwareVersion(number, number, number); break;
    case 5: done = node->getFirmwareVersionSty(number, number, number); break;
    case 6: done = node->getLasalOsVersion(number, number, number); break;
    case 7: done = node->getReferencingState(number); break;
    case 8: done = node->moveElement(256, 0x400000); break;
    case 9: done = node->getElementPositions(doubles); break;
    case 10: done = node->setElementPosition(5); break;
    case 11: done = node->getElementIncrements(integers); break;
    // 26 values are the job mode and one step of 25, a size the node accepts. Otherwise the size
    // check would add a warning of its own and the log would hold two lines.
    case 12: done = node->sendJob(std::vector<int>(26, 0)); break;
    case 13: done = node->getCurrentProcess(number); break;
    case 14: done = node->getAxesMessages(flag, integers); break;
    case 15: done = node->getDiagnosticState(state); break;
    case 16: done = node->getDiagnosticInfo(info); break;
    }
    QVERIFY(!done);
    QCOMPARE(log.take(), QStringList{line});
}

void tst_MachineNode::currentProcessCountsFromOne()
{
    auto node = makeNode();
    QTest::ignoreMessage(QtWarningMsg, "Failed to set current process to 3");
    QVERIFY(!node->setCurrentProcess(3));
    connectNode(*node);
    QVERIFY(node->setCurrentProcess(3));
    // The node adds one on the way out and takes it off on the way in: step 3 is stored as 4 and
    // read back as 3.
    QCOMPARE(_fake.read("Drive_Interface1.Current_Process"), 4);
    int step = 0;
    QVERIFY(node->getCurrentProcess(step));
    QCOMPARE(step, 3);
}

void tst_MachineNode::versionsDecoded_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("parts");
    // Firmware numbers hold two decimal digits per part: 40312 splits into 4, 03 and 12.
    QTest::addRow("firmware") << "Diagnostic_Interface1.Adress_Firmware" << 40312 << QList<int>{4, 3, 12};
    QTest::addRow("safety firmware") << "Diagnostic_Interface1.Adress_Safety_Firmware" << 10203 << QList<int>{1, 2, 3};
    // The OS number keeps three digits for the last part: 1201015 splits into 12, 01 and 015.
    QTest::addRow("lasal OS") << "Diagnostic_Interface1.Adress_LasalOS" << 1201015 << QList<int>{12, 1, 15};
    // Only two digits per part: higher digits fall away.
    QTest::addRow("firmware overflow") << "Diagnostic_Interface1.Adress_Firmware" << 1234567 << QList<int>{23, 45, 67};
}

void tst_MachineNode::versionsDecoded()
{
    QFETCH(QString, variable);
    QFETCH(int, number);
    QFETCH(QList<int>, parts);
    auto node = makeNode();
    const auto read = [&node, &variable](int &a, int &b, int &c) {
        if (variable.endsWith(QLatin1String("LasalOS")))
            return node->getLasalOsVersion(a, b, c);
        if (variable.contains(QLatin1String("Safety")))
            return node->getFirmwareVersionSty(a, b, c);
        return node->getFirmwareVersion(a, b, c);
    };
    // Set to 9 so that the zeros checked next can only come from the failed call, which clears its
    // outputs instead of leaving them as they were.
    int a = 9, b = 9, c = 9;
    QVERIFY(!read(a, b, c));
    QCOMPARE((QList<int>{a, b, c}), (QList<int>{0, 0, 0}));
    connectNode(*node);
    QVERIFY(_fake.write(qPrintable(variable), 0, number));
    QVERIFY(read(a, b, c));
    QCOMPARE((QList<int>{a, b, c}), parts);
}

void tst_MachineNode::cpuStatusTexts()
{
    auto node = makeNode();
    int cpu = 0;
    connectNode(*node);
    // Pairs of the controller's code and the status it maps to. Codes outside 1 to 3 give UNKNOWN,
    // at both ends of the range.
    const QList<QPair<int, MachineNodeBase::MACHINE_STATUS>> statuses{{1, MachineNodeBase::ONLINE},
                                                                      {2, MachineNodeBase::OFFLINE},
                                                                      {3, MachineNodeBase::ERROR},
                                                                      {0, MachineNodeBase::UNKNOWN},
                                                                      {9, MachineNodeBase::UNKNOWN}};
    for (const auto &status : statuses) {
        _fake.setCpuStatus(status.first);
        QVERIFY(node->getCpuStatus(cpu));
        QCOMPARE(cpu, status.first);
        QCOMPARE(MachineNode::asEnum(cpu), status.second);
    }
    QCOMPARE(MachineNode::asString(MachineNodeBase::UNKNOWN), QStringLiteral("UNKNOWN"));
    QCOMPARE(MachineNode::asString(MachineNodeBase::ONLINE), QStringLiteral("ONLINE"));
    QCOMPARE(MachineNode::asString(MachineNodeBase::OFFLINE), QStringLiteral("OFFLINE"));
    QCOMPARE(MachineNode::asString(MachineNodeBase::ERROR), QStringLiteral("ERROR"));
    // 3 is the controller's code for an error but not the value of a named status, so it has no
    // text. A raw code has to pass through asEnum() before asString().
    QCOMPARE(MachineNode::asString(MachineNodeBase::MACHINE_STATUS(3)), QString());
}

void tst_MachineNode::jobSentAndFollowed()
{
    testsupport::CaseDir dir;
    OperatorLog log(dir.path());
    MachineNode *node = installJobNode();
    auto runner = std::make_unique<job::JobProcess>(*node, _jobNode);
    runner->connectSignals();
    QSignalSpy updated(runner.get(), &job::JobProcess::bendingStepUpdated);
    QSignalSpy finished(runner.get(), &job::JobProcess::jobFinished);
    QSignalSpy process(node, &MachineNodeBase::processChanged);
    // The runner starts from IDLE.
    QCOMPARE(_fake.callLog(), QStringList{QStringLiteral("LslWriteToSvr OP_Mode1.Machine_Mode 0")});
    _fake.clearCallLog();

    QVERIFY(runner->init(Globals::JOB_BEND, {plainStep(1), plainStep(2)}, 2.0, 0.0));
    // The size is in bytes: the job mode and two steps of 25 values make 51 integers, and 51 * 4 =
    // 204.
    QCOMPARE(changesOnly(_fake.callLog()),
             QStringList{QStringLiteral("SetData Drive_Interface1.Adress_Program_Value 204")});
    QCOMPARE(_fake.read("Drive_Interface1.Adress_Program_Value", 0), int(Globals::JOB_BEND));
    // The second step's left back gauge, in machine units.
    QCOMPARE(_fake.read("Drive_Interface1.Adress_Program_Value", 1 + 25 + 4), 1020000);

    _fake.clearCallLog();
    QVERIFY(runner->startJobAtTask(0));
    // The step goes out before the mode, so the controller already knows where to begin when it
    // enters PROCESS. Task 0 is its step 1, and PROCESS is mode 4.
    QCOMPARE(changesOnly(_fake.callLog()),
             (QStringList{QStringLiteral("LslWriteToSvr Drive_Interface1.Current_Process 1"),
                          QStringLiteral("LslWriteToSvr OP_Mode1.Machine_Mode 4")}));
    tick(*node);
    QCOMPARE(process, (QList<QVariantList>{{0}}));
    // The runner was started at this step, so the first report of it is no news.
    QCOMPARE(updated.count(), 0);

    // The controller moves on to the second step, then ends the job.
    QVERIFY(_fake.write(currentProcess, 0, 2));
    tick(*node);
    QCOMPARE(updated, (QList<QVariantList>{{1}}));
    // The controller's 0 is read as step -1, which the runner takes as the end of the job; it then
    // sets the node to INPUT.
    QTest::ignoreMessage(QtWarningMsg, "Job finished due to invalid process = -1");
    QVERIFY(_fake.write(currentProcess, 0, 0));
    tick(*node);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(node->mode(), machine::INPUT);
    QCOMPARE(_fake.read("OP_Mode1.Machine_Mode"), int(machine::INPUT));

    // A vector that is no job never reaches the controller.
    log.take();
    _fake.clearCallLog();
    // One whole step above the limit: the machine takes 1 + 120 * 25 = 3001 values, and this is 1
    // + 121 * 25 = 3026. The 27 below is short enough but leaves one value over after a whole
    // step.
    const std::size_t oversized = 1 + 121 * Globals::SIZE_OF_JOB;
    QVERIFY(!node->sendJob(std::vector<int>(oversized, 1)));
    QVERIFY(!node->sendJob(std::vector<int>(27, 1)));
    QCOMPARE(changesOnly(_fake.callLog()), QStringList());
    const QString refused = QStringLiteral("[WARNING] : Job of %1 values refused: the machine takes the job mode and "
                                           "whole steps of 25 values, at most 3001 values.");
    const QString failed
            = QStringLiteral("[DEBUG] : Sending job failed. I.e. 'MachineNode::sendJob' returned 'false'.");
    QCOMPARE(log.take(), (QStringList{refused.arg(oversized), failed, refused.arg(27), failed}));

    // The runner holds a reference to the node, so it has to go first.
    runner.reset();
    _jobMachine.reset();
}

void tst_MachineNode::failedReadKeepsTheJob_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("skip");
    // A tick in PROCESS reads six values (error, referencing, positions, step,
    // messages, step), each through these four calls.
    for (const QString &function : {QStringLiteral("IsOnline"), QStringLiteral("LslGetObject"),
                                    QStringLiteral("LslReadFromSvr"), QStringLiteral("GetData")})
        for (int skip = 0; skip < 6; ++skip)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(function).arg(skip))) << function << skip;
}

void tst_MachineNode::failedReadKeepsTheJob()
{
    QFETCH(QString, function);
    QFETCH(int, skip);
    const QByteArray name = function.toLatin1();
    MachineNode *node = installJobNode();
    auto runner = std::make_unique<job::JobProcess>(*node, _jobNode);
    runner->connectSignals();
    QVERIFY(runner->init(Globals::JOB_BEND, {plainStep(1), plainStep(2)}, 2.0, 0.0));
    QVERIFY(runner->startJobAtTask(0));
    QVERIFY(_fake.write(currentProcess, 0, 2));
    tick(*node);
    // The job has to be past its first step, so that a fall back to 0 would be noticed as well as
    // an early end.
    QCOMPARE(runner->currentTaskIndex(), 1);
    QSignalSpy finished(runner.get(), &job::JobProcess::jobFinished);
    QSignalSpy process(node, &MachineNodeBase::processChanged);
    _fake.clearCallLog();

    // The count is taken before the fault is armed. Afterwards it must have grown by more than
    // skip, which proves that the failing call was really reached; a tick that makes fewer calls
    // would otherwise pass without testing anything.
    const int before = _fake.callCount(name.constData());
    _fake.failCall(name.constData(), skip, 1);
    tick(*node);
    QVERIFY(_fake.callCount(name.constData()) > before + skip);
    // Nothing ended, nothing written but what a reconnection restores.
    QCOMPARE(finished.count(), 0);
    QCOMPARE(runner->getState(), int(job::JobProcess::RUNNING));
    QCOMPARE(runner->currentTaskIndex(), 1);
    QCOMPARE(process.count(), 0);
    // Mode 1 is INPUT, which the runner sets when a job ends. A reconnection may write modes too,
    // but it has to restore PROCESS.
    QVERIFY(!_fake.callLog().contains(QStringLiteral("LslWriteToSvr OP_Mode1.Machine_Mode 1")));
    QCOMPARE(_fake.read("OP_Mode1.Machine_Mode"), int(machine::PROCESS));

    // Only a read that succeeds tells the end.
    tick(*node);
    QCOMPARE(finished.count(), 0);
    QTest::ignoreMessage(QtWarningMsg, "Job finished due to invalid process = -1");
    QVERIFY(_fake.write(currentProcess, 0, 0));
    tick(*node);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(_fake.read("OP_Mode1.Machine_Mode"), int(machine::INPUT));

    runner.reset();
    _jobMachine.reset();
}

void tst_MachineNode::refusedStartStartsNothing_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("skip");
    QTest::addColumn<QString>("refusal");
    // A start writes the step, then the mode, each through these three calls.
    const QString step = QStringLiteral("[ERROR] : Job process could not set process at machine.");
    const QString mode = QStringLiteral("[ERROR] : Job process could not set the machine to process mode.");
    for (const char *function : {"IsOnline", "LslGetObject", "LslWriteToSvr"}) {
        // A skip of 0 fails the write of the step and 1 that of the mode, each with its own
        // refusal text. If a start ever made another call before these, the numbers would have to
        // move.
        QTest::addRow("%s step", function) << QString::fromLatin1(function) << 0 << step;
        QTest::addRow("%s mode", function) << QString::fromLatin1(function) << 1 << mode;
    }
}

void tst_MachineNode::refusedStartStartsNothing()
{
    QFETCH(QString, function);
    QFETCH(int, skip);
    QFETCH(QString, refusal);
    const QByteArray name = function.toLatin1();
    testsupport::CaseDir dir;
    OperatorLog log(dir.path());
    MachineNode *node = installJobNode();
    auto runner = std::make_unique<job::JobProcess>(*node, _jobNode);
    QVERIFY(runner->init(Globals::JOB_BEND, {plainStep(1), plainStep(2)}, 2.0, 0.0));
    // Drops the lines of connecting and preparing, so only those of the start are looked at.
    log.take();

    _fake.failCall(name.constData(), skip, 1);
    QVERIFY(!runner->startJobAtTask(0));
    QCOMPARE(ofLevel(log.take(), QStringLiteral("ERROR")), QStringList{refusal});
    QCOMPARE(_fake.read("OP_Mode1.Machine_Mode"), int(machine::IDLE));
    // Not even a reconnection hands the refused mode to the controller.
    QCOMPARE(node->mode(), machine::IDLE);

    // The job stays ready for the next start.
    QVERIFY(runner->startJobAtTask(0));
    QCOMPARE(_fake.read("OP_Mode1.Machine_Mode"), int(machine::PROCESS));

    runner.reset();
    _jobMachine.reset();
}

void tst_MachineNode::projectUpdate()
{
    testsupport::CaseDir dir;
    OperatorLog log(dir.path());
    const QString folder = dir.filePath(QStringLiteral("update"));
    QVERIFY(QDir().mkpath(folder));
    writeFile(folder + QStringLiteral("/project.idx"), "new index");
    writeFile(folder + QStringLiteral("/project.lob"), "new program");
    // Both .lcf and .LCF are taken, mixed spellings are not. The order of transfer ignores case,
    // so a.lcf goes before B.LCF, although plain character order would put the capital first.
    writeFile(folder + QStringLiteral("/B.LCF"), "axes");
    writeFile(folder + QStringLiteral("/a.lcf"), "drives");
    writeFile(folder + QStringLiteral("/c.Lcf"), "neither spelling");
    writeFile(folder + QStringLiteral("/notes.txt"), "not for the controller");
    auto node = makeNode();
    connectNode(*node);
    UpdateRecorder recorder(node.get());
    bool result = false;
    // The lambda writes to result on the other thread; it is read only after the thread has been
    // joined.
    QVERIFY(runOnUpdateThread([&] { result = node->updateMachine(folder); }));
    QVERIFY(result);
    QTRY_COMPARE(recorder.received(), (QStringList{QStringLiteral("delete configs"), QStringLiteral("configs deleted"),
                                                   QStringLiteral("copy configs"), QStringLiteral("configs copied"),
                                                   QStringLiteral("delete project"), QStringLiteral("project deleted"),
                                                   QStringLiteral("copy project"), QStringLiteral("project copied"),
                                                   QStringLiteral("finished 1")}));
    // The firmware is reset before any file is touched and restarted only when all are in place.
    // The reboot flag comes last, since the link does not outlive the reboot. Both project files
    // are deleted before either is sent.
    QCOMPARE(changesOnly(_fake.callLog()),
             (QStringList{QStringLiteral("SetCommand 3"), QStringLiteral("LslFileDelete C:\\configs 2"),
                          QStringLiteral("LslFileTransferMakeDir C:\\configs 4"),
                          QStringLiteral("LslFileTransfer %1/a.lcf C:\\configs\\a.lcf 4").arg(folder),
                          QStringLiteral("LslFileTransfer %1/B.LCF C:\\configs\\B.LCF 4").arg(folder),
                          QStringLiteral("LslFileDelete C:\\lslwork\\project.idx 0"),
                          QStringLiteral("LslFileDelete C:\\lslwork\\project.lob 0"),
                          QStringLiteral("LslFileTransfer %1/project.idx C:\\lslwork\\project.idx 4").arg(folder),
                          QStringLiteral("LslFileTransfer %1/project.lob C:\\lslwork\\project.lob 4").arg(folder),
                          QStringLiteral("SetCommand 4"),
                          QStringLiteral("LslWriteToSvr Diagnostic_Interface1.reboot_CPU 1")}));
    QCOMPARE(_fake.file(QStringLiteral("C:\\configs\\a.lcf")), QByteArray("drives"));
    QCOMPARE(_fake.file(QStringLiteral("C:\\configs\\B.LCF")), QByteArray("axes"));
    // Null, not merely empty, means that the file does not exist: the whole directory was deleted,
    // not just overwritten by the new files.
    QVERIFY(_fake.file(QStringLiteral("C:\\configs\\machine.lcf")).isNull());
    QCOMPARE(_fake.file(QStringLiteral("C:\\lslwork\\project.idx")), QByteArray("new index"));
    QCOMPARE(_fake.file(QStringLiteral("C:\\lslwork\\project.lob")), QByteArray("new program"));
    QCOMPARE(ofLevel(log.take(), QStringLiteral("ERROR")), QStringList());
}

void tst_MachineNode::projectUpdateStopsAtFirstFailure_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("phases");
    const QString prefix = QStringLiteral("[ERROR] : Controller update failed ");
    // Each phase ends with its finishing signal even when it failed, so a listener can close
    // whatever it opened at the start. Only the final "finished 0" tells the failure.
    const QStringList deleting{QStringLiteral("delete configs"), QStringLiteral("configs deleted")};
    const QStringList copying
            = deleting + QStringList{QStringLiteral("copy configs"), QStringLiteral("configs copied")};
    const QStringList projectDeleting
            = copying + QStringList{QStringLiteral("delete project"), QStringLiteral("project deleted")};
    const QStringList all
            = projectDeleting + QStringList{QStringLiteral("copy project"), QStringLiteral("project copied")};
    // The faults up to 3 are found before the first phase, and a refused reset comes before it
    // too, so they report no phase at all.
    QTest::addRow("empty folder") << 0 << prefix + "as '%1/project.idx' is missing." << QStringList();
    QTest::addRow("no folder") << 1 << prefix + "as update folder '%1' is missing." << QStringList();
    QTest::addRow("no program") << 2 << prefix + "as '%1/project.lob' is missing." << QStringList();
    QTest::addRow("offline") << 3 << prefix + "as machine is offline." << QStringList();
    QTest::addRow("reset refused") << 4 << prefix + "at resetting of firmware." << QStringList();
    QTest::addRow("configs kept") << 5 << prefix + "at deletion of 'configs' directory." << deleting;
    QTest::addRow("controller gone") << 6 << prefix + "at transfer of 'b.lcf'." << copying;
    QTest::addRow("index not sent") << 7 << prefix + "at transfer of 'project.idx'." << all;
    QTest::addRow("program kept") << 8 << prefix + "at deletion of 'project.lob'." << projectDeleting;
    QTest::addRow("restart refused") << 9 << prefix + "at restarting of firmware." << all;
    QTest::addRow("reboot refused") << 10 << prefix + "at rebooting of firmware." << all;
}

void tst_MachineNode::projectUpdateStopsAtFirstFailure()
{
    QFETCH(int, fault);
    QFETCH(QString, error);
    QFETCH(QStringList, phases);
    testsupport::CaseDir dir;
    const QString folder = dir.filePath(QStringLiteral("update"));
    QVERIFY(QDir().mkpath(folder));
    if (fault != 0) {
        writeFile(folder + QStringLiteral("/project.idx"), "new index");
        if (fault != 2)
            writeFile(folder + QStringLiteral("/project.lob"), "new program");
        writeFile(folder + QStringLiteral("/a.lcf"), "drives");
        writeFile(folder + QStringLiteral("/b.lcf"), "axes");
    }
    // Fault 1 points at a folder that was never created; the files in the real one play no part
    // then.
    const QString path = fault == 1 ? folder + QStringLiteral("/missing") : folder;
    auto node = makeNode();
    if (fault != 3)
        connectNode(*node);
    switch (fault) {
    case 4: _fake.failCall("SetCommand", 0, 1); break;
    case 5: _fake.failCall("LslFileDelete", 0, 1); break;
    // Drops the link at the second transfer: a.lcf goes through and b.lcf does not.
    case 6: _fake.dropLinkAt("LslFileTransfer", 1); break;
    // Two configuration files are sent first, so skipping two transfers hits project.idx.
    case 7: _fake.failCall("LslFileTransfer", 2, 1); break;
    // The deletions are the configs directory, project.idx and project.lob, so skipping two hits
    // the last.
    case 8: _fake.failCall("LslFileDelete", 2, 1); break;
    // The first SetCommand is the reset, the second the restart.
    case 9: _fake.failCall("SetCommand", 1, 1); break;
    // Armed after connecting, which also writes through this function; within the update the first
    // such write is the reboot flag.
    case 10: _fake.failCall("LslWriteToSvr", 0, -1); break;
    }
    OperatorLog log(dir.path());
    UpdateRecorder recorder(node.get());
    bool result = true;
    QVERIFY(runOnUpdateThread([&] { result = node->updateMachine(path); }));
    QVERIFY(!result);
    QTRY_COMPARE(recorder.received(), phases + QStringList{QStringLiteral("finished 0")});
    // Only texts with a place marker get the path, since QString::arg() prints a warning when
    // there is none to replace.
    QCOMPARE(ofLevel(log.take(), QStringLiteral("ERROR")),
             QStringList{error.contains(QLatin1String("%1")) ? error.arg(path) : error});
    // Nothing after the failing step reached the controller.
    const QStringList changes = changesOnly(_fake.callLog());
    if (fault <= 3)
        QCOMPARE(changes, QStringList());
    // The fake logs only calls that succeeded, so the refused restart of fault 9 is absent and
    // just the reboot failure has it.
    QCOMPARE(changes.contains(QStringLiteral("SetCommand 4")), fault == 10);
    QCOMPARE(_fake.read("Diagnostic_Interface1.reboot_CPU"), 0);
    // Below 7 the update stops before it deletes the project files, so the controller keeps its
    // old program. With fault 9 all transfers were done and the new one is in place.
    if (fault < 7)
        QCOMPARE(_fake.file(QStringLiteral("C:\\lslwork\\project.lob")), QByteArray("old program"));
    if (fault == 9)
        QCOMPARE(_fake.file(QStringLiteral("C:\\lslwork\\project.lob")), QByteArray("new program"));
}

void tst_MachineNode::osUpdate()
{
    testsupport::CaseDir dir;
    OperatorLog log(dir.path());
    // The fake takes the number at the start of the image as its OS version: 1301020 splits into
    // 13, 01 and 020.
    writeFile(dir.filePath(QStringLiteral("lasal.img")), "1301020 image");
    // Longer than osBoot, 150 ms, so the controller is still away when the node first looks for
    // it.
    _fake.setBootMillis(300);
    auto node = tickingNode();
    QCOMPARE(node->getCurrentStatus(), MachineNodeBase::ONLINE);
    UpdateRecorder recorder(node.get());
    _fake.clearCallLog();
    bool result = false;
    QVERIFY(runOnUpdateThread([&] { result = node->updateMachineOs(dir.path(), QStringLiteral("lasal.img")); }));
    QVERIFY(result);
    QTRY_COMPARE(recorder.received(), (QStringList{QStringLiteral("os start"), QStringLiteral("os finished 1")}));
    // The status timer runs during this update, so its connection calls can appear anywhere in the
    // log. The test looks for single entries and their order instead of comparing the whole list.
    const QStringList changes = changesOnly(_fake.callLog());
    QVERIFY(changes.contains(QStringLiteral("LslDownloadOS %1/lasal.img").arg(dir.path())));
    // The check above has shown the download to be there; without it, indexOf() would give -1 and
    // the comparison with 0 could mislead.
    QCOMPARE(changes.indexOf(QStringLiteral("LslBootOSImage")),
             changes.indexOf(QStringLiteral("LslDownloadOS %1/lasal.img").arg(dir.path())) + 1);
    const QStringList lines = log.take();
    QVERIFY(lines.contains(QStringLiteral("[INFO] : Lasal OS update started.")));
    // The status ticks found the booting controller offline meanwhile.
    QVERIFY(lines.contains(QStringLiteral("[INFO] : Waiting for lasal reboot. Status: 2")));
    QCOMPARE(ofLevel(lines, QStringLiteral("ERROR")), QStringList());
    // The controller came back with the new system.
    int a = 0, b = 0, c = 0;
    QTRY_VERIFY(node->getLasalOsVersion(a, b, c));
    QCOMPARE((QList<int>{a, b, c}), (QList<int>{13, 1, 20}));
}

void tst_MachineNode::osUpdateFailures_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("error");
    QTest::addRow("no image") << 0 << "[ERROR] : Lasal OS update failed as image file '%1/lasal.img' is missing.";
    QTest::addRow("offline") << 1 << "[ERROR] : Lasal OS update failed as machine is offline.";
    QTest::addRow("download refused") << 2 << "[ERROR] : Controller update failed at downloading of OS.";
    QTest::addRow("boot refused") << 3 << "[ERROR] : Controller update failed at booting of OS.";
    QTest::addRow("never back") << 4 << "[ERROR] : Lasal OS update failed as machine did not come back online.";
}

void tst_MachineNode::osUpdateFailures()
{
    QFETCH(int, fault);
    QFETCH(QString, error);
    testsupport::CaseDir dir;
    if (fault != 0)
        writeFile(dir.filePath(QStringLiteral("lasal.img")), "1301020 image");
    auto node = tickingNode();
    QCOMPARE(node->getCurrentStatus(), MachineNodeBase::ONLINE);
    machine::ControllerTiming timing = shortTiming();
    // Far below the 10 seconds runOnUpdateThread() waits, so the controller that never returns
    // ends in the node's own timeout and not in the test's.
    timing.osTimeout = 300;
    node->setTiming(timing);
    switch (fault) {
    case 1: _fake.setReachable(false); break;
    case 2: _fake.failCall("LslDownloadOS", 0, 1); break;
    case 3: _fake.failCall("LslBootOSImage", 0, 1); break;
    // A negative boot time stands for a controller that does not come back.
    case 4: _fake.setBootMillis(-1); break;
    }
    OperatorLog log(dir.path());
    UpdateRecorder recorder(node.get());
    bool result = true;
    QVERIFY(runOnUpdateThread([&] { result = node->updateMachineOs(dir.path(), QStringLiteral("lasal.img")); }));
    QVERIFY(!result);
    // Start and finish are signalled for every fault, even a missing image. This differs from
    // updateMachine(), which reports no phase when its first checks fail.
    QTRY_COMPARE(recorder.received(), (QStringList{QStringLiteral("os start"), QStringLiteral("os finished 0")}));
    const QStringList lines = log.take();
    QCOMPARE(ofLevel(lines, QStringLiteral("ERROR")),
             QStringList{error.contains(QLatin1String("%1")) ? error.arg(dir.path()) : error});
    QVERIFY(lines.contains(QStringLiteral("[INFO] : Lasal OS update started.")));
    // A download that failed is never booted.
    QCOMPARE(_fake.callCount("LslBootOSImage"), fault >= 3 ? 1 : 0);
}

// Runs with a QCoreApplication and needs no display; the "GUI thread" of these tests is simply the
// main thread with its event loop.
QTEST_GUILESS_MAIN(tst_MachineNode)
#include "tst_machinenode.moc"
