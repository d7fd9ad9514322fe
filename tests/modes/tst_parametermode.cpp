/*
 * Exercises the Parameter screen mostly inside a complete main window: its side menu and pages,
 * the reload of its tables, and what it passes on to Home and the other screens. A large part
 * concerns lazy creation: the screen makes its content at its first show and a page when it is
 * first asked for, so events that came earlier must still be reflected. init makes a fresh window
 * case for each data row, but a test opens the window itself, after writing the settings the start
 * should find. _window and _screen point into that case and are valid until it is reset. Language
 * and unit system are global, so tests that change them restore them at the end.
 */
#include "modes/parametermode.h"

#include "appdata/paramsexport.h"
#include "core/globals.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "core/translationloader.h"
#include "core/unittransformer.h"
#include "dialogs/confirmationdialog.h"
#include "job/jobnode.h"
#include "machine/machinenodebase.h"
#include "material/material.h"
#include "navigation/parametersidemenu.h"
#include "parameter/parameterdatabase.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parametermodel.h"
#include "parameter/parameterprovider.h"
#include "parameter/parametertype.h"
#include "screens/navigationtable.h"
#include "screens/screen.h"
#include "screens/screencontext.h"
#include "service/paramsdiagnostics.h"
#include "service/paramsdisplaybase.h"
#include "service/paramsgeneral.h"
#include "service/paramsmachine.h"
#include "service/paramstools.h"
#include "settings/paramsprogram.h"
#include "shell/homemode.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/directtaps.h"
#include "testsupport/korparameters.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/panelsize.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "widgets/paramspage.h"
#include "widgets/pavriktableview.h"
#include "widgets/pavriktableviewdelegate.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/pressablelabel.h"
#include "widgets/style.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Names of the programs that initTestCase replaces with fakes.
const QStringList fakeCommands{QStringLiteral("nmcli"), QStringLiteral("sudo"), QStringLiteral("mount"),
                               QStringLiteral("timedatectl")};

// What reaches the Parameter screen from the machine, the other screens and
// the settings before the operator first opens it.
enum class Before {
    Nothing,
    MachineOnline,
    MachineOffline,
    UpgradeKitsReported,
    MachineTypeSaved,
    ParametersUpdated,
    RoleChanged,
    LanguageChanged,
    UnitSystemChanged,
    MachineMessages,
    JobChanged,
};

// What a page shows of the screen's state, beside its picture.
struct Shown
{
    // Grab of the whole screen, side menu included, not of the page alone.
    QImage picture;
    bool machineButton = false;
    bool upgradeButton = false;
    // Stays -1 when no Tools page was made, which is then equal on both sides of a comparison.
    int machineType = -1;
    // Filled for the Diagnostics page only.
    QString hardwareMessages;
    // Whether the screen had its content when the event came.
    bool madeBefore = false;
};

} // namespace

// Registered so that the event can be a data column.
Q_DECLARE_METATYPE(Before)

class tst_ParameterMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sideMenuShowsEachPage_data();
    void sideMenuShowsEachPage();
    void pageTitleStandsInFromThePagesEdge_data();
    void pageTitleStandsInFromThePagesEdge();
    void stateWithoutPageKeepsThePageOnView_data();
    void stateWithoutPageKeepsThePageOnView();
    void lastPageIsShownAgainAfterHome();
    void machineButtonFollowsTheMachineStatus_data();
    void machineButtonFollowsTheMachineStatus();
    void upgradeButtonFollowsParameter931();
    void machineTypeReportRefillsTheTools();
    void pageChangesReachTheTables();
    void unitFromTheProgramPageReachesTablesAndPositions();
    void factoryResetIsPassedOnOnlyInARoleThatMayReset_data();
    void factoryResetIsPassedOnOnlyInARoleThatMayReset();
    void contentIsMadeAtTheFirstShow();
    void networkStateReachesHomeBeforeTheFirstShow();
    void homeShowsTheNetworkSetUpAtStart_data();
    void homeShowsTheNetworkSetUpAtStart();
    void firstShowAfterAnEventShowsWhatAShownScreenShows_data();
    void firstShowAfterAnEventShowsWhatAShownScreenShows();
    void withoutStoresTheScreenTakesWhatComesBeforeItsFirstShow_data();
    void withoutStoresTheScreenTakesWhatComesBeforeItsFirstShow();
    void tablesFollowTheFirstLanguageSwitch_data();
    void tablesFollowTheFirstLanguageSwitch();

private:
    // Opens the window and brings the Parameter screen on view. With false the window starts as on
    // a later run, on what an earlier one has stored.
    void openParameterScreen(bool firstStart = true);
    void happen(Before event);
    // The machine node of the open window.
    machine::MachineNodeBase *machineNode() const;
    // ShownBefore has its content when the event comes, NotShownBefore has none yet, and
    // AfterTheEvent starts a window in which the change already holds.
    enum class Made { ShownBefore, NotShownBefore, AfterTheEvent };
    // The page after the event, on a screen shown before it or not, or on
    // a window made after it.
    Shown shownAfter(Before event, int page, Made made);
    // Null when no button carries the caption, and so also before the first show, when the side
    // menu does not exist yet.
    PavrikToolButton *sideButton(const QString &text) const;
    bool saveParameter(int number, double value) const;

    // Holds the fake commands and the file they write to. PATH points here for the whole run, so
    // the directory must last as long as the test object.
    testsupport::CaseDir _commands;
    // Owns the window; the two pointers below become invalid when it is reset or replaced.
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
        // Each fake is a shell script that appends its own name and arguments to received.txt and
        // ends, so a caller sees a command that succeeds without doing anything.
        QFile script(_commands.filePath(command));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\necho \"%1 $*\" >> '%2'\n")
                             .arg(command, _commands.filePath(QStringLiteral("received.txt")))
                             .toUtf8());
        // Closing writes out the buffered text. The owner's execute permission is needed before
        // the script can be started as a program.
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    }
    // The directory goes in front, so a program started by its bare name is found here first; the
    // rest of PATH stays, so all other tools are still reachable.
    qputenv("PATH", QFile::encodeName(_commands.path()) + ':' + qgetenv("PATH"));
    // English with its catalogue from the first row on, as the program
    // starts: the catalogue words some English texts otherwise than their
    // source ("Skins" reads "User interface"), and a screen made before it
    // was loaded would differ from one made after.
    PavrikSettings().setLocale(QLocale(QLocale::English, QLocale::AnyCountry));
    language::changeTranslation();
}

// Does not open the window yet: several tests first write settings that the program reads at its
// start.
void tst_ParameterMode::init()
{
    _case = std::make_unique<testsupport::MainWindowCase>();
}

// The window goes with the case, so the pointers into it are cleared at once and cannot be used by
// the next test.
void tst_ParameterMode::cleanup()
{
    _case.reset();
    _window = nullptr;
    _screen = nullptr;
}

// The comparison at the end ends only this helper when it fails, not the calling test; Qt Test
// still records the failure.
void tst_ParameterMode::openParameterScreen(bool firstStart)
{
    _window = &_case->open(firstStart);
    _window->showParameterMode();
    _screen = _window->parameterScreen();
    QCOMPARE(_window->screenStack()->currentWidget(), _screen);
}

// Looks the button up by its full caption, which depends on the language: a test that has switched
// it must pass the translated text. Other checkable buttons on the screen are told apart by
// caption alone.
PavrikToolButton *tst_ParameterMode::sideButton(const QString &text) const
{
    for (auto *button : _screen->findChildren<PavrikToolButton *>()) {
        if (button->isCheckable() && button->fullText() == text)
            return button;
    }
    return nullptr;
}

// Saves through the window's own provider, so the machine hears of the change as it would from a
// page, and the value is still there when the window is closed and opened again.
bool tst_ParameterMode::saveParameter(int number, double value) const
{
    return _window->dataProviders().parameterProvider()->save(
            QSharedPointer<ParameterDescriptor>::create(number, QString(), value, -10, 10000, ParameterType(), false));
}

// The states are written as numbers to pin the values of the enum. 4 and 8 are absent because no
// page belongs to them; stateWithoutPageKeepsThePageOnView covers those.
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

// Clicks each side button and checks the state, the page's name and that no second page remains
// visible.
void tst_ParameterMode::sideMenuShowsEachPage()
{
    QFETCH(QString, button);
    QFETCH(QString, page);
    QFETCH(int, state);
    openParameterScreen();
    QCOMPARE(_screen->currentPage()->objectName(), QStringLiteral("ParamsProgram"));
    // The Machine button is enabled only by a machine status and the Upgrade button is shown only
    // by parameter 931. Without these two signals, clicks on them would have no effect.
    emit machineNode()->statusChanged(machine::MachineNodeBase::ONLINE);
    emit machineNode()->parameterChanged(931, 1.0);
    // From another page, so that the program page is reached too.
    _screen->changeState(ParameterMode::Statistics);
    QTest::mouseClick(sideButton(button), Qt::LeftButton);
    QCOMPARE(_screen->currentState(), state);
    QCOMPARE(_screen->currentPage()->objectName(), page);
    int visible = 0;
    // Pages made earlier stay children of the screen, so the visible ones are counted: the former
    // page must have been hidden.
    for (auto *each : _screen->findChildren<ParamsPage *>())
        visible += each->isVisible() ? 1 : 0;
    QCOMPARE(visible, 1);
}

// Takes over the same rows; the state column is simply not fetched.
void tst_ParameterMode::pageTitleStandsInFromThePagesEdge_data()
{
    sideMenuShowsEachPage_data();
}

// A page's heading is set in from the edge where the page's content begins,
// so it does not read as cut off at the left of the content's frame.
void tst_ParameterMode::pageTitleStandsInFromThePagesEdge()
{
    QFETCH(QString, button);
    QFETCH(QString, page);
    openParameterScreen();
    emit machineNode()->statusChanged(machine::MachineNodeBase::ONLINE);
    emit machineNode()->parameterChanged(931, 1.0);
    _screen->changeState(ParameterMode::Statistics);
    QTest::mouseClick(sideButton(button), Qt::LeftButton);
    QWidget *shown = _screen->currentPage();
    QCOMPARE(shown->objectName(), page);
    // Only a direct child counts as the page's heading, so a label of the same name deeper in the
    // page is not taken for it.
    auto *title = shown->findChild<QLabel *>(QStringLiteral("LB_PageTitle"), Qt::FindDirectChildrenOnly);
    QVERIFY(title && title->isVisible());
    QVERIFY(!title->text().isEmpty());
    // Starts at the page's full width, so any visible child lying lower than the heading brings it
    // down to the leftmost content edge.
    int contentLeft = shown->width();
    for (QWidget *child : shown->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != title && child->isVisible() && child->geometry().top() > title->geometry().top())
            contentLeft = qMin(contentLeft, child->geometry().left());
    }
    // Fails if no content was found at all; the margin check below would then compare with the
    // page's right edge.
    QVERIFY(contentLeft < shown->width());
    // The heading may be set in by its position or by its contents margins, so both are added. A
    // label at x 10 with a left margin of 12 has its text at 22, which is 12 from content that
    // starts at 10.
    const int textLeft = title->geometry().left() + title->contentsRect().left();
    QVERIFY2(textLeft - contentLeft >= Style::TEXT_MARGIN,
             qPrintable(QStringLiteral("heading at x %1, content at x %2").arg(textLeft).arg(contentLeft)));
}

// 4 and 8 are gaps between the pages' states; -1 and 10 lie just outside the range 0 to 9.
void tst_ParameterMode::stateWithoutPageKeepsThePageOnView_data()
{
    QTest::addColumn<int>("state");
    QTest::addRow("4") << 4;
    QTest::addRow("8") << 8;
    QTest::addRow("-1") << -1;
    QTest::addRow("10") << 10;
}

// The screen takes over the new state number even though it has no page for it, so currentState
// and currentPage no longer match; the Tools page must stay visible instead of leaving an empty
// screen.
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

// Leaves by the Home button and comes back through the window: the screen reopens on the page last
// chosen, not on the Program page it starts with.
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
    // Each status is reached once from online and once from offline, so the result cannot be a
    // leftover of how the button stood before.
    for (int before : {1, 2}) {
        emit machineNode()->statusChanged(before);
        emit machineNode()->statusChanged(status);
        QCOMPARE(sideButton(QStringLiteral("Machine"))->isEnabled(), enabled);
    }
}

void tst_ParameterMode::upgradeButtonFollowsParameter931()
{
    openParameterScreen();
    // Looks the button up at each call, so it also works on the second window further down, after
    // _screen has changed.
    const auto upgradeShown = [this]() { return sideButton(QStringLiteral("Upgrade"))->isVisible(); };
    QVERIFY(!upgradeShown());
    emit machineNode()->parameterChanged(931, 1.0);
    QVERIFY(upgradeShown());
    // A value this close to zero counts as zero and hides the button.
    emit machineNode()->parameterChanged(931, 1e-13);
    QVERIFY(!upgradeShown());
    emit machineNode()->parameterChanged(931, 1.0);
    // Another parameter's report must leave the button alone, even with the value 0 that would
    // hide it for 931.
    emit machineNode()->parameterChanged(930, 0.0);
    QVERIFY(upgradeShown());

    // At the next start the stored value counts.
    QVERIFY(saveParameter(931, 1.0));
    _case->close();
    openParameterScreen(false);
    QVERIFY(upgradeShown());
}

// Saves a type one higher than the present one, so the page has to change; the page itself is not
// told directly.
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
    // Both tables must begin with the same count, because a single number serves as the base for
    // both from here on.
    int reloads = general->reloadCount();
    QCOMPARE(machine->reloadCount(), reloads);
    // True when each table was reloaded exactly once since the last call. It then takes the new
    // count as base: from 4 and 4 the next event must lead to 5 and 5, and a double reload to 6
    // fails as well as none.
    const auto reloaded = [&]() {
        const bool both = general->reloadCount() == reloads + 1 && machine->reloadCount() == reloads + 1;
        reloads = general->reloadCount();
        return both;
    };
    // The unit is heard of from the settings, wherever it was chosen.
    _window->screenContext().setUnitSystem(UnitTransformer::IMPERIAL);
    QVERIFY(reloaded());
    _window->screenContext().setUnitSystem(UnitTransformer::METRIC);
    QVERIFY(reloaded());
    emit program->activeBgFingerChanged();
    QVERIFY(reloaded());
    emit _screen->parameterInitialized();
    QVERIFY(reloaded());

    // The signal of the Tools page has two effects: the screen passes it on to the program, and
    // the tables are read again.
    QSignalSpy partsChanged(_screen, &ParameterMode::machinePartsChanged);
    emit qobject_cast<ParamsTools *>(_screen->page(ParameterMode::Tools))->machinePartsChanged();
    QCOMPARE(partsChanged.count(), 1);
    QVERIFY(reloaded());

    // Notes how often the table had been reloaded at the moment the screen passes the import on.
    // If this equals the final count, the reload came first; -1 would mean that the signal never
    // arrived.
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

// The unit chosen on the Program page reaches a parameter table and the hand
// screen's positions made before, without either being shown again.
void tst_ParameterMode::unitFromTheProgramPageReachesTablesAndPositions()
{
    const char *const sideMenu = "navigation::ParameterSideMenu";
    openParameterScreen();
    // The unit system is global and outlives the window, so it is set back even when a check ends
    // the test early.
    const auto metricAtEnd = qScopeGuard([this] { _window->screenContext().setUnitSystem(UnitTransformer::METRIC); });
    // The parameters are changed behind the screen's back, so the signal after it tells the tables
    // to read them again.
    QVERIFY(testsupport::configureKor(*_window->dataProviders().parameterProvider()));
    emit _screen->parameterInitialized();
    testsupport::takeTapsDirectly(*_window);
    // Makes the hand screen's content without showing it. It has to exist before the position is
    // reported and the unit changes, as the test is about texts already made.
    Screen *hand = _window->navigation().screen(ScreenId::Hand);
    hand->ensureContent();
    // 254 mm is exactly 10 inches, which makes the expected text after the switch a round 10.000.
    emit _window->screenContext().machineNode().backgaugeDistanceChanged(254.0, 250.0);
    const auto *positions = hand->findChild<QLabel *>(QStringLiteral("LB_Positions"));
    QVERIFY(positions);
    QVERIFY2(positions->text().contains(QStringLiteral("254.0 mm")), qPrintable(positions->text()));

    PavrikToolButton *general = sideButton(QCoreApplication::translate(sideMenu, "General"));
    PavrikToolButton *programButton = sideButton(QCoreApplication::translate(sideMenu, "Program"));
    QVERIFY(general && programButton);
    QTest::mouseClick(general, Qt::LeftButton);
    auto *table = qobject_cast<ParamsDisplayBase *>(_screen->currentPage());
    QVERIFY(table);
    const QAbstractItemModel *shown = table->tableView()->model();
    const auto *cells = qobject_cast<PavrikTableViewDelegate *>(table->tableView()->itemDelegate());
    QVERIFY(cells);
    // A length whose value in inches has decimals.
    QModelIndex length;
    // Takes the first length that is not a whole number of inches: 25.4 mm would be passed over,
    // 30 mm is about 1.181 and would do. Such a value shows that the cell is converted and
    // rounded, not merely given another unit.
    for (int row = 0; row < shown->rowCount() && !length.isValid(); ++row) {
        const ParameterType type(shown->index(row, ParameterModel::Type).data().toInt());
        const double millimetres = shown->index(row, ParameterModel::CurrentValue).data().toDouble();
        const double inches = millimetres / 25.4;
        if (type.asEnum() == ParameterType::LENGTH && inches != std::round(inches))
            length = shown->index(row, ParameterModel::CurrentValue);
    }
    QVERIFY(length.isValid());
    // Number, value and type are copied now, because the reload after the switch makes the index
    // invalid.
    const double number = length.sibling(length.row(), ParameterModel::No).data().toDouble();
    const double millimetres = length.data().toDouble();
    const ParameterType type(length.sibling(length.row(), ParameterModel::Type).data().toInt());
    QCOMPARE(cells->displayText(length.sibling(length.row(), ParameterModel::Type)), type.metricUnit());

    QTest::mouseClick(programButton, Qt::LeftButton);
    auto *program = qobject_cast<ParamsProgram *>(_screen->currentPage());
    QVERIFY(program);
    auto *imperial = program->findChild<QAbstractButton *>(QStringLiteral("RB_ImperialUnit"));
    auto *tabs = program->findChild<QTabWidget *>(QStringLiteral("TABW_ParamsProgram"));
    QVERIFY(imperial && tabs);
    // The button may lie on a tab that is not in front, and a hidden button cannot be tapped; the
    // tab that contains it is made current first.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (tabs->widget(tab)->isAncestorOf(imperial))
            tabs->setCurrentIndex(tab);
    }
    QVERIFY(imperial->isVisible());
    // Tapped near the left edge: a Qt radio button answers on its indicator and caption, which
    // need not reach the middle of a wide widget.
    QTest::mouseClick(imperial, Qt::LeftButton, {}, QPoint(10, imperial->height() / 2));

    // The choice must have been saved, not only applied to what is on view.
    QCOMPARE(_window->screenContext().settings().values().unitsystem(), int(UnitTransformer::IMPERIAL));
    // The table is hidden behind the Program page at this point, so the checks that follow read
    // what it holds without being shown again.
    QVERIFY(!table->isVisible());
    // The table was read again; its row of the parameter is found anew.
    const QModelIndexList rows = shown->match(shown->index(0, ParameterModel::No), Qt::DisplayRole, number, 1,
                                              Qt::MatchExactly);
    // The search stops at the first hit, so the size tells whether the parameter is still in the
    // table.
    QCOMPARE(rows.size(), 1);
    const QModelIndex row = rows.first();
    // Lengths in inches are shown with three decimals: 30 mm would read 1.181.
    QCOMPARE(cells->displayText(row.sibling(row.row(), ParameterModel::CurrentValue)),
             QString::number(millimetres / 25.4, 'f', 3));
    QCOMPARE(cells->displayText(row.sibling(row.row(), ParameterModel::Type)), type.imperialUnit());
    // The hand screen was never on view, so its text can only have followed the change of unit
    // itself.
    QVERIFY(!hand->isVisible());
    QVERIFY2(positions->text().contains(QStringLiteral("10.000 ''")), qPrintable(positions->text()));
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
    // Asking for the page makes it, so no show is needed before its signal is emitted.
    emit qobject_cast<ParamsProgram *>(screen.page(ParameterMode::Program))->configurationModeRequested();
    QCOMPARE(requested.count(), passedOn ? 1 : 0);
    QCOMPARE(_case->asked(), passedOn ? QStringList()
                              : QStringList(QStringLiteral("Only a supervisor or a developer may reset the "
                                                           "application to its factory settings.")));
}

// Home and the navigation build the screen but show nothing of it; its
// first show makes the page on view and no other.
void tst_ParameterMode::contentIsMadeAtTheFirstShow()
{
    // Opening the window builds the screen object, and at that point it has neither a side menu
    // nor pages.
    _window = &_case->open();
    _screen = _window->parameterScreen();
    QVERIFY(!_screen->hasContent());
    QVERIFY(!_screen->findChild<navigation::ParameterSideMenu *>());
    QVERIFY(_screen->findChildren<ParamsPage *>().isEmpty());
    // Signals from the machine and from Home reach the screen while it is still empty. They must
    // be remembered or read later, not answered by making the content early.
    emit machineNode()->statusChanged(machine::MachineNodeBase::ONLINE);
    emit machineNode()->parameterChanged(904, 3.0);
    emit _window->homeScreen()->parameterUpdated();
    QVERIFY(!_screen->hasContent());

    _window->showParameterMode();
    QVERIFY(_screen->hasContent());
    // One page and not the whole set: the others wait until they are asked for.
    const QList<ParamsPage *> made = _screen->findChildren<ParamsPage *>();
    QCOMPARE(made.size(), 1);
    QCOMPARE(made.first()->objectName(), QStringLiteral("ParamsProgram"));
    QVERIFY(made.first()->isVisible());
}

namespace {

// One network drive as a JSON entry of the settings, marked as having no password.
const QString c_publicDrive =
        QStringLiteral(R"({"domain":"","hasPasword":false,"ip":"nas","name":"Public","path":"public","user":""})");

// The colour a Home network button's icon is drawn in, invalid when it
// shows none: the most opaque pixel of the icon as the button paints it.
QColor iconColour(const QAbstractButton *button)
{
    if (button->icon().isNull())
        return {};
    // Painted at the button's own icon size, as scaling could blend the colours.
    const QImage image = button->icon().pixmap(button->iconSize()).toImage();
    QColor found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Replaced only by a strictly more opaque pixel, so the first of several fully opaque
            // ones counts. The first pixel of all is taken in any case, because an invalid colour
            // has an alpha of 255 and would otherwise never be replaced.
            if (pixel.alpha() > found.alpha() || !found.isValid())
                found = pixel;
        }
    }
    // A pixel that is not fully opaque is a blended edge and gives no reliable colour, so the
    // result is then invalid, as for a missing icon. The alpha is dropped so that the colour
    // compares equal to the Style constants.
    return found.alpha() == 255 ? QColor(found.rgb()) : QColor();
}

} // namespace

// The drives are mounted from Home, and Home shows their state, while the
// program settings page that edits them was never made.
void tst_ParameterMode::networkStateReachesHomeBeforeTheFirstShow()
{
    // Written before the window opens, because the configured drives are to be known from the
    // start.
    PavrikSettings().setConfigNetworkDrives({c_publicDrive});
    _window = &_case->open();
    _screen = _window->parameterScreen();
    auto *drives = _window->homeScreen()->findChild<QAbstractButton *>(QStringLiteral("BTN_Networkdrives"));
    // Configured but not yet mounted: one flag is set and the button is red.
    QCOMPARE(_screen->networkStateFlags(), Globals::NetworkStateFlags(Globals::NetworkDrivesConfigured));
    QCOMPARE(iconColour(drives), Style::RED_2);
    int changes = 0;
    connect(_screen, &ParameterMode::networkStateChanged, this, [&changes]() { ++changes; });
    QTest::mouseClick(drives, Qt::LeftButton);
    // Mounting runs outside this call, through the fake commands, so the flags are waited for. The
    // configured flag must stay set beside the new one.
    QTRY_COMPARE(_screen->networkStateFlags(),
                 Globals::NetworkStateFlags(Globals::NetworkDrivesConfigured | Globals::NetworkDriveMounted));
    QVERIFY(changes > 0);
    QCOMPARE(iconColour(drives), Style::GREEN);
    // All of this must have worked without the Program page, which is made only by the show that
    // follows.
    QVERIFY(!_screen->hasContent());

    // The page made later shows the drive the screen mounted.
    _window->showParameterMode();
    QCOMPARE(qobject_cast<ParamsProgram *>(_screen->page(ParameterMode::Program))->networkStateFlags(),
             _screen->networkStateFlags());
}

// What is set up shows on Home from the start: a drive not yet mounted and a
// known WiFi network not in reach in red. With nothing set up a button shows
// no icon, an empty square in the bar's blue.
void tst_ParameterMode::homeShowsTheNetworkSetUpAtStart_data()
{
    QTest::addColumn<bool>("drive");
    QTest::addColumn<bool>("wifi");
    QTest::newRow("nothing set up") << false << false;
    QTest::newRow("a drive") << true << false;
    QTest::newRow("a WiFi network") << false << true;
    QTest::newRow("both") << true << true;
}

// Covers the four combinations of drive and WiFi, so that one button's state cannot leak into the
// other's.
void tst_ParameterMode::homeShowsTheNetworkSetUpAtStart()
{
    QFETCH(bool, drive);
    QFETCH(bool, wifi);
    {
        // The block ends the settings object before the window is opened and reads the settings
        // for itself.
        PavrikSettings settings;
        if (drive)
            settings.setConfigNetworkDrives({c_publicDrive});
        if (wifi)
            settings.setWifiKnownSsids(QStringLiteral(R"([{"hasPassword":false,"ssid":"Workshop"}])"));
    }
    _window = &_case->open();
    QCOMPARE(_window->screenStack()->currentWidget(), _window->homeScreen());
    // A default QColor is invalid, which is what iconColour returns for a button without an icon.
    const QColor off;
    QCOMPARE(iconColour(_window->homeScreen()->findChild<QAbstractButton *>(QStringLiteral("BTN_Networkdrives"))),
             drive ? Style::RED_2 : off);
    QCOMPARE(iconColour(_window->homeScreen()->findChild<QAbstractButton *>(QStringLiteral("BTN_Wifi"))),
             wifi ? Style::RED_2 : off);
}

// Requires an open window; it asks the window each time, so it is right after a reopening too.
machine::MachineNodeBase *tst_ParameterMode::machineNode() const
{
    return &_window->screenContext().machineNode();
}

// Lets one event happen in the open window by the route it takes in the program: a machine signal,
// a saved parameter, a signal from Home, a setting or the job node. A failed check here ends only
// this helper, so the caller must look at currentTestFailed.
void tst_ParameterMode::happen(Before event)
{
    machine::MachineNodeBase *node = machineNode();
    ScreenContext &context = _screen->context();
    switch (event) {
    case Before::Nothing: break;
    case Before::MachineOnline: emit node->statusChanged(machine::MachineNodeBase::ONLINE); break;
    // Goes online first, so that offline is a change the screen has to follow and not merely the
    // state it began with.
    case Before::MachineOffline:
        emit node->statusChanged(machine::MachineNodeBase::ONLINE);
        emit node->statusChanged(machine::MachineNodeBase::OFFLINE);
        break;
    case Before::UpgradeKitsReported: emit node->parameterChanged(931, 1.0); break;
    case Before::MachineTypeSaved: {
        // The saved type reaches the machine, which reports it.
        const double type =
                _window->dataProviders().parameterProvider()->parameter(904)->getValueAsPrimitiveType();
        QVERIFY(saveParameter(904, type + 1));
        break;
    }
    case Before::ParametersUpdated: emit _window->homeScreen()->parameterUpdated(); break;
    case Before::RoleChanged:
        // As the configuration's reset changes it, then telling of the
        // parameters it set.
        context.settings().set(&PavrikSettings::setRole, dx_core::UserRole::SUPERVISOR);
        emit _window->homeScreen()->parameterUpdated();
        break;
    case Before::LanguageChanged:
        // Two steps: the setting alone changes no text until the translation is loaded for it.
        context.settings().set(&PavrikSettings::setLocale, QLocale(QLocale::German, QLocale::AnyCountry));
        language::changeTranslation();
        break;
    case Before::UnitSystemChanged: context.setUnitSystem(UnitTransformer::IMPERIAL); break;
    case Before::MachineMessages: {
        // Each word holds the message number from bit 23 upwards and the part of the machine
        // below: message 201 for the left clamping beam and message 3 for the general part. The
        // shift is done unsigned, and 201 << 23 still fits a positive 32-bit int.
        const std::vector<int> words{int((201u << 23) | machine::MachineGlobal::CB_LEFT),
                                     int((3u << 23) | machine::MachineGlobal::GENERAL)};
        // The same words are sent as messages and as diagnostic messages, since both signals may
        // feed the Diagnostics page.
        emit node->messageReceived(true, words);
        emit node->diagnosticMessageReceived(words);
        break;
    }
    case Before::JobChanged: {
        // A complete job with name and material, so that anything showing the job has new text to
        // show.
        auto material = QSharedPointer<Material>::create();
        material->setName(QStringLiteral("Alu"));
        material->setThickness(1.5);
        process::ProcessContainer job;
        job.setProcessName(QStringLiteral("Gutter"));
        job.setMaterial(material);
        context.jobNode().setJob(job);
        break;
    }
    }
}

// Makes a window, applies the event at the point chosen by made, opens the page and collects what
// it shows. The global language and units are left as the event set them, so the caller has to
// restore them between two calls.
Shown tst_ParameterMode::shownAfter(Before event, int page, Made made)
{
    // The old case is destroyed before the new one is made; a plain assignment would build the
    // second while the first still existed.
    _case.reset();
    _case = std::make_unique<testsupport::MainWindowCase>();
    // No clock in the header: two screens shown a minute apart would differ.
    PavrikSettings().setClock(false);
    // Of the events only a language can be chosen before the window.
    if (made == Made::AfterTheEvent) {
        // Sets German whatever the event is, so AfterTheEvent makes sense only for the language
        // rows.
        PavrikSettings().setLocale(QLocale(QLocale::German, QLocale::AnyCountry));
        language::changeTranslation();
    }
    _window = &_case->open();
    _screen = _window->parameterScreen();
    // The screen is opened and left again: it has its content when the event comes, but it is Home
    // that is on view.
    if (made == Made::ShownBefore) {
        _window->showParameterMode();
        _window->showHomeMode();
    }
    // Read before the event and the second show, either of which could change the answer.
    const bool madeBefore = _screen->hasContent();
    if (made != Made::AfterTheEvent)
        happen(event);
    // A failed check in happen returns only from there; without this the test would go on with a
    // state that was never reached.
    if (QTest::currentTestFailed())
        return {};
    _window->showParameterMode();
    _screen->changeState(page);
    Shown shown;
    if (page == ParameterMode::Diagnostics) {
        // The hardware tab with the left clamping beam's messages.
        auto *diagnostics = _screen->findChild<ParamsDiagnostics *>();
        // The tab is chosen first, then the label's signal is emitted in place of a press, which
        // fills the error text read next.
        diagnostics->findChild<QToolButton *>(QStringLiteral("BTN_HW"))->click();
        emit diagnostics->findChild<PressableLabel *>(QStringLiteral("LB_HW_CB_LEFT"))->signal_LabelPressed();
        shown.hardwareMessages = diagnostics->findChild<QLabel *>(QStringLiteral("TE_HW_Error"))->text();
    }
    // Searched for rather than asked for with page(), which would make the Tools page and so
    // change what is being compared.
    if (auto *tools = _screen->findChild<ParamsTools *>())
        shown.machineType = tools->machineType();
    // Lets pending layout and paint work finish, so that the picture does not depend on timing.
    QCoreApplication::processEvents();
    shown.picture = _screen->grab().toImage();
    // By their captions in the language of the moment.
    shown.machineButton = sideButton(navigation::ParameterSideMenu::tr("Machine"))->isEnabled();
    shown.upgradeButton = sideButton(navigation::ParameterSideMenu::tr("Upgrade"))->isVisible();
    shown.madeBefore = madeBefore;
    return shown;
}

// Each event is paired with a page on which it can be seen: the machine type on Tools, the units
// on General, the messages on Diagnostics, and the role or status on the Program page with its
// side menu.
void tst_ParameterMode::firstShowAfterAnEventShowsWhatAShownScreenShows_data()
{
    QTest::addColumn<Before>("event");
    QTest::addColumn<int>("page");
    // A screen on view that changes its language keeps some sizes of the
    // texts it had: made late, it shows what a start in the language shows.
    QTest::addColumn<bool>("likeAStartInIt");
    QTest::addRow("nothing") << Before::Nothing << int(ParameterMode::Program) << false;
    QTest::addRow("machine online") << Before::MachineOnline << int(ParameterMode::Program) << false;
    QTest::addRow("machine offline") << Before::MachineOffline << int(ParameterMode::Program) << false;
    QTest::addRow("upgrade kits reported") << Before::UpgradeKitsReported << int(ParameterMode::Program) << false;
    QTest::addRow("machine type saved") << Before::MachineTypeSaved << int(ParameterMode::Tools) << false;
    QTest::addRow("parameters updated") << Before::ParametersUpdated << int(ParameterMode::General) << false;
    QTest::addRow("role changed") << Before::RoleChanged << int(ParameterMode::Program) << false;
    QTest::addRow("language changed") << Before::LanguageChanged << int(ParameterMode::Program) << true;
    QTest::addRow("language changed, diagnostics")
            << Before::LanguageChanged << int(ParameterMode::Diagnostics) << true;
    QTest::addRow("unit system changed") << Before::UnitSystemChanged << int(ParameterMode::General) << false;
    QTest::addRow("machine messages") << Before::MachineMessages << int(ParameterMode::Diagnostics) << false;
    QTest::addRow("job changed") << Before::JobChanged << int(ParameterMode::Program) << false;
}

// The screen made at its first show, after the event, shows what a screen
// that was on view before the event shows when it is opened again.
void tst_ParameterMode::firstShowAfterAnEventShowsWhatAShownScreenShows()
{
    QFETCH(Before, event);
    QFETCH(int, page);
    QFETCH(bool, likeAStartInIt);
    // English and metric again for the second window and the next rows.
    const auto restore = [] {
        PavrikSettings().setLocale(QLocale(QLocale::English, QLocale::AnyCountry));
        language::changeTranslation();
        UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
    };
    // Also covers an early end by a failed check; the call in between gives the second window the
    // same English and metric start as the first.
    const auto restoreAtEnd = qScopeGuard(restore);
    const Shown shownFirst = shownAfter(event, page, likeAStartInIt ? Made::AfterTheEvent : Made::ShownBefore);
    restore();
    const Shown madeLate = shownAfter(event, page, Made::NotShownBefore);
    // Makes sure the two ways really were taken: the reference screen had content before the
    // event, except in the language rows, where it comes from a fresh start and had none.
    QVERIFY(shownFirst.madeBefore != likeAStartInIt);
    QVERIFY(!madeLate.madeBefore);
    // The single values are compared before the picture, so a failure names the part that differs
    // instead of only reporting two unequal images.
    QCOMPARE(madeLate.machineButton, shownFirst.machineButton);
    QCOMPARE(madeLate.upgradeButton, shownFirst.upgradeButton);
    QCOMPARE(madeLate.machineType, shownFirst.machineType);
    QCOMPARE(madeLate.hardwareMessages, shownFirst.hardwareMessages);
    QCOMPARE(madeLate.picture, shownFirst.picture);
}

void tst_ParameterMode::withoutStoresTheScreenTakesWhatComesBeforeItsFirstShow_data()
{
    QTest::addColumn<bool>("upgradeKitsReported");
    QTest::addRow("nothing reported") << false;
    QTest::addRow("upgrade kits reported") << true;
}

// No parameter provider and no secure storage: the Upgrade button starts
// hidden, the drives cannot be mounted, and every page still opens.
void tst_ParameterMode::withoutStoresTheScreenTakesWhatComesBeforeItsFirstShow()
{
    QFETCH(bool, upgradeKitsReported);
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::None);
    ParameterMode screen(fixture.context());
    // Called before anything is shown and without storage: it must return without mounting
    // anything, which the empty network flags confirm below.
    screen.mountAllNetworkDrives();
    emit fixture.machineNode()->statusChanged(machine::MachineNodeBase::ONLINE);
    if (upgradeKitsReported)
        emit fixture.machineNode()->parameterChanged(931, 1.0);
    // These come from the screen itself and would refresh its pages; with none made yet they must
    // not create any.
    emit screen.machineTypeChanged();
    emit screen.parameterInitialized();
    QVERIFY(!screen.hasContent());
    QCOMPARE(screen.networkStateFlags(), Globals::NetworkStateFlags());

    screen.resize(1920, 1080);
    screen.show();
    // Lets sideButton search this local screen. The pointer is cleared at the end, before the
    // screen is destroyed; cleanup clears it if a check fails earlier.
    _screen = &screen;
    QCOMPARE(sideButton(QStringLiteral("Upgrade"))->isVisible(), upgradeKitsReported);
    QVERIFY(sideButton(QStringLiteral("Machine"))->isEnabled());
    // Program comes last because it is already on view after the first show; reached from another
    // page, it has to be brought back.
    for (int page : {ParameterMode::General, ParameterMode::Machine, ParameterMode::Tools, ParameterMode::Export,
                     ParameterMode::Diagnostics, ParameterMode::Statistics, ParameterMode::Upgradekits,
                     ParameterMode::Program}) {
        screen.changeState(page);
        QVERIFY(screen.currentPage()->isVisible());
    }
    _screen = nullptr;
}

// Combines two pages, two language switches and three ways of opening into twelve rows, named like
// "General, English to French, opened before". German to Russian starts from a language that is
// not the source text, so remains of either would be noticed.
void tst_ParameterMode::tablesFollowTheFirstLanguageSwitch_data()
{
    QTest::addColumn<int>("started");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("caption");
    // A parameter of the page's first tab, by its name's source text.
    QTest::addColumn<double>("sample");
    QTest::addColumn<QString>("sampleName");
    QTest::addColumn<bool>("openedBefore");
    QTest::addColumn<QSize>("panel");
    const struct
    {
        const char *name;
        QLocale::Language started;
        const char *flag;
        const char *code;
    } switches[] = {{"English to French", QLocale::English, "BTN_French", "fr"},
                    {"German to Russian", QLocale::German, "BTN_Russian", "ru"}};
    const struct
    {
        const char *caption;
        double sample;
        const char *sampleName;
    } pages[] = {{"General", 907, "Machine length"}, {"Machine", 101, "Reference point"}};
    // The small panel keeps the tables' header row.
    const struct
    {
        const char *name;
        bool openedBefore;
        QSize panel;
    } roads[] = {{"first opened after", false, QSize(1920, 1080)},
                 {"opened before", true, QSize(1920, 1080)},
                 {"first opened after, 1024x768", false, Globals::SIZE_MIN}};
    for (const auto &page : pages) {
        for (const auto &change : switches) {
            for (const auto &road : roads) {
                QTest::addRow("%s, %s, %s", page.caption, change.name, road.name)
                        << int(change.started) << change.flag << change.code << page.caption << page.sample
                        << page.sampleName << road.openedBefore << road.panel;
            }
        }
    }
}

// The operator switches the language on the Language tab, by touch, once,
// and opens a parameter table: its column titles and every parameter name
// are in the new language, whether the table was open before or is made
// now.
void tst_ParameterMode::tablesFollowTheFirstLanguageSwitch()
{
    QFETCH(int, started);
    QFETCH(QString, flag);
    QFETCH(QString, code);
    QFETCH(QString, caption);
    QFETCH(double, sample);
    QFETCH(QString, sampleName);
    QFETCH(bool, openedBefore);
    QFETCH(QSize, panel);
    // Set before the window is made and kept to the end of the test, so that the window opens at
    // this size.
    const testsupport::PanelSize panelSize(panel);
    // The language outlives the window, so English is set again even if a check ends the test
    // early.
    const auto restoreAtEnd = qScopeGuard([] {
        PavrikSettings().setLocale(QLocale(QLocale::English, QLocale::AnyCountry));
        language::changeTranslation();
    });
    // The catalogue read on its own, beside the one the program installs.
    QTranslator catalogue;
    // The expected texts come from this separate copy, so they cannot be wrong in the same way as
    // a translator that failed to switch.
    QVERIFY(catalogue.load(QStringLiteral(":/Translations/pavrik_%1.qm").arg(code)));
    const char *const sideMenu = "navigation::ParameterSideMenu";
    // The English caption is the source text of the translation, which is looked up by bytes and
    // not by QString.
    const QByteArray page = caption.toLatin1();

    // The program starts in its language, on a configured machine.
    PavrikSettings().setLocale(QLocale(QLocale::Language(started), QLocale::AnyCountry));
    language::changeTranslation();
    openParameterScreen();
    QVERIFY(testsupport::configureKor(*_window->dataProviders().parameterProvider()));
    emit _screen->parameterInitialized();
    emit machineNode()->statusChanged(machine::MachineNodeBase::ONLINE);
    testsupport::takeTapsDirectly(*_window);
    // At this point the side menu is in the starting language, so the captions go through the
    // installed translation. The test returns to Program because the language is chosen there.
    if (openedBefore) {
        QTest::mouseClick(sideButton(QCoreApplication::translate(sideMenu, page.constData())), Qt::LeftButton);
        QVERIFY(qobject_cast<ParamsDisplayBase *>(_screen->currentPage()));
        QTest::mouseClick(sideButton(QCoreApplication::translate(sideMenu, "Program")), Qt::LeftButton);
    }
    // Confirms the starting point of the row: one table page exists if it was opened before,
    // otherwise none.
    QCOMPARE(_screen->findChildren<ParamsDisplayBase *>().size(), openedBefore ? 1 : 0);

    auto *program = qobject_cast<ParamsProgram *>(_screen->currentPage());
    QVERIFY(program);
    QTest::mouseClick(program->findChild<QAbstractButton *>(QStringLiteral("BTN_ParameterLanguage")), Qt::LeftButton);
    auto *choice = program->findChild<QAbstractButton *>(flag);
    QVERIFY(choice && choice->isVisible());
    QTest::mouseClick(choice, Qt::LeftButton);
    // Qt passes a language change on to widgets as posted events, so they are delivered here
    // before any text is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Checks the installed catalogue by its file name, so a tap that chose nothing fails here and
    // not later with puzzling texts.
    QCOMPARE(QFileInfo(language::translator().filePath()).fileName(), QStringLiteral("pavrik_%1.qm").arg(code));

    // Found by the caption in the new language, which also shows that the side menu has been
    // translated.
    PavrikToolButton *tableButton = sideButton(catalogue.translate(sideMenu, page.constData()));
    QVERIFY(tableButton);
    QTest::mouseClick(tableButton, Qt::LeftButton);
    auto *table = qobject_cast<ParamsDisplayBase *>(_screen->currentPage());
    QVERIFY(table && table->isVisible());
    const QAbstractItemModel *shown = table->tableView()->model();

    QStringList sources;
    QStringList expected;
    QStringList titles;
    // The number of titles gathered so far serves as the next column, so the list has to follow
    // the table's column order from 0 to 4.
    for (const char *source : {"Number", "Name", "Value", "Minimum", "Maximum"}) {
        sources << QLatin1String(source);
        expected << catalogue.translate("ParameterDatabase", source);
        titles << shown->headerData(titles.size(), Qt::Horizontal).toString();
    }
    // The titles count only if the operator can see them, on the small panel too.
    QVERIFY(table->tableView()->horizontalHeader()->isVisible());
    QCOMPARE(titles, expected);
    // The language has words of its own for them.
    QVERIFY(expected != sources);

    // With no rows the loop below would find nothing wrong and prove nothing.
    QVERIFY(shown->rowCount() > 0);
    QStringList wrong;
    QString sampleShown;
    for (int row = 0; row < shown->rowCount(); ++row) {
        const double number = shown->index(row, ParameterModel::No).data().toDouble();
        const QString name = shown->index(row, ParameterModel::Name).data().toString();
        // Wrong names are collected with their numbers, so that one failure lists all of them
        // instead of stopping at the first.
        if (name != ParameterDatabase::nameOf(number))
            wrong << QStringLiteral("%1 \"%2\"").arg(number).arg(name);
        if (qFuzzyCompare(number, sample))
            sampleShown = name;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    const QString sampleTranslated = catalogue.translate("ParameterDatabase", sampleName.toLatin1().constData());
    // nameOf could agree with the table while both were in the wrong language, so one known name
    // is compared with the separate catalogue. It must exist there, as an absent text comes back
    // empty, and it must differ from its source, or it would not tell the languages apart.
    QVERIFY(!sampleTranslated.isEmpty() && sampleTranslated != sampleName);
    QCOMPARE(sampleShown, sampleTranslated);
}

QTEST_MAIN(tst_ParameterMode)
#include "tst_parametermode.moc"
