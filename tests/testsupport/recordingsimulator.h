#pragma once

#include "machine/machinenodesimulator.h"

#include <vector>

namespace testsupport {

// The simulator, keeping every job it is sent.
class RecordingSimulator : public machine::MachineNodeSimulator
{
public:
    bool sendJob(const std::vector<int> &job) override
    {
        jobs.push_back(job);
        return MachineNodeSimulator::sendJob(job);
    }

    std::vector<std::vector<int>> jobs;
};

} // namespace testsupport
