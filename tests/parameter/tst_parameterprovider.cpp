/*
 * Runs ParameterProvider against storages held in memory and checks that its cache, the storage
 * and the machine node agree after lookups, saves, reloads and language changes. init() fills a
 * new storage and then builds the provider on it, while the simulator's node is installed once and
 * shared by the whole run. The storages count calls and can refuse writes, which shows whether a
 * value was stopped by the provider or by the storage. A signal spy on the node shows what is
 * passed on to the machine.
 */
#include "parameter/parameterprovider.h"

#include "core/pavriksettings.h"
#include "core/translationloader.h"
#include "machine/machinenodesimulator.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

namespace {

// A storage in memory whose writes can be refused.
class MemoryStorage : public IParameterPersistentStorage
{
public:
    void factoryReset() override
    {
        ++resets;
        stored.clear();
    }
    // Closing keeps the stored values; it just makes parameters() return an empty container until
    // the storage is opened again.
    void closeConnection() override { open = false; }
    void openConnection() override { open = true; }
    bool parameter(const QString &, ParameterDescriptor &) const override { return false; }
    bool parameter(const double &number, ParameterDescriptor &descriptor) const override
    {
        if (!stored.exists(number))
            return false;
        descriptor = stored.get(number);
        return true;
    }
    ParameterContainer parameters() const override { return open ? stored : ParameterContainer(); }
    QList<QString> columnNames() const override { return columns; }
    bool setParameter(const ParameterDescriptor &descriptor) override
    {
        // Counted before the refusal, so this is the number of attempts: 0 means that the provider
        // never asked the storage.
        ++writes;
        if (refuse)
            return false;
        stored.set(descriptor);
        return true;
    }
    bool setParameters(const QList<ParameterDescriptor> &descriptors) override
    {
        // One count for a call, however many descriptors it carries.
        ++batches;
        // A refused batch leaves before the loop, so no part of it is stored.
        if (refuse)
            return false;
        for (const ParameterDescriptor &descriptor : descriptors)
            stored.set(descriptor);
        return true;
    }
    void translateColumnNames() override
    {
        // Columns are empty until this runs and change with the language just here, so a new
        // heading proves that the provider asked for a translation before reading the names.
        columns = QStringList{language + QStringLiteral(" Number")};
    }

    ParameterContainer stored;
    QStringList columns;
    QString language = QStringLiteral("en");
    bool refuse = false;
    bool open = true;
    int writes = 0;
    int batches = 0;
    int resets = 0;
};

// A storage that names its parameters and columns in the language of the
// moment, as the parameter database does.
class TranslatingStorage : public MemoryStorage
{
public:
    ParameterContainer parameters() const override
    {
        ParameterContainer named;
        if (!open)
            return named;
        // The loop variable is a copy: the name is set at reading time and the stored descriptor
        // keeps its own.
        for (ParameterDescriptor descriptor : stored.valueList()) {
            descriptor.setName(QCoreApplication::translate("ParameterDatabase", "Reference point"));
            named.set(descriptor);
        }
        return named;
    }
    void translateColumnNames() override
    {
        columns = QStringList{QCoreApplication::translate("ParameterDatabase", "Number")};
    }
};

// The default range is 0 to 1000, so a test that passes just a value such as 2000 gets a
// descriptor that must be refused.
QSharedPointer<ParameterDescriptor> parameter(double number, double value, double minimum = 0,
                                              double maximum = 1000)
{
    return QSharedPointer<ParameterDescriptor>::create(number, QStringLiteral("name"), value,
                                                       minimum, maximum,
                                                       ParameterType(ParameterType::LENGTH), false);
}

} // namespace

class tst_ParameterProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void lookupByNumber_data();
    void lookupByNumber();
    void handsOutCopies();
    void refusedWriteKeepsTheCache();
    void boundsAreChecked_data();
    void boundsAreChecked();
    void withoutStorage();
    void machineGetsSavedParametersOnceConfigured();
    void batchSavesAsSingleSavesDo();
    void refusedBatchKeepsTheCache();
    void reloads();
    void followsEveryTranslationChange();

private:
    // Both are replaced by init() before each test function and each data row, so the counters
    // start at 0.
    QSharedPointer<MemoryStorage> _storage;
    QSharedPointer<ParameterProvider> _provider;
    // The process-wide node, the simulator's as in a workshop without a
    // controller.
    machine::MachineNodeBase *_node = nullptr;
};

void tst_ParameterProvider::initTestCase()
{
    // Comes first, before init() writes any setting.
    testsupport::isolateStandardPaths();
    // As at start-up: the machine link takes the saved parameters.
    auto node = std::make_unique<machine::MachineNodeSimulator>();
    // The plain pointer is taken before the move gives the node's ownership away; the spies need
    // it later.
    _node = node.get();
    (void)machine::installControl(std::move(node));
    machine::installParameterSink();
}

void tst_ParameterProvider::init()
{
    // The setting outlives a single test, and two tests switch it on. Without this reset the
    // result would depend on the order in which tests run.
    PavrikSettings().setConfigDone(false);
    _storage = QSharedPointer<MemoryStorage>::create();
    // The storage is filled before the provider is built, since the tests look these up without
    // asking for a reload. Each value is 1 in the range 0 to 1000; 101 and 305 are left out, and
    // later tests use them as new parameters.
    for (const double number : {903.0, 903.01, 903.13, 903.14, 930.07, 304.0})
        _storage->stored.add(number, QStringLiteral("name"), 1, 0, 1000, ParameterType(), false);
    _provider = QSharedPointer<ParameterProvider>::create(_storage);
}

void tst_ParameterProvider::lookupByNumber_data()
{
    QTest::addColumn<double>("asked");
    QTest::addColumn<double>("found");

    QTest::addRow("sub-number") << 903.13 << 903.13;
    QTest::addRow("parent") << 903.0 << 903.0;
    // A tiny rounding difference must still find 903.13, so the lookup cannot rely on exact
    // equality of doubles.
    QTest::addRow("noise") << 903.1300000000001 << 903.13;
    // Neither the parent 903 nor the near 903.13 may stand in for 903.1; the result is a
    // descriptor numbered 0.
    QTest::addRow("another bit") << 903.1 << 0.0;
    QTest::addRow("missing") << 123.0 << 0.0;
}

void tst_ParameterProvider::lookupByNumber()
{
    QFETCH(double, asked);
    const QSharedPointer<ParameterDescriptor> result = _provider->parameter(asked);
    // A miss gives a descriptor and not a null pointer, so callers recognise it by its number 0.
    QVERIFY(result);
    QTEST(result->getNo(), "found");
}

void tst_ParameterProvider::handsOutCopies()
{
    QSharedPointer<ParameterDescriptor> copy = _provider->parameter(304);
    copy->setValue(500.0);
    QCOMPARE(_provider->parameter(304)->getValueAsPrimitiveType(), 1.0);
    // Both results are alive during the comparison, so different addresses mean two separate
    // objects.
    QVERIFY(_provider->parameter(304) != _provider->parameter(304));
}

void tst_ParameterProvider::refusedWriteKeepsTheCache()
{
    _storage->refuse = true;
    QVERIFY(!_provider->save(parameter(304, 20)));
    // The cache still holds the 1 from init(): a value the storage refused must not become visible
    // to readers.
    QCOMPARE(_provider->parameter(304)->getValueAsPrimitiveType(), 1.0);
    _storage->refuse = false;
    QVERIFY(_provider->save(parameter(304, 20)));
    QCOMPARE(_provider->parameter(304)->getValueAsPrimitiveType(), 20.0);
    QVERIFY(!_provider->save(QSharedPointer<ParameterDescriptor>()));
}

void tst_ParameterProvider::boundsAreChecked_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<bool>("saved");

    QTest::addRow("inside") << 5.0 << 0.0 << 10.0 << true;
    // Both bounds are inclusive: value, minimum and maximum are all 10 here.
    QTest::addRow("on the bounds") << 10.0 << 10.0 << 10.0 << true;
    QTest::addRow("below") << -1.0 << 0.0 << 10.0 << false;
    QTest::addRow("above") << 11.0 << 0.0 << 10.0 << false;
    QTest::addRow("minimum above maximum") << 5.0 << 6.0 << 4.0 << false;
    // Comparisons with NaN are false, so a check that just asks for "below" or "above" would let
    // this value pass.
    QTest::addRow("value not a number") << qQNaN() << 0.0 << 10.0 << false;
    QTest::addRow("bound not a number") << 5.0 << qQNaN() << 10.0 << false;
}

void tst_ParameterProvider::boundsAreChecked()
{
    QFETCH(double, value);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(bool, saved);
    // Must be announced before the save. It also makes the test fail if the warning does not
    // appear.
    if (!saved)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Parameter 304 not saved"));
    QCOMPARE(_provider->save(parameter(304, value, minimum, maximum)), saved);
    // A value out of bounds is stopped before the storage is asked, hence 0 attempts and not a
    // refused one.
    QCOMPARE(_storage->writes, saved ? 1 : 0);
}

void tst_ParameterProvider::withoutStorage()
{
    QTest::ignoreMessage(QtWarningMsg, "Initialisation failed - invalid storage");
    ParameterProvider provider{QSharedPointer<IParameterPersistentStorage>()};
    QCOMPARE(provider.parameter(304)->getNo(), 0.0);
    QVERIFY(provider.parameters().isEmpty());
    QVERIFY(!provider.save(parameter(304, 1)));
    // These three calls have nothing to compare; the test passes if they return normally without a
    // storage.
    provider.factoryReset();
    provider.closeConnection();
    provider.openConnection();
}

void tst_ParameterProvider::machineGetsSavedParametersOnceConfigured()
{
    QSignalSpy sent(_node, &machine::MachineNodeBase::parameterChanged);
    QVERIFY(_provider->save(parameter(304, 20)));
    // Before the configuration is done, a save succeeds but sends nothing to the machine.
    QCOMPARE(sent.count(), 0);

    PavrikSettings().setConfigDone(true);
    // The simulator's node refuses, yet the save succeeds.
    QVERIFY(_provider->save(parameter(304, 25.5)));
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toInt(), 304);
    QCOMPARE(sent.at(0).at(1).toDouble(), 25.5);

    QVERIFY(_provider->save(parameter(930.07, 1, 0, 1)));
    // The count stays at 1: 930.07 is not a whole number, so it is saved without being sent.
    QCOMPARE(sent.count(), 1);
    QCOMPARE(_storage->stored.get(930.07).getValueAsPrimitiveType(), 1.0);
}

void tst_ParameterProvider::batchSavesAsSingleSavesDo()
{
    PavrikSettings().setConfigDone(true);
    // Copied before the first save, so that the second provider starts from the same state as the
    // first.
    const ParameterContainer before = _storage->stored;
    // One case of each kind: 101 and 305 are new and valid, 304 is above its maximum, and 930.07
    // has a fraction.
    const QList<QSharedPointer<ParameterDescriptor>> set = {parameter(101, 12.5), parameter(304, 2000),
                                                            parameter(305, 7), parameter(930.07, 1, 0, 1)};
    QList<ParameterDescriptor> values;
    for (const auto &descriptor : set)
        values.append(*descriptor);

    QSignalSpy sent(_node, &machine::MachineNodeBase::parameterChanged);
    QTest::ignoreMessage(QtWarningMsg, "Parameter 304 not saved: value 2000 outside [0, 1000].");
    int refusedOneByOne = 0;
    for (const auto &descriptor : set)
        refusedOneByOne += _provider->save(descriptor) ? 0 : 1;
    // The signals are copied out because the spy is cleared next and then records the batch.
    const QList<QVariantList> sentOneByOne(sent.cbegin(), sent.cend());
    const ParameterContainer storedOneByOne = _storage->stored;
    sent.clear();

    auto storage = QSharedPointer<MemoryStorage>::create();
    storage->stored = before;
    ParameterProvider provider(storage);
    // An announced message is used up by one warning, so the batch needs its own.
    QTest::ignoreMessage(QtWarningMsg, "Parameter 304 not saved: value 2000 outside [0, 1000].");
    // saveBatch() returns how many descriptors were not saved, here 1 for parameter 304.
    QCOMPARE(provider.saveBatch(values), refusedOneByOne);
    QCOMPARE(refusedOneByOne, 1);
    QCOMPARE(storage->batches, 1);
    // The batch reaches the storage as one setParameters() call, with no single writes beside it.
    QCOMPARE(storage->writes, 0);
    QCOMPARE(storage->stored.keyList(), storedOneByOne.keyList());
    for (double number : storedOneByOne.keyList()) {
        QCOMPARE(storage->stored.get(number).getValueAsPrimitiveType(),
                 storedOneByOne.get(number).getValueAsPrimitiveType());
        QCOMPARE(provider.parameter(number)->getValueAsPrimitiveType(),
                 _provider->parameter(number)->getValueAsPrimitiveType());
    }
    // The machine node takes each saved whole-numbered parameter, as after
    // single saves.
    QCOMPARE(QList<QVariantList>(sent.cbegin(), sent.cend()), sentOneByOne);
    // 101 and 305 were sent; 304 was refused and 930.07 is not whole.
    QCOMPARE(sentOneByOne.size(), 2);
}

void tst_ParameterProvider::refusedBatchKeepsTheCache()
{
    _storage->refuse = true;
    // When the storage refuses, the whole batch counts as unsaved: 2 of 2.
    QCOMPARE(_provider->saveBatch({*parameter(304, 20), *parameter(305, 3)}), 2);
    QCOMPARE(_provider->parameter(304)->getValueAsPrimitiveType(), 1.0);
    QCOMPARE(_provider->parameter(305)->getNo(), 0.0);
    _storage->refuse = false;
    QCOMPARE(_provider->saveBatch({*parameter(304, 20), *parameter(305, 3)}), 0);
    QCOMPARE(_provider->parameter(304)->getValueAsPrimitiveType(), 20.0);
    QCOMPARE(_provider->parameter(305)->getValueAsPrimitiveType(), 3.0);
}

void tst_ParameterProvider::reloads()
{
    QCOMPARE(*_provider->columnNames().value(0), QStringLiteral("en Number"));
    _storage->language = QStringLiteral("de");
    _storage->stored.add(101, QStringLiteral("Referenzpunkt"), 0, -5, 5, ParameterType(), false);
    // The language and parameter 101 were changed behind the provider; this call makes it read
    // both columns and parameters again.
    _provider->setLanguageResources();
    QCOMPARE(*_provider->columnNames().value(0), QStringLiteral("de Number"));
    QCOMPARE(_provider->parameter(101)->getName(), QStringLiteral("Referenzpunkt"));

    _provider->closeConnection();
    // The closed storage would now return nothing, so finding 101 shows that closing leaves the
    // cache alone.
    QVERIFY(_provider->parameters().exists(101));
    _storage->stored.add(102, QString(), 0, 0, 180, ParameterType(), false);
    _provider->openConnection();
    QVERIFY(_provider->parameters().exists(102));

    _provider->factoryReset();
    QCOMPARE(_storage->resets, 1);
    QVERIFY(_provider->parameters().isEmpty());
}

// No table need be open to pass a language change on: the provider reads
// its storage again, so that whatever reads it later reads the new
// language. While its connection is closed it keeps what it has and reads
// the language of the moment when it is opened again.
void tst_ParameterProvider::followsEveryTranslationChange()
{
    // The locale and translation are shared by the process. The guard restores English even when a
    // failed comparison leaves the test early.
    const auto english = qScopeGuard([] {
        PavrikSettings().setLocale(QLocale(QLocale::English, QLocale::AnyCountry));
        language::changeTranslation();
    });
    const auto choose = [](QLocale::Language language) {
        PavrikSettings().setLocale(QLocale(language, QLocale::AnyCountry));
        language::changeTranslation();
    };
    choose(QLocale::English);
    auto storage = QSharedPointer<TranslatingStorage>::create();
    // Stored without a name, so a name seen later was made when the provider read the storage.
    storage->stored.add(101, QString(), 0, -5, 5, ParameterType(), false);
    ParameterProvider provider(storage);
    QCOMPARE(provider.parameter(101)->getName(), QStringLiteral("Reference point"));
    QCOMPARE(*provider.columnNames().value(0), QStringLiteral("Number"));

    choose(QLocale::French);
    QCOMPARE(provider.parameter(101)->getName(), QStringLiteral("Point de référence"));
    QCOMPARE(provider.parameters().get(101).getName(), QStringLiteral("Point de référence"));
    QCOMPARE(*provider.columnNames().value(0), QStringLiteral("Numéro"));

    provider.closeConnection();
    choose(QLocale::Russian);
    QVERIFY(provider.parameters().exists(101));
    // Still French although Russian is chosen, because the connection is closed.
    QCOMPARE(provider.parameter(101)->getName(), QStringLiteral("Point de référence"));
    provider.openConnection();
    QCOMPARE(provider.parameter(101)->getName(), QStringLiteral("Референтная точка"));
    QCOMPARE(*provider.columnNames().value(0), QStringLiteral("Номер"));

    // A language without a catalogue shows the source texts.
    choose(QLocale::Hungarian);
    QCOMPARE(provider.parameter(101)->getName(), QStringLiteral("Reference point"));
}

QTEST_GUILESS_MAIN(tst_ParameterProvider)
#include "tst_parameterprovider.moc"
