// Gallery pages of the profile explorer: the open and save-as dialogs over a
// store as a workshop keeps it, and the information card of a pluggable and
// of a plain profile.

#include "gallery.h"

#include "core/pavriksettings.h"
#include "explorer/exploreritemgrid.h"
#include "explorer/explorerdialog.h"
#include "explorer/explorerprofileitem.h"
#include "explorer/pavrikexplorer.h"
#include "explorer/profileinfodialog.h"
#include "explorer/profileselectiondialog.h"
#include "material/material.h"
#include "material/materialdatabase.h"
#include "material/materialprovider.h"
#include "profile/dataproviders.h"
#include "profile/profiledatabase.h"
#include "profile/profiledescriptor.h"
#include "profile/profilefoldermodel.h"
#include "profile/profileprovider.h"
#include "screens/screencontext.h"
#include "testsupport/directtaps.h"
#include "widgets/pavriktreeview.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QtTest>

namespace {

using gallery::picture;
using gallery::sample;
using ProfilePtr = QSharedPointer<profile::ProfileDescriptor>;

struct Workshop
{
    DataProviders providers;
    QString language;
    QUuid roofing;
    QUuid facades;
};

// A machine with the full graphic control while it lives: the store lists
// the profiles of every creator.
class FullControl
{
public:
    FullControl() { PavrikSettings().setControlType(0); }
    ~FullControl() { PavrikSettings().setControlType(_previous); }
    FullControl(const FullControl &) = delete;
    FullControl &operator=(const FullControl &) = delete;

private:
    const int _previous = PavrikSettings().controlType();
};

// The gallery's own profile store, filled in the page's language: the
// standard profiles copied under workshop names into My Profiles and a
// folder of the operator's own.
Workshop &workshop(const gallery::Context &context)
{
    // Closed with the application, while the database connections still can.
    static Workshop *kept = nullptr;
    if (!kept) {
        kept = new Workshop;
        kept->providers = DataProviders(new MaterialDatabase, new profile::ProfileDatabase, nullptr, nullptr, nullptr);
        qAddPostRoutine([] {
            delete kept;
            kept = nullptr;
        });
    }
    Workshop &shop = *kept;
    if (shop.language == context.language)
        return shop;
    const auto profiles = shop.providers.profileProvider();
    const auto folders = profiles->folderTreeModel();
    for (const QUuid &folder : {shop.roofing, shop.facades}) {
        if (!folder.isNull())
            folders->deleteFolder(folder);
    }
    profiles->forceDeleteProfiles(profiles->profilesInFolder(folders->myProfilesFolderId()));
    shop.language = context.language;
    shop.roofing = folders->folderId(
        folders->newFolder(sample(context, "Roofing"), folders->myProfilesFolderId()));
    shop.facades = folders->folderId(
        folders->newFolder(sample(context, "Facades"), folders->myProfilesFolderId()));
    folders->newFolder(sample(context, "Customer Berger"), shop.roofing);
    const QVector<ProfilePtr> templates = profiles->profilesInFolder(folders->standardFolderId());
    const QStringList names{sample(context, "Eaves flashing"),
                            sample(context, "Ridge cap"),
                            sample(context, "Wall coping"),
                            sample(context, "Window sill"),
                            sample(context, "Gutter bracket"),
                            sample(context, "Verge trim"),
                            sample(context, "Drip edge"),
                            sample(context, "Valley gutter")};
    if (templates.isEmpty() || !profiles->beginBatch())
        return shop;
    for (int i = 0; i < 24; ++i) {
        auto copy = ProfilePtr::create(*templates.at(i % templates.size()));
        copy->setId(QUuid::createUuid());
        const QString name = names.at(i % names.size()) + QStringLiteral(" %1").arg(1 + i / names.size());
        (void)profiles->save(copy, name, i < 16 ? shop.roofing : folders->myProfilesFolderId(),
                             sample(context, "House Berger, north side"));
    }
    (void)profiles->commitBatch();
    return shop;
}

void tapTiles(PavrikExplorer *explorer, const QVector<int> &indexes)
{
    testsupport::takeTapsDirectly(*explorer);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto tiles = explorer->findChildren<ExplorerProfileItem *>();
    for (int index : indexes) {
        if (index < tiles.size())
            QTest::mouseClick(tiles.at(index), Qt::LeftButton, {}, QPoint(100, 180));
    }
}

std::unique_ptr<QWidget> openDialog(const gallery::Context &context)
{
    const FullControl control;
    Workshop &shop = workshop(context);
    PavrikSettings().setLastProfileFolder(shop.roofing);
    ProfileSelectionDialog dialog(shop.providers, gallery::screenContext().settings(),
                                  gallery::screenContext().isSmallPanel());
    dialog.setFixedSize(context.screen);
    return picture(dialog, [&dialog] { tapTiles(dialog.findChild<PavrikExplorer *>(), {1, 4}); });
}

std::unique_ptr<QWidget> saveAsDialog(const gallery::Context &context)
{
    const FullControl control;
    Workshop &shop = workshop(context);
    PavrikSettings().setLastProfileFolder(shop.roofing);
    ExplorerDialog dialog(shop.providers, gallery::screenContext().settings(), gallery::screenContext().isSmallPanel());
    dialog.setFixedSize(context.screen);
    return picture(dialog, [&dialog, &context] {
        dialog.findChild<QLineEdit *>(QStringLiteral("LE_Name"))
            ->setText(sample(context, "Eaves flashing 4"));
        dialog.findChild<QLineEdit *>(QStringLiteral("LE_Info"))
            ->setText(sample(context, "House Berger, south side"));
    });
}

QSharedPointer<Material> ownMaterial(const gallery::Context &context)
{
    auto material = QSharedPointer<Material>::create();
    material->setName(sample(context, "Prepatinated copper 0.7"));
    material->setType(QUuid::createUuid(), sample(context, "Copper"), 1.5);
    material->setThickness(0.7);
    material->setColor(Material::Copper);
    return material;
}

std::unique_ptr<QWidget> pluggableInfo(const gallery::Context &context)
{
    auto profile = ProfilePtr::create();
    profile->setName(sample(context, "Eaves flashing 2"));
    profile->setType(ProfileType::NOT_TAPERED_PLUGGABLE);
    profile->setLength(1000.0);
    profile->setTotalLength(3000.0);
    profile->setOverlap(50.0);
    profile->setPieces(3.0);
    profile->setPlugSpacing(2.0);
    profile->setPrecut(180.0);
    profile->setPrecutFixed(true);
    ProfileInfoDialog dialog(profile, ownMaterial(context));
    return picture(dialog);
}

std::unique_ptr<QWidget> plainInfo(const gallery::Context &context)
{
    auto profile = ProfilePtr::create();
    profile->setName(sample(context, "Wall coping 1"));
    profile->setType(ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    profile->setLength(2500.0);
    profile->setPrecut(0.0);
    auto material = gallery::sampleMaterial(context);
    ProfileInfoDialog dialog(profile, material);
    return picture(dialog);
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("profileexplorer_open"), &openDialog});
    gallery::addPage({QStringLiteral("profileexplorer_saveas"), &saveAsDialog});
    gallery::addPage({QStringLiteral("profileexplorer_info_pluggable"), &pluggableInfo});
    gallery::addPage({QStringLiteral("profileexplorer_info_plain"), &plainInfo});
});

} // namespace
