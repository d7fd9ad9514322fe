/*
 * Keeps two graphics views stacked in one tile and swaps their roles without recreating or
 * reconnecting either. One flag, _machineViewSmall, decides the roles; bigView() and smallView()
 * derive from it and the layout code asks them. A resize or a flip ends in
 * resizeSmallAndBigView(), which gives both views the margins, gestures, geometry and stacking
 * order of their current role and then refreshes the buttons. A new grid position, maximizing and
 * showing refresh only the buttons. The profile state, where there is one, drives the piece
 * indicator.
 */
#include "editors/graphicsviewcontainer.h"

#include "animation/machineview.h"
#include "animation/profilepieceindicator.h"
#include "animation/profilestate.h"
#include "animation/sequenceview.h"
#include "process/pipeline.h"
#include "widgets/style.h"

#include <QResizeEvent>
#include <QSignalBlocker>
#include <QToolButton>

#include <cmath>

namespace {

const QString c_bigViewName = QStringLiteral("bigSequenceView");
const QString c_smallViewName = QStringLiteral("smallSequenceView");

// Rounds to the nearest pixel: a length of 601 gives 0.35 * 601 = 210.35, so 210. Margins and
// thumbnail size both come from here, which keeps them in step.
int share(double length)
{
    return int(std::lround(GraphicsViewContainer::c_smallViewFactor * length));
}

} // namespace

GraphicsViewContainer::GraphicsViewContainer(const DataProviders &dataProviders,
                                             const std::shared_ptr<Pipeline> &pipeline,
                                             const QSharedPointer<ProfileState> &profileState,
                                             const QSharedPointer<ProgressState> &progressState, QWidget *parent)
    : TiledViewWidget(parent)
    , _dataProviders(dataProviders)
    , _profileState(profileState)
{
    pieceIndicator = new ProfilePieceIndicator(this);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Style::GREY);
    setPalette(colours);

    sequenceView = new animation::SequenceView(pipeline, progressState, this);
    sequenceView->setObjectName(c_bigViewName);
    sequenceView->setRotationAllowed(false);
    sequenceView->setPanningAllowed(true);
    sequenceView->setZoomAllowed(true);
    // These margins are provisional; the first resizeEvent() replaces them through
    // resizeSmallAndBigView().
    sequenceView->setViewportMargins(
        QMargins(c_bigViewMargin, c_bigViewMargin, c_bigViewMargin, c_bigViewMargin + share(height())));

    machineView = new animation::MachineView(_dataProviders, pipeline, progressState, this);
    machineView->setObjectName(c_smallViewName);
    machineView->setRotationAllowed(false);
    machineView->setPanningAllowed(true);
    machineView->setZoomAllowed(true);
    machineView->setViewportMargins(QMargins(10, 10, 10, 10));

    _bendTableToggle = graphics::GraphicView::createIconButton(Icon::NavigateRight, Icon::NavigateLeft, this);
    _bendTableToggle->setObjectName(QStringLiteral("bendTableToggle"));
    _bendTableToggle->setCheckable(true);
    _bendTableToggle->setChecked(false);
    _bendTableToggle->hide();

    pieceIndicator->setTextOnly(true);
    // Without a pipeline both flags are false and the indicator starts hidden. The indicator was
    // created before the views and so lies beneath them until it is raised.
    const bool pluggable = pipeline && pipeline->pluggable();
    const bool continuous = pipeline && pipeline->continuous();
    pieceIndicator->setVisible(pluggable && !continuous);
    if (!continuous)
        pieceIndicator->raise();

    connect(_bendTableToggle, &QToolButton::toggled, this, &GraphicsViewContainer::showBendTableToggled);
    // Both views get the same connections because either can be the big one; a flip therefore
    // needs no reconnecting.
    for (graphics::GraphicView *view :
         {static_cast<graphics::GraphicView *>(sequenceView), static_cast<graphics::GraphicView *>(machineView)}) {
        connect(view, &graphics::GraphicView::flipViewsTriggered, this, &GraphicsViewContainer::onFlipViewsTriggered);
        connect(view, &graphics::GraphicView::maximizeViewRequested, this, &GraphicsViewContainer::maximizeViewRequested);
        connect(view, &graphics::GraphicView::zoomFitClicked, this, &GraphicsViewContainer::zoomFitClicked);
    }
    // The profile state may be null; the indicator then keeps the visibility set above.
    if (_profileState)
        connect(_profileState.data(), &ProfileState::currentPieceChanged, this,
                &GraphicsViewContainer::updatePieceIndicator);
}

GraphicsViewContainer::~GraphicsViewContainer() = default;

graphics::GraphicView *GraphicsViewContainer::bigView() const
{
    if (_machineViewSmall)
        return sequenceView;
    return machineView;
}

graphics::GraphicView *GraphicsViewContainer::smallView() const
{
    if (_machineViewSmall)
        return machineView;
    return sequenceView;
}

// The flag changes first, since the layout reads the roles from it. A flip causes no resize event
// of the tile, so the layout is run by hand with the current size. The signal comes last: its
// receivers already find the new roles and geometry.
void GraphicsViewContainer::flipSmallAndBigView()
{
    _machineViewSmall = !_machineViewSmall;
    resizeSmallAndBigView(width(), height());
    emit viewFlipped(_machineViewSmall);
}

// Does nothing when the machine view already fills the tile, so viewFlipped() is emitted only for
// a real swap.
void GraphicsViewContainer::bringMachineViewToFront()
{
    if (_machineViewSmall)
        flipSmallAndBigView();
}

void GraphicsViewContainer::bringSequenceViewToFront()
{
    if (!_machineViewSmall)
        flipSmallAndBigView();
}

void GraphicsViewContainer::onFlipViewsTriggered()
{
    flipSmallAndBigView();
}

void GraphicsViewContainer::setGridPosition(const TiledViewWidget::GridPosition &position)
{
    // The base class goes first because the button updates read gridPosition() and maximized()
    // back.
    TiledViewWidget::setGridPosition(position);
    updateBendTableToggleButton();
    updateMaximizeButton();
}

void GraphicsViewContainer::setMaximized(bool maximized)
{
    TiledViewWidget::setMaximized(maximized);
    updateMaximizeButton();
    updateBendTableToggleButton();
}

void GraphicsViewContainer::updateMaximizeButton()
{
    // Both views are told, so the thumbnail's button is already right when a flip makes it the big
    // view.
    const bool on = maximized();
    sequenceView->updateMaxViewButton(on);
    machineView->updateMaxViewButton(on);
}

// Needs the roles to be settled, so a flip has to change the flag before calling this. Only the
// big view offers the maximize button. The toggle joins the big view's right button column while
// the tile is maximized and otherwise lies loose on the tile.
void GraphicsViewContainer::updateBendTableToggleButton()
{
    graphics::GraphicView *big = bigView();
    graphics::GraphicView *small = smallView();
    small->setMaxViewButtonVisible(false);
    big->setMaxViewButtonVisible(true);

    const GridPosition position = gridPosition();
    // Columns count from 0: with maxColumn 2, the tile in row 0 and column 1 is the top right one.
    const bool topRight = position.row == 0 && position.column + 1 == position.maxColumn;
    const bool shown = maximized() || topRight;

    // Moved first: a widget that changes its parent is hidden on the way.
    // Taken out of both columns first, so that it never stands twice in one.
    small->removeWidgetFromRightLayout(_bendTableToggle);
    big->removeWidgetFromRightLayout(_bendTableToggle);
    if (maximized())
        big->addWidgetToRightLayout(_bendTableToggle, 0);
    else
        placeLooseToggle();
    _bendTableToggle->setVisible(shown);
    if (shown)
        _bendTableToggle->raise();
}

void GraphicsViewContainer::placeLooseToggle()
{
    // Out of every button column the toggle stays on the tile itself, at
    // its right edge, where the bend table opens.
    if (_bendTableToggle->parentWidget() != this)
        _bendTableToggle->setParent(this);
    // The position is computed from the tile's current size, so it must be renewed after each
    // resize. In a tile of 800 x 600 a toggle of 40 x 40 lands at x = 800 - 40 - 5 = 755 and y =
    // (600 - 40) / 2 = 280.
    const QSize size = _bendTableToggle->sizeHint();
    _bendTableToggle->setGeometry(width() - size.width() - c_smallViewMargin, (height() - size.height()) / 2,
                                  size.width(), size.height());
    _bendTableToggle->raise();
}

void GraphicsViewContainer::setBendTableToggled(bool toggled)
{
    // Setting the state from code must not emit toggled(), which is forwarded as
    // showBendTableToggled() and would report the change as if the user had made it.
    const QSignalBlocker blocker(_bendTableToggle);
    _bendTableToggle->setChecked(toggled);
}

void GraphicsViewContainer::updatePieceIndicator()
{
    if (!_profileState)
        return;
    // A continuous profile shows no indicator even if it is pluggable. Piece data is passed on
    // only while the indicator is shown; each change of the current piece comes through here
    // again.
    const bool shown = _profileState->pluggable() && !_profileState->continuous();
    pieceIndicator->setVisible(shown);
    if (shown)
        pieceIndicator->setPieceData(_profileState->pieceIndex(), _profileState->piecesCount(),
                                     _profileState->plugFlow());
}

// Sets every property that depends on the role on both views, since after a flip each still
// carries the settings of its former role. Object names follow the role too, not the kind of view.
void GraphicsViewContainer::resizeSmallAndBigView(int width, int height)
{
    graphics::GraphicView *big = bigView();
    graphics::GraphicView *small = smallView();

    // Style sheets are set only on a change: each setting restyles the view.
    big->setObjectName(c_bigViewName);
    if (big->styleSheet() != Style::CSS_GRAPHICS_VIEW)
        big->setStyleSheet(Style::CSS_GRAPHICS_VIEW);
    // The picture keeps clear of the thumbnail in the top-left corner. In a
    // tile at least as wide as high the left margin follows the height, like
    // the top one. In a taller tile (the small panel with the bend table
    // open) that margin is wider than the thumbnail itself and left the
    // picture a sliver under the table's edge; the top margin alone keeps it
    // below the thumbnail there.
    const int left = width >= height ? share(height) : c_bigViewMargin;
    // A tile of 1000 x 600 gets left and top margins of 210; one of 600 x 1000 gets 20 on the left
    // and 350 on top.
    big->setViewportMargins(QMargins(left, share(height), c_bigViewMargin, c_bigViewMargin));
    big->setZoomAllowed(true);
    big->setPanningAllowed(true);
    big->setGeometry(0, 0, width, height);
    big->setBigGraphicView(true);

    small->setObjectName(c_smallViewName);
    if (small->styleSheet() != Style::CSS_SMALL_SEQUENCE_VIEW)
        small->setStyleSheet(Style::CSS_SMALL_SEQUENCE_VIEW);
    small->setViewportMargins(QMargins(c_smallViewMargin, c_smallViewMargin, c_smallViewMargin, c_smallViewMargin));
    small->setZoomAllowed(false);
    small->setPanningAllowed(false);
    small->setGeometry(0, 0, share(width), share(height));
    small->setBigGraphicView(false);
    // Both views start at the tile's top-left corner, so the thumbnail would vanish behind the big
    // view if it were not raised.
    small->raise();

    updateBendTableToggleButton();
    updateMaximizeButton();

    // The indicator spans the whole big view and is raised after the thumbnail, which would
    // otherwise cover its corner.
    pieceIndicator->resize(big->size());
    pieceIndicator->raise();
}

void GraphicsViewContainer::showEvent(QShowEvent *event)
{
    TiledViewWidget::showEvent(event);
    updateMaximizeButton();
    updateBendTableToggleButton();
}

void GraphicsViewContainer::resizeEvent(QResizeEvent *event)
{
    TiledViewWidget::resizeEvent(event);
    // The event's size is the new size of the tile, the same that width() and height() give a
    // later flip.
    resizeSmallAndBigView(event->size().width(), event->size().height());
}
