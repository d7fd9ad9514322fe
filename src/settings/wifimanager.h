#pragma once

#include "core/semanticversion.h"

#include <QHash>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class SecureStorage;
class SettingsService;

/**
 * The panel's WiFi client over NetworkManager's `nmcli`: the available
 * networks, the connected one and the known (saved) ones; connects,
 * disconnects and forgets, and reports every step by signals.
 *
 * Known networks are kept in the settings file, their passwords in the
 * secure storage. Every `nmcli` call runs with an argument list on the global
 * thread pool; a password reaches `nmcli` on its standard input (`--ask`),
 * never in its arguments, and never reaches the log.
 */
class WifiManager : public QObject
{
    Q_OBJECT

public:
    // A known network as stored in the settings file.
    struct WifiData
    {
        QString ssid;
        bool hasPassword = false;
    };

    static const QString c_ssid;
    static const QString c_hasPassword;
    static const QString c_wifihandler;
    static constexpr int CommandTimeLimitMs = 30000;
    static constexpr int ScanIntervalMs = 30000;
    static constexpr int UpdateIntervalMs = 5000;

    // The known networks and the last one joined are kept in the settings,
    // written through the service.
    WifiManager(SettingsService &settings, QSharedPointer<SecureStorage> storage, QObject *parent = nullptr);
    ~WifiManager() override;

    void startScanning();
    void stopScanning();
    void connectToNetwork(const QString &ssid, const QString &password);
    void disconnectFromNetwork(const QString &ssid);
    void removeNetwork(const QString &ssid);

    QStringList availableNetworks() const { return _availableNetworks; }
    QString connectedNetwork() const { return _connectedNetwork; }
    bool isKnownNetwork(const QString &ssid) const { return _knownNetworks.contains(ssid); }
    bool hasKnownNetworks() const { return !_knownNetworks.isEmpty(); }

    QString resultString(int result) const;
    // Runs "nmcli --version" and waits for it: for a worker thread.
    SemanticVersion nmcliVersion() const;
    // The version named in the first line of "nmcli --version" output; 0.0.0
    // and a WARNING line when there is none.
    static SemanticVersion parseNmcliVersion(const QString &output);

    void load();
    void save() const;

    void doScan();
    void doUpdate();
    int doDisconnect(const QString &ssid);

    // The connected network first, then the others by name, ignoring case.
    static QStringList sortedNetworks(QStringList networks, const QString &connected);

    // Tests end a hanging nmcli sooner than the panel does.
    void setCommandTimeLimit(int milliseconds) { _timeLimitMs = milliseconds; }

public slots:
    void connectToLastNetwork();
    void factoryReset();

signals:
    void loaded();
    void availableNetworksChanged(const QStringList &availableNetworks);
    void connecting(const QString &network);
    void connected(const QString &network);
    void connectingFailed(const QString &network);
    void disconnecting(const QString &network);
    void disconnected(const QString &network);
    void disconnectingFailed(const QString &network);
    void reset();

protected:
    void timerEvent(QTimerEvent *event) override;

private slots:
    void onConnectingFinished(const QString &network, int result);
    void onDisconnectingFinished(const QString &network, int result);
    void updateNetworks(const QString &networkData);

private:
    QString storageKey(const QString &ssid) const { return c_wifihandler + ssid; }

    SettingsService &_settings;
    QSharedPointer<SecureStorage> _storage;
    QHash<QString, WifiData> _knownNetworks;
    int _scanTimerId = -1;
    int _updateTimerId = -1;
    QStringList _availableNetworks;
    QString _connectedNetwork;
    SemanticVersion _nmcliVersion{QStringLiteral("0.0.0"), QLatin1Char('.')};
    int _timeLimitMs = CommandTimeLimitMs;
};
