#include "animation/progressstate.h"
#include "material/material.h"
#include "process/pipeline.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/testenvironment.h"
#include "testsupport/view3dtaps.h"
#include "view3d/machineview3d.h"
#include "view3d/sequenceprofileentity.h"

#include <Qt3DCore/QTransform>

#include <QtTest>

#include <memory>

// The 3D machine tile over a real Pipeline: which step it shows and how the
// buttons in its window answer a tap.

namespace {

// Three sequenced bends: three steps, and the finished part after them.
std::shared_ptr<Pipeline> threeBends()
{
    auto pipeline = std::make_shared<Pipeline>(testsupport::pipelineProviders(testsupport::machine()));
    pipeline->setProfile(testsupport::makeProfile(
        {QPointF(0, 0), QPointF(40, 0), QPointF(80, 20), QPointF(120, 0), QPointF(160, 20)}, {1, 2, 3}));
    auto material = QSharedPointer<Material>::create();
    material->setThickness(1.5);
    (void)pipeline->setMaterial(material);
    return pipeline;
}

// The angle the sheet's bending part is turned to about the bending axis.
float bendingPartAngle(const SequenceProfileEntity *sheet)
{
    const QVector<Qt3DCore::QTransform *> transforms = sheet->bendingPart()->componentsOfType<Qt3DCore::QTransform>();
    if (transforms.isEmpty())
        return 0.0F;
    QVector3D axis;
    float angle = 0.0F;
    transforms.constFirst()->rotation().getAxisAndAngle(&axis, &angle);
    return axis.z() > 0.0F ? -angle : angle;
}

} // namespace

class tst_MachineView3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void goToStepIsBounded_data();
    void goToStepIsBounded();
    void hiddenViewIgnoresSteps();
    void bendTableToggle();
    void bentPartFollowsTheBeam();
};

void tst_MachineView3D::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_MachineView3D::goToStepIsBounded_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("sheet");
    QTest::addRow("before the first") << -1 << 0 << true;
    QTest::addRow("a middle step") << 1 << 1 << true;
    QTest::addRow("the finished part") << 3 << 3 << true;
    QTest::addRow("beyond the end") << 7 << 3 << true;
}

void tst_MachineView3D::goToStepIsBounded()
{
    QFETCH(int, step);
    QFETCH(int, shown);
    QFETCH(bool, sheet);
    const std::shared_ptr<Pipeline> pipeline = threeBends();
    QCOMPARE(pipeline->stepCount(0), 3);
    auto progress = QSharedPointer<ProgressState>::create();
    MachineView3D view(testsupport::pipelineProviders(testsupport::machine()), pipeline, progress);
    view.resize(800, 450);
    view.show();

    view.goToStep(step, 0);
    QCOMPARE(view.stepIndex(), shown);
    QCOMPARE(view.pieceIndex(), 0);
    QCOMPARE(view.sheet() != nullptr, sheet);
    QVERIFY(view.machineEntity());
    QCOMPARE(view.machineLength(), 3000.0);
}

void tst_MachineView3D::hiddenViewIgnoresSteps()
{
    const std::shared_ptr<Pipeline> pipeline = threeBends();
    auto progress = QSharedPointer<ProgressState>::create();
    MachineView3D view(testsupport::pipelineProviders(testsupport::machine()), pipeline, progress);
    view.goToStep(2, 0);
    progress->setState(2, 0);
    QCOMPARE(view.stepIndex(), 0);
    QCOMPARE(view.pieceIndex(), -1);
    QVERIFY(!view.sheet());

    // Shown, it displays where the progress stands and follows it.
    view.show();
    QCOMPARE(view.stepIndex(), 2);
    QCOMPARE(view.pieceIndex(), 0);
    progress->setStepIndex(1);
    QCOMPARE(view.stepIndex(), 1);
    view.hide();
    progress->setStepIndex(0);
    QCOMPARE(view.stepIndex(), 1);
}

void tst_MachineView3D::bendTableToggle()
{
    QVERIFY2(View3D::canDraw(), "no OpenGL: run under a display with OpenGL (xvfb-run)");
    auto progress = QSharedPointer<ProgressState>::create();
    MachineView3D view(testsupport::pipelineProviders(testsupport::machine()), threeBends(), progress);
    view.setMaximized(true);
    view.resize(800, 450);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.view() && QTest::qWaitForWindowExposed(view.view()));
    QVERIFY(QTest::qWaitFor([&view] { return view.maximizeButton() && testsupport::buttonsInPlace(&view); }));
    QSignalSpy toggled(&view, &View3D::showBendTableToggled);

    // Another tile's state sets the picture without a signal back.
    view.setBendTableToggled(true);
    QVERIFY(view.bendTableToggled());
    QCOMPARE(toggled.count(), 0);

    // The operator's tap on the window hides the table and says so once.
    testsupport::tap3DButton(&view, 0);
    QTRY_COMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0).at(0).toBool(), false);
    QVERIFY(!view.bendTableToggled());

    // Zoom to fit is the machine's own fit.
    const QVector3D fit = view.camera()->position();
    view.camera()->setPosition(fit + QVector3D(0.0F, 100.0F, 0.0F));
    testsupport::tap3DButton(&view, 1);
    QTRY_COMPARE(view.camera()->position(), fit);

    QSignalSpy maximize(&view, &View3D::maximizeViewRequested);
    testsupport::tap3DButton(&view, 2);
    QTRY_COMPARE(maximize.count(), 1);
    QCOMPARE(maximize.at(0).at(0).value<TiledViewWidget *>(), static_cast<TiledViewWidget *>(&view));
    QCOMPARE(toggled.count(), 1);
}

void tst_MachineView3D::bentPartFollowsTheBeam()
{
    const std::shared_ptr<Pipeline> pipeline = threeBends();
    auto progress = QSharedPointer<ProgressState>::create();
    MachineView3D view(testsupport::pipelineProviders(testsupport::machine()), pipeline, progress);
    view.show();
    view.goToStep(1, 0);
    const float end = float(pipeline->stepAtIndex(1, false, 0).bendingAngleEnd());
    QVERIFY2(end > 40.0F, qPrintable(QString::number(end)));

    // Closing, it follows, within a tenth of a degree back; opening again it
    // holds the end angle once, until the beam passes the end.
    const struct
    {
        double live;
        float shown;
    } moves[] = {{10, 10}, {20, 20}, {30, 30}, {29.95, 29.95F}, {29, end}, {25, end}, {end + 5.0, end + 5.0F}};
    for (const auto &move : moves) {
        view.updateBendingAngle(move.live);
        QVERIFY2(qAbs(bendingPartAngle(view.sheet()) - move.shown) < 1e-3F,
                 qPrintable(QStringLiteral("%1 shows %2").arg(move.live).arg(bendingPartAngle(view.sheet()))));
    }
    // The hold is dropped with the sheet: the next step follows from the start.
    view.goToStep(1, 0);
    view.updateBendingAngle(5.0);
    QVERIFY(qAbs(bendingPartAngle(view.sheet()) - 5.0F) < 1e-3F);
}

QTEST_MAIN(tst_MachineView3D)
#include "tst_machineview3d.moc"
