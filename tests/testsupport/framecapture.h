#pragma once

#include <Qt3DCore/QEntity>
#include <Qt3DExtras/Qt3DWindow>

#include <QImage>

namespace testsupport {

// What a Qt 3D window drew, read back from the GPU: a widget grab shows a
// native 3D window as black. The first call puts a render capture at the
// root of the window's frame graph; each call asks for one capture and one
// frame (the 3D tiles draw on demand) and waits for the reply. A null image
// when no frame came within the timeout.
QImage captureFrame(Qt3DExtras::Qt3DWindow *window, int timeoutMs = 60000);

// As captureFrame(), once the models and meshes of the scene that `entity`
// belongs to have loaded (or failed) and two frames in a row agree: the
// picture the scene comes to rest at. Qt 3D loads files and uploads geometry
// on its own threads, so a first frame may still miss parts.
QImage captureSettledFrame(Qt3DExtras::Qt3DWindow *window, Qt3DCore::QEntity *entity, int timeoutMs = 60000);

} // namespace testsupport
