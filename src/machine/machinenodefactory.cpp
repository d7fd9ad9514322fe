#include "machine/machinenodefactory.h"

#include "machine/machinenodesimulator.h"

namespace machine {

std::unique_ptr<MachineNodeBase> createMachineNode()
{
    // The controller node over the client library named by
    // APPLICATION/MACHINE-Dll takes precedence here once it exists; until
    // then, and wherever that library cannot be loaded, the simulator stands
    // in for the machine.
    return std::make_unique<MachineNodeSimulator>();
}

} // namespace machine
