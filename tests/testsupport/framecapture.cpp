#include "testsupport/framecapture.h"

#include <Qt3DCore/QEntity>
#include <Qt3DExtras/Qt3DWindow>
#include <Qt3DRender/QMesh>
#include <Qt3DRender/QRenderCapture>
#include <Qt3DRender/QSceneLoader>

#include <QDeadlineTimer>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTest>

namespace testsupport {

namespace {

Qt3DRender::QRenderCapture *captureNode(Qt3DExtras::Qt3DWindow *window)
{
    // The capture becomes the frame graph's root, the window's own graph its
    // only branch: what that branch draws is what is read back.
    if (auto *capture = qobject_cast<Qt3DRender::QRenderCapture *>(window->activeFrameGraph()))
        return capture;
    auto *capture = new Qt3DRender::QRenderCapture;
    capture->setObjectName(QStringLiteral("frameCapture"));
    window->activeFrameGraph()->setParent(capture);
    window->setActiveFrameGraph(capture);
    return capture;
}

bool stillLoading(Qt3DCore::QEntity *scene)
{
    const QList<Qt3DRender::QSceneLoader *> loaders = scene->findChildren<Qt3DRender::QSceneLoader *>();
    for (const Qt3DRender::QSceneLoader *loader : loaders) {
        if (loader->isEnabled() && !loader->source().isEmpty()
            && loader->status() != Qt3DRender::QSceneLoader::Ready
            && loader->status() != Qt3DRender::QSceneLoader::Error)
            return true;
    }
    const QList<Qt3DRender::QMesh *> meshes = scene->findChildren<Qt3DRender::QMesh *>();
    for (const Qt3DRender::QMesh *mesh : meshes) {
        if (mesh->isEnabled() && !mesh->source().isEmpty() && mesh->status() != Qt3DRender::QMesh::Ready
            && mesh->status() != Qt3DRender::QMesh::Error)
            return true;
    }
    return false;
}

} // namespace

QImage captureFrame(Qt3DExtras::Qt3DWindow *window, int timeoutMs)
{
    if (!window)
        return {};
    Qt3DRender::QRenderCapture *capture = captureNode(window);
    QScopedPointer<Qt3DRender::QRenderCaptureReply> reply(capture->requestCapture());
    QSignalSpy completed(reply.data(), &Qt3DRender::QRenderCaptureReply::completed);
    // A frame asked for once may be drawn before the capture reached the
    // renderer; asking again now and then costs nothing.
    const QDeadlineTimer deadline(timeoutMs);
    while (!reply->isComplete() && !deadline.hasExpired()) {
        window->requestUpdate();
        completed.wait(200);
    }
    return reply->isComplete() ? reply->image() : QImage();
}

QImage captureSettledFrame(Qt3DExtras::Qt3DWindow *window, Qt3DCore::QEntity *entity, int timeoutMs)
{
    if (!window)
        return {};
    Qt3DCore::QEntity *scene = entity;
    while (scene && scene->parentEntity())
        scene = scene->parentEntity();
    const QDeadlineTimer deadline(timeoutMs);
    while (scene && stillLoading(scene) && !deadline.hasExpired())
        QTest::qWait(50);
    QImage last = captureFrame(window, int(qMax<qint64>(1, deadline.remainingTime())));
    while (!last.isNull() && !deadline.hasExpired()) {
        QTest::qWait(50);
        QImage next = captureFrame(window, int(qMax<qint64>(1, deadline.remainingTime())));
        if (next.isNull() || next == last)
            return last;
        last = std::move(next);
    }
    return last;
}

} // namespace testsupport
