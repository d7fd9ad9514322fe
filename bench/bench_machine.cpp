// Figures of the simulated machine on the GUI thread while a job runs: one
// status tick (positions read, converted and signalled to a connected job
// runner) and the animation frames the simulator plays within one 30 ms tick
// interval. Target: one poll tick's work < 0.2 ms.

#include "core/globals.h"
#include "core/pavriksettings.h"
#include "job/jobnode.h"
#include "job/jobprocess.h"
#include "machine/machinenodebase.h"
#include "machine/machinenodefactory.h"
#include "machine/machinetracerecorder.h"
#include "machine/simulatorclock.h"
#include "material/material.h"
#include "process/bendingstep.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <pwd.h>
#include <unistd.h>

namespace {

QVector<BendingStep> steps(int count)
{
    QVector<BendingStep> result;
    for (int k = 1; k <= count; ++k) {
        BendingStep step;
        step.setStepNr(k);
        step.setBendingAngleEnd(k % 2 ? 90 : 135);
        step.setBackgaugeDistanceEnd(Backgauge(100 + 10 * k, 100 + 12 * k));
        step.setUpperBeamClearanceDefault(10, 10);
        step.setPiecesTotal(1);
        result << step;
    }
    return result;
}

struct Figures
{
    double tickUs = 0.0;
    double framesUs = 0.0;
};

// Plays the job for the given number of ticks; the tick and the animation
// frames of each interval are timed apart.
Figures play(machine::MachineNodeBase *node, machine::SimulatorClock &clock, int ticks)
{
    QElapsedTimer timer;
    qint64 tickNs = 0;
    qint64 framesNs = 0;
    for (int k = 0; k < ticks; ++k) {
        timer.start();
        clock.advanceBy(30);
        framesNs += timer.nsecsElapsed();
        timer.start();
        node->handleMachineUpdates();
        tickNs += timer.nsecsElapsed();
    }
    return {tickNs / 1e3 / ticks, framesNs / 1e3 / ticks};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;

    machine::SimulatorClock clock;
    // The node the program makes where no controller answers: the simulator.
    const std::unique_ptr<machine::MachineNodeBase> node = machine::createMachineNode(machine::MachineSettings());
    node->stopStatusTimer();
    auto sheet = QSharedPointer<Material>::create();
    sheet->setThickness(1.5);
    job::JobNode jobNode;
    jobNode.setMode(Globals::EM_BEND);
    jobNode.setMaterial(sheet);

    job::JobProcess runner(*node, jobNode);
    runner.connectSignals();
    // 40 bends: 136 s of simulated bending, more than the ticks below.
    constexpr int ticks = 4000;
    if (!runner.init(Globals::JOB_BEND, steps(40), 2.0, 0.0) || !runner.startJobAtTask(0)) {
        std::fprintf(stderr, "the job did not start\n");
        return 1;
    }
    node->stopStatusTimer();
    const Figures plain = play(node.get(), clock, ticks);

    // The same with the run trace recording into memory for a stick.
    const struct passwd *account = getpwuid(getuid());
    QDir().mkpath(dir.filePath(QStringLiteral("media/%1/STICK").arg(QString::fromLocal8Bit(account->pw_name))));
    node->runTrace().setMediaRoot(dir.filePath(QStringLiteral("media")));
    node->runTrace().setLoggingEnabled(true);
    runner.pauseJob();
    if (!runner.init(Globals::JOB_BEND, steps(40), 2.0, 0.0) || !runner.startJobAtTask(0)) {
        std::fprintf(stderr, "the job did not start again\n");
        return 1;
    }
    const Figures traced = play(node.get(), clock, ticks);
    runner.stopJob();

    std::printf("status tick, job runner connected:   %.1f us\n", plain.tickUs);
    std::printf("animation frames per 30 ms interval:  %.1f us\n", plain.framesUs);
    std::printf("one poll tick's GUI-thread work:      %.1f us (target < 200 us)\n",
                plain.tickUs + plain.framesUs);
    std::printf("status tick with run trace recording: %.1f us\n", traced.tickUs);
    std::printf("one poll tick with run trace:         %.1f us\n", traced.tickUs + traced.framesUs);
    return 0;
}
