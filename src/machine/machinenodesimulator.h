#pragma once

#include "machine/machinenodebase.h"

namespace machine {

// The node of a panel without a controller; the node machine::control() makes.
class MachineNodeSimulator : public MachineNodeBase
{
public:
    explicit MachineNodeSimulator(QObject *parent = nullptr);
    ~MachineNodeSimulator() override;
};

} // namespace machine
