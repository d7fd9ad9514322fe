/*
 * Moves tool records between exchange files, callers and the SQL model: import and seeding get
 * descriptors from ToolImporter, export hands one to ToolExporter, and the other calls are
 * forwarded to _model. The constructor, openConnection and factoryReset all end in myInit, so each
 * of them can seed the tables when the setting asks for it. Import, export and seeding return
 * nothing to the caller, so a failure shows up in the log at most.
 */
#include "tool/tooldatabase.h"

#include "core/pavriklogging.h"
#include "core/pavriksettings.h"
#include "material/exchangefilename.h"
#include "tool/toolexporter.h"
#include "tool/toolimporter.h"

namespace tool {

ToolDatabase::ToolDatabase()
{
    myInit();
}

ToolDatabase::~ToolDatabase() = default;

SchemaFit ToolDatabase::schemaFit(int)
{
    return SchemaFit::Opens;
}

SchemaTables ToolDatabase::schemaOf(int)
{
    return {{ToolDatabaseModel::TOOLS,
             {"tooluniqueid", "toolid", "type", "system", "model", "adjustment", "kinematics", "width", "height",
              "angle", "radius", "xoffset", "yoffset", "pointcount"}},
            {ToolDatabaseModel::TOOLSPOINTCOLLECTIONS,
             {"tooluniqueid", "pointnumber", "arcposition", "arcangle", "xvalue", "yvalue", "zvalue"}}};
}

void ToolDatabase::myInit()
{
    // Read anew on each call; the flag goes into init and also decides whether the resource
    // directory is read at all.
    const bool seed = PavrikSettings().databaseInitTool();
    _model.init(QString(), QString(), QString(), seed, false, {});
    if (!seed)
        return;
    const QStringList tables = _model.getTableNames();
    for (const QString &table : tables) {
        // Compared in upper case, so a database that reports the table as "tools" still matches.
        if (table.toUpper() != ToolDatabaseModel::TOOLS || !_model.dbTableExists(table))
            continue;
        const QVector<ToolDescriptor> tools = ToolImporter::readFromResourceDirectory(_model.resourcePath());
        // One transaction spans all records: if the 30th of 50 tools fails, none of the 50 stays.
        if (!_model.transaction())
            return;
        bool ok = true;
        for (const ToolDescriptor &tool : tools) {
            // The unique id is the primary key, so records without one are left out. writeTool
            // stands left of && so that later tools are still tried after a failure, while ok
            // remains false.
            if (!tool.getUniqueId().isEmpty())
                ok = _model.writeTool(tool) && ok;
        }
        if (!ok || !_model.commit()) {
            _model.rollback();
            qCWarning(pavrik) << "Seeding the tool database failed; nothing was seeded.";
        }
        return;
    }
}

void ToolDatabase::importFromResource(const QString &path)
{
    const ToolDescriptor tool = ToolImporter::readFromResource(path);
    // Without a unique id there is no key to store under; this exit logs nothing itself.
    if (tool.getUniqueId().isEmpty())
        return;
    // A file without a usable header (type 0) holds no tool: storing it would
    // only add a record every caller treats as missing.
    if (tool.getEnumType() == ToolDescriptor::UNDEFINED) {
        qCWarning(pavrik).noquote() << QStringLiteral("Tool file '") + path
                + QStringLiteral("' holds no tool header; nothing stored.");
        return;
    }
    if (!_model.insertToolInDbTable(tool))
        qCWarning(pavrik).noquote() << QStringLiteral("Tool file '") + path + QStringLiteral("' was not stored.");
}

void ToolDatabase::factoryReset()
{
    _model.open(true);
    myInit();
}

void ToolDatabase::closeConnection()
{
    _model.close();
}

void ToolDatabase::openConnection()
{
    _model.open(false);
    myInit();
}

void ToolDatabase::changeConnection(const QString &path)
{
    _model.changeConnection(path);
}

QString ToolDatabase::getName()
{
    return _model.getName();
}

QVector<ToolDescriptor> ToolDatabase::getTools(Filter filter)
{
    return _model.getTools(filter);
}

ToolDescriptor ToolDatabase::getTool(const QString &uniqueId)
{
    return _model.getTool(uniqueId);
}

void ToolDatabase::exportToResource(const QString &folder, const QString &uniqueId, int, bool emptyFile)
{
    const QString path = ExchangeFileName::pathInFolder(folder, uniqueId, QStringLiteral(".xml"));
    if (path.isEmpty()) {
        qCWarning(pavrik).noquote() << QStringLiteral("Tool '") + uniqueId
                + QStringLiteral("' gives no file name inside '") + folder + QStringLiteral("'; nothing exported.");
        return;
    }
    ToolExporter::writeToResource(path, getTool(uniqueId), emptyFile);
}

} // namespace tool
