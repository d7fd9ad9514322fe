/*
 * Stores the values of one process line unchecked and judges from two of them, the back gauge and
 * the bending beam, whether the line counts.
 */
#include "process/processdescriptor.h"

#include <QtGlobal>

namespace process {

ProcessDescriptor::ProcessDescriptor(int processNumber, Instruction instruction, PowerMode powerMode, bool swap,
                                     Stamping stamping, int stampRepetitions, bool teachIn,
                                     const Backgauge &backgauge, double bendingBeam, double upperBeam,
                                     double closeAngle, BackgaugeUnderTable backgaugeUnderTable)
    : _processNumber(processNumber)
    , _instruction(instruction)
    , _powerMode(powerMode)
    , _swap(swap)
    , _stamping(stamping)
    , _stampRepetitions(stampRepetitions)
    , _teachIn(teachIn)
    , _backgauge(backgauge)
    , _bendingBeam(bendingBeam)
    , _upperBeam(upperBeam)
    , _closeAngle(closeAngle)
    , _backgaugeUnderTable(backgaugeUnderTable)
{
}

bool ProcessDescriptor::isValid() const
{
    // qFuzzyIsNull takes up to 1e-12 either side of zero as no angle, so a rounding residue alone
    // makes no line valid. Upper beam and close angle have no say.
    return !_backgauge.isNull() || !qFuzzyIsNull(_bendingBeam);
}

} // namespace process
