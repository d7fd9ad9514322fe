/*
 * Stores a contour element as positions in a map and derives its geometry from them; the number of
 * entries decides between point and arc, and a point answers for its own centre and end.
 */
#include "tool/toolpoint.h"

#include <QLineF>
#include <QtMath>

#include <cmath>

namespace tool {

namespace {
constexpr int START = 0;
constexpr int CENTER = 1;
constexpr int END = 2;
} // namespace

ToolPoint::ToolPoint(double x, double y)
{
    _positions.insert(START, QPointF(x, y));
}

ToolPoint::ToolPoint(double startX, double startY, double centerX, double centerY,
                     double endX, double endY, double angle)
    : _arcAngle(angle)
{
    _positions.insert(START, QPointF(startX, startY));
    _positions.insert(CENTER, QPointF(centerX, centerY));
    _positions.insert(END, QPointF(endX, endY));
}

// Replaces a position already set; the angle of the last call holds for the whole element.
void ToolPoint::insertPoint(int position, double angle, double x, double y)
{
    _positions.insert(position, QPointF(x, y));
    _arcAngle = angle;
}

QPointF ToolPoint::startPoint() const
{
    return _positions.value(START);
}

QPointF ToolPoint::centerPoint() const
{
    return isArc() ? _positions.value(CENTER) : startPoint();
}

QPointF ToolPoint::endPoint() const
{
    return isArc() ? _positions.value(END) : startPoint();
}

double ToolPoint::degAngle() const
{
    return qRadiansToDegrees(_arcAngle);
}

double ToolPoint::radius() const
{
    if (!isArc())
        return 0.0;
    // Measured to the start only; the end point is not consulted.
    return QLineF(centerPoint(), startPoint()).length();
}

double ToolPoint::startAngle() const
{
    if (!isArc())
        return 0.0;
    const QPointF start = startPoint();
    const QPointF center = centerPoint();
    // atan2 gives -180 to 180 degrees: a start straight above the centre gives 90.
    return qRadiansToDegrees(std::atan2(start.y() - center.y(), start.x() - center.x()));
}

} // namespace tool
