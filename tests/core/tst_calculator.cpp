/*
 * Pins down the numeric helpers: fuzzy comparison, rounding, the limits of an entry field, angles
 * and distances of vectors, and the free functions assignIfNotEqual and inRange. Most checks are
 * table-driven, with a data function that feeds rows to the test of the same name. The rows
 * concentrate on the edges: tolerances just met or just missed, halves, values beyond the int
 * range, zero and parallel vectors, and NaN.
 */
#include "core/calculator.h"
#include "core/valuehelpers.h"

#include <QtTest>

#include <limits>

using utils::Calculator;

namespace {
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();
}

class tst_Calculator : public QObject
{
    Q_OBJECT

private slots:
    void fuzzyCompare_data();
    void fuzzyCompare();
    void pointsAndPolygons();
    void roundDoubleToDecimals_data();
    void roundDoubleToDecimals();
    void entryLimits_data();
    void entryLimits();
    void entryLimitsStayDefined();
    void rotationAngle_data();
    void rotationAngle();
    void rotationSignumAndMatrix();
    void distance();
    void vectorAdditionFactors_data();
    void vectorAdditionFactors();
    void assignIfNotEqual();
    void inRange_data();
    void inRange();
};

void tst_Calculator::fuzzyCompare_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("equal");

    // The tolerance is 0.00001, taken as absolute near zero and with the limit itself included.
    // For larger values it is relative: at 1000 it allows 0.01, so 1000.005 is equal and 1000.011
    // is not.
    QTest::addRow("absolute at the limit") << 0.0 << 0.00001 << true;
    QTest::addRow("absolute beyond") << 0.0 << 0.000011 << false;
    QTest::addRow("relative within") << 1000.0 << 1000.005 << true;
    QTest::addRow("relative beyond") << 1000.0 << 1000.011 << false;
    QTest::addRow("negative relative") << -1000.0 << -1000.005 << true;
    // The two values are 0.000008 apart, which is within the absolute tolerance although their
    // signs differ.
    QTest::addRow("opposite signs") << -0.000004 << 0.000004 << true;
    QTest::addRow("nan left") << NaN << 1.0 << false;
    QTest::addRow("nan both") << NaN << NaN << false;
}

void tst_Calculator::fuzzyCompare()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, equal);
    QCOMPARE(Calculator::fuzzyCompare(a, b), equal);
    // The order of the arguments must not matter.
    QCOMPARE(Calculator::fuzzyCompare(b, a), equal);
    // For NaN both halves are false, so lessOrEqual is false too.
    QCOMPARE(utils::lessOrEqual(a, b), a < b || equal);
}

void tst_Calculator::pointsAndPolygons()
{
    QCOMPARE(utils::length(QPointF(3.0, -4.0)), 5.0);
    QVERIFY(utils::fuzzyCompare(QPointF(1.0, 2.0), QPointF(1.000001, 2.0)));
    QVERIFY(!utils::fuzzyCompare(QPointF(1.0, 2.0), QPointF(1.0, 2.001)));
    QVERIFY(utils::fuzzyCompare(QPolygonF(), QPolygonF()));
    const QPolygonF triangle({QPointF(0, 0), QPointF(1, 0), QPointF(0, 1)});
    QVERIFY(utils::fuzzyCompare(triangle, QPolygonF({QPointF(0, 0), QPointF(1.000001, 0), QPointF(0, 1)})));
    // The vector type is spelled out because two points in bare braces could also form a QRectF,
    // which QPolygonF accepts as well.
    QVERIFY(!utils::fuzzyCompare(triangle, QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(1, 0)})));
    QVERIFY(!utils::fuzzyCompare(triangle, QPolygonF({QPointF(0, 0), QPointF(1, 0), QPointF(0, 2)})));
    QVERIFY(utils::lessOrEqual(1.0, 1.000001));
    QVERIFY(utils::lessOrEqual(1.000001, 1.0));
    QVERIFY(!utils::lessOrEqual(1.1, 1.0));
}

void tst_Calculator::roundDoubleToDecimals_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");

    // Halves go towards plus infinity, as adding 0.5 and rounding down would do: 12.5 becomes 13
    // and gives 0.13, while -12.5 becomes -12 and gives -0.12 in the next row.
    QTest::addRow("half up") << 0.125 << 2 << 0.13;
    QTest::addRow("negative half towards +inf") << -0.125 << 2 << -0.12;
    QTest::addRow("no decimals") << 2.5 << 0 << 3.0;
    // Negative decimals round in front of the point: 1234 is 12.34 hundreds, which rounds to 12
    // and gives 1200.
    QTest::addRow("negative decimals") << 1234.0 << -2 << 1200.0;
    // Scaled by 1000 the value is about 1.2e10, more than a 32-bit int holds.
    QTest::addRow("beyond 32 bits") << 12345678.123456 << 3 << 12345678.123;
    QTest::addRow("too large to scale stays") << 1e300 << 2 << 1e300;
}

void tst_Calculator::roundDoubleToDecimals()
{
    QFETCH(double, x);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    QCOMPARE(Calculator::roundDoubleToDecimals(x, decimals), expected);
}

void tst_Calculator::entryLimits_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");

    // The bottom is x rounded to the shown decimals, here 12.4. As that lies above x, the top
    // gives up half a step: 12.35 - 0.05 = 12.3. In the next row 12.34 is shown as 12.3, so the
    // top stays at x.
    QTest::addRow("rounds up when shown") << 12.35 << 1 << 12.3 << 12.4;
    QTest::addRow("rounds down when shown") << 12.34 << 1 << 12.34 << 12.3;
    // The rounded bottom, -12.3, lies above x here too, but for this negative value the top is not
    // lowered.
    QTest::addRow("negative keeps its digit sign") << -12.35 << 1 << -12.35 << -12.3;
    QTest::addRow("imperial decimals") << 1.0005 << 3 << 1.0 << 1.001;
    // Beyond the int range of the shown digit the limits stay exact.
    QTest::addRow("large limit") << 99999999.96 << 1 << 99999999.91 << 100000000.0;
}

void tst_Calculator::entryLimits()
{
    QFETCH(double, x);
    QFETCH(int, decimals);
    QFETCH(double, top);
    QFETCH(double, bottom);
    // The top may come from a subtraction, so it is compared with a small absolute tolerance; 17
    // digits in the message identify the double exactly.
    QVERIFY2(qAbs(Calculator::calcValueTop(x, decimals) - top) < 1e-9,
             qPrintable(QString::number(Calculator::calcValueTop(x, decimals), 'g', 17)));
    QCOMPARE(Calculator::calcValueBottom(x, decimals), bottom);
}

// Converting NaN or infinity to an int is undefined in C++, so these values have to pass through
// as they are.
void tst_Calculator::entryLimitsStayDefined()
{
    QVERIFY(qIsNaN(Calculator::calcValueTop(NaN, 1)));
    QVERIFY(qIsNaN(Calculator::calcValueBottom(NaN, 1)));
    QCOMPARE(Calculator::calcValueTop(Inf, 1), Inf);
    QCOMPARE(Calculator::calcValueBottom(-Inf, 1), -Inf);
    QVERIFY(qIsNaN(Calculator::roundDoubleToDecimals(NaN, 2)));
}

void tst_Calculator::rotationAngle_data()
{
    QTest::addColumn<QVector3D>("a");
    QTest::addColumn<QVector3D>("b");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("arc");

    // The angle is signed, positive for a turn to the left about z, and the arc is twice the
    // angle: 90 gives 180.
    QTest::addRow("quarter left") << QVector3D(1, 0, 0) << QVector3D(0, 1, 0) << 90.0 << 180.0;
    QTest::addRow("quarter right") << QVector3D(1, 0, 0) << QVector3D(0, -1, 0) << -90.0 << -180.0;
    QTest::addRow("opposite") << QVector3D(1, 0, 0) << QVector3D(-1, 0, 0) << 180.0 << 360.0;
    QTest::addRow("same") << QVector3D(2, 0, 0) << QVector3D(1, 0, 0) << 0.0 << 0.0;
    QTest::addRow("opposite on the y axis") << QVector3D(0, 1, 0) << QVector3D(0, -1, 0) << 0.0 << 0.0;
    QTest::addRow("obtuse") << QVector3D(1, 0, 0) << QVector3D(-1, 1, 0) << 135.0 << 270.0;
    QTest::addRow("obtuse right") << QVector3D(1, 0, 0) << QVector3D(-1, -1, 0) << -135.0 << -270.0;
    QTest::addRow("acute") << QVector3D(1, 1, 0) << QVector3D(0, 1, 0) << 45.0 << 90.0;
}

void tst_Calculator::rotationAngle()
{
    QFETCH(QVector3D, a);
    QFETCH(QVector3D, b);
    QFETCH(double, angle);
    QFETCH(double, arc);
    // QVector3D stores floats, so the angles are good to a few decimals only.
    QVERIFY2(qAbs(Calculator::calcRotationAngle(a, b) - angle) < 1e-4,
             qPrintable(QString::number(Calculator::calcRotationAngle(a, b))));
    QVERIFY(qAbs(Calculator::calcBogenAngle(a, b) - arc) < 1e-4);
}

void tst_Calculator::rotationSignumAndMatrix()
{
    QVector3D out;
    // This overload also hands out the second vector scaled to length one: (0, -3, 0) comes back
    // as (0, -1, 0).
    Calculator::calcRotationAngle(QVector3D(2, 0, 0), QVector3D(0, -3, 0), out);
    QVERIFY(qFuzzyCompare(out, QVector3D(0, -1, 0)));

    QCOMPARE(Calculator::calcRotationSignum(QVector3D(1, 0, 0), QVector3D(0, 1, 0)), 1);
    QCOMPARE(Calculator::calcRotationSignum(QVector3D(1, 0, 0), QVector3D(0, -1, 0)), -1);
    QCOMPARE(Calculator::calcRotationSignum(QVector3D(1, 0, 0), QVector3D(3, 0, 0)), 0);

    const QVector3D turned = Calculator::rotateZ(90.0).map(QVector3D(1, 0, 0));
    // qFuzzyCompare is relative and fails beside zero, where the rotation leaves a tiny rest in x.
    // Adding 1 to each component moves the comparison away from zero.
    QVERIFY(qFuzzyCompare(turned + QVector3D(1, 1, 1), QVector3D(0, 1, 0) + QVector3D(1, 1, 1)));
}

void tst_Calculator::distance()
{
    // The odd start value shows that the normal is overwritten, even when the direction is zero
    // and the distance is reported as -1.
    QVector3D normal(5, 5, 5);
    QCOMPARE(Calculator::calcDistance(QPointF(1, 1), QPointF(0, 0), QVector3D(0, 0, 0), normal), -1.0);
    QCOMPARE(normal, QVector3D(0, 0, 0));

    // The foot of (3, 4) on the x axis is (3, 0), so the distance is 4 and the normal points from
    // the line to the point. In the diagonal case below, the foot is (4, 4), past q + d = (2, 2),
    // and the distance is 12 / sqrt(2).
    QVERIFY(qFuzzyCompare(Calculator::calcDistance(QPointF(3, 4), QPointF(0, 0), QVector3D(1, 0, 0), normal), 4.0));
    QCOMPARE(normal, QVector3D(0, 1, 0));
    // The line is unbounded: a foot point beyond q + d still counts.
    QVERIFY(qFuzzyCompare(Calculator::calcDistance(QPointF(10, -2), QPointF(0, 0), QVector3D(2, 2, 0), normal),
                          12.0 / std::sqrt(2.0)));
}

void tst_Calculator::vectorAdditionFactors_data()
{
    QTest::addColumn<QVector3D>("a");
    QTest::addColumn<QVector3D>("b");
    QTest::addColumn<QVector3D>("c");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<double>("f1");
    QTest::addColumn<double>("f2");

    QTest::addRow("axes") << QVector3D(0, 1, 0) << QVector3D(1, 0, 0) << QVector3D(3, 2, 0) << true << 2.0 << 3.0;
    // The factors satisfy f1 * a + f2 * b = c: 3 * (1, 1) + 1 * (1, -1) = (4, 2).
    QTest::addRow("skew") << QVector3D(1, 1, 0) << QVector3D(1, -1, 0) << QVector3D(4, 2, 0) << true << 3.0 << 1.0;
    QTest::addRow("parallel") << QVector3D(1, 0, 0) << QVector3D(2, 0, 0) << QVector3D(1, 1, 0) << false << 0.0 << 0.0;
    QTest::addRow("zero vector") << QVector3D(0, 0, 0) << QVector3D(1, 0, 0) << QVector3D(1, 1, 0) << false << 0.0 << 0.0;
    // b along y: f1 is found, but f2 would need b.x.
    QTest::addRow("b without x") << QVector3D(1, 0, 0) << QVector3D(0, 1, 0) << QVector3D(2, 3, 0) << false << 2.0 << 0.0;
}

void tst_Calculator::vectorAdditionFactors()
{
    QFETCH(QVector3D, a);
    QFETCH(QVector3D, b);
    QFETCH(QVector3D, c);
    QFETCH(bool, solved);
    QFETCH(double, f1);
    QFETCH(double, f2);

    // Starting at 99 proves that both factors are written even when there is no solution.
    double factor1 = 99.0;
    double factor2 = 99.0;
    QCOMPARE(Calculator::calcVectorAdditionFactors(a, b, c, factor1, factor2), solved);
    QCOMPARE(factor1, f1);
    QCOMPARE(factor2, f2);
}

void tst_Calculator::assignIfNotEqual()
{
    // The return value tells whether the target was written.
    int number = 3;
    QVERIFY(!::assignIfNotEqual(number, 3));
    QVERIFY(::assignIfNotEqual(number, 4));
    QCOMPARE(number, 4);

    bool flag = false;
    QVERIFY(!::assignIfNotEqual(flag, false));
    QVERIFY(::assignIfNotEqual(flag, true));

    // Doubles compare relatively: any change away from zero counts.
    double value = 0.0;
    QVERIFY(::assignIfNotEqual(value, 1e-300));
    QCOMPARE(value, 1e-300);
    double large = 1000.0;
    QVERIFY(!::assignIfNotEqual(large, 1000.0 + 1e-10));
    QCOMPARE(large, 1000.0);
    // NaN never equals itself, so it is always written (and reported).
    double undefined = NaN;
    QVERIFY(::assignIfNotEqual(undefined, NaN));
}

void tst_Calculator::inRange_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<bool>("inside");

    QTest::addRow("inside") << 4.0 << 3.0 << 5.0 << true;
    QTest::addRow("lower bound") << 3.0 << 3.0 << 5.0 << true;
    QTest::addRow("upper bound") << 5.0 << 3.0 << 5.0 << true;
    QTest::addRow("below") << 2.0 << 3.0 << 5.0 << false;
    // A value equal to either bound is inside even when the bounds are reversed. Strictly between
    // them, as in the next row, nothing qualifies, because no number is above 5 and below 3.
    QTest::addRow("reversed, on a bound") << 5.0 << 5.0 << 3.0 << true;
    QTest::addRow("reversed, between") << 4.0 << 5.0 << 3.0 << false;
    QTest::addRow("nan") << NaN << 3.0 << 5.0 << false;
}

void tst_Calculator::inRange()
{
    QFETCH(double, value);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(bool, inside);

    QCOMPARE(::inRange(value, lower, upper), inside);
    // NaN has no int value, so that row skips the integer overload; the other rows hold whole
    // numbers and lose nothing in the conversion.
    if (!qIsNaN(value))
        QCOMPARE(::inRange(int(value), int(lower), int(upper)), inside);
    // Double bounds are fuzzy (relative 1e-12).
    if (inside && !qFuzzyCompare(lower, upper))
        QVERIFY(::inRange(lower * (1.0 - 1e-14), lower, upper) || lower > upper);
}

QTEST_GUILESS_MAIN(tst_Calculator)
#include "tst_calculator.moc"
