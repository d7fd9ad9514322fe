/*
 * Checks the drop that BBDrop calculates for a bending angle. Each test first passes the geometry
 * and limits to update() and then asks calculateDrop(), because the model keeps its state between
 * calls.
 */
#include "process/bbdrop.h"

#include "testsupport/testenvironment.h"

#include <QtTest>

class tst_BBDrop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void drop_data();
    void drop();
    void reversedLimits();
    void unsupportedKeepsLastValues();
};

void tst_BBDrop::drop_data()
{
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("dynamic");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("expected");

    // Pivot 5, thickness 1.5, tool radius 1, limits -10 and 10:
    // l = 1 + 1.5 - 5 = -2.5, phi = atan(1 / -2.5), arm = l / cos(phi);
    // drop = 5 + arm cos(a - phi) - 1.5 - 1, rounded to one decimal.
    QTest::addRow("dynamic 0") << true << true << 0.0 << 0.0;
    // phi is -21.8 degrees and arm -2.69, so 5 - 2.69 cos(66.8) - 2.5 = 1.44, rounded to 1.4.
    QTest::addRow("dynamic 45") << true << true << 45.0 << 1.4;
    QTest::addRow("dynamic 90") << true << true << 90.0 << 3.5;
    QTest::addRow("dynamic 135") << true << true << 135.0 << 5.0;
    QTest::addRow("constant 0") << true << false << 0.0 << -1.5;
    // Without the dynamic mode the angle has no effect: 0 and 90 degrees give the same drop.
    QTest::addRow("constant 90") << true << false << 90.0 << -1.5;
    QTest::addRow("not supported") << false << true << 90.0 << 0.0;
}

void tst_BBDrop::drop()
{
    QFETCH(bool, supported);
    QFETCH(bool, dynamic);
    QFETCH(double, angle);
    QFETCH(double, expected);
    BBDrop model;
    // The tool radius is passed before the thickness.
    model.update(supported, dynamic, 5.0, 1.0, 1.5, -10.0, 10.0);
    QCOMPARE(model.calculateDrop(angle), expected);
}

void tst_BBDrop::reversedLimits()
{
    BBDrop model;
    model.update(true, true, 5.0, 1.0, 1.5, 4.0, 2.0);
    QCOMPARE(model.minimum(), 2.0);
    QCOMPARE(model.maximum(), 4.0);
    QCOMPARE(model.calculateDrop(90.0), 3.5);
    // Bounded to the exchanged limits.
    QCOMPARE(model.calculateDrop(0.0), 2.0);
    // The unbounded drop is 5.0 here and 0.0 at angle 0, so each limit is reached once; 3.5 lies
    // between them and stays.
    QCOMPARE(model.calculateDrop(135.0), 4.0);
}

void tst_BBDrop::unsupportedKeepsLastValues()
{
    BBDrop model;
    QCOMPARE(model.calculateDrop(90.0), 0.0);
    model.update(true, true, 5.0, 1.0, 1.5, -10.0, 10.0);
    const double arm = model.arm();
    model.update(false, false, 0.0, 0.0, 0.0, 0.0, 0.0);
    QCOMPARE(model.calculateDrop(90.0), 0.0);
    // An unsupported update switches the drop to 0 but does not store its other arguments, so the
    // arm and the dynamic mode keep their earlier values.
    QCOMPARE(model.arm(), arm);
    QVERIFY(model.isDynamic());
    // A pivot level with the tool: the lever's divisor is held at 0.1, the
    // drop stays finite.
    model.update(true, true, 2.5, 1.0, 1.5, -10.0, 10.0);
    QVERIFY(std::isfinite(model.calculateDrop(45.0)));
}

QTEST_GUILESS_MAIN(tst_BBDrop)
#include "tst_bbdrop.moc"
