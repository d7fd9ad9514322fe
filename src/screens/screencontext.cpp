/*
 * Answers questions about units and panel size by asking the settings service at each call, so no
 * copy here can fall behind a changed setting. Of what the constructor receives, the data
 * providers are copied and the rest is held by reference.
 */
#include "screens/screencontext.h"

#include "core/globals.h"
#include "core/settingsservice.h"

ScreenContext::ScreenContext(const DataProviders &providers, SettingsService &settings,
                             machine::MachineNodeBase &machineNode, job::JobNode &jobNode, QObject *parent)
    : QObject(parent)
    , _providers(providers)
    , _settings(settings)
    , _machineNode(machineNode)
    , _jobNode(jobNode)
{
}

ScreenContext::~ScreenContext() = default;

UnitTransformer::UNIT_SYSTEM ScreenContext::unitSystem() const
{
    return _settings.unitSystem();
}

void ScreenContext::setUnitSystem(UnitTransformer::UNIT_SYSTEM system)
{
    _settings.setUnitSystem(system);
}

QSize ScreenContext::panelSize() const
{
    return _settings.values().fullScreenSize();
}

bool ScreenContext::isSmallPanel() const
{
    return Globals::isSmallPanel(panelSize());
}
