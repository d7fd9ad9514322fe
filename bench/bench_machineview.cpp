// The 2D machine view over a job of 120 steps: the time to show the next
// step (the view's update plus the paint of what changed, target under
// 8 ms per step) with the share of the viewport that was repainted, and the
// load of the live positions at the polling rate of 30 ms (target under 10 %
// of one core).
//
//   bench_machineview

#include "animation/machineview.h"
#include "animation/progressstate.h"
#include "process/pipeline.h"
#include "profile/bendpoint.h"
#include "profile/dataproviders.h"
#include "profile/profiledescriptor.h"
#include "profile/profilepoint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPaintEvent>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <ctime>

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

// Adds up the area of every paint of the viewport.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const QRect r = static_cast<QPaintEvent *>(event)->region().boundingRect();
            area += double(r.width()) * r.height();
            ++paints;
        }
        return false;
    }
    double area = 0.0;
    int paints = 0;
};

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    auto pipeline = std::make_shared<Pipeline>();
    pipeline->setProfile(zigzag(120));
    auto progress = QSharedPointer<ProgressState>::create();
    animation::MachineView view(DataProviders(), pipeline, progress);
    view.resize(1920 - 372, 1080 - 200);
    view.setBigGraphicView(true);
    view.show();
    progress->setState(0, 0);
    QApplication::processEvents();
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);
    const double viewportArea = double(view.viewport()->width()) * view.viewport()->height();

    const int steps = pipeline->stepCount(0);
    QVector<double> times;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i <= steps; ++i) {
            QElapsedTimer timer;
            timer.start();
            progress->setState(i, 0);
            QApplication::processEvents();
            times.append(timer.nsecsElapsed() / 1e6);
        }
    }
    std::sort(times.begin(), times.end());
    out << QStringLiteral("stepping %1 steps: median %2 ms, 95th %3 ms, worst %4 ms per step; "
                          "repainted %5 % of the viewport per paint")
               .arg(steps)
               .arg(median(times), 0, 'f', 3)
               .arg(times.at(times.size() * 95 / 100), 0, 'f', 3)
               .arg(times.last(), 0, 'f', 3)
               .arg(counter.paints ? 100.0 * counter.area / counter.paints / viewportArea : 0.0, 0, 'f', 1)
        << Qt::endl;

    // A running job: a new position set every 30 ms for 300 ticks; only the
    // work of the ticks counts (CPU time of the process).
    progress->setState(steps / 2, 0);
    view.updateJobRunning(true);
    QApplication::processEvents();
    const int ticks = 300;
    const std::clock_t start = std::clock();
    for (int tick = 0; tick < ticks; ++tick) {
        view.updateBackgaugeDistance(200.0 + tick * 0.1, 200.0 + tick * 0.1);
        view.updateBendingAngle(tick % 90 + 1);
        view.updateUpperBeamClearance(20.0 + tick % 10, true);
        QApplication::processEvents();
    }
    const double cpu = 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
    out << QStringLiteral("live positions: %1 ms CPU per tick, %2 % of one core at 30 ms polling")
               .arg(cpu / ticks, 0, 'f', 3)
               .arg(100.0 * cpu / ticks / 30.0, 0, 'f', 1)
        << Qt::endl;
    return 0;
}
