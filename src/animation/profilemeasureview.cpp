/*
 * Shows the main and the tapered outline of a piece in one graphics view, one of the two at a
 * time, and keeps them in step with a shared ProfileState. Changes of the state come in through
 * signals that rebuild, switch or select the two items; selections and moves made on the shown
 * item go back to the state, whose signals then reach both items. The state's display point set
 * decides which item is current, and the current item's connections are dropped and made anew with
 * every switch. Button states are set with signals blocked where they mirror the state, so that
 * they don't write back to it. The point set indicator lies over the view, takes part in its top
 * margin and gets its clicks through an event filter on the scene.
 */
#include "animation/profilemeasureview.h"

#include "animation/graphicview.h"
#include "animation/pointsetindicator.h"
#include "animation/profilestate.h"
#include "animation/viewsetting.h"
#include "process/pipeline.h"
#include "process/profilepiece.h"
#include "widgets/style.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>

using animation::MeasureProfileItem;

namespace {

// Left, top, right and bottom, used whole while the indicator is hidden; while it is shown,
// updateViewportMargins() replaces the top one.
const QMargins c_defaultMargins(50, 50, 60, 50);
// Space between the lower edge of the indicator's content and the viewport.
constexpr int c_indicatorGap = 20;

// The fraction of a piece's length; a piece without length has only its
// start.
double fractionOf(double distance, double length)
{
    // For example, a distance of 30 in a length of 120 gives 0.25. The test keeps a zero length
    // from dividing.
    return qFuzzyIsNull(length) ? 0.0 : distance / length;
}

// Plugged when the plug flow is the one at which this end goes into the
// neighbour.
void plug(MeasureProfileItem::ProfilePartData &part, PlugSide side, PlugFlow flow, PlugFlow pluggedAt)
{
    // The side is set even when the part is not plugged: with flow SECOND and pluggedAt FIRST the
    // part keeps its side and plugged becomes false.
    part.plugSide = side;
    part.plugged = flow == pluggedAt;
}

// The button starts disabled, so it can't be used until one of the update methods or
// setProfileMoveEnabled() enables it. The checked state is set here, before the constructor
// connects toggled, so the initial state triggers no slot.
QToolButton *toggleButton(Icon::Name checkedIcon, Icon::Name uncheckedIcon, bool checked, const QString &name,
                          QWidget *parent)
{
    QToolButton *button = graphics::GraphicView::createIconButton(checkedIcon, uncheckedIcon, parent);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setChecked(checked);
    button->setEnabled(false);
    return button;
}

// The view's setting, a new one neither offered nor on where it has none.
ViewSetting storedSetting(const graphics::GraphicView *view, ViewSetting::Setting key)
{
    // Callers change one flag of the returned setting and store it again, so reading the stored
    // one first is what preserves its other flag.
    const ViewSetting setting = view->viewSetting(key);
    return setting.isValid() ? setting : ViewSetting(key, false, false);
}

} // namespace

// The order counts: view, items, indicator and buttons must exist before setPointSetVisible(),
// which already reads the state and sets margins, and resetProfiles() comes last because it fills
// the items and puts the current one into the scene.
ProfileMeasureView::ProfileMeasureView(const QSharedPointer<ProfileState> &state, QWidget *parent)
    : TiledViewWidget(parent)
    , _state(state)
{
    setObjectName(QStringLiteral("ProfileMeasureViewTiledWidget"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Style::GREY);
    setPalette(background);

    // The scene has no parent, so the destructor has to delete it.
    _scene = new QGraphicsScene(-4000, -4000, 8000, 8000);
    _view = new graphics::GraphicView(_scene, this);
    _view->setObjectName(QStringLiteral("ProfileMeasureView"));
    // The items start without a scene. Each joins it when it is first displayed, and until then
    // this view owns it.
    _mainItem = new MeasureProfileItem;
    _taperedItem = new MeasureProfileItem;
    _pointSetIndicator = new PointSetIndicator(this);
    _mainItem->setOtherPieceProfileVisible(true);
    _taperedItem->setOtherPieceProfileVisible(true);

    _editPointSetButton = toggleButton(Icon::EditBothSides, Icon::EditSidesSeparately, true,
                                       QStringLiteral("editPointSetButton"), _view);
    _moveProfileButton =
        toggleButton(Icon::MoveProfile, Icon::MoveView, false, QStringLiteral("moveProfileButton"), _view);
    _snapButton =
        toggleButton(Icon::SnapToLineEnd, Icon::DontSnapToLineEnd, true, QStringLiteral("snapButton"), _view);
    _view->addWidgetToRightLayout(_editPointSetButton, -1);
    _view->addWidgetToRightLayout(_moveProfileButton, -1);
    _view->addWidgetToRightLayout(_snapButton, -1);

    _view->setViewportMargins(c_defaultMargins);
    _view->setAlwaysMaximizeContent(true);
    _view->setFocusPolicy(Qt::StrongFocus);
    // The filter sees mouse events before the scene hands them to the items, which lets a click on
    // the indicator be taken out of the items' reach.
    _scene->installEventFilter(this);
    _view->setGridlinesButtonVisible(true);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_view);

    setPointSetVisible(true);

    connect(this, &TiledViewWidget::maximizedChanged, _view, &graphics::GraphicView::updateMaxViewButton);
    connect(_moveProfileButton, &QToolButton::toggled, this, &ProfileMeasureView::setProfileMoveEnabled);
    connect(_editPointSetButton, &QToolButton::toggled, this, &ProfileMeasureView::setEditPointSet);
    // Slots run in the order they are connected: the drag step is applied first, then the measure
    // selection is cleared. The state hears of the move only at translationFinished.
    connect(_view, &graphics::GraphicView::translationRequested, this, &ProfileMeasureView::translateDisplayItem);
    connect(_view, &graphics::GraphicView::translationRequested, this, &ProfileMeasureView::deselectMeasure);
    connect(_view, &graphics::GraphicView::translationFinished, this, &ProfileMeasureView::updateCurrentPiece);
    connect(_view, &graphics::GraphicView::translationFinished, this, &ProfileMeasureView::deselectMeasure);
    connect(_view, &graphics::GraphicView::maximizeViewRequested, this, &TiledViewWidget::maximizeViewRequested);
    connect(_view, &graphics::GraphicView::gridLinesRequested, this, &ProfileMeasureView::setGridlinesEnabled);
    connect(_view, &graphics::GraphicView::rotationRequested, _state.data(), &ProfileState::rotate);
    connect(_view, &graphics::GraphicView::viewSettingsChanged, this, &ProfileMeasureView::updateViewFromSettings);
    ProfileState *shared = _state.data();
    // A reset and a change of piece both replace the outlines, so both rebuild everything; a
    // change of the displayed set only switches items.
    connect(shared, &ProfileState::reset, this, &ProfileMeasureView::resetProfiles);
    connect(shared, &ProfileState::currentPieceChanged, this, &ProfileMeasureView::resetProfiles);
    connect(shared, &ProfileState::displayPointSetChanged, this, &ProfileMeasureView::setCurrentPointSet);
    connect(shared, &ProfileState::editPointSetChanged, this, &ProfileMeasureView::updateEditPointSetButton);
    connect(shared, &ProfileState::editPointSetInteractiveChanged, this,
            &ProfileMeasureView::updateEditPointSetButton);
    connect(shared, &ProfileState::lineSelected, this, &ProfileMeasureView::setLineSelected);
    connect(shared, &ProfileState::bendSelected, this, &ProfileMeasureView::setBendSelected);
    connect(shared, &ProfileState::arcSelected, this, &ProfileMeasureView::setArcSelected);
    connect(shared, &ProfileState::measureSelected, this, &ProfileMeasureView::setMeasureSelected);
    connect(shared, &ProfileState::nothingSelected, this, &ProfileMeasureView::deselect);
    connect(shared, &ProfileState::pinnedPointsChanged, this, &ProfileMeasureView::pinPoints);

    resetProfiles();
}

ProfileMeasureView::~ProfileMeasureView()
{
    // The graphic view and the buttons go first, so that none of their
    // signals reaches this half-destroyed view; then the scene with the items
    // it holds, then an item that never joined it.
    disconnectProfileItem();
    delete _view;
    _scene->removeEventFilter(this);
    // This has to be asked before the scene is deleted, since the scene deletes its items with it
    // and a pointer to such an item is then dangling. An item whose point set was never displayed
    // is in no scene and would leak without the deletes below.
    const bool mainInScene = _mainItem->scene() == _scene;
    const bool taperedInScene = _taperedItem->scene() == _scene;
    delete _scene;
    if (!mainInScene)
        delete _mainItem;
    if (!taperedInScene)
        delete _taperedItem;
}

// --- configuration ---------------------------------------------------------

MeasureProfileItem *ProfileMeasureView::item(TaperedPointSet pointSet) const
{
    // Every value but TAPERED, BOTH included, gives the main item.
    return pointSet == TaperedPointSet::TAPERED ? _taperedItem : _mainItem;
}

MeasureProfileItem *ProfileMeasureView::profileItem() const
{
    // The answer follows the state, so it can change between two calls when the displayed set
    // changes in between.
    return item(_state->displayPointSet());
}

bool ProfileMeasureView::isProfileMoveActive() const
{
    // The button's checked state is the only record of the move mode in this class;
    // translateDisplayItem() and translateAlongLine() read it too.
    return _moveProfileButton->isChecked();
}

QRect ProfileMeasureView::itemsBoundingRect() const
{
    // Mapping a scene rectangle gives a polygon, because the view may be rotated, so its bounding
    // box is taken. That box is in viewport pixels and is then shifted by the viewport's place in
    // this widget: with the viewport at (50, 60), a box at (10, 20) ends up at (60, 80).
    const QRect inViewport = _view->mapFromScene(_view->sceneItemsBoundingRect()).boundingRect();
    return inViewport.translated(_view->viewport()->mapTo(this, QPoint(0, 0)));
}

void ProfileMeasureView::setEditPointSetButtonVisible(bool visible)
{
    _editPointSetButtonVisible = visible;
    updateEditPointSetButton();
    update();
}

void ProfileMeasureView::setBacksideSettingVisible(bool visible)
{
    _backsideSettingVisible = visible;
    updateBacksideSetting();
    update();
}

void ProfileMeasureView::setPluggedPieceSettingVisible(bool visible)
{
    _pluggedPieceSettingVisible = visible;
    updatePluggedPieceSetting();
    update();
}

void ProfileMeasureView::fitProfileInView()
{
    updateViewportMargins();
    _view->forceFitProfileInView();
}

void ProfileMeasureView::setLabelingEnabled(bool enabled)
{
    _mainItem->setLabelingEnabled(enabled);
}

void ProfileMeasureView::setMaxViewButtonVisible(bool visible)
{
    _view->setMaxViewButtonVisible(visible);
}

void ProfileMeasureView::setGridlinesButtonVisible(bool visible)
{
    _view->setGridlinesButtonVisible(visible);
}

void ProfileMeasureView::setMeasuringEnabled(bool enabled)
{
    // Remembered because resetProfiles() applies it to both items again after giving them new
    // profiles.
    _measuringEnabled = enabled;
    _mainItem->setMeasuringEnabled(enabled);
    _taperedItem->setMeasuringEnabled(enabled);
}

void ProfileMeasureView::setSchematicModeEnabled(bool enabled)
{
    // An unchanged value must not get further, as resetProfiles() refits the view and sends the
    // selection to the state again.
    if (_schematicMode == enabled)
        return;
    _schematicMode = enabled;
    resetProfiles();
}

void ProfileMeasureView::setSchematicColorsEnabled(bool enabled)
{
    if (_schematicColors == enabled)
        return;
    _schematicColors = enabled;
    resetProfiles();
}

QMargins ProfileMeasureView::viewportMargins() const
{
    return _view->viewportMargins();
}

void ProfileMeasureView::setViewportMargins(const QMargins &margins)
{
    // These margins hold until the next updateViewportMargins(), which replaces the top one while
    // the indicator is shown and all four while it is hidden.
    _view->setViewportMargins(margins);
}

void ProfileMeasureView::setPointSetVisible(bool visible)
{
    _pointSetVisible = visible;
    updatePointSetIndicator();
}

void ProfileMeasureView::setProfileMoveButtonVisible(bool visible)
{
    _profileMoveButtonVisible = visible;
    updateMoveButton();
}

void ProfileMeasureView::setSnapToPoints(bool enabled)
{
    _snapButton->setChecked(enabled);
}

// --- profiles --------------------------------------------------------------

profile::ProfilePolygon ProfileMeasureView::calculateProfileAtStop(const ProfilePiece &piece, double fraction)
{
    // The fraction counts along the piece from its start at 0.0, as fractionOf() returns it.
    return Pipeline::crossSection(fraction, piece.mainPointSet(), piece.taperedPointSet());
}

// Builds what one item draws: its own outline, the other end's outline as the backside and, where
// pieces plug into each other, the cross-section of the neighbour at this end.
MeasureProfileItem::ProfileData ProfileMeasureView::profileData(TaperedPointSet pointSet) const
{
    const ProfilePiece current = _state->currentPiece();
    const bool taperedSet = pointSet == TaperedPointSet::TAPERED;
    MeasureProfileItem::ProfileData data;
    // -1 stands for no schematic colours, otherwise 0 is the main set and 1 the tapered one.
    data.schematicPointSet = _schematicColors ? (taperedSet ? 1 : 0) : -1;
    // The two references name the parts by point set instead of by role, so the plug rules below
    // are written once. For the tapered item, mainPart is the backside and taperedPart its own
    // outline.
    MeasureProfileItem::ProfilePartData &mainPart = taperedSet ? data.backsidePart : data.ownPart;
    MeasureProfileItem::ProfilePartData &taperedPart = taperedSet ? data.ownPart : data.backsidePart;
    mainPart.polygon = current.mainPointSet();
    taperedPart.polygon = current.taperedPointSet();

    const PlugSide side = _state->plugSide();
    const PlugFlow flow = _state->plugFlow();
    // Without a taper, a plug side, a flow or a current piece there is no neighbour to show, and
    // the two outlines alone are the result.
    if (!_state->isTapered() || side == PlugSide::NONE || flow == PlugFlow::NONE || current.index() < 0)
        return data;

    // A piece that is first and last at once plugs like the first.
    const bool first = current.index() == 0;
    // With three pieces, index 0 is first, 2 is last and 1 is neither, so piece 1 can plug at both
    // ends. With a single piece first wins and last stays false.
    const bool last = !first && current.index() >= _state->piecesCount() - 1;
    if (!first)
        plug(mainPart, side, flow, PlugFlow::FIRST);
    if (!last)
        plug(taperedPart, side, flow, PlugFlow::SECOND);
    // The neighbour's cross-section where this end lies inside it.
    const double overlap = _state->overlap();
    // The main end meets the previous piece near that piece's end, the tapered end meets the next
    // one near its start. With an overlap of 50, a previous piece 1000 long is cut at 950 / 1000 =
    // 0.95 and a next piece 200 long at 50 / 200 = 0.25. The neighbour is given the opposite flow
    // from this end, so at most one of the two is marked as plugged.
    if (!taperedSet && !first) {
        const ProfilePiece previous = _state->previousPiece();
        data.otherPiecePart.polygon =
            calculateProfileAtStop(previous, fractionOf(previous.length() - overlap, previous.length()));
        plug(data.otherPiecePart, side, flow, PlugFlow::SECOND);
    } else if (taperedSet && !last) {
        const ProfilePiece next = _state->nextPiece();
        data.otherPiecePart.polygon = calculateProfileAtStop(next, fractionOf(overlap, next.length()));
        plug(data.otherPiecePart, side, flow, PlugFlow::FIRST);
    }
    return data;
}

void ProfileMeasureView::resetProfiles()
{
    // The hidden item is filled as well, because a later switch of the displayed set only shows it
    // and doesn't load its profile.
    for (TaperedPointSet pointSet : {TaperedPointSet::MAIN, TaperedPointSet::TAPERED}) {
        MeasureProfileItem *target = item(pointSet);
        target->setThickness(_state->materialThickness(), true);
        target->setPlugSpacing(_state->plugSpacing());
        target->setProfile(profileData(pointSet), -1);
        target->setMeasuringEnabled(_measuringEnabled);
    }
    // These updates come after the loop since updateBacksideSetting() checks whether the items'
    // outlines are empty.
    updateMoveButton();
    updateBacksideSetting();
    updatePluggedPieceSetting();
    setCurrentPointSet();
    updateEditPointSetButton();
    updateViewportMargins();
    _view->forceFitProfileInView();
    // Brings the state in line with the selection the current item has after its profile was
    // replaced.
    handleSelection();
    setGridlinesEnabled(_mainItem->gridLinesEnabled());
}

void ProfileMeasureView::setCurrentPointSet()
{
    // Both items lose their measure here, so whoever wants a measure selected has to switch the
    // displayed set first and select afterwards.
    _mainItem->deselectMeasure();
    _taperedItem->deselectMeasure();
    disconnectProfileItem();
    // Only the items themselves: their labels follow them.
    const QList<QGraphicsItem *> items = _scene->items();
    for (QGraphicsItem *sceneItem : items) {
        if (!sceneItem->parentItem())
            sceneItem->hide();
    }
    MeasureProfileItem *current = profileItem();
    // Happens once per item; from then on the scene owns it.
    if (current->scene() != _scene)
        _scene->addItem(current);
    // An item can grab the mouse only when it is in a scene and visible, so it is added and shown
    // before. Hiding the former item above has released any grab it held.
    current->show();
    current->grabMouse();
    current->relabel();
    // The scene is sized for the item before the view is fitted to it.
    _view->checkAndResizeSzeneForItems(current->boundingRect());
    _view->forceFitProfileInView();
    _scene->update(_scene->sceneRect());
    updatePointSetIndicator();
    // Connected last, so that nothing the item emits during the steps above runs handleSelection()
    // or the other slots connected here.
    connectProfileItem();
}

void ProfileMeasureView::connectProfileItem()
{
    MeasureProfileItem *current = profileItem();
    // Assigning replaces the stored handles, so disconnectProfileItem() must run first; otherwise
    // the former item would stay connected with no handle left to cut it off.
    _itemConnections = {
        connect(current, &MeasureProfileItem::fitProfileInViewRequested, _view,
                &graphics::GraphicView::forceFitProfileInView),
        connect(current, &MeasureProfileItem::polygonBoundingRectChanged, _view,
                &graphics::GraphicView::checkAndResizeSzeneForItems),
        connect(current, &MeasureProfileItem::selectionChanged, this, &ProfileMeasureView::handleSelection),
        connect(_view, &graphics::GraphicView::relabellingRequested, current, &MeasureProfileItem::relabel),
        connect(current, &MeasureProfileItem::enableMeasureMenu, this, &ProfileMeasureView::enableMeasureMenu),
        connect(current, &MeasureProfileItem::noMeasureItemSelected, _state.data(), &ProfileState::deselect),
    };
}

void ProfileMeasureView::disconnectProfileItem()
{
    // The connections made for the item that was current, whichever item is
    // current now.
    for (const QMetaObject::Connection &connection : qAsConst(_itemConnections))
        disconnect(connection);
    // Emptied so that a further call, such as the destructor's, finds nothing to disconnect.
    _itemConnections.clear();
}

// --- moving the profile ----------------------------------------------------

void ProfileMeasureView::setProfileMoveEnabled(bool enabled)
{
    {
        // The button's toggled signal leads here, so setting it unblocked from code would run this
        // method a second time from within.
        const QSignalBlocker blocker(_moveProfileButton);
        _moveProfileButton->setChecked(enabled);
    }
    // A drag can move either the view or the profile: panning, rotation and zoom go off exactly
    // when profile translation goes on.
    _view->setPanningAllowed(!enabled);
    _view->setRotationAllowed(!enabled);
    _view->setZoomAllowed(!enabled);
    _view->setProfileTranslationAllowed(enabled);
    _snapButton->setEnabled(enabled);
    // Only a selected line survives entering the mode. The edited set is narrowed to the displayed
    // one, because a drag moves the current item alone.
    if (enabled) {
        if (!_state->isLineSelected())
            _state->deselect();
        _state->setEditPointSet(_state->displayPointSet());
    }
    // While the mode is on, this state disables the edit point set button through
    // updateEditPointSetButton().
    _state->setEditPointSetInteractive(!enabled);
    // Sent on each call, also when the mode was already the requested one.
    emit profileMoveEnabledChanged(enabled);
}

void ProfileMeasureView::translateDisplayItem(double dx, double dy)
{
    if (!_moveProfileButton->isChecked())
        return;
    // Snapping needs the button enabled as well as checked, since it keeps its checked state while
    // the move mode is off.
    profileItem()->translate(dx, dy, _snapButton->isEnabled() && _snapButton->isChecked());
}

void ProfileMeasureView::updateCurrentPiece()
{
    // The state still holds the outlines from before the drag, as translateDisplayItem() changes
    // only the item. Saving has to come before the update, or the saved state would already
    // contain the move.
    _state->saveState();
    _state->updateCurrentPiece(_mainItem->profile(), _taperedItem->profile());
}

void ProfileMeasureView::translateAlongLine(int lineIndex, double offset)
{
    if (!_moveProfileButton->isChecked())
        return;
    profileItem()->translateAlongLine(lineIndex, offset, _snapButton->isChecked());
    // Here the state is updated at once, while a drag waits for translationFinished.
    _state->updateCurrentPiece(_mainItem->profile(), _taperedItem->profile());
}

void ProfileMeasureView::updateMoveButton()
{
    const bool tapered = _state->isTapered();
    const bool shown = _profileMoveButtonVisible && tapered;
    _moveProfileButton->setVisible(shown);
    _snapButton->setVisible(shown);
    // A tapered profile can be moved if its pieces don't plug, or if no piece is current. For
    // example, a pluggable one is locked at piece index 2 but free at index -1.
    const bool enabled = tapered && (!_state->pluggable() || _state->currentPiece().index() < 0);
    _moveProfileButton->setEnabled(enabled);
    // A disabled button can't be switched off by the user, so the mode must not stay on behind it.
    if (!enabled)
        setProfileMoveEnabled(false);
}

// --- selection -------------------------------------------------------------

void ProfileMeasureView::handleSelection()
{
    // Carries the current item's selection to the state. A measure counts only if both of its
    // indexes are set; otherwise a line is preferred over a point, and with neither the state is
    // deselected.
    MeasureProfileItem *current = profileItem();
    const QPair<int, int> measure = current->measureSelection();
    if (measure.first < 0 || measure.second < 0) {
        _mainItem->deselectMeasure();
        _taperedItem->deselectMeasure();
        // The edited set is passed, not the displayed one: when it is BOTH, the state's signal can
        // select the same index in both items.
        if (current->selectedLineIndex() >= 0)
            _state->selectLine(_state->editPointSet(), current->selectedLineIndex());
        else if (current->selectedPointIndex() >= 0)
            _state->selectPoint(_state->editPointSet(), current->selectedPointIndex());
        else
            _state->deselect();
        // Asked of the state after the selection above has been made. A point selection ends the
        // move mode, a line selection leaves it on.
        if (_state->isPointSelected())
            setProfileMoveEnabled(false);
        updateEditPointSetButton();
        return;
    }
    _state->selectMeasure(current->measureType(), measure, current->measureSelectedIndex(),
                          current->measureUpdatableIndexes());
    // As with points, a measure and the move mode exclude each other.
    setProfileMoveEnabled(false);
    updateEditPointSetButton();
    _view->fitProfileInView();
}

void ProfileMeasureView::setBendSelected(int bendIndex)
{
    // One index serves both items: a bend is the same point in the main and the tapered outline.
    _mainItem->setPointSelected(bendIndex);
    _taperedItem->setPointSelected(bendIndex);
}

void ProfileMeasureView::setLineSelected(TaperedPointSet pointSet, int lineIndex)
{
    if (pointSet == TaperedPointSet::BOTH) {
        _mainItem->setLineSelected(lineIndex);
        _taperedItem->setLineSelected(lineIndex);
        return;
    }
    // Displaying the set comes first, so that the item that gets the selection is the one shown.
    // The other item's selection is left as it is.
    _state->setDisplayPointSet(pointSet);
    item(pointSet)->setLineSelected(lineIndex);
}

void ProfileMeasureView::setArcSelected(TaperedPointSet pointSet, int arcStartIndex)
{
    if (pointSet == TaperedPointSet::BOTH) {
        _mainItem->setPointSelected(arcStartIndex);
        _taperedItem->setPointSelected(arcStartIndex);
        return;
    }
    _state->setDisplayPointSet(pointSet);
    item(pointSet)->setPointSelected(arcStartIndex);
}

void ProfileMeasureView::setMeasureSelected(TaperedPointSet pointSet, const MeasureSelection &selection)
{
    // A measure has its own indexes in each outline, so they are looked up for the set of the item
    // being selected.
    const auto select = [&selection](MeasureProfileItem *target, TaperedPointSet set) {
        target->setMeasureSelected(selection.type, selection.selectionIndexes(set),
                                   selection.selectedMeasureIndex(set), selection.updatableIndexes(set));
    };
    if (pointSet == TaperedPointSet::BOTH) {
        select(_mainItem, TaperedPointSet::MAIN);
        select(_taperedItem, TaperedPointSet::TAPERED);
        return;
    }
    // This must precede the selection: if the displayed set changes, setCurrentPointSet() clears
    // the measure on both items and would wipe one selected before.
    _state->setDisplayPointSet(pointSet);
    select(item(pointSet), pointSet);
    // With a single set selected, the hidden item must not keep an older measure that would
    // reappear on switching.
    item(pointSet == TaperedPointSet::MAIN ? TaperedPointSet::TAPERED : TaperedPointSet::MAIN)->deselectMeasure();
}

void ProfileMeasureView::deselect()
{
    _mainItem->deselect();
    _taperedItem->deselect();
}

void ProfileMeasureView::deselectMeasure()
{
    _mainItem->deselectMeasure();
    _taperedItem->deselectMeasure();
}

void ProfileMeasureView::pinPoints(const ProfileIdx &pinned)
{
    // Each outline has its own index for the pin, so the two may differ.
    _mainItem->pinPoint(pinned.main);
    _taperedItem->pinPoint(pinned.tapered);
}

// --- edit point set, indicator and margins ------------------------------------

void ProfileMeasureView::updateEditPointSetButton()
{
    _editPointSetButton->setVisible(_editPointSetButtonVisible && _state->isTapered());
    _editPointSetButton->setEnabled(_editPointSetButtonVisible && _state->isEditPointSetInteractive());
    // Without the blocker, setChecked() would call setEditPointSet() and write to the state, whose
    // signal may be what led here.
    const QSignalBlocker blocker(_editPointSetButton);
    _editPointSetButton->setChecked(_state->editPointSet() == TaperedPointSet::BOTH);
}

void ProfileMeasureView::setEditPointSet(bool btnChecked)
{
    // Unchecked means editing just the displayed set, so the result depends on which set is
    // displayed at the time of the call.
    _state->setEditPointSet(btnChecked ? TaperedPointSet::BOTH : _state->displayPointSet());
}

void ProfileMeasureView::updatePointSetIndicator()
{
    _pointSetIndicator->lower();
    const ProfilePiece current = _state->currentPiece();
    const bool tapered = _state->isTapered();
    _pointSetIndicator->setState(current.index(), _state->piecesCount(), _state->displayPointSet(), tapered,
                                 _state->plugFlow(), _view->viewSetting(ViewSetting::BACKSIDE_PROFILE).on,
                                 _view->viewSetting(ViewSetting::PLUGGED_PIECE_PROFILE).on, _schematicColors,
                                 !_state->continuous());
    // The indicator is a choice between two ends, so it needs a tapered profile and an outline. It
    // is raised because it is a sibling of the view and would otherwise be covered by it.
    if (_pointSetVisible && !current.mainPointSet().isEmpty() && tapered) {
        _pointSetIndicator->show();
        _pointSetIndicator->raise();
        _pointSetIndicator->update();
    } else {
        _pointSetIndicator->hide();
    }
    // The top margin depends on whether the indicator is shown, so it follows each change here.
    updateViewportMargins();
}

bool ProfileMeasureView::indicatorShown() const
{
    // isVisibleTo() tells whether the indicator would show along with this widget, so the answer
    // is also right while this widget itself is still hidden.
    return _pointSetIndicator->isVisibleTo(this);
}

void ProfileMeasureView::updateViewportMargins()
{
    if (indicatorShown()) {
        // Only the top margin changes: indicator content ending at 80 gives 80 + 20 = 100, and the
        // other three keep their values.
        QMargins margins = _view->viewportMargins();
        margins.setTop(_pointSetIndicator->contentRect().bottom() + c_indicatorGap);
        _view->setViewportMargins(margins);
    } else {
        _view->setViewportMargins(c_defaultMargins);
    }
}

QPointF ProfileMeasureView::indicatorPosition(const QPointF &scenePosition) const
{
    // The position goes from the scene to viewport pixels, then to this widget, then to the
    // indicator, since the view and the indicator have only this widget as a common parent.
    const QPoint inViewport = _view->mapFromScene(scenePosition);
    return _pointSetIndicator->mapFrom(this, _view->viewport()->mapTo(this, inViewport));
}

bool ProfileMeasureView::eventFilter(QObject *watched, QEvent *event)
{
    // With the indicator hidden its area must not catch clicks, so everything passes on.
    if (watched != _scene || !indicatorShown())
        return TiledViewWidget::eventFilter(watched, event);
    TaperedPointSet side = TaperedPointSet::BOTH;
    if (event->type() == QEvent::GraphicsSceneMousePress) {
        const double scale = _view->scaleFactor();
        _mainItem->setScale(scale);
        _taperedItem->setScale(scale);
        // Kept for every press, also one beside the indicator, because the release is judged
        // together with it. A press on the indicator is consumed and never reaches the profile
        // items.
        _pressPosition = indicatorPosition(static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos());
        return _pointSetIndicator->contains(_pressPosition, side);
    }
    if (event->type() == QEvent::GraphicsSceneMouseRelease) {
        const QPointF release = indicatorPosition(static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos());
        TaperedPointSet pressSide = TaperedPointSet::BOTH;
        // A click counts only if press and release both hit the indicator. The side under the
        // release is the one displayed; pressSide is needed for the call alone.
        if (_pointSetIndicator->contains(_pressPosition, pressSide)
            && _pointSetIndicator->contains(release, side)) {
            _state->setDisplayPointSet(side);
            // With the button unchecked the edited set has to follow: switching from MAIN to
            // TAPERED makes TAPERED the edited one. With it checked, BOTH stays.
            setEditPointSet(_editPointSetButton->isChecked());
            return true;
        }
    }
    return TiledViewWidget::eventFilter(watched, event);
}

void ProfileMeasureView::relabel()
{
    _view->relabel();
}

void ProfileMeasureView::showEvent(QShowEvent *event)
{
    TiledViewWidget::showEvent(event);
    updateViewportMargins();
    _view->updateMaxViewButton(maximized());
    setGridlinesEnabled(_mainItem->gridLinesEnabled());
}

void ProfileMeasureView::resizeEvent(QResizeEvent *event)
{
    TiledViewWidget::resizeEvent(event);
    // No layout manages the indicator, so it is given the full size by hand. This precedes the
    // margins, which read its content rectangle, and they precede the fit, which has to work with
    // the new viewport.
    _pointSetIndicator->resize(event->size());
    updateViewportMargins();
    _view->forceFitProfileInView();
    _view->updateMaxViewButton(maximized());
}

// --- view settings -----------------------------------------------------------

void ProfileMeasureView::updateBacksideSetting()
{
    // A backside can be offered only if both outlines exist, since each is the backside of the
    // other.
    const bool shown = _backsideSettingVisible && _state->isTapered() && !_mainItem->profile().isEmpty()
                       && !_taperedItem->profile().isEmpty();
    // Only the visibility changes; whether the backside is on stays as stored, so it returns
    // unchanged when the setting is offered again.
    _view->updateViewSetting(storedSetting(_view, ViewSetting::BACKSIDE_PROFILE).setVisible(shown));
}

void ProfileMeasureView::updatePluggedPieceSetting()
{
    const bool shown = _pluggedPieceSettingVisible && _state->isTapered() && _state->pluggable();
    _view->updateViewSetting(storedSetting(_view, ViewSetting::PLUGGED_PIECE_PROFILE).setVisible(shown));
}

void ProfileMeasureView::setBacksideProfileVisible(bool visible)
{
    // This changes just the stored setting; the items take it over in updateViewFromSettings(),
    // which answers the view's viewSettingsChanged.
    _view->updateViewSetting(storedSetting(_view, ViewSetting::BACKSIDE_PROFILE).setOn(visible));
}

void ProfileMeasureView::setPluggedPieceProfileVisible(bool visible)
{
    _view->updateViewSetting(storedSetting(_view, ViewSetting::PLUGGED_PIECE_PROFILE).setOn(visible));
}

void ProfileMeasureView::updateViewFromSettings()
{
    const bool backside = _view->viewSetting(ViewSetting::BACKSIDE_PROFILE).on;
    const bool pluggedPiece = _view->viewSetting(ViewSetting::PLUGGED_PIECE_PROFILE).on;
    // Both items get the flags, so switching the displayed set keeps what is shown besides the
    // outline.
    _mainItem->setBacksideProfileVisible(backside);
    _taperedItem->setBacksideProfileVisible(backside);
    _mainItem->setOtherPieceProfileVisible(pluggedPiece);
    _taperedItem->setOtherPieceProfileVisible(pluggedPiece);
    // The indicator's state includes the same two flags.
    updatePointSetIndicator();
}

void ProfileMeasureView::setGridlinesEnabled(bool enabled)
{
    // Both items get the same request, which is why resetProfiles() and showEvent() can read the
    // main item's value for both.
    _mainItem->setGridLinesRequested(enabled);
    _taperedItem->setGridLinesRequested(enabled);
    _view->setGridlinesEnabled(enabled);
    _view->forceFitProfileInView();
}
