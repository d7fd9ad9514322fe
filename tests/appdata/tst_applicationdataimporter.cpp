/*
 * Runs ApplicationDataImporter::import() on a whole, an empty and a partly refused parameter set,
 * and checks the return value, the finish signal, the log and what the parameter store holds
 * afterwards. The data function gives the name of the set and the expected result; the test builds
 * the matching container, hands it to the importer and reads the store back. The import has to be
 * complete when the call returns, as no event loop runs in between.
 */
#include "appdata/applicationdataimporter.h"

#include "appdata/appdatacase.h"
#include "core/machineglobal.h"
#include "core/pavriksettings.h"
#include "parameter/parameter_initializationcsv.h"
#include "parameter/parameterprovider.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

class tst_ApplicationDataImporter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void importSavesTheSetAndFinishesInsideTheCall_data();
    void importSavesTheSetAndFinishesInsideTheCall();
};

void tst_ApplicationDataImporter::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ApplicationDataImporter::importSavesTheSetAndFinishesInsideTheCall_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<bool>("imported");

    QTest::addRow("whole first-run set") << "whole" << true;
    QTest::addRow("empty set") << "empty" << false;
    // The refused parameter comes first: a later successful save must not
    // hide it.
    QTest::addRow("one parameter outside its bounds") << "refused" << false;
}

void tst_ApplicationDataImporter::importSavesTheSetAndFinishesInsideTheCall()
{
    QFETCH(QString, set);
    QFETCH(bool, imported);

    // The first-run configuration is not done: nothing goes to the machine.
    appdatatest::AppDataCase fixture;
    const QSharedPointer<ParameterProvider> store = fixture.stores().parameterProvider();
    // Kept to show that an empty import leaves the stored length alone.
    const double lengthBefore = store->parameter(907)->getValueAsPrimitiveType();

    ParameterContainer parameters;
    if (set != QLatin1String("empty")) {
        using machine::MachineGlobal;
        ParameterInitializationCsv initialization(MachineGlobal::KOR, 3100, 400, MachineGlobal::SPINDLE_1000,
                                                  MachineGlobal::STANDARD, true, false, true, 0, 4711, 2026,
                                                  false, false);
        QVERIFY(initialization.initializeParameter());
        parameters = initialization.getParameters();
        QVERIFY(parameters.size() > 100);
    }
    ParameterDescriptor refused;
    if (set == QLatin1String("refused")) {
        refused = parameters.valueList().first();
        // The maximum plus 1000 lies outside the bounds whatever they are: a maximum of 500 would
        // give 1500. The descriptor is a copy, so it must be put back with set().
        refused.setValue(refused.getValueMaxAsPrimitiveType() + 1000.0);
        parameters.set(refused);
    }

    ApplicationDataImporter importer(fixture.stores());
    // True only while import() runs, so a signal that comes later fails the check. QVERIFY then
    // leaves the lambda before the count goes up.
    bool inside = false;
    int finished = 0;
    connect(&importer, &ApplicationDataImporter::signal_AppDataImportFinished, this, [&]() {
        QVERIFY(inside);
        ++finished;
    });
    inside = true;
    const bool result = importer.import(parameters);
    inside = false;

    QCOMPARE(result, imported);
    QCOMPARE(importer.succeeded(), imported);
    QCOMPARE(finished, 1);
    const QStringList infos = fixture.log().messages(QStringLiteral("INFO"));
    const QStringList expected = {
        QStringLiteral("Started to import application data."),
        QStringLiteral("Started to import parameters."),
        QStringLiteral("Finished to import paremeters. Import ")
            + (imported ? QStringLiteral("succeeded.") : QStringLiteral("failed.")),
        QStringLiteral("Finished to import application data."),
    };
    // Keeps the order and any repeats of the expected lines and drops other INFO lines, so a line
    // logged twice fails too.
    QStringList seen;
    for (const QString &line : infos)
        if (expected.contains(line))
            seen << line;
    QCOMPARE(seen, expected);

    if (set == QLatin1String("empty")) {
        QCOMPARE(store->parameter(907)->getValueAsPrimitiveType(), lengthBefore);
    } else {
        // The cache was reloaded from the store.
        QCOMPARE(store->parameter(907)->getValueAsPrimitiveType(), 3100.0);
        QCOMPARE(store->parameter(908)->getValueAsPrimitiveType(), 4711.0);
    }
    if (set == QLatin1String("refused"))
        QVERIFY(store->parameter(refused.getNo())->getValueAsPrimitiveType() != refused.getValueAsPrimitiveType());
}

QTEST_GUILESS_MAIN(tst_ApplicationDataImporter)
#include "tst_applicationdataimporter.moc"
