#include "modes/shearmode.h"

#include "profile/profiledescriptor.h"
#include "widgets/screentitlebar.h"

ShearMode::ShearMode(const DataProviders &providers, QWidget *parent)
    : ProfileBase(providers, parent)
{
    setObjectName(QStringLiteral("ShearMode"));
    setLanguageResources();
}

ShearMode::~ShearMode() = default;

void ShearMode::openProfile(QSharedPointer<profile::ProfileDescriptor> profile)
{
    if (!profile || profile->getCreator() != profile::ProfileDescriptor::SHEAR_MODE)
        return;
    emit shearModeRequested();
    loadProfile(profile);
}

void ShearMode::setLanguageResources()
{
    titleBar()->setTitle(tr("Shear Mode"));
}
