#include "machine/machinenodesimulator.h"
#include "machine/simulatorclock.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <vector>

using machine::MachineNodeBase;
using machine::MachineNodeSimulator;
using machine::SimulatorClock;

namespace {

// Offsets of a step block.
enum Offset {
    Stamp = 1,
    Repetitions = 2,
    TeachIn = 3,
    BackgaugeLeft = 4,
    Angle = 5,
    Clearance = 6,
    HemGap = 7,
    MoveBack = 8,
    Clamping = 9,
    StampLeft = 10,
    StampAngle = 11,
    BackgaugeRight = 15,
    StampRight = 16,
};

using Block = QMap<int, int>;

// A job vector of mode 3 from the non-zero values of its blocks.
std::vector<int> jobOf(const QVector<Block> &blocks)
{
    std::vector<int> job{3};
    for (const Block &block : blocks) {
        std::vector<int> values(25, 0);
        for (auto it = block.cbegin(); it != block.cend(); ++it)
            values[static_cast<std::size_t>(it.key())] = it.value();
        job.insert(job.end(), values.begin(), values.end());
    }
    return job;
}

// A plain bend to 90 degrees with the back gauge at mm on both sides.
Block bendAt(double mm)
{
    return {{BackgaugeLeft, qRound(mm * 10000)},
            {BackgaugeRight, qRound(mm * 10000)},
            {Angle, 900000},
            {Clearance, 200000},
            {Clamping, 20000}};
}

// What the status ticks reported, tick by tick.
struct Ticks
{
    QVector<int> times;
    QVector<int> processes;
    QVector<double> angles;
    QVector<double> clearances;
    QVector<QPair<double, double>> backgauges;
    QVector<int> stamps;
};

// A simulator on a clock of the test, and what its ticks report.
class Player
{
    // First made, last gone: the clock outlives the movements it drives.
    SimulatorClock _clock;

public:
    MachineNodeSimulator node;

    Player()
    {
        QObject::connect(&node, &MachineNodeBase::bendingAngleChanged, &node,
                         [this](double angle) { _ticks.angles << angle; });
        QObject::connect(&node, &MachineNodeBase::upperBeamClearanceChanged, &node,
                         [this](double clearance) { _ticks.clearances << clearance; });
        QObject::connect(&node, &MachineNodeBase::backgaugeDistanceChanged, &node,
                         [this](double left, double right) { _ticks.backgauges << qMakePair(left, right); });
        QObject::connect(&node, &MachineNodeBase::stampIndexChanged, &node,
                         [this](int index) { _ticks.stamps << index; });
    }

    // Lets time pass with a status tick every 30 ms, as in PROCESS.
    void run(int milliseconds)
    {
        for (int t = 0; t < milliseconds; t += 30) {
            const int step = std::min(30, milliseconds - t);
            _clock.advanceBy(step);
            _time += step;
            tick();
        }
    }

    void tick()
    {
        node.handleMachineUpdates();
        int process = -1;
        if (!node.getCurrentProcess(process))
            process = -1;
        _ticks.times << _time;
        _ticks.processes << process;
    }

    // The step entered at each change of the reported process, with the time.
    QVector<QPair<int, int>> changes() const
    {
        QVector<QPair<int, int>> result;
        for (int k = 0; k < _ticks.processes.size(); ++k) {
            if (k == 0 || _ticks.processes.at(k) != _ticks.processes.at(k - 1))
                result << qMakePair(_ticks.times.at(k), _ticks.processes.at(k));
        }
        return result;
    }

    const Ticks &ticks() const { return _ticks; }
    void clear() { _ticks = Ticks(); }

private:
    Ticks _ticks;
    int _time = 0;
};

void start(MachineNodeSimulator &node, const std::vector<int> &job, int step = 0)
{
    QVERIFY(node.sendJob(job));
    QVERIFY(node.setCurrentProcess(step));
    QVERIFY(node.setMode(machine::PROCESS));
}

// The time a change happened lies within one tick of the expected time.
bool near(int time, int expected)
{
    return std::abs(time - expected) <= 40;
}

// A peak of a movement, as a tick 30 ms apart samples it.
bool near(double value, double expected)
{
    return std::abs(value - expected) <= 0.05;
}

} // namespace

class tst_MachineNodeSimulator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void firstTickReportsOnlineAndReferenced();
    void targetsIncludeTheRetreat();
    void stepsPlayInOrderAndTime();
    void closingHemMovesOnlyTheClampingBeam();
    void stampedStepPlaysItsStrokes_data();
    void stampedStepPlaysItsStrokes();
    void continuingAtAStepWrapsAround();
    void quietModesReportNoPositions_data();
    void quietModesReportNoPositions();
    void sentJobReportsItsFirstStep();
    void pauseLeavesTheJob();
    void malformedJobsAreRefused_data();
    void malformedJobsAreRefused();
    void handModePlaysTheReferenceMovement();
    void oneSideOfTheBackgaugeMovesAlone();
    void backgaugeStandingStillKeepsTheTime();
};

void tst_MachineNodeSimulator::firstTickReportsOnlineAndReferenced()
{
    MachineNodeSimulator node;
    QSignalSpy status(&node, &MachineNodeBase::statusChanged);
    QSignalSpy process(&node, &MachineNodeBase::processChanged);
    QSignalSpy light(&node, &MachineNodeBase::lightBarrierStatus);
    node.handleMachineUpdates();
    node.handleMachineUpdates();
    QCOMPARE(status.count(), 2);
    QCOMPARE(status.at(1).at(0).toInt(), 33);
    // No job: the current process stays -1, so nothing changed.
    QCOMPARE(process.count(), 0);
    QVERIFY(node.setMode(machine::HAND));
    node.handleMachineUpdates();
    QCOMPARE(light.count(), 1);
    QCOMPARE(light.at(0).at(0).value<MachineNodeBase::LIGHT_BARRIER>(), MachineNodeBase::LB_GREEN);
}

void tst_MachineNodeSimulator::targetsIncludeTheRetreat()
{
    Player player;
    MachineNodeSimulator &node = player.node;
    Block first = bendAt(0);
    first[BackgaugeLeft] = 1000000;
    first[MoveBack] = 50000;
    first[BackgaugeRight] = 1200000;
    start(node, jobOf({first, bendAt(300)}));
    player.run(1000);
    QCOMPARE(player.ticks().backgauges.last(), qMakePair(105.0, 125.0));
}

void tst_MachineNodeSimulator::stepsPlayInOrderAndTime()
{
    Player player;
    MachineNodeSimulator &node = player.node;
    start(node, jobOf({bendAt(100), bendAt(200), bendAt(300)}));
    // Before any time passed the first step stands where the last one ends.
    player.tick();
    QCOMPARE(player.ticks().backgauges.constFirst(), qMakePair(300.0, 300.0));
    QCOMPARE(player.ticks().angles.constFirst(), 0.0);

    player.run(11000);
    const QVector<QPair<int, int>> changes = player.changes();
    QCOMPARE(changes.size(), 4);
    QCOMPARE(changes.at(0).second, 0);
    QCOMPARE(changes.at(1).second, 1);
    QCOMPARE(changes.at(2).second, 2);
    QCOMPARE(changes.at(3).second, -1);
    // A bend lasts 3.4 s.
    QVERIFY2(near(changes.at(1).first, 3400), qPrintable(QString::number(changes.at(1).first)));
    QVERIFY(near(changes.at(2).first, 6800));
    QVERIFY(near(changes.at(3).first, 10200));
    // Each step bends to its angle and opens again.
    const QVector<double> &angles = player.ticks().angles;
    QVERIFY(near(*std::max_element(angles.begin(), angles.end()), 90.0));
}

void tst_MachineNodeSimulator::closingHemMovesOnlyTheClampingBeam()
{
    Player player;
    MachineNodeSimulator &node = player.node;
    Block hem = bendAt(150);
    hem[Angle] = 0;
    hem[HemGap] = 30000;
    start(node, jobOf({hem, bendAt(100)}));
    player.run(2500);
    QCOMPARE(player.ticks().processes.last(), 0);
    // The beam closes down to the hem gap; the bending beam stays.
    const QVector<double> &clearances = player.ticks().clearances;
    QVERIFY(near(*std::min_element(clearances.begin(), clearances.end()), 3.0));
    for (const double angle : player.ticks().angles)
        QCOMPARE(angle, 0.0);
    // A closing hem lasts 2.6 s.
    player.run(200);
    QCOMPARE(player.ticks().processes.last(), 1);
    QVERIFY(near(player.changes().at(1).first, 2600));
}

void tst_MachineNodeSimulator::stampedStepPlaysItsStrokes_data()
{
    QTest::addColumn<int>("repetitions");
    QTest::addColumn<QVector<int>>("indices");
    QTest::addColumn<QVector<double>>("angles");
    QTest::addColumn<QVector<double>>("backgauges");
    QTest::addRow("three") << 3 << QVector<int>{3, 2, 1} << QVector<double>{20, 10, 20}
                           << QVector<double>{50, 40, 30};
    QTest::addRow("four") << 4 << QVector<int>{4, 3, 2, 1} << QVector<double>{20, 10, 10, 20}
                          << QVector<double>{50, 40, 30, 20};
    QTest::addRow("two") << 2 << QVector<int>{2, 1} << QVector<double>{20, 20} << QVector<double>{50, 40};
}

void tst_MachineNodeSimulator::stampedStepPlaysItsStrokes()
{
    QFETCH(int, repetitions);
    QFETCH(QVector<int>, indices);
    QFETCH(QVector<double>, angles);
    QFETCH(QVector<double>, backgauges);

    Player player;
    MachineNodeSimulator &node = player.node;
    Block arc = bendAt(50);
    arc[Stamp] = 1;
    arc[Repetitions] = repetitions;
    arc[Angle] = 100000;
    arc[StampAngle] = 200000;
    arc[StampLeft] = 100000;
    arc[StampRight] = 100000;
    start(node, jobOf({arc, bendAt(200)}));

    for (int stroke = 0; stroke < indices.size(); ++stroke) {
        player.clear();
        player.run(3390);
        const Ticks &ticks = player.ticks();
        // All strokes belong to the one step.
        QCOMPARE(ticks.processes.last(), 0);
        QCOMPARE(ticks.stamps.last(), indices.at(stroke));
        QVERIFY(near(*std::max_element(ticks.angles.begin(), ticks.angles.end()), angles.at(stroke)));
        QCOMPARE(ticks.backgauges.last().first, backgauges.at(stroke));
        QCOMPARE(ticks.backgauges.last().second, backgauges.at(stroke));
        player.run(10);
    }
    player.run(100);
    QCOMPARE(player.ticks().processes.last(), 1);
}

void tst_MachineNodeSimulator::continuingAtAStepWrapsAround()
{
    Player player;
    MachineNodeSimulator &node = player.node;
    start(node, jobOf({bendAt(100), bendAt(110), bendAt(120), bendAt(130), bendAt(140)}), 2);
    player.run(5 * 3400 + 200);
    QVector<int> order;
    for (const auto &change : player.changes())
        order << change.second;
    QCOMPARE(order, QVector<int>({2, 3, 4, 0, 1, -1}));
}

void tst_MachineNodeSimulator::quietModesReportNoPositions_data()
{
    QTest::addColumn<int>("mode");
    QTest::addRow("idle") << int(machine::IDLE);
    QTest::addRow("input") << int(machine::INPUT);
    QTest::addRow("diagnose") << int(machine::DIAGNOSE);
    QTest::addRow("configuration") << int(machine::CONFIGURATION);
}

void tst_MachineNodeSimulator::quietModesReportNoPositions()
{
    QFETCH(int, mode);
    MachineNodeSimulator node;
    QVERIFY(node.sendJob(jobOf({bendAt(100), bendAt(200)})));
    QVERIFY(node.setMode(static_cast<machine::ControlMode>(mode)));
    QSignalSpy positions(&node, &MachineNodeBase::positionsChanged);
    QSignalSpy status(&node, &MachineNodeBase::statusChanged);
    QSignalSpy process(&node, &MachineNodeBase::processChanged);
    node.handleMachineUpdates();
    QCOMPARE(positions.count(), 0);
    QCOMPARE(status.count(), 2);
    QCOMPARE(process.count(), 1);
    QCOMPARE(process.at(0).at(0).toInt(), 0);
}

void tst_MachineNodeSimulator::sentJobReportsItsFirstStep()
{
    MachineNodeSimulator node;
    int step = 9;
    QVERIFY(!node.getCurrentProcess(step));
    QCOMPARE(step, 9);
    QVERIFY(node.sendJob(jobOf({bendAt(100)})));
    QVERIFY(node.getCurrentProcess(step));
    QCOMPARE(step, 0);
    QCOMPARE(node.mode(), machine::IDLE);
}

void tst_MachineNodeSimulator::pauseLeavesTheJob()
{
    Player player;
    MachineNodeSimulator &node = player.node;
    start(node, jobOf({bendAt(100), bendAt(200), bendAt(300)}));
    player.run(4000);
    QCOMPARE(player.ticks().processes.last(), 1);
    // The job runner's pause: INPUT, then "no step".
    QVERIFY(node.setMode(machine::INPUT));
    QVERIFY(node.setCurrentProcess(-1));
    player.clear();
    player.run(5000);
    QCOMPARE(player.ticks().processes.last(), 1);
    QVERIFY(player.ticks().angles.isEmpty());
    // Started again at that step, the job goes on from there.
    QVERIFY(node.setCurrentProcess(1));
    QVERIFY(node.setMode(machine::PROCESS));
    player.run(3500);
    QCOMPARE(player.ticks().processes.last(), 2);
}

void tst_MachineNodeSimulator::malformedJobsAreRefused_data()
{
    QTest::addColumn<int>("size");
    QTest::addRow("empty") << 0;
    QTest::addRow("partial block") << 30;
    QTest::addRow("beyond the limit") << 3026;
}

void tst_MachineNodeSimulator::malformedJobsAreRefused()
{
    QFETCH(int, size);
    MachineNodeSimulator node;
    QVERIFY(node.sendJob(jobOf({bendAt(100), bendAt(200)})));
    QVERIFY(node.setCurrentProcess(1));
    std::vector<int> malformed(static_cast<std::size_t>(size), 0);
    if (!malformed.empty())
        malformed[0] = 3;
    QVERIFY(!node.sendJob(malformed));
    // The job sent before stays.
    int step = -1;
    QVERIFY(node.getCurrentProcess(step));
    QCOMPARE(step, 1);
}

void tst_MachineNodeSimulator::handModePlaysTheReferenceMovement()
{
    Player player;
    MachineNodeSimulator &node = player.node;
    QVERIFY(node.setMode(machine::HAND));
    player.run(3100);
    QCOMPARE(player.ticks().backgauges.last(), qMakePair(250.0, 250.0));
    QCOMPARE(player.ticks().angles.last(), 90.0);
    QCOMPARE(player.ticks().clearances.last(), 100.0);
    QVERIFY(node.setMode(machine::IDLE));
    player.clear();
    player.run(100);
    QVERIFY(player.ticks().backgauges.isEmpty());
}

void tst_MachineNodeSimulator::oneSideOfTheBackgaugeMovesAlone()
{
    // A tapered part: only the right side moves between the two steps.
    Player player;
    MachineNodeSimulator &node = player.node;
    Block second = bendAt(100);
    second[BackgaugeRight] = 1500000;
    start(node, jobOf({bendAt(100), second}));
    player.run(3400);
    player.clear();
    player.run(400);
    const QPair<double, double> halfway = player.ticks().backgauges.last();
    QCOMPARE(halfway.first, 100.0);
    QVERIFY2(halfway.second > 100.0 && halfway.second < 150.0, qPrintable(QString::number(halfway.second)));
    player.run(500);
    QCOMPARE(player.ticks().backgauges.last(), qMakePair(100.0, 150.0));
}

void tst_MachineNodeSimulator::backgaugeStandingStillKeepsTheTime()
{
    Player player;
    MachineNodeSimulator &node = player.node;
    Block hem = bendAt(140);
    hem[Angle] = 0;
    hem[HemGap] = 30000;
    start(node, jobOf({bendAt(140), hem, bendAt(100)}));
    player.run(3400 + 2600 + 100);
    QVector<int> order;
    for (const auto &change : player.changes())
        order << change.second;
    QCOMPARE(order, QVector<int>({0, 1, 2}));
    QVERIFY(near(player.changes().at(2).first, 6000));
}

QTEST_GUILESS_MAIN(tst_MachineNodeSimulator)
#include "tst_machinenodesimulator.moc"
