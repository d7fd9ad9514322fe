/*
 * Lets the operator browse, filter, edit and delete materials. Category and thickness choices set
 * filters on the proxy model behind the material list; the highlighted material fills the
 * properties panel and, if complete, becomes the chosen one in _selectedId, announced by
 * selectedMaterialChanged(). Edits and removals go through the material model, whose change
 * signals refill the category and thickness lists, and the calling method then sets the highlights
 * anew. The constructor's order matters: models, widgets, connections, and last the stored
 * selection, which works through those connections.
 */
#include "dialogs/materialmode.h"

#include "core/globals.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "core/unittransformer.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/materialeditordialog.h"
#include "dialogs/materialproperties.h"
#include "material/materialmodel.h"
#include "material/materialprovider.h"
#include "material/materialproxymodel.h"
#include "material/materialthicknessmodel.h"
#include "material/materialtypemodel.h"
#include "widgets/colorsvg.h"
#include "widgets/iconprovider.h"
#include "widgets/pavriklistview.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/statetoolbutton.h"
#include "widgets/style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace {

// Rows of the category list: favourites, separator, then the categories. With -1 for no row, a
// test for at most c_separatorRow covers every case without a category of its own.
constexpr int c_favouritesRow = 0;
constexpr int c_separatorRow = 1;
constexpr int c_noRow = -1;
// A material is complete with a springback value for each of its ranges.
constexpr int c_completeSpringbackCount = 7;

QPixmap filterPixmap(bool active)
{
    return utils::ColorSvg(Icon::Filter, active ? Style::GREEN : Style::WHITE, Style::ICON_SIZE_45).asPixmap();
}

// The titles stand on the blue ground, where the dialog's own label colour
// (the ground's) would hide them.
const QString c_titleName = QStringLiteral("browserTitle");

QString browserSheet()
{
    // The rule names the titles by their object name, which outweighs a plain QLabel rule, so
    // other labels keep their colour.
    return Style::CSS_MATERIALMODE
           + QStringLiteral("QLabel#%1 { color: %2; }").arg(c_titleName, Style::WHITE.name());
}

QLabel *titleLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(c_titleName);
    label->setContentsMargins(0, 8, 0, 8);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return label;
}

// The header above a filter list: the filter indicator and the title, on
// two lines where the list is narrower than the title.
QWidget *filterHeader(QLabel *indicator, const QString &title, bool wrapped)
{
    auto *header = new QWidget;
    header->setContentsMargins(8, 8, 8, 8);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The indicator is still empty here; handleFilterSelection() gives it its picture.
    indicator->setFixedSize(Style::ICON_SIZE_45);
    indicator->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(indicator);
    QLabel *label = titleLabel(title);
    label->setWordWrap(wrapped);
    layout->addWidget(label);
    return header;
}

PavrikListView *listView(QAbstractItemModel *model, int column, QSizePolicy::Policy horizontal)
{
    auto *view = new PavrikListView;
    view->setSizePolicy(horizontal, QSizePolicy::Expanding);
    // The model comes first: setModelColumn() ignores a column the current model does not have.
    // Setting a model also gives the view a new selection model, so connections to that must be
    // made later.
    view->setModel(model);
    view->setModelColumn(column);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    return view;
}

// The width a list needs to show each of its rows whole, with its borders
// and its scroll bar.
int namesWidth(PavrikListView &list)
{
    // Polishing applies the style sheet's font before the rows are measured. The difference
    // between list and viewport is what borders and scroll bar take: rows of 120 in a list of 200
    // with a viewport of 180 need 140.
    list.ensurePolished();
    return list.sizeHintForColumn(list.modelColumn()) + list.width() - list.viewport()->width();
}

// Makes the row current and its only selection, in view; an invalid index
// clears both.
void highlight(PavrikListView *view, const QModelIndex &index)
{
    QItemSelectionModel *selection = view->selectionModel();
    if (!index.isValid()) {
        selection->clearCurrentIndex();
        selection->clearSelection();
        return;
    }
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    // clearSelection() leaves the current index in place, so the row may be current already and
    // yet not selected; this call makes sure that it ends up selected.
    selection->select(index, QItemSelectionModel::ClearAndSelect);
    view->scrollTo(index);
}

} // namespace

// The widgets and models are plain pointers because their Qt parents delete them. The collapse
// button and its layout stay null except on the small panel, so they are tested before use.
struct MaterialMode::Impl
{
    QWidget *_categoryHeader = nullptr;
    QLabel *_categoryIndicator = nullptr;
    PavrikListView *_categoryList = nullptr;
    PavrikListView *_materialList = nullptr;
    QWidget *_thicknessHeader = nullptr;
    QLabel *_thicknessIndicator = nullptr;
    PavrikListView *_thicknessList = nullptr;
    MaterialProperties *_properties = nullptr;
    PavrikToolButton *_addButton = nullptr;
    PavrikToolButton *_editButton = nullptr;
    PavrikToolButton *_removeButton = nullptr;
    QHBoxLayout *_collapseLayout = nullptr;
    StateToolButton *_collapseButton = nullptr;
    MaterialModel *_materialModel = nullptr;
    MaterialProxyModel *_proxyModel = nullptr;
    MaterialThicknessModel *_thicknessModel = nullptr;
    MaterialTypeModel *_typeModel = nullptr;
    // The last complete material that was highlighted, or null; it can differ from the highlighted
    // row, which selectedMaterialId() reads.
    QUuid _selectedId;
    QSharedPointer<MaterialProvider> _provider;
    QSize _fullScreenSize;
};

MaterialMode::MaterialMode(QSharedPointer<MaterialProvider> provider, SettingsService &settings, QWidget *parent)
    : QWidget(parent)
    , _d(std::make_unique<Impl>())
    , _settings(settings)
{
    _d->_provider = std::move(provider);
    _d->_fullScreenSize = settings.values().fullScreenSize();
    createModels();
    createUi();
    createConnections();
    restoreSelection();
}

MaterialMode::~MaterialMode() = default;

QSharedPointer<Material> MaterialMode::material() const
{
    // With nothing chosen the id is null, and the provider gets the same request that
    // editMaterial() makes to begin a new material.
    return _d->_provider->material(_d->_selectedId);
}

void MaterialMode::createModels()
{
    // Every browser starts from what is stored.
    _d->_provider->setLanguageResources();
    _d->_materialModel = new MaterialModel(_d->_provider, this);
    _d->_typeModel = new MaterialTypeModel(this);
    // The type and thickness models hold copies of what they are given and do not follow the
    // provider, which is why repopulateModels() fills them again.
    _d->_typeModel->populate(_d->_provider->materialTypes());
    _d->_proxyModel = new MaterialProxyModel(this);
    _d->_proxyModel->setSourceModel(_d->_materialModel);
    _d->_proxyModel->sort(MaterialModel::NameColumn, Qt::AscendingOrder);
    _d->_thicknessModel = new MaterialThicknessModel(this);
    // The thicknesses come from the proxy and not from the provider, so the list offers only
    // values of materials that pass the filters. The proxy therefore needs its source first.
    _d->_thicknessModel->populate(_d->_proxyModel->thicknessValues());
}

PavrikToolButton *MaterialMode::createToolButton(Icon::Name name) const
{
    auto *button = new PavrikToolButton(nullptr, Style::BLUE.name(), Style::WHITE.name(), 16, QMargins(),
                                        Style::GREEN.name(), Style::BLUE_3.name());
    button->setMinimumSize(Style::ICON_SIZE_45);
    button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    button->setContentsMargins(0, 0, 0, 0);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(Style::ICON_SIZE_45);
    button->setStyleSheet(Style::CSS_MATERIALMODE);
    button->setIcon(IconProvider().icon(name, Style::WHITE, Style::BLUE_3, Style::ICON_SIZE_45));
    return button;
}

void MaterialMode::createUi()
{
    Impl &d = *_d;
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setContentsMargins(0, 0, 0, 0);
    setStyleSheet(browserSheet());
    // Only the smallest screen gets the compact layout, where the filters are hidden behind a
    // button.
    const bool compact = d._fullScreenSize == Globals::SIZE_MIN;

    d._categoryIndicator = new QLabel;
    d._categoryHeader = filterHeader(d._categoryIndicator, tr("Category"), compact);
    d._categoryList = listView(d._typeModel, MaterialTypeModel::NameColumn, QSizePolicy::MinimumExpanding);
    d._categoryList->setObjectName(QStringLiteral("categoryList"));

    d._thicknessIndicator = new QLabel;
    d._thicknessHeader = filterHeader(d._thicknessIndicator, tr("Thickness") + QStringLiteral(" [")
                                                                 + UnitTransformer::label() + QStringLiteral("]"),
                                      compact);
    d._thicknessList = listView(d._thicknessModel, 0, QSizePolicy::Expanding);
    d._thicknessList->setObjectName(QStringLiteral("thicknessList"));

    d._addButton = createToolButton(Icon::Plus);
    d._addButton->setObjectName(QStringLiteral("addButton"));
    d._editButton = createToolButton(Icon::ModeDrawing);
    d._editButton->setObjectName(QStringLiteral("editButton"));
    // Nothing is highlighted yet; handleMaterialSelection() switches edit and remove on when the
    // row allows it.
    d._editButton->setEnabled(false);
    d._removeButton = createToolButton(Icon::Trash);
    d._removeButton->setObjectName(QStringLiteral("removeButton"));
    d._removeButton->setEnabled(false);
    auto *materialHeader = new QWidget;
    materialHeader->setContentsMargins(16, 8, 8, 8);
    materialHeader->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *materialHeaderLayout = new QHBoxLayout(materialHeader);
    materialHeaderLayout->setContentsMargins(0, 0, 0, 0);
    materialHeaderLayout->setSpacing(0);
    materialHeaderLayout->addWidget(titleLabel(tr("Material")), 1);
    materialHeaderLayout->addStretch(8);
    materialHeaderLayout->addWidget(d._addButton, 1);
    materialHeaderLayout->addWidget(d._editButton, 1);
    materialHeaderLayout->addWidget(d._removeButton, 1);

    d._materialList = listView(d._proxyModel, MaterialModel::NameColumn, QSizePolicy::MinimumExpanding);
    d._materialList->setObjectName(QStringLiteral("materialList"));

    auto *propertiesHeader = new QWidget;
    propertiesHeader->setContentsMargins(8, 8, 8, 8);
    propertiesHeader->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *propertiesHeaderLayout = new QHBoxLayout(propertiesHeader);
    propertiesHeaderLayout->setContentsMargins(0, 0, 0, 0);
    propertiesHeaderLayout->setSpacing(8);
    QLabel *propertiesTitle = titleLabel(tr("Properties"));
    propertiesTitle->setContentsMargins(8, 8, 8, 8);
    propertiesHeaderLayout->addWidget(propertiesTitle, 0, Qt::AlignHCenter);

    d._properties = new MaterialProperties(compact);

    if (compact) {
        d._collapseLayout = new QHBoxLayout;
        d._collapseButton = new StateToolButton(nullptr, StateToolButton::STATE_0);
        d._collapseButton->setObjectName(QStringLiteral("collapseButton"));
        d._collapseButton->setFixedWidth(Style::ICON_SIZE_60.width());
        d._collapseButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
        d._collapseButton->setIconSize(Style::ICON_SIZE_60);
        d._collapseButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        IconProvider icons;
        // The first icon belongs to the state with hidden filters, the second to the one with
        // shown filters. handleFilterSelection() later replaces the first by a coloured one, so an
        // active filter can be noticed while its list is hidden.
        d._collapseButton->setIcon(icons.icon(Icon::Filter, Style::WHITE, Style::ICON_SIZE_60),
                                   icons.icon(Icon::NavigateRight, Style::WHITE, Style::ICON_SIZE_60));
        d._collapseButton->setState(StateToolButton::STATE_0);
        d._collapseLayout->addWidget(d._collapseButton);
        // The button's own toggle is connected first, so the state is the new one.
        connect(d._collapseButton, &QAbstractButton::clicked, this, [this] { collapseFilter(); });
    }

    auto *grid = new QGridLayout;
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(2);
    grid->setHorizontalSpacing(8);
    // On the small panel the last three columns get no stretch: they take what they need, and
    // materials and properties share the rest 5 to 8.
    const int stretches[] = {5, 8, 1, 5, 2};
    for (int column = 0; column < 5; ++column)
        grid->setColumnStretch(column, column >= 2 && compact ? 0 : stretches[column]);
    // Nearly all spare height goes to the lists, so the header row stays low.
    grid->setRowStretch(1, 100);
    grid->addWidget(materialHeader, 0, 0);
    grid->addWidget(propertiesHeader, 0, 1);
    grid->addWidget(d._categoryHeader, 0, 3);
    grid->addWidget(d._thicknessHeader, 0, 4);
    grid->addWidget(d._materialList, 1, 0);
    grid->addWidget(d._properties, 1, 1);
    if (d._collapseLayout)
        grid->addLayout(d._collapseLayout, 1, 2);
    grid->addWidget(d._categoryList, 1, 3);
    grid->addWidget(d._thicknessList, 1, 4);

    if (compact) {
        // Beside the shown filters the small panel has no room to spare: the
        // filter lists take what their entries need, and the material list
        // what its names need (below).
        for (PavrikListView *list : {d._categoryList, d._thicknessList})
            list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        for (PavrikListView *list : {d._categoryList, d._thicknessList})
            list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        // New, removed or rearranged rows may change the longest entry, so each of the three
        // models asks for a new fit. fitShownFilters() returns at once while the filters are
        // hidden.
        for (QAbstractItemModel *model : {static_cast<QAbstractItemModel *>(d._proxyModel),
                                          static_cast<QAbstractItemModel *>(d._typeModel),
                                          static_cast<QAbstractItemModel *>(d._thicknessModel)}) {
            connect(model, &QAbstractItemModel::modelReset, this, &MaterialMode::fitShownFilters);
            connect(model, &QAbstractItemModel::layoutChanged, this, &MaterialMode::fitShownFilters);
            connect(model, &QAbstractItemModel::rowsInserted, this, &MaterialMode::fitShownFilters);
            connect(model, &QAbstractItemModel::rowsRemoved, this, &MaterialMode::fitShownFilters);
        }
        // While the filters are hidden, a third of the screen is held for the names and half for
        // the properties: 341 and 512 at a width of 1024. collapseFilter() sets the same values
        // when it hides the filters again.
        d._materialList->setMinimumWidth(d._fullScreenSize.width() / 3);
        d._properties->setMinimumWidth(d._fullScreenSize.width() / 2);
        for (QWidget *filter : {d._categoryHeader, static_cast<QWidget *>(d._categoryList), d._thicknessHeader,
                                static_cast<QWidget *>(d._thicknessList)})
            filter->hide();
    }
    // Gives the indicators their first picture, as no selection signal has come yet.
    handleFilterSelection();
    setLayout(grid);
}

void MaterialMode::createConnections()
{
    Impl &d = *_d;
    // Direct connections run the handlers inside the selection change, so the code after a
    // highlight already finds filters, lists and panel updated.
    connect(d._categoryList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MaterialMode::handleCategorySelection, Qt::DirectConnection);
    connect(d._thicknessList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MaterialMode::handleThicknessSelection, Qt::DirectConnection);
    connect(d._materialList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MaterialMode::handleMaterialSelection, Qt::DirectConnection);
    connect(d._addButton, &QAbstractButton::clicked, this, &MaterialMode::addMaterial);
    connect(d._editButton, &QAbstractButton::clicked, this, &MaterialMode::changeExistingMaterial);
    connect(d._removeButton, &QAbstractButton::clicked, this, &MaterialMode::removeMaterial);
    // Whatever changes the material model, the lists derived from it are filled again, whether or
    // not the change began in this widget.
    connect(d._materialModel, &QAbstractItemModel::modelReset, this, &MaterialMode::repopulateModels);
    connect(d._materialModel, &QAbstractItemModel::rowsInserted, this, &MaterialMode::repopulateModels);
    connect(d._materialModel, &QAbstractItemModel::rowsRemoved, this, &MaterialMode::repopulateModels);
    connect(d._materialModel, &QAbstractItemModel::dataChanged, this, &MaterialMode::repopulateModels);
}

void MaterialMode::saveSelection()
{
    _settings.write([this](PavrikSettings &settings) {
        // Stores the highlighted rows and not _selectedId. The category id is null for the
        // favourites, the separator and no selection alike.
        settings.setLastSelectedMaterial(selectedMaterialId());
        settings.setLastSelectedMaterialCategory(selectedMaterialCategoryId());
    });
}

void MaterialMode::restoreSelection()
{
    const QUuid category = _settings.values().lastSelectedMaterialCategory();
    const QUuid material = _settings.values().lastSelectedMaterial();
    // With nothing stored, the browser opens with the favourites.
    if (category.isNull() && material.isNull()) {
        setFavouritesSelected();
        return;
    }
    // The category goes first because it resets the filters: the material is then looked up among
    // the rows that remain.
    setMaterialTypeSelected(category);
    setMaterialSelected(material);
}

void MaterialMode::handleFilterSelection()
{
    Impl &d = *_d;
    // Only the selections count here, so this can run before the filters themselves are changed.
    const bool category = d._categoryList->selectionModel()->hasSelection();
    const bool thickness = d._thicknessList->selectionModel()->hasSelection();
    d._categoryIndicator->setPixmap(filterPixmap(category));
    d._thicknessIndicator->setPixmap(filterPixmap(thickness));
    if (d._collapseButton)
        d._collapseButton->setIcon0(QIcon(filterPixmap(category || thickness)));
}

void MaterialMode::handleCategorySelection(const QItemSelection &, const QItemSelection &)
{
    Impl &d = *_d;
    handleFilterSelection();
    // Read before the selection is cleared, so the material can be highlighted again at the end if
    // it passes the new filter.
    const QUuid remembered = selectedMaterialId();
    // Clearing the highlight announces a null id, and the call at the end may announce the
    // material again. Listeners must therefore expect a short null in between.
    d._materialList->selectionModel()->clearSelection();
    // A thickness belongs to the former category's list. Dropping it runs
    // handleThicknessSelection(), and clearFilters() then starts the new filter from nothing.
    d._thicknessList->selectionModel()->clearSelection();
    d._proxyModel->clearFilters();
    const int row = selectedCategoryRow();
    // The separator row is treated like the favourites. With no row neither branch applies, and
    // all materials stay listed.
    if (row == c_favouritesRow || row == c_separatorRow) {
        d._proxyModel->setFavouriteFilter(MaterialProxyModel::FavouritesOnly);
    } else if (row > c_separatorRow) {
        const QUuid id = d._typeModel->index(row, MaterialTypeModel::IdColumn).data().toUuid();
        // The filter gets a type with nothing but its id filled in; name and base value are
        // placeholders.
        d._proxyModel->setMaterialTypeFilter(Material::Type(id, QString(), 0.0));
    }
    // Only the thicknesses of the materials that remain.
    d._thicknessModel->populate(d._proxyModel->thicknessValues());
    // If the proxy no longer has the material, the highlight and the properties panel are cleared.
    setMaterialSelected(remembered);
}

void MaterialMode::handleThicknessSelection(const QItemSelection &, const QItemSelection &)
{
    Impl &d = *_d;
    handleFilterSelection();
    // The highlight is dropped and not restored, so after a change of thickness no material is
    // chosen until the operator picks one.
    d._materialList->selectionModel()->clearSelection();
    const QModelIndexList selected = d._thicknessList->selectionModel()->selectedIndexes();
    // 0.0 stands for no chosen thickness. The number comes from the item's own role and not from
    // the displayed text, so neither unit nor rounding of the label gets into the filter. The
    // category filter stays in force.
    d._proxyModel->setThicknessFilter(
        selected.isEmpty() ? 0.0 : selected.first().sibling(selected.first().row(), 0).data(PavrikItemModel::CustomItemRole).toDouble());
}

void MaterialMode::handleMaterialSelection(const QItemSelection &, const QItemSelection &)
{
    Impl &d = *_d;
    const QModelIndexList selected = d._materialList->selectionModel()->selectedIndexes();
    d._editButton->setEnabled(selected.size() == 1);
    // Starts as false for an empty selection; otherwise one row that may not be deleted is enough
    // to switch removal off.
    bool deletable = !selected.isEmpty();
    for (const QModelIndex &index : selected)
        deletable = deletable && index.sibling(index.row(), MaterialModel::IsDeletableColumn).data().toBool();
    d._removeButton->setEnabled(deletable);

    if (selected.isEmpty()) {
        d._properties->clear();
        // Without a highlight nothing is chosen, and material() follows at once.
        d._selectedId = QUuid();
        emit selectedMaterialChanged(d._selectedId);
        return;
    }
    const QModelIndex first = selected.first();
    // Reads another column of the same row through the proxy, so the row number stays right
    // whatever the filter and the sorting.
    const auto cell = [&first](int column) { return first.sibling(first.row(), column).data(); };
    d._properties->setName(first.data().toString());
    d._properties->setMaterialType(cell(MaterialModel::MaterialTypeNameColumn).toString());
    d._properties->setThickness(cell(MaterialModel::ThicknessColumn).toDouble());
    d._properties->setColor(Material::intToColor(cell(MaterialModel::ColorColumn).toInt()));
    d._properties->setSpringbackBase(cell(MaterialModel::SpringbackBaseColumn).toDouble());
    QVector<double> springback;
    const QList<QVariant> values = cell(MaterialModel::SpringbackColumn).toList();
    for (const QVariant &value : values)
        springback.append(value.toDouble());
    d._properties->setSpringbackValues(springback);
    // Only a complete material can be chosen.
    if (springback.size() >= c_completeSpringbackCount) {
        d._selectedId = cell(MaterialModel::IdColumn).toUuid();
        emit selectedMaterialChanged(d._selectedId);
    }
}

void MaterialMode::addMaterial()
{
    // The null pointer asks editMaterial() for a new material.
    editMaterial(QSharedPointer<Material>(), _d->_provider->materialTypes());
}

void MaterialMode::changeExistingMaterial()
{
    editMaterial(_d->_provider->material(selectedMaterialId()), _d->_provider->materialTypes());
}

void MaterialMode::editMaterial(QSharedPointer<Material> material, const QVector<Material::Type> &types)
{
    Impl &d = *_d;
    // A null id asks the provider for the material a new one starts from; it is dereferenced below
    // without a test, so the provider must return one.
    if (!material)
        material = d._provider->material(QUuid());
    QStringList namesInUse;
    const QVector<QSharedPointer<Material>> materials = d._provider->materials();
    for (const QSharedPointer<Material> &other : materials) {
        // The material's own name must not count as taken. The comparison is by pointer, so the
        // provider has to hand out the same shared object here and in material().
        if (other == material)
            continue;
        namesInUse << (other->deletable() ? other->name()
                                          : Material::createName(other->type().name, other->thickness()));
    }

    MaterialEditorDialog dialog(*material, types, namesInUse, _d->_fullScreenSize);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Material edited = dialog.material();
    const int baseChange = checkIfMaterialTypeChanged(edited);
    // The refusal comes before any saving, so it drops the whole edit and not just the new base
    // value.
    if (baseChange == ConfirmationDialog::Rejected)
        return;
    // Saving sends model signals that refill the category list and may drop its selection, so the
    // row is read before.
    const int categoryRow = selectedCategoryRow();

    // The shared material takes the edit only once the store has it.
    auto candidate = QSharedPointer<Material>::create(*material);
    candidate->copyValuesFrom(edited);
    if (!d._materialModel->setMaterial(candidate)) {
        ConfirmationDialog::message(tr("The material could not be saved."));
        return;
    }
    // The other materials of the category follow only after the edited one was saved and the
    // operator has agreed.
    if (baseChange == 1)
        d._materialModel->updateMaterialTypes(candidate->type());

    // The view should still show the edited material. A favourite stays among the favourites; one
    // that lost its flag there, or was edited with no category chosen, is shown in the full list;
    // otherwise the view follows the category, so a material moved from one category to another
    // takes the list along.
    if (categoryRow == c_favouritesRow && candidate->favorite())
        setFavouritesSelected();
    else if (categoryRow == c_favouritesRow || categoryRow == c_noRow)
        setMaterialTypeSelected(QUuid());
    else
        setMaterialTypeSelected(candidate->type().id);
    // Comes last, since the category selection has just rebuilt the filter in which the material
    // is looked up.
    setMaterialSelected(candidate->id());
}

// Gives 0 if no stored category of this name has another base value, 1 if the operator accepts the
// change and Rejected if not; the caller can tell them apart only while Rejected is neither 0 nor
// 1. A new category matches no stored name and raises no question.
int MaterialMode::checkIfMaterialTypeChanged(const Material &material)
{
    const Material::Type edited = material.type();
    const QVector<Material::Type> types = _d->_provider->materialTypes();
    for (const Material::Type &type : types) {
        // Names are compared without case, as the editor does when it refuses a duplicate
        // category.
        if (type.name.toLower() != edited.name.toLower() || qFuzzyCompare(type.springBackBase, edited.springBackBase))
            continue;
        const int answer = ConfirmationDialog::question(
            tr("The springback base value of the selected material category was changed.\n\n"
               "This will change the springback base values for ALL materials associated to this category.\n\n"
               "Save changes?\n",
               "MaterialMode"));
        return answer == ConfirmationDialog::Rejected ? ConfirmationDialog::Rejected : 1;
    }
    return 0;
}

void MaterialMode::removeMaterial()
{
    Impl &d = *_d;
    const QUuid id = selectedMaterialId();
    if (id.isNull())
        return;
    // Asked of the material model and not of the list, so the answer does not depend on the
    // filters. The button is already off for such a material; this guards the removal itself.
    const QModelIndex deletable = d._materialModel->index(id, MaterialModel::IsDeletableColumn);
    if (!deletable.isValid() || !deletable.data().toBool())
        return;
    if (ConfirmationDialog::question(tr("Delete the selected material?")) == ConfirmationDialog::Rejected)
        return;
    // Both are read before the removal, because the refilled category list may lose its selection.
    const int categoryRow = selectedCategoryRow();
    const QUuid categoryId = selectedMaterialCategoryId();
    // The list would hand the highlight on to the row that moves up.
    setMaterialSelected(QUuid());
    d._materialModel->removeMaterial(id);
    // The favourites have no category id, so their row has to be restored in its own way.
    if (categoryRow == c_favouritesRow)
        setFavouritesSelected();
    else
        setMaterialTypeSelected(categoryId);
}

void MaterialMode::repopulateModels()
{
    Impl &d = *_d;
    // A changed name may belong in another place, so the list is sorted again. Highlights are not
    // restored here; editMaterial() and removeMaterial() do that after their change.
    d._proxyModel->sort(MaterialModel::NameColumn, Qt::AscendingOrder);
    d._typeModel->populate(d._provider->materialTypes());
    d._thicknessModel->populate(d._proxyModel->thicknessValues());
}

void MaterialMode::setMaterialTypeSelected(const QUuid &id)
{
    Impl &d = *_d;
    highlight(d._categoryList, d._typeModel->index(id, d._categoryList->modelColumn()));
    // Highlighting a row that is selected already sends no signal, yet the filter and the
    // thicknesses may be out of date. The direct call covers that; after a real change the handler
    // merely runs twice, with the same outcome.
    handleCategorySelection(QItemSelection(), QItemSelection());
}

void MaterialMode::setFavouritesSelected()
{
    Impl &d = *_d;
    // Relies on the selection signal alone to set the filter, unlike setMaterialTypeSelected().
    highlight(d._categoryList, d._typeModel->index(c_favouritesRow, d._categoryList->modelColumn()));
}

void MaterialMode::setMaterialSelected(const QUuid &id)
{
    Impl &d = *_d;
    highlight(d._materialList, d._proxyModel->index(id, d._materialList->modelColumn()));
    // Called directly for the same reason: the row may be selected already while its values have
    // changed. selectedMaterialChanged() can thus arrive twice with one id.
    handleMaterialSelection(QItemSelection(), QItemSelection());
}

QUuid MaterialMode::selectedMaterialId() const
{
    const QModelIndexList selected = _d->_materialList->selectionModel()->selectedIndexes();
    // The id is stored under a role of its own, so it can be read from the name column that the
    // list selects.
    return selected.isEmpty() ? QUuid() : selected.first().data(PavrikItemModel::IdRole).toUuid();
}

int MaterialMode::selectedCategoryRow() const
{
    const QModelIndexList selected = _d->_categoryList->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? c_noRow : selected.first().row();
}

QUuid MaterialMode::selectedMaterialCategoryId() const
{
    const int row = selectedCategoryRow();
    // Covers no selection (-1), the favourites (0) and the separator (1).
    if (row <= c_separatorRow)
        return QUuid();
    return _d->_typeModel->index(row, MaterialTypeModel::IdColumn).data().toUuid();
}

void MaterialMode::fitShownFilters()
{
    Impl &d = *_d;
    // Larger panels have no collapse button and keep their stretched columns; with the filters
    // hidden there is nothing to fit.
    if (!d._collapseButton || d._collapseButton->getState() != StateToolButton::STATE_1)
        return;
    // The names stay whole, each filter column is as wide as its entries or
    // its title need, and the rest goes to the panel.
    d._materialList->setMinimumWidth(namesWidth(*d._materialList));
    const std::pair<QWidget *, PavrikListView *> columns[] = {{d._categoryHeader, d._categoryList},
                                                              {d._thicknessHeader, d._thicknessList}};
    for (const auto &column : columns) {
        // Header and list share a grid column, so both get the larger need: entries of 140 under a
        // title of 165 make both 165 wide.
        const int width = qMax(namesWidth(*column.second), column.first->minimumSizeHint().width());
        column.second->setFixedWidth(width);
        column.first->setFixedWidth(width);
    }
}

void MaterialMode::collapseFilter()
{
    Impl &d = *_d;
    if (!d._collapseButton)
        return;
    // Showing, hiding and resizing would each be drawn on the way; updates are held back until the
    // new arrangement is complete.
    setUpdatesEnabled(false);
    const QList<QWidget *> filters{d._categoryHeader, d._categoryList, d._thicknessHeader, d._thicknessList};
    if (d._collapseButton->getState() == StateToolButton::STATE_1) {
        for (QWidget *filter : filters)
            filter->show();
        fitShownFilters();
        // The half screen held for the properties would leave the filters no room, so the minimum
        // is lifted before the panel is collapsed.
        d._properties->setMinimumWidth(0);
        d._properties->collapse(true);
    } else {
        // The way back: the panel opens again, the minimum widths from createUi() return, and the
        // filters are hidden. Their selections are not touched, so a filter goes on working
        // unseen.
        d._properties->collapse(false);
        d._properties->setMinimumWidth(d._fullScreenSize.width() / 2);
        d._materialList->setMinimumWidth(d._fullScreenSize.width() / 3);
        for (QWidget *filter : filters)
            filter->hide();
    }
    setUpdatesEnabled(true);
}
