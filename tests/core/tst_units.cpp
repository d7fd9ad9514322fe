#include "core/dxcore.h"
#include "core/pavriksettings.h"
#include "core/unittransformer.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <climits>
#include <limits>

class tst_Units : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void toMachineValue_data();
    void toMachineValue();
    void fromMachineValues();
    void nonFiniteMachineValues();
    void quantityNames();

    void valueToString_data();
    void valueToString();
    void currentSystem();
    void fromInt_data();
    void fromInt();
    void unitSystemFromSettings();
    void trimDotZeros_data();
    void trimDotZeros();
};

void tst_Units::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_Units::cleanup()
{
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

void tst_Units::toMachineValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("expected");

    QTest::addRow("length") << 12.34567 << int(dx_core::LENGTH) << 123457;
    QTest::addRow("negative length") << -12.34567 << int(dx_core::LENGTH) << -123457;
    QTest::addRow("angle") << 90.0 << int(dx_core::ANGLE) << 900000;
    QTest::addRow("rpm half up") << 0.25 << int(dx_core::RPM) << 3;
    QTest::addRow("rpm negative half towards +inf") << -0.25 << int(dx_core::RPM) << -2;
    QTest::addRow("high resolution length") << 1.5 << int(dx_core::LENGTHHIGHRESOLUTION) << 15;
    QTest::addRow("time") << 1.5 << int(dx_core::TIME) << 1500;
    QTest::addRow("factor") << 2.0 << int(dx_core::FACTOR) << 2000;
    QTest::addRow("digit") << 7.4 << int(dx_core::DIGIT) << 7;
    QTest::addRow("bool") << 1.0 << int(dx_core::BOOL) << 1;
    QTest::addRow("undefined") << 3.5 << int(dx_core::UNDEFINED) << 4;
    QTest::addRow("velocity") << 0.00005 << int(dx_core::VELOCITY) << 1;
    QTest::addRow("acceleration") << 1.0 << int(dx_core::ACCELERATION) << 10000;
    QTest::addRow("angular velocity") << 1.0 << int(dx_core::VELOCITYANGULAR) << 10000;
    QTest::addRow("angular acceleration") << 1.0 << int(dx_core::ACCELERATIONANGULAR) << 10000;
    QTest::addRow("increment") << 1.0 << int(dx_core::INCREMENT) << 10000;
    QTest::addRow("kind 14 has no factor") << 12.0 << 14 << 0;
    QTest::addRow("kind -1 has no factor") << 12.0 << -1 << 0;
}

void tst_Units::toMachineValue()
{
    QFETCH(double, value);
    QFETCH(int, type);
    QFETCH(int, expected);

    QCOMPARE(dx_core::toMachineValue(value, dx_core::QuantityType(type)), expected);
    if (type == dx_core::LENGTH)
        QCOMPARE(dx_core::toMachineLength(value), expected);
    if (type == dx_core::ANGLE)
        QCOMPARE(dx_core::toMachineAngle(value), expected);
}

void tst_Units::fromMachineValues()
{
    QCOMPARE(dx_core::fromMachineLength(123457), 12.3457);
    QCOMPARE(dx_core::fromMachineLength(10000), 1.0);
    QCOMPARE(dx_core::fromMachineAngle(-900000), -90.0);
    QCOMPARE(dx_core::machineFactor(dx_core::LENGTHHIGHRESOLUTION), 10);
    QCOMPARE(dx_core::machineFactor(dx_core::QuantityType(14)), 0);
}

void tst_Units::nonFiniteMachineValues()
{
    // Values that do not fit the controller's integers must not become
    // arbitrary numbers (converting them would be undefined behaviour).
    const QRegularExpression anyWarning(QStringLiteral("."));
    QTest::ignoreMessage(QtWarningMsg, anyWarning);
    QCOMPARE(dx_core::toMachineLength(std::numeric_limits<double>::quiet_NaN()), 0);
    QTest::ignoreMessage(QtWarningMsg, anyWarning);
    QCOMPARE(dx_core::toMachineLength(std::numeric_limits<double>::infinity()), INT_MAX);
    QTest::ignoreMessage(QtWarningMsg, anyWarning);
    QCOMPARE(dx_core::toMachineLength(-std::numeric_limits<double>::infinity()), INT_MIN);
    QTest::ignoreMessage(QtWarningMsg, anyWarning);
    QCOMPARE(dx_core::toMachineLength(1e6), INT_MAX);
    // The largest length that fits still converts exactly.
    QCOMPARE(dx_core::toMachineLength(214748.3647), INT_MAX);
}

void tst_Units::quantityNames()
{
    const QMetaEnum names = QMetaEnum::fromType<dx_core::QuantityType>();
    QCOMPARE(names.keyCount(), 14);
    QCOMPARE(QByteArray(names.valueToKey(dx_core::LENGTHHIGHRESOLUTION)), QByteArray("LENGTHHIGHRESOLUTION"));
    QCOMPARE(names.keyToValue("VELOCITYANGULAR"), 9);
}

void tst_Units::valueToString_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    QTest::addRow("mm as inch, default decimals") << 25.4 << 0 << 1 << -1 << "1.000";
    QTest::addRow("mm as mm, default decimals") << 12.34567 << 0 << 0 << -1 << "12.3";
    QTest::addRow("mm with 2 decimals") << 7.0 << 0 << 0 << 2 << "7.00";
    QTest::addRow("inch as mm") << 1.0 << 1 << 0 << -1 << "25.4";
    QTest::addRow("inch with 4 decimals") << 0.5 << 1 << 1 << 4 << "0.5000";
    QTest::addRow("unknown system is metric") << 3.0 << 7 << 7 << -1 << "3.0";
    QTest::addRow("negative mm") << -2.25 << 0 << 1 << -1 << "-0.089";
}

void tst_Units::valueToString()
{
    QFETCH(double, value);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, decimals);
    QFETCH(QString, expected);

    const UnitTransformer transformer(value, UnitTransformer::UNIT_SYSTEM(from));
    QCOMPARE(transformer.valueToString(UnitTransformer::UNIT_SYSTEM(to), decimals), expected);
}

void tst_Units::currentSystem()
{
    QCOMPARE(UnitTransformer::getUnitSystem(), UnitTransformer::METRIC);
    QCOMPARE(UnitTransformer::getDecimals(), 1);
    QCOMPARE(UnitTransformer::label(), QStringLiteral("mm"));

    const UnitTransformer zero;
    QCOMPARE(zero.value(UnitTransformer::METRIC), 0.0);
    QCOMPARE(zero.value(UnitTransformer::IMPERIAL), 0.0);

    const UnitTransformer stored(50.8, UnitTransformer::METRIC);
    UnitTransformer::setUnitSystem(UnitTransformer::IMPERIAL);
    QCOMPARE(UnitTransformer::getDecimals(), 3);
    QCOMPARE(UnitTransformer::label(), QStringLiteral("''"));
    // An existing object is not converted; it answers in the new system.
    QCOMPARE(stored.value(), 2.0);
    QCOMPARE(stored.valueToString(-1), QStringLiteral("2.000"));

    // A typed number is taken in the current system and read back in mm.
    const UnitTransformer typed(1.5);
    QCOMPARE(typed.value(UnitTransformer::METRIC), 38.1);
    QCOMPARE(UnitTransformer::trimDotZeros(QStringLiteral("2.00000")), QStringLiteral("2.000"));
}

void tst_Units::fromInt_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::addRow("metric") << 0 << int(UnitTransformer::METRIC);
    QTest::addRow("imperial") << 1 << int(UnitTransformer::IMPERIAL);
    QTest::addRow("out of range") << 2 << int(UnitTransformer::METRIC);
    QTest::addRow("negative") << -1 << int(UnitTransformer::METRIC);
}

void tst_Units::fromInt()
{
    QFETCH(int, value);
    QFETCH(int, expected);
    QCOMPARE(int(UnitTransformer::fromInt(value)), expected);
}

void tst_Units::unitSystemFromSettings()
{
    // How start-up takes the display unit system from the settings.
    testsupport::CaseDir dir;
    PavrikSettings settings(dir.filePath(QStringLiteral("pavrik.ini")));
    QCOMPARE(UnitTransformer::fromInt(settings.unitsystem()), UnitTransformer::METRIC);
    settings.setUnitSystem(1);
    QCOMPARE(UnitTransformer::fromInt(settings.unitsystem()), UnitTransformer::IMPERIAL);
}

void tst_Units::trimDotZeros_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    QTest::addRow("no point") << "100" << 0 << "100";
    QTest::addRow("all zeros and point") << "10.000" << 0 << "10";
    QTest::addRow("trailing zeros") << "1.500" << 0 << "1.5";
    QTest::addRow("integer value") << "2.000" << 0 << "2";
    QTest::addRow("keeps fewer than d+1 zeros") << "12.500" << 1 << "12.50";
    QTest::addRow("single zero stays with 1 decimal") << "12.0" << 1 << "12.0";
    QTest::addRow("bare point") << "12." << 1 << "12";
    QTest::addRow("imperial default") << "1.000" << 3 << "1.000";
    QTest::addRow("negative decimals act as 0") << "4.500" << -1 << "4.5";
    QTest::addRow("empty") << "" << 0 << "";
}

void tst_Units::trimDotZeros()
{
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(UnitTransformer::trimDotZeros(text, decimals), expected);
}

QTEST_GUILESS_MAIN(tst_Units)
#include "tst_units.moc"
