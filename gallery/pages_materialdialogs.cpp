// Gallery pages of the material dialogs: the material choice with its
// browser (filters folded and open on the small panel), the material editor
// on a stored and on a new material, and the name clash of a profile import.
// They work on the built-in material store of the gallery's own home folder,
// with one material of the operator's.

#include "gallery.h"

#include "core/pavriksettings.h"
#include "dialogs/materialcomparisondialog.h"
#include "dialogs/materialeditordialog.h"
#include "dialogs/materialmode.h"
#include "dialogs/materialselectiondialog.h"
#include "material/materialdatabase.h"
#include "material/materialprovider.h"
#include "screens/screencontext.h"
#include "widgets/statetoolbutton.h"
#include "widgets/style.h"

#include <QApplication>
#include <QGridLayout>

namespace {

const QUuid c_roofSheetId("{5d1f6a0e-8c1b-4e53-9a57-1c0f6f3d2b11}");
// The built-in category Zinc, whose name the store hands out translated.
const QUuid c_zincTypeId("{4eb6d46c-bc4b-4234-967d-c67f00e54e10}");

// The store as a machine has it after a while: the built-in materials and
// one of the operator's, which the last choice selected.
QSharedPointer<MaterialProvider> materialStore(const gallery::Context &context)
{
    auto provider = QSharedPointer<MaterialProvider>::create(QSharedPointer<MaterialDatabase>::create());
    auto roofSheet = QSharedPointer<Material>::create();
    roofSheet->setId(c_roofSheetId);
    roofSheet->setName(gallery::sample(context, "Roofing titanium zinc"));
    for (const Material::Type &type : provider->materialTypes()) {
        if (type.id == c_zincTypeId)
            roofSheet->setType(type);
    }
    roofSheet->setThickness(0.7);
    roofSheet->setColor(Material::Zinc);
    roofSheet->setFavorite(true);
    const double springback[] = {0.5, 0.8, 1.0, 1.2, 1.5, 1.8, 2.0};
    for (int range = 0; range < Material::RANGE_COUNT; ++range)
        roofSheet->setSpringBackRange(range, springback[range]);
    if (!provider->save(roofSheet))
        qWarning("the gallery's material was not stored");
    // The cache still holds the page before's (other language) record.
    provider->setLanguageResources();
    PavrikSettings settings;
    (void)settings.setLastSelectedMaterial(c_roofSheetId);
    (void)settings.setLastSelectedMaterialCategory(roofSheet->type().id);
    return provider;
}

std::unique_ptr<QWidget> selection(const gallery::Context &context)
{
    return std::make_unique<MaterialSelectionDialog>(materialStore(context), gallery::screenContext().settings());
}

// The small panel with its filter lists unfolded; on the large one they are
// always shown.
std::unique_ptr<QWidget> selectionFiltersOpen(const gallery::Context &context)
{
    auto dialog = std::make_unique<MaterialSelectionDialog>(materialStore(context), gallery::screenContext().settings());
    if (auto *collapse = dialog->findChild<StateToolButton *>(QStringLiteral("collapseButton")))
        collapse->click();
    return dialog;
}

// A dialog that takes the size it asks for, centred over the dimmed screen.
std::unique_ptr<QWidget> overScreen(std::unique_ptr<QDialog> dialog)
{
    auto screen = std::make_unique<QWidget>();
    screen->setAttribute(Qt::WA_StyledBackground);
    screen->setStyleSheet(QStringLiteral("background-color: %1;").arg(Style::GREY_5.name()));
    auto *layout = new QGridLayout(screen.get());
    layout->addWidget(dialog.release(), 0, 0, Qt::AlignCenter);
    return screen;
}

std::unique_ptr<QWidget> editorStored(const gallery::Context &context)
{
    const QSharedPointer<MaterialProvider> provider = materialStore(context);
    QStringList names;
    for (const QSharedPointer<Material> &other : provider->materials()) {
        if (other->id() != c_roofSheetId)
            names << (other->deletable() ? other->name()
                                         : Material::createName(other->type().name, other->thickness()));
    }
    return overScreen(std::make_unique<MaterialEditorDialog>(
        *provider->material(c_roofSheetId), provider->materialTypes(), names, gallery::screenContext().panelSize()));
}

std::unique_ptr<QWidget> editorNew(const gallery::Context &context)
{
    const QSharedPointer<MaterialProvider> provider = materialStore(context);
    return overScreen(std::make_unique<MaterialEditorDialog>(Material(), provider->materialTypes(), QStringList(),
                                                             gallery::screenContext().panelSize()));
}

std::unique_ptr<QWidget> comparison(const gallery::Context &context)
{
    const QSharedPointer<MaterialProvider> provider = materialStore(context);
    const QSharedPointer<Material> existing = provider->material(c_roofSheetId);
    auto imported = QSharedPointer<Material>::create(*existing);
    imported->setThickness(0.8);
    imported->setColor(Material::Custom0);
    for (int range = 0; range < Material::RANGE_COUNT; ++range)
        imported->setSpringBackRange(range, 0.4 + 0.3 * range);
    auto dialog = std::make_unique<MaterialComparisonDialog>(gallery::screenContext().isSmallPanel());
    dialog->setImportedMaterial(imported);
    dialog->setExistingMaterial(existing);
    return dialog;
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("materialdialogs_selection"), &selection});
    gallery::addPage({QStringLiteral("materialdialogs_selection_filters"), &selectionFiltersOpen});
    gallery::addPage({QStringLiteral("materialdialogs_editor"), &editorStored});
    gallery::addPage({QStringLiteral("materialdialogs_editor_new"), &editorNew});
    gallery::addPage({QStringLiteral("materialdialogs_comparison"), &comparison});
});

} // namespace
