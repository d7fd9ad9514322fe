/*
 * Compares parameter names letter for letter with expected English texts. Each row of names_data()
 * runs names() once, which passes the row's number to ParameterDatabase::nameOf(). The last test
 * has no rows and compares the database's constants directly, because a constant's text can be
 * shorter than the name looked up for the same number.
 */
#include "parameter/parameterdatabase.h"

#include <QtTest>

class tst_ParameterNames : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void constantsHoldTheSourceTexts();
};

void tst_ParameterNames::names_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("name");

    QTest::addRow("101") << 101.0 << "Reference point";
    // The misspelling belongs to the expected text, so correcting it here alone makes the row
    // fail.
    QTest::addRow("129 misspelt") << 129.0 << "Maximum eninge speed";
    QTest::addRow("203") << 203.0 << "Minimum position";
    QTest::addRow("345 misspelt") << 345.0 << "Direction of referecing";
    QTest::addRow("403 capital") << 403.0 << "Minimum Position";
    QTest::addRow("420") << 420.0 << "Clamping beam adjustment for hem";
    QTest::addRow("553") << 553.0 << "Software limit switch normal for special finger";
    QTest::addRow("556") << 556.0 << "Finger length";
    QTest::addRow("562 suffix") << 562.0 << "Finger length (2-3)";
    QTest::addRow("565 suffix") << 565.0 << "Finger length (5-6)";
    QTest::addRow("913") << 913.0 << "Backgauge spindle / belt type";
    QTest::addRow("950") << 950.0 << "Version";
    QTest::addRow("903.1") << 903.1 << "Key switch machine on";
    // 903.10 and 903.1 are the same double, so both rows must give one name; 903.01 is a different
    // number.
    QTest::addRow("903.10") << 903.10 << "Key switch machine on";
    QTest::addRow("903.01") << 903.01 << "Safety switch 15 mm";
    QTest::addRow("903.13 pedal 1") << 903.13 << "Pedal 1: CB close";
    QTest::addRow("903.16 pedal 2") << 903.16 << "Pedal 2: CB close";
    QTest::addRow("903.18 pedal 2") << 903.18 << "Pedal 2: CB open";
    QTest::addRow("930.12") << 930.12 << "Pivot adjustment right";
    // A number without a name gives this text, even when its neighbours 903.01 and 903.1 have
    // names.
    QTest::addRow("903.02 none") << 903.02 << "Unknown parameter";
    QTest::addRow("0") << 0.0 << "Unknown parameter";
    QTest::addRow("100") << 100.0 << "Unknown parameter";
    QTest::addRow("930.13") << 930.13 << "Unknown parameter";
}

void tst_ParameterNames::names()
{
    QFETCH(double, number);
    QTEST(ParameterDatabase::nameOf(number), "name");
}

void tst_ParameterNames::constantsHoldTheSourceTexts()
{
    QCOMPARE(ParameterDatabase::_P130_IncrementsPerMmotorRotation,
             QStringLiteral("Increments per motor rotation"));
    QCOMPARE(ParameterDatabase::_P556_FingerMength, QStringLiteral("Finger length"));
    QCOMPARE(ParameterDatabase::_P561_FingerSpacing12, QStringLiteral("Finger length"));
    // nameOf(903.13) gives "Pedal 1: CB close", so the pedal prefix is not part of the constant.
    QCOMPARE(ParameterDatabase::_P90313_Pedal1CBClose, QStringLiteral("CB close"));
    QCOMPARE(ParameterDatabase::_P93001_ElectricAxisConfigurationCBLeft, QStringLiteral("CB left"));
    QCOMPARE(ParameterDatabase::_P103_VManual, ParameterDatabase::_P507_VManual);
}

QTEST_GUILESS_MAIN(tst_ParameterNames)
#include "tst_parameternames.moc"
