/*
 * Builds the bend data record from its two argument lists and holds the logic that is more than
 * reading or storing a value. Both constructors derive the closing-hem flag from the hem type, so
 * a non-empty type marks the point as a closing hem. The shorter one leaves the members it has no
 * argument for at their defaults in the class.
 */
#include "profile/bendpoint.h"

#include <QtGlobal>

#include <utility>

namespace profile {

// Many neighbouring arguments share a type, so two swapped doubles or ints still compile. The
// closing-hem flag is read from the hemType argument and not from _hemType, which is declared
// later and therefore not yet constructed at that moment.
BendPoint::BendPoint(int bend1, int bend2, QString bendPlane1, QString bendPlane2, int plane1, int plane2,
                     int direction, const Backgauge &backgauge, double bendingAngle, Instruction instruction,
                     double upperBeamUp, double upperBeamDown, double correctionAngle,
                     double correctionBackgauge, double retreatBackgauge, double correctionClamping,
                     double correctionBbDrop, double correctionPivot, Stamping stamp, PowerMode powerMode,
                     bool swap, int repetitions, bool teachIn, int pointIndex, const QString &hemType,
                     int hemPointIndex, int stampIndex, BackgaugeUnderTable backgaugeUnderTable,
                     SideStop sideStop)
    : _bend1(bend1)
    , _bend2(bend2)
    , _bendPlane1(std::move(bendPlane1))
    , _bendPlane2(std::move(bendPlane2))
    , _plane1(plane1)
    , _plane2(plane2)
    , _direction(direction)
    , _backgauge(backgauge)
    , _bendingAngle(bendingAngle)
    , _instruction(instruction)
    , _upperBeamUp(upperBeamUp)
    , _upperBeamDown(upperBeamDown)
    , _correctionAngle(correctionAngle)
    , _correctionBackgauge(correctionBackgauge)
    , _retreatBackgauge(retreatBackgauge)
    , _correctionClamping(correctionClamping)
    , _correctionBbDrop(correctionBbDrop)
    , _correctionPivot(correctionPivot)
    , _stamp(stamp)
    , _powerMode(powerMode)
    , _swap(swap)
    , _repetitions(repetitions)
    , _teachIn(teachIn)
    , _pointIndex(pointIndex)
    , _hemPointIndex(hemPointIndex)
    , _closingHem(!hemType.isEmpty())
    , _hemType(hemType)
    , _stampIndex(stampIndex)
    , _backgaugeUnderTable(backgaugeUnderTable)
    , _sideStop(sideStop)
{
}

// Leaves the second bend plane at "NO", both plane numbers and the pivot correction at 0, swap at
// false and the hem point at -1; a caller that needs a hem point sets it afterwards. The order
// differs from the full form: here the back gauge correction comes before the angle correction,
// and the retreat before the bending angle.
BendPoint::BendPoint(int bend1, int bend2, QString bendPlane1, const Backgauge &backgauge,
                     double retreatBackgauge, double bendingAngle, double upperBeamUp, double upperBeamDown,
                     Instruction instruction, PowerMode powerMode, Stamping stamp, int repetitions,
                     bool teachIn, int pointIndex, const QString &hemType, int stampIndex, int direction,
                     double correctionBackgauge, double correctionAngle, double correctionClamping,
                     BackgaugeUnderTable backgaugeUnderTable, double correctionBbDrop, SideStop sideStop)
    : _bend1(bend1)
    , _bend2(bend2)
    , _bendPlane1(std::move(bendPlane1))
    , _direction(direction)
    , _backgauge(backgauge)
    , _bendingAngle(bendingAngle)
    , _instruction(instruction)
    , _upperBeamUp(upperBeamUp)
    , _upperBeamDown(upperBeamDown)
    , _correctionAngle(correctionAngle)
    , _correctionBackgauge(correctionBackgauge)
    , _retreatBackgauge(retreatBackgauge)
    , _correctionClamping(correctionClamping)
    , _correctionBbDrop(correctionBbDrop)
    , _stamp(stamp)
    , _powerMode(powerMode)
    , _repetitions(repetitions)
    , _teachIn(teachIn)
    , _pointIndex(pointIndex)
    , _closingHem(!hemType.isEmpty())
    , _hemType(hemType)
    , _stampIndex(stampIndex)
    , _backgaugeUnderTable(backgaugeUnderTable)
    , _sideStop(sideStop)
{
}

// The match is case-sensitive. setTurnOverType() stores upper case, while the constructors keep
// the text as passed, so they need "RIGHT" in capitals. "LEFT" and an empty type both give 1.
int BendPoint::directionHemOpening() const
{
    return _hemType == QLatin1String("RIGHT") ? -1 : 1;
}

// Angle and beam height are compared with a relative tolerance of about one part in 10^12, so 90
// and 90.00000000001 count as equal. Near zero this leaves no room: 0 equals only 0. Direction,
// hem type, hem point and repetitions are not compared either, so equality does not show that two
// records are interchangeable.
bool BendPoint::operator==(const BendPoint &other) const
{
    return _bend1 == other._bend1 && _bend2 == other._bend2 && _bendPlane1 == other._bendPlane1
        && _bendPlane2 == other._bendPlane2 && _instruction == other._instruction
        && _pointIndex == other._pointIndex && _backgauge == other._backgauge
        && qFuzzyCompare(_bendingAngle, other._bendingAngle)
        && qFuzzyCompare(_upperBeamUp, other._upperBeamUp);
}

} // namespace profile
