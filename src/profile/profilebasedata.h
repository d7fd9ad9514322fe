#pragma once

#include "profile/profileenums.h"

#include <QUuid>

namespace profile {

// The base values the new-profile wizard, the base-data editor and the precut
// dialog exchange with a profile screen.
struct ProfileBaseData
{
    ProfileType type = ProfileType::UNDEFINED;
    QUuid materialId;
    double length = 0.0;
    double precut = 0.0;
    bool precutFixed = false;
    double overlap = 0.0;
    double pieces = 1.0;
    double totalLength = 0.0;
    double plugSpacing = 0.1;
    PrecutType precutType = PrecutType::UNDEFINED;
    PartialPiecePosition partialPiecePosition = PartialPiecePosition::NONE;
    bool precutFixedFromProfile = false;
};

} // namespace profile
