#include "testsupport/screenfixture.h"

#include "core/securestorage.h"
#include "core/settingsservice.h"
#include "job/jobnode.h"
#include "machine/machinenodesimulator.h"
#include "material/materialdatabase.h"
#include "parameter/parameterdatabase.h"
#include "profile/profiledatabase.h"
#include "screens/screencontext.h"
#include "testsupport/testenvironment.h"
#include "tool/tooldatabase.h"

namespace testsupport {

ScreenFixture::ScreenFixture(Stores stores, machine::MachineNodeBase *node)
    : _dir(std::make_unique<CaseDir>())
    , _settings(std::make_unique<SettingsService>())
    , _node(node)
    , _jobNode(std::make_unique<job::JobNode>())
{
    if (!_node) {
        _ownNode = std::make_unique<machine::MachineNodeSimulator>();
        _node = _ownNode.get();
    }
    if (stores == Stores::Open) {
        _settings->set(&PavrikSettings::setDatabaseDirectory, _dir->path());
        _providers = DataProviders(new MaterialDatabase(nullptr), new profile::ProfileDatabase(nullptr),
                                   new tool::ToolDatabase(), new ParameterDatabase(nullptr), new SecureStorage(nullptr));
    }
    _context = std::make_unique<ScreenContext>(_providers, *_settings, _node, _jobNode.get());
}

ScreenFixture::~ScreenFixture()
{
    _context.reset();
    _providers.clear();
}

void ScreenFixture::selectToolsAndMaterial(const QUuid &material)
{
    _settings->write([&material](PavrikSettings &settings) {
        settings.setCurrentClampBeam(QStringLiteral("OW"));
        settings.setCurrentBendingBeam(QStringLiteral("BW"));
        settings.setCurrentLowerBeam(QStringLiteral("UW"));
        settings.setCurrentClampBeamTool(QStringLiteral("OWZ"));
        settings.setCurrentBendingBeamTool(QStringLiteral("BWZ-STANDARD-12"));
        settings.setCurrentLowerBeamTool(QStringLiteral("UWZ"));
        settings.setLastSelectedMaterial(material);
    });
}

QString ScreenFixture::path() const
{
    return _dir->path();
}

} // namespace testsupport
