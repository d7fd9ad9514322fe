#include "modes/parametermode.h"

#include "appdata/paramsexport.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "dialogs/confirmationdialog.h"
#include "machine/machinenodebase.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "screens/navigationtable.h"
#include "screens/screencontext.h"
#include "service/paramsgeneral.h"
#include "service/paramsmachine.h"
#include "service/paramstools.h"
#include "settings/paramsprogram.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "widgets/paramspage.h"
#include "widgets/pavriktoolbutton.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

const QStringList fakeCommands{QStringLiteral("nmcli"), QStringLiteral("sudo"), QStringLiteral("mount"),
                               QStringLiteral("timedatectl")};

} // namespace

class tst_ParameterMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sideMenuShowsEachPage_data();
    void sideMenuShowsEachPage();
    void stateWithoutPageKeepsThePageOnView_data();
    void stateWithoutPageKeepsThePageOnView();
    void lastPageIsShownAgainAfterHome();
    void machineButtonFollowsTheMachineStatus_data();
    void machineButtonFollowsTheMachineStatus();
    void upgradeButtonFollowsParameter931();
    void machineTypeReportRefillsTheTools();
    void pageChangesReachTheTables();
    void factoryResetIsPassedOnOnlyInARoleThatMayReset_data();
    void factoryResetIsPassedOnOnlyInARoleThatMayReset();

private:
    void openParameterScreen(bool firstStart = true);
    PavrikToolButton *sideButton(const QString &text) const;
    bool saveParameter(int number, double value) const;

    testsupport::CaseDir _commands;
    std::unique_ptr<testsupport::MainWindowCase> _case;
    PavrikMainWindow *_window = nullptr;
    ParameterMode *_screen = nullptr;
};

// The pages' system tools are fakes that only note what they receive, so
// that no test touches the network, the mounts or the clock of the machine
// it runs on.
void tst_ParameterMode::initTestCase()
{
    testsupport::isolateStandardPaths();
    for (const QString &command : fakeCommands) {
        QFile script(_commands.filePath(command));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\necho \"%1 $*\" >> '%2'\n")
                             .arg(command, _commands.filePath(QStringLiteral("received.txt")))
                             .toUtf8());
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    }
    qputenv("PATH", QFile::encodeName(_commands.path()) + ':' + qgetenv("PATH"));
}

void tst_ParameterMode::init()
{
    _case = std::make_unique<testsupport::MainWindowCase>();
}

void tst_ParameterMode::cleanup()
{
    _case.reset();
    _window = nullptr;
    _screen = nullptr;
}

void tst_ParameterMode::openParameterScreen(bool firstStart)
{
    _window = &_case->open(firstStart);
    _window->showParameterMode();
    _screen = _window->parameterScreen();
    QCOMPARE(_window->screenStack()->currentWidget(), _screen);
}

PavrikToolButton *tst_ParameterMode::sideButton(const QString &text) const
{
    for (auto *button : _screen->findChildren<PavrikToolButton *>()) {
        if (button->isCheckable() && button->fullText() == text)
            return button;
    }
    return nullptr;
}

bool tst_ParameterMode::saveParameter(int number, double value) const
{
    return _window->dataProviders().parameterProvider()->save(
            QSharedPointer<ParameterDescriptor>::create(number, QString(), value, -10, 10000, ParameterType(), false));
}

void tst_ParameterMode::sideMenuShowsEachPage_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("state");
    QTest::addRow("program") << "Program" << "ParamsProgram" << 0;
    QTest::addRow("general") << "General" << "ParamsGeneral" << 1;
    QTest::addRow("machine") << "Machine" << "ParamsMachine" << 2;
    QTest::addRow("tools") << "Tools" << "ParamsTools" << 3;
    QTest::addRow("export") << "Export/Import" << "ParamsExport" << 5;
    QTest::addRow("diagnostics") << "Diagnostics" << "ParamsDiagnostics" << 6;
    QTest::addRow("statistics") << "Statistics" << "ParamsStatistics" << 7;
    QTest::addRow("upgrade kits") << "Upgrade" << "ParamsUpgradekits" << 9;
}

void tst_ParameterMode::sideMenuShowsEachPage()
{
    QFETCH(QString, button);
    QFETCH(QString, page);
    QFETCH(int, state);
    openParameterScreen();
    QCOMPARE(_screen->currentPage()->objectName(), QStringLiteral("ParamsProgram"));
    emit machine::control()->statusChanged(machine::MachineNodeBase::ONLINE);
    emit machine::control()->parameterChanged(931, 1.0);
    // From another page, so that the program page is reached too.
    _screen->changeState(ParameterMode::Statistics);
    QTest::mouseClick(sideButton(button), Qt::LeftButton);
    QCOMPARE(_screen->currentState(), state);
    QCOMPARE(_screen->currentPage()->objectName(), page);
    int visible = 0;
    for (auto *each : _screen->findChildren<ParamsPage *>())
        visible += each->isVisible() ? 1 : 0;
    QCOMPARE(visible, 1);
}

void tst_ParameterMode::stateWithoutPageKeepsThePageOnView_data()
{
    QTest::addColumn<int>("state");
    QTest::addRow("4") << 4;
    QTest::addRow("8") << 8;
    QTest::addRow("-1") << -1;
    QTest::addRow("10") << 10;
}

void tst_ParameterMode::stateWithoutPageKeepsThePageOnView()
{
    QFETCH(int, state);
    openParameterScreen();
    _screen->changeState(ParameterMode::Tools);
    _screen->changeState(state);
    QCOMPARE(_screen->currentState(), state);
    QCOMPARE(_screen->currentPage()->objectName(), QStringLiteral("ParamsTools"));
    QVERIFY(_screen->currentPage()->isVisible());
}

void tst_ParameterMode::lastPageIsShownAgainAfterHome()
{
    openParameterScreen();
    QTest::mouseClick(sideButton(QStringLiteral("Statistics")), Qt::LeftButton);
    QTest::mouseClick(_screen->findChild<PavrikToolButton *>(QStringLiteral("BTN_Home")), Qt::LeftButton);
    QVERIFY(_window->screenStack()->currentWidget() != _screen);
    _window->showParameterMode();
    QCOMPARE(_screen->currentPage()->objectName(), QStringLiteral("ParamsStatistics"));
    QVERIFY(_screen->currentPage()->isVisible());
}

// Online or in error, referenced or not, the machine has parameters to show.
void tst_ParameterMode::machineButtonFollowsTheMachineStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("enabled");
    QTest::addRow("online") << 1 << true;
    QTest::addRow("error") << 4 << true;
    QTest::addRow("online, referenced") << 33 << true;
    QTest::addRow("error, referenced") << 36 << true;
    QTest::addRow("unknown") << 0 << false;
    QTest::addRow("offline") << 2 << false;
}

void tst_ParameterMode::machineButtonFollowsTheMachineStatus()
{
    QFETCH(int, status);
    QFETCH(bool, enabled);
    openParameterScreen();
    for (int before : {1, 2}) {
        emit machine::control()->statusChanged(before);
        emit machine::control()->statusChanged(status);
        QCOMPARE(sideButton(QStringLiteral("Machine"))->isEnabled(), enabled);
    }
}

void tst_ParameterMode::upgradeButtonFollowsParameter931()
{
    openParameterScreen();
    const auto upgradeShown = [this]() { return sideButton(QStringLiteral("Upgrade"))->isVisible(); };
    QVERIFY(!upgradeShown());
    emit machine::control()->parameterChanged(931, 1.0);
    QVERIFY(upgradeShown());
    emit machine::control()->parameterChanged(931, 1e-13);
    QVERIFY(!upgradeShown());
    emit machine::control()->parameterChanged(931, 1.0);
    emit machine::control()->parameterChanged(930, 0.0);
    QVERIFY(upgradeShown());

    // At the next start the stored value counts.
    QVERIFY(saveParameter(931, 1.0));
    _case->close();
    openParameterScreen(false);
    QVERIFY(upgradeShown());
}

void tst_ParameterMode::machineTypeReportRefillsTheTools()
{
    openParameterScreen();
    auto *tools = qobject_cast<ParamsTools *>(_screen->page(ParameterMode::Tools));
    const int before = tools->machineType();
    // The saved type reaches the machine, whose report refills the lists.
    QVERIFY(saveParameter(904, before + 1));
    QCOMPARE(tools->machineType(), before + 1);
}

// What changes a parameter table's content reloads both tables; imported
// databases are shown before the rest of the program hears of them.
void tst_ParameterMode::pageChangesReachTheTables()
{
    openParameterScreen();
    auto *general = qobject_cast<ParamsGeneral *>(_screen->page(ParameterMode::General));
    auto *machine = qobject_cast<ParamsMachine *>(_screen->page(ParameterMode::Machine));
    auto *program = qobject_cast<ParamsProgram *>(_screen->page(ParameterMode::Program));
    int reloads = general->reloadCount();
    QCOMPARE(machine->reloadCount(), reloads);
    const auto reloaded = [&]() {
        const bool both = general->reloadCount() == reloads + 1 && machine->reloadCount() == reloads + 1;
        reloads = general->reloadCount();
        return both;
    };
    emit program->unitSystemChanged();
    QVERIFY(reloaded());
    emit program->activeBgFingerChanged();
    QVERIFY(reloaded());
    emit _screen->parameterInitialized();
    QVERIFY(reloaded());

    QSignalSpy partsChanged(_screen, &ParameterMode::machinePartsChanged);
    emit qobject_cast<ParamsTools *>(_screen->page(ParameterMode::Tools))->machinePartsChanged();
    QCOMPARE(partsChanged.count(), 1);
    QVERIFY(reloaded());

    int reloadsWhenPassedOn = -1;
    connect(_screen, &ParameterMode::databaseImported, this,
            [&]() { reloadsWhenPassedOn = general->reloadCount(); });
    // The export page is made when first asked for; made late, it is
    // connected as the others are.
    QVERIFY(!_screen->findChild<ParamsExport *>());
    emit qobject_cast<ParamsExport *>(_screen->page(ParameterMode::Export))->databaseImported();
    QVERIFY(reloaded());
    QCOMPARE(reloadsWhenPassedOn, reloads);
}

void tst_ParameterMode::factoryResetIsPassedOnOnlyInARoleThatMayReset_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("passedOn");
    QTest::addRow("user") << int(dx_core::UserRole::USER) << false;
    QTest::addRow("supervisor") << int(dx_core::UserRole::SUPERVISOR) << true;
    QTest::addRow("developer") << int(dx_core::UserRole::DEVELOPER) << true;
}

// Built on its own: a reset passed on would empty the main window's stores.
void tst_ParameterMode::factoryResetIsPassedOnOnlyInARoleThatMayReset()
{
    QFETCH(int, role);
    QFETCH(bool, passedOn);
    testsupport::ScreenFixture fixture;
    ParameterMode screen(fixture.context());
    fixture.settings().set(&PavrikSettings::setRole, dx_core::UserRole::USER_ROLE(role));
    QSignalSpy requested(&screen, &ParameterMode::configurationModeRequested);
    emit qobject_cast<ParamsProgram *>(screen.page(ParameterMode::Program))->configurationModeRequested();
    QCOMPARE(requested.count(), passedOn ? 1 : 0);
    QCOMPARE(_case->asked(), passedOn ? QStringList()
                              : QStringList(QStringLiteral("Only a supervisor or a developer may reset the "
                                                           "application to its factory settings.")));
}

QTEST_MAIN(tst_ParameterMode)
#include "tst_parametermode.moc"
