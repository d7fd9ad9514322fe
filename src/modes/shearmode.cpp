#include "modes/shearmode.h"

#include "core/globals.h"
#include "job/jobnode.h"
#include "modes/jobshearview.h"
#include "process/pipeline.h"
#include "screens/screencontext.h"

const QUuid ShearMode::c_temporaryProfileId(QStringLiteral("{01801299-a4e6-43a4-a2c4-d4dcd01ae177}"));

namespace {

constexpr int c_automaticUpParameter = 304;

TableScreen::Kind shearKind()
{
    TableScreen::Kind kind{ScreenId::Shear, profile::ProfileDescriptor::SHEAR_MODE, ShearMode::c_temporaryProfileId,
                           &PavrikSettings::easyModeLastShearJob, &PavrikSettings::setEasyModeLastShearJob};
    kind.bends = false;
    return kind;
}

} // namespace

ShearMode::ShearMode(ScreenContext &context, QWidget *parent)
    : TableScreen(shearKind(),
                  [](ScreenContext &c, const std::shared_ptr<Pipeline> &pipeline, QWidget *screen) {
                      return new JobShearView(c, pipeline, screen);
                  },
                  context, parent)
{
    setObjectName(QStringLiteral("ShearMode"));
    requestsScreen(&ShearMode::shearModeRequested, ScreenId::Shear);
    retranslate();
}

ShearMode::~ShearMode() = default;

void ShearMode::openProfile(QSharedPointer<profile::ProfileDescriptor> profile)
{
    if (!profile || profile->getCreator() != profile::ProfileDescriptor::SHEAR_MODE)
        return;
    emit shearModeRequested();
    loadProfile(profile->id(), false);
}

void ShearMode::loadProfile(const QUuid &id, bool importFromOtherMode)
{
    Q_UNUSED(importFromOtherMode)
    TableScreen::loadProfile(id, false);
}

void ShearMode::parameterChanged(int id, double value)
{
    if (id == c_automaticUpParameter)
        _pipeline->setAutomaticUp(value);
}

// The cuts go to the job node's shear job.
void ShearMode::updateStatusInfo()
{
    TableScreen::updateStatusInfo();
    job::JobNode *node = context().jobNode();
    if (!node || !_currentProfile)
        return;
    node->setMode(Globals::EM_SHEAR);
    // The same job as the bend job, length and coating with it.
    writeJob(*node, _pipeline->material());
    node->setJobPrecut(_pipeline->precut(), _pipeline->precut());
}

QString ShearMode::title() const
{
    return tr("Shear Mode");
}

void ShearMode::setLanguageResources()
{
    setButtonTexts(tr("Home"), tr("Edit Profile"), tr("Select"), tr("Material"));
}
