/*
 * Checks which parts of an XML document enter the checksum and how the result is stored in it. The
 * rows show the rule: in document order, an element adds its name and, if it starts with text, its
 * text followed by the values of the listed attributes, while a CHECKSUM element adds neither name
 * nor text of its own. The expected digests come from the system's md5sum, fed with the bytes
 * written out by hand. The last tests cover updating and reading the stored value.
 */
#include "core/checksummer.h"

#include <QtTest>

namespace {

// A fixture that does not parse gives a warning, and the test goes on with the document as it then
// is.
QDomDocument parse(const QString &xml)
{
    QDomDocument document;
    QString error;
    int line = 0;
    if (!document.setContent(xml, &error, &line))
        qWarning("fixture does not parse: %s (line %d)", qPrintable(error), line);
    return document;
}

// MD5 from an independent program, so the test does not check the checksum
// against the code that computes it.
QString md5sumOf(const QByteArray &bytes)
{
    QProcess md5sum;
    md5sum.start(QStringLiteral("/usr/bin/md5sum"), {});
    md5sum.write(bytes);
    // md5sum prints its digest at the end of its input, so without closing the channel it would
    // wait on.
    md5sum.closeWriteChannel();
    if (!md5sum.waitForFinished())
        return {};
    // The output goes on with a file name column after the 32 hex digits.
    return QString::fromLatin1(md5sum.readAllStandardOutput().left(32));
}

QString checksum(const QString &xml, const QStringList &attributes = {QStringLiteral("id")})
{
    return utils::Checksummer(parse(xml), attributes).actualChecksum();
}

} // namespace

class tst_Checksummer : public QObject
{
    Q_OBJECT

private slots:
    void matchesIndependentMd5_data();
    void matchesIndependentMd5();
    void equalChecksums_data();
    void equalChecksums();
    void differentChecksums_data();
    void differentChecksums();
    void updateWritesFirstChecksumOnly();
    void updateLeavesEmptyChecksumElement();
    void expectedChecksum();
};

void tst_Checksummer::matchesIndependentMd5_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QByteArray>("bytes");
    // Traced: ROOT, then A with its text 12.50000 and the listed id 7. The unlisted skip, the
    // CHECKSUM element and the id of B, which has no text, are left out.
    QTest::addRow("text, listed and unlisted attributes")
        << R"(<ROOT><A id="7" skip="x">12.50000</A><CHECKSUM>old</CHECKSUM><B id="9"/></ROOT>)"
        << QByteArray("ROOTA12.500007B");
    // ROOT begins with a child element, so neither its id nor the later text "tail" counts.
    QTest::addRow("element starting with a child element")
        << R"(<ROOT id="1"><A>x</A>tail</ROOT>)" << QByteArray("ROOTAx");
    QTest::addRow("nested inside CHECKSUM still counts")
        << R"(<ROOT><CHECKSUM><N>5</N></CHECKSUM></ROOT>)" << QByteArray("ROOTN5");
    QTest::addRow("CDATA does not count as text")
        << R"(<ROOT><A><![CDATA[raw]]></A></ROOT>)" << QByteArray("ROOTA");
    QTest::addRow("non-ASCII as UTF-8")
        << QString::fromUtf8(R"(<ROOT><L id="ä">Nutzlänge</L></ROOT>)")
        << QString::fromUtf8("ROOTLNutzlängeä").toUtf8();
    // A contributes "12", the text of B included, and B then adds its name and "2" once more.
    QTest::addRow("element text includes nested text")
        << R"(<ROOT><A>1<B>2</B></A></ROOT>)" << QByteArray("ROOTA12B2");
}

void tst_Checksummer::matchesIndependentMd5()
{
    QFETCH(QString, xml);
    QFETCH(QByteArray, bytes);
    const QString expected = md5sumOf(bytes);
    // An empty string, the sign that md5sum did not finish, is caught here and not blamed on the
    // checksum.
    QCOMPARE(expected.size(), 32);
    QCOMPARE(checksum(xml), expected);
}

void tst_Checksummer::equalChecksums_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addRow("unlisted attribute")
        << R"(<R><A id="1" x="1">t</A></R>)" << R"(<R><A id="1" x="2">t</A></R>)";
    QTest::addRow("any attribute of an element without text")
        << R"(<R><A id="1"/></R>)" << R"(<R><A id="2"/></R>)";
    QTest::addRow("old checksum value")
        << R"(<R><CHECKSUM>abc</CHECKSUM></R>)" << R"(<R><CHECKSUM></CHECKSUM></R>)";
    // Whitespace between elements is dropped when the document is parsed, and comments are no
    // elements.
    QTest::addRow("indentation and comments")
        << "<R><A>t</A><B>u</B></R>" << "<R>\n  <!-- c --><A>t</A>\n  <B>u</B>\n</R>";
}

void tst_Checksummer::equalChecksums()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QCOMPARE(checksum(first), checksum(second));
}

void tst_Checksummer::differentChecksums_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addRow("listed attribute")
        << R"(<R><A id="1">t</A></R>)" << R"(<R><A id="2">t</A></R>)";
    QTest::addRow("text")
        << R"(<R><A>1.00000</A></R>)" << R"(<R><A>1.00001</A></R>)";
    // R starts with text, so its text includes that of its descendants: "tabc" against "t". The
    // old checksum value counts in this way although CHECKSUM itself is skipped.
    QTest::addRow("old checksum inside an element starting with text")
        << R"(<R>t<CHECKSUM>abc</CHECKSUM></R>)" << R"(<R>t<CHECKSUM></CHECKSUM></R>)";
}

void tst_Checksummer::differentChecksums()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QVERIFY(checksum(first) != checksum(second));
}

void tst_Checksummer::updateWritesFirstChecksumOnly()
{
    QDomDocument document = parse(
        R"(<R><A>1</A><CHECKSUM>-</CHECKSUM><S><CHECKSUM>-</CHECKSUM></S></R>)");
    utils::Checksummer checksummer(document, {});
    const QString sum = checksummer.actualChecksum();
    checksummer.updateChecksum();

    // The caller's document sees the change.
    const QDomNodeList elements = document.elementsByTagName(utils::Checksummer::CHECKSUM_TAG);
    QCOMPARE(elements.item(0).toElement().text(), sum);
    QCOMPARE(elements.item(1).toElement().text(), QStringLiteral("-"));
    QCOMPARE(checksummer.expectedChecksum(), sum);
    // Writing the sum does not alter it, since the text of CHECKSUM is not counted here; R starts
    // with an element.
    QCOMPARE(checksummer.actualChecksum(), sum);
}

// An element without text is not filled, and a document without the element does not get one.
void tst_Checksummer::updateLeavesEmptyChecksumElement()
{
    QDomDocument document = parse("<R><A>1</A><CHECKSUM/></R>");
    const QString before = document.toString();
    utils::Checksummer(document, {}).updateChecksum();
    QCOMPARE(document.toString(), before);

    QDomDocument without = parse("<R><A>1</A></R>");
    utils::Checksummer(without, {}).updateChecksum();
    QCOMPARE(without.toString(), parse("<R><A>1</A></R>").toString());
}

void tst_Checksummer::expectedChecksum()
{
    QCOMPARE(utils::Checksummer(parse("<R><CHECKSUM>abc</CHECKSUM></R>"), {}).expectedChecksum(),
             QStringLiteral("abc"));
    // QString treats null and empty as equal, so either result passes.
    QCOMPARE(utils::Checksummer(parse("<R/>"), {}).expectedChecksum(), QString());
    // A document without elements yields no bytes, hence the digest of empty input.
    QCOMPARE(utils::Checksummer(QDomDocument(), {}).actualChecksum(),
             md5sumOf(QByteArray()));
}

QTEST_GUILESS_MAIN(tst_Checksummer)
#include "tst_checksummer.moc"
