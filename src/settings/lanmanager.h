#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class SettingsService;

/**
 * The panel's wired network through NetworkManager's `nmcli`: binds the
 * connection profiles "Maschine" and "Sonstige" to the Ethernet interfaces
 * found, applies the IPv4 method of "Sonstige" and, while running, polls its
 * state every 3000 ms.
 *
 * Every `nmcli` call runs with an argument list on the global thread pool,
 * never on the GUI thread and never through a shell; results come back to
 * the GUI thread as signals. A change that takes two calls (modify, then up)
 * runs the second only when the first succeeded.
 */
class LanManager : public QObject
{
    Q_OBJECT

public:
    enum WiredNetworkState : int {
        NotConnected = 0,
        Connecting = 1,
        Connected = 2,
        ConnectionFailure = 3,
    };
    Q_ENUM(WiredNetworkState)

    // What one state query of "Sonstige" reported.
    struct ConnectionState
    {
        int state = NotConnected;
        QString address;
        QString netmask;
        QString gateway;
    };

    static const QString c_machineConName;
    static const QString c_otherConName;
    static constexpr int PollIntervalMs = 3000;
    static constexpr int CommandTimeLimitMs = 30000;

    // What last worked is written through the settings service.
    explicit LanManager(SettingsService &settings, QObject *parent = nullptr);
    ~LanManager() override;

    void setRunning(bool running);
    void queryInterfaceNames();
    void setInterfacesToConnections();
    void initWiredNetwork();
    // Refuses (false, a WARNING line, no command, nothing stored) a method
    // other than "auto" or "manual", and for "manual" an address or gateway
    // that is not a dotted IPv4 address or a netmask that is not contiguous.
    bool connectWiredNetwork(const QString &method, const QString &address,
                             const QString &netmask, const QString &gateway);
    void sendWiredNetworkConnReq(const QString &method, const QString &address,
                                 const QString &netmask, const QString &gateway);
    void queryWiredNetworkState();

    QString machineInterfaceName() const { return _machineInterfaceName; }
    QString otherInterfaceName() const { return _otherInterfaceName; }

    // Tests end a hanging nmcli sooner than the panel does.
    void setCommandTimeLimit(int milliseconds) { _timeLimitMs = milliseconds; }

    QString stateToString(WiredNetworkState state) const;
    static QString cidrToSubnet(int prefix);
    static int subnetToCidr(const QString &netmask);
    // Four decimal octets 0..255, nothing else.
    static bool isIpV4Address(const QString &text);
    // An address whose set bits all lead (255.255.255.0, 0.0.0.0); the
    // Network tab keeps Connect disabled for anything else.
    static bool isContiguousNetmask(const QString &netmask);
    // The state and values of "nmcli connection show" output.
    static ConnectionState parseConnectionState(const QString &output);
    // The Ethernet interfaces named in "nmcli device status" output, at most
    // one a line, in the order found.
    static QStringList parseInterfaceNames(const QString &output);
    // The nmcli argument lists that bind the two connections to the current
    // interface names; empty when nothing needs binding.
    QList<QStringList> bindingCommands() const;

signals:
    void interfaceNamesQueried();
    void interfacesSetToConnections();
    void wiredNetworkSettingsRetrieved(bool automatic, const QString &ipV4Address,
                                       const QString &ipV4Netmask, const QString &ipV4Gateway);
    void wiredNetworkState(int state);
    void wiredNetworkConnected(const QString &ipV4Address, const QString &ipV4Netmask,
                               const QString &ipV4Gateway);
    void wiredNetworkConnReqDone();

private:
    void assignInterfaceNames(const QStringList &found);

    SettingsService &_settings;
    QTimer _stateTimer;
    QString _machineInterfaceName;
    QString _otherInterfaceName;
    int _timeLimitMs = CommandTimeLimitMs;
};
