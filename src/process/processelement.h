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

    QVariant id() const { return m_id; }
    void setId(const QVariant &value) { m_id = value; }
    QVariant instruction() const { return m_instruction; }
    void setInstruction(const QVariant &value) { m_instruction = value; }
    QVariant powerMode() const { return m_powerMode; }
    void setPowerMode(const QVariant &value) { m_powerMode = value; }
    QVariant swapStatus() const { return m_swapStatus; }
    void setSwapStatus(const QVariant &value) { m_swapStatus = value; }
    QVariant stamping() const { return m_stamping; }
    void setStamping(const QVariant &value) { m_stamping = value; }
    QVariant stampRepetitions() const { return m_stampRepetitions; }
    void setStampRepetitions(const QVariant &value) { m_stampRepetitions = value; }
    QVariant teachIn() const { return m_teachIn; }
    void setTeachIn(const QVariant &value) { m_teachIn = value; }
    QVariant backgaugeLeft() const { return m_backgaugeLeft; }
    void setBackgaugeLeft(const QVariant &value) { m_backgaugeLeft = value; }
    QVariant backgaugeRight() const { return m_backgaugeRight; }
    void setBackgaugeRight(const QVariant &value) { m_backgaugeRight = value; }
    QVariant bendingAngle() const { return m_bendingAngle; }
    void setBendingAngle(const QVariant &value) { m_bendingAngle = value; }
    QVariant bendingBeamDrop() const { return m_bendingBeamDrop; }
    void setBendingBeamDrop(const QVariant &value) { m_bendingBeamDrop = value; }
    QVariant upperBeam() const { return m_upperBeam; }
    void setUpperBeam(const QVariant &value) { m_upperBeam = value; }
    QVariant upperBeamCorrection() const { return m_upperBeamCorrection; }
    void setUpperBeamCorrection(const QVariant &value) { m_upperBeamCorrection = value; }
    QVariant hemGap() const { return m_hemGap; }
    void setHemGap(const QVariant &value) { m_hemGap = value; }
    QVariant moveBack() const { return m_moveBack; }
    void setMoveBack(const QVariant &value) { m_moveBack = value; }
    QVariant backgaugeUnderTable() const { return m_backgaugeUnderTable; }
    void setBackgaugeUnderTable(const QVariant &value) { m_backgaugeUnderTable = value; }

    // The larger of the two sides, as a double.
    QVariant backgauge() const;
    // Both sides take the value.
    void setBackgauge(const QVariant &value);

    // Whether the row moves something, by the rule of the configured control
    // type (read from the settings on every call).
    bool isValid() const;
    // Whether the operator left the row as a new one: the id, the drop, the
    // clamping correction and the separate sides do not count.
    bool isDefault() const;

private:
    QVariant m_id;
    QVariant m_instruction;
    QVariant m_powerMode;
    QVariant m_swapStatus;
    QVariant m_stamping;
    QVariant m_stampRepetitions;
    QVariant m_teachIn;
    QVariant m_backgaugeLeft;
    QVariant m_backgaugeRight;
    QVariant m_bendingAngle;
    QVariant m_bendingBeamDrop;
    QVariant m_upperBeam;
    QVariant m_upperBeamCorrection;
    QVariant m_hemGap;
    QVariant m_moveBack;
    QVariant m_backgaugeUnderTable;
};

} // namespace process
