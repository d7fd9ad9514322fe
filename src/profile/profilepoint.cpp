#include "profile/profilepoint.h"

#include <utility>

namespace profile {

ProfilePoint::ProfilePoint(double x, double y)
    : m_x(x)
    , m_y(y)
{
}

ProfilePoint::ProfilePoint(double x, double y, double z, int index, bool turnOverPoint, QString turnOverType,
                           bool arcMember, int arcSegmentCount, double arcRadius, double arcAngle,
                           double arcRise, QString dimensionType)
    : m_x(x)
    , m_y(y)
    , m_z(z)
    , m_index(index)
    , m_turnOverPoint(turnOverPoint)
    , m_turnOverType(std::move(turnOverType))
    , m_arcMember(arcMember)
    , m_arcSegmentCount(arcSegmentCount)
    , m_arcRadius(arcRadius)
    , m_arcAngle(arcAngle)
    , m_arcRise(arcRise)
    , m_dimensionType(std::move(dimensionType))
{
}

void ProfilePoint::setCoordinate(double x, double y, double z)
{
    m_x = x;
    m_y = y;
    m_z = z;
}

void ProfilePoint::setCoordinate(const QPointF &point)
{
    setCoordinate(point.x(), point.y(), 0.0);
}

void ProfilePoint::setArcValues(int segmentCount, double angle, double radius, double rise)
{
    m_arcMember = true;
    m_arcSegmentCount = segmentCount;
    m_arcAngle = angle;
    m_arcRadius = radius;
    m_arcRise = rise;
}

} // namespace profile
