#include "modes/graphicmode.h"

#include "profile/profiledescriptor.h"

GraphicMode::GraphicMode(ScreenContext &context, QWidget *parent)
    : ProfileBase(ScreenId::Graphic, context, parent)
{
    setObjectName(QStringLiteral("GraphicMode"));
    requestsScreen(&GraphicMode::graphicModeRequested, ScreenId::Graphic);
    retranslate();
}

GraphicMode::~GraphicMode() = default;

void GraphicMode::openProfile(QSharedPointer<profile::ProfileDescriptor> profile)
{
    if (!profile || profile->getCreator() != profile::ProfileDescriptor::GRAPHIC_MODE)
        return;
    emit graphicModeRequested();
    loadProfile(profile);
}

QString GraphicMode::title() const
{
    return tr("Graphic Mode");
}

// The title is all the text the screen has so far.
void GraphicMode::setLanguageResources() {}
