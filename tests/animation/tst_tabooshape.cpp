#include "animation/polygonoverlap.h"
#include "animation/tabooshape.h"
#include "testsupport/overlapshapes.h"

#include <QtTest>

#include <cmath>

using animation::polygonsIntersect;
using animation::TabooShape;
using testsupport::OverlapShapes;

namespace {

QPolygonF uprightRectangle(const QPointF &centre, double hx, double hy)
{
    return QPolygonF(QRectF(centre.x() - hx, centre.y() - hy, 2.0 * hx, 2.0 * hy));
}

// The slack label placement gives for coordinates of this size.
double slackFor(double magnitude)
{
    return 1e-6 * (1.0 + magnitude);
}

} // namespace

class tst_TabooShape : public QObject
{
    Q_OBJECT

private slots:
    void sureOverlap_data();
    void sureOverlap();
    void sureOverlapHoldsAlongTheSpan();
};

void tst_TabooShape::sureOverlap_data()
{
    QTest::addColumn<QPolygonF>("place");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<QPointF>("direction");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");

    // A 2 x 2 rectangle sliding right along y = 5 through a 10 x 10 square:
    // its centre overlaps the square for -1 < x < 11.
    const QPolygonF square(QRectF(0, 0, 10, 10));
    QTest::addRow("through a square") << square << QPointF(-20, 5) << QPointF(1, 0) << 19.0 << 31.0;
    QTest::addRow("backwards") << square << QPointF(30, 5) << QPointF(-1, 0) << 19.0 << 31.0;
    // Upright directions have a zero coordinate, of either sign: the ray
    // runs along two sides and crosses the others.
    QTest::addRow("downwards") << square << QPointF(5, -20) << QPointF(0, 1) << 19.0 << 31.0;
    QTest::addRow("backwards, negative zero") << square << QPointF(30, 5) << QPointF(-1, -0.0) << 19.0 << 31.0;
    QTest::addRow("upwards, negative zero") << square << QPointF(5, 30) << QPointF(-0.0, -1) << 19.0 << 31.0;
    QTest::addRow("beside a square") << square << QPointF(-20, 12) << QPointF(1, 0) << 0.0 << 0.0;
    // Sliding along the square's top side, touching it: never sure.
    QTest::addRow("along a side") << square << QPointF(-20, -1) << QPointF(1, 0) << 0.0 << 0.0;
    // Diagonally past the corner at (10, 0), touching it at x = 11.
    QTest::addRow("past a corner") << square << QPointF(-9, -21) << QPointF(M_SQRT1_2, M_SQRT1_2) << 0.0 << 0.0;
    // Across a strip at 45 degrees, 2 sqrt(2) wide, whose middle line the
    // ray crosses at 10 sqrt(2): the rectangle reaches sqrt(2) across it.
    const QPolygonF diagonal({QPointF(1, -1), QPointF(11, 9), QPointF(9, 11), QPointF(-1, 1)});
    QTest::addRow("across a slanted strip") << diagonal << QPointF(-5, 15) << QPointF(M_SQRT1_2, -M_SQRT1_2)
                                            << 10.0 * M_SQRT2 - 2.0 * M_SQRT2 << 10.0 * M_SQRT2 + 2.0 * M_SQRT2;
    // Along the same strip, exactly parallel to its long sides: the
    // rectangle reaches sqrt(2) across them all the way, and overlaps while
    // its centre is within sqrt(2) of the strip's ends, 10 sqrt(2) apart.
    QTest::addRow("along a slanted strip") << diagonal << QPointF(-5, -5) << QPointF(M_SQRT1_2, M_SQRT1_2)
                                           << 4.0 * M_SQRT2 << 16.0 * M_SQRT2;
    QTest::addRow("beside a slanted strip") << diagonal << QPointF(-5, -1) << QPointF(M_SQRT1_2, M_SQRT1_2) << 0.0
                                            << 0.0;
    // Shapes whose overlap the exact test finds by other means.
    QTest::addRow("concave") << QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(8, 10),
                                           QPointF(8, 2), QPointF(2, 2), QPointF(2, 10), QPointF(0, 10)})
                             << QPointF(-20, 5) << QPointF(1, 0) << 0.0 << 0.0;
    QTest::addRow("flat") << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(10, 0)}) << QPointF(-20, 0)
                          << QPointF(1, 0) << 0.0 << 0.0;
    QTest::addRow("NaN corner") << QPolygonF({QPointF(qQNaN(), 0), QPointF(10, 0), QPointF(10, 10)}) << QPointF(-20, 5)
                                << QPointF(1, 0) << 0.0 << 0.0;
}

void tst_TabooShape::sureOverlap()
{
    QFETCH(QPolygonF, place);
    QFETCH(QPointF, origin);
    QFETCH(QPointF, direction);
    QFETCH(double, first);
    QFETCH(double, second);
    const TabooShape shape(place);
    const double slack = slackFor(30.0);
    const std::pair<double, double> span = shape.sureOverlap(TabooShape::Slide(origin, direction, 1.0, 1.0, slack));
    if (first >= second) {
        QVERIFY(!(span.first < span.second));
        return;
    }
    // The span keeps off the ends by the margin, a few slacks.
    QVERIFY(span.first > first && span.first < first + 1e-3);
    QVERIFY(span.second < second && span.second > second - 1e-3);
}

// Every rectangle the span promises, centred anywhere within slack of the
// ray between its ends, overlaps the place in the exact test; and the span
// promises something often enough to matter.
void tst_TabooShape::sureOverlapHoldsAlongTheSpan()
{
    OverlapShapes shapes(90210);
    QRandomGenerator &random = shapes.random();
    int promised = 0;
    for (int i = 0; i < 4000; ++i) {
        const QPolygonF place = shapes.next();
        const TabooShape shape(place);
        QCOMPARE(shape.isProperConvex(), animation::isProperConvexPolygon(place));
        QCOMPARE(shape.boundingRect(), place.boundingRect());
        const QPointF origin = shapes.point();
        // Upright, slanted and nearly upright directions.
        const double angle = random.bounded(3) == 0 ? 90.0 * random.bounded(4) + 1e-9 * random.bounded(-1, 2)
                                                    : 360.0 * random.generateDouble();
        const QPointF direction(std::cos(angle * M_PI / 180.0), -std::sin(angle * M_PI / 180.0));
        const double hx = 0.5 * random.bounded(0, 9);
        const double hy = 0.5 * random.bounded(0, 9);
        const double slack = slackFor(40.0);
        const std::pair<double, double> span = shape.sureOverlap(TabooShape::Slide(origin, direction, hx, hy, slack));
        if (!(span.first < span.second))
            continue;
        QVERIFY(shape.isProperConvex());
        ++promised;
        const double from = std::max(span.first, -100.0);
        const double to = std::min(span.second, 100.0);
        for (int k = 0; k <= 8; ++k) {
            const double t = from + (to - from) * k / 8.0;
            const QPointF off(slack * (random.generateDouble() * 2.0 - 1.0),
                              slack * (random.generateDouble() * 2.0 - 1.0));
            const QPolygonF rectangle = uprightRectangle(origin + t * direction + off, hx, hy);
            if (!polygonsIntersect(place, rectangle) || !place.intersects(rectangle)) {
                qWarning() << place << origin << direction << hx << hy << t;
                QFAIL("a promised rectangle does not overlap the place");
            }
        }
    }
    QVERIFY(promised > 400);
}

QTEST_GUILESS_MAIN(tst_TabooShape)
#include "tst_tabooshape.moc"
