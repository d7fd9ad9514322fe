#include "process/backgaugepositions.h"

#include "testsupport/testenvironment.h"

#include <QtTest>

using process::BackgaugePositions;

Q_DECLARE_METATYPE(Backgauge)

namespace {

constexpr double Tolerance = 1e-3;

// The machine of the worked cases: 3000 mm long, spindles 100 mm in from
// either end, back gauge travelling from 5.9 to 750 mm.
BackgaugePositions machine()
{
    return BackgaugePositions(5.9, 750.0, 3000.0, 100.0, 100.0);
}

} // namespace

class tst_BackgaugePositions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void end_data();
    void end();
    void spindles_data();
    void spindles();
    void brokenMachineParameters_data();
    void brokenMachineParameters();
};

void tst_BackgaugePositions::end_data()
{
    QTest::addColumn<bool>("withMachine");
    QTest::addColumn<bool>("tapered");
    QTest::addColumn<double>("length");
    QTest::addColumn<Backgauge>("measured");
    QTest::addColumn<int>("preferred");
    QTest::addColumn<int>("previous");
    QTest::addColumn<Backgauge>("position");
    QTest::addColumn<int>("sideStop");
    QTest::addColumn<bool>("canChange");

    QTest::addRow("straight, below travel")
        << true << false << 1000.0 << Backgauge(3, 3) << 0 << 0 << Backgauge(3, 3) << 4 << false;
    QTest::addRow("straight, above travel")
        << true << false << 1000.0 << Backgauge(800, 800) << 0 << 0 << Backgauge(800, 800) << 4 << false;
    QTest::addRow("straight, inside travel")
        << true << false << 1000.0 << Backgauge(300, 300) << 0 << 0 << Backgauge(300, 300) << 0 << false;
    QTest::addRow("tapered with equal sides")
        << true << true << 1000.0 << Backgauge(300, 300) << 0 << 0 << Backgauge(300, 300) << 0 << false;
    // Taper 10 over 1000 mm, 30 over the machine. Resting left: the line runs
    // from 100 at the left end to 130 at the right end; at the spindles
    // (100 mm in) 101 and 129.
    QTest::addRow("tapered, no preference: left end")
        << true << true << 1000.0 << Backgauge(100, 110) << 0 << 0 << Backgauge(101, 129) << 1 << true;
    // Resting right: from 80 at the left end to 110 at the right end.
    QTest::addRow("tapered, right end preferred")
        << true << true << 1000.0 << Backgauge(100, 110) << 2 << 0 << Backgauge(81, 109) << 2 << true;
    QTest::addRow("tapered, previous step rested right")
        << true << true << 1000.0 << Backgauge(100, 110) << 0 << 2 << Backgauge(81, 109) << 2 << true;
    QTest::addRow("tapered, preference beats previous step")
        << true << true << 1000.0 << Backgauge(100, 110) << 1 << 2 << Backgauge(101, 129) << 1 << true;
    // Falling the other way: resting left the line runs from 110 down to 80.
    QTest::addRow("tapered, falling to the right")
        << true << true << 1000.0 << Backgauge(110, 100) << 0 << 0 << Backgauge(109, 81) << 1 << true;
    // atan(10 / 100) = 5.71 degrees.
    QTest::addRow("taper too steep")
        << true << true << 100.0 << Backgauge(100, 110) << 0 << 0 << Backgauge(100, 110) << 3 << false;
    QTest::addRow("part of no length")
        << true << true << 0.0 << Backgauge(100, 110) << 0 << 0 << Backgauge(100, 110) << 3 << false;
    // 20 at the left; carried over the machine the left end would need
    // 20 - 30 < 5.9, so only the right end (from 20 + 30 = 50 down to 20) fits.
    QTest::addRow("only the right end fits")
        << true << true << 1000.0 << Backgauge(30, 20) << 1 << 0 << Backgauge(49, 21) << 2 << false;
    // Below the travel on the left, beyond it on the right.
    QTest::addRow("neither end fits")
        << true << true << 10000.0 << Backgauge(5, 760) << 0 << 0 << Backgauge(5, 760) << 4 << false;
    // Without the machine geometry a tapered part is handled as straight.
    QTest::addRow("no machine, tapered inside travel")
        << false << true << 1000.0 << Backgauge(100, 110) << 0 << 0 << Backgauge(100, 110) << 0 << false;
    QTest::addRow("no machine, below the default travel")
        << false << true << 1000.0 << Backgauge(3, 5) << 0 << 0 << Backgauge(3, 5) << 4 << false;
    // A pair is below the travel only when both its sides are.
    QTest::addRow("no machine, one side below the travel")
        << false << true << 1000.0 << Backgauge(5, 110) << 0 << 0 << Backgauge(5, 110) << 0 << false;
}

void tst_BackgaugePositions::end()
{
    QFETCH(bool, withMachine);
    QFETCH(bool, tapered);
    QFETCH(double, length);
    QFETCH(Backgauge, measured);
    QFETCH(int, preferred);
    QFETCH(int, previous);
    QFETCH(Backgauge, position);
    QFETCH(int, sideStop);
    QFETCH(bool, canChange);

    const BackgaugePositions positions = withMachine ? machine() : BackgaugePositions();
    const BackgaugePositions::End result = positions.end(measured, tapered, length, preferred, previous);
    QVERIFY2(qAbs(result.position.left() - position.left()) < Tolerance
                 && qAbs(result.position.right() - position.right()) < Tolerance,
             qPrintable(QStringLiteral("(%1, %2)").arg(result.position.left()).arg(result.position.right())));
    QCOMPARE(result.sideStop, sideStop);
    QCOMPARE(result.canChangeSideStop, canChange);
}

void tst_BackgaugePositions::spindles_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<Backgauge>("expected");
    QTest::addRow("rising") << 100.0 << 130.0 << Backgauge(101, 129);
    QTest::addRow("falling") << 130.0 << 100.0 << Backgauge(129, 101);
    QTest::addRow("equal") << 200.0 << 200.0 << Backgauge(200, 200);
}

void tst_BackgaugePositions::spindles()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(Backgauge, expected);
    const Backgauge result = machine().atSpindles(a, b);
    QVERIFY(qAbs(result.left() - expected.left()) < Tolerance);
    QVERIFY(qAbs(result.right() - expected.right()) < Tolerance);
}

void tst_BackgaugePositions::brokenMachineParameters_data()
{
    QTest::addColumn<double>("machineLength");
    QTest::addColumn<double>("spindleLeft");
    QTest::addColumn<double>("spindleRight");
    QTest::addRow("machine length 0") << 0.0 << 100.0 << 100.0;
    QTest::addRow("negative machine length") << -3000.0 << 100.0 << 100.0;
    QTest::addRow("spindles fill the machine") << 3000.0 << 1500.0 << 1500.0;
    QTest::addRow("spindle beyond the machine") << 3000.0 << 3500.0 << 0.0;
    QTest::addRow("not a number") << qQNaN() << 100.0 << 100.0;
}

void tst_BackgaugePositions::brokenMachineParameters()
{
    QFETCH(double, machineLength);
    QFETCH(double, spindleLeft);
    QFETCH(double, spindleRight);
    const BackgaugePositions positions(5.9, 750.0, machineLength, spindleLeft, spindleRight);
    QVERIFY(!positions.machineError().isEmpty());
    // No position is derived from the broken geometry: finite values only.
    const BackgaugePositions::End result = positions.end(Backgauge(100, 110), true, 1000.0, 0, 0);
    QVERIFY(std::isfinite(result.position.left()) && std::isfinite(result.position.right()));
    QCOMPARE(result.position, Backgauge(100, 110));
    const Backgauge spindles = positions.atSpindles(100, 130);
    QVERIFY(std::isfinite(spindles.left()) && std::isfinite(spindles.right()));
    QVERIFY(machine().machineError().isEmpty());
    QVERIFY(BackgaugePositions().machineError().isEmpty());
}

QTEST_GUILESS_MAIN(tst_BackgaugePositions)
#include "tst_backgaugepositions.moc"
