#include "core/pavriksettings.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "testsupport/builtintools.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "view3d/machineentity.h"
#include "view3d/pavrik3d.h"
#include "view3d/view3d.h"

#include <Qt3DCore/QEntity>
#include <Qt3DExtras/Qt3DWindow>
#include <Qt3DRender/QCamera>
#include <Qt3DRender/QMesh>
#include <Qt3DRender/QSceneLoader>

#include <QDirIterator>
#include <QtTest>

#include <utility>

// Every model the build made and the built-in finger load for real: in a Qt 3D
// window on a display with OpenGL (under Xvfb), their loaders report Ready.
// Without the model loaders installed they would stay empty without a word.

class tst_AssetModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void modelsLoad();
    void brokenModelIsTold_data();
    void brokenModelIsTold();
};

void tst_AssetModels::initTestCase()
{
    testsupport::isolateStandardPaths();
}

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

void tst_AssetModels::brokenModelIsTold_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("told");
    QTest::addRow("empty file") << QByteArray() << true;
    // The importer reads what it can of a text it does not know: an empty
    // part, nothing to tell.
    QTest::addRow("garbage") << QByteArray("\x7f" "ELF\x02\x01 not a model at all\n\xff\xfe\x00\x01", 30) << false;
}

// A damaged clamping-beam model in the assets folder: a model that does not
// load is told in one warning naming it, and the rest of the machine still
// shows.
void tst_AssetModels::brokenModelIsTold()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, told);
    QVERIFY2(View3D::canDraw(), "no OpenGL: run under a display with OpenGL (xvfb-run)");
    testsupport::ScreenFixture fixture;
    PavrikSettings settings;
    testsupport::chooseBuiltInKorTools(settings);
    for (const auto &[nr, value] : {std::pair{904.0, 8.0}, std::pair{907.0, 3040.0}}) {
        auto descriptor = QSharedPointer<ParameterDescriptor>::create();
        descriptor->setNr(nr);
        descriptor->setValue(value, -100000.0, 100000.0);
        QVERIFY(fixture.providers().parameterProvider()->save(descriptor));
    }

    // The KOR machine's models at 3040 mm from the build, in an assets folder
    // of the case's own.
    testsupport::CaseDir assets;
    const QDir built(QStringLiteral(PAVRIK_BUILD_ASSETS "/3D/KOR"));
    QDirIterator it(built.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = built.relativeFilePath(file);
        if (relative.count(QLatin1Char('/')) != 0 && !relative.contains(QLatin1String("/3040/")))
            continue;
        const QString target = assets.filePath(QStringLiteral("3D/KOR/") + relative);
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        QVERIFY(QFile::copy(file, target));
    }
    settings.setAssetsDirectory(assets.path());

    Qt3DExtras::Qt3DWindow window;
    auto *root = new Qt3DCore::QEntity;
    // Qt 3D reads the models once the window shows: the file is damaged
    // before that.
    auto *machine = new MachineEntity(fixture.providers(), 3040.0, root);
    const QUrl broken = machine->machinePartUrl(MachineEntity::UpperBeam);
    const QUrl sound = machine->machinePartUrl(MachineEntity::LowerBeam);
    QVERIFY2(broken.isLocalFile() && sound.isLocalFile(), qPrintable(broken.toString()));
    QFile model(broken.toLocalFile());
    QVERIFY(model.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(model.write(content), content.size());
    model.close();

    if (told) {
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("The model \"%1\" could not be loaded.")
                                                          .arg(broken.toString())));
    }
    window.setRootEntity(root);
    window.resize(320, 240);
    window.show();
    const auto loaderOf = [machine](const QUrl &source) -> Qt3DRender::QSceneLoader * {
        for (auto *loader : machine->findChildren<Qt3DRender::QSceneLoader *>()) {
            if (loader->source() == source)
                return loader;
        }
        return nullptr;
    };
    const auto expected = told ? Qt3DRender::QSceneLoader::Error : Qt3DRender::QSceneLoader::Ready;
    QTRY_VERIFY_WITH_TIMEOUT(loaderOf(broken) && loaderOf(broken)->status() == expected, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(loaderOf(sound) && loaderOf(sound)->status() == Qt3DRender::QSceneLoader::Ready, 60000);
}

QTEST_MAIN(tst_AssetModels)
#include "tst_assetmodels.moc"
