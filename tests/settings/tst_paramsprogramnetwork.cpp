#include "settings/paramsprogram.h"

#include "core/pavriksettings.h"
#include "core/securestorage.h"
#include "core/settingsservice.h"
#include "core/userrole.h"
#include "profile/dataproviders.h"
#include "screens/screencontext.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/datetimedialog.h"
#include "dialogs/inputdialog.h"
#include "explorer/filedialog.h"
#include "settings/fakemount.h"
#include "settings/fakenmcli.h"
#include "settings/networkdrivehandler.h"
#include "testsupport/directtaps.h"
#include "testsupport/entrydriver.h"
#include "testsupport/modaldriver.h"
#include "testsupport/programlanguage.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "widgets/emptynotice.h"
#include "widgets/guiutilities.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/pressablelabel.h"
#include "widgets/style.h"
#include "widgets/switchbox.h"

#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QFileSystemWatcher>
#include <QFutureWatcherBase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThreadPool>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <optional>

using dx_core::UserRole;

namespace {

// Index given to changeCurrentTab, so it has to follow the page's tab order, as DateTimeTab does.
constexpr int NetworkTab = 5;
// The fakes are shell scripts: on a loaded machine a command's answer may
// take a while.
constexpr int CommandWait = 30000;
constexpr int DateTimeTab = 7;

// What the fake timedatectl prints when run without arguments. The tests rest on its details:
// Europe/Berlin is the zone expected in the combo box, the active NTP service makes the automatic
// switch start checked, and 2024-03-05 is the date shown.
const char TimedatectlStatus[] = "               Local time: Tue 2024-03-05 09:07:42 CET\n"
                                 "           Universal time: Tue 2024-03-05 08:07:42 UTC\n"
                                 "                 RTC time: Tue 2024-03-05 08:07:42\n"
                                 "                Time zone: Europe/Berlin (CET, +0100)\n"
                                 "System clock synchronized: yes\n"
                                 "              NTP service: active\n"
                                 "          RTC in local TZ: no\n";

// The German texts of the date/time tab as the catalogue holds them.
class GermanClock : public QTranslator
{
public:
    // A QTranslator without a loaded file counts as empty, and installTranslator then returns
    // false and sends no LanguageChange event.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *disambiguation, int) const override
    {
        // Context and source text joined with a bar make one lookup key, for example
        // "ParamsProgram|24 hours".
        const QByteArray key = QByteArray(context) + '|' + source;
        // The date pattern and the day are translated only when the caller passes a
        // disambiguation. Without one they fall through to the table, which lacks them, and stay
        // untranslated. With "05", "March" and 2024 the two branches and the table give "5. März
        // 2024".
        if (key == "DateTimeManager|%1 %2 %3" && disambiguation)
            return QStringLiteral("%1. %2 %3");
        if (key == "DateTimeManager|05" && disambiguation)
            return QStringLiteral("5");
        static const QMap<QByteArray, QString> words{{"DateTimeManager|March", QStringLiteral("März")},
                                                     {"ParamsProgram|24 hours", QStringLiteral("24 Stunden")},
                                                     {"ParamsProgram|12 hours", QStringLiteral("12 Stunden")}};
        // An unknown key gives a null string, on which Qt goes on to the next translator and at
        // last to the source text, so the remaining texts of the page stay English.
        return words.value(key);
    }
};

// The text entries of a test answered in turn, each with the text it was
// preset with noted; an empty optional cancels.
class EntryAnswers
{
public:
    explicit EntryAnswers(QList<std::optional<QString>> answers)
        : _answers(std::move(answers))
    {
        // The provider holds a pointer to this object, so the object must stay where it is and
        // outlive each entry it is to answer. There is one provider for the program: a second
        // EntryAnswers would replace the first, and whichever is destroyed first removes it.
        InputDialog::setAnswerProvider([this](const QString &preset) {
            presets << preset;
            // More entries than prepared answers count as cancelled, while the preset is still
            // noted, so a test can tell an unexpected entry from the size of presets.
            return _answers.isEmpty() ? std::optional<QString>() : _answers.takeFirst();
        });
    }
    ~EntryAnswers() { InputDialog::setAnswerProvider({}); }

    QStringList presets;

private:
    QList<std::optional<QString>> _answers;
};

// With no position given, QtTest clicks the middle of the widget.
void press(QWidget *label)
{
    QTest::mouseClick(label, Qt::LeftButton);
}

// The switch turns on a release over it.
void flip(SwitchBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
}

// Lets the commands of the page's managers finish and report, those that
// follow another's report included.
bool commandsDone()
{
    // One round waits for the running commands and then delivers their reports, whose handlers may
    // start further commands for the next round. Ten rounds bound the chain, so commands that keep
    // starting each other end in a false result instead of an endless loop.
    for (int step = 0; step < 10; ++step) {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
    // False when the last round's events started a command that is still running, which makes the
    // callers' QVERIFY fail.
    return QThreadPool::globalInstance()->activeThreadCount() == 0;
}

} // namespace

// QtTest runs init before and cleanup after each data row, also when the row failed, so rows share
// nothing but what initTestCase set up. A slot ending in _data supplies the rows for the slot of
// the same name.
class tst_ParamsProgramNetwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void storedWiredSettingsShown_data();
    void storedWiredSettingsShown();
    void wiredConnectOffered_data();
    void wiredConnectOffered();
    void switchAppliesAutomaticOnly();
    void wiredStateShown_data();
    void wiredStateShown();
    void placeholdersAreNoValues();

    void wirelessButtonsFollowTheRow_data();
    void wirelessButtonsFollowTheRow();
    void wirelessPasswordNeverOnTheCommandLine_data();
    void wirelessPasswordNeverOnTheCommandLine();
    void wirelessForget();
    void noWirelessNetworkSaysSo_data();
    void noWirelessNetworkSaysSo();
    void connectionsReset_data();
    void connectionsReset();

    void driveEntryAndAdd();
    void driveAddOffered_data();
    void driveAddOffered();
    void driveAddWithoutServerDoesNothing();
    void storedDriveShownReadOnlyAndRemoved();
    void languageChangeKeepsTheShownDrive();

    void jobDataExport_data();
    void jobDataExport();
    void clockShownWithoutChangingIt();
    void clockChangedByTheOperator();
    void clockInThePagesLanguage();
    void clockChangesHeardOnEveryPage_data();
    void clockChangesHeardOnEveryPage();
    void dateAsThePagesLanguageWritesIt_data();
    void dateAsThePagesLanguageWritesIt();

private:
    void openPage(int role = UserRole::USER);
    template<typename T>
    T *child(const char *name) const
    {
        // The search covers the whole widget tree by object name, so renaming a widget on the page
        // breaks tests at run time, not at compile time. The warning names the missing widget
        // before the caller uses the null pointer.
        T *found = _page->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("no %s", name);
        return found;
    }
    void enterNetworkTab();
    // The fake logs a call as its name and arguments joined by bars. The filter keeps changes to
    // the connection Sonstige, which init puts on enp2s0, and leaves out those to Maschine.
    QStringList modifyCalls() const { return _nmcli->calls().filter(QStringLiteral("nmcli|connection|modify|Sonstige")); }
    QString label(const char *name) const { return child<QLabel>(name)->text(); }

    // Members are destroyed in reverse order, so the page goes before the fixture whose context it
    // uses, and both go before the fakes. cleanup keeps the same order explicitly.
    std::unique_ptr<testsupport::FakeNmcli> _nmcli;
    std::unique_ptr<testsupport::FakeMount> _system;
    std::unique_ptr<testsupport::ScreenFixture> _fixture;
    std::unique_ptr<ParamsProgram> _page;
    // Texts of the confirmation questions in the order asked. Its size shows whether a question
    // came at all.
    QStringList _asked;
    int _answer = ConfirmationDialog::FirstAccept;
    // Runs while a question is open, before its answer is returned, so a test can change the state
    // under a waiting dialog.
    std::function<void()> _whileAsked;
};

void tst_ParamsProgramNetwork::initTestCase()
{
    // Has to come before the first init, which clears the settings and deletes the secure storage
    // file.
    testsupport::isolateStandardPaths();
    // The secure storage asks its question as the program's dialogs do.
    ConfirmationDialog::installAsOperatorQuestion();
}

// Builds no page, because tests still have to store settings and set command answers that the page
// reads when it opens.
void tst_ParamsProgramNetwork::init()
{
    PavrikSettings().clear();
    _nmcli = std::make_unique<testsupport::FakeNmcli>();
    QVERIFY(_nmcli->isReady());
    // Two wired interfaces, each with its own connection. The wired tests count changes to the
    // second one, Sonstige.
    QVERIFY(_nmcli->answer("device status", "enp1s0  ethernet  connected  Maschine\n"
                                            "enp2s0  ethernet  connected  Sonstige\n"));
    _system = std::make_unique<testsupport::FakeMount>();
    QVERIFY(_system->isReady());
    // Without an argument the script prints status.txt, and with list-timezones it prints
    // zones.txt. A set- command matches no branch and prints nothing, so a change is seen in the
    // logged calls and not in a later status. Both files are read on each run, which lets a test
    // replace the status before it opens the page.
    QVERIFY(_system->install(QStringLiteral("timedatectl"), "case \"$1\" in\n"
                                                            "  '') cat \"$dir/status.txt\" ;;\n"
                                                            "  list-timezones) cat \"$dir/zones.txt\" ;;\n"
                                                            "esac"));
    QVERIFY(testsupport::FakeCommands::write(_system->filePath(QStringLiteral("status.txt")), TimedatectlStatus));
    // Three zones, in this order: tests expect a count of 3 and pick index 2 to get Europe/Vienna.
    QVERIFY(testsupport::FakeCommands::write(_system->filePath(QStringLiteral("zones.txt")),
                                             "Africa/Abidjan\nEurope/Berlin\nEurope/Vienna\n"));
    // openPage sets a master password afresh, so the file of an earlier row must not be there.
    QFile::remove(SecureStorage::secureFilePath());
    _asked.clear();
    _answer = ConfirmationDialog::FirstAccept;
    _whileAsked = {};
    // The members are read when a question comes, not now, so a test may set _answer and
    // _whileAsked at any time before the click. The text is noted first, so the question counts
    // even if the hook changes what follows.
    ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &) {
        _asked << text;
        if (_whileAsked)
            _whileAsked();
        return _answer;
    });
}

void tst_ParamsProgramNetwork::cleanup()
{
    // The page goes first because it was built on the fixture's context. The fakes go last, after
    // the pool is idle.
    _page.reset();
    _fixture.reset();
    // The managers' last commands reach the fakes, not the next on PATH.
    QThreadPool::globalInstance()->waitForDone();
    ConfirmationDialog::setAnswerProvider({});
    FileDialog::setAnswerProvider({});
    _system.reset();
    _nmcli.reset();
}

// Settings written through PavrikSettings must be stored before this call. The role is set before
// the page is built, so the page starts with the rights under test.
void tst_ParamsProgramNetwork::openPage(int role)
{
    _fixture = std::make_unique<testsupport::ScreenFixture>(testsupport::ScreenFixture::Stores::Open);
    _fixture->settings().set(&PavrikSettings::setRole, UserRole::USER_ROLE(role));
    QSharedPointer<SecureStorage> storage = _fixture->context().providers().secureStorage();
    QVERIFY(storage->setMasterPassword(QStringLiteral("master of the test")));
    // Read back by connectionsReset to show that this password outlives a reset of the
    // connections.
    QVERIFY(storage->setValueSudoPassword(QStringLiteral("sudo secret")));
    _page = std::make_unique<ParamsProgram>(_fixture->context());
    _page->resize(1500, 900);
    // Done before the page is shown, so that it holds from the first click a test makes.
    testsupport::takeTapsDirectly(*_page);
    _page->show();
    // Visibility checks and clicks at item positions need a window that is really on screen and
    // laid out.
    QVERIFY(QTest::qWaitForWindowExposed(_page.get()));
}

// The interfaces are looked up and the stored settings applied when the tab
// is first entered.
void tst_ParamsProgramNetwork::enterNetworkTab()
{
    _page->changeCurrentTab(NetworkTab);
    // The box becomes enabled when the answer about the interfaces has arrived. Waiting for the
    // commands afterwards also lets the stored settings be applied, so callers can take the number
    // of modify calls as a fixed starting point.
    QTRY_VERIFY_WITH_TIMEOUT(child<QGroupBox>("GB_WiredSettings")->isEnabled(), CommandWait);
    QVERIFY(commandsDone());
}

void tst_ParamsProgramNetwork::storedWiredSettingsShown_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("addresses");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("connectOffered");
    // With the automatic method the labels are empty, without placeholders, and there is nothing
    // to connect by hand.
    QTest::addRow("automatic") << true << QString() << QStringList{"", "", ""} << false;
    QTest::addRow("manual") << false << "192.168.10.7;255.255.255.0;192.168.10.1"
                            << QStringList{"192.168.10.7", "255.255.255.0", "192.168.10.1"} << true;
    // Stored addresses are address;netmask;gateway. The trailing semicolon leaves the third part
    // empty, which shows as the placeholder and does not hold back the connect button.
    QTest::addRow("manual without gateway")
        << false << "192.168.10.7;255.255.255.0;" << QStringList{"192.168.10.7", "255.255.255.0", "[Gateway]"} << true;
}

void tst_ParamsProgramNetwork::storedWiredSettingsShown()
{
    QFETCH(bool, automatic);
    QFETCH(QString, addresses);
    QFETCH(QStringList, shown);
    QFETCH(bool, connectOffered);
    PavrikSettings().setIpV4MethodAuto(automatic);
    PavrikSettings().setIpV4Addresses(addresses);
    openPage();
    // Nothing is touched before the tab is entered.
    QVERIFY(!child<QGroupBox>("GB_WiredSettings")->isEnabled());
    // The wait makes the next check meaningful: a lookup started by opening the page would have
    // been logged by now.
    QVERIFY(commandsDone());
    QVERIFY(_nmcli->calls().filter(QStringLiteral("device")).isEmpty());

    enterNetworkTab();
    QCOMPARE(child<SwitchBox>("CB_IpV4MethodValue")->isChecked(), automatic);
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // the macro's arguments.
    QCOMPARE((QStringList{label("LB_IpV4AddressValue"), label("LB_IpV4NetmaskValue"), label("LB_IpV4GatewayValue")}),
             shown);
    QCOMPARE(child<QWidget>("SW_IpV4AddressValue")->isVisible(), !automatic);
    QCOMPARE(child<QPushButton>("BTN_WiredConnect")->isEnabled(), connectOffered);
    // The stored settings are applied once.
    QCOMPARE(modifyCalls().size(), 1);
    QVERIFY(modifyCalls().first().contains(automatic ? QStringLiteral("auto") : QStringLiteral("manual")));
    // Leaving the tab and entering it again must not send the settings a second time, so the count
    // stays at 1.
    _page->changeCurrentTab(0);
    _page->changeCurrentTab(NetworkTab);
    QVERIFY(commandsDone());
    QCOMPARE(modifyCalls().size(), 1);
}

void tst_ParamsProgramNetwork::wiredConnectOffered_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("netmask");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("sent"); // the modify call's addresses argument
    QTest::addRow("address and netmask") << "10.0.0.7"
                                         << "255.255.255.0" << true << "10.0.0.7/24";
    QTest::addRow("empty address") << ""
                                   << "255.255.255.0" << false << "";
    QTest::addRow("letter in the address") << "10.0.0.a"
                                           << "255.255.255.0" << false << "";
    QTest::addRow("letter in the netmask") << "10.0.0.7"
                                           << "255.255.x.0" << false << "";
    // All four numbers are valid bytes, but ones follow zeros, so the mask has no prefix length
    // and cannot be offered.
    QTest::addRow("netmask with a gap") << "10.0.0.7"
                                        << "255.0.255.0" << false << "";
}

void tst_ParamsProgramNetwork::wiredConnectOffered()
{
    QFETCH(QString, address);
    QFETCH(QString, netmask);
    QFETCH(bool, offered);
    QFETCH(QString, sent);
    PavrikSettings().setIpV4MethodAuto(false);
    openPage();
    enterNetworkTab();
    // Entering the tab has already sent the stored settings, so the click is measured against this
    // count.
    const int before = modifyCalls().size();

    // The answers are used up in the order of the three presses below. The last one is an accepted
    // empty text, not a cancelled entry, which would be an optional without a value.
    EntryAnswers answers({address, netmask, QString()});
    press(child<QWidget>("LB_IpV4AddressValue"));
    press(child<QWidget>("LB_IpV4NetmaskValue"));
    press(child<QWidget>("LB_IpV4GatewayValue"));
    // The entries open empty although the labels show placeholders, so a placeholder is not handed
    // to the operator as text to edit.
    QCOMPARE(answers.presets, (QStringList{"", "", ""}));
    // An empty entry brings the placeholder back in the label, while the line edit keeps the plain
    // text. The two differ exactly when nothing was entered.
    QCOMPARE(label("LB_IpV4AddressValue"), address.isEmpty() ? QStringLiteral("[Address]") : address);
    QCOMPARE(child<QLineEdit>("QLE_IpV4AddressValue")->text(), address);
    QCOMPARE(label("LB_IpV4GatewayValue"), QStringLiteral("[Gateway]"));
    auto *connectButton = child<QPushButton>("BTN_WiredConnect");
    QCOMPARE(connectButton->isEnabled(), offered);
    // The rest sends the connection, which a disabled button cannot do.
    if (!offered)
        return;

    QTest::mouseClick(connectButton, Qt::LeftButton);
    QVERIFY(commandsDone());
    QCOMPARE(modifyCalls().size(), before + 1);
    QVERIFY2(modifyCalls().last().contains(sent), qPrintable(modifyCalls().last()));
    // The placeholder is no gateway.
    QVERIFY(!modifyCalls().last().contains(QStringLiteral("Gateway")));
    QTRY_COMPARE_WITH_TIMEOUT(PavrikSettings().ipV4Addresses(), QStringLiteral("10.0.0.7;255.255.255.0;"), CommandWait);
}

void tst_ParamsProgramNetwork::switchAppliesAutomaticOnly()
{
    PavrikSettings().setIpV4MethodAuto(false);
    PavrikSettings().setIpV4Addresses(QStringLiteral("10.0.0.7;255.255.255.0;10.0.0.1"));
    openPage();
    enterNetworkTab();
    const int before = modifyCalls().size();
    auto *method = child<SwitchBox>("CB_IpV4MethodValue");

    // Switching to automatic takes effect at once: one modify call with auto, the address fields
    // and the button hidden, and the entered values dropped.
    flip(method);
    QVERIFY(method->isChecked());
    QVERIFY(!child<QWidget>("SW_IpV4AddressValue")->isVisible());
    QVERIFY(!child<QWidget>("BTN_WiredConnect")->isVisible());
    QVERIFY(!child<QWidget>("BTN_WiredConnect")->isEnabled());
    QCOMPARE(child<QLineEdit>("QLE_IpV4AddressValue")->text(), QString());
    QVERIFY(commandsDone());
    QCOMPARE(modifyCalls().size(), before + 1);
    QVERIFY(modifyCalls().last().contains(QStringLiteral("auto")));

    // Manual waits for the values and "Connect".
    flip(method);
    QVERIFY(!method->isChecked());
    QCOMPARE(label("LB_IpV4AddressValue"), QStringLiteral("[Address]"));
    QVERIFY(!child<QWidget>("BTN_WiredConnect")->isEnabled());
    QVERIFY(commandsDone());
    // The count is the same as after the first flip, so going back to manual sent nothing by
    // itself.
    QCOMPARE(modifyCalls().size(), before + 1);
}

void tst_ParamsProgramNetwork::wiredStateShown_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::addRow("not connected") << 0 << "Not connected" << QColor(Style::BLUE);
    QTest::addRow("connecting") << 1 << "Connecting" << QColor(Style::ORANGE);
    QTest::addRow("connected") << 2 << "Connected" << QColor(Style::GREEN_3);
    QTest::addRow("failure") << 3 << "Connection failure" << QColor(Style::RED);
    // 4 and -1 lie just outside the known states 0 to 3 on either side. Both must give the
    // fallback text instead of leaving the label as it was.
    QTest::addRow("unknown") << 4 << "Unknown state" << QColor(Style::ORANGE);
    QTest::addRow("negative") << -1 << "Unknown state" << QColor(Style::ORANGE);
}

void tst_ParamsProgramNetwork::wiredStateShown()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    openPage();
    // The slot is called by name, so a changed name or parameter type shows up as a false result
    // here and not as a compile error. Page and test share a thread, so the call is direct and the
    // label can be read right after it.
    QVERIFY(QMetaObject::invokeMethod(_page.get(), "onWiredNetworkStateChanged", Q_ARG(int, state)));
    auto *status = child<QLabel>("LB_WiredStatus");
    QCOMPARE(status->text(), text);
    // The whole style sheet is compared, so its spacing counts too. name() gives the colour as
    // #rrggbb.
    QCOMPARE(status->styleSheet(), QStringLiteral("QLabel {color: %1}").arg(colour.name()));
}

void tst_ParamsProgramNetwork::placeholdersAreNoValues()
{
    openPage();
    // A bracket at the start or at the end is enough to make a text a placeholder, and it then
    // reads as empty. Brackets inside, as in a[b]c, leave it a value.
    QCOMPARE(_page->networkText(QStringLiteral("[Address]")), QString());
    QCOMPARE(_page->networkText(QStringLiteral("share]")), QString());
    QCOMPARE(_page->networkText(QStringLiteral("[share")), QString());
    QCOMPARE(_page->networkText(QStringLiteral("a[b]c")), QStringLiteral("a[b]c"));
    // Holds for whatever addresses the test machine has: loopback ones start with 127. and IPv6
    // ones contain a colon, and neither may be listed.
    for (const QString &address : _page->ipAdresses())
        QVERIFY2(!address.startsWith(QStringLiteral("127.")) && !address.contains(QLatin1Char(':')),
                 qPrintable(address));
}

void tst_ParamsProgramNetwork::wirelessButtonsFollowTheRow_data()
{
    QTest::addColumn<QString>("network");
    QTest::addColumn<bool>("connectOffered");
    QTest::addColumn<bool>("resetOffered");
    // The star in the nmcli answer marks the network in use. It can be reset although it is not
    // among the stored known networks, and it needs no connect.
    QTest::addRow("connected") << "live" << false << true;
    QTest::addRow("known") << "known" << true << true;
    QTest::addRow("neither") << "other" << true << false;
}

void tst_ParamsProgramNetwork::wirelessButtonsFollowTheRow()
{
    QFETCH(QString, network);
    QFETCH(bool, connectOffered);
    QFETCH(bool, resetOffered);
    PavrikSettings().setWifiKnownSsids(QStringLiteral(R"([{"hasPassword":true,"ssid":"known"}])"));
    QVERIFY(_nmcli->answer("dev wifi", "*:live\n :known\n :other\n"));
    openPage();
    auto *list = child<QListView>("LV_WirelessNetworks");
    // The list fills without the network tab having been entered, so the scan does not wait for
    // the tab as the wired lookup does.
    QTRY_COMPARE_WITH_TIMEOUT(list->model()->rowCount(), 3, CommandWait);
    QTRY_VERIFY_WITH_TIMEOUT(child<QGroupBox>("GB_WirelessSettings")->isEnabled(), CommandWait);
    auto *connectButton = child<QPushButton>("BTN_WirelessConnect");
    auto *resetButton = child<QPushButton>("BTN_WirelessReset");
    // Until a row is chosen there is no network for either button to act on.
    QVERIFY(!connectButton->isEnabled());
    QVERIFY(!resetButton->isEnabled());

    // Finds the row by the network's name in the user role, so the test does not depend on the
    // order the page lists them in.
    const QModelIndexList rows = list->model()->match(list->model()->index(0, 0), Qt::UserRole, network);
    QCOMPARE(rows.size(), 1);
    // The tab has to be in front before the click, since the list's item positions are of use only
    // while it is shown.
    _page->changeCurrentTab(NetworkTab);
    // visualRect gives viewport coordinates and the viewport receives the mouse events of an item
    // view, so the click goes there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(rows.first()).center());
    QCOMPARE(list->currentIndex(), rows.first());
    QCOMPARE(connectButton->isEnabled(), connectOffered);
    QCOMPARE(resetButton->isEnabled(), resetOffered);
}

void tst_ParamsProgramNetwork::noWirelessNetworkSaysSo_data()
{
    QTest::addColumn<QByteArray>("seen");
    QTest::addColumn<int>("rows");
    QTest::addRow("none in reach") << QByteArray() << 0;
    QTest::addRow("two in reach") << QByteArray("*:Werkstatt\n :Lager\n") << 2;
}

// The WiFi list says when no network is in reach instead of standing blank.
void tst_ParamsProgramNetwork::noWirelessNetworkSaysSo()
{
    QFETCH(QByteArray, seen);
    QFETCH(int, rows);
    QVERIFY(_nmcli->answer("dev wifi", seen));
    openPage();
    _page->changeCurrentTab(NetworkTab);
    auto *list = child<QListView>("LV_WirelessNetworks");
    QTRY_COMPARE_WITH_TIMEOUT(list->model()->rowCount(), rows, CommandWait);
    // A row count of 0 may already hold before nmcli has answered. This wait makes sure the answer
    // is in before the notice is checked.
    QVERIFY(commandsDone());
    auto *notice = list->viewport()->findChild<EmptyNotice *>();
    QVERIFY(notice);
    QCOMPARE(notice->isShown(), rows == 0);
    // The text is the same in both rows; whether the notice is shown is what tells them apart.
    QCOMPARE(notice->text(), QStringLiteral("No WiFi network in reach."));
}

void tst_ParamsProgramNetwork::wirelessPasswordNeverOnTheCommandLine_data()
{
    QTest::addColumn<bool>("entered");
    QTest::addRow("password entered") << true;
    QTest::addRow("cancelled") << false;
}

void tst_ParamsProgramNetwork::wirelessPasswordNeverOnTheCommandLine()
{
    QFETCH(bool, entered);
    // A shell would expand $(secret) and split at the space, so the text arrives whole only if it
    // is passed on without a shell reading it.
    const QString password = QStringLiteral("wifi $(secret)");
    QVERIFY(_nmcli->answer("dev wifi", " :other\n"));
    openPage();
    _page->changeCurrentTab(NetworkTab);
    auto *list = child<QListView>("LV_WirelessNetworks");
    QTRY_COMPARE_WITH_TIMEOUT(list->model()->rowCount(), 1, CommandWait);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());

    // An optional without a value cancels the text entry. The question before it is accepted in
    // both rows, so the question and one entry are expected either way.
    EntryAnswers answers({entered ? std::optional<QString>(password) : std::nullopt});
    QTest::mouseClick(child<QPushButton>("BTN_WirelessConnect"), Qt::LeftButton);
    QCOMPARE(_asked, QStringList(QStringLiteral(
                             "Please provide the password for the connection. It will be saved for future use.")));
    QCOMPARE(answers.presets.size(), 1);
    QVERIFY(commandsDone());
    const QStringList connects = _nmcli->calls().filter(QStringLiteral("|connect|other"));
    // Cancelling the entry stops the connection: no connect call may follow.
    QCOMPARE(connects.size(), entered ? 1 : 0);
    // Every logged call is searched, not just the connect, and for the inner word alone, so a
    // quoted or altered password would be found too.
    for (const QString &call : _nmcli->calls())
        QVERIFY2(!call.contains(QStringLiteral("secret")), qPrintable(call));
    if (entered)
        QVERIFY(_nmcli->input().join(QLatin1Char('\n')).contains(password));
}

void tst_ParamsProgramNetwork::wirelessForget()
{
    PavrikSettings().setWifiKnownSsids(QStringLiteral(R"([{"hasPassword":false,"ssid":"known"}])"));
    QVERIFY(_nmcli->answer("dev wifi", " :known\n"));
    openPage();
    _page->changeCurrentTab(NetworkTab);
    auto *list = child<QListView>("LV_WirelessNetworks");
    QTRY_COMPARE_WITH_TIMEOUT(list->model()->rowCount(), 1, CommandWait);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    auto *resetButton = child<QPushButton>("BTN_WirelessReset");
    // The stored entry makes the network resettable though it is not connected and has no
    // password.
    QVERIFY(resetButton->isEnabled());

    QTest::mouseClick(resetButton, Qt::LeftButton);
    QVERIFY(commandsDone());
    QVERIFY(!PavrikSettings().wifiKnownSsids().contains(QStringLiteral("known")));
    // The row is still selected but its network is no longer known, so the button has to follow
    // the changed state without a new click.
    QTRY_VERIFY_WITH_TIMEOUT(!resetButton->isEnabled(), CommandWait);
}

void tst_ParamsProgramNetwork::connectionsReset_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("rightsEndWhileAsked");
    QTest::addColumn<bool>("reset");
    QTest::addRow("supervisor resets") << int(UserRole::SUPERVISOR) << int(ConfirmationDialog::FirstAccept) << false
                                       << true;
    QTest::addRow("developer cancels") << int(UserRole::DEVELOPER) << int(ConfirmationDialog::Rejected) << false
                                       << false;
    // The question is accepted, but the role drops to USER while it is open. Nothing may be reset,
    // so the rights have to be looked at again after the answer.
    QTest::addRow("rights end while asked")
        << int(UserRole::DEVELOPER) << int(ConfirmationDialog::FirstAccept) << true << false;
    // A user is not even asked, so the prepared acceptance stays unused.
    QTest::addRow("user") << int(UserRole::USER) << int(ConfirmationDialog::FirstAccept) << false << false;
}

void tst_ParamsProgramNetwork::connectionsReset()
{
    QFETCH(int, role);
    QFETCH(int, answer);
    QFETCH(bool, rightsEndWhileAsked);
    QFETCH(bool, reset);
    openPage(role);
    _page->changeCurrentTab(NetworkTab);
    QSharedPointer<SecureStorage> storage = _fixture->context().providers().secureStorage();
    // A stored WiFi secret whose presence afterwards shows whether the reset really emptied the
    // store.
    QVERIFY(storage->setValue(QStringLiteral("WIFIHANDLER-cafe"), QStringLiteral("wifi secret")));
    QSignalSpy resets(storage.data(), &SecureStorage::reset);
    _answer = answer;
    // The hook runs inside the confirmation's answer, between the click and the page's decision.
    if (rightsEndWhileAsked)
        _whileAsked = [this] { _fixture->settings().set(&PavrikSettings::setRole, UserRole::USER); };
    // The store saves under a new IV, which the settings service tells
    // itself, not only once its watcher sees the file.
    auto *watcher = _fixture->settings().findChild<QFileSystemWatcher *>();
    QVERIFY(watcher);
    const QSignalBlocker unwatched(watcher);
    QSignalSpy heard(&_fixture->settings(), &SettingsService::valueChanged);

    QTest::mouseClick(child<QPushButton>("BTN_ConnectionsReset"), Qt::LeftButton);
    QCOMPARE(_asked.size(), role == UserRole::USER ? 0 : 1);
    QCOMPARE(resets.count(), reset ? 1 : 0);
    // Looks for the one key instead of counting signals, because in the row where the rights end
    // the role change goes through the same service.
    QCOMPARE(heard.contains({SECURE_STORAGE_IV}), reset);
    QCOMPARE(storage->value(QStringLiteral("WIFIHANDLER-cafe")).isEmpty(), reset);
    // The system password stays.
    QCOMPARE(storage->valueSudoPassword(), QStringLiteral("sudo secret"));
}

// A drive entered by touch is stored, listed red at once and green when its
// mount succeeded; the entry returns to its empty state.
void tst_ParamsProgramNetwork::driveEntryAndAdd()
{
    openPage();
    _page->changeCurrentTab(NetworkTab);
    auto *list = child<QListView>("LV_MountedDrives");
    // Row 0 is a standing "Add Drive" entry, selected from the start. Stored drives follow from
    // row 1, so a list with one drive has two rows.
    QCOMPARE(list->model()->rowCount(), 1);
    QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("Add Drive"));
    QCOMPARE(list->currentIndex().row(), 0);
    QCOMPARE(label("LB_NwdNameValue"), QStringLiteral("[Name]"));
    QCOMPARE(label("LB_DirectoryPathValue"), QStringLiteral("[Network path]"));
    auto *add = child<QPushButton>("BTN_NetworkDriveAdd");
    QVERIFY(!add->isEnabled());

    // Given in the order of the presses below: name, server, path, user, password. The domain is
    // left out and is stored empty.
    EntryAnswers answers({QStringLiteral("Office"), QStringLiteral("10.0.0.5"), QStringLiteral("share"),
                          QStringLiteral("bob"), QStringLiteral("drive secret")});
    for (const char *value : {"LB_NwdNameValue", "LB_IpValue", "LB_DirectoryPathValue", "LB_UsernameValue",
                              "LB_PasswordValue"})
        press(child<QWidget>(value));
    QCOMPARE(answers.presets.size(), 5);
    // Six stars for a password of twelve characters, so the label does not give away its length.
    QCOMPARE(label("LB_PasswordValue"), QStringLiteral("******"));
    QCOMPARE(label("LB_IpAndPathValue"), QStringLiteral("//10.0.0.5/share"));
    QVERIFY(add->isEnabled());
    QVERIFY(!child<QPushButton>("BTN_NetworkDriveRemove")->isEnabled());

    QTest::mouseClick(add, Qt::LeftButton);
    // The JSON is compared as text, so key order and the spelling hasPasword count. The password
    // itself is not in it, just the flag that there is one.
    QCOMPARE(PavrikSettings().configNetworkDrives(),
             QStringList(QStringLiteral(
                     R"({"domain":"","hasPasword":true,"ip":"10.0.0.5","name":"Office","path":"share","user":"bob"})")));
    QCOMPARE(list->model()->rowCount(), 2);
    // The index stays valid through the colour change, as no row is added or removed while it is
    // in use.
    const QModelIndex office = list->model()->index(1, 0);
    QCOMPARE(office.data().toString(), QStringLiteral("Office"));
    // Read right after the click, before the polling below lets the mount's result in.
    QCOMPARE(office.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Style::RED));
    QTRY_COMPARE_WITH_TIMEOUT(office.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Style::GREEN_3), CommandWait);
    QVERIFY(_system->calls(QStringLiteral("mount")).size() == 1);
    // Back to an empty entry.
    QCOMPARE(list->currentIndex().row(), 0);
    QCOMPARE(label("LB_NwdNameValue"), QStringLiteral("[Name]"));
    QCOMPARE(label("LB_PasswordValue"), QStringLiteral("[Password]"));
    // The password must leave the hidden line edit as well, not just the label, or the next drive
    // would inherit it.
    QCOMPARE(child<QLineEdit>("QLE_PasswordValue")->text(), QString());
    QVERIFY(!add->isEnabled());
}

void tst_ParamsProgramNetwork::driveAddOffered_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("offered");
    const QStringList needed{"LB_NwdNameValue", "LB_IpValue", "LB_DirectoryPathValue"};
    QTest::addRow("name, server and path") << needed << QStringList{"Office", "nas", "share"} << true;
    // One bracket at the edge makes the name read as a placeholder, that is as empty, so the
    // button stays off. The same goes for the path in the next row.
    QTest::addRow("name in brackets") << needed << QStringList{"[Office", "nas", "share"} << false;
    QTest::addRow("path ends with a bracket") << needed << QStringList{"Office", "nas", "share]"} << false;
    // mid(0, 2) takes the first two fields, leaving the path untouched with its placeholder.
    QTest::addRow("no path") << QStringList(needed.mid(0, 2)) << QStringList{"Office", "nas"} << false;
    // User, password and domain are optional, so they cannot make up for the missing name, server
    // and path.
    QTest::addRow("only user, password and domain")
        << QStringList{"LB_UsernameValue", "LB_PasswordValue", "LB_DomainValue"} << QStringList{"bob", "pw", "HQ"}
        << false;
}

void tst_ParamsProgramNetwork::driveAddOffered()
{
    QFETCH(QStringList, fields);
    QFETCH(QStringList, values);
    QFETCH(bool, offered);
    openPage();
    _page->changeCurrentTab(NetworkTab);
    QList<std::optional<QString>> answers;
    for (const QString &value : values)
        answers << value;
    EntryAnswers entries(answers);
    // The fields are pressed in the order of the values, so a row needs as many values as fields.
    for (const QString &field : fields)
        press(child<QWidget>(qPrintable(field)));
    QCOMPARE(child<QPushButton>("BTN_NetworkDriveAdd")->isEnabled(), offered);
}

// Only reachable by a call: the button is disabled without a server.
void tst_ParamsProgramNetwork::driveAddWithoutServerDoesNothing()
{
    openPage();
    EntryAnswers entries({QStringLiteral("Office")});
    press(child<QWidget>("LB_NwdNameValue"));
    QVERIFY(QMetaObject::invokeMethod(_page.get(), "buttonNetworkDriveAddPressed"));
    // The entered name stays, so the operator could go on with the entry.
    QCOMPARE(label("LB_NwdNameValue"), QStringLiteral("Office"));
    QCOMPARE(child<QLineEdit>("QLE_NwdNameValue")->text(), QStringLiteral("Office"));
    // Joining covers both an empty list and a list holding one empty text.
    QVERIFY(PavrikSettings().configNetworkDrives().join(QString()).isEmpty());
}

void tst_ParamsProgramNetwork::storedDriveShownReadOnlyAndRemoved()
{
    // Stored before openPage, since the page lists the drives it finds when it is built.
    PavrikSettings().setConfigNetworkDrives(
            {QStringLiteral(R"({"domain":"HQ","hasPasword":false,"ip":"nas","name":"Public","path":"public","user":""})")});
    openPage();
    _page->changeCurrentTab(NetworkTab);
    auto *list = child<QListView>("LV_MountedDrives");
    QCOMPARE(list->model()->rowCount(), 2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    QCOMPARE(label("LB_NwdNameValue"), QStringLiteral("Public"));
    QCOMPARE(label("LB_IpValue"), QStringLiteral("nas"));
    QCOMPARE(label("LB_DomainValue"), QStringLiteral("HQ"));
    // A stored drive without a password shows an empty label. The placeholder belongs to the entry
    // of a new drive.
    QCOMPARE(label("LB_PasswordValue"), QString());
    QCOMPARE(label("LB_IpAndPathValue"), QStringLiteral("//nas/public"));
    // Showing the page again keeps the drive's share address.
    _page->hide();
    _page->show();
    QCOMPARE(label("LB_IpAndPathValue"), QStringLiteral("//nas/public"));
    QVERIFY(!child<QWidget>("LB_NwdNameValue")->isEnabled());
    QVERIFY(!child<QPushButton>("BTN_NetworkDriveAdd")->isEnabled());
    auto *remove = child<QPushButton>("BTN_NetworkDriveRemove");
    QVERIFY(remove->isEnabled());
    // A press on a stored value opens no entry.
    EntryAnswers entries({QStringLiteral("Other")});
    press(child<QWidget>("LB_NwdNameValue"));
    QVERIFY(entries.presets.isEmpty());

    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(list->model()->rowCount(), 1);
    QVERIFY(PavrikSettings().configNetworkDrives().join(QString()).isEmpty());
    // With its drive gone the selection falls back to "Add Drive", and the fields return to their
    // placeholders.
    QCOMPARE(list->currentIndex().row(), 0);
    QCOMPARE(label("LB_NwdNameValue"), QStringLiteral("[Name]"));
    QVERIFY(!remove->isEnabled());
}

void tst_ParamsProgramNetwork::languageChangeKeepsTheShownDrive()
{
    PavrikSettings().setConfigNetworkDrives(
            {QStringLiteral(R"({"domain":"","hasPasword":false,"ip":"nas","name":"Public","path":"public","user":""})")});
    openPage();
    auto *list = child<QListView>("LV_MountedDrives");
    list->setCurrentIndex(list->model()->index(1, 0));
    // Sent by hand without any translator installed, so the texts stay English and what is tested
    // is which labels get rewritten. sendEvent works at once and leaves the event with the caller,
    // so it can be used a second time below.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(_page.get(), &change);
    QCOMPARE(label("LB_DirectoryPathValue"), QStringLiteral("public"));

    // An entered value stays through a language change; empty ones get the
    // placeholder again.
    list->setCurrentIndex(list->model()->index(0, 0));
    EntryAnswers entries({QStringLiteral("Office")});
    press(child<QWidget>("LB_NwdNameValue"));
    QCoreApplication::sendEvent(_page.get(), &change);
    QCOMPARE(label("LB_NwdNameValue"), QStringLiteral("Office"));
    QCOMPARE(label("LB_DirectoryPathValue"), QStringLiteral("[Network path]"));
}

void tst_ParamsProgramNetwork::jobDataExport_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("stored");
    QTest::addRow("folder chosen") << true << "/media/usb/jobs"
                                   << "/media/usb/jobs";
    // The dialog still has a folder here, so the row shows that cancelling wins over what was
    // chosen.
    QTest::addRow("cancelled") << false << "/media/usb/jobs" << "";
    // An accepted dialog without a folder must leave the setting empty and the placeholder in
    // place.
    QTest::addRow("no folder") << true << "" << "";
}

void tst_ParamsProgramNetwork::jobDataExport()
{
    QFETCH(bool, accepted);
    QFETCH(QString, chosen);
    QFETCH(QString, stored);
    openPage();
    _page->changeCurrentTab(6);
    auto *enabled = child<QCheckBox>("CB_JobsDataEnableExport");
    auto *folder = child<PressableLabel>("LB_ExportDirectoryValue");
    QVERIFY(!enabled->isChecked());
    QVERIFY(!folder->isEnabled());
    QCOMPARE(folder->text(), QStringLiteral("[Path]"));

    // A check box answers to clicks on its box and text, not on the free space beside them, so the
    // click goes near the left edge instead of the middle.
    QTest::mouseClick(enabled, Qt::LeftButton, {}, QPoint(10, enabled->height() / 2));
    QVERIFY(_fixture->settings().values().jobDataExportEnabled());
    QVERIFY(folder->isEnabled());

    // Starts at a value other than the expected one, so the comparison below fails if no dialog
    // was opened.
    Globals::EXPLORER_MODE mode = Globals::EXPLORER_MODE(0);
    // The lambda refers to this test's local variables, so it may be asked only while the test
    // runs. cleanup removes it once the page is gone.
    FileDialog::setAnswerProvider([&](FileDialog &dialog) -> std::optional<FileDialog::Answer> {
        mode = dialog.mode();
        if (!accepted)
            return std::nullopt;
        return FileDialog::Answer{chosen, {}};
    });
    press(folder);
    QCOMPARE(int(mode), 4);
    QCOMPARE(_fixture->settings().values().jobDataExportDirectory(), stored);
    QCOMPARE(folder->text(), stored.isEmpty() ? QStringLiteral("[Path]") : stored);
}

// What the clock manager reports fills the tab and changes nothing in the
// system.
void tst_ParamsProgramNetwork::clockShownWithoutChangingIt()
{
    openPage();
    // Created before the tab is entered, so the first report of the clock manager is not missed.
    QSignalSpy shown(_page.get(), &ParamsProgram::datetimeChanged);
    _page->changeCurrentTab(DateTimeTab);
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), CommandWait);
    QTRY_COMPARE_WITH_TIMEOUT(child<QComboBox>("CB_Timezone")->count(), 3, CommandWait);
    QVERIFY(commandsDone());
    // Polled separately from the count, because the list of zones and the current zone come from
    // two commands.
    QTRY_COMPARE_WITH_TIMEOUT(child<QComboBox>("CB_Timezone")->currentText(), QStringLiteral("Europe/Berlin"), CommandWait);
    QCOMPARE(label("LB_CurrentTimezone"), QStringLiteral("Europe/Berlin"));
    // Compared with the date the signal carried, so the label is checked against the report
    // itself, whatever the language's way of writing it.
    QCOMPARE(label("LB_CurrentDate"), shown.first().first().value<DateTimeManager::DateTime>().date());
    QVERIFY(!label("LB_CurrentTime").isEmpty());
    QVERIFY(child<SwitchBox>("CB_DateTimeAutomatic")->isChecked());
    // The prefix covers set-time, set-timezone and set-ntp in one filter.
    const QStringList changes = _system->calls(QStringLiteral("timedatectl")).filter(QStringLiteral("|set-"));
    QVERIFY2(changes.isEmpty(), qPrintable(changes.join(QLatin1Char(' '))));
}

// In German the date reads with the day's dot, and the time formats fit
// their fixed-width box beside its arrow.
void tst_ParamsProgramNetwork::clockInThePagesLanguage()
{
    GermanClock german;
    // Installed before the page is built, so the texts are German from the start. The guard
    // removes the translator before german is destroyed, also when a check returns early.
    QCoreApplication::installTranslator(&german);
    const auto removed = qScopeGuard([&german]() { QCoreApplication::removeTranslator(&german); });
    openPage();
    _page->changeCurrentTab(DateTimeTab);
    QTRY_COMPARE_WITH_TIMEOUT(label("LB_CurrentDate"), QStringLiteral("5. März 2024"), CommandWait);
    QVERIFY(commandsDone());
    auto *format = child<QComboBox>("CB_TimeFormat");
    QCOMPARE(format->itemText(0), QStringLiteral("24 Stunden"));
    QCOMPARE(format->width(), 150);
    QVERIFY(GuiUtilities::comboBoxItemsFit(format));
}

void tst_ParamsProgramNetwork::clockChangedByTheOperator()
{
    openPage();
    _page->changeCurrentTab(DateTimeTab);
    QTRY_COMPARE_WITH_TIMEOUT(child<QComboBox>("CB_Timezone")->currentText(), QStringLiteral("Europe/Berlin"), CommandWait);
    // The reports of the opening have to be through first, or a late one could overwrite what the
    // operator chooses next.
    QVERIFY(commandsDone());

    // Index 2 is Europe/Vienna, the third line of zones.txt.
    testsupport::chooseEntry(child<QComboBox>("CB_Timezone"), 2);
    QTRY_VERIFY_WITH_TIMEOUT(_system->calls(QStringLiteral("timedatectl")).contains(QStringLiteral("timedatectl|set-timezone|Europe/Vienna")), CommandWait);
    // The status reports the NTP service as active, so the switch is on and this flip turns it
    // off, which is sent as 0.
    flip(child<SwitchBox>("CB_DateTimeAutomatic"));
    QTRY_VERIFY_WITH_TIMEOUT(_system->calls(QStringLiteral("timedatectl")).contains(QStringLiteral("timedatectl|set-ntp|0")), CommandWait);

    QSignalSpy format(_page.get(), &ParamsProgram::timeFormatChanged);
    testsupport::chooseEntry(child<QComboBox>("CB_TimeFormat"), 1);
    // One choice gives one signal, and the setting is already stored when it is checked.
    QCOMPARE(format.count(), 1);
    QCOMPARE(PavrikSettings().timeFormat(), int(DateTimeManager::Format12h));
    QVERIFY(commandsDone());

    // A cancelled dialog sets nothing.
    testsupport::whenModalShown<DateTimeDialog>([](DateTimeDialog *dialog) { dialog->reject(); });
    press(child<QWidget>("LB_CurrentTime"));
    QVERIFY(commandsDone());
    // The bar after set-time keeps set-timezone, which was sent above, out of the count.
    QCOMPARE(_system->calls(QStringLiteral("timedatectl")).filter(QStringLiteral("|set-time|")).size(), 0);
}

void tst_ParamsProgramNetwork::clockChangesHeardOnEveryPage_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("key");

    QTest::addRow("12-hour clock chosen") << "format" << TIMEFORMAT;
    QTest::addRow("network time switched off") << "network time" << TIMESYNCH;
    // Setting the time by hand ends network time, so the key heard is the same as for the switch.
    QTest::addRow("date and time set") << "date" << TIMESYNCH;
}

// What the operator changes on the clock tab is written through the settings
// service, so the status header of every screen hears of it at once.
void tst_ParamsProgramNetwork::clockChangesHeardOnEveryPage()
{
    QFETCH(QString, change);
    QFETCH(QString, key);
    openPage();
    _page->changeCurrentTab(DateTimeTab);
    QTRY_COMPARE_WITH_TIMEOUT(child<QComboBox>("CB_Timezone")->currentText(), QStringLiteral("Europe/Berlin"), CommandWait);
    QVERIFY(commandsDone());
    // Network time must be on at first, or switching it off would be no change to hear of.
    QVERIFY(child<SwitchBox>("CB_DateTimeAutomatic")->isChecked());

    // Heard through the service alone, not when its watcher sees the file.
    SettingsService &settings = _fixture->settings();
    auto *watcher = settings.findChild<QFileSystemWatcher *>();
    QVERIFY(watcher);
    // With the watcher silenced, a signal can come only from a write through the service. A value
    // written past it would leave the spy empty.
    const QSignalBlocker unwatched(watcher);
    QSignalSpy heard(&settings, &SettingsService::valueChanged);
    if (change == QLatin1String("format")) {
        testsupport::chooseEntry(child<QComboBox>("CB_TimeFormat"), 1);
        QCOMPARE(settings.values().timeFormat(), int(DateTimeManager::Format12h));
    } else if (change == QLatin1String("network time")) {
        flip(child<SwitchBox>("CB_DateTimeAutomatic"));
        QVERIFY(!settings.values().timeSynch());
    } else {
        testsupport::whenModalShown<DateTimeDialog>([](DateTimeDialog *dialog) { dialog->accept(); });
        press(child<QWidget>("LB_CurrentTime"));
        // The click returns before the command has run, so the call is waited for and then its
        // report, which the next check depends on.
        QTRY_VERIFY_WITH_TIMEOUT(_system->calls(QStringLiteral("timedatectl")).filter(QStringLiteral("|set-time|")).size() == 1,
                                 CommandWait);
        QVERIFY(commandsDone());
        QVERIFY(!settings.values().timeSynch());
    }
    // Exactly one change is announced, with its key as the first argument. For a date set by hand
    // this also means that no other setting was written.
    QCOMPARE(heard.count(), 1);
    QCOMPARE(heard.at(0).at(0).toString(), key);
    QVERIFY(commandsDone());
}

void tst_ParamsProgramNetwork::dateAsThePagesLanguageWritesIt_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("reading"); // the date timedatectl reads
    QTest::addColumn<QString>("shown");
    // German drops the leading zero of the day and English keeps it: 2024-03-05 gives "5. März
    // 2024" and "05 March 2024".
    QTest::newRow("de") << "de" << "2024-03-05" << "5. März 2024";
    QTest::newRow("ru") << "ru" << "2026-12-18" << "18 декабря 2026";
    QTest::newRow("es") << "es" << "2025-09-30" << "30 de septiembre de 2025";
    QTest::newRow("en") << "en" << "2024-03-05" << "05 March 2024";
}

// The clock's reading in the page's language, through the program's own
// catalogue: the month in the case a date gives it, the language's order.
void tst_ParamsProgramNetwork::dateAsThePagesLanguageWritesIt()
{
    QFETCH(QString, language);
    QFETCH(QString, reading);
    QFETCH(QString, shown);
    // Replaces the file init has written, before the page runs timedatectl. The date occurs three
    // times, as local, universal and RTC time, and replace changes them all, while times and
    // weekday stay as they are.
    QVERIFY(testsupport::FakeCommands::write(_system->filePath(QStringLiteral("status.txt")),
                                             QByteArray(TimedatectlStatus).replace("2024-03-05", reading.toLatin1())));
    // Loaded before the page is built, so that the page takes its texts from the catalogue from
    // the start.
    const testsupport::ProgramLanguage catalogue(language);
    QVERIFY(catalogue.isLoaded());
    openPage();
    _page->changeCurrentTab(DateTimeTab);
    QTRY_COMPARE_WITH_TIMEOUT(label("LB_CurrentDate"), shown, CommandWait);
    QVERIFY(commandsDone());
    // The catalogue is a local and ends with this function, ahead of cleanup, so the page is taken
    // down while its language is still there.
    _page.reset();
}

// Creates the application object the widgets need and runs the test class. The moc file is
// included below because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(tst_ParamsProgramNetwork)
#include "tst_paramsprogramnetwork.moc"
