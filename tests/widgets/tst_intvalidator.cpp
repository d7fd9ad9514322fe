#include "widgets/intvalidator.h"

#include <QtTest>

Q_DECLARE_METATYPE(QValidator::State)

class tst_IntValidator : public QObject
{
    Q_OBJECT

private slots:
    void validate_data();
    void validate();
    void fixup_data();
    void fixup();
};

void tst_IntValidator::validate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QValidator::State>("state");

    QTest::addRow("below") << "0" << QValidator::Intermediate;
    QTest::addRow("above") << "31" << QValidator::Intermediate;
    QTest::addRow("top") << "30" << QValidator::Acceptable;
    QTest::addRow("bottom") << "1" << QValidator::Acceptable;
    QTest::addRow("point") << "2.5" << QValidator::Invalid;
    QTest::addRow("comma is no point") << "2,5" << QValidator::Invalid;
    QTest::addRow("letters") << "x" << QValidator::Invalid;
    QTest::addRow("too large for an int") << "99999999999" << QValidator::Invalid;
    QTest::addRow("empty") << "" << QValidator::Intermediate;
    QTest::addRow("minus alone") << "-" << QValidator::Intermediate;
}

void tst_IntValidator::validate()
{
    QFETCH(QString, text);
    QFETCH(QValidator::State, state);

    IntValidator validator(1, 30);
    int position = 0;
    QCOMPARE(validator.validate(text, position), state);
}

void tst_IntValidator::fixup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fixed");

    QTest::addRow("above") << "45" << "30";
    QTest::addRow("below") << "-4" << "1";
    QTest::addRow("no number stays") << "" << "";
}

void tst_IntValidator::fixup()
{
    QFETCH(QString, text);
    QFETCH(QString, fixed);

    IntValidator validator(1, 30);
    validator.fixup(text);
    QCOMPARE(text, fixed);
}

QTEST_GUILESS_MAIN(tst_IntValidator)
#include "tst_intvalidator.moc"
