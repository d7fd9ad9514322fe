#include "testsupport/testenvironment.h"
#include "view3d/icontextureimage.h"
#include "view3d/view3d.h"
#include "widgets/style.h"
#include "widgets/tiledview.h"

#include <Qt3DCore/QTransform>
#include <Qt3DExtras/QCuboidMesh>
#include <Qt3DExtras/QPhongMaterial>
#include <Qt3DExtras/QPlaneMesh>
#include <Qt3DExtras/QTextureMaterial>
#include <Qt3DRender/QScreenRayCaster>
#include <Qt3DRender/QTexture>

#include <QtMath>
#include <QtTest>

#include <cmath>

// The base of the 3D tiles on a real display, driven through the window the
// way the operator does: the buttons drawn in the scene and found by the ray
// caster, the click rule, camera moves and limits, and touch gestures.

namespace {

// The smallest concrete tile: one cube at the origin.
class CubeView : public View3D
{
public:
    using View3D::View3D;

protected:
    void createItems() override
    {
        delete _cube;
        _cube = new Qt3DCore::QEntity(itemRoot());
        auto *mesh = new Qt3DExtras::QCuboidMesh(_cube);
        mesh->setXExtent(200.0F);
        mesh->setYExtent(200.0F);
        mesh->setZExtent(200.0F);
        _cube->addComponent(mesh);
        _cube->addComponent(new Qt3DExtras::QPhongMaterial(_cube));
    }

private:
    QPointer<Qt3DCore::QEntity> _cube;
};

Qt3DCore::QTransform *transformOf(Qt3DCore::QEntity *entity)
{
    const auto transforms = entity->componentsOfType<Qt3DCore::QTransform>();
    return transforms.isEmpty() ? nullptr : transforms.constFirst();
}

Icon::Name iconOf(Qt3DCore::QEntity *button)
{
    const auto materials = button->componentsOfType<Qt3DExtras::QTextureMaterial>();
    auto *image = qobject_cast<IconTextureImage *>(materials.value(0)->texture()->textureImages().value(0));
    return image ? image->icon() : Icon::NoIcon;
}

// Where the camera shows the button's centre, in window pixels.
QPointF projected(View3D *view, Qt3DCore::QEntity *button)
{
    const QVector3D world =
        transformOf(view->cameraRelativeItemRoot())->matrix().map(transformOf(button)->translation());
    const QVector3D ndc = (view->camera()->projectionMatrix() * view->camera()->viewMatrix()).map(world);
    const QSize size = view->view()->size();
    return QPointF((ndc.x() + 1.0F) / 2.0F * size.width(), (1.0F - ndc.y()) / 2.0F * size.height());
}

// Where a button belongs: the top right corner of the picture, `slot`
// buttons (and their gaps of a tenth) below it.
QPointF corner(View3D *view, int slot)
{
    const QSize size = view->view()->size();
    const double pixelsPerUnit = size.height() / (2.0 * 200.0 * std::tan(qDegreesToRadians(22.5)));
    const double half = view->buttonSize() / 2.0 * pixelsPerUnit;
    return QPointF(size.width() - half, half + slot * 1.1 * view->buttonSize() * pixelsPerUnit);
}

void tap(View3D *view, Qt3DCore::QEntity *button)
{
    QTest::mouseClick(view->view(), Qt::LeftButton, Qt::NoModifier, projected(view, button).toPoint());
}

// A mouse event with its own time stamp, straight to the window.
void send(QWindow *window, QEvent::Type type, const QPointF &position, Qt::MouseButton button,
          Qt::MouseButtons buttons, ulong timestamp)
{
    QMouseEvent event(type, position, position, window->mapToGlobal(position.toPoint()), button, buttons,
                      Qt::NoModifier);
    event.setTimestamp(timestamp);
    QCoreApplication::sendEvent(window, &event);
}

void wheel(QWindow *window, int delta)
{
    const QPointF position(window->width() / 2.0, window->height() / 2.0);
    QWheelEvent event(position, window->mapToGlobal(position.toPoint()), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &event);
}

float distanceToCenter(const Qt3DRender::QCamera *camera)
{
    return camera->viewVector().length();
}

// The buttons are made, and the window has taken the tile's size: the camera
// learns the new aspect only from the window's resize event, which comes
// later than the new size.
bool settled(View3D *view)
{
    return QTest::qWaitFor([view] {
        const QSize size = view->view()->size();
        return view->tableButton() && size == view->size()
               && qAbs(view->camera()->aspectRatio() - float(size.width()) / float(size.height())) < 1e-4F;
    });
}

bool showAndWait(View3D *view)
{
    view->show();
    return QTest::qWaitForWindowExposed(view) && view->view() && QTest::qWaitForWindowExposed(view->view())
           && settled(view);
}

// Two tiles side by side: the first on the left, the second the top right
// one; each one's table toggle reaches the other, as in the sequence tab.
struct Tiles
{
    Tiles()
    {
        tiles.addWidget(left);
        tiles.addWidget(right);
        for (View3D *tile : {left, right}) {
            QObject::connect(tile, &View3D::maximizeViewRequested, &tiles,
                             [this](TiledViewWidget *widget) { tiles.toggleMaximized(widget); });
        }
        QObject::connect(left, &View3D::showBendTableToggled, right, &View3D::setBendTableToggled);
        QObject::connect(right, &View3D::showBendTableToggled, left, &View3D::setBendTableToggled);
        tiles.resize(1204, 540);
    }

    bool show()
    {
        tiles.show();
        return QTest::qWaitForWindowExposed(&tiles) && showAndWait(left) && showAndWait(right);
    }

    TiledView tiles;
    CubeView *left = new CubeView;
    CubeView *right = new CubeView;
};

} // namespace

class tst_View3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buttonSizeFollowsTheHeight_data();
    void buttonSizeFollowsTheHeight();
    void zeroHeight();
    void buttonLayout_data();
    void buttonLayout();
    void tapsReachTheButtons();
    void clickRule_data();
    void clickRule();
    void dragAndWheelMoveTheCamera();
    void cameraStaysInTheBox();
    // Last: from here on the system has a touch screen.
    void touchGestures();
};

void tst_View3D::initTestCase()
{
    testsupport::isolateStandardPaths();
    QVERIFY2(View3D::canDraw(), "no OpenGL: run under a display with OpenGL (xvfb-run)");
}

void tst_View3D::buttonSizeFollowsTheHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<float>("size");
    QTest::addRow("540: 14.8 rounds to odd 15") << 540 << 16.0F;
    QTest::addRow("500: exactly 16") << 500 << 16.0F;
    QTest::addRow("600: 13.3 rounds to odd 13") << 600 << 14.0F;
    QTest::addRow("800: exactly 10") << 800 << 10.0F;
}

void tst_View3D::buttonSizeFollowsTheHeight()
{
    QFETCH(int, height);
    QFETCH(float, size);
    CubeView view;
    view.resize(900, 300);
    QVERIFY(showAndWait(&view));
    view.resize(900, height);
    QTRY_COMPARE(view.buttonSize(), size);
    // The shared plane has that side.
    const auto meshes = view.tableButton()->componentsOfType<Qt3DExtras::QPlaneMesh>();
    QCOMPARE(meshes.size(), 1);
    QCOMPARE(meshes.first()->width(), size);
    QCOMPARE(view.zoomFitButton()->componentsOfType<Qt3DExtras::QPlaneMesh>().value(0), meshes.first());
}

void tst_View3D::zeroHeight()
{
    QWidget parent;
    parent.resize(600, 400);
    auto *view = new CubeView(&parent);
    view->setGeometry(0, 0, 600, 400);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QVERIFY(QTest::qWaitFor([view] { return view->tableButton() != nullptr; }));
    QCOMPARE(view->buttonSize(), 20.0F);
    const QVector3D position = view->camera()->position();

    // Squeezed to nothing, the tile keeps its buttons' size and says so once.
    QTest::ignoreMessage(QtWarningMsg, "A 3D view without height keeps its buttons at size 20");
    view->setGeometry(0, 0, 600, 0);
    view->resetButtons();
    QCOMPARE(view->buttonSize(), 20.0F);
    QVERIFY(view->tableButton());
    view->rotateCamera(QPointF(10, 10));
    view->panCamera(QPointF(10, 10));
    QCOMPARE(view->camera()->position(), position);

    view->setGeometry(0, 0, 600, 400);
    QCOMPARE(view->buttonSize(), 20.0F);
}

void tst_View3D::buttonLayout_data()
{
    QTest::addColumn<bool>("rightTile");
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<bool>("tableEnabled");
    QTest::addColumn<int>("zoomFitSlot");
    QTest::addColumn<int>("maximizeSlot");
    QTest::addColumn<int>("maximizeIcon");
    QTest::addRow("left tile") << false << false << false << 0 << 1 << int(Icon::fullscreen_enter);
    QTest::addRow("top right tile") << true << false << true << 0 << 1 << int(Icon::fullscreen_enter);
    QTest::addRow("left tile maximised") << false << true << true << 1 << 2 << int(Icon::fullscreen_exit);
}

void tst_View3D::buttonLayout()
{
    QFETCH(bool, rightTile);
    QFETCH(bool, maximized);
    QFETCH(bool, tableEnabled);
    QFETCH(int, zoomFitSlot);
    QFETCH(int, maximizeSlot);
    QFETCH(int, maximizeIcon);
    Tiles t;
    QVERIFY(t.show());
    View3D *view = rightTile ? t.right : t.left;
    if (maximized) {
        t.tiles.setMaximized(view);
        QVERIFY(view->maximized());
        QVERIFY(settled(view));
    }
    QCOMPARE(view->buttonSize(), 16.0F);
    QCOMPARE(view->tableButton()->isEnabled(), tableEnabled);
    QCOMPARE(iconOf(view->tableButton()), Icon::NavigateLeft);
    QCOMPARE(iconOf(view->zoomFitButton()), Icon::ZoomFit);
    QCOMPARE(int(iconOf(view->maximizeButton())), maximizeIcon);

    // Each is drawn in the top right corner of the picture, the next one
    // below the other, whatever the camera does.
    view->rotateCamera(QPointF(40, -25));
    view->zoomCamera(0.3F);
    const QVector<QPair<Qt3DCore::QEntity *, int>> placements = {
        {view->tableButton(), 0}, {view->zoomFitButton(), zoomFitSlot}, {view->maximizeButton(), maximizeSlot}};
    for (const auto &slot : placements) {
        const QPointF shown = projected(view, slot.first);
        const QPointF expected = corner(view, slot.second);
        QVERIFY2((shown - expected).manhattanLength() < 1.0,
                 qPrintable(QStringLiteral("%1 at %2, %3 instead of %4, %5")
                                .arg(slot.first->objectName())
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(expected.x())
                                .arg(expected.y())));
    }
}

void tst_View3D::tapsReachTheButtons()
{
    Tiles t;
    QVERIFY(t.show());
    QSignalSpy leftToggled(t.left, &View3D::showBendTableToggled);
    QSignalSpy rightToggled(t.right, &View3D::showBendTableToggled);

    // In the grid the left tile's table button is off: a tap on the corner
    // fits the camera instead.
    Qt3DRender::QCamera *camera = t.left->camera();
    t.left->rotateCamera(QPointF(100, 30));
    QVERIFY(camera->position() != QVector3D(500, 500, 1000));
    tap(t.left, t.left->zoomFitButton());
    QTRY_COMPARE(camera->position(), QVector3D(500, 500, 1000));
    QCOMPARE(camera->viewCenter(), QVector3D(0, 0, 0));
    QCOMPARE(leftToggled.count(), 0);

    // Maximise goes through the tiled view.
    tap(t.left, t.left->maximizeButton());
    QTRY_COMPARE(t.tiles.maximizedWidget(), static_cast<TiledViewWidget *>(t.left));
    QTRY_VERIFY(t.left->isVisible() && !t.right->isVisible());
    QTRY_COMPARE(iconOf(t.left->maximizeButton()), Icon::fullscreen_exit);

    // The table state reaches the other tile without an echo.
    tap(t.left, t.left->tableButton());
    QTRY_COMPARE(leftToggled.count(), 1);
    QCOMPARE(leftToggled.at(0).at(0).toBool(), true);
    QVERIFY(t.left->bendTableToggled());
    QVERIFY(t.right->bendTableToggled());
    QCOMPARE(rightToggled.count(), 0);
    QCOMPARE(iconOf(t.left->tableButton()), Icon::NavigateRight);
    QCOMPARE(iconOf(t.right->tableButton()), Icon::NavigateRight);

    // And back to the grid.
    tap(t.left, t.left->maximizeButton());
    QTRY_COMPARE(t.tiles.maximizedWidget(), nullptr);
    QTRY_VERIFY(t.left->isVisible() && t.right->isVisible());
    QCOMPARE(leftToggled.count(), 1);
}

void tst_View3D::clickRule_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("held");
    QTest::addColumn<QPoint>("moved");
    QTest::addColumn<bool>("click");
    QTest::addRow("left, 300 ms") << int(Qt::LeftButton) << 300 << QPoint(0, 0) << true;
    QTest::addRow("left, 301 ms") << int(Qt::LeftButton) << 301 << QPoint(0, 0) << false;
    QTest::addRow("left, 29 px") << int(Qt::LeftButton) << 10 << QPoint(-29, 0) << true;
    QTest::addRow("left, 30 px") << int(Qt::LeftButton) << 10 << QPoint(-30, 0) << false;
    QTest::addRow("left, 15 + 15 px") << int(Qt::LeftButton) << 10 << QPoint(-15, 15) << false;
    QTest::addRow("right, 300 ms") << int(Qt::RightButton) << 300 << QPoint(0, 0) << true;
    QTest::addRow("right, 301 ms") << int(Qt::RightButton) << 301 << QPoint(0, 0) << false;
    QTest::addRow("right, 30 px") << int(Qt::RightButton) << 10 << QPoint(0, 30) << false;
}

void tst_View3D::clickRule()
{
    QFETCH(int, button);
    QFETCH(int, held);
    QFETCH(QPoint, moved);
    QFETCH(bool, click);
    CubeView view;
    view.setMaximized(true);
    view.resize(800, 450);
    QVERIFY(showAndWait(&view));
    QSignalSpy maximize(&view, &View3D::maximizeViewRequested);
    QSignalSpy rightClicked(&view, &View3D::rightClicked);
    QWindow *window = view.view();
    // Aimed at the maximise button: the release lands on it even when the
    // press was away from it.
    const QPointF release = projected(&view, view.maximizeButton());
    const QPointF press = release - moved;
    const auto mouseButton = Qt::MouseButton(button);
    const ulong start = 100000;
    auto *caster = view.sceneRoot()->componentsOfType<Qt3DRender::QScreenRayCaster>().value(0);
    QVERIFY(caster);

    send(window, QEvent::MouseButtonPress, press, mouseButton, mouseButton, start);
    send(window, QEvent::MouseButtonRelease, release, mouseButton, Qt::NoButton, start + ulong(held));
    QSignalSpy &effect = mouseButton == Qt::LeftButton ? maximize : rightClicked;
    // A sure click after it tells, by the count, whether the first release
    // was one. A single-shot ray caster triggered again before it ran casts
    // once: let it run first.
    QVERIFY(QTest::qWaitFor([caster] { return !caster->isEnabled(); }));
    send(window, QEvent::MouseButtonPress, release, mouseButton, mouseButton, start + 1000);
    send(window, QEvent::MouseButtonRelease, release, mouseButton, Qt::NoButton, start + 1001);
    QTRY_COMPARE(effect.count(), click ? 2 : 1);
    QTest::qWait(100);
    QCOMPARE(effect.count(), click ? 2 : 1);
    QCOMPARE(maximize.count() + rightClicked.count(), effect.count());

    // A middle press in between clears the press record: the release is no click.
    QVERIFY(QTest::qWaitFor([caster] { return !caster->isEnabled(); }));
    const int before = effect.count();
    send(window, QEvent::MouseButtonPress, release, mouseButton, mouseButton, start + 2000);
    send(window, QEvent::MouseButtonPress, release, Qt::MiddleButton, mouseButton | Qt::MiddleButton, start + 2001);
    send(window, QEvent::MouseButtonRelease, release, mouseButton, Qt::MiddleButton, start + 2002);
    QVERIFY(QTest::qWaitFor([caster] { return !caster->isEnabled(); }));
    send(window, QEvent::MouseButtonPress, release, mouseButton, mouseButton, start + 3000);
    send(window, QEvent::MouseButtonRelease, release, mouseButton, Qt::NoButton, start + 3001);
    QTRY_COMPARE(effect.count(), before + 1);
    QTest::qWait(100);
    QCOMPARE(effect.count(), before + 1);
    QCOMPARE(maximize.count() + rightClicked.count(), effect.count());
}

void tst_View3D::dragAndWheelMoveTheCamera()
{
    CubeView view;
    view.resize(800, 450);
    QVERIFY(showAndWait(&view));
    QWindow *window = view.view();
    Qt3DRender::QCamera *camera = view.camera();
    const float distance = distanceToCenter(camera);

    // A left drag turns the camera about the view centre.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(400, 200));
    QTest::mouseMove(window, QPoint(500, 230));
    QTest::mouseMove(window, QPoint(600, 260));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(600, 260));
    QVERIFY(qAbs(camera->position().x() - 500.0F) > 100.0F);
    QCOMPARE(camera->viewCenter(), QVector3D(0, 0, 0));
    QVERIFY(qAbs(distanceToCenter(camera) - distance) < 0.01F * distance);
    // The buttons went along.
    QVERIFY((projected(&view, view.zoomFitButton()) - corner(&view, 0)).manhattanLength() < 1.0);

    // A right drag moves camera and view centre together.
    const QVector3D offset = camera->position() - camera->viewCenter();
    QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, QPoint(400, 200));
    QTest::mouseMove(window, QPoint(480, 260));
    QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, QPoint(480, 260));
    QVERIFY(camera->viewCenter().length() > 10.0F);
    QVERIFY((camera->position() - camera->viewCenter() - offset).length() < 0.01F);

    // A wheel notch away from the user zooms out by 1/24 of the distance,
    // at half speed; one towards the user zooms in.
    const float before = distanceToCenter(camera);
    wheel(window, 120);
    QVERIFY(qAbs(distanceToCenter(camera) - before * (1.0F + 1.0F / 48.0F)) < 0.01F);
    wheel(window, -120);
    wheel(window, -120);
    QVERIFY(qAbs(distanceToCenter(camera) - before * (1.0F + 1.0F / 48.0F) * (1.0F - 1.0F / 48.0F)
                 * (1.0F - 1.0F / 48.0F))
            < 0.01F);
}

void tst_View3D::cameraStaysInTheBox()
{
    CubeView view;
    view.resize(800, 450);
    QVERIFY(showAndWait(&view));
    QWindow *window = view.view();
    Qt3DRender::QCamera *camera = view.camera();

    // Dragged down far, the camera stops above the floor.
    for (int drag = 0; drag < 4; ++drag) {
        QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, QPoint(400, 440));
        QTest::mouseMove(window, QPoint(400, 10));
        QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, QPoint(400, 10));
    }
    QCOMPARE(camera->position().y(), -850.0F);

    // Zoomed out far, it stays on the sphere inside the skybox.
    view.resetCamera();
    for (int notch = 0; notch < 200; ++notch)
        wheel(window, 120);
    QVERIFY(qAbs(camera->position().length() - 4950.0F) < 0.01F);
    QVERIFY(camera->position().y() >= -850.0F);

    // Within a unit of the view centre only a whole step still moves it.
    camera->setPosition(QVector3D(0.0F, 0.0F, 0.5F));
    view.zoomCamera(0.9F);
    QCOMPARE(camera->position(), QVector3D(0.0F, 0.0F, 0.5F));
    view.zoomCamera(-1.0F);
    QCOMPARE(camera->position(), QVector3D(0.0F, 0.0F, 0.5F));
    view.zoomCamera(1.0F);
    QCOMPARE(camera->position(), QVector3D(0.0F, 0.0F, 0.25F));
}

void tst_View3D::touchGestures()
{
    // Taken at construction: the touch screen must exist first.
    QTouchDevice *touchScreen = QTest::createTouchDevice();
    CubeView view;
    view.setMaximized(true);
    view.resize(800, 450);
    QVERIFY(showAndWait(&view));
    QWindow *window = view.view();
    Qt3DRender::QCamera *camera = view.camera();
    QSignalSpy maximize(&view, &View3D::maximizeViewRequested);
    QSignalSpy rightClicked(&view, &View3D::rightClicked);
    // Each touch is handled at once, without the event processing in
    // between that may draw a frame: the time between two touches is the
    // test's own.
    const auto touch = [window, touchScreen] { return QTest::touchEvent(window, touchScreen, false); };

    // One finger tapped on a button clicks it.
    const QPoint button = projected(&view, view.maximizeButton()).toPoint();
    touch().press(0, button, window).commit(false);
    QTest::qSleep(20);
    touch().release(0, button, window).commit(false);
    QTRY_COMPARE(maximize.count(), 1);

    // With a touch screen the window's own mouse events and the wheel do nothing.
    const QVector3D position = camera->position();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, button);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(400, 200));
    QTest::mouseMove(window, QPoint(600, 260));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(600, 260));
    wheel(window, 120);
    QCOMPARE(camera->position(), position);

    // One finger drawn across turns the camera.
    touch().press(0, QPoint(300, 200), window).commit(false);
    touch().move(0, QPoint(400, 220), window).commit(false);
    touch().release(0, QPoint(400, 220), window).commit(false);
    QVERIFY(camera->position() != position);
    QVERIFY(qAbs(distanceToCenter(camera) - position.length()) < 0.01F * position.length());
    QCOMPARE(camera->viewCenter(), QVector3D(0, 0, 0));

    // Spreading two fingers to twice their distance halves the camera's.
    const float distance = distanceToCenter(camera);
    touch().press(0, QPoint(350, 200), window).press(1, QPoint(450, 200), window).commit(false);
    touch().move(0, QPoint(300, 200), window).move(1, QPoint(500, 200), window).commit(false);
    QVERIFY2(qAbs(distanceToCenter(camera) - distance / 2.0F) < 0.01F,
             qPrintable(QStringLiteral("%1 from %2").arg(distanceToCenter(camera)).arg(distance)));
    QCOMPARE(camera->viewCenter(), QVector3D(0, 0, 0));
    // Held long enough not to be a two-finger tap.
    QTest::qSleep(Style::CLICK_INTERVAL + 10);
    touch().release(0, QPoint(300, 200), window).release(1, QPoint(500, 200), window).commit(false);
    QCOMPARE(rightClicked.count(), 0);

    // Two fingers tapped together are a right click; no button is pressed.
    touch().press(0, button, window).press(1, button + QPoint(0, 60), window).commit(false);
    QTest::qSleep(20);
    touch().release(0, button, window).release(1, button + QPoint(0, 60), window).commit(false);
    QCOMPARE(rightClicked.count(), 1);
    // The second finger lifted late: the first one alone is no click.
    touch().press(0, button, window).press(1, button + QPoint(0, 60), window).commit(false);
    touch().move(0, button, window).release(1, button + QPoint(0, 60), window).commit(false);
    touch().release(0, button, window).commit(false);
    QTest::qWait(200);
    QCOMPARE(maximize.count(), 1);
    QCOMPARE(rightClicked.count(), 1);
}

QTEST_MAIN(tst_View3D)
#include "tst_view3d.moc"
