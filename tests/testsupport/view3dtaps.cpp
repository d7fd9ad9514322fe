#include "testsupport/view3dtaps.h"

#include "view3d/view3d.h"

#include <QtMath>
#include <QtTest>

#include <cmath>

namespace testsupport {

bool buttonsInPlace(View3D *view)
{
    if (!view->view() || !view->maximizeButton())
        return false;
    // Read as a property: the test support does not link Qt 3D itself.
    const float aspect = static_cast<QObject *>(view->camera())->property("aspectRatio").toFloat();
    const QSize size = view->view()->size();
    return size == view->size() && qAbs(aspect - float(size.width()) / float(size.height())) < 1e-4F;
}

void tap3DButton(View3D *view, int place)
{
    // The buttons stand 200 units in front of a camera of 45 degrees.
    const QSize size = view->view()->size();
    const double pixelsPerUnit = size.height() / (2.0 * 200.0 * std::tan(qDegreesToRadians(22.5)));
    const double side = view->buttonSize() * pixelsPerUnit;
    const QPoint centre(int(size.width() - side / 2.0), int(side / 2.0 + place * 1.1 * side));
    QTest::mouseClick(view->view(), Qt::LeftButton, Qt::NoModifier, centre);
}

} // namespace testsupport
