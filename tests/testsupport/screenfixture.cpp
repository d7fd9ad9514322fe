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

ScreenFixture::ScreenFixture(Stores stores, machine::MachineNodeBase *node, job::JobNode *jobNode)
    : _dir(std::make_unique<CaseDir>())
    , _settings(std::make_unique<SettingsService>())
    , _node(node)
    , _jobNode(jobNode)
{
    if (!_node) {
        _ownNode = std::make_unique<machine::MachineNodeSimulator>();
        _node = _ownNode.get();
    }
    if (!_jobNode) {
        _ownJobNode = std::make_unique<job::JobNode>();
        _jobNode = _ownJobNode.get();
    }
    if (stores == Stores::Open) {
        _settings->set(&PavrikSettings::setDatabaseDirectory, _dir->path());
        _providers = DataProviders(new MaterialDatabase(nullptr), new profile::ProfileDatabase(nullptr),
                                   new tool::ToolDatabase(), new ParameterDatabase(nullptr), new SecureStorage(*_settings, nullptr));
    }
    _context = std::make_unique<ScreenContext>(_providers, *_settings, *_node, *_jobNode);
}

ScreenFixture::~ScreenFixture()
{
    _context.reset();
    _providers.clear();
}

void selectToolsAndMaterial(SettingsService &settings, const QUuid &material)
{
    settings.write([&material](PavrikSettings &values) {
        values.setCurrentClampBeam(QStringLiteral("OW"));
        values.setCurrentBendingBeam(QStringLiteral("BW"));
        values.setCurrentLowerBeam(QStringLiteral("UW"));
        values.setCurrentClampBeamTool(QStringLiteral("OWZ"));
        values.setCurrentBendingBeamTool(QStringLiteral("BWZ-STANDARD-12"));
        values.setCurrentLowerBeamTool(QStringLiteral("UWZ"));
        values.setLastSelectedMaterial(material);
    });
}

void ScreenFixture::selectToolsAndMaterial(const QUuid &material)
{
    testsupport::selectToolsAndMaterial(*_settings, material);
}

QString ScreenFixture::path() const
{
    return _dir->path();
}

} // namespace testsupport
