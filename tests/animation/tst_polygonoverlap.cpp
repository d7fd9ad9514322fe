/*
 * Holds polygonsIntersect to the answers of QPolygonF::intersects, first on chosen shapes and then
 * on random pairs, through both the plain call and the one that takes convexity flags. The last
 * test checks isProperConvexPolygon by itself: a shape must be judged alike when written open,
 * closed or with an extra corner on a side. Qt or a second form of the same shape supplies the
 * expected value, so no result is written into the table.
 */
#include "animation/polygonoverlap.h"
#include "testsupport/overlapshapes.h"

#include <QtTest>

#include <cmath>

using animation::isProperConvexPolygon;
using animation::polygonsIntersect;
using testsupport::OverlapShapes;

class tst_PolygonOverlap : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithQt_data();
    void agreesWithQt();
    void randomPairsAgreeWithQt();
    void convexityIgnoresCornersOnSides();
};

void tst_PolygonOverlap::agreesWithQt_data()
{
    QTest::addColumn<QPolygonF>("a");
    QTest::addColumn<QPolygonF>("b");
    // A QPolygonF made from a QRectF has five points, the first repeated at the end, while the
    // shapes listed by corners below are open. Both forms must work.
    const QPolygonF square(QRectF(0, 0, 10, 10));
    QTest::addRow("apart") << square << QPolygonF(QRectF(20, 0, 5, 5));
    QTest::addRow("overlapping") << square << QPolygonF(QRectF(5, 5, 10, 10));
    QTest::addRow("inside") << square << QPolygonF(QRectF(2, 2, 3, 3));
    QTest::addRow("around") << QPolygonF(QRectF(2, 2, 3, 3)) << square;
    QTest::addRow("shared edge") << square << QPolygonF(QRectF(10, 0, 5, 10));
    QTest::addRow("shared corner") << square << QPolygonF(QRectF(10, 10, 5, 5));
    QTest::addRow("diagonal strip apart")
        << square << QPolygonF({QPointF(12, 0), QPointF(22, 10), QPointF(21, 11), QPointF(11, 1)});
    // The side from (8, 12) to (12, 8) has x + y = 20 and passes exactly through the corner (10,
    // 10); the other long side lies at 22.
    QTest::addRow("diagonal strip crossing a corner")
        << square << QPolygonF({QPointF(8, 12), QPointF(12, 8), QPointF(13, 9), QPointF(9, 13)});
    QTest::addRow("bounding boxes meet, shapes do not")
        << QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(0, 10)})
        << QPolygonF({QPointF(10, 10), QPointF(6, 10), QPointF(10, 6)});
    QTest::addRow("concave pocket") << QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(8, 10),
                                                  QPointF(8, 2), QPointF(2, 2), QPointF(2, 10), QPointF(0, 10)})
                                    << QPolygonF(QRectF(4, 5, 2, 2));
    // QVector is spelled out because two bare points could also be read as the corners of a
    // QRectF.
    QTest::addRow("flat through the square") << square << QPolygonF(QVector<QPointF>{QPointF(-5, 5), QPointF(15, 5)});
    QTest::addRow("square corners clockwise")
        << QPolygonF({QPointF(0, 0), QPointF(0, 10), QPointF(10, 10), QPointF(10, 0)}) << QPolygonF(QRectF(9, 9, 5, 5));
    QTest::addRow("far out, fractional sides")
        << QPolygonF(QRectF(1e7 + 0.1, 0.3, 0.7, 0.1)) << QPolygonF(QRectF(1e7 + 0.7, 0.35, 0.3, 0.3));
    QTest::addRow("NaN corner") << square << QPolygonF({QPointF(qQNaN(), 1), QPointF(3, 3), QPointF(1, 4)});
    QTest::addRow("empty") << square << QPolygonF();
}

void tst_PolygonOverlap::agreesWithQt()
{
    QFETCH(QPolygonF, a);
    QFETCH(QPolygonF, b);
    QCOMPARE(polygonsIntersect(a, b), a.intersects(b));
    QCOMPARE(polygonsIntersect(b, a), b.intersects(a));
    // The same with the convexity of both worked out beforehand.
    const bool convexA = isProperConvexPolygon(a);
    const bool convexB = isProperConvexPolygon(b);
    QCOMPARE(polygonsIntersect(a, convexA, b, convexB), a.intersects(b));
    QCOMPARE(polygonsIntersect(b, convexB, a, convexA), b.intersects(a));
}

void tst_PolygonOverlap::randomPairsAgreeWithQt()
{
    // A fixed seed, so that a failing pair turns up again in the next run.
    OverlapShapes shapes(20261216);
    int meeting = 0;
    for (int i = 0; i < 20000; ++i) {
        const QPolygonF a = shapes.next();
        const QPolygonF b = shapes.next();
        const bool expected = a.intersects(b);
        meeting += expected ? 1 : 0;
        if (polygonsIntersect(a, b) != expected
            || polygonsIntersect(a, isProperConvexPolygon(a), b, isProperConvexPolygon(b)) != expected) {
            qWarning() << a << b;
            QFAIL("differs from QPolygonF::intersects");
        }
    }
    // Both answers occur often enough to mean something.
    QVERIFY(meeting > 2000 && meeting < 18000);
}

// Shapes whose turns all go one way are judged without adding the turns up.
// A corner in the middle of a side turns nothing but sends the same shape
// the long way, which must give the same answer.
void tst_PolygonOverlap::convexityIgnoresCornersOnSides()
{
    OverlapShapes shapes(4711);
    // A reference, not a copy: a copied generator would repeat the numbers that shapes draws.
    QRandomGenerator &random = shapes.random();
    int convex = 0;
    for (int i = 0; i < 20000; ++i) {
        QPolygonF polygon;
        switch (random.bounded(6)) {
        case 0:
            polygon = shapes.strip();
            break;
        case 1:
            polygon = QPolygonF(QRectF(shapes.coordinate(), shapes.coordinate(), shapes.size(), shapes.size()));
            // Drops the repeated first corner, since the closed form is built from the open one
            // further down.
            polygon.removeLast();
            break;
        case 2:
            polygon = shapes.fan();
            break;
        case 3: {
            // Stars turn one way too, twice or more around.
            const int corners = 5 + random.bounded(4);
            // With 5 corners the step is 1 or 2: step 1 is a plain pentagon, step 2 goes round
            // twice, 144 degrees per corner.
            const int step = 1 + random.bounded(corners / 2);
            const QPointF centre = shapes.point();
            const double radius = 1.0 + random.bounded(10);
            const double start = random.generateDouble() * 360.0;
            for (int k = 0; k < corners; ++k) {
                const double angle = (start + 360.0 * k * step / corners) * M_PI / 180.0;
                polygon << centre + radius * QPointF(std::cos(angle), std::sin(angle));
            }
            break;
        }
        // Taken for 4 and 5, about a third of the rounds. Around half of these stop at three or
        // four corners, which come out convex more often than longer ones.
        default:
            // Three to eight corners of any kind: crossed, concave, with
            // corners in a line or on top of each other.
            for (int k = 3 + random.bounded(random.bounded(2) ? 2 : 6); k > 0; --k)
                polygon << shapes.point();
            // Closed again below.
            if (polygon.last() == polygon.first())
                polygon.removeLast();
        }
        const int side = random.bounded(polygon.size());
        QPolygonF longer = polygon;
        // The remainder closes the outline: with four corners and side 3 the middle lies between
        // corners 3 and 0 and goes in at index 4, the end.
        longer.insert(side + 1, (polygon.at(side) + polygon.at((side + 1) % polygon.size())) / 2.0);
        QPolygonF closed = polygon;
        closed.append(polygon.first());
        // The form with the extra corner gives the expected value; the other two are compared with
        // it.
        const bool expected = isProperConvexPolygon(longer);
        convex += expected ? 1 : 0;
        if (isProperConvexPolygon(polygon) != expected || isProperConvexPolygon(closed) != expected) {
            qWarning() << polygon << expected;
            QFAIL("convexity changed with a corner on a side");
        }
    }
    // Between a tenth and nine tenths must be convex, or the comparison would have tested one
    // answer too rarely.
    QVERIFY(convex > 2000 && convex < 18000);
}

QTEST_GUILESS_MAIN(tst_PolygonOverlap)
#include "tst_polygonoverlap.moc"
