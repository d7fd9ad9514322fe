#pragma once

#include "profile/profiledescriptor.h"
#include "testsupport/pipelinestore.h"

#include <QMap>
#include <QSharedPointer>

#include <memory>

class GraphicSequence;
class Pipeline;
class ScreenContext;
class SettingsService;
namespace job {
class JobNode;
}
namespace machine {
class MachineNodeBase;
}

namespace testsupport {

// The sequence tab as the Graphic screen opens it, over a real store of the
// given machine and tools: the profile stored in the store's material and loaded into a new pipeline with the store's
// clamping-beam tool, the tab shown at 1920 x 1000 with its limits read, and
// its job handed to the job node, as the profile screen does before the tab
// starts a job. The tab's context holds the given machine node and the given
// job node, one of the case's own unless one is given.
struct SequenceTabCase
{
    SequenceTabCase(const QMap<double, double> &parameters, PipelineStore::Tools tools,
                    const QSharedPointer<profile::ProfileDescriptor> &descriptor, machine::MachineNodeBase &node,
                    job::JobNode *jobNode = nullptr);
    ~SequenceTabCase();

    std::unique_ptr<job::JobNode> ownJobNode;
    PipelineStore store;
    std::shared_ptr<Pipeline> pipeline;
    std::unique_ptr<SettingsService> settings;
    std::unique_ptr<ScreenContext> context;
    std::unique_ptr<GraphicSequence> tab;
};

} // namespace testsupport
