#include "modes/easymode.h"

#include "dialogs/confirmationdialog.h"
#include "profile/profiledescriptor.h"

EasyMode::EasyMode(ScreenContext &context, QWidget *parent)
    : ProfileBase(ScreenId::Easy, context, parent)
{
    setObjectName(QStringLiteral("EasyMode"));
    requestsScreen(&EasyMode::easyModeRequested, ScreenId::Easy);
    retranslate();
}

EasyMode::~EasyMode() = default;

void EasyMode::openProfile(QSharedPointer<profile::ProfileDescriptor> profile)
{
    if (!profile)
        return;
    const profile::ProfileDescriptor::CREATOR creator = profile->getCreator();
    if (creator == profile::ProfileDescriptor::SIMPLE_BEND_MODE) {
        // A profile of the neighbouring table screen lacks what this screen
        // keeps per step; the operator completes it here.
        ConfirmationDialog::message(tr("Profile does not contain backgauge values, please add them."));
    } else if (creator != profile::ProfileDescriptor::EASY_MODE) {
        return;
    }
    emit easyModeRequested();
    loadProfile(profile);
}

QString EasyMode::title() const
{
    return tr("Easy Mode");
}

// The title is all the text the screen has so far.
void EasyMode::setLanguageResources() {}
