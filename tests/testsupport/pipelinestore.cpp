#include "testsupport/pipelinestore.h"

#include "core/database.h"
#include "core/pavriksettings.h"
#include "material/imaterialpersistentstorage.h"
#include "material/material.h"
#include "profile/profiledatabase.h"
#include "profile/profileprovider.h"
#include "testsupport/builtintools.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/seededparameters.h"
#include "tool/itoolpersistentstorage.h"
#include "tool/tooldatabase.h"
#include "tool/tooldescriptor.h"

#include <QFileInfo>

namespace testsupport {

namespace {

const QUuid g_materialId(QStringLiteral("{6b0c1a52-58d4-4f0e-9f5e-1d3c3a1f0b01}"));
const QString g_toolId = QStringLiteral("golden-clamping-beam");
int g_connections = 0;

class OneMaterial : public IMaterialPersistentStorage
{
public:
    void factoryReset() override {}
    void closeConnection() override {}
    void openConnection() override {}
    bool material(const QString &, Material &) const override { return false; }
    bool material(const QUuid &id, Material &out) const override
    {
        if (id != g_materialId)
            return false;
        out = materials().constFirst();
        return true;
    }
    QList<Material> materials() const override
    {
        Material m;
        m.setId(g_materialId);
        m.setType(QUuid(QStringLiteral("{6b0c1a52-58d4-4f0e-9f5e-1d3c3a1f0b02}")), QStringLiteral("Steel"), 1.0);
        m.setThickness(PipelineStore::MaterialThickness);
        return {m};
    }
    bool setMaterial(const Material &) override { return false; }
    void removeMaterial(const QUuid &) override {}
};

class OneTool : public IToolPersistentStorage
{
public:
    void importFromResource(const QString &) override {}
    void factoryReset() override {}
    void closeConnection() override {}
    void openConnection() override {}
    void changeConnection(const QString &) override {}
    QString getName() override { return {}; }
    QVector<tool::ToolDescriptor> getTools(Filter) override { return {getTool(g_toolId)}; }
    tool::ToolDescriptor getTool(const QString &uniqueId) override
    {
        tool::ToolDescriptor tool;
        if (uniqueId == g_toolId)
            tool.setHeader(g_toolId, QStringLiteral("CB"), QString(), QString(), QString(), QString(), QString(),
                           10.0, 100.0, 30.0, PipelineStore::ClampBeamRadius, 0.0, 0.0);
        return tool;
    }
    void exportToResource(const QString &, const QString &, int, bool) override {}
};

} // namespace

QMap<double, double> dropMachine()
{
    QMap<double, double> parameters = machine();
    parameters.insert(930.07, 1.0);
    parameters.insert(209, 1.0);
    parameters.insert(910, 5.0);
    parameters.insert(203, -10.0);
    parameters.insert(204, 10.0);
    return parameters;
}

PipelineStore::PipelineStore(const QMap<double, double> &parameters, Tools tools)
    : _dir(std::make_unique<CaseDir>())
    , _tools(tools)
{
    _path = _dir->filePath(QStringLiteral("ProfileDb"));
    _valid = database::Database::installDbFileTo(QStringLiteral("ProfileDb"), _path);
    PavrikSettings settings;
    if (tools == Tools::BuiltIn) {
        settings.setDatabaseDirectory(_dir->filePath(QStringLiteral("database")));
        settings.setdatabaseInitTool(false);
        chooseBuiltInKorTools(settings);
    } else {
        settings.setCurrentClampBeamTool(g_toolId);
    }
    if (_valid)
        _providers = build(parameters);
}

PipelineStore::~PipelineStore()
{
    _providers.clear();
}

DataProviders PipelineStore::build(const QMap<double, double> &parameters) const
{
    auto *store = new profile::ProfileDatabase(QFileInfo(_path), QStringLiteral("golden%1").arg(++g_connections));
    IToolPersistentStorage *tools = _tools == Tools::BuiltIn ? static_cast<IToolPersistentStorage *>(new tool::ToolDatabase)
                                                              : new OneTool;
    return DataProviders(new OneMaterial, store, tools, new SeededParameters(parameters), nullptr);
}

DataProviders PipelineStore::reopen(const QMap<double, double> &parameters) const
{
    return build(parameters);
}

QUuid PipelineStore::materialId() const
{
    return g_materialId;
}

QString PipelineStore::toolId() const
{
    return _tools == Tools::BuiltIn ? builtInKorClampBeamTool() : g_toolId;
}

QUuid PipelineStore::myProfilesFolder() const
{
    return profile::ProfileDatabase::_myProfilesFolderId;
}

QUuid PipelineStore::standardFolder() const
{
    return profile::ProfileDatabase::_standardFolderId;
}

QUuid PipelineStore::store(const QSharedPointer<profile::ProfileDescriptor> &profile) const
{
    return _providers.profileProvider()->save(profile, profile->getName(), myProfilesFolder(), profile->getInfo());
}

} // namespace testsupport
