// Schema version check, migrations and the standard-profile check of the
// profile store.
#include "profile/profiledatabase.h"

#include "core/database.h"
#include "core/dbutils.h"
#include "core/pavriklogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVariant>

namespace profile {

using namespace database;

namespace {

QVariant column(const QSqlRecord &record, const QString &name)
{
    const int index = record.indexOf(name);
    return index < 0 ? QVariant() : record.value(index);
}

QString col(const QString &name, const QString &type) { return name + c_space + type; }

} // namespace

// The argument 1 ends the check at the first problem found. A sound file answers with a single row
// holding "ok"; a problem text or an empty result counts as a failure.
bool ProfileDatabase::passesQuickCheck() const
{
    // A page of the file overwritten leaves the header (and the version)
    // readable; SQLite's own check walks the pages.
    const auto rows = _database->executeQuery(QStringLiteral("PRAGMA quick_check(1);"));
    return !rows.isEmpty() && rows.first().value(0).toString() == QLatin1String("ok");
}

// Both bounds belong to the accepted range: the oldest migrated version and the current one give
// Opens. Opens therefore does not mean up to date; checkDatabaseVersion compares again to decide
// whether the steps have to run.
SchemaFit ProfileDatabase::schemaFit(int version)
{
    if (version > c_currentSchemaVersion)
        return SchemaFit::Newer;
    return version < c_oldestMigratedSchemaVersion ? SchemaFit::Older : SchemaFit::Opens;
}

// Pairs each table name with the columns a file of that version is expected to have. The lists
// grow with the version, so a column added by step N to N+1 belongs under version >= N+1. For
// version 17 the profile list ends with the partial piece position, and the fixed precut column is
// not expected yet.
SchemaTables ProfileDatabase::schemaOf(int version)
{
    // Each migration step adds its columns, and the steps 14 to 15 and 15 to
    // 16 rebuild the point and bend tables from the old columns they read.
    QStringList profiles = {_pProfileId,   _pProfileName, _pPrecut,       _pLength,          _pThickness,
                            _pProfileCorrectionAngle, _pCoating, _pMaterial, _pProfileCreator, _pProfileInfo,
                            _pLinkedFile,  _pAppVersion,  _pXmlVersion,   _pProfilepointCount, _pProfileType,
                            _pFolder,      _pReadOnly};
    if (version >= 15)
        profiles << _pOverlap << _pPieces << _pTotalLength << _pPlugSpacing << _pPlugSide << _pPlugFlow;
    if (version >= 16)
        profiles << _pPrecutType;
    if (version >= 17)
        profiles << _pPartialPiecePosition;
    if (version >= 18)
        profiles << _pPrecutFixed;
    if (version >= 19)
        profiles << _pPrecutAlignment;
    if (version >= 20)
        profiles << _pPlugViewUpsideDown;
    if (version >= 21)
        profiles << _pPrecutFixedFromProfile;

    QStringList points = {_ppcProfileId, _ppcPointNumber, _ppcValueX, _ppcValueY, _ppcValueZ,
                          _ppcTurnoverPoint, _ppcTurnoverType, _ppcArcMember, _ppcArcSegmentCount,
                          _ppcArcRadius, _ppcArcAngle, _ppcArcRise, _ppcDimensionType};
    if (version >= 15)
        points << _ppcPieceNumber << _ppcPointSet;

    QStringList bends = {_pbsProfileId,      _pbsBendNumber,      _pbsBend1,          _pbsBend2,
                         _pbsBendPlane1,     _pbsBendPlane2,      _pbsPlane1,         _pbsPlane2,
                         _pbsDirection,      _pbsBendingAngle,    _pbsInstruction,    _pbsUpperBeamUp,
                         _pbsUpperBeamDown,  _pbsCorrectionAngle, _pbsCorrectionBackGauge,
                         _pbsRetreatBackGauge, _pbsCorrectionClamping, _pbsCorrectionBBDrop,
                         _pbsCorrectionPivot, _pbsStamp,          _pbsPowerMode,      _pbsSwap,
                         _pbsRepetitions,    _pbsTeachin,         _pbsPointIndex,     _pbsHemType,
                         _pbsStampIndex};
    // Step 13 to 14 adds the column.
    if (version >= 14)
        bends << _pbsBackGaugeUnderTable;
    if (version >= 15)
        bends << _pbsPieceNumber;
    // Step 15 to 16 replaces the single back gauge column by a left and a right one, so a file has
    // either the one or the pair. Version 15 still lists the single column, which
    // rebuildBendTableV15 reads.
    if (version >= 16)
        bends << _pbsBackGaugeLeft << _pbsBackGaugeRight << _pbsSideStop;
    else
        bends << _pbsBackGauge;
    // The two index columns are read by the step from 14 but not by the step from 15. The table
    // createBendSequencesTable_v15 makes still carries them, yet a version 15 file is not required
    // to.
    if (version <= 14)
        bends << _pbsBackGaugeIdxLeft << _pbsBackGaugeIdxRight;

    return {{_profiles, profiles},
            {_profilesPointCollections, points},
            {_profilesBendSequences, bends},
            {_folders, {_fId, _fName, _fParentFolderId}}};
}

// The version lives in SQLite's own schema_version number in the file header, not in a table. A
// missing row gives -1, which checkDatabaseVersion reports as damage and which matches no step's
// starting version in beginStep.
int ProfileDatabase::querySchemaVersion() const
{
    const auto rows = _database->executeQuery(QStringLiteral("PRAGMA schema_version;"));
    if (rows.isEmpty()) {
        qCCritical(pavrik) << "Schema version of Profile database could not be determined";
        return -1;
    }
    return column(rows.first(), QStringLiteral("schema_version")).toInt();
}

// Sorts the file into damaged, too new, too old, to be migrated or current, and leaves the outcome
// in _schemaState and _schemaMessage. The order of the tests matters: a damaged file must be ruled
// out before its version number is used to choose a migration. _checking stays true for the whole
// run, including the steps.
void ProfileDatabase::checkDatabaseVersion()
{
    _checking = true;
    _schemaMessage.clear();
    _schemaState = SchemaState::Current;
    const int version = querySchemaVersion();
    // A version of -1 short-circuits the test, so the page check runs only once a version could be
    // read.
    if (version < 0 || !passesQuickCheck()) {
        // Left as it is: neither read nor written, so nothing more is lost.
        _schemaState = SchemaState::Damaged;
        _schemaMessage = version < 0 ? QStringLiteral("Schema version of Profile database could not be determined")
                                     : QStringLiteral("Profile database is damaged");
        qCCritical(pavrik).noquote() << _schemaMessage << _database->getName();
    } else if (schemaFit(version) == SchemaFit::Newer) {
        qCCritical(pavrik) << "Schema version of Profile database is higher than supported version!";
        qCCritical(pavrik) << "Current:" << version;
        qCCritical(pavrik) << "Supported:" << c_currentSchemaVersion;
        qCCritical(pavrik) << "The current version of Pavrik is not suitable to run with this database!";
        _schemaState = SchemaState::Refused;
        _schemaMessage = QStringLiteral("Schema version of Profile database is higher than supported version!");
    } else if (schemaFit(version) == SchemaFit::Older) {
        qCCritical(pavrik) << "Schema version of Profile database is lower than the version supported for an update!";
        qCCritical(pavrik).noquote() << QStringLiteral("Current: %1").arg(version);
        qCCritical(pavrik) << "Supported for an update: 13";
        qCCritical(pavrik) << "Please update to a supported application version first!";
        _schemaState = SchemaState::Refused;
        _schemaMessage =
            QStringLiteral("Schema version of Profile database is lower than the version supported for an update!");
    } else if (version < c_currentSchemaVersion) {
        // The steps are called in a row without looking at their outcome, because beginStep lets a
        // step run only at its exact starting version. From version 18 the first five return at
        // once and the last three run. If 19 to 20 fails, the file is rolled back to 19, step 20
        // to 21 finds 19 and does nothing, and the message says that the update from 18 stopped at
        // 19.
        updateSchemaVersion13To14();
        updateSchemaVersion14To15();
        updateSchemaVersion15To16();
        updateSchemaVersion16To17();
        updateSchemaVersion17To18();
        updateSchemaVersion18To19();
        updateSchemaVersion19To20();
        updateSchemaVersion20To21();
        // Read again from the file, since the steps return nothing; this number is the only sign
        // of how far they came.
        const int reached = querySchemaVersion();
        if (reached != c_currentSchemaVersion) {
            // The operator's profiles stay where they are: the file keeps the
            // state of the last step that succeeded and a copy goes beside it.
            (void)_database->backup(QString());
            _schemaState = SchemaState::MigrationFailed;
            _schemaMessage = QStringLiteral("Updating Profile database schema from version %1 stopped at version %2.")
                                 .arg(version)
                                 .arg(reached);
            qCCritical(pavrik).noquote() << _schemaMessage;
        }
    }
    _checking = false;
    // Only a refused file ends the program; the damaged and failed states are just recorded. The
    // call is queued because quit() has no effect before the event loop runs, and this check may
    // come earlier than that.
    if (_schemaState == SchemaState::Refused) {
        // The file is left untouched; the program ends as soon as its event
        // loop runs (exit code 0).
        if (QCoreApplication::instance())
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }
}

// Decides whether a step applies and opens its transaction. False means that the caller must leave
// without touching the tables; after true the caller has to end the transaction, with a rollback
// on an error or through finishStep. The backup is requested before the transaction, so it is
// taken from the state before the step, with the suffix "_v14" for the step from 14.
bool ProfileDatabase::beginStep(int from)
{
    if (querySchemaVersion() != from)
        return false;
    (void)_database->backup(QStringLiteral("_v%1").arg(from));
    qCDebug(pavrik).noquote()
        << QStringLiteral("Updating Profile database schema from version %1 to version %2.").arg(from).arg(from + 1);
    // SQLite ignores a change of foreign_keys inside an open transaction, so this has to come
    // before transaction(). With enforcement off, tables can be renamed, refilled and dropped
    // without the key rules acting on half-finished states.
    if (!executeQueryAndLogIfFailed(QStringLiteral("PRAGMA foreign_keys = off;")))
        return false;
    return _database->transaction();
}

// Expects the transaction opened by beginStep, with the new version number already written in it.
// Columns, copied rows and version thus become valid in one commit; if that fails, the rollback
// takes the step back as a whole.
void ProfileDatabase::finishStep(int from)
{
    if (!_database->commit()) {
        (void)_database->rollback();
        qCCritical(pavrik).noquote()
            << QStringLiteral("Updating Profile database schema to version %1 failed.").arg(from + 1);
        return;
    }
    if (executeQueryAndLogIfFailed(QStringLiteral("PRAGMA foreign_keys = on;"))) {
        qCDebug(pavrik).noquote()
            << QStringLiteral("Updating Profile database schema to version %1 .. finished!").arg(from + 1);
    }
}

// Common course of the steps that only add columns. Each entry holds the column name, then a pair
// of type and default value. SQLite's ALTER TABLE takes part in transactions, so a failure at a
// later column also removes the ones added before it.
void ProfileDatabase::addColumnsStep(int from, const QString &table,
                                     const QVector<std::pair<QString, std::pair<QString, QString>>> &columns,
                                     const QString &columnMessage, const QString &failureMessage)
{
    if (!beginStep(from))
        return;
    for (const auto &c : columns) {
        if (!addColumnToDbTable(table, c.first, c.second.first, c.second.second)) {
            (void)_database->rollback();
            // A message that still holds %1 gets the name of the column that failed; one without
            // it is logged as it stands.
            qCCritical(pavrik).noquote()
                << (columnMessage.contains(QLatin1String("%1")) ? columnMessage.arg(c.first) : columnMessage);
            return;
        }
    }
    // Must follow the last column: SQLite raises schema_version by itself with each schema change,
    // so a number written earlier would be moved on by the next ALTER TABLE.
    if (!updateSchemaVersionTo(from + 1)) {
        (void)_database->rollback();
        qCCritical(pavrik).noquote() << failureMessage;
        return;
    }
    finishStep(from);
}

namespace {
QString columnMessage(int to)
{
    // Filled in two rounds. The first arg() replaces %1 by the version, the second replaces %2 by
    // a literal %1, which leaves a place for the column name. For 17 the result ends in "to
    // version 17 failed. Couldn't add column '%1'."
    return QStringLiteral("Updating Profile database schema to version %1 failed. Couldn't add column '%2'.")
        .arg(to)
        .arg(QStringLiteral("%1"));
}
QString failureMessage(int to)
{
    return QStringLiteral("Updating Profile database schema to version %1 failed.").arg(to);
}
} // namespace

// Widens the bend table, whereas the steps from 16 on widen the profile table. Step 14 to 15
// copies this column into its rebuilt bend table.
void ProfileDatabase::updateSchemaVersion13To14()
{
    addColumnsStep(13, _profilesBendSequences, {{_pbsBackGaugeUnderTable, {c_sqlBoolNotNull, QStringLiteral("0")}}},
                   columnMessage(14),
                   QStringLiteral("Updating Profile database schema to version 14 failed. Could not set schema version."));
}

// Not done through addColumnsStep, because the new profile columns and both rebuilt child tables
// have to appear in the same transaction. A version 15 file with only part of them would not match
// schemaOf(15).
void ProfileDatabase::updateSchemaVersion14To15()
{
    if (!beginStep(14))
        return;
    // One piece is the default, which fits the rebuilds below: they assign the old points and
    // bends to piece number 0.
    const QVector<std::pair<QString, std::pair<QString, QString>>> columns = {
        {_pOverlap, {c_sqlDouble, QStringLiteral("0.00000")}},
        {_pPieces, {c_sqlDouble, QStringLiteral("1.00000")}},
        {_pTotalLength, {c_sqlDouble, QStringLiteral("0.00000")}},
        {_pPlugSpacing, {c_sqlDouble, QStringLiteral("0.00000")}},
        {_pPlugSide, {c_sqlIntegerDefault0, QStringLiteral("0")}},
        {_pPlugFlow, {c_sqlIntegerDefault0, QStringLiteral("0")}}};
    for (const auto &c : columns) {
        if (!addColumnToDbTable(_profiles, c.first, c.second.first, c.second.second)) {
            (void)_database->rollback();
            qCCritical(pavrik).noquote() << columnMessage(15).arg(c.first);
            return;
        }
    }
    // The chain stops at the first failure, and the version comes last because renaming, creating
    // and dropping tables all change SQLite's schema number. The one rollback then covers columns,
    // tables and copied rows.
    if (!rebuildPointTableV14() || !rebuildBendTableV14() || !updateSchemaVersionTo(15)) {
        (void)_database->rollback();
        qCCritical(pavrik).noquote() << failureMessage(15);
        return;
    }
    finishStep(14);
}

// Adds the precut type and splits the single back gauge value of the bend table in two. As in the
// step before, the table rebuild shares the transaction with the new column.
void ProfileDatabase::updateSchemaVersion15To16()
{
    if (!beginStep(15))
        return;
    // The default is the text of the enum's value 0, so reordering PrecutType would change what
    // migrated profiles mean.
    if (!addColumnToDbTable(_profiles, _pPrecutType, c_sqlIntegerDefault0, num(asInt(PrecutType(0))))) {
        (void)_database->rollback();
        qCCritical(pavrik).noquote() << columnMessage(16).arg(_pPrecutType);
        return;
    }
    if (!rebuildBendTableV15() || !updateSchemaVersionTo(16)) {
        (void)_database->rollback();
        qCCritical(pavrik).noquote() << failureMessage(16);
        return;
    }
    finishStep(15);
}

void ProfileDatabase::updateSchemaVersion16To17()
{
    addColumnsStep(16, _profiles,
                   {{_pPartialPiecePosition, {c_sqlIntegerDefault0, num(asInt(PartialPiecePosition(0)))}}},
                   columnMessage(17), failureMessage(17));
}

void ProfileDatabase::updateSchemaVersion17To18()
{
    addColumnsStep(17, _profiles, {{_pPrecutFixed, {c_sqlIntegerDefault0, QStringLiteral("0")}}}, columnMessage(18),
                   failureMessage(18));
}

// The column name is put into the message here, so addColumnsStep finds no %1 in it and logs the
// given spelling rather than the name in _pPrecutAlignment.
void ProfileDatabase::updateSchemaVersion18To19()
{
    // The message names the column as it should have been spelled.
    addColumnsStep(18, _profiles, {{_pPrecutAlignment, {c_sqlIntegerDefault1, QStringLiteral("0")}}},
                   columnMessage(19).arg(QStringLiteral("precutalignment")),
                   failureMessage(19));
}

void ProfileDatabase::updateSchemaVersion19To20()
{
    addColumnsStep(19, _profiles, {{_pPlugViewUpsideDown, {c_sqlBoolNotNull, QStringLiteral("0")}}},
                   columnMessage(20), failureMessage(20));
}

// The last step of the chain. A further version needs its own step called after this one in
// checkDatabaseVersion, an entry in schemaOf and a raised c_currentSchemaVersion; otherwise the
// version reached and the current one differ and the migration counts as failed.
void ProfileDatabase::updateSchemaVersion20To21()
{
    addColumnsStep(20, _profiles, {{_pPrecutFixedFromProfile, {c_sqlIntegerDefault0, QStringLiteral("0")}}},
                   columnMessage(21), failureMessage(21));
}

// Has to be the last schema statement of a step, since SQLite moves the same number whenever the
// schema changes. It is written inside the step's transaction, so a rollback restores the old
// version together with the old tables.
bool ProfileDatabase::updateSchemaVersionTo(int version)
{
    return executeQueryAndLogIfFailed(QStringLiteral("PRAGMA schema_version = %1;").arg(version));
}

// Logs the outcome but leaves the transaction alone; on false the caller has to roll back.
bool ProfileDatabase::addColumnToDbTable(const QString &table, const QString &column, const QString &type,
                                         const QString &defaultValue)
{
    if (!_database->executeQueryAndLogIfFailed(addColumnToTable(table, column, type, defaultValue))) {
        qCCritical(pavrik).noquote() << QStringLiteral("Adding column %1 to table %2 ... FAILED!").arg(column, table);
        return false;
    }
    qCDebug(pavrik).noquote() << QStringLiteral("Adding column %1 to table %2 ... successful!").arg(column, table);
    return true;
}

// Moves the rows with their old layout out of the way, so that a new table can be created under
// the original name.
bool ProfileDatabase::renameDbTable(const QString &oldName, const QString &newName)
{
    return executeQueryAndLogIfFailed(renameTable(oldName, newName));
}

// An existing table counts as success whatever its columns are. The rebuilds must therefore rename
// the old table first, or its old layout would stay in place. Key clauses travel as ordinary
// entries of the list and have to stand at its end, because SQL wants table constraints after the
// column definitions. logName appears only in the log.
bool ProfileDatabase::createTable(const QString &table, const QStringList &columns, const QString &logName)
{
    if (_database->dbTableExists(table))
        return true;
    qCDebug(pavrik).noquote() << QStringLiteral("Creating table: ") + logName;
    const QString statement = QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (")
                              + columns.join(c_commaSpace) + QStringLiteral(")");
    if (!executeQueryAndLogIfFailed(statement)) {
        qCCritical(pavrik).noquote() << QStringLiteral("Creating table ") + table + QStringLiteral(" failed!");
        return false;
    }
    qCDebug(pavrik).noquote() << QStringLiteral("Table ") + table + QStringLiteral(" successfully created!");
    return true;
}

namespace {
// Deleting a profile deletes its points and bends, and a changed id is passed on to them, as long
// as foreign_keys is on. The profile table's column name is used for the child side too, so the id
// columns of the point and bend tables must carry the same name.
QString foreignKeyToProfiles()
{
    return QStringLiteral("FOREIGN KEY (%1) REFERENCES %2 (%3) ON UPDATE CASCADE ON DELETE CASCADE")
        .arg(ProfileDatabase::_pProfileId, ProfileDatabase::_profiles, ProfileDatabase::_pProfileId);
}
} // namespace

// The order of the columns is binding: rebuildPointTableV14 supplies its 15 values by position.
// Piece and point set are part of the key, so the same point number may occur once for each piece
// and each set of a profile.
bool ProfileDatabase::createPointCollectionsTable()
{
    const QStringList columns = {
        col(_ppcProfileId, c_sqlTextNotNull), col(_ppcPieceNumber, c_sqlIntegerNotNull),
        col(_ppcPointNumber, c_sqlIntegerNotNull), col(_ppcPointSet, c_sqlIntegerNotNull),
        col(_ppcValueX, c_sqlDouble), col(_ppcValueY, c_sqlDouble), col(_ppcValueZ, c_sqlDouble),
        col(_ppcTurnoverPoint, c_sqlBool), col(_ppcTurnoverType, c_sqlText), col(_ppcArcMember, c_sqlBool),
        col(_ppcArcSegmentCount, c_sqlInteger), col(_ppcArcRadius, c_sqlDouble), col(_ppcArcAngle, c_sqlDouble),
        col(_ppcArcRise, c_sqlDouble), col(_ppcDimensionType, c_sqlText),
        QStringLiteral("PRIMARY KEY (%1, %2, %3, %4)").arg(_ppcProfileId, _ppcPieceNumber, _ppcPointNumber, _ppcPointSet),
        foreignKeyToProfiles()};
    return createTable(_profilesPointCollections, columns, _profilesPointCollections);
}

namespace {
// The first ten columns, shared by the version 15 and the current bend table. The back gauge
// columns, which differ, go between this part and bendColumnsTail.
QStringList bendColumnsHead()
{
    using D = ProfileDatabase;
    return {col(D::_pbsProfileId, c_sqlTextNotNull), col(D::_pbsPieceNumber, c_sqlIntegerNotNull),
            col(D::_pbsBendNumber, c_sqlIntegerNotNull), col(D::_pbsBend1, c_sqlInteger),
            col(D::_pbsBend2, c_sqlInteger), col(D::_pbsBendPlane1, c_sqlText), col(D::_pbsBendPlane2, c_sqlText),
            col(D::_pbsPlane1, c_sqlInteger), col(D::_pbsPlane2, c_sqlInteger), col(D::_pbsDirection, c_sqlInteger)};
}
// The 18 columns after the back gauge part. A change in order here has to be repeated in bendTail
// and in the value lists of both bend rebuilds.
QStringList bendColumnsTail()
{
    using D = ProfileDatabase;
    return {col(D::_pbsBendingAngle, c_sqlDouble), col(D::_pbsInstruction, c_sqlText),
            col(D::_pbsUpperBeamUp, c_sqlDouble), col(D::_pbsUpperBeamDown, c_sqlDouble),
            col(D::_pbsCorrectionAngle, c_sqlDouble), col(D::_pbsCorrectionBackGauge, c_sqlDouble),
            col(D::_pbsRetreatBackGauge, c_sqlDouble), col(D::_pbsCorrectionClamping, c_sqlDouble),
            col(D::_pbsCorrectionBBDrop, c_sqlDouble), col(D::_pbsCorrectionPivot, c_sqlDouble),
            col(D::_pbsStamp, c_sqlBool), col(D::_pbsPowerMode, c_sqlBool), col(D::_pbsSwap, c_sqlBool),
            col(D::_pbsRepetitions, c_sqlInteger), col(D::_pbsTeachin, c_sqlBool),
            col(D::_pbsPointIndex, c_sqlIntegerDefault0), col(D::_pbsHemType, c_sqlText),
            col(D::_pbsStampIndex, c_sqlIntegerDefault0)};
}
QString bendKeys()
{
    using D = ProfileDatabase;
    return QStringLiteral("PRIMARY KEY (%1, %2, %3)").arg(D::_pbsProfileId, D::_pbsPieceNumber, D::_pbsBendNumber);
}
} // namespace

// The intermediate layout, with the single back gauge and its two indexes: 10 head, 4 back gauge
// and 18 tail columns make 32. Step 14 to 15 fills it and step 15 to 16 reads it, so it has to
// stay as it is even when the current table changes.
bool ProfileDatabase::createBendSequencesTable_v15()
{
    QStringList columns = bendColumnsHead();
    columns << col(_pbsBackGauge, c_sqlDouble) << col(_pbsBackGaugeIdxLeft, c_sqlInteger)
            << col(_pbsBackGaugeIdxRight, c_sqlInteger) << col(_pbsBackGaugeUnderTable, c_sqlIntegerDefault0);
    columns << bendColumnsTail() << bendKeys() << foreignKeyToProfiles();
    return createTable(_profilesBendSequences, columns, _profilesBendSequences + QStringLiteral(" for v15"));
}

// The current layout: 10 head, 3 back gauge, 18 tail columns and the side stop, again 32. The side
// stop comes after the tail, so its value has to be last in a row.
bool ProfileDatabase::createBendSequencesTable()
{
    QStringList columns = bendColumnsHead();
    columns << col(_pbsBackGaugeLeft, c_sqlDouble) << col(_pbsBackGaugeRight, c_sqlDouble)
            << col(_pbsBackGaugeUnderTable, c_sqlIntegerDefault0);
    columns << bendColumnsTail() << col(_pbsSideStop, c_sqlIntegerDefault0) << bendKeys() << foreignKeyToProfiles();
    return createTable(_profilesBendSequences, columns, _profilesBendSequences);
}

namespace {
// Copies every row of the old table into the new one, values by position.
template<typename RowFunction>
bool copyRows(Database &db, const QString &from, const QString &to, RowFunction row)
{
    for (const QSqlRecord &record : db.executeQuery(selectAllFrom(from))) {
        // Stops at the first row that cannot be written and leaves the old table standing; the
        // caller's false leads to the rollback of the step.
        if (!db.executeQueryAndLogIfFailed(replaceInto(to, row(record))))
            return false;
    }
    // Dropped only once the last row has been written, as until then it is the source of the copy.
    db.destroyDbTable(from);
    return true;
}

// These readers go through column(), so a NULL or absent value reaches the new row as empty text,
// 0, 0.0 or false; NULL is not carried over.
QString textOf(const QSqlRecord &r, const QString &n) { return column(r, n).toString(); }
int intOf(const QSqlRecord &r, const QString &n) { return column(r, n).toInt(); }
double doubleOf(const QSqlRecord &r, const QString &n) { return column(r, n).toDouble(); }
bool boolOf(const QSqlRecord &r, const QString &n) { return column(r, n).toInt() != 0; }

// Sixteen values in the order of bendColumnsTail without its first two, the bending angle and the
// instruction, which the callers put in front themselves.
StatementValueList bendTail(const QSqlRecord &r)
{
    using D = ProfileDatabase;
    return {doubleOf(r, D::_pbsUpperBeamUp), doubleOf(r, D::_pbsUpperBeamDown), doubleOf(r, D::_pbsCorrectionAngle),
            doubleOf(r, D::_pbsCorrectionBackGauge), doubleOf(r, D::_pbsRetreatBackGauge),
            doubleOf(r, D::_pbsCorrectionClamping), doubleOf(r, D::_pbsCorrectionBBDrop),
            doubleOf(r, D::_pbsCorrectionPivot), boolOf(r, D::_pbsStamp), boolOf(r, D::_pbsPowerMode),
            boolOf(r, D::_pbsSwap), intOf(r, D::_pbsRepetitions), boolOf(r, D::_pbsTeachin),
            intOf(r, D::_pbsPointIndex), textOf(r, D::_pbsHemType), intOf(r, D::_pbsStampIndex)};
}
} // namespace

bool ProfileDatabase::rebuildPointTableV14()
{
    const QString oldSuffix = QStringLiteral("_v14");
    const QString old = _profilesPointCollections + oldSuffix;
    // The rename comes first because createTable accepts a table that already exists under the
    // name. Both changes happen inside the step's transaction.
    if (!renameDbTable(_profilesPointCollections, old) || !createPointCollectionsTable())
        return false;
    return copyRows(*_database, old, _profilesPointCollections, [](const QSqlRecord &r) {
        // Old rows know neither piece nor point set, so they become piece 0 of the main set. Point
        // 3 of a profile gets the key (profile, 0, 3, MAIN), and numbers that were distinct within
        // a profile remain distinct.
        return StatementValueList{textOf(r, _ppcProfileId), 0, intOf(r, _ppcPointNumber),
                                  asInt(TaperedPointSet::MAIN), doubleOf(r, _ppcValueX), doubleOf(r, _ppcValueY),
                                  doubleOf(r, _ppcValueZ), boolOf(r, _ppcTurnoverPoint), textOf(r, _ppcTurnoverType),
                                  boolOf(r, _ppcArcMember), intOf(r, _ppcArcSegmentCount), doubleOf(r, _ppcArcRadius),
                                  doubleOf(r, _ppcArcAngle), doubleOf(r, _ppcArcRise), textOf(r, _ppcDimensionType)};
    });
}

bool ProfileDatabase::rebuildBendTableV14()
{
    const QString oldSuffix = QStringLiteral("_v14");
    const QString old = _profilesBendSequences + oldSuffix;
    if (!renameDbTable(_profilesBendSequences, old) || !createBendSequencesTable_v15())
        return false;
    return copyRows(*_database, old, _profilesBendSequences, [](const QSqlRecord &r) {
        // The fixed 0 is the piece number. These 16 values and the 16 of bendTail fill the 32
        // columns of the version 15 table.
        StatementValueList v{textOf(r, _pbsProfileId), 0, intOf(r, _pbsBendNumber), intOf(r, _pbsBend1),
                             intOf(r, _pbsBend2), textOf(r, _pbsBendPlane1), textOf(r, _pbsBendPlane2),
                             intOf(r, _pbsPlane1), intOf(r, _pbsPlane2), intOf(r, _pbsDirection),
                             doubleOf(r, _pbsBackGauge), intOf(r, _pbsBackGaugeIdxLeft),
                             intOf(r, _pbsBackGaugeIdxRight), intOf(r, _pbsBackGaugeUnderTable),
                             doubleOf(r, _pbsBendingAngle), textOf(r, _pbsInstruction)};
        v << bendTail(r);
        return v;
    });
}

bool ProfileDatabase::rebuildBendTableV15()
{
    const QString oldSuffix = QStringLiteral("_v15");
    const QString old = _profilesBendSequences + oldSuffix;
    if (!renameDbTable(_profilesBendSequences, old) || !createBendSequencesTable())
        return false;
    return copyRows(*_database, old, _profilesBendSequences, [](const QSqlRecord &r) {
        // The single back gauge value is written twice, for left and right: 250.0 becomes 250.0
        // and 250.0. The two index values are dropped. With bendTail that makes 31 values, and the
        // 0 appended below is the side stop.
        StatementValueList v{textOf(r, _pbsProfileId), intOf(r, _pbsPieceNumber), intOf(r, _pbsBendNumber),
                             intOf(r, _pbsBend1), intOf(r, _pbsBend2), textOf(r, _pbsBendPlane1),
                             textOf(r, _pbsBendPlane2), intOf(r, _pbsPlane1), intOf(r, _pbsPlane2),
                             intOf(r, _pbsDirection), doubleOf(r, _pbsBackGauge), doubleOf(r, _pbsBackGauge),
                             intOf(r, _pbsBackGaugeUnderTable), doubleOf(r, _pbsBendingAngle),
                             textOf(r, _pbsInstruction)};
        v << bendTail(r) << 0;
        return v;
    });
}

// Brings the standard folder up to date from the built-in database, which is unpacked to a
// temporary file and opened as a second ProfileDatabase. Profiles are matched by name. The work
// goes one way: a live profile without a built-in counterpart is left alone.
void ProfileDatabase::checkStandardProfiles()
{
    // A private folder, so nobody else's file is replaced or left behind.
    QTemporaryDir folder;
    const QString path = folder.isValid() ? folder.filePath(QStringLiteral("CheckProfileDb")) : QString();
    // An empty path stands for a temporary folder that could not be made. In each of the three
    // cases the live profiles stay unchanged.
    if (path.isEmpty() || !Database::installDbFileTo(QStringLiteral("ProfileDb"), path) || !QFileInfo::exists(path)) {
        qCWarning(pavrik) << "Cannot check standard profiles, database not found";
        return;
    }
    {
        // Declared after the temporary folder and therefore destroyed before it, so the database
        // object is gone when QTemporaryDir removes the file.
        const ProfileDatabase builtIn{QFileInfo(path), QString()};
        // Names and versions decide; the points and bends of a profile are
        // read only when it is written, which most starts never do.
        const QHash<QString, ProfileDescriptor> live = standardProfiles(profileHeaders(_standardFolderId));
        qCInfo(pavrik) << "Checking standard profiles...";
        // The loop changes the store, but live is a snapshot taken before it, so the iterators
        // into it stay valid after a removal.
        for (const ProfileDescriptor &header : builtIn.profileHeaders()) {
            const auto it = live.constFind(header.getName());
            if (it == live.cend()) {
                qCInfo(pavrik).noquote() << QStringLiteral("Adding profile ") + header.getName();
                (void)setProfile(builtIn.getProfile(header.id()));
            } else if (it->getAppVersion() != header.getAppVersion()) {
                qCInfo(pavrik).noquote() << QStringLiteral("Replacing profile '") + it->getName()
                                                + QStringLiteral("' version ") + it->getAppVersion()
                                                + QStringLiteral(" with version ") + header.getAppVersion();
                // Removed under the live id, since the built-in profile is read under its own id
                // and the two were matched by name only.
                removeProfile(it->id());
                (void)setProfile(builtIn.getProfile(header.id()));
            }
        }
    }
}

} // namespace profile
