#include "core/settingsfolder.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "testsupport/killsteps.h"
#include "testsupport/testenvironment.h"

#include <QLockFile>
#include <QtTest>

#include <memory>

// Every write of the settings file killed at each of its steps on the disk,
// as kill -9 or a power cut would stop it: the next start reads the old
// settings or the new, removes what the write left beside the file, and
// nothing else, and its own first write does not wait for a lock that no one
// holds any more.

namespace {

// Beside the settings, not the program's: they look like what a write
// leaves, and must outlive every start.
const QStringList c_unrelated = {
    "pavrik.ini.bak",          // too short for a temporary
    "pavrik.ini.Abcdefg",      // too long
    "pavrik.ini.Abc123",       // digits, which QSaveFile never uses
    "pavrik.ini.ABCDEF.txt",   // more after it
    "pavrik.ini-ABCDEF",       // no dot
    "pavrik.ini.lock.old",     // not the lock
    "other.ini.ABCDEF",        // another file's
    "other.ini.lock",          // another file's lock, held by nobody
    "pavrik.ini.import-notes", // no import's: it keeps its name
};
// A folder and a link with a temporary's name: no write makes either.
const QString c_folder = QStringLiteral("pavrik.ini.Folder");
const QString c_link = QStringLiteral("pavrik.ini.Linked");

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray unrelatedContent(const QString &name)
{
    return "not the program's: " + name.toUtf8();
}

} // namespace

class tst_SettingsFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void killedWriteLeavesOldOrNewSettings_data();
    void killedWriteLeavesOldOrNewSettings();
    void runningWriteKeepsItsLockAndTemporary();

private:
    // A home of its own for each run: QSettings keeps what it read of a file
    // by its path, and each run starts from a file it has not read yet.
    QString newHome();
    QString settingsFile() const { return PavrikSettings().fileName(); }
    QString settingsFolder() const { return QFileInfo(settingsFile()).path(); }
    // The settings before the write (none when settings is null), the
    // unrelated files beside them, and a file to import.
    bool prepare(const QByteArray &settings);
    // The write the child makes, by its name; the child's exit code.
    int work(const QString &scenario);
    // What the start reads after preparing the folder, or why it fails.
    QString afterStart(QString *problem);

    std::unique_ptr<testsupport::CaseDir> _dir;
    QByteArray _home;
    int _homes = 0;
};

void tst_SettingsFolder::initTestCase()
{
#ifndef Q_OS_LINUX
    QSKIP("the child is killed at its steps through Linux's ptrace");
#endif
    testsupport::isolateStandardPaths();
    _home = qgetenv("HOME");
}

void tst_SettingsFolder::cleanupTestCase()
{
    qputenv("HOME", _home);
}

QString tst_SettingsFolder::newHome()
{
    const QString home = _dir->filePath(QStringLiteral("home-%1").arg(++_homes));
    qputenv("HOME", QFile::encodeName(home));
    return home;
}

bool tst_SettingsFolder::prepare(const QByteArray &settings)
{
    newHome();
    const QDir folder(settingsFolder());
    if (!QDir().mkpath(folder.path()) || !QDir().mkpath(folder.filePath(c_folder))
        || !writeFile(folder.filePath(c_folder + QStringLiteral("/inside")), unrelatedContent(c_folder))
        || !writeFile(_dir->filePath(QStringLiteral("outside")), unrelatedContent(c_link))
        || !QFile::link(_dir->filePath(QStringLiteral("outside")), folder.filePath(c_link)))
        return false;
    for (const QString &name : c_unrelated) {
        if (!writeFile(folder.filePath(name), unrelatedContent(name)))
            return false;
    }
    return writeFile(_dir->filePath(QStringLiteral("import.ini")), "[APPLICATION]\nControlType=1\n")
           && (settings.isNull() || writeFile(settingsFile(), settings));
}

int tst_SettingsFolder::work(const QString &scenario)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    if (scenario == QLatin1String("service")) {
        SettingsService service;
        testsupport::KillSteps::startCounting();
        service.set(&PavrikSettings::setControlType, 1);
        return service.values().status() == QSettings::NoError ? 0 : 1;
    }
    PavrikSettings settings;
    testsupport::KillSteps::startCounting();
    if (scenario == QLatin1String("import"))
        return settings.importIniFile(_dir->filePath(QStringLiteral("import.ini"))) ? 0 : 2;
    if (scenario == QLatin1String("reset"))
        settings.reset();
    else
        settings.setControlType(1);
    settings.sync();
    return settings.status() == QSettings::NoError ? 0 : 1;
}

QString tst_SettingsFolder::afterStart(QString *problem)
{
    const QString file = settingsFile();
    if (!SettingsFolder::prepare(file))
        *problem += QStringLiteral(" the folder cannot be prepared");
    const QDir folder(settingsFolder());
    QStringList expected = c_unrelated;
    expected << c_folder << c_link;
    if (QFileInfo::exists(file))
        expected << QStringLiteral("pavrik.ini");
    expected.sort();
    QStringList found = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    found.sort();
    if (found != expected)
        *problem += QStringLiteral(" the folder holds ") + found.join(QLatin1Char(' '));
    for (const QString &name : c_unrelated) {
        if (testsupport::fileContent(folder.filePath(name)) != unrelatedContent(name))
            *problem += QStringLiteral(" %1 changed").arg(name);
    }
    if (testsupport::fileContent(folder.filePath(c_folder + QStringLiteral("/inside"))) != unrelatedContent(c_folder))
        *problem += QStringLiteral(" the folder %1 changed").arg(c_folder);
    if (QFileInfo(folder.filePath(c_link)).symLinkTarget() != _dir->filePath(QStringLiteral("outside"))
        || testsupport::fileContent(_dir->filePath(QStringLiteral("outside"))) != unrelatedContent(c_link))
        *problem += QStringLiteral(" the link %1 or its target changed").arg(c_link);

    // The start's own first write takes the lock at once: QLockFile would
    // wait 30 s for a lock file left empty.
    QLockFile lock(file + QStringLiteral(".lock"));
    if (!lock.tryLock(0))
        *problem += QStringLiteral(" the settings' lock is taken");
    lock.unlock();

    const PavrikSettings settings;
    if (settings.status() != QSettings::NoError)
        *problem += QStringLiteral(" the settings do not read");
    return QString::number(settings.controlType());
}

void tst_SettingsFolder::killedWriteLeavesOldOrNewSettings_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QByteArray>("settings");
    // What the start may read: the control type before and after.
    QTest::addColumn<QStringList>("allowed");
    const QByteArray before("[APPLICATION]\nControlType=0\n");
    // Without a file every key reads its default, control type 2.
    QTest::addRow("a value set") << "set" << before << QStringList{"0", "1"};
    QTest::addRow("a value set, first write of the file") << "set" << QByteArray() << QStringList{"2", "1"};
    QTest::addRow("a value set through the service") << "service" << before << QStringList{"0", "1"};
    QTest::addRow("an import") << "import" << before << QStringList{"0", "1"};
    QTest::addRow("a factory reset") << "reset" << before << QStringList{"0", "2"};
}

void tst_SettingsFolder::killedWriteLeavesOldOrNewSettings()
{
    QFETCH(QString, scenario);
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, allowed);
    _dir = std::make_unique<testsupport::CaseDir>();
    QVERIFY(_dir->isValid());

    // Run to the end once: the steps to kill at, and the write's outcome.
    QVERIFY(prepare(settings));
    const testsupport::KillSteps::Run whole =
        testsupport::KillSteps(settingsFolder()).run([&] { return work(scenario); });
    QVERIFY2(whole.problem.isEmpty(), qPrintable(whole.problem));
    QCOMPARE(whole.exitCode, 0);
    QVERIFY(!whole.steps.isEmpty());
    QString problem;
    QCOMPARE(afterStart(&problem), allowed.last());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    const QVector<int> points = testsupport::KillSteps::killPoints(whole.steps);
    for (const int point : points) {
        QVERIFY(prepare(settings));
        const testsupport::KillSteps::Run cut =
            testsupport::KillSteps(settingsFolder()).run([&] { return work(scenario); }, point);
        const QByteArray where = testsupport::KillSteps::describeKill(whole.steps, point);
        QVERIFY2(cut.killed && cut.problem.isEmpty(), where + ": " + testsupport::KillSteps::whyNotKilled(cut));
        problem.clear();
        const QString read = afterStart(&problem);
        QVERIFY2(problem.isEmpty(), where + ":" + problem.toUtf8());
        QVERIFY2(allowed.contains(read), where + ": the settings read control type " + read.toUtf8());
    }
    qDebug("%s: %d steps, killed at %d of them", qPrintable(scenario), int(whole.steps.size()), int(points.size()));
}

// A write that runs while the start prepares the folder (another instance of
// the program, or a task of this one) holds the lock: the lock, and the
// temporary beside the file, are its own and stay.
void tst_SettingsFolder::runningWriteKeepsItsLockAndTemporary()
{
    _dir = std::make_unique<testsupport::CaseDir>();
    QVERIFY(_dir->isValid());
    QVERIFY(prepare("[APPLICATION]\nControlType=0\n"));
    const QString file = settingsFile();
    QLockFile running(file + QStringLiteral(".lock"));
    QVERIFY(running.tryLock(0));
    const QString temporary = file + QStringLiteral(".Saving");
    QVERIFY(writeFile(temporary, "[APPLICATION]\nControlType=1\n"));

    QVERIFY(SettingsFolder::prepare(file));
    QVERIFY(QFileInfo(file + QStringLiteral(".lock")).isFile());
    QCOMPARE(testsupport::fileContent(temporary), QByteArray("[APPLICATION]\nControlType=1\n"));
    running.unlock();

    // Once it has ended without removing it, the next start does.
    QVERIFY(SettingsFolder::prepare(file));
    QVERIFY(!QFileInfo::exists(temporary));
    QVERIFY(!QFileInfo::exists(file + QStringLiteral(".lock")));
}

QTEST_GUILESS_MAIN(tst_SettingsFolder)
#include "tst_settingsfolder.moc"
