/*
 * Tests LanManager against a fake nmcli: the conversion and parsing functions through tables of
 * input and expected result, the rest through whole requests. A request test gives the fake its
 * answers, builds a manager, attaches signal spies, makes the call and lets the event loop run
 * until the closing signal has come or no command is left. It then compares the recorded command
 * lines, the stored settings and the operator log. The settings are emptied and the
 * SettingsService is rebuilt before each row, so rows do not depend on one another. Answers and
 * spies have to be in place before the call they are meant for, because some signals are emitted
 * before that call returns.
 */
#include "settings/lanmanager.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "settings/fakenmcli.h"
#include "testsupport/operatorlog.h"
#include "testsupport/testenvironment.h"

#include <QFutureWatcherBase>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// True when no command of the manager is under way or waiting to be handled.
bool idle(const LanManager &manager)
{
    // Counts on the manager keeping one future watcher among its child objects for as long as a
    // command is unfinished or its result unhandled. A watcher that stayed a child after its
    // result was handled would make every wait on this function time out.
    return manager.findChildren<QFutureWatcherBase *>().isEmpty();
}

const char ConnectionShow[] = "connection.id:                          Sonstige\n"
                              "ipv4.method:                            manual\n"
                              "GENERAL.STATE:                          activated\n"
                              "IP4.ADDRESS[1]:                         192.168.5.20/24\n"
                              "IP4.GATEWAY:                            192.168.5.1\n";

} // namespace

// Qt Test runs the slots in the order they are declared. A slot ending in _data fills the table
// for the slot of the same name, which then runs once for each row, with init() before each run.
class tst_LanManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void netmaskToPrefix_data();
    void netmaskToPrefix();
    void prefixToNetmask_data();
    void prefixToNetmask();
    void addressChecks_data();
    void addressChecks();
    void stateTexts();
    void stateParsing_data();
    void stateParsing();

    void binding_data();
    void binding();
    void rediscoveryKeepsNames();
    void storedSettingsApplied_data();
    void storedSettingsApplied();
    void failedModifyNeitherActivatesNorStores();
    void badInputRunsNothing_data();
    void badInputRunsNothing();
    void missingOrHangingNmcliReadsNotConnected_data();
    void missingOrHangingNmcliReadsNotConnected();

private:
    // The managers are built on this object, so it has to outlive them. They are local to the test
    // functions, and init() replaces the service only before the next run.
    std::unique_ptr<SettingsService> _settings;
};

void tst_LanManager::initTestCase()
{
    // Has to come before the first init(), whose clear() empties the PavrikSettings wherever they
    // are kept at that moment.
    testsupport::isolateStandardPaths();
}

void tst_LanManager::init()
{
    // Emptied before the service is built, so nothing stored by an earlier row is left when it
    // starts. Several tests count on the defaults, such as automatic addressing and an empty
    // address text.
    PavrikSettings().clear();
    _settings = std::make_unique<SettingsService>();
}

void tst_LanManager::netmaskToPrefix_data()
{
    QTest::addColumn<QString>("netmask");
    QTest::addColumn<int>("prefix");
    QTest::addRow("class C") << "255.255.255.0" << 24;
    QTest::addRow("25 bits") << "255.255.255.128" << 25;
    QTest::addRow("20 bits") << "255.255.240.0" << 20;
    // Read as given, not checked: the tab refuses such a mask first.
    QTest::addRow("holes counted") << "255.0.255.0" << 16;
    QTest::addRow("three parts") << "255.255.255" << 0;
    QTest::addRow("empty") << "" << 0;
    QTest::addRow("text") << "abc" << 0;
    // Counting the fifth part as well would give 32 instead of 24.
    QTest::addRow("fifth part ignored") << "255.255.255.0.255" << 24;
}

void tst_LanManager::netmaskToPrefix()
{
    QFETCH(QString, netmask);
    QTEST(LanManager::subnetToCidr(netmask), "prefix");
}

void tst_LanManager::prefixToNetmask_data()
{
    QTest::addColumn<int>("prefix");
    QTest::addColumn<QString>("netmask");
    QTest::addRow("24") << 24 << "255.255.255.0";
    // The ones are filled in from the left: 25 bits are three full bytes and one bit of the last,
    // which is 128.
    QTest::addRow("25") << 25 << "255.255.255.128";
    QTest::addRow("20") << 20 << "255.255.240.0";
    QTest::addRow("1") << 1 << "128.0.0.0";
    // 32 and 0 are the ends of the range. They deserve rows of their own because shifting a 32-bit
    // value by 32 is undefined in C++, so a conversion by shifting has to treat one end apart.
    QTest::addRow("32") << 32 << "255.255.255.255";
    QTest::addRow("0") << 0 << "0.0.0.0";
    // A negative prefix is read as 0 and not as a shift count.
    QTest::addRow("negative") << -4 << "0.0.0.0";
}

void tst_LanManager::prefixToNetmask()
{
    QFETCH(int, prefix);
    QTEST(LanManager::cidrToSubnet(prefix), "netmask");
}

void tst_LanManager::addressChecks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("address");
    QTest::addColumn<bool>("netmask");
    QTest::addRow("mask") << "255.255.255.0" << true << true;
    QTest::addRow("all") << "255.255.255.255" << true << true;
    QTest::addRow("none") << "0.0.0.0" << true << true;
    QTest::addRow("holes") << "255.0.255.0" << true << false;
    QTest::addRow("address") << "192.168.5.20" << true << false;
    QTest::addRow("letter") << "1.2.3.a" << false << false;
    QTest::addRow("over 255") << "256.1.1.1" << false << false;
    QTest::addRow("three parts") << "255.255.255" << false << false;
    // Splitting at the dots still yields four parts here, one of them empty, so counting the parts
    // does not refuse it.
    QTest::addRow("empty part") << "1..2.3" << false << false;
    // QString's number conversion accepts a leading plus sign, so a check built on the conversion
    // alone would let this through.
    QTest::addRow("sign") << "+1.2.3.4" << false << false;
    QTest::addRow("text") << "abc" << false << false;
    QTest::addRow("shell") << "$(reboot)" << false << false;
}

void tst_LanManager::addressChecks()
{
    QFETCH(QString, text);
    QTEST(LanManager::isIpV4Address(text), "address");
    QTEST(LanManager::isContiguousNetmask(text), "netmask");
}

void tst_LanManager::stateTexts()
{
    const LanManager manager(*_settings);
    QCOMPARE(manager.stateToString(LanManager::NotConnected), QStringLiteral("not connected"));
    QCOMPARE(manager.stateToString(LanManager::Connecting), QStringLiteral("connecting"));
    QCOMPARE(manager.stateToString(LanManager::Connected), QStringLiteral("connection success"));
    QCOMPARE(manager.stateToString(LanManager::ConnectionFailure), QStringLiteral("connection failure"));
    QCOMPARE(manager.stateToString(LanManager::WiredNetworkState(7)), QStringLiteral("unknown"));
}

void tst_LanManager::stateParsing_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("values");
    // The states are 2 for activated, 1 for activating and deactivating alike, and 0 when the
    // output has no state line.
    QTest::addRow("activated") << ConnectionShow << 2
                               << QStringList{"192.168.5.20", "255.255.255.0", "192.168.5.1"};
    QTest::addRow("activating") << "GENERAL.STATE:   activating\n" << 1 << QStringList{"", "", ""};
    QTest::addRow("deactivating") << "GENERAL.STATE: deactivating\n" << 1 << QStringList{"", "", ""};
    // The placeholder for a missing gateway is handed on as it stands, not turned into an empty
    // text. The /8 becomes 255.0.0.0.
    QTest::addRow("no gateway") << "GENERAL.STATE: activated\nIP4.ADDRESS[1]: 10.0.0.7/8\nIP4.GATEWAY: --\n"
                                << 2 << QStringList{"10.0.0.7", "255.0.0.0", "--"};
    // Without a slash the address is still taken and the prefix counts as 0, which gives the
    // netmask 0.0.0.0.
    QTest::addRow("prefix missing") << "IP4.ADDRESS[1]: 10.0.0.7\n" << 0
                                    << QStringList{"10.0.0.7", "0.0.0.0", ""};
    // None of the expected keys occurs in the error text, so state and values keep their empty
    // defaults.
    QTest::addRow("unknown connection") << "Error: Sonstige - no such connection profile.\n" << 0
                                        << QStringList{"", "", ""};
}

void tst_LanManager::stateParsing()
{
    QFETCH(QString, output);
    QFETCH(QStringList, values);
    const LanManager::ConnectionState parsed = LanManager::parseConnectionState(output);
    QTEST(parsed.state, "state");
    // The extra parentheses keep the preprocessor from taking the commas inside the braces as
    // separators between macro arguments.
    QCOMPARE((QStringList{parsed.address, parsed.netmask, parsed.gateway}), values);
}

void tst_LanManager::binding_data()
{
    QTest::addColumn<QByteArray>("deviceStatus");
    QTest::addColumn<QString>("failingKey");
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("outcome");

    const QString toMachine = "nmcli|connection|modify|Maschine|connection.interface-name|enp2s0";
    const QString toOther = "nmcli|connection|modify|Sonstige|connection.interface-name|enp3s0";
    // Maschine on enp1s0 and Sonstige on enp2s0 is the arrangement that needs no command. In the
    // rows below a connection is modified when its interface differs from that, as long as both
    // interfaces were found.
    QTest::addRow("enp1s0 and enp2s0 bound already")
        << QByteArray("enp1s0  ethernet  connected  Maschine\nenp2s0  ethernet  connected  Sonstige\n")
        << "" << "enp1s0" << "enp2s0" << QStringList{} << "";
    // The header line and the loopback device must not be taken for LAN interfaces. Both
    // connections move by one interface here, so both are modified, Maschine first.
    QTest::addRow("enp2s0 and enp3s0")
        << QByteArray("DEVICE TYPE STATE CONNECTION\nenp2s0  ethernet\nenp3s0  ethernet\nlo  loopback\n")
        << "" << "enp2s0" << "enp3s0" << QStringList{toMachine, toOther} << "succeeded";
    // The first modify exits with 2, so the second command must not appear among the calls and the
    // outcome is logged as failed.
    QTest::addRow("second runs only after the first")
        << QByteArray("enp2s0\nenp3s0\n") << "connection modify Maschine" << "enp2s0" << "enp3s0"
        << QStringList{toMachine} << "failed";
    // Only Sonstige is modified, though the output names no connection for either interface: the
    // choice rests on the interface names, not on the connection column.
    QTest::addRow("enp1s0 and enp3s0")
        << QByteArray("enp1s0\nenp3s0\n") << "" << "enp1s0" << "enp3s0" << QStringList{toOther}
        << "succeeded";
    // With one interface found, Maschine has none. Then nothing is modified, not even Sonstige,
    // although enp3s0 differs from its usual enp2s0.
    QTest::addRow("enp3s0 alone") << QByteArray("enp3s0\n") << "" << "" << "enp3s0" << QStringList{}
                                  << "";
    QTest::addRow("no nmcli output") << QByteArray() << "" << "" << "" << QStringList{} << "";
}

void tst_LanManager::binding()
{
    QFETCH(QByteArray, deviceStatus);
    QFETCH(QString, failingKey);
    QFETCH(QStringList, calls);
    QFETCH(QString, outcome);
    testsupport::FakeNmcli nmcli;
    QVERIFY(nmcli.isReady());
    QVERIFY(nmcli.answer("device status", deviceStatus));
    if (!failingKey.isEmpty())
        QVERIFY(nmcli.answer(failingKey, "Error: failed to modify.\n", 2));
    testsupport::CaseDir logDir;
    testsupport::OperatorLog log(logDir.path());

    LanManager manager(*_settings);
    QSignalSpy queried(&manager, &LanManager::interfaceNamesQueried);
    QSignalSpy bound(&manager, &LanManager::interfacesSetToConnections);
    manager.queryInterfaceNames();
    QTRY_COMPARE(queried.count(), 1);
    QTEST(manager.machineInterfaceName(), "machine");
    QTEST(manager.otherInterfaceName(), "other");

    manager.setInterfacesToConnections();
    // The signal comes in every row, also where no command was needed, so whoever waits for it is
    // not left hanging.
    QTRY_COMPARE(bound.count(), 1);
    // Compares the whole list, so an additional command or a changed order fails as well as a
    // missing one.
    QCOMPARE(nmcli.calls(), QStringList{"nmcli|device|status"} + calls);
    const QStringList infos = log.messages(QStringLiteral("INFO"));
    QVERIFY(infos.contains(QStringLiteral("LanManager: LAN interfaces queried.")));
    // An empty outcome marks the rows without a modify command. In the other rows the message
    // names both interfaces, also after a failure.
    if (!outcome.isEmpty()) {
        QVERIFY2(infos.contains(QStringLiteral(
                     "LanManager: LAN interface modification %1. Connection 'Maschine' has interface "
                     "name '%2' and connection 'Sonstige' has interface name '%3'.")
                                    .arg(outcome, manager.machineInterfaceName(),
                                         manager.otherInterfaceName())),
                 qPrintable(infos.join('\n')));
    }
}

void tst_LanManager::rediscoveryKeepsNames()
{
    testsupport::FakeNmcli nmcli;
    QVERIFY(nmcli.answer("device status", "enp2s0\nenp3s0\n"));
    LanManager manager(*_settings);
    QSignalSpy queried(&manager, &LanManager::interfaceNamesQueried);
    manager.queryInterfaceNames();
    QTRY_COMPARE(queried.count(), 1);

    // On a new manager this output would leave the machine interface empty, as the enp3s0 row of
    // binding_data() shows. Here the names from the first query have to win.
    QVERIFY(nmcli.answer("device status", "enp3s0\n"));
    manager.queryInterfaceNames();
    QTRY_COMPARE(queried.count(), 2);
    QCOMPARE(manager.machineInterfaceName(), QStringLiteral("enp2s0"));
    QCOMPARE(manager.otherInterfaceName(), QStringLiteral("enp3s0"));
}

void tst_LanManager::storedSettingsApplied_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("retrieved");
    QTest::addColumn<QString>("modify");
    QTest::addColumn<QString>("storedAfter");

    const QString manual = "nmcli|connection|modify|Sonstige|ipv4.method|manual|ipv4.addresses|";
    QTest::addRow("manual with gateway")
        << false << "192.168.5.20;255.255.255.0;192.168.5.1"
        << QStringList{"192.168.5.20", "255.255.255.0", "192.168.5.1"}
        << manual + "192.168.5.20/24|ipv4.gateway|192.168.5.1"
        << "192.168.5.20;255.255.255.0;192.168.5.1";
    // An empty gateway leaves the ipv4.gateway argument out altogether instead of passing an empty
    // one. The trailing semicolon stays in the stored text.
    QTest::addRow("manual without gateway")
        << false << "10.1.2.3;255.255.0.0;" << QStringList{"10.1.2.3", "255.255.0.0", ""}
        << manual + "10.1.2.3/16" << "10.1.2.3;255.255.0.0;";
    // The placeholder reaches the signal unchanged but counts as no gateway: it is left out of the
    // command and saved as an empty third field.
    QTest::addRow("placeholder gateway")
        << false << "10.1.2.3;255.255.255.128;[Gateway]"
        << QStringList{"10.1.2.3", "255.255.255.128", "[Gateway]"} << manual + "10.1.2.3/25"
        << "10.1.2.3;255.255.255.128;";
    // With automatic addressing the stored addresses are neither reported nor sent, and three
    // empty fields replace them once the request has succeeded.
    QTest::addRow("automatic ignores addresses")
        << true << "10.1.2.3;255.255.0.0;10.1.0.1" << QStringList{"", "", ""}
        << "nmcli|connection|modify|Sonstige|ipv4.method|auto" << ";;";
}

void tst_LanManager::storedSettingsApplied()
{
    QFETCH(bool, automatic);
    QFETCH(QString, stored);
    QFETCH(QStringList, retrieved);
    QFETCH(QString, modify);
    testsupport::FakeNmcli nmcli;
    QVERIFY(nmcli.answer("connection show Sonstige", ConnectionShow));
    {
        // Written in a scope of its own, so this settings object is gone before the manager starts
        // to read.
        PavrikSettings settings;
        settings.setIpV4MethodAuto(automatic);
        settings.setIpV4Addresses(stored);
    }

    LanManager manager(*_settings);
    // Attached after the direct writes above, so what it hears comes from the manager's own
    // saving.
    QSignalSpy heard(_settings.get(), &SettingsService::valueChanged);
    QSignalSpy settingsRetrieved(&manager, &LanManager::wiredNetworkSettingsRetrieved);
    QSignalSpy states(&manager, &LanManager::wiredNetworkState);
    QSignalSpy values(&manager, &LanManager::wiredNetworkConnected);
    QSignalSpy done(&manager, &LanManager::wiredNetworkConnReqDone);
    manager.initWiredNetwork();
    // No event loop has run yet: the settings are reported, and the Connecting state is emitted,
    // before initWiredNetwork() returns.
    QCOMPARE(settingsRetrieved.count(), 1);
    const QVariantList arguments = settingsRetrieved.first();
    QCOMPARE(arguments.at(0).toBool(), automatic);
    QCOMPARE((QStringList{arguments.at(1).toString(), arguments.at(2).toString(),
                          arguments.at(3).toString()}),
             retrieved);
    QCOMPARE(states.value(0).value(0).toInt(), int(LanManager::Connecting));

    // Waits for the whole chain of commands, so last() below is the final state and not one on the
    // way.
    QTRY_VERIFY(idle(manager));
    QCOMPARE(done.count(), 1);
    QCOMPARE(states.last().value(0).toInt(), int(LanManager::Connected));
    QCOMPARE(values.last(), (QVariantList{"192.168.5.20", "255.255.255.0", "192.168.5.1"}));
    const QStringList calls = nmcli.calls();
    QCOMPARE(calls.filter("|modify|"), QStringList{modify});
    // indexOf() gives -1 for a command that did not run. The modify is known to be in the list, so
    // a missing activation fails here as well as one that came too early.
    QVERIFY(calls.indexOf("nmcli|connection|up|Sonstige") > calls.indexOf(modify));
    const PavrikSettings settings;
    QCOMPARE(settings.ipV4MethodAuto(), automatic);
    QTEST(settings.ipV4Addresses(), "storedAfter");
    // The pages that show them hear of them.
    QVERIFY(heard.contains({CONFIG_LAN_IPV4_METHOD}));
    QVERIFY(heard.contains({CONFIG_LAN_IPV4_ADDRESSES}));
}

void tst_LanManager::failedModifyNeitherActivatesNorStores()
{
    testsupport::FakeNmcli nmcli;
    QVERIFY(nmcli.answer("connection modify Sonstige", "Error: invalid.\n", 2));
    testsupport::CaseDir logDir;
    testsupport::OperatorLog log(logDir.path());
    // Gives the settings a value that has to survive the failed request.
    PavrikSettings().setIpV4Addresses(QStringLiteral("10.0.0.9;255.0.0.0;"));

    LanManager manager(*_settings);
    QSignalSpy done(&manager, &LanManager::wiredNetworkConnReqDone);
    // True means that the input was accepted and a command started. The failure of that command
    // shows later, through the closing signal and the log.
    QVERIFY(manager.connectWiredNetwork("manual", "192.168.5.20", "255.255.255.0", "192.168.5.1"));
    QTRY_COMPARE(done.count(), 1);
    QVERIFY(nmcli.calls().filter("|up|").isEmpty());
    // Automatic is the default after init(), so this would read false if the refused manual method
    // had been saved.
    QCOMPARE(PavrikSettings().ipV4MethodAuto(), true);
    QCOMPARE(PavrikSettings().ipV4Addresses(), QStringLiteral("10.0.0.9;255.0.0.0;"));
    QVERIFY(log.messages(QStringLiteral("INFO"))
                .contains(QStringLiteral("LanManager: Connection request of wired network "
                                         "connection 'Sonstige' with method 'manual' failed.")));
}

void tst_LanManager::badInputRunsNothing_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("netmask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("reason");
    // Each row has a single bad field, so the table does not depend on the order in which the
    // fields are checked.
    QTest::addRow("address letter") << "manual" << "1.2.3.a" << "255.255.255.0" << ""
                                    << "invalid IPv4 address '1.2.3.a'";
    QTest::addRow("address text") << "manual" << "abc" << "255.255.255.0" << ""
                                  << "invalid IPv4 address 'abc'";
    QTest::addRow("address shell") << "manual" << "$(reboot)" << "255.255.255.0" << ""
                                   << "invalid IPv4 address '$(reboot)'";
    QTest::addRow("netmask holes") << "manual" << "10.0.0.2" << "255.0.255.0" << ""
                                   << "invalid netmask '255.0.255.0'";
    // An empty netmask is refused, while an empty gateway is allowed in a manual setup, as
    // storedSettingsApplied_data() shows.
    QTest::addRow("netmask empty") << "manual" << "10.0.0.2" << "" << "" << "invalid netmask ''";
    QTest::addRow("gateway quote") << "manual" << "10.0.0.2" << "255.0.0.0" << "10.0.0.1'"
                                   << "invalid gateway '10.0.0.1''";
    QTest::addRow("method") << "shared" << "" << "" << "" << "unknown method 'shared'";
    // A control character reaches neither nmcli nor the settings, and the
    // log only escaped.
    QTest::addRow("address with a line break") << "manual" << "10.0.0.2\n" << "255.0.0.0" << ""
                                               << "invalid IPv4 address '10.0.0.2\\n'";
    QTest::addRow("netmask with a tab") << "manual" << "10.0.0.2" << "255.0.0.0\t" << ""
                                        << "invalid netmask '255.0.0.0\\t'";
    // A hexadecimal escape takes in all hex digits that follow it, so it stands at the very end of
    // the literal.
    QTest::addRow("gateway with an escape") << "manual" << "10.0.0.2" << "255.0.0.0" << "10.0.0.1\x1b"
                                            << "invalid gateway '10.0.0.1\\x1b'";
    QTest::addRow("method with a line break") << "auto\n" << "" << "" << "" << "unknown method 'auto\\n'";
}

void tst_LanManager::badInputRunsNothing()
{
    QFETCH(QString, method);
    QFETCH(QString, address);
    QFETCH(QString, netmask);
    QFETCH(QString, gateway);
    QFETCH(QString, reason);
    testsupport::FakeNmcli nmcli;
    testsupport::CaseDir logDir;
    testsupport::OperatorLog log(logDir.path());

    LanManager manager(*_settings);
    QSignalSpy states(&manager, &LanManager::wiredNetworkState);
    QVERIFY(!manager.connectWiredNetwork(method, address, netmask, gateway));
    QVERIFY(idle(manager));
    // Not even Connecting is reported: the input is checked before the state changes.
    QCOMPARE(states.count(), 0);
    QCOMPARE(nmcli.calls(), QStringList());
    QCOMPARE(PavrikSettings().ipV4Addresses(), QString());
    // Comparing the complete list also proves that one refusal gives one warning.
    QCOMPARE(log.messages(QStringLiteral("WARNING")),
             QStringList{QStringLiteral("LanManager: Connection request of wired network "
                                        "connection 'Sonstige' refused: %1.")
                             .arg(reason)});
}

void tst_LanManager::missingOrHangingNmcliReadsNotConnected_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addRow("missing") << false;
    QTest::addRow("hanging") << true;
}

void tst_LanManager::missingOrHangingNmcliReadsNotConnected()
{
    QFETCH(bool, installed);
    testsupport::FakeNmcli nmcli;
    QVERIFY(nmcli.answer("connection show Sonstige", ConnectionShow));
    // The answer set above would read as connected. Empty values at the end therefore show that a
    // command given up on does not count.
    QVERIFY(nmcli.hang("connection show Sonstige"));
    const QByteArray path = qgetenv("PATH");
    testsupport::CaseDir empty;
    // An empty directory as the whole search path makes nmcli impossible to find.
    if (!installed)
        qputenv("PATH", QFile::encodeName(empty.path()));

    LanManager manager(*_settings);
    // Has to run out well within the wait of QTRY_COMPARE, which is five seconds by default.
    manager.setCommandTimeLimit(300);
    QSignalSpy states(&manager, &LanManager::wiredNetworkState);
    QSignalSpy values(&manager, &LanManager::wiredNetworkConnected);
    manager.setRunning(true);
    QTRY_COMPARE(values.count(), 1);
    // Stopped before the search path is restored, so that no further query can reach the fake and
    // change the count of calls below.
    manager.setRunning(false);
    qputenv("PATH", path);
    QCOMPARE(states.first(), QVariantList{0});
    QCOMPARE(values.first(), (QVariantList{"", "", ""}));
    QCOMPARE(nmcli.calls().size(), installed ? 1 : 0);
}

// Builds a main function with a QCoreApplication: the tests need an event loop for the results of
// the commands, but no display.
QTEST_GUILESS_MAIN(tst_LanManager)
#include "tst_lanmanager.moc"
