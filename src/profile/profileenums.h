/*
 * Turns stored integers and words into profile enumeration values and back. The integer readers
 * clamp to the nearest known value, except for the two on/off types, which accept just 1 as ON.
 * Nothing here reports an error, so a caller that must tell a bad stored value from a good one has
 * to check before converting. The functions keep no state and can be called in any order.
 */
#pragma once

// Enumerations that describe a profile and its bending steps. The numbers are
// what the profile database and the exchange files hold, so they are binding;
// the conversions below are the only way stored integers and words become
// values again. They are defined here, inline, so that every user has them
// without linking anything else.

#include <QMetaType>
#include <QString>

#include <algorithm>
#include <cstdint>

// For 1 to 4, the value minus one reads as two bits: the low bit is tapered, the next is
// pluggable, so 4 gives 3 and has both. CONTINUOUS stands outside that pattern.
enum class ProfileType : int {
    UNDEFINED = 0,
    NOT_TAPERED_NOT_PLUGGABLE = 1,
    TAPERED_NOT_PLUGGABLE = 2,
    NOT_TAPERED_PLUGGABLE = 3,
    TAPERED_PLUGGABLE = 4,
    CONTINUOUS = 5
};

// The conversions below handle this type as text, through asString and coatingFromString, and
// define no integer form for it.
enum class Coating : int { NO_COATING = 0, TOP = 1, BOTTOM = 2 };

enum class Instruction : int { NO_ACTION = 0, TURN = 1, ROTATE = 2, FLIP = 3 };

enum class Stamping : int { NO = 0, AUTOMATIC = 1, MANUAL = 2, SHEAR = 3 };

enum class PowerMode : std::uint8_t { OFF = 0, ON = 1 };

enum class BackgaugeUnderTable : std::uint8_t { OFF = 0, ON = 1 };

enum class SideStop : int { NONE = 0, LEFT = 1, RIGHT = 2, ANGLE_EXCEEDED = 3, TRAVEL_EXCEEDED = 4 };

// BOTH is the lowest value, so a negative stored number is read as BOTH and not as MAIN.
enum class TaperedPointSet : int { BOTH = -1, MAIN = 0, TAPERED = 1 };

enum class PlugSide : int { NONE = 0, FIRST = 1, SECOND = 2 };

enum class PlugFlow : int { NONE = 0, FIRST = 1, SECOND = 2 };

enum class PrecutType : int { UNDEFINED = -1, RECTANGULAR = 0, TAPERED = 1 };

enum class PrecutAlignment : int { START = 0, CENTER = 1, END = 2 };

enum class PartialPiecePosition : int { NONE = 0, FIRST = 1, LAST = 2 };

enum class MeasureType : int { NONE = 0, ANGLE = 1, POINT_TO_POINT = 2, POINT_TO_LINE = 3, POINT_TO_ARC = 4 };

enum class PointIndexDirection : int { BACKWARD = -1, UNDEFINED = 0, FORWARD = 1 };

// Makes the types usable in QVariant. The macro has to stand at global scope, outside any
// namespace.
Q_DECLARE_METATYPE(Coating)
Q_DECLARE_METATYPE(Instruction)
Q_DECLARE_METATYPE(MeasureType)
Q_DECLARE_METATYPE(PlugFlow)
Q_DECLARE_METATYPE(PlugSide)
Q_DECLARE_METATYPE(PrecutAlignment)
Q_DECLARE_METATYPE(PrecutType)
Q_DECLARE_METATYPE(ProfileType)
Q_DECLARE_METATYPE(TaperedPointSet)

namespace profileenums_detail {
// Clamping can return any integer between the bounds, so E needs enumerators without gaps from
// lower to upper, and lower must not exceed upper.
template<typename E>
inline E clampedFromInt(int value, E lower, E upper)
{
    return static_cast<E>(std::clamp(value, static_cast<int>(lower), static_cast<int>(upper)));
}
} // namespace profileenums_detail

// --- integers ---------------------------------------------------------------

inline int asInt(ProfileType value) { return static_cast<int>(value); }
inline int asInt(PrecutType value) { return static_cast<int>(value); }
inline int asInt(PrecutAlignment value) { return static_cast<int>(value); }
inline int asInt(PartialPiecePosition value) { return static_cast<int>(value); }
inline int asInt(PlugSide value) { return static_cast<int>(value); }
inline int asInt(PlugFlow value) { return static_cast<int>(value); }
inline int asInt(SideStop value) { return static_cast<int>(value); }
inline int asInt(TaperedPointSet value) { return static_cast<int>(value); }
inline int asInt(Stamping value) { return static_cast<int>(value); }
inline int asInt(Instruction value) { return static_cast<int>(value); }
inline int asInt(BackgaugeUnderTable value) { return value == BackgaugeUnderTable::ON ? 1 : 0; }
inline int asInt(PowerMode value) { return value == PowerMode::ON ? 1 : 0; }

// The upper bound is named here, so an enumerator added after CONTINUOUS would be read back as
// CONTINUOUS until the bound is moved. As it stands, 9 gives CONTINUOUS and -3 gives UNDEFINED.
inline ProfileType profileTypeFromInt(int value)
{
    return profileenums_detail::clampedFromInt(value, ProfileType::UNDEFINED, ProfileType::CONTINUOUS);
}
inline PrecutType precutTypeFromInt(int value)
{
    return profileenums_detail::clampedFromInt(value, PrecutType::UNDEFINED, PrecutType::TAPERED);
}
inline PrecutAlignment precutAlignmentFromInt(int value)
{
    return profileenums_detail::clampedFromInt(value, PrecutAlignment::START, PrecutAlignment::END);
}
inline PartialPiecePosition partialPiecePositionFromInt(int value)
{
    return profileenums_detail::clampedFromInt(value, PartialPiecePosition::NONE, PartialPiecePosition::LAST);
}
inline PlugSide plugSideFromInt(int value)
{
    return profileenums_detail::clampedFromInt(value, PlugSide::NONE, PlugSide::SECOND);
}
inline PlugFlow plugFlowFromInt(int value)
{
    return profileenums_detail::clampedFromInt(value, PlugFlow::NONE, PlugFlow::SECOND);
}
inline SideStop sideStopFromInt(int value)
{
    return profileenums_detail::clampedFromInt(value, SideStop::NONE, SideStop::TRAVEL_EXCEEDED);
}
inline TaperedPointSet taperedPointSetFromInt(int value)
{
    return profileenums_detail::clampedFromInt(value, TaperedPointSet::BOTH, TaperedPointSet::TAPERED);
}
// Compared with 1, not clamped: a stored 2 gives OFF here, where clamping would have given ON.
inline BackgaugeUnderTable backgaugeUnderTableFromInt(int value)
{
    return value == 1 ? BackgaugeUnderTable::ON : BackgaugeUnderTable::OFF;
}
inline PowerMode powerModeFromInt(int value)
{
    return value == 1 ? PowerMode::ON : PowerMode::OFF;
}
inline bool asBool(PowerMode value) { return value == PowerMode::ON; }

// --- texts ------------------------------------------------------------------
// Writers produce fixed spellings; readers ignore case and give 0 for anything
// they do not know.

inline QString asString(Coating value)
{
    switch (value) {
    case Coating::TOP: return QStringLiteral("TOP");
    case Coating::BOTTOM: return QStringLiteral("BOTTOM");
    // Also catches a number cast into the type that has no enumerator, so the result is still a
    // word that coatingFromString reads back as NO_COATING.
    default: return QStringLiteral("NO_COATING");
    }
}

// The text is compared whole, without trimming, so "top" is TOP while " TOP" with a leading blank
// is NO_COATING.
inline Coating coatingFromString(const QString &text)
{
    if (text.compare(QLatin1String("TOP"), Qt::CaseInsensitive) == 0)
        return Coating::TOP;
    if (text.compare(QLatin1String("BOTTOM"), Qt::CaseInsensitive) == 0)
        return Coating::BOTTOM;
    return Coating::NO_COATING;
}

// The two spellings differ only in case, and instructionFromString ignores case, so either one
// reads back to the same value.
inline QString asString(Instruction value, bool upperCase)
{
    switch (value) {
    case Instruction::TURN: return upperCase ? QStringLiteral("TURN") : QStringLiteral("Turn");
    case Instruction::ROTATE: return upperCase ? QStringLiteral("ROTATE") : QStringLiteral("Rotate");
    case Instruction::FLIP: return upperCase ? QStringLiteral("FLIP") : QStringLiteral("Flip");
    default: return upperCase ? QStringLiteral("NO_ACTION") : QStringLiteral("No_Action");
    }
}

inline Instruction instructionFromString(const QString &text)
{
    if (text.compare(QLatin1String("TURN"), Qt::CaseInsensitive) == 0)
        return Instruction::TURN;
    if (text.compare(QLatin1String("FLIP"), Qt::CaseInsensitive) == 0)
        return Instruction::FLIP;
    if (text.compare(QLatin1String("ROTATE"), Qt::CaseInsensitive) == 0)
        return Instruction::ROTATE;
    return Instruction::NO_ACTION;
}

inline QString asString(Stamping value)
{
    switch (value) {
    case Stamping::AUTOMATIC: return QStringLiteral("AUTOMATIC");
    case Stamping::MANUAL: return QStringLiteral("MANUAL");
    case Stamping::SHEAR: return QStringLiteral("SHEAR");
    default: return QStringLiteral("NO");
    }
}

// SHEAR gives FALSE, like NO. The result does not read back through stampingFromString, which
// knows neither TRUE nor FALSE and returns NO for both; asString keeps the full mode.
inline QString asStampString(Stamping value)
{
    return (value == Stamping::AUTOMATIC || value == Stamping::MANUAL) ? QStringLiteral("TRUE")
                                                                       : QStringLiteral("FALSE");
}

inline Stamping stampingFromString(const QString &text)
{
    if (text.compare(QLatin1String("AUTOMATIC"), Qt::CaseInsensitive) == 0)
        return Stamping::AUTOMATIC;
    if (text.compare(QLatin1String("MANUAL"), Qt::CaseInsensitive) == 0)
        return Stamping::MANUAL;
    if (text.compare(QLatin1String("SHEAR"), Qt::CaseInsensitive) == 0)
        return Stamping::SHEAR;
    return Stamping::NO;
}

inline QString asString(PowerMode value)
{
    return value == PowerMode::ON ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

// Power mode is spelled TRUE or FALSE, while the back gauge type below uses ON and OFF; the word
// ON read here gives OFF.
inline PowerMode powerModeFromString(const QString &text)
{
    return text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 ? PowerMode::ON : PowerMode::OFF;
}

inline QString asString(BackgaugeUnderTable value)
{
    return value == BackgaugeUnderTable::ON ? QStringLiteral("ON") : QStringLiteral("OFF");
}

// The opposite case to powerModeFromString: TRUE is not recognised here and gives OFF.
inline BackgaugeUnderTable backgaugeUnderTableFromString(const QString &text)
{
    return text.compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0 ? BackgaugeUnderTable::ON
                                                                        : BackgaugeUnderTable::OFF;
}
