#pragma once

#include "profile/profileenums.h"

#include <QUuid>

namespace profile {

class ProfileDescriptor;

// The base values of a profile: what the new-profile wizard, the base-data
// editor and the precut dialog exchange with a profile screen, followed by
// the rest of the profile's header that a Pipeline takes from a profile and
// writes back into it.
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

    PrecutAlignment precutAlignment = PrecutAlignment::CENTER;
    PlugSide plugSide = PlugSide::NONE;
    PlugFlow plugFlow = PlugFlow::NONE;
    bool plugViewUpsideDown = false;
    // The profile's angle correction.
    double correctionAngle = 0.0;
};

// The header values as the profile holds them (its precut as the profile
// reads it).
ProfileBaseData baseDataOf(const ProfileDescriptor &descriptor);

// Writes every header value into the profile, in the order in which the
// profile's own rules for its type, pieces and precut flags apply them. The
// material is left alone: the profile keeps a material's thickness with its
// id, which this record does not carry.
void writeBaseData(ProfileDescriptor &descriptor, const ProfileBaseData &data);

} // namespace profile
