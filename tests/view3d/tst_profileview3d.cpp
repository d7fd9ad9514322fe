#include "animation/profilestate.h"
#include "material/material.h"
#include "process/pipeline.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/testenvironment.h"
#include "view3d/profile3d.h"
#include "view3d/profileview3d.h"

#include <Qt3DCore/QTransform>

#include <QtTest>

#include <memory>

// The finished part as a solid: its bounds, where it is placed so that it
// stands in the middle of the view, and its coated side.

class tst_ProfileView3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boundingCuboid_data();
    void boundingCuboid();
    void solidOfTheFinishedPart();
};

void tst_ProfileView3D::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ProfileView3D::boundingCuboid_data()
{
    QTest::addColumn<QPolygonF>("outline");
    QTest::addColumn<double>("margin");
    QTest::addColumn<QRectF>("bounds");   // left, bottom, width, height
    QTest::addColumn<QVector3D>("center");
    QTest::addRow("x 10..110, y -40..0") << QPolygonF({{10, 0}, {110, 0}, {110, -40}}) << 3.0
                                         << QRectF(7, -43, 106, 46) << QVector3D(60, -20, -1000);
    QTest::addRow("one point") << QPolygonF({{5, 5}}) << 1.0 << QRectF(4, 4, 2, 2) << QVector3D(5, 5, -1000);
    QTest::addRow("nothing") << QPolygonF() << 1.0 << QRectF() << QVector3D();
}

void tst_ProfileView3D::boundingCuboid()
{
    QFETCH(QPolygonF, outline);
    QFETCH(double, margin);
    QFETCH(QRectF, bounds);
    QFETCH(QVector3D, center);
    const ProfileView3D::BoundingCuboid c = ProfileView3D::boundingCuboid(outline, 2000.0, margin);
    QCOMPARE(QRectF(c.left, c.bottom, c.width, c.height), bounds);
    QCOMPARE(c.center, center);
    if (!outline.isEmpty())
        QCOMPARE(c.back, -2000.0);
}

void tst_ProfileView3D::solidOfTheFinishedPart()
{
    auto pipeline = std::make_shared<Pipeline>(testsupport::pipelineProviders(testsupport::machine()));
    pipeline->setProfile(testsupport::makeProfile({QPointF(0, 0), QPointF(0, 50), QPointF(100, 50), QPointF(100, 0)},
                                                  {1, 2}));
    auto material = QSharedPointer<Material>::create();
    material->setThickness(1.5);
    (void)pipeline->setMaterial(material);
    ProfileView3D view(pipeline, QSharedPointer<ProfileState>::create(pipeline));
    view.resize(800, 450);
    view.show();
    // The first resets after construction come bundled.
    QTRY_VERIFY(view.profileSolid());
    QCOMPARE(view.profileSolid()->segments().size(), 3);
    // The outline's downward y shows upward: +center.y brings it to the middle.
    const QVector3D translation
        = view.profileSolid()->componentsOfType<Qt3DCore::QTransform>().constFirst()->translation();
    QCOMPARE(translation, QVector3D(-view.cuboid().center.x(), view.cuboid().center.y(), 0.0F));
    QVERIFY(view.cuboid().width > 100.0);

    // Without material nothing can be built: the solid shown stays.
    Profile3D *shown = view.profileSolid();
    (void)pipeline->setMaterial(QSharedPointer<Material>());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(view.profileSolid(), shown);
}

QTEST_MAIN(tst_ProfileView3D)
#include "tst_profileview3d.moc"
