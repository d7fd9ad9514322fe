#include "shell/pavrikmainwindow.h"

#include "core/pavriksettings.h"
#include "dialogs/confirmationdialog.h"
#include "editors/profilebase.h"
#include "explorer/explorerfileitem.h"
#include "explorer/exploreritemgrid.h"
#include "explorer/explorerprofileitem.h"
#include "explorer/filedialog.h"
#include "explorer/filesystemmodel.h"
#include "explorer/pavrikexplorer.h"
#include "explorer/pavrikfileexplorer.h"
#include "explorer/profileselectiondialog.h"
#include "material/materialprovider.h"
#include "process/pipeline.h"
#include "profile/profiledescriptor.h"
#include "profile/profileexporter.h"
#include "profile/profilefoldermodel.h"
#include "profile/profileprovider.h"
#include "screens/screencontext.h"
#include "shell/homemode.h"
#include "testsupport/directtaps.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/manualprofile.h"
#include "testsupport/modaldriver.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "widgets/pavriktreeview.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The operator's road to a USB stick and back: from Home into the Easy
// screen, "Load Existing" opens the profile explorer over the real main
// window; two profiles of a folder are exported to the stick through the
// file dialog, deleted, and imported back from the stick into the folder.
// Every choice is a tap on the real widgets; only the confirmations are
// answered through the dialog seam.

namespace {

using ProfilePtr = QSharedPointer<profile::ProfileDescriptor>;

void tap(QWidget *widget, QPoint point = QPoint())
{
    QVERIFY(widget);
    QVERIFY2(widget->isVisible() && widget->isEnabled(), qPrintable(widget->objectName()));
    QTest::mouseClick(widget, Qt::LeftButton, {}, point.isNull() ? widget->rect().center() : point);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A tap on the row of the tree, as a finger selects a folder.
void tapRow(PavrikTreeView *tree, const QModelIndex &index)
{
    QVERIFY(index.isValid());
    tree->expandParentFolders(index);
    tree->scrollTo(index);
    tap(tree->viewport(), tree->visualRect(index).center());
    QCOMPARE(tree->firstSelectedIndex(), index);
}

QToolButton *button(QWidget *parent, const char *name)
{
    auto *found = parent->findChild<QToolButton *>(QLatin1String(name));
    if (!found)
        qWarning("no button %s", name);
    return found;
}

QVector<ExplorerProfileItem *> profileTiles(PavrikExplorer *explorer)
{
    QVector<ExplorerProfileItem *> tiles;
    for (ExplorerGridItem *item : explorer->findChild<ExplorerItemGrid *>()->items()) {
        if (auto *tile = qobject_cast<ExplorerProfileItem *>(item))
            tiles.append(tile);
    }
    return tiles;
}

QStringList tileNames(PavrikExplorer *explorer)
{
    QStringList names;
    for (ExplorerProfileItem *tile : profileTiles(explorer))
        names << tile->profile()->getName();
    names.sort();
    return names;
}

// The file dialog's tree once the volumes are read, its only root tapped.
PavrikFileExplorer *stickSelected(FileDialog *dialog)
{
    testsupport::takeTapsDirectly(*dialog);
    auto *files = dialog->findChild<PavrikFileExplorer *>();
    auto *tree = files->findChild<PavrikTreeView *>();
    if (!QTest::qWaitFor([tree] {
            return !static_cast<FileSystemModel *>(tree->model())->isLoading() && tree->model()->rowCount() == 1;
        }, 10000)) {
        qWarning("the stick did not show");
        return files;
    }
    tapRow(tree, tree->model()->index(0, 0));
    return files;
}

QByteArray exchangeFile(const ProfilePtr &profile, const Material &material, const QString &folder)
{
    if (!QDir().mkpath(folder)
        || !ProfileExporter(*profile, material, folder, PavrikVersions::Version_4_3).doExport().isEmpty())
        return QByteArray();
    QFile file(QDir(folder).filePath(profile->getName() + QStringLiteral(".xml")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_ProfileExchangeRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void exportDeleteAndImportBack();

private:
    // Inside the open explorer dialog, the whole road.
    void exchange(ProfileSelectionDialog *dialog);
    // The button opens the file dialog over the explorer dialog; there the
    // stick is tapped, in the import each of its files too, then OK.
    void chooseOnTheStick(ProfileSelectionDialog *dialog, QToolButton *opener, Globals::EXPLORER_MODE mode);

    std::unique_ptr<testsupport::MainWindowCase> _case;
    std::unique_ptr<testsupport::CaseDir> _stickDir;
    QString _stick;
    QStringList _asked;
    QUuid _roofing;
    QVector<ProfilePtr> _originals;
    QSharedPointer<Material> _material;
    bool _done = false;
};

void tst_ProfileExchangeRoad::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ProfileExchangeRoad::cleanup()
{
    _case.reset();
    setVolumeSource({});
    _stickDir.reset();
}

void tst_ProfileExchangeRoad::exportDeleteAndImportBack()
{
    _case = std::make_unique<testsupport::MainWindowCase>();
    _stickDir = std::make_unique<testsupport::CaseDir>();
    _stick = _stickDir->filePath(QStringLiteral("STICK"));
    QVERIFY(QDir().mkpath(_stick));
    const QString stick = _stick;
    setVolumeSource({[stick] { return QStringList{stick}; },
                     [stick] { return QVector<MountedVolume>{{stick, QStringLiteral("STICK"), true, true}}; }});

    // A machine with the Easy control: Home offers the Easy screen.
    PavrikSettings().setControlType(1);
    PavrikMainWindow &window = _case->open();
    window.resize(1920, 1080);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const DataProviders &providers = window.dataProviders();
    for (const auto &material : providers.materialProvider()->materials()) {
        if (material->isValid()) {
            _material = material;
            break;
        }
    }
    QVERIFY(_material);
    testsupport::selectToolsAndMaterial(window.screenContext().settings(), _material->id());

    // The operator's folder with two profiles of the Easy screen.
    const auto profiles = providers.profileProvider();
    const auto folders = profiles->folderTreeModel();
    _roofing = folders->folderId(folders->newFolder(QStringLiteral("Roofing"), QUuid()));
    QVERIFY(!_roofing.isNull());
    const QList<std::pair<QString, double>> parts{{QStringLiteral("Eave"), 90.0}, {QStringLiteral("Ridge"), 45.0}};
    for (const auto &part : parts) {
        auto descriptor = testsupport::manualProfile();
        descriptor->setMaterial(_material->id(), _material->thickness());
        Pipeline pipeline(providers);
        pipeline.setProfile(descriptor);
        pipeline.addStepWithBackgauge(1, 300.0, part.second);
        pipeline.addStepWithBackgauge(2, 120.5, 135.0);
        const QUuid id = pipeline.saveProfileAs(part.first, _roofing, QStringLiteral("for the stick"));
        QVERIFY(!id.isNull());
        _originals << profiles->profile(id);
    }

    const int materialCount = providers.materialProvider()->materials().size();

    // Every confirmation is noted; the screen's "create or load" is answered
    // "Load Existing", which opens the explorer.
    _asked.clear();
    ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &) {
        _asked << text;
        return text == ProfileBase::tr("Create new profile or load an existing one?")
                   ? int(ConfirmationDialog::Rejected)
                   : int(ConfirmationDialog::FirstAccept);
    });
    testsupport::whenModalShown<ProfileSelectionDialog>([this](ProfileSelectionDialog *dialog) {
        exchange(dialog);
        _done = true;
        if (dialog->isVisible())
            tap(dialog->findChild<QPushButton *>(QStringLiteral("closeBtn")));
    });
    tap(button(window.homeScreen(), "BTN_EasyMode"));
    QTRY_VERIFY_WITH_TIMEOUT(_done, 60000);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(_asked, QStringList({ProfileBase::tr("Create new profile or load an existing one?"),
                                  ProfileBase::tr("Profile export finished!"), ProfileBase::tr("Import finished!")}));

    // Back in the folder as they left it, with the material they had; the
    // deleted ones wait in the recycle bin.
    const QVector<ProfilePtr> imported = profiles->profilesInFolder(_roofing);
    QCOMPARE(imported.size(), 2);
    testsupport::CaseDir compare;
    for (const ProfilePtr &original : qAsConst(_originals)) {
        const auto match = std::find_if(imported.cbegin(), imported.cend(), [&original](const ProfilePtr &p) {
            return p->getName() == original->getName();
        });
        QVERIFY2(match != imported.cend(), qPrintable(original->getName()));
        const ProfilePtr back = *match;
        QVERIFY(back->id() != original->id());
        QCOMPARE(back->getMaterial(), _material->id());
        QCOMPARE(back->getThickness(), original->getThickness());
        QCOMPARE(back->getBendCount(), original->getBendCount());
        const QByteArray before = exchangeFile(original, *_material, compare.filePath(QStringLiteral("before")));
        const QByteArray after = exchangeFile(back, *_material, compare.filePath(QStringLiteral("after")));
        QVERIFY(!before.isEmpty());
        QCOMPARE(after, before);
        QVERIFY(profiles->isProfileInTrash(original));
    }
    // The material came back as the stored one, not as a copy.
    QCOMPARE(providers.materialProvider()->materials().size(), materialCount);
}

void tst_ProfileExchangeRoad::chooseOnTheStick(ProfileSelectionDialog *dialog, QToolButton *opener,
                                               Globals::EXPLORER_MODE mode)
{
    bool chosen = false;
    testsupport::whenModalShown<FileDialog>(
        [&chosen, mode](FileDialog *files) {
            QCOMPARE(files->mode(), mode);
            PavrikFileExplorer *stickFiles = stickSelected(files);
            if (mode == Globals::IMPORT_PROFILES) {
                for (ExplorerGridItem *item : stickFiles->findChild<ExplorerItemGrid *>()->items())
                    tap(item, QPoint(20, item->height() - 20));
                QCOMPARE(files->files().size(), 2);
            }
            tap(files->findChild<QPushButton *>(QStringLiteral("acceptBtn")));
            chosen = true;
        },
        dialog);
    tap(opener);
    QVERIFY(chosen);
}

void tst_ProfileExchangeRoad::exchange(ProfileSelectionDialog *dialog)
{
    testsupport::takeTapsDirectly(*dialog);
    auto *explorer = dialog->findChild<PavrikExplorer *>();
    auto *tree = explorer->findChild<PavrikTreeView *>(QStringLiteral("folderTreeView"));
    const auto folders = _case->window()->dataProviders().profileProvider()->folderTreeModel();
    tapRow(tree, folders->index(_roofing));
    QCOMPARE(explorer->selectedFolderId(), _roofing);
    QCOMPARE(tileNames(explorer), QStringList({"Eave", "Ridge"}));
    for (ExplorerProfileItem *tile : profileTiles(explorer))
        tap(tile, QPoint(tile->width() / 2, tile->height() - 20));
    QCOMPARE(explorer->selectedProfiles().size(), 2);

    // Export: the stick's folder, the version as offered.
    chooseOnTheStick(dialog, button(explorer, "exportButton"), Globals::EXPORT_PROFILES);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(_asked.contains(ProfileBase::tr("Profile export finished!")), 30000);
    QCOMPARE(QDir(_stick).entryList(QDir::Files), QStringList({"Eave.xml", "Ridge.xml"}));

    // Deleted: into the recycle bin, the folder is empty.
    tap(button(explorer, "deleteProfileButton"));
    QCOMPARE(tileNames(explorer), QStringList());

    // Import: both files of the stick into the folder still selected.
    chooseOnTheStick(dialog, button(explorer, "importButton"), Globals::IMPORT_PROFILES);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(_asked.contains(ProfileBase::tr("Import finished!")), 30000);
    // The open explorer shows them at once.
    QTRY_COMPARE(tileNames(explorer), QStringList({"Eave", "Ridge"}));
}

QTEST_MAIN(tst_ProfileExchangeRoad)
#include "tst_profileexchangeroad.moc"
