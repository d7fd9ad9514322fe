#pragma once

#include <QOpenGLWidget>

namespace graphics {

// The OpenGL viewport of the graphics views: multisampled, nothing else.
class GraphicViewPort : public QOpenGLWidget
{
    Q_OBJECT

public:
    explicit GraphicViewPort(QWidget *parent = nullptr);

    // The viewport every graphics view gets: this one where the platform
    // renders OpenGL, otherwise a plain widget (the offscreen platform of
    // the tests and the gallery, panels without a GL driver).
    static QWidget *create(QWidget *parent = nullptr);
    static bool openGLAvailable();
};

} // namespace graphics
