#include "machine/machinenodefactory.h"

#include "core/logfilelogger.h"
#include "machine/machinenode.h"
#include "machine/machinenodesimulator.h"

#include <QFileInfo>

using logging::LogfileLogger;
using logging::LogLevel;

namespace machine {

std::unique_ptr<MachineNodeBase> createMachineNode(const MachineSettings &settings)
{
    // A panel without the controller's client library (a development machine,
    // the Windows build) runs on the simulator.
    const QString &library = settings.library;
    if (QFileInfo(library).isFile()) {
        auto node = std::make_unique<MachineNode>(settings);
        if (node->libraryLoaded())
            return node;
    }
    LogfileLogger::log(QStringLiteral("Controller library '%1' not loaded. The machine simulator stands in for the "
                                      "machine.")
                               .arg(library),
                       LogLevel::INFO);
    auto simulator = std::make_unique<MachineNodeSimulator>();
    simulator->setupDelays(settings);
    return simulator;
}

} // namespace machine
