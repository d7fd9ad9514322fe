/*
 * Holds the data of one bend as a plain value that can be copied freely and changed field by
 * field. The setters store their value without checking it and without adjusting related fields,
 * so code that changes a hem has to keep direction, closing flag, hem type and hem point
 * consistent itself. Some values have no setter and come in only through a constructor. Opening
 * and closing hems are told apart by separate fields: the direction for the one, a flag for the
 * other.
 */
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
    // Gives a record without a step: sequence numbers and point indices are -1, the instruction is
    // NO_ACTION and neither hem test holds.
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

    int getBend1() const { return _bend1; }
    void setBend1(int value) { _bend1 = value; }
    int getBend2() const { return _bend2; }
    void setBend2(int value) { _bend2 = value; }
    QString getBendPlane1() const { return _bendPlane1; }
    void setBendPlane1(const QString &value) { _bendPlane1 = value; }
    QString getBendPlane2() const { return _bendPlane2; }
    void setBendPlane2(const QString &value) { _bendPlane2 = value; }
    int getPlane1() const { return _plane1; }
    int getPlane2() const { return _plane2; }
    int getDirection() const { return _direction; }
    // Also decides isOpeningHem(): any value other than 0 makes the point an opening hem, and 0
    // takes that mark away.
    void setDirection(int value) { _direction = value; }
    Backgauge getBackgauge() const { return _backgauge; }
    void setBackgauge(const Backgauge &value) { _backgauge = value; }
    double getBendingAngle() const { return _bendingAngle; }
    void setBendingAngle(double value) { _bendingAngle = value; }
    Instruction getInstruction() const { return _instruction; }
    void setInstruction(Instruction value) { _instruction = value; }
    double getUpperBeamUp() const { return _upperBeamUp; }
    double getUpperBeamDown() const { return _upperBeamDown; }
    double getCorrectionAngle() const { return _correctionAngle; }
    void setCorrectionAngle(double value) { _correctionAngle = value; }
    double getCorrectionBackgauge() const { return _correctionBackgauge; }
    void setCorrectionBackgauge(double value) { _correctionBackgauge = value; }
    double getRetreatBackgauge() const { return _retreatBackgauge; }
    double getCorrectionClamping() const { return _correctionClamping; }
    void setCorrectionClamping(double value) { _correctionClamping = value; }
    double getCorrectionBbDrop() const { return _correctionBbDrop; }
    double getCorrectionPivot() const { return _correctionPivot; }
    Stamping getStamp() const { return _stamp; }
    // Sets the kind of stamping only; the stamp index and the repetitions keep their values and
    // have their own setters.
    void setStampState(Stamping value) { _stamp = value; }
    PowerMode getPowerMode() const { return _powerMode; }
    bool getSwap() const { return _swap; }
    int getRepetitions() const { return _repetitions; }
    void setRepetitions(int value) { _repetitions = value; }
    bool getTeachIn() const { return _teachIn; }
    int pointIndex() const { return _pointIndex; }
    // The point index takes part in operator==, so a record moved to another point no longer
    // equals its former copy.
    void setPointIndex(int value) { _pointIndex = value; }
    int hemPointIndex() const { return _hemPointIndex; }
    // Does not touch the closing flag or the hem type, and is left out of the comparison.
    void setHemPointIndex(int value) { _hemPointIndex = value; }
    bool isClosingHem() const { return _closingHem; }
    // Leaves the hem type as it is. Clearing the flag alone still lets directionHemOpening()
    // answer from the old type.
    void setClosingHem(bool value) { _closingHem = value; }
    // The hem type ("LEFT" or "RIGHT" on a closing hem, empty otherwise).
    QString getTurnOverType() const { return _hemType; }
    // Upper case is needed because directionHemOpening() compares with "RIGHT" exactly; "right" is
    // stored as "RIGHT" and gives -1. Unlike the constructors, this does not derive the closing
    // flag, so call setClosingHem() as well when a hem is added or removed.
    void setTurnOverType(const QString &value) { _hemType = value.toUpper(); }
    int stampIndex() const { return _stampIndex; }
    void setStampIndex(int value) { _stampIndex = value; }
    BackgaugeUnderTable getBackgaugeUnderTable() const { return _backgaugeUnderTable; }
    void setBackgaugeUnderTable(BackgaugeUnderTable value) { _backgaugeUnderTable = value; }
    SideStop sideStop() const { return _sideStop; }
    void setSideStop(SideStop value) { _sideStop = value; }

    // Independent of isClosingHem(): a record with a direction other than 0 and a hem type passes
    // both tests.
    bool isOpeningHem() const { return _direction != 0; }
    int directionHemOpening() const;

    // Only the values that identify a step take part; corrections, stamp and
    // side stop do not.
    bool operator==(const BendPoint &other) const;
    // Defined through operator==, so both keep the same choice of fields and the same tolerance.
    bool operator!=(const BendPoint &other) const { return !(*this == other); }

private:
    // -1 stands for a sequence number not set, which keeps 0 free as a value of its own.
    int _bend1 = -1;
    int _bend2 = -1;
    // The unset plane is the text "NO", not an empty string, so a test with isEmpty() does not
    // find it. The shorter constructor leaves the second plane like this.
    QString _bendPlane1 = QStringLiteral("NO");
    QString _bendPlane2 = QStringLiteral("NO");
    // Both plane numbers can be set only through the full constructor; records built in the
    // shorter form keep 0.
    int _plane1 = 0;
    int _plane2 = 0;
    int _direction = 0;
    Backgauge _backgauge;
    double _bendingAngle = 0.0;
    Instruction _instruction = Instruction::NO_ACTION;
    // Has no setter, yet takes part in operator==; a different height needs a newly constructed
    // record. The lowering value next to it is not compared.
    double _upperBeamUp = 0.0;
    double _upperBeamDown = 0.0;
    double _correctionAngle = 0.0;
    double _correctionBackgauge = 0.0;
    double _retreatBackgauge = 0.0;
    double _correctionClamping = 0.0;
    double _correctionBbDrop = 0.0;
    // Only the full constructor sets this, as with _swap below.
    double _correctionPivot = 0.0;
    Stamping _stamp = Stamping::NO;
    PowerMode _powerMode = PowerMode::OFF;
    bool _swap = false;
    int _repetitions = 0;
    bool _teachIn = false;
    int _pointIndex = -1;
    // Stays -1 after the shorter constructor until setHemPointIndex() is called.
    int _hemPointIndex = -1;
    // Declared before _hemType and so initialised before it; an initialiser for this flag must not
    // read that member.
    bool _closingHem = false;
    QString _hemType;
    int _stampIndex = 0;
    BackgaugeUnderTable _backgaugeUnderTable = BackgaugeUnderTable::OFF;
    SideStop _sideStop = SideStop::NONE;
};

} // namespace profile
