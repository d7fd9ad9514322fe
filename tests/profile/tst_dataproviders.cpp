/*
 * Checks how a DataProviders bundle treats the storages handed to it: access when it is empty, the
 * order of its factory reset, and the sharing of objects between copies. The fakes answer reads
 * with empty values, append a name to one global log when they are reset, and count themselves in
 * a second global while they exist. The tests bring the global they need to a known state first,
 * because both outlive a single test function. Order and lifetime are then judged from these
 * globals, not from what the bundle reports.
 */
#include "core/securestorage.h"

#include "core/settingsservice.h"
#include "material/imaterialpersistentstorage.h"
#include "material/materialprovider.h"
#include "parameter/iparameterpersistentstorage.h"
#include "parameter/parameterprovider.h"
#include "profile/dataproviders.h"
#include "profile/iprofilepersistentstorage.h"
#include "testsupport/nullprofilestorage.h"
#include "profile/profileprovider.h"
#include "testsupport/testenvironment.h"
#include "tool/itoolpersistentstorage.h"

#include <QtTest>

namespace {

// Where the fakes record their resets, and whether they still live.
QStringList g_log;
int g_alive = 0;

// Counts the fakes through construction and destruction. The count holds for objects made with the
// default constructor; a copied object would lower it without having raised it, so the tests
// create fakes with new and hand over pointers.
struct Alive
{
    Alive() { ++g_alive; }
    ~Alive() { --g_alive; }
};

class FakeMaterials : public IMaterialPersistentStorage, Alive
{
public:
    void factoryReset() override { g_log << QStringLiteral("materials"); }
    void closeConnection() override {}
    void openConnection() override {}
    bool material(const QString &, Material &) const override { return false; }
    bool material(const QUuid &, Material &) const override { return false; }
    QList<Material> materials() const override { return {}; }
    bool setMaterial(const Material &) override { return false; }
    void removeMaterial(const QUuid &) override {}
};

// Takes its behaviour from NullProfileStorage and replaces just the reset, so that the reset shows
// up in the log.
class FakeProfiles : public testsupport::NullProfileStorage, Alive
{
public:
    void factoryReset() override { g_log << QStringLiteral("profiles"); }
};

class FakeTools : public IToolPersistentStorage, Alive
{
public:
    void importFromResource(const QString &) override {}
    void factoryReset() override { g_log << QStringLiteral("tools"); }
    void closeConnection() override {}
    void openConnection() override {}
    void changeConnection(const QString &) override {}
    QString getName() override { return {}; }
    QVector<tool::ToolDescriptor> getTools(Filter) override { return {}; }
    tool::ToolDescriptor getTool(const QString &) override { return {}; }
    void exportToResource(const QString &, const QString &, int, bool) override {}
};

class FakeParameters : public IParameterPersistentStorage, Alive
{
public:
    void factoryReset() override { g_log << QStringLiteral("parameters"); }
    void closeConnection() override {}
    void openConnection() override {}
    bool parameter(const QString &, ParameterDescriptor &) const override { return false; }
    bool parameter(const double &, ParameterDescriptor &) const override { return false; }
    ParameterContainer parameters() const override { return {}; }
    QList<QString> columnNames() const override { return {}; }
    bool setParameter(const ParameterDescriptor &) override { return false; }
    bool setParameters(const QList<ParameterDescriptor> &) override { return false; }
    void translateColumnNames() override {}
};

} // namespace

class tst_DataProviders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void emptyBundle();
    void factoryResetOrder();
    void copiesShareObjects();
};

void tst_DataProviders::emptyBundle()
{
    DataProviders providers(nullptr, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(!providers.materialProvider() && !providers.profileProvider() && !providers.toolProvider()
            && !providers.parameterProvider() && !providers.secureStorage());
    // The log may hold entries of another test, so it is emptied right before the call under test.
    g_log.clear();
    providers.factoryReset();
    QVERIFY(g_log.isEmpty());
    // Nothing is compared here: the test passes if resetting a default-made bundle returns
    // normally.
    DataProviders().factoryReset();
}

void tst_DataProviders::factoryResetOrder()
{
    SettingsService settings;
    // The raw pointer is kept because the signal has to be connected after the bundle has received
    // the object. The settings are declared before the bundle and therefore destroyed after it.
    auto *secure = new SecureStorage(settings);
    DataProviders providers(new FakeMaterials, new FakeProfiles, new FakeTools, new FakeParameters, secure);
    // Secure storage is the real class here, so its reset is observed through its signal. A
    // connection to a lambda without a context object runs inside the emitting call, which puts
    // the entry at its true place in the log.
    QObject::connect(secure, &SecureStorage::reset, [] { g_log << QStringLiteral("secure storage"); });
    g_log.clear();
    providers.factoryReset();
    // Comparing the whole list checks the order and the number of resets: a storage reset twice
    // would add a sixth entry and fail.
    QCOMPARE(g_log, (QStringList{QStringLiteral("profiles"), QStringLiteral("materials"), QStringLiteral("tools"),
                                 QStringLiteral("parameters"), QStringLiteral("secure storage")}));
}

void tst_DataProviders::copiesShareObjects()
{
    // Starts the count from zero, so the numbers below concern the three fakes of this test.
    g_alive = 0;
    {
        DataProviders first(new FakeMaterials, nullptr, new FakeTools, new FakeParameters, nullptr);
        QCOMPARE(g_alive, 3);
        QVERIFY(!first.profileProvider());
        DataProviders second = first;
        QCOMPARE(second.materialProvider().data(), first.materialProvider().data());
        QCOMPARE(second.toolProvider().data(), first.toolProvider().data());
        // Clearing one bundle gives up its own hold on the objects. The copy still refers to them,
        // so the count has to stay at 3.
        first.clear();
        QVERIFY(!first.parameterProvider());
        QVERIFY(second.parameterProvider());
        QCOMPARE(g_alive, 3);
    }
    // Both bundles are gone at the end of the inner block; a fake that nobody deleted would leave
    // the count above zero.
    QCOMPARE(g_alive, 0);
}

QTEST_GUILESS_MAIN(tst_DataProviders)
#include "tst_dataproviders.moc"
