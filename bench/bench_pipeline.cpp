// Prints how long a full recompute of a bending sequence takes (best and
// median of all runs): a typical 10-bend profile, 40 and 120 steps on one
// piece, and the largest job of 120 steps over 3 pieces (target under
// 0.4 ms), each with its cost per step; then the cost per step at 40 and 120
// bends per piece against 10, over 3 pieces (target flat within 20 %, under
// 2 us).
//
// The jobs take turns over several rounds, each recomputing some 3600 steps
// a turn, and a ratio is the median of the rounds' ratios: run one after the
// other, the few runs of the small jobs fell where the processor of a shared
// machine was slow, and the same code printed 1.75 and 1.07 us per step.
//
//   bench_pipeline [rounds]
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
// step. The 360 steps of 3 pieces at 120 bends hold some 2.5 MB (7 KB a
// step, 4 KB of it its outlines), more than a core's second-level cache, so
// where other programs share the third level their time per step rises
// more than their instructions do.

#include "process/pipeline.h"
#include "profile/bendpoint.h"
#include "profile/profiledescriptor.h"
#include "profile/profilepoint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <memory>
#include <vector>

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

struct Job
{
    int pieces = 0;
    std::unique_ptr<Pipeline> pipeline;
    int steps = 0;
    // Every recompute's time in ms, and per round the median cost per step in us.
    QVector<double> times;
    QVector<double> perStepByRound;
};

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

// One turn of a job: enough full recomputes of every step for some 3600
// steps, at least 5.
void takeTurn(Job &job)
{
    QVector<double> perStep;
    const int runs = std::max(5, 3600 / std::max(1, job.steps));
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        job.pipeline->recalculateDrop(); // a full recompute of every step
        const double ms = timer.nsecsElapsed() / 1e6;
        job.times.append(ms);
        perStep.append(1000.0 * ms / std::max(1, job.steps));
    }
    job.perStepByRound.append(median(perStep));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 25;

    // One piece at 10, 40 and 120 bends; 3 pieces at 10, 40 and 120 bends
    // per piece (the cost per step of the goal); 6 pieces at 40.
    const int shapes[][2] = {{10, 1}, {40, 1}, {120, 1}, {10, 3}, {40, 3}, {120, 3}, {40, 6}};
    std::vector<Job> jobs;
    for (const auto &shape : shapes) {
        Job job;
        job.pieces = shape[1];
        job.pipeline = std::make_unique<Pipeline>();
        job.pipeline->setProfile(zigzag(shape[0], job.pieces));
        for (int piece = 0; piece < job.pipeline->fullPieces(); ++piece)
            job.steps += job.pipeline->stepCount(piece);
        jobs.push_back(std::move(job));
    }
    for (int round = 0; round < rounds; ++round) {
        for (Job &job : jobs)
            takeTurn(job);
    }

    for (const Job &job : jobs) {
        if (!job.pipeline->calculationStatus().isEmpty())
            out << job.pipeline->calculationStatus() << Qt::endl;
        const double best = *std::min_element(job.times.cbegin(), job.times.cend());
        out << QStringLiteral("%1 steps over %2 piece(s): best %3 ms, median %4 ms, %5 us per step (median)")
                   .arg(job.steps)
                   .arg(job.pieces)
                   .arg(best, 0, 'f', 3)
                   .arg(median(job.times), 0, 'f', 3)
                   .arg(median(job.perStepByRound), 0, 'f', 2)
            << Qt::endl;
    }
    // jobs[3..5]: 3 pieces at 10, 40 and 120 bends per piece.
    const auto ratioTo10 = [&](const Job &job) {
        QVector<double> ratios;
        for (int round = 0; round < rounds; ++round)
            ratios.append(job.perStepByRound.at(round) / jobs[3].perStepByRound.at(round));
        return median(ratios);
    };
    out << QStringLiteral("per step over 3 pieces against 10 bends per piece, median of %1 rounds' ratios: "
                          "40 bends x%2, 120 bends x%3 (goal: flat within 20 %, under 2 us)")
               .arg(rounds)
               .arg(ratioTo10(jobs[4]), 0, 'f', 2)
               .arg(ratioTo10(jobs[5]), 0, 'f', 2)
        << Qt::endl;
    return 0;
}
