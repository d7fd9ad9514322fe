// Drawing a profile outline by touch: adding and following points, arcs and
// hems, snapping every position to whole steps of the snap length and angle,
// the clean-ups when the finger is lifted, and mirroring.

#include "profile/profile_polygon.h"

#include "profile/profilegeometry.h"

#include <QtMath>

#include <cmath>

namespace profile {

namespace {

bool isFinite(const QPointF &point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

} // namespace

// --- snapping steps -----------------------------------------------------------

double ProfilePolygon::snapToValue(double value, double step)
{
    if (!std::isfinite(value) || !std::isfinite(step) || qFuzzyIsNull(step))
        return value;
    const double steps = std::floor(value / step);
    if (std::abs(steps) > 1e15)
        return value;
    const double lo = steps * step;
    const double hi = lo + step;
    // The nearer multiple wins and a tie goes to the greater one: with step 10, 14 gives 10, 15
    // gives 20 and -15 gives -10.
    return (hi - value > value - lo) ? lo : hi;
}

// The minimum is one single snap length, even with doubled steps: at a snap length of 10, a 3 mm
// line becomes 10, and with doubling 9 mm becomes 10 and 14 mm becomes 20.
double ProfilePolygon::snapLength(const QLineF &line, bool doubled) const
{
    const double step = doubled ? 2.0 * _snapLength : _snapLength;
    return qMax(snapToValue(line.length(), step), _snapLength);
}

// Snaps the size of the angle and returns it with the opposite sign, because nearestSnapPoint
// subtracts it from the direction back to the reference point. With a step of 30, 40 gives -30 and
// -50 gives 60.
double ProfilePolygon::snapAngle(const QPolygonF &polygon, bool half) const
{
    const double step = half ? _snapAngle / 2.0 : _snapAngle;
    const double a = segmentAngleBetweenLastTwoLines(polygon);
    const double snapped = snapToValue(std::abs(a), step);
    return a >= 0.0 ? -snapped : snapped;
}

QLineF ProfilePolygon::snapPointLine(const QPointF &position) const
{
    QLineF line(at(-2).position, position);
    line.setLength(snapLength(line, false));
    return line;
}

QPolygonF ProfilePolygon::suffixPolygon(const QLineF &line) const
{
    QPointF reference = line.p1() - QPointF(_snapLength, 0.0);
    const int n = _points.size();
    if (n > 2) {
        int back = 3;
        // An arc is skipped as a whole. With 10 chords, back is 12: if the last point is the arc's
        // end, that lands on the point before the arc's start; if the arc ends one point earlier,
        // on the start itself.
        if (_points.at(n - 1).arcMember)
            back = _points.at(n - 1).arcSegmentCount + 2;
        else if (_points.at(n - 2).arcMember)
            back = _points.at(n - 2).arcSegmentCount + 2;
        if (back <= n)
            reference = _points.at(n - back).position;
    }
    return QPolygonF({reference, line.p1(), line.p2()});
}

QPointF ProfilePolygon::nearestSnapPoint(const QPointF &position) const
{
    const int n = _points.size();
    if (n < 2)
        return position;
    QLineF line = snapPointLine(position);

    if (_points.at(n - 2).arcMember) {
        // The new segment leaves an arc: it continues along the arc's end
        // tangent and only its length snaps.
        const PointInfo &arcEnd = _points.at(n - 2);
        const int start = arcStartPointIndex(n - 2);
        const QLineF back = reversedLine(arcStartTangent(qMax(start, 0)));
        const QLineF unrotated = line;
        // The direction at the arc's end is the start tangent turned by the sweep: an arc of 90
        // degrees starting in direction 0 goes on at 270, downwards on screen.
        line.setAngle(back.angle() + 180.0 - arcEnd.arcAngle);
        const double turn = line.angleTo(unrotated);
        if ((turn > 90.0 && turn < 270.0) || line.length() < _snapLength)
            line.setLength(_snapLength);
        return line.p2();
    }

    const QPolygonF reference = suffixPolygon(line);
    const double a0 = QLineF(line.p1(), reference.at(0)).angle();
    // a0 points from the line's start back to the reference, so a snapped angle of 0 folds the
    // segment back onto the former one and 180 runs straight on.
    line.setAngle(a0 - snapAngle(reference, _points.at(n - 1).arcMember));
    return line.p2();
}

QPointF ProfilePolygon::nearestArcSnapPoint(const QLineF &tangent, const QPointF &position) const
{
    const QPointF p0 = tangent.p1();
    const QPointF fallback = p0 + QPointF(_snapLength, 0.0);
    if (position == p0)
        return fallback;
    QLineF chord(p0, position);
    // The angle between chord and start tangent is half the sweep, so half steps here give full
    // steps there: with a snap angle of 30, a chord at 40 degrees goes to 45 and the arc sweeps
    // 90.
    const double a = snapToValue(arcStartAngle(chord, tangent), _snapAngle / 2.0);
    chord.setAngle(tangent.angle() + a);
    const double towardsAxis = std::abs(180.0 - chord.angle());
    if (qFuzzyIsNull(towardsAxis) || qFuzzyCompare(towardsAxis, 90.0) || qFuzzyCompare(towardsAxis, 180.0)) {
        chord.setLength(snapLength(chord, true));
        return chord.p2();
    }
    const double half = qDegreesToRadians(std::abs(a));
    if (qFuzzyIsNull(std::sin(half)))
        return chord.p2();
    const double radius = chord.length() / (2.0 * std::sin(half));
    const double snappedRadius = snapToValue(radius, _snapLength);
    // A chord of 30 at 45 degrees has radius 21.2, which snaps to 20 and gives a chord of 28.3. A
    // radius that snaps to 0 would put the end onto the start, so the fallback is returned.
    chord.setLength(2.0 * snappedRadius * std::sin(half));
    return chord.p2() != p0 ? chord.p2() : fallback;
}

QPointF ProfilePolygon::nearestHemSnapPoint(const QPointF &closingPoint, const QPointF &end) const
{
    if (_points.isEmpty())
        return end;
    QLineF flange(closingPoint, end);
    flange.setLength(snapLength(flange, false));
    return flange.p2();
}

// Snapped angles are multiples of the snap angle, so less than half a step means 0: the position
// lies back along the line, within 15 degrees for a snap angle of 30.
bool ProfilePolygon::snapToHem(const QPointF &position, const QLineF &line) const
{
    return std::abs(snapAngle(QPolygonF({line.p1(), line.p2(), position}), false)) < _snapAngle / 2.0;
}

// The trial point is in the outline just while nearestSnapPoint runs, because that method takes
// the last stored point as the one being placed. A new exit between append and removal would leave
// it behind.
bool ProfilePolygon::checkPointValidity(const QPointF &position)
{
    if (_points.size() <= 1)
        return true;
    _points.append(PointInfo(position, _points.size()));
    const QPointF snapped = nearestSnapPoint(position);
    _points.removeLast();
    return isInsideArea(snapped);
}

// --- placing points, arcs and hems ----------------------------------------------

ProfilePolygon::MoveResult ProfilePolygon::moveLastPoint(const QPointF &position, bool snap)
{
    if (_points.size() < 2 || !isFinite(position) || !checkPointValidity(position))
        return MoveResult::Refused;
    const QPointF target = snap ? nearestSnapPoint(position) : position;
    if (target == _points.at(_points.size() - 2).position)
        return MoveResult::SameAsPrevious;
    // checkPointValidity snapped from a different starting point, so its verdict does not cover
    // the target found here.
    if (!isInsideArea(target))
        return MoveResult::Refused;
    _points.last().position = target;
    refreshAfterGeometryChange();
    return MoveResult::Moved;
}

bool ProfilePolygon::updateLastPoint(const QPointF &position, bool snap)
{
    return moveLastPoint(position, snap) == MoveResult::Moved;
}

// False does not mean that nothing was added: the first point is stored unsnapped and reported
// with false, and a point whose target falls on its predecessor stays too. A refused move takes
// the point out again.
bool ProfilePolygon::addLineTo(const QPointF &position, bool snap)
{
    if (!isInsideArea(position))
        return false;
    _points.append(PointInfo(position, _points.size()));
    if (_points.size() == 1) {
        updateArcStartPoints();
        return false;
    }
    updateArcStartPoints();
    switch (moveLastPoint(position, snap)) {
    case MoveResult::Moved:
        return true;
    case MoveResult::SameAsPrevious:
        // The finger is still near the previous point: the new point waits at
        // the finger for the next move.
        refreshAfterGeometryChange();
        return false;
    case MoveResult::Refused:
        break;
    }
    _points.removeLast();
    updateArcStartPoints();
    return false;
}

// An arc of 10 chords takes 11 points: the present last point becomes its start and 10 are
// appended at the origin, for updateLastArc to place. With fewer than 2 chords a line is added
// instead, snapped whatever the argument says.
void ProfilePolygon::addArcTo(const QPointF &position, bool snap)
{
    if (_arcSegments < 2) {
        addLineTo(position, true);
        return;
    }
    if (_points.isEmpty() || !isInsideArea(position))
        return;
    const int count = _arcSegments;
    PointInfo &start = _points.last();
    start = PointInfo(start.position, _points.size() - 1, true, count, 0.0, 0.0, 0.0, false, false, 0);
    // This is a copy because append may move the storage and leave the reference to the start
    // dangling.
    const PointInfo chordPoint = start;
    for (int i = 0; i < count; ++i) {
        PointInfo info = chordPoint;
        info.position = QPointF();
        info.index = _points.size();
        _points.append(info);
    }
    updateArcStartPoints();
    updateLastArc(position, snap, false);
}

bool ProfilePolygon::updateLastArc(const QPointF &position, bool snap, bool force)
{
    const int n = _points.size();
    if (n < 2 || !_points.constLast().arcMember || !isFinite(position))
        return false;
    const int count = _points.constLast().arcSegmentCount;
    const int start = n - 1 - count;
    if (count < 1 || start < 0)
        return false;
    const QPointF p0 = _points.at(start).position;
    const QLineF tangent = arcStartTangent(start);
    const QPointF target = snap ? nearestArcSnapPoint(tangent, position) : position;
    if ((!force && target == _points.constLast().position) || target == p0 || !isInsideArea(target))
        return false;

    const QLineF chord(p0, target);
    const double a = arcStartAngle(chord, tangent);
    // At 0 or 180 degrees the chord lies on the tangent line, and no circle of finite radius fits.
    if (std::isnan(a) || qFuzzyIsNull(a) || qFuzzyCompare(std::abs(a), 180.0))
        return false;

    PointInfo &info = _points[start];
    info.arcSegmentCount = count;
    if (qFuzzyCompare(std::abs(a), 90.0)) {
        info.arcRadius = chord.length() / 2.0;
        info.arcAngle = a > 0.0 ? -180.0 : 180.0;
    } else {
        // A chord of 28.3 at 45 degrees to the tangent gives a sweep of -90 and a radius of 20.
        info.arcAngle = -2.0 * a;
        info.arcRadius = chord.length() / (2.0 * std::sin(qDegreesToRadians(std::abs(a))));
    }
    calculateArcPoints(start);
    refreshAfterGeometryChange();
    return true;
}

// The present last point becomes the fold, and the closing point and the end of the leg are
// appended for updateLastHem to place. If that refuses, the mark and both points stay, and mirror
// for one then puts its saved points back.
bool ProfilePolygon::addHemTo(const QPointF &position, bool snap)
{
    if (_points.size() < 2 || !isFinite(position))
        return false;
    _points.last().openingHem = true;
    _points.append(PointInfo(QPointF(), _points.size()));
    _points.last().closingHem = true;
    _points.append(PointInfo(QPointF(), _points.size()));
    return updateLastHem(position, snap);
}

bool ProfilePolygon::updateLastHem(const QPointF &position, bool snap)
{
    const int n = _points.size();
    if (n < 4 || !isFinite(position) || !_points.at(n - 3).openingHem || !_points.at(n - 2).closingHem)
        return false;
    const QPointF before = _points.at(n - 4).position;
    const QPointF fold = _points.at(n - 3).position;
    const QLineF incoming(before, fold);
    if (qFuzzyIsNull(incoming.length()))
        return false;
    const QLineF direction = incoming.unitVector();
    const QPointF u(direction.dx(), direction.dy());

    const double x = incoming.angleTo(QLineF(fold, position));
    const QLineF normal = incoming.normalVector().unitVector();
    const bool normalSide = x < 180.0;
    const QPointF side = (normalSide ? 1.0 : -1.0) * QPointF(normal.dx(), normal.dy());
    const QPointF closing = fold + _hemSpacing * side;
    // The leg runs back parallel to the incoming line. With a line from (0,0) to the fold (50,0),
    // spacing 2 and the finger at (20,-10), the closing point is (50,-2) and the leg 31 long;
    // snapped to 30 it ends at (20,-2).
    QPointF end = closing - QLineF(closing, position).length() * u;
    if (snap)
        end = nearestHemSnapPoint(closing, end);

    // This comes before the area check, so that the arc starts match the points addHemTo appended
    // even when the hem is refused.
    updateArcStartPoints();
    if (!isInsideArea(closing) || !isInsideArea(end))
        return false;
    const int hemDirection = normalSide ? -1 : 1;
    _points[n - 3].hemDirection = hemDirection;
    _points[n - 2].hemDirection = hemDirection;
    _points[n - 2].position = closing;
    _points[n - 1].position = end;
    refreshAfterGeometryChange();
    return true;
}

// --- removing and cleaning up -------------------------------------------------

void ProfilePolygon::removeLastPoint()
{
    const int n = _points.size();
    if (n <= 1) {
        clear();
        return;
    }
    int count = 1;
    enum { Plain, ArcCase, HemCase } kind = Plain;
    if (_points.at(n - 1).arcMember) {
        const int start = arcStartPointIndex(n - 1);
        if (start >= 0) {
            count = n - start - 1;
            kind = ArcCase;
        }
    }
    if (_points.at(n - 2).closingHem) {
        count = 2;
        kind = HemCase;
    }
    count = qBound(1, count, n);
    _points.resize(n - count);
    if (!_points.isEmpty()) {
        PointInfo &last = _points.last();
        // The point now at the end was the arc's start or the fold, so it loses that role as well.
        if (kind == ArcCase) {
            last.clearArc();
        } else if (kind == HemCase) {
            last.openingHem = false;
            last.hemDirection = 0;
        }
    }
    refreshAll();
}

void ProfilePolygon::correctNoAnglePoint()
{
    const int n = _points.size();
    // At 180 degrees the last two segments run straight on, so they are drawn again as one: (0,0),
    // (20,0), (50,0) becomes (0,0), (50,0).
    if (n < 3 || !qFuzzyCompare(std::abs(segmentAngle(n - 2)), 180.0))
        return;
    const QPointF last = _points.constLast().position;
    _points.resize(n - 2);
    updateArcStartPoints();
    addLineTo(last, true);
    refreshAll();
}

void ProfilePolygon::correctIdenticalLastPoint()
{
    const int n = _points.size();
    if (n < 2)
        return;
    const PointInfo &last = _points.constLast();
    // An arc is judged by its radius instead of its last two points, and removeLastPoint then
    // takes out its whole chain of chords.
    if (last.arcMember) {
        if (qFuzzyIsNull(last.arcRadius))
            removeLastPoint();
    } else if (last.position == _points.at(n - 2).position) {
        removeLastPoint();
    }
}

QLineF ProfilePolygon::arcRunOutLine() const
{
    const int n = _points.size();
    if (n < 2)
        return QLineF();
    const PointInfo &beforeLast = _points.at(n - 2);
    if (!beforeLast.arcMember || beforeLast.arcSegmentCount >= n || beforeLast.arcSegmentCount < 1)
        return QLineF();
    const int count = beforeLast.arcSegmentCount;
    const QLineF back(_points.at(n - count - 1).position, _points.at(n - count - 2).position);
    QLineF guide = QLineF::fromPolar(polygonLength(asPolygon()), back.angle() + 180.0 - beforeLast.arcAngle);
    return guide.translated(_points.constLast().position);
}

// --- mirroring --------------------------------------------------------------------

QPointF ProfilePolygon::mirroringDirection(bool verticalAxis) const
{
    // Searches backwards for a segment with some extent across the mirror axis: for a vertical
    // axis, one from (0,30) to (20,30) gives (1,0). Without such a segment the result is a null
    // point.
    for (int i = _points.size() - 2; i >= 0; --i) {
        const QLineF segment(_points.at(i).position, _points.at(i + 1).position);
        const double extent = verticalAxis ? segment.dx() : segment.dy();
        if (!qFuzzyIsNull(extent)) {
            const double sign = extent > 0.0 ? 1.0 : -1.0;
            return verticalAxis ? QPointF(sign, 0.0) : QPointF(0.0, sign);
        }
    }
    return QPointF();
}

void ProfilePolygon::mirror(bool verticalAxis)
{
    const int n = _points.size();
    if (n < 2)
        return;
    const QPointF m = _points.at(n - 1).position;
    const QLineF d(m, _points.at(n - 2).position);
    const bool perpendicular = verticalAxis ? qFuzzyIsNull(d.dy()) : qFuzzyIsNull(d.dx());
    const bool along = verticalAxis ? qFuzzyIsNull(d.dx()) : qFuzzyIsNull(d.dy());
    if (perpendicular && along)
        return; // the last segment has no length: no direction to mirror

    const int k = n - 2;
    int newSize = 2 * n - 1;
    QPointF offset;
    const QVector<PointInfo> before = _points;
    if (perpendicular) {
        // The last segment and its image form one straight line, so the point between them is
        // dropped: (0,20), (0,0), (30,0) mirrored at x = 30 becomes (0,20), (0,0), (60,0),
        // (60,20).
        newSize = 2 * n - 2;
    } else if (along) {
        const QPointF q = _points.at(n - 2).position;
        // The image of a segment on the axis would cover it, so a hem sets the two apart. The
        // offset carries all copied points along, and the copy of q takes the place of the hem's
        // end.
        if (!addHemTo(q + mirroringDirection(verticalAxis), true)) {
            // The hem did not fit into the drawing area.
            _points = before;
            refreshAll();
            return;
        }
        offset = _points.constLast().position - q;
        newSize = 2 * n;
    }

    _points.resize(newSize);
    for (int j = k; j >= 0; --j) {
        PointInfo copy = _points.at(j);
        QPointF p = copy.position;
        if (verticalAxis)
            p.setX(2.0 * m.x() - p.x());
        else
            p.setY(2.0 * m.y() - p.y());
        copy.position = p + offset;
        // The copies run in reverse order, so an opening point becomes a closing one. hemDirection
        // stays as it is, because reversing and mirroring each swap the side and so cancel out.
        std::swap(copy.openingHem, copy.closingHem);
        _points[newSize - 1 - j] = copy;
    }
    refreshAll();
}

} // namespace profile
