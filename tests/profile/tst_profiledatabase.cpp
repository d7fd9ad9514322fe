/*
 * Exercises the SQLite profile store against real database files: saving, loading, removing,
 * folders, migration from schema version 13 to 21, refused or damaged files, and the restoring of
 * built-in profiles. A test places a file in its own CaseDir, opens a store on it, and checks the
 * outcome through the store and often also from outside. The outside checks use a file hash, the
 * schema version, or plain SQL on a separate connection, so an error shared by the store's writer
 * and reader can still show. Log messages a test expects have to be announced before the call that
 * causes them.
 */
#include "core/database.h"
#include "core/pavriksettings.h"
#include "profile/profiledatabase.h"
#include "testsupport/testenvironment.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using profile::ProfileDatabase;
using profile::ProfileDescriptor;
using profile::ProfileFolder;

namespace {

// Reads the whole file and hashes it, so equal results before and after a step mean that the step
// left the bytes alone. A file that cannot be opened gives an empty array, so the path must exist
// for a comparison to mean something.
QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Builds a database file from an SQL fixture and sets its schema cookie.
bool buildFixture(const QString &path, int schemaVersion, const QStringList &extraStatements = {})
{
    QFile sql(QFINDTESTDATA("tst_profiledatabase_data/schema13.sql"));
    if (!sql.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QString connection = QStringLiteral("fixture");
    bool ok = true;
    {
        // The database handle and its queries live in this inner block because Qt expects them to
        // be gone before removeDatabase; otherwise it warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        ok = db.open();
        QStringList statements;
        // A line is taken as one complete statement, since the SQLite driver runs one statement
        // per exec. A statement in the fixture must therefore not span lines, and a comment must
        // start in the first column.
        for (const QString &line : QString::fromUtf8(sql.readAll()).split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1String("--")))
                statements << line;
        }
        statements << extraStatements << QStringLiteral("PRAGMA schema_version = %1").arg(schemaVersion);
        for (const QString &statement : qAsConst(statements)) {
            QSqlQuery query(db);
            // After the first failure the remaining statements are skipped, yet the loop ends
            // normally, so the connection is still closed and removed below.
            if (ok && !query.exec(statement)) {
                qWarning() << statement << query.lastError().text();
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// Every read comes back empty and every write is refused or does nothing.
void verifyServesAndWritesNothing(ProfileDatabase &store)
{
    // A failed check returns from this helper alone. The test is marked as failed, but the calling
    // test function carries on with its next line.
    QCOMPARE(store.getProfiles().size(), 0);
    // This id and the name below belong to the profile in the SQL fixture. The empty answers
    // therefore show that the store withholds it, not that it is absent.
    QVERIFY(store.getProfile(QUuid(QStringLiteral("{11111111-2222-3333-4444-555555555555}"))).id().isNull());
    QVERIFY(store.getProfile(QStringLiteral("Old angle")).id().isNull());
    QCOMPARE(store.getFolders().size(), 0);
    ProfileDescriptor profile;
    profile.setId(QUuid::createUuid());
    profile.setFolderId(store.myProfilesFolderId());
    QVERIFY(!store.setProfile(profile));
    // Nothing is checked on the calls from here on. The callers hash the file before and after
    // this helper to show that none of them changed it.
    store.setFolder({QUuid::createUuid(), QStringLiteral("New"), store.rootFolderId()});
    store.setFolders({{QUuid::createUuid(), QStringLiteral("Newer"), store.rootFolderId()}});
    store.removeProfile(QUuid(QStringLiteral("{11111111-2222-3333-4444-555555555555}")));
    store.removeProfile(QStringLiteral("Old angle"));
    store.removeFolder(store.myProfilesFolderId());
    store.removeFolders({store.myProfilesFolderId()});
}

// Reads the version number on a connection of its own, independent of what a store reports. The
// result is -1 if the file does not open or the query yields no row.
int schemaVersionOf(const QString &path)
{
    int version = -1;
    {
        // The connection name is the same as in rows(). Both helpers remove it before they return,
        // so they can be called one after the other but must not be nested.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(QStringLiteral("PRAGMA schema_version"), db);
            if (query.next())
                version = query.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    return version;
}

// Runs a statement on a separate connection and copies the records out, so they stay usable after
// the connection is closed. It sees committed data, not the contents of a transaction the store
// still has open. A statement that fails gives an empty list, just like one without matches.
QList<QSqlRecord> rows(const QString &path, const QString &statement)
{
    QList<QSqlRecord> result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(statement, db);
            while (query.next())
                result << query.record();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    return result;
}

// Varies the coordinates and the index; the remaining values are fixed because the tests here do
// not depend on changing them.
profile::ProfilePoint point(double x, double y, int index)
{
    return profile::ProfilePoint(x, y, 0.0, index, false, QStringLiteral("NO"), false, 0, 0.0, 0.0, 0.0,
                                 QStringLiteral("NEUTRAL"));
}

profile::BendPoint bend(int pointIndex, double angle, Instruction instruction = Instruction::NO_ACTION)
{
    return profile::BendPoint(2, -1, QStringLiteral("LEFT"), QStringLiteral("NO"), 0, 0, 0, Backgauge(120.5, 121.25),
                              angle, instruction, 5.0, 0.0, 1.25, 0.5, 10.0, 0.0, 0.0, 0.0, Stamping::NO,
                              PowerMode::ON, false, 0, false, pointIndex, QString(), -1, 0, BackgaugeUnderTable::ON,
                              SideStop::LEFT);
}

// A tapered, pluggable profile of 2.5 pieces: each piece has its own outline.
ProfileDescriptor taperedPluggable()
{
    // A call creates a fresh id but uses the same name. Two calls thus give two profiles that
    // share a name, which the removal test needs.
    ProfileDescriptor p;
    // The quotes of both kinds in the name would break an SQL statement that pasted the text in
    // unescaped. The total length agrees with the pieces: 2.5 times 1500 is 3750.
    p.setHeader(QStringLiteral("Plug 'it' \"in\""), 10.0, 1500.0, QUuid::createUuid(), 0.6, 0.5, Coating::TOP,
                ProfileDescriptor::EASY_MODE, QStringLiteral("info"), QString(), QStringLiteral("4.3"),
                QStringLiteral("2.2.0.0"), ProfileType::TAPERED_PLUGGABLE, 15.0, 2.5, 3750.0, 20.0, PlugSide::FIRST,
                PlugFlow::SECOND, PrecutType::RECTANGULAR, PartialPiecePosition::NONE, true, PrecutAlignment(1));
    p.setId(QUuid::createUuid());
    p.setFolderId(ProfileDatabase::_myProfilesFolderId);
    p.setPlugViewUpsideDown(true);
    for (int piece = 0; piece < 3; ++piece) {
        for (int i = 0; i < 3; ++i) {
            // Adding the piece number to x makes the pieces differ, so mixed-up pieces are
            // noticed. For piece 1 and i = 2 the main point is (21, 0.246913578) and the tapered
            // one is (23, -15).
            p.appendPoint(point(i * 10.0 + piece, 0.123456789 * i, i), TaperedPointSet::MAIN, piece);
            p.appendPoint(point(i * 11.0 + piece, -7.5 * i, i), TaperedPointSet::TAPERED, piece);
        }
        // The angle also depends on the piece: 90, 91 and 92 degrees for pieces 0, 1 and 2.
        p.appendBend(bend(1, 90.0 + piece, Instruction::TURN), piece);
    }
    return p;
}

// Compares a loaded profile with its original field by field, then piece by piece. Like the other
// checking helper it returns at the first mismatch without stopping the caller.
void compareProfiles(const ProfileDescriptor &a, const ProfileDescriptor &b)
{
    QCOMPARE(a.id(), b.id());
    QCOMPARE(a.getName(), b.getName());
    QCOMPARE(a.type(), b.type());
    QCOMPARE(a.pieces(), b.pieces());
    QCOMPARE(a.folderId(), b.folderId());
    QCOMPARE(a.plugViewUpsideDown(), b.plugViewUpsideDown());
    QCOMPARE(a.getCoating(), b.getCoating());
    QCOMPARE(a.getMaterial(), b.getMaterial());
    // The piece count is a floating-point number. With 2.5 pieces the loop runs for 0, 1 and 2,
    // because 2 is still below 2.5, and so covers the partial piece.
    for (int piece = 0; piece < a.pieces(); ++piece) {
        for (TaperedPointSet set : {TaperedPointSet::MAIN, TaperedPointSet::TAPERED}) {
            const auto pa = a.getPointCollection(set, piece);
            const auto pb = b.getPointCollection(set, piece);
            // The keys must agree before the loop looks up the same key in both collections.
            QCOMPARE(pa.keys(), pb.keys());
            for (int key : pa.keys()) {
                // Coordinates may differ by less than 0.00001, which leaves room for rounding on
                // the way through the database.
                QVERIFY(qAbs(pa[key].getValueX() - pb[key].getValueX()) < 1e-5);
                QVERIFY(qAbs(pa[key].getValueY() - pb[key].getValueY()) < 1e-5);
                QCOMPARE(pa[key].getIndex(), pb[key].getIndex());
            }
        }
        const auto ba = a.getBendsInPointOrder(piece);
        const auto bb = b.getBendsInPointOrder(piece);
        QCOMPARE(ba.size(), bb.size());
        // This uses BendPoint's own equality. As bendPointEquality in the descriptor tests shows,
        // it ignores the correction angle, the stamp state and the side stop, so a difference in
        // those passes here.
        QVERIFY(ba.values() == bb.values());
    }
}

} // namespace

class tst_ProfileDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builtInCopy();
    void storeAndLoad();
    void saveTwiceReplaces();
    void failedSaveStoresNothing();
    void removeByNameAndCascade();
    void folders();
    void migrateFrom13();
    void refusedVersions_data();
    void refusedVersions();
    void failedStepKeepsProfiles();
    void corruptFile();
    void standardProfiles();
    void factoryResetRestoresBuiltIn();

private:
    std::unique_ptr<testsupport::CaseDir> _dir;
};

void tst_ProfileDatabase::initTestCase()
{
    testsupport::isolateStandardPaths();
}

namespace {
// Installs the built-in database under the name the application's own store looks for, which
// standardProfiles depends on. An empty result means that the installation failed.
QString installBuiltIn(const testsupport::CaseDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("ProfileDb"));
    if (!database::Database::installDbFileTo(QStringLiteral("ProfileDb"), path))
        return {};
    return path;
}
} // namespace

// Opening and reading a database that is already at the current version must be free of side
// effects, so the file is hashed before the store opens it and after the store is gone.
void tst_ProfileDatabase::builtInCopy()
{
    testsupport::CaseDir dir;
    const QString path = installBuiltIn(dir);
    QVERIFY(!path.isEmpty());
    QCOMPARE(schemaVersionOf(path), 21);
    const QByteArray before = fileHash(path);
    {
        // The store is confined to a block so that whatever it might write while closing happens
        // before the second hash. The second argument names its database connection, and the tests
        // use different names.
        ProfileDatabase store(QFileInfo(path), QStringLiteral("t1"));
        QCOMPARE(store.schemaState(), ProfileDatabase::SchemaState::Current);
        const auto profiles = store.getProfiles();
        QVERIFY(profiles.size() >= 8);
        for (const ProfileDescriptor &p : profiles) {
            // The checks in this loop hold for the installed database as delivered: its profiles
            // are read-only, sit in the Standard folder and have an outline of at least three
            // points.
            QCOMPARE(p.folderId(), ProfileDatabase::_standardFolderId);
            QVERIFY(p.readOnly());
            QVERIFY(p.getPointCount(TaperedPointSet::MAIN) >= 3);
        }
        // These four folders are the baseline that the folder and factory reset tests count from.
        QCOMPARE(store.getFolders().size(), 4);
    }
    // A current database is neither backed up nor changed.
    QCOMPARE(fileHash(path), before);
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("_bck")));
}

void tst_ProfileDatabase::storeAndLoad()
{
    testsupport::CaseDir dir;
    const QString path = installBuiltIn(dir);
    ProfileDatabase store(QFileInfo(path), QStringLiteral("t2"));
    const ProfileDescriptor original = taperedPluggable();
    QVERIFY(store.setProfile(original));
    compareProfiles(store.getProfile(original.id()), original);
    // Loading by name sends the quotes in the name through the lookup as well, not just through
    // the insert.
    compareProfiles(store.getProfile(original.getName()), original);

    // Rows for the pieces 0, 1 and 2 of a 2.5-piece profile, both point sets.
    const auto pieces = rows(path, QStringLiteral("SELECT DISTINCT piecenumber, pointset FROM PROFILESPOINTCOLLECTIONS "
                                                  "WHERE profile_id = '%1'").arg(original.id().toString()));
    // Three pieces times two point sets give six distinct pairs.
    QCOMPARE(pieces.size(), 6);

    // An unknown id is not reported as an error: the caller receives a descriptor with a null id
    // and no points, and has to test the id.
    const ProfileDescriptor unknown = store.getProfile(QUuid::createUuid());
    QVERIFY(unknown.id().isNull());
    QCOMPARE(unknown.getPointCount(TaperedPointSet::BOTH), 0);
    QVERIFY(!store.setProfile(ProfileDescriptor()));
}

// Saving under an existing id must replace the profile together with its dependent rows. The
// second version is smaller than the first, so rows that were merely overwritten would leave
// remains behind.
void tst_ProfileDatabase::saveTwiceReplaces()
{
    testsupport::CaseDir dir;
    const QString path = installBuiltIn(dir);
    ProfileDatabase store(QFileInfo(path), QStringLiteral("t3"));
    ProfileDescriptor p = taperedPluggable();
    QVERIFY(store.setProfile(p));
    // This type has one piece and no tapered outline. The profile shrinks from three pieces with
    // two point sets to a single set for piece 0.
    p.setType(ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    p.setPieces(1.0);
    QVERIFY(store.setProfile(p));
    const QString id = p.id().toString();
    QCOMPARE(rows(path, QStringLiteral("SELECT * FROM PROFILES WHERE profile_id = '%1'").arg(id)).size(), 1);
    // Looks for leftovers of the first version: points of the second point set, or of pieces 1 and
    // 2.
    QCOMPARE(rows(path, QStringLiteral("SELECT * FROM PROFILESPOINTCOLLECTIONS WHERE profile_id = '%1' AND "
                                       "(pointset = 1 OR piecenumber > 0)").arg(id)).size(), 0);
}

void tst_ProfileDatabase::failedSaveStoresNothing()
{
    testsupport::CaseDir dir;
    const QString path = installBuiltIn(dir);
    ProfileDatabase store(QFileInfo(path), QStringLiteral("t4"));
    ProfileDescriptor p = taperedPluggable();
    // The first version must be stored before the trigger exists, so that there is something for
    // the failed save to preserve.
    QVERIFY(store.setProfile(p));
    // A trigger makes the third point row fail: nothing of the new version may
    // remain, and the earlier version stays.
    QVERIFY(!rows(path, QStringLiteral("SELECT 1")).isEmpty());
    {
        // Fetches the store's own connection by the name given to its constructor. The handle and
        // the query are released at the end of the block, before the store saves again.
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("t4"));
        QSqlQuery query(db);
        // RAISE(ABORT) undoes the refused insert but keeps the surrounding transaction and its
        // earlier changes. The old version can therefore survive only if the store rolls the save
        // back.
        QVERIFY(query.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON PROFILESPOINTCOLLECTIONS "
                                          "WHEN NEW.pointnumber = 2 AND NEW.piecenumber = 1 "
                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    }
    p.setName(QStringLiteral("changed"));
    // One announcement covers one message, and an announced message that never arrives fails the
    // test. The three critical messages and the warning are thus an exact expectation; a change in
    // the store's logging has to be followed here.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(".*")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(".*")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(".*")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Saving profile.*failed")));
    QVERIFY(!store.setProfile(p));
    const ProfileDescriptor stored = store.getProfile(p.id());
    // The name is fixed in taperedPluggable, so a newly built profile can stand in for the stored
    // one here, even though its id differs.
    QCOMPARE(stored.getName(), taperedPluggable().getName());
    QCOMPARE(stored.getPointCount(TaperedPointSet::BOTH), taperedPluggable().getPointCount(TaperedPointSet::BOTH));
    // Piece 1 is the piece the trigger hit; its tapered set must still have the three points of
    // the first version.
    QCOMPARE(stored.getPointCollection(TaperedPointSet::TAPERED, 1).size(), 3);
}

// Removing by name affects every profile with that name, whichever folder holds it. Here one copy
// lies in My Profiles and the other in the recycle bin.
void tst_ProfileDatabase::removeByNameAndCascade()
{
    testsupport::CaseDir dir;
    const QString path = installBuiltIn(dir);
    ProfileDatabase store(QFileInfo(path), QStringLiteral("t5"));
    ProfileDescriptor a = taperedPluggable();
    ProfileDescriptor b = taperedPluggable();
    b.setId(QUuid::createUuid());
    b.setFolderId(ProfileDatabase::_trashFolderId);
    QVERIFY(store.setProfile(a));
    QVERIFY(store.setProfile(b));
    store.removeProfile(a.getName());
    QVERIFY(store.getProfile(a.id()).id().isNull());
    QVERIFY(store.getProfile(b.id()).id().isNull());
    // The point and bend rows are counted with plain SQL, because the store would not show rows
    // whose profile has gone.
    QCOMPARE(rows(path, QStringLiteral("SELECT * FROM PROFILESPOINTCOLLECTIONS WHERE profile_id IN ('%1', '%2')")
                            .arg(a.id().toString(), b.id().toString())).size(), 0);
    QCOMPARE(rows(path, QStringLiteral("SELECT * FROM PROFILESBENDSEQUENCES WHERE profile_id IN ('%1', '%2')")
                            .arg(a.id().toString(), b.id().toString())).size(), 0);
}

void tst_ProfileDatabase::folders()
{
    testsupport::CaseDir dir;
    const QString path = installBuiltIn(dir);
    ProfileDatabase store(QFileInfo(path), QStringLiteral("t6"));
    const QUuid a = QUuid::createUuid();
    // A null parent is stored as the root folder, as the query below confirms. The quote and the
    // path characters in the name have to come back unchanged.
    store.setFolder({a, QStringLiteral("it's ../x"), QUuid()});
    const auto stored = rows(path, QStringLiteral("SELECT * FROM FOLDERS WHERE id = '%1'").arg(a.toString()));
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().value(QStringLiteral("name")).toString(), QStringLiteral("it's ../x"));
    QCOMPARE(QUuid(stored.first().value(QStringLiteral("parentfolder_id")).toString()), ProfileDatabase::_rootFolderId);
    const QUuid b = QUuid::createUuid();
    // The list names the child before its parent, and it contains a folder that already exists, so
    // one call has to insert as well as update.
    store.setFolders({{b, QStringLiteral("B"), a}, {a, QStringLiteral("A"), QUuid()}});
    // The four installed folders plus these two make six. A seventh would mean that the existing
    // folder had been added again instead of updated.
    QCOMPARE(store.getFolders().size(), 6);
    // The parent comes before its child in the list, and still both have to be gone afterwards.
    store.removeFolders({a, b});
    QCOMPARE(store.getFolders().size(), 4);
    QCOMPARE(store.rootFolderName(), QStringLiteral("FOLDERROOT"));
    QCOMPARE(store.trashFolderName(), QStringLiteral("Recycle bin"));
}

// Constructing the store is enough to bring an old file up to date. The test follows one profile
// through the steps from 13 to 21, then inspects the files and columns left behind.
void tst_ProfileDatabase::migrateFrom13()
{
    testsupport::CaseDir dir;
    const QString path = dir.filePath(QStringLiteral("ProfileDb"));
    QVERIFY(buildFixture(path, 13));
    {
        ProfileDatabase store(QFileInfo(path), QStringLiteral("m13"));
        QCOMPARE(store.schemaState(), ProfileDatabase::SchemaState::Current);
        const ProfileDescriptor p = store.getProfile(QUuid(QStringLiteral("{11111111-2222-3333-4444-555555555555}")));
        QCOMPARE(p.getName(), QStringLiteral("Old angle"));
        QCOMPARE(p.getLength(), 1234.5);
        QCOMPARE(p.pieces(), 1.0);
        QCOMPARE(p.getPointCount(TaperedPointSet::MAIN), 3);
        const auto bends = p.getBendsInPointOrder(0);
        QCOMPARE(bends.size(), 1);
        QCOMPARE(bends.first().getBackgauge(), Backgauge(37.5, 37.5));
        QCOMPARE(bends.first().getInstruction(), Instruction::TURN);
        QCOMPARE(bends.first().sideStop(), SideStop::NONE);
        QCOMPARE(bends.first().hemPointIndex(), -1);
    }
    QCOMPARE(schemaVersionOf(path), 21);
    // A successful migration keeps one copy for each version it left behind: eight files, from
    // _v13 to _v20.
    for (int v = 13; v <= 20; ++v)
        QVERIFY2(QFileInfo::exists(path + QStringLiteral("_v%1").arg(v)), qPrintable(QString::number(v)));
    // The copy must hold the state of the version it is named after. Its existence was checked
    // first because SQLite would create a missing file when opening it.
    QCOMPARE(schemaVersionOf(path + QStringLiteral("_v17")), 17);
    // The _bck file is expected after a failed step, as failedStepKeepsProfiles shows, and not
    // after a migration that went through.
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("_bck")));

    // The added columns follow the old ones in the order the writer relies on.
    const QSqlRecord columns = rows(path, QStringLiteral("SELECT * FROM PROFILES")).first();
    // With 29 columns the indexes run from 0 to 28, so the two names checked below belong to the
    // group at the very end.
    QCOMPARE(columns.count(), 29);
    QCOMPARE(columns.fieldName(26), QStringLiteral("precutaligment"));
    QCOMPARE(columns.fieldName(28), QStringLiteral("precutfixedfromprofile"));
    const auto points = rows(path, QStringLiteral("SELECT piecenumber, pointset FROM PROFILESPOINTCOLLECTIONS"));
    // The three points of the old profile gain a piece number and a point set, and both must be 0
    // so that they load as the main outline of the first piece.
    QCOMPARE(points.size(), 3);
    for (const QSqlRecord &r : points)
        QVERIFY(r.value(0).toInt() == 0 && r.value(1).toInt() == 0);
}

void tst_ProfileDatabase::refusedVersions_data()
{
    // Version 13 can be migrated and 21 is current, so 12 and 22 are the nearest versions outside
    // the accepted range on either side.
    QTest::addColumn<int>("version");
    QTest::addRow("12") << 12;
    QTest::addRow("22") << 22;
}

void tst_ProfileDatabase::refusedVersions()
{
    QFETCH(int, version);
    testsupport::CaseDir dir;
    const QString path = dir.filePath(QStringLiteral("ProfileDb"));
    QVERIFY(buildFixture(path, version));
    // The hash is taken after the fixture is complete and before the store first touches the file.
    const QByteArray before = fileHash(path);
    for (int i = 0; i < 4; ++i)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(".*")));
    {
        ProfileDatabase store(QFileInfo(path), QStringLiteral("r"));
        QCOMPARE(store.schemaState(), ProfileDatabase::SchemaState::Refused);
        // A refused store serves nothing and writes nothing, though the file
        // holds profiles and folders.
        verifyServesAndWritesNothing(store);
    }
    QCOMPARE(fileHash(path), before);
    // The directory must contain the database alone: refusing a version happens without making a
    // copy first.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("ProfileDb")});
    // The refusal asked the application to quit; take that request back.
    QCoreApplication::removePostedEvents(QCoreApplication::instance());
}

// A migration can break off halfway, with the steps up to version 18 done. The test checks the
// state that is reported, the copy that is kept and the data in the live file.
void tst_ProfileDatabase::failedStepKeepsProfiles()
{
    // A column of step 18->19 that already exists makes that step fail.
    testsupport::CaseDir dir;
    const QString path = dir.filePath(QStringLiteral("ProfileDb"));
    QVERIFY(buildFixture(path, 13, {QStringLiteral("ALTER TABLE PROFILES ADD precutaligment INTEGER")}));
    // Messages are matched against the announcements in the order these were made. The three open
    // patterns therefore take the first three critical messages and leave the later ones to the
    // specific texts.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(".*")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(".*")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(".*")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("Adding column precutaligment.*FAILED")));
    // A plain string, unlike a pattern, is compared with the whole message, so this text must
    // agree with the store's wording to the letter.
    QTest::ignoreMessage(QtCriticalMsg,
                         "Updating Profile database schema to version 19 failed. Couldn't add column 'precutalignment'.");
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("stopped at version 18")));
    ProfileDatabase store(QFileInfo(path), QStringLiteral("f"));
    QCOMPARE(store.schemaState(), ProfileDatabase::SchemaState::MigrationFailed);
    QVERIFY(QFileInfo::exists(path + QStringLiteral("_bck")));
    // The copy dates from just before the step that failed, the one from 18 to 19.
    QCOMPARE(schemaVersionOf(path + QStringLiteral("_bck")), 18);
    // The operator's profile is still in the live file, and the store, half
    // migrated, neither serves nor changes it.
    const QByteArray before = fileHash(path);
    verifyServesAndWritesNothing(store);
    QCOMPARE(fileHash(path), before);
    // The name is read with plain SQL because the store refuses to deliver it in this state.
    const QList<QSqlRecord> names = rows(path, QStringLiteral("SELECT profilename FROM PROFILES WHERE profile_id = "
                                                              "'{11111111-2222-3333-4444-555555555555}'"));
    QCOMPARE(names.size(), 1);
    QCOMPARE(names.first().value(0).toString(), QStringLiteral("Old angle"));
}

void tst_ProfileDatabase::corruptFile()
{
    testsupport::CaseDir dir;
    const QString path = dir.filePath(QStringLiteral("ProfileDb"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // These bytes lack the header of an SQLite file. SQLite may notice that only when the
        // first statement runs, so a successful open alone proves nothing about the file.
        file.write(QByteArray(4096, 'x'));
    }
    const QByteArray before = fileHash(path);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(".*")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(".*")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(".*")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(".*")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(".*")));
    ProfileDatabase store(QFileInfo(path), QStringLiteral("c"));
    // The test leaves open which of the other states is reported; what matters is that the file is
    // not taken for a usable one and stays as it was.
    QVERIFY(store.schemaState() != ProfileDatabase::SchemaState::Current);
    QVERIFY(store.getProfiles().isEmpty());
    QCOMPARE(fileHash(path), before);
}

void tst_ProfileDatabase::standardProfiles()
{
    testsupport::CaseDir dir;
    // The store made without arguments further down works in this directory, so the setting must
    // be in place before it is constructed.
    PavrikSettings().setDatabaseDirectory(dir.path());
    const QString path = installBuiltIn(dir);
    QString replacedName;
    QUuid replacedId;
    QList<ProfileDescriptor> rewritten;
    {
        // This store prepares the file and is closed at the end of the block, before the
        // application's store opens the same file.
        ProfileDatabase store(QFileInfo(path), QStringLiteral("s"));
        auto profiles = store.getProfiles();
        QVERIFY(profiles.size() >= 2);
        rewritten = {profiles.at(0), profiles.at(1)};
        // One standard profile of another version, one removed, one copy in
        // My Profiles that must not count.
        ProfileDescriptor old = profiles.at(0);
        // The built-in profile has version 4.3, as checked below, so 9.9 marks this one as
        // different. The new id makes it possible to see later that this very profile was removed
        // and not just edited.
        old.setAppVersion(QStringLiteral("9.9"));
        old.setId(QUuid::createUuid());
        store.removeProfile(profiles.at(0).id());
        QVERIFY(store.setProfile(old));
        replacedName = old.getName();
        replacedId = old.id();
        store.removeProfile(profiles.at(1).id());
        // The copy carries the name of the profile that was just removed. If the check looked at
        // names without regard to the folder, it would miss that the standard one is absent.
        ProfileDescriptor mine = profiles.at(1);
        mine.setId(QUuid::createUuid());
        mine.setFolderId(ProfileDatabase::_myProfilesFolderId);
        QVERIFY(store.setProfile(mine));
    }
    // The application's store checks the Standard folder against the built-in copy.
    ProfileDatabase store;
    const auto standard = ProfileDatabase::standardProfiles(store.getProfiles());
    QCOMPARE(standard.size(), 8);
    // The result is looked up by profile name, so the name noted before the change finds the
    // restored profile.
    QCOMPARE(standard.value(replacedName).getAppVersion(), QStringLiteral("4.3"));
    QVERIFY(store.getProfile(replacedId).id().isNull());
    // The preparation leaves seven standard profiles and the copy in My Profiles. The check adds
    // the missing one and swaps the outdated one, which gives eight plus one.
    QCOMPARE(store.getProfiles().size(), 9);
    QVERIFY(!QFileInfo::exists(QDir::tempPath() + QStringLiteral("/CheckProfileDb")));
    // The replaced and the added profile are written whole, not only their
    // names and versions.
    for (const ProfileDescriptor &builtIn : qAsConst(rewritten)) {
        const ProfileDescriptor now = standard.value(builtIn.getName());
        QVERIFY(builtIn.getPointCount(TaperedPointSet::MAIN) >= 3);
        // A replaced or added profile whose point or bend rows had been left out would have a
        // count of zero here.
        QCOMPARE(now.getPointCount(TaperedPointSet::MAIN), builtIn.getPointCount(TaperedPointSet::MAIN));
        QCOMPARE(now.getBendCount(), builtIn.getBendCount());
    }
}

// A reset must discard both the user's profiles and the user's folders, leave the store usable at
// once, and last beyond the current connection.
void tst_ProfileDatabase::factoryResetRestoresBuiltIn()
{
    testsupport::CaseDir dir;
    PavrikSettings().setDatabaseDirectory(dir.path());
    // The directory is still empty at this point, so the constructor itself has to install the
    // built-in database.
    ProfileDatabase store;
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("ProfileDb"))));
    QCOMPARE(store.getProfiles().size(), 8);
    QVERIFY(store.setProfile(taperedPluggable()));
    store.setFolder({QUuid::createUuid(), QStringLiteral("F"), QUuid()});
    store.factoryReset();
    QCOMPARE(store.schemaState(), ProfileDatabase::SchemaState::Current);
    QCOMPARE(store.getProfiles().size(), 8);
    QCOMPARE(store.getFolders().size(), 4);
    // Reopening shows that the restored state is in the file and not just in the running store.
    store.closeConnection();
    store.openConnection();
    QCOMPARE(store.getFolders().size(), 4);
}

// This main function creates a QCoreApplication without a GUI, the same object whose posted events
// refusedVersions clears.
QTEST_GUILESS_MAIN(tst_ProfileDatabase)
#include "tst_profiledatabase.moc"
