/*
 * Drives a WifiManager against a fake nmcli and checks what reaches the command line, the standard
 * input, the settings, the secure storage and the operator log. init() gives each test cleared
 * settings, a new fake and an empty secure storage, and the tests build their own managers on
 * them. Commands finish in the background, so a test waits for a signal or for idle() before it
 * compares their results. Teardown has a fixed order: the managers go first, then the storage and
 * its settings, and the fake goes last, since a destroyed manager can still run a disconnect.
 */
#include "settings/wifimanager.h"

#include "core/pavriksettings.h"
#include "core/securestorage.h"
#include "core/settingsservice.h"
#include "settings/fakenmcli.h"
#include "testsupport/operatorlog.h"
#include "testsupport/testenvironment.h"

#include <QFutureWatcherBase>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <memory>

namespace {

// Each running command shows as a QFutureWatcher among the manager's children, so none left means
// that nothing is pending. This rests on the manager dropping a watcher once its command is done;
// if it kept them, the waits on idle() would time out.
bool idle(const WifiManager &manager)
{
    return manager.findChildren<QFutureWatcherBase *>().isEmpty();
}

// Only the three numbers are compared, as text, so that a failing test prints 1.22.10 and not an
// opaque object.
QString version(const SemanticVersion &version)
{
    return QStringLiteral("%1.%2.%3").arg(version.major()).arg(version.minor()).arg(version.patch());
}

} // namespace

class tst_WifiManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init() before and cleanup() after each data row, not just each function, so no
    // row sees the stored networks or recorded calls of the row before it.
    void init();
    void cleanup();

    // Qt Test takes a slot ending in _data as the source of the rows for the slot of the same name
    // without the ending; the two names have to change together.
    void resultTexts_data();
    void resultTexts();
    void versionParsing_data();
    void versionParsing();
    void versionOfMissingTool();
    void sorting_data();
    void sorting();

    void scanListsNetworksOnce();
    void connectKeepsPasswordOffCommandLine_data();
    void connectKeepsPasswordOffCommandLine();
    void knownNetworkReconnectsWithStoredPassword();
    void failedConnectChangesNothing_data();
    void failedConnectChangesNothing();
    void controlCharacterReachesNoCommandOrFile_data();
    void controlCharacterReachesNoCommandOrFile();
    void knownNetworkWithControlCharacterIsForgotten();
    void disconnectAndForget();
    void factoryResetEmptiesKeys();

private:
    std::unique_ptr<testsupport::FakeNmcli> _nmcli;
    QSharedPointer<SecureStorage> _storage;
    // The settings the class under test writes through, as the screens hand them.
    std::unique_ptr<SettingsService> _settings;
};

void tst_WifiManager::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_WifiManager::init()
{
    // Settings persist from one test to the next, and a manager reads the known networks from them
    // when it is built, so they are emptied before any manager exists.
    PavrikSettings().clear();
    _nmcli = std::make_unique<testsupport::FakeNmcli>();
    QVERIFY(_nmcli->isReady());
    // The store file lives beside the test binary; only this test uses it.
    QFile::remove(SecureStorage::secureFilePath());
    // The storage works through a reference to this service, so the service is created before it
    // and has to outlive it.
    _settings = std::make_unique<SettingsService>();
    _storage.reset(new SecureStorage(*_settings));
    QVERIFY(_storage->setMasterPassword(QStringLiteral("master of the test")));
}

void tst_WifiManager::cleanup()
{
    // The store saves through the settings on its way out.
    _storage.reset();
    // The tests' managers are locals and gone by now, so no share of theirs keeps the storage
    // alive, and the reset above destroys it while the settings still exist.
    _settings.reset();
    // A manager disconnects its network on the way out: let that reach the
    // fake, not whatever nmcli comes next on PATH.
    QThreadPool::globalInstance()->waitForDone();
    _nmcli.reset();
    // Comes after the storage is destroyed, because its last save could bring the file back.
    QFile::remove(SecureStorage::secureFilePath());
}

// The numbers are exit codes of nmcli. Codes without a text of their own, here 9 and 65, and the
// -2 of a command that did not start all fall back to the text of code 1.
void tst_WifiManager::resultTexts_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    QTest::addRow("0") << 0 << "Success!";
    QTest::addRow("1") << 1 << "Unknown or unspecified error.";
    QTest::addRow("3") << 3 << "Command timeout.";
    QTest::addRow("4") << 4 << "Connection activation failed.";
    QTest::addRow("8") << 8 << "NetworkManager is not running.";
    QTest::addRow("9") << 9 << "Unknown or unspecified error.";
    QTest::addRow("10") << 10 << "Connection, device, or access point does not exist.";
    QTest::addRow("65") << 65 << "Unknown or unspecified error.";
    QTest::addRow("not started") << -2 << "Unknown or unspecified error.";
}

void tst_WifiManager::resultTexts()
{
    QFETCH(int, result);
    const WifiManager manager(*_settings, _storage);
    // QTEST fetches the column "text" by itself, which is why only the result has a QFETCH.
    QTEST(manager.resultString(result), "text");
}

// The number is looked for in the first line only and has to follow other text. So "nmcli tool,
// version 1.30.0-1.fc34" gives 1.30.0 without the suffix, while "1.22.10 nmcli" gives 0.0.0. Each
// 0.0.0 comes with a warning.
void tst_WifiManager::versionParsing_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("warned");
    QTest::addRow("tool line") << "nmcli tool, version 1.22.10\n" << "1.22.10" << false;
    QTest::addRow("distribution suffix") << "nmcli tool, version 1.30.0-1.fc34\n" << "1.30.0" << false;
    QTest::addRow("second line ignored") << "nmcli tool\nversion 1.22.10\n" << "0.0.0" << true;
    QTest::addRow("version first") << "1.22.10 nmcli\n" << "0.0.0" << true;
    QTest::addRow("no number") << "nmcli tool, version unknown\n" << "0.0.0" << true;
    QTest::addRow("empty") << "" << "0.0.0" << true;
}

void tst_WifiManager::versionParsing()
{
    QFETCH(QString, output);
    QFETCH(bool, warned);
    testsupport::CaseDir logDir;
    // Declared after its directory, so the log is closed before the directory goes.
    testsupport::OperatorLog log(logDir.path());
    QTEST(version(WifiManager::parseNmcliVersion(output)), "version");
    QCOMPARE(log.messages(QStringLiteral("WARNING")),
             warned ? QStringList{"WifiManager: couldn't determine nmcli version."} : QStringList());
}

// Asks one manager three times: with a good answer, with a failing exit code and with no nmcli to
// be found. The last two both give 0.0.0, and the good version read first must not be remembered
// in their place.
void tst_WifiManager::versionOfMissingTool()
{
    QVERIFY(_nmcli->answer("version", "nmcli tool, version 1.22.10\n"));
    const WifiManager manager(*_settings, _storage);
    QCOMPARE(version(manager.nmcliVersion()), QStringLiteral("1.22.10"));
    QCOMPARE(_nmcli->calls(), QStringList{"nmcli|--version"});

    QVERIFY(_nmcli->answer("version", "Error: NetworkManager is not running.\n", 8));
    QCOMPARE(version(manager.nmcliVersion()), QStringLiteral("0.0.0"));

    const QByteArray path = qgetenv("PATH");
    testsupport::CaseDir empty;
    // With PATH naming only an empty directory, neither the fake nor an installed nmcli can be
    // found.
    qputenv("PATH", QFile::encodeName(empty.path()));
    const SemanticVersion missing = manager.nmcliVersion();
    // PATH is put back before the comparison, since a failing QCOMPARE returns at once and would
    // leave the empty PATH to the rest of the process.
    qputenv("PATH", path);
    QCOMPARE(version(missing), QStringLiteral("0.0.0"));
}

// The connected name goes first and the others follow by alphabet without regard to case: c, A, b
// with b connected becomes b, A, c. A connected name that is not in the list is not added to it,
// as x shows.
void tst_WifiManager::sorting_data()
{
    QTest::addColumn<QStringList>("networks");
    QTest::addColumn<QString>("connected");
    QTest::addColumn<QStringList>("sorted");
    QTest::addRow("connected first") << QStringList{"c", "A", "b"} << "b" << QStringList{"b", "A", "c"};
    QTest::addRow("none connected") << QStringList{"c", "A", "b"} << "" << QStringList{"A", "b", "c"};
    QTest::addRow("case ignored") << QStringList{"b", "B2", "a"} << "" << QStringList{"a", "b", "B2"};
    QTest::addRow("connected gone") << QStringList{"b", "a"} << "x" << QStringList{"a", "b"};
}

void tst_WifiManager::sorting()
{
    QFETCH(QStringList, networks);
    QFETCH(QString, connected);
    QTEST(WifiManager::sortedNetworks(networks, connected), "sorted");
}

void tst_WifiManager::scanListsNetworksOnce()
{
    // Terse listing: "\:" is a colon inside a name; a hidden network has none.
    QVERIFY(_nmcli->answer("dev wifi", " :c\n*:b\n :A\n :\n :Guest\\:Net\n :c\n"));
    WifiManager manager(*_settings, _storage);
    QSignalSpy changed(&manager, &WifiManager::availableNetworksChanged);
    manager.startScanning();
    QTRY_VERIFY(idle(manager));
    // Scanning ends before the checks, so that the doUpdate() further down is the only thing to
    // ask for another listing.
    manager.stopScanning();

    // Six lines give four names: the nameless one is dropped, the second c is merged with the
    // first, and "Guest\:Net" gets its plain colon back. The asterisk marks b as connected, which
    // puts it ahead of A.
    const QStringList expected{"b", "A", "c", "Guest:Net"};
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toStringList(), expected);
    QCOMPARE(manager.availableNetworks(), expected);
    QCOMPARE(manager.connectedNetwork(), QStringLiteral("b"));
    QVERIFY(_nmcli->calls().contains("nmcli|dev|wifi|rescan"));
    QVERIFY(_nmcli->calls().contains("nmcli|-t|-f|IN-USE,SSID|dev|wifi"));

    // The same listing again is no change.
    manager.doUpdate();
    QTRY_VERIFY(idle(manager));
    QCOMPARE(changed.count(), 1);
}

// The second row holds quotes, backticks and $(reboot), which must arrive unchanged because no
// shell may interpret them. The empty password of the last row means an open network, which takes
// another command line.
void tst_WifiManager::connectKeepsPasswordOffCommandLine_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("password");
    QTest::addRow("password") << "Office" << "s3cret pass";
    QTest::addRow("shell characters") << "it's $(reboot) `x`" << "\"quoted\" $HOME";
    QTest::addRow("open network") << "Cafe Wifi" << "";
}

// Follows a password through a successful connection: it has to turn up on the standard input and
// in the secure storage, but neither in the recorded arguments nor in the log.
void tst_WifiManager::connectKeepsPasswordOffCommandLine()
{
    QFETCH(QString, ssid);
    QFETCH(QString, password);
    testsupport::CaseDir logDir;
    testsupport::OperatorLog log(logDir.path());

    {
        // This manager lives in its own scope, so the one built afterwards can know the network
        // only from the settings.
        WifiManager manager(*_settings, _storage);
        QSignalSpy heard(_settings.get(), &SettingsService::valueChanged);
        QSignalSpy connecting(&manager, &WifiManager::connecting);
        QSignalSpy connected(&manager, &WifiManager::connected);
        bool knownWhenConnected = false;
        // The slot runs while the signal is being emitted and so proves the order: the network is
        // known before anyone hears of the connection. A check after the wait below could not tell
        // the two apart.
        connect(&manager, &WifiManager::connected, this,
                [&] { knownWhenConnected = manager.isKnownNetwork(ssid); });
        manager.connectToNetwork(ssid, password);
        // connecting is emitted within connectToNetwork() and is counted without a wait; connected
        // has to wait for the command to finish.
        QCOMPARE(connecting.count(), 1);
        QTRY_COMPARE(connected.count(), 1);
        QCOMPARE(connected.first().first().toString(), ssid);
        QVERIFY(knownWhenConnected);
        QCOMPARE(manager.connectedNetwork(), ssid);
        QCOMPARE(PavrikSettings().wifiLastConnectedSsid(), ssid);
        // The pages that read it hear of it.
        QVERIFY(heard.contains({CONFIG_WIFI_LAST_CONNECTED}));

        // The fake records a call as its words joined by bars, so Office with a password is
        // expected as nmcli|--ask|dev|wifi|connect|Office. An open network goes without --ask and
        // leaves the input empty, as there is no question to answer.
        const QString connect = QStringLiteral("dev|wifi|connect|") + ssid;
        QCOMPARE(_nmcli->calls(), QStringList{password.isEmpty() ? "nmcli|" + connect
                                                                 : "nmcli|--ask|" + connect});
        QCOMPARE(_nmcli->input(), password.isEmpty() ? QStringList() : QStringList{password});
        QCOMPARE(_storage->value(WifiManager::c_wifihandler + ssid), password);
        // Every text contains the empty string, so the check would fail for the open network.
        if (!password.isEmpty())
            QVERIFY(!log.messages().join('\n').contains(password));
    }
    // Known networks outlive the manager; the destructor disconnects.
    const WifiManager reloaded(*_settings, _storage);
    QVERIFY(reloaded.isKnownNetwork(ssid));
    QTRY_VERIFY(_nmcli->calls().contains("nmcli|connection|down|id|" + ssid));
}

// connectToLastNetwork() takes neither name nor password. The name comes from the settings and the
// password from the secure storage, both left there by the first connection, so the second call
// has to match the first in arguments and input.
void tst_WifiManager::knownNetworkReconnectsWithStoredPassword()
{
    WifiManager manager(*_settings, _storage);
    QSignalSpy connected(&manager, &WifiManager::connected);
    manager.connectToNetwork("Office", "s3cret");
    QTRY_COMPARE(connected.count(), 1);

    manager.connectToLastNetwork();
    QTRY_COMPARE(connected.count(), 2);
    const QString call = "nmcli|--ask|dev|wifi|connect|Office";
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    QCOMPARE(_nmcli->calls(), (QStringList{call, call}));
    QCOMPARE(_nmcli->input(), (QStringList{"s3cret", "s3cret"}));
}

// The reason follows from how the command ends: exit code 4 has its own text, while a command
// stopped by the time limit is reported as a timeout whatever answer was prepared.
void tst_WifiManager::failedConnectChangesNothing_data()
{
    QTest::addColumn<bool>("hangs");
    QTest::addColumn<QString>("reason");
    QTest::addRow("refused") << false << "Connection activation failed.";
    QTest::addRow("hanging") << true << "Command timeout.";
}

void tst_WifiManager::failedConnectChangesNothing()
{
    QFETCH(bool, hangs);
    QFETCH(QString, reason);
    QVERIFY(_nmcli->answer("dev wifi connect", "Error: Connection activation failed.\n", 4));
    if (hangs)
        QVERIFY(_nmcli->hang("dev wifi connect"));
    // Home plays the network of an earlier success. A failed attempt at Office must leave it in
    // place, or connectToLastNetwork() would go for a network that never worked.
    PavrikSettings().setWifiLastConnectedSsid("Home");
    testsupport::CaseDir logDir;
    testsupport::OperatorLog log(logDir.path());

    WifiManager manager(*_settings, _storage);
    // The limit has to expire well within the five seconds that QTRY_COMPARE waits by default.
    if (hangs)
        manager.setCommandTimeLimit(300);
    QSignalSpy failed(&manager, &WifiManager::connectingFailed);
    manager.connectToNetwork("Office", "s3cret");
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("Office"));
    QVERIFY(!manager.isKnownNetwork("Office"));
    QCOMPARE(manager.connectedNetwork(), QString());
    QCOMPARE(PavrikSettings().wifiLastConnectedSsid(), QStringLiteral("Home"));
    QCOMPARE(_storage->value(WifiManager::c_wifihandler + "Office"), QString());
    // The whole list of warnings is compared, so a second warning about the same failure would
    // fail the test too.
    QCOMPARE(log.messages(QStringLiteral("WARNING")),
             QStringList{"WifiManager: Connecting to 'Office' failed - " + reason + "."});
}

void tst_WifiManager::controlCharacterReachesNoCommandOrFile_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("password"); // typed by the operator
    QTest::addColumn<QString>("stored");   // the known network's stored password
    QTest::addColumn<QString>("refused");  // what the log names

    const QString password = QStringLiteral("password");
    QTest::addRow("line break in the password") << "Office" << "s3cret\nrest" << "" << password;
    QTest::addRow("carriage return in the password") << "Office" << "s3cret\r" << "" << password;
    QTest::addRow("tab in the password") << "Office" << "s3\tcret" << "" << password;
    QTest::addRow("escape in the password") << "Office" << "s3\x1b[2Jcret" << "" << password;
    // Joined from parts, because a NUL within a plain literal would end the string at "s3".
    QTest::addRow("NUL in the password") << "Office" << QStringLiteral("s3") + QChar(0) + QStringLiteral("cret") << ""
                                         << password;
    // U+0085 lies above the ASCII range; a check for characters below 0x20 alone would let it
    // through.
    QTest::addRow("C1 control in the password") << "Office" << QStringLiteral("s3\u0085cret") << "" << password;
    QTest::addRow("line break in the network name") << "Office\nEvil" << "s3cret" << "" << "network name";
    QTest::addRow("line break in a stored password") << "Office" << "" << "s3cret\nrest" << "stored password";
}

// nmcli reads the password's first line and leaves the rest on its input
// for whatever it asks next; a name with a line break would be stored and
// logged as two lines. Such a value reaches no command, neither the
// settings nor the secure storage, and the log only escaped.
void tst_WifiManager::controlCharacterReachesNoCommandOrFile()
{
    QFETCH(QString, ssid);
    QFETCH(QString, password);
    QFETCH(QString, stored);
    QFETCH(QString, refused);
    // Only the row with a stored password comes here. It sets up what an earlier connection would
    // have left, the password under its key and the entry in the known list, so that the empty
    // typed password makes connectToNetwork() fall back to the stored one.
    if (!stored.isEmpty()) {
        QVERIFY(_storage->setValue(WifiManager::c_wifihandler + ssid, stored));
        PavrikSettings().setWifiKnownSsids(QStringLiteral("[{\"hasPassword\":true,\"ssid\":\"Office\"}]"));
    }
    PavrikSettings().setWifiLastConnectedSsid("Home");
    // Taken after the setup, so it is the Office entry in the stored password row and empty in the
    // others; either way the refusal must not alter it.
    const QString known = PavrikSettings().wifiKnownSsids();
    testsupport::CaseDir logDir;
    testsupport::OperatorLog log(logDir.path());

    WifiManager manager(*_settings, _storage);
    QSignalSpy connecting(&manager, &WifiManager::connecting);
    QSignalSpy failed(&manager, &WifiManager::connectingFailed);
    manager.connectToNetwork(ssid, password);

    // The refusal is signalled before connectToNetwork() returns, so nothing is waited for here.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), ssid);
    QCOMPARE(connecting.count(), 0);
    QVERIFY(idle(manager));
    QCOMPARE(_nmcli->calls(), QStringList());
    QCOMPARE(_nmcli->input(), QStringList());
    QCOMPARE(PavrikSettings().wifiLastConnectedSsid(), QStringLiteral("Home"));
    QCOMPARE(PavrikSettings().wifiKnownSsids(), known);
    // In the rows with nothing stored this expects an empty value, which shows that the refused
    // password was not saved.
    QCOMPARE(_storage->value(WifiManager::c_wifihandler + ssid), stored);
    QString shown = ssid;
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    QCOMPARE(log.messages(QStringLiteral("WARNING")),
             QStringList{"WifiManager: Connecting to '" + shown + "' refused - the " + refused
                         + " holds a control character."});
}

// A known network of such a name, read from the settings, is never joined
// and not written back.
void tst_WifiManager::knownNetworkWithControlCharacterIsForgotten()
{
    // Two levels of escaping: C++ turns the double backslash into one, and the JSON parser then
    // reads backslash and n as a line break. The name is therefore the same as the one asked for
    // below.
    PavrikSettings().setWifiKnownSsids(
        QStringLiteral("[{\"hasPassword\":false,\"ssid\":\"Office\\nEvil\"},{\"hasPassword\":true,\"ssid\":\"Home\"}]"));
    {
        WifiManager manager(*_settings, _storage);
        QVERIFY(!manager.isKnownNetwork(QStringLiteral("Office\nEvil")));
        QVERIFY(manager.isKnownNetwork(QStringLiteral("Home")));
    }
    // Compared after the manager is gone, so that a write made as late as its destructor counts as
    // well.
    QCOMPARE(PavrikSettings().wifiKnownSsids(), QStringLiteral("[{\"hasPassword\":true,\"ssid\":\"Home\"}]"));
}

void tst_WifiManager::disconnectAndForget()
{
    WifiManager manager(*_settings, _storage);
    QSignalSpy connected(&manager, &WifiManager::connected);
    QSignalSpy disconnected(&manager, &WifiManager::disconnected);
    manager.connectToNetwork("Office", "s3cret");
    QTRY_COMPARE(connected.count(), 1);

    manager.disconnectFromNetwork("Office");
    QTRY_COMPARE(disconnected.count(), 1);
    QCOMPARE(manager.connectedNetwork(), QString());

    manager.removeNetwork("Office");
    QVERIFY(!manager.isKnownNetwork("Office"));
    QVERIFY(!manager.hasKnownNetworks());
    QCOMPARE(_storage->value(WifiManager::c_wifihandler + "Office"), QString());
    // An emptied list is stored as an empty string, not as an empty JSON array.
    QCOMPARE(PavrikSettings().wifiKnownSsids(), QString());
    QTRY_VERIFY(idle(manager));
    // mid(1) skips the call that connected. The connection has to be taken down before it is
    // deleted.
    QCOMPARE(_nmcli->calls().mid(1), (QStringList{"nmcli|connection|down|id|Office",
                                                   "nmcli|connection|delete|id|Office"}));

    // Disconnecting with nothing named runs nothing.
    manager.disconnectFromNetwork(QString());
    // The three are the connect, the down and the delete from above.
    QCOMPARE(_nmcli->calls().size(), 3);
}

void tst_WifiManager::factoryResetEmptiesKeys()
{
    {
        PavrikSettings settings;
        settings.setWifiKnownSsids(R"([{"hasPassword":false,"ssid":"Office"}])");
        settings.setWifiLastConnectedSsid("Office");
    }
    WifiManager manager(*_settings, _storage);
    QVERIFY(manager.isKnownNetwork("Office"));
    QSignalSpy reset(&manager, &WifiManager::reset);
    QSignalSpy heard(_settings.get(), &SettingsService::valueChanged);
    manager.factoryReset();
    // A spy keeps the arguments of each emission as a list, hence the braces around the single
    // key.
    QVERIFY(heard.contains({CONFIG_WIFI_KNOWN_SSID}));
    QVERIFY(heard.contains({CONFIG_WIFI_LAST_CONNECTED}));
    QCOMPARE(reset.count(), 1);
    QVERIFY(!manager.hasKnownNetworks());
    const PavrikSettings settings;
    QCOMPARE(settings.wifiKnownSsids(), QString());
    QCOMPARE(settings.wifiLastConnectedSsid(), QString());
    // Unlike removeNetwork(), which has nmcli delete the connection, the reset is expected to run
    // no command for the known Office.
    QCOMPARE(_nmcli->calls(), QStringList());

    // The secure storage's reset of the connections resets WiFi too.
    _storage->factoryReset();
    QCOMPARE(reset.count(), 2);
}

// No GUI is needed, but an application object is: the QTRY_ waits run its event loop, through
// which the results of the commands arrive.
QTEST_GUILESS_MAIN(tst_WifiManager)
#include "tst_wifimanager.moc"
