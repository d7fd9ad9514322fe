#pragma once

#include "widgets/tiledviewwidget.h"

#include <memory>

#include <Qt3DCore/QEntity>
#include <Qt3DExtras/Qt3DWindow>
#include <Qt3DRender/QAbstractRayCaster>
#include <Qt3DRender/QCamera>
#include <Qt3DRender/QRayCasterHit>

#include <QPointF>
#include <QVector>

class QTouchEvent;

/**
 * The base of the 3D tiles of the sequence tab: a Qt 3D window in a tile of a
 * TiledView, with a scene root, an item root for the subclass's items, a
 * skybox, four directional lights and one perspective camera that mouse drags,
 * the wheel and touch gestures move, kept above the floor and inside the
 * skybox.
 *
 * The tile's three buttons (bend table, zoom to fit, maximise) are drawn in
 * the scene itself, in the top right corner of the picture, because a native
 * window hides every widget laid over it. They follow the camera at a fixed
 * distance and are found under a tap by a screen ray caster.
 *
 * On the offscreen platform, or where no OpenGL context can be made, the
 * scene is built all the same but no window (and no camera) exists: the tile
 * shows its black background.
 */
class View3D : public TiledViewWidget
{
    Q_OBJECT

public:
    explicit View3D(QWidget *parent = nullptr);
    ~View3D() override;

    // Null where nothing can be drawn and until the tile is first shown.
    Qt3DExtras::Qt3DWindow *view() const;
    Qt3DRender::QCamera *camera() const;
    Qt3DCore::QEntity *sceneRoot() const;
    Qt3DCore::QEntity *itemRoot() const;
    // Null until the first scene reset.
    Qt3DCore::QEntity *lights() const;
    Qt3DCore::QEntity *background() const;
    // Null without a camera.
    Qt3DCore::QEntity *cameraRelativeItemRoot() const;
    // Null until the buttons are first made: the tile must be shown with a camera.
    Qt3DCore::QEntity *tableButton() const;
    Qt3DCore::QEntity *zoomFitButton() const;
    Qt3DCore::QEntity *maximizeButton() const;
    // The side of a button in scene units.
    float buttonSize() const;

    bool bendTableToggled() const;

    // Whether this process can draw a 3D window at all; asked once.
    static bool canDraw();

signals:
    // The tile's own request, with itself, for the tiled view's toggleMaximized.
    void maximizeViewRequested(TiledViewWidget *widget);
    void rightClicked();
    void showBendTableToggled(bool checked);

public slots:
    // Builds the items anew (each view replaces its own items, keeping them
    // where new data cannot be shown); calls in the first moments after
    // construction are bundled into one.
    virtual void resetScene();
    virtual void resetCamera();
    // The table state from another tile: sets the icon without a signal.
    virtual void setBendTableToggled(bool checked);
    // Moves in pixels since the last position.
    virtual void rotateCamera(QPointF mousePositionDelta);
    virtual void panCamera(QPointF mousePositionDelta);
    // The part of the distance to the view centre to move towards it;
    // negative moves away.
    virtual void zoomCamera(float distanceFraction);
    virtual void adjustCameraRelativeItemsPosition();
    virtual void restrictCameraPosition();
    virtual void resetButtons();
    virtual void handleScreenRayCasterHits(Qt3DRender::QAbstractRayCaster::Hits hits);
    void setGridPosition(const TiledViewWidget::GridPosition &position) override;
    void setMaximized(bool maximized) override;

protected:
    virtual float floorLevelY() const { return -900.0F; }
    virtual float backgroundDistance() const { return 5000.0F; }
    virtual void createBackground();
    virtual void createLights();
    // Builds or replaces the subclass's items under itemRoot(); called only by resetScene().
    virtual void createItems() = 0;
    virtual bool touchEvent(QTouchEvent *event);
    virtual void touchTriggered();
    virtual void synthesizeMouseEventFromTouch();

    // The window draws on demand: asks for one frame after a change.
    void requestFrame();

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void createWindow();

    struct Impl;
    std::unique_ptr<Impl> _impl;
};
