// Drawing on the panel: one finger move on a drawing of 120 points (hit
// test, preview, relabel when due), a full relabel, and label placement
// for growing point counts (to see how it scales: the sizes take turns
// over several rounds and the ratio to 60 points is the median of the
// rounds' ratios), with the candidates and exact overlap tests per label
// and the time of the plain search.
//
//   bench_drawing [repetitions]

#include "animation/drawprofileitem.h"
#include "animation/drawprofileitemimpl.h"
#include "animation/graphicview.h"
#include "profile/profile_polygon.h"
#include "testsupport/drawnoutlines.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    QGraphicsScene scene(-40000, -40000, 80000, 80000);
    graphics::GraphicView view(&scene, nullptr);
    view.resize(1400, 800);
    view.show();
    auto *item = new animation::DrawProfileItem;
    scene.addItem(item);
    item->setThickness(1.5, false);
    item->setProfile(testsupport::zigzagOutline(120), -1);
    view.forceFitProfileInView();
    item->setViewSize(view.mapToScene(view.viewport()->rect()).boundingRect());
    const QPointF end = item->impl()->_polygon.point(-1);
    // One move of a running stroke: hit test and preview; the product's
    // timer mode relabels at most every 100 ms, immediate mode on every move
    // (the worst case).
    const auto strokeMoves = [&](bool immediate) {
        item->setImmediateMode(immediate);
        item->impl()->allowDrawing();
        item->impl()->initializeDraw(end + QPointF(40, 0));
        std::vector<double> moves;
        for (int i = 0; i < repetitions; ++i) {
            QElapsedTimer timer;
            timer.start();
            const QPointF at = end + QPointF(40 + (i % 10), -(i % 7));
            item->impl()->_polygon.selectedPointIndexAt(at, true, true, true);
            item->updateMovePosition(at);
            // What the view asks of the item on every move.
            item->boundingRect();
            moves.push_back(timer.nsecsElapsed() / 1e6);
        }
        item->impl()->stopDrawing();
        item->removeLastPoint();
        return moves;
    };
    const std::vector<double> timedMoves = strokeMoves(false);
    const std::vector<double> moves = strokeMoves(true);

    // The outline's own share of a move: snapping, labels and crossings of
    // the polygon, without label placement.
    std::vector<double> polygonMoves;
    {
        profile::ProfilePolygon polygon = item->impl()->_polygon;
        polygon.setMaxSize(QRectF(-40000, -40000, 80000, 80000));
        polygon.addLineTo(polygon.point(-1) + QPointF(40, 0), true);
        for (int i = 0; i < repetitions; ++i) {
            QElapsedTimer timer;
            timer.start();
            polygon.updateLastPoint(polygon.point(-2) + QPointF(40 + (i % 10), -(i % 7)), true);
            polygonMoves.push_back(timer.nsecsElapsed() / 1e6);
        }
    }

    const auto relabelTimes = [&](int runs) {
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            item->relabel();
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
        return times;
    };
    const std::vector<double> relabels = relabelTimes(repetitions);
    std::printf("finger move, 120 points, relabel not due: median %.3f ms (target < 4 ms)\n", median(timedMoves));
    std::printf("finger move with relabel, 120 points: median %.2f ms (target < 4 ms)\n", median(moves));
    std::printf("  of which the outline's own update: median %.2f ms\n", median(polygonMoves));
    std::printf("full relabel, 120 points (%d labels): median %.2f ms (target < 4 ms)\n",
                int(item->labelPlaces().size()), median(relabels));

    // Placement cost against the number of points, fitted into the view:
    // the more points, the more the labels crowd and the more candidates
    // each one tries. The sizes take turns, round after round, so that
    // each ratio compares relabels made within the same second or so: on a
    // shared machine the speed of the processor drifts over a run by more
    // than the ratios to be told apart. The plain search over all
    // candidates is the reference the quick one must equal; its time is
    // printed beside.
    const std::vector<int> sizes{30, 60, 120, 240};
    const int rounds = std::max(5, repetitions / 4);
    std::map<int, std::vector<double>> perLabelByRound;
    std::map<int, int> labelCount;
    for (int round = 0; round < rounds; ++round) {
        for (int n : sizes) {
            item->setProfile(testsupport::zigzagOutline(n), -1);
            view.forceFitProfileInView();
            const double t = median(relabelTimes(3));
            labelCount[n] = std::max(1, item->impl()->_placedLabels);
            perLabelByRound[n].push_back(t / labelCount[n]);
        }
    }
    const auto medianRatio = [&](int n) {
        std::vector<double> ratios;
        for (int round = 0; round < rounds; ++round)
            ratios.push_back(perLabelByRound[n].at(round) / perLabelByRound[60].at(round));
        return median(ratios);
    };
    for (int n : sizes) {
        item->setProfile(testsupport::zigzagOutline(n), -1);
        view.forceFitProfileInView();
        (void)relabelTimes(1);
        const animation::DrawProfileItemImpl *d = item->impl();
        const int labels = std::max(1, d->_placedLabels);
        const double candidates = double(d->_triedCandidates) / labels;
        const double built = double(d->_builtCandidates) / labels;
        const double tests = double(d->_overlapTests) / labels;
        item->impl()->_referencePlacement = true;
        const double reference = median(relabelTimes(std::max(3, repetitions / 4)));
        item->impl()->_referencePlacement = false;
        const double perLabel = median(perLabelByRound[n]);
        std::printf("relabel %3d points, %4d labels: %7.2f ms, %.4f ms per label (plain search %7.2f ms, "
                    "%.4f ms per label); per label %.1f candidates, %.1f of them built, %.1f exact overlap tests\n",
                    n, int(item->labelPlaces().size()), perLabel * labelCount[n], perLabel, reference,
                    reference / labels, candidates, built, tests);
    }
    std::printf("per label against 60 points, median of %d rounds' ratios: 120 points x%.2f, 240 points x%.2f "
                "(goal: flat within x1.2)\n",
                rounds, medianRatio(120), medianRatio(240));
    return 0;
}
