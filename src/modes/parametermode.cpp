#include "modes/parametermode.h"

#include "widgets/screentitlebar.h"

#include <QEvent>
#include <QVBoxLayout>

ParameterMode::ParameterMode(const DataProviders &providers, QWidget *parent)
    : QWidget(parent)
    , _providers(providers)
    , _titleBar(new ScreenTitleBar(this))
{
    setObjectName(QStringLiteral("ParameterMode"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_titleBar);
    layout->addStretch(1);
    connect(_titleBar, &ScreenTitleBar::homeRequested, this, &ParameterMode::homeModeRequested);
    setLanguageResources();
}

ParameterMode::~ParameterMode() = default;

Globals::NetworkStateFlags ParameterMode::networkStateFlags() const
{
    return {};
}

void ParameterMode::mountAllNetworkDrives() {}

void ParameterMode::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    QWidget::changeEvent(event);
}

void ParameterMode::setLanguageResources()
{
    _titleBar->setTitle(tr("Parameter"));
}
