#pragma once

#include "machine/machinesettings.h"

#include <memory>

namespace machine {

class MachineNodeBase;

// The node machine::control() makes: the controller node when the settings'
// client library can be loaded, else the machine simulator; either polls at
// the settings' intervals.
std::unique_ptr<MachineNodeBase> createMachineNode(const MachineSettings &settings);

} // namespace machine
