#pragma once

#include "machine/machinenodebase.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

namespace testsupport {

// A machine node for the referencing screen: it answers the referencing query
// from a script of state words and records every command it is sent, one
// line each ("move 0x3 0x100000", "parameter 402 12.5", "position 125000",
// "position 401 95 0x4", "mode 2"). Each kind of call can be refused; a
// refused call is recorded all the same.
class ReferencingNode : public machine::MachineNodeBase
{
public:
    // Queued answers of getReferencingState; an empty entry is a failed
    // query. The last answer repeats once the script is used up (a failed
    // query while there never was one).
    void script(std::vector<std::optional<int>> states);
    void answer(std::optional<int> state) { script({state}); }

    bool getReferencingState(int &state) override;
    bool moveElement(int element, int command) override;
    bool setParameter(const ParameterDescriptor &parameter) override;
    bool setElementPosition(int position) override;
    bool setElementPosition(const ParameterDescriptor &parameter, int element) override;
    bool getElementPositions(std::vector<double> &positions) override;
    bool setMode(machine::ControlMode mode) override;

    // Only the lines that begin with the prefix.
    QStringList recorded(const QString &prefix) const;
    // The moves sent, "0x3 0x100000" each.
    QStringList moves() const;

    QStringList calls;
    int queries = 0;
    std::vector<double> positions = std::vector<double>(NR_OF_POSITIONS, 0.0);
    bool refuseMoves = false;
    bool refuseParameters = false;
    bool refusePositions = false;
    bool refusePositionRead = false;
    bool refuseModes = false;

private:
    std::deque<std::optional<int>> _script;
    std::optional<int> _last;
};

} // namespace testsupport
