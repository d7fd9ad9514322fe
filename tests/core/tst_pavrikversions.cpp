/*
 * Checks the version texts of PavrikVersions, their packing into one comparable number and the
 * naming of profile versions. Qt Test runs each data-driven test once per row of the function with
 * the same name plus "_data", so a new case needs only a new row. Texts that cannot be packed are
 * expected to give 0, not an error.
 */
#include "core/pavrikversions.h"

#include <QtTest>

class tst_PavrikVersions : public QObject
{
    Q_OBJECT

private slots:
    void versionTexts();
    void versionAsNumber_data();
    void versionAsNumber();
    void versionsOrder();
    void profileVersionToString_data();
    void profileVersionToString();
};

void tst_PavrikVersions::versionTexts()
{
    QCOMPARE(PavrikVersions::appVersion(), QStringLiteral("4.3.11"));
    QCOMPARE(PavrikVersions::shortAppVersion(), QStringLiteral("4.3"));
    QCOMPARE(PavrikVersions::longAppVersion(), QStringLiteral("4.3.11-latest"));
    QCOMPARE(PavrikVersions::currentXmlVersion(), QStringLiteral("2.2.0.0"));
    QCOMPARE(PavrikVersions::c_Version_1, QStringLiteral("VOLP Exchange"));
    QCOMPARE(PavrikVersions::c_Version_2_4, QStringLiteral("2.4"));
}

void tst_PavrikVersions::versionAsNumber_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<quint32>("number");
    QTest::addRow("oldest format") << "VOLP Exchange" << 65536u;
    // The old format is recognised by how the text begins, with case mattering; the suffix adds
    // nothing, and the number equals 1.0.0 packed, 1 * 65536.
    QTest::addRow("oldest format with suffix") << "VOLP Exchange 1.2" << 65536u;
    QTest::addRow("oldest format, other case") << "volp exchange" << 0u;
    // Each part takes one byte: 4 * 65536 + 3 * 256 + 11 = 262923. Missing parts count as 0, so
    // "4.3" gives 262912.
    QTest::addRow("three parts") << "4.3.11" << 262923u;
    QTest::addRow("two parts") << "4.3" << 262912u;
    QTest::addRow("one part") << "4" << 262144u;
    QTest::addRow("largest") << "255.255.255" << 16777215u;
    // Packed unchecked, 256 would carry into the major part and give 262144, the number of "4".
    QTest::addRow("part above 255") << "3.256" << 0u;
    QTest::addRow("four parts") << "2.2.0.0" << 0u;
    QTest::addRow("empty") << "" << 0u;
    QTest::addRow("not a number") << "4.x" << 0u;
    QTest::addRow("empty middle part") << "4..1" << 0u;
    QTest::addRow("negative") << "-4.3" << 0u;
}

void tst_PavrikVersions::versionAsNumber()
{
    QFETCH(QString, version);
    QFETCH(quint32, number);
    QCOMPARE(PavrikVersions::versionAsNumber(version), number);
}

void tst_PavrikVersions::versionsOrder()
{
    // A missing patch part sorts first: 262912 against 262913.
    QVERIFY(PavrikVersions::versionAsNumber(PavrikVersions::c_Version_4_3)
            < PavrikVersions::versionAsNumber("4.3.1"));
    // The oldest format's name holds no digits, yet must sort before 2.4: 65536 against 132096.
    QVERIFY(PavrikVersions::versionAsNumber(PavrikVersions::c_Version_1)
            < PavrikVersions::versionAsNumber(PavrikVersions::c_Version_2_4));
    QVERIFY(PavrikVersions::versionAsNumber(PavrikVersions::c_Version_4_2)
            < PavrikVersions::versionAsNumber(PavrikVersions::shortAppVersion()));
}

void tst_PavrikVersions::profileVersionToString_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("text");
    QTest::addRow("4") << int(PavrikVersions::Version_4) << "4";
    QTest::addRow("3") << int(PavrikVersions::Version_3) << "3";
    QTest::addRow("4.3") << int(PavrikVersions::Version_4_3) << "4.3";
    // Only a single version has a text; a combination matches none.
    QTest::addRow("4 and 3 together")
        << int(PavrikVersions::Version_4 | PavrikVersions::Version_3) << "unknown";
    QTest::addRow("none") << 0 << "unknown";
}

void tst_PavrikVersions::profileVersionToString()
{
    QFETCH(int, version);
    QFETCH(QString, text);
    QCOMPARE(PavrikVersions::profileVersionToString(PavrikVersions::ProfileVersion(version)), text);
}

QTEST_GUILESS_MAIN(tst_PavrikVersions)
#include "tst_pavrikversions.moc"
