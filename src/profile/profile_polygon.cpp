/*
 * Holds an outline as a row of points and derives from it the arc starts, the labels and the list
 * of segments that cross each other. The points are the source; the derived lists are rebuilt by
 * the update methods and go stale when points change without a refresh. Arc starts come first in
 * that order, because both label builders ask which arc a point belongs to. An arc is a start
 * point followed by as many chord points as its segment count, and calculateArcPoints() places
 * those from the marks of the start point.
 */
#include "profile/profile_polygon.h"

#include "core/calculator.h"
#include "core/pavriklogging.h"
#include "core/utils_geo.h"
#include "profile/profilegeometry.h"

#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace profile {

namespace {

// Registered during static initialization, so the type is known to the meta-object system before a
// queued signal or a QVariant needs it by name.
const int s_polygonMetaType = qRegisterMetaType<ProfilePolygon>();

const PointInfo &invalidPointInfo()
{
    static const PointInfo invalid;
    return invalid;
}

// QTransform applies the last call first: the centre moves to the origin, the point turns, then
// everything moves back. A positive angle takes (1, 0) about the origin by 90 degrees to (0, 1).
QPointF rotatedAbout(const QPointF &point, const QPointF &centre, double angle)
{
    return QTransform().translate(centre.x(), centre.y()).rotate(angle).translate(-centre.x(), -centre.y()).map(point);
}

double signOf(double value)
{
    return value > 0.0 ? 1.0 : (value < 0.0 ? -1.0 : 0.0);
}

} // namespace

QPolygonF asPolygon(const QVector<PointInfo> &points)
{
    QPolygonF polygon;
    polygon.reserve(points.size());
    for (const PointInfo &info : points)
        polygon.append(info.position);
    return polygon;
}

ProfilePolygon::ProfilePolygon()
{
    Q_UNUSED(s_polygonMetaType)
}

ProfilePolygon::ProfilePolygon(const QVector<PointInfo> &points, bool computeIntersections,
                               const QVector<Label> &pointLabels, bool labelUpkeep)
    : _points(points)
    , _labelUpkeep(labelUpkeep)
{
    // Must run before the label updates, which read the arc starts. Labels passed in are kept as
    // given, even with upkeep off.
    updateArcStartPoints();
    if (!pointLabels.isEmpty())
        _pointLabels = pointLabels;
    else if (_labelUpkeep)
        updatePointLabels();
    if (_labelUpkeep)
        updateLineLabels();
    if (computeIntersections)
        updateIntersectingLines();
}

void ProfilePolygon::setArcSegments(int count)
{
    _arcSegments = std::abs(count);
}

// --- access -------------------------------------------------------------------

bool ProfilePolygon::isValidPointIndex(int index) const
{
    if (_points.isEmpty())
        return false;
    // Negative indexes count from the end: with 5 points, -1 is point 4, -5 is point 0 and -6 is
    // invalid.
    const int i = index < 0 ? _points.size() + index : index;
    return i >= 0 && i < _points.size();
}

int ProfilePolygon::asPositivePointIndex(int index) const
{
    if (!isValidPointIndex(index))
        return -1;
    return index < 0 ? _points.size() + index : index;
}

bool ProfilePolygon::isValidLineIndex(int index) const
{
    // There is one segment less than points, so with 5 points -1 means segment 3 and -4 means
    // segment 0. With fewer than two points no index passes.
    const int i = index < 0 ? _points.size() - 1 + index : index;
    return i >= 0 && i <= _points.size() - 2;
}

int ProfilePolygon::asPositiveLineIndex(int index) const
{
    if (!isValidLineIndex(index))
        return -1;
    return index < 0 ? _points.size() - 1 + index : index;
}

PointInfo ProfilePolygon::at(int index) const
{
    const int i = asPositivePointIndex(index);
    // An invalid index quietly gives a default point with index -1, whereas point() also logs a
    // warning.
    return i < 0 ? invalidPointInfo() : _points.at(i);
}

QPointF ProfilePolygon::point(int index) const
{
    const int i = asPositivePointIndex(index);
    if (i < 0) {
        qCWarning(pavrik()).nospace() << "Invalid point index: " << index << " Size:" << _points.size();
        return QPointF();
    }
    return _points.at(i).position;
}

void ProfilePolygon::setPoint(int index, const QPointF &position)
{
    const int i = asPositivePointIndex(index);
    // Only the position changes; labels and crossings keep their old state until a refresh runs.
    if (i >= 0)
        _points[i].position = position;
}

QLineF ProfilePolygon::lineSegment(int index) const
{
    if (index >= 0)
        return QLineF(at(index).position, at(index + 1).position);
    // A negative index gives the segment pointing backwards: with 5 points, -1 runs from point 4
    // to point 3.
    const int i = _points.size() + index;
    return QLineF(at(i).position, at(i - 1).position);
}

QPolygonF ProfilePolygon::asPolygon() const
{
    return profile::asPolygon(_points);
}

QVector<PointInfo> ProfilePolygon::fromPolygon(const QPolygonF &polygon)
{
    QVector<PointInfo> points;
    points.reserve(polygon.size());
    for (const QPointF &position : polygon)
        points.append(PointInfo(position, 0));
    return points;
}

void ProfilePolygon::clear()
{
    _points.clear();
    _pointLabels.clear();
    _lineLabels.clear();
    _intersectingLines.clear();
    _arcStarts.clear();
}

QVector<Label> ProfilePolygon::labels() const
{
    // Line labels come first. With upkeep on and n points these are n - 1 entries, so the label of
    // inner point i sits at n - 1 + (i - 1).
    return _lineLabels + _pointLabels;
}

void ProfilePolygon::forceUpdateLabels()
{
    // With upkeep off this empties both lists, since the updaters clear before they test the
    // switch.
    updatePointLabels();
    updateLineLabels();
}

double ProfilePolygon::lineLength(int index) const
{
    if (index < 0 || index >= _points.size() - 1)
        return 0.0;
    return QLineF(_points.at(index).position, _points.at(index + 1).position).length();
}

double ProfilePolygon::segmentAngle(int index) const
{
    // The first and last point join only one segment and so have no angle.
    if (index <= 0 || index >= _points.size() - 1)
        return 0.0;
    return segmentAngleAt(_points.at(index - 1).position, _points.at(index).position,
                          _points.at(index + 1).position);
}

double ProfilePolygon::cutLength() const
{
    double length = 0.0;
    for (int i = 0; i + 1 < _points.size(); ++i) {
        // The stretch between the opening and closing point of a hem is not counted: lengths 10, 2
        // (hem) and 30 give 40.
        if (_points.at(i).openingHem && _points.at(i + 1).closingHem)
            continue;
        length += QLineF(_points.at(i).position, _points.at(i + 1).position).length();
    }
    return length;
}

// --- arcs and hems -------------------------------------------------------------

bool ProfilePolygon::isArc(int index) const
{
    return index >= 0 && index < _points.size() && _points.at(index).arcMember;
}

bool ProfilePolygon::isHem(int index) const
{
    return index >= 0 && index < _points.size() && _points.at(index).isHem();
}

int ProfilePolygon::arcStartPointIndex(int index) const
{
    const int i = asPositivePointIndex(index);
    // The size test covers points added since the arc starts were last built.
    if (i < 0 || i >= _arcStarts.size() || !_points.at(i).arcMember)
        return -1;
    return _arcStarts.at(i);
}

QVector<int> ProfilePolygon::arcStartPointIndexes() const
{
    QVector<int> starts;
    int previous = -1;
    for (int start : _arcStarts) {
        // Each run of equal starts is reported once: -1, 1, 1, 1, -1, 5, 5 gives 1 and 5.
        if (start >= 0 && start != previous)
            starts.append(start);
        previous = start;
    }
    return starts;
}

bool ProfilePolygon::membersOfSameArc(int first, int second) const
{
    const int a = asPositivePointIndex(first);
    const int b = asPositivePointIndex(second);
    if (a < 0 || b < 0 || a == b || !isArc(a) || !isArc(b))
        return false;
    return arcStartPointIndex(a) == arcStartPointIndex(b);
}

bool ProfilePolygon::isArcComplete(int index) const
{
    const int start = arcStartPointIndex(index);
    if (start < 0)
        return false;
    // An arc of count 4 starting at point 2 covers points 2 to 6, so point 7 must exist and lie
    // outside any arc. An arc that ends the outline therefore counts as incomplete.
    const int next = start + _points.at(start).arcSegmentCount + 1;
    return next < _points.size() && !_points.at(next).arcMember;
}

QLineF ProfilePolygon::arcStartTangent(int index) const
{
    if (index < 0)
        return QLineF(0.0, 0.0, 1.0, 0.0);
    const QPointF p = at(index).position;
    QLineF tangent(p, p + QPointF(1.0, 0.0));
    // The arc leaves in the direction of the segment before it. The first point, or one lying on
    // its predecessor, falls back to a horizontal unit line, so callers can divide by the length.
    if (index > 0)
        tangent = QLineF(p, p + (p - at(index - 1).position));
    if (qFuzzyIsNull(tangent.length()))
        tangent = QLineF(p, p + QPointF(1.0, 0.0));
    return tangent;
}

double ProfilePolygon::arcStartAngle(const QLineF &chord, const QLineF &tangent)
{
    if (!::isValid(chord) || !::isValid(tangent))
        return 0.0;
    // angleTo() gives 0 to 360 degrees; larger turns than 180 are returned as negative ones, so
    // 270 becomes -90.
    const double x = tangent.angleTo(chord);
    return x <= 180.0 ? x : -chord.angleTo(tangent);
}

QPointF ProfilePolygon::arcCenterPoint(int index) const
{
    const PointInfo info = at(index);
    if (!info.arcMember || qFuzzyIsNull(info.arcAngle))
        return info.position;
    const double s = signOf(info.arcAngle);
    const QLineF tangent = arcStartTangent(index);
    const double length = tangent.length();
    // The centre lies one radius away at right angles to the tangent, on the side set by the sign
    // of the angle. At (0, 0) with a horizontal tangent and radius 5, a positive angle gives (0,
    // 5) and a negative one (0, -5).
    const QPointF direction(tangent.dy() / length, -tangent.dx() / length);
    return info.position - s * info.arcRadius * direction;
}

void ProfilePolygon::calculateArcPoints(int arcStart)
{
    if (!isArc(arcStart))
        return;
    const PointInfo start = _points.at(arcStart);
    const int count = start.arcSegmentCount;
    if (count <= 0)
        return;
    const QPointF p0 = start.position;
    const double angle = start.arcAngle;
    const double radius = start.arcRadius;
    QPointF centre = arcCenterPoint(arcStart);

    const double height =
        utils::Calculator::roundDoubleToDecimals(utils::arc::segmentHeight(radius, std::abs(angle)), 4);
    // A rise above the height of the full arc cannot be a flatter version of it and is treated as
    // none.
    const double rise = std::abs(start.arcRise) > height ? 0.0 : start.arcRise;
    double step = angle / count;

    // A rise replaces the circle by another one through the same two end points, with the rise as
    // its height over the chord. For chord 8 and rise 2 its radius is 5, and its centre lies 5 - 2
    // = 3 from the chord. A negative rise puts the arc on the other side, through the sign in sg.
    if (!qFuzzyIsNull(rise)) {
        const double sg = signOf(angle) * signOf(rise);
        const QPointF end = rotatedAbout(p0, centre, angle);
        const double chord = QLineF(p0, end).length();
        const double flatRadius = utils::arc::radius(std::abs(rise), chord);
        const double flatAngle = utils::arc::angle(std::abs(rise), flatRadius);
        const QPointF middle = (p0 + end) / 2.0;
        QLineF normal = (sg > 0 ? QLineF(middle, p0) : QLineF(middle, end)).normalVector();
        normal.setLength(flatRadius - std::abs(rise));
        centre = normal.p2();
        step = flatAngle / count * sg;
    }

    // Each position is turned from the start point, not from its predecessor, so rounding does not
    // add up: 90 degrees in 4 segments gives turns of 22.5, 45, 67.5 and 90. The loop stops early
    // if the outline has too few points, and points after the arc are not moved.
    for (int i = 1; i <= count && arcStart + i < _points.size(); ++i) {
        PointInfo &chordPoint = _points[arcStart + i];
        chordPoint.position = rotatedAbout(p0, centre, i * step);
        chordPoint.arcMember = true;
        chordPoint.arcSegmentCount = count;
        // The chord points carry the nominal angle and radius of the start point, even when a rise
        // has flattened the arc.
        chordPoint.arcAngle = angle;
        chordPoint.arcRadius = radius;
        chordPoint.arcRise = rise;
    }
}

// --- derived data ------------------------------------------------------------

void ProfilePolygon::updateArcStartPoints()
{
    _arcStarts.resize(_points.size());
    int counter = -1;
    int start = -1;
    for (int i = 0; i < _points.size(); ++i) {
        const PointInfo &info = _points.at(i);
        if (info.arcMember) {
            // The counter lets arcs follow each other without a plain point between them. With
            // count 2 starting at point 3 it goes 2, 1, 0 and is negative after point 5, so an arc
            // member at point 6 opens a new arc.
            if (counter < 0) {
                start = i;
                counter = info.arcSegmentCount;
            }
            _arcStarts[i] = start;
            --counter;
        } else {
            _arcStarts[i] = -1;
            start = -1;
            counter = -1;
        }
    }
}

void ProfilePolygon::updatePointLabels()
{
    _pointLabels.clear();
    if (!_labelUpkeep)
        return;
    const int n = _points.size();
    _pointLabels.reserve(qMax(0, n - 2));
    int target = -1;
    // End points get no label, so label k belongs to point k + 1. Every inner point appends
    // exactly one entry, undefined where nothing is shown, to keep that match.
    for (int i = 1; i < n - 1; ++i) {
        const PointInfo &info = _points.at(i);
        if (info.arcMember) {
            const int start = arcStartPointIndex(i);
            if (start > 0)
                target = start + qRound(0.5 * info.arcSegmentCount);
            // One arc shows its data once, near its middle: start 3 and count 4 give point 5. The
            // third value is the length of the arc's first segment.
            if (i == target) {
                _pointLabels.append(Label::fromArc(info.arcRadius, info.arcAngle, lineLength(start)));
                target = -1;
            } else {
                _pointLabels.append(Label());
            }
        } else if (info.isHem()) {
            target = -1;
            _pointLabels.append(Label());
        } else {
            target = -1;
            _pointLabels.append(Label::fromAngle(segmentAngle(i)));
        }
    }
}

void ProfilePolygon::updateLineLabels()
{
    _lineLabels.clear();
    if (!_labelUpkeep)
        return;
    const int n = _points.size();
    _lineLabels.reserve(qMax(0, n - 1));
    for (int i = 0; i < n - 1; ++i) {
        // Segments inside an arc and the closed part of a hem get an undefined label instead of
        // none, so label i stays with segment i.
        if (membersOfSameArc(i, i + 1)
            || (_points.at(i).openingHem && _points.at(i + 1).closingHem)) {
            _lineLabels.append(Label());
        } else {
            _lineLabels.append(Label::fromLength(lineLength(i)));
        }
    }
}

void ProfilePolygon::updateIntersectingLines()
{
    _intersectingLines.clear();
    const int segments = _points.size() - 1;
    if (segments < 3)
        return;
    QVector<QLineF> lines;
    lines.reserve(segments);
    for (int i = 0; i < segments; ++i)
        lines.append(QLineF(_points.at(i).position, _points.at(i + 1).position));
    QVector<bool> hit(segments, false);
    for (int s = 0; s < segments; ++s) {
        // Neighbours share a point and would count as crossing, so the search starts two segments
        // on. With 4 segments the pairs are 0-2, 0-3 and 1-3.
        for (int other = s + 2; other < segments; ++other) {
            if (linesIntersect(lines.at(s), lines.at(other))) {
                hit[s] = true;
                hit[other] = true;
            }
        }
    }
    // Collecting from the flags lists each segment once and in rising order, however many others
    // it crosses.
    for (int i = 0; i < segments; ++i) {
        if (hit.at(i))
            _intersectingLines.append(i);
    }
}

bool ProfilePolygon::linesIntersect(const QLineF &a, const QLineF &b) const
{
    const double t = _thickness;
    // Cheap test on the extents first, since this runs for each pair of segments that are not
    // neighbours.
    if (maxX(a, t) < minX(b, t) || minX(a, t) > maxX(b, t) || maxY(a, t) < minY(b, t)
        || minY(a, t) > maxY(b, t)) {
        return false;
    }
    if (a.intersects(b, nullptr) == QLineF::BoundedIntersection)
        return true;
    // Centre lines that do not meet can still belong to material that does, so the strips of full
    // thickness are compared as well.
    return lineToPolygon(a, t).intersects(lineToPolygon(b, t));
}

QPolygonF ProfilePolygon::lineToPolygon(const QLineF &line, double width)
{
    if (!::isValid(line))
        return QPolygonF();
    // Half the width goes to each side: (0, 0) to (10, 0) with width 2 gives corners at y = -1 and
    // y = 1.
    QLineF normal = line.normalVector();
    normal.setLength(width / 2.0);
    const QPointF n(normal.dx(), normal.dy());
    return QPolygonF({line.p1() + n, line.p2() + n, line.p2() - n, line.p1() - n});
}

// --- transformations -----------------------------------------------------------

void ProfilePolygon::switchStartAndEnd()
{
    // Labels are reversed rather than rebuilt, so labels passed to the constructor survive the
    // switch.
    std::reverse(_lineLabels.begin(), _lineLabels.end());
    std::reverse(_pointLabels.begin(), _pointLabels.end());
    std::reverse(_points.begin(), _points.end());
    for (PointInfo &info : _points) {
        // Seen from the other end an arc turns the opposite way, and the point that opened a hem
        // now closes it.
        if (info.arcMember)
            info.arcAngle = -info.arcAngle;
        if (info.openingHem || info.closingHem) {
            info.openingHem = !info.openingHem;
            info.closingHem = !info.closingHem;
            info.hemDirection = -info.hemDirection;
        }
    }
    // The former last point of an arc is now its start, so the stored starts no longer fit.
    updateArcStartPoints();
    updateIntersectingLines();
}

void ProfilePolygon::rotate(double angle, const QPointF &centre)
{
    QPointF c = centre;
    // A centre of exactly (0, 0) stands for the middle of the bounding rectangle, so a turn about
    // the origin itself cannot be requested.
    if (c.x() == 0.0 && c.y() == 0.0)
        c = asPolygon().boundingRect().center();
    const QTransform transform =
        QTransform().translate(c.x(), c.y()).rotate(angle).translate(-c.x(), -c.y());
    for (PointInfo &info : _points)
        info.position = transform.map(info.position);
}

double ProfilePolygon::alignLineToAxis(int lineIndex)
{
    if (lineIndex < 0 || lineIndex > _points.size() - 2)
        return 0.0;
    double a = lineSegment(lineIndex).angle();
    // Reduces the angle to more than 0 and at most 90, which is the turn to the next axis: a line
    // at 120 degrees turns by 30 and ends at 90. A line already on an axis turns by a full 90, so
    // repeated calls step through the four directions.
    while (a > 90.0)
        a -= 90.0;
    if (qFuzzyIsNull(a))
        a = 90.0;
    rotate(a, asPolygon().boundingRect().center());
    return a;
}

void ProfilePolygon::translate(double dx, double dy)
{
    // A single NaN or infinite offset would spoil every point, so such a move is dropped whole.
    if (!std::isfinite(dx) || !std::isfinite(dy) || (qFuzzyIsNull(dx) && qFuzzyIsNull(dy)))
        return;
    const QPointF offset(dx, dy);
    for (PointInfo &info : _points)
        info.position += offset;
}

void ProfilePolygon::scale(double factor)
{
    // Scales about the origin, so the outline also shifts unless it is centred there.
    for (PointInfo &info : _points) {
        info.position *= factor;
        info.arcRadius *= factor;
    }
}

// --- shared refresh ------------------------------------------------------------

void ProfilePolygon::refreshAfterGeometryChange()
{
    // Enough when only positions moved: it relies on arc starts that still match the points.
    updateIntersectingLines();
    updatePointLabels();
    updateLineLabels();
}

void ProfilePolygon::refreshAll()
{
    // Needed once points are added, removed or change their arc marks, because the label updates
    // that follow read the new starts.
    updateArcStartPoints();
    refreshAfterGeometryChange();
}

bool ProfilePolygon::isInsideArea(const QPointF &position) const
{
    // NaN and infinite coordinates count as outside before the rectangle is asked.
    return std::isfinite(position.x()) && std::isfinite(position.y()) && _maxSize.contains(position);
}

} // namespace profile
