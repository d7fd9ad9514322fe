#include "modes/starttouchmode.h"

#include "dialogs/confirmationdialog.h"
#include "profile/profiledescriptor.h"

StartTouchMode::StartTouchMode(ScreenContext &context, QWidget *parent)
    : ProfileBase(ScreenId::StartTouch, context, parent)
{
    setObjectName(QStringLiteral("StartTouchMode"));
    requestsScreen(&StartTouchMode::pavrikStartModeRequested, ScreenId::StartTouch);
    retranslate();
}

StartTouchMode::~StartTouchMode() = default;

void StartTouchMode::openProfile(QSharedPointer<profile::ProfileDescriptor> profile)
{
    if (!profile)
        return;
    const profile::ProfileDescriptor::CREATOR creator = profile->getCreator();
    if (creator == profile::ProfileDescriptor::EASY_MODE) {
        // A profile of the neighbouring table screen lacks what this screen
        // keeps per step; the operator completes it here.
        ConfirmationDialog::message(tr("Profile does not contain backgauge values, please add them."));
    } else if (creator != profile::ProfileDescriptor::SIMPLE_BEND_MODE) {
        return;
    }
    emit pavrikStartModeRequested();
    loadProfile(profile);
}

QString StartTouchMode::title() const
{
    return tr("Start Touch Mode");
}

// The title is all the text the screen has so far.
void StartTouchMode::setLanguageResources() {}
