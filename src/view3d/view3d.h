#pragma once

#include "widgets/tiledviewwidget.h"

#include <memory>

#include <Qt3DCore/QEntity>
#include <Qt3DExtras/Qt3DWindow>
#include <Qt3DRender/QCamera>

class QToolButton;

/**
 * The base of the 3D tiles of the sequence tab: a Qt 3D window in a tile of a
 * TiledView, with a scene root, an item root for the subclass's items, one
 * perspective camera and a few directional lights. The tile's buttons (bend
 * table, zoom to fit, maximise) stand in a column at its right edge, beside
 * the 3D window, because a native window hides every widget laid over it.
 *
 * On the offscreen platform, or where no OpenGL context can be made, the
 * scene is built all the same but no window draws it: the tile shows its
 * black background and its buttons.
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

    bool bendTableToggled() const;
    QToolButton *bendTableButton() const;
    QToolButton *zoomFitButton() const;
    QToolButton *maximizeButton() const;

    // Whether this process can draw a 3D window at all; asked once.
    static bool canDraw();

public slots:
    // Builds the items anew (each view replaces its own items, keeping them
    // where new data cannot be shown); calls in the first moments after
    // construction are bundled into one.
    virtual void resetScene();
    virtual void resetCamera();
    // The table state from another tile: sets the toggle without a signal.
    virtual void setBendTableToggled(bool checked);
    void setGridPosition(const TiledViewWidget::GridPosition &position) override;
    void setMaximized(bool maximized) override;

signals:
    void maximizeViewRequested(TiledViewWidget *widget);
    void rightClicked();
    void showBendTableToggled(bool checked);

protected:
    virtual float floorLevelY() const { return -900.0F; }
    virtual void createLights();
    // Builds or replaces the subclass's items under itemRoot(); called only by resetScene().
    virtual void createItems() = 0;
    // The window draws on demand: asks for one frame after a change.
    void requestFrame();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void createWindow();
    void updateButtons();

    struct Impl;
    std::unique_ptr<Impl> _impl;
};
