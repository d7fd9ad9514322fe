/*
 * Mirrors the WiFi manager's networks as rows for a view and is driven by the manager's signals. A
 * changed list, a finished connect or a finished disconnect refills all rows through repopulate;
 * the start of a connect or disconnect just notes the network's name and repaints its row. data
 * works out a row's state on each call by comparing its name with the manager's answers and the
 * two noted names, so no state is stored per row.
 */
#include "settings/wirelessnetworkmodel.h"

#include "settings/wifimanager.h"
#include "widgets/style.h"

#include <QBrush>
#include <QItemSelectionModel>

WirelessNetworkModel::WirelessNetworkModel(QSharedPointer<WifiManager> manager, QObject *parent)
    : QAbstractListModel(parent)
    , _manager(std::move(manager))
{
    WifiManager *wifi = _manager.data();
    connect(wifi, &WifiManager::availableNetworksChanged, this, &WirelessNetworkModel::repopulate);
    connect(wifi, &WifiManager::connected, this, &WirelessNetworkModel::repopulate);
    connect(wifi, &WifiManager::disconnected, this, &WirelessNetworkModel::repopulate);
    // The two noted names exclude each other: the start of one action clears the name of the
    // other, so no row reads as connecting and disconnecting at once.
    connect(wifi, &WifiManager::connecting, this, [this](const QString &network) {
        _disconnectingNetwork.clear();
        _connectingNetwork = network;
        markRow(network);
    });
    connect(wifi, &WifiManager::disconnecting, this, [this](const QString &network) {
        _connectingNetwork.clear();
        _disconnectingNetwork = network;
        markRow(network);
    });
    // Networks found before this model existed were announced without it, so the first fill is
    // fetched here.
    _networks = _manager->availableNetworks();
}

WirelessNetworkModel::~WirelessNetworkModel() = default;

// The column is not looked at: every column of a row names its network.
// Rows have no children, or views would take the list for an endless tree.
QModelIndex WirelessNetworkModel::index(int row, int, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= _networks.size())
        return {};
    return createIndex(row, 0);
}

QModelIndex WirelessNetworkModel::parent(const QModelIndex &) const
{
    return {};
}

int WirelessNetworkModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : _networks.size();
}

int WirelessNetworkModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant WirelessNetworkModel::data(const QModelIndex &index, int role) const
{
    if (!isIndexInRange(index))
        return {};
    const QString name = _networks.at(index.row());
    const bool isConnected = name == _manager->connectedNetwork();
    const bool isConnecting = name == _connectingNetwork;
    const bool isDisconnecting = name == _disconnectingNetwork;
    const bool isKnown = _manager->isKnownNetwork(name);

    switch (role) {
    case Qt::DisplayRole:
        if (isConnected)
            return tr("%1 (connected)").arg(name);
        if (isConnecting)
            return tr("%1 (connecting)").arg(name);
        if (isDisconnecting)
            return tr("%1 (disconnecting)").arg(name);
        return name;
    case Qt::ForegroundRole: {
        QColor colour = Style::BLUE_5;
        if (isConnected)
            colour = Style::GREEN_3;
        else if (isConnecting || isDisconnecting)
            colour = Style::ORANGE;
        else if (isKnown)
            colour = Style::BLUE;
        return QBrush(colour);
    }
    case SsidRole:
        return name;
    case ConnectedRole:
        return isConnected;
    case ConnectingRole:
        return isConnecting;
    case DisconnectingRole:
        return isDisconnecting;
    case KnownRole:
        return isKnown;
    default:
        return {};
    }
}

void WirelessNetworkModel::setSelectionModel(QItemSelectionModel *selectionModel)
{
    _selectionModel = selectionModel;
}

// The current row is remembered by name, because the reset invalidates indexes and a network may
// move, say from row 3 to row 1.
void WirelessNetworkModel::repopulate()
{
    QString current;
    if (_selectionModel && _selectionModel->currentIndex().isValid())
        current = _selectionModel->currentIndex().data(SsidRole).toString();

    beginResetModel();
    _connectingNetwork.clear();
    _disconnectingNetwork.clear();
    _networks = _manager->availableNetworks();
    endResetModel();

    // Row -1 covers both an empty name and a network that has gone; the view is then left without
    // a current row.
    const int row = current.isEmpty() ? -1 : _networks.indexOf(current);
    if (_selectionModel && row >= 0)
        _selectionModel->setCurrentIndex(index(row), QItemSelectionModel::SelectCurrent);
}

// An index of another model, such as a proxy's, is refused too: its row number could name a
// different network here.
bool WirelessNetworkModel::isIndexInRange(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this && index.row() >= 0
           && index.row() < rowCount(QModelIndex());
}

// The empty role list tells views that any role may have changed, so text and colour are both read
// again.
void WirelessNetworkModel::markRow(const QString &network)
{
    const int row = _networks.indexOf(network);
    if (row >= 0)
        emit dataChanged(index(row), index(row), {});
}
