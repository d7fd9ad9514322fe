#include "modes/graphicmode.h"

#include "profile/profiledescriptor.h"
#include "widgets/screentitlebar.h"

GraphicMode::GraphicMode(const DataProviders &providers, QWidget *parent)
    : ProfileBase(providers, parent)
{
    setObjectName(QStringLiteral("GraphicMode"));
    setLanguageResources();
}

GraphicMode::~GraphicMode() = default;

void GraphicMode::openProfile(QSharedPointer<profile::ProfileDescriptor> profile)
{
    if (!profile || profile->getCreator() != profile::ProfileDescriptor::GRAPHIC_MODE)
        return;
    emit graphicModeRequested();
    loadProfile(profile);
}

void GraphicMode::setLanguageResources()
{
    titleBar()->setTitle(tr("Graphic Mode"));
}
