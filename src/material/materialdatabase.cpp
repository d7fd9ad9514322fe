#include "material/materialdatabase.h"

#include "core/database.h"
#include "core/dbutils.h"
#include "core/pavriklogging.h"
#include "core/uuidtext.h"

#include <QCoreApplication>
#include <QHash>
#include <QMetaObject>
#include <QSet>
#include <QSqlRecord>

#include <functional>

using namespace database;

const int MaterialDatabase::_schemaVersion = 11;

const QString MaterialDatabase::_materialTypes = QStringLiteral("MATERIALTYPES");
const QString MaterialDatabase::_materials = QStringLiteral("MATERIALS");
const QString MaterialDatabase::_materialSpringBackRanges = QStringLiteral("MATERIALSPRINGBACKRANGES");

const QString MaterialDatabase::_mtId = QStringLiteral("materialtypeid");
const QString MaterialDatabase::_mtName = QStringLiteral("materialtypename");
const QString MaterialDatabase::_mtSpringBackBase = QStringLiteral("materialtypespringbackbase");
const QString MaterialDatabase::_mId = QStringLiteral("materialid");
const QString MaterialDatabase::_mName = QStringLiteral("materialname");
const QString MaterialDatabase::_mType = QStringLiteral("materialtype");
const QString MaterialDatabase::_mThickness = QStringLiteral("materialthickness");
const QString MaterialDatabase::_mEModule = QStringLiteral("materialemodule");
const QString MaterialDatabase::_mColor = QStringLiteral("materialcolor");
const QString MaterialDatabase::_mFavourite = QStringLiteral("materialfavourite");
const QString MaterialDatabase::_mDeletable = QStringLiteral("materialdeletable");
const QString MaterialDatabase::_msrId = QStringLiteral("materialid");
const QStringList MaterialDatabase::_msrColumnsRangesOnly = {
    QStringLiteral("materialsprange0"), QStringLiteral("materialsprange1"), QStringLiteral("materialsprange2"),
    QStringLiteral("materialsprange3"), QStringLiteral("materialsprange4"), QStringLiteral("materialsprange5"),
    QStringLiteral("materialsprange6")};
const QStringList MaterialDatabase::_mColumns = {
    QStringLiteral("materialid"), QStringLiteral("materialname"), QStringLiteral("materialtype"),
    QStringLiteral("materialthickness"), QStringLiteral("materialemodule"), QStringLiteral("materialcolor"),
    QStringLiteral("materialfavourite"), QStringLiteral("materialdeletable")};
const QStringList MaterialDatabase::_mtColumns = {
    QStringLiteral("materialtypeid"), QStringLiteral("materialtypename"),
    QStringLiteral("materialtypespringbackbase")};

const char *const MaterialDatabase::_aluminum = QT_TR_NOOP("Aluminum");
const char *const MaterialDatabase::_copper = QT_TR_NOOP("Copper");
const char *const MaterialDatabase::_stainlessSteel = QT_TR_NOOP("Stainless Steel");
const char *const MaterialDatabase::_steel = QT_TR_NOOP("Steel");
const char *const MaterialDatabase::_zinc = QT_TR_NOOP("Zinc");

namespace {

QString columnDefinitions(const QList<QPair<QString, QString>> &columns)
{
    QString text;
    for (const auto &column : columns)
        text += column.first + c_space + column.second + c_commaSpace;
    return text;
}

QString createStatement(const QString &table)
{
    using M = MaterialDatabase;
    const QString cascade = QStringLiteral("ON UPDATE CASCADE ON DELETE CASCADE);");
    if (table == M::_materialTypes) {
        return QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (")
            + columnDefinitions({{M::_mtId, c_sqlTextNotNull}, {M::_mtName, c_sqlTextNotNull},
                                 {M::_mtSpringBackBase, c_sqlDouble}})
            + QStringLiteral(" PRIMARY KEY (") + M::_mtId + QStringLiteral("));");
    }
    if (table == M::_materials) {
        return QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (")
            + columnDefinitions({{M::_mId, c_sqlTextNotNull}, {M::_mName, c_sqlTextNotNull},
                                 {M::_mType, c_sqlText}, {M::_mThickness, c_sqlDouble},
                                 {M::_mEModule, c_sqlDouble}, {M::_mColor, c_sqlInteger},
                                 {M::_mFavourite, c_sqlBool}, {M::_mDeletable, c_sqlBool}})
            + QStringLiteral(" PRIMARY KEY (") + M::_mId + QStringLiteral("),")
            + QStringLiteral(" FOREIGN KEY (") + M::_mType + QStringLiteral(") ")
            + QStringLiteral(" REFERENCES ") + M::_materialTypes + QStringLiteral(" (") + M::_mtId
            + QStringLiteral(") ") + cascade;
    }
    QList<QPair<QString, QString>> columns = {{M::_msrId, c_sqlTextNotNull}};
    for (const QString &range : M::_msrColumnsRangesOnly)
        columns.append({range, c_sqlDouble});
    return QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (") + columnDefinitions(columns)
        + QStringLiteral(" PRIMARY KEY (") + M::_msrId + QStringLiteral("),")
        + QStringLiteral(" FOREIGN KEY (") + M::_msrId + QStringLiteral(") ")
        + QStringLiteral(" REFERENCES ") + M::_materials + QStringLiteral(" (") + M::_mId
        + QStringLiteral(") ") + cascade;
}

const QStringList &tables()
{
    static const QStringList names = {MaterialDatabase::_materialTypes, MaterialDatabase::_materials,
                                      MaterialDatabase::_materialSpringBackRanges};
    return names;
}

QUuid uuidOf(const QSqlRecord &record, const QString &column)
{
    return dx_core::uuidFromText(record.value(column).toString());
}

} // namespace

struct MaterialDatabase::Impl
{
    explicit Impl(MaterialDatabase *q)
        : _q(q)
        , _db(QStringLiteral("MaterialDb"), QStringLiteral("materials"), tables())
    {
    }

    void prepare();
    void createTables();
    int schemaVersion() const;
    [[nodiscard]] bool setSchemaVersion(int version);
    void checkSchema();
    void refuseNewerDatabase(int version);
    void updateToVersion10();
    void updateFromVersion10To11();
    // One migration step: backup, foreign keys off, then in one transaction the
    // tables renamed to "_old" and created anew, the rows copied, the old
    // tables dropped and the version set; rolled back as a whole on failure.
    [[nodiscard]] bool migrate(const QString &backupSuffix, int targetVersion, const QString &startLine,
                               const std::function<bool()> &copyRows);
    [[nodiscard]] bool dropOldTables();
    // Springback rows of the "_old" table under the id newId gives (null: skipped).
    [[nodiscard]] bool copyRangeRows(const std::function<QUuid(const QSqlRecord &)> &newId);
    [[nodiscard]] bool renameAndRecreate();
    QString translatedName(const QString &name, bool deletable) const;
    [[nodiscard]] bool writeType(const Material::Type &type, QUuid &typeId);
    void removeUnusedTypes();
    // A material from its row, its springback row and its type's row (one
    // joined row may serve as all three).
    void fill(const QUuid &id, const QSqlRecord &row, const QSqlRecord &rangeRow, const QSqlRecord &typeRow,
              Material &out) const;

    MaterialDatabase *_q;
    database::Database _db;
    bool _refusedNewer = false;
};

void MaterialDatabase::Impl::prepare()
{
    // A database newer than this program is refused before anything touches it.
    const int version = schemaVersion();
    if (version > _schemaVersion) {
        refuseNewerDatabase(version);
        return;
    }
    createTables();
    checkSchema();
}

void MaterialDatabase::Impl::createTables()
{
    for (const QString &table : tables()) {
        if (_db.dbTableExists(table))
            continue;
        qCDebug(pavrik) << QStringLiteral("Creating table: ") + table;
        if (_db.executeQueryAndLogIfFailed(createStatement(table)))
            qCDebug(pavrik) << QStringLiteral("Table ") + table + QStringLiteral(" successfully created!");
        else
            qCCritical(pavrik) << QStringLiteral("Creating table ") + table + QStringLiteral(" failed!");
    }
}

int MaterialDatabase::Impl::schemaVersion() const
{
    const QList<QSqlRecord> rows = _db.executeQuery(QStringLiteral("PRAGMA schema_version;"));
    if (rows.isEmpty() || !rows.first().contains(QStringLiteral("schema_version"))) {
        qCCritical(pavrik) << "Schema version of materials database could not be read.";
        return -1;
    }
    return rows.first().value(QStringLiteral("schema_version")).toInt();
}

bool MaterialDatabase::Impl::setSchemaVersion(int version)
{
    return _db.executeQueryAndLogIfFailed(QStringLiteral("PRAGMA schema_version = %1;").arg(version));
}

void MaterialDatabase::Impl::refuseNewerDatabase(int version)
{
    _refusedNewer = true;
    qCCritical(pavrik).noquote() << "Schema version of materials database is higher than supported version!";
    qCCritical(pavrik).noquote() << "Current:" << version;
    qCCritical(pavrik).noquote() << "Supported:" << _schemaVersion;
    qCCritical(pavrik).noquote() << "The current version of Pavrik is not suitable to run with this database!";
    // Nothing may write to a file this program does not understand.
    _db.close();
    // Queued, so that a refusal during start-up quits as soon as the event loop runs.
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void MaterialDatabase::Impl::checkSchema()
{
    const int version = schemaVersion();
    if (version == -1 || version == _schemaVersion)
        return;
    if (version > _schemaVersion) {
        refuseNewerDatabase(version);
        return;
    }
    updateToVersion10();
    updateFromVersion10To11();
    if (schemaVersion() == _schemaVersion)
        return;
    if (!_db.backup(QString()))
        qCWarning(pavrik) << "Backup of the material database failed.";
    qCInfo(pavrik) << QStringLiteral("Installing current version of Material Database.");
    _db.open(true);
}

bool MaterialDatabase::Impl::renameAndRecreate()
{
    for (const QString &table : tables()) {
        if (!_db.executeQueryAndLogIfFailed(renameTable(table, table + QStringLiteral("_old"))))
            return false;
    }
    for (const QString &table : tables()) {
        if (!_db.executeQueryAndLogIfFailed(createStatement(table)))
            return false;
    }
    return true;
}

bool MaterialDatabase::Impl::migrate(const QString &backupSuffix, int targetVersion, const QString &startLine,
                                     const std::function<bool()> &copyRows)
{
    const QString versionText = QString::number(targetVersion);
    if (!_db.backup(backupSuffix))
        qCWarning(pavrik) << QStringLiteral("Backup before the update to version ") + versionText + QStringLiteral(" failed.");
    qCDebug(pavrik) << startLine;
    if (!_db.executeQueryAndLogIfFailed(QStringLiteral("PRAGMA foreign_keys = off;")))
        return false;

    const bool ok = _db.transaction() && renameAndRecreate() && copyRows() && dropOldTables()
        && setSchemaVersion(targetVersion) && _db.commit();
    if (!ok) {
        _db.rollback();
        qCCritical(pavrik) << QStringLiteral("Updating Material database schema to version ") + versionText
                + QStringLiteral(" failed.");
    }
    if (_db.executeQueryAndLogIfFailed(QStringLiteral("PRAGMA foreign_keys = on;")) && ok) {
        qCDebug(pavrik) << QStringLiteral("Updating Material database schema to version ") + versionText
                + QStringLiteral(" .. finished!");
    }
    return ok;
}

bool MaterialDatabase::Impl::dropOldTables()
{
    for (const QString &table : tables()) {
        if (!_db.destroyDbTable(table + QStringLiteral("_old")))
            return false;
    }
    return true;
}

bool MaterialDatabase::Impl::copyRangeRows(const std::function<QUuid(const QSqlRecord &)> &newId)
{
    const QList<QSqlRecord> rows = _db.executeQuery(selectAllFrom(_materialSpringBackRanges + QStringLiteral("_old")));
    for (const QSqlRecord &row : rows) {
        const QUuid id = newId(row);
        if (id.isNull())
            continue;
        StatementValueList values = {id};
        for (const QString &range : _msrColumnsRangesOnly)
            values.append(row.value(range).toDouble());
        if (!_db.executeQueryAndLogIfFailed(replaceInto(_materialSpringBackRanges, values)))
            return false;
    }
    return true;
}

void MaterialDatabase::Impl::updateToVersion10()
{
    const int version = schemaVersion();
    if (version < 0 || version > 9)
        return;
    // The older layout keyed types and materials by name; they get ids now.
    (void)migrate(QStringLiteral("_beforeV10"), 10, QStringLiteral("Updating Material database schema to version 10."), [this]() {
        QHash<QString, QUuid> typeIds;
        const QList<QSqlRecord> types = _db.executeQuery(selectAllFrom(_materialTypes + QStringLiteral("_old")));
        for (const QSqlRecord &row : types) {
            const QString name = row.value(_mtName).toString();
            if (name.startsWith(QLatin1String("MaterialTypeUnknown")))
                continue;
            const QUuid id = QUuid::createUuid();
            typeIds.insert(name, id);
            if (!_db.executeQueryAndLogIfFailed(
                    replaceInto(_materialTypes, {id, name, row.value(_mtSpringBackBase).toDouble()})))
                return false;
        }
        QHash<QString, QUuid> materialIds;
        const QList<QSqlRecord> materials = _db.executeQuery(selectAllFrom(_materials + QStringLiteral("_old")));
        for (const QSqlRecord &row : materials) {
            const QString name = row.value(_mName).toString();
            if (name.startsWith(QLatin1String("MaterialUnknown")))
                continue;
            const QUuid id = QUuid::createUuid();
            materialIds.insert(name, id);
            if (!_db.executeQueryAndLogIfFailed(replaceInto(_materials,
                    {id, name, typeIds.value(row.value(_mType).toString()), row.value(_mThickness).toDouble(),
                     row.value(_mEModule).toDouble(), 0, row.value(_mFavourite).toBool(), false})))
                return false;
        }
        return copyRangeRows([&materialIds](const QSqlRecord &row) {
            return materialIds.value(row.value(QStringLiteral("materialname")).toString());
        });
    });
}

void MaterialDatabase::Impl::updateFromVersion10To11()
{
    if (schemaVersion() != 10)
        return;
    // Adds the deletable flag: every material of a version 10 database is built in.
    (void)migrate(QStringLiteral("_v10"), 11,
                  QStringLiteral("Updating Material database schema from version 10 to version 11."), [this]() {
        const QList<QSqlRecord> types = _db.executeQuery(selectAllFrom(_materialTypes + QStringLiteral("_old")));
        for (const QSqlRecord &row : types) {
            if (!_db.executeQueryAndLogIfFailed(replaceInto(_materialTypes,
                    {uuidOf(row, _mtId), row.value(_mtName).toString(), row.value(_mtSpringBackBase).toDouble()})))
                return false;
        }
        const QList<QSqlRecord> materials = _db.executeQuery(selectAllFrom(_materials + QStringLiteral("_old")));
        for (const QSqlRecord &row : materials) {
            if (!_db.executeQueryAndLogIfFailed(replaceInto(_materials,
                    {uuidOf(row, _mId), row.value(_mName).toString(), uuidOf(row, _mType),
                     row.value(_mThickness).toDouble(), row.value(_mEModule).toDouble(), row.value(_mColor).toInt(),
                     row.value(_mFavourite).toBool(), false})))
                return false;
        }
        return copyRangeRows([](const QSqlRecord &row) { return uuidOf(row, _msrId); });
    });
}

QString MaterialDatabase::Impl::translatedName(const QString &name, bool deletable) const
{
    if (deletable)
        return name;
    for (const char *builtIn : {_aluminum, _copper, _stainlessSteel, _steel, _zinc}) {
        if (name == QLatin1String(builtIn))
            return MaterialDatabase::tr(builtIn);
    }
    return name;
}

bool MaterialDatabase::Impl::writeType(const Material::Type &type, QUuid &typeId)
{
    typeId = type.id;
    if (typeId.isNull()) {
        typeId = QUuid::createUuid();
        return _db.executeQueryAndLogIfFailed(replaceInto(_materialTypes, {typeId, type.name, type.springBackBase}));
    }
    const QList<QSqlRecord> existing =
        _db.executeQuery(selectFrom(_materialTypes, _mtSpringBackBase).whereEquals(_mtId, typeId));
    if (existing.isEmpty())
        return _db.executeQueryAndLogIfFailed(replaceInto(_materialTypes, {typeId, type.name, type.springBackBase}));
    // An UPDATE, never a REPLACE: replacing the row would cascade-delete its materials.
    return _db.executeQueryAndLogIfFailed(
        update(_materialTypes, _mtSpringBackBase, type.springBackBase).whereEquals(_mtId, typeId));
}

void MaterialDatabase::Impl::removeUnusedTypes()
{
    QStringList typeIds = _db.selectColumnDistinct(_materialTypes, _mtId);
    QStringList usedIds = _db.selectColumnDistinct(_materials, _mType);
    if (typeIds.isEmpty() || usedIds.isEmpty())
        return;
    const QSet<QString> used(usedIds.cbegin(), usedIds.cend());
    for (const QString &id : qAsConst(typeIds)) {
        const QUuid typeId = dx_core::uuidFromText(id);
        if (!used.contains(id) && !typeId.isNull())
            (void)_db.executeQueryAndLogIfFailed(deleteFrom(_materialTypes).whereEquals(_mtId, typeId));
    }
}

void MaterialDatabase::Impl::fill(const QUuid &id, const QSqlRecord &row, const QSqlRecord &rangeRow,
                                  const QSqlRecord &typeRow, Material &out) const
{
    const bool deletable = row.value(_mDeletable).toBool();
    out.setName(translatedName(row.value(_mName).toString(), deletable));
    out.setId(id);
    out.setThickness(row.value(_mThickness).toDouble());
    out.setEModule(row.value(_mEModule).toDouble());
    out.setColor(Material::intToColor(row.value(_mColor).toInt()));
    out.setFavorite(row.value(_mFavourite).toBool());
    out.setDeletable(deletable);
    out.setType(uuidOf(typeRow, _mtId), translatedName(typeRow.value(_mtName).toString(), false),
                typeRow.value(_mtSpringBackBase).toDouble());
    for (int i = 0; i < _msrColumnsRangesOnly.size(); ++i)
        out.setSpringBackRange(i, rangeRow.value(_msrColumnsRangesOnly.at(i)).toDouble());
}

MaterialDatabase::MaterialDatabase(QObject *parent)
    : QObject(parent)
    , _d(std::make_unique<Impl>(this))
{
    _d->prepare();
}

MaterialDatabase::~MaterialDatabase() = default;

SchemaFit MaterialDatabase::schemaFit(int version)
{
    return version > _schemaVersion ? SchemaFit::Newer : SchemaFit::Opens;
}

SchemaTables MaterialDatabase::schemaOf(int version)
{
    // Up to version 9 types and materials were keyed by name; version 10
    // gave them ids, version 11 the deletable flag.
    if (version <= 9) {
        QStringList ranges = {_mName};
        ranges << _msrColumnsRangesOnly;
        return {{_materialTypes, {_mtName, _mtSpringBackBase}},
                {_materials, {_mName, _mType, _mThickness, _mEModule, _mFavourite}},
                {_materialSpringBackRanges, ranges}};
    }
    QStringList materials = _mColumns;
    if (version == 10)
        materials.removeAll(_mDeletable);
    QStringList ranges = {_msrId};
    ranges << _msrColumnsRangesOnly;
    return {{_materialTypes, _mtColumns}, {_materials, materials}, {_materialSpringBackRanges, ranges}};
}

bool MaterialDatabase::refused() const
{
    return _d->_refusedNewer;
}

void MaterialDatabase::factoryReset()
{
    _d->_db.open(true);
    _d->prepare();
}

void MaterialDatabase::closeConnection()
{
    _d->_db.close();
}

void MaterialDatabase::openConnection()
{
    _d->_db.open(false);
}

bool MaterialDatabase::material(const QString &name, Material &out) const
{
    if (name.isEmpty())
        return false;
    const QList<QSqlRecord> rows = _d->_db.executeQuery(selectDistinctFrom(_materials, _mId).whereEquals(_mName, name));
    if (rows.isEmpty())
        return false;
    return material(uuidOf(rows.first(), _mId), out);
}

bool MaterialDatabase::material(const QUuid &id, Material &out) const
{
    const QList<QSqlRecord> materialRows = _d->_db.executeQuery(selectAllFrom(_materials).whereEquals(_mId, id));
    if (materialRows.isEmpty() || materialRows.first().isEmpty() || !recordHasFields(materialRows.first(), _mColumns))
        return false;
    const QSqlRecord row = materialRows.first();

    const QList<QSqlRecord> rangeRows =
        _d->_db.executeQuery(selectAllFrom(_materialSpringBackRanges).whereEquals(_msrId, id));
    if (rangeRows.isEmpty() || !recordHasFields(rangeRows.first(), _msrColumnsRangesOnly))
        return false;

    const QList<QSqlRecord> typeRows =
        _d->_db.executeQuery(selectAllFrom(_materialTypes).whereEquals(_mtId, uuidOf(row, _mType)));
    if (typeRows.isEmpty() || !recordHasFields(typeRows.first(), _mtColumns))
        return false;

    _d->fill(id, row, rangeRows.first(), typeRows.first(), out);
    return true;
}

QList<Material> MaterialDatabase::materials() const
{
    // All in one statement, joined as a read by id joins them: a material
    // without its springback row or its type is left out there and here.
    // The order is the primary key's, the order of the index the former
    // id-by-id listing walked.
    QStringList columns;
    for (const QString &column : _mColumns)
        columns << _materials + c_dot + column;
    for (const QString &column : _msrColumnsRangesOnly)
        columns << _materialSpringBackRanges + c_dot + column;
    for (const QString &column : _mtColumns)
        columns << _materialTypes + c_dot + column;
    const QList<QSqlRecord> rows = _d->_db.executeQuery(
        selectFrom(_materials, columns.join(c_commaSpace))
            .innerJoin(_materials, _mId, _materialSpringBackRanges, _msrId)
            .innerJoin(_materials, _mType, _materialTypes, _mtId)
            .append(QStringLiteral(" ORDER BY ") + _materials + c_dot + _mId));
    QList<Material> result;
    result.reserve(rows.size());
    for (const QSqlRecord &row : rows) {
        Material m;
        _d->fill(uuidOf(row, _mId), row, row, row, m);
        result.append(m);
    }
    return result;
}

bool MaterialDatabase::setMaterial(const Material &material)
{
    if (!material.isValid())
        return false;
    for (const QString &table : tables()) {
        if (!_d->_db.dbTableExists(table))
            return false;
    }
    if (!_d->_db.transaction())
        return false;

    const auto fail = [this]() {
        _d->_db.rollback();
        return false;
    };

    const Material::Type type = material.type();
    QUuid typeId;
    if (!_d->writeType(type, typeId))
        return fail();

    const bool builtName = !material.deletable()
        && material.name() == Material::createName(type.name, material.thickness());
    const QString storedName = builtName ? QString() : material.name();
    if (!_d->_db.executeQueryAndLogIfFailed(replaceInto(_materials,
            {material.id(), storedName, typeId, material.thickness(), material.eModule(),
             Material::colorToInt(material.color()), material.favorite(), material.deletable()})))
        return fail();

    if (!_d->_db.executeQueryAndLogIfFailed(deleteFrom(_materialSpringBackRanges).whereEquals(_msrId, material.id())))
        return fail();
    const QVector<double> ranges = material.springBackRanges();
    if (ranges.size() != _msrColumnsRangesOnly.size())
        return fail();
    StatementValueList values = {material.id()};
    for (double value : ranges)
        values.append(value);
    if (!_d->_db.executeQueryAndLogIfFailed(replaceInto(_materialSpringBackRanges, values)))
        return fail();

    _d->removeUnusedTypes();
    return _d->_db.commit() || fail();
}

void MaterialDatabase::removeMaterial(const QUuid &id)
{
    Material stored;
    (void)material(id, stored);
    if (!stored.deletable())
        return;
    (void)_d->_db.executeQueryAndLogIfFailed(deleteFrom(_materials).whereEquals(_mId, id));
}

void MaterialDatabase::importFromResource(const QString &)
{
}

void MaterialDatabase::exportToResource(const QString &, const QString &, int, bool)
{
}
