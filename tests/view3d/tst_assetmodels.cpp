#include "view3d/pavrik3d.h"
#include "view3d/view3d.h"

#include <Qt3DCore/QEntity>
#include <Qt3DExtras/Qt3DWindow>
#include <Qt3DRender/QCamera>
#include <Qt3DRender/QMesh>
#include <Qt3DRender/QSceneLoader>

#include <QDirIterator>
#include <QtTest>

// Every model the build made and the built-in finger load for real: in a Qt 3D
// window on a display with OpenGL (under Xvfb), their loaders report Ready.
// Without the model loaders installed they would stay empty without a word.

class tst_AssetModels : public QObject
{
    Q_OBJECT

private slots:
    void modelsLoad();
};

void tst_AssetModels::modelsLoad()
{
    // Fails, never skips: these models are what the machine view shows.
    QVERIFY2(View3D::canDraw(), "no OpenGL: run under a display with OpenGL (xvfb-run)");
    QStringList models;
    QDirIterator it(QStringLiteral(PAVRIK_BUILD_ASSETS "/3D"), {QStringLiteral("*.obj")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        models.append(it.next());
    QVERIFY2(models.size() >= 300, qPrintable(QString::number(models.size())));

    Qt3DExtras::Qt3DWindow window;
    auto *root = new Qt3DCore::QEntity;
    QVector<Qt3DRender::QSceneLoader *> loaders;
    for (const QString &model : qAsConst(models)) {
        auto *entity = new Qt3DCore::QEntity(root);
        auto *loader = new Qt3DRender::QSceneLoader(entity);
        loader->setSource(QUrl::fromLocalFile(model));
        entity->addComponent(loader);
        loaders.append(loader);
    }
    auto *finger = new Qt3DCore::QEntity(root);
    auto *fingerMesh = new Qt3DRender::QMesh(finger);
    fingerMesh->setSource(assetUrl(QStringLiteral("/nonexistent"), QStringLiteral("backgauge_finger.stl")));
    finger->addComponent(fingerMesh);
    window.setRootEntity(root);
    window.camera()->setPosition(QVector3D(0, 0, 8000));
    window.resize(320, 240);
    window.show();

    QTRY_COMPARE_WITH_TIMEOUT(fingerMesh->status(), Qt3DRender::QMesh::Ready, 60000);
    for (Qt3DRender::QSceneLoader *loader : qAsConst(loaders))
        QTRY_VERIFY2_WITH_TIMEOUT(loader->status() == Qt3DRender::QSceneLoader::Ready,
                                  qPrintable(loader->source().toString()), 60000);
}

QTEST_MAIN(tst_AssetModels)
#include "tst_assetmodels.moc"
