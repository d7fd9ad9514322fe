/*
 * Checks Backgauge, a left and a right double handled as one value: construction, arithmetic side
 * by side, comparison, the null test and debug output. Ordering is partial, since one pair is less
 * than another only when both of its sides are, and equality is fuzzy. A lone double takes part as
 * a pair with that value on both sides. The toString specialization lets a failed comparison print
 * the pairs.
 */
#include "core/backgauge.h"
#include "core/valuehelpers.h"

#include <QtTest>

Q_DECLARE_METATYPE(Backgauge)

namespace QTest {
// QtTest frees the returned text with delete[], hence qstrdup. The numbers have six significant
// digits, so 1000 and 1000 + 1e-10 print alike in a failure message.
template<>
char *toString(const Backgauge &value)
{
    return qstrdup(QByteArray("(" + QByteArray::number(value.left()) + ", "
                              + QByteArray::number(value.right()) + ")").constData());
}
} // namespace QTest

class tst_Backgauge : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void arithmetic();
    void compoundReturnsItself();
    void comparison_data();
    void comparison();
    void mixedComparison();
    void nullAndEquality();
    void assignIfNotEqual();
    void debugOutput();
};

void tst_Backgauge::construction()
{
    QCOMPARE(Backgauge(), Backgauge(0.0, 0.0));
    const Backgauge both(5.5);
    QCOMPARE(both.left(), 5.5);
    QCOMPARE(both.right(), 5.5);

    Backgauge pair(1.0, 2.0);
    pair.switchSides();
    QCOMPARE(pair.left(), 2.0);
    QCOMPARE(pair.right(), 1.0);
    pair = 3.0;
    QCOMPARE(pair, Backgauge(3.0, 3.0));
    pair.setLeft(-1.0);
    pair.setRight(4.0);
    QCOMPARE(pair, Backgauge(-1.0, 4.0));
}

void tst_Backgauge::arithmetic()
{
    const Backgauge a(3.0, 4.0);
    const Backgauge b(1.0, 2.0);
    QCOMPARE(a + b, Backgauge(4.0, 6.0));
    QCOMPARE(a - b, Backgauge(2.0, 2.0));
    QCOMPARE(a * b, Backgauge(3.0, 8.0));
    QCOMPARE(a / b, Backgauge(3.0, 2.0));
    QCOMPARE(a + 1.0, Backgauge(4.0, 5.0));
    QCOMPARE(a - 1.0, Backgauge(2.0, 3.0));
    QCOMPARE(a * 2.0, Backgauge(6.0, 8.0));
    QCOMPARE(a / 2.0, Backgauge(1.5, 2.0));
    // A double on the left acts as a pair with that value on both sides.
    QCOMPARE(10.0 - a, Backgauge(7.0, 6.0));
    QCOMPARE(12.0 / a, Backgauge(4.0, 3.0));
    QCOMPARE(1.0 + a, Backgauge(4.0, 5.0));
    QCOMPARE(2.0 * a, Backgauge(6.0, 8.0));
}

void tst_Backgauge::compoundReturnsItself()
{
    // The chain works on the variable itself only if each operator returns a reference: (1, 2)
    // becomes (2, 3), then (4, 6), then (3, 5). With copies returned, it would stop at (2, 3).
    Backgauge value(1.0, 2.0);
    ((value += Backgauge(1.0, 1.0)) *= 2.0) -= 1.0;
    QCOMPARE(value, Backgauge(3.0, 5.0));
    (value /= Backgauge(3.0, 5.0)) += 0.5;
    // Dividing (3, 5) by itself gives (1, 1), and adding 0.5 gives (1.5, 1.5).
    QCOMPARE(value, Backgauge(1.5, 1.5));
}

void tst_Backgauge::comparison_data()
{
    QTest::addColumn<Backgauge>("a");
    QTest::addColumn<Backgauge>("b");
    QTest::addColumn<bool>("less");
    QTest::addColumn<bool>("greater");
    QTest::addColumn<bool>("equal");

    QTest::addRow("both sides below") << Backgauge(1, 2) << Backgauge(2, 3) << true << false << false;
    QTest::addRow("both sides above") << Backgauge(3, 4) << Backgauge(2, 3) << false << true << false;
    // Left is below, but right is equal, so the pair is neither less nor greater, nor equal.
    QTest::addRow("mixed sides") << Backgauge(1, 3) << Backgauge(2, 3) << false << false << false;
    QTest::addRow("crossing sides") << Backgauge(1, 4) << Backgauge(2, 3) << false << false << false;
    QTest::addRow("equal") << Backgauge(2, 3) << Backgauge(2, 3) << false << false << true;
    // The difference of 1e-10 is 1e-13 of the value, inside the relative tolerance.
    QTest::addRow("equal within 1e-12") << Backgauge(1000, 1) << Backgauge(1000 + 1e-10, 1) << false << false << true;
    // A relative tolerance shrinks to nothing beside zero, so 0 and 1e-13 differ; the equal left
    // sides rule out "less" as well.
    QTest::addRow("zero against tiny") << Backgauge(0, 0) << Backgauge(0, 1e-13) << false << false << false;
}

void tst_Backgauge::comparison()
{
    QFETCH(Backgauge, a);
    QFETCH(Backgauge, b);
    QFETCH(bool, less);
    QFETCH(bool, greater);
    QFETCH(bool, equal);

    QCOMPARE(a < b, less);
    QCOMPARE(a > b, greater);
    QCOMPARE(a == b, equal);
    QCOMPARE(a != b, !equal);
    // With pairs that cross, both <= and >= are false, so neither can be written as the negation
    // of the opposite strict operator.
    QCOMPARE(a <= b, less || equal);
    QCOMPARE(a >= b, greater || equal);
    QCOMPARE(b > a, less);
}

void tst_Backgauge::mixedComparison()
{
    const Backgauge pair(2.0, 3.0);
    QVERIFY(pair < 4.0);
    QVERIFY(!(pair < 3.0));
    QVERIFY(pair > 1.0);
    QVERIFY(!(pair > 2.0));
    QVERIFY(1.0 < pair);
    QVERIFY(4.0 > pair);
    // 2.5 lies between the sides 2 and 3, so it is neither below nor above the pair.
    QVERIFY(!(2.5 < pair));
    QVERIFY(!(2.5 > pair));
    QVERIFY(Backgauge(2.0) == 2.0);
    QVERIFY(2.0 == Backgauge(2.0));
    QVERIFY(pair != 2.0);
    QVERIFY(2.0 != pair);
    QVERIFY(Backgauge(2.0) <= 2.0);
    QVERIFY(2.0 >= Backgauge(2.0));
    QVERIFY(pair <= 3.5);
    QVERIFY(!(pair <= 2.5));
    QVERIFY(3.0 >= Backgauge(1.0, 2.0));
}

void tst_Backgauge::nullAndEquality()
{
    QVERIFY(Backgauge().isNull());
    // The null test has an absolute tolerance, which lies between 1e-13 and 1e-11.
    QVERIFY(Backgauge(0.0, 1e-13).isNull());
    QVERIFY(!Backgauge(0.0, 1e-11).isNull());
    // Null by isNull, yet not equal to an exact zero pair.
    QVERIFY(Backgauge(0.0, 1e-13) != Backgauge());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QVERIFY(Backgauge(nan) != Backgauge(nan));
    QVERIFY(!(Backgauge(nan) < 1.0));
}

void tst_Backgauge::assignIfNotEqual()
{
    Backgauge target(1.0, 2.0);
    // The leading :: is needed because this class has a method of the same name, which hides the
    // free function.
    QVERIFY(!::assignIfNotEqual(target, Backgauge(1.0, 2.0 + 1e-14)));
    QCOMPARE(target.right(), 2.0);
    QVERIFY(::assignIfNotEqual(target, Backgauge(1.0, 2.5)));
    QCOMPARE(target, Backgauge(1.0, 2.5));
}

void tst_Backgauge::debugOutput()
{
    QString text;
    QDebug debug(&text);
    // The string after the pair shows that the operator leaves the stream's quoting and spacing as
    // they were.
    debug << Backgauge(1.5, -2.0) << QStringLiteral("next");
    QCOMPARE(text, QStringLiteral("[Backgauge | left: 1.5 | right: -2] \"next\" "));
}

QTEST_GUILESS_MAIN(tst_Backgauge)
#include "tst_backgauge.moc"
