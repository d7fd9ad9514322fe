#pragma once

#include "core/networkstate.h"

#include <QObject>
#include <QSharedPointer>

class NetworkDriveHandler;
class SecureStorage;
class SettingsService;
class WifiManager;

/**
 * The panel's network drives and WiFi client for the whole run of the
 * program, and the network state they add up to for the Home screen's
 * icons. The Parameter screen makes it at start-up, long before the program
 * settings page that edits drives and networks exists: the drives are
 * mounted when the secure storage is unlocked and Home shows their state
 * whether the page was ever opened or not.
 */
class PanelNetwork : public QObject
{
    Q_OBJECT

public:
    PanelNetwork(SettingsService &settings, QSharedPointer<SecureStorage> storage, QObject *parent = nullptr);
    ~PanelNetwork() override;

    QSharedPointer<NetworkDriveHandler> driveHandler() const { return _driveHandler; }
    QSharedPointer<WifiManager> wifiManager() const { return _wifiManager; }
    // The flags of the last network-state update; empty before the first.
    Globals::NetworkStateFlags networkStateFlags() const { return _networkState; }

public slots:
    // Asks the network-drive handler to mount every configured drive.
    void mountAllNetworkDrives();
    // Reads the drives and the WiFi again and tells the flags, also when
    // nothing changed.
    void updateNetworkState();

signals:
    void networkStateChanged(Globals::NetworkStateFlags state);

private:
    QSharedPointer<NetworkDriveHandler> _driveHandler;
    QSharedPointer<WifiManager> _wifiManager;
    Globals::NetworkStateFlags _networkState;
};
