#pragma once

#include <memory>

namespace machine {

class MachineNodeBase;

// The node machine::control() makes: the controller node when the client
// library of the controller can be loaded, else the machine simulator.
std::unique_ptr<MachineNodeBase> createMachineNode();

} // namespace machine
