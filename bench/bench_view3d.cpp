// Prints the GUI-thread time of the 3D views (best and median of several
// runs, ms): MachineView3D::goToStep over a 40-bend profile (target under
// 3 ms), building the machine entity of a 4040 mm machine (under 50 ms), one
// live-value slot during a job (under 0.2 ms) and mesh() of 20,000 triangles
// (under 5 ms). The views run offscreen here: the figures are the scene's
// building, not the drawing, which Qt 3D does on its own threads.
//
// With a display (QT_QPA_PLATFORM=xcb) it prints one more figure, without a
// target: a camera drag step, the camera turned and the buttons following it.
//
//   bench_view3d

#include "animation/progressstate.h"
#include "core/pavriksettings.h"
#include "material/material.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/pipeline.h"
#include "sequencedzigzag.h"
#include "testsupport/builtintools.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "timings.h"
#include "view3d/machineentity.h"
#include "view3d/machineview3d.h"
#include "view3d/pavrik3d.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

#include <functional>

#include <time.h>

namespace {

// With `settle` (ms), the event loop runs that long between two runs, untimed.
QVector<double> timesOf(int runs, const std::function<void(int)> &work, int settle = 0)
{
    QVector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work(i);
        times.append(timer.nsecsElapsed() / 1e6);
        if (settle > 0) {
            QEventLoop loop;
            QTimer::singleShot(settle, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
    return times;
}

void print(QTextStream &out, const QString &what, const QVector<double> &times, double target)
{
    const timings::Figures f = timings::figuresOf(times);
    out << QStringLiteral("%1: best %2 ms, median %3 ms (target under %4 ms)")
               .arg(what)
               .arg(f.best, 0, 'f', 3)
               .arg(f.median, 0, 'f', 3)
               .arg(target)
        << Qt::endl;
}

// The process's CPU time (all threads: Qt 3D renders on its own) over the
// given span of an event loop with nothing to do, as a share of one core.
double cpuShareWhileIdle(int ms)
{
    const auto cpuNow = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    };
    const double before = cpuNow();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return 100.0 * (cpuNow() - before) / double(wall.elapsed());
}

} // namespace

int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    QApplication app(argc, argv);
    QTextStream out(stdout);

    testsupport::ScreenFixture fixture;
    {
        PavrikSettings settings;
        testsupport::chooseBuiltInKorTools(settings);
    }
    QMap<double, double> parameters = testsupport::machine();
    parameters.insert(904, 8);
    parameters.insert(907, 4040);
    parameters.insert(530, 120);
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        auto descriptor = QSharedPointer<ParameterDescriptor>::create();
        descriptor->setNr(it.key());
        descriptor->setValue(it.value(), -100000.0, 100000.0);
        (void)fixture.providers().parameterProvider()->save(descriptor);
    }

    Qt3DCore::QEntity scene;
    print(out, QStringLiteral("machine entity, 4040 mm"), timesOf(20, [&](int) {
              delete new MachineEntity(fixture.providers(), 4040.0, &scene);
          }),
          50.0);

    auto pipeline = std::make_shared<Pipeline>(fixture.providers());
    pipeline->setProfile(bench::sequencedZigzag(40));
    auto material = QSharedPointer<Material>::create();
    material->setThickness(1.5);
    (void)pipeline->setMaterial(material);
    auto progress = QSharedPointer<ProgressState>::create();
    MachineView3D view(fixture.providers(), pipeline, progress);
    view.resize(960, 540);
    view.show();
    QApplication::processEvents();
    const int steps = pipeline->stepCount(0);
    // Steps change at the operator's taps, with frames between them: Qt 3D
    // takes the replaced nodes out of its scene at the next frame, and
    // changes piled up without one cost it more for each node.
    print(out, QStringLiteral("goToStep, %1 steps").arg(steps),
          timesOf(5 * (steps + 1), [&](int i) { view.goToStep(i % (steps + 1), 0); }, 40), 3.0);

    view.goToStep(steps / 2, 0);
    print(out, QStringLiteral("live bending angle"),
          timesOf(500, [&](int i) { view.updateBendingAngle(0.2 * (i % 450)); }), 0.2);
    print(out, QStringLiteral("live back gauge"),
          timesOf(500, [&](int i) { view.updateBackgaugeDistance(300.0 + i % 50, 310.0 - i % 50); }), 0.2);

    // The camera exists only where a window draws. Turning it moves the
    // buttons along through its position signal.
    if (view.camera()) {
        const timings::Figures f = timings::figuresOf(
            timesOf(500, [&](int i) { view.rotateCamera(QPointF(i % 2 != 0 ? 3.0 : -3.0, 1.0)); }));
        out << QStringLiteral("camera drag step: best %1 ms, median %2 ms (no target)")
                   .arg(f.best, 0, 'f', 3)
                   .arg(f.median, 0, 'f', 3)
            << Qt::endl;
        // The window draws on demand: left alone, the process should sleep.
        // Qt 3D takes the nodes the steps above replaced out of its scene in
        // the next frames, a while on a debug build: the last of several
        // spans is the idle view.
        double cpu = 0.0;
        for (int span = 0; span < 4; ++span)
            cpu = cpuShareWhileIdle(2000);
        out << QStringLiteral("idle shown view: %1 % of a core over 2 s (a bare Qt 3D window drawing on demand: about 2.5 %)")
                   .arg(cpu, 0, 'f', 1)
            << Qt::endl;
    } else {
        out << QStringLiteral("camera drag step, idle view: no camera on this platform (run with QT_QPA_PLATFORM=xcb)")
            << Qt::endl;
    }

    QVector<Triangle3D> triangles(20000);
    for (int i = 0; i < triangles.size(); ++i)
        triangles[i].position2 = QVector3D(float(i), 1.0F, 0.0F);
    Qt3DCore::QNode owner;
    print(out, QStringLiteral("mesh of 20000 triangles"),
          timesOf(20, [&](int) { delete mesh(triangles, &owner); }), 5.0);
    return 0;
}
