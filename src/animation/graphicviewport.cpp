#include "animation/graphicviewport.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>

namespace graphics {

GraphicViewPort::GraphicViewPort(QWidget *parent)
    : QOpenGLWidget(parent)
{
    QSurfaceFormat surfaceFormat = format();
    surfaceFormat.setSamples(16);
    setFormat(surfaceFormat);
    // The views paint through a QPainter on the widget, never in paintGL:
    // the framebuffer holds their picture between paints. Left to clear it
    // before each paintGL, the widget would wipe the shown picture whenever
    // it is grabbed (QWidget::grab renders it) and grab an empty one.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
}

bool GraphicViewPort::openGLAvailable()
{
    // Decided once per process: creating a context is not free, and the
    // answer does not change while the program runs.
    static const bool available = [] {
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
            return false;
        QOpenGLContext context;
        if (!context.create())
            return false;
        QOffscreenSurface surface;
        surface.setFormat(context.format());
        surface.create();
        const bool current = surface.isValid() && context.makeCurrent(&surface);
        if (current)
            context.doneCurrent();
        return current;
    }();
    return available;
}

QWidget *GraphicViewPort::create(QWidget *parent)
{
    if (openGLAvailable())
        return new GraphicViewPort(parent);
    return new QWidget(parent);
}

} // namespace graphics
