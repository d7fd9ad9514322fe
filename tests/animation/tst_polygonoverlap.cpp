#include "animation/polygonoverlap.h"

#include <QLineF>
#include <QRandomGenerator>
#include <QTransform>
#include <QtTest>

#include <cmath>

using animation::isProperConvexPolygon;
using animation::polygonsIntersect;

namespace {

// The shapes label placement meets: label rectangles, strips along lines,
// angle fans; and what it should never get wrong: concave and flat shapes.
// Coordinates on a half-unit raster, so that shared edges and corners occur
// often.
class Shapes
{
public:
    explicit Shapes(quint32 seed)
        : _random(seed)
    {
    }

    QPolygonF next()
    {
        switch (_random.bounded(6)) {
        case 0:
            return QPolygonF(QRectF(coordinate(), coordinate(), size(), size()));
        case 1:
            return strip();
        case 2:
            return fan();
        case 3:
            return QPolygonF({point(), point(), point()});
        case 4: {
            // An L: concave.
            const QPointF o = point();
            const double a = size() + 1, b = size() + 1;
            return QPolygonF({o, o + QPointF(2 * a, 0), o + QPointF(2 * a, b), o + QPointF(a, b),
                              o + QPointF(a, 2 * b), o + QPointF(0, 2 * b)});
        }
        default: {
            // Flat: all corners on one line.
            const QPointF o = point();
            const QPointF d(size(), size());
            return QPolygonF({o, o + d, o + 2 * d, o + d});
        }
        }
    }

private:
    double coordinate() { return 0.5 * _random.bounded(-20, 21); }
    double size() { return 0.5 * _random.bounded(0, 12); }
    QPointF point() { return QPointF(coordinate(), coordinate()); }

    QPolygonF strip()
    {
        const QLineF line(point(), point());
        if (line.length() == 0.0)
            return QPolygonF({line.p1(), line.p1(), line.p1(), line.p1()});
        QLineF normal = line.normalVector();
        normal.setLength(_random.bounded(1, 4) / 2.0);
        const QPointF n = normal.p2() - normal.p1();
        return QPolygonF({line.p1() + n, line.p2() + n, line.p2() - n, line.p1() - n});
    }

    QPolygonF fan()
    {
        const QPointF centre = point();
        const double start = 15.0 * _random.bounded(24);
        const double span = 15.0 * _random.bounded(-11, 12);
        const double radius = 6.0;
        QLineF a(centre, centre + QPointF(radius, 0));
        a.setAngle(start);
        QLineF b = a;
        b.setAngle(start + span);
        QPolygonF result({b.p2(), centre, a.p2()});
        const int n = int(std::round(std::abs(span) / 30.0));
        for (int k = 1; k < n; ++k) {
            QTransform turn;
            turn.translate(centre.x(), centre.y());
            turn.rotate(-k * span / n);
            turn.translate(-centre.x(), -centre.y());
            result.append(turn.map(a.p2()));
        }
        return result;
    }

    QRandomGenerator _random;
};

} // namespace

class tst_PolygonOverlap : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithQt_data();
    void agreesWithQt();
    void randomPairsAgreeWithQt();
};

void tst_PolygonOverlap::agreesWithQt_data()
{
    QTest::addColumn<QPolygonF>("a");
    QTest::addColumn<QPolygonF>("b");
    const QPolygonF square(QRectF(0, 0, 10, 10));
    QTest::addRow("apart") << square << QPolygonF(QRectF(20, 0, 5, 5));
    QTest::addRow("overlapping") << square << QPolygonF(QRectF(5, 5, 10, 10));
    QTest::addRow("inside") << square << QPolygonF(QRectF(2, 2, 3, 3));
    QTest::addRow("around") << QPolygonF(QRectF(2, 2, 3, 3)) << square;
    QTest::addRow("shared edge") << square << QPolygonF(QRectF(10, 0, 5, 10));
    QTest::addRow("shared corner") << square << QPolygonF(QRectF(10, 10, 5, 5));
    QTest::addRow("diagonal strip apart")
        << square << QPolygonF({QPointF(12, 0), QPointF(22, 10), QPointF(21, 11), QPointF(11, 1)});
    QTest::addRow("diagonal strip crossing a corner")
        << square << QPolygonF({QPointF(8, 12), QPointF(12, 8), QPointF(13, 9), QPointF(9, 13)});
    QTest::addRow("bounding boxes meet, shapes do not")
        << QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(0, 10)})
        << QPolygonF({QPointF(10, 10), QPointF(6, 10), QPointF(10, 6)});
    QTest::addRow("concave pocket") << QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(8, 10),
                                                  QPointF(8, 2), QPointF(2, 2), QPointF(2, 10), QPointF(0, 10)})
                                    << QPolygonF(QRectF(4, 5, 2, 2));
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
    Shapes shapes(20261216);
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

QTEST_GUILESS_MAIN(tst_PolygonOverlap)
#include "tst_polygonoverlap.moc"
