#include "tool/tooldescriptor.h"

#include "core/unittransformer.h"
#include "testsupport/testenvironment.h"

#include <QtMath>
#include <QtTest>

using tool::ToolDescriptor;
using tool::ToolPoint;

namespace {

ToolDescriptor withType(const QString &type, double width = 0.0, double height = 0.0, double angle = 0.0,
                        double radius = 0.0)
{
    ToolDescriptor tool;
    tool.setHeader(QStringLiteral("U"), QStringLiteral("ID-1"), type, QStringLiteral("Klick"), QStringLiteral("KOR"),
                   QStringLiteral("Hand"), QStringLiteral("Eccenter"), width, height, angle, radius, 66.0, 47.0);
    return tool;
}

} // namespace

class tst_ToolDescriptor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void typeFromText_data();
    void typeFromText();
    void descriptionRows_data();
    void descriptionRows();
    void contourKeys();
    void elementKinds();
    void painterPath();
    void arcDirection();
    void transformation();
    void offsetAndUniqueId();
};

void tst_ToolDescriptor::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ToolDescriptor::cleanup()
{
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

void tst_ToolDescriptor::typeFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("isTool");
    QTest::addRow("as written") << "Upperbeamtool" << 4 << true;
    QTest::addRow("capitals") << "UPPERBEAMTOOL" << 4 << true;
    QTest::addRow("small letters") << "upperbeamtool" << 4 << true;
    QTest::addRow("with blanks") << "Upper beam tool" << 0 << false;
    QTest::addRow("upper beam") << "Upperbeam" << 1 << false;
    QTest::addRow("bending beam") << "Bendingbeam" << 2 << false;
    QTest::addRow("lower beam") << "Lowerbeam" << 3 << false;
    QTest::addRow("bending tool") << "Bendingbeamtool" << 5 << true;
    QTest::addRow("lower tool") << "Lowerbeamtool" << 6 << true;
    QTest::addRow("empty") << "" << 0 << false;
}

void tst_ToolDescriptor::typeFromText()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QFETCH(bool, isTool);
    const ToolDescriptor tool = withType(text);
    QCOMPARE(int(tool.getEnumType()), type);
    QCOMPARE(tool.isTool(), isTool);
    QCOMPARE(tool.getType(), text); // kept as set
    if (type == 0)
        QVERIFY(tool.getDescription().isEmpty());
}

void tst_ToolDescriptor::descriptionRows_data()
{
    QTest::addColumn<ToolDescriptor>("tool");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");

    QTest::addRow("bending tool, metric") << withType("Bendingbeamtool", 10.0) << false << QList<int>{0, 1, 5}
                                          << 5 << "Width: " << "10.0";
    QTest::addRow("bending tool, imperial") << withType("Bendingbeamtool", 10.0) << true << QList<int>{0, 1, 5}
                                            << 5 << "Width: " << "0.394";
    QTest::addRow("clamping tool angle") << withType("Upperbeamtool", 0, 90, 160, 1.5) << false
                                         << QList<int>{0, 1, 4, 6, 7} << 6 << "Angle: " << "160.0";
    QTest::addRow("clamping tool radius") << withType("Upperbeamtool", 0, 90, 160, 1.5) << false
                                          << QList<int>{0, 1, 4, 6, 7} << 7 << "Radius: " << "1.5";
    QTest::addRow("upper beam kinematics") << withType("Upperbeam") << false << QList<int>{0, 1, 2} << 2
                                           << "Kinematic:" << "Eccenter";
    QTest::addRow("lower beam id") << withType("Lowerbeam") << false << QList<int>{0, 1} << 0 << "Id: " << "ID-1";
}

void tst_ToolDescriptor::descriptionRows()
{
    QFETCH(ToolDescriptor, tool);
    QFETCH(bool, imperial);
    QFETCH(QList<int>, rows);
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(QString, value);
    UnitTransformer::setUnitSystem(imperial ? UnitTransformer::IMPERIAL : UnitTransformer::METRIC);
    const auto description = tool.getDescription();
    QCOMPARE(description.keys(), rows);
    QCOMPARE(description.value(row).first, label);
    QCOMPARE(description.value(row).second, value);
}

void tst_ToolDescriptor::contourKeys()
{
    ToolDescriptor tool;
    tool.insertPoint(0, ToolPoint(1, 1));
    tool.insertPoint(2, ToolPoint(2, 2));
    QCOMPARE(tool.getPointCount(), 2);
    tool.appendPoint(ToolPoint(3, 3)); // key = element count = 2: replaces
    QCOMPARE(tool.getPointCount(), 2);
    QCOMPARE(tool.getPoints().value(2).startPoint(), QPointF(3, 3));

    // Rows of an arc fill one element in any order.
    tool.insertPoint(5, 2, 0.5, 7, 8);
    tool.insertPoint(5, 0, 0.5, 1, 2);
    QVERIFY(tool.getPoints().value(5).isArc());
    QCOMPARE(tool.getPoints().value(5).endPoint(), QPointF(7, 8));
    QCOMPARE(tool.getPoints().value(5).centerPoint(), QPointF(0, 0)); // centre row not seen yet
}

void tst_ToolDescriptor::elementKinds()
{
    QVERIFY(!ToolPoint().isValid());
    const ToolPoint line(3, 4);
    QVERIFY(line.isPoint() && !line.isArc());
    QCOMPARE(line.centerPoint(), QPointF(3, 4));
    QCOMPARE(line.endPoint(), QPointF(3, 4));
    QCOMPARE(line.radius(), 0.0);
    QCOMPARE(line.startAngle(), 0.0);

    const ToolPoint arc(0, 10, 0, 0, -10, 0, M_PI / 2);
    QVERIFY(arc.isArc());
    QCOMPARE(arc.radius(), 10.0);
    QCOMPARE(arc.startAngle(), 90.0);
    QCOMPARE(arc.degAngle(), 90.0);
}

void tst_ToolDescriptor::painterPath()
{
    ToolDescriptor empty;
    QVERIFY(empty.toPainterPath(QPointF(), 1.0).isEmpty());
    QCOMPARE(empty.getPointCount(), 0);

    ToolDescriptor rect;
    rect.appendPoint(ToolPoint(-10, -1));
    rect.appendPoint(ToolPoint(-10, -68.5));
    rect.appendPoint(ToolPoint(0, -68.5));
    rect.appendPoint(ToolPoint(0, -1));
    const QPainterPath path = rect.toPainterPath(QPointF(5, 5), 2.0);
    // y negated for drawing, then shifted by shift * factor.
    QCOMPARE(path.boundingRect(), QRectF(QPointF(0, 11), QPointF(10, 78.5)));

    // A contour that starts with an arc starts at the arc's start point.
    ToolDescriptor arcFirst;
    arcFirst.appendPoint(ToolPoint(10, 0, 0, 0, 0, 10, M_PI / 2));
    arcFirst.appendPoint(ToolPoint(0, 0));
    const QPainterPath arcPath = arcFirst.toPainterPath(QPointF(), 1.0);
    QCOMPARE(arcPath.elementAt(0).x, 10.0);
    QCOMPARE(arcPath.elementAt(0).y, 0.0);
    QVERIFY(qAbs(arcPath.boundingRect().top() - -10.0) < 1e-9); // (0, 10) drawn at y = -10
}

void tst_ToolDescriptor::arcDirection()
{
    // -90 degrees from start direction 0 ends straight below the centre.
    ToolDescriptor tool;
    tool.appendPoint(ToolPoint(10, 0, 0, 0, 0, -10, -M_PI / 2));
    const QPainterPath path = tool.toPainterPath(QPointF(), 1.0);
    const QPointF end = path.pointAtPercent(1.0);
    QVERIFY(path.elementCount() > 2);
    const QPainterPath::Element last = path.elementAt(path.elementCount() - 2);
    QVERIFY2(qAbs(last.x - 0.0) < 1e-6 && qAbs(last.y - 10.0) < 1e-6, "arc ends below the centre (drawing y down)");
    QCOMPARE(end, QPointF(10, 0)); // closed back to the start
}

void tst_ToolDescriptor::transformation()
{
    ToolDescriptor tool;
    tool.setTransformation(QRectF(0, 0, 40, 100), QRectF(0, 0, 200, 200));
    QCOMPARE(tool.scaleFactor(), 2.0);
    QCOMPARE(tool.toolOrigin(), QPointF(0, 0));
    QCOMPARE(tool.toolOffset(), QPointF(60, 0));
    QCOMPARE(tool.toQtPoint(QPointF(20, -50)), QPointF(100, 100)); // centre of the contour -> target centre
    QCOMPARE(tool.toQtRect(QPointF(0, 0), 5), QRectF(QPointF(50, -10), QPointF(70, 10)));

    const ToolDescriptor copy = tool;
    QCOMPARE(copy.scaleFactor(), 2.0);
}

void tst_ToolDescriptor::offsetAndUniqueId()
{
    const ToolDescriptor tool = withType("Upperbeamtool");
    QCOMPARE(tool.offset(), QPointF(66, -47));
    QVERIFY(tool.hasUniqueId(QStringLiteral("u")));
    QVERIFY(!tool.hasUniqueId(QStringLiteral("u2")));
}

QTEST_GUILESS_MAIN(tst_ToolDescriptor)
#include "tst_tooldescriptor.moc"
