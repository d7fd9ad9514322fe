#include "core/boolvalue.h"
#include "core/xmlformatter.h"

#include <QtTest>

class tst_XmlFormatter : public QObject
{
    Q_OBJECT

private slots:
    void out_data();
    void out();
    void asString();
    void asBool_data();
    void asBool();
};

void tst_XmlFormatter::out_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addRow("zero") << 0.0 << "0.00000";
    QTest::addRow("half") << 12.5 << "12.50000";
    QTest::addRow("negative whole") << -12.0 << "-12.00000";
    QTest::addRow("rounded up") << 2.123456 << "2.12346";
    QTest::addRow("large") << 123456789.0 << "123456789.00000";
}

void tst_XmlFormatter::out()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(utils::XmlFormatter::out(value), text);
}

void tst_XmlFormatter::asString()
{
    QCOMPARE(utils::BoolValue::asString(true), QStringLiteral("TRUE"));
    QCOMPARE(utils::BoolValue::asString(false), QStringLiteral("FALSE"));
}

void tst_XmlFormatter::asBool_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    QTest::addRow("lower") << "true" << true;
    QTest::addRow("mixed") << "True" << true;
    QTest::addRow("upper") << "TRUE" << true;
    QTest::addRow("false") << "FALSE" << false;
    QTest::addRow("leading blank") << " TRUE" << false;
    QTest::addRow("one") << "1" << false;
    QTest::addRow("yes") << "yes" << false;
    QTest::addRow("empty") << "" << false;
    QTest::addRow("round trip") << utils::BoolValue::asString(true) << true;
}

void tst_XmlFormatter::asBool()
{
    QFETCH(QString, text);
    QFETCH(bool, value);
    QCOMPARE(utils::BoolValue::asBool(text), value);
}

QTEST_GUILESS_MAIN(tst_XmlFormatter)
#include "tst_xmlformatter.moc"
