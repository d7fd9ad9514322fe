#pragma once

#include <QFlags>

namespace Globals {

// What the program settings page knows of the network, as shown on the Home
// screen's WiFi and network-drive buttons.
enum NetworkStateFlag : int {
    NetworkDrivesConfigured = 1,
    NetworkDriveMounted = 2,
    WifiNetworksKnown = 4,
    WifiConnected = 8,
};
Q_DECLARE_FLAGS(NetworkStateFlags, NetworkStateFlag)

} // namespace Globals

Q_DECLARE_OPERATORS_FOR_FLAGS(Globals::NetworkStateFlags)
