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

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QOpenGLContext>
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
    Qt3DExtras::Qt3DWindow *window = nullptr;
    // Owned here only while no window has taken it.
    Qt3DCore::QEntity *sceneRoot = nullptr;
    Qt3DCore::QEntity *itemRoot = nullptr;
    Qt3DCore::QEntity *lights = nullptr;
    QToolButton *tableButton = nullptr;
    QToolButton *zoomFitButton = nullptr;
    QToolButton *maximizeButton = nullptr;
    bool bendTableToggled = false;
    QHBoxLayout *layout = nullptr;
    QTimer resetTimer;
};

View3D::View3D(QWidget *parent)
    : TiledViewWidget(parent)
    , d(std::make_unique<Impl>())
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Style::BLACK);
    setPalette(pal);
    setAutoFillBackground(true);

    d->sceneRoot = new Qt3DCore::QEntity;
    d->sceneRoot->setObjectName(QStringLiteral("sceneRoot"));
    d->itemRoot = new Qt3DCore::QEntity(d->sceneRoot);
    d->itemRoot->setObjectName(QStringLiteral("itemRoot"));

    d->layout = new QHBoxLayout(this);
    d->layout->setContentsMargins(0, 0, 0, 0);
    d->layout->setSpacing(0);
    d->layout->addStretch(1);

    d->tableButton = graphics::GraphicView::createIconButton(Icon::NavigateRight, Icon::NavigateLeft, this);
    d->tableButton->setObjectName(QStringLiteral("_tableButton"));
    d->tableButton->setCheckable(true);
    d->zoomFitButton = graphics::GraphicView::createIconButton(Icon::ZoomFit, Icon::NoIcon, this);
    d->zoomFitButton->setObjectName(QStringLiteral("_zoomFitButton"));
    d->maximizeButton = graphics::GraphicView::createIconButton(Icon::fullscreen_exit, Icon::fullscreen_enter, this);
    d->maximizeButton->setObjectName(QStringLiteral("_maximizeButton"));
    d->maximizeButton->setCheckable(true);
    auto *buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(d->tableButton);
    buttons->addWidget(d->zoomFitButton);
    buttons->addWidget(d->maximizeButton);
    buttons->addStretch(1);
    d->layout->addLayout(buttons);

    connect(d->tableButton, &QToolButton::clicked, this, [this](bool checked) {
        d->bendTableToggled = checked;
        emit showBendTableToggled(checked);
    });
    connect(d->zoomFitButton, &QToolButton::clicked, this, [this] { resetCamera(); });
    connect(d->maximizeButton, &QToolButton::clicked, this, [this] {
        // The tiled view answers with setMaximized(), which sets the picture.
        d->maximizeButton->setChecked(maximized());
        emit maximizeViewRequested(this);
    });
    updateButtons();

    d->resetTimer.setSingleShot(true);
    d->resetTimer.setInterval(c_resetDelay);
    connect(&d->resetTimer, &QTimer::timeout, this, &View3D::resetScene);
    d->resetTimer.start();
}

void View3D::showEvent(QShowEvent *event)
{
    TiledViewWidget::showEvent(event);
    if (!d->window && canDraw())
        createWindow();
}

// The window is made at the tile's first showing: Qt 3D takes charge of a
// window's scene (and frees it) only once the window has been shown.
void View3D::createWindow()
{
    d->window = new Qt3DExtras::Qt3DWindow;
    d->window->defaultFrameGraph()->setClearColor(Style::BLACK);
    d->window->renderSettings()->setRenderPolicy(Qt3DRender::QRenderSettings::OnDemand);
    d->window->camera()->lens()->setPerspectiveProjection(45.0F, 16.0F / 9.0F, 10.0F, 20000.0F);
    d->window->setRootEntity(d->sceneRoot);
    d->window->installEventFilter(this);
    QWidget *container = QWidget::createWindowContainer(d->window, this);
    container->setObjectName(QStringLiteral("windowContainer"));
    container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    container->setMinimumSize(200, 100);
    // In place of the stretch that kept the buttons at the right edge.
    delete d->layout->takeAt(0);
    d->layout->insertWidget(0, container, 1);
    container->show();
    resetCamera();
}

View3D::~View3D()
{
    // The window (owned by its container) deletes a scene root it was given.
    if (!d->window)
        delete d->sceneRoot;
}

bool View3D::canDraw()
{
    static const bool drawable = [] {
        QOpenGLContext context;
        return context.create() && context.isValid();
    }();
    return drawable;
}

Qt3DExtras::Qt3DWindow *View3D::view() const
{
    return d->window;
}

Qt3DRender::QCamera *View3D::camera() const
{
    return d->window ? d->window->camera() : nullptr;
}

Qt3DCore::QEntity *View3D::sceneRoot() const
{
    return d->sceneRoot;
}

Qt3DCore::QEntity *View3D::itemRoot() const
{
    return d->itemRoot;
}

Qt3DCore::QEntity *View3D::lights() const
{
    return d->lights;
}

bool View3D::bendTableToggled() const
{
    return d->bendTableToggled;
}

QToolButton *View3D::bendTableButton() const
{
    return d->tableButton;
}

QToolButton *View3D::zoomFitButton() const
{
    return d->zoomFitButton;
}

QToolButton *View3D::maximizeButton() const
{
    return d->maximizeButton;
}

void View3D::resetScene()
{
    if (d->resetTimer.isActive()) {
        d->resetTimer.start();
        return;
    }
    d->sceneRoot->setEnabled(false);
    const Qt3DCore::QNodeVector items = d->itemRoot->childNodes();
    for (Qt3DCore::QNode *item : items)
        delete item;
    createLights();
    createItems();
    resetCamera();
    d->sceneRoot->setEnabled(true);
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
    d->bendTableToggled = checked;
    const QSignalBlocker blocker(d->tableButton);
    d->tableButton->setChecked(checked);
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
    d->tableButton->setVisible(maximized() || topRight);
    const QSignalBlocker blocker(d->maximizeButton);
    d->maximizeButton->setChecked(maximized());
}

void View3D::createLights()
{
    if (d->lights)
        return;
    d->lights = new Qt3DCore::QEntity(d->sceneRoot);
    d->lights->setObjectName(QStringLiteral("lights"));
    for (const Light &light : c_lights) {
        auto *entity = new Qt3DCore::QEntity(d->lights);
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
    if (d->window)
        d->window->requestUpdate();
}

bool View3D::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->window && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
        emit rightClicked();
    return TiledViewWidget::eventFilter(watched, event);
}
