#include "view3d/view3d.h"

#include "animation/graphicview.h"
#include "widgets/icon.h"
#include "widgets/style.h"

#include <Qt3DCore/QEntity>
#include <Qt3DExtras/QForwardRenderer>
#include <Qt3DExtras/Qt3DWindow>
#include <Qt3DRender/QCamera>
#include <Qt3DRender/QCameraLens>
#include <Qt3DRender/QDirectionalLight>
#include <Qt3DRender/QRenderSettings>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Resets that arrive right after construction (profile, material, piece)
// are bundled into one.
constexpr int c_resetDelay = 30;
constexpr QColor c_lightColor{255, 255, 247};

struct Light
{
    const char *name;
    float intensity;
    QVector3D direction;
};

const Light c_lights[] = {
    {"KeyLight", 0.5F, QVector3D(1.0F, -1.0F, -1.0F)},
    {"FillLight", 0.25F, QVector3D(-1.0F, 0.0F, -1.0F)},
    {"RimLight", 0.1F, QVector3D(1.0F, 0.0F, 1.0F)},
    {"RimLight", 0.1F, QVector3D(-1.0F, 0.0F, 1.0F)},
};

} // namespace

struct View3D::Impl
{
    Qt3DExtras::Qt3DWindow *_window = nullptr;
    // Owned here only while no window has taken it.
    Qt3DCore::QEntity *_sceneRoot = nullptr;
    Qt3DCore::QEntity *_itemRoot = nullptr;
    Qt3DCore::QEntity *_lights = nullptr;
    QToolButton *_tableButton = nullptr;
    QToolButton *_zoomFitButton = nullptr;
    QToolButton *_maximizeButton = nullptr;
    bool _bendTableToggled = false;
    QHBoxLayout *_layout = nullptr;
    QTimer _resetTimer;
};

View3D::View3D(QWidget *parent)
    : TiledViewWidget(parent)
    , _impl(std::make_unique<Impl>())
{
    _impl->_sceneRoot = new Qt3DCore::QEntity;
    _impl->_sceneRoot->setObjectName(QStringLiteral("sceneRoot"));
    _impl->_itemRoot = new Qt3DCore::QEntity(_impl->_sceneRoot);
    _impl->_itemRoot->setObjectName(QStringLiteral("itemRoot"));

    _impl->_layout = new QHBoxLayout(this);
    _impl->_layout->setContentsMargins(0, 0, 0, 0);
    _impl->_layout->setSpacing(0);
    _impl->_layout->addStretch(1);

    _impl->_tableButton = graphics::GraphicView::createIconButton(Icon::NavigateRight, Icon::NavigateLeft, this);
    _impl->_tableButton->setObjectName(QStringLiteral("_tableButton"));
    _impl->_tableButton->setCheckable(true);
    _impl->_zoomFitButton = graphics::GraphicView::createIconButton(Icon::ZoomFit, Icon::NoIcon, this);
    _impl->_zoomFitButton->setObjectName(QStringLiteral("_zoomFitButton"));
    _impl->_maximizeButton = graphics::GraphicView::createIconButton(Icon::fullscreen_exit, Icon::fullscreen_enter, this);
    _impl->_maximizeButton->setObjectName(QStringLiteral("_maximizeButton"));
    _impl->_maximizeButton->setCheckable(true);
    auto *buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(_impl->_tableButton);
    buttons->addWidget(_impl->_zoomFitButton);
    buttons->addWidget(_impl->_maximizeButton);
    buttons->addStretch(1);
    _impl->_layout->addLayout(buttons);

    connect(_impl->_tableButton, &QToolButton::clicked, this, [this](bool checked) {
        _impl->_bendTableToggled = checked;
        emit showBendTableToggled(checked);
    });
    connect(_impl->_zoomFitButton, &QToolButton::clicked, this, [this] { resetCamera(); });
    connect(_impl->_maximizeButton, &QToolButton::clicked, this, [this] {
        // The tiled view answers with setMaximized(), which sets the picture.
        _impl->_maximizeButton->setChecked(maximized());
        emit maximizeViewRequested(this);
    });
    updateButtons();

    _impl->_resetTimer.setSingleShot(true);
    _impl->_resetTimer.setInterval(c_resetDelay);
    connect(&_impl->_resetTimer, &QTimer::timeout, this, &View3D::resetScene);
    _impl->_resetTimer.start();
}

void View3D::paintEvent(QPaintEvent *event)
{
    // The tiled view's style would give the tile its own background; the
    // buttons are drawn for the black of the 3D scene.
    Q_UNUSED(event)
    QPainter(this).fillRect(rect(), Style::BLACK);
}

void View3D::showEvent(QShowEvent *event)
{
    TiledViewWidget::showEvent(event);
    if (!_impl->_window && canDraw())
        createWindow();
}

// The window is made at the tile's first showing: Qt 3D takes charge of a
// window's scene (and frees it) only once the window has been shown.
void View3D::createWindow()
{
    _impl->_window = new Qt3DExtras::Qt3DWindow;
    _impl->_window->defaultFrameGraph()->setClearColor(Style::BLACK);
    _impl->_window->renderSettings()->setRenderPolicy(Qt3DRender::QRenderSettings::OnDemand);
    _impl->_window->camera()->lens()->setPerspectiveProjection(45.0F, 16.0F / 9.0F, 10.0F, 20000.0F);
    _impl->_window->setRootEntity(_impl->_sceneRoot);
    _impl->_window->installEventFilter(this);
    QWidget *container = QWidget::createWindowContainer(_impl->_window, this);
    container->setObjectName(QStringLiteral("windowContainer"));
    container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    container->setMinimumSize(200, 100);
    // In place of the stretch that kept the buttons at the right edge.
    delete _impl->_layout->takeAt(0);
    _impl->_layout->insertWidget(0, container, 1);
    container->show();
    resetCamera();
}

View3D::~View3D()
{
    // The window (owned by its container) deletes a scene root it was given.
    if (!_impl->_window)
        delete _impl->_sceneRoot;
}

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

bool View3D::bendTableToggled() const
{
    return _impl->_bendTableToggled;
}

QToolButton *View3D::bendTableButton() const
{
    return _impl->_tableButton;
}

QToolButton *View3D::zoomFitButton() const
{
    return _impl->_zoomFitButton;
}

QToolButton *View3D::maximizeButton() const
{
    return _impl->_maximizeButton;
}

void View3D::resetScene()
{
    if (_impl->_resetTimer.isActive()) {
        _impl->_resetTimer.start();
        return;
    }
    _impl->_sceneRoot->setEnabled(false);
    createLights();
    createItems();
    resetCamera();
    _impl->_sceneRoot->setEnabled(true);
    requestFrame();
}

void View3D::resetCamera()
{
    Qt3DRender::QCamera *cam = camera();
    if (!cam)
        return;
    cam->setPosition(QVector3D(500.0F, 500.0F, 1000.0F));
    cam->setViewCenter(QVector3D(0.0F, 0.0F, 0.0F));
}

void View3D::setBendTableToggled(bool checked)
{
    _impl->_bendTableToggled = checked;
    const QSignalBlocker blocker(_impl->_tableButton);
    _impl->_tableButton->setChecked(checked);
}

void View3D::setGridPosition(const TiledViewWidget::GridPosition &position)
{
    TiledViewWidget::setGridPosition(position);
    updateButtons();
}

void View3D::setMaximized(bool maximized)
{
    TiledViewWidget::setMaximized(maximized);
    updateButtons();
}

void View3D::updateButtons()
{
    // Only the top right tile, or a maximised one, borders on the table.
    const GridPosition position = gridPosition();
    const bool topRight = position.row == 0 && position.column == position.maxColumn - 1;
    _impl->_tableButton->setVisible(maximized() || topRight);
    const QSignalBlocker blocker(_impl->_maximizeButton);
    _impl->_maximizeButton->setChecked(maximized());
}

void View3D::createLights()
{
    if (_impl->_lights)
        return;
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

void View3D::requestFrame()
{
    if (_impl->_window)
        _impl->_window->requestUpdate();
}

bool View3D::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _impl->_window && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
        emit rightClicked();
    return TiledViewWidget::eventFilter(watched, event);
}
