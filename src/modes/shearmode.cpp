#include "modes/shearmode.h"

#include "profile/profiledescriptor.h"

ShearMode::ShearMode(ScreenContext &context, QWidget *parent)
    : ProfileBase(ScreenId::Shear, context, parent)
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
    loadProfile(profile);
}

QString ShearMode::title() const
{
    return tr("Shear Mode");
}

// The title is all the text the screen has so far.
void ShearMode::setLanguageResources() {}
