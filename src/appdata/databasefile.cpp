#include "appdata/databasefile.h"

#include "core/pavriklogging.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace databasefile {

namespace {

// A writer may hold the source for a moment; the backup waits that long.
constexpr int BusyTimeoutMs = 5000;

// Closes the connection when it goes out of scope.
class Connection
{
public:
    Connection(const QString &path, int flags)
    {
        _result = sqlite3_open_v2(QFile::encodeName(path).constData(), &_handle, flags, nullptr);
        if (_result == SQLITE_OK)
            sqlite3_busy_timeout(_handle, BusyTimeoutMs);
    }
    ~Connection() { sqlite3_close(_handle); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool isOpen() const { return _result == SQLITE_OK; }
    sqlite3 *handle() const { return _handle; }
    QString error() const
    {
        return _handle ? QString::fromUtf8(sqlite3_errmsg(_handle)) : QString::fromUtf8(sqlite3_errstr(_result));
    }

private:
    sqlite3 *_handle = nullptr;
    int _result = SQLITE_ERROR;
};

int schemaVersion(sqlite3 *handle)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(handle, "PRAGMA schema_version", -1, &statement, nullptr) != SQLITE_OK)
        return -1;
    const int version = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    return version;
}

// The side files SQLite may hold a database's newest content in.
const char *const c_contentSides[] = {"-wal", "-journal"};
const char *const c_allSides[] = {"-wal", "-journal", "-shm"};

bool copyPlainFile(const QString &source, const QString &target)
{
    return QFile::copy(source, target) && QFileInfo(target).size() == QFileInfo(source).size();
}

void removeWithSides(const QString &path)
{
    QFile::remove(path);
    for (const char *side : c_allSides)
        QFile::remove(path + QLatin1String(side));
}

// The first column of the first row, as text; empty when there is none.
QString firstText(sqlite3 *handle, const char *statementText)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(handle, statementText, -1, &statement, nullptr) != SQLITE_OK)
        return QString();
    QString text;
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
        text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return text;
}

} // namespace

bool backup(const QString &source, const QString &target)
{
    auto fail = [&](const QString &why) {
        qCWarning(pavrik).noquote() << "Database" << source << "not copied to" << target << ":" << why;
        QFile::remove(target);
        return false;
    };
    // Read-only and without creating: a missing source must not appear as an
    // empty database.
    if (!QFileInfo(source).isFile())
        return fail(QStringLiteral("there is no such file"));
    Connection from(source, SQLITE_OPEN_READONLY);
    if (!from.isOpen())
        return fail(from.error());
    Connection to(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!to.isOpen())
        return fail(to.error());
    sqlite3_backup *run = sqlite3_backup_init(to.handle(), "main", from.handle(), "main");
    if (!run)
        return fail(to.error());
    const int stepped = sqlite3_backup_step(run, -1);
    const int finished = sqlite3_backup_finish(run);
    if (stepped != SQLITE_DONE)
        return fail(QString::fromUtf8(sqlite3_errstr(stepped)));
    if (finished != SQLITE_OK)
        return fail(to.error());

    // The backup counts the copy's schema cookie on from the empty target's;
    // the stores read their schema version from it, so the copy takes the
    // source's.
    const int version = schemaVersion(from.handle());
    if (version < 0)
        return fail(from.error());
    const QByteArray statement = "PRAGMA schema_version = " + QByteArray::number(version);
    if (sqlite3_exec(to.handle(), statement.constData(), nullptr, nullptr, nullptr) != SQLITE_OK
        || schemaVersion(to.handle()) != version)
        return fail(to.error());
    return true;
}

int schemaVersion(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return -1;
    Connection connection(path, SQLITE_OPEN_READONLY);
    return connection.isOpen() ? schemaVersion(connection.handle()) : -1;
}

QString copyWhole(const QString &source, const QString &target)
{
    auto fail = [&](const QString &why) {
        removeWithSides(target);
        return why;
    };
    removeWithSides(target);
    if (!QFileInfo(source).isFile())
        return QStringLiteral("there is no such file");
    if (!copyPlainFile(source, target))
        return fail(QStringLiteral("it could not be copied"));
    for (const char *side : c_contentSides) {
        const QString from = source + QLatin1String(side);
        if (QFileInfo(from).isFile() && !copyPlainFile(from, target + QLatin1String(side)))
            return fail(QStringLiteral("its %1 file could not be copied").arg(QLatin1String(side)));
    }
    {
        Connection connection(target, SQLITE_OPEN_READWRITE);
        if (!connection.isOpen())
            return fail(connection.error());
        // Reading rolls an interrupted transaction back; leaving the
        // write-ahead mode checkpoints the log into the file and deletes it.
        if (sqlite3_exec(connection.handle(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr)
            != SQLITE_OK)
            return fail(connection.error());
        if (firstText(connection.handle(), "PRAGMA journal_mode = DELETE").compare(QLatin1String("delete"),
                                                                                   Qt::CaseInsensitive)
            != 0)
            return fail(QStringLiteral("it cannot leave its journal mode: ") + connection.error());
    }
    for (const char *side : c_allSides) {
        const QString left = target + QLatin1String(side);
        if (QFileInfo::exists(left) && !QFile::remove(left))
            return fail(QStringLiteral("its %1 file stays beside the copy").arg(QLatin1String(side)));
    }
    return QString();
}

Missing missingOf(const QString &path, const SchemaTables &tables)
{
    Connection connection(path, SQLITE_OPEN_READONLY);
    if (!connection.isOpen())
        return {tables.isEmpty() ? QString() : tables.first().name, QString()};
    for (const SchemaTable &table : tables) {
        sqlite3_stmt *statement = nullptr;
        // table_xinfo would also list hidden columns; the stores read none.
        const QByteArray text = "SELECT name FROM pragma_table_info(?1) WHERE EXISTS (SELECT 1 FROM sqlite_master "
                                "WHERE type = 'table' AND name = ?1 COLLATE NOCASE)";
        if (sqlite3_prepare_v2(connection.handle(), text.constData(), -1, &statement, nullptr) != SQLITE_OK)
            return {table.name, QString()};
        const QByteArray name = table.name.toUtf8();
        sqlite3_bind_text(statement, 1, name.constData(), name.size(), SQLITE_TRANSIENT);
        QStringList held;
        while (sqlite3_step(statement) == SQLITE_ROW)
            held << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        if (held.isEmpty())
            return {table.name, QString()};
        for (const QString &column : table.columns) {
            if (!held.contains(column, Qt::CaseInsensitive))
                return {table.name, column};
        }
    }
    return {};
}

QStringList activeObjects(const QString &path)
{
    Connection connection(path, SQLITE_OPEN_READONLY);
    if (!connection.isOpen())
        return {};
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(connection.handle(),
                           "SELECT type || ' ' || name FROM sqlite_master WHERE type IN ('trigger', 'view') "
                           "ORDER BY type, name",
                           -1, &statement, nullptr)
        != SQLITE_OK)
        return {connection.error()};
    QStringList objects;
    while (sqlite3_step(statement) == SQLITE_ROW)
        objects << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return objects;
}

QString check(const QString &path, const QString &table)
{
    if (!QFileInfo(path).isFile())
        return QStringLiteral("there is no such file");
    Connection connection(path, SQLITE_OPEN_READONLY);
    if (!connection.isOpen())
        return connection.error();

    // quick_check reads every page: a truncated or damaged file fails here,
    // not later in the store.
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(connection.handle(), "PRAGMA quick_check", -1, &statement, nullptr) != SQLITE_OK)
        return connection.error();
    QString verdict;
    const int stepped = sqlite3_step(statement);
    if (stepped == SQLITE_ROW)
        verdict = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    if (stepped != SQLITE_ROW)
        return connection.error();
    if (verdict != QLatin1String("ok"))
        return verdict;

    statement = nullptr;
    if (sqlite3_prepare_v2(connection.handle(), "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1",
                           -1, &statement, nullptr)
        != SQLITE_OK)
        return connection.error();
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(statement, 1, name.constData(), name.size(), SQLITE_TRANSIENT);
    const int found = sqlite3_step(statement);
    sqlite3_finalize(statement);
    if (found == SQLITE_ROW)
        return QString();
    if (found == SQLITE_DONE)
        return QStringLiteral("it has no table %1").arg(table);
    return connection.error();
}

} // namespace databasefile
