#pragma once

#include "profile/bendpoint.h"
#include "profile/profileenums.h"

#include <QString>

namespace profile {

// One bend as the oldest exchange format knows it: one back-gauge value, a
// stamp flag instead of a stamping mode, a hem as two sequence numbers.
class BendPointVer3
{
public:
    BendPointVer3() = default;
    explicit BendPointVer3(const BendPoint &bend);

    int bend1 = -1;
    int bend2 = -1;
    QString bendPlane1 = QStringLiteral("NO");
    QString bendPlane2 = QStringLiteral("NO");
    int plane1 = 0;
    int plane2 = 0;
    int direction = 0;
    double backgauge = 0.0; // mm
    double bendingAngle = 0.0;
    Instruction instruction = Instruction::NO_ACTION;
    double upperBeamUp = 0.0;
    double upperBeamDown = 0.0;
    double correctionAngle = 0.0;
    double correctionBackgauge = 0.0;
    double retreatBackgauge = 0.0;
    double correctionBbDrop = 0.0;
    double correctionPivot = 0.0;
    bool stamp = false;
    bool powerMode = false;
};

} // namespace profile
