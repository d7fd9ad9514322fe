#include "testsupport/sequencetabcase.h"

#include "core/globals.h"
#include "core/settingsservice.h"
#include "editors/graphicsequence.h"
#include "job/jobnode.h"
#include "machine/machinenodebase.h"
#include "process/pipeline.h"
#include "process/processcontainer.h"
#include "screens/screencontext.h"

namespace testsupport {

SequenceTabCase::SequenceTabCase(const QMap<double, double> &parameters, PipelineStore::Tools tools,
                                 const QSharedPointer<profile::ProfileDescriptor> &descriptor,
                                 machine::MachineNodeBase &node, job::JobNode *jobNode)
    : store(parameters, tools)
{
    if (!jobNode) {
        ownJobNode = std::make_unique<job::JobNode>();
        jobNode = ownJobNode.get();
    }
    descriptor->setMaterial(store.materialId(), PipelineStore::MaterialThickness);
    const QUuid id = store.store(descriptor);
    pipeline = std::make_shared<Pipeline>(store.providers());
    pipeline->setClampBeamTool(store.toolId());
    settings = std::make_unique<SettingsService>();
    context = std::make_unique<ScreenContext>(store.providers(), *settings, node, *jobNode);
    tab = std::make_unique<GraphicSequence>(*context, pipeline, nullptr);
    tab->resize(1920, 1000);
    tab->show();
    pipeline->loadProfile(id);
    tab->updateLimits();
    job::JobNode *job = &context->jobNode();
    job->setMode(Globals::EM_BEND);
    job->setJob(process::ProcessContainer(*pipeline->profile()));
    job->setMaterial(pipeline->material());
}

SequenceTabCase::~SequenceTabCase() = default;

} // namespace testsupport
