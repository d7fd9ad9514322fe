#include "profile/bendpoint.h"

#include <QtGlobal>

#include <utility>

namespace profile {

BendPoint::BendPoint(int bend1, int bend2, QString bendPlane1, QString bendPlane2, int plane1, int plane2,
                     int direction, const Backgauge &backgauge, double bendingAngle, Instruction instruction,
                     double upperBeamUp, double upperBeamDown, double correctionAngle,
                     double correctionBackgauge, double retreatBackgauge, double correctionClamping,
                     double correctionBbDrop, double correctionPivot, Stamping stamp, PowerMode powerMode,
                     bool swap, int repetitions, bool teachIn, int pointIndex, const QString &hemType,
                     int hemPointIndex, int stampIndex, BackgaugeUnderTable backgaugeUnderTable,
                     SideStop sideStop)
    : m_bend1(bend1)
    , m_bend2(bend2)
    , m_bendPlane1(std::move(bendPlane1))
    , m_bendPlane2(std::move(bendPlane2))
    , m_plane1(plane1)
    , m_plane2(plane2)
    , m_direction(direction)
    , m_backgauge(backgauge)
    , m_bendingAngle(bendingAngle)
    , m_instruction(instruction)
    , m_upperBeamUp(upperBeamUp)
    , m_upperBeamDown(upperBeamDown)
    , m_correctionAngle(correctionAngle)
    , m_correctionBackgauge(correctionBackgauge)
    , m_retreatBackgauge(retreatBackgauge)
    , m_correctionClamping(correctionClamping)
    , m_correctionBbDrop(correctionBbDrop)
    , m_correctionPivot(correctionPivot)
    , m_stamp(stamp)
    , m_powerMode(powerMode)
    , m_swap(swap)
    , m_repetitions(repetitions)
    , m_teachIn(teachIn)
    , m_pointIndex(pointIndex)
    , m_hemPointIndex(hemPointIndex)
    , m_closingHem(!hemType.isEmpty())
    , m_hemType(hemType)
    , m_stampIndex(stampIndex)
    , m_backgaugeUnderTable(backgaugeUnderTable)
    , m_sideStop(sideStop)
{
}

BendPoint::BendPoint(int bend1, int bend2, QString bendPlane1, const Backgauge &backgauge,
                     double retreatBackgauge, double bendingAngle, double upperBeamUp, double upperBeamDown,
                     Instruction instruction, PowerMode powerMode, Stamping stamp, int repetitions,
                     bool teachIn, int pointIndex, const QString &hemType, int stampIndex, int direction,
                     double correctionBackgauge, double correctionAngle, double correctionClamping,
                     BackgaugeUnderTable backgaugeUnderTable, double correctionBbDrop, SideStop sideStop)
    : m_bend1(bend1)
    , m_bend2(bend2)
    , m_bendPlane1(std::move(bendPlane1))
    , m_direction(direction)
    , m_backgauge(backgauge)
    , m_bendingAngle(bendingAngle)
    , m_instruction(instruction)
    , m_upperBeamUp(upperBeamUp)
    , m_upperBeamDown(upperBeamDown)
    , m_correctionAngle(correctionAngle)
    , m_correctionBackgauge(correctionBackgauge)
    , m_retreatBackgauge(retreatBackgauge)
    , m_correctionClamping(correctionClamping)
    , m_correctionBbDrop(correctionBbDrop)
    , m_stamp(stamp)
    , m_powerMode(powerMode)
    , m_repetitions(repetitions)
    , m_teachIn(teachIn)
    , m_pointIndex(pointIndex)
    , m_closingHem(!hemType.isEmpty())
    , m_hemType(hemType)
    , m_stampIndex(stampIndex)
    , m_backgaugeUnderTable(backgaugeUnderTable)
    , m_sideStop(sideStop)
{
}

int BendPoint::directionHemOpening() const
{
    return m_hemType == QLatin1String("RIGHT") ? -1 : 1;
}

bool BendPoint::operator==(const BendPoint &other) const
{
    return m_bend1 == other.m_bend1 && m_bend2 == other.m_bend2 && m_bendPlane1 == other.m_bendPlane1
        && m_bendPlane2 == other.m_bendPlane2 && m_instruction == other.m_instruction
        && m_pointIndex == other.m_pointIndex && m_backgauge == other.m_backgauge
        && qFuzzyCompare(m_bendingAngle, other.m_bendingAngle)
        && qFuzzyCompare(m_upperBeamUp, other.m_upperBeamUp);
}

} // namespace profile
