#pragma once

#include "machine/machinenodebase.h"

#include <optional>
#include <vector>

namespace testsupport {

// A machine node with diagnostics: it answers the diagnostic reads from the
// data it is given (an unset answer is a failed read), counts the reads and
// keeps every control mode it is set to.
class DiagnosticNode : public machine::MachineNodeBase
{
public:
    bool setMode(machine::ControlMode mode) override;
    bool getDiagnosticState(diagnose::DiagnosticState &state) override;
    bool getDiagnosticInfo(diagnose::DiagnosticInfo &info) override;
    bool getElementIncrements(std::vector<int> &values) override;

    // No data, no reads, no modes kept; the node IDLE.
    void clear();
    // The controller's message words, as its status tick reports them.
    void report(const std::vector<int> &words) { emit diagnosticMessageReceived(words); }

    std::optional<std::vector<bool>> inputs;
    std::optional<std::vector<int>> modules;
    std::optional<std::vector<int>> increments;
    std::vector<machine::ControlMode> modes;
    int stateReads = 0;
    int incrementReads = 0;
};

} // namespace testsupport
