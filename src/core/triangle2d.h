#pragma once

#include "core/vertexdata.h"

#include <QLineF>
#include <QVector3D>
#include <QVector>

// One triangle cut off a polygon: start, centre and end corner, and whether
// they run clockwise on screen (y axis down).
class Triangle2D
{
public:
    Triangle2D() = default;
    Triangle2D(const VertexData &start, const VertexData &center, const VertexData &end);
    // The corner at position and its neighbours, wrapping around the list.
    Triangle2D(const VertexDataList &corners, int position);

    bool isValid() const;
    bool isCW() const { return _cw; }

    // Positions 0, 1, 2; any other position means the third corner.
    VertexData &operator[](int position);
    const VertexData &at(int position) const;
    QPointF vertex(int position) const { return at(position).point; }
    int index(int position) const { return at(position).index; }

    QVector<QPointF> vertices() const;
    QVector<int> indices() const;
    QVector<QVector3D> vertices3D(float z) const;
    // Start to centre, centre to end, end to start.
    QVector<QLineF> lines() const;

    double angleAtStart() const { return innerAngle(0); }
    double angleAtCenter() const { return innerAngle(1); }
    double angleAtEnd() const { return innerAngle(2); }

private:
    double innerAngle(int position) const;
    VertexDataList reindexed() const;

    VertexData _start;
    VertexData _center;
    VertexData _end;
    bool _cw = true;
};
