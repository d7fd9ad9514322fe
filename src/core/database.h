#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <memory>

namespace database {

// One SQLite database file on one named Qt SQL connection. Installs the file
// from the built-in copy (":/User/resources/user/<file name>") when missing,
// opens it with foreign keys switched on, runs statements with uniform logging
// of failures to pavrik(), and offers hooks for a subclass to create, fill and
// migrate its tables. Statement texts come from the builder in dbutils.h.
//
// A connection is only ever (re)opened through openDatabase(), so no
// statement can run on a connection without "PRAGMA foreign_keys = ON".
class Database : public QObject
{
    Q_OBJECT

public:
    explicit Database(QObject *parent = nullptr);
    // The store's database: <database folder>/<name>, connection <name>,
    // initial data under <distribution folder>/<resourcePackage>. Settles what
    // a cut-short replacement left beside the file (storefiles::settle), then
    // opens at once.
    Database(const QString &name, const QString &resourcePackage, const QStringList &tableNames,
             QObject *parent = nullptr);
    // Any file under its own connection name; nothing is installed. The third
    // text is not used.
    Database(const QString &filePath, const QString &connectionName, const QString &unused,
             const QStringList &tableNames, QObject *parent = nullptr);
    ~Database() override;

    // initializeFromResources decides whether initializeDbTablesFromResource
    // runs; the other arguments are accepted for the stores' call shape only.
    virtual void init(const QString &name, const QString &resourcePackage, const QString &path,
                      bool initializeFromResources, bool replace,
                      const QMap<QString, QString> &options);
    virtual QStringList getTableNames() const;
    // The database file path.
    virtual QString getName() const;
    virtual bool changeConnection(const QString &filePath);
    virtual QStringList selectColumnDistinct(const QString &table, const QString &column);
    // Every row's record; empty on failure (logged) or when no row came back.
    virtual QList<QSqlRecord> executeQuery(const QString &statement) const;
    virtual bool dbTableExists(const QString &table) const;
    virtual bool checkExists(const QString &table, const QString &id, const QString &column);
    // Empties every listed table; false when any of them failed.
    virtual bool clear();
    virtual bool changeDbConnection(const QString &filePath);
    virtual void createDbTables();
    virtual void initializeDbTablesFromResource();
    virtual void createDbTable(const QString &table);
    virtual void initializeDbTableFromResource(const QString &table);
    virtual bool idElementExists(const QString &table, int id, const QString &column);
    virtual bool idElementExists(const QString &table, const QString &id, const QString &column);
    virtual void updateDbTables();
    // Opens the connection and switches foreign keys on; a connection whose
    // pragma failed is closed again.
    virtual bool openDatabase();

    // Closes, installs (replace: the built-in copy replaces the file),
    // registers and opens the connection; false when installing or opening
    // failed. A store with a built-in copy is never opened on an empty file.
    bool open(bool replace);
    bool createDbConnection();
    // Closes and unregisters the connection; statements fail until open().
    void close();

    bool transaction();
    bool commit();
    bool rollback();

    bool destroyDbTable(const QString &table);
    // For statements without rows; false after logging on failure.
    [[nodiscard]] bool executeQueryAndLogIfFailed(const QString &statement);

    // Installs the built-in copy through a temporary file renamed into place
    // when the file is missing, empty or unreadable, or always with replace;
    // false when it could not, the previous file then stays as it was.
    bool installDbFile(bool replace);
    // Copies the built-in database name to target, replacing it in one rename.
    [[nodiscard]] static bool installDbFileTo(const QString &name, const QString &target);
    // Copies the file to its path + suffix ("_bck" when suffix is empty).
    [[nodiscard]] bool backup(const QString &suffix = QString());

    QString databaseName() const;
    void setDatabaseName(const QString &filePath);
    QString resourcePackageName() const;
    void setResourcePackageName(const QString &name);
    QString resourcePath() const;
    // The open connection; a closed one is reopened through openDatabase().
    QSqlDatabase database() const;

signals:
    void databaseChanged();

private:
    struct Impl;
    std::unique_ptr<Impl> _d;
};

} // namespace database
