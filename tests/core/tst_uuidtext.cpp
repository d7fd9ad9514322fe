#include "core/uuidtext.h"

#include <QtTest>

class tst_UuidText : public QObject
{
    Q_OBJECT

private slots:
    void onlyAWholeUuidIsAnId_data();
    void onlyAWholeUuidIsAnId();
};

void tst_UuidText::onlyAWholeUuidIsAnId_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("id");
    const QString bare = QStringLiteral("c861eb0e-28c9-4046-b688-900ba5507594");
    QTest::addRow("braced") << QLatin1Char('{') + bare + QLatin1Char('}') << true;
    QTest::addRow("bare") << bare << true;
    QTest::addRow("upper case") << bare.toUpper() << true;
    QTest::addRow("braced, then more") << QLatin1Char('{') + bare + QStringLiteral("}x") << false;
    QTest::addRow("bare, then more") << bare + QStringLiteral("0") << false;
    QTest::addRow("bare, then a line") << bare + QStringLiteral("\n../etc") << false;
    QTest::addRow("opening brace only") << QLatin1Char('{') + bare << false;
    QTest::addRow("closing brace only") << bare + QLatin1Char('}') << false;
    QTest::addRow("space before") << QLatin1Char(' ') + bare << false;
    QTest::addRow("one digit short") << bare.chopped(1) << false;
    QTest::addRow("not hex") << QString(bare).replace(0, 1, QLatin1Char('g')) << false;
    QTest::addRow("dash misplaced") << QString(bare).replace(8, 2, QStringLiteral("2-")) << false;
    QTest::addRow("empty") << QString() << false;
}

void tst_UuidText::onlyAWholeUuidIsAnId()
{
    QFETCH(QString, text);
    QFETCH(bool, id);
    const QUuid read = dx_core::uuidFromText(text);
    QCOMPARE(!read.isNull(), id);
    if (id)
        QCOMPARE(read, QUuid(QStringLiteral("{c861eb0e-28c9-4046-b688-900ba5507594}")));
}

QTEST_GUILESS_MAIN(tst_UuidText)
#include "tst_uuidtext.moc"
