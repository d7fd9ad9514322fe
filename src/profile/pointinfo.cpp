/*
 * Builds outline points, either bare or with arc and hem marks, and strips the arc marks again.
 */
#include "profile/pointinfo.h"

#include <cmath>

namespace profile {

PointInfo::PointInfo(const QPointF &position, int index)
    : position(position)
    , index(index)
{
}

// The check uses the arguments: a rise of -6 with radius 5 is stored as 0, while -5 is kept. Later
// writes to the public fields bypass it.
PointInfo::PointInfo(const QPointF &position, int index, bool arcMember, int arcSegmentCount,
                     double arcAngle, double arcRadius, double arcRise, bool openingHem, bool closingHem,
                     int hemDirection)
    : position(position)
    , index(index)
    , arcMember(arcMember)
    , arcSegmentCount(arcSegmentCount)
    , arcAngle(arcAngle)
    , arcRadius(arcRadius)
    , arcRise(std::abs(arcRise) > arcRadius ? 0.0 : arcRise)
    , openingHem(openingHem)
    , closingHem(closingHem)
    , hemDirection(hemDirection)
{
}

void PointInfo::clearArc()
{
    // Hem marks also stay.
    arcMember = false;
    arcSegmentCount = 0;
    arcAngle = 0.0;
    arcRadius = 0.0;
    arcRise = 0.0;
}

} // namespace profile
