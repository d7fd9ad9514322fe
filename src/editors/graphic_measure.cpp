/*
 * Switches a measuring and editing page between side tabs that share one ProfileState, which the
 * measure view, the sheet view and a plug view made on demand all work on. Choosing a tab looks up
 * a table of settings and applies it to the state, the views and the side menu in a fixed order.
 * Side menu edits go to the profile state first and, for the geometry values, on to the Pipeline
 * at once. Changes reported by the Pipeline reset the page, except the profile updates caused by
 * its own writes. Selections in the state flow back to choose what the side menu offers.
 */
#include "editors/graphic_measure.h"

#include "animation/measureprofileitem.h"
#include "animation/profilemeasureview.h"
#include "animation/profilesheetview.h"
#include "animation/profilestate.h"
#include "core/globals.h"
#include "core/pavriklogging.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/precutdialog.h"
#include "editors/mousewidget.h"
#include "editors/plugview.h"
#include "navigation/measuresidemenu.h"
#include "navigation/sidemenustyle.h"
#include "process/pipeline.h"
#include "profile/profilebasedata.h"
#include "widgets/iconprovider.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"
#include "widgets/tiledview.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

// Every state on the undo stack carries the side tab it was saved on, so
// that an undo can bring the operator back there.
const QString c_measureViewTabId = QStringLiteral("measureViewTabId");

// The size the icons are rendered at; the size they are shown at is set by setIconSize and changes
// when the tabs are narrowed.
constexpr QSize c_sideTabIconPixmapSize{60, 60};

using Flag = std::optional<bool>;

// What one side tab sets on the state, the two views and the side menu;
// an empty entry leaves that setting as the previous tab left it.
struct ViewSettings
{
    // The tile that fills the tiled view. None leaves no tile maximised, and PlugView also makes
    // applyView create that view.
    enum class Tile { None, MeasureView, SheetView, PlugView };
    // Becomes a piece index in applyView: Whole is -1, First is 0. The other two depend on the
    // profile: a continuous one gives 1 in both cases, any other gives -1 for
    // WholeUnlessContinuous and 0 for FirstSecondIfContinuous.
    enum class Piece { Whole, First, WholeUnlessContinuous, FirstSecondIfContinuous };

    // Left empty, the piece shown by the previous tab stays.
    std::optional<Piece> piece;
    std::optional<TaperedPointSet> displayPointSet;
    std::optional<TaperedPointSet> editPointSet;

    Flag sheetDisplayPrecut;
    Flag sheetMaxViewButton;
    // Piece indicator: a value, or shown unless the profile is continuous.
    Flag sheetPieceIndicator;
    // Takes precedence over sheetPieceIndicator: when it is true, applyView does not look at that
    // entry.
    bool sheetPieceIndicatorUnlessContinuous = false;
    Flag sheetPrecutButton;
    Flag sheetRotateSetting;
    Flag sheetSelection;
    Flag sheetSymmetricSelectionOnly;

    Flag measureBacksideSetting;
    Flag measureBacksideProfile;
    Flag measureEditPointSetButton;
    Flag measureGridlinesButton;
    Flag measureGridlines;
    Flag measureLabeling;
    Flag measureMaxViewButton;
    Flag measureMeasuring;
    Flag measurePluggedPieceSetting;
    Flag measurePluggedPieceProfile;
    Flag measurePointSet;
    Flag measureProfileMoveButton;
    Flag measureSchematicColors;
    Flag measureSchematicMode;

    // Plain booleans, not Flags: every tab sets these two, so a tab that does not mention them
    // hides the menu entries.
    bool menuMoveProfile = false;
    bool menuPrecut = false;
    // Only the precut tab shows the alignment button, by its own rule.
    Flag menuPrecutAlignment;
    Flag menuPinPoint;

    Tile tile = Tile::None;
    // Whether the view is fitted to the profile on entering the tab; false keeps the zoom and
    // position the operator left.
    bool fitSheet = true;
    bool fitMeasure = true;
};

// The measure view settings shared by the edit, plain and measure tabs.
ViewSettings plainMeasureView()
{
    // measureGridlines is left empty here, so these tabs offer the gridlines button but keep the
    // grid as it was. A setting added to this function reaches every tab built on it, those using
    // outlineEditView included.
    ViewSettings settings;
    settings.measureBacksideSetting = false;
    settings.measureBacksideProfile = false;
    settings.measureEditPointSetButton = false;
    settings.measureGridlinesButton = true;
    settings.measureLabeling = true;
    settings.measureMaxViewButton = true;
    settings.measureMeasuring = false;
    settings.measurePluggedPieceSetting = false;
    settings.measurePluggedPieceProfile = false;
    settings.measurePointSet = false;
    settings.measureProfileMoveButton = false;
    settings.measureSchematicColors = false;
    settings.measureSchematicMode = false;
    return settings;
}

// Adds the sheet entries to settings passed in, so that it can be laid over plainMeasureView; the
// measure entries go through unchanged.
ViewSettings plainSheetView(ViewSettings settings)
{
    settings.sheetDisplayPrecut = false;
    settings.sheetMaxViewButton = true;
    settings.sheetPieceIndicator = false;
    settings.sheetPrecutButton = false;
    settings.sheetSelection = true;
    settings.sheetSymmetricSelectionOnly = true;
    return settings;
}

// What the tapered and the pieces tab share: the outline with its backside
// on a rotatable sheet, no gridlines.
ViewSettings outlineEditView()
{
    // Starts from the plain measure view and overrides some of its entries, so the assignments
    // below must stay after this call. The backside profile, for example, is false in the base and
    // true here.
    ViewSettings settings = plainMeasureView();
    settings.displayPointSet = TaperedPointSet::MAIN;
    settings.sheetDisplayPrecut = false;
    settings.sheetMaxViewButton = true;
    settings.sheetPrecutButton = false;
    settings.sheetRotateSetting = true;
    settings.sheetSelection = true;
    settings.sheetSymmetricSelectionOnly = false;
    settings.measureBacksideProfile = true;
    settings.measureGridlinesButton = false;
    settings.measureGridlines = false;
    settings.measurePointSet = true;
    return settings;
}

// Pure lookup: it reads no state, and whatever depends on the profile being continuous is only
// marked here and decided in applyView. An id without a case gets default settings, which change
// no optional entry but hide the move and precut menu entries and fit both views.
ViewSettings settingsOf(int id)
{
    using Piece = ViewSettings::Piece;
    using Tile = ViewSettings::Tile;
    ViewSettings settings;
    switch (id) {
    case GraphicMeasure::EditProfile:
        settings = plainSheetView(plainMeasureView());
        settings.piece = Piece::Whole;
        settings.displayPointSet = TaperedPointSet::MAIN;
        settings.editPointSet = TaperedPointSet::BOTH;
        settings.menuPrecutAlignment = false;
        settings.tile = Tile::MeasureView;
        break;
    case GraphicMeasure::Measure:
        settings = plainMeasureView();
        settings.piece = Piece::Whole;
        settings.displayPointSet = TaperedPointSet::MAIN;
        settings.editPointSet = TaperedPointSet::BOTH;
        // Emptied again after plainMeasureView set it to false, so that measuring keeps the
        // backside shown or hidden as the previous tab had it.
        settings.measureBacksideProfile.reset();
        settings.measureMaxViewButton = false;
        settings.measureMeasuring = true;
        settings.measurePointSet = true;
        settings.menuPrecutAlignment = false;
        settings.tile = Tile::MeasureView;
        settings.fitSheet = false;
        break;
    case GraphicMeasure::Tapered:
        settings = outlineEditView();
        settings.piece = Piece::Whole;
        settings.editPointSet = TaperedPointSet::MAIN;
        settings.sheetPieceIndicator = true;
        settings.menuMoveProfile = true;
        settings.menuPrecutAlignment = false;
        break;
    case GraphicMeasure::PlugFlow:
        // Built from nothing instead of from plainMeasureView, so the measure and sheet view
        // settings stay as they are behind the plug view, and neither view is fitted.
        settings.piece = Piece::Whole;
        settings.displayPointSet = TaperedPointSet::MAIN;
        settings.editPointSet = TaperedPointSet::BOTH;
        settings.menuPrecutAlignment = false;
        settings.tile = Tile::PlugView;
        settings.fitSheet = false;
        settings.fitMeasure = false;
        break;
    case GraphicMeasure::Pieces:
        settings = outlineEditView();
        settings.piece = Piece::FirstSecondIfContinuous;
        settings.editPointSet = TaperedPointSet::BOTH;
        settings.sheetPieceIndicatorUnlessContinuous = true;
        settings.measureBacksideSetting = true;
        settings.measurePluggedPieceSetting = true;
        settings.measurePluggedPieceProfile = true;
        settings.measureSchematicColors = true;
        settings.menuPrecutAlignment = false;
        break;
    case GraphicMeasure::Precut:
        // The point sets are not set here, so the precut tab keeps those of the tab before it.
        settings.piece = Piece::WholeUnlessContinuous;
        settings.sheetDisplayPrecut = true;
        settings.sheetMaxViewButton = false;
        settings.sheetPieceIndicatorUnlessContinuous = true;
        settings.sheetPrecutButton = false;
        settings.sheetRotateSetting = true;
        settings.sheetSelection = false;
        settings.menuPrecut = true;
        settings.tile = Tile::SheetView;
        break;
    // The view for a profile that is neither tapered nor pluggable. It has no side tab button, so
    // it also offers measuring and the precut entries that other profiles reach through tabs of
    // their own.
    case GraphicMeasure::PlainProfile:
        settings = plainSheetView(plainMeasureView());
        settings.piece = Piece::First;
        settings.displayPointSet = TaperedPointSet::MAIN;
        settings.editPointSet = TaperedPointSet::BOTH;
        settings.sheetPrecutButton = true;
        settings.sheetRotateSetting = true;
        settings.measureMeasuring = true;
        settings.menuPrecut = true;
        settings.menuPinPoint = false;
        settings.tile = Tile::MeasureView;
        break;
    default:
        break;
    }
    return settings;
}

// Tests whether a value is present, not whether it is true: an entry holding false calls the
// setter with false, and only an empty entry skips it.
void applyFlag(const Flag &flag, const std::function<void(bool)> &setter)
{
    if (flag)
        setter(*flag);
}

} // namespace

GraphicMeasure::GraphicMeasure(const std::shared_ptr<Pipeline> &pipeline, const QSize &panel, QWidget *parent)
    : QWidget(parent)
    , _pipeline(pipeline)
    , _panel(panel)
{
    // Made before the views, because both are constructed with this shared state; a selection or
    // edit made in one is thereby known to the other and to the side menu.
    _profileState = QSharedPointer<ProfileState>::create(_pipeline);

    _sideMenu = new navigation::MeasureSideMenu(Globals::isSmallPanel(panel), this);
    // Undo starts disabled and then follows the undoChanged signal of the profile state.
    _sideMenu->setUndoEnabled(false);
    _sideMenu->setPrecutVisible(false);

    // The tiles are made inside the view that holds them, so that each is
    // styled once.
    _tiledView = new TiledView(this);
    _measureView = new ProfileMeasureView(_profileState, _tiledView);
    // Focus given to this page goes on to the measure view.
    setFocusProxy(_measureView);

    _sheetView = new ProfileSheetView(_profileState, _tiledView);
    _sheetView->setSelectionEnabled(true, true);
    _sheetView->setBendTableButtonVisible(false);

    _tiledView->addWidget(_measureView);
    _tiledView->addWidget(_sheetView);
    _tiledView->setMaximized(_measureView);

    // PlainProfile is the end of the button range, not a button: every loop over the side tabs
    // stops before it, and _sideTabs must not be indexed with it.
    for (int id = EditProfile; id < PlainProfile; ++id)
        _sideTabs[id] = createSideTabButton(id, this);
    // Only checks the button; no view is applied yet. That happens in resetProfile, which
    // showEvent calls.
    _sideTabs[EditProfile]->setChecked(true);

    _mouseWidget = new MouseWidget(this);
    _mouseWidget->setMinimumSize(navigation::c_largeButtonSize.width(), 1);
    _mouseWidget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);

    // The ids given to the group are the tab ids, so idClicked can be connected directly to
    // activateView and checkedId compared with the tab constants.
    _sideTabGroup = new QButtonGroup(this);
    _sideTabGroup->setExclusive(true);
    for (int id = EditProfile; id < PlainProfile; ++id)
        _sideTabGroup->addButton(_sideTabs[id], id);

    _sideTabColumn = new QVBoxLayout;
    _sideTabColumn->setContentsMargins(0, 0, 0, 0);
    _sideTabColumn->setSpacing(4);
    // The order on screen differs from the order of the ids. The mouse widget takes up the spare
    // height, which pushes the Measure button to the bottom of the column.
    for (int id : {EditProfile, PlugFlow, Tapered, Pieces, Precut})
        _sideTabColumn->addWidget(_sideTabs[id], 0);
    _sideTabColumn->addWidget(_mouseWidget, 100);
    _sideTabColumn->addWidget(_sideTabs[Measure], 0);

    auto *centre = new QHBoxLayout;
    centre->setContentsMargins(0, 0, 0, 0);
    centre->setSpacing(0);
    centre->addLayout(_sideTabColumn, 0);
    centre->addWidget(_tiledView, 100);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // The tabs and views share the width with the side menu at 4 to 1: of 1004 pixels, 4 are
    // spacing, and the rest is split into about 800 and 200 as far as the size limits of the
    // widgets allow.
    layout->addLayout(centre, 4);
    layout->addWidget(_sideMenu, 1);

    // The connections come last because they use the views, the menu and the tab group made above.
    connectPipeline();
    connectSideTabs();
    connectSideMenu();
    connectProfileState();
    connectProfileMeasureView();
    connectSheetView();

    updateLanguageResources();
}

GraphicMeasure::~GraphicMeasure() = default;

animation::MeasureProfileItem *GraphicMeasure::profileItem() const
{
    return _measureView->profileItem();
}

// The id indexes the icon table, so the table must follow the order of the tab ids. It has
// PlainProfile entries, so only ids below PlainProfile are valid here.
PavrikToolButton *GraphicMeasure::createSideTabButton(int id, QWidget *parent)
{
    static const std::array<Icon::Name, PlainProfile> icons{Icon::ModeDrawing,          Icon::ModeDimensioning,
                                                            Icon::tapered_nonpluggable, Icon::PlugSide,
                                                            Icon::nontapered_pluggable, Icon::ModeShear};
    auto *button = new PavrikToolButton(parent, Style::BLUE_2.name(), Style::WHITE.name(), Style::FONTSIZE_16,
                                        QMargins(0, 0, 0, 0), Style::GREEN.name(), Style::BLUE_3.name());
    button->setObjectName(QStringLiteral("MeasureModeSideTabButton"));
    button->setSmallestFontSize(PavrikToolButton::c_smallestCaptionFontSize);
    button->setMinimumSize(navigation::c_largeButtonSize);
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(navigation::c_largeButtonIconSize);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setIcon(IconProvider().icon(icons[id], Style::BLUE, Style::WHITE, Style::BLUE_3, Style::BLUE_3,
                                        c_sideTabIconPixmapSize));
    return button;
}

void GraphicMeasure::updateLanguageResources()
{
    // Narrowed side tabs show icons only; their texts come back on widening.
    if (_sideTabs[Measure]->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return;
    _sideTabs[EditProfile]->setText(tr("Edit Profile"));
    _sideTabs[Measure]->setText(tr("Measure"));
    _sideTabs[Tapered]->setText(tr("Tapered"));
    _sideTabs[PlugFlow]->setText(tr("Flow/Plug"));
    _sideTabs[Pieces]->setText(tr("Pieces"));
    _sideTabs[Precut]->setText(tr("Precut"));
}

void GraphicMeasure::setGridlinesEnabled(bool enabled)
{
    _measureView->setGridlinesEnabled(enabled);
}

void GraphicMeasure::setUnitResources()
{
    _measureView->relabel();
    _sheetView->relabel();
}

// Brings the page back to its starting tab for the profile as it now is. The state is reset before
// resetSideTabs, because applyView asks the state, not the Pipeline, whether the profile is
// continuous.
void GraphicMeasure::resetProfile()
{
    _profileState->deselect();
    _profileState->deselectMeasure();
    _profileState->resetProfile();
    resetSideTabs();
    updatePlugFlowButtons();
    updatePiecesButtons();
    updatePinPointButton();
    _measureView->setFocus();
}

// Shows the tabs that suit the profile and opens the first one. A tapered profile that is neither
// pluggable nor continuous gets Edit Profile, Measure, Tapered and Precut; a pluggable one that is
// not tapered gets Flow/Plug and Pieces in place of Tapered. One that is neither gets no tabs and
// goes to the plain view.
void GraphicMeasure::resetSideTabs()
{
    _wholeProfileSkipped = false;
    const bool tapered = _pipeline->tapered();
    const bool pluggable = _pipeline->pluggable();
    const bool continuous = _pipeline->continuous();
    const bool editable = tapered || pluggable;
    _mouseWidget->setEnabled(true);
    _mouseWidget->setVisible(editable);
    _sideTabs[EditProfile]->setVisible(editable);
    _sideTabs[Measure]->setVisible(editable);
    _sideTabs[Tapered]->setVisible(tapered && !continuous);
    _sideTabs[PlugFlow]->setVisible(pluggable);
    _sideTabs[Pieces]->setVisible(pluggable);
    _sideTabs[Precut]->setVisible(editable);
    if (!editable)
        activateView(PlainProfile);
    else
        _sideTabs[EditProfile]->click();
}

// The entry point for tab clicks and for the plain view. PlainProfile passes the range check but
// has no button, which is why the button is only touched for smaller ids. Checking it there cannot
// call this method again, as setChecked does not emit idClicked.
void GraphicMeasure::activateView(int id)
{
    if (id < EditProfile || id > PlainProfile) {
        qCWarning(pavrik()) << "GraphicMeasure: no side tab of id" << id << "to activate.";
        return;
    }
    applyView(id);
    if (id < PlainProfile && !_sideTabs[id]->isChecked())
        _sideTabs[id]->setChecked(true);
}

// Applies one tab in an order that matters: the plug view goes first, then the selection is
// cleared, then the piece and point sets, the view and menu settings, the maximised tile, the
// fitting, and at last the menu buttons that depend on the checked tab.
void GraphicMeasure::applyView(int id)
{
    using Piece = ViewSettings::Piece;
    using Tile = ViewSettings::Tile;
    const ViewSettings settings = settingsOf(id);
    _activeView = id;
    // Noted before the changes below, so that the state names the new tab from here on; handleUndo
    // reads the same property to find the tab to return to.
    _profileState->setDynamicStateProperty(c_measureViewTabId, id, false);
    // The plug view exists only while its tab is active, so entering any other tab removes it.
    if (settings.tile != Tile::PlugView)
        setPlugViewVisible(false);
    // True on the Pieces tab only. The next and previous piece handlers pass it to the profile
    // state.
    _wholeProfileSkipped = id == Pieces;
    // Done before the piece changes, since a selection refers to an index in the geometry shown
    // until now.
    _profileState->deselect();
    _profileState->deselectMeasure();

    // Read once from the state and used for both the piece index and the piece indicator, so the
    // two agree.
    const bool continuous = _profileState->continuous();
    if (settings.piece) {
        switch (*settings.piece) {
        case Piece::Whole:
            _profileState->setPieceIndex(-1);
            break;
        case Piece::First:
            _profileState->setPieceIndex(0);
            break;
        case Piece::WholeUnlessContinuous:
            _profileState->setPieceIndex(continuous ? 1 : -1);
            break;
        case Piece::FirstSecondIfContinuous:
            _profileState->setPieceIndex(continuous ? 1 : 0);
            break;
        }
    }
    if (settings.displayPointSet)
        _profileState->setDisplayPointSet(*settings.displayPointSet);
    if (settings.editPointSet)
        _profileState->setEditPointSet(*settings.editPointSet);

    applyFlag(settings.sheetDisplayPrecut, [this](bool on) { _sheetView->setDisplayPrecut(on); });
    applyFlag(settings.sheetMaxViewButton, [this](bool on) { _sheetView->setMaxViewButtonVisible(on); });
    if (settings.sheetPieceIndicatorUnlessContinuous)
        _sheetView->setPieceIndicatorVisible(!continuous);
    else
        applyFlag(settings.sheetPieceIndicator, [this](bool on) { _sheetView->setPieceIndicatorVisible(on); });
    applyFlag(settings.sheetPrecutButton, [this](bool on) { _sheetView->setPrecutButtonVisible(on); });
    applyFlag(settings.sheetRotateSetting, [this](bool on) { _sheetView->setRotateSettingVisible(on); });
    applyFlag(settings.sheetSelection, [this](bool on) { _sheetView->setSelectionEnabled(on, on); });
    applyFlag(settings.sheetSymmetricSelectionOnly, [this](bool on) { _sheetView->setSymmetricSelectionOnly(on); });

    applyFlag(settings.measureBacksideSetting, [this](bool on) { _measureView->setBacksideSettingVisible(on); });
    applyFlag(settings.measureBacksideProfile, [this](bool on) { _measureView->setBacksideProfileVisible(on); });
    applyFlag(settings.measureEditPointSetButton, [this](bool on) { _measureView->setEditPointSetButtonVisible(on); });
    applyFlag(settings.measureGridlinesButton, [this](bool on) { _measureView->setGridlinesButtonVisible(on); });
    applyFlag(settings.measureGridlines, [this](bool on) { _measureView->setGridlinesEnabled(on); });
    applyFlag(settings.measureLabeling, [this](bool on) { _measureView->setLabelingEnabled(on); });
    applyFlag(settings.measureMaxViewButton, [this](bool on) { _measureView->setMaxViewButtonVisible(on); });
    applyFlag(settings.measureMeasuring, [this](bool on) { _measureView->setMeasuringEnabled(on); });
    applyFlag(settings.measurePluggedPieceSetting,
          [this](bool on) { _measureView->setPluggedPieceSettingVisible(on); });
    applyFlag(settings.measurePluggedPieceProfile,
          [this](bool on) { _measureView->setPluggedPieceProfileVisible(on); });
    applyFlag(settings.measurePointSet, [this](bool on) { _measureView->setPointSetVisible(on); });
    applyFlag(settings.measureProfileMoveButton, [this](bool on) { _measureView->setProfileMoveButtonVisible(on); });
    applyFlag(settings.measureSchematicColors, [this](bool on) { _measureView->setSchematicColorsEnabled(on); });
    applyFlag(settings.measureSchematicMode, [this](bool on) { _measureView->setSchematicModeEnabled(on); });

    _sideMenu->setMoveProfileVisible(settings.menuMoveProfile);
    _sideMenu->setPrecutVisible(settings.menuPrecut);
    // Shown only for a rectangular precut that is fixed in one of the two ways. With precutFixed
    // false, precutFixedFromProfile true and a rectangular type the button appears; with another
    // type it does not. updatePrecutTab holds the same condition for later changes, so the two
    // must be changed together.
    if (id == Precut) {
        _sideMenu->setPrecutAlignmentVisible((_profileState->precutFixed() || _profileState->precutFixedFromProfile())
                                             && _profileState->precutType() == PrecutType::RECTANGULAR);
    } else {
        applyFlag(settings.menuPrecutAlignment, [this](bool on) { _sideMenu->setPrecutAlignmentVisible(on); });
    }
    applyFlag(settings.menuPinPoint, [this](bool on) { _sideMenu->setPinPointVisible(on); });

    switch (settings.tile) {
    case Tile::MeasureView:
        _tiledView->setMaximized(_measureView);
        break;
    case Tile::SheetView:
        _tiledView->setMaximized(_sheetView);
        break;
    case Tile::None:
    case Tile::PlugView:
        // Ends any maximising by the previous tab. For the plug view this is only an interim step:
        // it is maximised further down, once it exists.
        _tiledView->setMaximized(nullptr);
        break;
    }
    // Fitted after the tile has been chosen, because maximising changes the space a view has.
    if (settings.fitSheet)
        _sheetView->fitProfileInView();
    if (settings.fitMeasure)
        _measureView->fitProfileInView();

    // Has to follow the switch above, whose setMaximized(nullptr) would otherwise undo the
    // maximising done in this call.
    if (settings.tile == Tile::PlugView)
        setPlugViewVisible(true);
    updatePlugFlowButtons();
    updatePiecesButtons();
    if (id == PlugFlow)
        showPlugSideNotice();
}

// Shows the reminder once each time the page is shown: showEvent sets the flag, and the first
// visit to the Flow/Plug tab uses it up.
void GraphicMeasure::showPlugSideNotice()
{
    if (!_plugSideNoticePending)
        return;
    // Cleared before the message opens, so that getting here again while it is on screen does not
    // open a second one.
    _plugSideNoticePending = false;
    ConfirmationDialog::message(tr("Please check whether the plug side was set correctly!\n\n"
                                   "If necessary use the button 'Plug Side' to switch sides."));
}

// Creates the plug view on demand and discards it on hiding. Both directions can be repeated:
// hiding without a view does nothing, and showing an existing one only maximises it again.
void GraphicMeasure::setPlugViewVisible(bool visible)
{
    if (!visible) {
        if (!_plugView)
            return;
        _plugView->hide();
        _tiledView->removeWidget(_plugView, this);
        // Deletion waits for the event loop, so that events still under way for the widget can
        // finish. The pointer is cleared at once, so the rest of the class treats the view as
        // gone.
        _plugView->deleteLater();
        _plugView = nullptr;
        return;
    }
    if (!_plugView) {
        _plugView = new PlugView(_profileState, this);
        _tiledView->addWidget(_plugView);
    }
    _tiledView->setMaximized(_plugView);
}

bool GraphicMeasure::sideTabChecked(int id) const
{
    return _sideTabGroup->checkedId() == id;
}

// Works from the checked button, not from the id being applied, so the tab must be checked before
// this is called; a click on a tab sees to that.
void GraphicMeasure::updatePlugFlowButtons()
{
    const bool visible = _pipeline->pluggable() && sideTabChecked(PlugFlow);
    _sideMenu->setPlugFlowButtonsVisible(visible);
    _sideMenu->setToggleUpsideVisible(visible);
}

// Stepping through pieces is offered only for a pluggable profile that is not continuous, and only
// on the three tabs listed.
void GraphicMeasure::updatePiecesButtons()
{
    const int checked = _sideTabGroup->checkedId();
    _sideMenu->setPiecesButtonsVisible(_pipeline->pluggable() && !_profileState->continuous()
                                       && (checked == Measure || checked == Pieces || checked == Precut));
}

// A pinned point needs a selected line or arc. A selected bend does not count, so choosing a bend
// hides the button, which is why the bendSelected handler calls this too.
void GraphicMeasure::updatePinPointButton()
{
    const bool selected = _profileState->isLineSelected() || _profileState->isArcSelected();
    _sideMenu->setPinPointVisible((_pipeline->tapered() || _pipeline->pluggable()) && selected
                                  && (sideTabChecked(Pieces) || sideTabChecked(Tapered)));
}

// Called on every change of the precut values, whichever tab is open. Without the check for the
// Precut tab it could bring up the alignment button on tabs that hide it.
void GraphicMeasure::updatePrecutTab()
{
    if (!sideTabChecked(Precut))
        return;
    _sideMenu->setPrecutAlignmentVisible((_profileState->precutFixed() || _profileState->precutFixedFromProfile())
                                         && _profileState->precutType() == PrecutType::RECTANGULAR);
}

// Switches the side tabs between wide buttons with text and narrow ones with icons only, at each
// click on the mouse widget. The present form is read from the width of the Measure button: at or
// above the large button width the tabs are narrowed, below it they are widened.
void GraphicMeasure::resizeSideTabs()
{
    const bool wide = _sideTabs[Measure]->width() >= navigation::c_largeButtonSize.width();
    for (PavrikToolButton *button : _sideTabs) {
        if (wide) {
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            button->setIconSize(navigation::c_verySmallButtonIconSize);
            button->setMinimumSize(navigation::c_verySmallButtonSize);
            button->setText(QString());
        } else {
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            button->setIconSize(navigation::c_largeButtonIconSize);
            button->setMinimumSize(navigation::c_largeButtonSize);
        }
    }
    const int columnWidth = wide ? navigation::c_verySmallButtonSize.width() : navigation::c_largeButtonSize.width();
    _mouseWidget->setMinimumSize(columnWidth, 1);
    // Must come after the loop: updateLanguageResources returns early while the Measure button
    // shows icons only, so before the style is changed back the texts would stay empty.
    if (!wide)
        updateLanguageResources();
    for (PavrikToolButton *button : _sideTabs)
        button->update();
    _sideTabColumn->update();
    if (_plugView)
        _plugView->setGeometry(_tiledView->rect());
}

// The dialog edits a copy of the precut values, so cancelling leaves the state as it was. Accepted
// values go into the profile state only; this method does not send them to the Pipeline.
void GraphicMeasure::changePrecut()
{
    profile::ProfileBaseData data;
    data.type = _pipeline->profileType();
    data.precutType = _profileState->precutType();
    data.precut = _profileState->precut();
    data.precutFixed = _profileState->precutFixed();
    data.precutFixedFromProfile = _profileState->precutFixedFromProfile();

    PrecutDialog dialog(data, _panel, this);
    // Places the dialog in the middle of the tiled view at half its size. For a view of 800 by 600
    // the corner lies at 200, 150 and the dialog is resized to 400 by 300, as far as its own size
    // limits allow.
    const QPoint corner(static_cast<int>(std::lround(0.25 * _tiledView->width())),
                        static_cast<int>(std::lround(0.25 * _tiledView->height())));
    dialog.move(_tiledView->mapToGlobal(corner));
    dialog.resize(static_cast<int>(0.5 * _tiledView->width()), static_cast<int>(0.5 * _tiledView->height()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const profile::ProfileBaseData edited = dialog.baseData();
    // The four setters are separate changes, and the state's precut signals lead to
    // updatePrecutTab, so the alignment button may be worked out from a partly updated state in
    // between; the last change settles it.
    _profileState->setPrecut(edited.precut);
    _profileState->setPrecutType(edited.precutType);
    _profileState->setPrecutFixed(edited.precutFixed);
    _profileState->setPrecutFixedFromProfile(edited.precutFixedFromProfile);
}

// Returns to the tab recorded in the state that the undo restored. A state without the property
// yields -1 and leaves the operator on the present tab. Tabs with a button are clicked, so that
// the button is already checked when applyView updates the menu buttons; the plain view has none
// and is activated directly.
void GraphicMeasure::handleUndo()
{
    const int id = _profileState->dynamicStateProperty(c_measureViewTabId, -1).toInt();
    if (id < 0)
        return;
    if (id == PlainProfile)
        activateView(PlainProfile);
    else if (id < PlainProfile)
        _sideTabs[id]->click();
    else
        qCWarning(pavrik()) << "GraphicMeasure: the undone change names no side tab:" << id;
}

void GraphicMeasure::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateLanguageResources();
    _measureView->setProfileMoveEnabled(false);
    // The undo history is limited to one showing of the page; it is cleared here and again on
    // hiding.
    _profileState->clearUndo();
    resetProfile();
    _plugSideNoticePending = true;
}

void GraphicMeasure::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    _measureView->setProfileMoveEnabled(false);
    _profileState->clearUndo();
    _profileState->deselect();
    _profileState->deselectMeasure();
    // Hands over what is still only in the profile state, such as precut values, which are not
    // sent to the Pipeline when they are changed.
    _profileState->saveToPipeline();
}

void GraphicMeasure::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        updateLanguageResources();
    QWidget::changeEvent(event);
}

// A profile update resets the page unless it was raised while writeToPipeline was running;
// otherwise each edit in the side menu would throw the operator back to the first tab. The other
// two signals reset the page in any case.
void GraphicMeasure::connectPipeline()
{
    connect(_pipeline.get(), &Pipeline::profileUpdated, this, [this] {
        if (!_writingToPipeline)
            resetProfile();
    });
    connect(_pipeline.get(), &Pipeline::sequenceChanged, this, &GraphicMeasure::resetProfile);
    connect(_pipeline.get(), &Pipeline::bendRemoved, this, [this] { resetProfile(); });
}

void GraphicMeasure::connectSideTabs()
{
    // Emitted for clicks by the operator and for click() calls, but not for setChecked.
    connect(_sideTabGroup, &QButtonGroup::idClicked, this, &GraphicMeasure::activateView);
    connect(_mouseWidget, &MouseWidget::clicked, this, &GraphicMeasure::resizeSideTabs);
}

void GraphicMeasure::connectSideMenu()
{
    using navigation::MeasureSideMenu;
    ProfileState *state = _profileState.data();
    connect(_sideMenu, &MeasureSideMenu::switchPlugFlow, state, &ProfileState::togglePlugFlow);
    connect(_sideMenu, &MeasureSideMenu::switchPlugSide, state, &ProfileState::togglePlugSide);
    // The flag is read when the button is pressed, not when the connection is made, so it always
    // matches the tab then open.
    connect(_sideMenu, &MeasureSideMenu::nextPieceRequested, this,
            [this] { _profileState->toNextPiece(false, _wholeProfileSkipped); });
    connect(_sideMenu, &MeasureSideMenu::previousPieceRequested, this,
            [this] { _profileState->toPreviousPiece(false, _wholeProfileSkipped); });
    connect(_sideMenu, &MeasureSideMenu::lineLengthChanged, state, &ProfileState::setLineLength);
    // The profile is moved first; then the menu is given the same line again, after the geometry
    // has changed.
    connect(_sideMenu, &MeasureSideMenu::moveOffsetChanged, this, [this](int lineIndex, double offset) {
        _measureView->translateAlongLine(lineIndex, offset);
        _sideMenu->onTranslateAlongLineRequested(lineIndex);
    });
    connect(_sideMenu, &MeasureSideMenu::togglePinnedPoint, state, &ProfileState::togglePinnedPoint);
    connect(_sideMenu, &MeasureSideMenu::arcSegmentCountChanged, state, &ProfileState::setArcSegmentCount);
    connect(_sideMenu, &MeasureSideMenu::segmentAngleChanged, state, &ProfileState::setSegmentAngle);
    connect(_sideMenu, &MeasureSideMenu::arcAngleChanged, state, &ProfileState::setArcAngle);
    connect(_sideMenu, &MeasureSideMenu::arcRadiusChanged, state, &ProfileState::setArcRadius);
    connect(_sideMenu, &MeasureSideMenu::arcRiseChanged, state, &ProfileState::setArcRise);
    connect(_sideMenu, &MeasureSideMenu::alignToAxisRequested, state, &ProfileState::alignToAxis);
    connect(_sideMenu, &MeasureSideMenu::multiAngleChanged, state, &ProfileState::setMultiSegmentAngle);
    connect(_sideMenu, &MeasureSideMenu::distanceChanged, state, &ProfileState::setMultiLineDistance);
    connect(_sideMenu, &MeasureSideMenu::undoRequested, state, &ProfileState::undoLastChange);
    connect(_sideMenu, &MeasureSideMenu::setPrecutRequested, this, &GraphicMeasure::changePrecut);
    connect(_sideMenu, &MeasureSideMenu::moveProfileChanged, _measureView, &ProfileMeasureView::setProfileMoveEnabled);
    connect(_sideMenu, &MeasureSideMenu::snapToPointsChanged, _measureView, &ProfileMeasureView::setSnapToPoints);
    connect(_sideMenu, &MeasureSideMenu::changePrecutAlignmentRequested, state, &ProfileState::toNextPrecutAlignment);
    connect(_sideMenu, &MeasureSideMenu::switchPlugUpside, state, &ProfileState::togglePlugViewUpsideDown);

    // After the state has taken the value: connections are called in the
    // order they were made.
    const auto writes = [this](auto signal) { connect(_sideMenu, signal, this, &GraphicMeasure::writeToPipeline); };
    // Only these signals are sent on at once. Others, such as the plug side, the pinned point or a
    // move along a line, are not followed by a write here.
    writes(&MeasureSideMenu::lineLengthChanged);
    writes(&MeasureSideMenu::segmentAngleChanged);
    writes(&MeasureSideMenu::multiAngleChanged);
    writes(&MeasureSideMenu::distanceChanged);
    writes(&MeasureSideMenu::arcSegmentCountChanged);
    writes(&MeasureSideMenu::arcAngleChanged);
    writes(&MeasureSideMenu::arcRadiusChanged);
    writes(&MeasureSideMenu::arcRiseChanged);
    writes(&MeasureSideMenu::alignToAxisRequested);
    writes(&MeasureSideMenu::undoRequested);
}

// Marks the save as the page's own, so that a profileUpdated raised during it does not reset the
// page. The rollback restores the previous value on every way out, which also keeps nested calls
// right.
void GraphicMeasure::writeToPipeline()
{
    const QScopedValueRollback<bool> writing(_writingToPipeline, true);
    _profileState->saveToPipeline();
}

// Carries the state's selections to the side menu: each kind of selection opens its editor there
// with the current value, and clearing it returns the menu to its page for nothing selected.
void GraphicMeasure::connectProfileState()
{
    ProfileState *state = _profileState.data();
    connect(state, &ProfileState::arcSelected, this, [this](TaperedPointSet pointSet, int index) {
        const profile::PointInfo point = _profileState->pointData(pointSet, index);
        _sideMenu->onArcChangeRequested(index, point.arcSegmentCount, point.arcAngle, point.arcRadius, point.arcRise,
                                        _profileState->editPointSet());
        updatePinPointButton();
    });
    connect(state, &ProfileState::lineSelected, this, [this](TaperedPointSet pointSet, int index) {
        _sideMenu->onLineLengthChangeRequested(index, _profileState->lineLength(pointSet, index), true);
        updatePinPointButton();
    });
    connect(state, &ProfileState::bendSelected, this, [this](int index) {
        _sideMenu->onSegmentAngleChangeRequested(index, _profileState->angle(index), true);
        updatePinPointButton();
    });
    // Also refreshes the plug and piece buttons, which depend on the tab and not on the selection,
    // and gives the focus back to the measure view after input in the menu.
    connect(state, &ProfileState::nothingSelected, this, [this] {
        updatePlugFlowButtons();
        updatePiecesButtons();
        _sideMenu->onNoMeasureItemSelected();
        _measureView->setFocus();
        updatePinPointButton();
    });
    connect(state, &ProfileState::measureSelectionCleared, this, [this] {
        updatePlugFlowButtons();
        updatePiecesButtons();
        _sideMenu->onNoMeasureItemSelected();
        // The state has already dropped its measure selection when this arrives; the view is told
        // so that it drops its own as well.
        _measureView->deselectMeasure();
        _measureView->setFocus();
    });
    connect(state, &ProfileState::undoChanged, _sideMenu, &navigation::MeasureSideMenu::setUndoEnabled);
    connect(state, &ProfileState::lastChangeUndone, this, &GraphicMeasure::handleUndo);
    connect(state, &ProfileState::cutLengthChanged, this, &GraphicMeasure::cutLengthChanged);
    // An angle between segments and a distance have different editors in the menu. The three point
    // distances share one, and any other type has no value to edit here.
    connect(state, &ProfileState::measureSelected, this, [this](TaperedPointSet pointSet, MeasureSelection selection) {
        switch (selection.type) {
        case MeasureType::ANGLE:
            _sideMenu->onMultiAngleChangeRequested(_profileState->measureValue(pointSet));
            break;
        case MeasureType::POINT_TO_POINT:
        case MeasureType::POINT_TO_LINE:
        case MeasureType::POINT_TO_ARC:
            _sideMenu->onDistanceChangeRequested(_profileState->measureValue(pointSet));
            break;
        default:
            _sideMenu->onNoMeasureItemSelected();
            break;
        }
    });
    connect(state, &ProfileState::currentPieceChanged, this, [this](const ProfilePiece &piece, int) {
        // A tapered piece has two outlines that can differ in length, and the longer one is
        // reported: lengths of 120 and 150 give 150.
        emit cutLengthChanged(std::max(piece.mainPointSet().cutLength(), piece.taperedPointSet().cutLength()));
    });
    connect(state, &ProfileState::precutChanged, this, &GraphicMeasure::updatePrecutTab);
    connect(state, &ProfileState::precutFixedChanged, this, &GraphicMeasure::updatePrecutTab);
    connect(state, &ProfileState::precutFixedFromProfileChanged, this, &GraphicMeasure::updatePrecutTab);
    connect(state, &ProfileState::precutTypeChanged, this, &GraphicMeasure::updatePrecutTab);
}

// Lets the menu follow the measure view: moving can also be switched off by the page itself in
// showEvent and hideEvent, and the move editor then follows the view's signal rather than the menu
// button.
void GraphicMeasure::connectProfileMeasureView()
{
    connect(_measureView, &ProfileMeasureView::profileMoveEnabledChanged, _sideMenu,
            &navigation::MeasureSideMenu::setMoveEditorVisible);
    connect(_measureView, &TiledViewWidget::maximizeViewRequested, this,
            [this] { _tiledView->toggleMaximized(_measureView); });
    connect(_measureView, &ProfileMeasureView::enableMeasureMenu, _sideMenu,
            &navigation::MeasureSideMenu::setMeasurePageEnabled);
}

// The request only names a view that wants to change size; the tiled view is shared by all tiles,
// so the toggling is done here, where it is known.
void GraphicMeasure::connectSheetView()
{
    connect(_sheetView, &TiledViewWidget::maximizeViewRequested, this,
            [this] { _tiledView->toggleMaximized(_sheetView); });
}
