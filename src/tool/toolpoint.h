#pragma once

#include <QMap>
#include <QPointF>

namespace tool {

// One element of a tool contour: a line point (position 0 only) or an arc
// (0 start, 1 centre, 2 end) with its signed sweep in radians, positive
// counter-clockwise in contour coordinates (millimetres, y up).
class ToolPoint
{
public:
    ToolPoint() = default;
    ToolPoint(double x, double y);
    ToolPoint(double startX, double startY, double centerX, double centerY,
              double endX, double endY, double angle);

    void insertPoint(int position, double angle, double x, double y);

    bool isValid() const { return !_positions.isEmpty(); }
    bool isPoint() const { return _positions.size() == 1; }
    bool isArc() const { return _positions.size() > 1; }

    QPointF startPoint() const;
    QPointF centerPoint() const;
    QPointF endPoint() const;

    double arcAngle() const { return _arcAngle; }
    double degAngle() const;
    double radius() const;
    double startAngle() const;

private:
    QMap<int, QPointF> _positions;
    double _arcAngle = 0.0;
};

} // namespace tool
