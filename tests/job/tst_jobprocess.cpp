/*
 * Runs a JobProcess against a recording machine node and checks both directions of the traffic.
 * Downwards, the runner encodes the steps into a vector of integers for sendJob, and
 * startJobAtTask then picks a step through setCurrentProcess. Upwards, the tests emit the signals
 * of the node by hand, and the runner turns them into its own signals and task state. The material
 * comes from a JobNode that is rebuilt for each test along with the machine node. To follow
 * reports, a run needs connectSignals and a successful init before startJobAtTask; prepareJob
 * bundles the three.
 */
#include "core/globals.h"
#include "core/logfilelogger.h"
#include "job/jobnode.h"
#include "job/jobprocess.h"
#include "machine/machinenodebase.h"
#include "material/material.h"
#include "testsupport/plainstep.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <memory>

using job::JobProcess;
using testsupport::plainStep;

// QFETCH and addColumn move the step through QVariant, which needs the type declared to the
// meta-type system. The macro has to stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(BendingStep)

namespace {

// A machine that takes jobs and steps as told and keeps what it got.
class RecordingNode : public machine::MachineNodeBase
{
public:
    bool sendJob(const std::vector<int> &job) override
    {
        // The vector is kept before the answer is given, so a refused job is still counted as
        // sent; the refusal test relies on this.
        jobs.push_back(job);
        return acceptJobs;
    }
    bool setCurrentProcess(int step) override
    {
        processes << step;
        return acceptProcesses;
    }

    std::vector<std::vector<int>> jobs;
    QVector<int> processes;
    bool acceptJobs = true;
    bool acceptProcesses = true;
};

QSharedPointer<Material> material(double thickness)
{
    auto sheet = QSharedPointer<Material>::create();
    sheet->setName(QStringLiteral("Steel"));
    sheet->setThickness(thickness);
    return sheet;
}

using Expected = QMap<int, int>;

} // namespace

class tst_JobProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void init();
    void stepBlocks_data();
    void stepBlocks();
    void initSendsTheJobVector();
    void refusedJobsAreNotStarted_data();
    void refusedJobsAreNotStarted();
    void startJumpsToATask();
    void refusedStartsLeaveTheMode_data();
    void refusedStartsLeaveTheMode();
    void reportsMoveTheRunningTask();
    void lastStrokeEndsTheJob();
    void closingHemTurnsTheProfile();
    void pauseAndStopEndTheRun();
    void disconnectedRunnerHearsNothing();

private:
    void prepareJob(JobProcess &runner, const QVector<BendingStep> &steps);

    RecordingNode *_node = nullptr;
    std::unique_ptr<job::JobNode> _jobNode;
};

// QtTest calls this before each data row, so a row starts with a fresh node that has received
// nothing and a job node in bend mode.
void tst_JobProcess::init()
{
    auto node = std::make_unique<RecordingNode>();
    // The pointer is taken before ownership moves to installControl; _node merely borrows the
    // object and must not be deleted here.
    _node = node.get();
    machine::installControl(std::move(node));
    _jobNode = std::make_unique<job::JobNode>();
    // The mode comes first, because a JobNode without a mode ignores setMaterial and the runner
    // would then refuse the job for want of a material.
    _jobNode->setMode(Globals::EM_BEND);
    _jobNode->setMaterial(material(1.5));
}

// QVERIFY returns from the function it stands in, so a failure here ends just this helper and the
// calling test goes on. On success the job runs at task 0 and the runner hears the node.
void tst_JobProcess::prepareJob(JobProcess &runner, const QVector<BendingStep> &steps)
{
    runner.connectSignals();
    QVERIFY(runner.init(Globals::JOB_BEND, steps, 2.0, 0.0));
    QVERIFY(runner.startJobAtTask(0));
}

void tst_JobProcess::stepBlocks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<BendingStep>("step");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<double>("parameter340");
    QTest::addColumn<double>("precut");
    QTest::addColumn<Expected>("expected");

    // Values hand-computed: lengths and angles x 10000; offsets not listed
    // are 0.
    BendingStep bend;
    bend.setStepNr(1);
    bend.setPowerMode(PowerMode::ON);
    bend.setTeachIn(true);
    bend.setBendingAngleEnd(90);
    bend.setBendingAngleMaterialCorrection(0.5);
    bend.setBendingAngleProfileCorrection(-0.2);
    bend.setBendingBeamAngleCorrection(0.1);
    bend.setBackgaugeDistanceEnd(Backgauge(100, 120));
    bend.setBackgaugeCorrection(0.5);
    bend.setUpperBeamClearanceDefault(10, 12);
    bend.setUpperBeamCorrection(0.3);
    bend.setBackgaugeRetreat(5);
    bend.setBendingBeamDrop(1.2);
    bend.setBackgaugeUnderTable(BackgaugeUnderTable::ON);
    bend.setPiecesTotal(2);
    bend.setPieceIndex(1);
    // Distances: 100 + 0.5 gives 1005000 and 120 + 0.5 gives 1205000. The angle is 90 + 0.5 - 0.2
    // + 0.1 = 90.4. Offset 6 is the clearance 10 plus the sheet 1.5, and offset 9 is the
    // correction 0.3 plus the sheet 1.5 plus parameter340 2.0, so 3.8. The piece index 1 counts
    // from 0 and is sent as 2. The precut 12.5 does not appear in this mode.
    QTest::addRow("bend with corrections")
            << 3 << bend << 1.5 << 2.0 << 12.5
            << Expected{{0, 1},        {3, 1},       {4, 1005000}, {5, 904000},  {6, 115000}, {8, 50000},
                        {9, 38000},    {13, 12000},  {14, 1},      {15, 1205000}, {17, 2},     {18, 2}};

    BendingStep flat = bend;
    // An end angle of 0 leaves offset 5 at 0, although the corrections would add up to 0.4.
    flat.setBendingAngleEnd(0);
    // The drop correction -0.4 takes the place of the drop 1.2 at offset 13 and is not added to
    // it, which would give 0.8.
    flat.setBendingBeamDropCorrection(-0.4);
    QTest::addRow("no angle, no corrections; the drop correction wins")
            << 3 << flat << 1.5 << 2.0 << 0.0
            << Expected{{0, 1},     {3, 1},      {4, 1005000}, {6, 115000}, {8, 50000}, {9, 38000},
                        {13, -4000}, {14, 1},    {15, 1205000}, {17, 2},     {18, 2}};

    BendingStep cut;
    cut.setStepNr(1);
    cut.setPowerMode(PowerMode::ON);
    cut.setStamping(Stamping::SHEAR);
    cut.setBackgaugeDistanceEnd(Backgauge(50, 50));
    cut.setPiecesTotal(1);
    // In mode 2 offset 0 carries the precut, 12.5 x 10000, in place of the 1 seen in the bend rows
    // above.
    QTest::addRow("shear job carries the precut")
            << 2 << cut << 0.0 << 0.0 << 12.5
            << Expected{{0, 125000}, {1, 3}, {4, 500000}, {15, 500000}, {17, 1}, {18, 1}};

    BendingStep closing;
    closing.setStepNr(1);
    closing.setHem(Hem::CLOSING);
    closing.setPiecesTotal(1);
    // With neither gap nor sheet the sum for offset 7 would be 0, yet it is sent as 1 and so stays
    // non-zero.
    QTest::addRow("closing hem without gap or sheet")
            << 3 << closing << 0.0 << 0.0 << 0.0 << Expected{{7, 1}, {17, 1}, {18, 1}};

    BendingStep gap;
    gap.setStepNr(1);
    gap.setHemGap(0.8, 10, 4, 6, false);
    gap.setPiecesTotal(1);
    // The gap counts the sheet twice: 0.8 + 2 x 1.5 = 3.8 at offset 7. The 4 gains one sheet,
    // giving 5.5 at offset 6, and the 6 goes unchanged to offset 8.
    QTest::addRow("closing hem with gap")
            << 3 << gap << 1.5 << 0.0 << 0.0
            << Expected{{6, 55000}, {7, 38000}, {8, 60000}, {9, 15000}, {17, 1}, {18, 1}};

    BendingStep opening;
    opening.setStepNr(1);
    opening.setHem(Hem::OPENING);
    opening.setBendingAngleEnd(135);
    opening.setPiecesTotal(1);
    QTest::addRow("opening hem without gap")
            << 3 << opening << 0.0 << 0.0 << 0.0 << Expected{{5, 1350000}, {17, 1}, {18, 1}};

    BendingStep arc;
    arc.setStepNr(1);
    arc.setStamping(Stamping::AUTOMATIC);
    arc.setStampRepetitions(3, false);
    arc.setStampIndex(3);
    arc.setBendingAngleEnd(10);
    arc.setBendingAngleMaterialCorrection(0.5);
    arc.setBendingAngleProfileCorrection(-0.2);
    arc.setBendingBeamAngleCorrection(0.1);
    arc.setBackgaugeDistanceEnd(Backgauge(60, 70));
    arc.setBackgaugeStamp(Backgauge(30, 40));
    arc.setBackgaugeCorrection(0.5);
    arc.setPiecesTotal(1);
    // Strokes count down, so index 3 of 3 is the first one. The corrections sum to 0.4 and enter
    // once per angle: offset 11 is 10 + 0.4, and offset 5 is 2 x 10 + 0.4 = 20.4. The stamp
    // distances 30 and 40 get the same 0.5 as the end distances, at offsets 10 and 16.
    QTest::addRow("first stroke of an arc")
            << 3 << arc << 0.0 << 0.0 << 0.0
            << Expected{{1, 1},       {2, 3},       {4, 605000}, {5, 204000}, {10, 305000},
                        {11, 104000}, {15, 705000}, {16, 405000}, {17, 1},     {18, 1}};
}

void tst_JobProcess::stepBlocks()
{
    QFETCH(int, mode);
    QFETCH(BendingStep, step);
    QFETCH(double, thickness);
    QFETCH(double, parameter340);
    QFETCH(double, precut);
    // The alias is needed here: the comma in a written-out QMap of two types would split the macro
    // argument.
    QFETCH(Expected, expected);

    JobProcess runner(*_node, *_jobNode);
    const std::vector<int> block = runner.machineEncoding(mode, step, parameter340, precut, material(thickness));
    // The size is checked first because the loop indexes the block without bounds checks. The map
    // gives 0 for an offset it does not hold, so offsets that ought to be empty are tested as
    // well.
    QCOMPARE(block.size(), std::size_t(25));
    for (int offset = 0; offset < 25; ++offset)
        QVERIFY2(block[static_cast<std::size_t>(offset)] == expected.value(offset),
                 qPrintable(QStringLiteral("offset %1: %2, expected %3")
                                    .arg(offset)
                                    .arg(block[static_cast<std::size_t>(offset)])
                                    .arg(expected.value(offset))));
}

void tst_JobProcess::initSendsTheJobVector()
{
    JobProcess runner(*_node, *_jobNode);
    BendingStep hem = plainStep(2);
    hem.setHemGap(0.5, 10, 4, 6, false);
    BendingStep turned = plainStep(3);
    turned.setMustRotate(true);
    BendingStep first = plainStep(1);
    first.setCoating(Coating::TOP);
    const QVector<BendingStep> steps{first, hem, turned};

    QVERIFY(runner.init(Globals::JOB_BEND, steps, 2.0, 0.0));
    QCOMPARE(runner.getState(), int(JobProcess::RUNNING));
    QCOMPARE(_node->jobs.size(), std::size_t(1));
    const std::vector<int> &job = _node->jobs.front();
    // One leading count and 25 values per step: 1 + 3 x 25 = 76. Step k starts at 1 + 25 x k, so
    // at 1, 26 and 51.
    QCOMPARE(job.size(), std::size_t(1 + 3 * 25));
    QCOMPARE(job[0], 3);
    for (int k = 0; k < steps.size(); ++k) {
        const std::vector<int> block =
                runner.machineEncoding(Globals::JOB_BEND, steps.at(k), 2.0, 0.0, material(1.5));
        QVERIFY(std::equal(block.begin(), block.end(), job.begin() + 1 + 25 * k));
    }

    // The notices of the tasks: the coating at the first, the instructions of
    // the others, the default where no task runs.
    QSignalSpy coating(&runner, &JobProcess::coatingUpdated);
    QSignalSpy instruction(&runner, &JobProcess::instructionUpdated);
    QSignalSpy standard(&runner, &JobProcess::defaultStatusUpdated);
    runner.setJobStatus(0);
    runner.setJobStatus(2);
    runner.setJobStatus(1);
    runner.setJobStatus(-1);
    QCOMPARE(coating.count(), 1);
    QCOMPARE(coating.at(0).at(0).value<Coating>(), Coating::TOP);
    QCOMPARE(instruction.count(), 2);
    QCOMPARE(instruction.at(0).at(0).value<Instruction>(), Instruction::ROTATE);
    QCOMPARE(instruction.at(1).at(0).value<Instruction>(), Instruction::NO_ACTION);
    QCOMPARE(standard.count(), 1);
    QVERIFY(!runner.isCloseHemTaskOngoing());
}

void tst_JobProcess::refusedJobsAreNotStarted_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("withMaterial");
    QTest::addColumn<bool>("nodeTakesJobs");
    QTest::addColumn<int>("sent");
    QTest::addColumn<QString>("error");
    QTest::addRow("no steps") << 0 << true << true << 0 << "Job process refused a job without steps.";
    // 1 + 121 x 25 = 3026 goes over the limit of 3001, which is reached exactly with 120 steps.
    QTest::addRow("121 steps") << 121 << true << true << 0
                               << "Job process refused a job of 3026 values; the machine takes at most 3001.";
    QTest::addRow("no material") << 2 << false << true << 0 << "Job process refused a job without material.";
    QTest::addRow("node refuses") << 2 << true << false << 1 << "Job process could not send the job to the machine.";
}

void tst_JobProcess::refusedJobsAreNotStarted()
{
    QFETCH(int, steps);
    QFETCH(bool, withMaterial);
    QFETCH(bool, nodeTakesJobs);
    QFETCH(int, sent);
    QFETCH(QString, error);
    if (!withMaterial)
        _jobNode->setMaterial(QSharedPointer<Material>());
    _node->acceptJobs = nodeTakesJobs;
    JobProcess runner(*_node, *_jobNode);
    QVector<BendingStep> list;
    for (int k = 1; k <= steps; ++k)
        list << plainStep(k);

    // The counter is static and may already hold errors of earlier rows, so the difference is
    // compared. endsWith further down leaves room for whatever the logger puts in front of the
    // message.
    const int errors = logging::LogfileLogger::getCounterErrors();
    QVERIFY(!runner.init(Globals::JOB_BEND, list, 2.0, 0.0));
    QCOMPARE(_node->jobs.size(), std::size_t(sent));
    QCOMPARE(runner.getState(), int(JobProcess::STOPPED));
    QCOMPARE(logging::LogfileLogger::getCounterErrors(), errors + 1);
    QVERIFY(logging::LogfileLogger::getErrors().last().endsWith(error));
    // Nothing of it starts.
    QVERIFY(!runner.startJobAtTask(0));
    QVERIFY(_node->processes.isEmpty());
    QCOMPARE(_node->mode(), machine::IDLE);
}

void tst_JobProcess::startJumpsToATask()
{
    JobProcess runner(*_node, *_jobNode);
    QVERIFY(runner.init(Globals::JOB_BEND, {plainStep(1), plainStep(2), plainStep(3)}, 2.0, 0.0));
    QSignalSpy instruction(&runner, &JobProcess::instructionUpdated);
    QVERIFY(runner.startJobAtTask(1));
    QCOMPARE(_node->processes, QVector<int>{1});
    QCOMPARE(_node->mode(), machine::PROCESS);
    QCOMPARE(runner.currentTaskIndex(), 1);
    QCOMPARE(instruction.count(), 1);
    QCOMPARE(runner.getState(), int(JobProcess::RUNNING));
}

void tst_JobProcess::refusedStartsLeaveTheMode_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<bool>("nodeTakesSteps");
    QTest::addColumn<QString>("error");
    QTest::addRow("before the job") << -1 << true << "Job process refused the task -1 outside the job of 2 steps.";
    QTest::addRow("after the job") << 2 << true << "Job process refused the task 2 outside the job of 2 steps.";
    QTest::addRow("node refuses") << 1 << false << "Job process could not set process at machine.";
}

void tst_JobProcess::refusedStartsLeaveTheMode()
{
    QFETCH(int, task);
    QFETCH(bool, nodeTakesSteps);
    QFETCH(QString, error);
    _node->acceptProcesses = nodeTakesSteps;
    JobProcess runner(*_node, *_jobNode);
    QVERIFY(runner.init(Globals::JOB_BEND, {plainStep(1), plainStep(2)}, 2.0, 0.0));
    QVERIFY(!runner.startJobAtTask(task));
    QVERIFY(logging::LogfileLogger::getErrors().last().endsWith(error));
    QCOMPARE(_node->mode(), machine::IDLE);
    QCOMPARE(runner.getState(), int(JobProcess::RUNNING));
    // A task outside 0 to 1 is refused before the node is asked; a refusal by the node leaves one
    // recorded request.
    QCOMPARE(_node->processes.size(), nodeTakesSteps ? 0 : 1);
}

void tst_JobProcess::reportsMoveTheRunningTask()
{
    JobProcess runner(*_node, *_jobNode);
    prepareJob(runner, {plainStep(1), plainStep(2), plainStep(3)});
    QSignalSpy updated(&runner, &JobProcess::bendingStepUpdated);
    QSignalSpy finished(&runner, &JobProcess::jobFinished);
    QSignalSpy instruction(&runner, &JobProcess::instructionUpdated);
    QSignalSpy standard(&runner, &JobProcess::defaultStatusUpdated);

    // The task that runs already: nothing.
    emit _node->bendingStepUpdated(0, 0);
    QCOMPARE(updated.count(), 0);
    emit _node->bendingStepUpdated(0, 1);
    emit _node->bendingStepUpdated(0, 1);
    emit _node->bendingStepUpdated(0, 2);
    QCOMPARE(updated.count(), 2);
    QCOMPARE(updated.at(1).at(0).toInt(), 2);
    QCOMPARE(instruction.count(), 2);
    QCOMPARE(runner.currentTaskIndex(), 2);
    QCOMPARE(runner.currentStampIndex(), 0);

    // A step outside the job ends it.
    QTest::ignoreMessage(QtWarningMsg, "Job finished due to invalid process = -1");
    emit _node->bendingStepUpdated(1, -1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(runner.getState(), int(JobProcess::FINISHED));
    QCOMPARE(runner.currentTaskIndex(), -1);
    QCOMPARE(_node->mode(), machine::INPUT);
    QCOMPARE(standard.count(), 1);
    // A repeated end is swallowed, since the job is FINISHED already.
    emit _node->bendingStepUpdated(1, -1);
    QCOMPARE(finished.count(), 1);
}

void tst_JobProcess::lastStrokeEndsTheJob()
{
    BendingStep arc = plainStep(2);
    arc.setStampRepetitions(3, false);
    arc.setStampIndex(3);
    JobProcess runner(*_node, *_jobNode);
    prepareJob(runner, {plainStep(1), arc});
    emit _node->bendingStepUpdated(0, 1);
    QSignalSpy strokes(&runner, &JobProcess::bendingStepFinished);
    QSignalSpy stamps(&runner, &JobProcess::stampIndexChanged);
    QSignalSpy finished(&runner, &JobProcess::jobFinished);

    for (const int index : {3, 2, 2, 1})
        emit _node->stampIndexChanged(index);
    // A stroke counts as finished when the next lower index arrives, so 3 to 2 reports stroke 3
    // and 2 to 1 reports stroke 2, both of task 1. The doubled 2 adds nothing.
    QCOMPARE(strokes.count(), 2);
    QCOMPARE(strokes.at(0), QVariantList({1, 3}));
    QCOMPARE(strokes.at(1), QVariantList({1, 2}));

    // The controller clears the stamp index one tick before it reports the
    // end of the job; the job still finishes.
    emit _node->stampIndexChanged(0);
    QCOMPARE(stamps.last().at(0).toInt(), -1);
    QCOMPARE(runner.currentTaskIndex(), -1);
    QCOMPARE(runner.currentStampIndex(), -1);
    // The task index is -1 already, yet the job still has to finish, so that index alone must not
    // make the runner drop the report. ignoreMessage has to precede the emit and fails the test if
    // the warning stays away.
    QTest::ignoreMessage(QtWarningMsg, "Job finished due to invalid process = -1");
    emit _node->bendingStepUpdated(1, -1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(runner.getState(), int(JobProcess::FINISHED));
}

void tst_JobProcess::closingHemTurnsTheProfile()
{
    BendingStep hem = plainStep(2);
    hem.setHemGap(0.5, 10, 4, 6, false);
    JobProcess runner(*_node, *_jobNode);
    prepareJob(runner, {plainStep(1), hem});
    QSignalSpy clearance(&runner, &JobProcess::upperBeamClearanceChanged);
    QSignalSpy angle(&runner, &JobProcess::bendingAngleChanged);

    emit _node->upperBeamClearanceChanged(7.0);
    emit _node->bendingAngleChanged(45.0);
    QCOMPARE(clearance.at(0), QVariantList({7.0, false}));
    QCOMPARE(angle.count(), 1);

    emit _node->bendingStepUpdated(0, 1);
    QVERIFY(runner.isCloseHemTaskOngoing());
    clearance.clear();
    // During the closing hem just two of the five reports get through: the first 4.0 with true and
    // the 3.0 with false. The 5.0, the repeated 4.0 and the rise to 6.0 yield no signal, and
    // neither does the bending angle.
    for (const double value : {5.0, 4.0, 4.0, 6.0, 3.0})
        emit _node->upperBeamClearanceChanged(value);
    emit _node->bendingAngleChanged(10.0);
    QCOMPARE(clearance.count(), 2);
    QCOMPARE(clearance.at(0), QVariantList({4.0, true}));
    QCOMPARE(clearance.at(1), QVariantList({3.0, false}));
    QCOMPARE(angle.count(), 1);
}

void tst_JobProcess::pauseAndStopEndTheRun()
{
    JobProcess runner(*_node, *_jobNode);
    prepareJob(runner, {plainStep(1), plainStep(2)});
    emit _node->bendingStepUpdated(0, 1);
    QSignalSpy standard(&runner, &JobProcess::defaultStatusUpdated);
    // Pausing leaves the machine in INPUT and stopping, further down, in IDLE; the runner ends in
    // STOPPED both times. The node is also sent -1, which is no step of the job.
    runner.pauseJob();
    QCOMPARE(_node->mode(), machine::INPUT);
    QCOMPARE(runner.getState(), int(JobProcess::STOPPED));
    QCOMPARE(runner.currentTaskIndex(), -1);
    QCOMPARE(_node->processes.last(), -1);
    QCOMPARE(standard.count(), 1);

    QVERIFY(runner.init(Globals::JOB_BEND, {plainStep(1), plainStep(2)}, 2.0, 0.0));
    QVERIFY(runner.startJobAtTask(1));
    runner.stopJob();
    QCOMPARE(_node->mode(), machine::IDLE);
    QCOMPARE(runner.getState(), int(JobProcess::STOPPED));
}

void tst_JobProcess::disconnectedRunnerHearsNothing()
{
    JobProcess runner(*_node, *_jobNode);
    prepareJob(runner, {plainStep(1), plainStep(2)});
    QSignalSpy backgauge(&runner, &JobProcess::backgaugeDistanceChanged);
    QSignalSpy adjust(&runner, &JobProcess::bendingBeamAdjustChanged);
    QSignalSpy teachIn(&runner, &JobProcess::teachInEnabled);
    emit _node->backgaugeDistanceChanged(1.0, 2.0);
    emit _node->bendingBeamAdjustChanged(0.5, 0.25);
    emit _node->teachInEnabled(true);
    QCOMPARE(backgauge.at(0), QVariantList({1.0, 2.0}));
    QCOMPARE(adjust.at(0), QVariantList({0.5, 0.25}));
    QCOMPARE(teachIn.at(0), QVariantList({true}));

    // This cuts the link from node to runner; the spies on the runner stay connected, so the
    // unchanged counts show that nothing arrived.
    runner.disconnectSignals();
    QSignalSpy updated(&runner, &JobProcess::bendingStepUpdated);
    emit _node->backgaugeDistanceChanged(1.0, 2.0);
    emit _node->bendingStepUpdated(0, 1);
    emit _node->stampIndexChanged(3);
    QCOMPARE(backgauge.count(), 1);
    QCOMPARE(updated.count(), 0);
    QCOMPARE(runner.currentStampIndex(), -1);
}

QTEST_GUILESS_MAIN(tst_JobProcess)
#include "tst_jobprocess.moc"
