// Gallery pages of the profile screens' own dialogs: the new-profile wizard
// with its type page before, during and after the choice, the wizard editing
// the base data of a plain, a pluggable (with a shorter last piece) and a
// continuous profile, the question of an empty screen and the summary of a
// profile import with errors. They work on the built-in material and
// parameter stores of the gallery's home.

#include "gallery.h"

#include "core/pavriksettings.h"
#include "dialogs/confirmationdialog.h"
#include "editors/profilebasedatawizard.h"
#include "editors/profiletypewidget.h"
#include "material/materialdatabase.h"
#include "material/materialprovider.h"
#include "parameter/parameterdatabase.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "profile/dataproviders.h"
#include "screens/screencontext.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTest>

namespace {

using gallery::picture;
using gallery::sample;

QString text(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

// The stores of one page; the wizard keeps them by reference, so the page
// keeps them alive as a child of the wizard.
class Stores : public QObject
{
public:
    explicit Stores(QObject *parent)
        : QObject(parent)
        , providers(new MaterialDatabase(nullptr), nullptr, nullptr, new ParameterDatabase(nullptr), nullptr)
    {
        // A machine that offers tapered and pluggable profiles.
        auto types = QSharedPointer<ParameterDescriptor>::create();
        types->setNr(914);
        types->setValue(1.0, 0.0, 1.0);
        if (!providers.parameterProvider()->save(types))
            qWarning("the gallery's machine offers no profile types");
    }

    // A built-in material of the store, as the operator chose it last.
    QUuid chosenMaterial() const
    {
        const auto materials = providers.materialProvider()->materials();
        for (const auto &material : materials) {
            if (!material->deletable() && material->isValid()) {
                PavrikSettings settings;
                (void)settings.setLastSelectedMaterial(material->id());
                return material->id();
            }
        }
        qWarning("the gallery's material store holds no built-in material");
        return QUuid();
    }

    DataProviders providers;
};

std::unique_ptr<ProfileBaseDataWizard> wizardOn(profile::ProfileBaseData data, bool edit,
                                                const gallery::Context &context)
{
    auto *stores = new Stores(nullptr);
    if (edit)
        data.materialId = stores->chosenMaterial();
    else
        (void)stores->chosenMaterial();
    const ScreenContext &screen = gallery::screenContext();
    auto wizard = std::make_unique<ProfileBaseDataWizard>(data, stores->providers, screen.settings(), edit, true,
                                                          screen.isSmallPanel());
    stores->setParent(wizard.get());
    // As the profile screens place it: over the whole main window.
    wizard->setFixedSize(context.screen);
    return wizard;
}

// A tap on each named tile of the type page, as the operator's finger.
void tapTiles(QWidget *wizard, const QStringList &tiles)
{
    for (const QString &name : tiles) {
        auto *tile = wizard->findChild<ProfileTypeWidget *>(name);
        if (!tile) {
            qWarning("no tile %s", qPrintable(name));
            continue;
        }
        QTest::mouseClick(tile, Qt::LeftButton);
    }
}

std::unique_ptr<QWidget> typePageNothingChosen(const gallery::Context &context)
{
    return wizardOn(profile::ProfileBaseData(), false, context);
}

// "Pluggable" chosen: the right column shows its small pluggable tiles.
std::unique_ptr<QWidget> typePageHalfChosen(const gallery::Context &context)
{
    auto wizard = wizardOn(profile::ProfileBaseData(), false, context);
    tapTiles(wizard.get(), {QStringLiteral("TILE_Pluggable")});
    return wizard;
}

// A tapered profile chosen: the editor and OK are shown; the operator has
// also chosen a rectangular precut.
std::unique_ptr<QWidget> wizardNew(const gallery::Context &context)
{
    auto wizard = wizardOn(profile::ProfileBaseData(), false, context);
    tapTiles(wizard.get(), {QStringLiteral("TILE_NotPluggable"), QStringLiteral("TILE_Tapered")});
    if (auto *precutType = wizard->findChild<QComboBox *>(QStringLiteral("precutTypeCB")))
        precutType->setCurrentIndex(1);
    return wizard;
}

std::unique_ptr<QWidget> wizardEdit(const gallery::Context &context)
{
    profile::ProfileBaseData data;
    data.type = ProfileType::NOT_TAPERED_NOT_PLUGGABLE;
    data.precutType = PrecutType::RECTANGULAR;
    data.length = 1500.0;
    data.precut = 180.0;
    return wizardOn(data, true, context);
}

// Pieces of 2000 mm that overlap by 100 mm and stand 0.5 mm apart.
profile::ProfileBaseData piecesOf(ProfileType type)
{
    profile::ProfileBaseData data;
    data.type = type;
    data.precutType = PrecutType::RECTANGULAR;
    data.length = 2000.0;
    data.overlap = 100.0;
    data.plugSpacing = 0.5;
    return data;
}

// Three pieces over 5000 mm: the last one is shorter.
std::unique_ptr<QWidget> baseDataPluggable(const gallery::Context &context)
{
    profile::ProfileBaseData data = piecesOf(ProfileType::NOT_TAPERED_PLUGGABLE);
    data.totalLength = 5000.0;
    data.pieces = 3.0;
    data.partialPiecePosition = PartialPiecePosition::LAST;
    return wizardOn(data, true, context);
}

std::unique_ptr<QWidget> baseDataContinuous(const gallery::Context &context)
{
    profile::ProfileBaseData data = piecesOf(ProfileType::CONTINUOUS);
    data.precutFixedFromProfile = true;
    return wizardOn(data, true, context);
}

std::unique_ptr<QWidget> createOrLoad(const gallery::Context &)
{
    ConfirmationDialog dialog(text("ProfileBase", "Create new profile or load an existing one?"),
                              text("ProfileBase", "Create New"), QString(), text("ProfileBase", "Load Existing"));
    return picture(dialog);
}

std::unique_ptr<QWidget> importSummary(const gallery::Context &context)
{
    ConfirmationDialog dialog(text("ProfileBase", "Import finished with errors:\n")
                                  + sample(context, "File 'Gutter 2.xml' is not a profile exchange file.")
                                  + QLatin1Char('\n')
                                  + text("ProfileBase", "An error occurred while saving profile '%1.'")
                                        .arg(sample(context, "Eaves flashing")),
                              text("ProfileBase", "OK"));
    return picture(dialog);
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("profilescreens_typepage_none"), &typePageNothingChosen});
    gallery::addPage({QStringLiteral("profilescreens_typepage_pluggable"), &typePageHalfChosen});
    gallery::addPage({QStringLiteral("profilescreens_wizard_new"), &wizardNew});
    gallery::addPage({QStringLiteral("profilescreens_wizard_edit"), &wizardEdit});
    gallery::addPage({QStringLiteral("profilescreens_basedata_pluggable"), &baseDataPluggable});
    gallery::addPage({QStringLiteral("profilescreens_basedata_continuous"), &baseDataContinuous});
    gallery::addPage({QStringLiteral("profilescreens_createorload"), &createOrLoad});
    gallery::addPage({QStringLiteral("profilescreens_import_summary"), &importSummary});
});

} // namespace
