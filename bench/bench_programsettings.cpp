// The Program settings page on the GUI thread, as CPU time of that thread:
//
// - one LAN poll result: the state and the connected addresses that the
//   wired connection's poll delivers every 3 s while the Network tab is
//   current, handed to the page's slots as the LAN manager's signals do;
//   with the same result each time (a steady connection), alternating
//   between two results (each one changes what is shown), and alternating
//   with the events and the repaint that follow. Beside it the parse of one
//   `nmcli connection show` answer, which runs on the worker;
// - the page shown again inside its screen: show() and the events it posts,
//   the page's showEvent work and the repaint included; beside it a repaint
//   of the shown page alone;
// - a language switch over the main window with all its screens built:
//   German, then English written to the stored locale, each followed by
//   language::changeTranslation(), the LanguageChange events it posts and
//   the repaint.
//
// Fake `nmcli` and `timedatectl` that answer nothing come first on PATH, so
// no system tool runs. Offscreen at 1920 x 1080; best and median over the
// rounds.
//
//   bench_programsettings [ROUNDS]

#include "core/pavriksettings.h"
#include "core/translationloader.h"
#include "dialogs/confirmationdialog.h"
#include "settings/lanmanager.h"
#include "settings/paramsprogram.h"
#include "shell/pavrikapplication.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "timings.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>

namespace {

using timings::timed;

// A connected "Sonstige" as `nmcli connection show` reports it, in full:
// the parse walks every line, not only the four it keeps.
QString connectionShowOutput()
{
    static const char *const fields[][2] = {
        {"connection.id", "Sonstige"},
        {"connection.uuid", "4f0c8a2e-1b7d-4c55-9a43-2f6b1d0e7c91"},
        {"connection.stable-id", "--"},
        {"connection.type", "802-3-ethernet"},
        {"connection.interface-name", "eth1"},
        {"connection.autoconnect", "yes"},
        {"connection.autoconnect-priority", "0"},
        {"connection.autoconnect-retries", "-1 (default)"},
        {"connection.multi-connect", "0 (default)"},
        {"connection.auth-retries", "-1"},
        {"connection.timestamp", "1797148800"},
        {"connection.read-only", "no"},
        {"connection.permissions", "--"},
        {"connection.zone", "--"},
        {"connection.master", "--"},
        {"connection.slave-type", "--"},
        {"connection.autoconnect-slaves", "-1 (default)"},
        {"connection.secondaries", "--"},
        {"connection.gateway-ping-timeout", "0"},
        {"connection.metered", "unknown"},
        {"connection.lldp", "default"},
        {"connection.mdns", "-1 (default)"},
        {"connection.llmnr", "-1 (default)"},
        {"connection.wait-device-timeout", "-1"},
        {"802-3-ethernet.port", "--"},
        {"802-3-ethernet.speed", "0"},
        {"802-3-ethernet.duplex", "--"},
        {"802-3-ethernet.auto-negotiate", "no"},
        {"802-3-ethernet.mac-address", "--"},
        {"802-3-ethernet.cloned-mac-address", "--"},
        {"802-3-ethernet.generate-mac-address-mask", "--"},
        {"802-3-ethernet.mac-address-blacklist", "--"},
        {"802-3-ethernet.mtu", "auto"},
        {"802-3-ethernet.s390-subchannels", "--"},
        {"802-3-ethernet.s390-nettype", "--"},
        {"802-3-ethernet.s390-options", "--"},
        {"802-3-ethernet.wake-on-lan", "default"},
        {"802-3-ethernet.wake-on-lan-password", "--"},
        {"ipv4.method", "manual"},
        {"ipv4.dns", "--"},
        {"ipv4.dns-search", "--"},
        {"ipv4.dns-options", "--"},
        {"ipv4.dns-priority", "0"},
        {"ipv4.addresses", "192.168.5.20/24"},
        {"ipv4.gateway", "192.168.5.1"},
        {"ipv4.routes", "--"},
        {"ipv4.route-metric", "-1"},
        {"ipv4.route-table", "0 (unspec)"},
        {"ipv4.routing-rules", "--"},
        {"ipv4.ignore-auto-routes", "no"},
        {"ipv4.ignore-auto-dns", "no"},
        {"ipv4.dhcp-client-id", "--"},
        {"ipv4.dhcp-iaid", "--"},
        {"ipv4.dhcp-timeout", "0 (default)"},
        {"ipv4.dhcp-send-hostname", "yes"},
        {"ipv4.dhcp-hostname", "--"},
        {"ipv4.dhcp-fqdn", "--"},
        {"ipv4.dhcp-hostname-flags", "0x0 (none)"},
        {"ipv4.never-default", "no"},
        {"ipv4.may-fail", "yes"},
        {"ipv4.dad-timeout", "-1 (default)"},
        {"ipv6.method", "auto"},
        {"ipv6.dns", "--"},
        {"ipv6.dns-search", "--"},
        {"ipv6.dns-options", "--"},
        {"ipv6.dns-priority", "0"},
        {"ipv6.addresses", "--"},
        {"ipv6.gateway", "--"},
        {"ipv6.routes", "--"},
        {"ipv6.route-metric", "-1"},
        {"ipv6.route-table", "0 (unspec)"},
        {"ipv6.routing-rules", "--"},
        {"ipv6.ignore-auto-routes", "no"},
        {"ipv6.ignore-auto-dns", "no"},
        {"ipv6.never-default", "no"},
        {"ipv6.may-fail", "yes"},
        {"ipv6.ip6-privacy", "-1 (unknown)"},
        {"ipv6.addr-gen-mode", "stable-privacy"},
        {"ipv6.dhcp-duid", "--"},
        {"ipv6.dhcp-send-hostname", "yes"},
        {"ipv6.dhcp-hostname", "--"},
        {"ipv6.token", "--"},
        {"proxy.method", "none"},
        {"proxy.browser-only", "no"},
        {"proxy.pac-url", "--"},
        {"proxy.pac-script", "--"},
        {"GENERAL.NAME", "Sonstige"},
        {"GENERAL.UUID", "4f0c8a2e-1b7d-4c55-9a43-2f6b1d0e7c91"},
        {"GENERAL.DEVICES", "eth1"},
        {"GENERAL.IP-IFACE", "eth1"},
        {"GENERAL.STATE", "activated"},
        {"GENERAL.DEFAULT", "no"},
        {"GENERAL.DEFAULT6", "no"},
        {"GENERAL.SPEC-OBJECT", "--"},
        {"GENERAL.VPN", "no"},
        {"GENERAL.DBUS-PATH", "/org/freedesktop/NetworkManager/ActiveConnection/3"},
        {"GENERAL.CON-PATH", "/org/freedesktop/NetworkManager/Settings/2"},
        {"GENERAL.ZONE", "--"},
        {"GENERAL.MASTER-PATH", "--"},
        {"IP4.ADDRESS[1]", "192.168.5.20/24"},
        {"IP4.GATEWAY", "192.168.5.1"},
        {"IP4.ROUTE[1]", "dst = 192.168.5.0/24, nh = 0.0.0.0, mt = 100"},
        {"IP4.ROUTE[2]", "dst = 0.0.0.0/0, nh = 192.168.5.1, mt = 100"},
        {"IP6.ADDRESS[1]", "fe80::2a0:45ff:fe12:3456/64"},
        {"IP6.GATEWAY", "--"},
        {"IP6.ROUTE[1]", "dst = fe80::/64, nh = ::, mt = 100"},
    };
    QString output;
    for (const auto &field : fields)
        output += (QLatin1String(field[0]) + QLatin1Char(':')).leftJustified(40) + QLatin1String(field[1])
                  + QLatin1Char('\n');
    return output;
}

// Stand-ins for the system tools the page and the screens call, answering
// nothing; first on PATH while the folder exists.
bool installSilentTools(const QTemporaryDir &folder)
{
    if (!folder.isValid())
        return false;
    for (const QString &name : {QStringLiteral("nmcli"), QStringLiteral("timedatectl")}) {
        QFile tool(folder.filePath(name));
        if (!tool.open(QIODevice::WriteOnly) || tool.write("#!/bin/sh\nexit 0\n") < 0)
            return false;
        tool.close();
        if (!tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
    }
    qputenv("PATH", QFile::encodeName(folder.path()) + ':' + qgetenv("PATH"));
    return true;
}

QVector<double> rounds(int count, const std::function<void()> &work)
{
    QVector<double> milliseconds;
    for (int round = 0; round < count; ++round)
        milliseconds << timed(work);
    return milliseconds;
}

void print(const char *what, const QVector<double> &milliseconds, const char *goal)
{
    const timings::Figures figures = timings::figuresOf(milliseconds);
    std::printf("%s: best %.4f ms, median %.4f ms%s\n", what, figures.best, figures.median, goal);
}

struct PollResult
{
    int state;
    const char *address;
    const char *netmask;
    const char *gateway;
};

// Hands one poll result to the page as the LAN manager's two signals do
// (their receivers are private slots, reached by name); false when a slot
// is not there, so that a renamed slot is not timed as doing nothing.
bool deliver(ParamsProgram &page, const PollResult &result)
{
    return QMetaObject::invokeMethod(&page, "onWiredNetworkStateChanged", Qt::DirectConnection,
                                     Q_ARG(int, result.state))
           && QMetaObject::invokeMethod(&page, "onWiredNetworkConnected", Qt::DirectConnection,
                                        Q_ARG(QString, QLatin1String(result.address)),
                                        Q_ARG(QString, QLatin1String(result.netmask)),
                                        Q_ARG(QString, QLatin1String(result.gateway)));
}

// The page inside a screen-sized parent, as the Parameter screen holds it.
int benchPage(int count)
{
    testsupport::ScreenFixture fixture;
    QWidget screen;
    auto *layout = new QVBoxLayout(&screen);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new ParamsProgram(fixture.context());
    layout->addWidget(page);
    screen.resize(1920, 1080);
    screen.show();
    if (!QTest::qWaitForWindowExposed(&screen)) {
        std::printf("the page was not shown\n");
        return 1;
    }

    QVector<double> shows;
    for (int round = 0; round < count; ++round) {
        page->hide();
        QCoreApplication::processEvents();
        shows << timed([page] {
            page->show();
            QCoreApplication::processEvents();
        });
    }
    print("Program page shown again (show, events, repaint)", shows, " (goal: under 20 ms)");
    // For comparison, the page's paint alone. The show starts the WiFi scan
    // a moment after the paint: its nmcli is forked from a worker, and the GUI
    // thread's first writes after a fork meet copy-on-write faults.
    print("  the shown page repainted, no show", rounds(count, [page] { page->repaint(); }), "");

    const auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("TABW_ParamsProgram"));
    const int networkTab = tabs ? tabs->indexOf(page->findChild<QWidget *>(QStringLiteral("TAB_Network"))) : -1;
    if (networkTab < 0) {
        std::printf("the page has no Network tab\n");
        return 1;
    }
    // The poll runs while the Network tab is current; its own results
    // (from the silent nmcli, every 3 s) may land in a round now and then.
    page->changeCurrentTab(networkTab);
    QCoreApplication::processEvents();

    const PollResult connected{LanManager::Connected, "192.168.5.20", "255.255.255.0", "192.168.5.1"};
    const PollResult connecting{LanManager::Connecting, "", "", ""};
    bool delivered = true;
    const auto poll = [page, &delivered](const PollResult &result, bool withEvents) {
        delivered = deliver(*page, result) && delivered;
        if (withEvents)
            QCoreApplication::processEvents();
    };
    poll(connected, true);
    const QVector<double> steady = rounds(count * 50, [&] { poll(connected, false); });
    int turn = 0;
    const QVector<double> changing = rounds(count * 50, [&] { poll(++turn % 2 ? connecting : connected, false); });
    const QVector<double> painted = rounds(count * 50, [&] { poll(++turn % 2 ? connecting : connected, true); });
    if (!delivered) {
        std::printf("the page's LAN slots were not found\n");
        return 1;
    }
    std::printf("one LAN poll result on the GUI thread (state and addresses):\n");
    print("  the slots, same result as before", steady, " (goal: under 0.5 ms)");
    print("  the slots, result changed", changing, " (goal: under 0.5 ms)");
    // The events include whatever else is due then, such as the WiFi list's
    // own updates every 5 s.
    print("  result changed, with the events and repaint after it", painted, " (goal: under 0.5 ms)");

    const QString output = connectionShowOutput();
    int state = 0;
    const QVector<double> parses = rounds(count * 50, [&output, &state] {
        state += LanManager::parseConnectionState(output).state;
    });
    if (state != count * 50 * LanManager::Connected)
        std::printf("the nmcli answer was not read as connected\n");
    const timings::Figures parse = timings::figuresOf(parses);
    std::printf("parse of one nmcli state answer (%d lines, on the worker): best %.4f ms, median %.4f ms\n",
                int(output.count(QLatin1Char('\n'))), parse.best, parse.median);
    return 0;
}

void storeLanguage(QLocale::Language language)
{
    PavrikSettings().setLocale(QLocale(language, QLocale::AnyCountry));
}

int benchLanguageSwitch(int count)
{
    // The first window installs and updates the stores; the measured one
    // finds them in place.
    {
        PavrikMainWindow first;
    }
    PavrikMainWindow window;
    window.resize(1920, 1080);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::printf("the window was not shown\n");
        return 1;
    }
    const auto switchTo = [](QLocale::Language language) {
        storeLanguage(language);
        // The LanguageChange events are posted to the windows, and the
        // repaint they ask for is posted while they are handled.
        return timed([] {
            language::changeTranslation();
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        });
    };
    QVector<double> german;
    QVector<double> english;
    // A translation that failed to load leaves the one before in place,
    // which would be timed as a switch.
    const auto installed = [](const char *code) {
        return language::translator().language().startsWith(QLatin1String(code));
    };
    bool switched = true;
    for (int round = 0; round < count; ++round) {
        german << switchTo(QLocale::German);
        switched = switched && installed("de");
        english << switchTo(QLocale::English);
        switched = switched && installed("en");
    }
    if (!switched) {
        std::printf("the translations were not switched\n");
        return 1;
    }
    std::printf("language switch over the main window with every screen built:\n");
    print("  to German", german, " (goal: under 500 ms)");
    print("  to English", english, " (goal: under 500 ms)");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    QTemporaryDir tools;
    if (!installSilentTools(tools)) {
        std::printf("the stand-in system tools could not be written\n");
        return 1;
    }
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    // Each figure reaches the terminal at once, even if the program ends
    // badly afterwards.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    PavrikApplication application(argc, argv);
    const int count = argc >= 2 ? std::max(1, QByteArray(argv[1]).toInt()) : 20;
    {
        PavrikSettings settings;
        settings.setConfigDone(true);
        settings.setFullScreenSize(QSize(1920, 1080));
        settings.setLocale(QLocale(QLocale::English, QLocale::AnyCountry));
    }
    // A notice that would wait for a tap is answered at once.
    ConfirmationDialog::setAnswerProvider([](const QString &, const QStringList &) { return 0; });
    language::changeTranslation();

    if (const int failed = benchPage(count))
        return failed;
    return benchLanguageSwitch(std::min(count, 5));
}
