/*
 * Shows the current piece of a shared profile state as a flat sheet and turns taps on it into
 * selections of that state. Control runs in a circle: the sheet item reports a tap, the view
 * widens it to the permitted point set and hands it to the state, and the state's own signals then
 * mark the item. Changes of the piece or of the precut end in resetProfile, which reads the state
 * afresh, refits the sheet and updates the buttons and the coating label. Margins are brought up
 * to date before each fit, so that the fit sees the present ones.
 */
#include "animation/profilesheetview.h"

#include "animation/graphicview.h"
#include "animation/profilepieceindicator.h"
#include "animation/profilesheetitem.h"
#include "animation/profilestate.h"
#include "widgets/colorsvg.h"
#include "widgets/style.h"

#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QToolButton>

#include <algorithm>

ProfileSheetView::ProfileSheetView(const QSharedPointer<ProfileState> &state, QWidget *parent)
    : TiledViewWidget(parent)
{
    // The scene rectangle reaches 4000 units to each side of the origin, so the origin is its
    // centre.
    _scene = new QGraphicsScene(-4000, -4000, 8000, 8000);
    _view = new graphics::GraphicView(_scene, this);
    _view->setObjectName(QStringLiteral("sheetGraphicView"));
    _item = new ProfileSheetItem;
    _indicator = new ProfilePieceIndicator(this);
    _state = state;

    setObjectName(QStringLiteral("ProfileSheetViewTiledWidget"));
    setStyleSheet(Style::CSS_GRAPHICS_VIEW);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_view);

    _bendTableToggle = graphics::GraphicView::createIconButton(Icon::NavigateRight, Icon::NavigateLeft, _view);
    _bendTableToggle->setObjectName(QStringLiteral("bendTableToggle"));
    _bendTableToggle->setCheckable(true);
    _bendTableToggle->setChecked(false);
    _bendTableToggle->hide();
    _editPointSetButton =
        graphics::GraphicView::createIconButton(Icon::EditBothSides, Icon::EditSidesSeparately, _view);
    _editPointSetButton->setObjectName(QStringLiteral("editPointSetButton"));
    _editPointSetButton->setCheckable(true);
    // The initial check states are set before the toggled signals are connected below, so building
    // the buttons changes neither the state nor the item.
    _editPointSetButton->setChecked(true);
    _editPointSetButton->setEnabled(false);
    _editPointSetButton->hide();
    _precutButton = graphics::GraphicView::createIconButton(Icon::ModeShear, Icon::ModeDimensioning, _view);
    _precutButton->setObjectName(QStringLiteral("precutButton"));
    _precutButton->setCheckable(true);
    _precutButton->setChecked(false);

    _coatingLabel = new QLabel(this);
    _coatingLabel->setObjectName(QStringLiteral("coatingLabel"));
    _coatingLabel->hide();

    _view->addWidgetToRightLayout(_bendTableToggle, 0);
    _view->addWidgetToRightLayout(_editPointSetButton, -1);
    _view->addWidgetToRightLayout(_precutButton, -1);
    // The scene has no parent until here; from now on it is deleted with the view.
    _scene->setParent(_view);
    _view->setViewportMargins(QMargins(c_margin, c_margin, c_margin, c_margin));
    _view->setFitClearOfButtons(true);
    // The scene takes ownership of the item. It must be in the scene before it can grab the mouse,
    // which is why grabMouse follows.
    _scene->addItem(_item);
    _item->grabMouse();
    // This also computes the viewport margins, so the view, the indicator and the bend-table
    // toggle have to exist by now.
    setPieceIndicatorVisible(true);

    connect(this, &TiledViewWidget::maximizedChanged, _view, &graphics::GraphicView::updateMaxViewButton);
    connect(_bendTableToggle, &QToolButton::toggled, this, &ProfileSheetView::showBendTableToggled);
    connect(_editPointSetButton, &QToolButton::toggled, this, &ProfileSheetView::setEditPointSet);
    connect(_precutButton, &QToolButton::toggled, _item, &ProfileSheetItem::setPrecutModeEnabled);
    connect(_item, &ProfileSheetItem::precutModeChanged, this, &ProfileSheetView::updateCoating);
    connect(_item, &ProfileSheetItem::upsideDownChanged, this, &ProfileSheetView::updateCoating);
    // A bend belongs to both point sets. The edit set is changed first because that re-selects the
    // old selection in the new set; the tapped bend then replaces it. In the reverse order the new
    // bend would be announced twice whenever the edit set changes.
    connect(_item, &ProfileSheetItem::bendSelected, this, [this](int bendIndex) {
        _state->setEditPointSet(TaperedPointSet::BOTH);
        _state->selectPoint(TaperedPointSet::BOTH, bendIndex);
    });
    // The item is not marked here. The state emits lineSelected, and the connection further down
    // passes that on to the item, so selections made elsewhere show in the same way.
    connect(_item, &ProfileSheetItem::lineSelected, this, [this](TaperedPointSet pointSet, int lineIndex) {
        const TaperedPointSet edited = editedPointSet(pointSet);
        _state->setEditPointSet(edited);
        _state->selectLine(edited, lineIndex);
    });
    connect(_item, &ProfileSheetItem::arcSelected, this, [this](TaperedPointSet pointSet, int arcStart) {
        const TaperedPointSet edited = editedPointSet(pointSet);
        _state->setEditPointSet(edited);
        _state->selectPoint(edited, arcStart);
    });
    // This comes back as nothingSelected and clears the item. The circle ends there, since
    // deselect returns at once when no selection is left.
    connect(_item, &ProfileSheetItem::selectionCleared, _state.data(), &ProfileState::deselect);
    connect(_view, &graphics::GraphicView::zoomFitClicked, this, &ProfileSheetView::zoomFitClicked);
    connect(_view, &graphics::GraphicView::maximizeViewRequested, this, &TiledViewWidget::maximizeViewRequested);
    connect(_view, &graphics::GraphicView::relabellingRequested, _item, &ProfileSheetItem::relabel);
    connect(_view, &graphics::GraphicView::viewSettingsChanged, this, [this] {
        _item->setUpsideDown(_view->viewSetting(ViewSetting::START_POINT_AT_BOTTOM).on);
    });
    connect(_state.data(), &ProfileState::reset, this, &ProfileSheetView::resetProfile);
    // An undo restores precut values and the edit set without emitting their own signals; it does
    // emit currentPieceChanged, so this connection is what refreshes the sheet after an undo.
    connect(_state.data(), &ProfileState::currentPieceChanged, this, &ProfileSheetView::resetProfile);
    connect(_state.data(), &ProfileState::precutTypeChanged, this, &ProfileSheetView::resetProfile);
    connect(_state.data(), &ProfileState::precutChanged, this, &ProfileSheetView::resetProfile);
    connect(_state.data(), &ProfileState::precutFixedChanged, this, &ProfileSheetView::resetProfile);
    connect(_state.data(), &ProfileState::precutFixedFromProfileChanged, this, &ProfileSheetView::resetProfile);
    connect(_state.data(), &ProfileState::precutAlignmentChanged, this, &ProfileSheetView::resetProfile);
    connect(_state.data(), &ProfileState::editPointSetChanged, this, &ProfileSheetView::updateEditPointSetButton);
    connect(_state.data(), &ProfileState::editPointSetInteractiveChanged, this,
            &ProfileSheetView::updateEditPointSetButton);
    connect(_state.data(), &ProfileState::arcSelected, _item, &ProfileSheetItem::setArcSelected);
    connect(_state.data(), &ProfileState::lineSelected, _item, &ProfileSheetItem::setLineSelected);
    connect(_state.data(), &ProfileState::bendSelected, _item, &ProfileSheetItem::setBendSelected);
    connect(_state.data(), &ProfileState::nothingSelected, _item, &ProfileSheetItem::clearSelection);
    connect(_state.data(), &ProfileState::pinnedPointsChanged, _item, &ProfileSheetItem::pinPoints);

    // The connections only report later changes, so what the state holds already is loaded once by
    // hand.
    resetProfile();
}

// Nothing is deleted by hand: the label and the view are children of this widget, the scene is a
// child of the view and owns the item, and the shared pointer releases the state.
ProfileSheetView::~ProfileSheetView() = default;

// With symmetric selection a tap on one side counts for both: TAPERED becomes BOTH. Otherwise the
// tapped set passes through unchanged.
TaperedPointSet ProfileSheetView::editedPointSet(TaperedPointSet pointSet) const
{
    return _symmetricSelectionOnly ? TaperedPointSet::BOTH : pointSet;
}

// The flags are kept here as well as in the item, because resetProfile hands them over again after
// loading a piece.
void ProfileSheetView::setSelectionEnabled(bool lines, bool bends)
{
    _lineSelectionEnabled = lines;
    _bendSelectionEnabled = bends;
    _item->setSelectionEnabled(lines, bends);
}

void ProfileSheetView::setSymmetricSelectionOnly(bool symmetric)
{
    _symmetricSelectionOnly = symmetric;
    _state->setEditPointSetInteractive(!symmetric);
    // The state stays silent when its interactive flag already has this value, but the button's
    // visibility also depends on _symmetricSelectionOnly, so it is updated directly.
    updateEditPointSetButton();
}

void ProfileSheetView::setBendTableButtonVisible(bool visible)
{
    // This is only the wish; the button appears when the tile's position or its maximized state
    // allows it too.
    _bendTableButtonWanted = visible;
    updateBendTableToggleButton();
}

void ProfileSheetView::setEditPointSetButtonVisible(bool visible)
{
    _editPointSetButtonWanted = visible;
    updateEditPointSetButton();
}

void ProfileSheetView::setPieceIndicatorVisible(bool visible)
{
    _indicator->setVisible(visible);
    _indicator->raise();
    _indicator->update();
    // The top margin depends on whether the indicator is shown, so it is computed after the change
    // of visibility.
    updateViewportMargins();
}

void ProfileSheetView::setPieceIndicatorTextOnly(bool textOnly)
{
    _indicator->setTextOnly(textOnly);
    updateViewportMargins();
}

void ProfileSheetView::setPrecutButtonVisible(bool visible)
{
    _precutButton->setVisible(visible);
}

void ProfileSheetView::setDisplayPrecut(bool display)
{
    _precutButton->setChecked(display);
    // setChecked emits nothing when the button already has this state, so the label is refreshed
    // in either case.
    updateCoating();
}

void ProfileSheetView::setMaxViewButtonVisible(bool visible)
{
    _view->setMaxViewButtonVisible(visible);
}

void ProfileSheetView::setRotateSettingVisible(bool visible)
{
    ViewSetting setting = _view->viewSetting(ViewSetting::START_POINT_AT_BOTTOM);
    // A view that does not know the setting yet gets a new one, so that the visibility has an
    // entry to be stored in.
    if (!setting.isValid())
        setting = ViewSetting(ViewSetting::START_POINT_AT_BOTTOM, false, false);
    _view->updateViewSetting(setting.setVisible(visible));
}

QMargins ProfileSheetView::viewportMargins() const
{
    return _view->viewportMargins();
}

void ProfileSheetView::setViewportMargins(const QMargins &margins)
{
    // These margins last until the next refresh: updateViewportMargins replaces the top one while
    // the indicator is visible, and all four when it is not.
    _view->setViewportMargins(margins);
}

void ProfileSheetView::setGridPosition(const TiledViewWidget::GridPosition &position)
{
    TiledViewWidget::setGridPosition(position);
    updateBendTableToggleButton();
}

void ProfileSheetView::setMaximized(bool maximized)
{
    TiledViewWidget::setMaximized(maximized);
    updateMaximizeButton();
    updateBendTableToggleButton();
}

void ProfileSheetView::updateBendTableToggleButton()
{
    const GridPosition position = gridPosition();
    // maxColumn is used as a count, columns start at 0: with maxColumn 3 the top right tile is row
    // 0, column 2. A maximized tile qualifies wherever it sits in the grid.
    const bool topRight = position.row == 0 && position.column == position.maxColumn - 1;
    if (_bendTableButtonWanted && (topRight || maximized())) {
        _bendTableToggle->raise();
        _bendTableToggle->show();
    } else {
        _bendTableToggle->hide();
    }
}

void ProfileSheetView::updateMaximizeButton()
{
    _view->updateMaxViewButton(maximized());
    _view->update();
}

void ProfileSheetView::setBendTableToggled(bool toggled)
{
    // Without the blocker this call would emit toggled and so showBendTableToggled, and a caller
    // that only mirrors the toggle's state would get its own change back.
    const QSignalBlocker blocker(_bendTableToggle);
    _bendTableToggle->setChecked(toggled);
}

void ProfileSheetView::fitProfileInView()
{
    updateViewportMargins();
    _view->forceFitProfileInView();
}

void ProfileSheetView::repaintScene()
{
    _scene->update(_scene->sceneRect());
}

void ProfileSheetView::resetProfile()
{
    const ProfilePiece piece = _state->currentPiece();
    // For a continuous profile the length of piece 1 stands in for the total. The state clamps the
    // index, so a single piece yields piece 0 and no pieces yield the empty piece.
    const double totalLength = _state->continuous() ? _state->piece(1).length() : _state->totalLength();
    _item->setProfile(piece.mainPointSet(), piece.taperedPointSet(), piece.length(), totalLength,
                      _state->isTapered(), piece.index(), _state->precutType(), _state->precut(),
                      _state->precutFixed() || _state->precutFixedFromProfile(), _state->precutAlignment());
    // Repeated after setProfile, so that the item works with this view's flags for the new piece.
    _item->setSelectionEnabled(_lineSelectionEnabled, _bendSelectionEnabled);
    updateViewportMargins();
    _view->forceFitProfileInView();
    repaintScene();
    _indicator->setPieceData(piece.index(), _state->piecesCount(), _state->plugFlow());
    // The edit set and the tapered state may have changed together with the piece without a signal
    // of their own.
    updateEditPointSetButton();
    updateCoating();
}

void ProfileSheetView::updateViewportMargins()
{
    // The buttons lie over the view's right edge: neither the piece band nor
    // the fitted sheet with its dimensions may reach under them.
    // (The view's fit keeps clear of its own column itself.)
    _indicator->setReservedRight(
        std::max(_view->rightColumnWidth(), _bendTableToggle->isVisibleTo(this) ? _bendTableToggle->width() : 0));
    // isVisibleTo ignores whether this widget itself is on screen, so the margins come out right
    // before the first show as well.
    if (_indicator->isVisibleTo(this)) {
        QMargins margins = _view->viewportMargins();
        // Only the top margin follows the indicator: a content rectangle with its bottom at 59
        // gives a top margin of 79. The other three keep their values.
        margins.setTop(_indicator->contentRect().bottom() + 20);
        _view->setViewportMargins(margins);
    } else {
        _view->setViewportMargins(QMargins(c_margin, c_margin, c_margin, c_margin));
    }
}

void ProfileSheetView::setEditPointSet(bool both)
{
    // Unchecked means editing the side on display; if the display set is BOTH, the edit set
    // remains BOTH.
    _state->setEditPointSet(_symmetricSelectionOnly || both ? TaperedPointSet::BOTH : _state->displayPointSet());
}

void ProfileSheetView::updateEditPointSetButton()
{
    _editPointSetButton->setVisible(!_symmetricSelectionOnly && _state->isTapered() && _editPointSetButtonWanted);
    _editPointSetButton->setEnabled(_state->isEditPointSetInteractive());
    {
        // The button follows the state here. Unblocked, unchecking it would call
        // setEditPointSet(false) and replace the state's edit set by the display set.
        const QSignalBlocker blocker(_editPointSetButton);
        _editPointSetButton->setChecked(_state->editPointSet() == TaperedPointSet::BOTH);
    }
    _editPointSetButton->update();
}

void ProfileSheetView::updateCoating()
{
    Coating coating = _state->precutCoating();
    // A sheet shown upside down has its faces exchanged: a TOP coating is drawn as BOTTOM and the
    // reverse. Other values end as no coating.
    if (_item->upsideDown()) {
        if (coating == Coating::TOP)
            coating = Coating::BOTTOM;
        else if (coating == Coating::BOTTOM)
            coating = Coating::TOP;
        else
            coating = Coating::NO_COATING;
    }
    if (coating == Coating::TOP)
        _coatingLabel->setPixmap(utils::ColorSvg(Icon::CommandCoatingTop, Style::BLUE_2, QSize(50, 50)).asPixmap());
    else if (coating == Coating::BOTTOM)
        _coatingLabel->setPixmap(
            utils::ColorSvg(Icon::CommandCoatingBottom, Style::BLUE_2, QSize(50, 50)).asPixmap());
    else
        _coatingLabel->clear();
    // The pixmap is set in every mode, but the label shows in precut mode only. It is sized after
    // the pixmap is set and raised, so that it lies over the view.
    if (_item->precutModeEnabled()) {
        _coatingLabel->show();
        _coatingLabel->raise();
        _coatingLabel->adjustSize();
        _coatingLabel->move(rect().left() + 8, rect().top());
    } else {
        _coatingLabel->hide();
        _coatingLabel->lower();
    }
}

void ProfileSheetView::relabel()
{
    _view->relabel();
}

void ProfileSheetView::showEvent(QShowEvent *event)
{
    TiledViewWidget::showEvent(event);
    updateViewportMargins();
    // Fitted again when shown, with margins computed just before.
    _view->forceFitProfileInView();
    repaintScene();
    updateMaximizeButton();
}

void ProfileSheetView::resizeEvent(QResizeEvent *event)
{
    TiledViewWidget::resizeEvent(event);
    _bendTableToggle->setGeometry(event->size().width() - 50, 0, 50, 50);
    // The indicator gets its new size before updateViewportMargins reads its content rectangle for
    // the top margin.
    _indicator->resize(event->size());
    updateViewportMargins();
    _view->forceFitProfileInView();
    repaintScene();
    updateBendTableToggleButton();
    updateMaximizeButton();
    updateCoating();
}
