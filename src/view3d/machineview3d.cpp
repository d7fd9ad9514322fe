/*
 * Shows one step of a piece as a 3D scene of sheet and machine and then lets live positions move
 * it. Showing the view connects the pipeline and progress signals and rebuilds the scene; hiding
 * it drops those connections. Each step change passes through goToStep(), which fixes the piece
 * and step indexes that the later calls read, renews the sheet and then sets the machine to the
 * step's values. The live update slots build nothing: they only move the sheet and machine that
 * goToStep() left behind, and they ignore values while the view is hidden.
 */
#include "view3d/machineview3d.h"

#include "animation/progressstate.h"
#include "core/backgauge.h"
#include "material/material.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/bendingstep.h"
#include "process/pipeline.h"
#include "profile/profile_polygon.h"
#include "view3d/machineentity.h"
#include "view3d/sequenceprofileentity.h"

#include <Qt3DCore/QTransform>
#include <Qt3DRender/QCamera>

#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// Parameter 907: the length of the machine's bending line (mm).
constexpr double c_machineLengthParameter = 907.0;
// Where the machine stands while the step names no positions (mm).
constexpr double c_restPosition = 500.0;
// A live angle this far below the last one still counts as closing.
constexpr double c_closingTolerance = 0.1;

} // namespace

MachineView3D::MachineView3D(const DataProviders &dataProviders, std::shared_ptr<Pipeline> pipeline,
                             const QSharedPointer<ProgressState> &progressState, QWidget *parent)
    : View3D(parent)
    , _dataProviders(dataProviders)
    , _pipeline(std::move(pipeline))
    , _progressState(progressState)
{
    setObjectName(QStringLiteral("machineView3D"));
}

MachineView3D::~MachineView3D()
{
    disconnectSignals();
}

SequenceProfileEntity *MachineView3D::sheet() const
{
    return _sheet;
}

MachineEntity *MachineView3D::machineEntity() const
{
    return _machine;
}

void MachineView3D::showEvent(QShowEvent *event)
{
    View3D::showEvent(event);
    connectSignals();
    resetScene();
    goToStep(_progressState->stepIndex(), _progressState->pieceIndex());
}

void MachineView3D::hideEvent(QHideEvent *event)
{
    sceneRoot()->setEnabled(false);
    View3D::hideEvent(event);
    disconnectSignals();
}

void MachineView3D::connectSignals()
{
    // Dropping the old connections first keeps a repeated show event from connecting twice, which
    // would run each reset twice per signal.
    disconnectSignals();
    Pipeline *pipeline = _pipeline.get();
    const auto reset = [this] { resetScene(); };
    connect(pipeline, &Pipeline::profileUpdated, this, reset);
    connect(pipeline, &Pipeline::planeChanged, this, reset);
    connect(pipeline, &Pipeline::directionChanged, this, reset);
    connect(pipeline, &Pipeline::sequenceChanged, this, reset);
    connect(pipeline, &Pipeline::bendRemoved, this, reset);
    connect(pipeline, &Pipeline::bendingBeamAngleCorrectionChanged, this, reset);
    connect(pipeline, &Pipeline::materialCorrectionChanged, this, reset);
    connect(pipeline, &Pipeline::materialChanged, this, reset);
    connect(_progressState.data(), &ProgressState::stateChanged, this, &MachineView3D::goToStep);
}

void MachineView3D::disconnectSignals()
{
    // With neither signal nor slot named, this drops every connection from the pipeline to this
    // view, including one made elsewhere.
    disconnect(_pipeline.get(), nullptr, this, nullptr);
    disconnect(_progressState.data(), nullptr, this, nullptr);
}

void MachineView3D::createItems()
{
    goToStep(_progressState->stepIndex(), _progressState->pieceIndex());
}

int MachineView3D::stepPiece() const
{
    return std::max(0, _pieceIndex);
}

void MachineView3D::goToStep(int stepIndex, int pieceIndex)
{
    if (!isVisible())
        return;
    // The piece must be stored before the step is clamped, because stepPiece() reads it to choose
    // whose steps are counted.
    _pieceIndex = pieceIndex;
    // The upper bound is the step count itself, not the last step's index: with 4 steps, 0 to 3
    // show the bends and 4 shows the finished part. The inner max keeps the bounds in the order
    // std::clamp requires.
    _stepIndex = std::clamp(stepIndex, 0, std::max(0, _pipeline->stepCount(stepPiece())));
    resetProfileItem();
    resetMachineItem();
    requestFrame();
}

double MachineView3D::materialThickness() const
{
    // Without a material the thickness is 0, for which resetProfileItem() builds no sheet.
    const QSharedPointer<Material> material = _pipeline->material();
    return material ? material->thickness() : 0.0;
}

void MachineView3D::resetProfileItem()
{
    // A copy: the pipeline may rebuild its steps while the sheet is built.
    const BendingStep step = _pipeline->stepAtIndex(_stepIndex, true, stepPiece());
    const bool finished = _stepIndex >= _pipeline->stepCount(stepPiece());
    // Starting at -1 lets the first live angle through the closing test in rotateBendingPart():
    // for an angle of 0, -1 <= 0.1 holds.
    _lastBendingAngle = -1.0;
    _bendEndReached = false;
    // An invalid step is expected past the last bend, where the bent outlines are used; anywhere
    // else there is nothing to build from.
    if (!step.isValid() && !finished)
        return;

    const double thickness = materialThickness();
    const double length = _pipeline->length(_pieceIndex);
    const BendingStep::Profiles profiles = step.profiles();
    // The first outline is that of the second point set: seen from the
    // operator's side the tapered end lies in front.
    const QPolygonF first = profile::asPolygon(finished ? profiles.bentSecondPrecut : profiles.alignedSecondPrecut);
    const QPolygonF second = profile::asPolygon(finished ? profiles.bentFirstPrecut : profiles.alignedFirstPrecut);
    if (first.size() < 2 || first.size() != second.size() || std::abs(thickness) <= 1e-12
        || std::abs(length) <= 1e-12)
        return;

    // The item root stays disabled while the sheets are exchanged and is enabled again at the end,
    // so no return may be added in between.
    itemRoot()->setEnabled(false);
    // Only a sheet still hanging under the item root is deleted here. Deletion is deferred, but
    // _sheet points to the new sheet at once.
    if (_sheet && _sheet->parentNode() == itemRoot())
        _sheet->deleteLater();
    const QSharedPointer<Material> material = _pipeline->material();
    const QColor color = Material::colorValue(material ? material->color() : Material::Color());
    _sheet = new SequenceProfileEntity(first, second, profiles.originIndex, thickness, length, step.coating(), color,
                                       itemRoot());
    // The bend point lies on the bending line with the sheet on the table; a
    // piece shorter than the machine lies against the end of its side stop.
    double z = 0.0;
    // With a 3000 mm machine and a 1000 mm piece, the left stop gives z = -(1500 - 500) = -1000,
    // so the piece spans -1500 to -500. Any other stop value leaves it centred at 0.
    if (step.sideStop() == SideStop::LEFT)
        z = -(_machineLength / 2.0 - length / 2.0);
    else if (step.sideStop() == SideStop::RIGHT)
        z = _machineLength / 2.0 - length / 2.0;
    auto *transform = new Qt3DCore::QTransform(_sheet);
    // Half the thickness is added so that a thicker sheet's bend point stands higher: y is 0 for 2
    // mm and 0.5 for 3 mm.
    transform->setTranslation(QVector3D(0.0F, float(thickness / 2.0 - 1.0), float(z)));
    _sheet->addComponent(transform);
    itemRoot()->setEnabled(true);
}

void MachineView3D::resetMachineItem()
{
    // The machine is kept from step to step and replaced only when its configuration no longer
    // matches; clearing it makes the next block build the new one.
    if (_machine && !_machine->checkConfiguration())
        clearMachineAssets();
    if (!_machine) {
        const ParameterProvider *provider = _dataProviders.parameterProvider().get();
        _machineLength = provider ? provider->parameter(c_machineLengthParameter)->getValueAsPrimitiveType() : 0.0;
        _machine = new MachineEntity(_dataProviders, _machineLength, sceneRoot());
    }
    // A step is shown before its bend, so an angle left over from live movement is undone here.
    _machine->rotateBendingBeamTo(0.0);
    const BendingStep &step = _pipeline->stepAtIndex(_stepIndex, true, stepPiece());
    if (step.isValid()) {
        const Backgauge backgauge = step.backgaugeDistanceEnd() + step.backgaugeCorrection()
                                    + step.backgaugeRetreat(false);
        _machine->moveBackgaugeTo(backgauge, 0.0);
        _machine->moveUpperBeamTo(step.upperBeamClearanceEnd(false) + step.upperBeamCorrection());
    } else {
        _machine->moveUpperBeamTo(c_restPosition);
        _machine->moveBackgaugeTo(Backgauge(c_restPosition, c_restPosition), 0.0);
    }
}

void MachineView3D::clearMachineAssets()
{
    if (_machine)
        _machine->deleteLater();
    // The pointer must be cleared by hand: deleteLater() leaves the entity alive until the event
    // loop runs, and resetMachineItem() would otherwise go on using it.
    _machine = nullptr;
}

double MachineView3D::upperBeamClearance() const
{
    if (!_machine || !_machine->upperGroup())
        return 0.0;
    // The clearance is read back from the upper group's first transform, so it is the height
    // actually drawn, including the minimum set by updateUpperBeamClearance().
    const QVector<Qt3DCore::QTransform *> transforms = _machine->upperGroup()->componentsOfType<Qt3DCore::QTransform>();
    return transforms.isEmpty() ? 0.0 : double(transforms.first()->translation().y());
}

void MachineView3D::rotateBendingPart(double angle)
{
    if (!_sheet || !isVisible())
        return;
    const double end = _pipeline->stepAtIndex(_stepIndex, false, stepPiece()).bendingAngleEnd();
    // The sheet follows while the beam closes or is beyond the end angle. With an end of 90, a
    // live 92 is followed; a later 80 is not, since 90 < 80 and 92 <= 80.1 both fail, and the
    // sheet is set to 90 once. The tolerance absorbs jitter: 44.95 after 45 still counts as
    // closing.
    if (end < angle || _lastBendingAngle <= angle + c_closingTolerance) {
        _lastBendingAngle = angle;
        _sheet->rotateBendingPartTo(angle);
    } else if (!_bendEndReached) {
        // The beam opens again: the bent part stays at the bend's end angle.
        _sheet->rotateBendingPartTo(end);
        _bendEndReached = true;
    }
}

void MachineView3D::updateBackgaugeDistance(double left, double right)
{
    if (isVisible() && _machine)
        _machine->moveBackgaugeTo(Backgauge(left, right), 0.0);
}

void MachineView3D::updateBendingAngle(double angle)
{
    if (!isVisible())
        return;
    // Both get the same angle, but only the sheet part filters it: on the way back the beam opens
    // while the sheet keeps its bend.
    rotateBendingPart(angle);
    if (_machine)
        _machine->rotateBendingBeamTo(angle);
}

void MachineView3D::updateUpperBeamClearance(double clearance, bool isClosingHem)
{
    if (!isVisible())
        return;
    if (_sheet && isClosingHem)
        _sheet->rotateBendingPartTo(_pipeline->stepAtIndex(_stepIndex, false, stepPiece()).closingHemAngle());
    // The beam is never drawn lower than the sheet is thick: a clearance of 0.2 with a 1.5 mm
    // sheet is shown as 1.5.
    if (_machine)
        _machine->moveUpperBeamTo(std::max(clearance, materialThickness()));
}

void MachineView3D::resetCamera()
{
    if (Qt3DRender::QCamera *cam = camera()) {
        // The distance scales with the machine, so its share of the picture stays alike: a length
        // of 4000 puts the camera at (-2000, 1000, 4000), looking at the origin.
        cam->setPosition(QVector3D(-0.5F, 0.25F, 1.0F) * float(_machineLength));
        cam->setViewCenter(QVector3D(0.0F, 0.0F, 0.0F));
    }
}
