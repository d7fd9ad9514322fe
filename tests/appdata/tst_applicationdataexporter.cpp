/*
 * Checks the export of application data into one zip archive on a stick: its contents, its name,
 * the report text and what is left in the target folder. A case sets up real stores and a stick
 * folder, the exporter is given one flag per category, and startExport() stages copies in a folder
 * in the target and packs them. Afterwards the tests read the report, archivePath() and the folder
 * itself. Besides the normal run they cover missing or unusable inputs, links planted under the
 * archive's name, and an export killed halfway whose leftovers the next one has to remove.
 */
#include "appdata/applicationdataexporter.h"

#include "appdata/appdatacase.h"
#include "core/compressor.h"
#include "core/plainfile.h"
#include "core/pavriksettings.h"
#include "material/materialprovider.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "profile/profileprovider.h"
#include "testsupport/killedchild.h"
#include "testsupport/linkedstick.h"
#include "testsupport/testenvironment.h"
#include "testsupport/ziparchive.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The position links a name to its category flag and to its line in the report: parameters,
// settings, logfile, tools, materials, profiles. The flags {true, false, true, false, false,
// false} thus pick ParameterDb and logfile. Keep the order the same in all three.
const QList<QString> NAMES = {"ParameterDb", "pavrik.ini", "logfile", "ToolDb", "MaterialDb", "ProfileDb"};
const QString EVERY_CATEGORY_EXPORTED = QStringLiteral("Parameter exported successfully.\n"
                                                       "Settings exported successfully.\n"
                                                       "Logfile exported successfully.\n"
                                                       "Tools exported successfully.\n"
                                                       "Materials exported successfully.\n"
                                                       "Profiles exported successfully.\n");

// Only plain files ending in .zip are listed, so staging folders never add to the count of
// archives.
QDir archiveFolder(const QString &target)
{
    return QDir(target, QStringLiteral("*.zip"), QDir::Name, QDir::Files);
}

// The step of the first exchange file's write at which the exporting child
// ends itself.
utils::PlainFile::WriteStep s_killStep = utils::PlainFile::WriteStep::TemporaryCreated;

// The hook is a plain function pointer and cannot capture anything, so the wanted step reaches it
// through s_killStep. The process ends the first time a write gets to that step, which is during
// the first exchange file.
void killAtStep(utils::PlainFile::WriteStep step)
{
    if (step == s_killStep)
        testsupport::killSelf();
}

// The export's own folders in the target, by the prefixes of their names.
QStringList exportFolders(const QString &target)
{
    // Hidden and System are needed to see everything: without System, QDir leaves out links whose
    // target does not exist.
    return QDir(target).entryList({QStringLiteral("tmpExport*")}, QDir::AllEntries | QDir::Hidden | QDir::System,
                                  QDir::Name);
}

} // namespace

// Lets the enum be a column type for QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(utils::PlainFile::WriteStep)

class tst_ApplicationDataExporter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exportWritesOneArchiveWithoutSecrets();
    void exportOfEveryCategoryHoldsTheExchangeFiles();
    void badTargetsAndInputs_data();
    void badTargetsAndInputs();
    void archiveName_data();
    void archiveName();
    void archiveNeverGoesThroughALink_data();
    void archiveNeverGoesThroughALink();
    void killedExportLeavesNoArchiveAndNextOneRemovesItsLeftovers_data();
    void killedExportLeavesNoArchiveAndNextOneRemovesItsLeftovers();
};

void tst_ApplicationDataExporter::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ApplicationDataExporter::exportWritesOneArchiveWithoutSecrets()
{
    appdatatest::AppDataCase fixture;
    // Saves the type, length 3100 and number 1234 that the archive's name is expected to carry
    // below.
    QVERIFY(fixture.configureMachine(3100, 1234));
    {
        PavrikSettings settings;
        // Four values that must not leave the machine, and the machine's address that must. The
        // address proves later that the copy was really filled and does not pass merely by being
        // empty.
        settings.setValue(PWD_SUPPORT, QStringLiteral("support-hash"));
        settings.setValue(SECURE_STORAGE_IV, QStringLiteral("the-iv"));
        settings.setValue(SECURE_STORAGE_SUDO_KEY, QStringLiteral("sudo-key"));
        settings.setValue(SECURE_STORAGE_SUDO_IV, QStringLiteral("sudo-iv"));
        settings.setValue(MACHINE_IP, QStringLiteral("192.168.0.10"));
    }
    const QString target = fixture.stick();
    ApplicationDataExporter exporter(fixture.stores(), target, {true, true, true, false, false, false}, NAMES);
    QCOMPARE(exporter.startExport(), QStringLiteral("Parameter exported successfully.\n"
                                                    "Settings exported successfully.\n"
                                                    "Logfile exported successfully.\n"));

    // The archive and nothing else: no staging folder stays behind.
    const QStringList left = QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // Hidden entries are listed too, so a leftover with a dot in front of its name would also be
    // noticed.
    QCOMPARE(left.size(), 1);
    // The 14 digits are the time down to the second: four for the year and two each for month,
    // day, hour, minute and second.
    QVERIFY2(QRegularExpression(QStringLiteral("^TORVANEK-EXPORT-KOR-3100-1234-\\d{14}\\.zip$"))
                 .match(left.first())
                 .hasMatch(),
             qPrintable(left.first()));
    const QString archive = target + QLatin1Char('/') + left.first();
    QCOMPARE(exporter.archivePath(), archive);

    // The log file is named after the day, and it exists because the case writes one line to the
    // log when it is set up.
    const QString logName = QStringLiteral("logfile_%1.txt").arg(QDate::currentDate().toString("yyyyMMdd"));
    QStringList files;
    // An archive may list folders as entries of their own, ending in a slash; only the files are
    // compared.
    for (const QString &entry : testsupport::zipEntries(archive))
        if (!entry.endsWith(QLatin1Char('/')))
            files << entry;
    files.sort();
    QCOMPARE(files, QStringList({"Logfile/" + logName, "Parameters/ParameterDb", "Settings/pavrik.ini"}));

    // Unpacked, the copy is a whole database with the saved values and the
    // settings copy opens nothing.
    const QString unpacked = fixture.path() + QStringLiteral("/unpacked");
    QVERIFY(QDir().mkpath(unpacked));
    QProcess unzip;
    // The system's own unzip opens the archive, so the check does not depend on the program's own
    // packing code.
    unzip.start(QStringLiteral("/usr/bin/unzip"), {QStringLiteral("-q"), archive, QStringLiteral("-d"), unpacked});
    QVERIFY(unzip.waitForFinished());
    QCOMPARE(unzip.exitCode(), 0);
    {
        // The connection and the query live in this inner block because both must be gone before
        // removeDatabase(); Qt warns about a connection still in use and leaves open queries
        // invalid.
        QSqlDatabase copy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("exported"));
        copy.setDatabaseName(unpacked + QStringLiteral("/Parameters/ParameterDb"));
        QVERIFY(copy.open());
        QSqlQuery query(copy);
        QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM PARAMETERS")));
        QVERIFY(query.next());
        // Counting rows shows that the copy holds the saved parameters and not just an empty
        // table.
        QVERIFY(query.value(0).toInt() > 100);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("exported"));
    const QSettings ini(unpacked + QStringLiteral("/Settings/pavrik.ini"), QSettings::IniFormat);
    QCOMPARE(ini.value(MACHINE_IP).toString(), QStringLiteral("192.168.0.10"));
    // The keys are searched by parts of their names instead of one by one, so a further password
    // or secure storage key is caught too if it is named alike.
    for (const QString &key : ini.allKeys()) {
        QVERIFY2(!key.contains(QLatin1String("PWD"), Qt::CaseInsensitive), qPrintable(key));
        QVERIFY2(!key.contains(QLatin1String("SECURESTORAGE")), qPrintable(key));
    }
    QVERIFY(fixture.log().messages(QStringLiteral("INFO")).contains(QStringLiteral("Finished to export application data.")));
}

void tst_ApplicationDataExporter::exportOfEveryCategoryHoldsTheExchangeFiles()
{
    appdatatest::AppDataCase fixture;
    ApplicationDataExporter exporter(fixture.stores(), fixture.stick(), QList<bool>({true, true, true, true, true, true}), NAMES);
    QCOMPARE(exporter.startExport(), EVERY_CATEGORY_EXPORTED);
    const QStringList entries = testsupport::zipEntries(exporter.archivePath());
    for (const char *database : {"Tools/ToolDb", "Materials/MaterialDb", "Profiles/ProfileDb"})
        QVERIFY2(entries.contains(QLatin1String(database)), database);
    // The pattern takes only the .xml files below the folder, so the database next to them is not
    // counted. Each stored material has one such file.
    const int materialFiles = entries.filter(QRegularExpression(QStringLiteral("^Materials/.+\\.xml$"))).size();
    const int profileFiles = entries.filter(QRegularExpression(QStringLiteral("^Profiles/.+\\.xml$"))).size();
    QCOMPARE(materialFiles, fixture.stores().materialProvider()->materials().size());
    // For profiles only the bounds are fixed: at least one file, and no more than there are stored
    // profiles.
    QVERIFY(profileFiles > 0);
    QVERIFY(profileFiles <= fixture.stores().profileProvider()->profiles().size());
}

void tst_ApplicationDataExporter::badTargetsAndInputs_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("archived");

    QTest::addRow("leftover staging folder")
        << "leftover" << "Parameter exported successfully.\nLogfile exported successfully.\n" << true;
    // The %1 stands for the target folder, which is put in when the test runs because the case
    // folder's path is not known here.
    QTest::addRow("vanished target") << "vanished" << "Export directory '%1/tmpExportFolder' could not be created."
                                     << false;
    // A category that fails gets its own line in the report and does not stop the others, so there
    // is still an archive. Only the missing target prevents one.
    QTest::addRow("no log file") << "nolog" << "Parameter exported successfully.\nLogfile export failed.\n" << true;
    QTest::addRow("vanished parameter store")
        << "nostore" << "Parameter export failed.\nLogfile exported successfully.\n" << true;
    QTest::addRow("parameter store not a database")
        << "textstore" << "Parameter export failed.\nLogfile exported successfully.\n" << true;
}

void tst_ApplicationDataExporter::badTargetsAndInputs()
{
    QFETCH(QString, situation);
    QFETCH(QString, report);
    QFETCH(bool, archived);

    appdatatest::AppDataCase fixture;
    if (situation == QLatin1String("nolog")) {
        // The log folder is changed after the case has written its line, and the new one holds a
        // subfolder but no file. The folder exists, yet there is nothing to export.
        PavrikSettings().setLogfileDirectory(fixture.path() + QStringLiteral("/nolog"));
        QVERIFY(QDir().mkpath(fixture.path() + QStringLiteral("/nolog/other")));
    }
    QString target = fixture.stick();
    // Made in every case, before the target may be changed. It has the staging folder's plain name
    // without a suffix and must survive the export.
    QVERIFY(QDir().mkpath(target + QStringLiteral("/tmpExportFolder/Parameters")));
    // This folder is never created, as if the stick had been pulled out before the export began.
    if (situation == QLatin1String("vanished"))
        target = fixture.path() + QStringLiteral("/pulled");
    // Noted before the setting may be pointed elsewhere, so that the last check looks at the real
    // store and not at its replacement.
    const QString store = PavrikSettings().databaseParameterDirectory();
    if (situation == QLatin1String("nostore"))
        PavrikSettings().setValue(DIRECTORY_DATABASE_PARAMETER, fixture.path() + QStringLiteral("/gone/ParameterDb"));
    // Here the path leads to an existing file that is no database, unlike "nostore", where there
    // is no file at all.
    if (situation == QLatin1String("textstore")) {
        const QString text = fixture.path() + QStringLiteral("/ParameterText");
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("904;8\n907;3100\n");
        file.close();
        PavrikSettings().setValue(DIRECTORY_DATABASE_PARAMETER, text);
    }

    ApplicationDataExporter exporter(fixture.stores(), target, {true, false, true, false, false, false}, NAMES);
    // Reports without a %1 come out of arg() unchanged, so one call serves all rows; Qt only
    // prints a warning for them.
    QCOMPARE(exporter.startExport(), report.arg(fixture.path() + QStringLiteral("/pulled")));
    QCOMPARE(!exporter.archivePath().isEmpty(), archived);
    if (archived) {
        QCOMPARE(archiveFolder(target).count(), 1u);
        // The leftover is someone else's: it stays as it was.
        QVERIFY(QFileInfo(target + QStringLiteral("/tmpExportFolder/Parameters")).isDir());
        const QStringList entries = testsupport::zipEntries(exporter.archivePath());
        // The archive must agree with the report: "Parameter export failed" does not begin with
        // "Parameter exported", so in those rows the database must be absent.
        QCOMPARE(entries.contains(QStringLiteral("Parameters/ParameterDb")), report.startsWith("Parameter exported"));
    } else {
        // The export must not create a missing target folder on its own.
        QVERIFY(!QFileInfo::exists(target));
    }
    QVERIFY(QFileInfo(store).isFile());
}

void tst_ApplicationDataExporter::archiveName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("name");

    // Type 8 gives KOR, and the numbers lose their fraction: 2040.0 becomes 2040. The time
    // 23:59:58 on 31 January 2026 becomes 20260131235958.
    QTest::addRow("usual machine") << 8 << 2040.0 << 4711.0 << "TORVANEK-EXPORT-KOR-2040-4711-20260131235958.zip";
    // QString's default format for a double has six significant digits and would turn 1234567 into
    // 1.23457e+06; the name needs every digit.
    QTest::addRow("number over six digits")
        << 8 << 3100.0 << 1234567.0 << "TORVANEK-EXPORT-KOR-3100-1234567-20260131235958.zip";
    // A type without a model still gives a usable name, with UNDEFINED in place of the model.
    QTest::addRow("type without model")
        << 999 << 3100.0 << 1.0 << "TORVANEK-EXPORT-UNDEFINED-3100-1-20260131235958.zip";
}

void tst_ApplicationDataExporter::archiveName()
{
    QFETCH(int, type);
    QFETCH(double, length);
    QFETCH(double, number);
    QFETCH(QString, name);
    const QDateTime time(QDate(2026, 1, 31), QTime(23, 59, 58));
    QCOMPARE(ApplicationDataExporter::archiveName(type, length, number, time), name);
}

void tst_ApplicationDataExporter::archiveNeverGoesThroughALink_data()
{
    QTest::addColumn<bool>("victimThere");

    QTest::addRow("link to an archive elsewhere") << true;
    QTest::addRow("link to a file not there yet") << false;
}

// A link under the archive's name, put on the stick while the export runs:
// zip, when it was done, wrote the archive through a link it found there.
// A planter keeps a link under every name the archive may take in these
// seconds; the archive is refused, the report says why, and the file behind
// the links stays as it was.
void tst_ApplicationDataExporter::archiveNeverGoesThroughALink()
{
    QFETCH(bool, victimThere);
    appdatatest::AppDataCase fixture;
    QVERIFY(fixture.configureMachine(3100, 1234));
    const QString target = fixture.stick();
    const QString victim = fixture.path() + QStringLiteral("/victim.zip");
    QByteArray victimBytes;
    // In this row the links lead to a real archive whose bytes are kept for comparison; in the
    // other they dangle, and writing through one would create the file.
    if (victimThere) {
        const QString folder = fixture.path() + QStringLiteral("/victim");
        QVERIFY(QDir().mkpath(folder));
        QFile note(folder + QStringLiteral("/note.txt"));
        QVERIFY(note.open(QIODevice::WriteOnly));
        QCOMPARE(note.write("victim"), qint64(6));
        note.close();
        QVERIFY(utils::Compressor().compress(folder, victim));
        victimBytes = testsupport::fileContent(victim);
    }

    // The first flag tells the test that a full round of links is in place, the second tells the
    // planter to stop. They are atomic because two threads use them.
    std::atomic<bool> planted{false};
    std::atomic<bool> done{false};
    std::thread planter([&] {
        while (!done.load()) {
            const QDateTime now = QDateTime::currentDateTime();
            // The name changes every second, so links are laid for the last, the current and the
            // next one. At 10:00:05 these are the names for :04, :05 and :06, and the next
            // second's link is there before the clock reaches it.
            for (int second = -1; second <= 1; ++second) {
                const QString name =
                    target + QLatin1Char('/')
                    + ApplicationDataExporter::archiveName(machine::MachineGlobal::KOR, 3100, 1234, now.addSecs(second));
                // isSymLink() also recognises a dangling link, where exists() would say no. A
                // failed link() is ignored because the next round tries again.
                if (!QFileInfo(name).isSymLink())
                    (void)QFile::link(victim, name);
            }
            planted.store(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    // The export must not start before the first links are there, or it could pick a name that is
    // still free.
    while (!planted.load())
        std::this_thread::yield();
    ApplicationDataExporter exporter(fixture.stores(), target, {true, false, false, false, false, false}, NAMES);
    const QString report = exporter.startExport();
    // Keep checks out of the stretch between starting the thread and join(): a failing QVERIFY
    // returns from the test, and destroying a thread that was not joined ends the whole process.
    // Joining first also means that the folder no longer changes while it is examined.
    done.store(true);
    planter.join();

    // The target path is escaped because it may hold characters with a meaning in a pattern.
    QVERIFY2(QRegularExpression(QStringLiteral("^Parameter exported successfully.\nFailed to create archive!\n"
                                               "File '%1/TORVANEK-EXPORT-KOR-3100-1234-\\d{14}\\.zip' is a link "
                                               "and was not overwritten!\n$")
                                    .arg(QRegularExpression::escape(target)))
                 .match(report)
                 .hasMatch(),
             qPrintable(report));
    QVERIFY(exporter.archivePath().isEmpty());
    // If the victim was not there before, it must still be missing: nothing was created through
    // the dangling link.
    QCOMPARE(QFileInfo::exists(victim), victimThere);
    if (victimThere)
        QCOMPARE(testsupport::fileContent(victim), victimBytes);
    // Nothing but the links: no archive, no staging or packing folder.
    const QFileInfoList left = QDir(target).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                                              | QDir::System);
    // Without this the loop below would pass on an empty list and prove nothing.
    QVERIFY(!left.isEmpty());
    for (const QFileInfo &entry : left)
        QVERIFY2(entry.isSymLink() && entry.symLinkTarget() == victim, qPrintable(entry.fileName()));
}

void tst_ApplicationDataExporter::killedExportLeavesNoArchiveAndNextOneRemovesItsLeftovers_data()
{
    QTest::addColumn<utils::PlainFile::WriteStep>("step");
    QTest::addRow("killed as the first exchange file is begun") << utils::PlainFile::WriteStep::TemporaryCreated;
    QTest::addRow("killed once it is in place") << utils::PlainFile::WriteStep::Renamed;
}

// An export killed while it stages its files leaves no archive, whole or in
// part, but its staging folder with the copies of the stores; a packing
// folder with a part of an archive stands for one killed while packing. The
// next export into the folder removes both and nothing else: no name that
// merely looks like theirs, no link of such a name, nothing it leads to.
void tst_ApplicationDataExporter::killedExportLeavesNoArchiveAndNextOneRemovesItsLeftovers()
{
#ifndef Q_OS_UNIX
    QSKIP("the exporting child is made with fork()");
#else
    QFETCH(utils::PlainFile::WriteStep, step);
    appdatatest::AppDataCase fixture;
    QVERIFY(fixture.configureMachine(3100, 1234));
    const QString target = fixture.stick();
    const QList<bool> categories{true, true, true, true, true, true};

    // Must be set before the child is made, since fork() gives the child a copy of the memory as
    // it is at that moment.
    s_killStep = step;
    const testsupport::ChildEnd end = testsupport::runInChild([&] {
        // Set in the child alone, so the second export, which runs in the test's own process, is
        // not killed.
        utils::PlainFile::setStepHook(&killAtStep);
        ApplicationDataExporter exporter(fixture.stores(), target, categories, NAMES);
        (void)exporter.startExport();
    });
    // A child that ended normally never reached the step, and the checks on its leftovers would
    // mean nothing.
    QVERIFY2(end.killed, end.describe());
    QCOMPARE(archiveFolder(target).count(), 0u);
    const QStringList staged = exportFolders(target);
    QCOMPARE(staged.size(), 1);
    QVERIFY(staged.first().startsWith(QLatin1String("tmpExportFolder-")));
    // The copy of the database is already staged when the first exchange file is written, so even
    // the earlier of the two steps leaves it behind.
    QVERIFY(QFileInfo(target + QLatin1Char('/') + staged.first() + QStringLiteral("/Materials/MaterialDb")).isFile());

    QVERIFY(QDir(target).mkpath(QStringLiteral("tmpExportArchive-Ab3dE9")));
    QVERIFY(testsupport::LinkedStick::tree(target + QStringLiteral("/tmpExportArchive-Ab3dE9")).isEmpty());
    QFile part(target + QStringLiteral("/tmpExportArchive-Ab3dE9/TORVANEK-EXPORT-KOR-3100-1234-20260131100000.zip"));
    QVERIFY(part.open(QIODevice::WriteOnly));
    // Four bytes of a zip file's beginning and the seven characters of " a part" make 11: it looks
    // like an archive but is cut short.
    QCOMPARE(part.write("PK\x03\x04 a part"), qint64(11));
    part.close();
    const QString elsewhere = fixture.path() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(elsewhere + QStringLiteral("/inner")));
    QFile victim(elsewhere + QStringLiteral("/inner/victim"));
    QVERIFY(victim.open(QIODevice::WriteOnly));
    QCOMPARE(victim.write("victim"), qint64(6));
    victim.close();
    // Each name misses the form of a real leftover, prefix, dash and six characters such as
    // Ab3dE9, in one way: no suffix, five characters, seven, an underscore for the dash, or
    // letters in front.
    const QStringList alike = {QStringLiteral("tmpExportFolder"), QStringLiteral("tmpExportFolder-abc12"),
                               QStringLiteral("tmpExportFolder-abc1234"), QStringLiteral("tmpExportFolder_abc123"),
                               QStringLiteral("mytmpExportFolder-abc123")};
    for (const QString &name : alike)
        QVERIFY(QDir(target).mkpath(name + QStringLiteral("/kept")));
    // This name fits the form exactly, but it belongs to a file and not to a folder, so it has to
    // stay.
    QFile file(target + QStringLiteral("/tmpExportArchive-File12"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // This name fits as well, but it is a link to a folder. Neither the link nor anything it leads
    // to may be removed.
    QVERIFY(QFile::link(elsewhere, target + QStringLiteral("/tmpExportFolder-Link12")));
    const QStringList elsewhereBefore = testsupport::LinkedStick::tree(elsewhere);

    ApplicationDataExporter exporter(fixture.stores(), target, categories, NAMES);
    QCOMPARE(exporter.startExport(), EVERY_CATEGORY_EXPORTED);

    QCOMPARE(archiveFolder(target).count(), 1u);
    QVERIFY(testsupport::zipEntries(exporter.archivePath()).contains(QStringLiteral("Materials/MaterialDb")));
    // The killed export's staging folder and the packing folder are gone, as are the new export's
    // own. Sorting goes by character code: the dash comes before the underscore and "Link12"
    // before "abc12". The name beginning with "my" does not match the filter, so only the loop
    // below checks it.
    QCOMPARE(exportFolders(target), (QStringList{QStringLiteral("tmpExportArchive-File12"),
                                                 QStringLiteral("tmpExportFolder"),
                                                 QStringLiteral("tmpExportFolder-Link12"),
                                                 QStringLiteral("tmpExportFolder-abc12"),
                                                 QStringLiteral("tmpExportFolder-abc1234"),
                                                 QStringLiteral("tmpExportFolder_abc123")}));
    // The inner folder shows that these were left alone with their contents, not emptied or made
    // anew.
    for (const QString &name : alike)
        QVERIFY2(QFileInfo(target + QLatin1Char('/') + name + QStringLiteral("/kept")).isDir(), qPrintable(name));
    QCOMPARE(QFileInfo(target + QStringLiteral("/tmpExportFolder-Link12")).symLinkTarget(), elsewhere);
    QCOMPARE(testsupport::LinkedStick::tree(elsewhere), elsewhereBefore);
#endif
}

QTEST_GUILESS_MAIN(tst_ApplicationDataExporter)
#include "tst_applicationdataexporter.moc"
