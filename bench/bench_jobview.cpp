// Prints the GUI-thread work of the Easy screen's job view while a job runs:
// one poll tick (the controller's next step, the machine's axes in the
// progress side menu, the table repainted; target under 1 ms), and a table
// rewrite from 30 steps as after a change of the Pipeline (target under
// 3 ms), best and median of 50 runs on the simulated machine.
//
//   bench_jobview

#include "core/globals.h"
#include "job/jobnode.h"
#include "job/jobprocess.h"
#include "machine/machinenodebase.h"
#include "modes/jobprocessview.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/pipeline.h"
#include "process/processcontainer.h"
#include "profile/profiledescriptor.h"
#include "testsupport/manualprofile.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/pipelinestore.h"
#include "testsupport/recordingsimulator.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "timings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTextStream>

int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    constexpr int c_runs = 50;
    constexpr int c_steps = 30;

    auto node = std::make_unique<testsupport::RecordingSimulator>();
    testsupport::RecordingSimulator *simulator = node.get();
    machine::installControl(std::move(node));

    testsupport::PipelineStore store(testsupport::machine());
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::Open, simulator);
    const QMap<int, double> values{{102, 135.0}, {302, 500.0}, {304, 0.0},   {340, 50.0},
                                   {502, 3000.0}, {503, 5.0},  {506, 10.0}, {510, 1000.0}};
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        auto descriptor = QSharedPointer<ParameterDescriptor>::create();
        descriptor->setNr(it.key());
        descriptor->setValue(it.value(), -100000.0, 100000.0);
        (void)fixture.providers().parameterProvider()->save(descriptor);
    }
    auto descriptor = testsupport::manualProfile();
    descriptor->setMaterial(store.materialId(), testsupport::PipelineStore::MaterialThickness);
    auto pipeline = std::make_shared<Pipeline>(store.providers());
    pipeline->setClampBeamTool(store.toolId());
    (void)pipeline->loadProfile(store.store(descriptor));
    for (int step = 1; step <= c_steps; ++step)
        pipeline->addStepWithBackgauge(step, 100.0 + 20.0 * (c_steps - step), step % 2 ? 90.0 : 45.0);
    // The job runner reads the material from the view's job node, which holds
    // it only for the job of its current mode.
    fixture.jobNode()->setMode(Globals::EM_BEND);
    fixture.jobNode()->setJob(process::ProcessContainer(*pipeline->profile()));
    fixture.jobNode()->setMaterial(pipeline->material());

    JobProcessView view(fixture.context(), pipeline);
    view.resize(1920, 900);
    view.show();
    QApplication::processEvents();

    QVector<double> rewrites;
    for (int run = 0; run < c_runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        view.resetProfile(pipeline->allStepsCompressed(false, 0));
        view.tableView()->viewport()->repaint();
        rewrites.append(timer.nsecsElapsed() / 1e6);
    }

    if (!view.startJob()) {
        out << QStringLiteral("the job did not start") << Qt::endl;
        return 1;
    }
    QVector<double> ticks;
    for (int run = 0; run < c_runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        emit simulator->bendingStepUpdated(0, 1 + run % (c_steps - 1));
        emit simulator->backgaugeDistanceChanged(100.0 + run, 100.0 + run);
        emit simulator->upperBeamClearanceChanged(20.0 + run % 3);
        emit simulator->bendingAngleChanged(run % 90);
        view.tableView()->viewport()->repaint();
        ticks.append(timer.nsecsElapsed() / 1e6);
    }
    view.pauseJob();

    const timings::Figures tick = timings::figuresOf(ticks);
    const timings::Figures rewrite = timings::figuresOf(rewrites);
    out << QStringLiteral("job view poll tick while a job runs: best %1 ms, median %2 ms (target under 1 ms)")
               .arg(tick.best, 0, 'f', 2)
               .arg(tick.median, 0, 'f', 2)
        << Qt::endl;
    out << QStringLiteral("job view table rewritten from %1 steps: best %2 ms, median %3 ms (target under 3 ms)")
               .arg(c_steps)
               .arg(rewrite.best, 0, 'f', 2)
               .arg(rewrite.median, 0, 'f', 2)
        << Qt::endl;
    return 0;
}
