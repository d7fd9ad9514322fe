// Prints how long one tap on sequencing a drawn profile by point order takes
// (best and median of 15 runs, 5 for the largest): every inner point
// sequenced, then the steps calculated, on profiles of 20 to 320 points
// (target for 320 under 20 ms, growing at most linearly with the points),
// with the cost per point to show the growth.

#include "process/pipeline.h"
#include "profile/bendpoint.h"
#include "profile/profiledescriptor.h"
#include "profile/profilepoint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

namespace {

// A zigzag of points 30 mm apart, nothing sequenced yet.
QSharedPointer<profile::ProfileDescriptor> drawnZigzag(int points)
{
    auto descriptor = QSharedPointer<profile::ProfileDescriptor>::create();
    descriptor->setLength(1000.0);
    for (int i = 0; i < points; ++i)
        descriptor->appendPoint(profile::ProfilePoint(30.0 * i, (i % 2) * 20.0), TaperedPointSet::MAIN, 0);
    descriptor->appendBend(profile::BendPoint(), 0);
    for (int i = 1; i + 1 < points; ++i) {
        profile::BendPoint bend;
        bend.setPointIndex(i);
        descriptor->appendBend(bend, 0);
    }
    descriptor->appendBend(profile::BendPoint(), 0);
    return descriptor;
}

void measure(QTextStream &out, int points, int runs)
{
    Pipeline pipeline;
    pipeline.setProfile(drawnZigzag(points));
    QVector<double> times;
    for (int run = 0; run < runs; ++run) {
        (void)pipeline.unsequenceAll();
        QElapsedTimer timer;
        timer.start();
        const bool sequenced = pipeline.sequenceByPointOrder();
        times.append(timer.nsecsElapsed() / 1e6);
        if (!sequenced || pipeline.maximumStepNumber() != points - 2) {
            out << QStringLiteral("%1 points: sequencing failed").arg(points) << Qt::endl;
            return;
        }
    }
    // The same order tapped point by point, each tap calculated: what one
    // tap on the whole order cost when it calculated after every point.
    QVector<double> pointByPoint;
    for (int run = 0; run < runs; ++run) {
        (void)pipeline.unsequenceAll();
        QElapsedTimer timer;
        timer.start();
        for (int point = 1; point + 1 < points; ++point)
            (void)pipeline.sequencePoint(point);
        pointByPoint.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(pointByPoint.begin(), pointByPoint.end());
    std::sort(times.begin(), times.end());
    const double median = times.at(times.size() / 2);
    out << QStringLiteral("sequenceByPointOrder, %1 points (%2 steps): best %3 ms, median %4 ms, %5 us per point; "
                          "tapped point by point: median %6 ms")
               .arg(points)
               .arg(points - 2)
               .arg(times.first(), 0, 'f', 2)
               .arg(median, 0, 'f', 2)
               .arg(1000.0 * median / points, 0, 'f', 1)
               .arg(pointByPoint.at(pointByPoint.size() / 2), 0, 'f', 2)
        << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    for (int points : {20, 40, 80, 160})
        measure(out, points, 15);
    measure(out, 320, 5);
    return 0;
}
