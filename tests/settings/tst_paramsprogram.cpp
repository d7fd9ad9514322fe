/*
 * Drives a ParamsProgram page by taps and key strokes and checks what reaches the stored settings,
 * the machine node, the operator log and the page's signals. Before each test init() empties the
 * settings, stores the role passwords and puts a canned answer in place of the confirmation
 * question; openPage() or the test itself then builds a fixture and a page on its context. The
 * node and the fake nmcli live for the whole run, so init() also clears what the node has noted.
 * What the page reads while it is built has to be stored before that, and cleanup() drops the page
 * before its fixture.
 */
#include "settings/paramsprogram.h"

#include "core/datetimemanager.h"
#include "core/pavriksettings.h"
#include "core/pavrikversions.h"
#include "core/settingsservice.h"
#include "core/translationloader.h"
#include "core/unittransformer.h"
#include "core/userrole.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/rolechangedialog.h"
#include "dialogs/rolepassword.h"
#include "explorer/pavrikfileexplorer.h"
#include "machine/machinenodebase.h"
#include "modes/parametermode.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "screens/screencontext.h"
#include "settings/fakenmcli.h"
#include "shell/configurationmode.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/entrydriver.h"
#include "testsupport/fixedtranslator.h"
#include "testsupport/joinedcaptions.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/modaldriver.h"
#include "testsupport/operatorlog.h"
#include "testsupport/panelfont.h"
#include "testsupport/programlanguage.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "tool/itoolpersistentstorage.h"
#include "widgets/pavriklabel.h"
#include "widgets/style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>
#include <QScopeGuard>
#include <QtTest>

#include <functional>
#include <memory>

using dx_core::UserRole;

namespace {

// Shared by both protected roles: init() stores its hash for each of them and answerRoleDialog()
// types it.
const QString Password = QStringLiteral("Rolle 7");

// A machine that tells no versions and notes each developer-mode switch and
// each parameter sent, as number and value.
class DeveloperModeNode : public machine::MachineNodeBase
{
public:
    // Reports success each time, so the list alone tells which switches the page sent and in which
    // order: {1, 0} is developer mode on, then off.
    bool setDeveloperMode(int developer) override
    {
        developerModes << developer;
        return true;
    }
    // The parameter is noted before the answer is given, so a refused one is in the list too;
    // activeFinger() counts on that.
    bool setParameter(const ParameterDescriptor &parameter) override
    {
        parameters << qMakePair(parameter.getNo(), parameter.getValueAsPrimitiveType());
        return acceptsParameters;
    }
    QList<int> developerModes;
    QList<QPair<double, double>> parameters;
    // A test may set this to false to play a refusing machine; init() sets it back, since the node
    // outlives the test.
    bool acceptsParameters = true;
};

// The role dialog answered by touch: the password, then OK, or Cancel.
void answerRoleDialog(bool accept)
{
    // Has to be called before the step that opens the dialog: the lambda is only registered here
    // and runs once the dialog is shown. It takes accept by value because this function has
    // returned by then.
    testsupport::whenModalShown<RoleChangeDialog>([accept](RoleChangeDialog *dialog) {
        if (!accept) {
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("rejectBtn")), Qt::LeftButton);
            return;
        }
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("editor")), Password);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("acceptBtn")), Qt::LeftButton);
    });
}

// Counts the role dialogs shown while it exists; those beyond the ones the
// test answers are cancelled, so that a dialog opened once too often shows
// in the count instead of waiting for a tap.
class RoleDialogCounter : public QObject
{
public:
    // Takes the number of dialogs the test answers itself. With 0 the very first dialog is already
    // cancelled.
    explicit RoleDialogCounter(int answered = 0)
        : _answered(answered)
    {
        // A filter on the application sees the events of objects it was never told about, so the
        // counter only has to exist before the dialog is shown.
        qApp->installEventFilter(this);
    }
    ~RoleDialogCounter() override { qApp->removeEventFilter(this); }

    int shown = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<RoleChangeDialog *>(watched);
        // The count grows only for the Show event of a role dialog, and it is compared after
        // growing. With _answered 1 the first dialog gives 1 > 1 and is left alone, the second
        // gives 2 > 1 and is rejected. The rejection is queued so that showing can finish first,
        // and with the dialog as context it lapses if the dialog is destroyed before.
        if (dialog && event->type() == QEvent::Show && ++shown > _answered)
            QTimer::singleShot(0, dialog, &QDialog::reject);
        // False hands the event on, so the dialog behaves as it would without the counter.
        return false;
    }

private:
    int _answered;
};

// A check box or radio button is tapped on its indicator, at its left: the
// row it stands in may be wider than its caption.
void touch(QAbstractButton *button)
{
    const bool indicator = qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button);
    // For a check box or radio button 48 px high the tap lands at (10, 24); other buttons are hit
    // in the middle.
    QTest::mouseClick(button, Qt::LeftButton, {}, indicator ? QPoint(10, button->height() / 2) : button->rect().center());
}

// Looks at the outermost pixels only: for an 80 x 50 picture rows 0 and 49, then columns 0 and 79.
// The colour has to be opaque black, so a transparent pixel fails. An empty image has no pixels to
// fail on and gives true, which is why the caller compares the size first.
bool frameIsBlack(const QImage &image)
{
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, 0) != Qt::black || image.pixelColor(x, image.height() - 1) != Qt::black)
            return false;
    }
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(0, y) != Qt::black || image.pixelColor(image.width() - 1, y) != Qt::black)
            return false;
    }
    return true;
}

// Leaves out the one-pixel border that frameIsBlack() covers and stops at the first pixel of
// another colour. An image no more than two pixels wide or high has no inside and gives true.
bool insideIsBlack(const QImage &image)
{
    for (int y = 1; y < image.height() - 1; ++y) {
        for (int x = 1; x < image.width() - 1; ++x) {
            if (image.pixelColor(x, y) != Qt::black)
                return false;
        }
    }
    return true;
}

} // namespace

class tst_ParamsProgram : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase() runs once, init() and cleanup() around
    // each test and each of its data rows, and a slot ending in _data fills the rows for the test
    // it is named after.
    void initTestCase();
    void init();
    void cleanup();

    void roleDialog_data();
    void roleDialog();
    void roleShownWithoutDialog();
    void developerRightsEndAfterTheirTime();
    void roleControls_data();
    void roleControls();
    void factoryReset_data();
    void factoryReset();
    void factoryResetShowsTheConfigurationScreen();
    void systemButtonEndsWithCodeTwo();
    void unitButtons();
    void clockAndServiceBoxes();
    void versionsAndDatabases();
    void versionLabelsInThePagesLanguage();
    void safetyCaptionAsTheLanguageJoinsIt_data();
    void safetyCaptionAsTheLanguageJoinsIt();
    void currentDateStandsWhole_data();
    void currentDateStandsWhole();
    void languageButtons_data();
    void languageButtons();
    void storedLanguageIsChecked_data();
    void storedLanguageIsChecked();
    void flagsAreFramed();
    void panelLayout_data();
    void panelLayout();
    void networkStateTellsTheDrives();
    void inputValues_data();
    void inputValues();
    void inputLengthsFollowTheUnitSystem();
    void hemInOneLine();
    void activeFinger_data();
    void activeFinger();

private:
    // A page over the fixture's stores and the test node, shown; prepare
    // runs on the stores before the page is made.
    void openPage(int role = UserRole::USER, const std::function<void()> &prepare = {});
    // Finds a widget of the page by type and object name. The warning is printed before the null
    // pointer goes back, so the test output tells which name was not found.
    template<typename T>
    T *child(const char *name) const
    {
        T *found = _page->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("no %s", name);
        return found;
    }
    // Goes through touch(), so that check boxes and radio buttons are hit on their indicator.
    void tap(const char *name) const { touch(child<QAbstractButton>(name)); }
    // An empty list means that no role change was logged at INFO level.
    QStringList roleLines() const
    {
        return _log->messages(QStringLiteral("INFO")).filter(QStringLiteral("Setting for 'ROLE'"));
    }
    // Writes the role through the settings service and not through the page, so no password is
    // asked for, and the tests rely on it leaving no line in roleLines().
    void setRole(int role) const { _fixture->settings().set(&PavrikSettings::setRole, UserRole::USER_ROLE(role)); }

    // Not owned: initTestCase() hands the node itself to machine::installControl() and keeps this
    // pointer to read its notes.
    DeveloperModeNode *_node = nullptr;
    std::unique_ptr<testsupport::FakeNmcli> _nmcli;
    std::unique_ptr<testsupport::CaseDir> _logDir;
    std::unique_ptr<testsupport::OperatorLog> _log;
    std::unique_ptr<testsupport::ScreenFixture> _fixture;
    // Declared after the fixture, so that it would also be destroyed before it: the page works on
    // the fixture's context.
    std::unique_ptr<ParamsProgram> _page;
    // The confirmation questions put during the test, in order.
    QStringList _asked;
    // Read when a question is put, not when the provider is installed, so a test can change it at
    // any time before its tap.
    int _answer = ConfirmationDialog::FirstAccept;
};

// One node for the whole run: the main window takes the process-wide node.
void tst_ParamsProgram::initTestCase()
{
    testsupport::isolateStandardPaths();
    auto node = std::make_unique<DeveloperModeNode>();
    // The pointer has to be taken before the move below, which leaves the unique_ptr empty.
    _node = node.get();
    machine::installControl(std::move(node));
    // The page scans for WiFi networks while it is shown.
    _nmcli = std::make_unique<testsupport::FakeNmcli>();
    // A failure here ends the run before the first test, since Qt Test skips the tests when
    // initTestCase() fails.
    QVERIFY(_nmcli->isReady());
}

// Gives each test and each data row the same start, whatever the one before left in the settings,
// the node and the process-wide unit system.
void tst_ParamsProgram::init()
{
    // Clearing comes first, so that the password hashes stored below survive it.
    PavrikSettings().clear();
    SettingsService settings;
    // USER gets no password. The role goes into the hash call as well, so the one password is
    // hashed separately for each role.
    for (int role : {UserRole::SUPERVISOR, UserRole::DEVELOPER})
        QVERIFY(RolePassword::store(settings, role, RolePassword::hash(role, Password)));
    _node->developerModes.clear();
    _node->parameters.clear();
    _node->acceptsParameters = true;
    // A fresh directory and log for each test, so that the messages compared are the test's own.
    _logDir = std::make_unique<testsupport::CaseDir>();
    _log = std::make_unique<testsupport::OperatorLog>(_logDir->path());
    _asked.clear();
    _answer = ConfirmationDialog::FirstAccept;
    // Notes the question and answers it from _answer, which keeps a test from waiting for a tap.
    // The lambda holds this object, and cleanup() replaces it with an empty provider.
    ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &) {
        _asked << text;
        return _answer;
    });
    // The unit system is static state; without this a test that ends in inches would pass them on
    // to the next.
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

// Qt Test calls this after a failed test too, so a test may return early without tidying up. The
// page goes first because it was built on the fixture's context.
void tst_ParamsProgram::cleanup()
{
    _page.reset();
    _fixture.reset();
    ConfirmationDialog::setAnswerProvider({});
    // English is stored before changeTranslation() is called, since that call is given no
    // language. Otherwise the catalogue picked in languageButtons() would stay loaded for the
    // tests that follow.
    PavrikSettings().setLocale(QLocale(QLocale::English));
    language::changeTranslation();
}

// The order is fixed: the fixture opens the stores, the role and prepare() fill them, and only
// then is the page built, so that it starts from these values. A check that fails in here returns
// from this function only; the failure is recorded, but the calling test runs on.
void tst_ParamsProgram::openPage(int role, const std::function<void()> &prepare)
{
    _fixture = std::make_unique<testsupport::ScreenFixture>(testsupport::ScreenFixture::Stores::Open, _node);
    setRole(role);
    if (prepare)
        prepare();
    _page = std::make_unique<ParamsProgram>(_fixture->context());
    _page->resize(1500, 900);
    _page->show();
    // Taps go to positions inside the widgets, so the window has to be on screen before a test
    // goes on.
    QVERIFY(QTest::qWaitForWindowExposed(_page.get()));
}

// The cancelled row picks DEVELOPER but expects USER to stay and nothing to be sent to the node.
// The supervisor row expects a 0 even though developer mode was never on: an accepted change to
// that role sends the switch all the same.
void tst_ParamsProgram::roleDialog_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("role");
    QTest::addColumn<QList<int>>("developerModes");
    QTest::addRow("developer") << int(UserRole::DEVELOPER) << true << int(UserRole::DEVELOPER) << QList<int>{1};
    QTest::addRow("supervisor") << int(UserRole::SUPERVISOR) << true << int(UserRole::SUPERVISOR) << QList<int>{0};
    QTest::addRow("cancelled") << int(UserRole::DEVELOPER) << false << int(UserRole::USER) << QList<int>();
}

void tst_ParamsProgram::roleDialog()
{
    QFETCH(int, chosen);
    QFETCH(bool, accept);
    QFETCH(int, role);
    QFETCH(QList<int>, developerModes);
    openPage();
    QSignalSpy changed(_page.get(), &ParamsProgram::userRoleChanged);
    auto *roles = child<QComboBox>("CB_Roles");

    // One dialog is answered by the test. If putting the list back to the old role asked again,
    // the second dialog would be cancelled and counted as 2.
    RoleDialogCounter dialogs(1);
    // Registered before the entry is chosen, because choosing it opens the dialog.
    answerRoleDialog(accept);
    testsupport::chooseEntry(roles, chosen);
    // Gives a dialog that was only queued the chance to show before the count is read.
    QCoreApplication::processEvents();
    // Put back without asking again.
    QCOMPARE(dialogs.shown, 1);
    QCOMPARE(_fixture->settings().values().role(), role);
    // The list's index is the role's number, so after a cancelled choice it has to be back at
    // USER.
    QCOMPARE(roles->currentIndex(), role);
    QCOMPARE(_node->developerModes, developerModes);
    QCOMPARE(changed.count(), accept ? 1 : 0);
    QCOMPARE(roleLines(), accept ? QStringList(QStringLiteral("Setting for 'ROLE' was changed to '%1'")
                                                   .arg(UserRole(UserRole::USER_ROLE(role)).asString()))
                                 : QStringList());
}

// Neither the first index nor a role shown again asks for a password.
void tst_ParamsProgram::roleShownWithoutDialog()
{
    // Made before the page, so that a dialog opened while the page is being built would be counted
    // too.
    RoleDialogCounter dialogs;
    _fixture = std::make_unique<testsupport::ScreenFixture>(testsupport::ScreenFixture::Stores::Open, _node);
    setRole(UserRole::SUPERVISOR);
    _page = std::make_unique<ParamsProgram>(_fixture->context());
    QCOMPARE(child<QComboBox>("CB_Roles")->currentIndex(), int(UserRole::SUPERVISOR));
    QCOMPARE(child<QComboBox>("CB_Roles")->currentText(), QStringLiteral("SUPERVISOR"));
    setRole(UserRole::DEVELOPER);
    // The role was changed in the settings alone, so the page is asked to take it over from there.
    _page->updateGuiForRole();
    QCOMPARE(child<QComboBox>("CB_Roles")->currentIndex(), int(UserRole::DEVELOPER));
    QCoreApplication::processEvents();
    QCOMPARE(dialogs.shown, 0);
    // Showing a role is not a change of role: even with DEVELOPER shown no switch goes to the
    // machine.
    QVERIFY(_node->developerModes.isEmpty());
}

// The end does what a change to USER does.
void tst_ParamsProgram::developerRightsEndAfterTheirTime()
{
    // Starting as SUPERVISOR keeps the wait below from passing before anything has happened, and
    // shows that the end leads to USER and not back to the earlier role.
    openPage(UserRole::SUPERVISOR);
    // Set before the role is chosen, so that the short time already holds when the rights begin.
    _page->setDeveloperRightsDuration(std::chrono::milliseconds(50));
    QSignalSpy changed(_page.get(), &ParamsProgram::userRoleChanged);
    answerRoleDialog(true);
    testsupport::chooseEntry(child<QComboBox>("CB_Roles"), UserRole::DEVELOPER);

    // Polls while events are handled, which the page's timing needs; a plain comparison would run
    // before the 50 ms are over.
    QTRY_COMPARE(_fixture->settings().values().role(), int(UserRole::USER));
    QCOMPARE(child<QComboBox>("CB_Roles")->currentIndex(), int(UserRole::USER));
    // Beginning and end each send one switch, one signal and one log line: 1 then 0, and two of
    // the others.
    QCOMPARE(_node->developerModes, QList<int>({1, 0}));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(roleLines(), QStringList({QStringLiteral("Setting for 'ROLE' was changed to 'DEVELOPER'"),
                                       QStringLiteral("Setting for 'ROLE' was changed to 'USER'")}));
    // The button is enabled for SUPERVISOR and DEVELOPER, so finding it disabled shows that the
    // controls followed the role down to USER.
    QVERIFY(!child<QToolButton>("BTN_System")->isEnabled());
}

void tst_ParamsProgram::roleControls_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("enabled");
    QTest::addRow("user") << int(UserRole::USER) << false;
    QTest::addRow("supervisor") << int(UserRole::SUPERVISOR) << true;
    QTest::addRow("developer") << int(UserRole::DEVELOPER) << true;
}

void tst_ParamsProgram::roleControls()
{
    QFETCH(int, role);
    QFETCH(bool, enabled);
    openPage(role);
    // The name goes into the failure message, as the loop would otherwise not tell which button
    // was wrong.
    for (const char *name : {"BTN_System", "BTN_ApplicationReset", "BTN_ConnectionsReset"})
        QVERIFY2(child<QAbstractButton>(name)->isEnabled() == enabled, name);
    // These two do not depend on the role column: the service box is disabled and the password
    // button enabled in all three rows.
    QVERIFY(!child<QCheckBox>("CB_ServiceMode")->isEnabled());
    QVERIFY(child<QToolButton>("BTN_PwdChange")->isEnabled());
}

void tst_ParamsProgram::factoryReset_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("reset");
    QTest::addRow("supervisor, OK") << int(UserRole::SUPERVISOR) << int(ConfirmationDialog::FirstAccept) << true << true;
    QTest::addRow("developer, OK") << int(UserRole::DEVELOPER) << int(ConfirmationDialog::FirstAccept) << true << true;
    QTest::addRow("supervisor, cancel") << int(UserRole::SUPERVISOR) << int(ConfirmationDialog::Rejected) << true
                                        << false;
    // The answer here would be OK, so an untouched file shows that the user was never asked, not
    // that the question was refused.
    QTest::addRow("user") << int(UserRole::USER) << int(ConfirmationDialog::FirstAccept) << false << false;
}

void tst_ParamsProgram::factoryReset()
{
    QFETCH(int, role);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, reset);
    openPage(role);
    const QString parameters = _fixture->path() + QStringLiteral("/parameter.xml");
    // The directory is set to where parameter.xml is created below, so the reset finds it there.
    // The clock serves as a marker: it is set to true here and has to read false after a reset.
    _fixture->settings().write([this](PavrikSettings &settings) {
        settings.setApplicationDirectory(_fixture->path());
        settings.setClock(true);
    });
    // An empty file is enough, since the test only looks at whether it still exists.
    QFile file(parameters);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString settingsFile = PavrikSettings().fileName();
    QSignalSpy requested(_page.get(), &ParamsProgram::configurationModeRequested);

    // The provider installed in init() reads this at the moment of the question, so setting it
    // before the tap suffices.
    _answer = answer;
    tap("BTN_ApplicationReset");
    const QString question = QStringLiteral("Reset the application to its factory settings? Please confirm!");
    QCOMPARE(_asked, asked ? QStringList(question) : QStringList());
    // The page only asks for the configuration mode by signal;
    // factoryResetShowsTheConfigurationScreen() checks that the main window follows it.
    QCOMPARE(requested.count(), reset ? 1 : 0);
    QCOMPARE(QFile::exists(parameters), !reset);
    QCOMPARE(QFile::exists(settingsFile), !reset);
    // Read through the service the page works with, so deleting the file while old values stay in
    // use would not pass.
    QCOMPARE(_fixture->settings().values().clock(), !reset);
    QCOMPARE(
        _log->messages(QStringLiteral("INFO")).contains(QStringLiteral("Settings were reset back to factory default.")),
        reset);
}

void tst_ParamsProgram::factoryResetShowsTheConfigurationScreen()
{
    testsupport::MainWindowCase windowCase;
    // Stored before the window is opened: for USER the reset button would be disabled and the tap
    // without effect.
    PavrikSettings().setRole(UserRole::SUPERVISOR);
    QFile parameters(windowCase.dir().filePath(QStringLiteral("parameter.xml")));
    QVERIFY(parameters.open(QIODevice::WriteOnly));
    parameters.close();
    PavrikMainWindow &window = windowCase.open();
    window.showParameterMode();
    auto *page = window.parameterScreen()->findChild<ParamsProgram *>();
    QVERIFY(page->isVisible());
    QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("BTN_ApplicationReset")), Qt::LeftButton);
    // The question is read from the window case and not from _asked, and only the first one is
    // compared.
    QCOMPARE(windowCase.asked().first(),
             QStringLiteral("Reset the application to its factory settings? Please confirm!"));
    QCOMPARE(window.screenStack()->currentWidget(), window.configurationScreen());
    QVERIFY(!parameters.exists());
    QVERIFY(!PavrikSettings().configDone());
}

void tst_ParamsProgram::systemButtonEndsWithCodeTwo()
{
    openPage(UserRole::SUPERVISOR);
    // The tap is queued because exec() does not return until the loop ends. Tapping first would
    // not work, as a request to exit has no effect while no event loop is running.
    QTimer::singleShot(0, this, [this] { tap("BTN_System"); });
    QCOMPARE(QApplication::exec(), 2);
}

// The settings announce a change of the system once; a tap on the button
// already checked changes nothing to announce.
void tst_ParamsProgram::unitButtons()
{
    openPage();
    QSignalSpy changed(&_fixture->settings(), &SettingsService::unitSystemChanged);
    QVERIFY(child<QRadioButton>("RB_MetricUnit")->isChecked());
    // The column announced is a running total: the first tap on imperial gives 1, the second
    // leaves it at 1, the first on metric gives 2, and the second leaves it there.
    const struct
    {
        const char *button;
        int system;
        int announced;
    } taps[] = {{"RB_ImperialUnit", 1, 1}, {"RB_ImperialUnit", 1, 1}, {"RB_MetricUnit", 0, 2}, {"RB_MetricUnit", 0, 2}};
    for (const auto &each : taps) {
        tap(each.button);
        // Four places have to agree after each tap: the screen context, the static transformer,
        // the stored setting and the checked button.
        QCOMPARE(int(_fixture->context().unitSystem()), each.system);
        QCOMPARE(int(UnitTransformer::getUnitSystem()), each.system);
        QCOMPARE(_fixture->settings().values().unitsystem(), each.system);
        QCOMPARE(changed.count(), each.announced);
        QVERIFY(child<QRadioButton>(each.button)->isChecked());
    }
}

// The service box stays off whatever the file says.
void tst_ParamsProgram::clockAndServiceBoxes()
{
    PavrikSettings settings;
    settings.setValue(QStringLiteral("SETTINGS/SERVICE_REMOTECONTROL"), true);
    settings.setClock(true);
    // Writes the values out before the fixture and the page open the settings for themselves.
    settings.sync();
    openPage(UserRole::DEVELOPER);
    auto *clock = child<QCheckBox>("CB_Clock");
    auto *service = child<QCheckBox>("CB_ServiceMode");
    QVERIFY(clock->isChecked());
    QVERIFY(!service->isChecked());
    QVERIFY(!service->isEnabled());
    // Two taps, so that both directions are seen to reach the settings: off, then on again.
    tap("CB_Clock");
    QVERIFY(!_fixture->settings().values().clock());
    tap("CB_Clock");
    QVERIFY(_fixture->settings().values().clock());
    // A disabled box ignores the mouse, so the tap must not check it either.
    tap("CB_ServiceMode");
    QVERIFY(!service->isChecked());
}

void tst_ParamsProgram::versionsAndDatabases()
{
    // Built by hand, because the database entries have to be stored between making the fixture and
    // making the page.
    _fixture = std::make_unique<testsupport::ScreenFixture>(testsupport::ScreenFixture::Stores::Open, _node);
    _fixture->settings().write([](PavrikSettings &settings) {
        settings.setValue(QStringLiteral("APPLICATION/DATABASE-Material"), QStringLiteral("/data/stores/MaterialDb"));
        settings.setValue(QStringLiteral("APPLICATION/DATABASE-Profile"), QStringLiteral("/data/stores/ProfileDb"));
    });
    _page = std::make_unique<ParamsProgram>(_fixture->context());
    _page->show();
    QCOMPARE(child<QLabel>("LB_SoftwareVersion_fill")->text(), PavrikVersions::appVersion());
    // A node that tells no version reads as the Info dialog and the update
    // page read it.
    for (const char *name : {"LB_FirmwareVersion_fill", "LB_SafetyFirmwareVersion_fill", "LB_LasalOsVersion_fill"})
        QCOMPARE(child<QLabel>(name)->text(),
                 QCoreApplication::translate("machine::ControllerVersions", "not available"));
    QCOMPARE(child<QLabel>("LB_MaterialDb")->text(), QStringLiteral("/data/stores/MaterialDb"));
    QCOMPARE(child<QLabel>("LB_ProfileDb")->text(), QStringLiteral("/data/stores/ProfileDb"));
    // Unlike the two paths above, the expected name comes from the open tool provider and not from
    // a setting written here.
    QCOMPARE(child<QLabel>("LB_ToolDb")->text(), _fixture->providers().toolProvider()->getName());
    // Keeps the comparison above from passing on two empty texts.
    QVERIFY(!child<QLabel>("LB_ToolDb")->text().isEmpty());
}

// The safety firmware label is the page's own "Safety" and "Firmware
// version", joined by the page's own pattern, so that it reads wholly in the
// page's language.
void tst_ParamsProgram::versionLabelsInThePagesLanguage()
{
    // The pattern swaps the two parts: %1 is "Safety" and %2 "Firmware version", which gives
    // "Firmwareversion der Sicherheitssteuerung". Joining them in the source order would fail. The
    // colon in the expected labels is in none of the three texts, so it is added outside of them.
    // The translator has to exist before the page is built.
    const testsupport::FixedTranslator german(
        {{{"ParamsProgram", "%1 %2"}, QStringLiteral("%2 der %1")},
         {{"ParamsProgram", "Safety"}, QStringLiteral("Sicherheitssteuerung")},
         {{"ParamsProgram", "Firmware version"}, QStringLiteral("Firmwareversion")}});
    _fixture = std::make_unique<testsupport::ScreenFixture>(testsupport::ScreenFixture::Stores::Open, _node);
    _page = std::make_unique<ParamsProgram>(_fixture->context());
    _page->show();
    QCOMPARE(child<QLabel>("LB_FirmwareVersion")->text(), QStringLiteral("Firmwareversion:"));
    QCOMPARE(child<QLabel>("LB_SafetyFirmwareVersion")->text(), QStringLiteral("Firmwareversion der Sicherheitssteuerung:"));
}

void tst_ParamsProgram::safetyCaptionAsTheLanguageJoinsIt_data()
{
    testsupport::addSafetyFirmwareCaptionRows();
}

// Through the program's own catalogues: each language joins the two texts
// in its own order and case.
void tst_ParamsProgram::safetyCaptionAsTheLanguageJoinsIt()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    const testsupport::ProgramLanguage shown(language);
    // Without its catalogue the page would show the source texts, and the caption would fail for
    // another reason than the one tested.
    QVERIFY(shown.isLoaded());
    _fixture = std::make_unique<testsupport::ScreenFixture>(testsupport::ScreenFixture::Stores::Open, _node);
    _page = std::make_unique<ParamsProgram>(_fixture->context());
    QCOMPARE(child<QLabel>("LB_SafetyFirmwareVersion")->text(), caption);
    // The language ends with this function, before cleanup() runs, so the page is dropped while
    // its language is still in place.
    _page.reset();
}

void tst_ParamsProgram::currentDateStandsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("month");
    // Two rows for each language code, one per month.
    for (const QString &code : testsupport::ProgramLanguage::codes()) {
        // December as the gallery shows it, September the longest month in
        // several languages.
        for (int month : {9, 12})
            QTest::addRow("%s, month %d", qPrintable(code), month) << code << month;
    }
}

// The date in its fixed 250 px box reads whole in every language, however
// long the language writes it ("18 de diciembre de 2026"): never without
// its year.
void tst_ParamsProgram::currentDateStandsWhole()
{
    QFETCH(QString, language);
    QFETCH(int, month);
    const testsupport::ProgramLanguage shown(language);
    QVERIFY(shown.isLoaded());
    // Whether a text fits depends on the font, so it is set before the page is built and measured.
    const testsupport::PanelFont panelFont;
    openPage();
    DateTimeManager::DateTime now;
    now.setYear(2026);
    now.setMonth(month);
    // A day of two digits, so that the day takes its full width in the text.
    now.setDay(28);
    now.setHours(9);
    now.setMinutes(42);
    now.setTimezone(QStringLiteral("Europe/Berlin"));
    // The slot is called by name, so the compiler does not check it. The call returns false when
    // no slot with this name and argument type exists, and the check catches that.
    QVERIFY(QMetaObject::invokeMethod(_page.get(), "onDateTimeEvaluated", Q_ARG(DateTimeManager::DateTime, now)));
    auto *date = child<PavrikLabel>("LB_CurrentDate");
    QVERIFY(!date->text().isEmpty());
    // The label may show something other than its text; equality means that nothing was cut off.
    QCOMPARE(date->shownText(), date->text());
    // The font may shrink to make the date fit, but not below this size.
    QVERIFY(date->shownFont().pixelSize() >= Style::FONTSIZE_18);
    // Dropped here, before the font and the language set above go out of scope.
    _page.reset();
}

void tst_ParamsProgram::languageButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("translation");
    QTest::addRow("Norwegian flag") << "BTN_Norwegian" << int(QLocale::NorwegianBokmal) << "RB_Norwegian"
                                    << "nb";
    QTest::addRow("Slovak radio") << "RB_Slovakian" << int(QLocale::Slovak) << "RB_Slovakian"
                                  << "sk";
    QTest::addRow("German flag") << "BTN_German" << int(QLocale::German) << "RB_German"
                                 << "de";
    // English is already chosen when the page opens, so this tap must leave it checked and the
    // English catalogue loaded.
    QTest::addRow("English flag again") << "BTN_English" << int(QLocale::English) << "RB_English"
                                        << "en";
}

void tst_ParamsProgram::languageButtons()
{
    QFETCH(QString, button);
    QFETCH(int, language);
    QFETCH(QString, radio);
    QFETCH(QString, translation);
    openPage();
    // The buttons stand on the language tab, which has to be in front before they can be tapped.
    tap("BTN_ParameterLanguage");
    QVERIFY(child<QRadioButton>("RB_English")->isChecked());
    touch(_page->findChild<QAbstractButton *>(button));
    // Compared twice: as the page's service sees it, and through a newly opened settings object,
    // which shows that the choice was stored and not just held in memory.
    QCOMPARE(int(_fixture->settings().values().locale().language()), language);
    QCOMPARE(int(PavrikSettings().locale().language()), language);
    QVERIFY(_page->findChild<QRadioButton *>(radio)->isChecked());
    QCOMPARE(QFileInfo(language::translator().filePath()).fileName(), QStringLiteral("pavrik_%1.qm").arg(translation));
    // Counts over all radio buttons of the box, so that an old choice left checked beside the new
    // one is noticed.
    int checked = 0;
    for (auto *each : child<QWidget>("GB_Languages")->findChildren<QRadioButton *>())
        checked += each->isChecked() ? 1 : 0;
    QCOMPARE(checked, 1);
}

void tst_ParamsProgram::storedLanguageIsChecked_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("radio");
    QTest::addRow("Czech") << int(QLocale::Czech) << "RB_Czech";
    // A stored language that has no radio button falls back to English.
    QTest::addRow("Japanese, without a button") << int(QLocale::Japanese) << "RB_English";
}

void tst_ParamsProgram::storedLanguageIsChecked()
{
    QFETCH(int, stored);
    QFETCH(QString, radio);
    // Stored before the page is built, which then has to check the matching button.
    PavrikSettings().setLocale(QLocale(QLocale::Language(stored)));
    openPage();
    QVERIFY(_page->findChild<QRadioButton *>(radio)->isChecked());
    // With Czech or Japanese stored, both captions still read in the name each language gives
    // itself.
    QCOMPARE(_page->findChild<QToolButton *>(QStringLiteral("BTN_English"))->text(), QStringLiteral("English"));
    QCOMPARE(_page->findChild<QToolButton *>(QStringLiteral("BTN_Norwegian"))->text(), QStringLiteral("Norsk bokmål"));
}

// A flag that cannot be read is a black tile, like the frame.
void tst_ParamsProgram::flagsAreFramed()
{
    openPage();
    const QList<QToolButton *> flags = child<QWidget>("GB_Languages")->findChildren<QToolButton *>();
    QCOMPARE(flags.size(), 15);
    // These two must show a picture as well. The frame alone proves nothing here, because an
    // unreadable flag is all black and passes the frame check.
    const QStringList shipped{QStringLiteral("BTN_German"), QStringLiteral("BTN_English")};
    for (QToolButton *flag : flags) {
        QCOMPARE(flag->iconSize(), QSize(80, 50));
        const QImage image = flag->icon().pixmap(QSize(80, 50)).toImage();
        // Has to come before the frame check, which an empty image would pass.
        QCOMPARE(image.size(), QSize(80, 50));
        QVERIFY2(frameIsBlack(image), qPrintable(flag->objectName()));
        if (shipped.contains(flag->objectName()))
            QVERIFY2(!insideIsBlack(image), qPrintable(flag->objectName()));
    }
}

void tst_ParamsProgram::panelLayout_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<bool>("small");
    QTest::addRow("1024 x 768") << QSize(1024, 768) << true;
    QTest::addRow("1920 x 1080") << QSize(1920, 1080) << false;
    // One pixel wider than the small panel and of the same height, yet already laid out as a large
    // one.
    QTest::addRow("1025 x 768") << QSize(1025, 768) << false;
}

// The tabs offered, their buttons' look and the General tab's layout.
void tst_ParamsProgram::panelLayout()
{
    QFETCH(QSize, panel);
    QFETCH(bool, small);
    // The layout is chosen when the page is built, so the size has to be stored before.
    PavrikSettings().setFullScreenSize(panel);
    openPage();
    QStringList offered;
    // Direct children only, so that buttons nested deeper do not count as tabs. The look is
    // checked on hidden buttons too, but only the visible ones are gathered, in the order of the
    // children.
    for (auto *button : child<QWidget>("frame")->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        QCOMPARE(button->toolButtonStyle(), small ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
        if (button->isVisibleTo(_page.get()))
            offered << button->objectName();
    }
    QCOMPARE(offered, QStringList({QStringLiteral("BTN_ParameterGeneral"), QStringLiteral("BTN_ParameterLanguage"),
                                   QStringLiteral("BTN_ParameterDatabase"), QStringLiteral("BTN_ParameterInput")}));
    QWidget *general = child<QWidget>("TAB_Parameters1");
    auto *scroll = general->findChild<QScrollArea *>();
    // Only the small panel puts the General tab into a scroll area, and the skins box then has to
    // be inside it so that it can be reached.
    QCOMPARE(scroll != nullptr, small);
    if (scroll)
        QVERIFY(scroll->widget()->isAncestorOf(child<QWidget>("GB_Skins")));

    // The built but hidden file manager, and a tab button that shows its tab.
    auto *explorer = child<QWidget>("TAB_Explorer")->findChild<PavrikFileExplorer *>();
    QVERIFY(explorer);
    QCOMPARE(explorer->mode(), Globals::FILE_MANAGER);
    tap("BTN_ParameterDatabase");
    QVERIFY(child<QWidget>("TAB_Parameters3")->isVisible());
    QVERIFY(!general->isVisible());
}

// Stored drives count as configured; none is mounted before the secure
// storage is unlocked. The state stays empty until it is asked for.
void tst_ParamsProgram::networkStateTellsTheDrives()
{
    PavrikSettings().setConfigNetworkDrives(
            {QStringLiteral(R"({"domain":"","hasPasword":false,"ip":"10.0.0.5","name":"Office","path":"share","user":""})")});
    openPage();
    QSignalSpy changed(_page.get(), &ParamsProgram::networkStateChanged);
    // Still empty although a drive was stored before the page was built: the flags are worked out
    // in updateNetworkState().
    QCOMPARE(_page->networkStateFlags(), Globals::NetworkStateFlags());
    _page->updateNetworkState();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(_page->networkStateFlags(), Globals::NetworkStateFlags(Globals::NetworkDrivesConfigured));
}

void tst_ParamsProgram::inputValues_data()
{
    // The column offered is the value before any input, in the display unit: a spacing of 10.0 mm
    // is offered in inches as 10 / 25.4 = 0.394. The angle is offered as 45 in both systems, as it
    // is not a length.
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("stored"); // negative: refused, nothing stored
    QTest::addColumn<QString>("shown");
    const QString angle = QStringLiteral("SETTINGS/GRAPHICMODE-PinchRotateSnapAngle");
    const QString grid = QStringLiteral("SETTINGS/GRAPHICMODE-GridSpacing");
    const QString inches = QStringLiteral(" ''");
    QTest::addRow("angle 90") << "PinchRotateSnapAngle" << false << "45"
                              << "90" << angle << 90.0 << QStringLiteral("90°");
    QTest::addRow("angle 0") << "PinchRotateSnapAngle" << false << "45"
                             << "0" << angle << -1.0 << QString();
    QTest::addRow("angle 360") << "PinchRotateSnapAngle" << true << "45"
                               << "360" << angle << -1.0 << QString();
    QTest::addRow("grid spacing 1 inch") << "GridSpacing" << true << "0.394"
                                         << "1" << grid << 25.4 << "1.000" + inches;
    // The upper limit seen from both sides: 3.937 x 25.4 = 99.9998 mm is taken, while the next
    // row's 4 inches, 101.6 mm, are refused.
    QTest::addRow("grid spacing at the top in inches") << "GridSpacing" << true << "0.394"
                                                       << "3.937" << grid << 99.9998 << "3.937" + inches;
    QTest::addRow("grid spacing 4 inches") << "GridSpacing" << true << "0.394"
                                           << "4" << grid << -1.0 << QString();
    QTest::addRow("grid spacing 4 mm") << "GridSpacing" << false << "10.0"
                                       << "4" << grid << -1.0 << QString();
    // A decimal comma is accepted and read as a point, so 12,5 is stored as 12.5.
    QTest::addRow("precut 12,5 mm") << "DefaultPrecut" << false << "0.0"
                                    << "12,5" << QStringLiteral("SETTINGS/EASYMODE-DefaultPrecut") << 12.5 << "12.5 mm";
    // 100 x 25.4 gives 2540 mm in the settings, while the label keeps the inches with three
    // decimals.
    QTest::addRow("length 100 inches") << "DefaultLength" << true << "0.000"
                                       << "100" << QStringLiteral("SETTINGS/EASYMODE-DefaultLength") << 2540.0
                                       << "100.000" + inches;
    QTest::addRow("length 4001 mm") << "DefaultLength" << false << "0.0"
                                    << "4001" << QStringLiteral("SETTINGS/EASYMODE-DefaultLength") << -1.0 << QString();
    QTest::addRow("rounding 0.5 mm") << "PrecutOffsetRounding" << false << "1.0"
                                     << "0.5" << QStringLiteral("SETTINGS/GRAPHICMODE-PrecutOffsetRounding") << 0.5
                                     << "0.5 mm";
}

// Pressing a value opens its field with the stored value in the display
// unit; Enter stores acceptable input in millimetres and shows it again, and
// leaves anything else open and selected for correction.
void tst_ParamsProgram::inputValues()
{
    QFETCH(QString, field);
    QFETCH(bool, imperial);
    QFETCH(QString, offered);
    QFETCH(QString, typed);
    QFETCH(QString, key);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    openPage();
    // A widget reports focus only in the active window, and the checks below ask for it.
    QVERIFY(QTest::qWaitForWindowActive(_page.get()));
    // Set before the input tab is entered, because entering it brings the lengths into the current
    // unit.
    _fixture->context().setUnitSystem(imperial ? UnitTransformer::IMPERIAL : UnitTransformer::METRIC);
    tap("BTN_ParameterInput");
    QSignalSpy digitPad(_page.get(), &ParamsProgram::digitPadRequested);
    // The object names are put together from the field column, so its texts have to match the
    // names in the page exactly.
    auto *stack = _page->findChild<QStackedWidget *>("SW_" + field);
    auto *label = _page->findChild<QLabel *>("LB_" + field + "Value");
    // Page 1 of the stack is the input field; the label with the value is the page shown
    // otherwise.
    auto *edit = qobject_cast<QLineEdit *>(stack->widget(1));
    QVERIFY(!edit->isEnabled());

    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(stack->currentWidget(), edit);
    QVERIFY(edit->isEnabled());
    QVERIFY(edit->hasFocus());
    QCOMPARE(digitPad.count(), 1);
    QCOMPARE(edit->text(), offered);
    // All of it is selected, so the first key typed replaces the old value instead of being added
    // to it.
    QCOMPARE(edit->selectedText(), offered);

    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Enter);
    if (stored < 0) {
        // The key is not there at all: a refused input leaves the setting on its default and does
        // not write that default either.
        QVERIFY(!_fixture->settings().values().contains(key));
        QCOMPARE(stack->currentWidget(), edit);
        QVERIFY(edit->hasFocus());
        // The comma is shown as a point even in a refused text. Here typed itself is changed by
        // replace(), which does no harm as it is not used again.
        QCOMPARE(edit->text(), typed.replace(QLatin1Char(','), QLatin1Char('.')));
        QCOMPARE(edit->selectedText(), edit->text());
        return;
    }
    // Compared with a relative tolerance, because a product such as 3.937 x 25.4 need not equal
    // 99.9998 to the last bit.
    QVERIFY(qFuzzyCompare(_fixture->settings().values().value(key).toDouble(), stored));
    QCOMPARE(stack->currentWidget(), label);
    QVERIFY(!edit->isEnabled());
    QCOMPARE(label->text(), shown);
}

// The lengths are shown in the unit chosen when the tab is entered.
void tst_ParamsProgram::inputLengthsFollowTheUnitSystem()
{
    openPage();
    // Written after the page was built, so the labels can show these values only if entering the
    // tab reads them again.
    _fixture->settings().write([](PavrikSettings &values) {
        values.setGridSpacing(12.7);
        values.setDefaultPrecut(25.4);
        values.setDefaultLength(2540.0);
        values.setPrecutOffsetRounding(0.5);
    });
    const char *labels[] = {"LB_GridSpacingValue", "LB_DefaultPrecutValue", "LB_DefaultLengthValue",
                            "LB_PrecutOffsetRoundingValue"};
    // Reads the labels anew on each call, so the same list can be compared before and after the
    // change of unit.
    const auto shown = [&] {
        QStringList texts;
        for (const char *name : labels)
            texts << child<QLabel>(name)->text();
        return texts;
    };
    tap("BTN_ParameterInput");
    QCOMPARE(shown(), QStringList({"12.7 mm", "25.4 mm", "2540.0 mm", "0.5 mm"}));
    // The angle was not written above, so it shows its default.
    QCOMPARE(child<QLabel>("LB_PinchRotateSnapAngleValue")->text(), QStringLiteral("45°"));
    // The unit buttons stand on the General tab. Coming back to the input tab is what converts the
    // labels.
    tap("BTN_ParameterGeneral");
    tap("RB_ImperialUnit");
    tap("BTN_ParameterInput");
    // Divided by 25.4 and given three decimals: 12.7 becomes 0.500, and 0.5 becomes 0.0197, shown
    // as 0.020.
    QCOMPARE(shown(), QStringList({"0.500 ''", "1.000 ''", "100.000 ''", "0.020 ''"}));
}

void tst_ParamsProgram::hemInOneLine()
{
    PavrikSettings().setHemInOneLineEnabled(true);
    openPage();
    tap("BTN_ParameterInput");
    auto *hem = child<QCheckBox>("CB_OneLineHem");
    QVERIFY(hem->isChecked());
    // Checking the box while the page is built must not have switched the setting off.
    QVERIFY(_fixture->settings().values().hemInOneLineEnabled());
    tap("CB_OneLineHem");
    QVERIFY(!_fixture->settings().values().hemInOneLineEnabled());
    // A newly opened settings object sees the change too, so it does not live in the service
    // alone.
    QVERIFY(!PavrikSettings().hemInOneLineEnabled());
}

void tst_ParamsProgram::activeFinger_data()
{
    QTest::addColumn<bool>("machineTakes");
    QTest::addColumn<bool>("storeOpen");
    QTest::addColumn<double>("kept");
    QTest::addRow("taken") << true << true << 3.0;
    QTest::addRow("machine refuses") << false << true << 3.0;
    // With the store closed the choice cannot be saved, so the earlier finger 1 is what remains.
    QTest::addRow("store closed") << true << false << 1.0;
}

// A finger chosen is sent and saved, the machine's refusal only logged; a
// rebuilt list shows the saved finger and sends nothing.
void tst_ParamsProgram::activeFinger()
{
    QFETCH(bool, machineTakes);
    QFETCH(bool, storeOpen);
    QFETCH(double, kept);
    // Runs once the fixture has opened the stores and before the page is built, so the finger list
    // is made from this parameter.
    openPage(UserRole::USER, [this] {
        auto finger = QSharedPointer<ParameterDescriptor>::create();
        finger->setNr(570);
        finger->setValue(1.0, 0.0, 4.9);
        QVERIFY(_fixture->providers().parameterProvider()->save(finger));
    });
    QSharedPointer<ParameterProvider> parameters = _fixture->providers().parameterProvider();
    QSignalSpy changed(_page.get(), &ParamsProgram::activeBgFingerChanged);
    auto *fingers = child<QComboBox>("CB_BackgaugeFingerSelection");
    QStringList items;
    for (int row = 0; row < fingers->count(); ++row)
        items << fingers->itemText(row);
    // A maximum of 4.9 ends the list at 4: the fraction is cut off, not rounded up to 5.
    QCOMPARE(items, QStringList({"0", "1", "2", "3", "4"}));
    QCOMPARE(fingers->currentIndex(), 1);
    QCOMPARE(fingers->size(), QSize(96, 48));
    // Filling the list and selecting the saved row must not count as a choice by the user.
    QVERIFY(_node->parameters.isEmpty());

    _node->acceptsParameters = machineTakes;
    if (!storeOpen) {
        parameters->closeConnection();
        // Announces the expected warning. Qt Test fails the test if the message does not come.
        QTest::ignoreMessage(QtWarningMsg, "Parameter not saved: the parameter database is closed for an import.");
    }
    tap("BTN_ParameterInput");
    testsupport::chooseEntry(fingers, 3);
    // Sent in all three rows, also when the store is closed: sending does not wait for the saving
    // to succeed.
    QCOMPARE(_node->parameters, (QList<QPair<double, double>>{{570.0, 3.0}}));
    QCOMPARE(_log->messages(QStringLiteral("WARNING")),
             machineTakes ? QStringList() : QStringList(QStringLiteral("Setting parameter '570' failed at machine")));
    QCOMPARE(parameters->parameter(570)->getValueAsPrimitiveType(), kept);
    // Saving a new finger must leave the parameter's upper limit as it was.
    QCOMPARE(parameters->parameter(570)->getValueMaxAsPrimitiveType(), 4.9);
    // The list follows the store and not the tap: with the store closed it goes from 3 back to 1.
    QCOMPARE(fingers->currentIndex(), int(kept));
    // The signal comes once for each choice, even if the machine refused it or it was not saved.
    QCOMPARE(changed.count(), 1);

    // The list is rebuilt from the store, which one of the rows has closed.
    parameters->openConnection();
    _page->resetBgFingerList();
    QCOMPARE(fingers->count(), 5);
    QCOMPARE(fingers->currentIndex(), int(kept));
    // Still the one parameter from the choice above, so rebuilding the list sent nothing.
    QCOMPARE(_node->parameters.size(), 1);
    QCOMPARE(parameters->parameter(570)->getValueAsPrimitiveType(), kept);
    QCOMPARE(changed.count(), 1);
}

// Provides the application object that the widgets need and runs the slots. The class with
// Q_OBJECT is declared in a source file and not in a header, so its moc output has to be included
// after it.
QTEST_MAIN(tst_ParamsProgram)
#include "tst_paramsprogram.moc"
