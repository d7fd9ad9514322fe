#include "profile/profilegeometry.h"

#include "testsupport/testenvironment.h"

#include <QtTest>

#include <limits>

using namespace profile;

class tst_ProfileGeometry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }

    void lineSegmentCountsFromTheEnd();
    void anglesOfTheLastTwoSegments_data();
    void anglesOfTheLastTwoSegments();
    void integerExtentsTruncateTowardsZero();
    void validity();
    void intersections();
    void adjustIgnoresFuzzyZero();
    void flattenOnePolygon();
    void flattenTwoPolygons();
};

void tst_ProfileGeometry::lineSegmentCountsFromTheEnd()
{
    const QPolygonF polygon(QVector<QPointF>{QPointF(0, 0), QPointF(10, 0), QPointF(10, 5)});
    QCOMPARE(lineSegment(polygon, -1), QLineF(10, 0, 10, 5));
    QCOMPARE(lineSegment(polygon, -2), QLineF(0, 0, 10, 0));
    QCOMPARE(lineSegment(polygon, 0), QLineF(0, 0, 10, 0));
    QCOMPARE(reversedLine(QLineF(1, 2, 3, 4)), QLineF(3, 4, 1, 2));
    QCOMPARE(polygonLength(polygon), 15.0);
    QCOMPARE(polygonLength(QPolygonF(QVector<QPointF>{QPointF(1, 1)})), 0.0);
}

void tst_ProfileGeometry::anglesOfTheLastTwoSegments_data()
{
    QTest::addColumn<QPolygonF>("polygon");
    QTest::addColumn<double>("segmentAngle");
    QTest::addColumn<double>("bendAngle");

    QTest::addRow("straight on") << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(10, 0), QPointF(20, 0)}) << -180.0 << 0.0;
    QTest::addRow("up on screen") << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(10, 0), QPointF(10, -10)}) << -90.0 << -90.0;
    QTest::addRow("down on screen") << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)}) << 90.0 << 90.0;
    QTest::addRow("only the last three count")
        << QPolygonF(QVector<QPointF>{QPointF(5, 5), QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)}) << 90.0 << 90.0;
}

void tst_ProfileGeometry::anglesOfTheLastTwoSegments()
{
    QFETCH(QPolygonF, polygon);
    QFETCH(double, segmentAngle);
    QFETCH(double, bendAngle);
    QCOMPARE(segmentAngleBetweenLastTwoLines(polygon), segmentAngle);
    QCOMPARE(bendingAngleBetweenLastTwoLines(polygon), bendAngle);
}

void tst_ProfileGeometry::integerExtentsTruncateTowardsZero()
{
    const QLineF line(0.4, 0, 2.6, 1);
    QCOMPARE(maxX(line, 0.5), 3);
    QCOMPARE(minX(line, 0.5), 0);
    QCOMPARE(maxY(QLineF(0, -3.2, 0, -4.2), 0.5), -2);
    QCOMPARE(minY(QLineF(0, -3.2, 0, -4.2), 0.5), -4);
    // Values beyond int stay defined.
    QCOMPARE(maxX(QLineF(0, 0, 1e300, 0), 0.0), std::numeric_limits<int>::max());
}

void tst_ProfileGeometry::validity()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QVERIFY(isValid(QPointF(1, 2)));
    QVERIFY(!isValid(QPointF(nan, 2)));
    QVERIFY(isValid(QLineF(0, 0, 1, 0)));
    QVERIFY(!isValid(QLineF(3, 3, 3, 3)));
    QVERIFY(!isValid(QLineF(0, 0, nan, 1)));
}

void tst_ProfileGeometry::intersections()
{
    const QRectF rectangle(0, 0, 10, 10);
    QVERIFY(!intersectsLineWithRectangle(QLineF(2, 2, 3, 3), rectangle));
    QVERIFY(intersectsLineWithRectangle(QLineF(5, 5, 15, 5), rectangle));
    const QPolygonF triangle(QVector<QPointF>{QPointF(0, 0), QPointF(10, 0), QPointF(0, 10)});
    // The closing edge from the last point back to the first counts.
    QVERIFY(intersectsLineWithPolygonF(QLineF(-5, 5, 2, 5), triangle));
    QVERIFY(!intersectsLineWithPolygonF(QLineF(1, 1, 2, 2), triangle));
}

void tst_ProfileGeometry::adjustIgnoresFuzzyZero()
{
    QPolygonF polygon(QVector<QPointF>{QPointF(1, 1)});
    adjust(polygon, 1e-13, 0);
    QCOMPARE(polygon.constFirst().x(), 1.0);
    adjust(polygon, 2, -1);
    QCOMPARE(polygon.constFirst(), QPointF(3, 0));
}

void tst_ProfileGeometry::flattenOnePolygon()
{
    const QPolygonF polygon(QVector<QPointF>{QPointF(3, 4), QPointF(3, 14)});
    QCOMPARE(flatten(polygon, true), QPolygonF(QVector<QPointF>{QPointF(5, 0), QPointF(15, 0)}));
    QCOMPARE(flatten(polygon, false), QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(10, 0)}));
    QVERIFY(flatten(QPolygonF(), true).isEmpty());
}

void tst_ProfileGeometry::flattenTwoPolygons()
{
    QPolygonF a(QVector<QPointF>{QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)});
    QPolygonF b = a;
    flatten(a, b);
    QCOMPARE(a, b);
    QCOMPARE(a, QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(10, 0), QPointF(20, 0)}));

    QPolygonF three(QVector<QPointF>{QPointF(0, 0), QPointF(1, 0), QPointF(2, 0)});
    QPolygonF four(QVector<QPointF>{QPointF(0, 0), QPointF(1, 0), QPointF(2, 0), QPointF(3, 0)});
    const QPolygonF threeBefore = three;
    flatten(three, four);
    QCOMPARE(three, threeBefore);

    // Same start and end points: the shorter outline is centred.
    QPolygonF longer(QVector<QPointF>{QPointF(0, 0), QPointF(0, 10), QPointF(20, 0)});
    QPolygonF shorter(QVector<QPointF>{QPointF(0, 0), QPointF(10, 0), QPointF(20, 0)});
    flatten(longer, shorter);
    const double difference = 10.0 + QLineF(0, 10, 20, 0).length() - 20.0;
    QCOMPARE(shorter.constFirst().x(), difference / 2.0);
    QCOMPARE(longer.constFirst().x(), 0.0);
}

QTEST_GUILESS_MAIN(tst_ProfileGeometry)
#include "tst_profilegeometry.moc"
