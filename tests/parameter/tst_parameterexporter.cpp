#include "parameter/parameterexporter.h"

#include "testsupport/linkedstick.h"
#include "testsupport/standingfifo.h"
#include "testsupport/testenvironment.h"

#include <QDomDocument>
#include <QtTest>

namespace {

QDomDocument read(const QString &path)
{
    QFile file(path);
    QDomDocument document;
    QString error;
    int line = 0;
    int column = 0;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file, &error, &line, &column))
        qWarning("%s:%d:%d: %s", qPrintable(path), line, column, qPrintable(error));
    return document;
}

QStringList childTags(const QDomElement &element)
{
    QStringList tags;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        tags << child.tagName();
    }
    return tags;
}

const QStringList sectionTags = {"GENERAL-PARAMETERS",
                                 "BENDING-BEAM-PARAMETERS",
                                 "CLAMPING-BEAM-PARAMETERS",
                                 "BACKGAUGE-PARAMETERS",
                                 "MULTISTAGE-PARAMETERS",
                                 "TOOL-CLAMPING-BEAM-ADJUSTMENT-PARAMETERS",
                                 "TOOL-BENDING-BEAM-ADJUSTMENT-PARAMETERS",
                                 "DPV-PARAMETERS",
                                 "APPROVED"};

} // namespace

class tst_ParameterExporter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptySet();
    void sectionsByNumberRange();
    void appendUpdatesAHandWrittenRecord();
    void appendLeavesForeignFilesAlone_data();
    void appendLeavesForeignFilesAlone();
    void neverWritesThroughALink_data();
    void neverWritesThroughALink();
    void appendReadsOnlyAPlainFile();
};

void tst_ParameterExporter::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ParameterExporter::emptySet()
{
    testsupport::CaseDir dir;
    const QString path = dir.filePath(QStringLiteral("parameter.xml"));
    QVERIFY(ParameterExporter().writeToResource(path, ParameterContainer(), false, false));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                            "<PAVRIK-PARAMETER XML_VERSION=\"0\">\n <GENERAL-PARAMETERS/>\n"));
    QVERIFY(text.contains("\n <APPROVED>0</APPROVED>\n</PAVRIK-PARAMETER>"));

    const QDomElement root = read(path).documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("PAVRIK-PARAMETER"));
    QCOMPARE(childTags(root), sectionTags);
}

void tst_ParameterExporter::sectionsByNumberRange()
{
    ParameterContainer set;
    set.add(103, QStringLiteral("V Hand"), 30, 0, 85, ParameterType(ParameterType::VELOCITYANGULAR),
            false);
    set.add(903.13, QStringLiteral("Pedal 1: CB close"), 1, 0, 1,
            ParameterType(ParameterType::BOOL), false);
    set.add(903, QStringLiteral("Configuration"), 61, 0, 262143,
            ParameterType(ParameterType::DIGIT), false);
    set.add(201, QStringLiteral("Référence <links>"), -2.5, -10, 10,
            ParameterType(ParameterType::LENGTH), false);
    for (const double outside : {100.0, 200.0, 300.0, 450.0, 550.0, 600.0, 610.0, 1000.0})
        set.add(outside, QStringLiteral("outside"), 1, 0, 1, ParameterType(), false);

    testsupport::CaseDir dir;
    const QString path = dir.filePath(QStringLiteral("parameter.xml"));
    QVERIFY(ParameterExporter().writeToResource(path, set, false, true));

    const QDomElement root = read(path).documentElement();
    QCOMPARE(root.attribute(QStringLiteral("XML_VERSION")), QStringLiteral("0"));
    QCOMPARE(childTags(root), sectionTags);
    const QDomElement general = root.firstChildElement(QStringLiteral("GENERAL-PARAMETERS"));
    QCOMPARE(childTags(general), (QStringList{"P903-CONFIGURATION", "P903.13-PEDAL_1__CB_CLOSE"}));
    const QDomElement bending = root.firstChildElement(QStringLiteral("BENDING-BEAM-PARAMETERS"));
    QCOMPARE(childTags(bending), QStringList{"P103-V_HAND"});
    const QDomElement vHand = bending.firstChildElement();
    QCOMPARE(vHand.attribute(QStringLiteral("type")), QStringLiteral("VELOCITYANGULAR"));
    QCOMPARE(vHand.attribute(QStringLiteral("min")), QStringLiteral("0.00000"));
    QCOMPARE(vHand.attribute(QStringLiteral("max")), QStringLiteral("85.00000"));
    QCOMPARE(vHand.text(), QStringLiteral("30.00000"));
    const QDomElement dpv = root.firstChildElement(QStringLiteral("DPV-PARAMETERS"));
    QCOMPARE(childTags(dpv), QStringList{"P201-RÉFÉRENCE__LINKS_"});
    QCOMPARE(dpv.firstChildElement().text(), QStringLiteral("-2.50000"));
    for (const QString &section :
         QStringList{"CLAMPING-BEAM-PARAMETERS", "BACKGAUGE-PARAMETERS", "MULTISTAGE-PARAMETERS",
                     "TOOL-CLAMPING-BEAM-ADJUSTMENT-PARAMETERS",
                     "TOOL-BENDING-BEAM-ADJUSTMENT-PARAMETERS"}) {
        QVERIFY2(childTags(root.firstChildElement(section)).isEmpty(), qPrintable(section));
    }
    QCOMPARE(root.firstChildElement(QStringLiteral("APPROVED")).text(), QStringLiteral("1"));
}

void tst_ParameterExporter::appendUpdatesAHandWrittenRecord()
{
    testsupport::CaseDir dir;
    const QString path = dir.filePath(QStringLiteral("parameter.xml"));
    QVERIFY(QFile::copy(QFINDTESTDATA("data/parameter.xml"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    ParameterContainer set;
    set.add(101, QStringLiteral("Reference point"), 1.25, -3, 3,
            ParameterType(ParameterType::ANGLE), false);
    set.add(903.13, QStringLiteral("Pedal 1: CB close"), 1, 0, 1,
            ParameterType(ParameterType::BOOL), false);
    set.add(304, QStringLiteral("Automatic up"), 20, 0, 200, ParameterType(ParameterType::LENGTH),
            false);
    QVERIFY(ParameterExporter().writeToResource(path, set, true, true));

    const QDomElement root = read(path).documentElement();
    QCOMPARE(childTags(root), sectionTags);
    const QDomElement reference =
        root.firstChildElement(QStringLiteral("BENDING-BEAM-PARAMETERS")).firstChildElement();
    QCOMPARE(reference.tagName(), QStringLiteral("P101-REFERENCE_POINT"));
    QCOMPARE(reference.text(), QStringLiteral("1.25000"));
    QCOMPARE(reference.attribute(QStringLiteral("min")), QStringLiteral("-3.00000"));
    QCOMPARE(reference.attribute(QStringLiteral("type")), QStringLiteral("ANGLE"));

    const QDomElement general = root.firstChildElement(QStringLiteral("GENERAL-PARAMETERS"));
    QCOMPARE(general.firstChildElement().text(), QStringLiteral("1.00000"));
    // Elements whose parameter the set lacks keep their values; no element is added.
    QCOMPARE(general.firstChildElement().nextSiblingElement().text(), QStringLiteral("2540.00000"));
    const QDomElement backgauge = root.firstChildElement(QStringLiteral("BACKGAUGE-PARAMETERS"));
    QCOMPARE(backgauge.firstChildElement().text(), QStringLiteral("1010.00000"));
    QVERIFY(
        childTags(root.firstChildElement(QStringLiteral("CLAMPING-BEAM-PARAMETERS"))).isEmpty());

    // One approval, the new one.
    QCOMPARE(root.elementsByTagName(QStringLiteral("APPROVED")).count(), 1);
    QCOMPARE(root.firstChildElement(QStringLiteral("APPROVED")).text(), QStringLiteral("1"));
}

void tst_ParameterExporter::appendLeavesForeignFilesAlone_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("warning"); // pattern of the logged warning; empty: none

    QTest::addRow("missing") << QByteArray() << false << QString();
    QTest::addRow("not xml") << QByteArray("P101,0,5\r\n") << true << "parameter\\.xml:1:";
    QTest::addRow("other root") << QByteArray("<DXF><P101-X>1</P101-X></DXF>") << true << QString();
    // Deep enough to overflow the stack of the DOM parser.
    QTest::addRow("nested 30000 deep") << QByteArray("<PAVRIK-PARAMETER>" + QByteArray("<a>").repeated(30000)
                                                     + QByteArray("</a>").repeated(30000) + "</PAVRIK-PARAMETER>")
                                       << true << "parameter\\.xml' nests elements deeper than 64 levels";
}

void tst_ParameterExporter::appendLeavesForeignFilesAlone()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QFETCH(QString, warning);
    testsupport::CaseDir dir;
    const QString path = dir.filePath(QStringLiteral("parameter.xml"));
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    ParameterContainer set;
    set.add(101, QString(), 1, 0, 5, ParameterType(), false);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QVERIFY(!ParameterExporter().writeToResource(path, set, true, true));
    QCOMPARE(QFile::exists(path), exists);
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }
}

void tst_ParameterExporter::neverWritesThroughALink_data()
{
    QTest::addColumn<bool>("append");
    QTest::addColumn<QString>("pointsTo"); // in the folder elsewhere; "record": a whole record there

    QTest::addRow("new record onto a link to a file elsewhere") << false << "victim";
    QTest::addRow("new record onto a link to nothing yet") << false << "new.xml";
    QTest::addRow("updated record of a link to a record elsewhere") << true << "record";
}

// A link under the record's name: the link and the file it points to stay
// as they were, and the failure is told.
void tst_ParameterExporter::neverWritesThroughALink()
{
    QFETCH(bool, append);
    QFETCH(QString, pointsTo);
    const testsupport::LinkedStick stick;
    QByteArray record;
    if (pointsTo == QLatin1String("record")) {
        // The record stands in for the victim, which must stay as it was.
        record = testsupport::fileContent(QFINDTESTDATA("data/parameter.xml"));
        QFile victim(stick.elsewhere(QStringLiteral("victim")));
        QVERIFY(victim.open(QIODevice::WriteOnly));
        QCOMPARE(victim.write(record), qint64(record.size()));
        pointsTo = QStringLiteral("victim");
    }
    const QString path = stick.onStick(QStringLiteral("parameter.xml"));
    QVERIFY(stick.plantLink(QStringLiteral("parameter.xml"), pointsTo));

    ParameterContainer set;
    set.add(101, QStringLiteral("Reference point"), 1.25, -3, 3, ParameterType(ParameterType::ANGLE), false);
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Parameter file '%1' is a link and was not overwritten.").arg(path)));
    QVERIFY(!ParameterExporter().writeToResource(path, set, append, true));

    QCOMPARE(QFileInfo(path).symLinkTarget(), stick.elsewhere(pointsTo));
    QCOMPARE(stick.stickEntries(), QStringList{QStringLiteral("parameter.xml")});
    if (record.isEmpty()) {
        QVERIFY(stick.elsewhereUntouched());
    } else {
        QCOMPARE(testsupport::fileContent(stick.elsewhere(QStringLiteral("victim"))), record);
    }
}

// A FIFO named parameter.xml, with a writer standing by with a whole record:
// it is neither read nor replaced, and the update does not wait for a writer.
void tst_ParameterExporter::appendReadsOnlyAPlainFile()
{
    testsupport::CaseDir dir;
    const QString path = dir.filePath(QStringLiteral("parameter.xml"));
    testsupport::StandingFifo fifo(path, testsupport::fileContent(QFINDTESTDATA("data/parameter.xml")));
    QVERIFY(fifo.isValid());
    ParameterContainer set;
    set.add(101, QString(), 1, 0, 5, ParameterType(), false);

    QVERIFY(!ParameterExporter().writeToResource(path, set, true, true));
    QVERIFY(!fifo.wasOpened());
    QVERIFY(!QFileInfo(path).isFile());
    QVERIFY(QFileInfo::exists(path));
}

QTEST_GUILESS_MAIN(tst_ParameterExporter)
#include "tst_parameterexporter.moc"
