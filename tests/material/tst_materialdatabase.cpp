/*
 * Runs the SQLite material store against real database files, with a new folder for each test. The
 * settings must point to that folder before a MaterialDatabase is constructed, because the
 * constructed store works on the file found there: it puts the built-in database in place,
 * migrates an older file or refuses a newer one. Fixture prepares old files and inspects the
 * results through a connection of its own, and file hashes show whether a file was left unchanged
 * or backed up exactly. Most expected counts start from the 32 built-in materials.
 */
#include "material/materialdatabase.h"

#include "core/pavriksettings.h"
#include "testsupport/testenvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

namespace {

// Runs statements on a database file under a connection of its own, so the
// tests can build older databases and look at what the store wrote.
class Fixture
{
public:
    // The connection name is fixed, so only one Fixture may exist at a time; adding a second
    // connection under the same name would replace the first. The local handle ends with the
    // constructor and does not keep the connection in use.
    explicit Fixture(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
    }
    // Qt wants no handle or query to be alive when a connection is removed. The temporary handle
    // used for closing is gone by the next statement, and the queries in run and value are local
    // to those methods.
    ~Fixture()
    {
        QSqlDatabase::database(QStringLiteral("fixture")).close();
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    }
    bool run(const QString &statement)
    {
        QSqlQuery query(QSqlDatabase::database(QStringLiteral("fixture")));
        const bool ok = query.exec(statement);
        if (!ok)
            qWarning() << statement;
        return ok;
    }
    // Returns the first column of the first row. A failed statement or an empty result gives an
    // invalid QVariant, which toInt() turns into 0.
    QVariant value(const QString &statement)
    {
        QSqlQuery query(QSqlDatabase::database(QStringLiteral("fixture")));
        if (!query.exec(statement) || !query.next())
            return QVariant();
        return query.value(0);
    }
};

// Two equal hashes mean that the files have the same bytes. A file that cannot be opened gives an
// empty array instead of a hash.
QByteArray digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The type id is left null on purpose: the store assigns one on saving. Only range 2 is set, to
// 1.75, so that a test can recognise it after reading back.
Material userMaterial(const QString &name, const QString &type, double thickness)
{
    Material m;
    m.setName(name);
    m.setType(QUuid(), type, 3.5);
    m.setThickness(thickness);
    m.setSpringBackRange(2, 1.75);
    return m;
}

} // namespace

class tst_MaterialDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void freshFolderGetsTheBuiltInDatabase();
    void saveReadAndDelete();
    void refusesInvalidMaterials_data();
    void refusesInvalidMaterials();
    void existingTypeIsUpdatedNeverReplaced();
    void builtInNameIsStoredEmpty();
    void newTypesAndUnusedTypes();
    void listingMatchesReadsById();
    void emptyFileGetsTablesAndVersion();
    void migratesVersion9();
    void migratesVersion10();
    void refusesNewerDatabase();
    void factoryReset();

private:
    // Needs _dir, so it may only be called between init and cleanup.
    QString dbPath() const { return _dir->filePath(QStringLiteral("database/MaterialDb")); }
    QScopedPointer<testsupport::CaseDir> _dir;
};

void tst_MaterialDatabase::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_MaterialDatabase::init()
{
    // A new folder for every test and data row, so no database is carried over from the one
    // before.
    _dir.reset(new testsupport::CaseDir);
    // This only names the database folder. Tests that place a file there before constructing the
    // store have to create the folder first.
    PavrikSettings().setDatabaseDirectory(_dir->filePath(QStringLiteral("database")));
}

void tst_MaterialDatabase::cleanup()
{
    _dir.reset();
}

// The built-in materials cannot be deleted and have empty names; a name to show, such as "Steel
// 0.63", is made from the type and the thickness.
void tst_MaterialDatabase::freshFolderGetsTheBuiltInDatabase()
{
    {
        MaterialDatabase db;
        const QList<Material> materials = db.materials();
        QCOMPARE(materials.size(), 32);
        QSet<QUuid> types;
        int favourites = 0;
        for (const Material &m : materials) {
            types.insert(m.type().id);
            favourites += m.favorite() ? 1 : 0;
            QVERIFY(!m.deletable());
            QVERIFY(m.name().isEmpty());
            QCOMPARE(m.eModule(), 1.0);
            QCOMPARE(m.springBackRanges(), QVector<double>(7, 0.0));
        }
        QCOMPARE(types.size(), 5);
        QCOMPARE(favourites, 15);

        Material steel;
        QVERIFY(db.material(DEFAULT_MATERIAL_ID, steel));
        QCOMPARE(steel.thickness(), 0.63);
        QCOMPARE(steel.type().id, DEFAULT_MATERIALTYPE_ID);
        QCOMPARE(steel.type().name, QStringLiteral("Steel"));
        QCOMPARE(steel.type().springBackBase, 6.0);
        QCOMPARE(int(steel.color()), 0);
        QVERIFY(steel.favorite());
        QCOMPARE(Material::createName(steel.type().name, steel.thickness()), QStringLiteral("Steel 0.63"));
    }
    Fixture fixture(dbPath());
    // The store's version number is kept in SQLite's schema_version, while user_version stays at
    // 0. SQLite itself changes schema_version whenever the table structure changes, so it has to
    // be set after such changes.
    QCOMPARE(fixture.value(QStringLiteral("PRAGMA schema_version")).toInt(), 11);
    QCOMPARE(fixture.value(QStringLiteral("PRAGMA user_version")).toInt(), 0);
}

void tst_MaterialDatabase::saveReadAndDelete()
{
    MaterialDatabase db;
    // Quotes, a semicolon and a comment mark in the names must come back unchanged, which shows
    // that they are stored as text and do not become part of a statement.
    const Material written = userMaterial(QStringLiteral("O'Neil's \"Blech\"; DROP TABLE MATERIALS; --"),
                                          QStringLiteral("Kupfer'"), 1.2);
    QVERIFY(db.setMaterial(written));

    Material read;
    QVERIFY(db.material(written.id(), read));
    QCOMPARE(read.name(), written.name());
    QCOMPARE(read.type().name, QStringLiteral("Kupfer'"));
    QVERIFY(!read.type().id.isNull());
    QCOMPARE(read.thickness(), 1.2);
    QCOMPARE(read.springBackRanges().at(2), 1.75);
    QVERIFY(read.deletable());

    Material byName;
    QVERIFY(db.material(written.name(), byName));
    QCOMPARE(byName.id(), written.id());
    // An empty name finds nothing, although the 32 built-in materials are stored with empty names.
    QVERIFY(!db.material(QString(), byName));
    QVERIFY(!db.material(QStringLiteral("nobody"), byName));
    QCOMPARE(db.materials().size(), 33);

    // Removing a built-in material has no effect; it can still be read afterwards.
    db.removeMaterial(DEFAULT_MATERIAL_ID);
    QVERIFY(db.material(DEFAULT_MATERIAL_ID, read));
    db.removeMaterial(written.id());
    // Given a name beforehand, so the check below can show that a failed read leaves the output
    // object as it was.
    Material untouched;
    untouched.setName(QStringLiteral("keep"));
    QVERIFY(!db.material(written.id(), untouched));
    QCOMPARE(untouched.name(), QStringLiteral("keep"));
    db.removeMaterial(QUuid::createUuid());
    QCOMPARE(db.materials().size(), 32);
}

void tst_MaterialDatabase::refusesInvalidMaterials_data()
{
    QTest::addColumn<double>("thickness");
    QTest::addColumn<QString>("type");
    QTest::addRow("thickness 0") << 0.0 << "T";
    QTest::addRow("negative thickness") << -1.0 << "T";
    QTest::addRow("no type name") << 1.0 << "";
}

void tst_MaterialDatabase::refusesInvalidMaterials()
{
    QFETCH(double, thickness);
    QFETCH(QString, type);
    MaterialDatabase db;
    // Taken after the store is constructed, when the database file exists. The hash must be the
    // same after the refused save, so nothing may have been written.
    const QByteArray before = digest(dbPath());
    QVERIFY(!db.setMaterial(userMaterial(QStringLiteral("x"), type, thickness)));
    QCOMPARE(digest(dbPath()), before);
}

void tst_MaterialDatabase::existingTypeIsUpdatedNeverReplaced()
{
    MaterialDatabase db;
    Material m = userMaterial(QStringLiteral("mine"), QStringLiteral("Renamed"), 0.9);
    m.setType(DEFAULT_MATERIALTYPE_ID, QStringLiteral("Renamed"), 9.0);
    QVERIFY(db.setMaterial(m));
    QCOMPARE(db.materials().size(), 33); // no Steel material lost to a cascade
    Material steel;
    QVERIFY(db.material(DEFAULT_MATERIAL_ID, steel));
    QCOMPARE(steel.type().name, QStringLiteral("Steel"));
    QCOMPARE(steel.type().springBackBase, 9.0);
}

// A name given to a built-in material is dropped on saving, while other changes such as the
// favourite flag are kept. A lookup by the generated name therefore finds nothing.
void tst_MaterialDatabase::builtInNameIsStoredEmpty()
{
    MaterialDatabase db;
    Material steel;
    QVERIFY(db.material(DEFAULT_MATERIAL_ID, steel));
    steel.setName(QStringLiteral("Steel 0.63"));
    steel.setFavorite(false);
    QVERIFY(db.setMaterial(steel));
    Material read;
    QVERIFY(db.material(DEFAULT_MATERIAL_ID, read));
    QVERIFY(read.name().isEmpty());
    QVERIFY(!read.favorite());
    QVERIFY(!db.material(QStringLiteral("Steel 0.63"), read));
}

// Types are told apart by id, not by name. Both materials arrive with a null type id, so each gets
// a type row of its own although both say "Brass".
void tst_MaterialDatabase::newTypesAndUnusedTypes()
{
    MaterialDatabase db;
    const Material a = userMaterial(QStringLiteral("a"), QStringLiteral("Brass"), 1.0);
    const Material b = userMaterial(QStringLiteral("b"), QStringLiteral("Brass"), 2.0);
    QVERIFY(db.setMaterial(a));
    QVERIFY(db.setMaterial(b));
    Material ra;
    Material rb;
    QVERIFY(db.material(a.id(), ra));
    QVERIFY(db.material(b.id(), rb));
    QVERIFY(ra.type().id != rb.type().id); // two rows of the same name

    db.removeMaterial(a.id());
    Fixture fixture(dbPath());
    const QString count = QStringLiteral("SELECT COUNT(*) FROM MATERIALTYPES WHERE materialtypename = 'Brass'");
    QCOMPARE(fixture.value(count).toInt(), 2); // kept until the next save
    // Saves the copy that was read back, which carries the type id assigned by the store. That
    // reuses its row, and the save clears the type left unused by the removal, so the count goes
    // from 2 to 1.
    QVERIFY(db.setMaterial(rb));
    QCOMPARE(fixture.value(count).toInt(), 1);
}

// The whole list, read at once, is what reading each stored id gives, in
// the order of the stored ids, leaving out what a read by id refuses: a
// material without its springback row or with an unknown type.
void tst_MaterialDatabase::listingMatchesReadsById()
{
    MaterialDatabase db;
    QVERIFY(db.setMaterial(userMaterial(QStringLiteral("user's"), QStringLiteral("Brass"), 1.5)));
    Material coloured = userMaterial(QStringLiteral("coloured"), QStringLiteral("Steel"), 2.0);
    coloured.setColor(Material::intToColor(2));
    coloured.setFavorite(true);
    QVERIFY(db.setMaterial(coloured));
    {
        Fixture fixture(dbPath());
        // This row has a known type but no springback row. The values are given by position, so
        // they must match the number and order of the columns in the current table.
        QVERIFY(fixture.run(QStringLiteral("INSERT INTO MATERIALS VALUES ('%1', 'no ranges', '%2', 1, 1, 0, 0, 1)")
                                .arg(QUuid::createUuid().toString(), DEFAULT_MATERIALTYPE_ID.toString())));
        // The opposite case: this material gets a springback row below, but its type id is in no
        // type row. Each row thus has just one reason to be left out.
        const QString orphan = QUuid::createUuid().toString();
        QVERIFY(fixture.run(QStringLiteral("INSERT INTO MATERIALS VALUES ('%1', 'no type', '%2', 1, 1, 0, 0, 1)")
                                .arg(orphan, QUuid::createUuid().toString())));
        QVERIFY(fixture.run(
            QStringLiteral("INSERT INTO MATERIALSPRINGBACKRANGES VALUES ('%1', 0, 0, 0, 0, 0, 0, 0)").arg(orphan)));
    }

    QList<Material> expected;
    {
        // A separate connection, since the store keeps its own. It and the query are local to this
        // block and so are gone before removeDatabase is called below.
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ids"));
        connection.setDatabaseName(dbPath());
        QVERIFY(connection.open());
        // There is no ORDER BY, so the ids come in whatever order SQLite returns them, and the
        // listing is held to that same order.
        QSqlQuery ids(QStringLiteral("SELECT DISTINCT materialid FROM MATERIALS"), connection);
        while (ids.next()) {
            Material m;
            if (db.material(QUuid(ids.value(0).toString()), m))
                expected.append(m);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("ids"));
    // The 32 built-in materials plus the two saved through the store; the two rows inserted by
    // hand are refused.
    QCOMPARE(expected.size(), 34);

    const QList<Material> listed = db.materials();
    // Comparing the sizes first keeps both at() calls in the loop within range.
    QCOMPARE(listed.size(), expected.size());
    for (int i = 0; i < listed.size(); ++i) {
        const Material &got = listed.at(i);
        const Material &want = expected.at(i);
        QCOMPARE(got.id(), want.id());
        QCOMPARE(got.name(), want.name());
        QCOMPARE(got.thickness(), want.thickness());
        QCOMPARE(got.eModule(), want.eModule());
        QCOMPARE(int(got.color()), int(want.color()));
        QCOMPARE(got.favorite(), want.favorite());
        QCOMPARE(got.deletable(), want.deletable());
        QCOMPARE(got.type().id, want.type().id);
        QCOMPARE(got.type().name, want.type().name);
        QCOMPARE(got.type().springBackBase, want.type().springBackBase);
        QCOMPARE(got.springBackRanges(), want.springBackRanges());
    }
}

// SQLite accepts a file of zero bytes as a valid, empty database, so opening it would raise no
// error. The test checks that the store ends up with materials, takes a save and has version 11.
void tst_MaterialDatabase::emptyFileGetsTablesAndVersion()
{
    QVERIFY(QDir().mkpath(QFileInfo(dbPath()).path()));
    QFile empty(dbPath());
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    {
        // An empty file (what a full disk leaves) is no store: the built-in
        // copy takes its place.
        MaterialDatabase db;
        QVERIFY(!db.materials().isEmpty());
        QVERIFY(db.setMaterial(userMaterial(QStringLiteral("first"), QStringLiteral("T"), 1.0)));
    }
    Fixture fixture(dbPath());
    QCOMPARE(fixture.value(QStringLiteral("PRAGMA schema_version")).toInt(), 11);
}

// In version 9 the tables are keyed by name and have no ids. The file is taken through version 10
// to 11, leaving an exact copy of the original as "_beforeV10" and a "_v10" file beside the
// database.
void tst_MaterialDatabase::migratesVersion9()
{
    QVERIFY(QDir().mkpath(QFileInfo(dbPath()).path()));
    {
        Fixture fixture(dbPath());
        QVERIFY(fixture.run(QStringLiteral("CREATE TABLE MATERIALTYPES (materialtypename TEXT NOT NULL, "
                                           "materialtypespringbackbase DOUBLE, PRIMARY KEY (materialtypename))")));
        QVERIFY(fixture.run(QStringLiteral("CREATE TABLE MATERIALS (materialname TEXT NOT NULL, materialtype TEXT, "
                                           "materialthickness DOUBLE, materialemodule DOUBLE, materialcolor INTEGER, "
                                           "materialfavourite BOOL, PRIMARY KEY (materialname))")));
        QVERIFY(fixture.run(QStringLiteral("CREATE TABLE MATERIALSPRINGBACKRANGES (materialname TEXT NOT NULL, "
                                           "materialsprange0 DOUBLE, materialsprange1 DOUBLE, materialsprange2 DOUBLE, "
                                           "materialsprange3 DOUBLE, materialsprange4 DOUBLE, materialsprange5 DOUBLE, "
                                           "materialsprange6 DOUBLE, PRIMARY KEY (materialname))")));
        QVERIFY(fixture.run(QStringLiteral("INSERT INTO MATERIALTYPES VALUES ('Messing', 2.5), ('MaterialTypeUnknown1', 1)")));
        // One row for each outcome: "Messing 1" is complete, "Orphan" has neither a type row nor a
        // springback row, and "MaterialUnknown7" is dropped although its other rows exist.
        QVERIFY(fixture.run(QStringLiteral("INSERT INTO MATERIALS VALUES ('Messing 1', 'Messing', 1.0, 2.0, 4, 1), "
                                           "('Orphan', 'Gone', 2.0, 1.0, 3, 0), ('MaterialUnknown7', 'Messing', 1, 1, 0, 0)")));
        QVERIFY(fixture.run(QStringLiteral("INSERT INTO MATERIALSPRINGBACKRANGES VALUES "
                                           "('Messing 1', 1, 2, 3, 4, 5, 6, 7), ('MaterialUnknown7', 9, 9, 9, 9, 9, 9, 9)")));
        // Must come last, because each CREATE TABLE above changes schema_version by itself.
        QVERIFY(fixture.run(QStringLiteral("PRAGMA schema_version = 9")));
    }
    // Taken once the Fixture has closed its connection, so the hash covers the finished file.
    const QByteArray original = digest(dbPath());
    {
        MaterialDatabase db;
        const QList<Material> materials = db.materials();
        QCOMPARE(materials.size(), 1); // "Orphan" has no springback row, "MaterialUnknown7" is dropped
        const Material m = materials.first();
        QCOMPARE(m.name(), QStringLiteral("Messing 1"));
        QCOMPARE(m.type().name, QStringLiteral("Messing"));
        QCOMPARE(m.type().springBackBase, 2.5);
        QCOMPARE(m.eModule(), 2.0);
        // The colour 4 stored in the old file is not carried over; the material reads as colour 0.
        // Migrated materials also count as not deletable.
        QCOMPARE(int(m.color()), 0);
        QVERIFY(m.favorite());
        QVERIFY(!m.deletable());
        QCOMPARE(m.springBackRanges(), (QVector<double>{1, 2, 3, 4, 5, 6, 7}));
    }
    QCOMPARE(digest(dbPath() + QStringLiteral("_beforeV10")), original);
    QVERIFY(QFile::exists(dbPath() + QStringLiteral("_v10")));
    Fixture fixture(dbPath());
    QCOMPARE(fixture.value(QStringLiteral("PRAGMA schema_version")).toInt(), 11);
    // "Orphan" is still in the table, which makes two rows, but the listing above leaves it out
    // because it has no springback row.
    QCOMPARE(fixture.value(QStringLiteral("SELECT COUNT(*) FROM MATERIALS")).toInt(), 2);
    // No table ending in "old" may remain. In LIKE the underscore stands for any single character,
    // so the pattern is a little wider than "_old".
    QCOMPARE(fixture.value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE '%_old'")).toInt(), 0);
}

// Version 10 already has ids, so one step is enough: ids, names and colours are kept, the exact
// copy is named "_v10", and no "_beforeV10" file appears.
void tst_MaterialDatabase::migratesVersion10()
{
    QVERIFY(QDir().mkpath(QFileInfo(dbPath()).path()));
    const QUuid type = QUuid::createUuid();
    const QUuid id = QUuid::createUuid();
    {
        Fixture fixture(dbPath());
        QVERIFY(fixture.run(QStringLiteral("CREATE TABLE MATERIALTYPES (materialtypeid TEXT NOT NULL, materialtypename TEXT NOT NULL, "
                                           "materialtypespringbackbase DOUBLE, PRIMARY KEY (materialtypeid))")));
        QVERIFY(fixture.run(QStringLiteral("CREATE TABLE MATERIALS (materialid TEXT NOT NULL, materialname TEXT NOT NULL, "
                                           "materialtype TEXT, materialthickness DOUBLE, materialemodule DOUBLE, "
                                           "materialcolor INTEGER, materialfavourite BOOL, PRIMARY KEY (materialid))")));
        QVERIFY(fixture.run(QStringLiteral("CREATE TABLE MATERIALSPRINGBACKRANGES (materialid TEXT NOT NULL, "
                                           "materialsprange0 DOUBLE, materialsprange1 DOUBLE, materialsprange2 DOUBLE, "
                                           "materialsprange3 DOUBLE, materialsprange4 DOUBLE, materialsprange5 DOUBLE, "
                                           "materialsprange6 DOUBLE, PRIMARY KEY (materialid))")));
        const QString t = type.toString(QUuid::WithBraces);
        const QString m = id.toString(QUuid::WithBraces);
        QVERIFY(fixture.run(QStringLiteral("INSERT INTO MATERIALTYPES VALUES ('%1', 'Titan', 5.5)").arg(t)));
        QVERIFY(fixture.run(QStringLiteral("INSERT INTO MATERIALS VALUES ('%1', 'Ti', '%2', 0.7, 1.5, 6, 1)").arg(m, t)));
        // Only the last range differs from the others, so the check for 2.0 would notice shifted
        // columns.
        QVERIFY(fixture.run(QStringLiteral("INSERT INTO MATERIALSPRINGBACKRANGES VALUES ('%1', 1, 1, 1, 1, 1, 1, 2)").arg(m)));
        QVERIFY(fixture.run(QStringLiteral("PRAGMA schema_version = 10")));
    }
    const QByteArray original = digest(dbPath());
    {
        MaterialDatabase db;
        Material m;
        QVERIFY(db.material(id, m));
        QCOMPARE(m.type().id, type);
        QCOMPARE(m.name(), QStringLiteral("Ti"));
        QCOMPARE(int(m.color()), 6);
        QVERIFY(!m.deletable());
        QCOMPARE(m.springBackRanges().last(), 2.0);
    }
    QCOMPARE(digest(dbPath() + QStringLiteral("_v10")), original);
    QVERIFY(!QFile::exists(dbPath() + QStringLiteral("_beforeV10")));
    Fixture fixture(dbPath());
    QCOMPARE(fixture.value(QStringLiteral("PRAGMA schema_version")).toInt(), 11);
}

void tst_MaterialDatabase::refusesNewerDatabase()
{
    { MaterialDatabase db; }
    {
        Fixture fixture(dbPath());
        QVERIFY(fixture.run(QStringLiteral("PRAGMA schema_version = 12")));
    }
    const QByteArray before = digest(dbPath());
    // Qt Test fails the test if one of these announced messages does not arrive, so they are
    // required and not merely silenced.
    QTest::ignoreMessage(QtCriticalMsg, "Schema version of materials database is higher than supported version!");
    QTest::ignoreMessage(QtCriticalMsg, "Current: 12");
    QTest::ignoreMessage(QtCriticalMsg, "Supported: 11");
    QTest::ignoreMessage(QtCriticalMsg, "The current version of Pavrik is not suitable to run with this database!");
    {
        MaterialDatabase db;
        // The quit is queued: it ends the first event loop that runs.
        QEventLoop loop;
        // A guard against hanging: if no quit arrives within five seconds the loop ends with 1 and
        // the comparison fails, whereas the quit ends it with 0.
        QTimer::singleShot(5000, &loop, [&loop]() { loop.exit(1); });
        QCOMPARE(loop.exec(), 0);
    }
    // A refused database must keep every byte, and no "_bck" copy may be made of it.
    QCOMPARE(digest(dbPath()), before);
    QVERIFY(!QFile::exists(dbPath() + QStringLiteral("_bck")));
}

// The reset takes effect on the store already in use, bringing 33 materials back to 32. Closing
// and opening the connection again shows that the count also holds for the file on disk.
void tst_MaterialDatabase::factoryReset()
{
    MaterialDatabase db;
    QVERIFY(db.setMaterial(userMaterial(QStringLiteral("gone"), QStringLiteral("T"), 1.0)));
    QCOMPARE(db.materials().size(), 33);
    db.factoryReset();
    QCOMPARE(db.materials().size(), 32);
    db.closeConnection();
    db.openConnection();
    QCOMPARE(db.materials().size(), 32);
}

QTEST_GUILESS_MAIN(tst_MaterialDatabase)
#include "tst_materialdatabase.moc"
