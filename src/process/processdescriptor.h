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

    int getProcessNumber() const { return _processNumber; }
    void setProcessNumber(int number) { _processNumber = number; }
    Instruction getInstruction() const { return _instruction; }
    PowerMode getPowerMode() const { return _powerMode; }
    bool getSwapStatus() const { return _swap; }
    // A line with a stamping mode other than NO is repeated.
    Stamping getStamping() const { return _stamping; }
    int getStampRepetitions() const { return _stampRepetitions; }
    bool getTeachIn() const { return _teachIn; }
    // In a stamped line made from a profile: the step between two stamps,
    // negated.
    Backgauge getBackgauge() const { return _backgauge; }
    double getBendingBeam() const { return _bendingBeam; }
    double getUpperBeam() const { return _upperBeam; }
    // The hem closing value, which a profile bend keeps as upper beam down.
    double getCloseAngle() const { return _closeAngle; }
    void setCloseAngle(double angle) { _closeAngle = angle; }
    BackgaugeUnderTable getBackgaugeUnderTable() const { return _backgaugeUnderTable; }

    // A line moves something: a back gauge or a bending angle.
    bool isValid() const;

private:
    int _processNumber = -1;
    Instruction _instruction = Instruction::NO_ACTION;
    PowerMode _powerMode = PowerMode::OFF;
    bool _swap = false;
    Stamping _stamping = Stamping::NO;
    int _stampRepetitions = 0;
    bool _teachIn = false;
    Backgauge _backgauge;
    double _bendingBeam = 0.0;
    double _upperBeam = 0.0;
    double _closeAngle = 0.0;
    BackgaugeUnderTable _backgaugeUnderTable = BackgaugeUnderTable::OFF;
};

} // namespace process
