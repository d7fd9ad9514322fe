/*
 * Checks what MaterialProvider keeps in its cache, which objects it hands out and what reaches the
 * storage behind it. MemoryStorage takes the storage's part and lies open to the test: its list of
 * materials can be set and read, its counters tell how many writes, removes and resets arrived,
 * and it can be told to refuse writes. Before each case init() sets up a fresh storage with the
 * same four materials, which the cases address by position. Materials are put into the storage
 * before the provider is constructed over it.
 */
#include "material/materialprovider.h"

#include "memorymaterialstorage.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

using testsupport::MemoryStorage;

namespace {

// A thickness of 0.0 makes a material the provider treats as invalid. Each call draws a new type
// id, so two materials called Steel share the name of their type but not its id.
Material make(const QString &name, const QString &type, double thickness, bool favourite = false,
              bool deletable = true, double base = 0.0)
{
    Material m;
    m.setName(name);
    m.setType(QUuid::createUuid(), type, base);
    m.setThickness(thickness);
    m.setFavorite(favourite);
    m.setDeletable(deletable);
    return m;
}

} // namespace

class tst_MaterialProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cacheHoldsValidMaterialsOnly();
    void newMaterialForNullId();
    void sharedObjects();
    void saveAppendsOnce();
    void saveOfAnotherObjectKeepsCachedOne();
    void refusedSave();
    void removeKeepsBuiltIns();
    void closeAndOpen();
    void favouritesAndTypes();
    void withoutStorage();

private:
    // Held by the test and the provider together, so a case can look at the storage after the
    // provider has worked on it.
    QSharedPointer<MemoryStorage> _storage;
};

void tst_MaterialProvider::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_MaterialProvider::init()
{
    _storage.reset(new MemoryStorage);
    // The positions matter: 0 is the built-in that cannot be deleted and has no name, 1 is invalid
    // through its thickness, 2 and 3 are user materials stored out of alphabetical order.
    _storage->stored = {make(QString(), QStringLiteral("Steel"), 0.63, true, false, 6.0),
                        make(QStringLiteral("Zero"), QStringLiteral("Steel"), 0.0),
                        make(QStringLiteral("b user"), QStringLiteral("Copper"), 1.0, true),
                        make(QStringLiteral("a user"), QStringLiteral("Aluminum"), 2.0, true, true, 4.0)};
}

void tst_MaterialProvider::cacheHoldsValidMaterialsOnly()
{
    MaterialProvider provider(_storage);
    // Four are stored and the one of thickness 0.0 is left out, so position 1 of the cache is
    // position 2 of the storage.
    QCOMPARE(provider.materials().size(), 3);
    QVERIFY(provider.material(_storage->stored.at(1).id()).isNull());
    QCOMPARE(provider.materials().at(1)->name(), QStringLiteral("b user")); // storage order
}

void tst_MaterialProvider::newMaterialForNullId()
{
    MaterialProvider provider(_storage);
    // A null id asks for a new material: each call gives another object with its own id, and none
    // of them enters the cache.
    const auto a = provider.material(QUuid());
    const auto b = provider.material(QUuid());
    QVERIFY(a && b);
    QVERIFY(a->id() != b->id());
    QVERIFY(!a->isValid());
    QCOMPARE(provider.materials().size(), 3);
}

void tst_MaterialProvider::sharedObjects()
{
    MaterialProvider provider(_storage);
    const QUuid id = _storage->stored.at(2).id();
    const auto first = provider.material(id);
    // Changed through the shared pointer and not saved, yet the next lookup shows it, because both
    // point to one object.
    first->setThickness(3.0);
    QCOMPARE(provider.material(id)->thickness(), 3.0);
    QCOMPARE(first.data(), provider.material(id).data());
}

void tst_MaterialProvider::saveAppendsOnce()
{
    MaterialProvider provider(_storage);
    auto fresh = QSharedPointer<Material>::create(make(QStringLiteral("new"), QStringLiteral("Zinc"), 0.7));
    QVERIFY(provider.save(fresh));
    // The second save finds the id in the cache: two writes, but 3 + 1 = 4 materials.
    QVERIFY(provider.save(fresh));
    QCOMPARE(_storage->writes, 2);
    QCOMPARE(provider.materials().size(), 4);
    QCOMPARE(provider.material(fresh->id()).data(), fresh.data());
}

void tst_MaterialProvider::saveOfAnotherObjectKeepsCachedOne()
{
    MaterialProvider provider(_storage);
    const auto cached = provider.material(_storage->stored.at(2).id());
    // The copy keeps the id, so saving it overwrites the stored record while the cache goes on
    // holding its own object with the old thickness.
    auto other = QSharedPointer<Material>::create(*cached);
    other->setThickness(5.0);
    QVERIFY(provider.save(other));
    QCOMPARE(_storage->stored.at(2).thickness(), 5.0);
    QCOMPARE(provider.material(cached->id()).data(), cached.data());
    QCOMPARE(cached->thickness(), 1.0);
}

void tst_MaterialProvider::refusedSave()
{
    MaterialProvider provider(_storage);
    QVERIFY(!provider.save(QSharedPointer<Material>()));
    auto invalid = QSharedPointer<Material>::create(make(QStringLiteral("thin"), QStringLiteral("Zinc"), 0.0));
    QVERIFY(!provider.save(invalid));
    // The null pointer and the invalid material are turned away before the storage is asked.
    QCOMPARE(_storage->writes, 0);
    _storage->refuseWrites = true;
    auto valid = QSharedPointer<Material>::create(make(QStringLiteral("ok"), QStringLiteral("Zinc"), 1.0));
    QVERIFY(!provider.save(valid));
    QCOMPARE(provider.materials().size(), 3);
}

void tst_MaterialProvider::removeKeepsBuiltIns()
{
    MaterialProvider provider(_storage);
    const QUuid builtIn = _storage->stored.at(0).id();
    const QUuid user = _storage->stored.at(2).id();
    provider.remove(builtIn);
    provider.remove(user);
    // Even an unknown id is passed on to the storage, hence three removes; only the user material
    // leaves the cache, 3 - 1 = 2.
    provider.remove(QUuid::createUuid());
    QCOMPARE(_storage->removes, 3);
    QVERIFY(provider.material(builtIn));
    QVERIFY(provider.material(user).isNull());
    QCOMPARE(provider.materials().size(), 2);
}

void tst_MaterialProvider::closeAndOpen()
{
    MaterialProvider provider(_storage);
    const QUuid id = _storage->stored.at(2).id();
    // Keeping this pointer keeps the old object alive, so its address cannot be reused and the
    // comparison after reopening is meaningful.
    const auto before = provider.material(id);
    provider.closeConnection();
    QVERIFY(provider.materials().isEmpty());
    QVERIFY(provider.material(id).isNull());
    provider.openConnection();
    QCOMPARE(provider.materials().size(), 3);
    QVERIFY(provider.material(id).data() != before.data()); // refilled with new objects
    provider.factoryReset();
    QCOMPARE(_storage->resets, 1);
    QCOMPARE(provider.materials().size(), 3);
}

void tst_MaterialProvider::favouritesAndTypes()
{
    Material sameName = make(QStringLiteral("c"), QStringLiteral("Copper"), 1.5, false, true, 9.0);
    _storage->stored.append(sameName);
    MaterialProvider provider(_storage);
    const auto favourites = provider.favouriteMaterials();
    // Sorted by name, not by storage order: the unnamed one at position 0, then position 3, then
    // position 2.
    QCOMPARE(favourites.size(), 3);
    QCOMPARE(favourites.at(0)->name(), QString());
    QCOMPARE(favourites.at(1)->name(), QStringLiteral("a user"));
    QCOMPARE(favourites.at(2)->name(), QStringLiteral("b user"));

    const QVector<Material::Type> types = provider.materialTypes();
    // Types are merged by name although their ids differ: four valid materials and the added
    // Copper hold Steel, Copper and Aluminum, and the base of 9.0 that comes later is dropped.
    QCOMPARE(types.size(), 3);
    QCOMPARE(types.at(0).name, QStringLiteral("Aluminum"));
    QCOMPARE(types.at(1).name, QStringLiteral("Copper"));
    QCOMPARE(types.at(1).springBackBase, 0.0); // the first Copper met
    QCOMPARE(types.at(2).name, QStringLiteral("Steel"));
}

void tst_MaterialProvider::withoutStorage()
{
    // Has to stand before the constructor that warns; Qt Test also fails the case if the message
    // does not come.
    QTest::ignoreMessage(QtWarningMsg, "Initialisation failed - invalid storage");
    MaterialProvider provider{QSharedPointer<IMaterialPersistentStorage>()};
    QVERIFY(provider.materials().isEmpty());
    QVERIFY(!provider.save(QSharedPointer<Material>::create(make(QStringLiteral("x"), QStringLiteral("T"), 1.0))));
    provider.remove(QUuid::createUuid());
    provider.factoryReset();
}

QTEST_GUILESS_MAIN(tst_MaterialProvider)
#include "tst_materialprovider.moc"
