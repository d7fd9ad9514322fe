#pragma once

#include "animation/viewsetting.h"
#include "widgets/icon.h"
#include "widgets/touchinputdata.h"

#include <QGraphicsView>
#include <QMap>
#include <QMargins>
#include <QPointF>
#include <QPointer>

#include <memory>

class QHBoxLayout;
class QLabel;
class QMouseEvent;
class QToolButton;
class QTouchEvent;
class QVBoxLayout;

namespace graphics {

// The graphics view under every 2D view: fits the shown items into the
// visible area, grows the scene so the picture can always be moved further,
// floats icon buttons over the picture (zoom fit, full view, grid lines, view
// settings), keeps the view's display options and turns finger, mouse, wheel
// and key input into view changes or requests. The view never rotates or
// moves the profile itself: it asks its owner by rotationRequested and
// translationRequested; its own transform only scales and pans.
class GraphicView : public QGraphicsView
{
    Q_OBJECT

public:
    // Touch updates this soon after the touch began are ignored: the second
    // finger of a pinch may still be on its way.
    static constexpr qint64 c_touchSettleTime = 49;
    static constexpr double c_zoomStep = 1.1;
    static constexpr double c_wheelRotation = 5.0;
    static constexpr double c_keyRotation = 30.0;
    static constexpr double c_keyMove = 25.0;

    // For subclasses that make their own scene and left button column; they
    // call setupBottomLeftCorner and then setLeftLayout.
    explicit GraphicView(QWidget *parent = nullptr);
    // On a scene made by the caller (not owned).
    GraphicView(QGraphicsScene *scene, QWidget *parent);
    ~GraphicView() override;

    bool isBigGraphicView() const { return _bigView; }
    void setRotationAllowed(bool allowed) { _rotationAllowed = allowed; }
    bool rotationAllowed() const { return _rotationAllowed; }
    void setZoomAllowed(bool allowed) { _zoomAllowed = allowed; }
    bool zoomAllowed() const { return _zoomAllowed; }
    // Panning and profile translation exclude each other: allowing one
    // forbids the other.
    void setPanningAllowed(bool allowed);
    bool panningAllowed() const { return _panningAllowed; }
    void setProfileTranslationAllowed(bool allowed);
    bool profileTranslationAllowed() const { return _profileTranslationAllowed; }
    void setAlwaysMaximizeContent(bool enlarge) { _contentEnlarging = enlarge; }
    QMargins viewportMargins() const { return _fitMargins; }
    void setViewportMargins(const QMargins &margins) { _fitMargins = margins; }
    void setMaxViewButtonVisible(bool visible);
    void setGridlinesButtonVisible(bool visible);
    // Index -1: below the upper buttons, above the stretch.
    void addWidgetToRightLayout(QWidget *widget, int index = -1);
    void removeWidgetFromRightLayout(QWidget *widget);
    // The width of the strip of buttons at the right edge: its widest shown
    // button, 0 when none is shown.
    int rightColumnWidth() const;
    // A fit then keeps the strip of buttons at the right edge free, with a
    // small gap, however narrow the right fit margin is. Off by default.
    void setFitClearOfButtons(bool clear) { _fitClearOfButtons = clear; }

    double scaleFactor() const;
    // What fitting brings into view, in scene coordinates.
    virtual QRectF sceneItemsBoundingRect() const;
    QMap<ViewSetting::Setting, ViewSetting> viewSettings() const { return _viewSettings; }
    ViewSetting viewSetting(ViewSetting::Setting setting) const;
    void updateViewSetting(const ViewSetting &setting);
    void updateViewSettings(const QMap<ViewSetting::Setting, ViewSetting> &settings);

    QLabel *stepLabel() const { return _stepLabel; }

    static QToolButton *createIconButton(Icon::Name icon, Icon::Name offIcon, QWidget *parent);
    static QToolButton *createIconButtonOnOff(Icon::Name icon, Icon::Name offIcon, QWidget *parent);

public slots:
    virtual void setBigGraphicView(bool big);
    void updateBendingStep(int stepNr, int stampIndex);
    void fitProfileInView();
    void forceFitProfileInView();
    void checkAndResizeSzeneForItems(const QRectF &itemsRect = QRectF());
    void updateMaxViewButton(bool on);
    void setGridlinesEnabled(bool enabled);
    // The items lay out their labels anew at the present scale, as after a
    // zoom, with the texts in the display unit of the moment: for a change
    // of the unit while the view is on show. The scale and the place stay.
    void relabel();

signals:
    void flipViewsTriggered();
    void rotationRequested(double angle);
    void relabellingRequested();
    void maximizeViewRequested();
    void viewUpdated();
    void viewTranslated();
    void zoomFitClicked();
    void translationRequested(double x, double y);
    void translationFinished();
    void gridLinesRequested(bool enabled);
    void viewSettingsChanged();

protected:
    virtual void fitProfileInViewHook();
    virtual void forceFitProfileInViewHook();
    virtual QRect transformedViewportRect() const;
    virtual void scaleView(const QPointF &scenePoint, double factor);

    void setupBottomLeftCorner(QVBoxLayout *column);
    void setLeftLayout(QVBoxLayout *leftColumn);
    void auxFitProfileInView();
    bool mustFitProfileInView() const;
    void checkAndResizeSzeneForViewport();
    void setScenePointer(QGraphicsScene *scene) { _scene = scene; }
    QGraphicsScene *scenePointer() const { return _scene; }

    // Whether the viewport is the OpenGL one. It shows nothing of the
    // widgets under it, Qt repaints it whole at every update however little
    // the view asks for, and its paint engine is clipped to no repainted
    // region: each paint draws the whole picture over what the last one
    // left, its background included.
    bool paintsOnOpenGL() const;
    // Fills the viewport in the background colour of the view's style
    // sheet (the palette's base), in whole device pixels; the paint's area
    // clips it.
    void fillBackground(QPainter *painter) const;
    // On the OpenGL viewport the view fills its background itself, under
    // the scene's; elsewhere the style sheet paints it under the viewport.
    void drawBackground(QPainter *painter, const QRectF &rect) override;

    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onZoomFitButtonReleased();
    void settingsRequested();

private:
    // The fit margins, widened on the right for the buttons where asked.
    QMargins effectiveFitMargins() const;

    bool touchEvent(QTouchEvent *event);
    void touchTriggered();
    void synthesizeMouseEventFromTouch();
    void deliverMouseEvent(QMouseEvent *event);
    // The scene point of a viewport position, through the scene's first view.
    QPointF toScene(const QPointF &viewportPosition) const;

    // Not owned; the scene may go before the view.
    QPointer<QGraphicsScene> _scene;
    QLabel *_stepLabel = nullptr;
    bool _bigView = true;
    bool _contentEnlarging = false;
    bool _touchScreenPresent = false;
    bool _gestureActive = false;
    bool _touchSeen = false;
    bool _rotationAllowed = true;
    bool _panningAllowed = true;
    bool _profileTranslationAllowed = false;
    bool _zoomAllowed = true;
    QToolButton *_zoomFitButton = nullptr;
    QToolButton *_maxViewButton = nullptr;
    QToolButton *_gridLinesButton = nullptr;
    QToolButton *_settingsButton = nullptr;
    double _accumulatedRotation = 0.0;
    TouchInputData _touch;
    std::unique_ptr<QMouseEvent> _pendingPress;
    QPointF _lastDragPosition;
    QMargins _fitMargins{20, 20, 20, 20};
    bool _fitClearOfButtons = false;
    QVBoxLayout *_rightColumn = nullptr;
    QHBoxLayout *_mainRow = nullptr;
    QMap<ViewSetting::Setting, ViewSetting> _viewSettings;
};

} // namespace graphics
