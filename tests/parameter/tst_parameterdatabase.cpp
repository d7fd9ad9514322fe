#include "parameter/parameterdatabase.h"

#include "core/pavriksettings.h"
#include "testsupport/testenvironment.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <memory>

namespace {

// A second connection on the store's file, to look at it from outside.
class Probe
{
public:
    explicit Probe(const QString &file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        db.setDatabaseName(file);
        db.open();
    }
    ~Probe() { QSqlDatabase::removeDatabase(name()); }

    bool exec(const QString &statement) const
    {
        QSqlQuery query(QSqlDatabase::database(name()));
        const bool ok = query.exec(statement);
        if (!ok)
            qWarning() << query.lastError().text();
        return ok;
    }
    QVariant scalar(const QString &statement) const
    {
        QSqlQuery query(QSqlDatabase::database(name()));
        if (!query.exec(statement) || !query.next())
            return QVariant();
        return query.value(0);
    }
    void close() { QSqlDatabase::database(name()).close(); }

private:
    static QString name() { return QStringLiteral("probe"); }
};

ParameterDescriptor descriptor(double number, double value, bool locked = false)
{
    return ParameterDescriptor(number, QStringLiteral("stored name"), value, -1000, 1000,
                               ParameterType(ParameterType::LENGTH), locked);
}

} // namespace

class tst_ParameterDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyFolderGetsTable();
    void writeReplacesAndNamesComeFromTheTable();
    void lockedValueIsStored();
    void setIsWrittenAllOrNone();
    void olderSchemaMigratesThroughTheHandshake();
    void freshFileMigratesAtTheFirstCheck();
    void currentVersionIsLeftAlone();
    void migrationFailureKeepsTheOldTable();
    // Last: it asks the application to quit.
    void newerVersionIsRefused();

private:
    QString file() const { return _dir->filePath(QStringLiteral("ParameterDb")); }
    void createOldStore(int version);

    std::unique_ptr<testsupport::CaseDir> _dir;
};

void tst_ParameterDatabase::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ParameterDatabase::init()
{
    _dir = std::make_unique<testsupport::CaseDir>();
    PavrikSettings().setDatabaseDirectory(_dir->path());
}

void tst_ParameterDatabase::cleanup()
{
    _dir.reset();
}

void tst_ParameterDatabase::createOldStore(int version)
{
    Probe probe(file());
    QVERIFY(probe.exec(QStringLiteral("CREATE TABLE PARAMETERS (Number DOUBLE, Name TEXT NOT NULL, "
                                      "Value DOUBLE, Minimum DOUBLE, Maximum DOUBLE, Type INTEGER "
                                      "NOT NULL, PRIMARY KEY (Number));")));
    QVERIFY(
        probe.exec(QStringLiteral("INSERT INTO PARAMETERS VALUES (101, 'old', 1.5, -5, 5, 2)")));
    QVERIFY(probe.exec(
        QStringLiteral("INSERT INTO PARAMETERS VALUES (903.13, 'old bit', 1, 0, 1, 5)")));
    QVERIFY(probe.exec(QStringLiteral("PRAGMA schema_version = %1;").arg(version)));
    probe.close();
}

void tst_ParameterDatabase::emptyFolderGetsTable()
{
    ParameterDatabase store;
    QVERIFY(QFile::exists(file()));
    QVERIFY(store.parameters().isEmpty());
    QCOMPARE(store.columnNames(),
             (QStringList{"Number", "Name", "Value", "Minimum", "Maximum", "", "ValueLocked"}));

    Probe probe(file());
    QCOMPARE(probe
                 .scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = "
                                        "'PARAMETERS'"))
                 .toInt(),
             1);
    QCOMPARE(probe.scalar(QStringLiteral("PRAGMA schema_version;")).toInt(), 1);
}

void tst_ParameterDatabase::writeReplacesAndNamesComeFromTheTable()
{
    ParameterDatabase store;
    QVERIFY(store.setParameter(descriptor(101, 1.5)));
    QVERIFY(store.setParameter(descriptor(101, 2.5)));
    ParameterDescriptor withQuote = descriptor(930.07, 1);
    withQuote.setName(QStringLiteral("O'Neil; DROP TABLE PARAMETERS"));
    QVERIFY(store.setParameter(withQuote));

    const ParameterContainer all = store.parameters();
    QCOMPARE(all.keyList(), (QList<double>{101, 930.07}));
    QCOMPARE(all.get(101).getValueAsPrimitiveType(), 2.5);
    QCOMPARE(all.get(101).getValueAsMachineType(), 25000);
    QCOMPARE(all.get(101).getName(), QStringLiteral("Reference point"));
    QCOMPARE(all.get(930.07).getName(), QStringLiteral("BB adjustment left"));
    QCOMPARE(all.get(101).getValueMinAsPrimitiveType(), -1000.0);
    QCOMPARE(all.get(101).getType().asEnum(), ParameterType::LENGTH);

    ParameterDescriptor found;
    QVERIFY(store.parameter(QStringLiteral("O'Neil; DROP TABLE PARAMETERS"), found));
    QCOMPARE(found.getNo(), 930.07);
    QVERIFY(!store.parameter(QString(), found));
    QVERIFY(!store.parameter(QStringLiteral("nobody"), found));
    ParameterDescriptor untouched = descriptor(5, 5);
    QVERIFY(!store.parameter(102.0, untouched));
    QCOMPARE(untouched.getNo(), 5.0);
}

void tst_ParameterDatabase::lockedValueIsStored()
{
    ParameterDatabase store;
    QVERIFY(store.setParameter(ParameterDescriptor(102, QString(), 135, 0, 180,
                                                   ParameterType(ParameterType::ANGLE), true)));
    ParameterDescriptor read;
    QVERIFY(store.parameter(102.0, read));
    QVERIFY(read.valueLocked());
    QCOMPARE(read.getValueAsPrimitiveType(), 135.0);
}

void tst_ParameterDatabase::setIsWrittenAllOrNone()
{
    const QList<ParameterDescriptor> set = {descriptor(101, 1.5), descriptor(304, 20, true), descriptor(930.07, 1)};
    const auto rows = [](const QString &file) {
        Probe probe(file);
        QStringList found;
        QSqlQuery query(QSqlDatabase::database(QStringLiteral("probe")));
        if (!query.exec(QStringLiteral("SELECT * FROM PARAMETERS ORDER BY Number")))
            return found;
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < query.record().count(); ++i)
                fields << query.value(i).toString();
            found << fields.join(QLatin1Char('|'));
        }
        return found;
    };

    // One by one in one folder, as a set in another: the same rows.
    {
        ParameterDatabase store;
        for (const ParameterDescriptor &parameter : set)
            QVERIFY(store.setParameter(parameter));
    }
    const QStringList oneByOne = rows(file());
    QCOMPARE(oneByOne.size(), 3);
    const testsupport::CaseDir other;
    PavrikSettings().setDatabaseDirectory(other.path());
    const QString otherFile = other.filePath(QStringLiteral("ParameterDb"));
    ParameterDatabase store;
    QVERIFY(store.setParameters(set));
    QCOMPARE(rows(otherFile), oneByOne);

    // A write refused in the middle of a set leaves every row as it was.
    {
        Probe probe(otherFile);
        QVERIFY(probe.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON PARAMETERS WHEN NEW.Number = 500 "
                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    }
    QTest::ignoreMessage(QtCriticalMsg, "Database query failed!");
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Query was: REPLACE INTO PARAMETERS"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^The last error was: refused"));
    QVERIFY(!store.setParameters({descriptor(101, 9), descriptor(500, 1), descriptor(930.13, 1)}));
    QCOMPARE(rows(otherFile), oneByOne);
    QVERIFY(store.setParameters({}));
    QCOMPARE(rows(otherFile), oneByOne);
}

void tst_ParameterDatabase::olderSchemaMigratesThroughTheHandshake()
{
    createOldStore(2);
    ParameterDatabase store;
    // Rows without the ValueLocked column do not read.
    QVERIFY(store.parameters().isEmpty());

    QSignalSpy finished(&store, &ParameterDatabase::schemaVersionUpdateFinished);
    int requests = 0;
    connect(&store, &ParameterDatabase::parameterInitializationRequested, this, [&]() {
        ++requests;
        // The re-initialisation writes while the migration is open.
        QVERIFY(store.parameters().exists(101));
        QVERIFY(store.setParameter(descriptor(304, 20)));
        QVERIFY(store.setParameter(descriptor(101, 2.0)));
        store.finalizeUpdateSchemaVersion();
    });
    store.checkDatabaseVersion();
    QCOMPARE(requests, 1);
    QCOMPARE(finished.count(), 1);

    QVERIFY(QFile::exists(file() + QStringLiteral("3")));
    // Everything is committed: read it back over a fresh connection.
    store.closeConnection();
    store.openConnection();
    const ParameterContainer all = store.parameters();
    QCOMPARE(all.keyList(), (QList<double>{101, 304, 903.13}));
    QCOMPARE(all.get(101).getValueAsPrimitiveType(), 2.0);
    QCOMPARE(all.get(903.13).getValueAsPrimitiveType(), 1.0);
    QCOMPARE(all.get(903.13).getType().asEnum(), ParameterType::BOOL);
    QVERIFY(!all.get(903.13).valueLocked());

    Probe probe(file());
    QCOMPARE(probe.scalar(QStringLiteral("PRAGMA schema_version;")).toInt(), 4);
    QCOMPARE(probe
                 .scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = "
                                        "'PARAMETERS_old'"))
                 .toInt(),
             0);
}

void tst_ParameterDatabase::freshFileMigratesAtTheFirstCheck()
{
    ParameterDatabase store;
    QSignalSpy finished(&store, &ParameterDatabase::schemaVersionUpdateFinished);
    connect(&store, &ParameterDatabase::parameterInitializationRequested, &store,
            &ParameterDatabase::finalizeUpdateSchemaVersion);
    store.checkDatabaseVersion();
    QCOMPARE(finished.count(), 1);
    Probe probe(file());
    QCOMPARE(probe.scalar(QStringLiteral("PRAGMA schema_version;")).toInt(), 4);
    probe.close();

    // The end of a first-run configuration finalises again without a migration.
    store.finalizeUpdateSchemaVersion();
    QCOMPARE(finished.count(), 2);
    QVERIFY(store.setParameter(descriptor(101, 1)));
    QCOMPARE(store.parameters().size(), 1);
}

void tst_ParameterDatabase::currentVersionIsLeftAlone()
{
    {
        Probe probe(file());
        QVERIFY(probe.exec(QStringLiteral("CREATE TABLE x (a INTEGER)")));
        QVERIFY(probe.exec(QStringLiteral("PRAGMA schema_version = 3;")));
    }
    ParameterDatabase store; // creates PARAMETERS: version 4
    QSignalSpy requested(&store, &ParameterDatabase::parameterInitializationRequested);
    store.checkDatabaseVersion();
    QCOMPARE(requested.count(), 0);
}

void tst_ParameterDatabase::migrationFailureKeepsTheOldTable()
{
    createOldStore(2);
    {
        // A leftover table of the old name makes the rename fail.
        Probe probe(file());
        QVERIFY(probe.exec(QStringLiteral("CREATE TABLE PARAMETERS_old (a INTEGER)")));
        QVERIFY(probe.exec(QStringLiteral("PRAGMA schema_version = 2;")));
    }
    ParameterDatabase store;
    QSignalSpy requested(&store, &ParameterDatabase::parameterInitializationRequested);
    QTest::ignoreMessage(QtCriticalMsg, "Database query failed!");
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Query was: ALTER TABLE"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^The last error was: "));
    QTest::ignoreMessage(QtCriticalMsg, "Updating Parameter database schema to version 4 failed.");
    store.checkDatabaseVersion();
    QCOMPARE(requested.count(), 0);

    Probe probe(file());
    QCOMPARE(probe.scalar(QStringLiteral("PRAGMA schema_version;")).toInt(), 2);
    QCOMPARE(
        probe.scalar(QStringLiteral("SELECT Value FROM PARAMETERS WHERE Number = 101")).toDouble(),
        1.5);
}

void tst_ParameterDatabase::newerVersionIsRefused()
{
    {
        ParameterDatabase store;
        QVERIFY(store.setParameter(descriptor(101, 1)));
    }
    {
        Probe probe(file());
        QVERIFY(probe.exec(QStringLiteral("PRAGMA schema_version = 7;")));
    }
    QFile original(file());
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();

    ParameterDatabase store;
    QSignalSpy requested(&store, &ParameterDatabase::parameterInitializationRequested);
    QSignalSpy finished(&store, &ParameterDatabase::schemaVersionUpdateFinished);
    QTest::ignoreMessage(QtCriticalMsg, "The schema version of the parameter database is higher "
                                        "than the supported version.");
    QTest::ignoreMessage(QtCriticalMsg, "Current: 7");
    QTest::ignoreMessage(QtCriticalMsg, "Supported: 4");
    QTest::ignoreMessage(
        QtCriticalMsg, "The current version of Pavrik is not suitable to run with this database!");
    store.checkDatabaseVersion();
    QCOMPARE(requested.count(), 0);
    QCOMPARE(finished.count(), 0);
    store.closeConnection();

    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), before);
    QVERIFY(!QFile::exists(file() + QStringLiteral("3")));

    // The quit is queued, so it also ends a program whose loop starts later.
    QEventLoop loop;
    QTimer::singleShot(5000, &loop, [&loop]() { loop.exit(1); });
    QCOMPARE(loop.exec(), 0);
}

QTEST_GUILESS_MAIN(tst_ParameterDatabase)
#include "tst_parameterdatabase.moc"
