#include "core/pavriksettings.h"
#include "machine/machinenodebase.h"
#include "machine/machinenodesimulator.h"
#include "machine/machinenodetester.h"
#include "machine/processnodes.h"
#include "parameter/parametercontainer.h"
#include "parameter/parameterdescriptor.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <vector>

using machine::MachineNodeBase;

namespace {

// The base node with its status steps reachable, as a derived node uses them.
class OpenNode : public MachineNodeBase
{
public:
    using MachineNodeBase::emitReferencingAndMachineStatus;
    using MachineNodeBase::setReferencingStatus;
    using MachineNodeBase::updatePositions;

    bool getCurrentProcess(int &step) override
    {
        step = process;
        return true;
    }

    int process = -1;
};

// The raw position vector of a machine standing at these values.
std::vector<int> rawPositions()
{
    std::vector<int> raw(32, 0);
    raw[0] = 123400;    // clearance 12.34 mm
    raw[4] = 900000;    // angle 90 degrees
    raw[6] = 5000;      // bending-beam adjustment left 0.5
    raw[7] = -2500;     // right -0.25
    raw[8] = 1500000;   // back gauge left 150 mm
    raw[9] = 1250000;   // right 125 mm
    raw[12] = 7;        // unnamed entries are copied
    raw[28] = 3;        // light barrier green
    raw[29] = 4;        // loop count
    raw[30] = 1;        // teach-in
    raw[31] = 2;        // stamp index
    return raw;
}

} // namespace

class tst_MachineNodeBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void controlIsOneSimulator();
    void installedNodeIsTheProcessNode();
    void freshNodeIsSilent();
    void delaysFollowTheSettings();
    void controlModeTexts_data();
    void controlModeTexts();
    void setModeRefusesNoMode();
    void statusReports();
    void defaultsOfANodeWithoutMachine();
    void parameterDefaultsSignal();
    void positionsBecomeSignals();
    void shortPositionVectors_data();
    void shortPositionVectors();
    void jobVectors_data();
    void jobVectors();
    void testerAnswersAsSet();
};

void tst_MachineNodeBase::controlIsOneSimulator()
{
    MachineNodeBase *node = machine::control();
    QVERIFY(node);
    QCOMPARE(machine::control(), node);
    QVERIFY(dynamic_cast<machine::MachineNodeSimulator *>(node));
}

void tst_MachineNodeBase::installedNodeIsTheProcessNode()
{
    MachineNodeBase *simulator = machine::control();
    auto tester = std::make_unique<machine::MachineNodeTester>();
    MachineNodeBase *installed = tester.get();
    std::unique_ptr<MachineNodeBase> previous = machine::installControl(std::move(tester));
    QCOMPARE(previous.get(), simulator);
    QCOMPARE(machine::control(), installed);
    // Back to the simulator for the other cases.
    QCOMPARE(machine::installControl(std::move(previous)).get(), installed);
    QCOMPARE(machine::control(), simulator);
}

void tst_MachineNodeBase::freshNodeIsSilent()
{
    OpenNode node;
    QSignalSpy status(&node, &MachineNodeBase::statusChanged);
    QSignalSpy positions(&node, &MachineNodeBase::positionsChanged);
    QCOMPARE(node.getCurrentStatus(), MachineNodeBase::UNKNOWN);
    QCOMPARE(node.machineOnlineStatus(), MachineNodeBase::UNKNOWN);
    QCOMPARE(node.mode(), machine::IDLE);
    QCOMPARE(node.getOfflineCounter(), 0);
    node.handleMachineUpdates();
    QCOMPARE(status.count(), 0);
    QCOMPARE(positions.count(), 0);
}

void tst_MachineNodeBase::delaysFollowTheSettings()
{
    machine::MachineSettings settings;
    settings.idleDelay = 150;
    settings.referenceDelay = 20;
    settings.handDelay = 25;
    settings.processDelay = 35;
    settings.diagnoseDelay = 40;
    OpenNode node;
    node.setupDelays(settings);
    QCOMPARE(node.delay(machine::IDLE), 150);
    QCOMPARE(node.delay(machine::INPUT), 150);
    QCOMPARE(node.delay(machine::REFERENCE), 20);
    QCOMPARE(node.delay(machine::HAND), 25);
    QCOMPARE(node.delay(machine::PROCESS), 35);
    QCOMPARE(node.delay(machine::DIAGNOSE), 40);
    // The configuration screen polls fast whatever the settings hold.
    QCOMPARE(node.delay(machine::CONFIGURATION), 7);
    QCOMPARE(node.delay(static_cast<machine::ControlMode>(7)), 150);

    OpenNode defaults;
    QCOMPARE(defaults.delay(machine::IDLE), 200);
    QCOMPARE(defaults.delay(machine::PROCESS), 30);
}

void tst_MachineNodeBase::controlModeTexts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addRow("idle") << 0 << "IDLE";
    QTest::addRow("input") << 1 << "INPUT";
    QTest::addRow("reference") << 2 << "REFERENCE";
    QTest::addRow("hand") << 3 << "HAND";
    QTest::addRow("process") << 4 << "PROCESS";
    QTest::addRow("diagnose") << 5 << "DIAGNOSE";
    QTest::addRow("configuration") << 6 << "CONFIGURATION";
    QTest::addRow("seven") << 7 << "UNKOWN";
    QTest::addRow("negative") << -1 << "UNKOWN";
}

void tst_MachineNodeBase::controlModeTexts()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QCOMPARE(machine::fromControlMode(static_cast<machine::ControlMode>(mode)), text);
}

void tst_MachineNodeBase::setModeRefusesNoMode()
{
    OpenNode node;
    QVERIFY(node.setMode(machine::HAND));
    QVERIFY(!node.setMode(static_cast<machine::ControlMode>(7)));
    QCOMPARE(node.mode(), machine::HAND);
    machine::MachineNodeSimulator simulator;
    QVERIFY(!simulator.setMode(static_cast<machine::ControlMode>(7)));
    QCOMPARE(simulator.mode(), machine::IDLE);
}

void tst_MachineNodeBase::statusReports()
{
    OpenNode node;
    QSignalSpy online(&node, &MachineNodeBase::machineOnlineStatusChanged);
    QSignalSpy status(&node, &MachineNodeBase::statusChanged);

    // A fresh node reporting an error, then its referencing.
    node.setStatus(MachineNodeBase::ERROR);
    node.setReferencingStatus(MachineNodeBase::NOT_REFERENCED);
    QCOMPARE(status.count(), 2);
    QCOMPARE(status.at(0).at(0).toInt(), 4);
    QCOMPARE(status.at(1).at(0).toInt(), 20);
    QCOMPARE(online.at(0).at(0).value<MachineNodeBase::MACHINE_STATUS>(), MachineNodeBase::ERROR);
    QCOMPARE(online.at(1).at(0).value<MachineNodeBase::MACHINE_STATUS>(), MachineNodeBase::ERROR);

    node.setStatus(MachineNodeBase::ONLINE);
    node.setReferencingStatus(MachineNodeBase::REFERENCED);
    QCOMPARE(status.last().at(0).toInt(), 33);
    node.setReferencingStatus(MachineNodeBase::REFERENCED);
    QCOMPARE(status.count(), 4);

    // A lost connection is reported once and counted at every report.
    status.clear();
    for (int k = 0; k < 3; ++k)
        node.setStatus(MachineNodeBase::OFFLINE);
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toInt(), 34);
    QCOMPARE(node.getOfflineCounter(), 3);
    QCOMPARE(node.machineOnlineStatus(), MachineNodeBase::OFFLINE);
    node.setStatus(MachineNodeBase::ONLINE);
    QCOMPARE(node.getOfflineCounter(), 0);
}

void tst_MachineNodeBase::defaultsOfANodeWithoutMachine()
{
    OpenNode base;
    MachineNodeBase &node = base;
    std::vector<double> positions{1.0};
    QVERIFY(!node.getElementPositions(positions));
    QCOMPARE(positions, std::vector<double>(32, 0.0));
    int step = 5;
    QVERIFY(!node.MachineNodeBase::getCurrentProcess(step));
    QCOMPARE(step, -1);
    int major = 1, minor = 2, patch = 3;
    QVERIFY(!node.getFirmwareVersion(major, minor, patch));
    QCOMPARE(major + minor + patch, 0);
    major = minor = patch = 9;
    QVERIFY(!node.getLasalOsVersion(major, minor, patch));
    QCOMPARE(major + minor + patch, 0);
    int referencing = 7;
    QVERIFY(!node.getReferencingState(referencing));
    QCOMPARE(referencing, 0);
    std::vector<int> increments{4};
    QVERIFY(!node.getElementIncrements(increments));
    QCOMPARE(increments, std::vector<int>{4});
    ParameterContainer parameters;
    QVERIFY(!node.getParameters(parameters));
    QVERIFY(parameters.isEmpty());
    QVERIFY(node.connectMachine());
    QVERIFY(node.disconnectMachine());
    QVERIFY(node.machineAvailable());
    QVERIFY(node.updateMachine(QStringLiteral("/nowhere")));
    QVERIFY(node.updateMachineOs(QStringLiteral("/nowhere"), QStringLiteral("os.img")));
    QVERIFY(!node.configsDirectoryExists());
    QVERIFY(!node.moveElement(0x300, 0x10000));
    QVERIFY(!node.sendJob(std::vector<int>(26, 0)));
    QVERIFY(!node.setCurrentProcess(0));
    QSignalSpy remote(&node, &MachineNodeBase::remoteChanged);
    QVERIFY(!node.setRemoteMode(1));
    QCOMPARE(remote.count(), 1);
    QCOMPARE(remote.at(0).at(0).toInt(), 1);
}

void tst_MachineNodeBase::parameterDefaultsSignal()
{
    machine::MachineNodeSimulator node;
    QSignalSpy changed(&node, &MachineNodeBase::parameterChanged);
    const ParameterDescriptor bit(903.13, QString(), 1, 0, 1, ParameterType(ParameterType::BOOL), false);
    // Without a controller nothing takes the parameter.
    QVERIFY(!node.setParameter(bit));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 903);
    QCOMPARE(changed.at(0).at(1).toDouble(), 1.0);

    changed.clear();
    ParameterContainer parameters;
    parameters.add(304, QString(), 3200, 0, 10000, ParameterType(ParameterType::LENGTH), false);
    parameters.add(305, QString(), 2, 0, 10, ParameterType(ParameterType::DIGIT), false);
    QVERIFY(!node.setParameters(parameters));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0), QVariantList({304, 3200.0}));
    QCOMPARE(changed.at(1), QVariantList({305, 2.0}));
}

void tst_MachineNodeBase::positionsBecomeSignals()
{
    OpenNode node;
    node.process = 6;
    QStringList order;
    QVariantList values;
    connect(&node, &MachineNodeBase::bendingStepUpdated, this, [&](int loop, int step) {
        order << QStringLiteral("step");
        values << loop << step;
    });
    connect(&node, &MachineNodeBase::backgaugeDistanceChanged, this, [&](double left, double right) {
        order << QStringLiteral("backgauge");
        values << left << right;
    });
    connect(&node, &MachineNodeBase::bendingAngleChanged, this, [&](double angle) {
        order << QStringLiteral("angle");
        values << angle;
    });
    connect(&node, &MachineNodeBase::upperBeamClearanceChanged, this, [&](double clearance) {
        order << QStringLiteral("clearance");
        values << clearance;
    });
    connect(&node, &MachineNodeBase::bendingBeamAdjustChanged, this, [&](double left, double right) {
        order << QStringLiteral("adjust");
        values << left << right;
    });
    connect(&node, &MachineNodeBase::stampIndexChanged, this, [&](int index) {
        order << QStringLiteral("stamp");
        values << index;
    });
    connect(&node, &MachineNodeBase::teachInEnabled, this, [&](bool enabled) {
        order << QStringLiteral("teachIn");
        values << enabled;
    });
    connect(&node, &MachineNodeBase::lightBarrierStatus, this, [&](MachineNodeBase::LIGHT_BARRIER status) {
        order << QStringLiteral("light");
        values << int(status);
    });
    QSignalSpy positions(&node, &MachineNodeBase::positionsChanged);

    node.updatePositions(rawPositions());

    QCOMPARE(positions.count(), 1);
    const auto software = positions.at(0).at(0).value<std::vector<double>>();
    QCOMPARE(software.size(), std::size_t(32));
    QCOMPARE(software[0], 12.34);
    QCOMPARE(software[12], 7.0);
    QCOMPARE(order, QStringList({"step", "backgauge", "angle", "clearance", "adjust", "stamp", "teachIn", "light"}));
    QCOMPARE(values, QVariantList({4, 6, 150.0, 125.0, 90.0, 12.34, 0.5, -0.25, 2, true, 3}));

    // Nothing to read: the converted (empty) vector only.
    order.clear();
    node.updatePositions({});
    QCOMPARE(positions.count(), 2);
    QVERIFY(positions.at(1).at(0).value<std::vector<double>>().empty());
    QVERIFY(order.isEmpty());
}

void tst_MachineNodeBase::shortPositionVectors_data()
{
    QTest::addColumn<int>("size");
    QTest::addRow("one") << 1;
    QTest::addRow("ten") << 10;
    QTest::addRow("thirty-one") << 31;
}

void tst_MachineNodeBase::shortPositionVectors()
{
    // Entries a controller did not deliver read as 0 instead of beyond the
    // vector.
    QFETCH(int, size);
    OpenNode node;
    std::vector<int> raw = rawPositions();
    raw.resize(static_cast<std::size_t>(size));
    QSignalSpy stamp(&node, &MachineNodeBase::stampIndexChanged);
    QSignalSpy angle(&node, &MachineNodeBase::bendingAngleChanged);
    node.updatePositions(raw);
    QCOMPARE(stamp.count(), 1);
    QCOMPARE(stamp.at(0).at(0).toInt(), 0);
    QCOMPARE(angle.at(0).at(0).toDouble(), size > 4 ? 90.0 : 0.0);
}

void tst_MachineNodeBase::jobVectors_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("valid");
    QTest::addRow("empty") << 0 << false;
    QTest::addRow("mode only") << 1 << true;
    QTest::addRow("one step") << 26 << true;
    QTest::addRow("partial step") << 30 << false;
    QTest::addRow("120 steps") << 3001 << true;
    QTest::addRow("121 steps") << 3026 << false;
}

void tst_MachineNodeBase::jobVectors()
{
    QFETCH(int, size);
    QFETCH(bool, valid);
    QCOMPARE(MachineNodeBase::isJobVector(std::vector<int>(static_cast<std::size_t>(size), 0)), valid);
}

void tst_MachineNodeBase::testerAnswersAsSet()
{
    machine::MachineNodeTester node;
    ParameterContainer read;
    QVERIFY(!node.getParameters(read));
    QVERIFY(node.setParameters(ParameterContainer()));
    QVERIFY(!node.getParameters(read));

    node.setTestValues(4, 3, 12, 12, 1, 15, true, false);
    int major = 0, minor = 0, patch = 0;
    QVERIFY(node.getFirmwareVersion(major, minor, patch));
    QCOMPARE(QVector<int>({major, minor, patch}), QVector<int>({4, 3, 12}));
    QVERIFY(node.getLasalOsVersion(major, minor, patch));
    QCOMPARE(QVector<int>({major, minor, patch}), QVector<int>({12, 1, 15}));
    QVERIFY(node.machineAvailable());
    QVERIFY(!node.configsDirectoryExists());
    // The safety firmware keeps the default of a node without machine.
    QVERIFY(!node.getFirmwareVersionSty(major, minor, patch));
    QCOMPARE(major + minor + patch, 0);

    ParameterContainer parameters;
    parameters.add(340, QString(), 2.5, 0, 10, ParameterType(ParameterType::LENGTH), false);
    QSignalSpy changed(&node, &MachineNodeBase::parameterChanged);
    QVERIFY(node.setParameters(parameters));
    QCOMPARE(changed.count(), 0);
    QVERIFY(node.getParameters(read));
    QCOMPARE(read.get(340).getValueAsPrimitiveType(), 2.5);

    QSignalSpy status(&node, &MachineNodeBase::statusChanged);
    node.handleMachineUpdates();
    node.handleMachineUpdates();
    QCOMPARE(status.count(), 2);
    QCOMPARE(status.last().at(0).toInt(), 33);
}

QTEST_GUILESS_MAIN(tst_MachineNodeBase)
#include "tst_machinenodebase.moc"
