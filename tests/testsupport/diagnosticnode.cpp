#include "testsupport/diagnosticnode.h"

#include "diagnose/diagnosticinfo.h"
#include "diagnose/diagnosticstate.h"

namespace testsupport {

void DiagnosticNode::clear()
{
    inputs.reset();
    modules.reset();
    increments.reset();
    stateReads = 0;
    incrementReads = 0;
    MachineNodeBase::setMode(machine::IDLE);
    modes.clear();
}

bool DiagnosticNode::setMode(machine::ControlMode mode)
{
    modes.push_back(mode);
    return MachineNodeBase::setMode(mode);
}

bool DiagnosticNode::getDiagnosticState(diagnose::DiagnosticState &state)
{
    ++stateReads;
    if (inputs)
        state.set(*inputs);
    return inputs.has_value();
}

bool DiagnosticNode::getDiagnosticInfo(diagnose::DiagnosticInfo &info)
{
    if (modules)
        info.set(*modules);
    return modules.has_value();
}

bool DiagnosticNode::getElementIncrements(std::vector<int> &values)
{
    ++incrementReads;
    if (increments)
        values = *increments;
    return increments.has_value();
}

} // namespace testsupport
