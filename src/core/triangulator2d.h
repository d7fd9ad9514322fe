#pragma once

#include "core/triangle2d.h"
#include "core/vertexdata.h"

#include <QLineF>
#include <QPolygonF>
#include <QVector3D>
#include <QVector>

// Triangulates a simple polygon by ear clipping, always cutting the corner
// with the smallest inner angle whose closing diagonal crosses no edge. Used
// to extrude the outlines of the machine table and the tool contours in 3D.
// Corners with an angle of 0 or 360 degrees (repeated or folded-back points)
// are dropped; a polygon that shrinks below three corners gives fewer
// triangles rather than an error.
class Triangulator2D
{
public:
    explicit Triangulator2D(const QPolygonF &polygon);
    explicit Triangulator2D(const QVector<QVector3D> &points);

    const QVector<Triangle2D> &triangles() const { return _triangles; }
    const VertexDataList &initialVertexData() const { return _initialCorners; }

    // Angle at corner position between its neighbours (wrapping). With cw
    // matching the polygon's orientation this is the inner angle; with fold,
    // angles above 180 become 180 minus the angle.
    static double angleAt(const VertexDataList &corners, int position, bool fold, bool cw);
    // True when the corners run clockwise on screen (y axis down).
    static bool isCW(const VertexDataList &corners);
    // True when the diagonal crosses no edge of the polygon that it does not
    // touch, or is itself an edge.
    static bool isInside(const QLineF &diagonal, const VertexDataList &corners);
    static double angle(const QLineF &first, const QLineF &second, bool direct);
    static QPolygonF toPolygon(const QVector<QVector3D> &points);
    static VertexDataList toVertexDataList(const QPolygonF &polygon);

private:
    int smallestAngleIndex();
    void triangulate();

    QPolygonF _polygon;
    VertexDataList _corners;
    VertexDataList _initialCorners;
    QVector<Triangle2D> _triangles;
    bool _cw = true;
};
