// Prints how long a full recompute of a bending sequence takes (best and
// median of 41 runs): a typical 10-bend profile, 40 and 120 steps on one
// piece, and the largest job of 120 steps over 3 pieces (target under
// 0.4 ms), each with its cost per step.
//
// A recompute makes no point list: a step keeps the outlines its operations
// gave and makes its lists when something reads them. What still grows with
// the bends of a piece is the geometry itself: each align operation moves
// the whole outline of the piece (n bends, n + 2 points) and each bend the
// part before its bending point, exactly as the drawn and sent values need
// them (every point depends to the last bit on every move before it, and on
// a zigzag many points tie for the clearance, so each is worked out). The
// measurements pass over blocks that cannot change them and the bend
// operations' are taken only when read, so the cost per step rises slowly
// with n (a few passes over the points) on top of a fixed part per step.
// With the outline per piece fixed the recompute grows linearly with the
// number of steps: 120 steps over 3 pieces and 240 over 6 cost the same per
// step.

#include "process/pipeline.h"
#include "profile/bendpoint.h"
#include "profile/profiledescriptor.h"
#include "profile/profilepoint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QVector>

#include <algorithm>

namespace {

// A zigzag of bends 30 mm apart, every inner point sequenced in point order.
QSharedPointer<profile::ProfileDescriptor> zigzag(int bendsPerPiece, int pieces)
{
    auto descriptor = QSharedPointer<profile::ProfileDescriptor>::create();
    descriptor->setType(pieces > 1 ? ProfileType::NOT_TAPERED_PLUGGABLE : ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    descriptor->setLength(1000.0);
    descriptor->setPieces(pieces);
    descriptor->setTotalLength(1000.0 * pieces);
    for (int piece = 0; piece < pieces; ++piece) {
        for (int i = 0; i < bendsPerPiece + 2; ++i) {
            const profile::ProfilePoint point(30.0 * i, (i % 2) * 20.0);
            descriptor->appendPoint(point, TaperedPointSet::MAIN, piece);
            if (pieces > 1)
                descriptor->appendPoint(point, TaperedPointSet::TAPERED, piece);
        }
        descriptor->appendBend(profile::BendPoint(), piece);
        for (int i = 1; i <= bendsPerPiece; ++i) {
            profile::BendPoint bend;
            bend.setPointIndex(i);
            bend.setBend1(i);
            descriptor->appendBend(bend, piece);
        }
        descriptor->appendBend(profile::BendPoint(), piece);
    }
    return descriptor;
}

void measure(QTextStream &out, int bendsPerPiece, int pieces)
{
    Pipeline pipeline;
    pipeline.setProfile(zigzag(bendsPerPiece, pieces));
    int steps = 0;
    for (int piece = 0; piece < pipeline.fullPieces(); ++piece)
        steps += pipeline.stepCount(piece);
    QVector<double> times;
    for (int run = 0; run < 41; ++run) {
        QElapsedTimer timer;
        timer.start();
        pipeline.recalculateDrop(); // a full recompute of every step
        times.append(timer.nsecsElapsed() / 1e6);
    }
    if (!pipeline.calculationStatus().isEmpty())
        out << pipeline.calculationStatus() << Qt::endl;
    std::sort(times.begin(), times.end());
    const double median = times.at(times.size() / 2);
    out << QStringLiteral("%1 steps over %2 piece(s): best %3 ms, median %4 ms, %5 us per step (median)")
               .arg(steps)
               .arg(pieces)
               .arg(times.first(), 0, 'f', 3)
               .arg(median, 0, 'f', 3)
               .arg(1000.0 * median / std::max(1, steps), 0, 'f', 2)
        << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    measure(out, 10, 1);
    measure(out, 40, 1);
    measure(out, 120, 1);
    // The cost per step at 10, 40 and 120 bends per piece over 3 pieces
    // (target: flat within 20 %, under 2 us).
    measure(out, 10, 3);
    measure(out, 40, 3);
    measure(out, 120, 3);
    measure(out, 40, 6);
    return 0;
}
