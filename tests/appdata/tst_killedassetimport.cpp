/*
 * Runs the asset import in a child process once to the end to learn its steps, then again for each
 * chosen kill point, and judges the outcome from the files on disk. init() packs the new models
 * into an archive, prepare() rebuilds the application folder with the old ones, and import() does
 * the work in the child and reports by exit code. After a kill the folder is deliberately not
 * rebuilt: the next start or import has to cope with what was left. main() also lets this same
 * program play the part of that next start.
 */
#include "appdata/applicationdatareplacer.h"
#include "core/compressor.h"
#include "core/pavriksettings.h"
#include "core/privatefolder.h"
#include "core/userrole.h"
#include "profile/dataproviders.h"
#include "testsupport/killsteps.h"
#include "testsupport/nextstart.h"
#include "testsupport/rawtree.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <sys/stat.h>

#include <memory>

// The import of the 3D machine models, killed at every step it takes beside
// the assets folder: each model holds its old content or the new, and the
// next start or the next import removes the folder the killed one unpacked
// into, and nothing else.

namespace {

using Files = QMap<QString, QByteArray>; // path below the assets folder, content

// Each key here must be in c_new as well: assetsProblem() walks c_new and reports any other file
// as a stray.
const Files c_old = {{"machine/upper.obj", "old upper"}, {"table.obj", "old table"}};
const Files c_new = {{"machine/upper.obj", "new upper"}, {"table.obj", "new table"}, {"gauge.obj", "new gauge"}};

// Beside the assets folder, with names of the import folders' kind: not the
// program's, so they outlive every start and import.
const QList<QByteArray> c_lookAlikes = {".assets-import-mine/kept.obj", ".assets-import-ABC123/kept.obj",
                                        ".assets-import-XYZ789", "notes.txt"};

} // namespace

class tst_KilledAssetImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void killedImportLeavesEachModelOldOrNew_data();
    void killedImportLeavesEachModelOldOrNew();

private:
    QString application() const { return _dir->filePath(QStringLiteral("app")); }
    QString assets() const { return application() + QStringLiteral("/assets"); }
    QString archive() const { return _dir->filePath(QStringLiteral("stick/machine_3d_assets.zip")); }
    bool prepare();
    // In the child: the import as the 3D model import page runs it; 0 when
    // it reports success.
    int import(bool count);
    // Why the assets are not each old or new (allNew: new), empty when they are.
    QString assetsProblem(bool allNew) const;

    // Holds every path the case uses, so replacing it in init() and dropping it in cleanup()
    // separates one data row from the next.
    std::unique_ptr<testsupport::CaseDir> _dir;
};

void tst_KilledAssetImport::initTestCase()
{
#ifndef Q_OS_LINUX
    // A skip in initTestCase() makes Qt Test skip all the test functions, not just this one.
    QSKIP("the child is killed at its steps through Linux's ptrace");
#endif
    testsupport::nameAsTheProgram();
}

void tst_KilledAssetImport::init()
{
    _dir = std::make_unique<testsupport::CaseDir>();
    PavrikSettings settings;
    settings.setAssetsDirectory(assets());
    settings.setLogfileDirectory(_dir->filePath(QStringLiteral("log")));
    settings.setRole(dx_core::UserRole::SUPERVISOR);
    const QString content = _dir->filePath(QStringLiteral("content"));
    QVERIFY(QDir().mkpath(content));
    for (auto file = c_new.cbegin(); file != c_new.cend(); ++file)
        QVERIFY(testsupport::plantRawFile(content, QFile::encodeName("assets/" + file.key()), file.value()));
    QVERIFY(QDir().mkpath(QFileInfo(archive()).path()));
    utils::Compressor compressor;
    QVERIFY(compressor.compress(content, archive()));
}

void tst_KilledAssetImport::cleanup()
{
    PavrikSettings().setRole(dx_core::UserRole::USER);
    _dir.reset();
}

// Called before the full run and before every killed one. It removes the whole application folder
// first, so leftovers of the last kill can't be taken for those of the next.
bool tst_KilledAssetImport::prepare()
{
    if (!utils::PrivateFolder::removeTree(application()) || !QDir().mkpath(assets()))
        return false;
    for (auto file = c_old.cbegin(); file != c_old.cend(); ++file) {
        if (!testsupport::plantRawFile(assets(), QFile::encodeName(file.key()), file.value()))
            return false;
    }
    for (const QByteArray &lookAlike : c_lookAlikes) {
        // The content carries the entry's own name, so a file that was overwritten or swapped with
        // another shows up.
        if (!testsupport::plantRawFile(application(), lookAlike, "not the program's: " + lookAlike))
            return false;
    }
    // Its own and nobody else's, as the program makes them, but not of the
    // program's name; and of its name, but open to others.
    const QByteArray folder = QFile::encodeName(application());
    // Set by chmod because modes given at creation are narrowed by the umask.
    return ::chmod(folder + "/.assets-import-mine", 0700) == 0 && ::chmod(folder + "/.assets-import-ABC123", 0755) == 0;
}

// Exit codes: 0 for exactly the success report, 2 when the temporary folder can't be made, 3 for
// any other report, even one with an extra line.
int tst_KilledAssetImport::import(bool count)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Lies beside the application folder, not in it, so temporary files don't appear in the
    // listings the test compares, and they go with the case.
    const QString temporary = _dir->filePath(QStringLiteral("tmp"));
    if (!QDir().mkpath(temporary))
        return 2;
    qputenv("TMPDIR", QFile::encodeName(temporary));
    // Counting starts after the setup above, which keeps the creation of the temporary folder out
    // of the import's steps.
    if (count)
        testsupport::KillSteps::startCounting();
    ApplicationDataReplacer replacer(DataProviders(), {archive()});
    return replacer.startImport() == QLatin1String("Machine 3D assets imported successfully.\n\n") ? 0 : 3;
}

QString tst_KilledAssetImport::assetsProblem(bool allNew) const
{
    QString problem;
    QStringList found;
    for (const QByteArray &entry : testsupport::rawTree(assets())) {
        const QString name = QFile::decodeName(entry);
        if (QFileInfo(assets() + QLatin1Char('/') + name).isFile())
            found << name;
    }
    for (auto file = c_new.cbegin(); file != c_new.cend(); ++file) {
        const QString path = assets() + QLatin1Char('/') + file.key();
        const QByteArray content = testsupport::fileContent(path);
        // The contains() test matters for gauge.obj: value() returns an empty array for an unknown
        // key, so without it an empty, half-written gauge.obj would pass as old.
        const bool isOld = c_old.contains(file.key()) && QFileInfo(path).isFile() && content == c_old.value(file.key());
        const bool isNew = QFileInfo(path).isFile() && content == file.value();
        // For a model with no old version, absence is the old state. A kill before gauge.obj
        // arrives is therefore fine with allNew false, but a problem with allNew true.
        const bool missingNew = !c_old.contains(file.key()) && !QFileInfo::exists(path);
        if (allNew ? !isNew : !(isOld || isNew || missingNew))
            problem += QStringLiteral(" %1 holds \"%2\"").arg(file.key(), QString::fromUtf8(content));
        // What is left in the list after the loop belongs to no model, such as a partly written
        // file under another name.
        found.removeAll(file.key());
    }
    if (!found.isEmpty())
        problem += QStringLiteral(" the assets folder holds ") + found.join(QLatin1Char(' '));
    return problem;
}

void tst_KilledAssetImport::killedImportLeavesEachModelOldOrNew_data()
{
    QTest::addColumn<bool>("nextStart"); // what comes next: the program's start, or else an import
    QTest::addRow("next import") << false;
    QTest::addRow("next start") << true;
}

// Its unpack folder stayed beside the assets folder for good after a kill.
void tst_KilledAssetImport::killedImportLeavesEachModelOldOrNew()
{
    QFETCH(bool, nextStart);
    const testsupport::KillSteps killer(application());
    QVERIFY(prepare());
    // Run without a kill point, this supplies the step list and proves that the import succeeds
    // undisturbed, so later failures can be put down to the kill.
    const testsupport::KillSteps::Run whole = killer.run([this] { return import(true); });
    QVERIFY2(whole.problem.isEmpty(), qPrintable(whole.problem));
    QCOMPARE(whole.exitCode, 0);
    QCOMPARE(assetsProblem(true), QString());

    QList<QByteArray> expectedBeside;
    for (const QByteArray &entry : testsupport::rawTree(application())) {
        // The look-alikes start with a dot and so pass this filter; only the assets folder's own
        // entries are dropped.
        if (!entry.startsWith("assets"))
            expectedBeside << entry;
    }
    QList<QByteArray> lookAlikes;
    for (const QByteArray &lookAlike : c_lookAlikes) {
        lookAlikes << lookAlike;
        // The tree listing names folders as well as files, so a nested entry needs its parent too:
        // the four look-alikes become six entries.
        if (lookAlike.contains('/'))
            lookAlikes << lookAlike.left(lookAlike.indexOf('/'));
    }
    // List comparison depends on order, so this has to match the order in which rawTree() returns
    // its entries.
    std::sort(lookAlikes.begin(), lookAlikes.end());
    QCOMPARE(expectedBeside, lookAlikes);

    const QVector<int> points = testsupport::KillSteps::killPoints(whole.steps);
    // Without any points the loop below would pass having tested nothing.
    QVERIFY(!points.isEmpty());
    for (const int point : points) {
        QVERIFY(prepare());
        const testsupport::KillSteps::Run cut = killer.run([this] { return import(true); }, point);
        const testsupport::KillSteps::Step &step = whole.steps.at(point);
        // Names the step in failure messages, using the first line of its path without the
        // application folder: with "/x/app", 6 characters long, "/x/app/assets/table.obj" becomes
        // "/assets/table.obj".
        const QByteArray where = "killed before step " + QByteArray::number(point) + " of "
                                 + QByteArray::number(whole.steps.size()) + " (" + step.call + " "
                                 + step.path.section(QLatin1Char('\n'), 0, 0).mid(application().size()).toUtf8() + ")";
        QVERIFY2(cut.problem.isEmpty(), where + ": " + cut.problem.toUtf8());
        // The points index the steps of the full run, so a child that finishes before reaching its
        // point did not repeat that run and the case proves nothing.
        QVERIFY2(cut.killed, where + ": the child ended first, with " + QByteArray::number(cut.exitCode));
        // Checked before anything can repair the folder: the models must be old or new at the
        // moment of the kill itself.
        QString problem = assetsProblem(false);
        QVERIFY2(problem.isEmpty(), where + ":" + problem.toUtf8());

        if (nextStart) {
            // A start need not complete the import, so old models are still accepted afterwards;
            // the import in the other branch must leave all of them new.
            QVERIFY2(testsupport::runNextStart(), where + ": the start failed");
            problem = assetsProblem(false);
        } else {
            const testsupport::KillSteps::Run next = killer.run([this] { return import(false); });
            QVERIFY2(next.problem.isEmpty(), where + ": " + next.problem.toUtf8());
            QVERIFY2(next.exitCode == 0, where + ": the next import ended with " + QByteArray::number(next.exitCode));
            problem = assetsProblem(true);
        }
        QVERIFY2(problem.isEmpty(), where + ": next:" + problem.toUtf8());
        // Compared only now, since an unpack folder may still be there right after the kill.
        QList<QByteArray> beside;
        for (const QByteArray &entry : testsupport::rawTree(application())) {
            if (!entry.startsWith("assets"))
                beside << entry;
        }
        QVERIFY2(beside == lookAlikes, where + ": beside the assets folder: " + beside.join(' '));
        for (const QByteArray &lookAlike : c_lookAlikes) {
            const QString path = application() + QLatin1Char('/') + QFile::decodeName(lookAlike);
            QVERIFY2(testsupport::fileContent(path) == "not the program's: " + lookAlike, where + ": " + lookAlike);
        }
    }
    qDebug("%d steps, killed at %d of them", whole.steps.size(), points.size());
}

int main(int argc, char *argv[])
{
    // Asked before the application and test objects exist, so that a process launched as the next
    // start does that work instead of running the tests again.
    if (testsupport::isNextStart())
        return testsupport::runAsNextStart(argc, argv);
    QCoreApplication application(argc, argv);
    tst_KilledAssetImport test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killedassetimport.moc"
