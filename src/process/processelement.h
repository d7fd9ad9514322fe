#pragma once

#include "profile/profileenums.h"

#include <QVariant>

namespace process {

// One row of the process table of the job views. Every value is held as a
// QVariant so the table model hands it to the view and takes edits back
// without conversion; the setters store what they get unchecked.
class ProcessElement
{
public:
    ProcessElement();
    ProcessElement(int id, Instruction instruction, PowerMode powerMode, bool swap, Stamping stamping,
                   int stampRepetitions, bool teachIn, double backgaugeLeft, double backgaugeRight,
                   double bendingAngle, double upperBeam, double hemGap, double moveBack,
                   BackgaugeUnderTable backgaugeUnderTable, double bendingBeamDrop, double upperBeamCorrection);

    QVariant id() const { return _id; }
    void setId(const QVariant &value) { _id = value; }
    QVariant instruction() const { return _instruction; }
    void setInstruction(const QVariant &value) { _instruction = value; }
    QVariant powerMode() const { return _powerMode; }
    void setPowerMode(const QVariant &value) { _powerMode = value; }
    QVariant swapStatus() const { return _swapStatus; }
    void setSwapStatus(const QVariant &value) { _swapStatus = value; }
    QVariant stamping() const { return _stamping; }
    void setStamping(const QVariant &value) { _stamping = value; }
    QVariant stampRepetitions() const { return _stampRepetitions; }
    void setStampRepetitions(const QVariant &value) { _stampRepetitions = value; }
    QVariant teachIn() const { return _teachIn; }
    void setTeachIn(const QVariant &value) { _teachIn = value; }
    QVariant backgaugeLeft() const { return _backgaugeLeft; }
    void setBackgaugeLeft(const QVariant &value) { _backgaugeLeft = value; }
    QVariant backgaugeRight() const { return _backgaugeRight; }
    void setBackgaugeRight(const QVariant &value) { _backgaugeRight = value; }
    QVariant bendingAngle() const { return _bendingAngle; }
    void setBendingAngle(const QVariant &value) { _bendingAngle = value; }
    QVariant bendingBeamDrop() const { return _bendingBeamDrop; }
    void setBendingBeamDrop(const QVariant &value) { _bendingBeamDrop = value; }
    QVariant upperBeam() const { return _upperBeam; }
    void setUpperBeam(const QVariant &value) { _upperBeam = value; }
    QVariant upperBeamCorrection() const { return _upperBeamCorrection; }
    void setUpperBeamCorrection(const QVariant &value) { _upperBeamCorrection = value; }
    QVariant hemGap() const { return _hemGap; }
    void setHemGap(const QVariant &value) { _hemGap = value; }
    QVariant moveBack() const { return _moveBack; }
    void setMoveBack(const QVariant &value) { _moveBack = value; }
    QVariant backgaugeUnderTable() const { return _backgaugeUnderTable; }
    void setBackgaugeUnderTable(const QVariant &value) { _backgaugeUnderTable = value; }

    // The larger of the two sides, as a double.
    QVariant backgauge() const;
    // Both sides take the value.
    void setBackgauge(const QVariant &value);

    // Whether the row moves something, by the rule of the control type
    // (APPLICATION/ControlType) the machine runs.
    bool isValid(int controlType) const;
    // Whether the operator left the row as a new one: the id, the drop, the
    // clamping correction and the separate sides do not count.
    bool isDefault() const;

private:
    QVariant _id;
    QVariant _instruction;
    QVariant _powerMode;
    QVariant _swapStatus;
    QVariant _stamping;
    QVariant _stampRepetitions;
    QVariant _teachIn;
    QVariant _backgaugeLeft;
    QVariant _backgaugeRight;
    QVariant _bendingAngle;
    QVariant _bendingBeamDrop;
    QVariant _upperBeam;
    QVariant _upperBeamCorrection;
    QVariant _hemGap;
    QVariant _moveBack;
    QVariant _backgaugeUnderTable;
};

} // namespace process
