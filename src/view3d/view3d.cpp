/*
 * Shows a 3D scene in a tile and turns mouse and touch input into camera moves and button clicks.
 * The constructor builds the scene tree; the window and its camera come with the first showing
 * where OpenGL is usable, and until then the camera functions return early. resetScene() drives
 * the rebuilding, and derived views join in through createItems() and resetCamera(). Input comes
 * from the window through eventFilter() into event(); one finger is turned into mouse events, two
 * fingers pan and zoom. A left click casts a ray, and the entities it hits are compared with the
 * buttons.
 */
#include "view3d/view3d.h"

#include "view3d/icontextureimage.h"
#include "view3d/pavrik3d.h"
#include "widgets/style.h"
#include "widgets/touchinputdata.h"

#include <Qt3DCore/QEntity>
#include <Qt3DCore/QTransform>
#include <Qt3DExtras/QForwardRenderer>
#include <Qt3DExtras/QPlaneMesh>
#include <Qt3DExtras/QTextureMaterial>
#include <Qt3DExtras/Qt3DWindow>
#include <Qt3DRender/QCamera>
#include <Qt3DRender/QCameraLens>
#include <Qt3DRender/QDirectionalLight>
#include <Qt3DRender/QRenderSettings>
#include <Qt3DRender/QScreenRayCaster>
#include <Qt3DRender/QTexture>
#include <Qt3DRender/QTextureImage>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QTouchDevice>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Resets that arrive right after construction (profile, material, piece)
// are bundled into one.
constexpr int c_resetDelay = 30;
// The buttons are placed once more after this, when Qt 3D has taken the new
// entities.
constexpr int c_buttonAdjustDelay = 30;
constexpr QColor c_lightColor{255, 255, 247};
// Scales rotating, panning and zooming alike: at 0.5 a drag over the whole width turns the camera
// by 80 degrees, not 160.
constexpr float c_cameraSpeed = 0.5F;
// A button is about 48 pixels high whatever the tile's height: at the
// buttons' distance the picture's height covers 165.7 units.
constexpr float c_buttonScale = 8000.0F;
// In scene units; holds until resetButtons() has seen a tile with a height.
constexpr float c_initialButtonSize = 10.0F;
// How far in front of the camera the buttons float.
constexpr float c_buttonDistance = 200.0F;
// A press that moves this far (Manhattan) or lasts longer is a drag, not a click.
constexpr int c_clickDistance = 30;
// Keeps the camera off the floor and off the skybox's walls.
constexpr float c_cameraMargin = 50.0F;
// Degrees of rotation for a drag over the whole height (times the aspect)
// and over the whole width.
constexpr float c_pitchPerHeight = 70.0F;
constexpr float c_yawPerWidth = 160.0F;
// One wheel notch (120) moves by 1/24 of the distance.
constexpr float c_wheelDivisor = 2880.0F;

struct Light
{
    const char *name;
    float intensity;
    // The way the light travels: (1, -1, -1) shines to the right, down and towards negative z.
    QVector3D direction;
};

// The names become object names and are not unique, so a search by name cannot tell the two rim
// lights apart.
const Light c_lights[] = {
    {"KeyLight", 0.5F, QVector3D(1.0F, -1.0F, -1.0F)},
    {"FillLight", 0.25F, QVector3D(-1.0F, 0.0F, -1.0F)},
    {"RimLight", 0.1F, QVector3D(1.0F, 0.0F, 1.0F)},
    {"RimLight", 0.1F, QVector3D(-1.0F, 0.0F, 1.0F)},
};

struct SkyboxPlane
{
    QString file;
    // In multiples of the background distance.
    float width;
    float height;
    // Already in scene units, unlike the width and height above.
    QVector3D translation;
    // A plane mesh lies flat and faces up. 90 degrees about x stand it upright facing positive z;
    // the turn about y then points it at the centre.
    float rotationX;
    float rotationY;
};

// The returned entity owns its mesh and material, and the material owns the texture. An image
// without a parent is adopted by the texture, so deleting the entity frees the lot.
Qt3DCore::QEntity *texturedPlane(Qt3DCore::QEntity *parent, Qt3DRender::QAbstractTextureImage *image, float width,
                                 float height)
{
    auto *entity = new Qt3DCore::QEntity(parent);
    auto *mesh = new Qt3DExtras::QPlaneMesh(entity);
    mesh->setWidth(width);
    mesh->setHeight(height);
    auto *material = new Qt3DExtras::QTextureMaterial(entity);
    auto *texture = new Qt3DRender::QTexture2D(material);
    texture->addTextureImage(image);
    material->setTexture(texture);
    entity->addComponent(mesh);
    entity->addComponent(material);
    return entity;
}

} // namespace

// Apart from the scene root before a window takes it, the entity pointers own nothing: the nodes
// are deleted by their parents in the Qt 3D tree.
struct View3D::Impl
{
    Qt3DExtras::Qt3DWindow *_window = nullptr;
    // Owned here only while no window has taken it.
    Qt3DCore::QEntity *_sceneRoot = nullptr;
    Qt3DRender::QScreenRayCaster *_screenRayCaster = nullptr;
    Qt3DCore::QEntity *_itemRoot = nullptr;
    Qt3DCore::QEntity *_cameraRelativeItemRoot = nullptr;
    Qt3DCore::QEntity *_tableButton = nullptr;
    Qt3DCore::QEntity *_zoomFitButton = nullptr;
    Qt3DCore::QEntity *_maximizeButton = nullptr;
    Qt3DCore::QEntity *_lights = nullptr;
    Qt3DCore::QEntity *_background = nullptr;
    bool _touchScreen = false;
    QPointF _lastMousePosition;
    QPointF _mousePressPosition;
    // The buttons held at the last press or move. A release needs them, as its own buttons() no
    // longer lists the one let go.
    Qt::MouseButtons _mouseButtons = Qt::NoButton;
    // The press event's own time stamp (ms); -1 when there is none.
    qint64 _mousePressTime = -1;
    TouchInputData _touchInputData;
    // The press made from a first finger, held back until it is clear that no second finger
    // follows.
    std::unique_ptr<QMouseEvent> _pendingMousePress;
    // The time stamp of the touch event being handled, for the mouse events made from it.
    ulong _touchTimestamp = 0;
    float _buttonSize = c_initialButtonSize;
    // Kept here and not in the button, because the buttons are thrown away and rebuilt.
    bool _bendTableToggled = false;
    bool _zeroHeightReported = false;
    QTimer _resetTimer;
};

View3D::View3D(QWidget *parent)
    : TiledViewWidget(parent)
    , _impl(std::make_unique<Impl>())
{
    _impl->_sceneRoot = new Qt3DCore::QEntity;
    _impl->_sceneRoot->setObjectName(QStringLiteral("sceneRoot"));
    _impl->_screenRayCaster = new Qt3DRender::QScreenRayCaster(_impl->_sceneRoot);
    // A cast runs only when a click triggers it, not with every frame.
    _impl->_screenRayCaster->setRunMode(Qt3DRender::QAbstractRayCaster::SingleShot);
    _impl->_sceneRoot->addComponent(_impl->_screenRayCaster);
    connect(_impl->_screenRayCaster, &Qt3DRender::QScreenRayCaster::hitsChanged, this,
            &View3D::handleScreenRayCasterHits);
    _impl->_itemRoot = new Qt3DCore::QEntity(_impl->_sceneRoot);
    _impl->_itemRoot->setObjectName(QStringLiteral("itemRoot"));
    // Kept apart from the items, so that one transform on this root can carry all the buttons
    // along with the camera.
    _impl->_cameraRelativeItemRoot = new Qt3DCore::QEntity(_impl->_sceneRoot);
    _impl->_cameraRelativeItemRoot->setObjectName(QStringLiteral("cameraRelativeItemRoot"));

    // Only a touch screen present now makes the view take touches (and
    // leave the mouse events that come with them).
    const QList<const QTouchDevice *> devices = QTouchDevice::devices();
    for (const QTouchDevice *device : devices) {
        if (device->type() == QTouchDevice::TouchScreen)
            _impl->_touchScreen = true;
    }

    auto *layout = new QHBoxLayout(this);
    // The window's events are used with their positions unchanged as the tile's own, so the
    // container has to cover the tile without margins.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    _impl->_resetTimer.setSingleShot(true);
    _impl->_resetTimer.setInterval(c_resetDelay);
    connect(&_impl->_resetTimer, &QTimer::timeout, this, &View3D::resetScene);
    // A direct resetScene() would not reach a derived class's createItems() or resetCamera() here,
    // as virtual calls stay in this class during construction.
    _impl->_resetTimer.start();
}

void View3D::paintEvent(QPaintEvent *event)
{
    // The tiled view's style would give the tile its own background; until
    // the window covers it, the tile shows the black of the 3D scene.
    Q_UNUSED(event)
    QPainter(this).fillRect(rect(), Style::BLACK);
}

void View3D::showEvent(QShowEvent *event)
{
    TiledViewWidget::showEvent(event);
    if (!_impl->_window && canDraw())
        createWindow();
    // resetButtons() does nothing while the tile is hidden, so a change of place or size made then
    // is caught up here.
    resetButtons();
}

void View3D::resizeEvent(QResizeEvent *event)
{
    TiledViewWidget::resizeEvent(event);
    // The button size depends on the height alone. A new width changes the camera's aspect ratio,
    // and that signal moves the buttons without rebuilding them.
    if (event->size().height() != event->oldSize().height())
        resetButtons();
}

// The window is made at the tile's first showing: Qt 3D takes charge of a
// window's scene (and frees it) only once the window has been shown.
void View3D::createWindow()
{
    _impl->_window = new Qt3DExtras::Qt3DWindow;
    _impl->_window->defaultFrameGraph()->setClearColor(Style::BLACK);
    // Frames are drawn only when something asks for them, which is why requestFrame() follows
    // changes to the scene.
    _impl->_window->renderSettings()->setRenderPolicy(Qt3DRender::QRenderSettings::OnDemand);
    // c_buttonScale rests on the 45 degrees: at 200 units the picture's height covers 2 * 200 *
    // tan(22.5°) = 165.7. Another angle would change the buttons' size on the screen. The near
    // plane must stay closer than the buttons' distance.
    _impl->_window->camera()->lens()->setPerspectiveProjection(45.0F, 16.0F / 9.0F, 10.0F, 20000.0F);
    _impl->_window->setRootEntity(_impl->_sceneRoot);
    // Input goes to the embedded window, not to this widget; without the filter the mouse and
    // touch handlers below would not see it.
    _impl->_window->installEventFilter(this);
    Qt3DRender::QCamera *cam = _impl->_window->camera();
    // These three connections keep the buttons in their corner whenever the camera is moved, also
    // by a derived view's resetCamera().
    connect(cam, &Qt3DRender::QCamera::aspectRatioChanged, this, &View3D::adjustCameraRelativeItemsPosition);
    connect(cam, &Qt3DRender::QCamera::viewCenterChanged, this, &View3D::adjustCameraRelativeItemsPosition);
    connect(cam, &Qt3DRender::QCamera::positionChanged, this, &View3D::adjustCameraRelativeItemsPosition);
    QWidget *container = QWidget::createWindowContainer(_impl->_window, this);
    container->setObjectName(QStringLiteral("windowContainer"));
    container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    container->setMinimumSize(200, 100);
    if (_impl->_touchScreen)
        container->setAttribute(Qt::WA_AcceptTouchEvents);
    layout()->addWidget(container);
    container->show();
    // A reset that ran before the first showing had no camera to place.
    resetCamera();
}

View3D::~View3D()
{
    // The window (owned by its container) deletes a scene root it was given.
    if (!_impl->_window)
        delete _impl->_sceneRoot;
}

// The static's initialiser runs at the first call only; all views share its answer for the rest of
// the run.
bool View3D::canDraw()
{
    // The offscreen platform may reach a display's OpenGL, but nothing it
    // draws is seen: its tiles stay plain.
    static const bool drawable = [] {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            return false;
        QOpenGLContext context;
        return context.create() && context.isValid();
    }();
    return drawable;
}

Qt3DExtras::Qt3DWindow *View3D::view() const
{
    return _impl->_window;
}

// Null until createWindow() has run, and for good where canDraw() is false, so callers must test
// it.
Qt3DRender::QCamera *View3D::camera() const
{
    return _impl->_window ? _impl->_window->camera() : nullptr;
}

Qt3DCore::QEntity *View3D::sceneRoot() const
{
    return _impl->_sceneRoot;
}

Qt3DCore::QEntity *View3D::itemRoot() const
{
    return _impl->_itemRoot;
}

Qt3DCore::QEntity *View3D::lights() const
{
    return _impl->_lights;
}

Qt3DCore::QEntity *View3D::background() const
{
    return _impl->_background;
}

// Null as long as there is no camera, which also stops resetButtons() and
// adjustCameraRelativeItemsPosition(). A root that has been moved elsewhere in the tree is brought
// back under the scene root.
Qt3DCore::QEntity *View3D::cameraRelativeItemRoot() const
{
    Qt3DCore::QEntity *root = _impl->_cameraRelativeItemRoot;
    if (!_impl->_sceneRoot || !camera() || !root)
        return nullptr;
    if (root->parentNode() != _impl->_sceneRoot)
        root->setParent(_impl->_sceneRoot);
    return root;
}

Qt3DCore::QEntity *View3D::tableButton() const
{
    return _impl->_tableButton;
}

Qt3DCore::QEntity *View3D::zoomFitButton() const
{
    return _impl->_zoomFitButton;
}

Qt3DCore::QEntity *View3D::maximizeButton() const
{
    return _impl->_maximizeButton;
}

float View3D::buttonSize() const
{
    return _impl->_buttonSize;
}

bool View3D::bendTableToggled() const
{
    return _impl->_bendTableToggled;
}

void View3D::resetScene()
{
    // While the first delay runs, a call only starts it again: with calls 10 and 35 ms after
    // construction, the scene is built at 65 ms. The single-shot timer is inactive by the time it
    // calls this method, so the work is done then, and later calls work at once.
    if (_impl->_resetTimer.isActive()) {
        _impl->_resetTimer.start();
        return;
    }
    // Keeps a half-built scene out of the picture until everything is in place.
    _impl->_sceneRoot->setEnabled(false);
    createBackground();
    createLights();
    // Must come before resetCamera(), because a derived view may compute its camera position from
    // the items just made.
    createItems();
    resetCamera();
    resetButtons();
    _impl->_sceneRoot->setEnabled(true);
    requestFrame();
}

// The viewpoint for views without their own. The zoom fit button calls this too, so an override
// also decides what that button does.
void View3D::resetCamera()
{
    Qt3DRender::QCamera *cam = camera();
    if (!cam)
        return;
    const QVector3D position(500.0F, 500.0F, 1000.0F);
    const QVector3D center(0.0F, 0.0F, 0.0F);
    if (cam->position() != position)
        cam->setPosition(position);
    if (cam->viewCenter() != center)
        cam->setViewCenter(center);
}

void View3D::setGridPosition(const TiledViewWidget::GridPosition &position)
{
    TiledViewWidget::setGridPosition(position);
    // The place in the grid decides whether the table button is enabled.
    resetButtons();
}

void View3D::setMaximized(bool maximized)
{
    TiledViewWidget::setMaximized(maximized);
    // The state changes the buttons' offsets and the last icon, so the base class must have stored
    // it before they are rebuilt.
    resetButtons();
}

void View3D::createBackground()
{
    // Built once and kept through later resets. The distance and the floor level are read only
    // that first time, so a later change to them does not move the walls.
    if (_impl->_background) {
        if (_impl->_background->parentNode() != _impl->_sceneRoot)
            _impl->_background->setParent(_impl->_sceneRoot);
        return;
    }
    // The walls stand at plus and minus d, 2d wide and d high. With d = 1000 and a floor level of
    // -300, the box is 2000 by 2000 wide and, once raised by 200, reaches from y = -300 to 700.
    const float d = backgroundDistance();
    const QString wall = QStringLiteral("Skybox_Wand_%1.jpg");
    // Each wall faces the centre of the box; floor and ceiling are twice as deep.
    const SkyboxPlane planes[] = {
        {wall.arg(1), 2.0F, 1.0F, QVector3D(0.0F, 0.0F, -d), 90.0F, 0.0F},
        {wall.arg(2), 2.0F, 1.0F, QVector3D(d, 0.0F, 0.0F), 90.0F, -90.0F},
        {wall.arg(3), 2.0F, 1.0F, QVector3D(0.0F, 0.0F, d), 90.0F, 180.0F},
        {wall.arg(4), 2.0F, 1.0F, QVector3D(-d, 0.0F, 0.0F), 90.0F, 90.0F},
        {QStringLiteral("Skybox_Boden.jpg"), 2.0F, 2.0F, QVector3D(0.0F, -d / 2.0F, 0.0F), 0.0F, 0.0F},
        {QStringLiteral("Skybox_Decke.jpg"), 2.0F, 2.0F, QVector3D(0.0F, d / 2.0F, 0.0F), 180.0F, 0.0F},
    };
    _impl->_background = new Qt3DCore::QEntity(_impl->_sceneRoot);
    _impl->_background->setObjectName(QStringLiteral("background"));
    for (const SkyboxPlane &plane : planes) {
        auto *image = new Qt3DRender::QTextureImage;
        image->setSource(assetUrl(plane.file));
        // QTextureImage flips pictures vertically by default; without this line they would come
        // out the other way up.
        image->setMirrored(false);
        Qt3DCore::QEntity *entity = texturedPlane(_impl->_background, image, plane.width * d, plane.height * d);
        entity->setObjectName(plane.file);
        auto *transform = new Qt3DCore::QTransform(entity);
        transform->setTranslation(plane.translation);
        transform->setRotationX(plane.rotationX);
        transform->setRotationY(plane.rotationY);
        entity->addComponent(transform);
    }
    // The floor lies at the floor level, the ceiling one distance above.
    auto *transform = new Qt3DCore::QTransform(_impl->_background);
    transform->setTranslation(QVector3D(0.0F, floorLevelY() + d / 2.0F, 0.0F));
    _impl->_background->addComponent(transform);
}

void View3D::createLights()
{
    if (!_impl->_sceneRoot)
        return;
    // Like the background, the lights outlive a reset and are only put back under the scene root
    // if they have left it.
    if (_impl->_lights) {
        if (_impl->_lights->parentNode() != _impl->_sceneRoot)
            _impl->_lights->setParent(_impl->_sceneRoot);
        return;
    }
    _impl->_lights = new Qt3DCore::QEntity(_impl->_sceneRoot);
    _impl->_lights->setObjectName(QStringLiteral("lights"));
    for (const Light &light : c_lights) {
        auto *entity = new Qt3DCore::QEntity(_impl->_lights);
        entity->setObjectName(QLatin1String(light.name));
        auto *component = new Qt3DRender::QDirectionalLight(entity);
        component->setColor(c_lightColor);
        component->setIntensity(light.intensity);
        component->setWorldDirection(light.direction);
        entity->addComponent(component);
    }
}

// Throws the three buttons away and makes new ones, since size, offsets, icons and the table
// button's state can all have changed. Does nothing while the tile is hidden or has no camera;
// showEvent() calls it again.
void View3D::resetButtons()
{
    Qt3DCore::QEntity *root = cameraRelativeItemRoot();
    if (!isVisible() || !root)
        return;
    root->setEnabled(false);
    for (Qt3DCore::QEntity *button : {_impl->_tableButton, _impl->_zoomFitButton, _impl->_maximizeButton}) {
        if (button) {
            // Until it is gone, a ray must not find it.
            button->setEnabled(false);
            // Deleted later, not here, so that code still handling a hit on a button does not lose
            // the entity under its hands.
            button->deleteLater();
        }
    }

    if (height() > 0) {
        // Example: a height of 600 gives 13.3, rounded to 13 and raised to 14, about 51 pixels on
        // the screen; a height of 1000 gives 8, about 48 pixels. Even sizes keep half a button a
        // whole number.
        auto size = int(std::lround(c_buttonScale / float(height())));
        if (size % 2 != 0)
            ++size;
        _impl->_buttonSize = float(size);
    } else if (!_impl->_zeroHeightReported) {
        // A tile squeezed to nothing: the buttons keep their last size.
        _impl->_zeroHeightReported = true;
        qCWarning(lcView3d) << "A 3D view without height keeps its buttons at size" << _impl->_buttonSize;
    }

    const GridPosition position = gridPosition();
    // maxColumn is used as a count: with two columns, the right one is column 1.
    const bool topRight = position.row == 0 && position.column == position.maxColumn - 1;
    // Only the top right tile, or a maximised one, borders on the table.
    const bool tableEnabled = topRight || maximized();
    // One button and a gap of a tenth: size 14 gives 15.4. The offsets are negative because the
    // buttons run down from the root, which sits in the upper corner.
    const float step = _impl->_buttonSize / 10.0F + _impl->_buttonSize;
    const float zoomFitY = maximized() ? -step : 0.0F;
    const float maximizeY = maximized() ? -2.0F * step : -step;

    // The first button made owns the mesh and the others borrow it, so the three have to be
    // deleted together, as happens above.
    Qt3DExtras::QPlaneMesh *mesh = nullptr;
    const auto makeButton = [&](const QString &name, Icon::Name icon, float y) {
        auto *button = new Qt3DCore::QEntity(root);
        button->setObjectName(name);
        if (!mesh) {
            mesh = new Qt3DExtras::QPlaneMesh(button);
            mesh->setWidth(_impl->_buttonSize);
            mesh->setHeight(_impl->_buttonSize);
        }
        auto *material = new Qt3DExtras::QTextureMaterial(button);
        auto *texture = new Qt3DRender::QTexture2D(material);
        texture->addTextureImage(new IconTextureImage(icon, texture));
        material->setTexture(texture);
        auto *transform = new Qt3DCore::QTransform(button);
        // Stands the flat plane up to face positive z, the direction that the root's rotation
        // later turns towards the camera.
        transform->setRotationX(90.0F);
        transform->setTranslation(QVector3D(0.0F, y, 0.0F));
        button->addComponent(mesh);
        button->addComponent(material);
        button->addComponent(transform);
        return button;
    };
    _impl->_tableButton = makeButton(QStringLiteral("_tableButton"),
                                     _impl->_bendTableToggled ? Icon::NavigateRight : Icon::NavigateLeft, 0.0F);
    // A disabled button still exists but is not drawn, and handleScreenRayCasterHits() passes over
    // it.
    _impl->_tableButton->setEnabled(tableEnabled);
    _impl->_zoomFitButton = makeButton(QStringLiteral("_zoomFitButton"), Icon::ZoomFit, zoomFitY);
    _impl->_maximizeButton = makeButton(QStringLiteral("_maximizeButton"),
                                        maximized() ? Icon::fullscreen_exit : Icon::fullscreen_enter, maximizeY);

    root->setEnabled(true);
    adjustCameraRelativeItemsPosition();
    QTimer::singleShot(c_buttonAdjustDelay, this, &View3D::adjustCameraRelativeItemsPosition);
}

// Places the buttons' root in the upper right corner of the picture, at a fixed distance in front
// of the camera, from the camera's current position, direction and lens.
void View3D::adjustCameraRelativeItemsPosition()
{
    Qt3DRender::QCamera *cam = camera();
    Qt3DCore::QEntity *root = cameraRelativeItemRoot();
    if (!cam || !root)
        return;
    const QVector3D v = cam->viewVector().normalized();
    const QVector3D right = QVector3D::normal(v, cam->upVector());
    // Taken from the other two axes, because the camera's own up vector need not be at right
    // angles to the view.
    const QVector3D up = QVector3D::normal(right, v);
    const float t = std::tan(qDegreesToRadians(cam->fieldOfView() / 2.0F));
    const float half = _impl->_buttonSize / 2.0F;
    // Half the picture less half a button, so that a button at offset 0 touches the edges. With 45
    // degrees, 16:9 and size 14, this gives 82.8 - 7 = 75.8 up and 147.3 - 7 = 140.3 to the right.
    const float vertical = c_buttonDistance * t - half;
    const float horizontal = cam->aspectRatio() * c_buttonDistance * t - half;

    QVector<Qt3DCore::QTransform *> transforms = root->componentsOfType<Qt3DCore::QTransform>();
    // Made at the first call and reused afterwards; the root, unlike its buttons, stays through a
    // reset.
    if (transforms.isEmpty()) {
        auto *transform = new Qt3DCore::QTransform(root);
        root->addComponent(transform);
        transforms.append(transform);
    }
    const QVector3D translation = cam->position() + c_buttonDistance * v + horizontal * right + vertical * up;
    // The button faces look back at the camera.
    const QQuaternion rotation = QQuaternion::fromDirection(-v, up);
    for (Qt3DCore::QTransform *transform : qAsConst(transforms)) {
        transform->setTranslation(translation);
        transform->setRotation(rotation);
    }
    requestFrame();
}

void View3D::handleScreenRayCasterHits(Qt3DRender::QAbstractRayCaster::Hits hits)
{
    // Entities other than the buttons are passed over, so a button is found even if the ray hits
    // other things too. The first button found ends the search, and one click does one thing.
    for (const Qt3DRender::QRayCasterHit &hit : qAsConst(hits)) {
        // A button switched off is not there for the operator.
        Qt3DCore::QEntity *entity = hit.entity();
        if (!entity || !entity->isEnabled())
            continue;
        if (entity == _impl->_tableButton) {
            const bool toggled = !_impl->_bendTableToggled;
            // Listeners get the new state before it is stored. If one of them has the buttons
            // rebuilt, the next call still corrects the icon, as it works on the table button that
            // exists by then.
            emit showBendTableToggled(toggled);
            setBendTableToggled(toggled);
            return;
        }
        if (entity == _impl->_zoomFitButton) {
            resetCamera();
            return;
        }
        if (entity == _impl->_maximizeButton) {
            emit maximizeViewRequested(this);
            return;
        }
    }
}

// Emits nothing, so code outside can bring the button in line without starting a round of signals.
// Without a button the state is still kept, and resetButtons() picks the icon from it.
void View3D::setBendTableToggled(bool checked)
{
    _impl->_bendTableToggled = checked;
    if (!_impl->_tableButton)
        return;
    const auto materials = _impl->_tableButton->componentsOfType<Qt3DExtras::QTextureMaterial>();
    for (Qt3DExtras::QTextureMaterial *material : materials) {
        const QVector<Qt3DRender::QAbstractTextureImage *> images =
            material->texture() ? material->texture()->textureImages()
                                : QVector<Qt3DRender::QAbstractTextureImage *>();
        // value(0) gives null for an empty list, so a texture without a picture is skipped.
        if (auto *image = qobject_cast<IconTextureImage *>(images.value(0)))
            image->setIcon(checked ? Icon::NavigateRight : Icon::NavigateLeft);
    }
    requestFrame();
}

void View3D::rotateCamera(QPointF mousePositionDelta)
{
    Qt3DRender::QCamera *cam = camera();
    if (!cam || height() <= 0 || width() <= 0)
        return;
    const auto h = float(height());
    const auto w = float(width());
    // In a tile of 1600 by 900, dragging 90 pixels down gives -0.1 * 1.78 * 70 * 0.5 = -6.2
    // degrees, and 160 pixels to the right give a yaw of -8.
    const float pitch = -(float(mousePositionDelta.y()) / h) * (w / h) * c_pitchPerHeight * c_cameraSpeed;
    const QVector3D pitchAxis = QVector3D::normal(cam->viewVector(), cam->upVector());
    const float yaw = -(float(mousePositionDelta.x()) / w) * c_yawPerWidth * c_cameraSpeed;
    const QVector3D yawAxis = cam->upVector().normalized();
    const QVector3D center = cam->viewCenter();
    // The right factor acts first: yaw, then pitch. Both turn about the view centre, so the camera
    // keeps its distance to it.
    const QMatrix4x4 rotation = Qt3DCore::QTransform::rotateAround(center, pitch, pitchAxis)
                                * Qt3DCore::QTransform::rotateAround(center, yaw, yawAxis);
    // Only the position moves; the up vector is left alone, so the picture does not tilt sideways.
    cam->setPosition(rotation.map(cam->position()));
    restrictCameraPosition();
}

void View3D::panCamera(QPointF mousePositionDelta)
{
    Qt3DRender::QCamera *cam = camera();
    if (!cam || height() <= 0 || width() <= 0)
        return;
    const QVector3D v = cam->viewVector();
    const QVector3D up = cam->upVector();
    // Scaling by the distance keeps the feel the same near and far: a drag over a tenth of the
    // height moves the camera by 50 units at distance 1000, and by 5 at distance 100.
    const float distance = v.length();
    const float dy = float(mousePositionDelta.y()) / float(height()) * distance;
    const float dx = float(mousePositionDelta.x()) / float(width()) * distance;
    const QVector3D upward = QVector3D::normal(QVector3D::normal(v, up), v);
    const QVector3D leftward = QVector3D::normal(up, v);
    // The scene follows the finger: the camera and its view centre move the other way.
    cam->translateWorld((dy * upward + dx * leftward) * c_cameraSpeed, Qt3DRender::QCamera::TranslateViewCenter);
    restrictCameraPosition();
}

// A positive fraction moves towards the view centre, a negative one away. The step is a share of
// the remaining distance: 0.1 at distance 1000 moves 50 units, and the steps shrink on the way in.
void View3D::zoomCamera(float distanceFraction)
{
    Qt3DRender::QCamera *cam = camera();
    if (!cam)
        return;
    // Close to the centre only a large step still moves; zoom fit brings it back.
    if (cam->viewVector().length() <= 1.0F && distanceFraction < 1.0F)
        return;
    cam->translateWorld(cam->viewVector() * distanceFraction * c_cameraSpeed,
                        Qt3DRender::QCamera::DontTranslateViewCenter);
    restrictCameraPosition();
}

void View3D::restrictCameraPosition()
{
    Qt3DRender::QCamera *cam = camera();
    if (!cam)
        return;
    QVector3D position = cam->position();
    position.setY(std::max(position.y(), floorLevelY() + c_cameraMargin));
    // A ball around the origin: with a background distance of 1000 the camera stays within 950. A
    // position outside is pulled straight back towards the origin.
    const float limit = backgroundDistance() - c_cameraMargin;
    if (position.length() > limit)
        position = position.normalized() * limit;
    // Only the position is limited; the view centre stays where the move left it.
    cam->setPosition(position);
}

void View3D::requestFrame()
{
    if (_impl->_window)
        _impl->_window->requestUpdate();
}

void View3D::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    _impl->_mousePressPosition = QPointF();
    _impl->_lastMousePosition = QPointF();
    // Stays at -1 for buttons other than left and right, so their release does not count as a
    // click.
    _impl->_mousePressTime = -1;
    _impl->_mouseButtons = Qt::NoButton;
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        _impl->_mousePressPosition = event->localPos();
        _impl->_lastMousePosition = event->localPos();
        // The event's own time, not the clock's: a press and release queued
        // behind a long frame are still judged by when the operator made them.
        _impl->_mousePressTime = qint64(event->timestamp());
        _impl->_mouseButtons = event->buttons();
    }
}

void View3D::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    _impl->_mouseButtons = event->buttons();
    // Measured from the previous event, not from the press, because each step is added to a camera
    // that has already moved.
    const QPointF delta = event->localPos() - _impl->_lastMousePosition;
    if (event->buttons() & Qt::LeftButton) {
        rotateCamera(delta);
        _impl->_lastMousePosition = event->localPos();
    } else if (event->buttons() & Qt::RightButton) {
        panCamera(delta);
        _impl->_lastMousePosition = event->localPos();
    }
}

// A left click does nothing itself: it triggers the ray caster, and handleScreenRayCasterHits()
// gets the result through a signal.
void View3D::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const qint64 held = qint64(event->timestamp()) - _impl->_mousePressTime;
    // Only the end point is compared with the press: 20 pixels across and 9 down make 29 and still
    // click, 20 and 10 make 30 and do not.
    const bool click = _impl->_mousePressTime > 0 && held <= Style::CLICK_INTERVAL
                       && (event->localPos() - _impl->_mousePressPosition).manhattanLength() < c_clickDistance;
    if (!click)
        return;
    // With both buttons held the right one wins here, while in a move the left one does.
    if (_impl->_mouseButtons & Qt::RightButton)
        emit rightClicked();
    else if (_impl->_mouseButtons & Qt::LeftButton)
        _impl->_screenRayCaster->trigger(event->localPos().toPoint());
}

void View3D::wheelEvent(QWheelEvent *event)
{
    if (_impl->_touchScreen)
        return;
    event->accept();
    // A positive delta moves the camera away: 120 gives -1/24, which zoomCamera() halves with its
    // speed factor, so at distance 960 the step is 20 units.
    zoomCamera(-float(event->angleDelta().y()) / c_wheelDivisor);
}

bool View3D::touchEvent(QTouchEvent *event)
{
    event->accept();
    TouchInputData &touch = _impl->_touchInputData;
    if (event->type() == QEvent::TouchBegin)
        touch.reset();
    // Taken before the update, so that a change in the number of fingers can be seen below.
    const int countBefore = touch.touchPointCount();
    touch.update(event);
    const int count = touch.touchPointCount();
    if (count < 2) {
        if (touch.state() != TouchInputData::Begin && count != countBefore) {
            // A finger of a two-finger gesture was lifted: the other one
            // neither rotates nor clicks.
            _impl->_pendingMousePress.reset();
            touch.reset();
        } else {
            synthesizeMouseEventFromTouch();
        }
    } else {
        // A second finger has come down, so the first one's waiting press must not turn into a
        // click.
        _impl->_pendingMousePress.reset();
        touchTriggered();
    }
    return true;
}

// A short two-finger tap stands for a right click. While two fingers move, panning and zooming are
// applied together from the same event.
void View3D::touchTriggered()
{
    const TouchInputData &touch = _impl->_touchInputData;
    const qint64 elapsed = touch.timeElapsedSinceStart();
    if (touch.state() == TouchInputData::End && touch.touchPointCount() == 2 && elapsed > 0
        && elapsed < Style::CLICK_INTERVAL) {
        emit rightClicked();
    } else if (touch.state() == TouchInputData::Update && touch.touchPointCount() == 2) {
        panCamera(touch.posDelta());
        // A scale of 1 leaves the distance as it is; 1.1 passes 0.1 and moves closer, 0.9 moves
        // away.
        zoomCamera(float(touch.scale() - 1.0));
    }
}

void View3D::synthesizeMouseEventFromTouch()
{
    // Stands for every state other than Begin and Update.
    QEvent::Type type = QEvent::MouseButtonRelease;
    if (_impl->_touchInputData.state() == TouchInputData::Begin)
        type = QEvent::MouseButtonPress;
    else if (_impl->_touchInputData.state() == TouchInputData::Update)
        type = QEvent::MouseMove;
    const QPointF position = _impl->_touchInputData.pos();
    auto mouse = std::make_unique<QMouseEvent>(type, position, position, mapToGlobal(position.toPoint()),
                                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The click rule reads the touch's time, as it reads a mouse event's.
    mouse->setTimestamp(_impl->_touchTimestamp);
    if (type == QEvent::MouseButtonPress) {
        // The next move or release delivers it, or a second finger discards it in touchEvent(). It
        // keeps the time at which the finger came down, so the wait does not shorten the measured
        // click.
        _impl->_pendingMousePress = std::move(mouse);
        return;
    }
    if (_impl->_pendingMousePress) {
        // Moved out before it is sent, so the member is already empty while the handlers run and
        // the press goes out only once.
        const std::unique_ptr<QMouseEvent> press = std::move(_impl->_pendingMousePress);
        event(press.get());
    }
    // Sent straight to event(), past eventFilter(), which would swallow mouse events when there is
    // a touch screen.
    event(mouse.get());
}

bool View3D::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        event->accept();
        // Without a touch screen, touches are accepted and dropped, so nothing else reacts to
        // them.
        if (!_impl->_touchScreen)
            return true;
        // Must be set before touchEvent(), since synthesizeMouseEventFromTouch() stamps its events
        // with it.
        _impl->_touchTimestamp = static_cast<QTouchEvent *>(event)->timestamp();
        return touchEvent(static_cast<QTouchEvent *>(event));
    case QEvent::Gesture:
        event->accept();
        return true;
    default:
        return TiledViewWidget::event(event);
    }
}

bool View3D::eventFilter(QObject *watched, QEvent *event)
{
    // Events of other watched objects belong to the base class.
    if (!_impl->_window || watched != _impl->_window)
        return TiledViewWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        event->accept();
        // With a touch screen the view makes its own mouse events from touches.
        if (_impl->_touchScreen)
            return true;
        // The parameter hides the method's name, hence this->. A true result keeps the window from
        // handling the event as well.
        return this->event(event);
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        event->accept();
        return this->event(event);
    default:
        return TiledViewWidget::eventFilter(watched, event);
    }
}
