#include "modes/easymode.h"

#include "core/globals.h"
#include "core/pavriksettings.h"
#include "dialogs/jobstartcheck.h"
#include "job/jobnode.h"
#include "job/jobprocess.h"
#include "machine/fakecontroller/fakecontroller.h"
#include "machine/machinenode.h"
#include "material/materialprovider.h"
#include "modes/jobbaseview.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/pipeline.h"
#include "profile/profiledescriptor.h"
#include "profile/profileprovider.h"
#include "screens/navigationtable.h"
#include "screens/screencontext.h"
#include "shell/pavrikapplication.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/manualprofile.h"
#include "testsupport/operatorlog.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "tablescreens.h"
#include "widgets/pavriktoolbutton.h"

#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

// The Easy screen's road once more, on the controller node over the fake
// controller library that the settings name, as on a panel: the application
// object makes the node from the settings, the main window runs a stored
// profile from the start button, and the test plays the controller program
// through the library's memory.

namespace {

const char *const programValue = "Drive_Interface1.Adress_Program_Value";
// The step the controller runs, and the step the program asks it to run.
const char *const currentProcess = "Drive_Interface1.Adress_Current_Process";
const char *const requestedProcess = "Drive_Interface1.Current_Process";
const char *const machineMode = "OP_Mode1.Machine_Mode";

constexpr int c_onlineReferenced = machine::MachineNodeBase::ONLINE | machine::MachineNodeBase::REFERENCED;

QTimer *timer(const machine::MachineNode &node, const char *name)
{
    return node.findChild<QTimer *>(QLatin1String(name));
}

QSharedPointer<Material> validMaterial(const DataProviders &providers)
{
    const auto materials = providers.materialProvider()->materials();
    for (const auto &material : materials) {
        if (material->isValid())
            return material;
    }
    return {};
}

// A stored profile of the Easy screen with `bends` steps of 90 degrees,
// entered as on the screen.
QSharedPointer<profile::ProfileDescriptor> storedEasyProfile(const DataProviders &providers,
                                                             const QSharedPointer<Material> &material, int bends)
{
    auto descriptor = testsupport::manualProfile();
    descriptor->setMaterial(material->id(), material->thickness());
    Pipeline pipeline(providers);
    pipeline.setProfile(descriptor);
    for (int step = 1; step <= bends; ++step)
        pipeline.addStepWithBackgauge(step, 100.0 * (bends + 1 - step), 90.0);
    const auto profiles = providers.profileProvider();
    const QUuid id = pipeline.saveProfileAs(QStringLiteral("Four"), profiles->ensureNonNullTargetFolder(QUuid()),
                                            QString());
    return profiles->profile(id);
}

} // namespace

class tst_EasyLibraryRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void storedProfileRunsOnTheController();
    void failedReadLeavesTheJobRunning_data();
    void failedReadLeavesTheJobRunning();
    void failedStartWriteStartsNothing_data();
    void failedStartWriteStartsNothing();

private:
    // One status tick, and the connection it may have handed to the worker.
    void tick();
    // The main window on the Easy screen, connected, with a stored profile of
    // four bends; then started from the start button.
    void openFourBends();
    void startFourBends();
    int selectedRow() const;

    FakeController _fake{QStringLiteral(FAKE_CONTROLLER_LIBRARY)};
    machine::MachineNode *_node = nullptr;
    std::unique_ptr<testsupport::MainWindowCase> _case;
    EasyMode *_easy = nullptr;
    JobBaseView *_view = nullptr;
};

void tst_EasyLibraryRoad::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("machine.*.info=false"));
    QVERIFY(_fake.isLoaded());
}

void tst_EasyLibraryRoad::init()
{
    _case = std::make_unique<testsupport::MainWindowCase>();
}

void tst_EasyLibraryRoad::cleanup()
{
    _easy = nullptr;
    _view = nullptr;
    _case.reset();
    // The next case meets a freshly started controller: the node finds the
    // link gone and connects again, so that the next window hears the
    // machine's status as a window at start-up does.
    _fake.reset();
}

void tst_EasyLibraryRoad::tick()
{
    _node->handleMachineUpdates();
    QTRY_VERIFY(timer(*_node, "statusTimer")->isActive() || timer(*_node, "reconnectTimer")->isActive());
}

int tst_EasyLibraryRoad::selectedRow() const
{
    return _view->tableView()->selectionModel()->selectedRows().value(0).row();
}

void tst_EasyLibraryRoad::openFourBends()
{
    PavrikMainWindow &window = _case->open();
    window.resize(1920, 1080);
    _node = qobject_cast<machine::MachineNode *>(&window.screenContext().machineNode());
    QVERIFY2(_node, "the settings' library did not make the controller node");
    QVERIFY(_node->libraryLoaded());
    // The first tick connects on a worker, the next reads the controller.
    _fake.clearCallLog();
    tick();
    tick();
    QCOMPARE(_node->status(), c_onlineReferenced);

    const DataProviders &providers = window.dataProviders();
    storeTableParameters(providers.parameterProvider());
    const QSharedPointer<Material> material = validMaterial(providers);
    QVERIFY(material);
    testsupport::selectToolsAndMaterial(window.screenContext().settings(), material->id());
    const auto profile = storedEasyProfile(providers, material, 4);
    QVERIFY(profile);

    // Opened as the explorer delivers a profile: the screen takes it and
    // comes to the front.
    _easy = qobject_cast<EasyMode *>(window.navigation().screen(ScreenId::Easy));
    QVERIFY(_easy);
    _easy->setCheckForValidProfileBaseDataEnabled(false);
    _easy->openProfile(profile);
    QCOMPARE(window.screenStack()->currentWidget(), _easy);
    QCOMPARE(_easy->currentProfile()->id(), profile->id());
    QVERIFY(_easy->startJobButton()->isEnabled());
    _view = _easy->jobView();
    _case->asked().clear();
}

void tst_EasyLibraryRoad::startFourBends()
{
    openFourBends();
    if (QTest::currentTestFailed())
        return;
    QTest::mouseClick(_easy->startJobButton(), Qt::LeftButton);
    QVERIFY2(_case->asked().isEmpty(), qPrintable(_case->asked().join(QLatin1Char('\n'))));
    QVERIFY(_easy->startJobButton()->isChecked());
    QVERIFY(_view->isJobRunning());
    QCOMPARE(_view->sideMenuStack()->currentIndex(), 1);
    // Started at the first step, in PROCESS.
    QCOMPARE(_fake.read(requestedProcess), 1);
    QCOMPARE(_fake.read(machineMode), int(machine::PROCESS));
    tick();
    QCOMPARE(selectedRow(), 0);
}

void tst_EasyLibraryRoad::storedProfileRunsOnTheController()
{
    startFourBends();
    if (QTest::currentTestFailed())
        return;
    // The settings' address, and one job write.
    const QStringList calls = _fake.callLog();
    QVERIFY(calls.contains(QStringLiteral("Online TCP:10.0.0.7")));
    QCOMPARE(calls.filter(QLatin1String("Adress_Program_Value")),
             QStringList{QStringLiteral("SetData Drive_Interface1.Adress_Program_Value 404")});

    // The controller's job block holds the vector the runner encoded, and
    // nothing after it.
    const std::shared_ptr<Pipeline> &pipeline = _easy->pipeline();
    const QVector<BendingStep> steps = pipeline->allStepsCompressed(true, 0);
    QCOMPARE(steps.size(), 4);
    const auto parameters = _case->window()->dataProviders().parameterProvider();
    const double clamping = parameters->parameter(340)->getValueAsPrimitiveType();
    std::vector<int> encoded{int(Globals::JOB_BEND)};
    for (const BendingStep &step : steps) {
        const std::vector<int> block = _view->jobProcess().machineEncoding(
            Globals::JOB_BEND, step, clamping, pipeline->precut(), _case->window()->screenContext().jobNode().material());
        encoded.insert(encoded.end(), block.begin(), block.end());
    }
    encoded.push_back(0);
    for (int i = 0; i < int(encoded.size()); ++i) {
        const int held = _fake.read(programValue, i);
        const int sent = encoded.at(std::size_t(i));
        QVERIFY2(held == sent, qPrintable(QStringLiteral("value %1: %2 held, %3 encoded").arg(i).arg(held).arg(sent)));
    }

    // The screen follows the controller's process register to its end, a
    // step outside the job.
    for (int step = 1; step < 4; ++step) {
        QVERIFY(_fake.write(currentProcess, 0, step + 1));
        tick();
        QCOMPARE(selectedRow(), step);
        QCOMPARE(_view->jobProcess().currentTaskIndex(), step);
        QVERIFY(_easy->startJobButton()->isChecked());
    }
    QTest::ignoreMessage(QtWarningMsg, "Job finished due to invalid process = -1");
    QVERIFY(_fake.write(currentProcess, 0, 0));
    tick();
    QVERIFY(!_view->isJobRunning());
    QVERIFY(!_easy->startJobButton()->isChecked());
    QCOMPARE(_view->sideMenuStack()->currentIndex(), 0);
    QCOMPARE(_node->mode(), machine::INPUT);
    QCOMPARE(_fake.read(machineMode), int(machine::INPUT));
    QVERIFY(_case->asked().isEmpty());
}

void tst_EasyLibraryRoad::failedReadLeavesTheJobRunning_data()
{
    QTest::addColumn<int>("skip");
    QTest::addColumn<bool>("reconnects");
    QTest::addColumn<int>("row");
    // The data reads of a tick in PROCESS, in order: the error state and the
    // referencing state (a failure of either is a lost link), the positions,
    // the process register, the messages, and the register once more for the
    // step the positions report. The row is where the table stands after the
    // tick that met the failure, with the controller at the second step.
    QTest::addRow("error state") << 0 << true << 0;
    QTest::addRow("referencing state") << 1 << true << 0;
    QTest::addRow("positions") << 2 << false << 0;
    QTest::addRow("process register") << 3 << false << 1;
    QTest::addRow("messages") << 4 << false << 1;
    QTest::addRow("reported step") << 5 << false << 0;
}

void tst_EasyLibraryRoad::failedReadLeavesTheJobRunning()
{
    QFETCH(int, skip);
    QFETCH(bool, reconnects);
    QFETCH(int, row);
    startFourBends();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(_fake.write(currentProcess, 0, 2));
    _fake.clearCallLog();
    const int before = _fake.callCount("GetData");
    _fake.failCall("GetData", skip, 1);
    tick();
    QVERIFY(_fake.callCount("GetData") > before + skip);
    QVERIFY(_view->isJobRunning());
    QVERIFY(_easy->startJobButton()->isChecked());
    QCOMPARE(selectedRow(), row);
    QCOMPARE(_node->mode(), machine::PROCESS);
    // Only a lost link connects again, and the new link is handed PROCESS.
    const QStringList calls = _fake.callLog();
    QCOMPARE(calls.contains(QStringLiteral("Online TCP:10.0.0.7")), reconnects);
    QCOMPARE(calls.contains(QStringLiteral("LslWriteToSvr OP_Mode1.Machine_Mode 4")), reconnects);

    // The next read that succeeds moves the job on; only the register ends it.
    tick();
    QCOMPARE(_node->status(), c_onlineReferenced);
    QVERIFY(_easy->startJobButton()->isEnabled());
    QCOMPARE(selectedRow(), 1);
    QVERIFY(_view->isJobRunning());
    QTest::ignoreMessage(QtWarningMsg, "Job finished due to invalid process = -1");
    QVERIFY(_fake.write(currentProcess, 0, 0));
    tick();
    QVERIFY(!_view->isJobRunning());
    QVERIFY(!_easy->startJobButton()->isChecked());
}

void tst_EasyLibraryRoad::failedStartWriteStartsNothing_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("skip");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("warning");
    // A start writes PROCESS, the job block, the first step and PROCESS
    // again; the first mode write only prepares, the step and the second
    // mode write start.
    QTest::addRow("job block") << QStringLiteral("SetData") << 0 << false
                               << QStringLiteral("Job process could not send the job to the machine.") << QString();
    QTest::addRow("first step") << QStringLiteral("LslWriteToSvr") << 1 << true
                                << QStringLiteral("Job process could not set process at machine.")
                                << QStringLiteral("Failed to set current process to 0");
    QTest::addRow("process mode") << QStringLiteral("LslWriteToSvr") << 2 << true
                                  << QStringLiteral("Job process could not set the machine to process mode.")
                                  << QString();
}

void tst_EasyLibraryRoad::failedStartWriteStartsNothing()
{
    QFETCH(QString, function);
    QFETCH(int, skip);
    QFETCH(bool, sent);
    QFETCH(QString, refusal);
    QFETCH(QString, warning);
    openFourBends();
    if (QTest::currentTestFailed())
        return;
    testsupport::CaseDir dir;
    testsupport::OperatorLog log(dir.path());
    _fake.failCall(function.toLatin1().constData(), skip, 1);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QTest::mouseClick(_easy->startJobButton(), Qt::LeftButton);
    const QString told = sent ? JobStartCheck::jobNotStartedText() : JobStartCheck::jobNotSentText();
    QCOMPARE(_case->asked(), QStringList{told});
    QCOMPARE(log.messages(QStringLiteral("ERROR")),
             (QStringList{refusal, QStringLiteral("Job view refused the start: ") + told}));
    QVERIFY(!_easy->startJobButton()->isChecked());
    QVERIFY(!_view->isJobRunning());
    QCOMPARE(_view->sideMenuStack()->currentIndex(), 0);
    QCOMPARE(_node->mode(), machine::INPUT);
    QCOMPARE(_fake.read(machineMode), int(machine::INPUT));
    QCOMPARE(_fake.read(requestedProcess), 0);

    // Nothing stays behind: the next press starts the job.
    _case->asked().clear();
    QTest::mouseClick(_easy->startJobButton(), Qt::LeftButton);
    QVERIFY(_case->asked().isEmpty());
    QVERIFY(_view->isJobRunning());
    QCOMPARE(_fake.read(machineMode), int(machine::PROCESS));
    QCOMPARE(_fake.read(requestedProcess), 1);
}

// The settings of a configured panel are in place before the program starts,
// and the application object makes the machine node from them. The node's own
// status ticks are never due: the test ticks by hand, so that it knows which
// read an injected failure meets.
int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    // The settings file lies where the application object will look for it.
    QCoreApplication::setOrganizationName(QStringLiteral("Torvanek"));
    QCoreApplication::setApplicationName(QStringLiteral("Pavrik"));
    {
        PavrikSettings settings;
        settings.setmachineDll(QStringLiteral(FAKE_CONTROLLER_LIBRARY));
        settings.setMachineIp(QStringLiteral("10.0.0.7"));
        settings.setCommDelayIdle(60000);
        settings.setCommDelayReference(60001);
        settings.setCommDelayHand(60002);
        settings.setCommDelayProcess(60003);
        settings.setCommDelayDiagnose(60004);
    }
    PavrikApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    tst_EasyLibraryRoad test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_easylibraryroad.moc"
