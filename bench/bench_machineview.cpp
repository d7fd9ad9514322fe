// The 2D machine view over a job of 120 steps, with beams and tools of the
// built-in tool store and a 1.5 mm sheet, in the big view of a 1920 x 1080
// panel.
//
// Two jobs: the 120-step job of the goal, where the part is wide and the
// machine small in the picture, and a U of everyday size, where the machine
// fills most of it.
//
// Stepping: the time from a new step in the progress state to the repainted
// viewport (target under 8 ms per step), split into the view's update and the
// paint of what it invalidated, with the share of the viewport repainted.
//
// Live positions: a running job whose back gauge, bending angle and clamping
// beam change every 30 ms from a timer, for a few seconds of wall time; the
// load is the CPU time of the whole process in that window (every thread,
// the blinking indicators and idle event loop included) over the wall time
// (target under 5 % of one core).
//
// The viewport is the one the program gives the view on the platform: the
// multisampled OpenGL viewport on a display with OpenGL (the panel; Xvfb
// with Mesa, QT_QPA_PLATFORM=xcb), a raster one offscreen
// (QT_QPA_PLATFORM=offscreen, the default here). Each takes its own way of
// repainting; the first line says which one was measured.
//
//   bench_machineview [SECONDS]

#include "animation/graphicviewport.h"
#include "animation/machineitem.h"
#include "animation/machineview.h"
#include "animation/progressstate.h"
#include "core/pavriksettings.h"
#include "material/material.h"
#include "process/pipeline.h"
#include "profile/bendpoint.h"
#include "profile/dataproviders.h"
#include "profile/profiledescriptor.h"
#include "profile/profilepoint.h"
#include "testsupport/builtintools.h"
#include "testsupport/testenvironment.h"
#include "tool/tooldatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPaintEvent>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <sys/resource.h>

namespace {

// A zigzag of 120 bends 30 mm apart, sequenced in point order.
QSharedPointer<profile::ProfileDescriptor> zigzag(int bends)
{
    auto descriptor = QSharedPointer<profile::ProfileDescriptor>::create();
    descriptor->setType(ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    descriptor->setLength(1000.0);
    for (int i = 0; i < bends + 2; ++i)
        descriptor->appendPoint(profile::ProfilePoint(30.0 * i, (i % 2) * 20.0), TaperedPointSet::MAIN, 0);
    descriptor->appendBend(profile::BendPoint(), 0);
    for (int i = 1; i <= bends; ++i) {
        profile::BendPoint bend;
        bend.setPointIndex(i);
        bend.setBend1(i);
        descriptor->appendBend(bend, 0);
    }
    descriptor->appendBend(profile::BendPoint(), 0);
    return descriptor;
}

// A U with return flanges (four bends), the size of part at which the
// machine fills the view.
QSharedPointer<profile::ProfileDescriptor> uProfile()
{
    const QVector<QPointF> points{{30, -60}, {0, -60}, {0, 0}, {120, 0}, {120, -60}, {90, -60}};
    auto descriptor = QSharedPointer<profile::ProfileDescriptor>::create();
    descriptor->setType(ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    descriptor->setLength(2000.0);
    for (int i = 0; i < points.size(); ++i) {
        descriptor->appendPoint(profile::ProfilePoint(points.at(i).x(), points.at(i).y()), TaperedPointSet::MAIN, 0);
        profile::BendPoint bend;
        if (i > 0 && i + 1 < points.size()) {
            bend.setPointIndex(i);
            bend.setBend1(i);
        }
        descriptor->appendBend(bend, 0);
    }
    return descriptor;
}

// The beams and tools of a KOR machine from the built-in tool store.
DataProviders machineProviders()
{
    PavrikSettings settings;
    testsupport::chooseBuiltInKorTools(settings);
    settings.sync();
    return DataProviders(nullptr, nullptr, new tool::ToolDatabase, nullptr, nullptr);
}

// Adds up the area of every paint of the viewport: of the rectangle around
// what it repaints, and of its rectangles themselves.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const QRegion region = static_cast<QPaintEvent *>(event)->region();
            const QRect r = region.boundingRect();
            area += double(r.width()) * r.height();
            for (const QRect &piece : region)
                pieces += double(piece.width()) * piece.height();
            ++paints;
        }
        return false;
    }
    void reset()
    {
        area = 0.0;
        pieces = 0.0;
        paints = 0;
    }
    double area = 0.0;
    double pieces = 0.0;
    int paints = 0;
};

// The CPU time of the process so far (user and system, every thread), ms.
double cpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double percentile(QVector<double> values, int percent)
{
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values.at(std::min(int(values.size()) - 1, int(values.size()) * percent / 100));
}

// Steps through the whole job `rounds` times, then runs the live positions
// of a job for `seconds`, and prints the figures under the title.
void measure(QTextStream &out, const QString &title, const DataProviders &providers,
             const QSharedPointer<profile::ProfileDescriptor> &profile, int rounds, double seconds)
{
    auto pipeline = std::make_shared<Pipeline>(providers);
    pipeline->setClampBeamTool(testsupport::builtInKorClampBeamTool());
    pipeline->setProfile(profile);
    auto material = QSharedPointer<Material>::create();
    material->setThickness(1.5);
    (void)pipeline->setMaterial(material);
    auto progress = QSharedPointer<ProgressState>::create();
    animation::MachineView view(providers, pipeline, progress);
    view.setBgLimitValues(5.9, 750);
    view.resize(1920 - 372, 1080 - 200);
    view.setBigGraphicView(true);
    view.show();
    // A display shows the window a moment later; only then does it paint.
    QElapsedTimer exposing;
    exposing.start();
    while (!(view.windowHandle() && view.windowHandle()->isExposed()) && exposing.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    progress->setState(0, 0);
    QApplication::processEvents();
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);
    const double viewportArea = double(view.viewport()->width()) * view.viewport()->height();

    const int steps = pipeline->stepCount(0);
    QVector<double> totals;
    QVector<double> updates;
    QVector<double> paints;
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i <= steps; ++i) {
            QElapsedTimer timer;
            timer.start();
            progress->setState(i, 0);
            const double update = timer.nsecsElapsed() / 1e6;
            // The posted update request paints the invalidated region.
            QApplication::processEvents();
            const double total = timer.nsecsElapsed() / 1e6;
            totals.append(total);
            updates.append(update);
            paints.append(total - update);
        }
    }
    out << QStringLiteral("%1: %2 steps, machine %3, viewport %4 x %5\n")
               .arg(title)
               .arg(steps)
               .arg(view.machineItem()->hasParts() ? QStringLiteral("with beams and tools")
                                                   : QStringLiteral("WITHOUT beams and tools"))
               .arg(view.viewport()->width())
               .arg(view.viewport()->height());
    out << QStringLiteral("  stepping x %1: median %2 ms, 95th %3 ms, worst %4 ms per step (goal < 8 ms)\n")
               .arg(rounds)
               .arg(percentile(totals, 50), 0, 'f', 3)
               .arg(percentile(totals, 95), 0, 'f', 3)
               .arg(percentile(totals, 100), 0, 'f', 3);
    out << QStringLiteral("    update median %1 ms, paint median %2 ms; "
                          "repainted %3 % of the viewport per paint (%4 paints)\n")
               .arg(percentile(updates, 50), 0, 'f', 3)
               .arg(percentile(paints, 50), 0, 'f', 3)
               .arg(counter.paints ? 100.0 * counter.area / counter.paints / viewportArea : 0.0, 0, 'f', 1)
               .arg(counter.paints);
    out.flush();

    // A running job in the middle of the sequence: new positions every
    // 30 ms, as the controller is polled.
    progress->setState(steps / 2, 0);
    view.updateJobRunning(true);
    QApplication::processEvents();
    counter.reset();
    int tick = 0;
    QVector<double> tickTimes;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QElapsedTimer timer;
        timer.start();
        view.updateBackgaugeDistance(200.0 + tick * 0.1, 200.0 + tick * 0.1);
        view.updateBendingAngle(tick % 90 + 1);
        view.updateUpperBeamClearance(20.0 + tick % 10, true);
        // The paint of the tick, as the event loop would run it next.
        QApplication::processEvents();
        tickTimes.append(timer.nsecsElapsed() / 1e6);
        ++tick;
    });
    QEventLoop loop;
    QElapsedTimer wall;
    wall.start();
    const double cpuStart = cpuMilliseconds();
    poll.start(30);
    QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    poll.stop();
    const double cpu = cpuMilliseconds() - cpuStart;
    const double elapsed = wall.nsecsElapsed() / 1e6;
    out << QStringLiteral("  live positions every 30 ms for %1 s (%2 ticks): %3 % of one core (goal < 5 %)\n"
                          "    tick median %4 ms, 95th %5 ms; repainted %6 % of the viewport per paint "
                          "(%7 % in its rectangles)\n")
               .arg(elapsed / 1000.0, 0, 'f', 1)
               .arg(tick)
               .arg(100.0 * cpu / elapsed, 0, 'f', 1)
               .arg(percentile(tickTimes, 50), 0, 'f', 3)
               .arg(percentile(tickTimes, 95), 0, 'f', 3)
               .arg(counter.paints ? 100.0 * counter.area / counter.paints / viewportArea : 0.0, 0, 'f', 1)
               .arg(counter.paints ? 100.0 * counter.pieces / counter.paints / viewportArea : 0.0, 0, 'f', 1);
    out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    // The settings of the chosen tools go to a home of our own.
    testsupport::isolateProgram();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    out << QStringLiteral("viewport: %1 (platform %2)\n")
               .arg(graphics::GraphicViewPort::openGLAvailable() ? QStringLiteral("OpenGL, multisampled")
                                                                 : QStringLiteral("raster"),
                    QGuiApplication::platformName());
    const double seconds = argc >= 2 ? std::max(1.0, QByteArray(argv[1]).toDouble()) : 5.0;

    const DataProviders providers = machineProviders();
    // The job of the goal: 120 steps; the machine is small beside the part.
    measure(out, QStringLiteral("zigzag of 120 bends"), providers, zigzag(120), 3, seconds);
    // A part of everyday size: the machine fills most of the picture.
    measure(out, QStringLiteral("U with return flanges"), providers, uProfile(), 60, seconds);
    return 0;
}
