#include "core/logfilelogger.h"
#include "core/pavriksettings.h"
#include "job/jobrecord.h"
#include "testsupport/linkedstick.h"
#include "testsupport/testenvironment.h"
#include "testsupport/xmlcanonical.h"

#include <QDomDocument>
#include <QtTest>

namespace {

void enableExport(bool enabled, const QString &folder)
{
    PavrikSettings settings;
    settings.setJobDataExportEnabled(enabled);
    settings.setJobDataExportDirectory(folder);
}

QString readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString fileNameOf(const JobRecord &record, const QString &name)
{
    return record.started().toString(QStringLiteral("yyyyMMdd_hhmmss_")) + name + QStringLiteral(".xml");
}

} // namespace

class tst_JobRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void stopWritesTheRecord();
    void emptyRecordIsUndefined();
    void valuesAreTakenOnce();
    void nameStaysInTheFolder_data();
    void nameStaysInTheFolder();
    void nothingWrittenWhenSwitchedOff();
    void missingFolderIsLogged();
    void neverWritesThroughALink_data();
    void neverWritesThroughALink();
};

void tst_JobRecord::stopWritesTheRecord()
{
    testsupport::CaseDir dir;
    enableExport(true, dir.path());
    JobRecord record;
    QVERIFY(record.setProfileName(QStringLiteral("Gutter")));
    QVERIFY(record.setMaterialName(QStringLiteral("Steel")));
    QVERIFY(record.setMaterialThickness(1.5));
    QVERIFY(record.start());
    record.setPieces(3);
    QVERIFY(record.stop());
    QVERIFY(!record.stop());
    QThreadPool::globalInstance()->waitForDone();

    const QString format = QStringLiteral("yyyy/MM/dd hh:mm:ss");
    const QString expected = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                            "<job>\n"
                                            "  <profile name=\"Gutter\"/>\n"
                                            "  <material name=\"Steel\" thickness=\"1.50000\"/>\n"
                                            "  <start>%1</start>\n"
                                            "  <end>%2</end>\n"
                                            "  <pieces>3</pieces>\n"
                                            "</job>\n\n")
                                     .arg(record.started().toString(format), record.stopped().toString(format));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{fileNameOf(record, QStringLiteral("Gutter"))});
    const QString path = dir.filePath(fileNameOf(record, QStringLiteral("Gutter")));
    // Attribute order carries no meaning (and the DOM does not keep one).
    QDomDocument document;
    QVERIFY(document.setContent(expected));
    QCOMPARE(testsupport::canonicalXmlFile(path), testsupport::canonicalXml(document.documentElement()));
    const QString written = readAll(path);
    QVERIFY(written.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<job>\n  <profile ")));
    QVERIFY(written.endsWith(QStringLiteral("  <pieces>3</pieces>\n</job>\n\n")));
}

void tst_JobRecord::emptyRecordIsUndefined()
{
    testsupport::CaseDir dir;
    enableExport(false, dir.path());
    JobRecord record;
    QVERIFY(record.start());
    QVERIFY(record.stop());
    QVERIFY(write(record));
    const QString content = readAll(dir.filePath(fileNameOf(record, QStringLiteral("undefined"))));
    QVERIFY(content.contains(QStringLiteral("<profile name=\"undefined\"/>")));
    QVERIFY(content.contains(QStringLiteral("name=\"undefined\" thickness=\"0.00000\"/>"))
            || content.contains(QStringLiteral("thickness=\"0.00000\" name=\"undefined\"/>")));
    QVERIFY(content.contains(QStringLiteral("<pieces>0</pieces>")));
}

void tst_JobRecord::valuesAreTakenOnce()
{
    JobRecord record;
    QVERIFY(!record.setProfileName(QString()));
    QVERIFY(record.setProfileName(QStringLiteral("Gutter")));
    QVERIFY(!record.setProfileName(QStringLiteral("Eaves")));
    QCOMPARE(record.profileName(), QStringLiteral("Gutter"));
    QVERIFY(!record.setMaterialThickness(0.0));
    QVERIFY(record.setMaterialThickness(2.0));
    QVERIFY(!record.setMaterialThickness(3.0));
    QCOMPARE(record.materialThickness(), 2.0);
    QVERIFY(record.start());
    const QDateTime started = record.started();
    QTest::qWait(1100);
    QVERIFY(!record.start());
    QCOMPARE(record.started(), started);
    record.setPieces(-2);
    QCOMPARE(record.pieces(), 0);
    record.setPieces(4);
    QCOMPARE(record.pieces(), 4);
}

void tst_JobRecord::nameStaysInTheFolder_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("fileName");
    QTest::addRow("separators") << "a/b\\c" << "a_b_c";
    QTest::addRow("parent folder") << "../../etc/passwd" << "___.._etc_passwd";
    QTest::addRow("characters a stick refuses") << "Gutter: 1/2?" << "Gutter_ 1_2_";
}

void tst_JobRecord::nameStaysInTheFolder()
{
    QFETCH(QString, profile);
    QFETCH(QString, fileName);
    testsupport::CaseDir dir;
    enableExport(false, dir.path());
    JobRecord record;
    QVERIFY(record.setProfileName(profile));
    QVERIFY(record.start());
    QVERIFY(write(record));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{fileNameOf(record, fileName)});
    // The record keeps the name as given.
    QVERIFY(readAll(dir.filePath(fileNameOf(record, fileName))).contains(profile.toHtmlEscaped()));
}

void tst_JobRecord::nothingWrittenWhenSwitchedOff()
{
    testsupport::CaseDir dir;
    enableExport(false, dir.path());
    JobRecord off;
    QVERIFY(off.start());
    QVERIFY(off.stop());
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(off.stopped().isValid());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // No folder set: nothing written, nothing logged.
    enableExport(true, QString());
    const int errors = logging::LogfileLogger::getCounterErrors();
    JobRecord unset;
    QVERIFY(unset.start());
    QVERIFY(!write(unset));
    QCOMPARE(logging::LogfileLogger::getCounterErrors(), errors);
}

void tst_JobRecord::missingFolderIsLogged()
{
    testsupport::CaseDir dir;
    const QString folder = dir.filePath(QStringLiteral("missing"));
    enableExport(true, folder);
    JobRecord record;
    QVERIFY(record.setProfileName(QStringLiteral("Gutter")));
    QVERIFY(record.start());
    QVERIFY(!write(record));
    QCOMPARE(logging::LogfileLogger::getErrors().last().section(QStringLiteral("] : "), 1),
             QStringLiteral("Could not open job data export file: ") + folder + QLatin1Char('/')
                     + fileNameOf(record, QStringLiteral("Gutter")));
    // The folder is not made for it.
    QVERIFY(!QFileInfo::exists(folder));
}

void tst_JobRecord::neverWritesThroughALink_data()
{
    QTest::addColumn<QString>("pointsTo"); // in the folder elsewhere
    QTest::addRow("link to a file elsewhere") << "victim";
    QTest::addRow("link to a file not there yet") << "new.xml";
}

// The job-data folder holds a link under the record's name, as a stick or a
// network folder may: the link and whatever it points to stay as they were,
// and the log tells why no record was written.
void tst_JobRecord::neverWritesThroughALink()
{
    QFETCH(QString, pointsTo);
    const testsupport::LinkedStick stick;
    enableExport(true, stick.stick());
    JobRecord record;
    QVERIFY(record.setProfileName(QStringLiteral("Gutter")));
    QVERIFY(record.start());
    const QString name = fileNameOf(record, QStringLiteral("Gutter"));
    QVERIFY(stick.plantLink(name, pointsTo));

    QVERIFY(!write(record));

    QCOMPARE(logging::LogfileLogger::getErrors().last().section(QStringLiteral("] : "), 1),
             QStringLiteral("Job data export file is a link and was not overwritten: ") + stick.onStick(name));
    QCOMPARE(QFileInfo(stick.onStick(name)).symLinkTarget(), stick.elsewhere(pointsTo));
    QVERIFY(stick.elsewhereUntouched());
    QCOMPARE(stick.stickEntries(), QStringList{name});
}

QTEST_GUILESS_MAIN(tst_JobRecord)
#include "tst_jobrecord.moc"
