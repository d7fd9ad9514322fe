/*
 * Drives the file dialog and the file manager through real taps and key presses and checks both
 * what they report and what changes on disk. Before a test, init() builds a temporary "stick"
 * folder with four files, makes it the only volume and answers confirmation questions from _answer
 * while logging their text in _asked; cleanup() takes those hooks away again. A test then builds
 * its window, waits until the folder model has been read, selects the root folder and taps tiles,
 * tree rows or buttons through the shared helpers. The hooks are static, so they must be set
 * before a window asks and cleared before the object they point to is gone. The later tests repeat
 * their checks for both panel sizes, as they measure tree and tile geometry.
 */
#include "explorer/filedialog.h"

#include "core/compressor.h"
#include "core/pavriksettings.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/inputdialog.h"
#include "explorer/explorerfileitem.h"
#include "explorer/exploreritemgrid.h"
#include "explorer/filesystemmodel.h"
#include "explorer/pavrikfileexplorer.h"
#include "testsupport/modaldriver.h"
#include "testsupport/panelsize.h"
#include "testsupport/rawtree.h"
#include "testsupport/testenvironment.h"
#include "testsupport/ziparchive.h"
#include "widgets/pavriktreeview.h"

#include <QScrollBar>
#include <QScroller>
#include <QtTest>

namespace {

// The full HD panel, where the panel is not the point.
const QSize c_panel(1920, 1080);

// Creates the parent folders first, so a test can name a nested path such as "update/old.txt" in
// one call. A failed open marks the running test as failed but returns from this helper alone, and
// the caller goes on. An existing file is overwritten.
void writeFile(const QString &path, const QByteArray &content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

// The dialog and the file manager over one stick in a temporary folder: the
// real model, tree, tiles and unzip.
class tst_FileDialog : public QObject
{
    Q_OBJECT

private slots:
    // QTest finds these slots by name: initTestCase() runs once, while init() and cleanup() run
    // around every test function and every data row, so no row sees files or answers left by
    // another.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the test of the same name, which then runs once
    // per row. The two names have to be changed together.
    void okFollowsTheMode_data();
    void okFollowsTheMode();
    void exportVersions();
    void answerSeamAndRealDialog();
    void extractsIntoAFolderBesideTheArchive();
    void replacingAFolderIsAskedFirst();
    void hostileArchiveChangesNothing_data();
    void hostileArchiveChangesNothing();
    void deletingFilesIsAskedFirst();
    void folderNamesStandWhole_data();
    void folderNamesStandWhole();
    void keysKeepTheNamesInSight_data();
    void keysKeepTheNamesInSight();
    void closedFoldersGiveTheWidthBack_data();
    void closedFoldersGiveTheWidthBack();
    void newFolderStandsInTheTree_data();
    void newFolderStandsInTheTree();

private:
    // The explorer's root folder selected once the volumes are read.
    void selectStick(PavrikFileExplorer &explorer);
    // Taps the tile whose whole file name equals name; the test fails if the grid holds none.
    void tapTile(PavrikFileExplorer &explorer, const QString &name);
    QStringList tileNames(PavrikFileExplorer &explorer) const;
    // The dialog on the panel with the stick's folders read; its tree takes
    // taps at once, as a finger's, without the flick gesture holding them.
    PavrikTreeView *openOnPanel(FileDialog &dialog, const QSize &panel);

    // Owns the temporary folder of the current row. It is null outside init() and cleanup(), so
    // tests may use it freely but must not keep paths from it beyond their end.
    std::unique_ptr<testsupport::CaseDir> _dir;
    QString _stick;
    // Texts of the confirmation questions in the order they were asked. An empty list proves that
    // nothing was asked.
    QStringList _asked;
    // Read by the provider at the moment of the question, not when the provider is set, so a test
    // can refuse first and accept later by changing this value between two clicks.
    int _answer = ConfirmationDialog::FirstAccept;
};

void tst_FileDialog::initTestCase()
{
    // Has to come before the first init(), which already writes PavrikSettings.
    testsupport::isolateStandardPaths();
}

void tst_FileDialog::init()
{
    // A fresh folder per row, since several tests delete or replace files in it.
    _dir = std::make_unique<testsupport::CaseDir>();
    _stick = _dir->filePath(QStringLiteral("stick"));
    // The names are picked for the filter: "a.xml" and "A.XML" differ in case only and "a.xml.bak"
    // has the suffix in the middle. The file system must tell upper from lower case, or two of the
    // four would be one file.
    for (const char *name : {"a.xml", "a.xml.bak", "A.XML", "notes.txt"})
        writeFile(_stick + QLatin1Char('/') + QLatin1String(name));
    // Copied into a local so that the lambdas below hold the path by value and do not depend on
    // this object or on _stick changing later.
    const QString stick = _stick;
    setVolumeSource({[stick] { return QStringList{stick}; },
                     [stick] { return QVector<MountedVolume>{{stick, QStringLiteral("STICK"), true, true}}; }});
    PavrikSettings settings;
    settings.setSystemDirectory(_stick);
    // The folder "none" is never created, so the network mount point names a path with nothing
    // behind it.
    settings.setConfigNetworkMountPoint(_dir->filePath(QStringLiteral("none")));
    _asked.clear();
    _answer = ConfirmationDialog::FirstAccept;
    // Stands in for every confirmation dialog of the test, plain messages included, so no modal
    // window blocks the run and its text can be checked.
    ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &) {
        _asked << text;
        return _answer;
    });
}

void tst_FileDialog::cleanup()
{
    // The confirmation provider captures this object and the volume source names the temporary
    // folder, so both go before the folder does. This also runs after a test that returned early
    // on a failed check, which is why the file dialog's provider is cleared here as well.
    ConfirmationDialog::setAnswerProvider(nullptr);
    FileDialog::setAnswerProvider(nullptr);
    setVolumeSource({});
    _dir.reset();
}

// Waits for the model to be read before selecting, as the row at (0, 0) exists only then. After 10
// seconds without exactly one root row the test is marked failed and nothing is selected.
// Selecting through the selection model needs no geometry, so it works before the tree is laid
// out.
void tst_FileDialog::selectStick(PavrikFileExplorer &explorer)
{
    auto *tree = explorer.findChild<PavrikTreeView *>();
    QTRY_VERIFY_WITH_TIMEOUT(!static_cast<FileSystemModel *>(tree->model())->isLoading()
                                 && tree->model()->rowCount() == 1,
                             10000);
    tree->selectionModel()->select(tree->model()->index(0, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Compares the complete file name, so "a.xml" does not hit the tile of "a.xml.bak". The tap lands
// 20 pixels from the left and bottom edges: on a tile 200 high that is the point (20, 180). Grid
// items that are no files are passed over.
void tst_FileDialog::tapTile(PavrikFileExplorer &explorer, const QString &name)
{
    for (ExplorerGridItem *item : explorer.findChild<ExplorerItemGrid *>()->items()) {
        auto *file = qobject_cast<ExplorerFileItem *>(item);
        if (file && QFileInfo(file->filePath()).fileName() == name) {
            QTest::mouseClick(file, Qt::LeftButton, {}, QPoint(20, file->height() - 20));
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no tile %1").arg(name)));
}

// Returns null when the window does not appear or the folders are not read within 10 seconds, so
// callers must check the result before using it. It uses the waiting functions instead of the QTRY
// macros because those leave with a bare return, which a function with a return value cannot have.
PavrikTreeView *tst_FileDialog::openOnPanel(FileDialog &dialog, const QSize &panel)
{
    // Fixed before showing, so the first layout is already made for the panel and the widths read
    // later belong to it.
    dialog.setFixedSize(panel);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return nullptr;
    auto *tree = dialog.findChild<PavrikTreeView *>();
    QScroller::ungrabGesture(tree);
    if (!QTest::qWaitFor([tree] {
            return !static_cast<FileSystemModel *>(tree->model())->isLoading() && tree->model()->rowCount() == 1;
        }, 10000))
        return nullptr;
    // The tree fits its column and its width once it is done with the read
    // folders, and the dialog's layout places it after that: a few rounds of
    // the event loop, each of which runs whatever the last one posted.
    for (int round = 0; round < 5; ++round)
        QTest::qWait(10);
    return tree;
}

// Names in the order of the grid, which callers must sort if they compare against a fixed list.
QStringList tst_FileDialog::tileNames(PavrikFileExplorer &explorer) const
{
    QStringList names;
    for (ExplorerGridItem *item : explorer.findChild<ExplorerItemGrid *>()->items())
        if (auto *file = qobject_cast<ExplorerFileItem *>(item))
            names << QFileInfo(file->filePath()).fileName();
    return names;
}

void tst_FileDialog::okFollowsTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("tiles");
    QTest::addColumn<bool>("okWithFolder");
    QTest::addColumn<bool>("okWithTile");

    // Sorted by character code, where capitals come before small letters, to match the sorted list
    // in the test.
    const QStringList all = {"A.XML", "a.xml", "a.xml.bak", "notes.txt"};
    // The filter matches case and looks anywhere in the name: ".xml" keeps "a.xml.bak" but drops
    // "A.XML".
    const QStringList xml = {"a.xml", "a.xml.bak"};
    // Modes that want a folder allow OK as soon as one is selected, while modes that want a file
    // wait for a tile. Export counts as a folder mode here because one version box is ticked from
    // the start.
    QTest::newRow("export profiles") << int(Globals::EXPORT_PROFILES) << QString() << all << true << true;
    QTest::newRow("import profiles") << int(Globals::IMPORT_PROFILES) << QStringLiteral(".xml") << xml << false
                                     << true;
    QTest::newRow("directory") << int(Globals::SELECT_DIRECTORY) << QString() << all << true << true;
    QTest::newRow("one file") << int(Globals::SELECT_FILE) << QStringLiteral(".xml") << xml << false << true;
    QTest::newRow("files") << int(Globals::SELECT_FILES) << QStringLiteral(".xml") << xml << false << true;
    QTest::newRow("file manager is no dialog mode") << int(Globals::FILE_MANAGER) << QString() << all << false
                                                    << false;
}

void tst_FileDialog::okFollowsTheMode()
{
    QFETCH(int, mode);
    QFETCH(QString, filter);
    QFETCH(QStringList, tiles);
    QFETCH(bool, okWithFolder);
    QFETCH(bool, okWithTile);

    FileDialog dialog(Globals::EXPLORER_MODE(mode), filter, c_panel);
    dialog.show();
    auto *explorer = dialog.findChild<PavrikFileExplorer *>();
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("acceptBtn"));
    // Nothing is selected yet, so OK must be off in every mode, the folder modes included.
    QVERIFY(!ok->isEnabled());
    selectStick(*explorer);
    QCOMPARE(dialog.directory(), _stick);
    QStringList shown = tileNames(*explorer);
    shown.sort();
    QCOMPARE(shown, tiles);
    QCOMPARE(ok->isEnabled(), okWithFolder);

    tapTile(*explorer, QStringLiteral("a.xml"));
    QCOMPARE(ok->isEnabled(), okWithTile);
    // The expected list is derived from the grid's own rule for the mode: where that says
    // NoSelection, a tapped tile must leave files() empty, even though OK may stay enabled because
    // of the folder.
    const bool selects = ExplorerItemGrid::selectionModeFor(Globals::EXPLORER_MODE(mode)) != ExplorerItemGrid::NoSelection;
    QCOMPARE(dialog.files(), selects ? QStringList{_stick + QStringLiteral("/a.xml")} : QStringList());
    if (mode == Globals::SELECT_FILE) {
        // One file only: another tap moves the choice.
        tapTile(*explorer, QStringLiteral("a.xml.bak"));
        QCOMPARE(dialog.files(), QStringList{_stick + QStringLiteral("/a.xml.bak")});
    }
}

// The three boxes add up to a bit mask, weighted 4, 1 and 2 in the order they are found. The first
// is ticked at the start, giving 4; unticking it gives 0 and disables OK despite the selected
// folder; ticking the third gives 2; ticking the first and second as well gives 4 + 1 + 2 = 7.
void tst_FileDialog::exportVersions()
{
    FileDialog dialog(Globals::EXPORT_PROFILES, QString(), c_panel);
    dialog.show();
    selectStick(*dialog.findChild<PavrikFileExplorer *>());
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("acceptBtn"));
    // The checks below rely on the order of this list, so moving the boxes within the dialog's
    // object tree changes which weight belongs to which index.
    const QList<QCheckBox *> boxes = dialog.findChildren<QCheckBox *>();
    QCOMPARE(boxes.size(), 3);
    QCOMPARE(dialog.exportVersions(), 4);
    QVERIFY(ok->isEnabled());

    boxes.at(0)->click();
    QCOMPARE(dialog.exportVersions(), 0);
    QVERIFY(!ok->isEnabled());
    boxes.at(2)->click();
    QCOMPARE(dialog.exportVersions(), 2);
    QVERIFY(ok->isEnabled());
    boxes.at(0)->click();
    boxes.at(1)->click();
    QCOMPARE(dialog.exportVersions(), 7);
}

void tst_FileDialog::answerSeamAndRealDialog()
{
    // An answer makes exec() return Accepted and fills files() without showing the dialog; nullopt
    // makes it return Rejected. The mode decides which of the two this provider gives.
    FileDialog::setAnswerProvider([](FileDialog &dialog) -> std::optional<FileDialog::Answer> {
        if (dialog.mode() == Globals::SELECT_FILES)
            return std::nullopt;
        return FileDialog::Answer{QStringLiteral("/media/stick"), {QStringLiteral("/media/stick/a.xml")}};
    });
    FileDialog answered(Globals::SELECT_FILE, QStringLiteral(".xml"), c_panel);
    QCOMPARE(answered.exec(), int(QDialog::Accepted));
    QCOMPARE(answered.files(), QStringList{QStringLiteral("/media/stick/a.xml")});
    FileDialog cancelled(Globals::SELECT_FILES, QStringLiteral(".xml"), c_panel);
    QCOMPARE(cancelled.exec(), int(QDialog::Rejected));
    // Without this the exec() further down would be answered by the provider too, and the real
    // dialog would never open.
    FileDialog::setAnswerProvider(nullptr);

    // The real dialog, chosen by taps.
    FileDialog dialog(Globals::SELECT_FILES, QStringLiteral(".xml"), c_panel);
    // Registered before exec(), because exec() does not return until the dialog is closed; the
    // taps have to run from inside its event loop.
    testsupport::whenModalShown([this](QWidget *shown) {
        auto *explorer = shown->findChild<PavrikFileExplorer *>();
        selectStick(*explorer);
        tapTile(*explorer, QStringLiteral("a.xml.bak"));
        QTest::mouseClick(shown->findChild<QPushButton *>(QStringLiteral("acceptBtn")), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.files(), QStringList{_stick + QStringLiteral("/a.xml.bak")});
}

void tst_FileDialog::extractsIntoAFolderBesideTheArchive()
{
    writeFile(_dir->filePath(QStringLiteral("content/sub/part.txt")), "part");
    utils::Compressor compressor;
    // The content folder itself is not stored, only what is in it, so the archive starts at
    // "sub/part.txt". The doubled suffix checks that a single ".zip" is taken off: "a.zip.zip" has
    // to unpack into "a.zip".
    QVERIFY(compressor.compress(_dir->filePath(QStringLiteral("content")), _stick + QStringLiteral("/a.zip.zip")));

    PavrikFileExplorer explorer(Globals::FILE_MANAGER, QString(), c_panel);
    explorer.resize(1280, 800);
    explorer.show();
    selectStick(explorer);
    auto *extract = explorer.findChild<QToolButton *>(QStringLiteral("BTN_ExtractZip"));
    // A selected folder alone is not enough for extracting; an archive tile has to be chosen
    // first.
    QVERIFY(!extract->isEnabled());
    tapTile(explorer, QStringLiteral("a.zip.zip"));
    QVERIFY(extract->isEnabled());
    QTest::mouseClick(extract, Qt::LeftButton);

    // No folder "a.zip" existed, so there was nothing to replace and no question to ask.
    QCOMPARE(_asked, QStringList());
    QFile part(_stick + QStringLiteral("/a.zip/sub/part.txt"));
    QVERIFY(part.open(QIODevice::ReadOnly));
    QCOMPARE(part.readAll(), QByteArray("part"));
    // Nothing of the unpacking is left beside it.
    QCOMPARE(QDir(_stick).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"a.zip"});
}

void tst_FileDialog::replacingAFolderIsAskedFirst()
{
    writeFile(_dir->filePath(QStringLiteral("content/new.txt")), "new");
    utils::Compressor compressor;
    QVERIFY(compressor.compress(_dir->filePath(QStringLiteral("content")), _stick + QStringLiteral("/update.zip")));
    // Already standing where "update.zip" unpacks to, which is what triggers the question.
    writeFile(_stick + QStringLiteral("/update/old.txt"), "old");

    PavrikFileExplorer explorer(Globals::FILE_MANAGER, QString(), c_panel);
    explorer.resize(1280, 800);
    explorer.show();
    selectStick(explorer);
    auto *extract = explorer.findChild<QToolButton *>(QStringLiteral("BTN_ExtractZip"));

    // Refusing must leave the old folder as it was. The second round accepts, and then "old.txt"
    // has to be gone: the folder is replaced, not merged with the archive.
    _answer = ConfirmationDialog::Rejected;
    tapTile(explorer, QStringLiteral("update.zip"));
    QTest::mouseClick(extract, Qt::LeftButton);
    QCOMPARE(_asked, QStringList{"The folder \"update\" will be replaced by the archive's content. Continue?"});
    QVERIFY(QFileInfo::exists(_stick + QStringLiteral("/update/old.txt")));

    _answer = ConfirmationDialog::FirstAccept;
    tapTile(explorer, QStringLiteral("update.zip"));
    QTest::mouseClick(extract, Qt::LeftButton);
    QVERIFY(!QFileInfo::exists(_stick + QStringLiteral("/update/old.txt")));
    QVERIFY(QFileInfo::exists(_stick + QStringLiteral("/update/new.txt")));
}

void tst_FileDialog::hostileArchiveChangesNothing_data()
{
    // The entries are handed to makeZip as they are; a name may carry a prefix that it interprets,
    // as the "bomb" row shows.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("at"); // the bytes each run of "@" in the names stands for
    QTest::addRow("entry outside the folder") << QStringList{"ok.txt", "../escaped.txt"} << QByteArray();
    // Unpacked beside the archive, under a name Qt reads as other
    // characters: nothing removed it.
    QTest::addRow("listing lies, the bomb in a folder whose name is no valid UTF-8")
        << QStringList{"ok.txt", "bomb:8388608:dir@/big.bin"} << QByteArray("\xe9");
}

void tst_FileDialog::hostileArchiveChangesNothing()
{
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, at);
    if (testsupport::zipPython().isEmpty())
        QSKIP("python3 is needed to build hostile archives");
    QVERIFY(testsupport::makeZip(_stick + QStringLiteral("/evil.zip"), entries));
    // Swaps a run of "@" for the same number of raw bytes, so the names keep their length. The row
    // without such bytes skips this.
    if (!at.isEmpty())
        QVERIFY(testsupport::replaceInZipNames(_stick + QStringLiteral("/evil.zip"), QByteArray(at.size(), '@'), at));
    // A folder already stands at the target, so a failed extraction must also leave earlier
    // content alone, not just avoid adding files.
    writeFile(_stick + QStringLiteral("/evil/kept.txt"), "kept");
    // Taken after the archive and the kept file are written and before the explorer exists, so any
    // difference at the end comes from the extraction. It covers the whole temporary folder, not
    // only the stick, and holds names as bytes, so an undecodable leftover shows up as well.
    const QList<QByteArray> before = testsupport::rawTree(_dir->path());

    PavrikFileExplorer explorer(Globals::FILE_MANAGER, QString(), c_panel);
    explorer.resize(1280, 800);
    explorer.show();
    selectStick(explorer);
    tapTile(explorer, QStringLiteral("evil.zip"));
    QTest::mouseClick(explorer.findChild<QToolButton *>(QStringLiteral("BTN_ExtractZip")), Qt::LeftButton);

    // The question about replacing "evil" passes through the same provider before the failure
    // message, so only the last text is compared.
    QCOMPARE(_asked.constLast(), QStringLiteral("Extracting the archive failed."));
    QVERIFY(QFileInfo::exists(_stick + QStringLiteral("/evil/kept.txt")));
    // The entry "../escaped.txt" would land in the stick if resolved from the folder "evil", and
    // one level higher if resolved from the stick itself, so both places are checked.
    QVERIFY(!QFileInfo::exists(_dir->filePath(QStringLiteral("escaped.txt"))));
    QVERIFY(!QFileInfo::exists(_stick + QStringLiteral("/escaped.txt")));
    QCOMPARE(testsupport::rawTree(_dir->path()), before);
}

void tst_FileDialog::deletingFilesIsAskedFirst()
{
    PavrikFileExplorer explorer(Globals::FILE_MANAGER, QString(), c_panel);
    explorer.resize(1280, 800);
    explorer.show();
    selectStick(explorer);
    auto *deleteFile = explorer.findChild<QToolButton *>(QStringLiteral("BTN_DeleteFile"));
    tapTile(explorer, QStringLiteral("notes.txt"));

    _answer = ConfirmationDialog::Rejected;
    QTest::mouseClick(deleteFile, Qt::LeftButton);
    QCOMPARE(_asked, QStringList{QStringLiteral("Delete 1 file(s)?")});
    QVERIFY(QFileInfo::exists(_stick + QStringLiteral("/notes.txt")));

    // The tile is not tapped again: a refused deletion has to keep the selection, or this second
    // click would have nothing to delete.
    _answer = ConfirmationDialog::FirstAccept;
    QTest::mouseClick(deleteFile, Qt::LeftButton);
    QVERIFY(!QFileInfo::exists(_stick + QStringLiteral("/notes.txt")));
    // Checked without waiting, so the grid must have dropped the tile by the time the click
    // returns.
    QVERIFY(!tileNames(explorer).contains(QStringLiteral("notes.txt")));
}

void tst_FileDialog::folderNamesStandWhole_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("panel");

    const std::pair<const char *, Globals::EXPLORER_MODE> modes[] = {
        {"directory", Globals::SELECT_DIRECTORY}, {"one file", Globals::SELECT_FILE}, {"export", Globals::EXPORT_PROFILES}};
    for (const testsupport::PanelSize::Panel &panel : testsupport::PanelSize::both()) {
        for (const auto &mode : modes)
            QTest::addRow("%s %s", mode.first, panel.name.constData()) << int(mode.second) << panel.size;
    }
}

// The folder tree is as wide as its names need where the tiles leave room,
// so "Sicherungen" is read whole on the small panel and not scrolled to.
void tst_FileDialog::folderNamesStandWhole()
{
    QFETCH(int, mode);
    QFETCH(QSize, panel);
    const testsupport::PanelSize panelSize(panel);
    for (const char *folder : {"Sicherungen", "Profile", "Sicherungen/Dezember"})
        QVERIFY(QDir().mkpath(_stick + QLatin1Char('/') + QLatin1String(folder)));

    FileDialog dialog{Globals::EXPLORER_MODE(mode), QString(), panel};
    dialog.setFixedSize(panel);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *explorer = dialog.findChild<PavrikFileExplorer *>();
    selectStick(*explorer);
    auto *tree = explorer->findChild<PavrikTreeView *>();
    // Only rows of open folders are visited by indexBelow() and measured below, so the nested
    // "Dezember" would otherwise be left out.
    tree->expandAll();
    QCoreApplication::processEvents();

    QStringList names;
    for (QModelIndex index = tree->model()->index(0, 0); index.isValid(); index = tree->indexBelow(index)) {
        names << index.data().toString();
        // visualRect() is in viewport coordinates and right() is the last pixel inside the row, so
        // it must be smaller than the width: in a viewport 300 wide, 299 still fits and 300 does
        // not.
        QVERIFY2(tree->visualRect(index).right() < tree->viewport()->width(), qPrintable(names.constLast()));
    }
    // Guards against an empty success: had the tree not opened, the loop would have passed on the
    // root row alone.
    QVERIFY2(names.contains(QStringLiteral("Dezember")), qPrintable(names.join(QLatin1Char(' '))));
    QVERIFY(!tree->horizontalScrollBar()->isVisible());
}

namespace {

// The stick's deepest branch, the first in name order, with names that
// together need more than the tree's room on either panel.
const QStringList c_deepBranch = {"Archiv", "2024", "Dezember", "Abkantprofile Dachrinnen",
                                  "Traufbleche und Ortgangbleche",
                                  "Kastenrinnen Sonderanfertigung Fassadenbekleidung Nordseite"};

// Walks the rows as displayed, so a folder inside a closed one is not found and gives an invalid
// index. Tests use that to tell whether a row is shown at all. The first row with exactly this
// text wins.
QModelIndex shownRow(const PavrikTreeView &tree, const QString &name)
{
    for (QModelIndex index = tree.model()->index(0, 0); index.isValid(); index = tree.indexBelow(index)) {
        if (index.data().toString() == name)
            return index;
    }
    return QModelIndex();
}

// A tap on a row's name or its sign, long enough after the last one not to
// count as its second tap.
void tapRow(PavrikTreeView &tree, const QModelIndex &index, bool sign)
{
    // The row's rectangle begins to the right of its indentation, so the sign lies half an
    // indentation before it: with an indentation of 40 and a left edge of 80 the tap goes to x =
    // 60. The row must be inside the viewport for the tap to reach it.
    const QRect row = tree.visualRect(index);
    const QPoint at = sign ? QPoint(row.left() - tree.indentation() / 2, row.center().y())
                           : QPoint(row.left() + 60, row.center().y());
    // Moves the simulated clock on by a second, beyond the double-click interval, so two taps in a
    // row stay two single ones.
    QTest::lastMouseTimestamp += 1000;
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
}

void addPanelRows()
{
    QTest::addColumn<QSize>("panel");
    for (const testsupport::PanelSize::Panel &panel : testsupport::PanelSize::both())
        QTest::addRow("%s", panel.name.constData()) << panel.size;
}

} // namespace

void tst_FileDialog::keysKeepTheNamesInSight_data()
{
    addPanelRows();
}

// Opened deep by keys, a branch too wide for the tree keeps its names in
// sight: the arrow keys open a folder, step into it and out of it, and never
// scroll the tree sideways. On the small panel a few presses took every name
// out of sight and left the selection bar alone.
void tst_FileDialog::keysKeepTheNamesInSight()
{
    QFETCH(QSize, panel);
    const testsupport::PanelSize panelSize(panel);
    QVERIFY(QDir().mkpath(_stick + QLatin1Char('/') + c_deepBranch.join(QLatin1Char('/'))));
    QVERIFY(QDir().mkpath(_stick + QStringLiteral("/Profile/Attikaabdeckungen")));

    FileDialog dialog{Globals::SELECT_DIRECTORY, QString(), panel};
    PavrikTreeView *tree = openOnPanel(dialog, panel);
    QVERIFY(tree);
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Home);
    QTest::keyClick(tree, Qt::Key_Asterisk);
    // Into the branch to its last folder, and on against its end.
    for (int press = 0; press < 2 * c_deepBranch.size() + 4; ++press)
        QTest::keyClick(tree, Qt::Key_Right);
    // Makes sure the branch really is wider than the tree; if it fitted, nothing could scroll and
    // the checks below would prove nothing.
    QTRY_VERIFY2(tree->horizontalScrollBar()->maximum() > 0, "the branch fits the tree");
    // A tree scrolled sideways would push the outer rows to a negative left edge, so every shown
    // row is checked, not just the current one.
    for (QModelIndex index = tree->model()->index(0, 0); index.isValid(); index = tree->indexBelow(index))
        QVERIFY2(tree->visualRect(index).left() >= 0, qPrintable(index.data().toString()));
    QCOMPARE(tree->currentIndex().data().toString(), c_deepBranch.constLast());
    QVERIFY(tree->selectionModel()->isSelected(tree->currentIndex()));

    // The last folder has nothing to close, so the first press moves to its parent and the second
    // closes that parent, which stays current.
    for (int press = 0; press < 2; ++press)
        QTest::keyClick(tree, Qt::Key_Left);
    QCOMPARE(tree->currentIndex().data().toString(), c_deepBranch.at(c_deepBranch.size() - 2));
    QVERIFY(!tree->isExpanded(tree->currentIndex()));
    QCOMPARE(tree->horizontalScrollBar()->value(), 0);
}

void tst_FileDialog::closedFoldersGiveTheWidthBack_data()
{
    addPanelRows();
}

// The tree widens for the long names of an opened branch and narrows again
// once they are closed away; it kept the widened width, the tiles beside it
// narrowed for good.
void tst_FileDialog::closedFoldersGiveTheWidthBack()
{
    QFETCH(QSize, panel);
    const testsupport::PanelSize panelSize(panel);
    QVERIFY(QDir().mkpath(_stick + QLatin1Char('/') + c_deepBranch.join(QLatin1Char('/'))));

    FileDialog dialog{Globals::SELECT_DIRECTORY, QString(), panel};
    PavrikTreeView *tree = openOnPanel(dialog, panel);
    QVERIFY(tree);
    auto *grid = dialog.findChild<ExplorerItemGrid *>();
    // Measured after openOnPanel() has let the layout settle; these are the widths the closed tree
    // must return to.
    const int treeWidth = tree->width();
    const int gridWidth = grid->width();

    tapRow(*tree, tree->model()->index(0, 0), true);
    // The last name is left out because it has no folders below it to open. Each pass depends on
    // the one before, as a row can be found only once its parent is open.
    for (const QString &folder : c_deepBranch.mid(0, c_deepBranch.size() - 1)) {
        const QModelIndex index = shownRow(*tree, folder);
        QVERIFY2(index.isValid(), qPrintable(folder));
        tapRow(*tree, index, true);
    }
    QVERIFY(shownRow(*tree, c_deepBranch.constLast()).isValid());
    QTRY_VERIFY(tree->width() > treeWidth);

    // One tap on the root hides the whole branch, although the folders inside were never closed
    // themselves.
    tapRow(*tree, tree->model()->index(0, 0), true);
    QVERIFY(!tree->isExpanded(tree->model()->index(0, 0)));
    // The width follows through the event loop and is waited for. Once the tree is back, the tiles
    // must have their old width to the pixel.
    QTRY_COMPARE(tree->width(), treeWidth);
    QCOMPARE(grid->width(), gridWidth);
}

void tst_FileDialog::newFolderStandsInTheTree_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("into");

    for (const testsupport::PanelSize::Panel &panel : testsupport::PanelSize::both()) {
        const char *name = panel.name.constData();
        // An empty opening leaves the tree as it comes up, with only the root row to tap. That row
        // shows the folder name "stick", not the volume's label "STICK", and shownRow() compares
        // case.
        QTest::addRow("into the closed stick %s", name) << panel.size << QString() << QStringLiteral("stick");
        QTest::addRow("into a folder opened by the asterisk key %s", name)
            << panel.size << QStringLiteral("asterisk") << QStringLiteral("Profile");
        QTest::addRow("into a closed folder %s", name) << panel.size << QStringLiteral("tap") << QStringLiteral("Leer");
    }
}

// A folder made with Add stands in the tree at once, below the folder it was
// made in, and is the chosen folder. After the asterisk key it was made on
// the disk but not shown, and the open folder it went into no longer closed,
// until the dialog was opened again.
void tst_FileDialog::newFolderStandsInTheTree()
{
    QFETCH(QSize, panel);
    QFETCH(QString, opening);
    QFETCH(QString, into);
    const testsupport::PanelSize panelSize(panel);
    for (const char *folder : {"Profile/Attikaabdeckungen", "Leer", "Sicherungen/Dezember"})
        QVERIFY(QDir().mkpath(_stick + QLatin1Char('/') + QLatin1String(folder)));
    QStringList presets;
    // Answers the name prompt with "Neu" and records the name it was offered, so the test can see
    // that it was asked exactly once.
    InputDialog::setAnswerProvider([&presets](const QString &preset) {
        presets << preset;
        return std::optional<QString>(QStringLiteral("Neu"));
    });
    // The provider refers to the local list above and cleanup() does not clear it. The guard is
    // declared after the list, so it runs before the list is destroyed, also when a check returns
    // early.
    const auto answerNoMore = qScopeGuard([] { InputDialog::setAnswerProvider(nullptr); });

    FileDialog dialog{Globals::SELECT_DIRECTORY, QString(), panel};
    PavrikTreeView *tree = openOnPanel(dialog, panel);
    QVERIFY(tree);
    if (opening == QLatin1String("asterisk")) {
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Home);
        QTest::keyClick(tree, Qt::Key_Asterisk);
    } else if (opening == QLatin1String("tap")) {
        tapRow(*tree, tree->model()->index(0, 0), true);
    }
    const QModelIndex folder = shownRow(*tree, into);
    QVERIFY(folder.isValid());
    tapRow(*tree, folder, false);
    // The tap must have selected the target folder, since Add creates the new one inside the
    // selected folder.
    QCOMPARE(tree->firstSelectedIndex(), folder);
    QTest::mouseClick(dialog.findChild<QToolButton *>(QStringLiteral("BTN_AddFolder")), Qt::LeftButton);

    QCOMPARE(presets, QStringList{QStringLiteral("New Directory")});
    // The expected path is built from the tree's own path for the folder, so the same lines serve
    // the stick and the folders in it.
    const QString made = folder.data(FileSystemModel::FolderPathRole).toString() + QStringLiteral("/Neu");
    QVERIFY(QFileInfo(made).isDir());
    QCoreApplication::processEvents();
    const QModelIndex shown = shownRow(*tree, QStringLiteral("Neu"));
    QVERIFY(shown.isValid());
    // The index taken before Add has to name the same row afterwards, so the new row must come in
    // below the folder without disturbing it.
    QCOMPARE(shown.parent(), folder);
    // Being in the tree is not enough: the row has to lie at least partly within the visible area,
    // without the user scrolling to it.
    QVERIFY(tree->viewport()->rect().intersects(tree->visualRect(shown)));
    QCOMPARE(tree->firstSelectedIndex(), shown);
    QCOMPARE(dialog.directory(), made);
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("acceptBtn"))->isEnabled());

    // The folder it stands in closes and opens by taps as any other.
    tapRow(*tree, folder, true);
    QVERIFY(!shownRow(*tree, QStringLiteral("Neu")).isValid());
    tapRow(*tree, folder, true);
    QVERIFY(shownRow(*tree, QStringLiteral("Neu")).isValid());
}

// Q_OBJECT is used in this source and not in a header, so the generated moc code has to be
// included after the class for the slots to be found.
QTEST_MAIN(tst_FileDialog)
#include "tst_filedialog.moc"
