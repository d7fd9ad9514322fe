#include "editors/profilebase.h"

#include "profile/profiledescriptor.h"
#include "widgets/screentitlebar.h"

#include <QVBoxLayout>

ProfileBase::ProfileBase(ScreenId id, ScreenContext &context, QWidget *parent)
    : Screen(id, context, parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titleBar());
    layout->addStretch(1);
    connect(titleBar(), &ScreenTitleBar::homeRequested, this, &ProfileBase::homeModeRequested);
    requestsScreen(&ProfileBase::homeModeRequested, ScreenId::Home);
}

ProfileBase::~ProfileBase() = default;

void ProfileBase::clearCurrentProfile()
{
    _currentProfile.reset();
}

void ProfileBase::loadProfile(const QSharedPointer<profile::ProfileDescriptor> &profile)
{
    _currentProfile = profile;
}

void ProfileBase::retranslate()
{
    Screen::retranslate();
    setLanguageResources();
}
