#include "widgets/doublevalidator.h"

#include "core/unittransformer.h"

#include "testsupport/testenvironment.h"

#include <QtTest>

Q_DECLARE_METATYPE(QValidator::State)

class tst_DoubleValidator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void validate_data();
    void validate();
    void fixup_data();
    void fixup();
    void withoutRangeCompletesToMinimumDecimals();
};

void tst_DoubleValidator::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_DoubleValidator::cleanup()
{
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

void tst_DoubleValidator::validate_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("minimumDecimals");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QValidator::State>("state");
    QTest::addColumn<QString>("shown");

    const int mm = UnitTransformer::METRIC;
    const int inch = UnitTransformer::IMPERIAL;
    const auto intermediate = QValidator::Intermediate;
    const auto acceptable = QValidator::Acceptable;
    const auto invalid = QValidator::Invalid;

    // Fraction digits, with all decimals required.
    QTest::addRow("whole number waits for decimals") << mm << 0.0 << 100.0 << 2 << 99 << "12" << intermediate << "12";
    QTest::addRow("short fraction waits") << mm << 0.0 << 100.0 << 2 << 99 << "12.5" << intermediate << "12.5";
    QTest::addRow("all decimals range-tested") << mm << 0.0 << 100.0 << 2 << 99 << "12.50" << acceptable << "12.50";
    QTest::addRow("too many decimals") << mm << 0.0 << 100.0 << 2 << 99 << "12.505" << invalid << "12.505";
    QTest::addRow("two points") << mm << 0.0 << 100.0 << 2 << 99 << "1.2.3" << invalid << "1.2.3";
    // Without a minimum the value is range-tested at once.
    QTest::addRow("whole number, no minimum") << mm << 0.0 << 100.0 << 2 << 0 << "12" << acceptable << "12";
    QTest::addRow("short fraction, no minimum") << mm << 0.0 << 100.0 << 2 << 0 << "12.5" << acceptable << "12.5";
    QTest::addRow("short fraction over top") << mm << 0.0 << 10.0 << 2 << 0 << "12.5" << intermediate << "12.5";

    // The comma is a point, and stays one.
    QTest::addRow("comma") << mm << 0.0 << 100.0 << 2 << 0 << "1,5" << acceptable << "1.5";
    QTest::addRow("trailing comma") << mm << 0.0 << 100.0 << 2 << 99 << "1," << intermediate << "1.";
    QTest::addRow("comma and point") << mm << 0.0 << 100.0 << 2 << 0 << "1,5.2" << invalid << "1.5.2";

    // Range in millimetres with 0.05 mm tolerance.
    QTest::addRow("just over top") << mm << 0.0 << 100.0 << 2 << 99 << "100.04" << acceptable << "100.04";
    QTest::addRow("over top") << mm << 0.0 << 100.0 << 2 << 99 << "100.06" << intermediate << "100.06";
    QTest::addRow("just under bottom") << mm << 0.0 << 100.0 << 2 << 99 << "-0.04" << acceptable << "-0.04";
    QTest::addRow("under bottom") << mm << 0.0 << 100.0 << 2 << 99 << "-0.06" << intermediate << "-0.06";
    QTest::addRow("inch just over top") << inch << 0.0 << 1.0 << 3 << 99 << "1.001" << acceptable << "1.001";
    QTest::addRow("inch over top") << inch << 0.0 << 1.0 << 3 << 99 << "1.002" << intermediate << "1.002";

    // A text that is no number is refused, never read as 0; beginnings of a
    // number may stand.
    QTest::addRow("letters") << mm << 0.0 << 100.0 << 2 << 0 << "abc" << invalid << "abc";
    QTest::addRow("letters after digits") << mm << 0.0 << 100.0 << 2 << 0 << "1.5x" << invalid << "1.5x";
    QTest::addRow("minus inside") << mm << -10.0 << 10.0 << 2 << 0 << "1-" << invalid << "1-";
    QTest::addRow("space") << mm << 0.0 << 100.0 << 2 << 0 << "1 " << invalid << "1 ";
    QTest::addRow("infinity") << mm << 0.0 << 100.0 << 2 << 0 << "inf" << invalid << "inf";
    QTest::addRow("empty") << mm << 0.0 << 100.0 << 2 << 0 << "" << intermediate << "";
    QTest::addRow("minus alone") << mm << -10.0 << 10.0 << 2 << 0 << "-" << intermediate << "-";
    QTest::addRow("point alone") << mm << 0.0 << 100.0 << 2 << 0 << "." << intermediate << ".";
    QTest::addRow("empty is not 0") << mm << 5.0 << 10.0 << 2 << 0 << "" << intermediate << "";
}

void tst_DoubleValidator::validate()
{
    QFETCH(int, unit);
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(int, decimals);
    QFETCH(int, minimumDecimals);
    QFETCH(QString, text);
    QFETCH(QValidator::State, state);
    QFETCH(QString, shown);

    UnitTransformer::setUnitSystem(UnitTransformer::UNIT_SYSTEM(unit));
    DoubleValidator validator(bottom, top, decimals);
    validator.setMinimumDecimals(minimumDecimals);
    int position = 0;
    QCOMPARE(validator.validate(text, position), state);
    QCOMPARE(text, shown);
}

void tst_DoubleValidator::fixup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fixed");

    QTest::addRow("above top") << "12" << "10.0";
    QTest::addRow("below bottom") << "-3" << "0.0";
    QTest::addRow("completes the decimals") << "4" << "4.0";
    QTest::addRow("comma") << "4,26" << "4.3";
    QTest::addRow("trailing point") << "4." << "4.0";
    QTest::addRow("no number stays") << "" << "";
    QTest::addRow("minus alone stays") << "-" << "-";
}

void tst_DoubleValidator::fixup()
{
    QFETCH(QString, text);
    QFETCH(QString, fixed);

    DoubleValidator validator(0.0, 10.0, 1);
    validator.fixup(text);
    QCOMPARE(text, fixed);
}

void tst_DoubleValidator::withoutRangeCompletesToMinimumDecimals()
{
    // The K factor's field: no range, at least three decimals.
    DoubleValidator validator;
    validator.setMinimumDecimals(3);
    QString text = QStringLiteral("0.5");
    int position = 0;
    QCOMPARE(validator.validate(text, position), QValidator::Intermediate);
    validator.fixup(text);
    QCOMPARE(text, QStringLiteral("0.500"));
    QCOMPARE(validator.validate(text, position), QValidator::Acceptable);
    text = QStringLiteral("0.12345");
    QCOMPARE(validator.validate(text, position), QValidator::Acceptable);
}

QTEST_GUILESS_MAIN(tst_DoubleValidator)
#include "tst_doublevalidator.moc"
