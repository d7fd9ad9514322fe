#include "editors/profilebase.h"

#include "profile/profiledescriptor.h"
#include "widgets/screentitlebar.h"

#include <QEvent>
#include <QVBoxLayout>

ProfileBase::ProfileBase(const DataProviders &providers, QWidget *parent)
    : QWidget(parent)
    , _providers(providers)
    , _titleBar(new ScreenTitleBar(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_titleBar);
    layout->addStretch(1);
    connect(_titleBar, &ScreenTitleBar::homeRequested, this, &ProfileBase::homeModeRequested);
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

void ProfileBase::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    QWidget::changeEvent(event);
}
