#include "testsupport/view3dtaps.h"

#include "view3d/view3d.h"

#include <Qt3DRender/QCamera>
#include <Qt3DRender/QScreenRayCaster>

#include <QDeadlineTimer>
#include <QtMath>
#include <QtTest>

#include <cmath>

namespace testsupport {

namespace {

QPoint buttonCentre(View3D *view, int place)
{
    // The buttons stand 200 units in front of a camera of 45 degrees.
    const QSize size = view->view()->size();
    const double pixelsPerUnit = size.height() / (2.0 * 200.0 * std::tan(qDegreesToRadians(22.5)));
    const double side = view->buttonSize() * pixelsPerUnit;
    return QPoint(int(size.width() - side / 2.0), int(side / 2.0 + place * 1.1 * side));
}

// Whether a ray cast at `centre` now finds one of the view's buttons among
// whatever else it passes through, as the view judges a tap. A button just
// made is in the frontend's scene at once, but a ray finds it only once the
// render aspect has loaded its mesh and worked out its bounds, some frames
// later: a tap before that misses.
bool waitUntilAButtonIsHit(View3D *view, QPoint centre, int timeoutMs)
{
    // The probe stays in the scene: Qt 3D's ray casting job may still hold
    // a caster that is removed while a cast is pending.
    Qt3DCore::QEntity *root = view->sceneRoot();
    const QString name = QStringLiteral("testsupportProbe");
    auto *probe = root->findChild<Qt3DRender::QScreenRayCaster *>(name, Qt::FindDirectChildrenOnly);
    if (!probe) {
        probe = new Qt3DRender::QScreenRayCaster(root);
        probe->setObjectName(name);
        probe->setRunMode(Qt3DRender::QAbstractRayCaster::SingleShot);
        root->addComponent(probe);
    }
    bool hit = false;
    const QMetaObject::Connection connection = QObject::connect(
        probe, &Qt3DRender::QScreenRayCaster::hitsChanged, probe,
        [view, &hit](const Qt3DRender::QAbstractRayCaster::Hits &hits) {
            for (const Qt3DRender::QRayCasterHit &h : hits) {
                Qt3DCore::QEntity *entity = h.entity();
                if (entity && entity->isEnabled()
                    && (entity == view->tableButton() || entity == view->zoomFitButton()
                        || entity == view->maximizeButton()))
                    hit = true;
            }
        });
    const QDeadlineTimer deadline(timeoutMs);
    while (!hit && !deadline.hasExpired()) {
        probe->trigger(centre);
        QTest::qWait(50);
    }
    QObject::disconnect(connection);
    return hit;
}

} // namespace

bool buttonsInPlace(View3D *view)
{
    if (!view->view() || !view->maximizeButton())
        return false;
    const float aspect = view->camera()->aspectRatio();
    const QSize size = view->view()->size();
    return size == view->size() && qAbs(aspect - float(size.width()) / float(size.height())) < 1e-4F;
}

void tap3DButton(View3D *view, int place)
{
    // What the last tap changed beside the tile (a table shown or hidden) may
    // resize it a little later and make its buttons anew: the tap waits
    // until the tile has kept its size and buttons for a moment.
    QSize size;
    const Qt3DCore::QEntity *button = nullptr;
    int steadyChecks = 0;
    const QDeadlineTimer settling(20000);
    while (steadyChecks < 4 && !settling.hasExpired()) {
        QTest::qWait(50);
        if (buttonsInPlace(view) && view->size() == size && view->maximizeButton() == button) {
            ++steadyChecks;
        } else {
            steadyChecks = 0;
            size = view->size();
            button = view->maximizeButton();
        }
    }
    const QPoint centre = buttonCentre(view, place);
    // A tap that cannot hit yet is made all the same: the caller's check of
    // its effect then fails with its own message.
    waitUntilAButtonIsHit(view, centre, 20000);
    QTest::mouseClick(view->view(), Qt::LeftButton, Qt::NoModifier, centre);
}

} // namespace testsupport
