#include "explorer/explorerdialog.h"
#include "explorer/profileselectiondialog.h"

#include "core/pavriksettings.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/inputdialog.h"
#include "explorer/exploreritemgrid.h"
#include "explorer/explorerprofileitem.h"
#include "explorer/pavrikexplorer.h"
#include "profile/profiledescriptor.h"
#include "profile/profilefoldermodel.h"
#include "profile/profileprovider.h"
#include "screens/screencontext.h"
#include "widgets/pavriktreeview.h"

#include "testsupport/directtaps.h"
#include "testsupport/modaldriver.h"
#include "testsupport/panelsize.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <deque>
#include <optional>

using profile::ProfileDescriptor;
using ProfilePtr = QSharedPointer<ProfileDescriptor>;

namespace {

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

PavrikExplorer *explorerOf(QWidget *dialog)
{
    return dialog->findChild<PavrikExplorer *>();
}

void selectFolder(QWidget *dialog, const QUuid &folder)
{
    PavrikExplorer *explorer = explorerOf(dialog);
    auto *tree = explorer->findChild<PavrikTreeView *>(QStringLiteral("folderTreeView"));
    const auto model = qobject_cast<profile::ProfileFolderModel *>(tree->model());
    const QModelIndex index = model->index(folder);
    tree->expandParentFolders(index);
    tree->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    settle();
}

void clearFolderSelection(QWidget *dialog)
{
    explorerOf(dialog)->findChild<PavrikTreeView *>(QStringLiteral("folderTreeView"))->selectionModel()->clearSelection();
    settle();
}

QVector<ExplorerProfileItem *> tilesOf(QWidget *dialog)
{
    settle();
    QVector<ExplorerProfileItem *> tiles;
    const auto items = explorerOf(dialog)->findChild<ExplorerItemGrid *>()->items();
    for (ExplorerGridItem *item : items) {
        if (auto *tile = qobject_cast<ExplorerProfileItem *>(item))
            tiles.append(tile);
    }
    return tiles;
}

void showForTaps(QWidget &dialog)
{
    testsupport::takeTapsDirectly(dialog);
    dialog.show();
}

void tapTile(ExplorerProfileItem *tile)
{
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(tile->width() / 2, tile->height() - 20));
    settle();
}

// A store with a few hundred profiles of the operator's own.
struct Store
{
    testsupport::ScreenFixture fixture;
    QSharedPointer<profile::ProfileProvider> profiles = fixture.providers().profileProvider();
    QSharedPointer<profile::ProfileFolderModel> folders = profiles->folderTreeModel();
    QUuid myProfiles = folders->myProfilesFolderId();

    Store()
    {
        const QVector<ProfilePtr> templates = profiles->profilesInFolder(folders->standardFolderId());
        QVERIFY(profiles->beginBatch());
        for (int i = 0; i < 200; ++i) {
            auto copy = ProfilePtr::create(*templates.at(i % templates.size()));
            copy->setId(QUuid::createUuid());
            QVERIFY(!profiles->save(copy, QStringLiteral("Cover %1").arg(i, 3, 10, QLatin1Char('0')), myProfiles,
                                    QStringLiteral("bay %1").arg(i))
                         .isNull());
        }
        QVERIFY(profiles->commitBatch());
    }
};

} // namespace

class tst_ProfileDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void saveAsOkRules();
    void saveAsTakesOverATilesNameAndInfo();
    void saveAsRefusesTheSpecialFolders_data();
    void saveAsRefusesTheSpecialFolders();
    void saveAsEntryRefusesForbiddenCharacters_data();
    void saveAsEntryRefusesForbiddenCharacters();
    void openAnnouncesTheProfileWhenHidden();
    void openDialogDrivenForReal();
    void refreshShowsImportedProfiles();
    void bothDialogsFitThePanel_data();
    void bothDialogsFitThePanel();

private:
    QStringList _questions;
    std::deque<std::optional<QString>> _texts;
};

void tst_ProfileDialogs::initTestCase()
{
    testsupport::isolateStandardPaths();
    // A machine with the full graphic control: the store lists profiles of
    // every creator, not only those of the table screens.
    PavrikSettings().setControlType(0);
}

void tst_ProfileDialogs::init()
{
    _questions.clear();
    _texts.clear();
    ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &) {
        _questions.append(text);
        return int(ConfirmationDialog::FirstAccept);
    });
    InputDialog::setAnswerProvider([this](const QString &) -> std::optional<QString> {
        if (_texts.empty())
            return std::nullopt;
        const auto text = _texts.front();
        _texts.pop_front();
        return text;
    });
    PavrikSettings().setLastProfileFolder(QUuid());
}

void tst_ProfileDialogs::cleanup()
{
    ConfirmationDialog::setAnswerProvider({});
    InputDialog::setAnswerProvider({});
}

void tst_ProfileDialogs::saveAsOkRules()
{
    Store store;
    ExplorerDialog dialog(store.fixture.providers(), store.fixture.settings(), store.fixture.context().isSmallPanel());
    dialog.resize(1600, 900);
    showForTaps(dialog);
    settle();
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("acceptBtn"));
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("LE_Name"));

    // A folder but no name.
    selectFolder(&dialog, store.myProfiles);
    QVERIFY(!ok->isEnabled());

    // A name typed through the entry dialog.
    _texts.push_back(QStringLiteral("Cover 000"));
    QTest::mousePress(name, Qt::LeftButton);
    QCOMPARE(name->text(), QStringLiteral("Cover 000"));
    QVERIFY(ok->isEnabled());

    // A name but no folder.
    clearFolderSelection(&dialog);
    QVERIFY(!ok->isEnabled());

    // An existing name in the folder is accepted as it stands.
    selectFolder(&dialog, store.myProfiles);
    QVERIFY(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.name(), QStringLiteral("Cover 000"));
    QCOMPARE(dialog.folderId(), store.myProfiles);
    QCOMPARE(_questions, QStringList());
}

void tst_ProfileDialogs::saveAsTakesOverATilesNameAndInfo()
{
    Store store;
    ExplorerDialog dialog(store.fixture.providers(), store.fixture.settings(), store.fixture.context().isSmallPanel());
    dialog.resize(1600, 900);
    showForTaps(dialog);
    selectFolder(&dialog, store.myProfiles);
    const auto tiles = tilesOf(&dialog);
    QCOMPARE(tiles.size(), 200);

    tapTile(tiles.at(7));
    QCOMPARE(dialog.name(), QStringLiteral("Cover 007"));
    QCOMPARE(dialog.info(), QStringLiteral("bay 7"));
    // Deselecting keeps the texts.
    QTest::mouseClick(explorerOf(&dialog)->findChild<QToolButton *>(QStringLiteral("deselectAllButton")),
                      Qt::LeftButton);
    QVERIFY(explorerOf(&dialog)->selectedProfiles().isEmpty());
    QCOMPARE(dialog.name(), QStringLiteral("Cover 007"));
}

void tst_ProfileDialogs::saveAsRefusesTheSpecialFolders_data()
{
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("message");

    QTest::addRow("standard") << true
                              << "The default directory and the profiles contained therein cannot be changed.";
    QTest::addRow("recycle bin") << false << "The profile cannot be saved to the recycle bin.";
}

void tst_ProfileDialogs::saveAsRefusesTheSpecialFolders()
{
    QFETCH(bool, standard);
    QFETCH(QString, message);

    Store store;
    ExplorerDialog dialog(store.fixture.providers(), store.fixture.settings(), store.fixture.context().isSmallPanel());
    dialog.show();
    settle();
    // Only another explorer's marks make these folders selectable here.
    store.folders->setSelectable(store.folders->standardFolderId(), true);
    store.folders->setSelectable(store.folders->trashFolderId(), true);
    selectFolder(&dialog, standard ? store.folders->standardFolderId() : store.folders->trashFolderId());
    dialog.findChild<QLineEdit *>(QStringLiteral("LE_Name"))->setText(QStringLiteral("Ridge"));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("acceptBtn")), Qt::LeftButton);
    QCOMPARE(_questions, QStringList{message});
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
}

void tst_ProfileDialogs::saveAsEntryRefusesForbiddenCharacters_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::addRow("name, slash") << "LE_Name" << "a/b" << "old";
    QTest::addRow("name, question mark") << "LE_Name" << "why?" << "old";
    QTest::addRow("info, colon") << "LE_Info" << "bay: 3" << "old";
    QTest::addRow("info, empty") << "LE_Info" << "" << "";
    QTest::addRow("name, plain") << "LE_Name" << "Ridge 2" << "Ridge 2";
}

void tst_ProfileDialogs::saveAsEntryRefusesForbiddenCharacters()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    Store store;
    ExplorerDialog dialog(store.fixture.providers(), store.fixture.settings(), store.fixture.context().isSmallPanel());
    auto *edit = dialog.findChild<QLineEdit *>(field);
    edit->setText(QStringLiteral("old"));
    _texts.push_back(typed);
    QTest::mousePress(edit, Qt::LeftButton);
    QCOMPARE(edit->text(), kept);
}

void tst_ProfileDialogs::openAnnouncesTheProfileWhenHidden()
{
    Store store;
    ProfileSelectionDialog dialog(store.fixture.providers(), store.fixture.settings(),
                                  store.fixture.context().isSmallPanel());
    dialog.resize(1600, 900);
    showForTaps(dialog);
    selectFolder(&dialog, store.myProfiles);
    QCOMPARE(dialog.selectedFolderId(), store.myProfiles);
    const auto tiles = tilesOf(&dialog);
    tapTile(tiles.at(2));
    QCOMPARE(dialog.selectedProfiles().size(), 1);

    bool hiddenWhenAnnounced = false;
    int resultWhenAnnounced = -1;
    ProfilePtr announced;
    connect(&dialog, &ProfileSelectionDialog::openProfileRequested, this, [&](ProfilePtr profile) {
        hiddenWhenAnnounced = !dialog.isVisible();
        resultWhenAnnounced = dialog.result();
        announced = profile;
    });
    explorerOf(&dialog)->handleGridDoubleClick();
    QCOMPARE(_questions, QStringList{QStringLiteral("Opening a file will discard current profile! Continue?")});
    QVERIFY(hiddenWhenAnnounced);
    QCOMPARE(resultWhenAnnounced, 0);
    QCOMPARE(announced, tiles.at(2)->profile());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_ProfileDialogs::openDialogDrivenForReal()
{
    Store store;
    ConfirmationDialog::setAnswerProvider({});
    ProfileSelectionDialog dialog(store.fixture.providers(), store.fixture.settings(),
                                  store.fixture.context().isSmallPanel());
    dialog.resize(1280, 800);
    int opened = 0;
    connect(&dialog, &ProfileSelectionDialog::openProfileRequested, this, [&opened] { ++opened; });
    QString shownFolder;
    testsupport::whenModalShown<ProfileSelectionDialog>([&](ProfileSelectionDialog *shown) {
        shownFolder = shown->selectedFolderId().toString();
        QTest::mouseClick(shown->findChild<QPushButton *>(QStringLiteral("closeBtn")), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(!shownFolder.isEmpty());
    QCOMPARE(opened, 0);
}

void tst_ProfileDialogs::refreshShowsImportedProfiles()
{
    Store store;
    ProfileSelectionDialog dialog(store.fixture.providers(), store.fixture.settings(),
                                  store.fixture.context().isSmallPanel());
    dialog.show();
    selectFolder(&dialog, store.myProfiles);
    QCOMPARE(tilesOf(&dialog).size(), 200);
    auto imported = store.profiles->newProfile();
    QVERIFY(!store.profiles->save(imported, QStringLiteral("Imported"), store.myProfiles, QString()).isNull());
    dialog.refresh();
    QCOMPARE(tilesOf(&dialog).size(), 201);
}

void tst_ProfileDialogs::bothDialogsFitThePanel_data()
{
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<QSize>("panel");

    for (const testsupport::PanelSize::Panel &panel : testsupport::PanelSize::both()) {
        QTest::addRow("open %s", panel.name.constData()) << false << panel.size;
        QTest::addRow("save as %s", panel.name.constData()) << true << panel.size;
    }
}

// Every button of the explorer stands whole within it, the small panel's
// folding button shows its arrow from the start, and a folder's long name is
// read whole in the tree, not cut at its edge.
void tst_ProfileDialogs::bothDialogsFitThePanel()
{
    QFETCH(bool, saveAs);
    QFETCH(QSize, panel);
    const testsupport::PanelSize panelSize(panel);
    Store store;
    const QUuid roofs = store.folders->folderId(store.folders->newFolder(QStringLiteral("Dachdeckung"), store.myProfiles));
    const QUuid copings =
        store.folders->folderId(store.folders->newFolder(QStringLiteral("Attikaabdeckungen"), roofs));
    std::unique_ptr<QDialog> dialog;
    if (saveAs)
        dialog = std::make_unique<ExplorerDialog>(store.fixture.providers(), store.fixture.settings(),
                                                  store.fixture.context().isSmallPanel());
    else
        dialog = std::make_unique<ProfileSelectionDialog>(store.fixture.providers(), store.fixture.settings(),
                                                          store.fixture.context().isSmallPanel());
    dialog->setFixedSize(panel);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    selectFolder(dialog.get(), copings);

    PavrikExplorer *explorer = explorerOf(dialog.get());
    const QRect inside = explorer->rect();
    for (QToolButton *button : explorer->findChildren<QToolButton *>()) {
        if (!button->isVisibleTo(dialog.get()))
            continue;
        const QRect place(button->mapTo(explorer, QPoint(0, 0)), button->size());
        QVERIFY2(inside.contains(place), qPrintable(button->objectName()));
    }
    auto *fold = explorer->findChild<QToolButton *>(QStringLiteral("collapseButton"));
    QCOMPARE(fold != nullptr, panel == Globals::SIZE_MIN);
    if (fold)
        QVERIFY(!fold->icon().isNull());

    auto *tree = explorer->findChild<PavrikTreeView *>(QStringLiteral("folderTreeView"));
    const QModelIndex index = store.folders->index(copings);
    QVERIFY(index.isValid());
    QVERIFY(!tree->horizontalScrollBar()->isVisible());
    QVERIFY(tree->visualRect(index).right() < tree->viewport()->width());
}

QTEST_MAIN(tst_ProfileDialogs)
#include "tst_profiledialogs.moc"
