#pragma once

#include "profile/profileenums.h"

// Small enumeration helpers shared by the bending-process code.

// The other coated side: top and bottom swap, anything else is no coating.
inline Coating reverse(Coating value)
{
    switch (value) {
    case Coating::TOP:
        return Coating::BOTTOM;
    case Coating::BOTTOM:
        return Coating::TOP;
    default:
        return Coating::NO_COATING;
    }
}

inline PlugSide reverse(PlugSide value)
{
    switch (value) {
    case PlugSide::NONE:
        return PlugSide::NONE;
    case PlugSide::FIRST:
        return PlugSide::SECOND;
    default:
        return PlugSide::FIRST;
    }
}

inline PointIndexDirection reverse(PointIndexDirection value)
{
    return static_cast<PointIndexDirection>(-static_cast<int>(value));
}

// The other point set; BOTH (or anything else) has no other.
inline TaperedPointSet reverse(TaperedPointSet value)
{
    switch (value) {
    case TaperedPointSet::MAIN:
        return TaperedPointSet::TAPERED;
    case TaperedPointSet::TAPERED:
        return TaperedPointSet::MAIN;
    default:
        return TaperedPointSet::BOTH;
    }
}

// A side stop the machine can use: left or right, and with the flag also
// none.
inline bool isValid(SideStop value, bool noneIsValid)
{
    return value == SideStop::LEFT || value == SideStop::RIGHT || (noneIsValid && value == SideStop::NONE);
}

// Tapered profiles have different cross-sections at their two ends,
// pluggable ones are made of several pieces; a continuous profile is both.
inline bool isTapered(ProfileType type)
{
    return type == ProfileType::TAPERED_NOT_PLUGGABLE || type == ProfileType::TAPERED_PLUGGABLE
        || type == ProfileType::CONTINUOUS;
}

inline bool isPluggable(ProfileType type)
{
    return type == ProfileType::NOT_TAPERED_PLUGGABLE || type == ProfileType::TAPERED_PLUGGABLE
        || type == ProfileType::CONTINUOUS;
}

inline bool isContinuous(ProfileType type)
{
    return type == ProfileType::CONTINUOUS;
}
