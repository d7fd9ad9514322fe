#pragma once

#include "machine/machinenodebase.h"

#include <memory>

namespace machine {

// The node that stands in for the machine: always online and referenced, it
// plays a job's steps as animations of the back gauge, the bending angle and
// the clamping-beam clearance and reports them through the ordinary status
// tick, and plays a demonstration movement in the hand and referencing modes.
// Its movements run on the animation clock of the GUI thread
// (machine::SimulatorClock drives it by hand).
class MachineNodeSimulator : public MachineNodeBase
{
public:
    explicit MachineNodeSimulator(QObject *parent = nullptr);
    ~MachineNodeSimulator() override;

    bool setMode(machine::ControlMode mode) override;
    // Refuses a vector that is not a job vector; otherwise replaces the job
    // and leaves it stopped.
    bool sendJob(const std::vector<int> &job) override;
    bool getCurrentProcess(int &step) override;
    bool setCurrentProcess(int step) override;
    void handleMachineUpdates() override;

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace machine
