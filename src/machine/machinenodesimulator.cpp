#include "machine/machinenodesimulator.h"

namespace machine {

MachineNodeSimulator::MachineNodeSimulator(QObject *parent)
    : MachineNodeBase(parent)
{}

MachineNodeSimulator::~MachineNodeSimulator() = default;

} // namespace machine
