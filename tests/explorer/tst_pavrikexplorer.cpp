/*
 * Drives the profile explorer widget through its own buttons, folder tree and tile grid, and
 * checks both what it shows and what the store holds afterwards. Each test builds a fresh Store,
 * opens an explorer on it, selects a folder and tiles with the helpers, triggers an action and
 * compares counts, names and emitted signals. Confirmation and text dialogs never wait for a
 * person: providers installed before each test take replies from the queues _answers and _texts
 * and log what was asked in _questions and _presets. Replies must therefore be queued before the
 * tap that needs them. The helpers call settle() after acting, because refilling the grid leaves
 * old tiles waiting for deletion.
 */
#include "explorer/pavrikexplorer.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/inputdialog.h"
#include "explorer/explorerfileitem.h"
#include "explorer/exploreritemgrid.h"
#include "explorer/explorerprofileitem.h"
#include "explorer/filedialog.h"
#include "explorer/filesystemmodel.h"
#include "explorer/pavrikfileexplorer.h"
#include "explorer/profileinfodialog.h"
#include "profile/profiledescriptor.h"
#include "profile/profilefoldermodel.h"
#include "profile/profileprovider.h"
#include "screens/screencontext.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/pavriktreeview.h"
#include "widgets/signallineedit.h"

#include "testsupport/directtaps.h"
#include "testsupport/fulldisk.h"
#include "testsupport/modaldriver.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <deque>
#include <optional>

using profile::ProfileDescriptor;
using ProfilePtr = QSharedPointer<ProfileDescriptor>;

namespace {

// The counts are part of the expected results. With three padded digits the names run from "Part
// 000" to "Part 239" and from "Flashing 000" to "Flashing 059", so the search test relies on the
// workshop count being at least 20 to find ten names beginning with "Flashing 01".
constexpr int c_myProfilesCount = 240;
constexpr int c_workshopCount = 60;

// A real store of the kinds an operator keeps: the built-in standard
// profiles, hundreds of profiles of every type and creator in My Profiles,
// a folder of their own with a sub-folder, and a few profiles in the bin.
struct Store
{
    // The members are initialised in the order of declaration, and each depends on one above it:
    // the provider comes from the fixture, the folder model from the provider, the ids from the
    // model. Keep that order. Destruction runs the other way, so the fixture is the last to go.
    testsupport::ScreenFixture fixture;
    QSharedPointer<profile::ProfileProvider> profiles = fixture.providers().profileProvider();
    QSharedPointer<profile::ProfileFolderModel> folders = profiles->folderTreeModel();
    QUuid standard = folders->standardFolderId();
    QUuid trash = folders->trashFolderId();
    QUuid myProfiles = folders->myProfilesFolderId();
    QUuid workshop;
    QUuid gutters;

    Store()
    {
        // Folders are kept by id and turned into an index at each use, because a QModelIndex does
        // not outlast changes to the model. A null parent id puts Workshop at the top level, while
        // Gutters lies inside it, which gives the drop tests a descendant to aim at.
        workshop = folders->folderId(folders->newFolder(QStringLiteral("Workshop"), QUuid()));
        gutters = folders->folderId(folders->newFolder(QStringLiteral("Gutters"), workshop));
        fill(myProfiles, QStringLiteral("Part %1"), c_myProfilesCount);
        fill(workshop, QStringLiteral("Flashing %1"), c_workshopCount);
        fill(trash, QStringLiteral("Scrap %1"), 3);
    }

    void fill(const QUuid &folder, const QString &pattern, int count)
    {
        // The standard profiles serve as templates, so this must not run on a store without them:
        // an empty list would make the modulo below divide by zero. QVERIFY leaves the function
        // with a plain return, which is why this helper returns nothing.
        const QVector<ProfilePtr> templates = profiles->profilesInFolder(standard);
        QVERIFY(!templates.isEmpty());
        QVERIFY(profiles->beginBatch());
        for (int i = 0; i < count; ++i) {
            // Each profile is a copy under an id of its own, so that it is saved as a further
            // profile beside its template. When count exceeds the number of templates, the modulo
            // starts again with the first one.
            auto copy = ProfilePtr::create(*templates.at(i % templates.size()));
            copy->setId(QUuid::createUuid());
            // The type runs through 1 to 5 and the creator through 0 to 3, so the pairs repeat
            // every 20 profiles. Profile 7, for example, gets type 3 and creator 3. The 60
            // workshop profiles thus cover each pair three times, and the 240 in My Profiles
            // twelve times.
            copy->setType(static_cast<ProfileType>(1 + i % 5));
            copy->setCreator(static_cast<ProfileDescriptor::CREATOR>(i % 4));
            // The number is padded to three digits with zeros, so that sorting the names as text
            // also sorts them by number: "Part 002" comes before "Part 010".
            QVERIFY(!profiles->save(copy, pattern.arg(i, 3, 10, QLatin1Char('0')), folder, QStringLiteral("info %1").arg(i))
                         .isNull());
        }
        QVERIFY(profiles->commitBatch());
    }

    // Asks the provider and not the grid, so a test can tell a change in the store from a mere
    // change on the screen. Only profiles directly in the folder are counted, as emptyingTheBin
    // shows with a folder inside the bin.
    int countIn(const QUuid &folder) const { return profiles->profilesInFolder(folder).size(); }
};

// Returns false when the window is not exposed within the time QTest allows, so callers wrap it in
// QVERIFY before they send any taps.
bool showForTaps(QWidget &explorer)
{
    testsupport::takeTapsDirectly(explorer);
    explorer.show();
    return QTest::qWaitForWindowExposed(&explorer);
}

// Deletes what the grid left for later, so that only the shown tiles remain.
void settle()
{
    // The deferred deletions are sent by name because processEvents() alone does not carry them
    // out when no event loop is running, as in a test function. Without this line a search through
    // the children could still find tiles of the previous folder.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

ExplorerItemGrid *gridOf(PavrikExplorer &explorer)
{
    return explorer.findChild<ExplorerItemGrid *>();
}

// Returns the shown profile tiles in grid order, leaving out grid items of other kinds. The
// pointers belong to the grid and last only until its next refill, so fetch them again after a
// folder change, a search, a duplication or a deletion.
QVector<ExplorerProfileItem *> tilesOf(PavrikExplorer &explorer)
{
    settle();
    QVector<ExplorerProfileItem *> tiles;
    const auto items = gridOf(explorer)->items();
    for (ExplorerGridItem *item : items) {
        if (auto *tile = qobject_cast<ExplorerProfileItem *>(item))
            tiles.append(tile);
    }
    return tiles;
}

PavrikTreeView *treeOf(PavrikExplorer &explorer)
{
    return explorer.findChild<PavrikTreeView *>(QStringLiteral("folderTreeView"));
}

QToolButton *button(PavrikExplorer &explorer, const char *name)
{
    auto *found = explorer.findChild<QToolButton *>(QLatin1String(name));
    // A missing button ends the whole run with its name in the message. Going on would only send a
    // click to a null widget, which says far less about what was renamed or removed.
    if (!found)
        qFatal("no button %s", name);
    return found;
}

void tap(QWidget *widget)
{
    // Without a position QTest clicks the middle of the widget. Settling afterwards lets queued
    // work finish, so the caller may check the result on the next line.
    QTest::mouseClick(widget, Qt::LeftButton);
    settle();
}

// A tap on the tile's text band, away from its info button.
void tapTile(ExplorerProfileItem *tile)
{
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(tile->width() / 2, tile->height() - 20));
    settle();
}

// Selects the folder as a tap on its row does, and waits for the refill.
void selectFolder(PavrikExplorer &explorer, const QUuid &folder, const Store &store)
{
    const QModelIndex index = store.folders->index(folder);
    PavrikTreeView *tree = treeOf(explorer);
    // The parents are opened first so that a nested row such as Gutters is on view, as it must be
    // for a real tap. The selection is then set through the selection model, which spares the test
    // from working out where the row lies or scrolling to it.
    tree->expandParentFolders(index);
    tree->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    settle();
}

void selectTiles(PavrikExplorer &explorer, int count)
{
    // The tiles are fetched once, since tapping them does not refill the grid. When fewer tiles
    // are shown than asked for, the loop just ends, so a test that depends on the exact number has
    // to check selectedProfiles() itself, as buttonRules does.
    const auto tiles = tilesOf(explorer);
    for (int i = 0; i < count && i < tiles.size(); ++i)
        tapTile(tiles.at(i));
}

QStringList namesOf(const QVector<ProfilePtr> &profiles)
{
    QStringList names;
    for (const auto &p : profiles)
        names.append(p->getName());
    // Sorted so that a comparison does not depend on the order in which the store lists its
    // profiles. Equal names stay in the list, so a lost or added duplicate still shows.
    names.sort();
    return names;
}

} // namespace

class tst_PavrikExplorer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void buttonRules_data();
    void buttonRules();
    void browsingAndSearching();
    void saveModeAllowsOnlyOrdinaryFoldersAndOneTile();
    void eachExplorerSetsTheMarksWhenShown();
    void dropsOfProfiles_data();
    void dropsOfProfiles();
    void dropsOfFolders_data();
    void dropsOfFolders();
    void renaming_data();
    void renaming();
    void duplicatingAndDeleting();
    void folderOperations();
    void emptyingTheBin();
    void openingAsksButLoadDoesNot();
    void exportChecksTheNames_data();
    void exportChecksTheNames();
    void exportAndImportAreChosenInTheFileDialog_data();
    void exportAndImportAreChosenInTheFileDialog();
    void rememberedFolder_data();
    void rememberedFolder();
    void readOnlyStoreLosesNothing();

private:
    // Stands in for the user at each confirmation: logs the question, then gives the next queued
    // reply.
    int answer(const QString &text);

    // The two logs and two queues are the script of one test. The logs grow with each dialog and
    // are compared as whole lists, so a question nobody expected fails the test as surely as a
    // missing one.
    QStringList _questions;
    std::deque<int> _answers;
    QStringList _presets;
    // A queued text is what the user typed; an empty optional, like an empty queue, means that the
    // entry was cancelled.
    std::deque<std::optional<QString>> _texts;
};

void tst_PavrikExplorer::initTestCase()
{
    // This comes first because the next statement already writes a setting, which must land in the
    // test's own paths and not in those of the user who runs it.
    testsupport::isolateStandardPaths();
    // A machine with the full graphic control: the store lists profiles of
    // every creator, not only those of the table screens.
    PavrikSettings().setControlType(0);
}

// Runs before each test function and before each data row, so no row sees questions or replies
// left over from another. Some rows do leave some behind: dropsOfProfiles queues an answer even
// where no question is asked.
void tst_PavrikExplorer::init()
{
    _questions.clear();
    _answers.clear();
    _presets.clear();
    _texts.clear();
    ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &) { return answer(text); });
    InputDialog::setAnswerProvider([this](const QString &preset) -> std::optional<QString> {
        // The preset is logged even when the entry is then cancelled, so a test can check what
        // text the dialog offered in either case.
        _presets.append(preset);
        if (_texts.empty())
            return std::nullopt;
        const auto text = _texts.front();
        _texts.pop_front();
        return text;
    });
    // An explorer stores its folder when it is hidden, so an earlier test leaves an id behind that
    // belongs to its own Store. The null id makes each test start without a remembered folder.
    PavrikSettings().setLastProfileFolder(QUuid());
}

// Runs after a failed test too. The providers hold this object or local variables of the test by
// reference, so they must be gone before another test opens a dialog. The volume source is put
// back for the same reason: its folder belongs to one test case.
void tst_PavrikExplorer::cleanup()
{
    ConfirmationDialog::setAnswerProvider({});
    InputDialog::setAnswerProvider({});
    ProfileInfoDialog::setAnswerProvider({});
    FileDialog::setAnswerProvider({});
    setVolumeSource({});
}

int tst_PavrikExplorer::answer(const QString &text)
{
    _questions.append(text);
    // With nothing queued the question is refused, so a test that forgets a reply ends in the
    // harmless branch: nothing is deleted or opened.
    if (_answers.empty())
        return ConfirmationDialog::Rejected;
    const int next = _answers.front();
    _answers.pop_front();
    return next;
}

// Each row lists the complete set of enabled buttons for one combination of mode, folder and
// tapped tiles. Read against "one tile", the other rows show the rules: a second tile takes away
// rename and info, while a read-only tile takes away duplicate, rename and delete.
void tst_PavrikExplorer::buttonRules_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("folder"); // none, standard, trash, my, workshop
    QTest::addColumn<int>("tiles");      // tiles tapped
    QTest::addColumn<bool>("readOnlyTile");
    QTest::addColumn<QStringList>("enabled");

    const QString sa = QStringLiteral("selectAllButton"), da = QStringLiteral("deselectAllButton"),
                  du = QStringLiteral("duplicateButton"), rp = QStringLiteral("renameProfileButton"),
                  dp = QStringLiteral("deleteProfileButton"), ex = QStringLiteral("exportButton"),
                  im = QStringLiteral("importButton"), in = QStringLiteral("infoButton"),
                  af = QStringLiteral("addFolderButton"), df = QStringLiteral("deleteFolderButton"),
                  rf = QStringLiteral("renameFolderButton");

    // Mode 0 opens profiles and mode 1 saves under a name; buttonRules casts the number to the
    // explorer's enumeration. QTest turns the plain string literals into QString, so they fit the
    // folder column.
    QTest::addRow("open, no folder") << 0 << "none" << 0 << false << QStringList{sa, af};
    QTest::addRow("open, folder, nothing tapped") << 0 << "my" << 0 << false << QStringList{sa, im, af, df, rf};
    QTest::addRow("open, one tile") << 0 << "my" << 1 << false
                                    << QStringList{sa, da, du, rp, dp, ex, im, in, af, df, rf};
    QTest::addRow("open, two tiles") << 0 << "workshop" << 2 << false
                                     << QStringList{sa, da, du, dp, ex, im, af, df, rf};
    QTest::addRow("open, one read-only tile") << 0 << "my" << 1 << true
                                              << QStringList{sa, da, ex, im, in, af, df, rf};
    // The standard folder leaves only selecting, exporting and info, since nothing in it may
    // change. The bin below still allows deleting the folder, because there that button empties
    // the bin.
    QTest::addRow("open, standard folder") << 0 << "standard" << 1 << false << QStringList{sa, da, ex, in};
    QTest::addRow("open, recycle bin") << 0 << "trash" << 1 << false << QStringList{sa, da, du, rp, dp, in, df};
    QTest::addRow("save as, folder") << 1 << "my" << 0 << false << QStringList{sa, af};
    QTest::addRow("save as, one tile") << 1 << "my" << 1 << false << QStringList{sa, da, af};
}

void tst_PavrikExplorer::buttonRules()
{
    QFETCH(int, mode);
    QFETCH(QString, folder);
    QFETCH(int, tiles);
    QFETCH(bool, readOnlyTile);
    QFETCH(QStringList, enabled);

    Store store;
    PavrikExplorer explorer(static_cast<Globals::EXPLORER_MODE>(mode), store.fixture.providers(),
                            store.fixture.settings(), store.fixture.context().isSmallPanel());
    explorer.resize(1600, 900);
    QVERIFY(showForTaps(explorer));
    const QMap<QString, QUuid> folders{{QStringLiteral("standard"), store.standard},
                                       {QStringLiteral("trash"), store.trash},
                                       {QStringLiteral("my"), store.myProfiles},
                                       {QStringLiteral("workshop"), store.workshop}};
    // The selection is cleared explicitly, so the row does not depend on which folder the explorer
    // picked when it was shown.
    if (folder == QStringLiteral("none"))
        treeOf(explorer)->selectionModel()->clearSelection();
    else
        selectFolder(explorer, folders.value(folder), store);
    settle();
    // The mark is set on the profile object held by the tile and before the tap, so it is already
    // in place when the selection changes and the buttons are worked out.
    if (readOnlyTile)
        tilesOf(explorer).first()->profile()->setReadOnly(true);
    selectTiles(explorer, tiles);
    // Makes sure the taps reached the tiles. Otherwise a row could compare the buttons for a
    // selection it never made.
    QCOMPARE(explorer.selectedProfiles().size(), tiles);

    QStringList actual;
    const auto buttons = explorer.findChildren<PavrikToolButton *>();
    for (PavrikToolButton *b : buttons) {
        if (b->isEnabled())
            actual.append(b->objectName());
    }
    // Both lists are sorted because the order of the child widgets does not matter. Comparing them
    // whole catches a button that is wrongly enabled as well as one that is wrongly disabled.
    actual.sort();
    enabled.sort();
    QCOMPARE(actual, enabled);
}

void tst_PavrikExplorer::browsingAndSearching()
{
    Store store;
    PavrikExplorer explorer(Globals::OPEN_PROFILE, store.fixture.providers(), store.fixture.settings(),
                            store.fixture.context().isSmallPanel());
    explorer.resize(1600, 900);
    QVERIFY(showForTaps(explorer));
    QSignalSpy folderChanged(&explorer, &PavrikExplorer::selectedFolderChanged);

    // No folder: everything not directly in the bin.
    treeOf(explorer)->selectionModel()->clearSelection();
    settle();
    // The expected number comes from the provider and not from the constants, because the standard
    // profiles count too and their number is up to the store.
    QCOMPARE(gridOf(explorer)->itemCount(), store.profiles->profilesAllButDeleted().size());

    selectFolder(explorer, store.workshop, store);
    QCOMPARE(gridOf(explorer)->itemCount(), c_workshopCount);
    QVERIFY(!folderChanged.isEmpty());

    // A press on the search field asks for the text; "Flashing 01" matches
    // 010 .. 019 of the folder only, whatever the case.
    _texts.push_back(QStringLiteral("flashing 01"));
    auto *search = explorer.findChild<SignalLineEdit *>();
    QTest::mousePress(search, Qt::LeftButton);
    settle();
    // With no search standing, the field hands its own text "Search" to the dialog as the preset.
    // That word is a hint and not a search, which is why the full folder was shown until now.
    QCOMPARE(_presets, QStringList{QStringLiteral("Search")});
    QCOMPARE(search->text(), QStringLiteral("flashing 01"));
    QCOMPARE(gridOf(explorer)->itemCount(), 10);

    // A cancelled entry keeps the search.
    QTest::mousePress(search, Qt::LeftButton);
    settle();
    QCOMPARE(search->text(), QStringLiteral("flashing 01"));

    // A refill keeps searching while a real search text stands.
    explorer.refresh();
    QCOMPARE(gridOf(explorer)->itemCount(), 10);

    // No folder: every folder but the bin.
    treeOf(explorer)->selectionModel()->clearSelection();
    settle();
    // The number stays at ten although the whole store is searched now, since only the workshop
    // profiles carry the word "Flashing".
    QCOMPARE(gridOf(explorer)->itemCount(), 10);

    // Clearing searches for the empty text: the whole folder.
    selectFolder(explorer, store.myProfiles, store);
    tap(explorer.findChild<QToolButton *>(QStringLiteral("clearSearchButton")));
    QCOMPARE(search->text(), QString());
    QCOMPARE(gridOf(explorer)->itemCount(), c_myProfilesCount);
}

void tst_PavrikExplorer::saveModeAllowsOnlyOrdinaryFoldersAndOneTile()
{
    Store store;
    // A remembered folder that is gone: the first selectable one is taken.
    PavrikSettings().setLastProfileFolder(QUuid::createUuid());
    PavrikExplorer explorer(Globals::SAVE_PROFILE_AS, store.fixture.providers(), store.fixture.settings(),
                            store.fixture.context().isSmallPanel());
    explorer.resize(1600, 900);
    QVERIFY(showForTaps(explorer));
    QVERIFY(!store.folders->selectable(store.standard));
    QVERIFY(!store.folders->selectable(store.trash));
    QVERIFY(!explorer.selectedFolderId().isNull());
    QVERIFY(!explorer.isStandardFolderSelected());
    QVERIFY(!explorer.isTrashFolderSelected());

    selectFolder(explorer, store.myProfiles, store);
    const auto tiles = tilesOf(explorer);
    tapTile(tiles.at(0));
    // In this mode a second tap replaces the selection where the open mode adds to it, so one
    // profile remains and it is the later one.
    tapTile(tiles.at(1));
    QCOMPARE(explorer.selectedProfiles().size(), 1);
    QCOMPARE(explorer.selectedProfiles().first(), tiles.at(1)->profile());

    // Drops and info requests do nothing here.
    const int before = store.countIn(store.workshop);
    // One tile is still selected, so the drop has a profile it could act on. In open mode the same
    // drop would ask whether to copy or move; here neither a question nor a change may follow.
    emit treeOf(explorer)->itemDropped(QStringLiteral("Profile"), store.folders->index(store.workshop));
    QCOMPARE(store.countIn(store.workshop), before);
    QCOMPARE(_questions, QStringList());
}

void tst_PavrikExplorer::eachExplorerSetsTheMarksWhenShown()
{
    Store store;
    // Both explorers work on the one folder model of the Store, so the marks for selectable
    // folders are shared between them. Creating an explorer must not settle the marks for good:
    // whichever is shown last has to set them for its own mode.
    PavrikExplorer saveAs(Globals::SAVE_PROFILE_AS, store.fixture.providers(), store.fixture.settings(),
                          store.fixture.context().isSmallPanel());
    PavrikExplorer open(Globals::OPEN_PROFILE, store.fixture.providers(), store.fixture.settings(),
                        store.fixture.context().isSmallPanel());
    QVERIFY(store.folders->selectable(store.trash));
    saveAs.show();
    settle();
    QVERIFY(!store.folders->selectable(store.trash));
    QVERIFY(!store.folders->selectable(store.standard));
    saveAs.hide();
    open.show();
    settle();
    QVERIFY(store.folders->selectable(store.trash));
    QVERIFY(store.folders->selectable(store.standard));
}

void tst_PavrikExplorer::dropsOfProfiles_data()
{
    // Each row taps two profiles, so a delta of 2 or -2 means that both were handled. A copy
    // leaves the source at 0 and a move takes it to -2. The answer 0 stands for copy, 1 for move
    // and -1 for neither.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("onto");
    QTest::addColumn<int>("answer"); // to the copy-or-move question
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<int>("fromDelta");
    QTest::addColumn<int>("ontoDelta");

    const QStringList copyOrMove{QStringLiteral("Copy or move?")};
    const QStringList standardMessage{
        QStringLiteral("The default directory and the profiles contained therein cannot be changed.")};
    QTest::addRow("copy") << "my" << "workshop" << 0 << copyOrMove << 0 << 2;
    QTest::addRow("move") << "my" << "workshop" << 1 << copyOrMove << -2 << 2;
    QTest::addRow("neither") << "my" << "workshop" << -1 << copyOrMove << 0 << 0;
    QTest::addRow("into the bin") << "my" << "trash" << -1 << QStringList() << -2 << 2;
    QTest::addRow("out of the bin") << "trash" << "workshop" << -1 << QStringList() << -2 << 2;
    // A drop onto the folder the profiles already lie in duplicates them without a question.
    // Source and target are the same folder here, so the two deltas describe a single count.
    QTest::addRow("onto its own folder") << "workshop" << "workshop" << -1 << QStringList() << 2 << 2;
    QTest::addRow("standard into the bin") << "standard" << "trash" << -1 << standardMessage << 0 << 0;
    // Profiles of the standard folder cannot leave it, so dropping them elsewhere copies them
    // without asking: the source keeps its count and the target gains two.
    QTest::addRow("standard onto a folder") << "standard" << "gutters" << -1 << QStringList() << 0 << 2;
    QTest::addRow("standard onto itself") << "standard" << "standard" << -1 << QStringList() << 0 << 0;
}

void tst_PavrikExplorer::dropsOfProfiles()
{
    QFETCH(QString, from);
    QFETCH(QString, onto);
    QFETCH(int, answer);
    QFETCH(QStringList, questions);
    QFETCH(int, fromDelta);
    QFETCH(int, ontoDelta);

    Store store;
    const QMap<QString, QUuid> folders{{QStringLiteral("standard"), store.standard},
                                       {QStringLiteral("trash"), store.trash},
                                       {QStringLiteral("my"), store.myProfiles},
                                       {QStringLiteral("workshop"), store.workshop},
                                       {QStringLiteral("gutters"), store.gutters}};
    PavrikExplorer explorer(Globals::OPEN_PROFILE, store.fixture.providers(), store.fixture.settings(),
                            store.fixture.context().isSmallPanel());
    explorer.resize(1600, 900);
    QVERIFY(showForTaps(explorer));
    selectFolder(explorer, folders.value(from), store);
    selectTiles(explorer, 2);
    const int fromBefore = store.countIn(folders.value(from));
    const int ontoBefore = store.countIn(folders.value(onto));
    // Queued for each row, even where no question follows. The reply then stays unused until
    // init() clears it, and the comparison of _questions shows whether it was wanted.
    _answers.push_back(answer);

    // The signal is emitted on the tree's behalf, which replaces dragging with the mouse. The text
    // "Profile" carries no ids: the profiles dropped are the ones selected in the grid, hence the
    // two taps above.
    emit treeOf(explorer)->itemDropped(QStringLiteral("Profile"), store.folders->index(folders.value(onto)));
    settle();
    QCOMPARE(_questions, questions);
    if (from != onto)
        QCOMPARE(store.countIn(folders.value(from)) - fromBefore, fromDelta);
    QCOMPARE(store.countIn(folders.value(onto)) - ontoBefore, ontoDelta);
}

void tst_PavrikExplorer::dropsOfFolders_data()
{
    QTest::addColumn<QString>("mimeText");
    QTest::addColumn<QString>("onto");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("moved");

    QTest::addRow("into another folder") << "gutters" << "my" << false << true;
    // A folder may not go into itself or anything below it, since that would cut the branch off
    // from the tree. The refusal shows as one message, while text that names no folder is ignored
    // without one.
    QTest::addRow("into itself") << "workshop" << "workshop" << true << false;
    QTest::addRow("into its descendant") << "workshop" << "gutters" << true << false;
    QTest::addRow("standard folder") << "standard" << "my" << true << false;
    QTest::addRow("recycle bin") << "trash" << "my" << true << false;
    QTest::addRow("garbage text") << "garbage" << "my" << false << false;
}

void tst_PavrikExplorer::dropsOfFolders()
{
    QFETCH(QString, mimeText);
    QFETCH(QString, onto);
    QFETCH(bool, refused);
    QFETCH(bool, moved);

    Store store;
    const QMap<QString, QUuid> folders{{QStringLiteral("standard"), store.standard},
                                       {QStringLiteral("trash"), store.trash},
                                       {QStringLiteral("my"), store.myProfiles},
                                       {QStringLiteral("workshop"), store.workshop},
                                       {QStringLiteral("gutters"), store.gutters}};
    PavrikExplorer explorer(Globals::OPEN_PROFILE, store.fixture.providers(), store.fixture.settings(),
                            store.fixture.context().isSmallPanel());
    QVERIFY(showForTaps(explorer));
    // A dragged folder is named by its id as text. A word that is not in the map is passed on as
    // it stands, which is how the garbage row reaches the explorer.
    const QString text = folders.contains(mimeText) ? folders.value(mimeText).toString() : mimeText;
    emit treeOf(explorer)->itemDropped(text, store.folders->index(folders.value(onto)));
    settle();
    QCOMPARE(_questions.size(), refused ? 1 : 0);
    // Checks where Gutters lies after each row. Only the first row moves it to My Profiles; in the
    // others it must still be somewhere else, whichever folder was dragged.
    QCOMPARE(store.folders->parentFolderId(store.gutters) == store.myProfiles, moved);
}

void tst_PavrikExplorer::renaming_data()
{
    QTest::addColumn<QString>("entered"); // empty: cancelled
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("questions");

    const QStringList refused{QStringLiteral("The name contains unsupported characters or is reserved.")};
    // The rows assume that "Part 000" is the tile being renamed, so that name in the stored column
    // means nothing changed. Names need not be unique: "Part 001" is accepted although the next
    // profile already has it.
    QTest::addRow("new name") << QStringLiteral("Ridge cap") << "Ridge cap" << QStringList();
    QTest::addRow("name of another profile") << QStringLiteral("Part 001") << "Part 001"
                                             << QStringList();
    QTest::addRow("cancelled") << QString() << "Part 000" << QStringList();
    // "con" is a reserved device name on Windows whatever its case, and Windows does not accept a
    // file name ending in a full stop or space either. Profile names become file names on export,
    // so they are refused here already.
    QTest::addRow("reserved") << QStringLiteral("con") << "Part 000" << refused;
    QTest::addRow("slash") << QStringLiteral("a/b") << "Part 000" << refused;
    QTest::addRow("final full stop") << QStringLiteral("x.") << "Part 000" << refused;
    QTest::addRow("final space") << QStringLiteral("x ") << "Part 000" << refused;
}

void tst_PavrikExplorer::renaming()
{
    QFETCH(QString, entered);
    QFETCH(QString, stored);
    QFETCH(QStringList, questions);

    Store store;
    PavrikExplorer explorer(Globals::OPEN_PROFILE, store.fixture.providers(), store.fixture.settings(),
                            store.fixture.context().isSmallPanel());
    explorer.resize(1600, 900);
    QVERIFY(showForTaps(explorer));
    selectFolder(explorer, store.myProfiles, store);
    const auto tiles = tilesOf(explorer);
    const ProfilePtr first = tiles.first()->profile();
    // The whole table depends on this tile coming first, so a change in the grid's order fails
    // here and not in a confusing way further down.
    QCOMPARE(first->getName(), QStringLiteral("Part 000"));
    const QUuid id = first->id();
    tapTile(tiles.first());
    if (!entered.isEmpty())
        _texts.push_back(entered);

    tap(button(explorer, "renameProfileButton"));
    QCOMPARE(_presets, QStringList{QStringLiteral("Part 000")});
    QCOMPARE(_questions, questions);
    // In place: the same id, read back from the store itself.
    QCOMPARE(store.profiles->load(id)->getName(), stored);
    QCOMPARE(store.profiles->profile(id)->getName(), stored);
    // A rename that saved a second profile would pass the checks by id but raise this count.
    QCOMPARE(store.countIn(store.myProfiles), c_myProfilesCount);
}

void tst_PavrikExplorer::duplicatingAndDeleting()
{
    Store store;
    PavrikExplorer explorer(Globals::OPEN_PROFILE, store.fixture.providers(), store.fixture.settings(),
                            store.fixture.context().isSmallPanel());
    explorer.resize(1600, 900);
    QVERIFY(showForTaps(explorer));
    selectFolder(explorer, store.workshop, store);

    selectTiles(explorer, 2);
    tap(button(explorer, "duplicateButton"));
    QCOMPARE(store.countIn(store.workshop), c_workshopCount + 2);
    QCOMPARE(gridOf(explorer)->itemCount(), c_workshopCount + 2);

    // Into the bin without a question.
    selectTiles(explorer, 3);
    tap(button(explorer, "deleteProfileButton"));
    QCOMPARE(_questions, QStringList());
    QCOMPARE(store.countIn(store.workshop), c_workshopCount - 1);
    QCOMPARE(store.countIn(store.trash), 3 + 3);

    // Out of the bin for good only after the question.
    selectFolder(explorer, store.trash, store);
    selectTiles(explorer, 2);
    _answers.push_back(ConfirmationDialog::Rejected);
    tap(button(explorer, "deleteProfileButton"));
    QCOMPARE(_questions, QStringList{QStringLiteral("Permanently delete 2 profile(s)?")});
    QCOMPARE(store.countIn(store.trash), 6);
    // The refusal above leaves the two tiles selected, so the same button can be tapped again
    // without selecting anew. This time the count falls from 6 to 4.
    _answers.push_back(ConfirmationDialog::FirstAccept);
    tap(button(explorer, "deleteProfileButton"));
    QCOMPARE(store.countIn(store.trash), 4);
    QCOMPARE(gridOf(explorer)->itemCount(), 4);
}

void tst_PavrikExplorer::folderOperations()
{
    Store store;
    PavrikExplorer explorer(Globals::OPEN_PROFILE, store.fixture.providers(), store.fixture.settings(),
                            store.fixture.context().isSmallPanel());
    explorer.resize(1600, 900);
    QVERIFY(showForTaps(explorer));

    // Added under the selected folder, then selected alone.
    selectFolder(explorer, store.workshop, store);
    _texts.push_back(QStringLiteral("Roof edges"));
    tap(button(explorer, "addFolderButton"));
    QCOMPARE(_presets.last(), QStringLiteral("New directory"));
    // The explorer selects the new folder itself, so its id can be read from the selection. Its
    // parent below proves that it was created inside Workshop and not beside it.
    const QUuid added = explorer.selectedFolderId();
    QVERIFY(added != store.workshop);
    QCOMPARE(store.folders->parentFolderId(added), store.workshop);
    QCOMPARE(store.folders->index(added).data().toString(), QStringLiteral("Roof edges"));
    QCOMPARE(gridOf(explorer)->itemCount(), 0);

    // Renamed; the model makes the name unique among its siblings.
    _texts.push_back(QStringLiteral("Gutters"));
    tap(button(explorer, "renameFolderButton"));
    QCOMPARE(_presets.last(), QStringLiteral("Roof edges"));
    QVERIFY(store.folders->index(added).data().toString() != QStringLiteral("Roof edges"));
    QVERIFY(store.folders->index(added).data().toString() != QStringLiteral("Gutters")
            || store.folders->index(store.gutters).data().toString() != QStringLiteral("Gutters"));

    // An ordinary folder goes into the bin unasked; its parent is selected.
    tap(button(explorer, "deleteFolderButton"));
    QCOMPARE(_questions, QStringList());
    // Moving a folder into the bin keeps its id, so the same id can be selected again there and
    // deleted for good.
    QVERIFY(store.folders->isFolderInTrash(added));
    QCOMPARE(explorer.selectedFolderId(), store.workshop);

    // In the bin it goes for good after the question.
    selectFolder(explorer, added, store);
    _answers.push_back(ConfirmationDialog::Rejected);
    tap(button(explorer, "deleteFolderButton"));
    QVERIFY(store.folders->isValidFolder(added));
    _answers.push_back(ConfirmationDialog::FirstAccept);
    tap(button(explorer, "deleteFolderButton"));
    // The log was still empty before these two attempts, so it holds one entry for the refusal and
    // one for the acceptance. The extra parentheses keep the commas inside the braces from
    // splitting the arguments of the macro.
    QCOMPARE(_questions, (QStringList{QStringLiteral("Permanently delete directory?"), QStringLiteral("Permanently delete directory?")}));
    QVERIFY(!store.folders->isValidFolder(added));

    // The Standard folder stays.
    _questions.clear();
    selectFolder(explorer, store.standard, store);
    // Called directly because the delete button is disabled for the standard folder, as the button
    // rules show, and a tap would not reach the method.
    explorer.deleteFolder();
    QCOMPARE(_questions, QStringList{QStringLiteral("The default directory cannot be deleted.")});
    QVERIFY(store.folders->isValidFolder(store.standard));
}

void tst_PavrikExplorer::emptyingTheBin()
{
    Store store;
    // A folder with four profiles is put into the bin beside the three loose ones, so that
    // emptying has to go down into sub-folders as well.
    const QUuid oldFolder = store.folders->folderId(store.folders->newFolder(QStringLiteral("Old"), store.myProfiles));
    store.fill(oldFolder, QStringLiteral("Old %1"), 4);
    store.folders->deleteFolder(oldFolder);
    QVERIFY(store.folders->isFolderInTrash(oldFolder));
    PavrikExplorer explorer(Globals::OPEN_PROFILE, store.fixture.providers(), store.fixture.settings(),
                            store.fixture.context().isSmallPanel());
    explorer.resize(1600, 900);
    QVERIFY(showForTaps(explorer));
    selectFolder(explorer, store.trash, store);
    // Counts the profiles of the whole store. The bin's own count would miss the four in the
    // deleted folder, as they do not lie directly in the bin.
    const int total = store.profiles->profileCount();

    _answers.push_back(ConfirmationDialog::Rejected);
    tap(button(explorer, "deleteFolderButton"));
    QCOMPARE(store.profiles->profileCount(), total);

    _answers.push_back(ConfirmationDialog::FirstAccept);
    tap(button(explorer, "deleteFolderButton"));
    QCOMPARE(_questions,
             (QStringList{QStringLiteral("Empty the recycle bin and permanently delete its contents?"),
                          QStringLiteral("Empty the recycle bin and permanently delete its contents?")}));
    QCOMPARE(store.countIn(store.trash), 0);
    QVERIFY(!store.folders->isValidFolder(oldFolder));
    // Three loose profiles and the four inside the old folder are gone, seven in all, and nothing
    // outside the bin was touched.
    QCOMPARE(store.profiles->profileCount(), total - 3 - 4);
    QCOMPARE(gridOf(explorer)->itemCount(), 0);
}

void tst_PavrikExplorer::openingAsksButLoadDoesNot()
{
    Store store;
    PavrikExplorer explorer(Globals::OPEN_PROFILE, store.fixture.providers(), store.fixture.settings(),
                            store.fixture.context().isSmallPanel());
    explorer.resize(1600, 900);
    QVERIFY(showForTaps(explorer));
    selectFolder(explorer, store.myProfiles, store);
    QVector<ProfilePtr> opened;
    connect(&explorer, &PavrikExplorer::openProfileRequested, this, [&opened](ProfilePtr p) { opened.append(p); });
    const auto tiles = tilesOf(explorer);

    // A double tap asks; Cancel opens nothing.
    _answers.push_back(ConfirmationDialog::Rejected);
    // Two plain clicks on the same spot make the double tap. They are sent directly because
    // tapTile() would process events between them.
    QTest::mouseClick(tiles.at(3), Qt::LeftButton, {}, QPoint(100, 180));
    QTest::mouseClick(tiles.at(3), Qt::LeftButton, {}, QPoint(100, 180));
    settle();
    QCOMPARE(_questions, QStringList{QStringLiteral("Opening a file will discard current profile! Continue?")});
    QCOMPARE(opened.size(), 0);

    _answers.push_back(ConfirmationDialog::FirstAccept);
    // Profile 3 is still selected after the refusal, so calling the handler directly acts on it,
    // as the comparison with its tile confirms.
    explorer.handleGridDoubleClick();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first(), tiles.at(3)->profile());

    // Info then Load opens without the question; Close opens nothing.
    _questions.clear();
    QString shownName;
    ProfileInfoDialog::setAnswerProvider([&shownName](ProfileInfoDialog *dialog) {
        shownName = dialog->findChildren<QLabel *>().at(1)->text();
        return int(QDialog::Rejected);
    });
    tap(button(explorer, "infoButton"));
    QCOMPARE(opened.size(), 1);
    // Accepting the info dialog stands for its Load button. The profile is requested for opening a
    // second time, and the log of questions must remain empty.
    ProfileInfoDialog::setAnswerProvider([](ProfileInfoDialog *) { return int(QDialog::Accepted); });
    tap(button(explorer, "infoButton"));
    QCOMPARE(opened.size(), 2);
    QCOMPARE(_questions, QStringList());
}

void tst_PavrikExplorer::exportChecksTheNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");

    QTest::addRow("reserved") << "con" << false;
    QTest::addRow("reserved, upper case") << "LPT9" << false;
    QTest::addRow("final full stop") << "x." << false;
    QTest::addRow("final space") << "x " << false;
    // These characters cannot appear in a Windows file name. The loop sets each one between two
    // letters, as in "a<b", so that a check of only the beginning or end of the name would not
    // find it.
    const QString nine = QStringLiteral("<>:\"\\/|?*");
    for (const QChar c : nine)
        QTest::addRow("contains %s", qPrintable(QString(c))) << QStringLiteral("a%1b").arg(c) << false;
    // The reserved port names end at 9, and only the complete name is reserved. COM10 and CONSOLE
    // guard against a check that merely compares the beginning.
    QTest::addRow("COM10") << "COM10" << true;
    QTest::addRow("CONSOLE") << "CONSOLE" << true;
    QTest::addRow("inner full stop") << "Ridge 1.5" << true;
}

void tst_PavrikExplorer::exportChecksTheNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);

    Store store;
    PavrikExplorer explorer(Globals::OPEN_PROFILE, store.fixture.providers(), store.fixture.settings(),
                            store.fixture.context().isSmallPanel());
    auto p = ProfilePtr::create();
    p->setName(name);
    auto ok = ProfilePtr::create();
    ok->setName(QStringLiteral("Ridge"));
    // One bad name is enough to refuse the whole list, and it comes second here so that a check of
    // the first profile alone would fail. An empty list is refused too, as there is nothing to
    // export.
    QCOMPARE(explorer.validProfileNames({ok, p}), valid);
    QVERIFY(!explorer.validProfileNames({}));

    // The export refuses with the message and requests nothing.
    explorer.resize(1600, 900);
    QVERIFY(showForTaps(explorer));
    selectFolder(explorer, store.myProfiles, store);
    const auto tiles = tilesOf(explorer);
    // The name is set on the tile's profile directly, because renaming through the explorer would
    // refuse most of these names before an export could meet them.
    tiles.first()->profile()->setName(name);
    tapTile(tiles.first());
    QSignalSpy requested(&explorer, &PavrikExplorer::exportProfilesRequested);
    // Only the refused names go on to the button. With a valid name the export would open the file
    // dialog, which this test does not answer; that path has its own test.
    if (!valid) {
        tap(button(explorer, "exportButton"));
        QCOMPARE(_questions, QStringList{QStringLiteral(
                                 "Profile export aborted. Filename contains unsupported characters. Please rename.")});
        QCOMPARE(requested.size(), 0);
    }
}

void tst_PavrikExplorer::exportAndImportAreChosenInTheFileDialog_data()
{
    QTest::addColumn<QString>("operation"); // export, import
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("requested");
    QTest::addColumn<int>("versions");
    QTest::addColumn<bool>("materials");

    // Chosen by taps in the real dialog, over a stick in the case's folder.
    QTest::addRow("export, as offered") << "export" << "ok" << true << 4 << false;
    QTest::addRow("export, version 3 too") << "export" << "tick the third box" << true << 6 << false;
    QTest::addRow("export, cancelled") << "export" << "cancel" << false << 0 << false;
    QTest::addRow("import, two files") << "import" << "ok" << true << 0 << true;
    QTest::addRow("import, without materials") << "import" << "untick the box" << true << 0 << false;
    QTest::addRow("import, cancelled") << "import" << "cancel" << false << 0 << false;
    // What taps cannot reach: the dialog accepted without a choice, and an
    // import while no folder is selected (its button is disabled then).
    QTest::addRow("export, no directory") << "export" << "accepted empty" << false << 0 << false;
    QTest::addRow("import, no files") << "import" << "accepted empty" << false << 0 << false;
    QTest::addRow("import, no folder") << "import" << "no folder" << false << 0 << false;
}

void tst_PavrikExplorer::exportAndImportAreChosenInTheFileDialog()
{
    QFETCH(QString, operation);
    QFETCH(QString, choice);
    QFETCH(bool, requested);
    QFETCH(int, versions);
    QFETCH(bool, materials);

    Store store;
    testsupport::CaseDir dir;
    const QString stick = dir.filePath(QStringLiteral("stick"));
    QVERIFY(QDir().mkpath(stick));
    // The text file tells the two modes apart: the export shows it among the contents of the
    // stick, while the import must leave it out.
    for (const char *name : {"Eave.xml", "Ridge.xml", "notes.txt"}) {
        QFile file(stick + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Makes the prepared folder the only volume the dialog can find, so the test does not depend
    // on the drives of the machine. cleanup() removes this source again.
    setVolumeSource({[stick] { return QStringList{stick}; },
                     [stick] { return QVector<MountedVolume>{{stick, QStringLiteral("STICK"), true, true}}; }});

    PavrikExplorer explorer(Globals::OPEN_PROFILE, store.fixture.providers(), store.fixture.settings(),
                            store.fixture.context().isSmallPanel());
    explorer.resize(1600, 900);
    QVERIFY(showForTaps(explorer));
    selectFolder(explorer, store.workshop, store);
    selectTiles(explorer, 2);
    // Kept from before the dialog opens, so the exported list can be compared with what was
    // selected at that time.
    const QVector<ProfilePtr> selected = explorer.selectedProfiles();
    QCOMPARE(selected.size(), 2);
    if (choice == QLatin1String("no folder")) {
        treeOf(explorer)->selectionModel()->clearSelection();
        settle();
        QVERIFY(!button(explorer, "importButton")->isEnabled());
    }

    struct Export
    {
        QVector<ProfilePtr> profiles;
        QString folder;
        int versions;
    };
    struct Import
    {
        QStringList files;
        QUuid folder;
        bool materials;
    };
    QVector<Export> exported;
    QVector<Import> imported;
    connect(&explorer, &PavrikExplorer::exportProfilesRequested, this,
            [&exported](const QVector<ProfilePtr> &profiles, const QString &folder, int versions) {
                exported.append({profiles, folder, versions});
            });
    connect(&explorer, &PavrikExplorer::importProfilesRequested, this,
            [&imported](const QStringList &files, const QUuid &folder, bool materials) {
                imported.append({files, folder, materials});
            });
    const bool exporting = operation == QLatin1String("export");
    const QStringList chosenFiles{stick + QStringLiteral("/Eave.xml"), stick + QStringLiteral("/Ridge.xml")};
    bool shown = false;
    if (choice == QLatin1String("accepted empty") || choice == QLatin1String("no folder")) {
        // The provider answers in place of the dialog. In the "no folder" case it returns a
        // complete choice of directory and files, so only the missing target folder can be the
        // reason that no import is requested.
        FileDialog::setAnswerProvider([&](FileDialog &) -> std::optional<FileDialog::Answer> {
            shown = true;
            if (choice == QLatin1String("no folder"))
                return FileDialog::Answer{stick, chosenFiles};
            return FileDialog::Answer{exporting ? QString() : stick, {}};
        });
    } else {
        // This has to be arranged before the button is tapped, because the dialog is worked while
        // that tap is still being handled. The function plays the user: pick the stick, pick the
        // files, set the boxes, press a button.
        testsupport::whenModalShown<FileDialog>([&](FileDialog *dialog) {
            shown = true;
            QCOMPARE(dialog->mode(), exporting ? Globals::EXPORT_PROFILES : Globals::IMPORT_PROFILES);
            testsupport::takeTapsDirectly(*dialog);
            auto *files = dialog->findChild<PavrikFileExplorer *>();
            auto *tree = files->findChild<PavrikTreeView *>();
            // The file system model loads in the background, so the test waits until it is idle
            // and shows exactly one row, the stick. Selecting a row any earlier could hit an empty
            // tree.
            QTRY_VERIFY_WITH_TIMEOUT(!static_cast<FileSystemModel *>(tree->model())->isLoading()
                                         && tree->model()->rowCount() == 1,
                                     10000);
            tree->selectionModel()->select(tree->model()->index(0, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            QStringList tiles;
            for (ExplorerGridItem *item : files->findChild<ExplorerItemGrid *>()->items()) {
                auto *file = qobject_cast<ExplorerFileItem *>(item);
                tiles << QFileInfo(file->filePath()).fileName();
                // Only the import needs files to be tapped. For the export, selecting the stick in
                // the tree already settles the target directory.
                if (!exporting)
                    QTest::mouseClick(file, Qt::LeftButton, {}, QPoint(20, file->height() - 20));
            }
            // The sort is case sensitive and puts capitals first, so "notes.txt" comes after
            // "Ridge.xml" in the expected list.
            tiles.sort();
            // The import offers the exchange files only.
            QCOMPARE(tiles, exporting ? QStringList({"Eave.xml", "Ridge.xml", "notes.txt"})
                                      : QStringList({"Eave.xml", "Ridge.xml"}));
            const QList<QCheckBox *> boxes = dialog->findChildren<QCheckBox *>();
            // The export has one box for each of three versions and the import a single one for
            // materials. The positions used below rely on these numbers, so check them again when
            // the dialog gains a box.
            QCOMPARE(boxes.size(), exporting ? 3 : 1);
            if (choice == QLatin1String("tick the third box"))
                boxes.at(2)->click();
            if (choice == QLatin1String("untick the box"))
                boxes.at(0)->click();
            const char *const pressed = choice == QLatin1String("cancel") ? "cancelBtn" : "acceptBtn";
            auto *press = dialog->findChild<QPushButton *>(QLatin1String(pressed));
            QVERIFY(press->isEnabled());
            QTest::mouseClick(press, Qt::LeftButton);
        });
    }
    // The import button is disabled without a selected folder, so the method is called directly to
    // show that it refuses as well.
    if (choice == QLatin1String("no folder"))
        explorer.importProfiles();
    else
        tap(button(explorer, exporting ? "exportButton" : "importButton"));
    // Proves that the choice was really asked for. Without this the rows that expect no request
    // would pass even if the button did nothing at all.
    QVERIFY(shown);
    QVERIFY(!QApplication::activeModalWidget());

    QCOMPARE(exported.size(), requested && exporting ? 1 : 0);
    QCOMPARE(imported.size(), requested && !exporting ? 1 : 0);
    QCOMPARE(_questions, QStringList());
    if (!requested)
        return;
    if (exporting) {
        // The vectors hold shared pointers, so this demands the same profile objects in the same
        // order, not merely profiles with equal names.
        QCOMPARE(exported.first().profiles, selected);
        QCOMPARE(exported.first().folder, stick);
        QCOMPARE(exported.first().versions, versions);
    } else {
        QStringList files = imported.first().files;
        files.sort();
        QCOMPARE(files, chosenFiles);
        QCOMPARE(imported.first().folder, store.workshop);
        QCOMPARE(imported.first().materials, materials);
    }
}

void tst_PavrikExplorer::rememberedFolder_data()
{
    QTest::addColumn<QString>("stored"); // workshop, garbage, none
    QTest::addColumn<bool>("restored");

    QTest::addRow("a folder") << "workshop" << true;
    QTest::addRow("a missing folder") << "missing" << false;
    QTest::addRow("garbage") << "garbage" << false;
}

void tst_PavrikExplorer::rememberedFolder()
{
    QFETCH(QString, stored);
    QFETCH(bool, restored);

    Store store;
    {
        // The first explorer lives in a scope of its own, so it has stored its folder and is gone
        // before the second one reads the setting.
        PavrikExplorer explorer(Globals::OPEN_PROFILE, store.fixture.providers(), store.fixture.settings(),
                                store.fixture.context().isSmallPanel());
        explorer.show();
        selectFolder(explorer, store.workshop, store);
        // The spy is created after the folder was selected, so what it hears comes from hiding the
        // explorer. That is the moment at which the folder is stored.
        QSignalSpy heard(&store.fixture.settings(), &SettingsService::valueChanged);
        explorer.hide();
        QCOMPARE(PavrikSettings().lastProfileFolder(), store.workshop);
        QVERIFY(heard.contains({LAST_PROFILE_FOLDER}));
        // Hidden with no folder: the remembered one stays.
        explorer.show();
        treeOf(explorer)->selectionModel()->clearSelection();
        explorer.hide();
        QCOMPARE(PavrikSettings().lastProfileFolder(), store.workshop);
    }
    if (stored == QStringLiteral("missing"))
        PavrikSettings().setLastProfileFolder(QUuid::createUuid());
    else if (stored == QStringLiteral("garbage"))
        PavrikSettings().setValue(QStringLiteral("SETTINGS/LAST-PROFILE-FOLDER"), QStringLiteral("}{ no id"));

    PavrikExplorer explorer(Globals::OPEN_PROFILE, store.fixture.providers(), store.fixture.settings(),
                            store.fixture.context().isSmallPanel());
    QVERIFY(showForTaps(explorer));
    const QUuid selected = explorer.selectedFolderId();
    // The row "a folder" leaves the setting as the first explorer wrote it. For the others the
    // test only demands that Workshop is not selected; the next check then accepts either no
    // folder or some other one, as long as the grid matches it.
    QCOMPARE(selected == store.workshop, restored);
    QCOMPARE(gridOf(explorer)->itemCount(), selected.isNull() ? store.profiles->profilesAllButDeleted().size()
                                                              : store.countIn(selected));
}

void tst_PavrikExplorer::readOnlyStoreLosesNothing()
{
    Store store;
    PavrikExplorer explorer(Globals::OPEN_PROFILE, store.fixture.providers(), store.fixture.settings(),
                            store.fixture.context().isSmallPanel());
    explorer.resize(1600, 900);
    QVERIFY(showForTaps(explorer));
    selectFolder(explorer, store.myProfiles, store);
    // The names are taken before the failed write, so the last comparison shows that no other
    // profile in the folder was lost or changed either.
    const auto before = namesOf(store.profiles->profilesInFolder(store.myProfiles));
    const QUuid id = tilesOf(explorer).first()->profile()->id();

    // A disk that takes no more: the store refuses the write.
    tapTile(tilesOf(explorer).first());
    _texts.push_back(QStringLiteral("Renamed"));
    {
        // The full disk lasts only for this scope, so the store can be filled before it and read
        // after it under normal conditions. The new name must be queued before the tap, as
        // elsewhere.
        testsupport::FullDisk full;
        tap(button(explorer, "renameProfileButton"));
    }
    QCOMPARE(_questions, QStringList{QStringLiteral("The profile could not be saved.")});
    // The provider must hand out the old name again. A rename that changed the object first and
    // kept the change after the failed save would show up here.
    QCOMPARE(store.profiles->profile(id)->getName(), QStringLiteral("Part 000"));
    QCOMPARE(namesOf(store.profiles->profilesInFolder(store.myProfiles)), before);
}

// Supplies main() with the application object that widgets need. The include that follows is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_PavrikExplorer)
#include "tst_pavrikexplorer.moc"
