/*
 * Reads and writes parameter rows through SQL statements and moves an older schema to the
 * supported one. Reads turn records into descriptors through readDescriptor, and both setters end
 * in writeTogether, which makes a set of rows succeed or fail as a whole. The migration runs in
 * two halves: checkDatabaseVersion starts prepareUpdateSchemaVersion, which copies the rows and
 * emits a signal with its transaction still open, and finalizeUpdateSchemaVersion later closes it.
 * In between, _migrationOpen tells writeTogether to nest its writes inside that transaction.
 */
#include "parameter/parameterdatabase.h"

#include "core/dbutils.h"
#include "core/pavriklogging.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>

const QString ParameterDatabase::_parameters = QStringLiteral("PARAMETERS");
// The English text is both the SQL column name and the key for its translation, so changing it
// changes the table layout as well as the heading.
const QString ParameterDatabase::_mNo =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Number"));
const QString ParameterDatabase::_mName =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Name"));
const QString ParameterDatabase::_mValue =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Value"));
const QString ParameterDatabase::_mMin =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Minimum"));
const QString ParameterDatabase::_mMax =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Maximum"));
// Not marked for translation, because setColumnNames gives this column a blank heading.
const QString ParameterDatabase::_mType = QStringLiteral("Type");
const QString ParameterDatabase::_mValueLocked =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "ValueLocked"));
// Has to stay below the names it copies: statics of one source file are initialised from top to
// bottom, so placed higher it would copy strings that are still empty.
const QStringList ParameterDatabase::_mColumns = {
    ParameterDatabase::_mNo,         ParameterDatabase::_mName, ParameterDatabase::_mValue,
    ParameterDatabase::_mMin,        ParameterDatabase::_mMax,  ParameterDatabase::_mType,
    ParameterDatabase::_mValueLocked};

using database::StatementValue;
using database::StatementValueList;

namespace {

const char *const writeSavepoint = "parameter_write";

// The seven values of one row, in the column order of the table.
StatementValueList rowValues(double number, const QString &name, double value, double minimum,
                             double maximum, int type, bool valueLocked)
{
    return {StatementValue(number),     StatementValue(name),    StatementValue(value),
            StatementValue(minimum),    StatementValue(maximum), StatementValue(type),
            StatementValue(valueLocked)};
}

// Positions of the seven columns in the records of one query, looked up once
// instead of by name for every field of every row.
struct ColumnIndexes
{
    // QSqlRecord::indexOf gives -1 for a column the record lacks; that marker is kept here for
    // complete() to find.
    explicit ColumnIndexes(const QSqlRecord &record)
    {
        // The 7 has to match the length of _mColumns and of the index array.
        for (int i = 0; i < 7; ++i)
            index[i] = record.indexOf(ParameterDatabase::_mColumns.at(i));
    }
    bool complete() const
    {
        return std::all_of(index, index + 7, [](int i) { return i >= 0; });
    }

    // Follows the order of _mColumns: 0 number, 1 name, 2 value, 3 minimum, 4 maximum, 5 type, 6
    // lock.
    int index[7];
};

// Fills the descriptor from one record. Returns false before touching it if the record is empty or
// any of the seven columns is missing, so a table without the lock column yields no descriptors
// here.
bool readDescriptor(const QSqlRecord &record, const ColumnIndexes &columns,
                    ParameterDescriptor &descriptor)
{
    if (record.isEmpty() || !columns.complete())
        return false;
    const int *at = columns.index;
    const double number = record.value(at[0]).toDouble();
    descriptor.setNr(number);
    // The name comes from the number, not from the stored name column, so it follows the current
    // language rather than the one in use when the row was written.
    descriptor.setName(ParameterDatabase::nameOf(number));
    descriptor.setType(ParameterType(int(record.value(at[5]).toDouble())));
    descriptor.setValue(record.value(at[2]).toDouble());
    descriptor.setValueMin(record.value(at[3]).toDouble());
    descriptor.setValueMax(record.value(at[4]).toDouble());
    descriptor.setValueLocked(record.value(at[6]).toBool());
    return true;
}

} // namespace

ParameterDatabase::ParameterDatabase(QObject * /*parent*/)
    : QObject(nullptr)
    // The access object is a member, so it takes no parent: a parent would
    // delete it a second time.
    , _database(QStringLiteral("ParameterDb"), QStringLiteral("machine"), QStringList{_parameters},
                nullptr)
{
    // A file of a newer program is left exactly as it is: not even the
    // table of this version is added to it.
    _fileSchemaVersion = querySchemaVersion();
    // A version that could not be read is -1, which does not count as newer, so the constructor
    // then goes on to the table.
    _newerThanSupported = _fileSchemaVersion > SUPPORTED_SCHEMA_VERSION;
    if (_newerThanSupported) {
        _database.close();
        return;
    }
    createParameterTable();
    setColumnNames();
}

ParameterDatabase::~ParameterDatabase() = default;

void ParameterDatabase::factoryReset()
{
    // Cleared before the reopening, so that later writes start their own transaction instead of a
    // savepoint within a migration that is no longer under way.
    _migrationOpen = false;
    _database.open(true);
    createParameterTable();
    setColumnNames();
}

void ParameterDatabase::closeConnection()
{
    _database.close();
}

void ParameterDatabase::openConnection()
{
    _database.open(false);
}

// Works in two steps: it finds the number stored with this name, then loads the row by that
// number. The comparison is with the name text in the table. If several rows share the name, the
// first one returned is used, and the query sets no order.
bool ParameterDatabase::parameter(const QString &name, ParameterDescriptor &descriptor) const
{
    if (name.isEmpty())
        return false;
    const QString statement = database::selectDistinctFrom(_parameters, _mNo)
                                  .whereEquals(_mName, StatementValue(name))
                                  .toString();
    const QList<QSqlRecord> records = _database.executeQuery(statement);
    if (records.isEmpty())
        return false;
    return parameter(records.first().value(_mNo).toDouble(), descriptor);
}

// The number is the primary key, so at most one row can match.
bool ParameterDatabase::parameter(const double &number, ParameterDescriptor &descriptor) const
{
    const QString statement =
        database::selectAllFrom(_parameters).whereEquals(_mNo, StatementValue(number)).toString();
    const QList<QSqlRecord> records = _database.executeQuery(statement);
    if (records.isEmpty())
        return false;
    return readDescriptor(records.first(), ColumnIndexes(records.first()), descriptor);
}

ParameterContainer ParameterDatabase::parameters() const
{
    // One query for the whole table: the numbers are the primary key, so this
    // reads exactly the rows a lookup per number would, at a fraction of the
    // cost of a full reload.
    ParameterContainer container;
    const QList<QSqlRecord> records =
        _database.executeQuery(database::selectAllFrom(_parameters).toString());
    if (records.isEmpty())
        return container;
    // All records of one query have the same columns, so the positions found in the first one hold
    // for the rest.
    const ColumnIndexes columns(records.first());
    for (const QSqlRecord &record : records) {
        ParameterDescriptor descriptor;
        // The descriptor is created anew for each row, so nothing carries over from the row
        // before.
        if (!readDescriptor(record, columns, descriptor))
            continue;
        container.add(descriptor.getNo(), descriptor.getName(),
                      descriptor.getValueAsPrimitiveType(), descriptor.getValueMinAsPrimitiveType(),
                      descriptor.getValueMaxAsPrimitiveType(), descriptor.getType(),
                      descriptor.valueLocked());
    }
    return container;
}

QList<QString> ParameterDatabase::columnNames() const
{
    return _columnNames;
}

bool ParameterDatabase::setParameter(const ParameterDescriptor &descriptor)
{
    return writeTogether({descriptor});
}

bool ParameterDatabase::setParameters(const QList<ParameterDescriptor> &descriptors)
{
    return writeTogether(descriptors);
}

// Writes either the whole list or nothing. An empty list succeeds as long as the table exists and
// the transaction or savepoint can be opened and closed.
bool ParameterDatabase::writeTogether(const QList<ParameterDescriptor> &descriptors)
{
    if (!_database.dbTableExists(_parameters))
        return false;
    const auto insertAll = [this, &descriptors] {
        // all_of stops at the first failed insert; the rows written before it are undone by the
        // rollback below.
        return std::all_of(descriptors.cbegin(), descriptors.cend(), [this](const ParameterDescriptor &descriptor) {
            return insertIntoParametersTable(descriptor);
        });
    };

    // SQLite does not nest transactions, so a second one cannot be started here while the
    // migration holds its own.
    if (_migrationOpen) {
        // The migration's transaction stays open until its second half; a
        // savepoint keeps these writes revertible without ending it.
        const QString savepoint = QLatin1String(writeSavepoint);
        if (!executeQueryAndLogIfFailed(QStringLiteral("SAVEPOINT ") + savepoint))
            return false;
        if (insertAll())
            return executeQueryAndLogIfFailed(QStringLiteral("RELEASE SAVEPOINT ") + savepoint);
        // ROLLBACK TO undoes the writes but leaves the savepoint on SQLite's stack, so it still
        // has to be released. The migration's own changes made before it stay in place.
        if (executeQueryAndLogIfFailed(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint))
            executeQueryAndLogIfFailed(QStringLiteral("RELEASE SAVEPOINT ") + savepoint);
        return false;
    }

    if (!_database.transaction())
        return false;
    // The commit is tried only after all inserts succeeded; a failed commit ends in the same
    // rollback as a failed insert.
    if (insertAll() && _database.commit())
        return true;
    _database.rollback();
    return false;
}

void ParameterDatabase::translateColumnNames()
{
    setColumnNames();
}

// Returns true at once if a table of that name exists, without looking at its columns. The
// migration therefore has to rename the old table before calling this.
bool ParameterDatabase::createParameterTable()
{
    if (_database.dbTableExists(_parameters))
        return true;
    qCDebug(pavrik) << "Creating table: " << _parameters;

    // Matched to _mColumns by position, so a column added or moved there needs the same change
    // here.
    const QStringList types = {database::c_sqlDouble,     database::c_sqlTextNotNull,
                               database::c_sqlDouble,     database::c_sqlDouble,
                               database::c_sqlDouble,     database::c_sqlIntegerNotNull,
                               database::c_sqlBoolNotNull};
    QString statement = QStringLiteral("CREATE TABLE ") + _parameters + QStringLiteral(" (");
    // The separator also follows the last column, because the PRIMARY KEY clause comes next in the
    // list.
    for (int i = 0; i < _mColumns.size(); ++i)
        statement += _mColumns.at(i) + QLatin1Char(' ') + types.at(i) + database::c_commaSpace;
    statement += QStringLiteral(" PRIMARY KEY (") + _mNo + QStringLiteral("));");

    if (!executeQueryAndLogIfFailed(statement)) {
        qCCritical(pavrik) << "Creating table " << _parameters << " failed!";
        return false;
    }
    qCDebug(pavrik) << "Table " << _parameters << " successfully created!";
    return true;
}

// Replaces instead of inserting, so writing a number that is already in the table overwrites its
// row rather than failing on the primary key. It opens no transaction; writeTogether provides one.
bool ParameterDatabase::insertIntoParametersTable(const ParameterDescriptor &descriptor)
{
    const QString statement =
        database::replaceInto(_parameters,
                              rowValues(descriptor.getNo(), descriptor.getName(),
                                        descriptor.getValueAsPrimitiveType(),
                                        descriptor.getValueMinAsPrimitiveType(),
                                        descriptor.getValueMaxAsPrimitiveType(),
                                        descriptor.getType().asInt(), descriptor.valueLocked()))
            .toString();
    return executeQueryAndLogIfFailed(statement);
}

bool ParameterDatabase::renameDbTable(const QString &from, const QString &to)
{
    return executeQueryAndLogIfFailed(database::renameTable(from, to));
}

// Uses SQLite's own schema counter as the version of the file. SQLite raises this counter whenever
// the schema changes, for instance when a table is created, renamed or dropped, so it has to be
// set explicitly after such steps.
int ParameterDatabase::querySchemaVersion() const
{
    const QList<QSqlRecord> records =
        _database.executeQuery(QStringLiteral("PRAGMA schema_version;"));
    if (records.isEmpty()) {
        qCCritical(pavrik) << "Schema version of Parameter database could not be determined";
        return -1;
    }
    return records.first().value(QStringLiteral("schema_version")).toInt();
}

bool ParameterDatabase::updateSchemaVersionTo(int version)
{
    return executeQueryAndLogIfFailed(QStringLiteral("PRAGMA schema_version = ")
                                      + QString::number(version) + QStringLiteral(";"));
}

// With 4 supported, version 5 is Newer, while 4 and 3 are both Opens.
SchemaFit ParameterDatabase::schemaFit(int version)
{
    return version > SUPPORTED_SCHEMA_VERSION ? SchemaFit::Newer : SchemaFit::Opens;
}

SchemaTables ParameterDatabase::schemaOf(int version)
{
    // The lock of a value came with the supported version; the update
    // before it reads the other six.
    QStringList columns = _mColumns;
    // Version 3 gives six column names, version 4 all seven.
    if (version < SUPPORTED_SCHEMA_VERSION)
        columns.removeAll(_mValueLocked);
    return {{_parameters, columns}};
}

bool ParameterDatabase::newerThanSupported() const
{
    return _newerThanSupported;
}

// Decides what happens to the file by its version: 4 needs nothing, 3 starts the migration, and 5
// logs the mismatch and quits the program. A version that could not be read, -1, leads to no
// action, since querySchemaVersion has already logged it.
void ParameterDatabase::checkDatabaseVersion()
{
    // A newer file was closed on opening; its version is the one read then.
    const int version = _newerThanSupported ? _fileSchemaVersion : querySchemaVersion();
    if (version < 0 || version == SUPPORTED_SCHEMA_VERSION)
        return;
    if (version < SUPPORTED_SCHEMA_VERSION) {
        prepareUpdateSchemaVersion();
        return;
    }
    qCCritical(pavrik).noquote()
        << "The schema version of the parameter database is higher than the supported version.";
    qCCritical(pavrik).noquote() << "Current:" << version;
    qCCritical(pavrik).noquote() << "Supported:" << SUPPORTED_SCHEMA_VERSION;
    qCCritical(pavrik).noquote()
        << "The current version of Pavrik is not suitable to run with this database!";
    // Queued, so that a check made while the main window is being built ends
    // the program as soon as the event loop starts.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

void ParameterDatabase::logMigrationFailed() const
{
    qCCritical(pavrik).noquote() << QStringLiteral(
                                        "Updating Parameter database schema to version %1 failed.")
                                        .arg(SUPPORTED_SCHEMA_VERSION);
}

// First half of the migration. It moves the old table aside, creates the new one and copies the
// rows across, all in one transaction, so a failure at any of these steps rolls back to the old
// table under its old name.
void ParameterDatabase::prepareUpdateSchemaVersion()
{
    // Has to run before the transaction starts, because SQLite ignores a change of foreign_keys
    // inside one.
    if (!executeQueryAndLogIfFailed(QStringLiteral("PRAGMA foreign_keys = off;")))
        return;
    // A failed copy is logged by the access object; the migration goes on.
    (void)_database.backup(QStringLiteral("3"));
    if (!_database.transaction()) {
        logMigrationFailed();
        return;
    }

    const QString oldTable = _parameters + _oldSuffix;
    // Renaming comes first: createParameterTable does nothing while a table named PARAMETERS
    // exists, and the rows would then have no new table to go to.
    if (!renameDbTable(_parameters, oldTable) || !createParameterTable()) {
        _database.rollback();
        logMigrationFailed();
        return;
    }

    const QList<QSqlRecord> rows =
        _database.executeQuery(database::selectAllFrom(oldTable).toString());
    // Fields are read by name because the old table has no lock column; each copied row starts
    // unlocked.
    for (const QSqlRecord &row : rows) {
        const QString statement =
            database::replaceInto(
                _parameters,
                rowValues(row.value(_mNo).toDouble(), row.value(_mName).toString(),
                          row.value(_mValue).toDouble(), row.value(_mMin).toDouble(),
                          row.value(_mMax).toDouble(), row.value(_mType).toInt(), false))
                .toString();
        if (!executeQueryAndLogIfFailed(statement)) {
            _database.rollback();
            logMigrationFailed();
            return;
        }
    }

    // Set before the signal, since directly connected slots run inside the emit and their writes
    // already have to use the savepoint branch.
    _migrationOpen = true;
    // The transaction stays open after the emit until finalizeUpdateSchemaVersion is called.
    emit parameterInitializationRequested();
}

// Second half of the migration, called once the parameters have been initialised again. Without an
// open migration it still sets the version, but neither commits nor rolls back.
void ParameterDatabase::finalizeUpdateSchemaVersion()
{
    (void)_database.destroyDbTable(_parameters + _oldSuffix);
    // Comes after the old table is dropped, because dropping it raises SQLite's schema counter and
    // would overwrite the version set here.
    if (!updateSchemaVersionTo(SUPPORTED_SCHEMA_VERSION)) {
        // The rollback also brings back the old table and the old version, so the file is again
        // recognised as older at the next check.
        if (_migrationOpen)
            _database.rollback();
        _migrationOpen = false;
        logMigrationFailed();
        return;
    }
    if (_migrationOpen)
        _database.commit();
    _migrationOpen = false;
    // Runs after the transaction has ended, for the same reason that foreign_keys was switched off
    // before it began.
    if (executeQueryAndLogIfFailed(QStringLiteral("PRAGMA foreign_keys = on;"))) {
        qCDebug(pavrik).noquote()
            << QStringLiteral("Updating Parameter database schema to version %1 finished!")
                   .arg(SUPPORTED_SCHEMA_VERSION);
        emit schemaVersionUpdateFinished();
    }
}

// Rebuilds the headings in the order of _mColumns, so a heading's position is also its column's
// position.
void ParameterDatabase::setColumnNames()
{
    _columnNames.clear();
    for (const QString &column : _mColumns) {
        // The blank entry keeps the following heading in its place.
        if (column == _mType)
            _columnNames.append(QString());
        else
            _columnNames.append(tr(column.toUtf8().constData()));
    }
}

bool ParameterDatabase::executeQueryAndLogIfFailed(const QString &statement)
{
    return _database.executeQueryAndLogIfFailed(statement);
}
