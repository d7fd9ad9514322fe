#pragma once

#include "core/backgauge.h"
#include "profile/profileenums.h"

namespace process {

// One numbered line of a bending process written as machine steps rather
// than drawn as a profile. A plain value.
class ProcessDescriptor
{
public:
    ProcessDescriptor() = default;
    ProcessDescriptor(int processNumber, Instruction instruction, PowerMode powerMode, bool swap,
                      Stamping stamping, int stampRepetitions, bool teachIn, const Backgauge &backgauge,
                      double bendingBeam, double upperBeam, double closeAngle,
                      BackgaugeUnderTable backgaugeUnderTable);

    int getProcessNumber() const { return m_processNumber; }
    void setProcessNumber(int number) { m_processNumber = number; }
    Instruction getInstruction() const { return m_instruction; }
    PowerMode getPowerMode() const { return m_powerMode; }
    bool getSwapStatus() const { return m_swap; }
    // A line with a stamping mode other than NO is repeated.
    Stamping getStamping() const { return m_stamping; }
    int getStampRepetitions() const { return m_stampRepetitions; }
    bool getTeachIn() const { return m_teachIn; }
    // In a stamped line made from a profile: the step between two stamps,
    // negated.
    Backgauge getBackgauge() const { return m_backgauge; }
    double getBendingBeam() const { return m_bendingBeam; }
    double getUpperBeam() const { return m_upperBeam; }
    // The hem closing value, which a profile bend keeps as upper beam down.
    double getCloseAngle() const { return m_closeAngle; }
    void setCloseAngle(double angle) { m_closeAngle = angle; }
    BackgaugeUnderTable getBackgaugeUnderTable() const { return m_backgaugeUnderTable; }

    // A line moves something: a back gauge or a bending angle.
    bool isValid() const;

private:
    int m_processNumber = -1;
    Instruction m_instruction = Instruction::NO_ACTION;
    PowerMode m_powerMode = PowerMode::OFF;
    bool m_swap = false;
    Stamping m_stamping = Stamping::NO;
    int m_stampRepetitions = 0;
    bool m_teachIn = false;
    Backgauge m_backgauge;
    double m_bendingBeam = 0.0;
    double m_upperBeam = 0.0;
    double m_closeAngle = 0.0;
    BackgaugeUnderTable m_backgaugeUnderTable = BackgaugeUnderTable::OFF;
};

} // namespace process
