// Rebuild time of a labelled profile polygon: the drawing item rebuilds the
// outline on every touch move, so this must stay well under a millisecond.

#include "profile/profile_polygon.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <vector>

using profile::PointInfo;
using profile::ProfilePolygon;

namespace {

// A 120-point zig-zag with one 10-chord arc and one hem, like a long drawn
// profile with many bends.
QVector<PointInfo> outline()
{
    QVector<PointInfo> points;
    // Points 0 to 99: x runs from 0 to 1485 and y alternates between 0 and 20.
    for (int i = 0; i < 100; ++i)
        points.append(PointInfo(QPointF(i * 15.0, (i % 2) * 20.0), i));
    // Index 99, at (1485, 20): the last zigzag point is rewritten as the first point of the arc
    // and keeps its position.
    const int start = points.size() - 1;
    points[start] = PointInfo(points[start].position, start, true, 10, -90, 20, 0, false, false, 0);
    // Ten points without a position yet, with indexes 100 to 109; calculateArcPoints() is run from
    // the start index before they are read back.
    for (int i = 0; i < 10; ++i)
        points.append(PointInfo(QPointF(), points.size(), true, 10, -90, 20, 0, false, false, 0));
    ProfilePolygon withArc(points);
    withArc.calculateArcPoints(start);
    points = withArc.pointInfos();
    // A copy, not a reference, because the appends below may move the vector's storage.
    const QPointF end = points.constLast().position;
    points.append(PointInfo(end + QPointF(0, -30), points.size()));
    points.append(PointInfo(end + QPointF(0, -60), points.size(), false, 0, 0, 0, 0, true, false, -1));
    points.append(PointInfo(end + QPointF(2, -60), points.size(), false, 0, 0, 0, 0, false, true, -1));
    // With 113 points so far, the first one added lies at -60 + 5 * 1 = -55 from the arc's end,
    // and the seventh and last at -25, which makes 120.
    while (points.size() < 120)
        points.append(PointInfo(end + QPointF(2, -60 + 5.0 * (points.size() - 112)), points.size()));
    return points;
}

// Sorts the caller's vector in place, so the order of the runs is lost. Of 500 values it takes
// index 250, the upper of the two middle ones. An empty vector makes at() throw.
double medianMicroseconds(std::vector<qint64> &nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return nanoseconds.at(nanoseconds.size() / 2) / 1000.0;
}

} // namespace

// Times three things: constructing a polygon from the finished outline, reading all its label
// texts, and moving the last point of one polygon that lives through all the moves. The first two
// use a new polygon in each run, so no run profits from an earlier one.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QVector<PointInfo> points = outline();
    const int runs = 500;

    std::vector<qint64> rebuild;
    std::vector<qint64> texts;
    int labelCount = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const ProfilePolygon polygon(points);
        rebuild.push_back(timer.nsecsElapsed());
        timer.restart();
        // Counting the texts that are not empty makes the loop use each text, and the total gives
        // the printed number per rebuild.
        for (const profile::Label &label : polygon.labels())
            labelCount += label.text().isEmpty() ? 0 : 1;
        texts.push_back(timer.nsecsElapsed());
    }

    std::vector<qint64> moves;
    // Gets one extra segment before the loop, so that the moves shift an added end point and leave
    // the outline's own points as they are.
    ProfilePolygon drawing(points);
    (void)drawing.addLineTo(drawing.point(-1) + QPointF(20, 0), true);
    // The target is measured from the point before the last, so the moves do not add up. The
    // offset changes with every run and repeats after 35: run 8 gives (21, 6).
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        (void)drawing.updateLastPoint(drawing.point(-2) + QPointF(20 + run % 7, 3 + run % 5), true);
        moves.push_back(timer.nsecsElapsed());
    }

    // Every run counts the same labels, so the division by the number of runs leaves no remainder.
    out << "points: " << points.size() << ", labelled texts per rebuild: " << labelCount / runs << "\n";
    out << "rebuild (points, arc starts, labels, self-intersections), median: " << medianMicroseconds(rebuild)
        << " us\n";
    out << "label texts, median: " << medianMicroseconds(texts) << " us\n";
    out << "touch move of the last point (snap, labels, intersections), median: " << medianMicroseconds(moves)
        << " us\n";
    return 0;
}
