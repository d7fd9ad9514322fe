// Measuring a finished outline and changing it through the measured values,
// touch selection, and the plugged end of a piece.

#include "profile/profile_polygon.h"

#include "core/calculator.h"
#include "core/utils_geo.h"
#include "profile/profilegeometry.h"

#include <QTransform>
#include <QtMath>

#include <cmath>

namespace profile {

namespace {

bool isFinite(double value)
{
    return std::isfinite(value);
}

bool allFinite(const QVector<PointInfo> &points)
{
    for (const PointInfo &info : points) {
        if (!std::isfinite(info.position.x()) || !std::isfinite(info.position.y()))
            return false;
    }
    return true;
}

// Which end of a segment a measure line starts from: the one that is not the
// intersection point, else the one nearer to it (the second on a tie).
QPointF measurePointOn(const QLineF &line, const QPointF &x)
{
    if (line.p1() == x)
        return line.p2();
    if (line.p2() == x)
        return line.p1();
    return QLineF(line.p1(), x).length() < QLineF(line.p2(), x).length() ? line.p1() : line.p2();
}

// Tells in whole degrees how x lies as seen from a point of the line: 0 is straight ahead, 180
// either way is behind. Rounding hides the small deviations of a computed intersection.
int roundedTurn(const QLineF &line, const QPointF &from, const QPointF &x)
{
    return qRound(line.angle() - QLineF(from, x).angle());
}

} // namespace

// --- measuring --------------------------------------------------------------------

MeasureResult ProfilePolygon::multiSegmentAngle(int first, int second) const
{
    if (first == second || !isValidLineIndex(first) || !isValidLineIndex(second))
        return MeasureResult();
    // The lines are put in outline order, so that both orders of the arguments give the same
    // result and a is the earlier line.
    const int lo = qMin(asPositiveLineIndex(first), asPositiveLineIndex(second));
    const int hi = qMax(asPositiveLineIndex(first), asPositiveLineIndex(second));
    if (lo == hi)
        return MeasureResult();
    const QLineF a(_points.at(lo).position, _points.at(lo + 1).position);
    const QLineF b(_points.at(hi).position, _points.at(hi + 1).position);

    // This compares directions, so it shifts by 180 when one line is reversed, while the angle
    // wanted is the one enclosed at x. The flags below choose between t, 180 - t, t - 180 and 360
    // - t.
    const double t = a.angleTo(b);
    QPointF x;
    if (a.intersects(b, &x) == QLineF::NoIntersection)
        x = QPointF();

    const int a1 = roundedTurn(a, a.p1(), x);
    const int a2 = a.p2() == x ? 0 : roundedTurn(a, a.p2(), x);
    const int b1 = b.p1() == x ? 0 : roundedTurn(b, b.p1(), x);
    const int b2 = roundedTurn(b, b.p2(), x);
    // For line a, p1 says that x lies behind its start, and p2 that x lies behind its end; p2
    // without p1 therefore puts x within the line. q1 and q2 say the same of line b.
    const bool p1 = a1 != 0;
    const bool p2 = a2 != 0;
    const bool q1 = b1 != 0;
    const bool q2 = b2 != 0;
    const double l1 = QLineF(a.p1(), x).length();
    const double l2 = QLineF(a.p2(), x).length();

    double v = t;
    if (t > 270.0) {
        if ((!p1 && p2 && l1 > l2) || (p1 && q1) || (!p2 && !q2))
            v = 360.0 - t;
        else if ((!p1 && p2 && q2 && l2 > l1) || (p1 && !q1) || !p2)
            v = t - 180.0;
    } else if (t > 180.0) {
        if ((p1 && q1) || (!p2 && !q2) || (!p1 && p2 && q1 && l1 > l2) || (!p1 && p2 && !q2 && l2 > l1))
            v = 360.0 - t;
        else
            v = t - 180.0;
    } else if (t > 90.0) {
        if ((!p1 && p2 && !q2 && l1 > l2) || (!p1 && q1 && l2 > l1) || (p1 && !q2) || (!p2 && b1 < 0)
            || (!p2 && q2 && l1 > l2))
            v = 180.0 - t;
    } else {
        // A line from (0,0) to (50,0) followed by one to (80,-30) turns by 45 degrees. Their
        // common point is x, so l2 is 0, the last condition holds and the enclosed angle becomes
        // 135.
        if ((q1 && !p1 && p2 && l2 > l1) || (q1 && !p2) || (p1 && !q1) || (l1 > l2 && p2 && !q2)
            || (l1 > l2 && !p2 && q2 && qFuzzyIsNull(l2)))
            v = 180.0 - t;
    }
    // Within half a degree of 0 or of a full turn there is no angle to show: the value becomes 0
    // and the type NONE.
    if (v < 0.5 || v > 359.5)
        v = 0.0;

    MeasureResult result;
    result.type = v > 0.0 ? MeasureType::ANGLE : MeasureType::NONE;
    result.first = lo;
    result.second = hi;
    result.point1 = measurePointOn(a, x);
    result.point2 = x;
    result.point3 = measurePointOn(b, x);
    result.value1 = v;
    result.value2 = v;
    return result;
}

MeasureResult ProfilePolygon::distance(MeasureType type, int first, int second) const
{
    switch (type) {
    case MeasureType::POINT_TO_POINT:
        return distancePointToPoint(first, second);
    case MeasureType::POINT_TO_LINE:
        return distancePointToLineOrthogonal(first, second);
    default:
        return MeasureResult();
    }
}

MeasureResult ProfilePolygon::distancePointToPoint(int first, int second) const
{
    const int a = asPositivePointIndex(first);
    const int b = asPositivePointIndex(second);
    if (a < 0 || b < 0 || a == b)
        return MeasureResult();
    const int lo = qMin(a, b);
    const int hi = qMax(a, b);
    if (isArc(lo) || isArc(hi))
        return distancePointToArc(lo, hi);
    const double d = QLineF(_points.at(lo).position, _points.at(hi).position).length();
    MeasureResult result;
    result.type = d > 0.0 ? MeasureType::POINT_TO_POINT : MeasureType::NONE;
    result.first = lo;
    result.second = hi;
    result.point1 = _points.at(lo).position;
    result.point2 = _points.at(hi).position;
    result.value1 = d;
    result.value2 = d;
    return result;
}

MeasureResult ProfilePolygon::distancePointToArc(int first, int second) const
{
    int i = asPositivePointIndex(first);
    int j = asPositivePointIndex(second);
    if (i < 0 || j < 0 || i == j || membersOfSameArc(i, j) || (!isArc(i) && !isArc(j)))
        return MeasureResult();
    // From here on j is the point on the arc and i the other one, so the result's first index can
    // be the higher one. If both lie on arcs, the second counts as the arc.
    if (isArc(i) && !isArc(j))
        std::swap(i, j);
    const QPointF p = _points.at(i).position;
    const int start = arcStartPointIndex(j);
    if (start < 0)
        return MeasureResult();
    const int count = _points.at(start).arcSegmentCount;

    MeasureResult result;
    result.first = i;
    result.point1 = p;
    if (j == start || j == start + count) {
        const double d = QLineF(p, _points.at(j).position).length();
        result.type = d > 0.0 ? MeasureType::POINT_TO_POINT : MeasureType::NONE;
        result.second = j;
        result.point2 = _points.at(j).position;
        result.value1 = d;
        result.value2 = d;
        return result;
    }

    int best = -1;
    double bestDelta = 0.0;
    double bestDistance = 0.0;
    // Looks for the arc point whose connection to p stands most nearly at right angles to the arc,
    // which is where the sine is greatest; equal sines go to the shorter connection. If no sine is
    // above zero, best stays -1 and the type becomes NONE.
    for (int m = start; m <= start + count && m < _points.size(); ++m) {
        const QPointF pm = _points.at(m).position;
        const QPointF previous = m > 0 ? _points.at(m - 1).position : QPointF();
        // The mean of the two chord directions approximates the tangent. Directions of 359 and 1
        // average to 180 instead of 0, which does not matter because just the size of the sine is
        // used.
        const double direction = (QLineF(pm, at(m + 1).position).angle() + QLineF(previous, pm).angle()) / 2.0;
        const QLineF toPoint(pm, p);
        const double delta = direction - toPoint.angle();
        const double sine = std::abs(std::sin(qDegreesToRadians(delta)));
        const double bestSine = std::abs(std::sin(qDegreesToRadians(bestDelta)));
        if (sine > bestSine || (qFuzzyCompare(sine, bestSine) && toPoint.length() < bestDistance)) {
            best = m;
            bestDelta = delta;
            bestDistance = toPoint.length();
        }
    }
    result.type = bestDistance > 0.0 ? MeasureType::POINT_TO_ARC : MeasureType::NONE;
    result.second = best;
    result.point2 = best >= 0 ? _points.at(best).position : QPointF();
    result.value1 = bestDistance;
    result.value2 = bestDistance;
    return result;
}

MeasureResult ProfilePolygon::distancePointToLineOrthogonal(int pointIndex, int lineIndex) const
{
    if (!isValidPointIndex(pointIndex) || !isValidLineIndex(lineIndex))
        return MeasureResult();
    const QPointF p = point(pointIndex);
    const QLineF s = lineSegment(lineIndex);
    const double dx = s.x2() - s.x1();
    const double dy = s.y2() - s.y1();
    const double length = std::sqrt(dx * dx + dy * dy);
    if (qFuzzyIsNull(length))
        return MeasureResult();
    const double h = std::abs(dx * (s.y1() - p.y()) - dy * (s.x1() - p.x())) / length;
    const double d1 = QLineF(p, s.p1()).length();
    const double d2 = QLineF(p, s.p2()).length();
    const QPointF nearEnd = d1 < d2 ? s.p1() : s.p2();
    const double dmin = qMin(d1, d2);
    const double w = qDegreesToRadians(s.angle() + 90.0);
    // h carries no sign, so the foot is tried on both sides of p. The wrong candidate lies twice
    // the height away from the line and therefore farther from the near end.
    const QPointF f1(p.x() + std::cos(w) * h, p.y() - std::sin(w) * h);
    const QPointF f2(p.x() - std::cos(w) * h, p.y() + std::sin(w) * h);
    const QPointF foot = QLineF(f2, nearEnd).length() < QLineF(f1, nearEnd).length() ? f2 : f1;
    // Rounding can bring dmin slightly below h when the foot falls on the near end; without the
    // clamp the root would be NaN.
    const double along = std::sqrt(qMax(0.0, dmin * dmin - h * h));

    MeasureResult result;
    result.type = (h > 0.0 && along > 0.0) ? MeasureType::POINT_TO_LINE : MeasureType::NONE;
    result.first = asPositivePointIndex(pointIndex);
    result.second = lineIndex;
    result.point1 = p;
    result.point2 = foot;
    result.point3 = nearEnd;
    result.value1 = h;
    result.value2 = along;
    return result;
}

// For a point and a line, k picks which of the two values is drawn: 0 gives the height, from the
// foot to the point, and 1 the stretch from the foot to the near end. The other types ignore k.
QLineF ProfilePolygon::measureLine(const MeasureResult &result, int k) const
{
    switch (result.type) {
    case MeasureType::POINT_TO_POINT:
    case MeasureType::POINT_TO_ARC:
        return QLineF(at(result.first).position, at(result.second).position);
    case MeasureType::POINT_TO_LINE:
        return QLineF(result.point2, k > 0 ? result.point3 : result.point1);
    default:
        return QLineF();
    }
}

// --- editing ------------------------------------------------------------------------

void ProfilePolygon::updateSegmentAngle(int pointIndex, double angle)
{
    // Turns everything behind the point as one rigid piece: each later segment is set up again
    // with its former length and its former angle to the segment before it. The former outline
    // must therefore be copied before the first point moves.
    const int k = asPositivePointIndex(pointIndex);
    if (k <= 0 || k >= _points.size() - 1 || !isFinite(angle))
        return;
    const QPolygonF former = asPolygon();
    for (int j = k; j <= _points.size() - 2; ++j) {
        const QLineF back(_points.at(j).position, _points.at(j - 1).position);
        QLineF next(former.at(j), former.at(j + 1));
        next.translate(_points.at(j).position - former.at(j));
        const double turn = j == k ? angle : segmentAngleAt(former.at(j - 1), former.at(j), former.at(j + 1));
        // Angles count counterclockwise from the line back to the previous point, so 180 is
        // straight on. For (0,0), (50,0), (50,-30) and an angle of -120, that line points to 180,
        // the segment turns to 60 and its end comes to (65,-26).
        next.setAngle(back.angle() + turn);
        _points[j + 1].position = next.p2();
    }
    updateLineLabels();
    updatePointLabels();
    updateIntersectingLines();
}

void ProfilePolygon::updateMultiSegmentAngle(const QPair<int, int> &lines, const QVector<int> &points,
                                             double angle)
{
    if (!isFinite(angle) || points.isEmpty() || !isValidLineIndex(lines.first) || !isValidLineIndex(lines.second))
        return;
    const int lo = qMin(asPositiveLineIndex(lines.first), asPositiveLineIndex(lines.second));
    const int hi = qMax(asPositiveLineIndex(lines.first), asPositiveLineIndex(lines.second));
    // Measured once, before the first corner turns, so that each corner gets an equal part of the
    // original difference: going from 90 to 100 over two points means 5 degrees at each.
    const double measured = multiSegmentAngle(lo, hi).value1;
    const int n = points.size();
    for (int p : points) {
        if (p <= 0 || p >= _points.size() - 1)
            continue;
        // Both lines are read again for each point, because an earlier turn may have moved the
        // later one.
        const QLineF a(_points.at(lo).position, _points.at(lo + 1).position);
        const QLineF b(_points.at(hi).position, _points.at(hi + 1).position);
        const QLineF incoming(_points.at(p - 1).position, _points.at(p).position);
        const QLineF outgoing(_points.at(p).position, _points.at(p + 1).position);
        const double local = incoming.angleTo(outgoing) < 180.0 ? 1.0 : -1.0;
        const double between = a.angleTo(b) < 180.0 ? 1.0 : -1.0;
        // The factor starts from whether this corner and the two lines turn to the same side. The
        // position of x on each line can then reverse it, as it does for the measured angle.
        double f = utils::Calculator::fuzzyCompare(local, between) ? 1.0 : -1.0;
        QPointF x;
        if (a.intersects(b, &x) == QLineF::NoIntersection)
            x = QPointF();
        if (roundedTurn(a, a.p1(), x) != 0
            || (roundedTurn(a, a.p2(), x) != 0 && QLineF(a.p2(), x).length() < QLineF(a.p1(), x).length()))
            f = -f;
        if (roundedTurn(b, b.p1(), x) == 0)
            f = -f;
        const double s = segmentAngle(p);
        if (s == 0.0)
            continue; // no side to turn towards
        updateSegmentAngle(p, s + (std::abs(s) / s) * f * (angle - measured) / n);
    }
}

// Changes one segment by shifting the parts of the outline before and behind it along its
// direction, so the other segments keep their lengths and angles. From 40 to 50 without a pinned
// point, each part moves 5 outwards.
void ProfilePolygon::updateLineLength(int lineIndex, double length, int pinnedPoint)
{
    const int k = asPositiveLineIndex(lineIndex);
    if (k < 0 || !isFinite(length) || length <= 0.0)
        return;
    const QLineF segment(_points.at(k).position, _points.at(k + 1).position);
    const double current = segment.length();
    if (qFuzzyCompare(current, length) || qFuzzyIsNull(current))
        return;
    const double delta = length - current;
    const QLineF unit = segment.unitVector();
    const QPointF u(unit.dx(), unit.dy());
    double before = -delta / 2.0;
    double after = delta / 2.0;
    if (pinnedPoint >= 0) {
        // The part holding the pinned point stays where it is, and the other part takes the whole
        // change.
        if (k < pinnedPoint) {
            before = -delta;
            after = 0.0;
        } else {
            before = 0.0;
            after = delta;
        }
    }
    for (int j = 0; j < _points.size(); ++j)
        _points[j].position += (j <= k ? before : after) * u;
    updateLineLabels();
    updateIntersectingLines();
}

// Gives the signed extent of the segment in the measure direction: 50 mm at 60 degrees to it count
// as 25, and the same segment running the other way as -25.
double ProfilePolygon::relativeSegmentLength(int lineIndex, const QLineF &measure) const
{
    const int i = asPositiveLineIndex(lineIndex);
    if (i < 0)
        return 0.0;
    const QLineF segment(_points.at(i).position, _points.at(i + 1).position);
    double cosine = std::cos(qDegreesToRadians(segment.angleTo(measure)));
    if (utils::Calculator::fuzzyCompare(cosine, 0.0))
        cosine = 0.0;
    return segment.length() * cosine;
}

double ProfilePolygon::calculateUpdatedLineLength(int lineIndex, double error, const QLineF &measure) const
{
    const double relative = relativeSegmentLength(lineIndex, measure);
    if (utils::Calculator::fuzzyCompare(relative, 0.0))
        return 0.0;
    const int i = asPositiveLineIndex(lineIndex);
    const QLineF segment(_points.at(i).position, _points.at(i + 1).position);
    // The error is taken out of the projection: 25 less 5 is 20, which at 60 degrees needs a
    // length of 40. A segment of 50 running against the measure grows instead, as -25 less 5 needs
    // 60.
    return (relative - error) / std::cos(qDegreesToRadians(segment.angleTo(measure)));
}

// Changes several segments together until the measured distance is met: a first estimate for all
// of them, then passes that measure again after each segment. The result is true once the distance
// is reached; with false the outline is as it was.
bool ProfilePolygon::updateMultiSegmentDistance(MeasureType type, int k, const QPair<int, int> &indexes,
                                                const QVector<int> &lines, double distance)
{
    if (type == MeasureType::NONE || (k != 0 && k != 1) || lines.isEmpty() || indexes.first < 0
        || indexes.second < 0 || indexes.first == indexes.second || !isFinite(distance) || distance < 1.0)
        return false;
    for (int line : lines) {
        if (!isValidLineIndex(line))
            return false;
    }
    MeasureResult result = this->distance(type, indexes.first, indexes.second);
    QLineF measure = measureLine(result, k);
    if (result.isEmpty() || !::isValid(measure))
        return false;

    const ProfilePolygon original = *this;
    const auto refuse = [this, &original]() {
        *this = original;
        return false;
    };

    double total = 0.0;
    for (int line : lines)
        total += std::abs(relativeSegmentLength(line, measure));

    double error = result.value(k) - distance;
    // With the point before the line in the outline, the height's measure line runs from the foot
    // back towards the point, against the drawing order; with the point behind it, the stretch
    // along the line does so. The error is turned round to match.
    if (type == MeasureType::POINT_TO_LINE
        && ((indexes.first < indexes.second && k == 0) || (indexes.first > indexes.second && k == 1)))
        error = -error;

    QVector<double> lengths;
    lengths.reserve(lines.size());
    for (int line : lines) {
        const double relative = relativeSegmentLength(line, measure);
        if (qFuzzyIsNull(utils::Calculator::roundDoubleToDecimals(relative, 3))) {
            lengths.append(lineLength(asPositiveLineIndex(line)));
            continue;
        }
        // Each segment's share follows its extent in the measure direction: 30 and -10 add up to a
        // total of 40 and get 0.75 and 0.25, so an error of 8 splits into 6 and 2.
        const double share = std::abs(qMin(relative, total) / qMax(relative, total));
        const double length = calculateUpdatedLineLength(line, error * share, measure);
        // The negated comparison refuses NaN as well. No point has moved yet, so there is nothing
        // to restore.
        if (!(length >= 1.0))
            return false;
        lengths.append(length);
    }
    for (int i = 0; i < lines.size(); ++i)
        updateLineLength(lines.at(i), lengths.at(i), -1);

    // Correction passes: every segment turns the measure line a little, so
    // the remaining error is taken out again.
    result = this->distance(type, indexes.first, indexes.second);
    measure = measureLine(result, k);
    // Here a segment takes the entire remaining error instead of a share, and the next one works
    // on what is then left. After at most five passes the check below decides whether the edit
    // stands.
    for (int pass = 0; pass < 5 && !utils::Calculator::fuzzyCompare(result.value(k), distance); ++pass) {
        for (int line : lines) {
            if (qFuzzyIsNull(utils::Calculator::roundDoubleToDecimals(relativeSegmentLength(line, measure), 3)))
                continue; // standing across the measure direction: no share of the error
            const double length = calculateUpdatedLineLength(line, result.value(k) - distance, measure);
            if (!(length >= 1.0))
                return refuse();
            updateLineLength(line, length, -1);
            result = this->distance(type, indexes.first, indexes.second);
            measure = measureLine(result, k);
        }
    }
    if (!allFinite(_points) || !utils::Calculator::fuzzyCompare(result.value(k), distance))
        return refuse();
    return true;
}

void ProfilePolygon::changeArcSegmentCount(int arcStart, int count)
{
    const int k = arcStartPointIndex(arcStart);
    if (k < 0)
        return;
    const PointInfo start = _points.at(k);
    const int newCount = qMax(3, count);
    const int end = k + start.arcSegmentCount;
    if (end >= _points.size())
        return;
    const QPointF endPosition = _points.at(end).position;
    const QVector<PointInfo> tail = _points.mid(end + 1);
    const ProfilePolygon original = *this;

    // addArcTo takes its chord count from this setting, which stays in force for arcs drawn later.
    setArcSegments(newCount);
    _points.resize(k);
    PointInfo newStart = start;
    newStart.arcSegmentCount = newCount;
    _points.append(newStart);
    addArcTo(endPosition, false);
    // addArcTo returns nothing, so its success is read from the outline: a start at index 4 with 6
    // chords must make 11 points, with the end where it was. That also allows the tail to be put
    // back unmoved.
    if (_points.size() != k + newCount + 1 || QLineF(_points.at(k + newCount).position, endPosition).length() > 1e-6) {
        *this = original;
        return;
    }
    // addArcTo writes the arc's start anew, so the former rise has to be set again afterwards.
    changeArcRise(k, start.arcRise);
    _points += tail;
    refreshAll();
}

void ProfilePolygon::changeArcRadius(int arcStart, double radius, bool keepCentre)
{
    const int k = arcStartPointIndex(arcStart);
    if (k < 0 || !isFinite(radius) || radius <= 0.0)
        return;
    const PointInfo start = _points.at(k);
    const int end = k + start.arcSegmentCount;
    if (end >= _points.size())
        return;
    const QPointF oldCentre = arcCenterPoint(k);
    QLineF chord(_points.at(k).position, _points.at(end).position);
    const double angle = start.arcAngle < 0.0 ? start.arcAngle + 360.0 : start.arcAngle;
    const double chordLength = utils::arc::chordLength(radius, angle);
    const QVector<PointInfo> tail = _points.mid(end + 1);
    const ProfilePolygon original = *this;

    const QPointF oldEnd = chord.p2();
    chord.setLength(chordLength);
    const QPointF shift = chord.p2() - oldEnd;
    // updateLastArc works on an arc at the end of the outline, so the points behind it are cut off
    // and put back later, shifted by as much as the arc's end has moved.
    _points.resize(end + 1);
    updateArcStartPoints();
    if (!updateLastArc(chord.p2(), false, true)) {
        *this = original; // the new arc end would leave the drawing area
        return;
    }
    for (PointInfo info : tail) {
        info.position += shift;
        _points.append(info);
    }
    updateArcStartPoints();
    if (keepCentre) {
        const QPointF move = oldCentre - arcCenterPoint(k);
        translate(move.x(), move.y());
    }
    refreshAll();
}

void ProfilePolygon::changeArcAngle(int arcStart, double angle)
{
    const int k = arcStartPointIndex(arcStart);
    if (k < 0 || !isFinite(angle) || qFuzzyCompare(std::abs(angle), 360.0) || qFuzzyIsNull(angle))
        return;
    const int end = k + _points.at(k).arcSegmentCount;
    if (end >= _points.size())
        return;
    const double change = angle - _points.at(k).arcAngle;
    _points[k].arcAngle = angle;
    const QPointF oldEnd = _points.at(end).position;
    calculateArcPoints(k);
    const QPointF newEnd = _points.at(end).position;
    // QTransform applies the last call first: the old arc end goes to the origin, the tail turns
    // there and then moves to the new end. Going from 90 to 120 turns it by 30, clockwise on
    // screen, as the arc's end direction does.
    const QTransform transform = QTransform()
                                     .translate(newEnd.x(), newEnd.y())
                                     .rotate(change)
                                     .translate(-oldEnd.x(), -oldEnd.y());
    for (int i = end + 1; i < _points.size(); ++i)
        _points[i].position = transform.map(_points.at(i).position);
    refreshAll();
}

// Returns the rise that is in effect afterwards. A rise beyond the height of the arc segment
// becomes 0 and is not cut to the limit, a value that is not finite keeps the present one, and an
// index without an arc gives 0.
double ProfilePolygon::changeArcRise(int arcStart, double rise)
{
    const int k = arcStartPointIndex(arcStart);
    if (k < 0)
        return 0.0;
    if (!isFinite(rise))
        return _points.at(k).arcRise;
    const PointInfo &start = _points.at(k);
    const double height = utils::Calculator::roundDoubleToDecimals(
        utils::arc::segmentHeight(start.arcRadius, std::abs(start.arcAngle)), 4);
    const double stored = std::abs(rise) > height ? 0.0 : rise;
    _points[k].arcRise = stored;
    calculateArcPoints(k);
    refreshAll();
    return stored;
}

// The spacing is the length of the segment that starts at the opening point. For a hem at either
// end of the outline just the outer leg moves: points 0 and 1, or the last two. Elsewhere both
// sides move by half.
bool ProfilePolygon::setHemSpacingSegment(int openingHem, double length)
{
    const int n = _points.size();
    int pin = -1;
    if (openingHem == 1)
        pin = 2;
    else if (openingHem == n - 3)
        pin = openingHem;
    updateLineLength(openingHem, length, pin);
    return true;
}

void ProfilePolygon::setPlugHemLegs(PlugSide side, double towardsPlug, double other)
{
    for (int i = 0; i <= size() - 2; ++i) {
        const PointInfo &info = _points.at(i);
        if (!info.openingHem)
            continue;
        // updateLastHem stores -1 for a hem on the normal side of its incoming line, and FIRST is
        // the side for which offsetForPlug shifts along that normal.
        const bool opensTowardsPlug = (side == PlugSide::FIRST && info.hemDirection < 0)
            || (side == PlugSide::SECOND && info.hemDirection > 0);
        setHemSpacingSegment(i, opensTowardsPlug ? towardsPlug : other);
    }
}

// All lines are shifted from the former outline before a point is written, and corners then go
// where neighbouring lines meet. For (0,0), (50,0), (50,-30), FIRST and a distance of 2, the
// corner moves to (48,-2).
void ProfilePolygon::offsetForPlug(PlugSide side, double distance, ParallelJoint joint)
{
    const double d = distance;
    const QPolygonF former = asPolygon();
    const int n = former.size();
    if (n < 2)
        return;
    QVector<QLineF> shifted;
    shifted.reserve(n - 1);
    for (int j = 0; j < n - 1; ++j) {
        const QLineF segment(former.at(j), former.at(j + 1));
        QPointF offset;
        if (!qFuzzyIsNull(segment.length())) {
            const QLineF normal = segment.normalVector().unitVector();
            offset = QPointF(normal.dx(), normal.dy()) * (side == PlugSide::SECOND ? -d : d);
        }
        shifted.append(segment.translated(offset));
    }
    _points[0].position = shifted.constFirst().p1();
    for (int i = 1; i < n - 1; ++i) {
        const int start = arcStartPointIndex(i);
        QPointF position;
        // An arc's start follows the line before it and its end the line after it, so the
        // adjoining lines are moved by exactly the distance. The arc in between is worked out
        // again by changeArcRadius below.
        if (start == i) {
            position = shifted.at(i - 1).p2();
        } else if (start >= 0 && i == start + _points.at(start).arcSegmentCount) {
            position = shifted.at(i).p1();
        } else if (shifted.at(i).intersects(shifted.at(i - 1), &position) == QLineF::NoIntersection) {
            // Parallel lines never meet: straight on, both moved lines touch
            // there; folded back, the two ends lie a band apart.
            position = joint == ParallelJoint::AtSecondStart ? shifted.at(i).p1() : shifted.at(i - 1).p2();
        }
        _points[i].position = position;
    }
    _points[n - 1].position = shifted.constLast().p2();

    for (int i = 0; i <= size() - 2; ++i) {
        if (!isArc(i))
            continue;
        const PointInfo info = _points.at(i);
        const double r = info.arcRise;
        // An arc with a negative sweep bends towards the normal side, so with FIRST it moves
        // towards its centre: at a distance of 2.5, radius 20 becomes 17.5. On the other side of
        // the bend it becomes 22.5.
        const double dr = ((info.arcAngle < 0.0 && side == PlugSide::FIRST)
                           || (info.arcAngle > 0.0 && side == PlugSide::SECOND))
            ? -d
            : d;
        changeArcRadius(i, info.arcRadius + dr, false);
        if (!qFuzzyIsNull(r) && !qFuzzyIsNull(info.arcRadius))
            changeArcRise(i, r * (info.arcRadius + dr) / info.arcRadius);
        // Goes on to the arc's end, so that its chord points do not change the radius once more.
        i += _points.at(i).arcSegmentCount;
    }
}

void ProfilePolygon::pluggedProfile(ProfilePolygon &polygon, PlugSide side, double thickness, double spacing,
                                    bool fullOffset, double gap)
{
    if (side == PlugSide::NONE || polygon.size() < 2)
        return;
    // With spacing 2, thickness 0.5 and no gap, these are 5.5 and 0.5. A full offset of 2.5 brings
    // the two lines of a hem opening toward the plug nearer by 5, just from wide to narrow; from
    // the former spacing they would pass each other.
    const double wide = 2.0 * spacing + 3.0 * thickness + gap;
    const double narrow = thickness + gap;
    polygon.setPlugHemLegs(side, wide, narrow);
    polygon.offsetForPlug(side, fullOffset ? thickness + spacing : (thickness + spacing) / 2.0,
                          ParallelJoint::AtSecondStart);
    // After a half offset, or at hems opening the other way, the shift leaves a different spacing,
    // so each hem is set to the narrow one here.
    for (int i = 0; i <= polygon.size() - 2; ++i) {
        if (polygon._points.at(i).openingHem)
            polygon.setHemSpacingSegment(i, narrow);
    }
    polygon.refreshAll();
}

// --- touch selection ------------------------------------------------------------

QPolygonF ProfilePolygon::selectionPolygonAt(const QPointF &position) const
{
    // Dividing by the scale keeps the touch area the same size on screen: at scale 2 the octagon
    // reaches 10 to each side instead of 20.
    const double a = 20.0 / _scale;
    const double b = 5.0 / _scale;
    const double x = position.x();
    const double y = position.y();
    return QPolygonF({QPointF(x - a, y + b), QPointF(x - b, y + a), QPointF(x + b, y + a), QPointF(x + a, y + b),
                      QPointF(x + a, y - b), QPointF(x + b, y - a), QPointF(x - b, y - a), QPointF(x - a, y - b)});
}

QRectF ProfilePolygon::selectionAreaAt(const QPointF &position) const
{
    const double side = 40.0 / _scale;
    return QRectF(position.x() - side / 2.0, position.y() - side / 2.0, side, side);
}

int ProfilePolygon::selectedPointIndexAt(const QPointF &position, bool withLast, bool withFirst,
                                         bool withHems) const
{
    const QPolygonF area = selectionPolygonAt(position);
    const int from = withLast ? _points.size() - 1 : _points.size() - 2;
    const int to = withFirst ? 0 : 1;
    int best = -1;
    double bestDistance = 100.0 / _scale;
    for (int i = from; i >= to; --i) {
        const PointInfo &info = _points.at(i);
        if (!area.containsPoint(info.position, Qt::OddEvenFill) || (!withHems && info.isHem()))
            continue;
        const double d = QLineF(position, info.position).length();
        // The search runs from the end and the comparison is strict, so of two equally near points
        // the one with the higher index is selected.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

int ProfilePolygon::selectedLineIndexAt(const QPointF &position) const
{
    const QPolygonF area = selectionPolygonAt(position);
    int best = -1;
    double bestDistance = 100.0 / _scale;
    for (int i = 0; i + 1 < _points.size(); ++i) {
        const QLineF segment(_points.at(i).position, _points.at(i + 1).position);
        // The short line across a hem, which starts at the opening point, cannot be selected.
        // Among the others the nearest wins, and the lower index on a tie.
        if (_points.at(i).openingHem || !intersectsLineWithPolygonF(segment, area))
            continue;
        const double d = utils::point::distance(position, segment);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace profile
