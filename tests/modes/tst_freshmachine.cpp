/*
 * Runs the real main window through Qt Test with a fresh data directory and cleared settings for
 * each test row. A case first takes the window through its configuration screen, then, where it
 * needs a working machine, stores tools and a material and makes the simulated node announce its
 * status. From there it acts by clicks and keys on widgets found by object name. Questions and
 * messages raised on the way collect in one shared list, which cases empty just before the step
 * under test and compare right after it. Modal dialogs are handled by callbacks registered before
 * the click that opens them.
 */
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "dialogs/confirmationdialog.h"
#include "editors/graphicsequence.h"
#include "editors/profilebasedatawizard.h"
#include "explorer/explorerprofileitem.h"
#include "explorer/pavrikexplorer.h"
#include "explorer/profileselectiondialog.h"
#include "machine/machinenodebase.h"
#include "material/materialprovider.h"
#include "modes/graphicmode.h"
#include "modes/jobbaseview.h"
#include "modes/processmodel.h"
#include "modes/tablescreen.h"
#include "process/pipeline.h"
#include "profile/profilefoldermodel.h"
#include "profile/profileprovider.h"
#include "screens/navigationtable.h"
#include "screens/screencontext.h"
#include "shell/configurationmode.h"
#include "shell/homemode.h"
#include "shell/pavrikmainwindow.h"
#include "tablescreens.h"
#include "testsupport/builtintools.h"
#include "testsupport/directtaps.h"
#include "testsupport/firstchoiceanswers.h"
#include "testsupport/modaldriver.h"
#include "testsupport/screenfixture.h"
#include "testsupport/sequencedprofile.h"
#include "testsupport/testenvironment.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/pavriktreeview.h"
#include "widgets/quantityedit.h"
#include "widgets/signallineedit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include <memory>

// A machine just configured by its first run, as the operator meets it on
// the simulator: what the program fills in by itself lies within the
// machine's limits, so a job of freshly entered steps starts without a
// warning; a start it holds back says why, a profile opened on a screen
// that holds none opens without a warning, a new profile's length reaches
// every table screen, and every page reads the controller's versions alike.

using PT = process::ProcessTable;

// Qt Test calls the private slots by name: a slot ending in _data fills the table for the slot of
// the same name, and init() and cleanup() run around each row of it, so no row sees the window or
// the stored profiles of another. The helpers below are not slots, as Qt Test would otherwise run
// them as cases.
class tst_FreshMachine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tableJobOfNewStepsStartsUnwarned_data();
    void tableJobOfNewStepsStartsUnwarned();
    void graphicJobOfADrawnProfileStartsUnwarned_data();
    void graphicJobOfADrawnProfileStartsUnwarned();
    void greyStartSaysWhy_data();
    void greyStartSaysWhy();
    void openingAsksOnlyWithAProfileToDiscard_data();
    void openingAsksOnlyWithAProfileToDiscard();
    void newProfileTakesItsLengthOnEveryTableScreen_data();
    void newProfileTakesItsLengthOnEveryTableScreen();
    void controllerVersionsReadAlikeOnEveryPage();

private:
    // The first valid material of the store, of the thickness when one is
    // given.
    QSharedPointer<Material> storedSheet(double thickness = 0.0) const;
    // The simulator is reachable and referenced, and the window made for
    // the case hears so.
    void machineReady();
    // The machine node of the case's window.
    machine::MachineNodeBase &machineNode() const;
    // The main window through the first run's configuration of a KOR of
    // 2500 mm in metric units, on the Home screen afterwards.
    void configure();
    // The main window, not configured yet: the configuration screen.
    void openUnconfigured();
    // configure(), then the built-in tools of the KOR chosen unless told
    // otherwise, a sheet of 1.5 mm as the last material, the machine ready.
    void configureForWork(bool tools = true);
    // The profile screen of the id shown, without the first show's
    // questions about its empty profile.
    ProfileBase *showProfileScreen(ScreenId id);
    // A drawn Z of two bends, stored; sequenced or not.
    QSharedPointer<profile::ProfileDescriptor> storedZ(bool sequenced, const QUuid &folder = QUuid()) const;

    // Holds the database and application directories that the settings point to, so it has to
    // outlive the window.
    std::unique_ptr<testsupport::CaseDir> _dir;
    std::unique_ptr<PavrikMainWindow> _window;
    // Texts of the questions and messages raised since the last clear(). An empty list after a
    // step means the program went through it without asking or warning.
    QStringList _asked;
    // Is handed _asked when built. Being declared after it, it is also destroyed before it.
    std::unique_ptr<testsupport::FirstChoiceAnswers> _answers;
};

// Runs once, ahead of the first init(), so that the settings which init() clears are already the
// isolated ones and not those of the user running the tests.
void tst_FreshMachine::initTestCase()
{
    testsupport::isolateStandardPaths();
}

// Order matters here: the settings have to name the new directory before a test builds its window,
// because the window works from these settings.
void tst_FreshMachine::init()
{
    _dir = std::make_unique<testsupport::CaseDir>();
    PavrikSettings settings;
    settings.clear();
    settings.setDatabaseDirectory(_dir->path());
    settings.setApplicationDirectory(_dir->path());
    // Writes the values out now, so that other settings objects created later, such as those of
    // the window, find them.
    settings.sync();
    _asked.clear();
    _answers = std::make_unique<testsupport::FirstChoiceAnswers>(_asked);
}

// Tears down in reverse order of dependence: the window goes first, while its directory still
// exists and a question asked during closing would still meet the answering object.
void tst_FreshMachine::cleanup()
{
    _window.reset();
    _answers.reset();
    _dir.reset();
}

void tst_FreshMachine::openUnconfigured()
{
    _window = std::make_unique<PavrikMainWindow>();
    _window->resize(1920, 1080);
    _window->show();
    // QVERIFY leaves just this helper when it fails, not the test that called it. That is why the
    // tests look at QTest::currentTestFailed() after calling configure() or configureForWork().
    QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
}

// Works through the same widgets as an operator, so the values derived from the choices are set by
// the program itself. The checks at both ends pin the path: a window with cleared settings must
// begin on the configuration screen, and submitting must lead to Home at once, without a further
// event loop.
void tst_FreshMachine::configure()
{
    openUnconfigured();
    ConfigurationMode *configuration = _window->configurationScreen();
    QCOMPARE(_window->screenStack()->currentWidget(), configuration);
    // A radio button takes a tap on its indicator, at the left.
    for (const QString &choice : {QStringLiteral("RB_KOR"), QStringLiteral("RB_Metric")}) {
        auto *button = configuration->findChild<QRadioButton *>(choice);
        QVERIFY(button);
        // The tap lands 20 pixels from the left edge at half height. The centre of a wide button
        // could lie outside the area that reacts.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, button->height() / 2));
    }
    auto *length = configuration->findChild<QComboBox *>(QStringLiteral("CB_MachineLength"));
    QVERIFY(length);
    length->setCurrentIndex(length->findText(QStringLiteral("2500")));
    auto *submit = configuration->findChild<QToolButton *>(QStringLiteral("BTN_Submit"));
    // An enabled submit button shows that the choices made so far are accepted as complete; a
    // click on a disabled one would leave the window here.
    QVERIFY(submit && submit->isEnabled());
    QTest::mouseClick(submit, Qt::LeftButton);
    QCOMPARE(_window->screenStack()->currentWidget(), _window->homeScreen());
}

// With tools set to false the tool selection stays as the first run left it, which the "no tools"
// rows rely on. The material is set in both cases, so that missing tools are the one difference.
void tst_FreshMachine::configureForWork(bool tools)
{
    configure();
    if (QTest::currentTestFailed())
        return;
    const QSharedPointer<Material> sheet = storedSheet(1.5);
    QVERIFY(sheet);
    // Both values go in through a single write() on the window's own settings service, not through
    // a separate settings object, and before the machine reports ready.
    _window->screenContext().settings().write([tools, &sheet](PavrikSettings &values) {
        if (tools)
            testsupport::chooseBuiltInKorTools(values);
        values.setLastSelectedMaterial(sheet->id());
    });
    machineReady();
}

// Returns the first match in the provider's order, or a null pointer when nothing fits, which
// callers must check. A thickness of 0 or less accepts any valid material. Otherwise the
// comparison is relative: for 1.5 a stored 1.5 matches and 1.51 does not.
QSharedPointer<Material> tst_FreshMachine::storedSheet(double thickness) const
{
    for (const QSharedPointer<Material> &material : _window->dataProviders().materialProvider()->materials()) {
        if (material->isValid() && (thickness <= 0.0 || qFuzzyCompare(material->thickness(), thickness)))
            return material;
    }
    return {};
}

machine::MachineNodeBase &tst_FreshMachine::machineNode() const
{
    return _window->screenContext().machineNode();
}

// Needs an existing window, since the node belongs to its screen context.
void tst_FreshMachine::machineReady()
{
    machine::MachineNodeBase &node = machineNode();
    node.handleMachineUpdates();
    // With the timer stopped, no periodic update can replace the status announced below, or the
    // one a test emits afterwards.
    node.stopStatusTimer();
    // Sends the signal by hand, so that the window's listeners get the current status even if the
    // update above brought no change to report.
    emit node.statusChanged(node.status());
}

void tst_FreshMachine::tableJobOfNewStepsStartsUnwarned_data()
{
    QTest::addColumn<int>("screen");
    // Cells typed as the operator enters them: row, column, value.
    QTest::addColumn<QStringList>("entries");
    // The entries are typed in list order. "0 8 300" puts 300 into row 0, column 8, and "0 9 90"
    // then puts 90 into row 0, column 9. Columns are counted as in the model, and the set used
    // differs from screen to screen.
    QTest::addRow("easy: two bends") << int(ScreenId::Easy)
                                     << QStringList{QStringLiteral("0 8 300"), QStringLiteral("0 9 90"),
                                                    QStringLiteral("1 8 200"), QStringLiteral("1 9 60")};
    QTest::addRow("easy: a bend and its hem") << int(ScreenId::Easy)
                                              << QStringList{QStringLiteral("0 8 300"), QStringLiteral("0 9 180"),
                                                             QStringLiteral("1 8 300"), QStringLiteral("1 12 2")};
    QTest::addRow("start-touch: two bends")
        << int(ScreenId::StartTouch) << QStringList{QStringLiteral("0 9 90"), QStringLiteral("1 9 60")};
    QTest::addRow("shear: a cut") << int(ScreenId::Shear)
                                  << QStringList{QStringLiteral("0 8 100"), QStringLiteral("0 2 2")};
}

// Enters a job cell by cell, then checks two things apart: that the rows the program completed are
// in range, and that the start raises no question and really runs the job.
void tst_FreshMachine::tableJobOfNewStepsStartsUnwarned()
{
    QFETCH(int, screen);
    QFETCH(QStringList, entries);
    configure();
    if (QTest::currentTestFailed())
        return;
    PavrikMainWindow &window = *_window;
    const QSharedPointer<Material> material = storedSheet();
    QVERIFY(material);
    // Tools and material are chosen before the screen is first shown and before steps are entered,
    // so the values the program fills in are worked out for them.
    testsupport::selectToolsAndMaterial(window.screenContext().settings(), material->id());
    machineReady();

    auto *table = qobject_cast<TableScreen *>(window.navigation().screen(ScreenId(screen)));
    QVERIFY(table);
    // Has to come before show(), as it is the first show that would ask about the empty profile.
    table->setCheckForValidProfileBaseDataEnabled(false);
    window.navigation().show(ScreenId(screen));
    QCOMPARE(window.screenStack()->currentWidget(), table);
    // Drops whatever was raised during configuration and showing; from here on, anything asked
    // while typing or starting counts as a failure.
    _asked.clear();

    JobBaseView *view = table->jobView();
    QTableView *cells = view->tableView();
    for (const QString &entry : qAsConst(entries)) {
        const QStringList words = entry.split(QLatin1Char(' '));
        // Making a cell current opens its editor, which the loop below then looks up. For "1 9 60"
        // this is row 1, column 9.
        cells->setCurrentIndex(cells->model()->index(words.at(0).toInt(), words.at(1).toInt()));
        SignalLineEdit *field = nullptr;
        for (SignalLineEdit *open : cells->viewport()->findChildren<SignalLineEdit *>()) {
            // Editors of cells left earlier may still be children of the viewport, but hidden.
            // Taking the visible one keeps the keys from going to a stale field.
            if (open->isVisible())
                field = open;
        }
        QVERIFY2(field, qPrintable(entry));
        QTest::keyClicks(field, words.at(2));
        // Return commits the value, so that the program can complete the row before the next entry
        // is typed.
        QTest::keyClick(field, Qt::Key_Return);
    }

    // What the program filled in by itself shows in black.
    process::ProcessModel *model = view->model();
    const int rows = table->pipeline()->allStepsCompressed(false, 0).size();
    // Without this check an empty job would skip the loop below and pass as "all in range".
    QVERIFY(rows > 0);
    for (int row = 0; row < rows; ++row)
        QVERIFY2(model->inRangeCb(row), qPrintable(model->index(row, PT::IDX_UPPER_BEAM).data().toString()));
    QTest::mouseClick(table->startJobButton(), Qt::LeftButton);
    // Comes before the running check on purpose: if a question held the job back, its text becomes
    // the failure message.
    QVERIFY2(_asked.isEmpty(), qPrintable(_asked.join(QLatin1Char('\n'))));
    QVERIFY(view->isJobRunning());
}

void tst_FreshMachine::graphicJobOfADrawnProfileStartsUnwarned_data()
{
    QTest::addColumn<bool>("hem");
    QTest::addRow("an angle") << false;
    QTest::addRow("a cover with a closed hem") << true;
}

// A drawn profile, sequenced, run from the Graphic screen.
void tst_FreshMachine::graphicJobOfADrawnProfileStartsUnwarned()
{
    QFETCH(bool, hem);
    configure();
    if (QTest::currentTestFailed())
        return;
    PavrikMainWindow &window = *_window;
    // Done by hand instead of through configureForWork(), in the same order: tools, then material,
    // then the machine's status.
    window.screenContext().settings().write([](PavrikSettings &values) { testsupport::chooseBuiltInKorTools(values); });
    const QSharedPointer<Material> sheet = storedSheet(1.5);
    QVERIFY(sheet);
    window.screenContext().settings().set(&PavrikSettings::setLastSelectedMaterial, sheet->id());
    machineReady();

    auto *graphic = qobject_cast<GraphicMode *>(window.navigation().screen(ScreenId::Graphic));
    QVERIFY(graphic);
    graphic->setCheckForValidProfileBaseDataEnabled(false);
    window.showGraphicMode();
    using namespace testsupport;
    SequencedProfile angle;
    // One right-angled bend: from (0, 0) a leg of 100 to (100, 0), then a leg of 50 up to (100,
    // 50). The bend already has its place in the sequence, so the job can start without the
    // operator sequencing it.
    angle.points = {endPoint(0.0, 0.0), bendPoint(100.0, 0.0, 1, 1, PointIndexDirection::FORWARD, Instruction::NO_ACTION),
                    endPoint(100.0, 50.0)};
    const QSharedPointer<profile::ProfileDescriptor> drawn = hem ? hemmedCover(QStringLiteral("Cover"))
                                                                 : descriptorOf(angle, QStringLiteral("Angle"),
                                                                                sheet->id(), 1.5);
    // The hemmed cover is built without a material, so both shapes get the sheet here. Profile and
    // last selected material then agree.
    drawn->setMaterial(sheet->id(), sheet->thickness());
    const QUuid id = window.dataProviders().profileProvider()->save(drawn, drawn->getName(), QUuid(), QString());
    // Opens the profile as the provider returns it for the new id, not the local object, so the
    // case also covers the way through the store.
    graphic->openProfile(window.dataProviders().profileProvider()->profile(id));
    _asked.clear();

    auto *sequence = graphic->findChild<PavrikToolButton *>(QStringLiteral("BTN_Sequence"));
    QTest::mouseClick(sequence, Qt::LeftButton);
    // The start button is looked at on the sequence page, so the page change has to have happened
    // first.
    QCOMPARE(graphic->state(), int(GraphicMode::Sequence));
    auto *start = graphic->findChild<PavrikToolButton *>(QStringLiteral("BTN_StartJob"));
    QVERIFY(start->isEnabled());
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY2(_asked.isEmpty(), qPrintable(_asked.join(QLatin1Char('\n'))));
    QVERIFY(graphic->sequenceTab()->isJobRunning());
}

// Returns null both when the id does not belong to a profile screen and when another screen ends
// up on top after show(). Callers can therefore treat a non-null result as "visible now".
ProfileBase *tst_FreshMachine::showProfileScreen(ScreenId id)
{
    auto *screen = qobject_cast<ProfileBase *>(_window->navigation().screen(id));
    if (!screen)
        return nullptr;
    screen->setCheckForValidProfileBaseDataEnabled(false);
    _window->navigation().show(id);
    return _window->screenStack()->currentWidget() == screen ? screen : nullptr;
}

// Leaves the profile in the given folder, or at the top with the default null id, and returns the
// provider's object for it. The result is null if no 1.5 mm sheet is stored.
QSharedPointer<profile::ProfileDescriptor> tst_FreshMachine::storedZ(bool sequenced, const QUuid &folder) const
{
    using namespace testsupport;
    const QSharedPointer<Material> sheet = storedSheet(1.5);
    if (!sheet)
        return {};
    SequencedProfile z;
    z.points = {endPoint(0.0, 0.0),
                bendPoint(100.0, 0.0, 1, sequenced ? 1 : -1, PointIndexDirection::FORWARD, Instruction::NO_ACTION),
                bendPoint(100.0, 60.0, 2, sequenced ? 2 : -1, PointIndexDirection::FORWARD, Instruction::NO_ACTION),
                endPoint(180.0, 60.0)};
    const QSharedPointer<profile::ProfileDescriptor> drawn = descriptorOf(z, QStringLiteral("Z"), sheet->id(), 1.5);
    const auto profiles = _window->dataProviders().profileProvider();
    const QUuid id = profiles->save(drawn, drawn->getName(), folder, QString());
    return profiles->profile(id);
}

void tst_FreshMachine::greyStartSaysWhy_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("tools");
    // What the machine node reports last.
    QTest::addColumn<int>("status");
    // The reason told, by its translation context and source text.
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("reason");
    using M = machine::MachineNodeBase;
    // The status is a set of flags: one part tells of the connection, the other of the
    // referencing. Rows with this value have a machine fit to run, so the reason has to come from
    // the job or the tools.
    const int ready = M::ONLINE | M::REFERENCED;
    QTest::addRow("graphic: no tools") << int(ScreenId::Graphic) << false << ready << QByteArray("ProfileBase")
                                       << QByteArray("No tools selected!");
    QTest::addRow("graphic: no bend sequenced") << int(ScreenId::Graphic) << true << ready << QByteArray("GraphicMode")
                                                << QByteArray("No bend is sequenced yet.");
    QTest::addRow("easy: no tools") << int(ScreenId::Easy) << false << ready << QByteArray("ProfileBase")
                                    << QByteArray("No tools selected!");
    QTest::addRow("easy: axes not referenced")
        << int(ScreenId::Easy) << true << int(M::ONLINE | M::NOT_REFERENCED) << QByteArray("TableScreen")
        << QByteArray("The machine is not referenced.");
    QTest::addRow("shear: controller offline")
        << int(ScreenId::Shear) << true << int(M::OFFLINE | M::REFERENCED) << QByteArray("TableScreen")
        << QByteArray("No connection to the machine.");
    // Two things are wrong at once here, and the row fixes which one is told: the missing
    // reference, not the controller's error.
    QTest::addRow("start-touch: controller in error, not referenced")
        << int(ScreenId::StartTouch) << true << int(M::ERROR | M::NOT_REFERENCED) << QByteArray("TableScreen")
        << QByteArray("The machine is not referenced.");
}

// The grey start button takes a tap as any other: the operator is told
// what holds the job back, and nothing starts.
void tst_FreshMachine::greyStartSaysWhy()
{
    QFETCH(int, screen);
    QFETCH(bool, tools);
    QFETCH(int, status);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, reason);
    configureForWork(tools);
    if (QTest::currentTestFailed())
        return;
    PavrikMainWindow &window = *_window;
    // Follows configureForWork(), whose last step announces the node's own status, so that the
    // row's status is the last one the window hears. The node itself is not changed by it.
    emit machineNode().statusChanged(status);

    ProfileBase *shown = showProfileScreen(ScreenId(screen));
    QVERIFY(shown);
    PavrikToolButton *start = shown->findChild<PavrikToolButton *>(QStringLiteral("BTN_StartJob"));
    if (auto *graphic = qobject_cast<GraphicMode *>(shown)) {
        // A Z sequenced where the tools are missing, so that they alone
        // hold the start back; else not sequenced at all.
        graphic->openProfile(storedZ(!tools));
        QTest::mouseClick(graphic->findChild<PavrikToolButton *>(QStringLiteral("BTN_Sequence")), Qt::LeftButton);
        QCOMPARE(graphic->state(), int(GraphicMode::Sequence));
    } else {
        const auto table = qobject_cast<TableScreen *>(shown);
        QVERIFY(table);
        // The profile carries the creator of the screen's current one, so it opens on this screen
        // and not on another; the comparison after it confirms that. Its two bends rule out an
        // empty job as the reason for the grey button.
        table->openProfile(storedBends(window.dataProviders(),
                                       profile::ProfileDescriptor::CREATOR(table->currentProfile()->getCreator()),
                                       {{300.0, 90.0}, {200.0, 60.0}}));
        QCOMPARE(window.screenStack()->currentWidget(), shown);
    }
    QVERIFY(start->isVisible());
    // Proves the precondition: on an enabled button the click below would start a job instead of
    // explaining anything.
    QVERIFY(!start->isEnabled());

    _asked.clear();
    QTest::mouseClick(start, Qt::LeftButton);
    // In the panel's language, German.
    QCOMPARE(_asked, QStringList(QCoreApplication::translate(context.constData(), reason.constData())));
    // The tap must not leave the button latched, as if a job were running, nor switch the node to
    // process mode.
    QVERIFY(!start->isChecked());
    QCOMPARE(machineNode().mode() == machine::PROCESS, false);
    // A press that leaves the button before it lifts is no tap.
    _asked.clear();
    QTest::mousePress(start, Qt::LeftButton);
    // Releases 10 pixels beyond the right edge at half height; with a width of 80 that would be x
    // = 90.
    QTest::mouseRelease(start, Qt::LeftButton, {}, QPoint(start->width() + 10, start->height() / 2));
    QCOMPARE(_asked, QStringList());
}

void tst_FreshMachine::openingAsksOnlyWithAProfileToDiscard_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("holding");
    QTest::addRow("graphic: nothing drawn") << int(ScreenId::Graphic) << false;
    QTest::addRow("graphic: a drawn profile") << int(ScreenId::Graphic) << true;
    QTest::addRow("easy: no row entered") << int(ScreenId::Easy) << false;
    QTest::addRow("easy: a profile of two bends") << int(ScreenId::Easy) << true;
}

// The explorer's question before it opens a profile warns of the profile
// the screen holds; a screen that holds none has nothing to lose.
void tst_FreshMachine::openingAsksOnlyWithAProfileToDiscard()
{
    QFETCH(int, screen);
    QFETCH(bool, holding);
    configureForWork();
    if (QTest::currentTestFailed())
        return;
    PavrikMainWindow &window = *_window;
    auto *graphic = qobject_cast<ProfileBase *>(window.navigation().screen(ScreenId::Graphic));
    // showProfileScreen() turns the check off for the screen it shows. This does the same for
    // Graphic in the rows that show Easy.
    graphic->setCheckForValidProfileBaseDataEnabled(false);
    ProfileBase *shown = showProfileScreen(ScreenId(screen));
    QVERIFY(shown);

    // The profile to open waits in a folder of its own.
    const auto profiles = window.dataProviders().profileProvider();
    const auto folders = profiles->folderTreeModel();
    // A separate folder means the profile has to be reached by selecting it in the tree, and keeps
    // it apart from the one the screen may hold.
    const QUuid roofing = folders->folderId(folders->newFolder(QStringLiteral("Roofing"), QUuid()));
    const bool drawn = screen == int(ScreenId::Graphic);
    const QSharedPointer<profile::ProfileDescriptor> wanted = drawn ? storedZ(true, roofing)
                                                                    : storedBends(window.dataProviders(),
                                                                                  profile::ProfileDescriptor::EASY_MODE,
                                                                                  {{250.0, 45.0}},
                                                                                  QStringLiteral("Ridge"));
    // storedBends() is given no folder, so its profile is moved afterwards, while storedZ() saves
    // straight into the folder.
    if (!drawn)
        QVERIFY(profiles->moveProfiles({wanted}, roofing));
    if (holding) {
        shown->openProfile(drawn ? storedZ(true)
                                 : storedBends(window.dataProviders(), profile::ProfileDescriptor::EASY_MODE,
                                               {{300.0, 90.0}, {200.0, 60.0}}));
    }
    const QSharedPointer<profile::ProfileDescriptor> held = shown->pipeline()->profile();
    QVERIFY(held);
    // A profile object exists even on an empty screen, so its bend count tells whether there is
    // anything to lose. This makes sure the row really starts in the state it names.
    QCOMPARE(held->getBendCount() > 0, holding);

    _asked.clear();
    bool opened = false;
    // Registered before the button is clicked, because the modal dialog may keep that click from
    // returning until it is closed. The captured locals stay valid, as the test waits below for
    // the callback to finish.
    testsupport::whenModalShown<ProfileSelectionDialog>([&](ProfileSelectionDialog *dialog) {
        testsupport::takeTapsDirectly(*dialog);
        auto *explorer = dialog->findChild<PavrikExplorer *>();
        auto *tree = explorer->findChild<PavrikTreeView *>(QStringLiteral("folderTreeView"));
        const QModelIndex folder = folders->index(roofing);
        // A row hidden under a collapsed parent or scrolled out of view has no usable rectangle,
        // so both calls must precede visualRect().
        tree->expandParentFolders(folder);
        tree->scrollTo(folder);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(folder).center());
        QCOMPARE(explorer->selectedFolderId(), roofing);
        const QList<ExplorerProfileItem *> tiles = explorer->findChildren<ExplorerProfileItem *>();
        // Matches by id and not by name, and skips hidden tiles, which could not take the taps.
        const auto tile = std::find_if(tiles.cbegin(), tiles.cend(), [&wanted](ExplorerProfileItem *each) {
            return each->isVisible() && each->profile()->id() == wanted->id();
        });
        QVERIFY(tile != tiles.cend());
        // A double tap.
        const QPoint middle((*tile)->width() / 2, (*tile)->height() - 20);
        QTest::mouseClick(*tile, Qt::LeftButton, {}, middle);
        QTest::mouseClick(*tile, Qt::LeftButton, {}, middle);
        // Set after the taps, so a check that fails further up leaves it false. It says that the
        // callback ran through, not that the profile was opened; the last comparison of the test
        // settles that.
        opened = true;
        // If the double tap did not close the dialog, this does, so that the wait for the modal
        // widget to vanish can end.
        if (dialog->isVisible())
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("closeBtn")), Qt::LeftButton);
    });
    QTest::mouseClick(shown->findChild<PavrikToolButton *>(QStringLiteral("BTN_Explorer")), Qt::LeftButton);
    QTRY_VERIFY(opened);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    const QStringList question{PavrikExplorer::tr("Opening a file will discard current profile! Continue?")};
    // With a profile held, exactly one question is expected; with none, the list must stay empty.
    QCOMPARE(_asked, holding ? question : QStringList());
    // Opened either way, on the screen it belongs to.
    QCOMPARE(window.screenStack()->currentWidget(), shown);
    QCOMPARE(shown->currentProfile()->id(), wanted->id());
}

void tst_FreshMachine::newProfileTakesItsLengthOnEveryTableScreen_data()
{
    QTest::addColumn<int>("screen");
    QTest::addRow("easy") << int(ScreenId::Easy);
    QTest::addRow("start-touch") << int(ScreenId::StartTouch);
    QTest::addRow("shear") << int(ScreenId::Shear);
}

// "New" on the side menu opens the titled base-data page; its length, the
// machine's, is what the side menu then shows, on every table screen.
void tst_FreshMachine::newProfileTakesItsLengthOnEveryTableScreen()
{
    QFETCH(int, screen);
    configureForWork();
    if (QTest::currentTestFailed())
        return;
    PavrikMainWindow &window = *_window;
    auto *table = qobject_cast<TableScreen *>(showProfileScreen(ScreenId(screen)));
    QVERIFY(table);

    QString title;
    QString length;
    // Title and length are read while the wizard is open, before it is accepted. A hidden title
    // label counts as an empty title and so fails the comparison at the end.
    testsupport::whenModalShown<ProfileBaseDataWizard>([&title, &length](ProfileBaseDataWizard *wizard) {
        if (auto *label = wizard->findChild<QLabel *>(QStringLiteral("LB_Title")))
            title = label->isVisible() ? label->text() : QString();
        if (auto *field = wizard->findChild<QLineEdit *>(QStringLiteral("lengthVE")))
            length = field->text();
        auto *ok = wizard->findChild<QPushButton *>(QStringLiteral("acceptBtn"));
        // A page that cannot be accepted is rejected, so that the modal wizard closes either way
        // and the test fails on its comparisons instead of hanging.
        if (ok && ok->isEnabled())
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            wizard->reject();
    });
    auto *newButton = table->jobView()->findChild<QToolButton *>(QStringLiteral("createNewBtn"));
    QVERIFY(newButton && newButton->isVisible());
    QTest::mouseClick(newButton, Qt::LeftButton);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    const double machineLength = window.dataProviders().parameterProvider()->parameter(907)->getValueAsPrimitiveType();
    QVERIFY(machineLength > 0.0);
    // One decimal and a point, as both fields show it: a length of 2500 becomes "2500.0".
    const QString expected = QString::number(machineLength, 'f', 1);
    QCOMPARE(length, expected);
    // Follows the length from the wizard into the pipeline; the check after it covers the side
    // menu's display of the same value.
    QCOMPARE(table->pipeline()->length(-1), machineLength);
    auto *shown = table->jobView()->findChild<QuantityEdit *>(QStringLiteral("lengthQE"));
    QVERIFY(shown && shown->isVisible());
    QCOMPARE(shown->findChild<QLineEdit *>(QStringLiteral("value"))->text(), expected);
    QCOMPARE(title, ProfileBaseDataWizard::tr("New profile"));
}

// The Info dialog of Home, the program settings page and the update page
// of the configuration screen show the simulated machine's versions alike.
void tst_FreshMachine::controllerVersionsReadAlikeOnEveryPage()
{
    openUnconfigured();
    const QString none = QCoreApplication::translate("machine::ControllerVersions", "not available");
    const QStringList expected{none, none, none};
    // Collects the label texts in the order of the names. A label that is missing yields a text
    // such as "(no LB_Value1)", so the comparison fails and names it instead of crashing on a null
    // pointer.
    const auto texts = [](QWidget *root, const QStringList &names) {
        QStringList found;
        for (const QString &name : names) {
            auto *label = root->findChild<QLabel *>(name);
            found << (label ? label->text() : QStringLiteral("(no %1)").arg(name));
        }
        return found;
    };

    // Stays empty if the dialog never appears, which the comparison with three expected texts then
    // catches.
    QStringList update;
    testsupport::whenModalShown([&update, &texts](QWidget *container) {
        update = texts(container, {QStringLiteral("LB_CurrentValue1"), QStringLiteral("LB_CurrentValue2"),
                                   QStringLiteral("LB_CurrentValue3")});
        QTest::mouseClick(container->findChild<QPushButton *>(QStringLiteral("BTN_CloseUpdate")), Qt::LeftButton);
    });
    QTest::mouseClick(_window->configurationScreen()->findChild<QToolButton *>(QStringLiteral("BTN_Update")),
                      Qt::LeftButton);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(update, expected);

    // The first window has to be gone before configure() makes the next: assigning to the pointer
    // alone would build the new window while the old one still lives. Nothing was submitted in the
    // first, so the second begins on the configuration screen again.
    _window.reset();
    configure();
    if (QTest::currentTestFailed())
        return;
    QStringList info;
    testsupport::whenModalShown([&info, &texts](QWidget *legal) {
        info = texts(legal, {QStringLiteral("LB_Value1"), QStringLiteral("LB_Value2"), QStringLiteral("LB_Value3")});
        QTest::mouseClick(legal->findChild<QPushButton *>(QStringLiteral("BTN_OK")), Qt::LeftButton);
    });
    QTest::mouseClick(_window->homeScreen()->findChild<QToolButton *>(QStringLiteral("BTN_Legal")), Qt::LeftButton);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(info, expected);

    QTest::mouseClick(_window->homeScreen()->findChild<QToolButton *>(QStringLiteral("BTN_Parameter")), Qt::LeftButton);
    // The settings page is looked up below whichever screen is current after the tap, so the
    // lookup also depends on the button having changed the screen.
    QWidget *program = _window->screenStack()->currentWidget()->findChild<QWidget *>(QStringLiteral("ParamsProgram"));
    QVERIFY(program && program->isVisible());
    QCOMPARE(texts(program, {QStringLiteral("LB_FirmwareVersion_fill"), QStringLiteral("LB_SafetyFirmwareVersion_fill"),
                             QStringLiteral("LB_LasalOsVersion_fill")}),
             expected);
}

// Supplies main() with an application object that exists before initTestCase(). The moc file is
// included below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(tst_FreshMachine)
#include "tst_freshmachine.moc"
