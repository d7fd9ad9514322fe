#include "screens/screencontext.h"

#include "core/settingsservice.h"

ScreenContext::ScreenContext(const DataProviders &providers, SettingsService &settings,
                             machine::MachineNodeBase &machineNode, job::JobNode &jobNode, QObject *parent)
    : QObject(parent)
    , _providers(providers)
    , _settings(settings)
    , _machineNode(machineNode)
    , _jobNode(jobNode)
{
    connect(&_settings, &SettingsService::valueChanged, this, [this](const QString &key) {
        if (key == UNITSYSTEM)
            followUnitSystem();
    });
}

ScreenContext::~ScreenContext() = default;

UnitTransformer::UNIT_SYSTEM ScreenContext::unitSystem() const
{
    return UnitTransformer::getUnitSystem();
}

void ScreenContext::setUnitSystem(UnitTransformer::UNIT_SYSTEM system)
{
    _settings.set(&PavrikSettings::setUnitSystem, int(system));
    // Also when the setting held this system already (no change to hear of)
    // while the texts still showed another.
    followUnitSystem();
}

void ScreenContext::followUnitSystem()
{
    const UnitTransformer::UNIT_SYSTEM system = UnitTransformer::fromInt(_settings.values().unitsystem());
    if (system == UnitTransformer::getUnitSystem())
        return;
    UnitTransformer::setUnitSystem(system);
    emit unitSystemChanged();
}

QSize ScreenContext::panelSize() const
{
    return _settings.values().fullScreenSize();
}

bool ScreenContext::isSmallPanel() const
{
    return _settings.isSmallPanel();
}
