#include "appdata/applicationdatareplacer.h"
#include "core/database.h"
#include "core/pavriksettings.h"
#include "core/storebackup.h"
#include "core/storefiles.h"
#include "core/userrole.h"
#include "material/materialdatabase.h"
#include "parameter/parameterdatabase.h"
#include "profile/dataproviders.h"
#include "profile/profiledatabase.h"
#include "testsupport/killedchild.h"
#include "testsupport/killsteps.h"
#include "testsupport/testenvironment.h"
#include "tool/tooldatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <cstdio>
#include <memory>

// A factory reset, an import and the put-back of the data in use, each
// killed at every step it takes on the disk: the next start opens the old
// data or the new, never the shipped content in their place, and removes
// what the run left of its own and nothing else.

namespace {

// One store as the tests see its file: the column whose value tells the
// operator's data ("111"), the imported data ("222") and the shipped data
// (anything else) apart.
struct Store
{
    QString name;
    QString table;
    QString column;
    bool resetByImport; // the import page resets it before the worker replaces its file
    QString imported;   // the report line of a replacement
    QString failed;     // and of a failed one
};

const QList<Store> &stores()
{
    static const QList<Store> all = {
        {"ProfileDb", "PROFILES", "length", true, "Profile database imported successfully.\n", "Profile import failed.\n"},
        {"MaterialDb", "MATERIALS", "materialemodule", true, "Material database imported successfully.\n",
         "Material import failed.\n"},
        {"ToolDb", "TOOLS", "width", true, "Tool database imported successfully.\n", "Tool import failed.\n"},
        {"ParameterDb", "PARAMETERS", "Value", false, "Parameter database imported successfully.\n",
         "Parameter import failed.\n"},
    };
    return all;
}

Store storeNamed(const QString &name)
{
    for (const Store &store : stores())
        if (store.name == name)
            return store;
    return {};
}

// The store's own class, opened as the main window opens it at start.
class OpenStore
{
public:
    explicit OpenStore(const QString &name)
    {
        if (name == QLatin1String("ProfileDb"))
            _profiles = std::make_unique<profile::ProfileDatabase>(nullptr);
        else if (name == QLatin1String("MaterialDb"))
            _materials = std::make_unique<MaterialDatabase>(nullptr);
        else if (name == QLatin1String("ToolDb"))
            _tools = std::make_unique<tool::ToolDatabase>();
        else
            _parameters = std::make_unique<ParameterDatabase>(nullptr);
    }
    // Whether it serves its file, as opposed to refusing it.
    bool serves() const
    {
        if (_profiles)
            return _profiles->schemaState() == profile::ProfileDatabase::SchemaState::Current;
        if (_materials)
            return !_materials->refused();
        if (_parameters)
            return !_parameters->newerThanSupported();
        return true;
    }
    void factoryReset()
    {
        if (_profiles)
            _profiles->factoryReset();
        else if (_materials)
            _materials->factoryReset();
        else if (_tools)
            _tools->factoryReset();
        else
            _parameters->factoryReset();
    }
    void closeConnection()
    {
        if (_profiles)
            _profiles->closeConnection();
        else if (_materials)
            _materials->closeConnection();
        else if (_tools)
            _tools->closeConnection();
        else
            _parameters->closeConnection();
    }
    void openConnection()
    {
        if (_profiles)
            _profiles->openConnection();
        else if (_materials)
            _materials->openConnection();
        else if (_tools)
            _tools->openConnection();
        else
            _parameters->openConnection();
    }

private:
    std::unique_ptr<profile::ProfileDatabase> _profiles;
    std::unique_ptr<MaterialDatabase> _materials;
    std::unique_ptr<tool::ToolDatabase> _tools;
    std::unique_ptr<ParameterDatabase> _parameters;
};

// Runs statements on a database file through a connection of the test's own.
bool runOn(const QString &file, const QStringList &statements)
{
    const QString connection = QStringLiteral("tst_killedreplacement");
    bool ran = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        ran = db.open();
        QSqlQuery query(db);
        for (const QString &statement : statements)
            ran = ran && query.exec(statement);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ran;
}

// The column's distinct values, joined: "111" for the operator's data.
QString marker(const QString &file, const Store &store)
{
    if (!QFileInfo(file).isFile())
        return QStringLiteral("<no file>");
    const QString connection = QStringLiteral("tst_killedreplacement");
    QString value = QStringLiteral("<unreadable>");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT group_concat(DISTINCT CAST(%1 AS INTEGER)) FROM %2")
                               .arg(store.column, store.table))
                && query.next())
                value = query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return value;
}

// Gives every row of the store's table the marker; the parameter store,
// empty when new, gets one row.
bool mark(const QString &file, const Store &store, const QString &value)
{
    QStringList statements;
    if (store.name == QLatin1String("ParameterDb"))
        statements << QStringLiteral("INSERT OR REPLACE INTO PARAMETERS VALUES (907, 'length', 0, 0, 99999, 2, 0)");
    statements << QStringLiteral("UPDATE %1 SET %2 = %3").arg(store.table, store.column, value);
    return runOn(file, statements);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool copyFolder(const QString &from, const QString &to)
{
    QDir(to).removeRecursively();
    if (!QDir().mkpath(to))
        return false;
    const QStringList names = QDir(from).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (!QFile::copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name))
            return false;
    }
    return true;
}

// Files beside the stores that are not the program's: they must outlive
// every start.
const QStringList c_unrelated = {"notes.txt", "ProfileDb.mine", "MaterialDb.import-notes", "ToolDb_bck",
                                 "ParameterDb.previous.old"};

} // namespace

class tst_KilledReplacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void killedRunLeavesOldOrNewData_data();
    void killedRunLeavesOldOrNewData();
    void startPutsCutShortRunsDataBack_data();
    void startPutsCutShortRunsDataBack();
    void previousDataWaitingToGoBackAreNeverReplaced();
    void journalOfTheDataSetAsideNeverReachesTheDataPutBack();

private:
    QString databaseFolder() const { return _dir->path() + QStringLiteral("/database"); }
    QString source() const { return _dir->path() + QStringLiteral("/stick/") + _store.name; }
    QString live() const { return databaseFolder() + QLatin1Char('/') + _store.name; }
    // The store made, the operator's data in it, an exported file of it on
    // the stick, unrelated files beside it.
    bool prepare(const QString &storeName);
    // The run the child makes of it, by its name; the child's exit code.
    int work(const QString &scenario);
    // What the files hold after the next start has opened the store.
    QString afterStart(QString *problem);

    std::unique_ptr<QTemporaryDir> _dir;
    Store _store;
};

void tst_KilledReplacement::initTestCase()
{
#ifndef Q_OS_LINUX
    QSKIP("the child is killed at its steps through Linux's ptrace");
#endif
    testsupport::isolateStandardPaths();
}

void tst_KilledReplacement::init()
{
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
    PavrikSettings settings;
    settings.setDatabaseDirectory(databaseFolder());
    settings.setRole(dx_core::UserRole::SUPERVISOR);
}

void tst_KilledReplacement::cleanup()
{
    _dir->setAutoRemove(!QTest::currentTestFailed());
    _dir.reset();
    PavrikSettings().setRole(dx_core::UserRole::USER);
}

bool tst_KilledReplacement::prepare(const QString &storeName)
{
    _store = storeNamed(storeName);
    {
        OpenStore made(_store.name);
    }
    if (!QDir().mkpath(QFileInfo(source()).path()) || !QFile::copy(live(), source()) || !mark(live(), _store, "111")
        || !mark(source(), _store, "222"))
        return false;
    for (const QString &name : c_unrelated) {
        QFile file(databaseFolder() + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write("not the program's: " + name.toUtf8()) <= 0)
            return false;
    }
    return marker(live(), _store) == QLatin1String("111") && marker(source(), _store) == QLatin1String("222");
}

int tst_KilledReplacement::work(const QString &scenario)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // What a killed child leaves in its temporary folder goes with the case.
    const QString temporary = _dir->path() + QStringLiteral("/tmp");
    if (!QDir().mkpath(temporary))
        return 2;
    qputenv("TMPDIR", QFile::encodeName(temporary));
    OpenStore store(_store.name);
    testsupport::KillSteps::startCounting();
    if (scenario == QLatin1String("reset")) {
        store.factoryReset();
        return 0;
    }
    // As the first-run configuration resets: a copy of the stores first.
    if (scenario == QLatin1String("reset with its copy")) {
        QString folder;
        QString error;
        if (!StoreBackup::keep(databaseFolder(), {live()}, &folder, &error) || folder.isEmpty())
            return 7;
        store.factoryReset();
        return 0;
    }
    // As the import page runs it: checked, copied aside and reset on the
    // GUI thread, replaced on the worker, reopened.
    QString report;
    if (ApplicationDataReplacer::usablePaths({source()}, report) != QList<QString>{source()})
        return 3;
    QList<ApplicationDataReplacer::Target> kept;
    if (_store.resetByImport) {
        if (!ApplicationDataReplacer::keepPrevious(source(), report))
            return 4;
        kept << ApplicationDataReplacer::targetOf(source());
        store.factoryReset();
    }
    store.closeConnection();
    // The stick pulled after the checks: the data in use go back.
    if (scenario == QLatin1String("failed import") && !QFile::remove(source()))
        return 5;
    ApplicationDataReplacer replacer(DataProviders(), {source()});
    replacer.setKept(kept);
    report += replacer.startImport();
    store.openConnection();
    const QString expected = scenario == QLatin1String("import")
                                 ? _store.imported
                                 : _store.failed + QStringLiteral("The previous data were kept.\n");
    if (report == expected)
        return 0;
    // The parent reads it in the test's output.
    std::fprintf(stderr, "The child's report: %s\n", qUtf8Printable(report));
    return 6;
}

QString tst_KilledReplacement::afterStart(QString *problem)
{
    // As the main window starts.
    StoreBackup::removeUnfinished(databaseFolder());
    {
        OpenStore start(_store.name);
        if (!start.serves())
            *problem = QStringLiteral("the store refuses its file");
    }
    // A copy the reset kept is whole, or not there.
    const QStringList folders = QDir(databaseFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &folder : folders) {
        const QString copy = databaseFolder() + QLatin1Char('/') + folder + QLatin1Char('/') + _store.name;
        if (!QRegularExpression(QStringLiteral("^backup-\\d{8}-\\d{6}(-\\d+)?$")).match(folder).hasMatch()
            || marker(copy, _store) != QLatin1String("111"))
            *problem += QStringLiteral(" the folder %1 holds %2").arg(folder, marker(copy, _store));
    }
    QStringList expected = {_store.name};
    expected << c_unrelated;
    // The copy of the data before the last replacement may stay at hand.
    const QString previous = storefiles::previousPath(_store.name);
    QStringList found = QDir(databaseFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    found.removeAll(previous);
    expected.sort();
    found.sort();
    if (found != expected)
        *problem += QStringLiteral(" the folder holds ") + found.join(QLatin1Char(' '));
    for (const QString &name : c_unrelated) {
        if (contentOf(databaseFolder() + QLatin1Char('/') + name) != "not the program's: " + name.toUtf8())
            *problem += QStringLiteral(" ") + name + QStringLiteral(" changed");
    }
    return marker(live(), _store);
}

void tst_KilledReplacement::killedRunLeavesOldOrNewData_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("scenario");
    // The operator's data, the imported data, the store's shipped data;
    // "" for the parameter store's empty table.
    QTest::addColumn<QStringList>("allowed");
    for (const Store &store : stores()) {
        const QByteArray name = store.name.toLatin1();
        QTest::addRow("%s import", name.constData()) << store.name << "import" << QStringList{"111", "222"};
        if (store.resetByImport)
            QTest::addRow("%s import that fails", name.constData())
                << store.name << "failed import" << QStringList{"111"};
        // A factory reset ends with the shipped data, or empty without any.
        QTest::addRow("%s factory reset", name.constData()) << store.name << "reset" << QStringList{"111", "shipped"};
        QTest::addRow("%s factory reset with its copy", name.constData())
            << store.name << "reset with its copy" << QStringList{"111", "shipped"};
    }
}

void tst_KilledReplacement::killedRunLeavesOldOrNewData()
{
    QFETCH(QString, store);
    QFETCH(QString, scenario);
    QFETCH(QStringList, allowed);
    QVERIFY(prepare(store));
    const QString pristine = _dir->path() + QStringLiteral("/pristine");
    QVERIFY(copyFolder(databaseFolder(), pristine));
    const QString stickCopy = source() + QStringLiteral(".pristine");
    QVERIFY(QFile::copy(source(), stickCopy));
    QString problem;
    const QString shipped = [&] {
        QFile::remove(live());
        {
            OpenStore fresh(_store.name);
        }
        return marker(live(), _store);
    }();
    QVERIFY(shipped != QLatin1String("111") && shipped != QLatin1String("222"));
    if (allowed.removeAll(QStringLiteral("shipped")))
        allowed << shipped;

    const testsupport::KillSteps killer(databaseFolder());
    const auto restore = [&] {
        return copyFolder(pristine, databaseFolder()) && (QFile::remove(source()) || true)
               && QFile::copy(stickCopy, source());
    };
    // Run to the end once: the steps to kill at, and the run's own outcome.
    QVERIFY(restore());
    const testsupport::KillSteps::Run whole = killer.run([&] { return work(scenario); });
    QVERIFY2(whole.problem.isEmpty(), qPrintable(whole.problem));
    QCOMPARE(whole.exitCode, 0);
    QVERIFY(!whole.steps.isEmpty());
    const QString finished = afterStart(&problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(finished, scenario == QLatin1String("import")           ? QStringLiteral("222")
                       : scenario.startsWith(QLatin1String("reset")) ? shipped
                                                                     : QStringLiteral("111"));

    const QVector<int> points = testsupport::KillSteps::killPoints(whole.steps);
    for (const int point : points) {
        QVERIFY(restore());
        const testsupport::KillSteps::Run cut = killer.run([&] { return work(scenario); }, point);
        const QByteArray where = testsupport::KillSteps::describeKill(whole.steps, point);
        QVERIFY2(cut.killed && cut.problem.isEmpty(), where + ": " + testsupport::KillSteps::whyNotKilled(cut));
        problem.clear();
        const QString opened = afterStart(&problem);
        QVERIFY2(problem.isEmpty(), where + ":" + problem.toUtf8());
        QVERIFY2(allowed.contains(opened), where + ": the store opens with " + opened.toUtf8());
    }
    qDebug("%s: %d steps, killed at %d of them", qPrintable(scenario), whole.steps.size(), points.size());
}

void tst_KilledReplacement::startPutsCutShortRunsDataBack_data()
{
    QTest::addColumn<QString>("store");
    for (const Store &store : stores()) {
        if (store.resetByImport)
            QTest::addRow("%s", store.name.toLatin1().constData()) << store.name;
    }
}

// Cut short after the reset: the start brings the data back, and the next
// import copies aside the operator's data, not the shipped ones.
void tst_KilledReplacement::startPutsCutShortRunsDataBack()
{
    QFETCH(QString, store);
    QVERIFY(prepare(store));
    {
        OpenStore running(_store.name);
        QString report;
        QVERIFY(ApplicationDataReplacer::keepPrevious(source(), report));
        running.factoryReset();
        running.closeConnection();
    }
    QVERIFY(marker(live(), _store) != QLatin1String("111"));

    QString problem;
    QCOMPARE(afterStart(&problem), QStringLiteral("111"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(!QFileInfo::exists(storefiles::pendingPath(live())));

    OpenStore store2(_store.name);
    QString report;
    QVERIFY(ApplicationDataReplacer::keepPrevious(source(), report));
    store2.factoryReset();
    store2.closeConnection();
    ApplicationDataReplacer replacer(DataProviders(), {source()});
    replacer.setKept({ApplicationDataReplacer::targetOf(source())});
    QCOMPARE(replacer.startImport(), _store.imported);
    store2.openConnection();
    QCOMPARE(marker(live(), _store), QStringLiteral("222"));
    QCOMPARE(marker(storefiles::previousPath(live()), _store), QStringLiteral("111"));
}

// Previous data still waiting to go back (a start that could not move them
// back leaves them so): no import copies the shipped data in use over them,
// and the next start brings them back.
void tst_KilledReplacement::previousDataWaitingToGoBackAreNeverReplaced()
{
    QVERIFY(prepare(QStringLiteral("ProfileDb")));
    const QString previous = storefiles::previousPath(live());
    QVERIFY(QFile::rename(live(), previous));
    QVERIFY(QFile(storefiles::pendingPath(live())).open(QIODevice::WriteOnly));
    QVERIFY(database::Database::installDbFileTo(_store.name, live()));
    const QString shipped = marker(live(), _store);
    QVERIFY(shipped != QLatin1String("111"));

    QString report;
    QVERIFY(!ApplicationDataReplacer::keepPrevious(source(), report));
    QCOMPARE(report, QStringLiteral("Profile import failed.\nThe data in use could not be copied aside first, so "
                                    "nothing was replaced.\n"));
    QCOMPARE(marker(previous, _store), QStringLiteral("111"));
    QCOMPARE(marker(live(), _store), shipped);
    QString problem;
    QCOMPARE(afterStart(&problem), QStringLiteral("111"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// A write into the shipped data, killed while the operator's data wait
// beside them, leaves SQLite's journal of the shipped file: played back
// over the data put back in its place, it would write the shipped file's
// pages into the operator's.
void tst_KilledReplacement::journalOfTheDataSetAsideNeverReachesTheDataPutBack()
{
    QVERIFY(prepare(QStringLiteral("ProfileDb")));
    QVERIFY(QFile::rename(live(), storefiles::previousPath(live())));
    QVERIFY(QFile(storefiles::pendingPath(live())).open(QIODevice::WriteOnly));
    QVERIFY(database::Database::installDbFileTo(_store.name, live()));
    const testsupport::ChildEnd end = testsupport::runInChild([this] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        db.setDatabaseName(live());
        if (!db.open())
            return;
        QSqlQuery query(db);
        // A cache of one page makes SQLite write changed pages into the file
        // before the commit, their old content in the journal.
        if (query.exec(QStringLiteral("PRAGMA cache_size = 1")) && query.exec(QStringLiteral("BEGIN"))
            && query.exec(QStringLiteral("UPDATE %1 SET %2 = 333").arg(_store.table, _store.column))
            && query.exec(QStringLiteral("CREATE TABLE filler(x)"))
            && query.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                                         "INSERT INTO filler SELECT randomblob(3000) FROM n")))
            testsupport::killSelf();
    });
    QVERIFY2(end.killed, end.describe().constData());
    QVERIFY(QFileInfo(live() + QStringLiteral("-journal")).size() > 0);

    QString problem;
    QCOMPARE(afterStart(&problem), QStringLiteral("111"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QString integrity;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(live());
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next());
        integrity = query.value(0).toString();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    QCOMPARE(integrity, QStringLiteral("ok"));
}

QTEST_GUILESS_MAIN(tst_KilledReplacement)
#include "tst_killedreplacement.moc"
