#include "core/backgauge.h"
#include "core/pavriksettings.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "testsupport/builtintools.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "tool/tooldescriptor.h"
#include "tool/toolpoint.h"
#include "view3d/machineentity.h"

#include <Qt3DCore/QTransform>

#include <QDir>
#include <QFile>
#include <QtMath>
#include <QtTest>

#include <cmath>
#include <memory>

// The machine in 3D on real stores with the built-in KOR tools: the table and
// fingers along the machine, the tool contours, the fingers' line under a
// tapered back gauge, the model paths and when the machine must be rebuilt.

namespace {

QVector3D translationOf(Qt3DCore::QEntity *entity)
{
    const QVector<Qt3DCore::QTransform *> transforms = entity->componentsOfType<Qt3DCore::QTransform>();
    return transforms.isEmpty() ? QVector3D() : transforms.first()->translation();
}

int childEntities(Qt3DCore::QNode *node)
{
    int count = 0;
    for (Qt3DCore::QNode *child : node->childNodes())
        count += qobject_cast<Qt3DCore::QEntity *>(child) ? 1 : 0;
    return count;
}

// Real stores seeded with a machine; the beams and tools of a KOR machine.
struct Machine
{
    explicit Machine(double length = 3200.0)
    {
        PavrikSettings settings;
        testsupport::chooseBuiltInKorTools(settings);
        setParameters({{904, 8}, {907, length}, {502, 0}, {530, 120}, {540, 100}, {541, 100}, {923, 20}});
    }

    void setParameters(const QMap<double, double> &values)
    {
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            auto descriptor = QSharedPointer<ParameterDescriptor>::create();
            descriptor->setNr(it.key());
            descriptor->setValue(it.value(), -100000.0, 100000.0);
            QVERIFY(fixture.providers().parameterProvider()->save(descriptor));
        }
    }

    testsupport::ScreenFixture fixture;
    Qt3DCore::QEntity scene;
};

} // namespace

class tst_MachineEntity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tableAndFingers_data();
    void tableAndFingers();
    void arcs_data();
    void arcs();
    void contourPoints();
    void taperedBackgauge_data();
    void taperedBackgauge();
    void beamsMove();
    void modelPaths_data();
    void modelPaths();
    void configuration_data();
    void configuration();
};

void tst_MachineEntity::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_MachineEntity::tableAndFingers_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("elements");
    QTest::addColumn<double>("pitch");
    QTest::addRow("3200 mm") << 3200.0 << 21 << 150.0 + 80.0 / 21.0;
    QTest::addRow("299 mm") << 299.0 << 1 << 299.0 + 30.0;
    QTest::addRow("149 mm") << 149.0 << 0 << 150.0;
    QTest::addRow("no length") << 0.0 << 0 << 150.0;
    QTest::addRow("99999 mm") << 99999.0 << 666 << 150.0 + 129.0 / 666.0;
}

void tst_MachineEntity::tableAndFingers()
{
    QFETCH(double, length);
    QFETCH(int, elements);
    QFETCH(double, pitch);
    Machine machine(length);
    MachineEntity entity(machine.fixture.providers(), length, &machine.scene);
    QCOMPARE(entity.parent(), &machine.scene);
    QCOMPARE(MachineEntity::tablePitch(length), pitch);
    QVERIFY(entity.upperGroup() && entity.lowerGroup() && entity.bendingGroup());
    QCOMPARE(entity.table() ? childEntities(entity.table()) : 0, elements);

    // A finger stands 5 mm into each gap between two elements, 48 mm below
    // the back gauge's top.
    const QVector<Qt3DCore::QEntity *> &holders = entity.fingerHolders();
    QCOMPARE(holders.size(), std::max(0, elements - 1));
    for (int i = 0; i < holders.size(); ++i) {
        const double z = length / 2.0 + 5.0 - (i + 1) * pitch;
        QCOMPARE(holders.at(i)->property("number").toInt(), i + 1);
        QCOMPARE(holders.at(i)->property("z").toDouble(), z);
        const auto *finger = static_cast<Qt3DCore::QEntity *>(holders.at(i)->childNodes().constFirst());
        QCOMPARE(translationOf(const_cast<Qt3DCore::QEntity *>(finger)), QVector3D(358.0F, 72.0F, float(z)));
    }
    if (length == 3200.0)
        QVERIFY(qAbs(holders.constFirst()->property("z").toDouble() - (1605.0 - 153.8095)) < 1e-3);

    // The elements cover the machine from its right end to its left end.
    if (elements > 0) {
        Qt3DCore::QEntity *last = nullptr;
        for (Qt3DCore::QNode *child : entity.table()->childNodes())
            last = qobject_cast<Qt3DCore::QEntity *>(child) ? static_cast<Qt3DCore::QEntity *>(child) : last;
        const double halfWidth = (pitch - 30.0) / 2.0;
        // The table hangs under the lower tool, which starts at +length/2.
        const double leftEnd = length / 2.0 + double(translationOf(last).z()) - halfWidth;
        QVERIFY2(qAbs(leftEnd + length / 2.0) < 1e-2, qPrintable(QString::number(leftEnd)));
    }
}

void tst_MachineEntity::arcs_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<int>("points");
    QTest::addRow("95 degrees") << 95.0 << 11;
    QTest::addRow("10 degrees") << 10.0 << 2;
    QTest::addRow("clockwise 95 degrees") << -95.0 << 11;
    QTest::addRow("no sweep") << 0.0 << 1;
}

void tst_MachineEntity::arcs()
{
    QFETCH(double, degrees);
    QFETCH(int, points);
    // An arc of radius 10 about (5, 5) from (15, 5).
    const double a = qDegreesToRadians(degrees);
    const QPointF end(5.0 + 10.0 * std::cos(a), 5.0 + 10.0 * std::sin(a));
    const tool::ToolPoint arc(15.0, 5.0, 5.0, 5.0, end.x(), end.y(), a);
    const QVector<QVector3D> result = MachineEntity::arcToPoints(arc);
    QCOMPARE(result.size(), points);
    QCOMPARE(result.constLast(), QVector3D(float(end.x()), float(end.y()), 0.0F));
    const QVector3D centre(5.0F, 5.0F, 0.0F);
    for (int i = 0; i < result.size(); ++i) {
        // On the arc, never a chord across it.
        QVERIFY(qAbs((result.at(i) - centre).length() - 10.0F) < 1e-4F);
        if (i > 0)
            QVERIFY((result.at(i) - result.at(i - 1)).length() <= 2.0F * 10.0F * std::sin(qDegreesToRadians(5.0F)) + 1e-4F);
    }
}

void tst_MachineEntity::contourPoints()
{
    Machine machine;
    MachineEntity entity(machine.fixture.providers(), 3200.0, &machine.scene);
    tool::ToolDescriptor two;
    two.appendPoint(tool::ToolPoint(0, 0));
    two.appendPoint(tool::ToolPoint(10, 0));
    QVERIFY(entity.asPoints(two).isEmpty());

    tool::ToolDescriptor withInvalid;
    withInvalid.appendPoint(tool::ToolPoint(0, 0));
    withInvalid.appendPoint(tool::ToolPoint());
    withInvalid.appendPoint(tool::ToolPoint(10, 0));
    withInvalid.appendPoint(tool::ToolPoint(10, 10));
    QCOMPARE(entity.asPoints(withInvalid),
             (QVector<QVector3D>{QVector3D(0, 0, 0), QVector3D(10, 0, 0), QVector3D(10, 10, 0)}));

    // Alternating strip: every hull triangle faces outward of a square ring.
    const QVector<QVector3D> ring{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    const QVector<Triangle3D> hull = MachineEntity::hullTriangles(ring, MachineEntity::extrude(ring, -100.0));
    QCOMPARE(hull.size(), 8);
    for (const Triangle3D &t : hull) {
        const QVector3D centre = (t.position1 + t.position2 + t.position3) / 3.0F;
        const float outward = QVector3D::dotProduct(t.normal1, centre - QVector3D(5, 5, centre.z()));
        QVERIFY(std::abs(outward) > 0.0F);
        QCOMPARE(t.color2, QColor(255, 0, 0));
    }
}

void tst_MachineEntity::taperedBackgauge_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("spindleLeft");
    QTest::addColumn<double>("spindleRight");
    QTest::addRow("parallel") << 500.0 << 500.0 << 100.0 << 100.0;
    QTest::addRow("deeper on the left") << 600.0 << 400.0 << 100.0 << 100.0;
    QTest::addRow("deeper on the right") << 300.0 << 450.0 << 250.0 << 50.0;
    QTest::addRow("no room between the spindles") << 600.0 << 400.0 << 1600.0 << 1600.0;
}

void tst_MachineEntity::taperedBackgauge()
{
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(double, spindleLeft);
    QFETCH(double, spindleRight);
    Machine machine;
    machine.setParameters({{540, spindleLeft}, {541, spindleRight}});
    MachineEntity entity(machine.fixture.providers(), 3200.0, &machine.scene);
    const double spindles = 3200.0 - spindleLeft - spindleRight;
    if (spindles <= 0.0)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The back-gauge spindles")));
    entity.moveBackgaugeTo(Backgauge(left, right), 7.0);
    for (Qt3DCore::QEntity *holder : entity.fingerHolders()) {
        // The straight line through the left value at the left spindle and
        // the right value at the right one.
        const double z = holder->property("z").toDouble();
        const double x = spindles <= 0.0 ? left
                                         : left + (right - left) * (z - (-1600.0 + spindleLeft)) / spindles;
        const QVector3D at = translationOf(holder);
        QVERIFY2(qAbs(double(at.x()) - x) < 1e-3, qPrintable(QStringLiteral("%1 at z %2").arg(at.x()).arg(z)));
        QCOMPARE(at.y(), 7.0F);
    }
}

void tst_MachineEntity::beamsMove()
{
    Machine machine;
    MachineEntity entity(machine.fixture.providers(), 3200.0, &machine.scene);
    entity.moveUpperBeamTo(80.0);
    QCOMPARE(translationOf(entity.upperGroup()), QVector3D(0.0F, 80.0F, 0.0F));
    entity.rotateBendingBeamTo(30.0);
    entity.rotateBendingBeamTo(90.0);
    const auto *transform = entity.bendingGroup()->componentsOfType<Qt3DCore::QTransform>().constFirst();
    QVERIFY(qFuzzyCompare(transform->rotation(), QQuaternion::fromAxisAndAngle(QVector3D(0, 0, -1), 90.0F)));
}

void tst_MachineEntity::modelPaths_data()
{
    QTest::addColumn<QString>("beam");
    QTest::addColumn<bool>("inAssets");
    QTest::addColumn<QString>("expected");
    QTest::addRow("in the assets folder") << "B" << true << "KOR/upperbeam/3200/B.obj";
    QTest::addRow("built in") << "B" << false << "qrc:/3D/KOR/upperbeam/3200/B.obj";
    QTest::addRow("climbing out") << "../B" << false << "";
    QTest::addRow("no beam") << "" << false << "";
}

void tst_MachineEntity::modelPaths()
{
    QFETCH(QString, beam);
    QFETCH(bool, inAssets);
    QFETCH(QString, expected);
    Machine machine;
    testsupport::CaseDir assets;
    PavrikSettings settings;
    settings.setAssetsDirectory(assets.path());
    MachineEntity entity(machine.fixture.providers(), 3200.0, &machine.scene);
    settings.setCurrentClampBeam(beam);
    if (inAssets) {
        QVERIFY(QDir(assets.path()).mkpath(QStringLiteral("3D/KOR/upperbeam/3200")));
        QFile model(assets.filePath(QStringLiteral("3D/") + expected));
        QVERIFY(model.open(QIODevice::WriteOnly));
        expected = QUrl::fromLocalFile(model.fileName()).toString();
    }
    if (expected.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No model for the beam named")));
    QCOMPARE(entity.machinePartUrl(MachineEntity::UpperBeam).toString(), expected);
    QCOMPARE(entity.machinePartUrl(MachineEntity::SidestandLeft).toString(),
             QStringLiteral("qrc:/3D/KOR/sidestand_left.obj"));
    QVERIFY(entity.machinePartUrl(MachineEntity::MachinePart(7)).isEmpty());
}

void tst_MachineEntity::configuration_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<double>("parameter");
    QTest::addColumn<bool>("same");
    QTest::addRow("nothing changed") << "" << 0.0 << true;
    QTest::addRow("clamping beam") << "SETTINGS/TOOLS-CB-Selected" << 0.0 << false;
    QTest::addRow("clamping-beam tool") << "SETTINGS/TOOLS-CBTOOL-Selected" << 0.0 << false;
    QTest::addRow("lower beam") << "SETTINGS/TOOLS-LB-Selected" << 0.0 << false;
    QTest::addRow("lower-beam tool") << "SETTINGS/TOOLS-LBTOOL-Selected" << 0.0 << false;
    QTest::addRow("bending beam") << "SETTINGS/TOOLS-BB-Selected" << 0.0 << false;
    QTest::addRow("bending-beam tool") << "SETTINGS/TOOLS-BBTOOL-Selected" << 0.0 << false;
    QTest::addRow("machine length") << "" << 907.0 << false;
    QTest::addRow("table depth") << "" << 502.0 << false;
    QTest::addRow("finger height") << "" << 530.0 << false;
    QTest::addRow("machine type alone") << "" << 904.0 << true;
}

void tst_MachineEntity::configuration()
{
    QFETCH(QString, setting);
    QFETCH(double, parameter);
    QFETCH(bool, same);
    Machine machine;
    MachineEntity entity(machine.fixture.providers(), 3200.0, &machine.scene);
    QVERIFY(entity.checkConfiguration());
    if (!setting.isEmpty()) {
        PavrikSettings settings;
        settings.setValue(setting, settings.value(setting).toString() + QLatin1String("-2"));
    }
    if (parameter > 0.0)
        machine.setParameters({{parameter, 1.0}});
    QCOMPARE(entity.checkConfiguration(), same);
}

QTEST_MAIN(tst_MachineEntity)
#include "tst_machineentity.moc"
