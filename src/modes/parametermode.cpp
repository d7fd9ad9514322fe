#include "modes/parametermode.h"

#include "widgets/screentitlebar.h"

#include <QVBoxLayout>

ParameterMode::ParameterMode(ScreenContext &context, QWidget *parent)
    : Screen(ScreenId::Parameter, context, parent)
{
    setObjectName(QStringLiteral("ParameterMode"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titleBar());
    layout->addStretch(1);
    connect(titleBar(), &ScreenTitleBar::homeRequested, this, &ParameterMode::homeModeRequested);
    requestsScreen(&ParameterMode::homeModeRequested, ScreenId::Home);
    requestsScreen(&ParameterMode::referencingModeRequested, ScreenId::Referencing);
    requestsScreen(&ParameterMode::configurationModeRequested, ScreenId::Configuration);
    retranslate();
}

ParameterMode::~ParameterMode() = default;

QString ParameterMode::title() const
{
    return tr("Parameter");
}

Globals::NetworkStateFlags ParameterMode::networkStateFlags() const
{
    return {};
}

void ParameterMode::mountAllNetworkDrives() {}
