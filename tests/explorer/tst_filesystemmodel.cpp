/*
 * Tests the folder tree model against real folders in a temporary case folder, while the list of
 * mounted volumes comes from a shared fake. A test normally builds folders and files, adds them to
 * the fake and only then constructs the model, because construction already starts a scan on a
 * worker thread. It then waits for the scan, works on the model, and compares rows, roles and
 * signals with what is on disk. The fake outlives the single tests, so init() resets it and
 * cleanup() lets held workers finish before the next test starts.
 */
#include "explorer/filesystemmodel.h"

#include "core/pavriksettings.h"
#include "testsupport/linkedstick.h"
#include "testsupport/testenvironment.h"
#include "widgets/icon.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <atomic>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The volumes the model sees: a list the test fills, read under a lock since
// the scan reads it on its worker. A closed gate holds every scan until the
// test opens it.
struct FakeVolumes
{
    // Guards volumes and table, which the test changes while a worker may read them. The counter
    // and the gate flag are atomics and are used without it.
    QMutex mutex;
    QVector<MountedVolume> volumes;
    QStringList table; // the mount table the watcher polls
    std::atomic<int> scans{0};
    // Starts without permits, so a scan that finds gated set sleeps in acquire() until a test
    // releases one. One permit lets exactly one scan pass.
    QSemaphore gate{0};
    std::atomic<bool> gated{false};

    // Hands over two callbacks: the first yields the mount table for the watcher, the second the
    // volumes for the scan. Both keep a pointer to this object, so it has to live as long as they
    // are installed.
    void install()
    {
        setVolumeSource({[this] {
                             QMutexLocker lock(&mutex);
                             return table;
                         },
                         [this] {
                             // Counted before the gate, so a test can wait for the number to rise
                             // and then knows that a scan has started and is being held.
                             ++scans;
                             // The gate is passed before the mutex is taken. The other way round a
                             // held scan would keep the lock, and add() or set() in the test would
                             // hang.
                             if (gated)
                                 gate.acquire();
                             QMutexLocker lock(&mutex);
                             return volumes;
                         }});
    }
    void set(const QVector<MountedVolume> &list)
    {
        // One lock spans both lists, so a reader never meets new volumes with a half-filled table.
        QMutexLocker lock(&mutex);
        volumes = list;
        table.clear();
        for (const MountedVolume &volume : list)
            table.append(volume.rootPath);
    }
    // inTable false: the scan sees the volume, the watcher's table does not.
    void add(const QString &path, bool inTable = true)
    {
        QMutexLocker lock(&mutex);
        // The two flags say that the volume is valid and that it is ready. roots() appends its own
        // entries where one of them has to be false.
        volumes.append({path, QString(), true, true});
        if (inTable)
            table.append(path);
    }
};

// Shared by all tests because the installed callbacks point at it. Its scan counter is never
// reset, so tests compare it with a value taken beforehand.
FakeVolumes s_volumes;

// qWaitFor() keeps the event loop running, which a result from the worker thread needs to reach
// the model. Returns false if the model still loads after 60 seconds, so callers wrap it in
// QVERIFY.
bool waitReady(FileSystemModel &model)
{
    return QTest::qWaitFor([&model] { return !model.isLoading(); }, 60000);
}

// Reads the display text of column 0 for the direct children only. Without a parent these are the
// roots, or the placeholder while the model loads.
QStringList rowTexts(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex())
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(parent); ++row)
        texts.append(model.index(row, 0, parent).data().toString());
    return texts;
}

// Returns the first row with exactly this text, or an invalid index if there is none. Tests look
// rows up by name because a row number shifts when a sibling is added or renamed.
QModelIndex rowNamed(const QAbstractItemModel &model, const QString &text, const QModelIndex &parent = QModelIndex())
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (index.data().toString() == text)
            return index;
    }
    return QModelIndex();
}

// mkpath() creates missing parents too, so "a/a1/a11" alone gives three levels. A failed QVERIFY
// marks the test as failed but returns only from this helper.
void makeFolders(const QString &base, const QStringList &relativePaths)
{
    for (const QString &path : relativePaths)
        QVERIFY(QDir(base).mkpath(path));
}

// The parent folder must exist already, since opening a file for writing does not create it. Each
// file holds one byte.
void makeFiles(const QString &base, const QStringList &relativePaths)
{
    for (const QString &path : relativePaths) {
        QFile file(base + QLatin1Char('/') + path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
}

// A folder whose innermost subfolders lie beyond the longest path the system
// takes: no one, root included, removes it by path. Built through descriptors.
bool makeTooDeepFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
    int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    // A name of 200 bytes is within the usual limit of 255 for one name, but 25 levels with their
    // slashes make 25 * 201 = 5025 bytes, more than the 4096 Linux takes for a whole path.
    const QByteArray part(200, 'd');
    for (int depth = 0; depth < 25 && fd >= 0; ++depth) {
        ::mkdirat(fd, part.constData(), 0755);
        // Each step names only one component relative to the open parent, so no long path is ever
        // passed to the system. If mkdirat() failed, this open fails as well, fd becomes negative
        // and the loop ends.
        const int next = ::openat(fd, part.constData(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        // The parent's descriptor is closed before the step down, so at most two are open at a
        // time however deep the chain gets.
        fd = next;
    }
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// Root passes the permission checks on folders, so expectations about unreadable or read-only
// folders cannot be met when this is true.
bool runsAsRoot()
{
    return ::geteuid() == 0;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. initTestCase() runs once, init()
// and cleanup() run around each test and each of its data rows, and a slot ending in _data
// supplies the rows for the slot of the same name.
class tst_FileSystemModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadingPlaceholderFirst();
    void roots_data();
    void roots();
    void lazyLoadingAndOrder();
    void folderOperations_data();
    void folderOperations();
    void linkOnTheStickIsNoFolder();
    void changesNeverGoThroughALink_data();
    void changesNeverGoThroughALink();
    void renameAnnouncesNewRow();
    void deleteFiles_data();
    void deleteFiles();
    void reloadFindsChangesBehindTheModel();
    void unreadableOrMissingFolders();
    void driveChangeStartsScan();
    void driveChangeDuringScanRescansAfterIt();
    void scanOutlivingModelFreesNodes();
    void platformMountTable();
};

void tst_FileSystemModel::initTestCase()
{
    // Has to come before the first init(), which clears PavrikSettings.
    testsupport::isolateStandardPaths();
    s_volumes.install();
}

void tst_FileSystemModel::init()
{
    PavrikSettings().clear();
    // Written after clear(), which would drop it again. With an empty mount point a test sees no
    // network folders unless it sets one itself.
    PavrikSettings().setConfigNetworkMountPoint(QString());
    s_volumes.set({});
    s_volumes.gated = false;
}

void tst_FileSystemModel::cleanup()
{
    // Still true when a test failed before it opened its gate. A worker would then sleep in
    // acquire() and waitForDone() below would never return. The flag goes first so that later
    // scans do not stop at the gate.
    if (s_volumes.gated) {
        s_volumes.gated = false;
        s_volumes.gate.release(100);
    }
    QThreadPool::globalInstance()->waitForDone();
    // Takes back the permits nobody used, for instance 99 of the 100 if one scan was waiting. A
    // permit left over would let a scan slip through the closed gate of a later test.
    s_volumes.gate.acquire(s_volumes.gate.available());
}

void tst_FileSystemModel::loadingPlaceholderFirst()
{
    testsupport::CaseDir dir;
    makeFolders(dir.path(), {QStringLiteral("media/STICK/a")});
    s_volumes.add(dir.filePath(QStringLiteral("media/STICK")));

    FileSystemModel model;
    QSignalSpy errors(&model, &FileSystemModel::error);
    // From here to waitReady() the test does not return to the event loop, and it relies on the
    // model still loading for all of these checks.
    QVERIFY(model.isLoading());
    QCOMPARE(model.rowCount(), 1);
    const QModelIndex placeholder = model.index(0, 0);
    QCOMPARE(placeholder.data().toString(), QStringLiteral("Loading..."));
    // The decoration is an icon number and not a picture, which lets the test compare it without a
    // GUI application.
    QCOMPARE(placeholder.data(Qt::DecorationRole).toInt(), int(Icon::Hardware));
    QCOMPARE(placeholder.data(PavrikItemModel::ItemTypeRole).toInt(), int(PavrikItemModel::Data));
    QVERIFY(!placeholder.data(FileSystemModel::FolderPathRole).isValid());
    // Compared as a whole: the placeholder is neither enabled nor selectable, so a view can offer
    // no action on it.
    QCOMPARE(model.flags(placeholder), Qt::ItemFlags(Qt::ItemNeverHasChildren));
    QCOMPARE(model.rowCount(placeholder), 0);
    QVERIFY(!model.canFetchMore(placeholder));
    model.fetchMore(placeholder);

    // Ignored while loading: nothing happens, nothing is told.
    model.addFolder(placeholder, QStringLiteral("new"));
    model.deleteFolder(placeholder);
    model.renameFolder(placeholder, QStringLiteral("other"));
    model.reloadFolder(placeholder);
    model.deleteFiles(placeholder, {dir.filePath(QStringLiteral("media/STICK/a"))});
    QCOMPARE(errors.count(), 0);

    QVERIFY(waitReady(model));
    QCOMPARE(rowTexts(model), QStringList{QStringLiteral("STICK")});
    QCOMPARE(model.index(0, 0).data(Qt::DecorationRole).toInt(), int(Icon::Folder));
    // Checked after loading has ended, so a call that was merely put off until then would be
    // caught as well.
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("media/STICK/a"))));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("media/STICK/new"))));
}

void tst_FileSystemModel::roots_data()
{
    QTest::addColumn<QStringList>("volumes");       // relative to the case folder, or absolute
    QTest::addColumn<QStringList>("networkFolders"); // folders under the mount point
    QTest::addColumn<QString>("mountPoint");        // relative; empty: the setting is empty
    QTest::addColumn<QStringList>("roots");

    // These paths are only reported as volumes, not created. None may become a root, including
    // "/variable", which merely begins with the same letters as "/var", and the ones below /media,
    // /mnt and /run/media.
    const QStringList system{"/", "/home/user", "/boot/efi", "/var/lib/data", "/run/media/stick", "/snap/core",
                             "/media/root-disk", "/mnt/usb", "/variable", "/efi", "/mnt/networkdrives/share"};
    QTest::addRow("system mounts are no roots")
        << (QStringList(system) << QStringLiteral("media/user/STICK")) << QStringList() << QString()
        << QStringList{"STICK"};
    // The names are given out of order and from two sources. The expected list shows that volumes
    // and network folders are merged into one sorted list and not put one after the other.
    QTest::addRow("network folders sorted among volumes")
        << QStringList{"media/user/Beta", "media/user/Delta"} << QStringList{"Gamma", "Alpha"}
        << QStringLiteral("networkdrives") << QStringList{"Alpha", "Beta", "Delta", "Gamma"};
    QTest::addRow("empty mount-point setting") << QStringList{"media/user/Beta"} << QStringList{"Alpha"} << QString()
                                               << QStringList{"Beta"};
    // No network folder is listed, so roots() creates nothing below "nowhere" and the setting
    // points at a folder that does not exist. The ordinary volume must still appear.
    QTest::addRow("missing mount point") << QStringList{"media/user/Beta"} << QStringList()
                                         << QStringLiteral("nowhere") << QStringList{"Beta"};
    QTest::addRow("nothing usable") << system << QStringList() << QStringLiteral("networkdrives") << QStringList();
}

void tst_FileSystemModel::roots()
{
    QFETCH(QStringList, volumes);
    QFETCH(QStringList, networkFolders);
    QFETCH(QString, mountPoint);
    testsupport::CaseDir dir;

    for (const QString &volume : qAsConst(volumes)) {
        // Absolute entries are the system mounts and are only announced. Relative ones are created
        // inside the case folder first, so they are real folders.
        if (QDir::isAbsolutePath(volume)) {
            s_volumes.add(volume);
            continue;
        }
        makeFolders(dir.path(), {volume});
        s_volumes.add(dir.filePath(volume));
    }
    // A volume that is not ready (an empty card reader) or not valid is
    // skipped even where its folder exists.
    makeFolders(dir.path(), {QStringLiteral("media/user/Empty"), QStringLiteral("media/user/Broken")});
    {
        // Appended by hand, since add() marks its volumes as valid and ready. The lock is needed
        // here just as it is there.
        QMutexLocker lock(&s_volumes.mutex);
        s_volumes.volumes.append({dir.filePath(QStringLiteral("media/user/Empty")), QString(), true, false});
        s_volumes.volumes.append({dir.filePath(QStringLiteral("media/user/Broken")), QString(), false, true});
    }
    // The setting must be in place before the model is constructed, as the first scan starts right
    // then.
    if (!mountPoint.isEmpty()) {
        PavrikSettings().setConfigNetworkMountPoint(dir.filePath(mountPoint));
        for (const QString &folder : qAsConst(networkFolders))
            makeFolders(dir.filePath(mountPoint), {folder});
    }

    FileSystemModel model;
    QVERIFY(waitReady(model));
    QTEST(rowTexts(model), "roots");
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex root = model.index(row, 0);
        QVERIFY(!model.parent(root).isValid());
        // A system mount that got through would show here, because its path does not begin with
        // the case folder.
        QVERIFY(root.data(FileSystemModel::FolderPathRole).toString().startsWith(dir.path()));
    }
}

void tst_FileSystemModel::lazyLoadingAndOrder()
{
    testsupport::CaseDir dir;
    const QString stick = dir.filePath(QStringLiteral("STICK"));
    makeFolders(stick, {"b/b1", "a/a1/a11", "a/a2", ".hidden"});
    makeFiles(stick, {"a.txt", "B.txt", ".secret", "a/inner.xml"});
    s_volumes.add(stick);

    FileSystemModel model;
    QVERIFY(waitReady(model));
    const QModelIndex root = model.index(0, 0);
    QCOMPARE(root.data(FileSystemModel::FolderPathRole).toString(), stick);
    // Files by code units (upper case first), hidden entries left out.
    QCOMPARE(root.data(FileSystemModel::FilePathsRole).toStringList(),
             (QStringList{stick + "/B.txt", stick + "/a.txt"}));
    QCOMPARE(rowTexts(model, root), (QStringList{"a", "b"}));

    // The scan reads one level: the subfolders are rows, their own contents
    // are not read until the root is expanded.
    const QModelIndex a = rowNamed(model, QStringLiteral("a"), root);
    // On disk "a" holds a1 and a2. Zero rows here prove that the scan stopped after the root's own
    // entries.
    QCOMPARE(model.rowCount(a), 0);
    QVERIFY(a.data(FileSystemModel::FilePathsRole).toStringList().isEmpty());
    QVERIFY(model.canFetchMore(root));

    // Expanding the root reads the contents of its children, not of the root itself, which the
    // scan has read already. So "a" gets its rows a1 and a2, while the root has nothing left to
    // fetch.
    model.fetchMore(root);
    QVERIFY(!model.canFetchMore(root));
    QCOMPARE(rowTexts(model, a), (QStringList{"a1", "a2"}));
    QCOMPARE(a.data(FileSystemModel::FilePathsRole).toStringList(), QStringList{stick + "/a/inner.xml"});
    // Child to parent and back must give an equal index, or views lose their place in the tree.
    QCOMPARE(model.parent(model.index(0, 0, a)), a);
    QCOMPARE(model.parent(a), root);
    // One level ahead only: a1's own subfolder is not read yet.
    QCOMPARE(model.rowCount(model.index(0, 0, a)), 0);
    QVERIFY(model.canFetchMore(a));
    // An index out of range and an unknown role must give an invalid result and not reach past the
    // two children.
    QVERIFY(!model.index(5, 0, root).isValid());
    QVERIFY(!model.index(-1, 0, root).isValid());
    QVERIFY(!model.index(0, 0, root).data(Qt::UserRole + 99).isValid());
}

namespace {
enum class Op { Add, Rename, Delete };
}
// QFETCH and addColumn() carry the value through Qt's meta-type system, which has to know the
// enum. The macro must stand outside any namespace, so the anonymous one is closed first.
Q_DECLARE_METATYPE(Op)

void tst_FileSystemModel::folderOperations_data()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<QString>("target");  // "": the root; "-": no index; else a child's name
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message"); // empty: success
    QTest::addColumn<QStringList>("children");

    // The root's children as the fixture makes them. Rows that expect a refusal, and the one that
    // adds below "a", expect them unchanged.
    const QStringList before{"a", "c"};
    // The long messages belong to calls refused for their arguments. A call that is accepted but
    // fails on disk gives the short message without a reason, as in "add existing".
    const QString badAdd = QStringLiteral("Creating directory failed: Invalid parent directory or name.");
    const QString badRename = QStringLiteral("Renaming directory failed: Invalid directory or name.");
    const QString badDelete = QStringLiteral("Deleting directory failed: Invalid directory.");

    QTest::addRow("add b between a and c") << Op::Add << "" << "b" << "" << QStringList{"a", "b", "c"};
    QTest::addRow("add below a child") << Op::Add << "a" << "z" << "" << before;
    QTest::addRow("add existing") << Op::Add << "" << "a" << "Creating directory failed." << before;
    QTest::addRow("add without parent") << Op::Add << "-" << "b" << badAdd << before;
    QTest::addRow("add empty name") << Op::Add << "" << "" << badAdd << before;
    // Each name is used twice, once to add and once to rename. "x/y" and "../escape" would
    // otherwise act as paths and put a folder somewhere other than directly below the parent.
    const QVector<QPair<const char *, QString>> unsafe{
        {"dot", "."}, {"dot dot", ".."}, {"slash", "x/y"}, {"climbing out", "../escape"}, {"backslash", "x\\y"},
        {"control character", QStringLiteral("bad\x01name")}, {"tab", "tab\tname"}, {"line feed", "new\nline"}};
    for (const auto &bad : unsafe)
        QTest::addRow("add %s", bad.first) << Op::Add << "" << bad.second << badAdd << before;

    QTest::addRow("rename a to d") << Op::Rename << "a" << "d" << "" << QStringList{"c", "d"};
    QTest::addRow("rename onto an existing folder") << Op::Rename << "a" << "c" << "Renaming directory failed."
                                                    << before;
    QTest::addRow("rename a root") << Op::Rename << "" << "d" << badRename << before;
    QTest::addRow("rename without index") << Op::Rename << "-" << "d" << badRename << before;
    QTest::addRow("rename to empty") << Op::Rename << "a" << "" << badRename << before;
    for (const auto &bad : unsafe)
        QTest::addRow("rename %s", bad.first) << Op::Rename << "a" << bad.second << badRename << before;
    // The failed rename must not drop the row: "gone" stays in the model although the disk no
    // longer has it. Only a reload brings the two together.
    QTest::addRow("rename a folder gone behind the model") << Op::Rename << "gone" << "d"
                                                           << "Renaming directory failed." << QStringList{"a", "c", "gone"};

    QTest::addRow("delete a with contents") << Op::Delete << "a" << "" << "" << QStringList{"c"};
    QTest::addRow("delete a folder that cannot be removed")
        << Op::Delete << "deep" << "" << "Deleting directory failed." << QStringList{"a", "c", "deep"};
    QTest::addRow("delete a root") << Op::Delete << "" << "" << badDelete << before;
    QTest::addRow("delete without index") << Op::Delete << "-" << "" << badDelete << before;
}

void tst_FileSystemModel::folderOperations()
{
    QFETCH(Op, op);
    QFETCH(QString, target);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QStringList, children);

    testsupport::CaseDir dir;
    const QString stick = dir.filePath(QStringLiteral("STICK"));
    makeFolders(stick, {"a/inner", "c"});
    makeFiles(stick, {"a/keep.txt"});
    if (target == QLatin1String("gone"))
        makeFolders(stick, {"gone"});
    // The guard that removes this folder is declared after dir and therefore runs before dir
    // cleans up, also when a QVERIFY returns early.
    if (target == QLatin1String("deep"))
        QVERIFY(makeTooDeepFolder(stick + "/deep"));
    // The too deep folder defeats the case folder's own clean-up as well.
    const auto removeDeep = qScopeGuard([&stick] { QProcess::execute("rm", {"-rf", stick + "/deep"}); });
    s_volumes.add(stick);

    FileSystemModel model;
    QVERIFY(waitReady(model));
    QSignalSpy errors(&model, &FileSystemModel::error);
    // Already listening when fetchMore() reads a/inner, so the counts below also require that
    // fetching reports no inserted rows.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    const QModelIndex root = model.index(0, 0);
    model.fetchMore(root);
    // Removed only after the model has read it. Removed earlier, it would have no row and there
    // would be no index to rename.
    if (target == QLatin1String("gone"))
        QVERIFY(QDir(stick + "/gone").removeRecursively());
    const QModelIndex index = target == QLatin1String("-") ? QModelIndex()
                              : target.isEmpty()            ? root
                                                            : rowNamed(model, target, root);
    QVERIFY(target == QLatin1String("-") || index.isValid());

    switch (op) {
    case Op::Add:
        model.addFolder(index, name);
        break;
    case Op::Rename:
        model.renameFolder(index, name);
        break;
    case Op::Delete:
        model.deleteFolder(index);
        break;
    }

    if (message.isEmpty()) {
        QCOMPARE(errors.count(), 0);
    } else {
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), message);
        QCOMPARE(inserted.count(), 0);
    }
    QCOMPARE(rowTexts(model, model.index(0, 0)), children);
    // The disk agrees with the model, and nothing escaped the volume.
    QStringList onDisk = QDir(stick).entryList(QDir::AllDirs | QDir::NoDotAndDotDot, QDir::Name);
    // The pattern drops exactly "gone", the one name the model keeps without a folder behind it.
    // For "deep" the list must still match in full.
    QCOMPARE(onDisk, children.filter(QRegularExpression(QStringLiteral("^(?!gone$)"))));
    // A name like "../escape" that was let through would show up here next to STICK.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"STICK"});
    if (op == Op::Add && message.isEmpty()) {
        QCOMPARE(inserted.count(), 1);
        // The announced parent and row must already lead to the new folder. For b between a and c
        // that is row 1, so a row appended at the end and sorted later would fail.
        const QModelIndex parent = inserted.at(0).at(0).value<QModelIndex>();
        const int row = inserted.at(0).at(1).toInt();
        QCOMPARE(model.index(row, 0, parent).data().toString(), name);
        QCOMPARE(model.index(row, 0, parent).data(FileSystemModel::FolderPathRole).toString(),
                 parent.data(FileSystemModel::FolderPathRole).toString() + "/" + name);
    }
    // The file came from "a", so finding it under the new name shows that the folder was moved and
    // not created afresh.
    if (op == Op::Rename && message.isEmpty())
        QVERIFY(QFileInfo::exists(stick + "/" + name + "/keep.txt"));
}

namespace {
// Each value selects one changing call of the model in changesNeverGoThroughALink().
enum class Change { NewFolder, Delete, Rename, DeleteFiles };
}
Q_DECLARE_METATYPE(Change)

// A link on a stick leads off it, to the panel's own folders as well: it is
// offered as no folder, so nothing is chosen, made or deleted through it.
void tst_FileSystemModel::linkOnTheStickIsNoFolder()
{
    const testsupport::LinkedStick stick;
    makeFolders(stick.stick(), {"a"});
    QVERIFY(stick.plantLink(QStringLiteral("linked"), QString()));
    s_volumes.add(stick.stick());

    FileSystemModel model;
    QVERIFY(waitReady(model));
    const QModelIndex root = model.index(0, 0);
    // The scan reads the root's entries and this reads their contents, so the link gets two
    // chances to appear as a folder.
    model.fetchMore(root);
    QCOMPARE(rowTexts(model, root), QStringList{"a"});
}

void tst_FileSystemModel::changesNeverGoThroughALink_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("message");
    QTest::addRow("new folder") << Change::NewFolder << "Creating directory failed.";
    QTest::addRow("delete") << Change::Delete << "Deleting directory failed.";
    QTest::addRow("rename a folder inside") << Change::Rename << "Renaming directory failed.";
    QTest::addRow("delete files") << Change::DeleteFiles << "Deleting files in directory failed: Invalid directory.";
}

// A folder the tree shows, put in the place of by a link after it was read:
// no change lands where the link leads. Deleting it emptied that folder.
void tst_FileSystemModel::changesNeverGoThroughALink()
{
    QFETCH(Change, change);
    QFETCH(QString, message);
    const testsupport::LinkedStick stick;
    makeFolders(stick.stick(), {"a/inner"});
    makeFiles(stick.stick(), {"a/victim"});
    // The same name exists on the other side, so a rename that merely followed the path would find
    // a folder there and succeed.
    makeFolders(stick.elsewhere(), {"inner"});
    s_volumes.add(stick.stick());
    FileSystemModel model;
    QVERIFY(waitReady(model));
    const QModelIndex root = model.index(0, 0);
    model.fetchMore(root);
    const QModelIndex folder = rowNamed(model, QStringLiteral("a"), root);
    QVERIFY(folder.isValid());
    model.fetchMore(folder);
    const QModelIndex inner = rowNamed(model, QStringLiteral("inner"), folder);
    QVERIFY(inner.isValid());

    // The swap has to come after the model has read "a" as a real folder, since a link found while
    // reading gets no row. The indexes taken above now stand for a path that leads elsewhere.
    QVERIFY(QDir(stick.stick()).rename(QStringLiteral("a"), QStringLiteral("moved")));
    QVERIFY(stick.plantLink(QStringLiteral("a"), QString()));
    // Taken after the link is in place and compared at the end, so any entry made, renamed or
    // removed there by the change shows as a difference.
    const QStringList elsewhere = testsupport::LinkedStick::tree(stick.elsewhere());
    QSignalSpy errors(&model, &FileSystemModel::error);

    switch (change) {
    case Change::NewFolder:
        model.addFolder(folder, QStringLiteral("new"));
        break;
    case Change::Delete:
        model.deleteFolder(folder);
        break;
    case Change::Rename:
        model.renameFolder(inner, QStringLiteral("renamed"));
        break;
    case Change::DeleteFiles:
        model.deleteFiles(folder, {stick.onStick(QStringLiteral("a/victim"))});
        break;
    }

    // Exactly one error: the call must neither pass in silence nor report the same failure twice.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), message);
    QCOMPARE(testsupport::LinkedStick::tree(stick.elsewhere()), elsewhere);
}

void tst_FileSystemModel::renameAnnouncesNewRow()
{
    testsupport::CaseDir dir;
    const QString stick = dir.filePath(QStringLiteral("STICK"));
    makeFolders(stick, {"b", "d", "f"});
    s_volumes.add(stick);
    FileSystemModel model;
    QVERIFY(waitReady(model));
    QSignalSpy renamed(&model, &FileSystemModel::folderRenamed);
    const QModelIndex root = model.index(0, 0);

    // "f" is row 2 of b, d, f. Renamed to "c" it belongs between b and d, so the signal must carry
    // row 1 and not the old position.
    model.renameFolder(rowNamed(model, QStringLiteral("f"), root), QStringLiteral("c"));
    QCOMPARE(renamed.count(), 1);
    const QModelIndex index = renamed.at(0).at(0).value<QModelIndex>();
    QCOMPARE(index.row(), 1);
    QCOMPARE(index.parent(), root);
    QCOMPARE(index.data().toString(), QStringLiteral("c"));
    QCOMPARE(index.data(FileSystemModel::FolderPathRole).toString(), stick + "/c");
    QCOMPARE(rowTexts(model, root), (QStringList{"b", "c", "d"}));
}

void tst_FileSystemModel::deleteFiles_data()
{
    QTest::addColumn<QStringList>("remove");   // names in the folder, or paths relative to the case folder
    QTest::addColumn<QString>("behind");       // what happens behind the model first
    QTest::addColumn<QStringList>("listed");   // left in the folder's list
    QTest::addColumn<QStringList>("onDisk");
    QTest::addColumn<QString>("message");

    QTest::addRow("two of three") << QStringList{"a.txt", "c.txt"} << QString() << QStringList{"b.txt"}
                                  << QStringList{"b.txt"} << QString();
    // A file that is already gone counts as deleted: it leaves the list and causes no error.
    QTest::addRow("one removed behind the model")
        << QStringList{"a.txt", "b.txt"} << QStringLiteral("remove b.txt") << QStringList{"c.txt"}
        << QStringList{"c.txt"} << QString();
    // The folder now called b.txt must survive and stay listed, while a.txt is still deleted. One
    // failure does not stop the rest, and the message names only the file that failed.
    QTest::addRow("one replaced by a folder")
        << QStringList{"a.txt", "b.txt"} << QStringLiteral("folder b.txt") << QStringList{"b.txt", "c.txt"}
        << QStringList{"b.txt", "c.txt"} << QStringLiteral("Deleting files failed: b.txt");
    // The path is dropped without an error, and the listed file beside it is still deleted.
    QTest::addRow("a file the folder does not list")
        << QStringList{"../outside.txt", "a.txt"} << QString() << QStringList{"b.txt", "c.txt"}
        << QStringList{"b.txt", "c.txt"} << QString();
    QTest::addRow("no index") << QStringList{"a.txt"} << QStringLiteral("no index")
                              << QStringList{"a.txt", "b.txt", "c.txt"} << QStringList{"a.txt", "b.txt", "c.txt"}
                              << QStringLiteral("Deleting files in directory failed: Invalid directory.");
}

void tst_FileSystemModel::deleteFiles()
{
    QFETCH(QStringList, remove);
    QFETCH(QString, behind);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, onDisk);
    QFETCH(QString, message);

    testsupport::CaseDir dir;
    const QString stick = dir.filePath(QStringLiteral("STICK"));
    makeFolders(stick, {"sub"});
    makeFiles(stick, {"a.txt", "b.txt", "c.txt"});
    makeFiles(dir.path(), {"outside.txt"});
    s_volumes.add(stick);
    FileSystemModel model;
    QVERIFY(waitReady(model));
    QSignalSpy errors(&model, &FileSystemModel::error);

    if (behind == QLatin1String("remove b.txt")) {
        QVERIFY(QFile::remove(stick + "/b.txt"));
    } else if (behind == QLatin1String("folder b.txt")) {
        QVERIFY(QFile::remove(stick + "/b.txt"));
        makeFolders(stick, {"b.txt"});
        makeFiles(stick, {"b.txt/content"});
    }
    // cleanPath() turns "../outside.txt" into the plain path of a file that exists in the case
    // folder. Nothing in the path looks odd any more, so only the check against the folder's own
    // list can spare it.
    QStringList paths;
    for (const QString &name : qAsConst(remove))
        paths.append(QDir::cleanPath(stick + "/" + name));
    model.deleteFiles(behind == QLatin1String("no index") ? QModelIndex() : model.index(0, 0), paths);

    QStringList listedPaths;
    for (const QString &name : qAsConst(listed))
        listedPaths.append(stick + "/" + name);
    QCOMPARE(model.index(0, 0).data(FileSystemModel::FilePathsRole).toStringList(), listedPaths);
    // The filter leaves out "sub" but keeps the folder named b.txt, which the row with the
    // replaced file expects to find.
    QCOMPARE(QDir(stick).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name).filter(".txt"), onDisk);
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("outside.txt"))));
    QCOMPARE(errors.count(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(errors.at(0).at(0).toString(), message);
}

void tst_FileSystemModel::reloadFindsChangesBehindTheModel()
{
    testsupport::CaseDir dir;
    const QString stick = dir.filePath(QStringLiteral("STICK"));
    makeFolders(stick, {"old"});
    makeFiles(stick, {"a.txt"});
    s_volumes.add(stick);
    FileSystemModel model;
    QVERIFY(waitReady(model));
    QSignalSpy errors(&model, &FileSystemModel::error);

    // One folder and one file come, one of each goes. The mount table stays the same, so no drive
    // change triggers a scan and only reloadFolder() can find the differences.
    makeFolders(stick, {"new"});
    makeFiles(stick, {"b.txt"});
    QVERIFY(QDir(stick + "/old").removeRecursively());
    QVERIFY(QFile::remove(stick + "/a.txt"));
    model.reloadFolder(model.index(0, 0));
    QCOMPARE(rowTexts(model, model.index(0, 0)), QStringList{"new"});
    QCOMPARE(model.index(0, 0).data(FileSystemModel::FilePathsRole).toStringList(), QStringList{stick + "/b.txt"});
    QCOMPARE(errors.count(), 0);

    model.reloadFolder(QModelIndex());
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Reloading directory failed: Invalid directory."));
}

void tst_FileSystemModel::unreadableOrMissingFolders()
{
    testsupport::CaseDir dir;
    const QString stick = dir.filePath(QStringLiteral("STICK"));
    makeFolders(stick, {"locked/inside", "readonly", "open", "vanishing/x"});
    makeFiles(stick, {"locked/a.txt"});
    s_volumes.add(stick);
    // Announced but never created, so the scan meets a root whose folder does not exist.
    s_volumes.add(dir.filePath(QStringLiteral("MISSING")));
    // Both permissions are set before the model exists, so the scan and fetchMore() already meet
    // them. "locked" allows nothing, "readonly" can be listed but not written to.
    QFile::setPermissions(stick + "/locked", QFileDevice::Permissions());
    QFile::setPermissions(stick + "/readonly", QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    FileSystemModel model;
    QVERIFY(waitReady(model));
    // A volume that vanished before the scan read it is an empty folder.
    const QModelIndex missing = rowNamed(model, QStringLiteral("MISSING"));
    QVERIFY(missing.isValid());
    QCOMPARE(model.rowCount(missing), 0);
    QVERIFY(!(model.flags(missing) & Qt::ItemIsSelectable));

    const QModelIndex root = rowNamed(model, QStringLiteral("STICK"));
    // The scan has given "vanishing" its row but not read its contents. It disappears just before
    // fetchMore() wants them, and the row must stay as an empty folder.
    QVERIFY(QDir(stick + "/vanishing").removeRecursively());
    model.fetchMore(root);
    const QModelIndex vanished = rowNamed(model, QStringLiteral("vanishing"), root);
    QCOMPARE(model.rowCount(vanished), 0);
    QVERIFY(vanished.data(FileSystemModel::FilePathsRole).toStringList().isEmpty());
    QVERIFY(model.flags(rowNamed(model, QStringLiteral("open"), root)) & Qt::ItemIsSelectable);

    const QModelIndex locked = rowNamed(model, QStringLiteral("locked"), root);
    const QModelIndex readonly = rowNamed(model, QStringLiteral("readonly"), root);
    // Opened again so that the case folder can be removed, and before QSKIP, which leaves the
    // function. The flags of "locked" are checked after this, so they must reflect what was found
    // while reading and not the present permissions.
    QFile::setPermissions(stick + "/locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (runsAsRoot())
        QSKIP("folder permissions do not hold for root");
    // Such folders stay enabled, so they can still be seen and opened in the tree, but they cannot
    // be selected.
    QVERIFY(model.flags(readonly) & Qt::ItemIsEnabled);
    QVERIFY(!(model.flags(readonly) & Qt::ItemIsSelectable));
    QVERIFY(model.flags(locked) & Qt::ItemIsEnabled);
    QVERIFY(!(model.flags(locked) & Qt::ItemIsSelectable));
    QCOMPARE(model.rowCount(locked), 0);
    QVERIFY(locked.data(FileSystemModel::FilePathsRole).toStringList().isEmpty());
}

void tst_FileSystemModel::driveChangeStartsScan()
{
    testsupport::CaseDir dir;
    makeFolders(dir.path(), {"ONE", "TWO"});
    s_volumes.add(dir.filePath(QStringLiteral("ONE")));
    FileSystemModel model;
    QVERIFY(waitReady(model));
    QCOMPARE(rowTexts(model), QStringList{"ONE"});
    // Found as a child object of the model, so the model must own its watcher for this test to
    // work.
    auto *watcher = model.findChild<WindowsDriveWatcher *>();
    QVERIFY(watcher);
    QSignalSpy changed(watcher, &WindowsDriveWatcher::drivesChanged);

    // A stick comes: the next poll notices it and the roots are scanned anew.
    s_volumes.add(dir.filePath(QStringLiteral("TWO")));
    // wait() returns once the signal has been delivered, so the model must have begun loading by
    // then. Otherwise waitReady() would return at once and the old roots would be compared.
    QVERIFY(changed.wait(30000));
    QCOMPARE(changed.count(), 1);
    QVERIFY(waitReady(model));
    QCOMPARE(rowTexts(model), (QStringList{"ONE", "TWO"}));

    // It goes again.
    s_volumes.set({{dir.filePath(QStringLiteral("TWO")), QString(), true, true}});
    QVERIFY(changed.wait(30000));
    QVERIFY(waitReady(model));
    QCOMPARE(rowTexts(model), QStringList{"TWO"});
}

void tst_FileSystemModel::driveChangeDuringScanRescansAfterIt()
{
    testsupport::CaseDir dir;
    makeFolders(dir.path(), {"ONE", "TWO"});
    s_volumes.add(dir.filePath(QStringLiteral("ONE")));
    // Closed before the model is constructed, because the first scan starts there and has to be
    // held.
    s_volumes.gated = true;
    const int scansBefore = s_volumes.scans;
    FileSystemModel model;
    QVERIFY(QTest::qWaitFor([&] { return s_volumes.scans == scansBefore + 1; }, 30000));

    // The running scan has taken the volume list before the stick came.
    s_volumes.add(dir.filePath(QStringLiteral("TWO")), false);
    // Sent by hand, since the new volume was kept out of the table and the watcher's own polling
    // sees no change. Two signals arrive during one scan and must lead to a single further scan,
    // as the final count of two shows.
    emit model.findChild<WindowsDriveWatcher *>()->drivesChanged();
    emit model.findChild<WindowsDriveWatcher *>()->drivesChanged();
    QCOMPARE(s_volumes.scans, scansBefore + 1);
    // The flag is cleared before the permit is given. In the other order the follow-up scan could
    // still find the gate closed and wait for a permit that never comes.
    s_volumes.gated = false;
    s_volumes.gate.release();

    QVERIFY(QTest::qWaitFor([&] { return !model.isLoading() && model.rowCount() == 2; }, 30000));
    QCOMPARE(rowTexts(model), (QStringList{"ONE", "TWO"}));
    QCOMPARE(s_volumes.scans, scansBefore + 2);
}

void tst_FileSystemModel::scanOutlivingModelFreesNodes()
{
    // Under the leak checker: the nodes of a scan nobody takes over are freed.
    testsupport::CaseDir dir;
    makeFolders(dir.path(), {"ONE/a/b", "TWO/c"});
    s_volumes.add(dir.filePath(QStringLiteral("ONE")));
    s_volumes.add(dir.filePath(QStringLiteral("TWO")));
    s_volumes.gated = true;
    const int scansBefore = s_volumes.scans;
    {
        FileSystemModel model;
        // Leaving the block destroys the model while its scan is held at the gate. The gate opens
        // only afterwards, so a destructor that waited for the scan would hang here.
        QVERIFY(QTest::qWaitFor([&] { return s_volumes.scans == scansBefore + 1; }, 30000));
    }
    s_volumes.gated = false;
    s_volumes.gate.release();
    QThreadPool::globalInstance()->waitForDone();
    // Handles whatever the finished scan has queued for this thread, so a result sent to the
    // destroyed model is disposed of before the test ends.
    QCoreApplication::processEvents();
}

void tst_FileSystemModel::platformMountTable()
{
    // With the platform's own source the watcher reads the mount table; it
    // must list the root and never block.
    setVolumeSource({});
    const QStringList drives = WindowsDriveWatcher::drives();
    // Put back before the first QVERIFY, which returns on failure and would leave the platform's
    // source in place.
    s_volumes.install();
    QVERIFY(drives.contains(QStringLiteral("/")));
    // The order is checked with the locale's comparison. Plain code unit order could differ from
    // it and is not what the list promises.
    QVERIFY(std::is_sorted(drives.cbegin(), drives.cend(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a, b) < 0;
    }));
}

// Creates a QCoreApplication only: there is an event loop for timers and queued signals, but no
// display is needed. The moc file is included below because the class with Q_OBJECT is defined in
// a source file.
QTEST_GUILESS_MAIN(tst_FileSystemModel)
#include "tst_filesystemmodel.moc"
