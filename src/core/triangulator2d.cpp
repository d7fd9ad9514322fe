/*
 * Cuts a polygon into triangles one ear at a time. The constructor builds a working list of
 * corners, determines its orientation and runs triangulate(), which asks smallestAngleIndex() for
 * a corner, stores its triangle and removes it until three corners remain. Each corner carries its
 * original index, so the triangles still refer to the input polygon after the list has shrunk.
 */
#include "core/triangulator2d.h"

#include "core/utils_geo.h"

#include <QtGlobal>

namespace {

// Qt's relative comparison, deliberately not the geometry tolerance: ears are
// chosen by exact angle order with only rounding noise forgiven.
bool lessOrEqual(double a, double b)
{
    return qFuzzyCompare(a, b) || a < b;
}

} // namespace

// The orientation is measured on the full outline, before any corner is cut, and holds for the
// whole run. _corners is used up by the cutting, while _initialCorners keeps the complete list.
Triangulator2D::Triangulator2D(const QPolygonF &polygon)
    : _polygon(polygon)
    , _corners(toVertexDataList(polygon))
    , _initialCorners(_corners)
    , _cw(isCW(_corners))
{
    triangulate();
}

Triangulator2D::Triangulator2D(const QVector<QVector3D> &points)
    : Triangulator2D(toPolygon(points))
{
}

double Triangulator2D::angleAt(const VertexDataList &corners, int position, bool fold, bool cw)
{
    const int count = corners.size();
    if (count <= 2)
        return 0.0;
    // Lets callers pass i - 1 and i + 1 without wrapping them: -1 means the last corner, count the
    // first.
    if (position < 0)
        position = count - 1;
    else if (position >= count)
        position = 0;

    const QPointF corner = corners.at(position).point;
    const QPointF previous = corners.at((position + count - 1) % count).point;
    const QPointF next = corners.at((position + 1) % count).point;
    QLineF first(corner, previous);
    QLineF second(corner, next);
    // angleTo() measures counter-clockwise, so the two lines trade places for a counter-clockwise
    // outline; otherwise a square's corner would give 270 instead of 90.
    if (!cw)
        std::swap(first, second);

    const double d = first.angleTo(second);
    return fold && d > 180.0 ? 180.0 - d : d;
}

bool Triangulator2D::isCW(const VertexDataList &corners)
{
    // The running total is truncated after every step; callers rely on the
    // orientation this gives for nearly degenerate outlines.
    qint64 total = 0;
    // A clockwise square adds 90 four times and ends at 360. Run the other way, each corner
    // measures 270, folds to -90, and the total is -360.
    for (int i = 0; i < corners.size(); ++i)
        total = qint64(double(total) + angleAt(corners, i, true, true));
    return total > 0;
}

bool Triangulator2D::isInside(const QLineF &diagonal, const VertexDataList &corners)
{
    const int count = corners.size();
    if (diagonal.isNull() || count <= 1)
        return false;

    const QLineF reversedDiagonal = utils::line::reversed(diagonal);
    for (int k = 0; k < count; ++k) {
        const QLineF edge(corners.at(k).point, corners.at((k + 1) % count).point);
        // Line equality depends on direction, so the diagonal is compared both ways round.
        if (edge == diagonal || edge == reversedDiagonal)
            return true;
        // Edges that share an end point with the diagonal always meet it there, which is no
        // crossing.
        if (!utils::line::connected(edge, diagonal)
            && edge.intersects(diagonal, nullptr) == QLineF::BoundedIntersection)
            return false;
    }
    return true;
}

double Triangulator2D::angle(const QLineF &first, const QLineF &second, bool direct)
{
    const double d = first.angleTo(second);
    return direct ? d : 180.0 - d;
}

QPolygonF Triangulator2D::toPolygon(const QVector<QVector3D> &points)
{
    QPolygonF polygon;
    polygon.reserve(points.size());
    for (const QVector3D &p : points)
        polygon.append(QPointF(double(p.x()), double(p.y())));
    return polygon;
}

VertexDataList Triangulator2D::toVertexDataList(const QPolygonF &polygon)
{
    VertexDataList corners;
    corners.reserve(polygon.size());
    for (int i = 0; i < polygon.size(); ++i)
        corners.append({polygon.at(i), i});
    return corners;
}

// Position of the next ear, or -1 when dropping degenerate corners left fewer
// than three.
int Triangulator2D::smallestAngleIndex()
{
    // Each degenerate corner found is dropped and the search starts over on
    // the shortened list.
    for (;;) {
        if (_corners.size() < 3)
            return -1;
        int smallest = 360; // kept in whole degrees on purpose
        // Stays 0 when no corner passes the tests below, so triangulate() still removes a corner
        // and its loop ends.
        int chosen = 0;
        bool dropped = false;
        for (int i = 0; i < _corners.size(); ++i) {
            const double x = angleAt(_corners, i, false, _cw);
            // A repeated point leaves a line without length, for which angleTo() gives 0, so it is
            // dropped here too.
            if (qFuzzyIsNull(x) || qFuzzyCompare(qAbs(x), 360.0)) {
                _corners.removeAt(i);
                dropped = true;
                // The removal shifts the later positions and changes the neighbours' angles, so
                // this pass cannot go on.
                break;
            }
            const double previousAngle = angleAt(_corners, i - 1, false, _cw);
            const double nextAngle = angleAt(_corners, i + 1, false, _cw);
            const Triangle2D candidate(_corners, i);
            // At a convex corner, a triangle wider at a neighbour than the polygon itself would
            // reach outside the outline, even where its diagonal crosses no edge.
            if (lessOrEqual(x, smallest) && lessOrEqual(candidate.angleAtStart(), previousAngle)
                && lessOrEqual(candidate.angleAtEnd(), nextAngle)
                && isInside(candidate.lines().at(2), _corners)) {
                // The bound loses its fraction: after a corner of 45.7 it is 45, and a later
                // corner of 45.3 no longer replaces it.
                smallest = int(x);
                chosen = i;
            }
        }
        if (!dropped)
            return chosen;
    }
}

void Triangulator2D::triangulate()
{
    // Without degenerate corners, n corners give n - 2 triangles: five need two cuts here and the
    // last three form the third. If dropping leaves exactly three inside the search, their
    // triangle is cut here and the two corners left add nothing.
    while (_corners.size() > 3) {
        const int position = smallestAngleIndex();
        if (position < 0)
            return;
        _triangles.append(Triangle2D(_corners, position));
        _corners.removeAt(position);
    }
    if (_corners.size() == 3)
        _triangles.append(Triangle2D(_corners[0], _corners[1], _corners[2]));
}
