/*
 * Runs eight writers of the program against a folder whose path holds a symbolic link and expects
 * each of them to report failure. Small wrapper functions give the writers one shape, a folder in
 * and a bool out, so a single test body serves them all. The data function pairs each writer with
 * two positions of the link. The body then plants the link, calls the writer, and compares the
 * linked folder and the stick with what they held before.
 */
#include "appdata/applicationdataexporter.h"

#include "appdata/appdatacase.h"
#include "core/pavriksettings.h"
#include "datasheet/torvanekdata.h"
#include "datasheet/torvanekexporter.h"
#include "job/jobrecord.h"
#include "machine/saverthread.h"
#include "material/material.h"
#include "material/materialexporter.h"
#include "parameter/parametercontainer.h"
#include "parameter/parameterexporter.h"
#include "parameter/parametertype.h"
#include "profile/profiledescriptor.h"
#include "profile/profileexporter.h"
#include "tool/tooldescriptor.h"
#include "tool/toolexporter.h"
#include "testsupport/linkedstick.h"
#include "testsupport/testenvironment.h"

#include <QPointer>
#include <QtTest>

#include <functional>

namespace {

const QList<QString> NAMES = {"ParameterDb", "pavrik.ini", "logfile", "ToolDb", "MaterialDb", "ProfileDb"};

Material steel()
{
    Material material;
    material.setId(QUuid::createUuid());
    material.setName(QStringLiteral("St37 1.50"));
    material.setType(QUuid::createUuid(), QStringLiteral("St.37"), 1.25);
    material.setThickness(1.5);
    return material;
}

// Writes into the folder as the program does and tells whether it reported
// the file or archive as written.
using Writer = std::function<bool(const QString &folder)>;

bool exportProfile(const QString &folder)
{
    profile::ProfileDescriptor ridge;
    ridge.setName(QStringLiteral("Ridge"));
    ProfileExporter exporter(ridge, steel(), folder, PavrikVersions::Version_4_3);
    return exporter.doExport().isEmpty();
}

bool exportMaterial(const QString &folder)
{
    return MaterialExporter::writeToResource(folder, steel());
}

// The tool export reports nothing; the file is there or not.
bool exportTool(const QString &folder)
{
    tool::ToolDescriptor clamping;
    clamping.setHeader(QStringLiteral("OWZ"), QStringLiteral("OWZ-K-90-160"), QStringLiteral("Upperbeamtool"),
                       QStringLiteral("Klick"), QString(), QString(), QString(), 12.0, 90.0, 160.0, 1.5, 26.5, 90.0);
    const QString path = folder + QStringLiteral("/OWZ.xml");
    tool::ToolExporter::writeToResource(path, clamping, false);
    // The check follows links, so a file written through the link would be found here and would
    // count as written.
    return QFileInfo::exists(path);
}

bool exportParameters(const QString &folder)
{
    ParameterContainer parameters;
    parameters.add(101, QStringLiteral("Reference point"), 1.25, -3, 3, ParameterType(ParameterType::ANGLE), false);
    return ParameterExporter().writeToResource(folder + QStringLiteral("/parameter.xml"), parameters, false, true);
}

bool exportApplicationData(const QString &folder)
{
    const appdatatest::AppDataCase fixture;
    ApplicationDataExporter exporter(fixture.stores(), folder, {true, true, true, true, true, true}, NAMES);
    const QString report = exporter.startExport();
    // Either sign of failure is enough: an empty archive path, or the phrase in the report.
    return !exporter.archivePath().isEmpty() && !report.contains(QLatin1String("could not be created"));
}

bool exportDataSheet(const QString &folder)
{
    TorvanekExporter exporter(folder, QStringLiteral("KOR-310-2026-1234-ger.txt"), ParameterContainer(),
                              TorvanekData(), true);
    return exporter.expor();
}

bool writeJobRecord(const QString &folder)
{
    // The folder reaches write(record) through these settings alone; neither the record nor the
    // call is given it.
    PavrikSettings settings;
    settings.setJobDataExportEnabled(true);
    settings.setJobDataExportDirectory(folder);
    JobRecord record;
    // The chain stops at the first step that returns false, so write is reached only with a named
    // and started record.
    return record.setProfileName(QStringLiteral("Ridge")) && record.start() && write(record);
}

bool saveTrace(const QString &folder)
{
    auto *saver = new machine::SaverThread(folder + QStringLiteral("/trace_Ridge_2026-01-31#10-00-00.txt"),
                                           {QStringLiteral("step 1"), QStringLiteral("step 2")});
    const QPointer<machine::SaverThread> running(saver);
    // The spy is connected before the thread starts, so the signal cannot be missed.
    QSignalSpy finished(saver, &machine::SaverThread::savingFinished);
    saver->start();
    // The saver deletes itself once its thread has ended.
    const bool ended = QTest::qWaitFor([&running] {
        // Deferred deletions are delivered here, while the function waits, so that the pointer can
        // turn null without a return to an outer event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return running.isNull();
    }, 60000);
    // A thread that does not end within a minute, or a signal count other than one, counts as a
    // write, so the test fails instead of taking a hang for a refusal. The signal's argument is
    // read only once exactly one emission is known.
    return !ended || finished.count() != 1 || finished.at(0).at(0).toString().startsWith(QLatin1String("Saved"));
}

} // namespace

// QtTest keeps column values by their meta type, which a std::function lacks until it is declared.
// The macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Writer)

// Every writer whose folder the operator chooses on a stick or a network
// share, or that writes onto the stick itself: a link anywhere in that
// folder's path leads nowhere; the write is reported as failed and nothing
// changes where the link points.
class tst_WritesThroughLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void noWriteGoesThroughALinkInTheFolderPath_data();
    void noWriteGoesThroughALinkInTheFolderPath();
};

void tst_WritesThroughLinks::noWriteGoesThroughALinkInTheFolderPath_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QString>("link");   // on the stick, to the folder "elsewhere"
    QTest::addColumn<QString>("folder"); // the folder written into, on the stick
    QTest::addColumn<QString>("warning"); // a pattern of the warning it gives, if any

    struct Row
    {
        const char *name;
        Writer writer;
        const char *warning;
    };
    const QList<Row> writers = {
        {"profile export", &exportProfile, ""},
        {"material export", &exportMaterial, ""},
        {"tool export", &exportTool, "^Resource tool file '.*/OWZ.xml' not written: a folder of its path is a link!$"},
        {"parameter export", &exportParameters,
         "^Parameter file '.*/parameter.xml' not written: a folder of its path is a link.$"},
        {"application-data export", &exportApplicationData, ""},
        {"data sheet", &exportDataSheet, ""},
        {"job record", &writeJobRecord, ""},
        {"run trace", &saveTrace, ""},
    };
    for (const Row &row : writers) {
        QTest::addRow("%s, the folder is a link", row.name) << row.writer << "export" << "export" << row.warning;
        // Here "outer" is the link and "inner" a real folder behind it, so the last part of the
        // path does not look like a link itself.
        QTest::addRow("%s, a folder further up is a link", row.name)
            << row.writer << "outer" << "outer/inner" << row.warning;
    }
}

void tst_WritesThroughLinks::noWriteGoesThroughALinkInTheFolderPath()
{
    QFETCH(Writer, writer);
    QFETCH(QString, link);
    QFETCH(QString, folder);
    QFETCH(QString, warning);
    // The expectation has to be set before the writer runs; a registered warning that does not
    // come fails the row.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    const testsupport::LinkedStick stick;
    // With "inner" in place, "outer/inner" leads to an existing folder, so a writer that followed
    // the link would succeed. It is made before the listing below, which therefore includes it.
    QVERIFY(QDir().mkpath(stick.elsewhere(QStringLiteral("inner"))));
    QVERIFY(stick.plantLink(link, QString()));
    const QStringList elsewhere = testsupport::LinkedStick::tree(stick.elsewhere());

    QVERIFY(!writer(stick.onStick(folder)));

    QCOMPARE(testsupport::LinkedStick::tree(stick.elsewhere()), elsewhere);
    // The link is the sole entry left, so no partial or temporary file was dropped beside it.
    QCOMPARE(stick.stickEntries(), QStringList{link});
}

QTEST_MAIN(tst_WritesThroughLinks)
#include "tst_writesthroughlinks.moc"
