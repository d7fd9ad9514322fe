#include "core/dxcore.h"
#include "core/globals.h"
#include "core/pavriksettings.h"
#include "job/jobnode.h"
#include "job/jobprocess.h"
#include "machine/machinenodesimulator.h"
#include "machine/machinetracerecorder.h"
#include "machine/simulatorclock.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/pipeline.h"
#include "process/processcontainer.h"
#include "profile/profiledescriptor.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/pipelinestore.h"
#include "testsupport/recordingsimulator.h"
#include "testsupport/sequencedprofile.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <memory>
#include <pwd.h>
#include <unistd.h>

// A stored profile, computed by the Pipeline, run as a job on the simulated
// machine from start to end, headless, with the simulator's clock driven by
// the test.

using job::JobProcess;
using testsupport::PipelineStore;

namespace {

using testsupport::RecordingSimulator;

// A hem at the start, then a flange bent after a rotate.
testsupport::SequencedProfile hemmed()
{
    using namespace testsupport;
    SequencedProfile p;
    p.points = {endPoint(20, -1), openingHemPoint(0, -1, 2, 1, 2), closingHemPoint(0, 0, 2, 2),
                bendPoint(100, 0, 3, 3, PointIndexDirection::BACKWARD, Instruction::ROTATE), endPoint(100, -40)};
    return p;
}

QMap<double, double> parameters()
{
    QMap<double, double> machine = testsupport::machine();
    machine.insert(340, 2.0);
    return machine;
}

QString accountName()
{
    const struct passwd *entry = getpwuid(getuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

// Everything one run needs: the store with the stored profile, its computed
// steps, the simulator as the process-wide node, a job node and the job runner
// on both.
class Run
{
public:
    explicit Run(const QString &folder)
        : _store(parameters())
    {
        {
            PavrikSettings settings;
            settings.setJobDataExportEnabled(true);
            settings.setJobDataExportDirectory(folder + QStringLiteral("/jobs"));
        }
        QDir().mkpath(folder + QStringLiteral("/jobs"));
        QDir().mkpath(folder + QStringLiteral("/media/") + accountName() + QStringLiteral("/STICK"));

        auto node = std::make_unique<RecordingSimulator>();
        simulator = node.get();
        machine::installControl(std::move(node));
        simulator->runTrace().setMediaRoot(folder + QStringLiteral("/media"));
        simulator->runTrace().setLoggingEnabled(true);

        const QUuid id = _store.store(testsupport::descriptorOf(hemmed(), QStringLiteral("Gutter"),
                                                                _store.materialId(),
                                                                PipelineStore::MaterialThickness));
        pipeline = std::make_unique<Pipeline>(_store.providers());
        pipeline->setClampBeamTool(_store.toolId());
        pipeline->loadProfile(id);
        steps = pipeline->allStepsCompressed(true, 0);
        parameter340 = _store.providers().parameterProvider()->parameter(340)->getValueAsPrimitiveType();

        // What a profile screen does before its job view starts.
        jobNode.setMode(Globals::EM_BEND);
        jobNode.setJob(process::ProcessContainer(*pipeline->profile()));
        jobNode.setMaterial(pipeline->material());
        runner = std::make_unique<JobProcess>(*simulator, jobNode);
        runner->connectSignals();
    }

    bool start(int task)
    {
        if (!runner->init(Globals::JOB_BEND, steps, parameter340, 0.0))
            return false;
        runner->setProfileName(QStringLiteral("Gutter"));
        return runner->startJobAtTask(task);
    }

    // Status ticks of the PROCESS delay until the time is up or the job ends.
    void play(int milliseconds)
    {
        QSignalSpy finished(runner.get(), &JobProcess::jobFinished);
        for (int t = 0; t < milliseconds && finished.isEmpty(); t += 30) {
            _clock.advanceBy(30);
            simulator->handleMachineUpdates();
        }
    }

private:
    // First made, last gone: the clock outlives the movements it drives.
    machine::SimulatorClock _clock;
    PipelineStore _store;

public:
    RecordingSimulator *simulator = nullptr;
    std::unique_ptr<Pipeline> pipeline;
    QVector<BendingStep> steps;
    double parameter340 = 0.0;
    job::JobNode jobNode;
    std::unique_ptr<JobProcess> runner;
};

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files);
}

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class tst_JobRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storedProfileRunsToTheEnd();
    void pauseAndStopHoldTheMachine();
};

void tst_JobRun::initTestCase()
{
    testsupport::isolateStandardPaths();
    QVERIFY(!accountName().isEmpty());
}

void tst_JobRun::storedProfileRunsToTheEnd()
{
    testsupport::CaseDir dir;
    Run run(dir.path());
    QCOMPARE(run.steps.size(), 3);
    QVERIFY(run.steps.at(1).hem() == Hem::CLOSING);
    QCOMPARE(run.parameter340, 2.0);

    QSignalSpy updated(run.runner.get(), &JobProcess::bendingStepUpdated);
    QSignalSpy instruction(run.runner.get(), &JobProcess::instructionUpdated);
    QSignalSpy coating(run.runner.get(), &JobProcess::coatingUpdated);
    QSignalSpy finished(run.runner.get(), &JobProcess::jobFinished);
    QSignalSpy angles(run.runner.get(), &JobProcess::bendingAngleChanged);
    QVERIFY(run.start(0));

    // The job vector: mode 3, then one block per step in machine units.
    QCOMPARE(run.simulator->jobs.size(), std::size_t(1));
    const std::vector<int> &job = run.simulator->jobs.front();
    QCOMPARE(job.size(), std::size_t(1 + 3 * 25));
    QCOMPARE(job[0], 3);
    const double thickness = PipelineStore::MaterialThickness;
    for (int k = 0; k < 3; ++k) {
        const BendingStep &step = run.steps.at(k);
        const auto at = [&job, k](int offset) { return job[static_cast<std::size_t>(1 + 25 * k + offset)]; };
        QCOMPARE(at(4), dx_core::toMachineLength(step.backgaugeDistanceEnd().left() + step.backgaugeCorrection()));
        QCOMPARE(at(15), dx_core::toMachineLength(step.backgaugeDistanceEnd().right() + step.backgaugeCorrection()));
        QCOMPARE(at(6), dx_core::toMachineLength(thickness + step.upperBeamClearanceEnd(false)));
        QCOMPARE(at(9), dx_core::toMachineLength(thickness + 2.0 + step.upperBeamCorrection()));
        QCOMPARE(at(17), 1);
        QCOMPARE(at(18), 1);
        for (int offset = 19; offset < 25; ++offset)
            QCOMPARE(at(offset), 0);
    }
    // The closing hem carries its gap, the flange its angle.
    QCOMPARE(job[1 + 25 + 7], dx_core::toMachineLength(2 * thickness + run.steps.at(1).hemGap()));
    QCOMPARE(job[1 + 50 + 5], dx_core::toMachineAngle(run.steps.at(2).bendingAngleEnd()));
    QVERIFY(job[1 + 50 + 5] != 0);

    QTest::ignoreMessage(QtWarningMsg, "Job finished due to invalid process = -1");
    run.play(15000);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(updated.count(), 2);
    QCOMPARE(updated.at(0).at(0).toInt(), 1);
    QCOMPARE(updated.at(1).at(0).toInt(), 2);
    QCOMPARE(coating.count(), 1);
    QVERIFY(instruction.contains(QVariantList{QVariant::fromValue(Instruction::ROTATE)}));
    QCOMPARE(run.runner->getState(), int(JobProcess::FINISHED));
    QCOMPARE(run.simulator->mode(), machine::INPUT);
    // The simulated bending beam reached the largest angle of the job, the
    // opening hem's (to a tick's sampling).
    double largest = 0.0;
    for (const QVariantList &arguments : angles)
        largest = std::max(largest, arguments.at(0).toDouble());
    const int hemAngle = job[1 + 5];
    QVERIFY(hemAngle > job[1 + 50 + 5]);
    QVERIFY2(std::abs(largest - dx_core::fromMachineAngle(hemAngle)) < 0.05, qPrintable(QString::number(largest)));

    // The job view answers the end by pausing, which writes the record.
    run.runner->pauseJob();
    QThreadPool::globalInstance()->waitForDone();
    const QStringList records = filesIn(dir.filePath(QStringLiteral("jobs")));
    QCOMPARE(records.size(), 1);
    QVERIFY(records.first().endsWith(QStringLiteral("_Gutter.xml")));
    const QString record = readAll(dir.filePath(QStringLiteral("jobs/")) + records.first());
    QVERIFY(record.contains(QStringLiteral("<profile name=\"Gutter\"/>")));
    QVERIFY(record.contains(QStringLiteral("name=\"Steel\"")));
    QVERIFY(record.contains(QStringLiteral("thickness=\"1.50000\"")));
    QVERIFY(record.contains(QStringLiteral("<pieces>1</pieces>")));

    // The run's trace reached the stick.
    const QString stick = dir.filePath(QStringLiteral("media/") + accountName() + QStringLiteral("/STICK"));
    QTRY_COMPARE(filesIn(stick).size(), 1);
    const QString trace = readAll(stick + QLatin1Char('/') + filesIn(stick).constFirst());
    QVERIFY(trace.startsWith(QStringLiteral("start:Gutter,")));
    QCOMPARE(trace.count(QStringLiteral("\njob:")), 3);
    QVERIFY(trace.contains(QStringLiteral("\nstep:0,2\n")));
    QVERIFY(trace.contains(QStringLiteral("\nstep:1,-1\n")));
}

void tst_JobRun::pauseAndStopHoldTheMachine()
{
    testsupport::CaseDir dir;
    Run run(dir.path());
    QSignalSpy updated(run.runner.get(), &JobProcess::bendingStepUpdated);
    QSignalSpy positions(run.simulator, &machine::MachineNodeBase::positionsChanged);
    QVERIFY(run.start(0));
    run.play(4000);
    QCOMPARE(run.runner->currentTaskIndex(), 1);

    run.runner->pauseJob();
    QCOMPARE(run.simulator->mode(), machine::INPUT);
    QCOMPARE(run.runner->getState(), int(JobProcess::STOPPED));
    positions.clear();
    run.play(3000);
    // Paused: the machine reports no movement and stays at its step.
    QCOMPARE(positions.count(), 0);
    int step = -1;
    QVERIFY(run.simulator->getCurrentProcess(step));
    QCOMPARE(step, 1);

    // Resumed at the paused step, the job goes on from there.
    updated.clear();
    QVERIFY(run.start(1));
    QCOMPARE(run.simulator->mode(), machine::PROCESS);
    run.play(3000);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.at(0).at(0).toInt(), 2);

    run.runner->stopJob();
    QCOMPARE(run.simulator->mode(), machine::IDLE);
    QCOMPARE(run.runner->currentTaskIndex(), -1);
    positions.clear();
    run.play(500);
    QCOMPARE(positions.count(), 0);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(filesIn(dir.filePath(QStringLiteral("jobs"))).size() >= 1, true);
}

QTEST_GUILESS_MAIN(tst_JobRun)
#include "tst_jobrun.moc"
