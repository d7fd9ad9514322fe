#pragma once

#include "profile/dataproviders.h"

#include <QUuid>

#include <memory>

class ScreenContext;
class SettingsService;
namespace job {
class JobNode;
}
namespace machine {
class MachineNodeBase;
}

namespace testsupport {

class CaseDir;

// Every tool setting filled, as a configured machine has them, and the
// material the screens start with, written through the settings the screens
// read: a fixture's, or the main window's.
void selectToolsAndMaterial(SettingsService &settings, const QUuid &material);

// A screen context as the main window makes one, for a screen or side menu
// under test:
//
//     testsupport::ScreenFixture fixture;
//     HandMode screen(fixture.context());
//
// With Stores::Open the four databases and the secure storage are opened in
// a folder of the case (installed from their built-in copies), as at a first
// start; with Stores::None the providers are empty. The machine node is a
// simulator of the fixture's own unless a node is given; the job node is the
// fixture's own unless one is given. A screen runs its jobs on the context's
// machine node with the material of the context's job node. The settings are
// the test's settings file.
class ScreenFixture
{
public:
    enum class Stores { Open, None };

    explicit ScreenFixture(Stores stores = Stores::Open, machine::MachineNodeBase *node = nullptr,
                           job::JobNode *jobNode = nullptr);
    ~ScreenFixture();

    ScreenContext &context() const { return *_context; }
    SettingsService &settings() const { return *_settings; }
    const DataProviders &providers() const { return _providers; }
    machine::MachineNodeBase *machineNode() const { return _node; }
    job::JobNode *jobNode() const { return _jobNode; }
    // The case folder the stores live in.
    QString path() const;
    // Every tool setting filled, as a configured machine has them, and the
    // material the screens start with.
    void selectToolsAndMaterial(const QUuid &material);

private:
    std::unique_ptr<CaseDir> _dir;
    std::unique_ptr<SettingsService> _settings;
    std::unique_ptr<machine::MachineNodeBase> _ownNode;
    machine::MachineNodeBase *_node = nullptr;
    std::unique_ptr<job::JobNode> _ownJobNode;
    job::JobNode *_jobNode = nullptr;
    DataProviders _providers;
    std::unique_ptr<ScreenContext> _context;
};

} // namespace testsupport
