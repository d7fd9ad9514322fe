/*
 * Calls `MachineControl` operations and checks what reaches the fake controller library: the call
 * log gives order, variable and byte count, and the fake's memory gives the values. Each test
 * starts from a reset fake and mostly takes its control from `connectedControl()`, which clears
 * the log after connecting so that only the tested calls remain. Calls are then made to fail at
 * chosen points, to show what a caller's variables hold afterwards and which later calls are left
 * out.
 */
#include "core/pavriksettings.h"
#include "diagnose/diagnosticinfo.h"
#include "diagnose/diagnosticstate.h"
#include "diagnose/errorstate.h"
#include "machine/machinecontrol.h"
#include "parameter/parametercontainer.h"
#include "parameter/parameterdescriptor.h"
#include "fakecontroller/fakecontroller.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using machine::MachineControl;

// The variable layer against the fake controller: which variable each
// operation reads or writes, in which order, and what a failed call leaves.

namespace {

const QString values = QStringLiteral("Parameter_Interface1.Adress_aParameter");
const QString minimums = QStringLiteral("Parameter_Interface1.Adress_aParameter_min");
const QString maximums = QStringLiteral("Parameter_Interface1.Adress_aParameter_max");

// Lengths reach the controller multiplied by 10000, so a value of 2.5 is found there as 25000 and
// a maximum of 10 as 100000.
ParameterDescriptor lengthParameter(double number, double value, double minimum, double maximum)
{
    return ParameterDescriptor(number, QStringLiteral("P"), value, minimum, maximum, ParameterType::LENGTH, false);
}

// Drops the reads and keeps the rest in order, both SetData blocks and writes to single servers.
QStringList writesOnly(const QStringList &calls)
{
    QStringList writes;
    for (const QString &call : calls)
        if (!call.startsWith(QLatin1String("GetData")))
            writes << call;
    return writes;
}

} // namespace

machine::MachineSettings fakeSettings()
{
    machine::MachineSettings settings;
    settings.library = QStringLiteral(FAKE_CONTROLLER_LIBRARY);
    settings.address = QStringLiteral("10.0.0.7");
    return settings;
}

class tst_MachineControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void connection();
    void offlineOperationsTouchNothing();
    void directWrites_data();
    void directWrites();
    void currentProcessCountsFromOne();
    void parameterArraysBothWays();
    void failedParameterReadLeavesContainer_data();
    void failedParameterReadLeavesContainer();
    void oneParameterHasOneSlot_data();
    void oneParameterHasOneSlot();
    void axesMessagesOnlyWhenPending();
    void failedMessageReadIsNoMessage_data();
    void failedMessageReadIsNoMessage();
    void refusedMultithreadSupportRefusesInit();
    void jobIsOneBlock();
    void failedReadsHandOverPresets();
    void controllerFiles();
    void rebootWaitsForTheController();

private:
    // A control connected to the fake (unless told otherwise), pauses off.
    std::unique_ptr<MachineControl> connectedControl(bool online = true);

    // One fake serves all test functions, so its memory, log and planned failures would carry over
    // without the reset in `init()`. It is given the same library as the controls, which is how it
    // sees their calls.
    FakeController _fake{QStringLiteral(FAKE_CONTROLLER_LIBRARY)};
};

void tst_MachineControl::initTestCase()
{
    testsupport::isolateStandardPaths();
    // A failure here makes Qt Test skip the test functions, which could do nothing without the
    // library.
    QVERIFY(_fake.isLoaded());
}

void tst_MachineControl::init()
{
    _fake.reset();
}

std::unique_ptr<MachineControl> tst_MachineControl::connectedControl(bool online)
{
    auto control = std::make_unique<MachineControl>(fakeSettings());
    machine::ControllerTiming timing;
    // Pauses are removed to keep the tests quick. The reboot wait stays above zero, so that giving
    // up after it can be tested: 50 with a poll of 5 allows about ten questions.
    timing.parameterReadPause = 0;
    timing.rebootDelay = 0;
    timing.rebootPoll = 5;
    timing.rebootWait = 50;
    control->setTiming(timing);
    if (online) {
        (void)control->init();
        // QVERIFY cannot be used here because it returns without a value, so a failed connection
        // is reported as a warning and shows up in the calling test.
        if (!control->goOnline())
            qWarning("fake controller refused the connection");
    }
    // Removes the entries for multithread support and going online; the tests compare the log as a
    // whole.
    _fake.clearCallLog();
    return control;
}

void tst_MachineControl::connection()
{
    MachineControl control(fakeSettings());
    QVERIFY(control.libraryLoaded());
    QCOMPARE(control.connectionString(), QStringLiteral("TCP:10.0.0.7"));
    QVERIFY(!control.isOnline());
    QVERIFY(control.init());
    QVERIFY(control.goOnline());
    QVERIFY(control.isOnline());
    // Multithread support is requested before the connection is opened, and the connection string
    // gets its "TCP:" prefix from the control.
    QCOMPARE(_fake.callLog(),
             (QStringList{QStringLiteral("SetMultiThreadSupport 1"), QStringLiteral("Online TCP:10.0.0.7")}));
    int cpu = 0;
    QVERIFY(control.getCpuStatus(cpu));
    QCOMPARE(cpu, 1);
    // A status outside 1 to 3 is handed out as the controller sent it.
    _fake.setCpuStatus(9);
    QVERIFY(control.getCpuStatus(cpu));
    QCOMPARE(cpu, 9);
    QVERIFY(control.goOffline());
    QVERIFY(!control.isOnline());
    QVERIFY(!control.getCpuStatus(cpu));

    // Being offline after `goOffline()` is not enough to refuse a connection, so the fake is made
    // unreachable first.
    _fake.setReachable(false);
    QVERIFY(!control.goOnline());
}

void tst_MachineControl::offlineOperationsTouchNothing()
{
    auto control = connectedControl(false);
    ParameterContainer parameters;
    // A parameter with a valid slot, so that the refusals below come from being offline and not
    // from the number.
    parameters.set(lengthParameter(340, 2.5, 0, 10));
    int number = 5;
    bool available = true;
    std::vector<int> vector(10, 3);
    diagnose::ErrorState error;
    diagnose::DiagnosticState state;
    diagnose::DiagnosticInfo info;
    // The entries share the variables above by reference, and each must return false without help
    // from the library.
    const std::vector<std::function<bool()>> operations{
            [&] { return control->getParameters(parameters); },
            [&] { return control->setParameters(parameters); },
            [&] { return control->setParameter(parameters.get(340)); },
            [&] { return control->setMode(3); },
            [&] { return control->setRemoteMode(1); },
            [&] { return control->setDeveloperMode(1); },
            [&] { return control->getErrorState(error); },
            [&] { return control->getFirmwareVersion(number); },
            [&] { return control->getFirmwareVersionSty(number); },
            [&] { return control->getLasalOsVersion(number); },
            [&] { return control->getReferencingState(number); },
            [&] { return control->moveElement(256, 0x400000); },
            [&] { return control->getElementPositions(vector); },
            [&] { return control->setElementPosition(12); },
            [&] { return control->getElementIncrements(vector); },
            [&] { return control->sendJob(std::vector<int>(26, 1)); },
            [&] { return control->setCurrentProcess(2); },
            [&] { return control->getCurrentProcess(number); },
            [&] { return control->getAxesMessages(available, vector); },
            [&] { return control->getDiagnosticState(state); },
            [&] { return control->getDiagnosticInfo(info); },
    };
    // The index is the failure text, since the entries carry no name of their own.
    for (std::size_t i = 0; i < operations.size(); ++i)
        QVERIFY2(!operations[i](), qPrintable(QString::number(i)));
    QCOMPARE(parameters.size(), 1);
    // The error state reads -1 after the refused call, not 0, so it cannot pass for a controller
    // reporting error 0.
    QCOMPARE(error.code(), -1);
    // Looking up a variable's address is not in the call log, so it is counted separately.
    QCOMPARE(_fake.callCount("LslGetObject"), 0);
    QCOMPARE(_fake.callLog(), QStringList());
}

void tst_MachineControl::directWrites_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("written");
    // Steps count from 0 in the program and from 1 on the controller: step 0 is written as 1.
    QTest::addRow("current process") << 0 << "LslWriteToSvr Drive_Interface1.Current_Process 1";
    // Element and command travel in one number: 256 with 0x400000, which is 4194304, gives
    // 4194560.
    QTest::addRow("move element") << 1 << "LslWriteToSvr Drive_Interface1.Move_Element 4194560";
    QTest::addRow("control mode") << 2 << "LslWriteToSvr OP_Mode1.Machine_Mode 4";
    QTest::addRow("remote mode") << 3 << "LslWriteToSvr Parameter_Interface1.Remote_Mode 1";
    QTest::addRow("developer mode") << 4 << "LslWriteToSvr Parameter_Interface1.Developer_Mode 2";
    QTest::addRow("position adjustment") << 5 << "SetData Drive_Interface1.Adress_Position_Adjust 4";
}

void tst_MachineControl::directWrites()
{
    QFETCH(int, operation);
    QFETCH(QString, written);
    auto control = connectedControl();
    bool done = false;
    switch (operation) {
    case 0: done = control->setCurrentProcess(0); break;
    case 1: done = control->moveElement(256, 0x400000); break;
    case 2: done = control->setMode(4); break;
    case 3: done = control->setRemoteMode(1); break;
    case 4: done = control->setDeveloperMode(2); break;
    case 5: done = control->setElementPosition(-15); break;
    }
    QVERIFY(done);
    QCOMPARE(_fake.callLog(), QStringList{written});
    // The log entry of a SetData call shows the size, 4 bytes, and not the value. The value is
    // therefore read back from the fake, which also shows that the sign survives.
    if (operation == 5)
        QCOMPARE(_fake.read("Drive_Interface1.Adress_Position_Adjust"), -15);

    // The second argument is the number of calls let through first, the third how many then fail;
    // -1 keeps them failing. Two of the operations below use LslWriteToSvr, so a single failure
    // would not do.
    _fake.failCall("LslWriteToSvr", 0, -1);
    _fake.failCall("SetData", 0, -1);
    QVERIFY(!control->setCurrentProcess(0) && !control->setMode(4) && !control->setElementPosition(1));
}

void tst_MachineControl::currentProcessCountsFromOne()
{
    auto control = connectedControl();
    // Starts at a value the read cannot give here, so the -1 must have been written by it. The
    // controller holds 0 at this point, and 0 - 1 is -1.
    int step = 7;
    QVERIFY(control->getCurrentProcess(step));
    QCOMPARE(step, -1);
    QVERIFY(_fake.write("Drive_Interface1.Adress_Current_Process", 0, 1));
    QVERIFY(control->getCurrentProcess(step));
    QCOMPARE(step, 0);
    // The controller program runs the step it is told to continue at.
    QVERIFY(control->setCurrentProcess(4));
    // Step 4 goes out as 5 and comes back as 5 - 1 = 4, so the two shifts cancel out.
    QVERIFY(control->getCurrentProcess(step));
    QCOMPARE(step, 4);
}

void tst_MachineControl::parameterArraysBothWays()
{
    auto control = connectedControl();
    ParameterContainer parameters;
    parameters.set(lengthParameter(340, 2.5, 0, 10));
    parameters.set(lengthParameter(903, 1, -5, 5));
    // A sub-number has no slot of its own on the controller.
    parameters.set(lengthParameter(903.13, 7, 0, 9));
    QVERIFY(control->setParameters(parameters));
    // Each block is 1000 slots of 4 bytes. The limits and their change notice go out before the
    // values, so the new limits are known when the values arrive.
    QCOMPARE(_fake.callLog(),
             (QStringList{QStringLiteral("SetData %1 4000").arg(minimums),
                          QStringLiteral("SetData %1 4000").arg(maximums),
                          QStringLiteral("LslWriteToSvr Parameter_Interface1.Min_Max_Change 1"),
                          QStringLiteral("SetData %1 4000").arg(values),
                          QStringLiteral("LslWriteToSvr Parameter_Interface1.Parameter_Change 2000")}));
    QCOMPARE(_fake.read(qPrintable(values), 340), 25000);
    QCOMPARE(_fake.read(qPrintable(maximums), 340), 100000);
    // Parameter 903 must keep its own 10000; had 903.13 been written to the same slot, 70000 would
    // stand here.
    QCOMPARE(_fake.read(qPrintable(values), 903), 10000);
    QCOMPARE(_fake.read(qPrintable(minimums), 903), -50000);

    ParameterContainer read;
    QVERIFY(control->getParameters(read));
    // Reading fills the container with all 1000 slots, whether or not it held the parameter
    // before.
    QCOMPARE(read.size(), 1000);
    // The container was empty, so the value stays in the controller's unit: 25000 and not 2.5.
    QCOMPARE(read.get(340).getValueAsPrimitiveType(), 25000.0);
    QCOMPARE(read.get(903).getValueMinAsPrimitiveType(), -50000.0);
    QCOMPARE(read.get(904).getValueAsPrimitiveType(), 0.0);

    // Every write only after the one before succeeded.
    _fake.clearCallLog();
    // The third write, the notice about the limits, fails once. The two limit blocks before it are
    // the only writes left in the log, and the values are never sent.
    _fake.failCall("LslWriteToSvr", 0, 1);
    QVERIFY(!control->setParameters(parameters));
    QCOMPARE(writesOnly(_fake.callLog()).size(), 2);
}

void tst_MachineControl::failedParameterReadLeavesContainer_data()
{
    QTest::addColumn<int>("failingBlock");
    QTest::addRow("values") << 0;
    QTest::addRow("lower limits") << 1;
    QTest::addRow("upper limits") << 2;
}

void tst_MachineControl::failedParameterReadLeavesContainer()
{
    QFETCH(int, failingBlock);
    auto control = connectedControl();
    // A mark in another slot: were the values taken over before the limits had been read,
    // parameter 5 would appear in the container.
    QVERIFY(_fake.write(qPrintable(values), 5, 42));
    ParameterContainer parameters;
    parameters.set(lengthParameter(340, 2.5, 0, 10));
    // The row number is the number of blocks let through, so 1 passes the values and fails the
    // lower limits.
    _fake.failCall("GetData", failingBlock, 1);
    QVERIFY(!control->getParameters(parameters));
    QCOMPARE(parameters.size(), 1);
    // The old 2.5 must still be there, seen as 25000 in the controller's unit.
    QCOMPARE(parameters.get(340).getValueAsMachineType(), 25000);
    // No block is read after the failing one.
    QCOMPARE(_fake.callCount("GetData"), failingBlock + 1);
}

void tst_MachineControl::oneParameterHasOneSlot_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QStringList>("calls");
    // The offset is in bytes, 4 per slot: slot 340 gives "+1360" and slot 999 gives "+3996". Slot
    // 0 has no suffix in the log. The last notice names the slot, where writing the whole table
    // sends 2000.
    const auto slotWrites = [](int slot) {
        const QString offset = slot ? QStringLiteral("+%1").arg(4 * slot) : QString();
        return QStringList{QStringLiteral("SetData %1%2 4").arg(minimums, offset),
                           QStringLiteral("SetData %1%2 4").arg(maximums, offset),
                           QStringLiteral("LslWriteToSvr Parameter_Interface1.Min_Max_Change 1"),
                           QStringLiteral("SetData %1%2 4").arg(values, offset),
                           QStringLiteral("LslWriteToSvr Parameter_Interface1.Parameter_Change %1").arg(slot)};
    };
    QTest::addRow("340") << 340.0 << slotWrites(340);
    QTest::addRow("first") << 0.0 << slotWrites(0);
    QTest::addRow("last") << 999.0 << slotWrites(999);
    // An empty list stands for a refusal: the call must return false and write nothing. 1000 is
    // the first number past the table.
    QTest::addRow("sub-number") << 903.13 << QStringList();
    QTest::addRow("beyond the table") << 1000.0 << QStringList();
    QTest::addRow("negative") << -1.0 << QStringList();
}

void tst_MachineControl::oneParameterHasOneSlot()
{
    QFETCH(double, number);
    QFETCH(QStringList, calls);
    auto control = connectedControl();
    QCOMPARE(control->setParameter(lengthParameter(number, 2.5, 0, 10)), !calls.isEmpty());
    QCOMPARE(_fake.callLog(), calls);
    if (!calls.isEmpty()) {
        // Only whole numbers get this far, so the conversion loses nothing.
        const int slot = int(number);
        QCOMPARE(_fake.read(qPrintable(values), slot), 25000);
        QCOMPARE(_fake.read(qPrintable(minimums), slot), 0);
        QCOMPARE(_fake.read(qPrintable(maximums), slot), 100000);
    }
}

void tst_MachineControl::axesMessagesOnlyWhenPending()
{
    auto control = connectedControl();
    // Both variables start with values that differ from the expected result, which separates "set
    // to false" from "left alone" for the flag and shows that the messages stay as they were.
    bool available = true;
    std::vector<int> messages(10, 5);
    QVERIFY(control->getAxesMessages(available, messages));
    QVERIFY(!available);
    QCOMPARE(messages, std::vector<int>(10, 5));
    // The flag alone is read, 4 bytes; with no message pending the ten words are not fetched.
    QCOMPARE(_fake.callLog(), QStringList{QStringLiteral("GetData Diagnostic_Interface1.Adress_Axis_Message 4")});

    QVERIFY(_fake.write("Diagnostic_Interface1.Adress_Axis_Message", 0, 1));
    // Index 9 is the last of the ten words, so a block read too short would miss it.
    QVERIFY(_fake.write("Diagnostic_Interface1.Adress_aAxis_Message_Value", 9, 1234));
    QVERIFY(control->getAxesMessages(available, messages));
    QVERIFY(available);
    QCOMPARE(messages[9], 1234);
    // The 5 from before is gone: a pending message replaces the whole list, not just the words
    // that are set.
    QCOMPARE(messages[0], 0);

    // The flag on the controller is still 1, yet after a failed read the caller must not be told
    // of a message.
    _fake.failCall("GetData", 0, 1);
    QVERIFY(!control->getAxesMessages(available, messages));
    QVERIFY(!available);
}

void tst_MachineControl::failedMessageReadIsNoMessage_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("skip");
    // The flag is read first, then the words.
    QTest::addRow("IsOnline") << "IsOnline" << 0;
    // Reading a variable passes through these three calls, and each can fail. A skip of 0 hits the
    // flag, a skip of 1 lets the flag through and hits the words.
    for (const char *function : {"LslGetObject", "LslReadFromSvr", "GetData"}) {
        QTest::addRow("%s flag", function) << QString::fromLatin1(function) << 0;
        QTest::addRow("%s words", function) << QString::fromLatin1(function) << 1;
    }
}

void tst_MachineControl::failedMessageReadIsNoMessage()
{
    QFETCH(QString, function);
    QFETCH(int, skip);
    auto control = connectedControl();
    QVERIFY(_fake.write("Diagnostic_Interface1.Adress_Axis_Message", 0, 1));
    QVERIFY(_fake.write("Diagnostic_Interface1.Adress_aAxis_Message_Value", 0, 4711));
    // Fails one call only, so the second attempt below meets a working controller.
    _fake.failCall(qPrintable(function), skip, 1);
    bool available = true;
    std::vector<int> messages(10, 5);
    QVERIFY(!control->getAxesMessages(available, messages));
    QVERIFY(!available);

    // The failed attempt must not use up the message: asked again, the control still delivers
    // 4711.
    QVERIFY(control->getAxesMessages(available, messages));
    QVERIFY(available);
    QCOMPARE(messages[0], 4711);
}

void tst_MachineControl::refusedMultithreadSupportRefusesInit()
{
    MachineControl control(fakeSettings());
    // The refusal holds for one call, and the same control can be initialised afterwards.
    _fake.failCall("SetMultiThreadSupport", 0, 1);
    QVERIFY(!control.init());
    QVERIFY(control.init());
}

void tst_MachineControl::jobIsOneBlock()
{
    auto control = connectedControl();
    // 101 values of 4 bytes make the 404 in the log; the last one, at index 100, is 100 * 3 = 300.
    std::vector<int> job(101);
    for (std::size_t i = 0; i < job.size(); ++i)
        job[i] = int(i) * 3;
    QVERIFY(control->sendJob(job));
    QCOMPARE(_fake.callLog(), QStringList{QStringLiteral("SetData Drive_Interface1.Adress_Program_Value 404")});
    QCOMPARE(_fake.read("Drive_Interface1.Adress_Program_Value", 100), 300);

    // The largest job fills the controller's block; one more value does not
    // fit it, and a block beyond the library's 16-bit byte count is never cut.
    QVERIFY(control->sendJob(std::vector<int>(3001, 1)));
    QVERIFY(!control->sendJob(std::vector<int>(3002, 1)));
    _fake.clearCallLog();
    // 16384 values are 65536 bytes, one more than 16 bits can hold; cut to 16 bits the count would
    // be 0. The empty log shows that nothing was sent.
    QVERIFY(!control->sendJob(std::vector<int>(16384, 1)));
    QCOMPARE(_fake.callLog(), QStringList());
}

void tst_MachineControl::failedReadsHandOverPresets()
{
    auto control = connectedControl();
    // Non-zero values, so that the presets checked further down cannot be mistaken for what the
    // controller holds.
    QVERIFY(_fake.write("Drive_Interface1.Adress_Error_Drives", 0, 17));
    QVERIFY(_fake.write("Diagnostic_Interface1.Adress_aboolDiagnostic", 0, 1));
    diagnose::ErrorState error;
    QVERIFY(control->getErrorState(error));
    QCOMPARE(error.code(), 17);
    diagnose::DiagnosticState state;
    QVERIFY(control->getDiagnosticState(state));
    QVERIFY(state.getSignal(diagnose::DiagnosticSignal::DIAGNOSTIC_SIGNAL_IDX(1)).getValue());

    // From here on each GetData call fails, which the four reads below need.
    _fake.failCall("GetData", 0, -1);
    QVERIFY(!control->getErrorState(error));
    QCOMPARE(error.code(), -1);
    QVERIFY(!control->getDiagnosticState(state));
    // The signal was true after the good read, so a failed one must clear it and not leave the old
    // state standing.
    QVERIFY(!state.getSignal(diagnose::DiagnosticSignal::DIAGNOSTIC_SIGNAL_IDX(1)).getValue());
    std::vector<int> positions(3, 8);
    QVERIFY(!control->getElementPositions(positions));
    // The list comes back with 32 zeros although 3 values went in: a failed read sets the size as
    // well as the contents.
    QCOMPARE(positions, std::vector<int>(32, 0));
    int version = 5;
    QVERIFY(!control->getFirmwareVersion(version));
    QCOMPARE(version, 0);
}

void tst_MachineControl::controllerFiles()
{
    testsupport::CaseDir dir;
    auto control = connectedControl();
    QVERIFY(control->directoryExists(QStringLiteral("C:\\configs")));
    QVERIFY(!control->directoryExists(QStringLiteral("C:\\nothing")));
    // Every lookup that found something is closed again.
    QCOMPARE(_fake.callCount("LslFindClose"), 1);

    QVERIFY(control->deleteFile(QStringLiteral("C:\\configs"), 2));
    QVERIFY(!_fake.folderExists(QStringLiteral("C:\\configs")));
    // A null array means that the file is gone, where an existing empty file would give an empty
    // one. Deleting the folder thus took its contents along.
    QVERIFY(_fake.file(QStringLiteral("C:\\configs\\machine.lcf")).isNull());
    QVERIFY(control->makeDirectory(QStringLiteral("C:\\configs"), 4));
    QFile local(dir.filePath(QStringLiteral("axis.lcf")));
    QVERIFY(local.open(QIODevice::WriteOnly));
    local.write("axis 1");
    // Closing writes the buffered bytes to disk; before that the transfer could find an empty
    // file.
    local.close();
    QVERIFY(control->transferFile(local.fileName(), QStringLiteral("C:\\configs\\axis.lcf"), 4));
    QCOMPARE(_fake.file(QStringLiteral("C:\\configs\\axis.lcf")), QByteArray("axis 1"));
    QVERIFY(control->copyFile(QStringLiteral("C:\\configs\\axis.lcf"), QStringLiteral("C:\\lslwork\\axis.lcf"), 0));
    QCOMPARE(_fake.file(QStringLiteral("C:\\lslwork\\axis.lcf")), QByteArray("axis 1"));
    // A missing local file is reported as a failure, even though the target folder exists.
    QVERIFY(!control->transferFile(dir.filePath(QStringLiteral("missing.lcf")), QStringLiteral("C:\\configs\\m.lcf"),
                                   4));

    _fake.failCall("LslFileDelete", 0, 1);
    QVERIFY(!control->deleteFile(QStringLiteral("C:\\lslwork\\project.idx"), 0));
    // A refused deletion must leave the contents as they were.
    QCOMPARE(_fake.file(QStringLiteral("C:\\lslwork\\project.idx")), QByteArray("old index"));
}

void tst_MachineControl::rebootWaitsForTheController()
{
    auto control = connectedControl(false);
    // Offline throughout: it gives up after the wait, asking between pauses.
    QVERIFY(!control->setReboot());
    // With a wait of 50 and a poll of 5 about ten questions are expected. The bound of 40 leaves
    // room for timing and still catches a loop that asks without pausing.
    QVERIFY(_fake.callCount("IsOnline") < 40);
    // No reboot command may go out while the control is offline.
    QCOMPARE(_fake.callLog(), QStringList());

    (void)control->init();
    QVERIFY(control->goOnline());
    _fake.clearCallLog();
    QVERIFY(control->setReboot());
    QCOMPARE(_fake.callLog(), QStringList{QStringLiteral("LslWriteToSvr Diagnostic_Interface1.reboot_CPU 1")});
    // The controller is rebooting now.
    QVERIFY(!control->isOnline());

    // The macro calls `goOnline()` repeatedly until the fake has finished its reboot.
    QTRY_VERIFY(control->goOnline());
    // Here the control is online and only the write is refused, which must be reported as a failed
    // reboot too.
    _fake.failCall("LslWriteToSvr", 0, 1);
    QVERIFY(!control->setReboot());
}

QTEST_GUILESS_MAIN(tst_MachineControl)
#include "tst_machinecontrol.moc"
