/*
 * Builds the extruded solid of the finished part and keeps it up to date while the view is shown.
 * Signals from the pipeline and the profile state are connected on showing and cut on hiding; each
 * of them runs the base class's resetScene(). That calls createItems(), which checks the outlines
 * and hands them to createProfile(), and afterwards resetCamera(). The order matters:
 * createProfile() stores the bounds in _cuboid, and resetCamera() works out its distance from
 * them.
 */
#include "view3d/profileview3d.h"

#include "animation/profilestate.h"
#include "material/material.h"
#include "process/pipeline.h"
#include "process/processenumhelpers.h"
#include "profile/profile_polygon.h"
#include "process/bendingstep.h"
#include "view3d/profile3d.h"

#include <Qt3DCore/QTransform>
#include <Qt3DRender/QCamera>

#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// 2 tan(22.5°) at the 16:9 aspect: the distance at which the larger side
// of the part fills the picture.
constexpr double c_fitFactor = 0.5578517393521941;

} // namespace

ProfileView3D::ProfileView3D(const std::shared_ptr<Pipeline> &pipeline,
                             const QSharedPointer<ProfileState> &profileState, QWidget *parent)
    : View3D(parent)
    , _pipeline(pipeline)
    , _profileState(profileState)
{
    setObjectName(QStringLiteral("profileView3D"));
}

ProfileView3D::~ProfileView3D()
{
    disconnectSignals();
}

// Null until a solid has been built, and again after it is deleted, since a QPointer holds it.
Profile3D *ProfileView3D::profileSolid() const
{
    return _profileSolid;
}

void ProfileView3D::showEvent(QShowEvent *event)
{
    View3D::showEvent(event);
    connectSignals();
    // Changes made while the view was hidden went unheard, so everything is built anew. This also
    // switches the scene root back on, which hideEvent() had switched off.
    resetScene();
}

void ProfileView3D::hideEvent(QHideEvent *event)
{
    sceneRoot()->setEnabled(false);
    View3D::hideEvent(event);
    disconnectSignals();
}

void ProfileView3D::connectSignals()
{
    // Without this, a second show event would connect the lambdas twice and each change would
    // rebuild the scene twice.
    disconnectSignals();
    connect(_pipeline.get(), &Pipeline::profileUpdated, this, [this] { resetScene(); });
    connect(_pipeline.get(), &Pipeline::materialChanged, this, [this] { resetScene(); });
    connect(_profileState.data(), &ProfileState::currentPieceChanged, this, [this] { resetScene(); });
}

void ProfileView3D::disconnectSignals()
{
    disconnect(_pipeline.get(), nullptr, this, nullptr);
    disconnect(_profileState.data(), nullptr, this, nullptr);
}

void ProfileView3D::createItems()
{
    // The base class's reset timer can fire before the view is shown; showEvent() then does the
    // building.
    if (!isVisible())
        return;
    const int piece = _profileState->pieceIndex();
    const QPolygonF first = _pipeline->finalDrawProfile(TaperedPointSet::MAIN, piece).asPolygon();
    const QPolygonF second = _pipeline->finalDrawProfile(TaperedPointSet::TAPERED, piece).asPolygon();
    const QSharedPointer<Material> material = _pipeline->material();
    // Without a material the thickness is 0, which fails the test below, so no solid is made.
    const double thickness = material ? material->thickness() : 0.0;
    const double length = _pipeline->length(piece);
    // Unusable outlines keep nothing: the item root was emptied.
    if (first.size() > 1 && second.size() == first.size() && std::abs(thickness) > 1e-12
        && std::abs(length) > 1e-12)
        createProfile(first, second, length, thickness);
}

void ProfileView3D::createProfile(const QPolygonF &first, const QPolygonF &second, double length, double thickness)
{
    if (first.isEmpty())
        return;
    const QSharedPointer<Material> material = _pipeline->material();
    const QColor color = Material::colorValue(material ? material->color() : Material::Color());
    // The coated side as the first step lays the sheet: a step bending
    // upward sees the sheet from the other side.
    Coating coating = Coating::NO_COATING;
    // Without a sequence there is no first step to take a side from, and the solid shows no
    // coating.
    if (_pipeline->isSequenced()) {
        const BendingStep &step = _pipeline->step(1, 0, 0);
        coating = step.signum() > 0 ? reverse(step.coating()) : step.coating();
    }
    delete _profileSolid;
    _profileSolid = new Profile3D(first, second, thickness, length, coating, color, itemRoot());
    _cuboid = boundingCuboid(first, length, 2.0 * thickness);
    auto *transform = new Qt3DCore::QTransform(_profileSolid);
    transform->setTranslation(QVector3D(-_cuboid.center.x(), _cuboid.center.y(), 0.0F));
    _profileSolid->addComponent(transform);
    _profileSolid->setEnabled(true);
}

ProfileView3D::BoundingCuboid ProfileView3D::boundingCuboid(const QPolygonF &outline, double length, double margin)
{
    BoundingCuboid c;
    if (outline.isEmpty())
        return c;
    // QRectF's top() is the smallest y, so it becomes the cuboid's bottom. An outline with y from
    // -10 to 30 and a margin of 4 gives bottom -14, top 34, height 48 and centre 10.
    const QRectF bounds = outline.boundingRect();
    c.left = bounds.left() - margin;
    c.right = bounds.right() + margin;
    c.bottom = bounds.top() - margin;
    c.top = bounds.bottom() + margin;
    c.front = 0.0;
    c.back = -length;
    c.width = c.right - c.left;
    c.height = c.top - c.bottom;
    c.center = QVector3D(float((c.left + c.right) / 2.0), float((c.bottom + c.top) / 2.0),
                         float((c.front + c.back) / 2.0));
    return c;
}

void ProfileView3D::resetCamera()
{
    Qt3DRender::QCamera *cam = camera();
    if (!cam)
        return;
    // The side that is larger relative to 16:9 counts: for 100 wide and 80 high, 8.9 beats 6.25,
    // so 80 is used. With a length of 100 the distance is 143.4 + 60 = 203.4.
    const double size = _cuboid.height / 9.0 > _cuboid.width / 16.0 ? _cuboid.height : _cuboid.width;
    const double distance = size / c_fitFactor + 0.6 * _pipeline->length(-1);
    cam->setPosition(QVector3D(float(-0.1 * distance), float(0.1 * distance), float(distance)));
    cam->setViewCenter(QVector3D(0.0F, 0.0F, 0.0F));
}
