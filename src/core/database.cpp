/*
 * Ties one SQLite file to a named connection in Qt's registry, installs the file from a built-in
 * copy if there is one, and runs statements on it. The connection name and file path in Impl are
 * what the methods share. Statements fetch the connection through database(), which reopens a
 * closed one by way of openDatabase(), where foreign keys are switched on. The main constructor
 * settles leftovers, then open() closes, installs, registers and opens in that order; init() is a
 * later call that creates, fills and updates the tables. Failures are logged and come back as
 * false or an empty list.
 */
#include "core/database.h"

#include "core/pavriklogging.h"
#include "core/pavriksettings.h"
#include "core/statementbuilder.h"
#include "core/storefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace database {

namespace {

const QString resourceFolder = QStringLiteral(":/User/resources/user/");
const QString driverName = QStringLiteral("QSQLITE");
// SQLite keeps this setting per connection and not in the file, so it has to run again after each
// opening.
const QString foreignKeysOn = QStringLiteral("PRAGMA foreign_keys = ON");
constexpr QFileDevice::Permissions databasePermissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup;

// Like the three helpers below, it passes the text as an argument to "%s", so a percent sign in a
// logged statement, as in LIKE 'a%', is not read as a format directive.
void logDebug(const QString &text)
{
    qCDebug(pavrik, "%s", qUtf8Printable(text));
}

void logInfo(const QString &text)
{
    qCInfo(pavrik, "%s", qUtf8Printable(text));
}

void logWarning(const QString &text)
{
    qCWarning(pavrik, "%s", qUtf8Printable(text));
}

void logCritical(const QString &text)
{
    qCCritical(pavrik, "%s", qUtf8Printable(text));
}

// Runs statement on query, checking first what QSqlQuery would only warn
// about on the console; error receives the reason on failure.
bool execute(const QSqlDatabase &db, QSqlQuery &query, const QString &statement, QString *error)
{
    // error must not be null: the failure paths write through it, while success leaves it
    // untouched.
    if (!db.isOpen()) {
        const QString reason = db.lastError().text().trimmed();
        *error = reason.isEmpty() ? QStringLiteral("Database not open") : reason;
        return false;
    }
    if (statement.trimmed().isEmpty()) {
        *error = QStringLiteral("Empty statement");
        return false;
    }
    if (!query.exec(statement)) {
        *error = query.lastError().text();
        return false;
    }
    return true;
}

bool execute(const QSqlDatabase &db, QSqlQuery &query, const QString &statement)
{
    QString error;
    return execute(db, query, statement, &error);
}

// Whether "SELECT 1 FROM table WHERE condition" gives a row.
bool selectsRow(const QSqlDatabase &db, const QString &table, const QString &condition)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Table and condition are joined in as they stand, so quoting is up to the caller: table t,
    // column id and number 7 run as SELECT 1 FROM t WHERE id=7. A failed query gives false just
    // like a missing row; only the log tells them apart.
    if (!execute(db, query, QLatin1String("SELECT 1 FROM ") + table + QLatin1String(" WHERE ") + condition)) {
        logCritical(QLatin1String("Database query 'SELECT 1 FROM' ") + table + QLatin1String(" not successful!"));
        return false;
    }
    return query.next();
}

// Whether path holds an installed store: a file with content that can be
// read. A start on a full disk leaves empty files behind, and SQLite would
// open them as databases without tables.
bool isInstalled(const QFileInfo &info)
{
    return info.exists() && info.size() > 0 && info.isReadable();
}

// Writes a built-in database to target through a temporary file renamed into
// place, so a full disk leaves the previous file (or none) and never half a
// database; the result is the owner- and group-writable file the stores
// expect.
bool copyFromResources(const QString &source, const QString &target)
{
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder)) {
        logCritical(QLatin1String("Could not create path ") + folder);
        return false;
    }
    QFile in(source);
    // The temporary file lies beside the target because a rename cannot cross file systems. Until
    // setAutoRemove(false) below, each early return lets the destructor delete it.
    QTemporaryFile out(info.absoluteFilePath() + QLatin1String(".install-XXXXXX"));
    const QByteArray content = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    // A write cut short by a full disk can pass unnoticed until the file's
    // real size is asked for.
    const bool written = !content.isEmpty() && out.open() && out.write(content) == content.size() && out.flush()
            && QFileInfo(out.fileName()).size() == content.size();
    // std::rename() replaces an existing target on POSIX systems; QFile::rename() would refuse to.
    if (!written || std::rename(QFile::encodeName(out.fileName()).constData(),
                             QFile::encodeName(info.absoluteFilePath()).constData())
                != 0) {
        logCritical(QLatin1String("Could not copy database file to path ") + info.absoluteFilePath());
        return false;
    }
    // The rights have to be widened because QTemporaryFile creates its file for the owner alone.
    // If that fails, the copy is still complete and counts as installed.
    out.setAutoRemove(false);
    if (!QFile::setPermissions(target, databasePermissions))
        logWarning(QLatin1String("Could not set access rights for  database ") + info.absoluteFilePath());
    return true;
}

} // namespace

struct Database::Impl
{
    QString _connectionName;
    QString _filePath;
    QString _resourcePackageName;
    QString _resourcePath;
    QStringList _tableNames;
    // The file this store installs from its built-in copy; SQLite must
    // never create it empty.
    QString _installedPath;
    bool _initializeFromResources = false;
    bool _reopening = false;
};

Database::Database(QObject *parent)
    : QObject(parent)
    , _d(std::make_unique<Impl>())
{
}

Database::Database(const QString &name, const QString &resourcePackage, const QStringList &tableNames,
                   QObject *parent)
    : Database(parent)
{
    const PavrikSettings settings;
    _d->_connectionName = name;
    // The name serves as both file name and connection name. Two live objects of the same name
    // would share one registry entry, and the open() of the second would close the connection of
    // the first.
    _d->_filePath = settings.databaseDirectory() + QLatin1Char('/') + name;
    _d->_resourcePackageName = resourcePackage;
    _d->_resourcePath = settings.distributionDirectory() + QLatin1Char('/') + resourcePackage;
    _d->_tableNames = tableNames;
    // Stays empty for a store without a built-in copy; openDatabase() then lets SQLite create the
    // file.
    if (QFileInfo::exists(resourceFolder + name))
        _d->_installedPath = _d->_filePath;
    // A replacement that a kill cut short left the data in use beside the
    // file, or its temporaries; the store opens the data, never the run's
    // half-way state.
    (void)storefiles::settle(_d->_filePath);
    (void)open(false); // a failure is logged; every later statement reports it again
}

Database::Database(const QString &filePath, const QString &connectionName, const QString &unused,
                   const QStringList &tableNames, QObject *parent)
    : Database(parent)
{
    Q_UNUSED(unused)
    _d->_connectionName = connectionName;
    _d->_filePath = filePath;
    _d->_tableNames = tableNames;
    // Unlike the constructor above, this one neither settles nor installs anything: the file is
    // opened as it stands, and SQLite creates a missing one. The connection must be registered
    // first, since createDbConnection() only looks it up by name.
    QSqlDatabase::addDatabase(driverName, _d->_connectionName);
    (void)createDbConnection();
}

Database::~Database()
{
    close();
}

void Database::init(const QString &name, const QString &resourcePackage, const QString &path,
                    bool initializeFromResources, bool replace, const QMap<QString, QString> &options)
{
    // Only initializeFromResources has an effect; the connection and file stay as the constructor
    // set them up. The steps below depend on their order: filling skips tables that do not exist
    // yet, and the update comes last so that it finds them created and filled.
    Q_UNUSED(name)
    Q_UNUSED(resourcePackage)
    Q_UNUSED(path)
    Q_UNUSED(replace)
    Q_UNUSED(options)
    _d->_initializeFromResources = initializeFromResources;
    createDbTables();
    if (_d->_initializeFromResources)
        initializeDbTablesFromResource();
    updateDbTables();
    emit databaseChanged();
}

QStringList Database::getTableNames() const
{
    return _d->_tableNames;
}

QString Database::getName() const
{
    // This is the full file path, as in databaseName(), and not the connection name.
    return _d->_filePath;
}

bool Database::changeConnection(const QString &filePath)
{
    return changeDbConnection(filePath);
}

QStringList Database::selectColumnDistinct(const QString &table, const QString &column)
{
    QStringList values;
    const QSqlDatabase db = database();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!execute(db, query, QLatin1String("SELECT DISTINCT ") + column + QLatin1String(" FROM ") + table)) {
        logCritical(QLatin1String("Database query 'SELECT DISTINCT FROM' ") + table
                    + QLatin1String(" not successful!"));
        return values;
    }
    // toString() turns an SQL NULL into an empty string, so a column holding both NULL and ''
    // gives two empty entries despite DISTINCT.
    while (query.next())
        values.append(query.value(0).toString());
    return values;
}

QList<QSqlRecord> Database::executeQuery(const QString &statement) const
{
    QList<QSqlRecord> records;
    const QSqlDatabase db = database();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    QString error;
    if (!execute(db, query, statement, &error)) {
        logCritical(QStringLiteral("Database query failed!"));
        logCritical(QLatin1String("Query was: ") + statement);
        logCritical(QLatin1String("Last error was: ") + error);
        return records;
    }
    while (query.next())
        records.append(query.record());
    return records;
}

bool Database::dbTableExists(const QString &table) const
{
    const QSqlDatabase db = database();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Views do not match, and the comparison is case-sensitive although SQLite's table names are
    // not: a table created as Users is not found as users.
    if (!execute(db, query,
                 QLatin1String("SELECT name FROM sqlite_master WHERE type='table' AND name =")
                         + StatementBuilder::quoteString(table))) {
        logCritical(QStringLiteral("Database query 'SELECT FROM' not successful!"));
        return false;
    }
    return query.next();
}

bool Database::checkExists(const QString &table, const QString &id, const QString &column)
{
    return idElementExists(table, id, column);
}

bool Database::clear()
{
    bool cleared = true;
    // There is no transaction around the loop, and a failure does not end it: if the second of
    // three tables fails, the first and third are still emptied and the result is false. With
    // foreign keys on, rows that others refer to can block their deletion, so the order of
    // _tableNames matters.
    for (const QString &table : qAsConst(_d->_tableNames)) {
        const QSqlDatabase db = database();
        QSqlQuery query(db);
        const QString start = QLatin1String("Database query 'DELETE FROM' for table '") + table;
        if (execute(db, query, QLatin1String("DELETE FROM ") + table)) {
            logDebug(start + QLatin1String("' successful ..."));
        } else {
            logCritical(start + QLatin1String("' not successful!"));
            cleared = false;
        }
    }
    return cleared;
}

bool Database::changeDbConnection(const QString &filePath)
{
    // The new path is kept even if opening fails, so later statements retry the new file and do
    // not fall back to the previous one.
    _d->_filePath = filePath;
    QSqlDatabase db = QSqlDatabase::database(_d->_connectionName, false);
    db.close();
    db.setDatabaseName(filePath);
    if (!openDatabase())
        return false;
    updateDbTables();
    emit databaseChanged();
    return true;
}

void Database::createDbTables()
{
    for (const QString &table : qAsConst(_d->_tableNames)) {
        if (!dbTableExists(table))
            createDbTable(table);
    }
}

void Database::initializeDbTablesFromResource()
{
    for (const QString &table : qAsConst(_d->_tableNames)) {
        if (!dbTableExists(table))
            continue;
        // Without a transaction SQLite would commit, and sync to disk, after each single insert.
        transaction();
        initializeDbTableFromResource(table);
        commit();
    }
}

void Database::createDbTable(const QString &table)
{
    Q_UNUSED(table)
}

void Database::initializeDbTableFromResource(const QString &table)
{
    // Code here runs inside the caller's transaction and must not begin another, as SQLite does
    // not nest them.
    Q_UNUSED(table)
}

bool Database::idElementExists(const QString &table, int id, const QString &column)
{
    return selectsRow(database(), table, column + QLatin1Char('=') + QString::number(id));
}

bool Database::idElementExists(const QString &table, const QString &id, const QString &column)
{
    return selectsRow(database(), table, column + QLatin1Char('=') + StatementBuilder::quoteString(id));
}

void Database::updateDbTables()
{
}

bool Database::openDatabase()
{
    // The false keeps Qt from opening the connection during the lookup, which would bypass both
    // the check for a missing store and the foreign key statement below.
    QSqlDatabase db = QSqlDatabase::database(_d->_connectionName, false);
    // A store whose installation failed stays closed: SQLite would create an
    // empty file that a later start took for the store.
    const bool missing = !_d->_installedPath.isEmpty() && _d->_filePath == _d->_installedPath
            && !isInstalled(QFileInfo(_d->_filePath));
    if (missing || !db.open()) {
        logCritical(QLatin1String("Opening database '") + _d->_filePath + QLatin1String("' failed!"));
        return false;
    }
    logInfo(QLatin1String("Opening database '") + _d->_filePath + QLatin1String("' successful!"));
    bool foreignKeys = false;
    {
        // The inner block ends the query before db.close() can run, so no active statement is left
        // on the connection.
        QSqlQuery query(db);
        foreignKeys = query.exec(foreignKeysOn);
    }
    if (!foreignKeys) {
        logCritical(QLatin1String("Database query '") + foreignKeysOn + QLatin1String("' not successful!"));
        db.close();
        return false;
    }
    return true;
}

bool Database::open(bool replace)
{
    // The connection goes first, so that SQLite does not hold the file open while it is replaced.
    // It also leaves the registry, which is why it is added again below.
    close();
    // A failed replacement keeps the previous file, which is opened again.
    const bool installed = installDbFile(replace);
    QSqlDatabase::addDatabase(driverName, _d->_connectionName);
    const bool opened = createDbConnection();
    // False does not always mean closed: after a failed replacement the previous file may well be
    // open and usable.
    return installed && opened;
}

bool Database::createDbConnection()
{
    QSqlDatabase db = QSqlDatabase::database(_d->_connectionName, false);
    db.setDatabaseName(_d->_filePath);
    if (!openDatabase())
        return false;
    emit databaseChanged();
    return true;
}

void Database::close()
{
    if (_d->_connectionName.isEmpty() || !QSqlDatabase::contains(_d->_connectionName))
        return;
    {
        // The handle must be gone before removeDatabase(), which otherwise warns that the
        // connection is still in use; hence the block.
        QSqlDatabase db = QSqlDatabase::database(_d->_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(_d->_connectionName);
}

bool Database::transaction()
{
    // The transaction belongs to the open connection. If that is closed before commit(), SQLite
    // rolls the work back, and the connection database() reopens has no transaction.
    return database().transaction();
}

bool Database::commit()
{
    return database().commit();
}

bool Database::rollback()
{
    return database().rollback();
}

bool Database::destroyDbTable(const QString &table)
{
    logDebug(QLatin1String("Destroying table: ") + table + QLatin1String(" ..."));
    const QSqlDatabase db = database();
    QSqlQuery query(db);
    // A table that does not exist counts as success. With foreign keys on, SQLite deletes the rows
    // before the drop, so references from other tables can make it fail.
    if (!execute(db, query, QLatin1String("DROP TABLE IF EXISTS ") + table)) {
        logCritical(QStringLiteral("Database query 'DROP TABLE' not successful!"));
        return false;
    }
    logDebug(QLatin1String("Destroying table: ") + table + QLatin1String(" successful ... "));
    return true;
}

bool Database::executeQueryAndLogIfFailed(const QString &statement)
{
    const QSqlDatabase db = database();
    QSqlQuery query(db);
    QString error;
    if (!execute(db, query, statement, &error)) {
        logCritical(QStringLiteral("Database query failed!"));
        logCritical(QLatin1String("Query was: ") + statement);
        logCritical(QLatin1String("The last error was: ") + error);
        return false;
    }
    return true;
}

bool Database::installDbFile(bool replace)
{
    const QFileInfo info(_d->_filePath);
    // Only the file name decides, not its folder: /data/a.db looks for :/User/resources/user/a.db.
    const QString source = resourceFolder + info.fileName();
    if (!QFileInfo::exists(source)) {
        if (replace && info.exists()) {
            logInfo(QLatin1String("Removing database ") + info.absoluteFilePath());
            if (!QFile::remove(info.absoluteFilePath())) {
                logWarning(QLatin1String("Removing database file ") + info.absoluteFilePath()
                           + QLatin1String(" failed!"));
            }
        }
        // No built-in copy: SQLite creates the file when the connection opens,
        // which it can only do inside an existing folder.
        if (!QDir().mkpath(info.absolutePath())) {
            logCritical(QLatin1String("Could not create path ") + info.absolutePath());
            return false;
        }
        return true;
    }
    // From here on a built-in copy exists. Without replace, a readable file with content is kept,
    // a missing or empty one is installed anew, and one with content that cannot be read is first
    // moved aside.
    if (!replace && isInstalled(info))
        return true;
    if (replace && info.exists()) {
        // The built-in copy takes the file's place in one rename below.
        logInfo(QLatin1String("Removing database ") + info.absoluteFilePath());
    } else if (info.exists()) {
        logWarning(QLatin1String("Database file ") + info.absoluteFilePath()
                   + QLatin1String(" is empty or unreadable; installing the built-in copy."));
        // QFile::rename() does not overwrite, so an "_unreadable" file from an earlier run stops
        // the installation and both files are kept. openDatabase() then finds the store not
        // installed and leaves it closed.
        if (info.size() > 0 && !QFile::rename(info.absoluteFilePath(), info.absoluteFilePath() + QLatin1String("_unreadable")))
            return false;
    }
    logInfo(QLatin1String("Installing database ") + info.fileName() + QLatin1String(" from resources."));
    return copyFromResources(source, info.absoluteFilePath());
}

bool Database::installDbFileTo(const QString &name, const QString &target)
{
    const QString source = resourceFolder + name;
    const QFileInfo info(target);
    // Without a built-in copy the target would only be lost.
    if (!QFileInfo::exists(source)) {
        logCritical(QLatin1String("Could not copy database file to path ") + info.absoluteFilePath());
        return false;
    }
    // The copy replaces an existing target in one rename.
    logInfo(QLatin1String("Installing database ") + name + QLatin1String(" from resources to ")
            + info.absoluteFilePath());
    // This object's own connection is not touched. The target should not be open elsewhere, since
    // on POSIX systems such a connection would go on using the replaced file.
    return copyFromResources(source, info.absoluteFilePath());
}

bool Database::backup(const QString &suffix)
{
    const QString target = _d->_filePath + (suffix.isEmpty() ? QStringLiteral("_bck") : suffix);
    // Keep the previous backup when there is nothing to replace it with.
    if (!QFileInfo::exists(_d->_filePath)) {
        logWarning(QLatin1String("Couldn't create backup of ") + _d->_filePath);
        return false;
    }
    // QFile::copy() does not overwrite, so the previous backup has to go first. The copy takes
    // what is on disk; changes in an open transaction may still be in memory, so commit before
    // calling.
    if (QFileInfo::exists(target))
        QFile::remove(target);
    if (!QFile::copy(_d->_filePath, target)) {
        logWarning(QLatin1String("Couldn't create backup of ") + _d->_filePath);
        return false;
    }
    return true;
}

QString Database::databaseName() const
{
    return _d->_filePath;
}

void Database::setDatabaseName(const QString &filePath)
{
    // Only records the path. An open connection stays on its old file until createDbConnection()
    // hands it the new one; changeDbConnection() does both at once.
    _d->_filePath = filePath;
}

QString Database::resourcePackageName() const
{
    return _d->_resourcePackageName;
}

void Database::setResourcePackageName(const QString &name)
{
    _d->_resourcePackageName = name;
}

QString Database::resourcePath() const
{
    return _d->_resourcePath;
}

QSqlDatabase Database::database() const
{
    QSqlDatabase db = QSqlDatabase::database(_d->_connectionName, false);
    // Qt would reopen a closed connection on its own, without switching
    // foreign keys on; go through openDatabase() instead.
    if (db.isValid() && !db.isOpen() && !_d->_reopening) {
        _d->_reopening = true;
        const_cast<Database *>(this)->openDatabase();
        _d->_reopening = false;
    }
    // db is a handle to the shared connection, so a reopening above shows in it too. If that
    // failed, it is returned closed and execute() reports the reason.
    return db;
}

} // namespace database
