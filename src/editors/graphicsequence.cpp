/*
 * Drives the sequencing of a profile's bends: it shows the steps in several tiles and a table,
 * passes the operator's changes on, and moves the job from step to step. The Pipeline holds the
 * steps, ProfileState the selected point and piece, and ProgressState the step and piece being
 * shown; the signals of the two states keep their piece in line. Side menu edits go to the
 * Pipeline, whose change signals come back to refresh the menu, table and tiles. goToStep is the
 * way to select a step. A running job is stopped before the step or piece moves and restarted only
 * after the side stop check.
 */
#include "editors/graphicsequence.h"

#include "animation/machineview.h"
#include "animation/profilepieceindicator.h"
#include "animation/profilesheetview.h"
#include "animation/profilestate.h"
#include "animation/progressstate.h"
#include "animation/sequenceview.h"
#include "animation/sheetpositiondialog.h"
#include "core/settingsservice.h"
#include "dialogs/confirmationdialog.h"
#include "editors/benddelegate.h"
#include "editors/bendheaderview.h"
#include "editors/bendmodel.h"
#include "editors/bendtableview.h"
#include "editors/graphicsviewcontainer.h"
#include "job/jobprocess.h"
#include "machine/machinenodebase.h"
#include "navigation/progresssidemenu.h"
#include "navigation/sequencesidemenu.h"
#include "navigation/stepactionswidget.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/hem.h"
#include "process/pipeline.h"
#include "process/processenumhelpers.h"
#include "profile/profile_polygon.h"
#include "profile/profilegeometry.h"
#include "screens/screencontext.h"
#include "view3d/machineview3d.h"
#include "view3d/profileview3d.h"
#include "widgets/tiledview.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

// The precut check waits for the tab to be laid out, so that its message
// stands over the shown tab.
constexpr int c_precutCheckDelay = 30;
// Below this width (the small panel) the bend table shows one bend column
// instead of three, so that the tiles keep a usable share beside it.
constexpr int c_compactWidth = 1280;

} // namespace

// The parameter pipeline is moved into the member first, so the profile state and everything in
// the body must use _pipeline; the parameter is empty by then.
GraphicSequence::GraphicSequence(ScreenContext &context, std::shared_ptr<Pipeline> pipeline, QGraphicsScene *scene,
                                 QWidget *parent)
    : QWidget(parent)
    , _context(context)
    , _dataProviders(context.providers())
    , _pipeline(std::move(pipeline))
    , _profileState(QSharedPointer<ProfileState>::create(_pipeline))
    , _progressState(QSharedPointer<ProgressState>::create())
{
    Q_UNUSED(scene)
    // Each tile and side menu is made inside the view or stack that holds
    // it: one made elsewhere and moved there would be styled twice.
    _tiledView = new TiledView(this);
    _viewContainer = new GraphicsViewContainer(_dataProviders, _pipeline, _profileState, _progressState, _tiledView);
    // The container owns these two views; the pointers are shortcuts to them.
    _sequenceView = _viewContainer->sequenceView;
    _machineView = _viewContainer->machineView;
    _sheetView = new ProfileSheetView(_profileState, _tiledView);
    _sheetPositionDialog = new SheetPositionDialog(_pipeline, this);
    _profileView3D = new ProfileView3D(_pipeline, _profileState, _tiledView);
    _machineView3D = new MachineView3D(_dataProviders, _pipeline, _progressState, _tiledView);
    _bendTable = new bend::BendTableView(_pipeline, _profileState, this);
    _sideMenuStack = new QStackedWidget(this);
    _sequenceSideMenu = new navigation::SequenceSideMenu(context.isSmallPanel(), _sideMenuStack);
    _progressSideMenu = new ProgressSideMenu(_dataProviders, context.settings(), context.isSmallPanel(), _sideMenuStack);
    _jobProcess = new job::JobProcess(context.machineNode(), context.jobNode(), this);

    _sheetView->setSelectionEnabled(false, false);
    _sheetView->setPieceIndicatorTextOnly(true);
    // Pieces are told apart only for a pluggable profile that is not continuous. setSequenceView
    // and resetProfile apply the same condition to the indicator in the view container.
    _sheetView->setPieceIndicatorVisible(_pipeline->pluggable() && !_pipeline->continuous());
    _sheetView->setEditPointSetButtonVisible(false);
    _sheetView->setRotateSettingVisible(true);

    _jobProcess->setObjectName(QStringLiteral("GraphicSequence"));
    _bendTable->hide();

    _sideMenuStack->setContentsMargins(0, 0, 0, 0);
    _sideMenuStack->addWidget(_sequenceSideMenu);
    _sideMenuStack->addWidget(_progressSideMenu);
    _sideMenuStack->setCurrentWidget(_sequenceSideMenu);
    _sideMenuStack->setFixedWidth(c_sideMenuWidth);

    _tiledView->addWidget(_viewContainer);
    _tiledView->addWidget(_sheetView);
    _tiledView->addWidget(_profileView3D);
    _tiledView->addWidget(_machineView3D);
    _tiledView->setMaximized(_viewContainer);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // The side menu and the bend table have fixed widths, so the tiles take whatever is left,
    // including the table's share while it is hidden.
    layout->addWidget(_tiledView, 40);
    layout->addWidget(_bendTable, 1);
    layout->addWidget(_sideMenuStack, 1);

    // Comes last because it connects the widgets and states created above and dereferences several
    // of them.
    connectViews();
}

GraphicSequence::~GraphicSequence()
{
    disconnectJobProcess();
}

// Sets up the round trip of an edit: the menu's signal calls a method here, the method changes the
// Pipeline, and the Pipeline's signal refreshes the views. The edit methods therefore mostly leave
// the views alone.
void GraphicSequence::connectViews()
{
    using navigation::SequenceSideMenu;
    SequenceSideMenu *menu = _sequenceSideMenu;
    connect(menu, &SequenceSideMenu::bendingBeamCorrectionChanged, this,
            &GraphicSequence::updateBendingBeamAngleCorrection);
    connect(menu, &SequenceSideMenu::hemGapChanged, this, &GraphicSequence::updateHemGap);
    connect(menu, &SequenceSideMenu::upperBeamCorrectionChanged, this, &GraphicSequence::updateUpperBeamCorrection);
    connect(menu, &SequenceSideMenu::backgaugeCorrectionChanged, this, &GraphicSequence::updateBackgaugeCorrection);
    connect(menu, &SequenceSideMenu::upperBeamClearanceChanged, this, &GraphicSequence::updateUpperBeam);
    connect(menu, &SequenceSideMenu::changePlaneRequested, this, &GraphicSequence::changePlane);
    connect(menu, &SequenceSideMenu::changeDirectionRequested, this, &GraphicSequence::changeDirection);
    connect(menu, &SequenceSideMenu::changeStampModeRequested, this, &GraphicSequence::changeStampMode);
    connect(menu, &SequenceSideMenu::changePowerModeRequested, this, &GraphicSequence::changePowerMode);
    connect(menu, &SequenceSideMenu::changeBackgaugeUnderTableRequested, this,
            &GraphicSequence::changeBackgaugeUnderTable);
    connect(menu, &SequenceSideMenu::allSequencedBendsUndone, this, &GraphicSequence::unsequenceAll);
    connect(menu, &SequenceSideMenu::lastSequencedBendUndone, this, &GraphicSequence::unsequenceLastStep);
    connect(menu, &SequenceSideMenu::undoRequested, this, &GraphicSequence::undoLastAction);
    connect(menu, &SequenceSideMenu::saveProfileRequested, this, &GraphicSequence::saveProfileRequested);
    connect(menu, &SequenceSideMenu::saveProfileAsRequested, this, &GraphicSequence::saveProfileAsRequested);
    connect(menu, &SequenceSideMenu::profileModified, this, &GraphicSequence::profileModified);
    connect(menu, &SequenceSideMenu::changeSideStopRequested, this, &GraphicSequence::changeSideStop);
    connect(menu, &SequenceSideMenu::changeCoatingRequested, this, &GraphicSequence::changeCoating);

    connect(_viewContainer, &GraphicsViewContainer::viewFlipped, menu, &SequenceSideMenu::viewFlipped);
    connect(_machineView, &animation::MachineView::setBendButtonsEnabled, menu, &SequenceSideMenu::setBendButtonsEnabled);
    connect(_machineView, &animation::MachineView::undoStepsAvailableChanged, menu, &SequenceSideMenu::setUndoEnabled);

    // Every tile's toggle shows or hides the table and sets the other tiles'
    // toggles, which do not echo.
    connect(_viewContainer, &GraphicsViewContainer::showBendTableToggled, _bendTable, &QWidget::setVisible);
    connect(_viewContainer, &GraphicsViewContainer::showBendTableToggled, _sheetView,
            &ProfileSheetView::setBendTableToggled);
    connect(_viewContainer, &GraphicsViewContainer::maximizeViewRequested, _tiledView,
            [this] { _tiledView->toggleMaximized(_viewContainer); });
    connect(_sheetView, &ProfileSheetView::showBendTableToggled, _bendTable, &QWidget::setVisible);
    connect(_sheetView, &ProfileSheetView::showBendTableToggled, _viewContainer,
            &GraphicsViewContainer::setBendTableToggled);
    connect(_sheetView, &ProfileSheetView::maximizeViewRequested, _tiledView,
            [this] { _tiledView->toggleMaximized(_sheetView); });
    const std::array<View3D *, 2> views3D{_profileView3D, _machineView3D};
    for (View3D *view : views3D) {
        connect(_viewContainer, &GraphicsViewContainer::showBendTableToggled, view, &View3D::setBendTableToggled);
        connect(_sheetView, &ProfileSheetView::showBendTableToggled, view, &View3D::setBendTableToggled);
        // The other 3D tile follows too: a maximised tile toggles the table
        // while its neighbour is hidden, which must not come back showing
        // the old state.
        View3D *other = view == views3D[0] ? views3D[1] : views3D[0];
        connect(view, &View3D::showBendTableToggled, other, &View3D::setBendTableToggled);
        connect(view, &View3D::showBendTableToggled, _bendTable, &QWidget::setVisible);
        connect(view, &View3D::showBendTableToggled, _sheetView, &ProfileSheetView::setBendTableToggled);
        connect(view, &View3D::showBendTableToggled, _viewContainer, &GraphicsViewContainer::setBendTableToggled);
        connect(view, &View3D::maximizeViewRequested, _tiledView,
                [this](TiledViewWidget *tile) { _tiledView->toggleMaximized(tile); });
    }

    connect(&_context.machineNode(), &machine::MachineNodeBase::lightBarrierStatus, _progressSideMenu,
            &ProgressSideMenu::updateLightBarrierStatus);
    connect(&_context.settings(), &SettingsService::unitSystemChanged, _sequenceSideMenu->stepActions(),
            &StepActionsWidget::setUnitResources);
    // The lengths the tab shows follow a change of the unit on view: the
    // flat sheet's labels and the bend table's cells (the sequence and the
    // machine views label no length).
    connect(&_context.settings(), &SettingsService::unitSystemChanged, this, [this]() {
        _sheetView->relabel();
        _bendTable->setUnitResources();
    });

    // A new profile or a removed bend keeps the current step where it can, whereas a changed
    // sequence jumps to its last step. A change to a single value of a step only synchronises the
    // menu, the table and the selection.
    connect(_pipeline.get(), &Pipeline::profileUpdated, this, &GraphicSequence::resetProfile);
    connect(_pipeline.get(), &Pipeline::sequenceChanged, this, &GraphicSequence::onSequenceChanged);
    connect(_pipeline.get(), &Pipeline::bendRemoved, this, &GraphicSequence::resetProfile);
    connect(_pipeline.get(), &Pipeline::materialChanged, this, &GraphicSequence::updateMaterialThickness);
    connect(_pipeline.get(), &Pipeline::materialChanged, menu, &SequenceSideMenu::updateMaterialThickness);
    connect(_pipeline.get(), &Pipeline::bendingBeamAngleCorrectionChanged, this, &GraphicSequence::syncBendViews);
    connect(_pipeline.get(), &Pipeline::upperBeamChanged, this, &GraphicSequence::syncBendViews);
    connect(_pipeline.get(), &Pipeline::hemGapChanged, this, &GraphicSequence::syncBendViews);
    connect(_pipeline.get(), &Pipeline::upperBeamCorrectionChanged, this, &GraphicSequence::syncBendViews);
    connect(_pipeline.get(), &Pipeline::backgaugeCorrectionChanged, this, &GraphicSequence::checkSideStopForCurrentStep);

    connect(_profileState.data(), &ProfileState::cutLengthChanged, this, &GraphicSequence::cutLengthChanged);
    // The piece chosen in the profile state is copied to the progress state, which reports back
    // through onProgressStateChanged. A continuous profile is worked as piece 1, whatever index
    // was selected.
    connect(_profileState.data(), &ProfileState::currentPieceChanged, this, [this](const ProfilePiece &, int index) {
        _progressState->setPieceIndex(_profileState->continuous() ? 1 : index);
    });
    connect(_progressState.data(), &ProgressState::stateChanged, this, &GraphicSequence::onProgressStateChanged);
    connect(_bendTable, &bend::BendTableView::stepSelected, this, &GraphicSequence::goToStep);
}

animation::SequenceProfileItem *GraphicSequence::profileItem() const
{
    return _sequenceView->profileItem();
}

// The piece whose steps are counted when stepping. For a profile that is not continuous it can
// also be allPieces.
int GraphicSequence::workingPiece() const
{
    return _profileState->continuous() ? 1 : _profileState->pieceIndex();
}

// Gives 0.0 both when there is no provider and when the number is unknown, so a limit built on a
// missing parameter becomes 0 instead of failing.
double GraphicSequence::parameter(double number) const
{
    const ParameterProvider *provider = _dataProviders.parameterProvider().get();
    const QSharedPointer<ParameterDescriptor> descriptor = provider ? provider->parameter(number) : nullptr;
    return descriptor ? descriptor->getValueAsPrimitiveType() : 0.0;
}

double GraphicSequence::materialThickness() const
{
    const QSharedPointer<Material> material = _pipeline->material();
    return material ? material->thickness() : 0.0;
}

// Gives the bend table, the side menu and the machine view their permitted ranges. Where the table
// and the menu edit the same value they get the same pair of limits, so a change to one call needs
// the same change to the other.
void GraphicSequence::updateLimits()
{
    using bend::BendModel;
    const double thickness = materialThickness();
    const double backgaugeMinimum = parameter(503);
    _bendTable->setLimitValues(BendModel::BG_DEPTH_LEFT, backgaugeMinimum, parameter(505));
    _bendTable->setLimitValues(BendModel::BG_DEPTH_RIGHT, backgaugeMinimum, parameter(505));
    // The machine view shares the minimum with the table but takes its maximum from another
    // parameter, 502 instead of 505.
    _machineView->setBgLimitValues(backgaugeMinimum, parameter(502));
    _bendTable->setLimitValues(BendModel::BG_CORRECTION, -500.0, 500.0);
    _sequenceSideMenu->updateBackgaugeCorrectionLimits(-500.0, 500.0);

    const ParameterProvider *provider = _dataProviders.parameterProvider().get();
    const QSharedPointer<ParameterDescriptor> moveBack = provider ? provider->parameter(506) : nullptr;
    // This range comes from the minimum and maximum of the parameter itself, not from its value.
    // Without the parameter it shrinks to 0 to 0.
    _bendTable->setLimitValues(BendModel::BG_MOVEBACK, moveBack ? moveBack->getValueMinAsPrimitiveType() : 0.0,
                               moveBack ? moveBack->getValueMaxAsPrimitiveType() : 0.0);

    const double liftUpMinimum = parameter(304);
    // The upper end is a difference of two parameters: with 302 at 120 and 341 at 5, the limit is
    // 115.
    const double liftUpMaximum = parameter(302) - parameter(341);
    _bendTable->setLimitValues(BendModel::CB_LIFTUP, liftUpMinimum, liftUpMaximum);
    _sequenceSideMenu->updateClampingLimits(liftUpMinimum, liftUpMaximum);
    _bendTable->setLimitValues(BendModel::BB_ANGLE, 0.0, parameter(102));
    _bendTable->setLimitValues(BendModel::BB_CORRECTION, -90.0, 90.0);
    _sequenceSideMenu->updateBendingBeamCorrectionLimits(-90.0, 90.0);
    _bendTable->setLimitValues(BendModel::BB_DROP, parameter(203), parameter(204));
    // The lower ends depend on the sheet: a thickness of 0.8 allows a correction down to -0.8 and
    // a hem gap down to -1.6. Without a material both lower ends are 0.
    _bendTable->setLimitValues(BendModel::CLAMPING_CORRECTION, -thickness, 15.0);
    _sequenceSideMenu->updateUpperBeamCorrectionLimits(-thickness, 15.0);
    _bendTable->setLimitValues(BendModel::CLAMPING_HEM, -2.0 * thickness, 50.0);
    _sequenceSideMenu->updateHemgapLimits(-2.0 * thickness, 50.0);
}

// Renews just the two table limits that depend on the thickness. The side menu has its own slot on
// materialChanged, and the other limits come from parameters or constants.
void GraphicSequence::updateMaterialThickness()
{
    const double thickness = materialThickness();
    _bendTable->setLimitValues(bend::BendModel::CLAMPING_CORRECTION, -thickness, 15.0);
    _bendTable->setLimitValues(bend::BendModel::CLAMPING_HEM, -2.0 * thickness, 50.0);
}

void GraphicSequence::setProgressVisible(bool visible)
{
    _sideMenuStack->setCurrentWidget(visible ? static_cast<QWidget *>(_progressSideMenu)
                                             : static_cast<QWidget *>(_sequenceSideMenu));
}

void GraphicSequence::setSequenceView()
{
    _viewContainer->bringSequenceViewToFront();
    const bool split = _pipeline->pluggable() && !_pipeline->continuous();
    _viewContainer->pieceIndicator->setVisible(split);
    // Raised after the sequence view has come to the front, so that the indicator ends up above
    // it.
    if (split)
        _viewContainer->pieceIndicator->raise();
}

// Reloads the profile state from the Pipeline, then brings piece and step back into the range the
// new profile offers. The order matters: the piece count is valid only after the reload, and the
// step count depends on the piece chosen.
void GraphicSequence::resetProfile()
{
    _restartAtFirstStep = true;
    // The selected point is an index into the old outline, so it is dropped before the new one is
    // loaded.
    _profileState->deselect();
    _profileState->resetProfile();

    const int pieces = _profileState->piecesCount();
    // With three pieces, an old index of 5 becomes 2, and allPieces stays as it is. The inner max
    // keeps the upper bound from falling below the lower one when there are no pieces, which
    // std::clamp does not permit.
    const int bounded = std::clamp(_profileState->pieceIndex(), allPieces, std::max(allPieces, pieces - 1));
    _profileState->setPieceIndex(_profileState->continuous() ? 1 : bounded);
    _sequenceView->resetProfile();

    const bool split = _pipeline->pluggable() && !_pipeline->continuous();
    _viewContainer->pieceIndicator->setVisible(split);
    if (split)
        _viewContainer->pieceIndicator->raise();

    const int piece = _profileState->pieceIndex();
    // The upper bound is the step count itself, one past the last index. This end position is
    // allowed, and previousStepIndex has a case for it.
    goToStep(std::clamp(_currentStepIndex, 0, std::max(0, _pipeline->stepCount(piece))));
}

// After the reload the view goes on to the step with the highest number, read from piece 0, so the
// operator sees the bend added last instead of the step that was current before.
void GraphicSequence::onSequenceChanged()
{
    resetProfile();
    goToStep(_pipeline->firstStepIndexForStepNumber(_pipeline->maximumStepNumber(0), 0));
    if (_pipeline->isSequenced())
        checkSideStopForCurrentStep();
}

void GraphicSequence::onProgressStateChanged(int stepIndex, int pieceIndex)
{
    const int piece = _profileState->continuous() ? 1 : pieceIndex;
    // The comparison ends the exchange between the two states: the piece is written only if it
    // differs, so a change that started in the profile state does not go round again.
    if (piece != _profileState->pieceIndex())
        _profileState->setPieceIndex(piece);
    _currentStepIndex = stepIndex;
    updateProgress();
    updateBendButtons();
}

// Selects a step by its index in the current piece. Index, number and stamp index are kept
// together here; the index is what the edit methods use, and the number is what showEvent
// synchronises with later. The index is not checked here, so callers have to bound it.
void GraphicSequence::goToStep(int stepIndex)
{
    const BendingStep &step = _pipeline->stepAtIndex(stepIndex, true, _profileState->pieceIndex());
    _currentStepIndex = stepIndex;
    _currentStepNumber = step.stepNr();
    _currentStampIndex = step.stampIndex();
    // The members are set before the progress state is told, because its signal runs
    // onProgressStateChanged and should find the new step already in place.
    _progressState->setStepIndex(stepIndex);
    syncBendViews(_currentStepNumber);
}

// Takes a step number, not an index, since the Pipeline's change signals report numbers. Steps
// that share a number are told apart by their stamp index; the first of them supplies the values
// for the menu.
void GraphicSequence::syncBendViews(int stepNr)
{
    const int piece = _profileState->pieceIndex();
    const int index = _pipeline->firstStepIndexForStepNumber(stepNr, piece);
    // A copy: the progress update below may rebuild the piece's steps.
    const BendingStep step = _pipeline->stepAtIndex(index, false, piece);
    updateProgress();
    // Numbers start at 1, so 0 or less means that no sequenced step is current; the menu is
    // emptied and nothing stays selected.
    if (stepNr <= 0) {
        _sequenceSideMenu->setSequenceNone();
        _profileState->deselect();
        return;
    }

    const ParameterProvider *provider = _dataProviders.parameterProvider().get();
    const QSharedPointer<ParameterDescriptor> backgaugeType = provider ? provider->parameter(551) : nullptr;
    // The choice is offered only if parameter 551 exists and reads 1; a missing provider or
    // parameter switches it off.
    const bool underTablePossible = backgaugeType && backgaugeType->getValueAsMachineType() == 1;
    _sequenceSideMenu->configureMenu(stepNr, step.hem() == Hem::CLOSING, step.stamping(), step.powerMode(),
                                     step.backgaugeUnderTable(), underTablePossible, step.bendingBeamAngleCorrection(),
                                     step.backgaugeCorrection(), step.hemGap(), step.upperBeamCorrection(),
                                     step.upperBeamClearanceEnd(false), step.sideStop(), step.coating());
    _bendTable->selectColumnForStepIndex(index);
    _profileState->selectPoint(TaperedPointSet::BOTH, step.pointIndex());
}

// Counts in step numbers, so steps sharing a number are passed in one move. If indices 0 to 3
// carry the numbers 1, 2, 2 and 3, the next step from index 1 is index 3. At the highest number
// the index is returned unchanged, and a negative index leads to the first step.
int GraphicSequence::nextStepIndex(int stepIndex) const
{
    if (stepIndex < 0)
        return 0;
    const int piece = workingPiece();
    const int stepNr = _pipeline->stepAtIndex(stepIndex, true, piece).stepNr();
    if (stepNr + 1 > _pipeline->maximumStepNumber(piece))
        return stepIndex;
    return _pipeline->firstStepIndexForStepNumber(stepNr + 1, piece);
}

// With the numbers 1, 2, 2 and 3 at indices 0 to 3, index 3 leads back to index 1, the first step
// numbered 2. Index 4 is past the end and leads to the highest number, thus to index 3. From the
// first step the lookup is for number 0, and the max keeps the result from going below 0.
int GraphicSequence::previousStepIndex(int stepIndex) const
{
    const int piece = workingPiece();
    int stepNr = _pipeline->stepAtIndex(stepIndex, true, piece).stepNr() - 1;
    if (stepIndex >= _pipeline->stepCount(piece))
        stepNr = _pipeline->maximumStepNumber(piece);
    return std::max(0, _pipeline->firstStepIndexForStepNumber(stepNr, piece));
}

// Moves to a step with the job halted. Whether it ran is noted beforehand, as stopping it changes
// that state. If the side stop check fails, the job stays stopped.
void GraphicSequence::stepTo(int stepIndex)
{
    const bool running = _jobRunning;
    if (running)
        stopJob();
    _viewContainer->bringMachineViewToFront();
    goToStep(stepIndex);
    // The check stands on the left of the condition so that it also runs when no job was active.
    if (checkSideStopForCurrentStep() && running)
        startJob();
}

void GraphicSequence::goToFirstStep()
{
    stepTo(0);
}

void GraphicSequence::goToPreviousStep()
{
    stepTo(previousStepIndex(_currentStepIndex));
}

void GraphicSequence::goToNextStep()
{
    stepTo(nextStepIndex(_currentStepIndex));
}

// The counterpart of stepTo for pieces: the move itself is passed in and learns whether a job was
// running. A job that goes on with another piece begins at that piece's first step; without a job
// the step is left alone.
void GraphicSequence::pieceTo(const std::function<void(bool)> &move)
{
    const bool running = _jobRunning;
    if (running)
        stopJob();
    move(running);
    if (checkSideStopForCurrentStep() && running) {
        goToFirstStep();
        startJob();
    }
}

void GraphicSequence::goToFirstPiece()
{
    // A continuous profile has its working piece at index 1, so that is its first piece here.
    pieceTo([this](bool) { _profileState->setPieceIndex(_profileState->continuous() ? 1 : 0); });
}

void GraphicSequence::goToPreviousPiece()
{
    pieceTo([this](bool running) { _profileState->toPreviousPiece(running, false); });
}

void GraphicSequence::goToNextPiece()
{
    pieceTo([this](bool running) { _profileState->toNextPiece(running, false); });
}

// Like the other value updates below, this writes to the piece of the progress state, which may be
// allPieces. The menu and the table are refreshed by the Pipeline's change signal through
// syncBendViews.
void GraphicSequence::updateBendingBeamAngleCorrection(int stepNr, double value)
{
    _pipeline->updateBendingBeamAngleCorrection(stepNr, value, _progressState->pieceIndex());
}

void GraphicSequence::updateHemGap(int stepNr, double value, bool keepHemWhenZero)
{
    _pipeline->updateHemGap(stepNr, value, keepHemWhenZero, _progressState->pieceIndex());
}

void GraphicSequence::updateUpperBeamCorrection(int stepNr, double value)
{
    _pipeline->updateUpperBeamCorrection(stepNr, value, _progressState->pieceIndex());
}

void GraphicSequence::updateBackgaugeCorrection(int stepNr, double value)
{
    _pipeline->updateBackgaugeCorrection(stepNr, value, _progressState->pieceIndex());
    // The correction moves the backgauge, so whether the side stop still suits the step has to be
    // checked again.
    checkSideStopForCurrentStep();
}

void GraphicSequence::updateUpperBeam(int stepNr, double value)
{
    _pipeline->updateUpperBeam(stepNr, value, _progressState->pieceIndex());
}

void GraphicSequence::changeDirection()
{
    // Passes the index alone, without a piece, as do the stamp, power and under-table changes
    // below.
    _pipeline->changeDirection(_currentStepIndex);
    checkSideStopForCurrentStep();
}

void GraphicSequence::changeStampMode(bool automatic)
{
    _pipeline->setStamping(_currentStepIndex, automatic ? Stamping::AUTOMATIC : Stamping::MANUAL);
}

void GraphicSequence::changePowerMode(bool powerMode)
{
    _pipeline->setPowerMode(_currentStepIndex, powerMode ? PowerMode::ON : PowerMode::OFF);
}

void GraphicSequence::changeBackgaugeUnderTable(bool on)
{
    _pipeline->setBackgaugeUnderTable(_currentStepIndex, on ? BackgaugeUnderTable::ON : BackgaugeUnderTable::OFF);
}

// Goes through the sequence view and not straight to the Pipeline. The selection is dropped
// because it belonged to a step that no longer exists.
void GraphicSequence::unsequenceAll()
{
    _sequenceView->unsequenceAll();
    _profileState->deselect();
    emit profileModified();
}

void GraphicSequence::unsequenceLastStep()
{
    _sequenceView->unsequenceLastStep();
    _profileState->deselect();
    emit profileModified();
}

void GraphicSequence::undoLastAction()
{
    _machineView->undoLastAction();
}

void GraphicSequence::updateMachineParts()
{
    _machineView->updateMachineParts();
    // The machine assets are cleared before the scene is reset, so that the scene is built from
    // the new parts and not from those still held.
    _machineView3D->clearMachineAssets();
    _machineView3D->resetScene();
}

void GraphicSequence::updateSaveButtons(bool save, bool saveAs)
{
    _sequenceSideMenu->setSaveButtonsEnabled(save, saveAs);
}

// Turns the bend of one piece, or of the whole pluggable profile if all pieces are selected. In
// the second case a reference piece is turned first and the rest are brought to its direction, so
// pieces that differed before agree afterwards.
void GraphicSequence::changePlane()
{
    const int piece = _progressState->pieceIndex();
    const int index = _progressState->stepIndex();
    const int pieces = _profileState->piecesCount();
    if (_pipeline->pluggable() && piece == allPieces && pieces > 0) {
        // The step of piece 0 decides the reference: if its right point set is not the main one,
        // the last piece is taken, otherwise the first.
        const bool onRight = _pipeline->stepAtIndex(index, false, 0).rightPointSet() != TaperedPointSet::MAIN;
        const int reference = onRight ? pieces - 1 : 0;
        _pipeline->changePlane(index, reference);
        const PointIndexDirection direction = _pipeline->stepAtIndex(index, false, reference).pointIndexDirection();
        for (int k = 0; k < pieces; ++k) {
            // With directions A, B, A and piece 0 as reference, the turn gives B, B, A, and the
            // loop then changes only piece 2. Turning each piece blindly would give B, A, B and
            // keep the difference.
            if (_pipeline->stepAtIndex(index, false, k).pointIndexDirection() != direction)
                _pipeline->changePlane(index, k);
        }
    } else {
        _pipeline->changePlane(index, piece);
    }
    // The pieces may have just been aligned, so the mark for differing directions is worked out
    // again.
    updateBendButtons();
    checkSideStopForCurrentStep();
}

// Tells the menu whether the pieces disagree on the bend's direction. The mark is cleared first,
// so the early return for a single piece or a plain profile also leaves it off; one differing
// piece is enough to set it.
void GraphicSequence::updateBendButtons()
{
    _sequenceSideMenu->setChangePlaneIsDifferentPerPiece(false);
    if (!_pipeline->pluggable() || _progressState->pieceIndex() != allPieces)
        return;
    const BendingStep &first = _pipeline->stepAtIndex(_progressState->stepIndex(), false, 0);
    for (int k = 1; k < _profileState->piecesCount(); ++k) {
        // The other pieces are searched by step number and stamp index, so the same bend is
        // compared even if it has a different index there.
        const BendingStep &other = _pipeline->step(first.stepNr(), first.stampIndex(), k);
        if (other.pointIndexDirection() != first.pointIndexDirection()) {
            _sequenceSideMenu->setChangePlaneIsDifferentPerPiece(true);
            return;
        }
    }
}

// Switches the current step to the opposite side stop, provided that the step is valid and allows
// it. If the Pipeline refuses the preference, nothing on screen changes.
void GraphicSequence::changeSideStop()
{
    const int piece = _progressState->pieceIndex();
    // A copy, because the Pipeline's steps are changed below while the number is still taken from
    // here.
    const BendingStep step = _pipeline->stepAtIndex(_currentStepIndex, true, piece);
    if (!step.isValid() || !step.canChangeSideStop())
        return;
    const SideStop sideStop = step.sideStop() == SideStop::LEFT ? SideStop::RIGHT : SideStop::LEFT;
    if (!_pipeline->setPreferredSideStop(step.stepNr(), piece, sideStop))
        return;
    // The side is read back from the Pipeline, since the value set was a preference and the step
    // shows what came of it.
    _sequenceSideMenu->setSideStop(_pipeline->stepAtIndex(_currentStepIndex, true, piece).sideStop());
    _viewContainer->bringMachineViewToFront();
    _machineView->updateIndicators();
    _machineView3D->goToStep(_currentStepIndex, piece);
}

// Only asks for the change by signal and leaves the step as it is. The first step stands for the
// whole sheet: no coating becomes BOTTOM, any other is reversed. Without a valid first step there
// is no request.
void GraphicSequence::changeCoating()
{
    const BendingStep &first = _pipeline->stepAtIndex(0, false, _progressState->pieceIndex());
    if (!first.isValid())
        return;
    emit coatingChangeRequested(first.coating() == Coating::NO_COATING ? Coating::BOTTOM : reverse(first.coating()));
}

// Starts a visit to the tab with an empty undo list and the menu set to the current step. The job
// process is connected from here until hideEvent, so a hidden tab does not take part in the job.
void GraphicSequence::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    _profileState->clearUndo();
    syncBendViews(_currentStepNumber);
    connectJobProcess();
    QTimer::singleShot(c_precutCheckDelay, this, &GraphicSequence::checkPrecut);
}

// The tab's own width decides, not the screen's: at 1279 the table gets one bend column, at 1280
// three. The header column is added in both cases.
void GraphicSequence::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int columns = width() < c_compactWidth ? 1 : 3;
    _bendTable->setFixedWidth(bend::BendHeaderView::c_width + columns * bend::BendDelegate::c_columnWidth);
}

// Undoes showEvent and halts the job. Going to step 0 also resets the step number, so the next
// showEvent starts at the first step.
void GraphicSequence::hideEvent(QHideEvent *event)
{
    _profileState->clearUndo();
    disconnectJobProcess();
    stopJob();
    goToStep(0);
    QWidget::hideEvent(event);
}

// Tests whether a fixed precut blank still covers the bends of each piece, for both outlines. The
// outlines are laid flat, the blank's edges are placed according to the alignment, and the first
// and last bends must lie strictly inside. A precut that is not fixed, or is zero, is not tested.
void GraphicSequence::checkPrecut()
{
    if (!_profileState->precutFixed() || qFuzzyIsNull(_profileState->precut()))
        return;
    const PrecutAlignment alignment = _profileState->precutAlignment();
    const double precut = _profileState->precut();
    for (int k = 0; k < _profileState->piecesCount(); ++k) {
        const ProfilePiece piece = _profileState->piece(k);
        QPolygonF main = piece.mainPointSet().asPolygon();
        QPolygonF tapered = piece.taperedPointSet().asPolygon();
        // An outline without a bend point holds nothing the precut could cut off.
        if (main.size() < 2 || tapered.size() < 2)
            continue;
        const double mainLength = profile::polygonLength(main);
        const double taperedLength = profile::polygonLength(tapered);
        // A blank at least as long as both outlines cannot cut off a bend. If it is shorter than
        // just one of them, the test goes on.
        if (precut >= mainLength && precut >= taperedLength)
            continue;

        // Works on the local copies in place, so the piece keeps its shape. From here on, x is the
        // position along the flat sheet.
        profile::flatten(main, tapered);
        if (main.size() < 2 || tapered.size() < 2)
            continue;
        // The longer outline sets the edges for both, because the shorter one is cut from the same
        // blank.
        const QPolygonF reference = mainLength > taperedLength ? main : tapered;
        const double length = profile::polygonLength(reference);
        // The first and last points are the sheet's ends, so the bends run from index 1 to size -
        // 2.
        const int lastMain = main.size() - 2;
        const int lastTapered = tapered.size() - 2;
        bool passes = false;
        // START leaves the surplus at the end, END at the start.
        if (alignment == PrecutAlignment::START) {
            // Here start is the far edge of the blank: with the sheet from 0 to 200 and a precut
            // of 160 it is 160, so a last bend at 150 passes. One at 160 fails, as a bend on the
            // edge counts as cut off.
            const double start = reference.first().x() + precut;
            passes = start > main[lastMain].x() && start > tapered[lastTapered].x();
        } else if (alignment == PrecutAlignment::END) {
            // Measured back from the end: 200 - 160 puts the edge at 40, so a first bend at 50
            // passes and one at 40 does not.
            const double start = reference.last().x() - precut;
            passes = main[1].x() > start && tapered[1].x() > start;
        } else {
            // The surplus is shared by both ends: for length 200 and precut 160 the centre is 100
            // and the blank reaches from 20 to 180. Both the first and the last bend must lie
            // between.
            const double centre = reference.first().x() + 0.5 * length;
            const double low = centre - 0.5 * precut;
            const double high = centre + 0.5 * precut;
            passes = main[1].x() > low && tapered[1].x() > low && high > main[lastMain].x()
                     && high > tapered[lastTapered].x();
        }
        // The first piece that fails ends the test, so the operator gets a single message,
        // followed by the request to edit the precut.
        if (!passes) {
            ConfirmationDialog::message(tr("Precut does not include all bends!"), tr("OK"));
            emit precutEditingRequested();
            return;
        }
    }
}
