#include "modes/easymode.h"

#include "dialogs/confirmationdialog.h"
#include "profile/profiledescriptor.h"
#include "widgets/screentitlebar.h"

EasyMode::EasyMode(const DataProviders &providers, QWidget *parent)
    : ProfileBase(providers, parent)
{
    setObjectName(QStringLiteral("EasyMode"));
    setLanguageResources();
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

void EasyMode::setLanguageResources()
{
    titleBar()->setTitle(tr("Easy Mode"));
}
