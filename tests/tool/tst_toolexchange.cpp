#include "tool/toolexporter.h"
#include "tool/toolimporter.h"

#include "testsupport/linkedstick.h"
#include "testsupport/standingfifo.h"
#include "testsupport/testenvironment.h"
#include "testsupport/xmlcanonical.h"

#include <QDomDocument>
#include <QFile>
#include <QtMath>
#include <QtTest>

using tool::ToolDescriptor;
using tool::ToolPoint;

namespace {

ToolDescriptor clampingTool()
{
    ToolDescriptor tool;
    tool.setHeader(QStringLiteral("OWZ-FIXTURE"), QStringLiteral("OWZ-K-90-160"), QStringLiteral("Upperbeamtool"),
                   QStringLiteral("Klick"), QStringLiteral("ignored"), QStringLiteral("ignored"),
                   QStringLiteral("ignored"), 12.0, 90.0, 160.0, 1.5, 26.5, 90.0);
    tool.appendPoint(ToolPoint(-1.5, 1.5, 0.0, 1.5, 0.0, 0.0, M_PI / 2));
    tool.appendPoint(ToolPoint(51.5, 0.0));
    tool.appendPoint(ToolPoint(51.5, -68.5));
    return tool;
}

ToolDescriptor bendingTool()
{
    ToolDescriptor tool;
    tool.setHeader(QStringLiteral("BWZ-FIXTURE"), QStringLiteral("BWZ-STANDARD-10"), QStringLiteral("Bendingbeamtool"),
                   QStringLiteral("Standard"), QString(), QString(), QString(), 10.0, 0.0, 0.0, 0.0, 0.0, -68.5);
    tool.appendPoint(ToolPoint(-10, -1));
    tool.appendPoint(ToolPoint(-10, -68.5));
    tool.appendPoint(ToolPoint(0, -68.5));
    tool.appendPoint(ToolPoint(0, -1));
    return tool;
}

ToolDescriptor upperBeam()
{
    ToolDescriptor tool;
    tool.setHeader(QStringLiteral("OW-KOR-FIXTURE"), QStringLiteral("OW-KOR-KLICK"), QStringLiteral("Upperbeam"),
                   QStringLiteral("Klick"), QStringLiteral("KOR"), QStringLiteral("Hand"),
                   QStringLiteral("Eccenter"), 1.0, 2.0, 3.0, 4.0, 5.0, 6.0);
    return tool;
}

void writeText(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class tst_ToolExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesTheFileFormat_data();
    void writesTheFileFormat();
    void roundTrip();
    void readsOddFiles_data();
    void readsOddFiles();
    void refusesBrokenFiles_data();
    void refusesBrokenFiles();
    void uniqueIdComesFromTheFileName();
    void emptyFlagWritesAnEmptyFile();
    void exportNeverWritesThroughALink_data();
    void exportNeverWritesThroughALink();
    void importReadsOnlyPlainFiles();
    void readsAFolderInNameOrder();
    void missingFolder();
};

void tst_ToolExchange::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ToolExchange::writesTheFileFormat_data()
{
    QTest::addColumn<ToolDescriptor>("tool");
    QTest::addColumn<QString>("fixture");
    QTest::addRow("clamping tool with arc") << clampingTool() << QStringLiteral("data/OWZ-FIXTURE.xml");
    QTest::addRow("bending tool") << bendingTool() << QStringLiteral("data/BWZ-FIXTURE.xml");
    QTest::addRow("upper beam without contour") << upperBeam() << QStringLiteral("data/OW-KOR-FIXTURE.xml");
}

void tst_ToolExchange::writesTheFileFormat()
{
    QFETCH(ToolDescriptor, tool);
    QFETCH(QString, fixture);
    testsupport::CaseDir dir;
    const QString path = dir.filePath(tool.getUniqueId() + QStringLiteral(".xml"));
    tool::ToolExporter::writeToResource(path, tool, false);

    QCOMPARE(testsupport::canonicalXmlFile(path), testsupport::canonicalXmlFile(QFINDTESTDATA(fixture)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(!text.startsWith("<?xml"), "tool files carry no XML declaration");
    QVERIFY(text.startsWith("<DXF>\n <HEADER "));
}

void tst_ToolExchange::roundTrip()
{
    testsupport::CaseDir dir;
    ToolDescriptor tool = clampingTool();
    tool.setHeader(tool.getUniqueId(), tool.getId(), tool.getType(), QStringLiteral("Klick 'quoted'"), QString(),
                   QString(), QString(), 0.0, 123.25, 135.0, 6.0, -12.5, 123.25);
    tool.insertPoint(1, ToolPoint(51.123456, -0.000004));
    const QString path = dir.filePath(QStringLiteral("OWZ-FIXTURE.xml"));
    tool::ToolExporter::writeToResource(path, tool, false);
    const ToolDescriptor read = tool::ToolImporter::readFromResource(path);

    QCOMPARE(read.getUniqueId(), tool.getUniqueId());
    QCOMPARE(read.getId(), tool.getId());
    QCOMPARE(read.getType(), tool.getType());
    QCOMPARE(read.getSystem(), tool.getSystem());
    QCOMPARE(read.getHeight(), 123.25);
    QCOMPARE(read.getAngle(), 135.0);
    QCOMPARE(read.getRadius(), 6.0);
    QCOMPARE(read.getOffsetX(), -12.5);
    QCOMPARE(read.getOffsetY(), 123.25);
    QCOMPARE(read.getWidth(), 0.0); // not written for a clamping tool
    QCOMPARE(read.getModel(), QString());
    QCOMPARE(read.getPointCount(), 3);
    const ToolPoint arc = read.getPoints().value(0);
    QVERIFY(arc.isArc());
    QCOMPARE(arc.arcAngle(), 1.5708); // 5 decimals
    QCOMPARE(arc.startPoint(), QPointF(-1.5, 1.5));
    QCOMPARE(arc.centerPoint(), QPointF(0.0, 1.5));
    QCOMPARE(arc.endPoint(), QPointF(0.0, 0.0));
    QCOMPARE(read.getPoints().value(1).startPoint(), QPointF(51.12346, -0.0));
}

void tst_ToolExchange::readsOddFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("type");
    QTest::addColumn<QPointF>("center");

    const QByteArray head = "<DXF><HEADER Type=\"Lowerbeamtool\" System=\"S\" ID=\"X\"/><DXF-POLYGON-POINT-COLLECTION>";
    const QByteArray tail = "</DXF-POLYGON-POINT-COLLECTION></DXF>";
    QTest::addRow("COUNT is ignored")
        << head + "<POINTS COUNT=\"5\"><POINT x=\"1\" y=\"2\"/><POINT x=\"3\" y=\"4\"/><POINT x=\"5\" y=\"6\"/></POINTS>" + tail
        << 3 << int(ToolDescriptor::LOWERBEAMTOOL) << QPointF(1, 2);
    QTest::addRow("small-letter point skipped, comment takes no key")
        << head + "<POINTS><point x=\"9\" y=\"9\"/><!-- c --><POINT x=\"1\" y=\"2\"/></POINTS>" + tail
        << 1 << int(ToolDescriptor::LOWERBEAMTOOL) << QPointF(1, 2);
    QTest::addRow("arc without centre")
        << head + "<POINTS><ARC sweep-angle=\"1\"><STARTPOINT x=\"1\" y=\"2\"/><ENDPOINT x=\"3\" y=\"4\"/></ARC></POINTS>" + tail
        << 1 << int(ToolDescriptor::LOWERBEAMTOOL) << QPointF(0, 0);
    QTest::addRow("header without Type")
        << QByteArray("<DXF><HEADER System=\"S\"/></DXF>") << 0 << int(ToolDescriptor::UNDEFINED) << QPointF();
    QTest::addRow("no DXF element") << QByteArray("<OTHER/>") << 0 << int(ToolDescriptor::UNDEFINED) << QPointF();
    QTest::addRow("number fields with text")
        << QByteArray("<DXF><HEADER Type=\"Bendingbeamtool\" Width=\"wide\"/></DXF>") << 0
        << int(ToolDescriptor::BENDINGBEAMTOOL) << QPointF();
}

void tst_ToolExchange::readsOddFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(int, count);
    QFETCH(int, type);
    QFETCH(QPointF, center);
    testsupport::CaseDir dir;
    const QString path = dir.filePath(QStringLiteral("odd.xml"));
    writeText(path, content);
    const ToolDescriptor tool = tool::ToolImporter::readFromResource(path);
    QCOMPARE(tool.getUniqueId(), QStringLiteral("odd"));
    QCOMPARE(tool.getPointCount(), count);
    QCOMPARE(int(tool.getEnumType()), type);
    QCOMPARE(tool.getWidth(), 0.0);
    if (count > 0)
        QCOMPARE(tool.getPoints().value(0).centerPoint(), center);
}

void tst_ToolExchange::refusesBrokenFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("warning"); // pattern of the second logged warning
    const QString parseError = QStringLiteral("broken\\.xml:\\d+:\\d+: ");
    QTest::addRow("truncated") << QByteArray("<DXF><HEADER Type=\"Upperbeam\"/><DXF-POLYGON-POINT-COLL") << parseError;
    QTest::addRow("not XML") << QByteArray("PK\x03\x04 binary") << parseError;
    QTest::addRow("empty") << QByteArray() << parseError;
    // Deep enough to overflow the stack of the DOM parser.
    QTest::addRow("nested 30000 deep") << QByteArray("<DXF>" + QByteArray("<a>").repeated(30000)
                                                     + QByteArray("</a>").repeated(30000) + "</DXF>")
                                       << "broken\\.xml' nests elements deeper than 64 levels";
    QTest::addRow("larger than 4 MiB")
        << QByteArray("<DXF><HEADER ID=\"" + QByteArray(4 * 1024 * 1024, 'x') + "\"/></DXF>")
        << "broken\\.xml' is larger than 4194304 bytes";
}

void tst_ToolExchange::refusesBrokenFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);
    testsupport::CaseDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.xml"));
    writeText(path, content);
    QTest::ignoreMessage(QtWarningMsg, "Could not open tool file for reading!");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    const ToolDescriptor tool = tool::ToolImporter::readFromResource(path);
    QVERIFY(tool.getUniqueId().isEmpty());
    QCOMPARE(tool.getPointCount(), 0);
}

void tst_ToolExchange::uniqueIdComesFromTheFileName()
{
    testsupport::CaseDir dir;
    const QString path = dir.filePath(QStringLiteral("UW-STD.v2.xml"));
    tool::ToolExporter::writeToResource(path, bendingTool(), false);
    const ToolDescriptor tool = tool::ToolImporter::readFromResource(path);
    QCOMPARE(tool.getUniqueId(), QStringLiteral("UW-STD"));
    QCOMPARE(tool.getId(), QStringLiteral("BWZ-STANDARD-10"));
}

void tst_ToolExchange::emptyFlagWritesAnEmptyFile()
{
    testsupport::CaseDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.xml"));
    tool::ToolExporter::writeToResource(path, bendingTool(), true);
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);

    const QString blocked = dir.filePath(QStringLiteral("no/such/folder/x.xml"));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Resource tool file '") + blocked
                                                  + QStringLiteral("' could not be opened for writing!")));
    tool::ToolExporter::writeToResource(blocked, bendingTool(), false);
    QVERIFY(!QFile::exists(blocked));
}

void tst_ToolExchange::exportNeverWritesThroughALink_data()
{
    QTest::addColumn<QString>("pointsTo"); // in the folder elsewhere; empty: a plain file of an earlier export

    QTest::addRow("link to a file elsewhere") << "victim";
    QTest::addRow("link to a file not there yet") << "new.xml";
    QTest::addRow("plain file, replaced") << "";
}

// A stick holding a link under the tool's file name: the link and whatever
// it points to stay as they are, and the log says why nothing was written.
void tst_ToolExchange::exportNeverWritesThroughALink()
{
    QFETCH(QString, pointsTo);
    const testsupport::LinkedStick stick;
    const QString name = QStringLiteral("BWZ-FIXTURE.xml");
    const QString path = stick.onStick(name);
    if (pointsTo.isEmpty()) {
        QVERIFY(stick.plantFile(name, "earlier"));
    } else {
        QVERIFY(stick.plantLink(name, pointsTo));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Resource tool file '") + path
                                                      + QStringLiteral("' is a link and was not overwritten!")));
    }

    tool::ToolExporter::writeToResource(path, bendingTool(), false);

    QVERIFY(stick.elsewhereUntouched());
    QCOMPARE(stick.stickEntries(), QStringList{name});
    if (pointsTo.isEmpty())
        QCOMPARE(tool::ToolImporter::readFromResource(path).getId(), QStringLiteral("BWZ-STANDARD-10"));
    else
        QCOMPARE(QFileInfo(path).symLinkTarget(), stick.elsewhere(pointsTo));
}

// A FIFO named like a tool file, with a writer standing by with a whole
// tool file: it is not read, and the import does not wait for a writer.
void tst_ToolExchange::importReadsOnlyPlainFiles()
{
    testsupport::CaseDir source;
    tool::ToolExporter::writeToResource(source.filePath(QStringLiteral("BWZ-FIXTURE.xml")), bendingTool(), false);
    testsupport::CaseDir dir;
    const QString path = dir.filePath(QStringLiteral("BWZ-FIXTURE.xml"));
    testsupport::StandingFifo fifo(path, testsupport::fileContent(source.filePath(QStringLiteral("BWZ-FIXTURE.xml"))));
    QVERIFY(fifo.isValid());

    QTest::ignoreMessage(QtWarningMsg, "Could not open tool file for reading!");
    const ToolDescriptor tool = tool::ToolImporter::readFromResource(path);
    QVERIFY(!fifo.wasOpened());
    QVERIFY(tool.getUniqueId().isEmpty());
}

void tst_ToolExchange::readsAFolderInNameOrder()
{
    testsupport::CaseDir dir;
    tool::ToolExporter::writeToResource(dir.filePath(QStringLiteral("B.XML")), bendingTool(), false);
    tool::ToolExporter::writeToResource(dir.filePath(QStringLiteral("a.xml")), clampingTool(), false);
    writeText(dir.filePath(QStringLiteral("notes.txt")), "<DXF/>");
    writeText(dir.filePath(QStringLiteral("c.xml")), "<DXF");
    QTest::ignoreMessage(QtWarningMsg, "Could not open tool file for reading!");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("c\\.xml:")));
    const QVector<ToolDescriptor> tools = tool::ToolImporter::readFromResourceDirectory(dir.path());
    QCOMPARE(tools.size(), 3);
    QCOMPARE(tools.at(0).getUniqueId(), QStringLiteral("a"));
    QCOMPARE(tools.at(1).getUniqueId(), QStringLiteral("B"));
    QVERIFY(tools.at(2).getUniqueId().isEmpty()); // the broken one, kept in the list
}

void tst_ToolExchange::missingFolder()
{
    QTest::ignoreMessage(QtWarningMsg, "Tool directory does not exist!");
    QVERIFY(tool::ToolImporter::readFromResourceDirectory(QStringLiteral("/nonexistent/tools")).isEmpty());
}

QTEST_GUILESS_MAIN(tst_ToolExchange)
#include "tst_toolexchange.moc"
