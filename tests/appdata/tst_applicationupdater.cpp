/*
 * Checks ApplicationUpdater's controller and software stages against temporary update folders,
 * with a simulated machine node in place of the controller and a small shell script in place of
 * the software updater. A case builds a folder, sets the node's answers, calls update() and then
 * reads the finish signal, the node's recorded calls, the operator log or the files left behind.
 * The finish signal carries two flags, controller result first and software result second, and a
 * stage that was not asked for counts as true. One node serves the whole run, while the case
 * folder and log are made anew for each case and data row, so init() has to reset the node's
 * answers and recorded calls.
 */
#include "appdata/applicationupdater.h"

#include "core/pavriksettings.h"
#include "machine/machinenodesimulator.h"
#include "testsupport/operatorlog.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <atomic>

namespace {

// The simulator, answering the two controller updates as the case asks and
// keeping what it was given (from the updater's own thread).
class UpdateNode : public machine::MachineNodeSimulator
{
public:
    bool updateMachineOs(const QString &folder, const QString &file) override
    {
        // The lock covers the call list, which the updater's thread fills while the test thread
        // may empty it. The call is recorded whatever the answer, so a failed OS update still
        // shows up as a call.
        QMutexLocker lock(&_mutex);
        _calls << QStringLiteral("os %1 %2").arg(folder, file);
        return osResult;
    }
    bool updateMachine(const QString &folder) override
    {
        QMutexLocker lock(&_mutex);
        _calls << QStringLiteral("project %1").arg(folder);
        return projectResult;
    }
    // Hands over the recorded calls and leaves the list empty in one locked step, so a call can be
    // neither lost between reading and clearing nor reported twice.
    QStringList takeCalls()
    {
        QMutexLocker lock(&_mutex);
        return std::exchange(_calls, {});
    }

    // Atomic because the test thread sets the answers and the updater's thread reads them. They
    // must be set before update() is called to apply to that update.
    std::atomic<bool> osResult{true};
    std::atomic<bool> projectResult{true};

private:
    QMutex _mutex;
    QStringList _calls;
};

// Creates missing parent folders first, so a path like control/configs/machine.lcf works on a
// fresh tree. An existing file is truncated, which the cases use to swap contents.
void writeFile(const QString &path, const QByteArray &content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // QVERIFY returns from this helper only: a failed open marks the case as failed, but the
    // caller carries on without the file.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The updater program the update folder brings: a shell script that notes
// where and with which TMPDIR it ran, then ends as the case asks.
void writeUpdater(const QString &folder, const QByteArray &ending)
{
    // The script writes ran.txt by relative path, so the file lands in whatever working directory
    // the script was started in. Nothing here sets an execute permission, so getting the script to
    // start is up to the code under test.
    writeFile(folder + QStringLiteral("/PavrikUpdater"),
              "#!/bin/sh\npwd > ran.txt\necho \"$TMPDIR\" >> ran.txt\n" + ending + "\n");
}

// A file that cannot be opened reads as an empty string, so callers cannot tell a missing file
// from an empty one. softwareStage() uses this to show that the script never ran.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class tst_ApplicationUpdater : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void refusesMissingOrEmptyFolders();
    void controllerStages_data();
    void controllerStages();
    void emptyControlFolderStartsSoftwareAtOnce();
    void softwareStage_data();
    void softwareStage();
    void nothingToRunStillFinishes();
    void eachUpdateReportsItsOwnStages();
    void osUpdateFindsImage_data();
    void osUpdateFindsImage();
    void savedControllerUpdates();
    void savingRefusesVersionsThatLeaveTheFolder_data();
    void savingRefusesVersionsThatLeaveTheFolder();
    void replayOfSavedControllerUpdate();

private:
    QString makeUpdateFolder(bool control, bool repository);

    std::unique_ptr<UpdateNode> _ownNode;
    // Points to the node that _ownNode owns, and is valid from initTestCase() until the test
    // object is destroyed.
    UpdateNode *_node = nullptr;
    std::unique_ptr<testsupport::CaseDir> _dir;
    std::unique_ptr<testsupport::OperatorLog> _log;
};

void tst_ApplicationUpdater::initTestCase()
{
    // Runs ahead of every case, because init() deletes the controller directory recursively and
    // must not do so before the paths are isolated.
    testsupport::isolateStandardPaths();
    _ownNode = std::make_unique<UpdateNode>();
    _node = _ownNode.get();
}

void tst_ApplicationUpdater::init()
{
    _dir = std::make_unique<testsupport::CaseDir>();
    // The settings and the log reader have to name the same folder, so the directory is set before
    // the reader is made on it.
    PavrikSettings().setLogfileDirectory(_dir->filePath(QStringLiteral("log")));
    _log = std::make_unique<testsupport::OperatorLog>(_dir->filePath(QStringLiteral("log")));
    // Saved controller copies live outside the case folder. Without this removal a copy from an
    // earlier case would remain and upset the checks on what saving creates or refuses to create.
    QDir(PavrikSettings().controllerDirectory()).removeRecursively();
    _node->osResult = true;
    _node->projectResult = true;
    // Drops calls left by an earlier case that did not read them, so each case compares only its
    // own.
    _node->takeCalls();
}

void tst_ApplicationUpdater::cleanup()
{
    // The log was made on a path inside the case folder, so it is released before the folder
    // object.
    _log.reset();
    _dir.reset();
}

// Builds the update folder for a case and returns its path. Without control there is no control
// folder at all, and without repository no repository folder; the updater script is left to
// writeUpdater().
QString tst_ApplicationUpdater::makeUpdateFolder(bool control, bool repository)
{
    const QString folder = _dir->filePath(QStringLiteral("TORVANEK_UPDATE_20261217120000/UPDATE"));
    QDir().mkpath(folder);
    // Keeps the folder from being empty even when both flags are false, as update() would
    // otherwise answer FolderEmpty instead of Started.
    writeFile(folder + QStringLiteral("/readme.txt"));
    if (control) {
        for (const char *name : {"autoexec.lsl", "project.idx", "project.lob", "update_sigmatek_5.2.1.lbi"})
            writeFile(folder + QStringLiteral("/control/") + QLatin1String(name));
    }
    if (repository)
        writeFile(folder + QStringLiteral("/repository/Updates.xml"), "<Updates/>");
    return folder;
}

void tst_ApplicationUpdater::refusesMissingOrEmptyFolders()
{
    ApplicationUpdater updater(*_node);
    QSignalSpy finished(&updater, &ApplicationUpdater::signal_UpdateFinished);
    QString version = QStringLiteral("1.0");

    QCOMPARE(updater.update(_dir->filePath(QStringLiteral("gone")), QString(), true, version, true),
             int(ApplicationUpdater::FolderMissing));
    QDir().mkpath(_dir->filePath(QStringLiteral("empty")));
    QCOMPARE(updater.update(_dir->filePath(QStringLiteral("empty")), QString(), true, version, true),
             int(ApplicationUpdater::FolderEmpty));

    // Gives queued signals a chance to arrive, so that the count of zero also rules out a finish
    // signal posted for later.
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 0);
    QVERIFY(_node->takeCalls().isEmpty());
    const QStringList warnings = _log->messages(QStringLiteral("WARNING"));
    QCOMPARE(warnings.size(), 2);
    QVERIFY(warnings.at(0).endsWith(QStringLiteral("gone' does not exist.")));
    QVERIFY(warnings.at(1).endsWith(QStringLiteral("empty' is empty.")));
}

void tst_ApplicationUpdater::controllerStages_data()
{
    QTest::addColumn<QString>("osFile");
    QTest::addColumn<bool>("project");
    QTest::addColumn<bool>("osResult");
    QTest::addColumn<bool>("projectResult");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("success");

    const QString os = QStringLiteral("update_sigmatek_5.2.1.lbi");
    QTest::newRow("os and project") << os << true << true << true << QStringList{"os", "project"} << true;
    QTest::newRow("os only") << os << false << true << true << QStringList{"os"} << true;
    QTest::newRow("project only") << QString() << true << true << true << QStringList{"project"} << true;
    // The project would have succeeded here, so its absence from the calls shows that the failed
    // OS update stopped the stage.
    QTest::newRow("failed os skips the project") << os << true << false << true << QStringList{"os"} << false;
    QTest::newRow("failed project") << os << true << true << false << QStringList{"os", "project"} << false;
}

void tst_ApplicationUpdater::controllerStages()
{
    QFETCH(QString, osFile);
    QFETCH(bool, project);
    QFETCH(bool, osResult);
    QFETCH(bool, projectResult);
    QFETCH(QStringList, calls);
    QFETCH(bool, success);

    const QString folder = makeUpdateFolder(true, false);
    const QString control = folder + QStringLiteral("/control");
    const QFile::Permissions before = QFileInfo(control + QStringLiteral("/project.lob")).permissions();
    _node->osResult = osResult;
    _node->projectResult = projectResult;

    ApplicationUpdater updater(*_node);
    QSignalSpy finished(&updater, &ApplicationUpdater::signal_UpdateFinished);
    QString version;
    QCOMPARE(updater.update(folder, osFile, project, version, false), int(ApplicationUpdater::Started));
    // wait() looks for a new emission from this point on, so the case relies on the finish
    // arriving after update() has returned.
    QVERIFY(finished.wait(10000));

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), success);
    // No software stage was requested, so the second flag stays true even in the rows where the
    // controller fails.
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    QStringList expected;
    // Expands the short row entries into what the node records: "os" becomes "os <folder>/control
    // update_sigmatek_5.2.1.lbi" and "project" becomes "project <folder>/control". Comparing whole
    // lists also checks the order, OS before project.
    for (const QString &call : calls)
        expected << (call == QLatin1String("os") ? QStringLiteral("os %1 %2").arg(control, osFile)
                                                 : QStringLiteral("project %1").arg(control));
    QCOMPARE(_node->takeCalls(), expected);
    // Nothing the update was given is opened up to other users.
    QCOMPARE(QFileInfo(control + QStringLiteral("/project.lob")).permissions(), before);
    QVERIFY(_log->messages(QStringLiteral("INFO")).contains(QStringLiteral("updateLasalOsFile:") + osFile));
}

void tst_ApplicationUpdater::emptyControlFolderStartsSoftwareAtOnce()
{
    const QString folder = makeUpdateFolder(false, true);
    writeUpdater(folder, "exit 0");
    ApplicationUpdater updater(*_node);
    QSignalSpy running(&updater, &ApplicationUpdater::signal_SoftwareUpdateRunning);
    QSignalSpy finished(&updater, &ApplicationUpdater::signal_UpdateFinished);
    QString version;

    QCOMPARE(updater.update(folder, QString(), true, version, true), int(ApplicationUpdater::Started));
    // Checked before the event loop runs again, so the signal must have been emitted inside
    // update(). The project update was requested, but with no control folder the node is never
    // called.
    QCOMPARE(running.count(), 1);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.at(0), (QVariantList{true, true}));
    QVERIFY(_node->takeCalls().isEmpty());
}

void tst_ApplicationUpdater::softwareStage_data()
{
    QTest::addColumn<bool>("repository");
    QTest::addColumn<QByteArray>("updater");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<bool>("success");

    QTest::newRow("clean exit") << true << QByteArray("exit 0") << true << true;
    QTest::newRow("error exit") << true << QByteArray("exit 3") << true << false;
    // In the shell $$ is its own process id, so the script kills itself with a signal and ends
    // without a normal exit code.
    QTest::newRow("crash") << true << QByteArray("kill -SEGV $$") << true << false;
    // The script is present but must not run: without a repository there is no software to
    // install, and that counts as success. The next row is the reverse, a repository without its
    // updater, which is a failure.
    QTest::newRow("no repository") << false << QByteArray("exit 0") << false << true;
    QTest::newRow("no updater") << true << QByteArray() << false << false;
}

void tst_ApplicationUpdater::softwareStage()
{
    QFETCH(bool, repository);
    QFETCH(QByteArray, updater);
    QFETCH(bool, runs);
    QFETCH(bool, success);

    const QString folder = makeUpdateFolder(false, repository);
    if (!updater.isEmpty())
        writeUpdater(folder, updater);

    ApplicationUpdater applicationUpdater(*_node);
    QSignalSpy finished(&applicationUpdater, &ApplicationUpdater::signal_UpdateFinished);
    QString version;
    QCOMPARE(applicationUpdater.update(folder, QString(), false, version, true), int(ApplicationUpdater::Started));
    // Rows that start no process may finish inside update(). Waiting then would look for a second
    // signal, time out after ten seconds and fail the case.
    if (finished.isEmpty())
        QVERIFY(finished.wait(10000));

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0), (QVariantList{true, success}));
    const QString ran = readAll(folder + QStringLiteral("/ran.txt"));
    if (runs) {
        const QString absolute = QDir(folder).absolutePath();
        // The first line is the working directory and the second is TMPDIR; both must be the
        // update folder, hence the same path twice.
        QCOMPARE(ran, absolute + QLatin1Char('\n') + absolute + QLatin1Char('\n'));
    } else {
        QVERIFY(ran.isEmpty());
    }
}

void tst_ApplicationUpdater::nothingToRunStillFinishes()
{
    const QString folder = makeUpdateFolder(true, true);
    ApplicationUpdater updater(*_node);
    QSignalSpy finished(&updater, &ApplicationUpdater::signal_UpdateFinished);
    QString version;

    QCOMPARE(updater.update(folder, QString(), false, version, false), int(ApplicationUpdater::Started));
    // There is no wait here on purpose: with no stage requested the finish has to be emitted
    // before update() returns, although both the control and repository folders exist.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0), (QVariantList{true, true}));
}

void tst_ApplicationUpdater::eachUpdateReportsItsOwnStages()
{
    const QString folder = makeUpdateFolder(true, false);
    ApplicationUpdater updater(*_node);
    QSignalSpy finished(&updater, &ApplicationUpdater::signal_UpdateFinished);
    QString version;

    _node->osResult = false;
    QCOMPARE(updater.update(folder, QStringLiteral("update_sigmatek_5.2.1.lbi"), false, version, false),
             int(ApplicationUpdater::Started));
    QVERIFY(finished.wait(10000));
    // takeFirst() also empties the spy, so the next check sees only the following update's signal
    // and the isEmpty() test further down stays meaningful.
    QCOMPARE(finished.takeFirst(), (QVariantList{false, true}));

    // A later update without a controller stage does not inherit that failure.
    writeUpdater(folder, "exit 0");
    writeFile(folder + QStringLiteral("/repository/Updates.xml"));
    QCOMPARE(updater.update(folder, QString(), false, version, true), int(ApplicationUpdater::Started));
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.takeFirst(), (QVariantList{true, true}));

    // An updater that cannot be started ends the update too.
    writeFile(folder + QStringLiteral("/PavrikUpdater"), "#!/nonexistent/interpreter\n");
    QCOMPARE(updater.update(folder, QString(), false, version, true), int(ApplicationUpdater::Started));
    if (finished.isEmpty())
        QVERIFY(finished.wait(10000));
    QCOMPARE(finished.takeFirst(), (QVariantList{true, false}));
}

void tst_ApplicationUpdater::osUpdateFindsImage_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one image") << QStringList{"project.lob", "update_sigmatek_5.2.lbi"}
                               << QStringLiteral("update_sigmatek_5.2.lbi");
    QTest::newRow("first in name order, case ignored")
        << QStringList{"update_sigmatek_B.lbi", "update_sigmatek_a.lbi"} << QStringLiteral("update_sigmatek_a.lbi");
    QTest::newRow("capital suffix is not an image") << QStringList{"update_sigmatek_5.2.LBI"} << QString();
    QTest::newRow("capital prefix is not an image") << QStringList{"Update_Sigmatek_5.2.lbi"} << QString();
    // The trailing "/x" makes writeFile() create a folder with an image's name, which must not be
    // taken for an image.
    QTest::newRow("folder of that name") << QStringList{"update_sigmatek_dir.lbi/x"} << QString();
    QTest::newRow("none") << QStringList() << QString();
}

void tst_ApplicationUpdater::osUpdateFindsImage()
{
    QFETCH(QStringList, files);
    QFETCH(QString, expected);

    const QString control = _dir->filePath(QStringLiteral("control"));
    // Needed for the row without files, where no writeFile() call would create the folder.
    QDir().mkpath(control);
    for (const QString &file : files)
        writeFile(control + QLatin1Char('/') + file);

    ApplicationUpdater updater(*_node);
    // Starts with a value so that the rows without an image prove osUpdate() clears it, not merely
    // leaves it alone.
    QString osFile = QStringLiteral("left over");
    updater.osUpdate(QDir(control), osFile);
    QCOMPARE(osFile, expected);
    QCOMPARE(_log->messages(QStringLiteral("ERROR")).contains(QStringLiteral("Lasal OS update-file could not be found.")),
             expected.isEmpty());
}

void tst_ApplicationUpdater::savedControllerUpdates()
{
    const QString folder = makeUpdateFolder(true, false);
    writeFile(folder + QStringLiteral("/control/configs/machine.lcf"), "first");
    ApplicationUpdater updater(*_node);
    QSignalSpy finished(&updater, &ApplicationUpdater::signal_UpdateFinished);
    QString version = QStringLiteral("3.1.4");

    // The controller update saves its control folder under its version.
    QCOMPARE(updater.update(folder, QString(), true, version, false), int(ApplicationUpdater::Started));
    QVERIFY(finished.wait(10000));
    const QString saved = ApplicationUpdater::savedControllerFolder(version);
    QCOMPARE(saved, PavrikSettings().controllerDirectory() + QStringLiteral("/control-3.1.4/control"));
    QCOMPARE(readAll(saved + QStringLiteral("/configs/machine.lcf")), QStringLiteral("first"));
    // The image was not used by this project-only update, yet it is in the copy: the whole control
    // folder is saved, not just the files the update needed.
    QVERIFY(QFileInfo::exists(saved + QStringLiteral("/update_sigmatek_5.2.1.lbi")));
    QCOMPARE(_log->messages(QStringLiteral("INFO")).count(QStringLiteral("Saving current controller update.")), 1);

    // Without replace an existing copy stays, silently.
    writeFile(folder + QStringLiteral("/control/configs/machine.lcf"), "second");
    QVERIFY(updater.saveControllerUpdate(version, folder, false));
    QCOMPARE(readAll(saved + QStringLiteral("/configs/machine.lcf")), QStringLiteral("first"));
    QCOMPARE(_log->messages(QStringLiteral("INFO")).count(QStringLiteral("Saving current controller update.")), 1);

    // With replace the copy is replaced as a whole.
    QFile::remove(folder + QStringLiteral("/control/project.idx"));
    QVERIFY(updater.saveControllerUpdate(version, folder, true));
    QCOMPARE(readAll(saved + QStringLiteral("/configs/machine.lcf")), QStringLiteral("second"));
    QVERIFY(!QFileInfo::exists(saved + QStringLiteral("/project.idx")));
    // Also shows that replacing leaves no temporary or backup folder beside the saved one.
    QCOMPARE(QDir(PavrikSettings().controllerDirectory()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("control-3.1.4")});

    // A missing source leaves an empty copy, still logged.
    QVERIFY(updater.saveControllerUpdate(QString(), _dir->filePath(QStringLiteral("nothing")), true));
    const QDir empty(ApplicationUpdater::savedControllerFolder(QString()));
    QVERIFY(empty.exists());
    QVERIFY(empty.isEmpty());
    // Three saves are logged: the one made by the update, the replacement and this empty copy. The
    // call without replace added none.
    QCOMPARE(_log->messages(QStringLiteral("INFO")).count(QStringLiteral("Saving current controller update.")), 3);
}

void tst_ApplicationUpdater::savingRefusesVersionsThatLeaveTheFolder_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("parent") << QStringLiteral("../x");
    QTest::newRow("dot dot") << QStringLiteral("..");
    QTest::newRow("backslash") << QStringLiteral("a\\b");
    QTest::newRow("control character") << QStringLiteral("1\n2");
}

void tst_ApplicationUpdater::savingRefusesVersionsThatLeaveTheFolder()
{
    QFETCH(QString, version);
    const QString folder = makeUpdateFolder(true, false);
    ApplicationUpdater updater(*_node);
    QVERIFY(!updater.saveControllerUpdate(version, folder, true));
    // init() removed this directory, so its absence shows that the version is refused before
    // anything is created on disk.
    QVERIFY(!QFileInfo::exists(PavrikSettings().controllerDirectory()));
    QVERIFY(!QFileInfo::exists(_dir->filePath(QStringLiteral("x"))));
}

void tst_ApplicationUpdater::replayOfSavedControllerUpdate()
{
    // The Home screen brings the controller back to a saved version: the
    // image of the saved copy, no software stage.
    const QString folder = makeUpdateFolder(true, true);
    writeUpdater(folder, "exit 0");
    ApplicationUpdater updater(*_node);
    QVERIFY(updater.saveControllerUpdate(QStringLiteral("2.0"), folder, true));
    const QString savedControl = ApplicationUpdater::savedControllerFolder(QStringLiteral("2.0"));

    QString osFile;
    // Returns the bare file name, which is the form update() expects together with the folder.
    updater.osUpdate(QDir(savedControl), osFile);
    QCOMPARE(osFile, QStringLiteral("update_sigmatek_5.2.1.lbi"));

    QSignalSpy running(&updater, &ApplicationUpdater::signal_SoftwareUpdateRunning);
    QSignalSpy finished(&updater, &ApplicationUpdater::signal_UpdateFinished);
    QString noVersion;
    // The saved path ends in /control, and update() looks for control inside the folder it is
    // given, so the parent is passed. For version 2.0 that is the control-2.0 folder, and the node
    // must then receive the saved path, not the original update's.
    QCOMPARE(updater.update(QFileInfo(savedControl).path(), osFile, false, noVersion, false),
             int(ApplicationUpdater::Started));
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.at(0), (QVariantList{true, true}));
    QCOMPARE(_node->takeCalls(), QStringList{QStringLiteral("os %1 %2").arg(savedControl, osFile)});
    QCOMPARE(running.count(), 0);
}

// The test class is declared in this source file, so the moc output has to be included after it
// for the signals and slots code to be built.
QTEST_MAIN(tst_ApplicationUpdater)
#include "tst_applicationupdater.moc"
