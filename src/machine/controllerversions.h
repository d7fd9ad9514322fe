#pragma once

#include <QString>

namespace machine {

class MachineNodeBase;

// The versions of the controller's software as every page shows them: the
// firmware, the safety firmware and the controller's operating system, each
// as major.minor.patch. A version the node cannot tell (no controller, or
// the simulated machine, which reads 0.0.0) says so in words: an empty
// field reads as a page that failed, a 0.0.0 as a version.
struct ControllerVersions
{
    QString firmware;
    QString safetyFirmware;
    QString lasalOs;

    // Asks the node each time.
    static ControllerVersions read(MachineNodeBase &node);
};

} // namespace machine
