#include "view3d/machineview3d.h"

#include "animation/progressstate.h"
#include "core/backgauge.h"
#include "material/material.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/bendingstep.h"
#include "process/pipeline.h"
#include "profile/profile_polygon.h"
#include "view3d/profile3d.h"

#include <Qt3DCore/QTransform>
#include <Qt3DExtras/QCuboidMesh>
#include <Qt3DExtras/QPhongMaterial>
#include <Qt3DRender/QCamera>

#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// Parameter 907: the length of the machine's bending line (mm).
constexpr double c_machineLengthParameter = 907.0;
// Where the machine stands while the step names no positions (mm).
constexpr double c_restPosition = 500.0;

// The machine's blocks in the scene frame: the bending line lies on the z
// axis, the sheet on the table at y = 0, the back gauge behind (x < 0) and
// the bending beam in front (x > 0). Sizes in x and y; z is the machine's
// length.
struct Block
{
    const char *name;
    QSizeF size;
    QPointF centre;
    QColor color;
};

const Block c_table{"clampingTable", QSizeF(400.0, 300.0), QPointF(-200.0, -150.0), QColor(90, 100, 110)};
const Block c_upperBeam{"upperBeam", QSizeF(250.0, 400.0), QPointF(-125.0, 200.0), QColor(13, 77, 126)};
const Block c_bendingBeam{"bendingBeam", QSizeF(200.0, 80.0), QPointF(100.0, -40.0), QColor(13, 77, 126)};
const Block c_backgauge{"backgauge", QSizeF(40.0, 80.0), QPointF(-20.0, 40.0), QColor(230, 160, 20)};
constexpr double c_backgaugeFingerDepth = 60.0;

// A block under `parent` whose own transform places it; returns that transform.
Qt3DCore::QTransform *addBlock(Qt3DCore::QEntity *parent, const Block &block, double depth)
{
    auto *entity = new Qt3DCore::QEntity(parent);
    entity->setObjectName(QLatin1String(block.name));
    auto *mesh = new Qt3DExtras::QCuboidMesh(entity);
    mesh->setXExtent(float(block.size.width()));
    mesh->setYExtent(float(block.size.height()));
    mesh->setZExtent(float(depth));
    auto *material = new Qt3DExtras::QPhongMaterial(entity);
    material->setDiffuse(block.color);
    material->setAmbient(block.color.darker(300));
    auto *transform = new Qt3DCore::QTransform(entity);
    transform->setTranslation(QVector3D(float(block.centre.x()), float(block.centre.y()), 0.0F));
    entity->addComponent(mesh);
    entity->addComponent(material);
    entity->addComponent(transform);
    return transform;
}

// A pivot entity under `parent` holding `block`: the pivot's transform moves
// or turns the block.
Qt3DCore::QTransform *addMovingBlock(Qt3DCore::QEntity *parent, const Block &block, double depth, double z = 0.0)
{
    auto *pivot = new Qt3DCore::QEntity(parent);
    auto *transform = new Qt3DCore::QTransform(pivot);
    transform->setTranslation(QVector3D(0.0F, 0.0F, float(z)));
    pivot->addComponent(transform);
    addBlock(pivot, block, depth);
    return transform;
}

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

Profile3D *MachineView3D::sheet() const
{
    return _sheet;
}

Qt3DCore::QEntity *MachineView3D::machineEntity() const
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
    disconnectSignals();
    connect(_pipeline.get(), &Pipeline::profileUpdated, this, [this] { resetScene(); });
    connect(_pipeline.get(), &Pipeline::materialChanged, this, [this] { resetScene(); });
    connect(_progressState.data(), &ProgressState::stateChanged, this, &MachineView3D::goToStep);
}

void MachineView3D::disconnectSignals()
{
    disconnect(_pipeline.get(), nullptr, this, nullptr);
    disconnect(_progressState.data(), nullptr, this, nullptr);
}

void MachineView3D::createItems()
{
    if (!isVisible())
        return;
    resetProfileItem();
    resetMachineItem();
}

void MachineView3D::goToStep(int stepIndex, int pieceIndex)
{
    if (!isVisible())
        return;
    _pieceIndex = pieceIndex;
    _stepIndex = std::clamp(stepIndex, 0, std::max(0, _pipeline->stepCount(0)));
    resetProfileItem();
    resetMachineItem();
    requestFrame();
}

double MachineView3D::materialThickness() const
{
    const QSharedPointer<Material> material = _pipeline->material();
    return material ? material->thickness() : 0.0;
}

void MachineView3D::resetProfileItem()
{
    // A copy: the pipeline may rebuild its steps while the sheet is built.
    const BendingStep step = _pipeline->stepAtIndex(_stepIndex, true, _pieceIndex);
    const bool finished = _stepIndex >= _pipeline->stepCount(0);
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

    itemRoot()->setEnabled(false);
    delete _sheet;
    const QSharedPointer<Material> material = _pipeline->material();
    const QColor color = Material::colorValue(material ? material->color() : Material::Color());
    _sheet = new Profile3D(first, second, thickness, length, color, itemRoot());
    // The sheet's bend point lies on the bending line; a piece shorter than
    // the machine lies against the end of its side stop.
    const int origin = std::clamp(profiles.originIndex, 0, int(first.size()) - 1);
    const QPointF bendPoint = first.at(origin);
    double z = 0.0;
    if (step.sideStop() == SideStop::LEFT)
        z = -(_machineLength / 2.0 - length / 2.0);
    else if (step.sideStop() == SideStop::RIGHT)
        z = _machineLength / 2.0 - length / 2.0;
    auto *transform = new Qt3DCore::QTransform(_sheet);
    transform->setTranslation(QVector3D(float(-bendPoint.x()), float(thickness / 2.0 - 1.0 - bendPoint.y()),
                                        float(z + length / 2.0)));
    _sheet->addComponent(transform);
    itemRoot()->setEnabled(true);
}

void MachineView3D::createMachine()
{
    const ParameterProvider *provider = _dataProviders.parameterProvider().get();
    const QSharedPointer<ParameterDescriptor> length = provider ? provider->parameter(c_machineLengthParameter)
                                                                : nullptr;
    if (length && length->getValueAsPrimitiveType() > 0.0)
        _machineLength = length->getValueAsPrimitiveType();

    _machine = new Qt3DCore::QEntity(sceneRoot());
    _machine->setObjectName(QStringLiteral("machine"));
    addBlock(_machine, c_table, _machineLength);
    _upperBeam = addMovingBlock(_machine, c_upperBeam, _machineLength);
    _bendingBeam = addMovingBlock(_machine, c_bendingBeam, _machineLength);
    const double fingerZ = _machineLength / 4.0;
    _backgaugeLeft = addMovingBlock(_machine, c_backgauge, c_backgaugeFingerDepth, -fingerZ);
    _backgaugeRight = addMovingBlock(_machine, c_backgauge, c_backgaugeFingerDepth, fingerZ);
}

void MachineView3D::resetMachineItem()
{
    if (!_machine)
        createMachine();
    rotateBendingBeam(0.0);
    const BendingStep &step = _pipeline->stepAtIndex(_stepIndex, true, _pieceIndex);
    if (step.isValid()) {
        const Backgauge backgauge = step.backgaugeDistanceEnd() + step.backgaugeCorrection()
                                    + step.backgaugeRetreat(false);
        moveBackgauge(backgauge.left(), backgauge.right());
        moveUpperBeam(step.upperBeamClearanceEnd(false) + step.upperBeamCorrection());
    } else {
        moveUpperBeam(c_restPosition);
        moveBackgauge(c_restPosition, c_restPosition);
    }
}

void MachineView3D::clearMachineAssets()
{
    delete _machine;
    _upperBeam = _bendingBeam = _backgaugeLeft = _backgaugeRight = nullptr;
}

void MachineView3D::moveBackgauge(double left, double right)
{
    if (!_machine)
        return;
    const auto move = [](Qt3DCore::QTransform *finger, double distance) {
        QVector3D at = finger->translation();
        at.setX(float(-distance));
        finger->setTranslation(at);
    };
    move(_backgaugeLeft, left);
    move(_backgaugeRight, right);
}

void MachineView3D::moveUpperBeam(double clearance)
{
    if (_machine)
        _upperBeam->setTranslation(QVector3D(0.0F, float(clearance), 0.0F));
}

double MachineView3D::upperBeamClearance() const
{
    return _machine ? double(_upperBeam->translation().y()) : 0.0;
}

void MachineView3D::rotateBendingBeam(double angle)
{
    if (_machine)
        _bendingBeam->setRotationZ(float(angle));
}

void MachineView3D::updateBackgaugeDistance(double left, double right)
{
    if (isVisible())
        moveBackgauge(left, right);
}

void MachineView3D::updateBendingAngle(double angle)
{
    if (isVisible())
        rotateBendingBeam(angle);
}

void MachineView3D::updateUpperBeamClearance(double clearance, bool isClosingHem)
{
    // The sheet's hem is not drawn apart from the rest of the sheet.
    Q_UNUSED(isClosingHem)
    if (isVisible())
        moveUpperBeam(std::max(clearance, materialThickness()));
}

void MachineView3D::resetCamera()
{
    if (Qt3DRender::QCamera *cam = camera()) {
        cam->setPosition(QVector3D(-0.5F, 0.25F, 1.0F) * float(_machineLength));
        cam->setViewCenter(QVector3D(0.0F, 0.0F, 0.0F));
    }
}
