/*
 * Holds three corners with their indices in the original polygon and leaves orientation and angles
 * to the static helpers of Triangulator2D. The constructors that take corners compute the
 * orientation once, and innerAngle() later passes it on so that the angles are measured on the
 * inner side.
 */
#include "core/triangle2d.h"

#include "core/triangulator2d.h"

Triangle2D::Triangle2D(const VertexData &start, const VertexData &center, const VertexData &end)
    : _start(start)
    , _center(center)
    , _end(end)
{
    _cw = Triangulator2D::isCW(reindexed());
}

Triangle2D::Triangle2D(const VertexDataList &corners, int position)
{
    const int count = corners.size();
    // With too few corners or a position outside the list the triangle stays unset; its indices of
    // -1 make isValid() false.
    if (count < 3 || position < 0 || position >= count)
        return;
    // Adding count before the modulo avoids a negative position: for position 0 of 5 corners, (0 +
    // 5 - 1) % 5 gives 4, the last corner.
    _start = corners.at((position + count - 1) % count);
    _center = corners.at(position);
    _end = corners.at((position + 1) % count);
    _cw = Triangulator2D::isCW(reindexed());
}

bool Triangle2D::isValid() const
{
    // Points are compared as well as indices, because a polygon can repeat one point under two
    // indices.
    return _start.index >= 0 && _center.index >= 0 && _end.index >= 0
           && _start.index != _center.index && _center.index != _end.index
           && _start.index != _end.index
           && _start.point != _center.point && _center.point != _end.point
           && _start.point != _end.point;
}

VertexData &Triangle2D::operator[](int position)
{
    switch (position) {
    case 0:
        return _start;
    case 1:
        return _center;
    default:
        return _end;
    }
}

const VertexData &Triangle2D::at(int position) const
{
    switch (position) {
    case 0:
        return _start;
    case 1:
        return _center;
    default:
        return _end;
    }
}

QVector<QPointF> Triangle2D::vertices() const
{
    return {_start.point, _center.point, _end.point};
}

QVector<int> Triangle2D::indices() const
{
    return {_start.index, _center.index, _end.index};
}

QVector<QVector3D> Triangle2D::vertices3D(float z) const
{
    QVector<QVector3D> result;
    for (const QPointF &p : vertices())
        result.append(QVector3D(float(p.x()), float(p.y()), z));
    return result;
}

QVector<QLineF> Triangle2D::lines() const
{
    // The order matters: Triangulator2D takes the line at 2 as the diagonal that closes an ear.
    return {QLineF(_start.point, _center.point), QLineF(_center.point, _end.point),
            QLineF(_end.point, _start.point)};
}

double Triangle2D::innerAngle(int position) const
{
    return Triangulator2D::angleAt(reindexed(), position, true, _cw);
}

VertexDataList Triangle2D::reindexed() const
{
    return {{_start.point, 0}, {_center.point, 1}, {_end.point, 2}};
}
