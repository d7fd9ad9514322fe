#include "core/compressor.h"
#include "core/pavriksettings.h"
#include "core/privatefolder.h"
#include "dialogs/confirmationdialog.h"
#include "explorer/explorerfileitem.h"
#include "explorer/exploreritemgrid.h"
#include "explorer/filesystemmodel.h"
#include "explorer/pavrikfileexplorer.h"
#include "testsupport/killsteps.h"
#include "testsupport/noswapfilesystem.h"
#include "testsupport/rawtree.h"
#include "testsupport/testenvironment.h"
#include "widgets/pavriktreeview.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

// The file manager's extraction of an archive, killed at every step it takes
// on the stick: the folder of the archive's name holds its old content or
// the new, whatever instant the program ended, and the next extraction in
// that folder removes what the killed one left and nothing else.

namespace {

// The full HD panel, where the panel is not the point.
const QSize c_panel(1920, 1080);

using Files = QMap<QByteArray, QByteArray>; // raw name below the folder, content

// The folder "update" before, below a name that is no valid UTF-8 too, and
// what update.zip holds.
const Files c_old = {{"old.txt", "old"}, {"dir\xe9/old.bin", "old below a name that is no text"}};
const Files c_new = {{"new.txt", "new"}, {"sub/part.txt", "part"}};
const Files c_other = {{"other.txt", "other"}};

// Beside the extraction folders, with names of their kind: not the
// program's, so they outlive every extraction.
const QList<QByteArray> c_lookAlikes = {".extract-mine/kept.txt", ".extract-ABC123/kept.txt", ".extract-XYZ789",
                                        "notes.txt"};

QByteArray rawContent(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return QByteArray("<unreadable>");
    QByteArray content;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        content.append(buffer, int(got));
    ::close(fd);
    return content;
}

// The files below the folder with their contents, and its folders with
// empty ones; empty when it is not there.
Files filesBelow(const QString &folder)
{
    Files files;
    const QByteArray root = QFile::encodeName(folder);
    for (const QByteArray &entry : testsupport::rawTree(folder)) {
        struct stat status;
        if (::lstat((root + '/' + entry).constData(), &status) == 0 && S_ISREG(status.st_mode))
            files.insert(entry, rawContent(root + '/' + entry));
        else
            files.insert(entry + '/', QByteArray());
    }
    return files;
}

// The same with the folders the files lie in, as filesBelow() gives them.
Files withFolders(const Files &files)
{
    Files all = files;
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        QByteArray path = file.key();
        while (path.lastIndexOf('/') > 0) {
            path.truncate(path.lastIndexOf('/'));
            all.insert(path + '/', QByteArray());
        }
    }
    return all;
}

QString stateOf(const QString &folder)
{
    const Files found = filesBelow(folder);
    struct stat status;
    if (::lstat(QFile::encodeName(folder).constData(), &status) != 0)
        return QStringLiteral("missing");
    if (found == withFolders(c_old))
        return QStringLiteral("old");
    if (found == withFolders(c_new))
        return QStringLiteral("new");
    QStringList names;
    for (auto entry = found.cbegin(); entry != found.cend(); ++entry)
        names << QString::fromLatin1(entry.key().toPercentEncoding("/."));
    return QStringLiteral("other: ") + names.join(QLatin1Char(' '));
}

bool makeArchive(const QString &content, const Files &files, const QString &archive)
{
    QDir(content).removeRecursively();
    if (!QDir().mkpath(content))
        return false;
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        if (!testsupport::plantRawFile(content, file.key(), file.value()))
            return false;
    }
    utils::Compressor compressor;
    return compressor.compress(content, archive);
}

} // namespace

class tst_KilledExtraction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void killedExtractionLeavesTheOldFolderOrTheNew_data();
    void killedExtractionLeavesTheOldFolderOrTheNew();

private:
    // Runs in the child: extracts the archive by touch in the file manager,
    // as the operator does; 0 when it reports no failure.
    int extractByTouch(const QString &archive, bool count, bool swapsNames);
    // The stick as it stands before each run.
    bool prepare(bool oldFolder);

    std::unique_ptr<testsupport::CaseDir> _dir;
    QString _stick;
};

void tst_KilledExtraction::initTestCase()
{
#ifndef Q_OS_LINUX
    QSKIP("the child is killed at its steps through Linux's ptrace");
#endif
    testsupport::isolateStandardPaths();
}

void tst_KilledExtraction::init()
{
    _dir = std::make_unique<testsupport::CaseDir>();
    _stick = _dir->filePath(QStringLiteral("stick"));
    QVERIFY(QDir().mkpath(_stick));
    const QString stick = _stick;
    setVolumeSource({[stick] { return QStringList{stick}; },
                     [stick] { return QVector<MountedVolume>{{stick, QStringLiteral("STICK"), true, true}}; }});
    PavrikSettings settings;
    settings.setSystemDirectory(_stick);
    settings.setConfigNetworkMountPoint(_dir->filePath(QStringLiteral("none")));
    // Made once: the children only unpack them.
    QVERIFY(makeArchive(_dir->filePath(QStringLiteral("content")), c_new, _dir->filePath(QStringLiteral("update.zip"))));
    QVERIFY(makeArchive(_dir->filePath(QStringLiteral("content")), c_other, _dir->filePath(QStringLiteral("other.zip"))));
}

void tst_KilledExtraction::cleanup()
{
    setVolumeSource({});
    _dir.reset();
}

bool tst_KilledExtraction::prepare(bool oldFolder)
{
    if (!utils::PrivateFolder::removeTree(_stick) || !QDir().mkpath(_stick))
        return false;
    for (const char *archive : {"update.zip", "other.zip"}) {
        if (!QFile::copy(_dir->filePath(QLatin1String(archive)), _stick + QLatin1Char('/') + QLatin1String(archive)))
            return false;
    }
    for (const QByteArray &lookAlike : c_lookAlikes) {
        if (!testsupport::plantRawFile(_stick, lookAlike, "not the program's: " + lookAlike))
            return false;
    }
    // Its own and nobody else's, as the program makes them, but not of the
    // program's name; and of its name, but open to others.
    const QByteArray stick = QFile::encodeName(_stick);
    if (::chmod(stick + "/.extract-mine", 0700) != 0 || ::chmod(stick + "/.extract-ABC123", 0755) != 0)
        return false;
    if (oldFolder) {
        if (!QDir().mkpath(_stick + QStringLiteral("/update")))
            return false;
        for (auto file = c_old.cbegin(); file != c_old.cend(); ++file) {
            if (!testsupport::plantRawFile(_stick + QStringLiteral("/update"), file.key(), file.value()))
                return false;
        }
    }
    return true;
}

int tst_KilledExtraction::extractByTouch(const QString &archive, bool count, bool swapsNames)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // What a killed child leaves in its temporary folder goes with the case.
    const QString temporary = _dir->filePath(QStringLiteral("tmp"));
    if (!QDir().mkpath(temporary))
        return 20;
    qputenv("TMPDIR", QFile::encodeName(temporary));
    if (!swapsNames && !testsupport::actAsFileSystemWithoutNameSwaps())
        return 21;
    QStringList asked;
    ConfirmationDialog::setAnswerProvider([&asked](const QString &text, const QStringList &) {
        asked << text;
        return int(ConfirmationDialog::FirstAccept);
    });
    PavrikFileExplorer explorer(Globals::FILE_MANAGER, QString(), c_panel);
    explorer.resize(1280, 800);
    explorer.show();
    auto *tree = explorer.findChild<PavrikTreeView *>();
    auto *model = static_cast<FileSystemModel *>(tree->model());
    if (!QTest::qWaitFor([&]() { return !model->isLoading() && model->rowCount() == 1; }, 20000))
        return 22;
    tree->selectionModel()->select(model->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    for (ExplorerGridItem *item : explorer.findChild<ExplorerItemGrid *>()->items()) {
        auto *file = qobject_cast<ExplorerFileItem *>(item);
        if (file && QFileInfo(file->filePath()).fileName() == archive)
            QTest::mouseClick(file, Qt::LeftButton, {}, QPoint(20, file->height() - 20));
    }
    auto *extract = explorer.findChild<QToolButton *>(QStringLiteral("BTN_ExtractZip"));
    if (!extract->isEnabled())
        return 23;
    if (count)
        testsupport::KillSteps::startCounting();
    QTest::mouseClick(extract, Qt::LeftButton);
    return asked.contains(QStringLiteral("Extracting the archive failed.")) ? 1 : 0;
}

void tst_KilledExtraction::killedExtractionLeavesTheOldFolderOrTheNew_data()
{
    QTest::addColumn<bool>("oldFolder");  // whether the folder "update" stands before
    QTest::addColumn<bool>("swapsNames"); // whether the file system swaps two names in one step

    QTest::addRow("into a new folder") << false << true;
    QTest::addRow("over the folder of its name") << true << true;
    QTest::addRow("over the folder of its name, where no names are swapped") << true << false;
}

// The old folder went before the new one stood in its place (and stopped
// half-way at a name that is no text, failing the extraction), and the
// folder it unpacked into stayed on the stick for good.
void tst_KilledExtraction::killedExtractionLeavesTheOldFolderOrTheNew()
{
    QFETCH(bool, oldFolder);
    QFETCH(bool, swapsNames);
    const QString before = oldFolder ? QStringLiteral("old") : QStringLiteral("missing");
    const QString update = _stick + QStringLiteral("/update");
    const testsupport::KillSteps killer(_stick);

    QVERIFY(prepare(oldFolder));
    const testsupport::KillSteps::Run whole =
        killer.run([&] { return extractByTouch(QStringLiteral("update.zip"), true, swapsNames); });
    if (whole.exitCode == 21)
        QSKIP("this system cannot refuse to swap names");
    QVERIFY2(whole.problem.isEmpty(), qPrintable(whole.problem));
    QCOMPARE(whole.exitCode, 0);
    QCOMPARE(stateOf(update), QStringLiteral("new"));

    // What stands on the stick after the next extraction there: the
    // archives, the folder of each, and the look-alikes as they were.
    const auto stickAfterNext = [&]() {
        Files expected = {{"update.zip", testsupport::fileContent(_dir->filePath(QStringLiteral("update.zip")))},
                          {"other.zip", testsupport::fileContent(_dir->filePath(QStringLiteral("other.zip")))}};
        for (const QByteArray &lookAlike : c_lookAlikes)
            expected.insert(lookAlike, "not the program's: " + lookAlike);
        for (auto file = c_other.cbegin(); file != c_other.cend(); ++file)
            expected.insert("other/" + file.key(), file.value());
        Files found = filesBelow(_stick);
        // The folder "update" is judged on its own.
        for (auto entry = found.begin(); entry != found.end();) {
            if (entry.key() == "update/" || entry.key().startsWith("update/"))
                entry = found.erase(entry);
            else
                ++entry;
        }
        return found == withFolders(expected);
    };

    const QVector<int> points = testsupport::KillSteps::killPoints(whole.steps);
    QVERIFY(!points.isEmpty());
    for (const int point : points) {
        QVERIFY(prepare(oldFolder));
        const testsupport::KillSteps::Run cut =
            killer.run([&] { return extractByTouch(QStringLiteral("update.zip"), true, swapsNames); }, point);
        const testsupport::KillSteps::Step &step = whole.steps.at(point);
        const QByteArray where = "killed before step " + QByteArray::number(point) + " of "
                                 + QByteArray::number(whole.steps.size()) + " (" + step.call + " "
                                 + QFile::encodeName(step.path.section(QLatin1Char('\n'), 0, 0).mid(_stick.size()))
                                 + ")";
        QVERIFY2(cut.problem.isEmpty(), where + ": " + cut.problem.toUtf8());
        QVERIFY2(cut.killed, where + ": the child ended first, with " + QByteArray::number(cut.exitCode));
        const QString afterKill = stateOf(update);
        // Only where two names cannot be swapped may the name stand empty
        // for an instant; the next extraction here fills it.
        QVERIFY2(afterKill == before || afterKill == QLatin1String("new")
                     || (!swapsNames && afterKill == QLatin1String("missing")),
                 where + ": the folder holds " + afterKill.toUtf8());

        // The next extraction in that folder, of another archive.
        const testsupport::KillSteps::Run next =
            killer.run([&] { return extractByTouch(QStringLiteral("other.zip"), false, swapsNames); });
        QVERIFY2(next.problem.isEmpty(), where + ": " + next.problem.toUtf8());
        QVERIFY2(next.exitCode == 0, where + ": the next extraction ended with " + QByteArray::number(next.exitCode));
        const QString afterNext = stateOf(update);
        QVERIFY2(afterNext == before || afterNext == QLatin1String("new"),
                 where + ": after the next extraction the folder holds " + afterNext.toUtf8());
        QVERIFY2(stickAfterNext(), where + ": the stick holds " + testsupport::rawTree(_stick).join(' '));
    }
    qDebug("%d steps, killed at %d of them", whole.steps.size(), points.size());
}

QTEST_MAIN(tst_KilledExtraction)
#include "tst_killedextraction.moc"
