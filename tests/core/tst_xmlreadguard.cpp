#include "core/xmlreadguard.h"

#include "testsupport/standingfifo.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <memory>

using utils::XmlReadGuard;

namespace {

QByteArray nested(int depth)
{
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

// Entities that expand to 10^9 characters from a file of under a kilobyte.
QByteArray laughs()
{
    QByteArray data = "<!DOCTYPE l [<!ENTITY l0 \"lollollollol\">";
    for (int i = 1; i < 10; ++i) {
        data += "<!ENTITY l" + QByteArray::number(i) + " \"";
        data += QByteArray("&l" + QByteArray::number(i - 1) + ";").repeated(10);
        data += "\">";
    }
    return data + "]><a>&l9;</a>";
}

} // namespace

Q_DECLARE_METATYPE(XmlReadGuard::Verdict)

class tst_XmlReadGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void verdicts_data();
    void verdicts();
    void sizeIsCheckedBeforeReading();
    void readFileTakesOnlyRegularFiles_data();
    void readFileTakesOnlyRegularFiles();
};

void tst_XmlReadGuard::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_XmlReadGuard::verdicts_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<XmlReadGuard::Verdict>("verdict");
    QTest::addColumn<QString>("message");

    using V = XmlReadGuard::Verdict;
    QTest::addRow("64 levels") << nested(64) << V::Accepted << QString();
    QTest::addRow("65 levels") << nested(65) << V::TooDeep
                               << "File 'f.xml' nests elements deeper than 64 levels at line 1, column 195.";
    // The crash: a 210 KB file that overflows the DOM parser's stack.
    QTest::addRow("30000 levels") << nested(30000) << V::TooDeep
                                  << "File 'f.xml' nests elements deeper than 64 levels at line 1, column 195.";
    QByteArray attributes;
    for (int i = 0; i < 257; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"\"";
    QTest::addRow("256 attributes") << QByteArray("<a" + attributes.left(attributes.lastIndexOf(' ')) + "/>")
                                    << V::Accepted << QString();
    QTest::addRow("257 attributes") << QByteArray("<a" + attributes + "/>") << V::TooManyAttributes
                                    << "File 'f.xml' holds an element with more than 256 attributes at line 1, "
                                       "column 1950.";
    // Root, 499,998 children and a text: exactly the limit.
    QTest::addRow("500000 nodes") << QByteArray("<a>" + QByteArray("<b/>").repeated(499998) + "x</a>")
                                  << V::Accepted << QString();
    QTest::addRow("500001 nodes") << QByteArray("<a>" + QByteArray("<b/>").repeated(499999) + "x</a>")
                                  << V::TooManyNodes
                                  << "File 'f.xml' holds more than 500000 XML nodes at line 1, column 2000001.";
    QTest::addRow("not well-formed") << QByteArray("<a><b></a>") << V::NotWellFormed
                                     << "f.xml:1:10: Opening and ending tag mismatch.";
    QTest::addRow("empty") << QByteArray() << V::NotWellFormed << "f.xml:1:0: Premature end of document.";
    QTest::addRow("entity expansion") << laughs() << V::NotWellFormed
                                      << "f.xml:1:544: Entity expands to more characters than the entity "
                                         "expansion limit.";
}

void tst_XmlReadGuard::verdicts()
{
    QFETCH(QByteArray, data);
    QFETCH(XmlReadGuard::Verdict, verdict);
    QFETCH(QString, message);
    const XmlReadGuard::Result result = XmlReadGuard::check(data, QStringLiteral("f.xml"));
    QCOMPARE(result.message, message);
    QCOMPARE(result.verdict, verdict);
    QCOMPARE(result.accepted(), verdict == XmlReadGuard::Verdict::Accepted);
}

void tst_XmlReadGuard::sizeIsCheckedBeforeReading()
{
    XmlReadGuard::Limits limits;
    limits.maxBytes = 10;
    QByteArray data;

    // A file is refused by its size, before a byte is read.
    testsupport::CaseDir dir;
    QFile file(dir.filePath(QStringLiteral("big.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<a>too long</a>");
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    XmlReadGuard::Result result = XmlReadGuard::read(file, QStringLiteral("big.xml"), data, limits);
    QCOMPARE(result.verdict, XmlReadGuard::Verdict::TooLarge);
    QCOMPARE(result.message, QStringLiteral("File 'big.xml' is larger than 10 bytes."));
    QCOMPARE(file.pos(), qint64(0));
    QVERIFY(data.isEmpty());

    QCOMPARE(XmlReadGuard::readFile(dir.filePath(QStringLiteral("missing.xml")), data).verdict,
             XmlReadGuard::Verdict::Unreadable);
    limits.maxBytes = 15;
    QCOMPARE(XmlReadGuard::readFile(file.fileName(), data, limits).verdict, XmlReadGuard::Verdict::Accepted);
    QCOMPARE(data, QByteArray("<a>too long</a>"));
}

void tst_XmlReadGuard::readFileTakesOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("kind"); // fifo, link to fifo, link to device, folder, link to file

    QTest::addRow("FIFO") << "fifo";
    QTest::addRow("link to a FIFO") << "link to fifo";
    QTest::addRow("link to a device that never ends") << "link to device";
    QTest::addRow("folder") << "folder";
    QTest::addRow("link to a plain file, read") << "link to file";
}

// An exchange file named x.xml on a stick may be anything. A FIFO has a
// writer standing by with a well-formed file, which must not be taken: a
// reader that opened it would wait for good where no writer came.
void tst_XmlReadGuard::readFileTakesOnlyRegularFiles()
{
    QFETCH(QString, kind);
    testsupport::CaseDir dir;
    const QString path = dir.filePath(QStringLiteral("x.xml"));
    const QByteArray content("<a>plain</a>");
    std::unique_ptr<testsupport::StandingFifo> fifo;
    if (kind.endsWith(QLatin1String("fifo"))) {
        fifo = std::make_unique<testsupport::StandingFifo>(path, content,
                                                           kind == QLatin1String("fifo")
                                                               ? testsupport::StandingFifo::Kind::Fifo
                                                               : testsupport::StandingFifo::Kind::LinkToFifo);
        QVERIFY(fifo->isValid());
    } else if (kind == QLatin1String("link to device")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile file(dir.filePath(QStringLiteral("plain.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), qint64(content.size()));
        file.close();
        QVERIFY(QFile::link(file.fileName(), path));
    }

    QByteArray data("left from before");
    const XmlReadGuard::Result result = XmlReadGuard::readFile(path, data);

    if (kind == QLatin1String("link to file")) {
        QCOMPARE(result.verdict, XmlReadGuard::Verdict::Accepted);
        QCOMPARE(data, content);
        return;
    }
    if (fifo)
        QVERIFY(!fifo->wasOpened());
    QCOMPARE(result.verdict, XmlReadGuard::Verdict::Unreadable);
    QCOMPARE(result.message, QStringLiteral("File '%1' is not readable.").arg(path));
    QVERIFY(data.isEmpty());
}

QTEST_GUILESS_MAIN(tst_XmlReadGuard)
#include "tst_xmlreadguard.moc"
