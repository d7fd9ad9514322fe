#pragma once

#include "core/unittransformer.h"
#include "profile/dataproviders.h"

#include <QObject>
#include <QSize>

class SettingsService;

namespace job {
class JobNode;
}
namespace machine {
class MachineNodeBase;
}

/**
 * What every screen, page and side menu works with, handed to each at
 * construction: the data stores, the settings, the machine node and the job
 * node, the display units and the panel. Nothing of it is reached through a
 * global, so a test builds one on temporary stores and a test node.
 *
 * The context does not own what it hands out; its maker keeps the settings
 * service and the nodes alive for as long as the context lives.
 */
class ScreenContext : public QObject
{
    Q_OBJECT

public:
    ScreenContext(const DataProviders &providers, SettingsService &settings, machine::MachineNodeBase &machineNode,
                  job::JobNode &jobNode, QObject *parent = nullptr);
    ~ScreenContext() override;

    const DataProviders &providers() const { return _providers; }
    SettingsService &settings() const { return _settings; }
    machine::MachineNodeBase &machineNode() const { return _machineNode; }
    job::JobNode &jobNode() const { return _jobNode; }

    // The display unit system, held by the settings service; setting it
    // writes the settings, and the service's unitSystemChanged() tells every
    // view, as it does for a change of the setting made elsewhere.
    UnitTransformer::UNIT_SYSTEM unitSystem() const;
    void setUnitSystem(UnitTransformer::UNIT_SYSTEM system);

    // The panel the program fills (APPLICATION/FullScreenSize).
    QSize panelSize() const;
    // The smallest panel, 1024 x 768, which has compact variants of many
    // screens.
    bool isSmallPanel() const;

private:
    DataProviders _providers;
    SettingsService &_settings;
    machine::MachineNodeBase &_machineNode;
    job::JobNode &_jobNode;
};
