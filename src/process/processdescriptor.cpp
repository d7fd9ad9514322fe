#include "process/processdescriptor.h"

#include <QtGlobal>

namespace process {

ProcessDescriptor::ProcessDescriptor(int processNumber, Instruction instruction, PowerMode powerMode, bool swap,
                                     Stamping stamping, int stampRepetitions, bool teachIn,
                                     const Backgauge &backgauge, double bendingBeam, double upperBeam,
                                     double closeAngle, BackgaugeUnderTable backgaugeUnderTable)
    : m_processNumber(processNumber)
    , m_instruction(instruction)
    , m_powerMode(powerMode)
    , m_swap(swap)
    , m_stamping(stamping)
    , m_stampRepetitions(stampRepetitions)
    , m_teachIn(teachIn)
    , m_backgauge(backgauge)
    , m_bendingBeam(bendingBeam)
    , m_upperBeam(upperBeam)
    , m_closeAngle(closeAngle)
    , m_backgaugeUnderTable(backgaugeUnderTable)
{
}

bool ProcessDescriptor::isValid() const
{
    return !m_backgauge.isNull() || !qFuzzyIsNull(m_bendingBeam);
}

} // namespace process
