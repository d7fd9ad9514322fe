#include "shell/parameterconsistencychecker.h"

#include "core/logfilelogger.h"
#include "core/pavriksettings.h"
#include "dialogs/confirmationdialog.h"
#include "machine/machinenodetester.h"
#include "parameter/parameterdatabase.h"
#include "parameter/parameterprovider.h"
#include "testsupport/testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

ParameterDescriptor descriptor(double number, double value, double minimum, double maximum,
                               ParameterType::PARAMETERTYPE type = ParameterType::LENGTH)
{
    return ParameterDescriptor(number, QStringLiteral("P%1").arg(number), value, minimum, maximum, ParameterType(type),
                               false);
}

// What the controller reports for a software set: untyped machine integers.
ParameterContainer controllerSet(const ParameterContainer &software)
{
    ParameterContainer result;
    const QList<ParameterDescriptor> descriptors = software.valueList();
    for (const ParameterDescriptor &parameter : descriptors) {
        const int factor = parameter.getType().enumFactor();
        result.set(ParameterDescriptor(parameter.getNo(), QString(), qRound(parameter.getValueAsPrimitiveType() * factor),
                                       qRound(parameter.getValueMinAsPrimitiveType() * factor),
                                       qRound(parameter.getValueMaxAsPrimitiveType() * factor), ParameterType(), false));
    }
    return result;
}

// The message of the last log line, without its time stamp and level.
QString lastMessage(const QStringList &lines)
{
    if (lines.isEmpty())
        return QString();
    const QString separator = QStringLiteral("] : ");
    const QString &line = lines.last();
    const int at = line.indexOf(separator);
    return at < 0 ? line : line.mid(at + separator.size());
}

} // namespace

class tst_ParameterConsistencyChecker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void equalSetsAskNothing();
    void comparesWithTheNodeItIsGiven();
    void answers_data();
    void answers();
    void toolParametersCountOnlyWithATool();
    void unreadableControllerChangesNothing();
    void newDefaultSetIsMerged();

private:
    ParameterContainer stored() const { return _provider->parameters(); }

    machine::MachineNodeTester *_machine = nullptr;
    std::unique_ptr<logging::LogfileLogger> _logger;
    std::unique_ptr<testsupport::CaseDir> _dir;
    QSharedPointer<ParameterProvider> _provider;
    QStringList _questions;
    int _answer = ConfirmationDialog::Rejected;
};

void tst_ParameterConsistencyChecker::initTestCase()
{
    testsupport::isolateStandardPaths();
    auto node = std::make_unique<machine::MachineNodeTester>();
    _machine = node.get();
    machine::installControl(std::move(node));
    _logger = std::make_unique<logging::LogfileLogger>();
    ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &captions) {
        _questions << text + QLatin1Char('|') + captions.join(QLatin1Char('|'));
        return captions.value(1).isEmpty() ? 0 : _answer;
    });
}

void tst_ParameterConsistencyChecker::init()
{
    _dir = std::make_unique<testsupport::CaseDir>();
    _questions.clear();
    PavrikSettings settings;
    settings.setDatabaseDirectory(_dir->path());
    settings.setCurrentBendingBeamTool(QString());
    settings.setParameterMismatchDialogEnabled(true);
    settings.sync();
    auto *database = new ParameterDatabase(nullptr);
    // An empty file is brought to the current schema through the handshake.
    connect(database, &ParameterDatabase::parameterInitializationRequested, database,
            &ParameterDatabase::finalizeUpdateSchemaVersion);
    database->checkDatabaseVersion();
    _provider = QSharedPointer<ParameterProvider>::create(QSharedPointer<IParameterPersistentStorage>(database));
    for (const ParameterDescriptor &parameter :
         {descriptor(101, 10, 0, 100), descriptor(304, 20, 0, 300), descriptor(905, 1, 0, 1, ParameterType::DIGIT)})
        QVERIFY(_provider->save(QSharedPointer<ParameterDescriptor>::create(parameter)));
    QVERIFY(_machine->setParameters(controllerSet(stored())));
}

void tst_ParameterConsistencyChecker::cleanup()
{
    _provider.reset();
    _dir.reset();
}

void tst_ParameterConsistencyChecker::equalSetsAskNothing()
{
    ParameterConsistencyChecker checker(_provider, *_machine, nullptr);
    checker.check();
    QVERIFY(_questions.isEmpty());
    QCOMPARE(lastMessage(logging::LogfileLogger::getInfos()),
             QStringLiteral("Parameter values from 'Software' and from 'machine' consistent."));
}

// The controller compared is the one of the node the checker is given, also
// when the process-wide node holds another set.
void tst_ParameterConsistencyChecker::comparesWithTheNodeItIsGiven()
{
    machine::MachineNodeTester own;
    QVERIFY(own.setParameters(controllerSet(stored())));
    ParameterContainer otherSet = stored();
    otherSet.set(descriptor(304, 25, 0, 300));
    QVERIFY(_machine->setParameters(controllerSet(otherSet)));
    ParameterConsistencyChecker checker(_provider, own, nullptr);
    checker.check();
    QVERIFY(_questions.isEmpty());

    _answer = ConfirmationDialog::FirstAccept;
    ParameterConsistencyChecker other(_provider, *_machine, nullptr);
    other.check();
    QCOMPARE(_questions.size(), 1);
}

void tst_ParameterConsistencyChecker::answers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<double>("storedAfter");
    QTest::addColumn<double>("machineAfter");
    QTest::addColumn<int>("updates");
    QTest::addColumn<QString>("logLine");
    QTest::addRow("software") << int(ConfirmationDialog::FirstAccept) << 20.0 << 20.0 << 0
                              << QStringLiteral("Parameter values from 'Software' are set at 'Machine'.");
    QTest::addRow("machine") << int(ConfirmationDialog::SecondAccept) << 25.0 << 25.0 << 1
                             << QStringLiteral("Finished to update parameters.");
    QTest::addRow("cancel") << int(ConfirmationDialog::Rejected) << 20.0 << 25.0 << 0
                            << QStringLiteral("Parameter update at 'Machine' or 'Software' rejected.");
}

void tst_ParameterConsistencyChecker::answers()
{
    QFETCH(int, answer);
    QFETCH(double, storedAfter);
    QFETCH(double, machineAfter);
    QFETCH(int, updates);
    QFETCH(QString, logLine);

    ParameterContainer machineSet = stored();
    machineSet.set(descriptor(304, 25, 0, 300));
    QVERIFY(_machine->setParameters(controllerSet(machineSet)));
    _answer = answer;
    ParameterConsistencyChecker checker(_provider, *_machine, nullptr);
    QSignalSpy updated(&checker, &ParameterConsistencyChecker::parameterUpdated);
    checker.check();

    QCOMPARE(_questions, QStringList{QStringLiteral("Mismatch between machine parameters and terminal parameters! "
                                                    "Use parameters from:|Software|Machine|Cancel")});
    QCOMPARE(lastMessage(logging::LogfileLogger::getWarnings()),
             QStringLiteral("Parameter values from 'Software' and from 'machine' not consistent. "
                            "Inconsistent std values: 304, "));
    QCOMPARE(lastMessage(logging::LogfileLogger::getInfos()), logLine);
    QCOMPARE(stored().get(304).getValueAsPrimitiveType(), storedAfter);
    QCOMPARE(updated.count(), updates);
    // The software answer hands the software set itself to the machine.
    ParameterContainer onMachine;
    QVERIFY(_machine->getParameters(onMachine));
    const double raw = onMachine.get(304).getValueAsPrimitiveType();
    const double machineValue = answer == ConfirmationDialog::FirstAccept
                                    ? raw
                                    : raw / ParameterType(ParameterType::LENGTH).enumFactor();
    QCOMPARE(machineValue, machineAfter);

    // A cancelled question comes again with the next check.
    if (answer == ConfirmationDialog::Rejected) {
        checker.check();
        QCOMPARE(_questions.size(), 2);
    }
}

void tst_ParameterConsistencyChecker::toolParametersCountOnlyWithATool()
{
    ParameterContainer machineSet = stored();
    machineSet.set(descriptor(101, 11, 0, 100));
    QVERIFY(_machine->setParameters(controllerSet(machineSet)));
    _answer = ConfirmationDialog::Rejected;
    ParameterConsistencyChecker checker(_provider, *_machine, nullptr);
    checker.check();
    QVERIFY(_questions.isEmpty());

    PavrikSettings().setCurrentBendingBeamTool(QStringLiteral("{8f4c1c52-0000-4000-8000-000000000001}"));
    checker.check();
    QCOMPARE(_questions.size(), 1);

    // Switched off for testing: only the log line.
    PavrikSettings().setParameterMismatchDialogEnabled(false);
    checker.check();
    QCOMPARE(_questions.size(), 1);
}

void tst_ParameterConsistencyChecker::unreadableControllerChangesNothing()
{
    QVERIFY(_machine->setParameters(ParameterContainer()));
    ParameterConsistencyChecker checker(_provider, *_machine, nullptr);
    checker.check();
    QVERIFY(_questions.isEmpty());
    QCOMPARE(lastMessage(logging::LogfileLogger::getWarnings()),
             QStringLiteral("Parameter check aborted. Getting of parameters at machine failed."));
    QCOMPARE(stored().get(304).getValueAsPrimitiveType(), 20.0);
}

void tst_ParameterConsistencyChecker::newDefaultSetIsMerged()
{
    // The new defaults: 550 is new, 304 has a narrower maximum, 101 only
    // another value, and 905 is missing.
    ParameterContainer defaults;
    defaults.set(descriptor(101, 50, 0, 100));
    defaults.set(descriptor(304, 20, 0, 15));
    defaults.set(descriptor(550, 3, 1, 9, ParameterType::DIGIT));
    ParameterConsistencyChecker checker(_provider, *_machine, nullptr);
    checker.checkInitialization(defaults);

    const ParameterContainer after = stored();
    QCOMPARE(after.get(550).getValueAsPrimitiveType(), 3.0);
    QCOMPARE(after.get(304).getValueMaxAsPrimitiveType(), 15.0);
    QCOMPARE(after.get(304).getValueAsPrimitiveType(), 15.0);
    QCOMPARE(after.get(101).getValueAsPrimitiveType(), 10.0);
    // A number only the store holds keeps its values.
    QCOMPARE(after.get(905).getValueAsPrimitiveType(), 1.0);
    QCOMPARE(after.get(905).getValueMaxAsPrimitiveType(), 1.0);
    QCOMPARE(_questions.size(), 1);
    QCOMPARE(_questions.first(), QStringLiteral("The following parameters are getting added: \n550\n"
                                                "The following parameters are getting updated: \n304|OK||"));

    // Only different values: logged, nothing saved, no message.
    _questions.clear();
    ParameterContainer valuesOnly = stored();
    valuesOnly.set(descriptor(304, 7, 0, 15));
    checker.checkInitialization(valuesOnly);
    QVERIFY(_questions.isEmpty());
    QCOMPARE(stored().get(304).getValueAsPrimitiveType(), 15.0);
}

QTEST_MAIN(tst_ParameterConsistencyChecker)
#include "tst_parameterconsistencychecker.moc"
