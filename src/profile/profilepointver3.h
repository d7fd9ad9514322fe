#pragma once

#include "profile/profilepoint.h"

#include <QString>

namespace profile {

// One outline point as the oldest exchange format knows it: no own index.
class ProfilePointVer3
{
public:
    ProfilePointVer3() = default;
    explicit ProfilePointVer3(const ProfilePoint &point);

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    bool turnOverPoint = false;
    QString turnOverType = QStringLiteral("NO");
    bool arcMember = false;
    int arcSegmentCount = 0;
    double arcRadius = 0.0;
    double arcAngle = 0.0;
    double arcRise = 0.0;
    QString dimensionType = QStringLiteral("NEUTRAL");
};

} // namespace profile
