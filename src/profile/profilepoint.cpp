#include "profile/profilepoint.h"

#include <utility>

namespace profile {

ProfilePoint::ProfilePoint(double x, double y)
    : _x(x)
    , _y(y)
{
}

ProfilePoint::ProfilePoint(double x, double y, double z, int index, bool turnOverPoint, QString turnOverType,
                           bool arcMember, int arcSegmentCount, double arcRadius, double arcAngle,
                           double arcRise, QString dimensionType)
    : _x(x)
    , _y(y)
    , _z(z)
    , _index(index)
    , _turnOverPoint(turnOverPoint)
    , _turnOverType(std::move(turnOverType))
    , _arcMember(arcMember)
    , _arcSegmentCount(arcSegmentCount)
    , _arcRadius(arcRadius)
    , _arcAngle(arcAngle)
    , _arcRise(arcRise)
    , _dimensionType(std::move(dimensionType))
{
}

void ProfilePoint::setCoordinate(double x, double y, double z)
{
    _x = x;
    _y = y;
    _z = z;
}

void ProfilePoint::setCoordinate(const QPointF &point)
{
    setCoordinate(point.x(), point.y(), 0.0);
}

void ProfilePoint::setArcValues(int segmentCount, double angle, double radius, double rise)
{
    _arcMember = true;
    _arcSegmentCount = segmentCount;
    _arcAngle = angle;
    _arcRadius = radius;
    _arcRise = rise;
}

} // namespace profile
