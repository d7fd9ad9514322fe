/*
 * Tests how ApplicationDataReplacer puts files from outside in place of the live databases, the
 * settings and the 3D assets. A typical database case has an AppDataCase supply live stores and a
 * stick folder, places a file on the stick, lets usablePaths() check it while the stores are open,
 * closes the store, calls startImport() for the replacement and its report, and opens the store
 * again to read the result. Refusals are proven by equal hashes of the live files before and
 * after. The helpers reach the databases through a connection of their own, so they also work
 * while a store is closed.
 */
#include "appdata/applicationdatareplacer.h"

#include "appdata/appdatacase.h"
#include "appdata/applicationdataexporter.h"
#include "core/compressor.h"
#include "core/freespace.h"
#include "core/pavriksettings.h"
#include "core/userrole.h"
#include "material/materialdatabase.h"
#include "material/materialprovider.h"
#include "parameter/parameterdatabase.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "profile/profiledatabase.h"
#include "profile/profileprovider.h"
#include "testsupport/schemaversion.h"
#include "testsupport/testenvironment.h"
#include "testsupport/rawtree.h"
#include "testsupport/ziparchive.h"
#include "tool/itoolpersistentstorage.h"
#include "tool/tooldatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// Lets the enum travel through QVariant, which addColumn() and QFETCH need for the target column
// of the last test.
Q_DECLARE_METATYPE(ApplicationDataReplacer::Target)

namespace {

// SHA-256 of the whole content. A file that cannot be opened gives a marker no hash can equal, so
// a file that vanishes between two calls shows up as a change, and an empty file is not mistaken
// for a missing one.
QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The order is parameter, tool, material, profile. liveDatabase() picks from this list by
// position, so its list of names must keep the same order. The settings are read anew on each
// call.
QStringList liveDatabases()
{
    const PavrikSettings settings;
    return {settings.databaseParameterDirectory(), settings.databaseToolDirectory(),
            settings.databaseMaterialDirectory(), settings.databaseProfileDirectory()};
}

// The live database the file of that name replaces.
QString liveDatabase(const QString &file)
{
    // "MaterialDb" has index 2 and so gets the third path. An unknown name has index -1, for which
    // value() returns an empty string.
    const QStringList names = {"ParameterDb", "ToolDb", "MaterialDb", "ProfileDb"};
    return liveDatabases().value(names.indexOf(file));
}

// Covers all four databases, so a comparison also notices an import of one file that touched the
// database of another store.
QList<QByteArray> liveHashes()
{
    QList<QByteArray> hashes;
    for (const QString &path : liveDatabases())
        hashes << fileHash(path);
    return hashes;
}

// Creates the missing parent folders and replaces an existing file. It succeeds only if every byte
// was accepted; empty content counts as success, since 0 bytes written equals a size of 0.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

void setRole(dx_core::UserRole::USER_ROLE role)
{
    PavrikSettings().setRole(role);
}

// Runs the statements on a database file through a connection of the
// test's own; the first column of the last row that one of them gave, as
// text, or "<failed>".
QString runOn(const QString &file, const QStringList &statements)
{
    // The name is fixed, so two calls must not overlap. It is free again once removeDatabase() has
    // run at the end.
    const QString connection = QStringLiteral("tst_applicationdatareplacer");
    QString result;
    {
        // The connection and its query live in this inner block because Qt wants no object left
        // that uses a connection when removeDatabase() is called.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        if (!db.open())
            result = QStringLiteral("<failed>");
        QSqlQuery query(db);
        // The statements run in order and stop at the first failure. No transaction is opened
        // here, so the statements before the failing one stay in the file.
        for (const QString &statement : statements) {
            if (!db.isOpen() || !query.exec(statement)) {
                result = QStringLiteral("<failed>");
                break;
            }
            // Statements such as UPDATE or DROP give no row and leave the result of an earlier one
            // in place. If none gives a row, the result is an empty string, which callers must
            // tell from "<failed>".
            if (query.next())
                result = query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return result;
}

// The store's own view of its tables in a file of that schema version.
SchemaTables schemaOf(const QString &file, int version)
{
    // Names are compared exactly, and a name that is none of these three falls through to the
    // parameter store.
    if (file == QLatin1String("ProfileDb"))
        return profile::ProfileDatabase::schemaOf(version);
    if (file == QLatin1String("MaterialDb"))
        return MaterialDatabase::schemaOf(version);
    if (file == QLatin1String("ToolDb"))
        return tool::ToolDatabase::schemaOf(version);
    return ParameterDatabase::schemaOf(version);
}

// A table and a column per store whose value the tests change.
QPair<QString, QString> markedColumn(const QString &file)
{
    // The table comes first in the pair and the column second; markerOf() and markStatements()
    // fill their SQL by that order. The column has to hold numbers, because the marks are
    // integers.
    if (file == QLatin1String("ProfileDb"))
        return {"PROFILES", "length"};
    if (file == QLatin1String("MaterialDb"))
        return {"MATERIALS", "materialemodule"};
    if (file == QLatin1String("ToolDb"))
        return {"TOOLS", "width"};
    return {"PARAMETERS", "Value"};
}

// Joins the distinct values of the marked column into one text. "222" therefore means that no row
// holds another number, while a file with rows of both kinds would give both numbers and fail the
// comparison. The cast makes 222.0 and 222 read the same.
QString markerOf(const QString &path, const QString &file)
{
    const auto column = markedColumn(file);
    return runOn(path, {QStringLiteral("SELECT group_concat(DISTINCT CAST(%1 AS INTEGER)) FROM %2")
                            .arg(column.second, column.first)});
}

// Gives the column the same value in every row, which is what markerOf() needs to return a single
// number. Different marks in the live file and in the copy tell afterwards which of the two the
// store is using.
QStringList markStatements(const QString &file, int value)
{
    const auto column = markedColumn(file);
    QStringList statements;
    // The parameter store of a new case holds no row yet.
    if (file == QLatin1String("ParameterDb"))
        statements << QStringLiteral("INSERT OR REPLACE INTO PARAMETERS VALUES (907, 'length', 0, 0, 99999, 2, 0)");
    // Without a WHERE the update reaches all rows. On an empty table it would succeed and change
    // nothing, so the insert above has to come first.
    statements << QStringLiteral("UPDATE %1 SET %2 = %3").arg(column.first, column.second).arg(value);
    return statements;
}

// Opens or closes the connection of the one store the file name stands for; any name but the first
// three means the parameter store. Tests close the store before startImport() replaces its file,
// and open it afterwards so that it reads the new one.
void reopen(const DataProviders &stores, const QString &file, bool open)
{
    if (file == QLatin1String("ProfileDb"))
        open ? stores.profileProvider()->openConnection() : stores.profileProvider()->closeConnection();
    else if (file == QLatin1String("MaterialDb"))
        open ? stores.materialProvider()->openConnection() : stores.materialProvider()->closeConnection();
    else if (file == QLatin1String("ToolDb"))
        open ? stores.toolProvider()->openConnection() : stores.toolProvider()->closeConnection();
    else
        open ? stores.parameterProvider()->openConnection() : stores.parameterProvider()->closeConnection();
}

// What the program leaves beside a live database besides the file itself.
QStringList besideLive(const QString &live)
{
    // The pattern is the file name with a star, so for ToolDb it also finds ToolDb-wal, ToolDb-shm
    // or a copy with a longer ending. Hidden and system files are listed too, as a leftover could
    // be either.
    QStringList names = QFileInfo(live).dir().entryList({QFileInfo(live).fileName() + QStringLiteral("*")},
                                                        QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(QFileInfo(live).fileName());
    // The list holds bare names, so previousPath() gets the bare name here and not the full path.
    // The copy set aside is meant to stay and does not count as a leftover.
    names.removeAll(ApplicationDataReplacer::previousPath(QFileInfo(live).fileName()));
    return names;
}

} // namespace

// QtTest runs the private slots in the order of their declaration and fills the rows of a test
// from the slot of the same name ending in _data, so the two must be renamed together. Every test
// that touches stores or files builds its own AppDataCase.
class tst_ApplicationDataReplacer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exportedFilesBringTheOldDataBack();
    void badInputLeavesLiveDataUntouched_data();
    void badInputLeavesLiveDataUntouched();
    void storesCheckTheSchemaTheyUse_data();
    void storesCheckTheSchemaTheyUse();
    void incompleteOrActiveFileIsRefused_data();
    void incompleteOrActiveFileIsRefused();
    void completeFileOfAnOlderVersionIsImported_data();
    void completeFileOfAnOlderVersionIsImported();
    void writtenAheadChangesAreImported_data();
    void writtenAheadChangesAreImported();
    void toolStoreTakesFilesOfAnyVersion();
    void lostPreviousFileIsNeverToldAsKept();
    void assetArchiveInstallsOnlyItsAssets();
    void assetArchiveNeverFillsTheDisk_data();
    void assetArchiveNeverFillsTheDisk();
    void assetArchiveWithANameThatIsNoTextLeavesNothing();
    void recognisesFilesByTheEndOfTheirPath_data();
    void recognisesFilesByTheEndOfTheirPath();
};

void tst_ApplicationDataReplacer::initTestCase()
{
    testsupport::isolateStandardPaths();
}

// A full round trip: export, change the live data, import the exported files, and find the state
// of the export again. It covers a changed value in three stores and a profile that was added
// later.
void tst_ApplicationDataReplacer::exportedFilesBringTheOldDataBack()
{
    appdatatest::AppDataCase fixture;
    const DataProviders &stores = fixture.stores();
    setRole(dx_core::UserRole::SUPERVISOR);
    QVERIFY(fixture.configureMachine(3100, 1234));
    const QSharedPointer<profile::ProfileProvider> profiles = stores.profileProvider();
    // Saves a copy of an existing profile under a new name, so there is one of the user's own in
    // the export. Its info text is what tells the two states apart later.
    const QUuid mine = profiles->save(QSharedPointer<profile::ProfileDescriptor>::create(*profiles->profiles().first()),
                                      QStringLiteral("Mine"), profile::ProfileDatabase::_myProfilesFolderId,
                                      QStringLiteral("before the export"));
    QVERIFY(!mine.isNull());
    // The log file is exported along with the data, but it is not among the paths handed to the
    // import below.
    ApplicationDataExporter exporter(stores, fixture.stick(), QList<bool>({true, true, true, true, true, true}),
                                     {"ParameterDb", "pavrik.ini", "logfile", "ToolDb", "MaterialDb", "ProfileDb"});
    // The exporter reports in text, so a failure of any part is found by looking for the word.
    QVERIFY(!exporter.startExport().contains(QLatin1String("failed")));
    const QString unpacked = fixture.path() + QStringLiteral("/unpacked");
    utils::Compressor compressor;
    QVERIFY(compressor.decompress(exporter.archivePath(), unpacked));

    // Change one of each after the export.
    const QSharedPointer<ParameterDescriptor> length = stores.parameterProvider()->parameter(907);
    // The number is taken before setValue(), because the shared descriptor itself is changed on
    // the next line and no longer knows the old value.
    const double oldLength = length->getValueAsPrimitiveType();
    length->setValue(2500.0);
    QVERIFY(stores.parameterProvider()->save(length));
    const QSharedPointer<Material> material = stores.materialProvider()->materials().first();
    const QUuid materialId = material->id();
    const QString oldMaterialName = material->name();
    material->setName(QStringLiteral("Changed after the export"));
    QVERIFY(stores.materialProvider()->save(material));
    // Saving under the same id, name and folder must return the same id. A new id would mean a
    // second profile, and the check of the info text below would then prove nothing.
    QCOMPARE(profiles->save(profiles->profile(mine), QStringLiteral("Mine"), profile::ProfileDatabase::_myProfilesFolderId,
                            QStringLiteral("after the export")),
             mine);
    // This profile is unknown to the exported file. That it is gone after the import shows that
    // the database is replaced as a whole and not merged.
    const QUuid added = profiles->save(QSharedPointer<profile::ProfileDescriptor>::create(*profiles->profile(mine)),
                                       QStringLiteral("Added after the export"),
                                       profile::ProfileDatabase::_myProfilesFolderId, QString());
    QVERIFY(!added.isNull());

    // As the import page does around the worker: the stores that hold
    // cached rows start from their built-in content, then all are closed.
    stores.toolProvider()->factoryReset();
    stores.materialProvider()->factoryReset();
    profiles->factoryReset();
    stores.toolProvider()->closeConnection();
    stores.materialProvider()->closeConnection();
    profiles->closeConnection();
    stores.parameterProvider()->closeConnection();
    // The five paths follow the folders the exporter made in the archive. The expected report has
    // one line for each of them.
    ApplicationDataReplacer replacer(stores, {unpacked + "/Parameters/ParameterDb", unpacked + "/Settings/pavrik.ini",
                                              unpacked + "/Tools/ToolDb", unpacked + "/Materials/MaterialDb",
                                              unpacked + "/Profiles/ProfileDb"});
    QCOMPARE(replacer.startImport(), QStringLiteral("Parameter database imported successfully.\n"
                                                    "Settings imported successfully.\n"
                                                    "Tool database imported successfully.\n"
                                                    "Material database imported successfully.\n"
                                                    "Profile database imported successfully.\n"));
    // The stores have to be open again before the checks below, which ask the providers and not
    // the files.
    stores.toolProvider()->openConnection();
    stores.materialProvider()->openConnection();
    profiles->openConnection();
    stores.parameterProvider()->openConnection();

    QCOMPARE(stores.parameterProvider()->parameter(907)->getValueAsPrimitiveType(), oldLength);
    QCOMPARE(stores.materialProvider()->material(materialId)->name(), oldMaterialName);
    QCOMPARE(profiles->profile(mine)->getInfo(), QStringLiteral("before the export"));
    QVERIFY(!profiles->profile(added));
    // The replaced file stays at hand until the next import.
    QVERIFY(QFileInfo(ApplicationDataReplacer::previousPath(PavrikSettings().databaseParameterDirectory())).isFile());
}

// Each row names the file on the stick, how the test makes its content, the exact report, and
// whether usablePaths() already refuses it. The rows that refuse early are all databases; settings
// and asset archives pass that check and fail only in startImport().
void tst_ApplicationDataReplacer::badInputLeavesLiveDataUntouched_data()
{
    QTest::addColumn<QString>("file");
    // A keyword the test turns into a file: "version:" carries a number and "zip:" an entry for
    // the archive. "missing" matches no branch there, so no file is written at all.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("report");
    // Whether the page learns it before it closes any store.
    QTest::addColumn<bool>("refusedEarly");

    QTest::addRow("text file named ToolDb") << "ToolDb" << "text" << "Tool import failed.\n" << true;
    QTest::addRow("truncated ProfileDb") << "ProfileDb" << "truncated" << "Profile import failed.\n" << true;
    // The copy is taken from the parameter store, so this is a sound SQLite file that merely has
    // the wrong tables.
    QTest::addRow("MaterialDb without its table") << "MaterialDb" << "copy" << "Material import failed.\n" << true;
    QTest::addRow("settings with @Variant garbage") << "pavrik.ini" << "garbage" << "Settings import failed.\n" << false;
    QTest::addRow("missing settings file") << "pavrik.ini" << "missing" << "Settings import failed.\n" << false;
    // The database names count only in their exact case. The file is then no target at all:
    // nothing is imported, and the report is empty rather than a failure.
    QTest::addRow("lower-case parameterdb") << "parameterdb" << "copy" << "" << false;
    QTest::addRow("zip with ../ entry") << "machine_3d_assets.zip" << "zip:assets/../../evil.txt"
                                        << "Machine 3D assets import failed.\n\n" << false;
    QTest::addRow("zip with absolute entry") << "machine_3d_assets.zip" << "zip:/tmp/pavrik-evil.txt"
                                             << "Machine 3D assets import failed.\n\n" << false;
    QTest::addRow("zip with link entry") << "machine_3d_assets.zip" << "zip:link:assets/passwd=/etc/passwd"
                                         << "Machine 3D assets import failed.\n\n" << false;
    // The file itself is a good copy of the live parameter store, so the role is the only reason
    // to refuse it. usablePaths() does not look at the role, hence false.
    QTest::addRow("role USER") << "ParameterDb" << "user"
                               << "Only a supervisor or a developer may import application data.\n" << false;

    // A store of a schema version this program cannot read would replace the
    // live one and then be refused when it opens, and the program with it.
    const QString newer = "The file comes from a newer program version, which this version cannot read.\n";
    const QString older = "The file comes from a program version too old to be updated by this one.\n";
    QTest::addRow("ProfileDb of a newer program") << "ProfileDb" << "version:99"
                                                  << "Profile import failed.\n" + newer << true;
    // Version 5 is too old for the profile store, while the same number is too new for the
    // parameter store further down: each store judges by its own range.
    QTest::addRow("ProfileDb older than any update") << "ProfileDb" << "version:5"
                                                     << "Profile import failed.\n" + older << true;
    QTest::addRow("ProfileDb that is no database") << "ProfileDb" << "text" << "Profile import failed.\n" << true;
    // SQLite opens a file of zero bytes as a valid database without tables, so a successful open
    // alone must not be enough to accept it.
    QTest::addRow("empty ProfileDb") << "ProfileDb" << "empty" << "Profile import failed.\n" << true;
    QTest::addRow("MaterialDb of a newer program") << "MaterialDb" << "version:99"
                                                   << "Material import failed.\n" + newer << true;
    QTest::addRow("MaterialDb that is no database") << "MaterialDb" << "text" << "Material import failed.\n" << true;
    QTest::addRow("empty MaterialDb") << "MaterialDb" << "empty" << "Material import failed.\n" << true;
    QTest::addRow("ParameterDb of a newer program") << "ParameterDb" << "version:99"
                                                    << "Parameter import failed.\n" + newer << true;
    QTest::addRow("ParameterDb one version ahead") << "ParameterDb" << "version:5"
                                                   << "Parameter import failed.\n" + newer << true;
    QTest::addRow("ParameterDb that is no database") << "ParameterDb" << "text" << "Parameter import failed.\n"
                                                     << true;
    QTest::addRow("empty ParameterDb") << "ParameterDb" << "empty" << "Parameter import failed.\n" << true;
    QTest::addRow("empty ToolDb") << "ToolDb" << "empty" << "Tool import failed.\n" << true;
    // The disk fills only later: the page's check cannot know.
    QTest::addRow("ParameterDb on a full disk")
        << "ParameterDb" << "full"
        << "Parameter import failed.\nThe file needs 1 MB on the panel's disk, which has 0 MB free: too little would "
           "be left for the program's data.\n"
        << false;
}

// Builds the input, records the live state, runs the early check and the import, and then compares
// everything an import could have changed. startImport() has to give the report also for files
// usablePaths() has refused, so it cannot rely on the caller having checked.
void tst_ApplicationDataReplacer::badInputLeavesLiveDataUntouched()
{
    QFETCH(QString, file);
    QFETCH(QString, input);
    QFETCH(QString, report);
    QFETCH(bool, refusedEarly);

    appdatatest::AppDataCase fixture;
    // All other rows run with a role that may import, so their refusal must come from the file.
    setRole(input == QLatin1String("user") ? dx_core::UserRole::USER : dx_core::UserRole::DEVELOPER);
    const QString assets = fixture.assets();
    const QString path = fixture.stick() + QLatin1Char('/') + file;
    const QString liveProfiles = PavrikSettings().databaseProfileDirectory();
    if (input == QLatin1String("text")) {
        QVERIFY(writeFile(path, "tool;OW;100\n"));
    } else if (input == QLatin1String("truncated")) {
        QFile live(liveProfiles);
        QVERIFY(live.open(QIODevice::ReadOnly));
        // Half of the live file keeps the SQLite header at its start, so unlike the text file it
        // still begins like a database and fails for what is missing behind.
        QVERIFY(writeFile(path, live.readAll().left(int(live.size() / 2))));
    } else if (input == QLatin1String("copy") || input == QLatin1String("user")) {
        // The live parameter store: a whole database, but not a material one.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(QFile::copy(PavrikSettings().databaseParameterDirectory(), path));
    } else if (input == QLatin1String("full")) {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(QFile::copy(liveDatabase(file), path));
        // The report of this row says 1 MB, which holds only for a file of at most 1048576 bytes.
        QVERIFY(QFileInfo(path).size() <= (1 << 20));
        // The probe replaces the real free space for the whole process and reports a full disk for
        // every path. It must be taken back, or later cases would see a full disk too.
        utils::FreeSpace::setProbe([](const QString &) { return qint64(0); });
    } else if (input.startsWith(QLatin1String("version:"))) {
        // The live store's own file, as another program version would carry it.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(QFile::copy(liveDatabase(file), path));
        // "version:" has 8 characters, so "version:99" gives 99. The rest of the file stays that
        // of the live store, and only the version can be the reason to refuse it.
        QVERIFY(testsupport::setSchemaVersion(path, input.mid(8).toInt()));
    } else if (input == QLatin1String("empty")) {
        QVERIFY(writeFile(path, QByteArray()));
    } else if (input == QLatin1String("garbage")) {
        // The doubled backslashes put the escapes into the file as text, the way QSettings writes
        // a stored variant. The key is one the program reads, so controlType() below would show if
        // it had been taken over.
        QVERIFY(writeFile(path, "[APPLICATION]\nControlType=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x12garbage)\n"));
    } else if (input.startsWith(QLatin1String("zip:"))) {
        if (testsupport::zipPython().isEmpty())
            QSKIP("python3 is needed to build hostile archives");
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // Cutting off "zip:" leaves the entry in the form makeZip() takes. The harmless model
        // beside it matters: the assets folder must stay empty, so one bad entry refuses the whole
        // archive and is not just skipped.
        QVERIFY(testsupport::makeZip(path, {input.mid(4), QStringLiteral("assets/model.obj")}));
    }
    // Resets the probe however the test ends. In the "full" row nothing can return between setting
    // the probe and this line.
    auto realDisk = qScopeGuard([] { utils::FreeSpace::setProbe(nullptr); });
    const int controlType = PavrikSettings().controlType();
    // Taken after the input is made and before the first check, so a change made by usablePaths()
    // would be noticed as well.
    const QList<QByteArray> before = liveHashes();

    QString checked;
    const QList<QString> usable = ApplicationDataReplacer::usablePaths({path}, checked);
    ApplicationDataReplacer replacer(fixture.stores(), {path});
    QCOMPARE(replacer.startImport(), report);

    QCOMPARE(liveHashes(), before);
    QCOMPARE(PavrikSettings().controlType(), controlType);
    QCOMPARE(QDir(assets).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    // Seen from the app folder, assets/../../evil.txt goes into assets, up to app and up once
    // more, which is the fixture's own folder.
    QVERIFY(!QFileInfo::exists(fixture.path() + QStringLiteral("/evil.txt")));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/pavrik-evil.txt")));
    QCOMPARE(usable.isEmpty(), refusedEarly);
    // A refused file gets the same text here as from startImport(); for all others the early check
    // has to stay silent.
    QCOMPARE(checked, refusedEarly ? report : QString());
}

// Each row pairs a store with the version it writes today, so a new schema version is picked up
// from the store's constant.
void tst_ApplicationDataReplacer::storesCheckTheSchemaTheyUse_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("version");
    QTest::addRow("ProfileDb") << "ProfileDb" << profile::ProfileDatabase::c_currentSchemaVersion;
    QTest::addRow("MaterialDb") << "MaterialDb" << MaterialDatabase::_schemaVersion;
    // The tool store keeps no schema version, so the number has no meaning here.
    QTest::addRow("ToolDb") << "ToolDb" << 0;
    QTest::addRow("ParameterDb") << "ParameterDb" << int(ParameterDatabase::SUPPORTED_SCHEMA_VERSION);
}

// What an imported file of the current version must hold is exactly what
// the store itself makes: no column it writes goes unchecked, and no check
// refuses a file the store made.
void tst_ApplicationDataReplacer::storesCheckTheSchemaTheyUse()
{
    QFETCH(QString, file);
    QFETCH(int, version);
    appdatatest::AppDataCase fixture;
    const QString live = liveDatabase(file);
    QStringList made;
    // runOn() returns a single value, so the table names are joined with spaces in SQL and split
    // again here. This works as long as no table or column name contains a space.
    for (const QString &table :
         runOn(live, {"SELECT group_concat(name, ' ') FROM sqlite_master WHERE type = 'table'"}).split(' ')) {
        // Column names are put in lower case on both sides, since SQLite ignores their case. Table
        // names are compared as they are written.
        const QString columns =
            runOn(live, {"SELECT group_concat(lower(name), ' ') FROM pragma_table_info('" + table + "')"});
        // Sorting makes the comparison independent of the column order, which an added column or
        // another notation of the table would change.
        QStringList sorted = columns.split(' ');
        sorted.sort();
        made << table + ": " + sorted.join(' ');
    }
    QStringList checked;
    for (const SchemaTable &table : schemaOf(file, version)) {
        QStringList columns;
        for (const QString &column : table.columns)
            columns << column.toLower();
        columns.sort();
        checked << table.name + ": " + columns.join(' ');
    }
    made.sort();
    checked.sort();
    // Equality works in both directions: a column only the store has fails, and so does one only
    // the check asks for. Adding a column to a store therefore means adding it to its schemaOf()
    // too.
    QCOMPARE(checked, made);
}

// The statements in "changes" damage a copy of the live file. A file with missing parts gets a
// report naming the first gap, and one with triggers or views gets the shared text below.
void tst_ApplicationDataReplacer::incompleteOrActiveFileIsRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<int>("version"); // -1: the live file's
    QTest::addColumn<QString>("report");

    const QString active = "The file holds database triggers or views, which would change the data by themselves.\n";
    // Every profile would read back without points, or without a name.
    QTest::addRow("ProfileDb without its point table")
        << "ProfileDb" << QStringList{"DROP TABLE PROFILESPOINTCOLLECTIONS"} << -1
        << "Profile import failed.\nThe file is incomplete: it lacks the table PROFILESPOINTCOLLECTIONS.\n";
    QTest::addRow("ProfileDb without profile names")
        << "ProfileDb" << QStringList{"ALTER TABLE PROFILES DROP COLUMN profilename"} << -1
        << "Profile import failed.\nThe file is incomplete: its table PROFILES lacks the column profilename.\n";
    QTest::addRow("ProfileDb without its folders")
        << "ProfileDb" << QStringList{"DROP TABLE FOLDERS"} << -1
        << "Profile import failed.\nThe file is incomplete: it lacks the table FOLDERS.\n";
    // Version 17 has the columns of the steps up to it; precuttype came with 16.
    QTest::addRow("ProfileDb of version 17 without precuttype")
        << "ProfileDb"
        << QStringList{"ALTER TABLE PROFILES DROP COLUMN precutfixedfromprofile",
                       "ALTER TABLE PROFILES DROP COLUMN plugviewupsidedown",
                       "ALTER TABLE PROFILES DROP COLUMN precutaligment",
                       "ALTER TABLE PROFILES DROP COLUMN precutfixed",
                       "ALTER TABLE PROFILES DROP COLUMN precuttype"}
        << 17 << "Profile import failed.\nThe file is incomplete: its table PROFILES lacks the column precuttype.\n";
    // Tables and columns are complete here. The trigger would wait in the file until the program
    // saves a profile, and then delete all the others.
    QTest::addRow("ProfileDb whose insert deletes the other profiles")
        << "ProfileDb"
        << QStringList{"CREATE TRIGGER wipe AFTER INSERT ON PROFILES BEGIN DELETE FROM PROFILES WHERE profile_id <> "
                       "NEW.profile_id; END"}
        << -1 << "Profile import failed.\n" + active;
    // This trigger sits on the point table but changes the profiles, so a check of the triggers on
    // PROFILES alone would not find it.
    QTest::addRow("ProfileDb whose points rename every profile")
        << "ProfileDb"
        << QStringList{"CREATE TRIGGER rename AFTER INSERT ON PROFILESPOINTCOLLECTIONS BEGIN UPDATE PROFILES SET "
                       "profilename = 'x'; END"}
        << -1 << "Profile import failed.\n" + active;
    // A view is refused with the same text as a trigger, even one that only selects.
    QTest::addRow("ProfileDb with a view") << "ProfileDb"
                                           << QStringList{"CREATE VIEW names AS SELECT profilename FROM PROFILES"}
                                           << -1 << "Profile import failed.\n" + active;
    QTest::addRow("MaterialDb without springback ranges")
        << "MaterialDb" << QStringList{"DROP TABLE MATERIALSPRINGBACKRANGES"} << -1
        << "Material import failed.\nThe file is incomplete: it lacks the table MATERIALSPRINGBACKRANGES.\n";
    QTest::addRow("MaterialDb without the deletable flag")
        << "MaterialDb" << QStringList{"ALTER TABLE MATERIALS DROP COLUMN materialdeletable"} << -1
        << "Material import failed.\nThe file is incomplete: its table MATERIALS lacks the column "
           "materialdeletable.\n";
    // Two columns are gone but only materialcolor is reported: a file of version 10 may lack
    // materialdeletable, as the import of older versions further down shows.
    QTest::addRow("MaterialDb of version 10 without colours")
        << "MaterialDb"
        << QStringList{"ALTER TABLE MATERIALS DROP COLUMN materialdeletable",
                       "ALTER TABLE MATERIALS DROP COLUMN materialcolor"}
        << 10
        << "Material import failed.\nThe file is incomplete: its table MATERIALS lacks the column materialcolor.\n";
    QTest::addRow("MaterialDb with a trigger")
        << "MaterialDb"
        << QStringList{"CREATE TRIGGER wipe AFTER UPDATE ON MATERIALS BEGIN DELETE FROM MATERIALTYPES; END"} << -1
        << "Material import failed.\n" + active;
    QTest::addRow("ToolDb without contours") << "ToolDb" << QStringList{"DROP TABLE TOOLSPOINTCOLLECTIONS"} << -1
                                             << "Tool import failed.\nThe file is incomplete: it lacks the table "
                                                "TOOLSPOINTCOLLECTIONS.\n";
    QTest::addRow("ToolDb without widths") << "ToolDb" << QStringList{"ALTER TABLE TOOLS DROP COLUMN width"} << -1
                                           << "Tool import failed.\nThe file is incomplete: its table TOOLS lacks the "
                                              "column width.\n";
    QTest::addRow("ToolDb with a view") << "ToolDb" << QStringList{"CREATE VIEW widths AS SELECT width FROM TOOLS"}
                                        << -1 << "Tool import failed.\n" + active;
    // The version is given because it decides the outcome: the same file marked as version 3 is
    // accepted further down, while version 4 must have the column.
    QTest::addRow("ParameterDb without value locks")
        << "ParameterDb" << QStringList{"ALTER TABLE PARAMETERS DROP COLUMN ValueLocked"} << 4
        << "Parameter import failed.\nThe file is incomplete: its table PARAMETERS lacks the column ValueLocked.\n";
    QTest::addRow("ParameterDb with a trigger")
        << "ParameterDb"
        << QStringList{"CREATE TRIGGER zero AFTER UPDATE ON PARAMETERS BEGIN UPDATE PARAMETERS SET Value = 0; END"}
        << -1 << "Parameter import failed.\n" + active;
}

// A file of a version the store takes, lacking what the store reads in that
// version or holding code that runs by itself: refused before any store is
// touched, and again by the import itself; the live file stays as it was.
void tst_ApplicationDataReplacer::incompleteOrActiveFileIsRefused()
{
    QFETCH(QString, file);
    QFETCH(QStringList, changes);
    QFETCH(int, version);
    QFETCH(QString, report);
    appdatatest::AppDataCase fixture;
    setRole(dx_core::UserRole::SUPERVISOR);
    const QString live = liveDatabase(file);
    const QString path = fixture.stick() + QLatin1Char('/') + file;
    QVERIFY(QFile::copy(live, path));
    // SQLite raises schema_version with every schema change, so the statements in "changes" would
    // shift it in the copy. It is read from the untouched live file and given to the copy after
    // them.
    const int liveVersion = runOn(live, {"PRAGMA schema_version"}).toInt();
    // A statement that failed would leave the copy whole, and the test would then check a
    // different file from the one the row describes.
    QVERIFY(runOn(path, changes) != QLatin1String("<failed>"));
    QVERIFY(testsupport::setSchemaVersion(path, version < 0 ? liveVersion : version));
    const QList<QByteArray> before = liveHashes();

    QString checked;
    // Called while the stores are still open, as the import page does it. The refused path must be
    // missing from the list, and the text must already be the final report.
    QCOMPARE(ApplicationDataReplacer::usablePaths({path}, checked), QList<QString>());
    QCOMPARE(checked, report);
    reopen(fixture.stores(), file, false);
    ApplicationDataReplacer replacer(fixture.stores(), {path});
    QCOMPARE(replacer.startImport(), report);
    QCOMPARE(liveHashes(), before);
    // A refused import must not leave a half-made copy or a journal next to the live file either.
    QCOMPARE(besideLive(live), QStringList());
    reopen(fixture.stores(), file, true);
}

// Each row drops only what came after the version it claims, so the file looks like one that
// version has written. Dropping more belongs in the refusal table above.
void tst_ApplicationDataReplacer::completeFileOfAnOlderVersionIsImported_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("report");
    QTest::addRow("ProfileDb of version 20")
        << "ProfileDb" << QStringList{"ALTER TABLE PROFILES DROP COLUMN precutfixedfromprofile"} << 20
        << "Profile database imported successfully.\n";
    QTest::addRow("MaterialDb of version 10")
        << "MaterialDb" << QStringList{"ALTER TABLE MATERIALS DROP COLUMN materialdeletable"} << 10
        << "Material database imported successfully.\n";
    QTest::addRow("ParameterDb of version 3")
        << "ParameterDb" << QStringList{"ALTER TABLE PARAMETERS DROP COLUMN ValueLocked"} << 3
        << "Parameter database imported successfully.\n";
}

// What an older version lacked is not asked of its files: the store migrates
// them when it opens them.
void tst_ApplicationDataReplacer::completeFileOfAnOlderVersionIsImported()
{
    QFETCH(QString, file);
    QFETCH(QStringList, changes);
    QFETCH(int, version);
    QFETCH(QString, report);
    appdatatest::AppDataCase fixture;
    setRole(dx_core::UserRole::SUPERVISOR);
    const QString live = liveDatabase(file);
    // The live data carry 111 and the file on the stick 222. If the import left the old file in
    // place, the marker at the end would still be 111.
    QVERIFY(runOn(live, markStatements(file, 111)) != QLatin1String("<failed>"));
    const QString path = fixture.stick() + QLatin1Char('/') + file;
    QVERIFY(QFile::copy(live, path));
    // The marks have to go in before the columns are dropped: the insert for the parameter store
    // gives a value for every column, and would no longer fit the table without ValueLocked.
    QVERIFY(runOn(path, markStatements(file, 222) + changes) != QLatin1String("<failed>"));
    // Comes after the schema changes, which raise SQLite's own schema_version counter.
    QVERIFY(testsupport::setSchemaVersion(path, version));

    QString checked;
    QCOMPARE(ApplicationDataReplacer::usablePaths({path}, checked), QList<QString>{path});
    reopen(fixture.stores(), file, false);
    ApplicationDataReplacer replacer(fixture.stores(), {path});
    QCOMPARE(replacer.startImport(), report);
    // Opening the store migrates the file to the current version, so the marker read next also
    // proves that the data survived the migration.
    reopen(fixture.stores(), file, true);
    QCOMPARE(markerOf(live, file), QStringLiteral("222"));
}

void tst_ApplicationDataReplacer::writtenAheadChangesAreImported_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("report");
    QTest::addRow("ProfileDb") << "ProfileDb" << "Profile database imported successfully.\n";
    QTest::addRow("MaterialDb") << "MaterialDb" << "Material database imported successfully.\n";
    QTest::addRow("ToolDb") << "ToolDb" << "Tool database imported successfully.\n";
    QTest::addRow("ParameterDb") << "ParameterDb" << "Parameter database imported successfully.\n";
}

// A file in write-ahead mode whose last change stands only in its log: the
// store gets that change, in a file of its own mode, and nothing of the
// copy stays beside it.
void tst_ApplicationDataReplacer::writtenAheadChangesAreImported()
{
    QFETCH(QString, file);
    QFETCH(QString, report);
    appdatatest::AppDataCase fixture;
    setRole(dx_core::UserRole::SUPERVISOR);
    const QString live = liveDatabase(file);
    QVERIFY(runOn(live, markStatements(file, 111)) != QLatin1String("<failed>"));
    // The writer works on a copy of its own, because closing it will move its log into that file.
    // The stick must get the two files as they are before that happens.
    const QString work = fixture.path() + QStringLiteral("/work/") + file;
    QVERIFY(QDir().mkpath(QFileInfo(work).path()));
    QVERIFY(QFile::copy(live, work));
    const QString path = fixture.stick() + QLatin1Char('/') + file;
    {
        // The copy is taken while the writer still holds its log.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        db.setDatabaseName(work);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("PRAGMA journal_mode = WAL") && query.next()
                && query.value(0).toString() == QLatin1String("wal"));
        // Switches off the automatic transfer of the log into the database, so the change stays in
        // the log until the writer closes.
        QVERIFY(query.exec("PRAGMA wal_autocheckpoint = 0"));
        for (const QString &statement : markStatements(file, 222))
            QVERIFY(query.exec(statement));
        // Has to happen before close(): when the last connection closes, SQLite moves the log into
        // the database and deletes it.
        QVERIFY(QFile::copy(work, path));
        // SQLite finds a log only by the name of its database with "-wal" added, so both must keep
        // matching names on the stick.
        QVERIFY(QFile::copy(work + QStringLiteral("-wal"), path + QStringLiteral("-wal")));
        // Ends the last statement, which could otherwise keep the connection busy when it is
        // closed.
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    // The file alone does not hold the change.
    const QString alone = fixture.path() + QStringLiteral("/alone");
    // Looks at a copy under another name, where no log lies beside it. Opening the file on the
    // stick itself would apply its log and could spoil the input.
    QVERIFY(QFile::copy(path, alone));
    QCOMPARE(markerOf(alone, file), QStringLiteral("111"));

    QString checked;
    QCOMPARE(ApplicationDataReplacer::usablePaths({path}, checked), QList<QString>{path});
    QCOMPARE(checked, QString());
    reopen(fixture.stores(), file, false);
    ApplicationDataReplacer replacer(fixture.stores(), {path});
    QCOMPARE(replacer.startImport(), report);
    QCOMPARE(besideLive(live), QStringList());
    // Write-ahead mode is recorded in the database file and would travel with a plain copy.
    // "delete" is SQLite's usual mode and shows that the import has changed it back.
    QCOMPARE(runOn(live, {"PRAGMA journal_mode"}), QStringLiteral("delete"));
    reopen(fixture.stores(), file, true);
    QCOMPARE(markerOf(live, file), QStringLiteral("222"));
    // Checked a second time because a store that opened the file in write-ahead mode would create
    // a new log only now.
    QCOMPARE(besideLive(live), QStringList());
    // The operator's stick keeps the file as it was.
    QVERIFY(QFileInfo::exists(path + QStringLiteral("-wal")));
}

// The tool store keeps no schema version: a file of another program version
// is one it reads, so the version check must not refuse it.
void tst_ApplicationDataReplacer::toolStoreTakesFilesOfAnyVersion()
{
    appdatatest::AppDataCase fixture;
    setRole(dx_core::UserRole::SUPERVISOR);
    const QSharedPointer<IToolPersistentStorage> tools = fixture.stores().toolProvider();
    const int count = tools->getTools().size();
    // With an empty store the comparison of the counts at the end would hold even if nothing had
    // been imported.
    QVERIFY(count > 0);
    const QString path = fixture.stick() + QStringLiteral("/ToolDb");
    QVERIFY(QFile::copy(PavrikSettings().databaseToolDirectory(), path));
    // The same number makes the other three stores refuse their file as coming from a newer
    // program.
    QVERIFY(testsupport::setSchemaVersion(path, 99));

    QString checked;
    QCOMPARE(ApplicationDataReplacer::usablePaths({path}, checked), QList<QString>{path});
    QCOMPARE(checked, QString());
    tools->closeConnection();
    ApplicationDataReplacer replacer(fixture.stores(), {path});
    QCOMPARE(replacer.startImport(), QStringLiteral("Tool database imported successfully.\n"));
    tools->openConnection();
    QCOMPARE(tools->getTools().size(), count);
}

// The copy aside gone by the time the replacement fails: the operator
// learns that the store now holds its shipped content.
void tst_ApplicationDataReplacer::lostPreviousFileIsNeverToldAsKept()
{
    appdatatest::AppDataCase fixture;
    setRole(dx_core::UserRole::SUPERVISOR);
    const QSharedPointer<MaterialProvider> materials = fixture.stores().materialProvider();
    const QString live = PavrikSettings().databaseMaterialDirectory();
    const QString path = fixture.stick() + QStringLiteral("/MaterialDb");
    QVERIFY(QFile::copy(live, path));
    QString report;
    // Sets the live file aside under previousPath(), for the store that the name of the given path
    // stands for. An empty report means that it worked.
    QVERIFY(ApplicationDataReplacer::keepPrevious(path, report));
    QCOMPARE(report, QString());
    // From here on the live store holds the shipped content, and the copy set aside is the only
    // place with the previous data.
    materials->factoryReset();
    materials->closeConnection();
    QVERIFY(QFile::remove(ApplicationDataReplacer::previousPath(live)));
    // Without the file on the stick the import has to fail, and without the copy set aside there
    // is nothing to put back. Both must be gone to get the second sentence of the report.
    QVERIFY(QFile::remove(path));

    ApplicationDataReplacer replacer(fixture.stores(), {path});
    // Names the target for which keepPrevious() has run above. The replacer therefore expects a
    // previous file that no longer exists.
    replacer.setKept({ApplicationDataReplacer::Target::MaterialDb});
    QCOMPARE(replacer.startImport(), QStringLiteral("Material import failed.\nThe previous data could not be put "
                                                    "back: the data shipped with the program are in use.\n"));
    materials->openConnection();
    // The report promises that the shipped data are in use, so the store must open and have
    // materials.
    QVERIFY(!materials->materials().isEmpty());
}

void tst_ApplicationDataReplacer::assetArchiveInstallsOnlyItsAssets()
{
    if (testsupport::zipPython().isEmpty())
        QSKIP("python3 is needed to build the archive");
    appdatatest::AppDataCase fixture;
    setRole(dx_core::UserRole::SUPERVISOR);
    const QString assets = fixture.assets();
    // Already there under a name that is also in the archive, to show that an installed asset is
    // overwritten.
    QVERIFY(writeFile(assets + QStringLiteral("/models/old.obj"), "old"));
    // The capital letters are deliberate: the name of the asset archive is recognised in any case,
    // unlike those of the databases.
    const QString archive = fixture.stick() + QStringLiteral("/TK_MACHINE_3D_ASSETS.ZIP");
    QVERIFY(testsupport::makeZip(archive, {"assets/models/old.obj", "assets/models/new.obj", "assets/look.mtl",
                                           "readme.txt", "other/stray.obj"}));

    ApplicationDataReplacer replacer(fixture.stores(), {archive});
    QCOMPARE(replacer.startImport(), QStringLiteral("Machine 3D assets imported successfully.\n\n"));

    // Searches the subfolders too and notes paths relative to the assets, so a file put at the
    // wrong depth would show. The list is sorted since the iterator gives no fixed order.
    QDirIterator it(assets, QDir::Files, QDirIterator::Subdirectories);
    QStringList installed;
    while (it.hasNext())
        installed << QDir(assets).relativeFilePath(it.next());
    installed.sort();
    QCOMPARE(installed, QStringList({"look.mtl", "models/new.obj", "models/old.obj"}));
    // look.mtl can only come from the archive. Equal content therefore means that old.obj was
    // replaced too and no longer holds "old"; the list above has shown that both exist.
    QCOMPARE(fileHash(assets + QStringLiteral("/models/old.obj")), fileHash(assets + QStringLiteral("/look.mtl")));
    QVERIFY(!QFileInfo::exists(fixture.path() + QStringLiteral("/app/readme.txt")));
    const QStringList warnings = fixture.log().messages(QStringLiteral("WARNING"));
    // One warning for readme.txt and one for other/stray.obj, the two entries outside the assets
    // folder. They are left out, but the rest of the archive is still installed.
    QCOMPARE(warnings.filter(QStringLiteral("it is left out")).size(), 2);
}

void tst_ApplicationDataReplacer::assetArchiveNeverFillsTheDisk_data()
{
    QTest::addColumn<qint64>("declared"); // what the model's headers claim; -1: its own size
    QTest::addColumn<qint64>("free");     // on the assets' disk; -1: what it really has
    QTest::addColumn<QString>("report");
    // The model needs 8 MB, but only 4 MB are free beyond the margin. The report counts the margin
    // as free space: 256 MB and 4 MB make the 260 MB it names.
    QTest::addRow("beyond the free space")
        << qint64(-1) << utils::FreeSpace::Margin + (qint64(4) << 20)
        << "Machine 3D assets import failed.\nThe archive needs 8 MB on the panel's disk, which has 260 MB free: too "
           "little would be left for the program's data.\n\n";
    // The headers claim 4096 bytes for a model of 8 MB, so a check of the listing alone would let
    // it pass. The refusal must come from the bytes that are really unpacked.
    QTest::addRow("past its listing") << qint64(4096) << qint64(-1)
                                      << "Machine 3D assets import failed.\nThe archive unpacks to more than it "
                                         "declares.\n\n";
    // Exactly the margin and the 8 MB of the model are free, so this row fixes the limit: an
    // archive that leaves just the margin is still installed.
    QTest::addRow("fits") << qint64(-1) << utils::FreeSpace::Margin + (qint64(8) << 20)
                          << "Machine 3D assets imported successfully.\n\n";
}

// Some kilobytes that unpack to megabytes: the assets' disk keeps its room,
// and nothing of a refused archive stays.
void tst_ApplicationDataReplacer::assetArchiveNeverFillsTheDisk()
{
    QFETCH(qint64, declared);
    QFETCH(qint64, free);
    QFETCH(QString, report);
    appdatatest::AppDataCase fixture;
    setRole(dx_core::UserRole::SUPERVISOR);
    const QString content = fixture.path() + QStringLiteral("/content");
    QVERIFY(QDir().mkpath(content + QStringLiteral("/assets")));
    QFile model(content + QStringLiteral("/assets/model.obj"));
    // resize() fills the file with zeros up to 8388608 bytes, which compress to almost nothing.
    QVERIFY(model.open(QIODevice::WriteOnly) && model.resize(qint64(8) << 20));
    model.close();
    const QString archive = fixture.stick() + QStringLiteral("/machine_3d_assets.zip");
    QVERIFY(utils::Compressor().compress(content, archive));
    // Makes sure that the size of the archive gives no hint of what it unpacks to; otherwise a
    // check of the file size could explain the refusal.
    QVERIFY(QFileInfo(archive).size() < (qint64(1) << 20));
    if (declared >= 0)
        QVERIFY(testsupport::declareZipEntrySize(archive, QStringLiteral("assets/model.obj"), quint32(declared)));
    // The value is captured by copy, since the probe is kept outside this function. With -1 the
    // real disk is asked.
    if (free >= 0)
        utils::FreeSpace::setProbe([free](const QString &) { return free; });
    auto restore = qScopeGuard([] { utils::FreeSpace::setProbe(nullptr); });
    // Also demands the warning: QtTest fails the test if an announced message never comes. It has
    // to be announced before the import runs.
    if (!report.contains(QLatin1String("successfully")))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Not unpacking .* : it unpacks to "));

    ApplicationDataReplacer replacer(fixture.stores(), {archive});
    QCOMPARE(replacer.startImport(), report);
    const QStringList installed = QDir(fixture.assets()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    QCOMPARE(installed, report.contains(QLatin1String("successfully")) ? QStringList{"model.obj"} : QStringList());
    // Nothing unpacked waits beside the assets either.
    QCOMPARE(QDir(fixture.path() + QStringLiteral("/app"))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"assets"});
}

// unzip writes a name that is no valid UTF-8 as it stands, and Qt reads it
// as other characters: an archive of some kilobytes whose listing lies wrote
// megabytes below such a folder, where nothing measured or removed them.
void tst_ApplicationDataReplacer::assetArchiveWithANameThatIsNoTextLeavesNothing()
{
    if (testsupport::zipPython().isEmpty())
        QSKIP("python3 is needed to build hostile archives");
    appdatatest::AppDataCase fixture;
    setRole(dx_core::UserRole::SUPERVISOR);
    const QString archive = fixture.stick() + QStringLiteral("/machine_3d_assets.zip");
    // 67108864 bytes are 64 MB of content, which the check below requires to fit into an archive
    // of less than 1 MB.
    QVERIFY(testsupport::makeZip(archive, {QStringLiteral("assets/model.obj"),
                                           QStringLiteral("bomb:67108864:assets/@/big.obj")}));
    // The placeholder and its replacement are one byte each, so lengths and offsets in the archive
    // stay right. In UTF-8 the byte E9 must be followed by two continuation bytes, and here a
    // slash follows, which makes the name invalid.
    QVERIFY(testsupport::replaceInZipNames(archive, "@", "\xe9"));
    QVERIFY(QFileInfo(archive).size() < (qint64(1) << 20));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Not unpacking .* has a name that is no valid UTF-8$"));

    ApplicationDataReplacer replacer(fixture.stores(), {archive});
    QCOMPARE(replacer.startImport(), QStringLiteral("Machine 3D assets import failed.\n\n"));
    // Compares names as raw bytes, because a folder with such a name may not be found again
    // through a QString. A plain QDir listing could therefore look empty when it is not.
    QCOMPARE(testsupport::rawTree(fixture.assets()), QList<QByteArray>());
    QCOMPARE(testsupport::rawTree(fixture.path() + QStringLiteral("/app")), QList<QByteArray>{"assets"});
}

// The paths need not exist, because only their text is judged. The folders before the file name
// play no part: ParameterDb is recognised below Parameters as well as ToolDb directly below /x.
void tst_ApplicationDataReplacer::recognisesFilesByTheEndOfTheirPath_data()
{
    using Target = ApplicationDataReplacer::Target;
    QTest::addColumn<QString>("path");
    QTest::addColumn<Target>("target");

    QTest::addRow("ParameterDb") << "/media/stick/Parameters/ParameterDb" << Target::ParameterDb;
    QTest::addRow("lower-case parameterdb") << "/media/stick/parameterdb" << Target::None;
    QTest::addRow("pavrik.ini") << "/media/stick/Settings/pavrik.ini" << Target::Settings;
    QTest::addRow("ToolDb") << "/x/ToolDb" << Target::ToolDb;
    QTest::addRow("MaterialDb") << "/x/MaterialDb" << Target::MaterialDb;
    QTest::addRow("ProfileDb") << "/x/ProfileDb" << Target::ProfileDb;
    QTest::addRow("capital asset archive") << "/x/MACHINE_3D_ASSETS.ZIP" << Target::Assets;
    // The name must match as a whole: "assets.zip" is the end of "machine_3d_assets.zip", but it
    // is no target.
    QTest::addRow("other archive") << "/x/assets.zip" << Target::None;
}

void tst_ApplicationDataReplacer::recognisesFilesByTheEndOfTheirPath()
{
    QFETCH(QString, path);
    QFETCH(ApplicationDataReplacer::Target, target);
    QCOMPARE(ApplicationDataReplacer::targetOf(path), target);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_ApplicationDataReplacer)
#include "tst_applicationdatareplacer.moc"
