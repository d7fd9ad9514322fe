// Prints how long sequencing a drawn profile by point order takes (best and
// median of 15 runs): one sequencing step and one full calculation per inner
// point, on profiles of 20, 40 and 80 points (target for 80 under 20 ms).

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

void measure(QTextStream &out, int points)
{
    Pipeline pipeline;
    pipeline.setProfile(drawnZigzag(points));
    QVector<double> times;
    for (int run = 0; run < 15; ++run) {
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
    std::sort(times.begin(), times.end());
    out << QStringLiteral("sequenceByPointOrder, %1 points (%2 steps): best %3 ms, median %4 ms")
               .arg(points)
               .arg(points - 2)
               .arg(times.first(), 0, 'f', 2)
               .arg(times.at(times.size() / 2), 0, 'f', 2)
        << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    measure(out, 20);
    measure(out, 40);
    measure(out, 80);
    return 0;
}
