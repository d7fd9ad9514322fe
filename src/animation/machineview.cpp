/*
 * Draws the bending machine with the sheet between its tools for one step of one piece, and turns
 * touches on that picture into corrections of the Pipeline. A step change arrives in goToStep(),
 * runs through updateBend() to the profile item and the machine item, and ends in a repaint. Edits
 * go the other way: an item signal leads to a Pipeline call, whose own signals rebuild the
 * picture. The piece index and step index held by the view select what is shown, and nearly all
 * updates are skipped while it is hidden, so showEvent() reconnects and catches up.
 */
#include "animation/machineview.h"

#include "animation/animationprofileitem.h"
#include "animation/machineitem.h"
#include "animation/profilestate.h"
#include "animation/progressstate.h"
#include "core/calculator.h"
#include "core/pavrikloggingcategory.h"
#include "core/pavriksettings.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/pipeline.h"
#include "profile/profile_polygon.h"
#include "tool/itoolpersistentstorage.h"
#include "tool/tooldescriptor.h"
#include "widgets/colorsvg.h"
#include "widgets/style.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>
#include <limits>

// The category is a function-local static, so it is built at the first call and later callers get
// a reference to the same object.
const QLoggingCategory &machine_animation()
{
    static const QLoggingCategory category("machine.animation", logging::developerSeverity);
    return category;
}

namespace animation {

namespace {

// These five numbers are keys that parameterValue() looks up in the parameter provider, not
// measures to calculate with. Passing one straight into a distance formula would compile, since
// they are doubles, and give a wrong position.
constexpr double c_machineLength = 907;
constexpr double c_leftSpindle = 540;
constexpr double c_rightSpindle = 541;
constexpr double c_clearanceLower = 304;
constexpr double c_clearanceUpper = 302;
// Scene units added on each side of the outlines' union in repaintRegion(), so that what is drawn
// a little outside the outlines is repainted too.
constexpr double c_regionMargin = 20.0;
// Pixels between the repainted edge column and the view's buttons: Qt
// repaints two pixels around everything.
constexpr int c_buttonClearance = 3;

// Without points the result is a null rectangle, which calculateMaxBoundingRect() leaves out of
// its union.
QRectF outlineRect(const QVector<profile::PointInfo> &points)
{
    return points.isEmpty() ? QRectF() : profile::asPolygon(points).boundingRect();
}

} // namespace

// A QPixmap made from a size alone has undefined content, so the transparent fill is what makes it
// empty.
QPixmap createEmptyPixmap(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Lets addUndo() drop an entry that repeats the last one. The values are compared with a relative
// tolerance, so rounding noise makes no new entry, but next to an exact 0 any other value counts
// as different.
bool MachineView::UndoStep::operator!=(const UndoStep &other) const
{
    return type != other.type || pieceIndex != other.pieceIndex || stepIndex != other.stepIndex
           || index != other.index || !qFuzzyCompare(value, other.value);
}

// The order of construction matters: setBigGraphicView() touches the upper beam button, the three
// labels and the blink animation, so these are made before it. The machine parts and the material
// thickness each add their share to the machine item's vertical offset and need that item to
// exist. The signals are connected last, when everything their slots use is in place.
MachineView::MachineView(const DataProviders &dataProviders, const std::shared_ptr<Pipeline> &pipeline,
                         const QSharedPointer<ProgressState> &progressState, QWidget *parent)
    : GraphicView(parent)
    , _dataProviders(dataProviders)
    , _pipeline(pipeline)
    , _progressState(progressState)
    , _sideStopColor(Style::BLUE_2)
    , _instructionColor(Style::BLUE_2)
    , _coatingColor(Style::BLUE_2)
{
    // The background is a plain fill that the view paints itself on either
    // viewport: a cached copy of it would cost a refill at every repaint of
    // all layers and a copy at every paint.
    setCacheMode(QGraphicsView::CacheNone);
    if (!paintsOnOpenGL()) {
        // Stepping and live positions repaint only what moved, which the
        // raster engine clips every paint to. The style sheet's background
        // leaves a plain viewport transparent: each repaint would then paint
        // the view's background under the viewport and the viewport's
        // again, each clipped to the whole repainted region, which the many
        // small rectangles of live positions make slow. The view fills it
        // itself instead, once. The OpenGL viewport keeps the full
        // repaint: Qt repaints it whole whatever the view asks.
        setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
        // With this attribute Qt no longer erases the viewport before a paint, so drawBackground()
        // has to cover every exposed pixel; otherwise remains of the former picture would show
        // through.
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    }
    _machineItem = new MachineItem;
    _profileItem = new AnimationProfileItem;
    // The view owns the scene as its QObject parent, and the scene takes ownership of both items
    // when they are added. Neither item may be deleted separately while it is in the scene.
    auto *scene = new QGraphicsScene(-1000, -1000, 2000, 2000, this);
    setScene(scene);
    setScenePointer(scene);
    scene->addItem(_machineItem);
    scene->addItem(_profileItem);
    _machineItem->enableSelection(true);
    // An item can grab the mouse only once it is in a scene, hence after addItem(). Qt ends the
    // grab when the item is hidden, which is why updateMachineItem() may take it again.
    _machineItem->grabMouse();

    auto *column = new QVBoxLayout;
    setUpIndicators(column);

    _upperBeamButton = createIconButton(Icon::MachineUpperBeamDown, Icon::MachineUpperBeamUp, this);
    _upperBeamButton->setObjectName(QStringLiteral("upperBeamButton"));
    _upperBeamButton->setCheckable(true);
    _upperBeamButton->setChecked(false);
    addWidgetToRightLayout(_upperBeamButton, -1);

    _blinkAnimation = new QVariantAnimation(this);
    // One loop lasts a second: blue for 200 ms, a 50 ms fade to orange, orange for 500 ms, a 50 ms
    // fade back and blue for the last 200 ms. Equal colours at the start and the end keep the
    // endless loop free of a jump.
    _blinkAnimation->setStartValue(QColor(Style::BLUE_2));
    _blinkAnimation->setKeyValueAt(0, QColor(Style::BLUE_2));
    _blinkAnimation->setKeyValueAt(0.2, QColor(Style::BLUE_2));
    _blinkAnimation->setKeyValueAt(0.25, QColor(Style::ORANGE_2));
    _blinkAnimation->setKeyValueAt(0.75, QColor(Style::ORANGE_2));
    _blinkAnimation->setKeyValueAt(0.8, QColor(Style::BLUE_2));
    _blinkAnimation->setKeyValueAt(1, QColor(Style::BLUE_2));
    _blinkAnimation->setEndValue(QColor(Style::BLUE_2));
    _blinkAnimation->setDuration(1000);
    _blinkAnimation->setLoopCount(-1);

    setBigGraphicView(false);
    updateMachineParts();
    // A view made after the profile was loaded has missed materialChanged.
    if (_pipeline)
        updateMaterialThickness(_pipeline->material());

    // The four connections from here on stay outside _connections. They live as long as the view,
    // whereas those made by connectSignals() are cut at each hide and made again at each show.
    connect(this, &GraphicView::viewUpdated, this, [this] { _profileItem->setScale(scaleFactor()); });
    connect(this, &GraphicView::viewSettingsChanged, this, [this] {
        _profileItem->setBacksideProfileVisible(viewSetting(ViewSetting::BACKSIDE_PROFILE).on);
        forceFitProfileInView();
    });
    connect(this, &GraphicView::relabellingRequested, _profileItem,
            static_cast<void (ProfileItem::*)()>(&ProfileItem::relabel));
    // Each colour change is passed on only to an indicator that has something new: a side stop or
    // coating that differs from the previous step, or an instruction that asks for an action. The
    // others are set to plain blue, for which setIndicator() then has nothing to render.
    connect(_blinkAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const QColor c = value.value<QColor>();
        const BendingStep step = shownStep();
        _sideStopColor = int(step.sideStop()) == _previousSideStop ? QColor(Style::BLUE_2) : c;
        _coatingColor = int(step.coating()) == _previousCoating ? QColor(Style::BLUE_2) : c;
        _instructionColor = step.instruction() != Instruction::NO_ACTION ? c : QColor(Style::BLUE_2);
        updateSideStop();
        updateCoating();
        updateInstruction();
    });
    connectSignals();
    forceFitProfileInView();
}

MachineView::~MachineView()
{
    // The Pipeline and the progress state are shared and can outlive the view, so their signals
    // are cut before its members are torn down.
    disconnectSignals();
}

// --- connections ---------------------------------------------------------

void MachineView::connectSignals()
{
    // Starting from no connections makes repeated calls harmless. The constructor and showEvent()
    // both call this, and a second set of connections would run each slot twice.
    disconnectSignals();
    if (!_pipeline)
        return;
    Pipeline *p = _pipeline.get();
    for (auto signal : {&Pipeline::planeChanged, &Pipeline::directionChanged, &Pipeline::stampingChanged,
                        &Pipeline::powerModeChanged})
        _connections << connect(p, signal, this, &MachineView::resetProfileItems);
    _connections << connect(p, &Pipeline::profileUpdated, this, &MachineView::resetProfileItems);
    _connections << connect(p, &Pipeline::sequenceChanged, this, &MachineView::resetProfileItems);
    for (auto signal : {&Pipeline::backgaugeCorrectionChanged, &Pipeline::retreatChanged,
                        &Pipeline::bendingBeamAngleCorrectionChanged, &Pipeline::upperBeamCorrectionChanged})
        _connections << connect(p, signal, this, [this] { updateVisibleItems(); });
    _connections << connect(p, &Pipeline::materialCorrectionChanged, this, [this] { updateVisibleItems(); });
    _connections << connect(p, &Pipeline::upperBeamChanged, this, &MachineView::updateUpperBeamClearancePreview);
    // Qt runs slots in the order they were connected. updateVisibleItems() is connected to the
    // same signal further up, so the profile is set anew first and the shift is applied to the new
    // one; the other way round the rebuild would come after the shift. The same holds for
    // retreatChanged below.
    _connections << connect(p, &Pipeline::backgaugeCorrectionChanged, this,
                            &MachineView::updateBackgaugeShiftAtProfile);
    _connections << connect(p, &Pipeline::retreatChanged, this, &MachineView::updateBackgaugeShiftAtProfile);
    _connections << connect(p, &Pipeline::materialChanged, this, &MachineView::updateMaterialThickness);
    _connections << connect(_machineItem, &MachineItem::backgaugeSelected, this,
                            &MachineView::addUndoStepBackgauge);
    _connections << connect(_machineItem, &MachineItem::backgaugeCorrectionChanged, this,
                            &MachineView::updateBackgaugeCorrection);
    _connections << connect(_machineItem, &MachineItem::backgaugePosUpdated, this,
                            &MachineView::zoomFitMachineInView);
    _connections << connect(_machineItem, &MachineItem::upperBeamSelected, this,
                            &MachineView::addUndoStepUpperBeam);
    _connections << connect(_machineItem, &MachineItem::upperBeamClearanceChanged, this,
                            &MachineView::updateUpperBeamLiftUp);
    _connections << connect(_upperBeamButton, &QAbstractButton::toggled, this,
                            &MachineView::upperBeamPositionToggled);
    _connections << connect(_profileItem, &AnimationProfileItem::lineLengthChangeRequested, this,
                            [this](int line, double length) {
                                setLineLength(_progressState->pieceIndex(), _progressState->stepIndex(), line,
                                              length, false);
                            });
    _connections << connect(_profileItem, &AnimationProfileItem::segmentAngleChangeRequested, this,
                            [this](int point, double angle) {
                                setSegmentAngle(_progressState->pieceIndex(), _progressState->stepIndex(), point,
                                                angle, false);
                            });
    if (_progressState)
        _connections << connect(_progressState.data(), &ProgressState::stateChanged, this, &MachineView::goToStep);
}

void MachineView::disconnectSignals()
{
    for (const QMetaObject::Connection &connection : qAsConst(_connections))
        disconnect(connection);
    _connections.clear();
}

// --- helpers -------------------------------------------------------------

BendingStep MachineView::shownStep() const
{
    // The step is fetched from the Pipeline at each call and not cached, so a second call after a
    // correction sees the corrected values. Without a Pipeline a default step is returned, and
    // callers that need a real one check isValid().
    return _pipeline ? _pipeline->stepAtIndex(_stepIndex, true, _pieceIndex) : BendingStep();
}

int MachineView::stepsOfPiece() const
{
    return _pipeline ? _pipeline->stepCount(_pieceIndex) : 0;
}

double MachineView::parameterValue(double number) const
{
    // A provider that is not there and an unknown number both give 0.0, so callers cannot tell
    // them from a stored zero. In updateBackgaugeDistance() this makes the span 0 - 0 - 0 = 0, and
    // the live position is then ignored rather than divided by zero.
    const QSharedPointer<ParameterProvider> provider = _dataProviders.parameterProvider();
    if (!provider)
        return 0.0;
    const QSharedPointer<ParameterDescriptor> parameter = provider->parameter(number);
    return parameter ? parameter->getValueAsPrimitiveType() : 0.0;
}

double MachineView::materialThickness() const
{
    const QSharedPointer<Material> material = _pipeline ? _pipeline->material() : QSharedPointer<Material>();
    return material ? material->thickness() : 0.0;
}

void MachineView::repaintRegion()
{
    // invalidate() also discards cached layers, which a plain update() would leave. With no
    // outlines the null rectangle still grows to 40 by 40 units around the origin.
    if (scene())
        scene()->invalidate(_maxBoundingRect.adjusted(-c_regionMargin, -c_regionMargin, c_regionMargin,
                                                      c_regionMargin));
}

void MachineView::repaintEdgeColumn()
{
    // A beam's live move repaints little pieces along its outlines. Qt's
    // raster engine clips every batch of drawn pixels against the repainted
    // region, and where a batch lies in a row that the region leaves out, it
    // walks the region's rows from the top to find that out; the thin pen of
    // a beam that the region touches in a few places then costs a walk every
    // few pixels. A column of the region in every row spares that. It runs
    // down the right edge, where the machine hardly ever reaches, and leaves
    // out the view's own buttons, which would be repainted with it.
    if (!scene() || paintsOnOpenGL())
        return;
    // QRect::right() is the last pixel inside, so a viewport 800 pixels wide gives a column one
    // pixel wide at x = 799.
    const QRect area = viewport()->rect();
    QRegion column(QRect(area.right(), area.top(), 1, area.height()));
    // Only direct children other than the viewport are cut out, each with its clearance. A button
    // covering rows 100 to 179 at the right edge removes rows 97 to 182 and leaves two pieces,
    // above and below it.
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != viewport() && child->isVisible())
            column -= QRect(viewport()->mapFrom(this, child->geometry().topLeft()), child->size()).adjusted(-c_buttonClearance, -c_buttonClearance, c_buttonClearance, c_buttonClearance);
    }
    // The scene wants its own coordinates, so each pixel piece is mapped back through the view's
    // current transform.
    for (const QRect &piece : column)
        scene()->update(mapToScene(piece).boundingRect());
}

void MachineView::updateBacksideOffer()
{
    // The backside setting is offered only in the big view and only for a tapered or pluggable
    // profile. The setting is read, changed and written back, so that its on/off state survives.
    const bool offered = isBigGraphicView() && _pipeline && (_pipeline->tapered() || _pipeline->pluggable());
    ViewSetting setting = viewSetting(ViewSetting::BACKSIDE_PROFILE);
    setting.setVisible(offered);
    updateViewSetting(setting);
}

// --- showing a step --------------------------------------------------------

void MachineView::goToStep(int stepIdx, int pieceIndex)
{
    // A hidden view drops the step without storing it; showEvent() asks the progress state for the
    // current one again.
    if (!isVisible())
        return;
    // Selection and undo history belong to the shown step and end with it. A call with unchanged
    // indices has to keep them: each edit comes back here through profileUpdated and
    // resetProfileItems(), and clearing then would wipe the undo entry just recorded.
    if (stepIdx != _stepIndex || pieceIndex != _pieceIndex) {
        _profileItem->deselect();
        clearUndo();
    }
    _stepIndex = stepIdx;
    _pieceIndex = pieceIndex;
    if (_stepIndex <= 0)
        resetScene();
    updateBend(_stepIndex);
}

void MachineView::resetScene()
{
    // These are the same start values updateBend() uses at step 0, where there is no earlier step
    // to compare with. They are set before the early return, so they hold for a hidden view too.
    _previousSideStop = 3;
    _previousCoating = 0;
    if (!isVisible() || !_pipeline)
        return;
    const BendingStep first = _pipeline->stepAtIndex(0, true, _pieceIndex);
    _machineItem->rotateBendingBeamTo(0.0);
    _machineItem->rotateBendingBeamPreviewTo(0.0);
    _machineItem->setUpperBeamClearanceLimits(parameterValue(c_clearanceLower), parameterValue(c_clearanceUpper));
    _machineItem->setUpperBeamUpperClearance(first.upperBeamClearanceBegin());
    _machineItem->setUpperBeamLowerClearance(first.upperBeamCorrection() + 2 * first.hemGap()
                                             + materialThickness());
    _machineItem->moveUpperBeamTo(first.upperBeamClearanceBegin());
    _machineItem->moveBackgaugeTo(first.backgaugeDistanceProfileBegin().right());
}

void MachineView::updateBend(int index)
{
    // Unchecking emits toggled only if the button was checked. The explicit
    // upperBeamPositionToggled(false) further down therefore covers the other case, and runs after
    // the beam has been placed for the new step.
    _upperBeamButton->setChecked(false);
    // A negative index is shown as step 0, so -1 and 0 give the same picture.
    _stepIndex = std::max(index, 0);
    _blinkAnimation->stop();
    // The values of the step before are needed ahead of updateIndicators(), which decides by
    // comparing with them whether anything blinks.
    if (_stepIndex > 0 && _pipeline) {
        const BendingStep previous = _pipeline->stepAtIndex(_stepIndex - 1, true, _pieceIndex);
        _previousSideStop = int(previous.sideStop());
        _previousCoating = int(previous.coating());
    } else {
        _previousSideStop = 3;
        _previousCoating = 0;
    }
    updateVisibleItems();
    updateIndicators();
    upperBeamPositionToggled(false);
    if (_stepIndex >= stepsOfPiece())
        emit setBendButtonsEnabled(false);
}

void MachineView::updateVisibleItems()
{
    if (!isVisible())
        return;
    // The profile comes first because its update also refreshes the union of outlines, from which
    // repaintRegion() takes its area.
    updateProfileItem();
    updateMachineItem();
    repaintRegion();
}

void MachineView::updateProfileItem()
{
    const BendingStep step = shownStep();
    // An invalid step hides the item and also replaces its profile by an empty one, so that no
    // outline of an earlier step stays behind in the hidden item.
    if (!step.isValid() || !_pipeline) {
        _profileItem->hide();
        _profileItem->setProfile(profile::ProfilePolygon(), BendingStep(), false, false, false);
    } else {
        _profileItem->show();
        const QSharedPointer<Material> material = _pipeline->material();
        // The profile is drawn 2.0 thick when there is no material, while materialThickness()
        // returns 0.0 then. The fallback serves the drawing only and does not enter the
        // clearances.
        _profileItem->setThickness(material ? material->thickness() : 2.0, true);
        // Each piece is finished after its own steps.
        const bool finalState = _stepIndex >= _pipeline->stepCount(_pieceIndex);
        _profileItem->setProfile(_pipeline->finalDrawProfile(step.rightPointSet(), _pieceIndex), step, finalState,
                                 _jobRunning, _pipeline->pluggable());
    }
    calculateMaxBoundingRect();
}

void MachineView::updateMachineItem()
{
    if (!_pipeline)
        return;
    const int count = stepsOfPiece();
    // Indices run from 0 to count - 1; the index equal to count is the finished piece. With 5
    // steps, index 5 is the finished state, and the machine then stands as in step index 4.
    const bool finished = _stepIndex == count;
    const BendingStep step = shownStep();
    // A step that is not in the sequence has no machine positions, so the parts go to their zero
    // positions and the rest is skipped. The finished state is let through, as it takes its values
    // from the last step.
    if (!step.isSequenced() && !finished) {
        _machineItem->moveBackgaugeTo(0.0);
        _machineItem->moveUpperBeamTo(0.0);
        _machineItem->rotateBendingBeamTo(0.0);
        _machineItem->rotateBendingBeamPreviewTo(0.0);
        return;
    }
    _machineItem->setVisible(_pipeline->maximumStepNumber(_pieceIndex) > 0);
    // The machine item may have been hidden for a piece without steps and lost its mouse grab by
    // that. It takes the grab again only if no other item holds it.
    if (_machineItem->isVisible() && scene() && !scene()->mouseGrabberItem())
        _machineItem->grabMouse();
    _machineItem->setBackgaugeSelectionEnabled(step.hem() == Hem::CLOSING);
    if (_stepIndex < count || finished) {
        const BendingStep s = finished ? _pipeline->stepAtIndex(_stepIndex - 1, true, _pieceIndex) : step;
        // During a job the gauge follows the live positions from updateBackgaugeDistance(), and a
        // step change must not pull it away from them. Otherwise it stands at distance plus
        // correction plus retreat: 100 + 0.5 + 5 gives 105.5.
        if (!_jobRunning || finished)
            _machineItem->moveBackgaugeTo(s.backgaugeDistancePrecutEnd().right() + s.backgaugeCorrection()
                                          + s.backgaugeRetreat());
        _machineItem->setUpperBeamUpperClearance(s.upperBeamClearanceEnd());
        _machineItem->setUpperBeamLowerClearance(clampingValue(s));
    }
    // The preview shows the angle the step ends at, correction included, also during a job. The
    // beams themselves are placed here only without a job; in a running one they move through
    // updateBendingAngle() and updateUpperBeamClearance().
    _machineItem->rotateBendingBeamPreviewTo(step.bendingAngleEnd() + step.bendingBeamAngleCorrection());
    if (!_jobRunning) {
        _machineItem->moveUpperBeamTo(step.upperBeamClearanceEnd() + step.upperBeamCorrection());
        _machineItem->rotateBendingBeamTo(step.bendingAngleBegin());
    }
}

// The lower limit of the upper beam's clearance for a step. With thickness 2 and correction 0.1 it
// is 2.1; for a closing hem with a gap of 0.5 the sheet counts twice, giving 0.1 + 0.5 + 4 = 4.6.
// An invalid step gives 0.
double MachineView::clampingValue(const BendingStep &step) const
{
    if (!step.isValid())
        return 0.0;
    const double t = materialThickness();
    return step.upperBeamCorrection() + (step.hem() == Hem::CLOSING ? step.hemGap() + 2 * t : t);
}

void MachineView::calculateMaxBoundingRect()
{
    // The outlines of all steps change only with the Pipeline's structure
    // (resetProfileItems) or with the piece; stepping reuses the union.
    if (_maxBoundingRectPiece == _pieceIndex)
        return;
    // The piece is noted before the Pipeline is checked, so an empty result is cached as well.
    // Setting c_noPiece, as resetProfileItems() and showEvent() do, is what forces a new
    // calculation.
    _maxBoundingRectPiece = _pieceIndex;
    _maxBoundingRect = QRectF();
    if (!_pipeline)
        return;
    // Each piece is fitted to its own steps.
    const int last = _pipeline->maximumStepNumber(_pieceIndex);
    // step() counts from 1, unlike stepAtIndex(), which counts from 0. Hence the loop includes the
    // last number.
    for (int n = 1; n <= last; ++n) {
        const BendingStep::Profiles outlines = _pipeline->step(n, 0, _pieceIndex).profiles();
        // Both the aligned and the bent outline of a step are included, so the union has room for
        // the sheet before and after the bend.
        for (const QRectF &rect : {outlineRect(outlines.alignedFirst), outlineRect(outlines.bentFirst)}) {
            // isNull() is true only if width and height are both 0. A flat outline of 200 by 0
            // therefore still counts; isEmpty() would drop it.
            if (!rect.isNull())
                _maxBoundingRect = _maxBoundingRect.isNull() ? rect : _maxBoundingRect.united(rect);
        }
    }
}

// --- machine outlines ------------------------------------------------------

void MachineView::updateMachineParts()
{
    // Names come from the settings, shapes from the tool store. The lower tool's outline is used a
    // second time at the end, because its highest point decides how high the whole machine item
    // stands.
    const PavrikSettings settings;
    const auto upper = toPainterPath(settings.currentClampBeam(), settings.currentClampBeamTool());
    _machineItem->addUpperBeamAndTool(upper.first, upper.second);
    const auto lower = toPainterPath(settings.currentLowerBeam(), settings.currentLowerBeamTool());
    _machineItem->addLowerBeamAndTool(lower.first, lower.second);
    const auto bending = toPainterPath(settings.currentBendingBeam(), settings.currentBendingBeamTool());
    _machineItem->addBendingBeamAndTool(bending.first, bending.second);
    positionProfileOnLbTool(lower.second.toFillPolygon(QTransform()));
}

void MachineView::setBgLimitValues(double lower, double upper)
{
    _machineItem->setBackgaugeLimits(lower, upper);
}

// Gives the beam's path and the tool's path, or two empty ones if either name is empty or unknown,
// so a beam is not drawn without its tool. The tool stays at the origin and the beam is shifted by
// the tool's offset.
QPair<QPainterPath, QPainterPath> MachineView::toPainterPath(const QString &beamName, const QString &toolName) const
{
    const QSharedPointer<IToolPersistentStorage> store = _dataProviders.toolProvider();
    if (!store || beamName.isEmpty() || toolName.isEmpty())
        return {};
    const tool::ToolDescriptor beam = store->getTool(beamName);
    if (beam.getEnumType() == tool::ToolDescriptor::UNDEFINED)
        return {};
    const tool::ToolDescriptor mounted = store->getTool(toolName);
    if (mounted.getEnumType() == tool::ToolDescriptor::UNDEFINED)
        return {};
    return {beam.toPainterPath(mounted.offset(), 1.0), mounted.toPainterPath(QPointF(0, 0), 1.0)};
}

// Moves the machine item and leaves the profile where it is. The y axis points down, so the
// smallest y is the tool's highest point: at y = -12 the top is 12, and the item moves down by 12.
// Changing to a tool with its top at 10 then moves it by 10 - 12 = -2. Only the difference is
// added, because the offset also contains the share of the material thickness.
void MachineView::positionProfileOnLbTool(const QPolygonF &polygon)
{
    double top = 0.0;
    if (!polygon.isEmpty()) {
        double smallest = polygon.first().y();
        for (const QPointF &p : polygon)
            smallest = std::min(smallest, p.y());
        top = -smallest;
    }
    const double dy = _machineItem->transform().dy();
    _machineItem->setTransform(QTransform::fromTranslate(0, dy + top - _lowerToolTop));
    _lowerToolTop = top;
}

void MachineView::updateMaterialThickness(QSharedPointer<Material> material)
{
    const double t = material ? material->thickness() : 0.0;
    const double dy = _machineItem->transform().dy();
    // Half the change in thickness is added to the present offset: going from 2 to 3 moves the
    // machine down by 0.5. setTransform() replaces the old transform, so leaving out dy would lose
    // the share of the lower tool's height.
    _machineItem->setTransform(QTransform::fromTranslate(0, dy + (t - _materialThickness) / 2));
    _materialThickness = t;
    resetProfileItems();
}

// --- live positions --------------------------------------------------------

void MachineView::updateBackgaugeDistance(double left, double right)
{
    if (!isVisible() || _stepIndex < 0)
        return;
    // Equal spindles mean the gauge stands parallel to the bending line, so the distance is the
    // same along the whole part. This way needs no machine parameters.
    if (utils::Calculator::fuzzyCompare(left, right)) {
        _machineItem->moveBackgaugeTo(right);
    } else {
        const double span = parameterValue(c_machineLength) - parameterValue(c_leftSpindle)
                            - parameterValue(c_rightSpindle);
        // Without room between the spindles no distance can be derived.
        if (!(span > 0.0))
            return;
        _machineItem->moveBackgaugeTo(calculateProfileBackgaugeFromSpindle(Backgauge(left, right)).right());
    }
}

void MachineView::updateBendingAngle(double angle)
{
    if (!isVisible() || _stepIndex < 0)
        return;
    // The angle is read back from the item after the call, so the edge column is repainted only if
    // the beam really turned. Repeated live values cost nothing there.
    const double was = _machineItem->bendingBeamAngle();
    _machineItem->rotateBendingBeamTo(angle);
    _profileItem->rotateTo(angle);
    if (_machineItem->bendingBeamAngle() != was)
        repaintEdgeColumn();
}

void MachineView::updateUpperBeamClearance(double clearance, bool rotateProfile)
{
    if (!isVisible() || _stepIndex < 0)
        return;
    // The beam repaints what its move changes; the profile is not turned
    // here, so nothing else needs a repaint either way.
    Q_UNUSED(rotateProfile)
    const double was = _machineItem->upperBeamClearance();
    _machineItem->moveUpperBeamTo(clearance);
    if (_machineItem->upperBeamClearance() != was)
        repaintEdgeColumn();
}

// Takes the gauge as a straight line through both spindles, extends it to the machine's ends and
// reads it at the ends of a part lying against one side. With length 3000, a = b = 500 and
// spindles at 100 and 120, the slope is 20 / 2000 = 0.01 and the ends are at 95 and 125. A part of
// 1000 gets 95 and 105 at the left stop, 115 and 125 at the right one. With any other stop the
// spindle values stay as they are and the result is still true.
bool MachineView::backgaugeAtPartEnds(Backgauge &spindles, double machineLength, double a, double b,
                                      double partLength, SideStop sideStop)
{
    // Written as a negated comparison so that a NaN is refused along with zero and negative spans;
    // the second test refuses infinity. On false the caller's values are untouched.
    const double span = machineLength - a - b;
    if (!(span > 0.0) || !std::isfinite(span))
        return false;
    const double left = spindles.left();
    const double right = spindles.right();
    const double slope = (right - left) / span;
    const double leftEnd = left - slope * a;
    const double rightEnd = right + slope * b;
    if (sideStop == SideStop::LEFT)
        spindles = Backgauge(leftEnd, leftEnd + slope * partLength);
    else if (sideStop == SideStop::RIGHT)
        spindles = Backgauge(rightEnd - slope * partLength, rightEnd);
    return true;
}

Backgauge MachineView::calculateProfileBackgaugeFromSpindle(const Backgauge &spindles) const
{
    if (_stepIndex < 0 || utils::Calculator::fuzzyCompare(spindles.left(), spindles.right()) || !_pipeline)
        return spindles;
    BendingStep step = _pipeline->stepAtIndex(_stepIndex, false, _pieceIndex);
    // A step without a left or right stop borrows the stop of the step just before it. The search
    // goes back one step only; if that one has neither stop, the spindle values are returned
    // unchanged.
    if (_stepIndex > 0 && step.sideStop() != SideStop::LEFT && step.sideStop() != SideStop::RIGHT)
        step = _pipeline->stepAtIndex(_stepIndex - 1, false, _pieceIndex);
    Backgauge result = spindles;
    if (!backgaugeAtPartEnds(result, parameterValue(c_machineLength), parameterValue(c_leftSpindle),
                             parameterValue(c_rightSpindle), _pipeline->length(_pieceIndex), step.sideStop()))
        return spindles;
    return result;
}

// --- indicators ------------------------------------------------------------

void MachineView::setUpIndicators(QVBoxLayout *layout)
{
    // The stretch above pushes the indicators to the lower part of the column.
    layout->addStretch(2);
    _instructionLabel = new QLabel(this);
    _coatingLabel = new QLabel(this);
    _sideStopLabel = new QLabel(this);
    _instructionLabel->setObjectName(QStringLiteral("instructionIndicator"));
    _coatingLabel->setObjectName(QStringLiteral("coatingIndicator"));
    _sideStopLabel->setObjectName(QStringLiteral("sideStopIndicator"));
    for (QLabel *label : {_instructionLabel, _coatingLabel, _sideStopLabel}) {
        // A transparent pixmap of the icon size gives the label its full size from the start, so
        // the column does not shift when an icon appears or goes.
        label->setPixmap(createEmptyPixmap(Style::ICON_SIZE_80));
        layout->addWidget(label, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    setupBottomLeftCorner(layout);
    setLeftLayout(layout);
}

// What a label shows is remembered on the label itself as one number, with the icon in the upper
// 32 bits and the colour in the lower 32. Without an icon the colour part is 0, so a blinking
// colour does not make an empty label render again. An icon of 0 or less clears the label.
void MachineView::setIndicator(QLabel *label, int icon, const QColor &color)
{
    // The blink animation asks many times a second; render only a change.
    const QVariant shown = (qulonglong(unsigned(icon)) << 32) | (icon > 0 ? color.rgba() : 0u);
    if (label->property("indicator") == shown)
        return;
    label->setProperty("indicator", shown);
    if (icon <= 0)
        label->setPixmap(createEmptyPixmap(Style::ICON_SIZE_80));
    else
        label->setPixmap(utils::ColorSvg(Icon::Name(icon), color, Style::ICON_SIZE_80).asPixmap());
}

void MachineView::updateIndicators()
{
    _sideStopColor = Style::BLUE_2;
    _instructionColor = Style::BLUE_2;
    _coatingColor = Style::BLUE_2;
    updateInstruction();
    updateCoating();
    updateSideStop();
    const BendingStep step = shownStep();
    // A side stop or coating is news only if it differs from the step before, whereas an
    // instruction counts at each step that has one, even when the step before asked for the same.
    const bool news = int(step.sideStop()) != _previousSideStop || step.instruction() != Instruction::NO_ACTION
                      || int(step.coating()) != _previousCoating;
    // Rewinding puts the animation back into its blue phase, so the blinking of a new step does
    // not start in the middle of the old one.
    _blinkAnimation->setCurrentTime(0);
    if (isBigGraphicView() && news)
        _blinkAnimation->start();
    else
        _blinkAnimation->stop();
}

bool MachineView::isBlinking() const
{
    return _blinkAnimation->state() == QAbstractAnimation::Running;
}

void MachineView::updateInstruction()
{
    const BendingStep step = shownStep();
    int icon = 0;
    // No instruction is shown once the index has reached the piece's highest step number. Before
    // that the first match wins: a hem opened outside the machine shows the flip icon unless the
    // step asks for a turn or a rotation. If its instruction is NO_ACTION, that icon stays blue
    // while others blink.
    if (!_pipeline || _stepIndex == _pipeline->maximumStepNumber(_pieceIndex))
        icon = 0;
    else if (step.instruction() == Instruction::TURN)
        icon = Icon::CommandTurn;
    else if (step.instruction() == Instruction::ROTATE)
        icon = Icon::CommandRotate;
    else if (step.instruction() == Instruction::FLIP || step.isHemOpeningOutsideMachine())
        icon = Icon::CommandFlip;
    setIndicator(_instructionLabel, icon, _instructionColor);
}

void MachineView::updateCoating()
{
    const Coating coating = shownStep().coating();
    const int icon = coating == Coating::TOP      ? int(Icon::CommandCoatingTop)
                     : coating == Coating::BOTTOM ? int(Icon::CommandCoatingBottom)
                                                  : 0;
    setIndicator(_coatingLabel, icon, _coatingColor);
}

void MachineView::updateSideStop()
{
    switch (shownStep().sideStop()) {
    case SideStop::LEFT:
        setIndicator(_sideStopLabel, Icon::CommandButtLeft, _sideStopColor);
        break;
    case SideStop::RIGHT:
        setIndicator(_sideStopLabel, Icon::CommandButtRight, _sideStopColor);
        break;
    // Both exceeded states use the right stop's icon in fixed red and ignore the blink colour, so
    // the warning does not change colour with the animation.
    case SideStop::ANGLE_EXCEEDED:
    case SideStop::TRAVEL_EXCEEDED:
        setIndicator(_sideStopLabel, Icon::CommandButtRight, Style::RED);
        break;
    case SideStop::NONE:
        setIndicator(_sideStopLabel, 0, _sideStopColor);
        break;
    }
}

// --- big view, small view, job ------------------------------------------------

void MachineView::setBigGraphicView(bool big)
{
    if (!big)
        _blinkAnimation->stop();
    _upperBeamButton->setVisible(big && !_jobRunning);
    for (QLabel *label : {_instructionLabel, _coatingLabel, _sideStopLabel})
        label->setVisible(big);
    if (_pipeline) {
        // The argument is used here and not isBigGraphicView(), because the base class is told of
        // the new size only at the end of this method.
        ViewSetting setting = viewSetting(ViewSetting::BACKSIDE_PROFILE);
        setting.setVisible(big && (_pipeline->tapered() || _pipeline->pluggable()));
        updateViewSetting(setting);
    }
    GraphicView::setBigGraphicView(big);
}

void MachineView::updateJobRunning(bool running)
{
    // The flag is set before updateBend(), since the profile and machine updates below it read the
    // flag to decide whether the beams and the gauge belong to the step or to the live positions.
    _jobRunning = running;
    updateBend(_stepIndex);
    _upperBeamButton->setVisible(!running);
    _machineItem->enableSelection(!running);
}

void MachineView::resetProfileItems()
{
    // The cached union is dropped even if the view is hidden or a job runs. The picture is left
    // alone then, but the next calculateMaxBoundingRect() must not reuse outlines of the old
    // structure.
    _maxBoundingRectPiece = c_noPiece;
    if (!isVisible() || _jobRunning)
        return;
    updateBacksideOffer();
    updateUndo();
    calculateMaxBoundingRect();
    if (_progressState)
        goToStep(_progressState->stepIndex(), _progressState->pieceIndex());
}

void MachineView::upperBeamPositionToggled(bool checked)
{
    _machineItem->upperBeamPositionToggled(checked);
}

// --- fitting and zoom ----------------------------------------------------------

QRectF MachineView::sceneItemsBoundingRect() const
{
    // The union over all steps of the piece is returned, not the extent of what is drawn now, so
    // the fit does not change from step to step.
    return _maxBoundingRect;
}

void MachineView::fitProfileInViewHook()
{
    forceFitProfileInViewHook();
}

void MachineView::forceFitProfileInViewHook()
{
    // The small view shows the machine around the bending line, also when
    // it is fitted anew on a show. Fitted to the part's outlines there, the
    // thumbnail framed the part instead: on the small panel the lower tools
    // stood cut at the tile's left until the view was next resized.
    if (isBigGraphicView())
        auxFitProfileInView();
    else
        fitMachineInView(shownStep().backgaugeDistanceEnd().right(), false);
}

// Returns the scale at which the distance fits into half the viewport width. A negative distance
// keeps the last target, and targets below 100 count as 100. A width of 400 and a target of 200
// give 0.95 * 1 = 0.95; the scale never exceeds 0.95 * 4 = 3.8. When animated, the present scale
// stays in use and the result is only the goal for scaleAnimationStep().
double MachineView::fitMachineInView(double distance, bool animated)
{
    if (!isVisible())
        return _viewScale;
    if (distance >= 0.0)
        _zoomTarget = distance;
    // scale() multiplies onto the existing transform, so without the reset the zoom would build up
    // from call to call.
    resetTransform();
    _zoomTarget = std::max(_zoomTarget, 100.0);
    const double s = 0.95 * std::min(4.0, transformedViewportRect().width() / 2.0 / _zoomTarget);
    const double applied = animated ? _viewScale : s;
    scale(applied, applied);
    // Dividing by the scale keeps the shift at 50 pixels at any zoom: the origin stands 50 pixels
    // below the middle of the view.
    centerOn(0, -50 / applied);
    if (!animated)
        _viewScale = s;
    return s;
}

void MachineView::zoomFitMachineInView(double distance)
{
    if (isBigGraphicView() || !isVisible())
        return;
    // Waits until the gauge has come to rest. Each new position restarts the timer and stops a
    // running zoom. With positions at 0 and 30 ms, the call at 50 ms finds only 20 ms elapsed and
    // gives up; the one at 80 ms finds 50 ms and zooms.
    _zoomTarget = distance;
    _zoomTimer.restart();
    _scaleAnimating = false;
    QTimer::singleShot(50, this, [this] { scaleSmallView(-1); });
}

void MachineView::scaleSmallView(double distance)
{
    if (!_zoomTimer.isValid() || _zoomTimer.elapsed() <= 40 || !isVisible())
        return;
    // The first position after a show only sets the flag, since showEvent() has just fitted the
    // view. Later ones are animated. Invalidating the timer afterwards makes any call still
    // pending return at once.
    if (_zoomedOnce) {
        _scaleAnimating = true;
        const double target = fitMachineInView(distance, true);
        QTimer::singleShot(20, this, [this, target] { scaleAnimationStep(target); });
    }
    _zoomedOnce = true;
    _zoomTimer.invalidate();
}

void MachineView::scaleAnimationStep(double target)
{
    if (!_scaleAnimating || !isVisible())
        return;
    // Each step changes the scale by 3 percent of its present value, every 5 ms. Once the rest is
    // no larger than one step, the scale is set to the target exactly: from 1.0 towards 1.04 it
    // goes to 1.03, and the remaining 0.01 is closed at once. Without that it would swing around
    // the target.
    const double d = 0.03 * _viewScale;
    _viewScale += target > _viewScale ? d : -d;
    const auto apply = [this] {
        resetTransform();
        scale(_viewScale, _viewScale);
        centerOn(0, -50 / _viewScale);
    };
    apply();
    if (std::abs(target - _viewScale) > d) {
        QTimer::singleShot(5, this, [this, target] { scaleAnimationStep(target); });
        return;
    }
    _viewScale = target;
    apply();
    _scaleAnimating = false;
}

// --- touch input ---------------------------------------------------------------

void MachineView::mousePressEvent(QMouseEvent *event)
{
    // In the big view a press is swallowed during a job or while the profile has a selection, so
    // the base class does not act on it. The selection itself is handled on release.
    if (isBigGraphicView() && (_jobRunning || _profileItem->isSelected())) {
        event->accept();
        return;
    }
    GraphicView::mousePressEvent(event);
}

void MachineView::mouseMoveEvent(QMouseEvent *event)
{
    GraphicView::mouseMoveEvent(event);
}

void MachineView::mouseReleaseEvent(QMouseEvent *event)
{
    if (isBigGraphicView() && !_jobRunning) {
        const QPointF scenePosition = mapToScene(event->pos());
        // The order decides who gets the touch: first the buttons of a selected profile, then the
        // machine parts, then the profile. The profile is deselected before its own hit test, so a
        // touch on empty space ends the selection, and a hit on the profile deselects the machine
        // parts. Only a hit on a machine part or on the profile ends here; the rest goes on to the
        // base class.
        if (!_profileItem->handleButtonSelection(scenePosition)) {
            if (_machineItem->handleMouseReleaseEvent(scenePosition)) {
                event->accept();
                return;
            }
            _profileItem->deselect();
            if (_profileItem->handleMouseReleaseEvent(scenePosition)) {
                event->accept();
                _machineItem->deselectItems();
                return;
            }
        }
    }
    GraphicView::mouseReleaseEvent(event);
}

// --- show and hide ---------------------------------------------------------------

void MachineView::showEvent(QShowEvent *event)
{
    _zoomedOnce = false;
    // The Pipeline may have changed while the view was hidden.
    _maxBoundingRectPiece = c_noPiece;
    GraphicView::showEvent(event);
    // Changes made while hidden were not received, so the signals are connected first and the step
    // is then taken from the progress state. clearUndo() follows separately because goToStep()
    // clears the history only when the step changes. The fit comes last, when the shown step is
    // known.
    connectSignals();
    setBigGraphicView(isBigGraphicView());
    if (_progressState)
        goToStep(_progressState->stepIndex(), _progressState->pieceIndex());
    clearUndo();
    forceFitProfileInView();
}

void MachineView::hideEvent(QHideEvent *event)
{
    GraphicView::hideEvent(event);
    // Stops the blinking and cuts the connections, so a hidden view does no work for a running
    // job. Selection and undo history do not survive a hide.
    _blinkAnimation->stop();
    _profileItem->deselect();
    clearUndo();
    disconnectSignals();
}

// --- background -----------------------------------------------------------------

void MachineView::drawBackground(QPainter *painter, const QRectF &)
{
    // The scene has no background of its own.
    fillBackground(painter);
}

// --- corrections and undo --------------------------------------------------------

double MachineView::backgaugeCorrectionFor(double x, double endDistance, double retreat)
{
    // The inverse of position = end distance + correction + retreat, rounded to a whole number. A
    // gauge dragged to 107.6 with end distance 100 and retreat 5 gives 2.6, stored as 3.
    return qRound(x - endDistance - retreat);
}

double MachineView::clearanceWithinLimit(double correction, double clearance)
{
    // Limits the sum of both values, not the clearance alone. If the maximum were 100, a
    // correction of 2 and a clearance of 99 would give 98.
    return correction + clearance > c_maximumClearance ? c_maximumClearance - correction : clearance;
}

void MachineView::addUndo(UndoType type, double value, int index)
{
    const UndoStep entry{type, _pieceIndex, _stepIndex, index, value};
    // Only the latest entry is compared, so touching a part repeatedly without changing it adds
    // one entry, while returning to an older value after another change is still recorded.
    if (_undoSteps.isEmpty() || _undoSteps.constLast() != entry)
        _undoSteps.append(entry);
    updateUndo();
}

void MachineView::clearUndo()
{
    _undoSteps.clear();
    updateUndo();
}

void MachineView::updateUndo()
{
    emit undoStepsAvailableChanged(!_undoSteps.isEmpty());
}

void MachineView::undoLastAction()
{
    if (_undoSteps.isEmpty() || !_pipeline) {
        emit undoStepsAvailableChanged(false);
        return;
    }
    // The entry is removed before it is applied, and the setters are called with isUndo set, so
    // undoing does not record itself as a new action.
    const UndoStep entry = _undoSteps.takeLast();
    emit undoStepsAvailableChanged(!_undoSteps.isEmpty());
    switch (entry.type) {
    case SEGMENT_ANGLE:
        setSegmentAngle(entry.pieceIndex, entry.stepIndex, entry.index, entry.value, true);
        break;
    case LINE_LENGTH:
        setLineLength(entry.pieceIndex, entry.stepIndex, entry.index, entry.value, true);
        break;
    case BACKGAUGE_CORRECTION: {
        // Entries hold the step index, but the Pipeline's update calls take the step number, hence
        // the lookup.
        const int stepNr = _pipeline->stepAtIndex(entry.stepIndex, true, entry.pieceIndex).stepNr();
        _pipeline->updateBackgaugeCorrection(stepNr, entry.value, entry.pieceIndex);
        const BendingStep s = _pipeline->stepAtIndex(entry.stepIndex, true, entry.pieceIndex);
        double shift = s.backgaugeRetreat() + entry.value;
        if (s.isHemOpeningOutsideMachine())
            shift += s.backgaugeDistanceEnd().right();
        _profileItem->shiftProfile(shift);
        break;
    }
    case UPPER_BEAM_CLEARANCE: {
        const int stepNr = _pipeline->stepAtIndex(entry.stepIndex, true, entry.pieceIndex).stepNr();
        _pipeline->updateUpperBeam(stepNr, entry.value, entry.pieceIndex);
        break;
    }
    }
}

void MachineView::addUndoStepBackgauge()
{
    // Called when the gauge is selected, before it is dragged, so the stored value is the one to
    // go back to.
    addUndo(BACKGAUGE_CORRECTION, shownStep().backgaugeCorrection(), -1);
}

void MachineView::addUndoStepUpperBeam()
{
    // A new gesture: its values count even when an earlier one ended on them.
    _lastLiftUp = std::numeric_limits<double>::quiet_NaN();
    addUndo(UPPER_BEAM_CLEARANCE, shownStep().upperBeamClearanceEnd(), -1);
}

void MachineView::updateBackgaugeCorrection(double value)
{
    if (!isVisible() || !_pipeline)
        return;
    if (_stepIndex < stepsOfPiece()) {
        const BendingStep step = shownStep();
        const double correction
            = backgaugeCorrectionFor(value, step.backgaugeDistanceEnd().right(), step.backgaugeRetreat());
        const int stepNr = _pipeline->stepAtIndex(_stepIndex, false, _pieceIndex).stepNr();
        _pipeline->updateBackgaugeCorrection(stepNr, correction, _pieceIndex);
        const BendingStep updated = shownStep();
        // The shift has to equal correction plus retreat, as in undoLastAction(). With end
        // distance 100, retreat 5 and the gauge at 108, the correction is 3 and the shift 8. For a
        // hem opened outside the machine the end distance is part of the shift, which makes it
        // 108.
        const double end = updated.isHemOpeningOutsideMachine() ? 0.0 : updated.backgaugeDistanceEnd().right();
        _profileItem->shiftProfile(value - end);
    }
    updateUndo();
}

void MachineView::updateUpperBeamLiftUp(double value)
{
    if (utils::Calculator::fuzzyCompare(value, _lastLiftUp) || !isVisible() || !_pipeline)
        return;
    // Stored before the Pipeline is changed, so if the item reports the same value again during
    // that call, it is dropped by the check above.
    _lastLiftUp = value;
    if (_stepIndex < stepsOfPiece()) {
        const BendingStep step = shownStep();
        const double clearance = clearanceWithinLimit(step.upperBeamCorrection(), value);
        _pipeline->updateUpperBeam(step.stepNr(), clearance, _pieceIndex);
        // The step is read again, so the item's upper limit follows the clearance the Pipeline now
        // holds and not the raw value of the drag.
        _machineItem->setUpperBeamUpperClearance(shownStep().upperBeamClearanceEnd());
    }
    updateUndo();
}

void MachineView::updateUpperBeamClearancePreview(int bendnr)
{
    if (!isVisible() || !_pipeline)
        return;
    // The signal carries a step number counted from 1, while stepAtIndex() counts from 0.
    const BendingStep s = _pipeline->stepAtIndex(bendnr - 1, false, _pieceIndex);
    // A change of every step (no step number) has no single clearance.
    if (!s.isValid())
        return;
    _machineItem->moveUpperBeamTo(s.upperBeamClearanceEnd());
}

void MachineView::updateBackgaugeShiftAtProfile(int bendnr)
{
    if (!isVisible() || !_pipeline)
        return;
    const BendingStep s = _pipeline->stepAtIndex(bendnr - 1, false, _pieceIndex);
    // Only a closing hem moves the profile along with the gauge; for other steps its place is left
    // alone.
    if (s.hem() != Hem::CLOSING)
        return;
    double shift = s.backgaugeCorrection() + s.backgaugeRetreat();
    if (s.isHemOpeningOutsideMachine())
        shift += s.backgaugeDistanceEnd().right();
    _profileItem->shiftProfile(shift);
}

bool MachineView::shownOutline(int piece, int stepIdx, int index, int ends, bool isUndo,
                               profile::ProfilePolygon &shown, int &mapped) const
{
    if (!_pipeline)
        return false;
    const BendingStep s = _pipeline->stepAtIndex(stepIdx, true, piece);
    if (!s.isValid())
        return false;
    shown = _pipeline->finalDrawProfile(s.rightPointSet(), piece);
    // The profile item counts in the step's point order; an undo entry
    // already holds the outline's own index.
    mapped = !isUndo && s.pointIndexDirection() != PointIndexDirection::FORWARD ? shown.size() - ends - index : index;
    // The upper bound is 4 for points and 3 for lines in an outline of 5 points. For an empty
    // outline it is negative, so no index passes.
    return mapped >= 0 && mapped <= shown.size() - ends;
}

void MachineView::setSegmentAngle(int piece, int stepIdx, int pointIndex, double angle, bool isUndo)
{
    profile::ProfilePolygon shown;
    int i = -1;
    if (!shownOutline(piece, stepIdx, pointIndex, 1, isUndo, shown, i))
        return;
    const double current = shown.segmentAngle(i);
    // The bend keeps its direction; a straight point takes the requested one.
    const double sign = current < 0.0 ? -1.0 : current > 0.0 ? 1.0 : (angle < 0.0 ? -1.0 : 1.0);
    // Only the size of the requested angle counts at an existing bend: 45 asked at a bend of -90
    // gives -45. At a straight point -30 stays -30.
    const double newAngle = std::abs(angle) * sign;
    if (utils::Calculator::fuzzyCompare(newAngle, current))
        return;
    // The old value is stored with the translated index i, which is why shownOutline() must not
    // translate it again on undo.
    if (!isUndo)
        addUndo(SEGMENT_ANGLE, current, i);
    editWholeProfile([i, newAngle](profile::ProfilePolygon &outline) { outline.updateSegmentAngle(i, newAngle); });
}

void MachineView::setLineLength(int piece, int stepIdx, int lineIndex, double length, bool isUndo)
{
    profile::ProfilePolygon shown;
    int j = -1;
    if (!shownOutline(piece, stepIdx, lineIndex, 2, isUndo, shown, j))
        return;
    const double current = shown.lineLength(j);
    // The difference is kept, not the new length, because the two outlines may have different
    // lengths there. If the shown line goes from 50 to 60, a line of 48 in the other outline
    // becomes 58.
    const double delta = length - current;
    if (utils::Calculator::fuzzyCompare(delta, 0.0))
        return;
    if (!isUndo)
        addUndo(LINE_LENGTH, current, j);
    // Both outlines change by the same amount; no point is pinned.
    editWholeProfile(
        [j, delta](profile::ProfilePolygon &outline) { outline.updateLineLength(j, outline.lineLength(j) + delta, -1); });
}

void MachineView::editWholeProfile(const std::function<void(profile::ProfilePolygon &)> &edit)
{
    // Needs a Pipeline; both callers have made sure of that through shownOutline(). Both outlines
    // are read and edited as copies and handed over in one call, so the Pipeline does not
    // recalculate with one side changed and the other not.
    profile::ProfilePolygon left = _pipeline->finalDrawProfile(TaperedPointSet::MAIN, -1);
    profile::ProfilePolygon right = _pipeline->finalDrawProfile(TaperedPointSet::TAPERED, -1);
    edit(left);
    edit(right);
    // The Pipeline recalculates and reports profileUpdated, on which the
    // picture is rebuilt.
    ProfileState::writeOutlines(*_pipeline, left, right, false);
}

} // namespace animation
