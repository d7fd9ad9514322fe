#include "modes/starttouchmode.h"

#include "dialogs/confirmationdialog.h"
#include "profile/profiledescriptor.h"
#include "widgets/screentitlebar.h"

StartTouchMode::StartTouchMode(const DataProviders &providers, QWidget *parent)
    : ProfileBase(providers, parent)
{
    setObjectName(QStringLiteral("StartTouchMode"));
    setLanguageResources();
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

void StartTouchMode::setLanguageResources()
{
    titleBar()->setTitle(tr("Start Touch Mode"));
}
