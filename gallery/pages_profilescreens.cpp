// Gallery pages of the profile screens' own dialogs: the new-profile wizard
// with its type page, the wizard editing a profile's base data, the question
// of an empty screen and the summary of a profile import with errors. They
// work on the built-in material and parameter stores of the gallery's home.

#include "gallery.h"

#include "dialogs/confirmationdialog.h"
#include "editors/profilebasedataeditor.h"
#include "editors/profilebasedatawizard.h"
#include "material/materialdatabase.h"
#include "material/materialprovider.h"
#include "parameter/parameterdatabase.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "profile/dataproviders.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>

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
    DataProviders providers;
};

std::unique_ptr<ProfileBaseDataWizard> wizardOn(const profile::ProfileBaseData &data, bool edit,
                                                const gallery::Context &context)
{
    auto *stores = new Stores(nullptr);
    auto wizard = std::make_unique<ProfileBaseDataWizard>(data, stores->providers, edit, true);
    stores->setParent(wizard.get());
    wizard->resize(context.screen);
    return wizard;
}

std::unique_ptr<QWidget> wizardNew(const gallery::Context &context)
{
    auto wizard = wizardOn(profile::ProfileBaseData(), false, context);
    // The operator has chosen a tapered profile: the editor and OK are shown.
    if (auto *tapered = wizard->findChild<QAbstractButton *>(QStringLiteral("BTN_TypeTapered")))
        tapered->click();
    return wizard;
}

std::unique_ptr<QWidget> wizardEdit(const gallery::Context &context)
{
    profile::ProfileBaseData data;
    data.type = ProfileType::NOT_TAPERED_NOT_PLUGGABLE;
    data.precutType = PrecutType::RECTANGULAR;
    data.length = 2500.0;
    data.precut = 180.0;
    auto wizard = wizardOn(data, true, context);
    // The first material of the store, as the operator chose it.
    if (auto *material = wizard->findChild<QComboBox *>(QStringLiteral("CB_Material"))) {
        data.materialId = material->itemData(0).toUuid();
        if (auto *editor = wizard->findChild<ProfileBaseDataEditor *>())
            editor->setBaseData(data);
    }
    return wizard;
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
                                  + sample(context, "File 'Gutter 2.xml' is not a profile exchange file.",
                                           "Die Datei 'Rinne 2.xml' ist keine Profil-Austauschdatei.")
                                  + QLatin1Char('\n')
                                  + text("ProfileBase", "An error occurred while saving profile '%1.'")
                                        .arg(sample(context, "Eaves flashing", "Traufblech")),
                              text("ProfileBase", "OK"));
    return picture(dialog);
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("profilescreens_wizard_new"), &wizardNew});
    gallery::addPage({QStringLiteral("profilescreens_wizard_edit"), &wizardEdit});
    gallery::addPage({QStringLiteral("profilescreens_createorload"), &createOrLoad});
    gallery::addPage({QStringLiteral("profilescreens_import_summary"), &importSummary});
});

} // namespace
