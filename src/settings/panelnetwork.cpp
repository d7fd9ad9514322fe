/*
 * Joins the drive handler and the WiFi manager, both made here on the same settings and storage,
 * into one set of flags. Changes in either run updateNetworkState(), which reads both again, keeps
 * the flags for networkStateFlags() and emits them.
 */
#include "settings/panelnetwork.h"

#include "core/securestorage.h"
#include "settings/networkdrive.h"
#include "settings/networkdrivehandler.h"
#include "settings/wifimanager.h"

#include <algorithm>

// The handler loads its drives in its own constructor, before these connections exist, so that
// first stateChanged is not counted and the flags stay empty until a later signal or a call of
// updateNetworkState().
PanelNetwork::PanelNetwork(SettingsService &settings, QSharedPointer<SecureStorage> storage, QObject *parent)
    : QObject(parent)
    , _driveHandler(new NetworkDriveHandler(settings, storage))
    , _wifiManager(new WifiManager(settings, storage))
{
    // The Home screen's network icons follow the drives and the WiFi.
    connect(_driveHandler.data(), &NetworkDriveHandler::stateChanged, this, &PanelNetwork::updateNetworkState);
    connect(_wifiManager.data(), &WifiManager::connected, this, &PanelNetwork::updateNetworkState);
    connect(_wifiManager.data(), &WifiManager::disconnected, this, &PanelNetwork::updateNetworkState);
    connect(_wifiManager.data(), &WifiManager::reset, this, &PanelNetwork::updateNetworkState);
}

// The WiFi manager goes before the drive handler; a page that still holds
// them releases them last.
PanelNetwork::~PanelNetwork() = default;

void PanelNetwork::mountAllNetworkDrives()
{
    _driveHandler->mountAllNetworkDrives();
}

void PanelNetwork::updateNetworkState()
{
    Globals::NetworkStateFlags state;
    const QVector<QSharedPointer<NetworkDrive>> drives = _driveHandler->networkDrives();
    state.setFlag(Globals::NetworkDrivesConfigured, !drives.isEmpty());
    // Without drives any_of() is false, so "mounted" is not set without "configured".
    state.setFlag(Globals::NetworkDriveMounted,
                  std::any_of(drives.cbegin(), drives.cend(), [](const auto &drive) { return drive->isMounted(); }));
    state.setFlag(Globals::WifiNetworksKnown, _wifiManager->hasKnownNetworks());
    state.setFlag(Globals::WifiConnected, !_wifiManager->connectedNetwork().isEmpty());
    _networkState = state;
    emit networkStateChanged(_networkState);
}
