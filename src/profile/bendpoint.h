#pragma once

#include "core/backgauge.h"
#include "profile/profileenums.h"

#include <QString>

namespace profile {

// The bend data of one outline point: sequence numbers, back gauge, angle,
// corrections and operator instruction of the step made there.
class BendPoint
{
public:
    BendPoint() = default;
    // Argument order is binding: the stores and the process record use it.
    BendPoint(int bend1, int bend2, QString bendPlane1, QString bendPlane2, int plane1, int plane2,
              int direction, const Backgauge &backgauge, double bendingAngle, Instruction instruction,
              double upperBeamUp, double upperBeamDown, double correctionAngle, double correctionBackgauge,
              double retreatBackgauge, double correctionClamping, double correctionBbDrop,
              double correctionPivot, Stamping stamp, PowerMode powerMode, bool swap, int repetitions,
              bool teachIn, int pointIndex, const QString &hemType, int hemPointIndex, int stampIndex,
              BackgaugeUnderTable backgaugeUnderTable, SideStop sideStop);
    // The form a bending step writes itself back with.
    BendPoint(int bend1, int bend2, QString bendPlane1, const Backgauge &backgauge, double retreatBackgauge,
              double bendingAngle, double upperBeamUp, double upperBeamDown, Instruction instruction,
              PowerMode powerMode, Stamping stamp, int repetitions, bool teachIn, int pointIndex,
              const QString &hemType, int stampIndex, int direction, double correctionBackgauge,
              double correctionAngle, double correctionClamping, BackgaugeUnderTable backgaugeUnderTable,
              double correctionBbDrop, SideStop sideStop);

    int getBend1() const { return m_bend1; }
    void setBend1(int value) { m_bend1 = value; }
    int getBend2() const { return m_bend2; }
    void setBend2(int value) { m_bend2 = value; }
    QString getBendPlane1() const { return m_bendPlane1; }
    void setBendPlane1(const QString &value) { m_bendPlane1 = value; }
    QString getBendPlane2() const { return m_bendPlane2; }
    void setBendPlane2(const QString &value) { m_bendPlane2 = value; }
    int getPlane1() const { return m_plane1; }
    int getPlane2() const { return m_plane2; }
    int getDirection() const { return m_direction; }
    void setDirection(int value) { m_direction = value; }
    Backgauge getBackgauge() const { return m_backgauge; }
    void setBackgauge(const Backgauge &value) { m_backgauge = value; }
    double getBendingAngle() const { return m_bendingAngle; }
    void setBendingAngle(double value) { m_bendingAngle = value; }
    Instruction getInstruction() const { return m_instruction; }
    void setInstruction(Instruction value) { m_instruction = value; }
    double getUpperBeamUp() const { return m_upperBeamUp; }
    double getUpperBeamDown() const { return m_upperBeamDown; }
    double getCorrectionAngle() const { return m_correctionAngle; }
    void setCorrectionAngle(double value) { m_correctionAngle = value; }
    double getCorrectionBackgauge() const { return m_correctionBackgauge; }
    void setCorrectionBackgauge(double value) { m_correctionBackgauge = value; }
    double getRetreatBackgauge() const { return m_retreatBackgauge; }
    double getCorrectionClamping() const { return m_correctionClamping; }
    void setCorrectionClamping(double value) { m_correctionClamping = value; }
    double getCorrectionBbDrop() const { return m_correctionBbDrop; }
    double getCorrectionPivot() const { return m_correctionPivot; }
    Stamping getStamp() const { return m_stamp; }
    void setStampState(Stamping value) { m_stamp = value; }
    PowerMode getPowerMode() const { return m_powerMode; }
    bool getSwap() const { return m_swap; }
    int getRepetitions() const { return m_repetitions; }
    void setRepetitions(int value) { m_repetitions = value; }
    bool getTeachIn() const { return m_teachIn; }
    int pointIndex() const { return m_pointIndex; }
    void setPointIndex(int value) { m_pointIndex = value; }
    int hemPointIndex() const { return m_hemPointIndex; }
    void setHemPointIndex(int value) { m_hemPointIndex = value; }
    bool isClosingHem() const { return m_closingHem; }
    void setClosingHem(bool value) { m_closingHem = value; }
    // The hem type ("LEFT" or "RIGHT" on a closing hem, empty otherwise).
    QString getTurnOverType() const { return m_hemType; }
    void setTurnOverType(const QString &value) { m_hemType = value.toUpper(); }
    int stampIndex() const { return m_stampIndex; }
    void setStampIndex(int value) { m_stampIndex = value; }
    BackgaugeUnderTable getBackgaugeUnderTable() const { return m_backgaugeUnderTable; }
    void setBackgaugeUnderTable(BackgaugeUnderTable value) { m_backgaugeUnderTable = value; }
    SideStop sideStop() const { return m_sideStop; }
    void setSideStop(SideStop value) { m_sideStop = value; }

    bool isOpeningHem() const { return m_direction != 0; }
    int directionHemOpening() const;

    // Only the values that identify a step take part; corrections, stamp and
    // side stop do not.
    bool operator==(const BendPoint &other) const;
    bool operator!=(const BendPoint &other) const { return !(*this == other); }

private:
    int m_bend1 = -1;
    int m_bend2 = -1;
    QString m_bendPlane1 = QStringLiteral("NO");
    QString m_bendPlane2 = QStringLiteral("NO");
    int m_plane1 = 0;
    int m_plane2 = 0;
    int m_direction = 0;
    Backgauge m_backgauge;
    double m_bendingAngle = 0.0;
    Instruction m_instruction = Instruction::NO_ACTION;
    double m_upperBeamUp = 0.0;
    double m_upperBeamDown = 0.0;
    double m_correctionAngle = 0.0;
    double m_correctionBackgauge = 0.0;
    double m_retreatBackgauge = 0.0;
    double m_correctionClamping = 0.0;
    double m_correctionBbDrop = 0.0;
    double m_correctionPivot = 0.0;
    Stamping m_stamp = Stamping::NO;
    PowerMode m_powerMode = PowerMode::OFF;
    bool m_swap = false;
    int m_repetitions = 0;
    bool m_teachIn = false;
    int m_pointIndex = -1;
    int m_hemPointIndex = -1;
    bool m_closingHem = false;
    QString m_hemType;
    int m_stampIndex = 0;
    BackgaugeUnderTable m_backgaugeUnderTable = BackgaugeUnderTable::OFF;
    SideStop m_sideStop = SideStop::NONE;
};

} // namespace profile
