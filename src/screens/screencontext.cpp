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
    // Connected before any screen made on this context connects, so that the
    // texts below the screens are in the new system when the screens hear of
    // it.
    connect(&_settings, &SettingsService::unitSystemChanged, this, &ScreenContext::followUnitSystem);
}

ScreenContext::~ScreenContext() = default;

UnitTransformer::UNIT_SYSTEM ScreenContext::unitSystem() const
{
    return _settings.unitSystem();
}

void ScreenContext::setUnitSystem(UnitTransformer::UNIT_SYSTEM system)
{
    _settings.set(&PavrikSettings::setUnitSystem, int(system));
    // Also when the setting held this system already (no change to hear of)
    // while the texts below the screens still showed another.
    followUnitSystem();
}

// The classes below the screens that are not handed the system yet format
// with the process-wide one; it follows the service.
void ScreenContext::followUnitSystem()
{
    UnitTransformer::setUnitSystem(_settings.unitSystem());
}

QSize ScreenContext::panelSize() const
{
    return _settings.values().fullScreenSize();
}

bool ScreenContext::isSmallPanel() const
{
    return panelSize() == Globals::SIZE_MIN;
}
