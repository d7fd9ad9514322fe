#include "core/database.h"
#include "core/dbutils.h"
#include "core/pavriksettings.h"

#include "testsupport/fulldisk.h"
#include "testsupport/testenvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

using database::Database;
using namespace database;

namespace {

const QString testDb = QStringLiteral("TestDb");
const QString types = QStringLiteral("TYPES");
const QString items = QStringLiteral("ITEMS");
const QString id = QStringLiteral("ID");
const QString name = QStringLiteral("NAME");

constexpr QFileDevice::Permissions permissionBits =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
        | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
        | QFileDevice::ExeOther;

void useDatabaseFolder(const QString &folder)
{
    PavrikSettings settings;
    settings.setDatabaseDirectory(folder);
}

std::unique_ptr<Database> openStore(const QString &folder, const QString &dbName = testDb)
{
    useDatabaseFolder(folder);
    return std::make_unique<Database>(dbName, QStringLiteral("package"), QStringList{types, items});
}

QByteArray fileContent(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

int rowCount(const Database &db, const QString &table)
{
    const QList<QSqlRecord> rows = db.executeQuery(QLatin1String("SELECT COUNT(*) AS N FROM ") + table);
    return rows.isEmpty() ? -1 : rows.first().value(0).toInt();
}

void expectFailedStatement(const QString &statement, const char *errorPrefix = "The last error was: ")
{
    QTest::ignoreMessage(QtCriticalMsg, "Database query failed!");
    QTest::ignoreMessage(QtCriticalMsg, qUtf8Printable(QLatin1String("Query was: ") + statement));
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(QLatin1String(errorPrefix))));
}

// Counts the critical and warning messages while it lives, passing every
// message on to QtTest's own handler.
class MessageCounter
{
public:
    MessageCounter() { s_previous = qInstallMessageHandler(&MessageCounter::handle); s_count = 0; }
    ~MessageCounter() { qInstallMessageHandler(s_previous); }
    int count() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtCriticalMsg || type == QtWarningMsg)
            ++s_count;
        s_previous(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline int s_count = 0;
};

// A store that creates its table through the hooks and counts how often its
// connection was opened.
class CountingStore : public Database
{
public:
    using Database::Database;
    int opened = 0;
    QStringList created;

    bool openDatabase() override
    {
        ++opened;
        return Database::openDatabase();
    }
    void createDbTable(const QString &table) override
    {
        created.append(table);
        QVERIFY(executeQueryAndLogIfFailed(QLatin1String("CREATE TABLE ") + table + QLatin1String(" (ID INTEGER PRIMARY KEY, NAME TEXT)")));
    }
};

} // namespace

class tst_Database : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installsBuiltInCopyIntoMissingFolder();
    void keepsExistingFile();
    void openWithReplaceRestoresBuiltInCopy();
    void withoutBuiltInCopyCreatesEmptyDatabase();
    void foreignKeysAreEnforced();
    void closedConnectionReopensThroughOpenDatabase();
    void failedStatementsAreLogged();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void valueWithNulFailsCleanly();
    void existenceChecks();
    void clearDestroyAndDistinct();
    void transactionRollsBack();
    void backupKeepsNewestCopy();
    void changeConnectionSwitchesFile();
    void installDbFileTo();
    void explicitFileInstallsNothing();
    void corruptFileFailsCleanly();
    void uncreatableFolderFailsCleanly();
    void installIsAllOrNothing_data();
    void installIsAllOrNothing();
};

void tst_Database::initTestCase()
{
    testsupport::isolateStandardPaths();
    // The lines expected here are debug lines, which a build other than
    // Debug writes only where a rule asks for them.
    QLoggingCategory::setFilterRules(QStringLiteral("Pavrik.debug=true"));
    QVERIFY2(QFile::exists(QStringLiteral(":/User/resources/user/TestDb")), "test resource database missing");
}

void tst_Database::installsBuiltInCopyIntoMissingFolder()
{
    testsupport::CaseDir dir;
    const QString folder = dir.filePath(QStringLiteral("a/database"));
    {
        PavrikSettings settings;
        settings.setDistributionDirectory(dir.filePath(QStringLiteral("dist")));
    }
    QTest::ignoreMessage(QtInfoMsg, "Installing database TestDb from resources.");
    const auto db = openStore(folder);

    const QString file = folder + QStringLiteral("/TestDb");
    QCOMPARE(db->getName(), file);
    QCOMPARE(db->databaseName(), file);
    QCOMPARE(db->resourcePath(), dir.filePath(QStringLiteral("dist/package")));
    QCOMPARE(db->resourcePackageName(), QStringLiteral("package"));
    QCOMPARE(db->getTableNames(), QStringList({types, items}));
    QCOMPARE(QFile::permissions(file) & permissionBits,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup);
    QCOMPARE(rowCount(*db, types), 2);
    const QList<QSqlRecord> pragma = db->executeQuery(QStringLiteral("PRAGMA foreign_keys"));
    QCOMPARE(pragma.size(), 1);
    QCOMPARE(pragma.first().value(0).toInt(), 1);
}

void tst_Database::keepsExistingFile()
{
    testsupport::CaseDir dir;
    {
        const auto db = openStore(dir.path());
        QVERIFY(db->executeQueryAndLogIfFailed(QStringLiteral("DELETE FROM ITEMS")));
    }
    const auto db = openStore(dir.path());
    QCOMPARE(rowCount(*db, items), 0);
    QCOMPARE(rowCount(*db, types), 2);
}

void tst_Database::openWithReplaceRestoresBuiltInCopy()
{
    testsupport::CaseDir dir;
    const auto db = openStore(dir.path());
    QVERIFY(db->executeQueryAndLogIfFailed(QStringLiteral("DELETE FROM ITEMS")));
    QSignalSpy changed(db.get(), &Database::databaseChanged);

    QTest::ignoreMessage(QtInfoMsg, qUtf8Printable(QLatin1String("Removing database ") + dir.filePath(testDb)));
    QVERIFY(db->open(true));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(rowCount(*db, items), 1);

    // Reconnecting without replace keeps the data.
    QVERIFY(db->executeQueryAndLogIfFailed(QStringLiteral("DELETE FROM ITEMS")));
    QVERIFY(db->open(false));
    QCOMPARE(rowCount(*db, items), 0);
}

void tst_Database::withoutBuiltInCopyCreatesEmptyDatabase()
{
    testsupport::CaseDir dir;
    const QString folder = dir.filePath(QStringLiteral("fresh/database"));
    useDatabaseFolder(folder);
    CountingStore store(QStringLiteral("ParameterDb"), QStringLiteral("machine"), QStringList{QStringLiteral("PARAMETERS")});
    QVERIFY(QFile::exists(folder + QStringLiteral("/ParameterDb")));
    QVERIFY(!store.dbTableExists(QStringLiteral("PARAMETERS")));

    QSignalSpy changed(&store, &Database::databaseChanged);
    store.init(QString(), QString(), QString(), false, false, {});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(store.created, QStringList{QStringLiteral("PARAMETERS")});
    QVERIFY(store.dbTableExists(QStringLiteral("PARAMETERS")));
    store.createDbTables();
    QCOMPARE(store.created.size(), 1);
}

void tst_Database::foreignKeysAreEnforced()
{
    testsupport::CaseDir dir;
    const auto db = openStore(dir.path());
    const QString statement = replaceInto(items, {QStringLiteral("ID"), QStringLiteral("TYPE")},
                                          StatementValueList{"x", 99});
    expectFailedStatement(statement, "The last error was: FOREIGN KEY constraint failed");
    QVERIFY(!db->executeQueryAndLogIfFailed(statement));
    QCOMPARE(rowCount(*db, items), 1);
}

void tst_Database::closedConnectionReopensThroughOpenDatabase()
{
    testsupport::CaseDir dir;
    useDatabaseFolder(dir.path());
    CountingStore store(testDb, QStringLiteral("package"), QStringList{types});
    QCOMPARE(store.opened, 0); // the constructor opens through the base class

    // Whatever closed the connection (a failed pragma does so), the next
    // statement must not run on a connection Qt reopened without foreign keys.
    QSqlDatabase::database(testDb, false).close();
    const QList<QSqlRecord> pragma = store.executeQuery(QStringLiteral("PRAGMA foreign_keys"));
    QCOMPARE(store.opened, 1);
    QCOMPARE(pragma.size(), 1);
    QCOMPARE(pragma.first().value(0).toInt(), 1);

    QSqlDatabase::database(testDb, false).close();
    QVERIFY(store.transaction());
    QCOMPARE(store.opened, 2);
    QVERIFY(store.rollback());

    // After close() the connection is gone: statements fail until open().
    store.close();
    expectFailedStatement(QStringLiteral("DELETE FROM TYPES"));
    QVERIFY(!store.executeQueryAndLogIfFailed(QStringLiteral("DELETE FROM TYPES")));
    QCOMPARE(store.opened, 2);
    QVERIFY(store.open(false));
    QCOMPARE(store.opened, 3);
    QVERIFY(store.executeQueryAndLogIfFailed(QStringLiteral("DELETE FROM ITEMS")));
}

void tst_Database::failedStatementsAreLogged()
{
    testsupport::CaseDir dir;
    const auto db = openStore(dir.path());

    const QString bad = QStringLiteral("SELECT * FROM MISSING");
    QTest::ignoreMessage(QtCriticalMsg, "Database query failed!");
    QTest::ignoreMessage(QtCriticalMsg, "Query was: SELECT * FROM MISSING");
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Last error was: no such table: MISSING")));
    QVERIFY(db->executeQuery(bad).isEmpty());

    // Two statements in one text are refused as a whole.
    const QString stacked = QStringLiteral("DELETE FROM ITEMS; DELETE FROM TYPES");
    expectFailedStatement(stacked);
    QVERIFY(!db->executeQueryAndLogIfFailed(stacked));
    QCOMPARE(rowCount(*db, items), 1);

    // An empty statement (a builder given unequal lists) fails and is logged.
    const QString empty = update(items, {name}, StatementValueList{1, 2});
    QVERIFY(empty.isEmpty());
    expectFailedStatement(empty);
    QVERIFY(!db->executeQueryAndLogIfFailed(empty));

    // No rows is not a failure.
    MessageCounter counter;
    QVERIFY(db->executeQuery(selectAllFrom(items).whereEquals(id, "none")).isEmpty());
    QCOMPARE(counter.count(), 0);
}

void tst_Database::valuesRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");

    QTest::addRow("quotes") << "O'Neil's \"tool\"" << "O'Neil's \"tool\"";
    QTest::addRow("injection") << "x'); DROP TABLE ITEMS; --" << "x'); DROP TABLE ITEMS; --";
    QTest::addRow("trimmed") << "  padded\t" << "padded";
    QTest::addRow("inner white space") << "a  b\n\nc" << "a  b\n\nc";
    QTest::addRow("german") << QStringLiteral("Nutzlänge ÄÖÜß") << QStringLiteral("Nutzlänge ÄÖÜß");
    QTest::addRow("other scripts") << QStringLiteral("Гибка 折弯 🙂") << QStringLiteral("Гибка 折弯 🙂");
    QTest::addRow("backslash and percent") << "C:\\tmp\\%_" << "C:\\tmp\\%_";
}

void tst_Database::valuesRoundTrip()
{
    QFETCH(QString, value);
    QFETCH(QString, stored);

    testsupport::CaseDir dir;
    const auto db = openStore(dir.path());
    QVERIFY(db->executeQueryAndLogIfFailed(
            replaceInto(items, {id, name, QStringLiteral("TYPE"), QStringLiteral("VALUE"), QStringLiteral("ENABLED")},
                        StatementValueList{value, value, -1, 12.345678, false})));

    const QList<QSqlRecord> rows = db->executeQuery(selectAllFrom(items).whereEquals(id, value));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().value(QStringLiteral("NAME")).toString(), stored);
    QCOMPARE(rows.first().value(QStringLiteral("VALUE")).toDouble(), 12.34568);
    QCOMPARE(rows.first().value(QStringLiteral("ENABLED")).toInt(), 0);
    QVERIFY(db->checkExists(items, value, id));
    QCOMPARE(rowCount(*db, types), 2);
}

void tst_Database::valueWithNulFailsCleanly()
{
    testsupport::CaseDir dir;
    const auto db = openStore(dir.path());
    const QString value = QStringLiteral("before") + QChar(0) + QStringLiteral("') ; DELETE FROM TYPES; --");
    const QString statement = update(items, name, value);

    // SQLite reads the text only up to the NUL, so the literal never ends:
    // the statement is refused as a whole and nothing is written.
    QTest::ignoreMessage(QtCriticalMsg, "Database query failed!");
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Query was: UPDATE ITEMS SET NAME = 'before")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^The last error was: ")));
    QVERIFY(!db->executeQueryAndLogIfFailed(statement));
    QCOMPARE(db->executeQuery(selectFrom(items, name)).first().value(0).toString(), QStringLiteral("Blech"));
    QCOMPARE(rowCount(*db, types), 2);
}

void tst_Database::existenceChecks()
{
    testsupport::CaseDir dir;
    const auto db = openStore(dir.path());

    MessageCounter counter;
    QVERIFY(db->dbTableExists(types));
    QVERIFY(!db->dbTableExists(QStringLiteral("TYPES' OR '1'='1")));
    QVERIFY(!db->dbTableExists(QStringLiteral("NONE")));
    QVERIFY(db->idElementExists(types, -1, id));
    QVERIFY(db->idElementExists(types, 1, id));
    QVERIFY(!db->idElementExists(types, 2, id));
    QVERIFY(db->idElementExists(types, QStringLiteral("Steel"), name));
    QVERIFY(!db->idElementExists(types, QStringLiteral("x' OR '1'='1"), name));
    QVERIFY(db->checkExists(items, QStringLiteral("{6f1c0d52-2b7e-4c1a-9d4e-0a5b3c2d1e0f}"), id));
    QCOMPARE(counter.count(), 0);

    QTest::ignoreMessage(QtCriticalMsg, "Database query 'SELECT 1 FROM' MISSING not successful!");
    QVERIFY(!db->idElementExists(QStringLiteral("MISSING"), 1, id));
    QTest::ignoreMessage(QtCriticalMsg, "Database query 'SELECT 1 FROM' TYPES not successful!");
    QVERIFY(!db->idElementExists(types, QStringLiteral("x"), QStringLiteral("NOCOLUMN")));
}

void tst_Database::clearDestroyAndDistinct()
{
    testsupport::CaseDir dir;
    const auto db = openStore(dir.path());

    QVERIFY(db->executeQueryAndLogIfFailed(QStringLiteral("INSERT INTO TYPES VALUES (2, 'Steel')")));
    QCOMPARE(db->selectColumnDistinct(types, name), QStringList({QStringLiteral("None"), QStringLiteral("Steel")}));
    QTest::ignoreMessage(QtCriticalMsg, "Database query 'SELECT DISTINCT FROM' MISSING not successful!");
    QVERIFY(db->selectColumnDistinct(QStringLiteral("MISSING"), name).isEmpty());

    // TYPES is still referenced by ITEMS while ITEMS is emptied after it: the
    // failure of one table does not stop the others.
    QTest::ignoreMessage(QtDebugMsg, "Database query 'DELETE FROM' for table 'ITEMS' successful ...");
    QTest::ignoreMessage(QtCriticalMsg, "Database query 'DELETE FROM' for table 'TYPES' not successful!");
    QVERIFY(!db->clear());
    QCOMPARE(rowCount(*db, items), 0);
    QCOMPARE(rowCount(*db, types), 3);

    QTest::ignoreMessage(QtDebugMsg, "Destroying table: ITEMS ...");
    QTest::ignoreMessage(QtDebugMsg, "Destroying table: ITEMS successful ... ");
    QVERIFY(db->destroyDbTable(items));
    QVERIFY(!db->dbTableExists(items));
    QTest::ignoreMessage(QtDebugMsg, "Database query 'DELETE FROM' for table 'TYPES' successful ...");
    QTest::ignoreMessage(QtCriticalMsg, "Database query 'DELETE FROM' for table 'ITEMS' not successful!");
    QVERIFY(!db->clear());
    QCOMPARE(rowCount(*db, types), 0);
}

void tst_Database::transactionRollsBack()
{
    testsupport::CaseDir dir;
    const auto db = openStore(dir.path());
    QVERIFY(db->transaction());
    QVERIFY(db->executeQueryAndLogIfFailed(deleteFrom(items)));
    QCOMPARE(rowCount(*db, items), 0);
    QVERIFY(db->rollback());
    QCOMPARE(rowCount(*db, items), 1);
    QVERIFY(db->transaction());
    QVERIFY(db->executeQueryAndLogIfFailed(deleteFrom(items)));
    QVERIFY(db->commit());
    QCOMPARE(rowCount(*db, items), 0);
}

void tst_Database::backupKeepsNewestCopy()
{
    testsupport::CaseDir dir;
    const auto db = openStore(dir.path());
    const QString file = dir.filePath(testDb);

    QVERIFY(db->backup());
    QVERIFY(db->executeQueryAndLogIfFailed(deleteFrom(items)));
    QVERIFY(db->backup(QString()));
    QCOMPARE(fileContent(file + QStringLiteral("_bck")), fileContent(file));
    QVERIFY(db->backup(QStringLiteral(".v11")));
    QCOMPARE(fileContent(file + QStringLiteral(".v11")), fileContent(file));
    // The connection is untouched.
    QCOMPARE(rowCount(*db, items), 0);

    db->setDatabaseName(dir.filePath(QStringLiteral("missing")));
    QTest::ignoreMessage(QtWarningMsg, qUtf8Printable(QLatin1String("Couldn't create backup of ") + dir.filePath(QStringLiteral("missing"))));
    QVERIFY(!db->backup());
}

void tst_Database::changeConnectionSwitchesFile()
{
    testsupport::CaseDir dir;
    const auto db = openStore(dir.path());
    const QString other = dir.filePath(QStringLiteral("other.db"));
    QVERIFY(Database::installDbFileTo(testDb, other));

    QVERIFY(db->executeQueryAndLogIfFailed(deleteFrom(items)));
    QSignalSpy changed(db.get(), &Database::databaseChanged);
    QVERIFY(db->changeConnection(other));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(db->getName(), other);
    QCOMPARE(rowCount(*db, items), 1);
    QCOMPARE(db->executeQuery(QStringLiteral("PRAGMA foreign_keys")).first().value(0).toInt(), 1);
}

void tst_Database::installDbFileTo()
{
    testsupport::CaseDir dir;
    const QString target = dir.filePath(QStringLiteral("sub/copy"));
    QVERIFY(Database::installDbFileTo(testDb, target));
    QCOMPARE(fileContent(target), fileContent(QStringLiteral(":/User/resources/user/TestDb")));
    QCOMPARE(QFile::permissions(target) & permissionBits,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup);

    // Replaces an existing target ...
    QVERIFY(writeFile(target, "old"));
    QVERIFY(Database::installDbFileTo(testDb, target));
    QCOMPARE(fileContent(target), fileContent(QStringLiteral(":/User/resources/user/TestDb")));

    // ... but never removes it for a database that has no built-in copy.
    QVERIFY(writeFile(target, "keep"));
    QTest::ignoreMessage(QtCriticalMsg, qUtf8Printable(QLatin1String("Could not copy database file to path ") + target));
    QVERIFY(!Database::installDbFileTo(QStringLiteral("NoSuchDb"), target));
    QCOMPARE(fileContent(target), QByteArray("keep"));
}

void tst_Database::explicitFileInstallsNothing()
{
    testsupport::CaseDir dir;
    const QString file = dir.filePath(QStringLiteral("TestDb"));
    Database db(file, QStringLiteral("SecondProfileDb"), QString(), QStringList{types});
    QVERIFY(QFile::exists(file));
    QVERIFY(!db.dbTableExists(types));
    QVERIFY(db.resourcePath().isEmpty());
    QVERIFY(db.executeQueryAndLogIfFailed(QStringLiteral("CREATE TABLE T (ID INTEGER)")));
}

void tst_Database::corruptFileFailsCleanly()
{
    testsupport::CaseDir dir;
    const QByteArray garbage = QByteArray("this is not an SQLite database").repeated(200);
    QVERIFY(writeFile(dir.filePath(testDb), garbage));

    // SQLite opens the file lazily: the damage shows at the first statement,
    // which is logged and reported, and the file is left as it was.
    const auto db = openStore(dir.path());
    QTest::ignoreMessage(QtCriticalMsg, "Database query 'SELECT FROM' not successful!");
    QVERIFY(!db->dbTableExists(types));
    expectFailedStatement(QStringLiteral("DELETE FROM ITEMS"), "The last error was: file is not a database");
    QVERIFY(!db->executeQueryAndLogIfFailed(QStringLiteral("DELETE FROM ITEMS")));
    QCOMPARE(fileContent(dir.filePath(testDb)), garbage);
}

void tst_Database::uncreatableFolderFailsCleanly()
{
    testsupport::CaseDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("blocker")), "file"));
    const QString folder = dir.filePath(QStringLiteral("blocker/database"));

    QTest::ignoreMessage(QtInfoMsg, "Installing database TestDb from resources.");
    QTest::ignoreMessage(QtCriticalMsg, qUtf8Printable(QLatin1String("Could not create path ") + folder));
    QTest::ignoreMessage(QtCriticalMsg,
                         qUtf8Printable(QLatin1String("Opening database '") + folder + QLatin1String("/TestDb' failed!")));
    const auto db = openStore(folder);

    QTest::ignoreMessage(QtCriticalMsg,
                         qUtf8Printable(QLatin1String("Opening database '") + folder + QLatin1String("/TestDb' failed!")));
    expectFailedStatement(QStringLiteral("DELETE FROM ITEMS"));
    QVERIFY(!db->executeQueryAndLogIfFailed(QStringLiteral("DELETE FROM ITEMS")));
    QVERIFY(!QFileInfo(folder).exists());
}

// A start on a full disk must not leave a file that later starts take for the
// store, and a reset that cannot write the built-in copy keeps the old file.
void tst_Database::installIsAllOrNothing_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<bool>("replace");
    QTest::addRow("missing file") << QByteArray() << false << false;
    QTest::addRow("0-byte file") << QByteArray("") << false << false;
    QTest::addRow("missing file, full disk") << QByteArray() << true << false;
    QTest::addRow("0-byte file, full disk") << QByteArray("") << true << false;
    QTest::addRow("reset, full disk") << QByteArray("operator data") << true << true;
}

void tst_Database::installIsAllOrNothing()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, fullDisk);
    QFETCH(bool, replace);
    testsupport::CaseDir dir;
    const QString file = dir.filePath(testDb);
    useDatabaseFolder(dir.path());
    if (!before.isNull()) {
        // A store the operator worked with, or the empty file of a full disk.
        if (before.isEmpty()) {
            QVERIFY(writeFile(file, before));
        } else {
            Database store(testDb, QStringLiteral("package"), QStringList{types, items});
            QVERIFY(store.executeQueryAndLogIfFailed(QStringLiteral("DELETE FROM ITEMS")));
        }
    }
    const QByteArray previous = fileContent(file);
    const bool existed = QFileInfo::exists(file);

    {
        const std::unique_ptr<testsupport::FullDisk> full(fullDisk ? new testsupport::FullDisk : nullptr);
        auto store = std::make_unique<Database>(testDb, QStringLiteral("package"), QStringList{types, items});
        if (replace)
            QVERIFY(!store->open(true));
        if (!fullDisk) {
            QCOMPARE(rowCount(*store, types), 2);
            return;
        }
        // Nothing half written, no empty file, the previous file as it was.
        QCOMPARE(QFileInfo::exists(file), existed);
        QCOMPARE(fileContent(file), previous);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), existed ? QStringList{testDb} : QStringList());
        if (replace)
            QCOMPARE(rowCount(*store, items), 0);
    }

    // With the space freed the next start installs the store.
    const auto db = openStore(dir.path());
    QCOMPARE(rowCount(*db, types), 2);
    QCOMPARE(rowCount(*db, items), replace ? 0 : 1);
}

QTEST_GUILESS_MAIN(tst_Database)
#include "tst_database.moc"
