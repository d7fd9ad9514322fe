/*
 * Shows the handler's drives as a flat list with an entry row in front, so drive k of _drives
 * stands in row k + 1. When the handler adds, removes or resets, repopulate() takes a fresh copy
 * of the sorted list; a mount or unmount in between repaints one row through colourChanged(). The
 * settings page uses the display text of a row as the key to find its drive again.
 */
#include "settings/networkdrivemodel.h"

#include "settings/networkdrive.h"
#include "settings/networkdrivehandler.h"
#include "widgets/style.h"

#include <QBrush>

NetworkDriveModel::NetworkDriveModel(QSharedPointer<NetworkDriveHandler> handler, QObject *parent)
    : QAbstractListModel(parent)
    , _handler(std::move(handler))
{
    // The parameter has been moved from, so the body uses _handler.
    connect(_handler.data(), &NetworkDriveHandler::reset, this, &NetworkDriveModel::repopulate);
    connect(_handler.data(), &NetworkDriveHandler::networkDriveAdded, this, &NetworkDriveModel::repopulate);
    connect(_handler.data(), &NetworkDriveHandler::networkDriveRemoved, this, &NetworkDriveModel::repopulate);
    repopulate();
}

NetworkDriveModel::~NetworkDriveModel() = default;

QModelIndex NetworkDriveModel::index(int row, int, const QModelIndex &parent) const
{
    // A list has no children below its rows.
    if (parent.isValid() || row < 0 || row >= rowCount())
        return {};
    return createIndex(row, 0);
}

QModelIndex NetworkDriveModel::parent(const QModelIndex &) const
{
    return {};
}

int NetworkDriveModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : _drives.size() + 1;
}

int NetworkDriveModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant NetworkDriveModel::data(const QModelIndex &index, int role) const
{
    if (!isIndexInRange(index))
        return {};
    const int row = index.row();
    if (role == Qt::DisplayRole)
        return row == 0 ? tr("Add Drive") : _drives.at(row - 1)->name();
    if (role == Qt::ForegroundRole) {
        if (row == 0)
            return QBrush(Style::BLUE_5);
        return QBrush(_drives.at(row - 1)->isMounted() ? Style::GREEN_3 : Style::RED);
    }
    return {};
}

bool NetworkDriveModel::isIndexInRange(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this && index.row() >= 0 && index.row() < rowCount();
}

void NetworkDriveModel::repopulate()
{
    // The connections of the old list go first; otherwise a drive kept over the refill would be
    // connected twice, and one that left would still report here. The raw pointer captured below
    // stays valid because _drives holds the drive as long as the connection lasts.
    for (const QSharedPointer<NetworkDrive> &drive : qAsConst(_drives))
        disconnect(drive.data(), nullptr, this, nullptr);
    beginResetModel();
    _drives = _handler->networkDrives();
    for (const QSharedPointer<NetworkDrive> &drive : qAsConst(_drives)) {
        const NetworkDrive *source = drive.data();
        connect(source, &NetworkDrive::mounted, this, [this, source] { colourChanged(source); });
        connect(source, &NetworkDrive::unmounted, this, [this, source] { colourChanged(source); });
    }
    endResetModel();
}

void NetworkDriveModel::colourChanged(const NetworkDrive *drive)
{
    int row = 0;
    // With three drives, a change of the second gives k = 1 and row 2.
    for (int k = 0; k < _drives.size(); ++k) {
        if (_drives.at(k).data() == drive)
            row = k + 1;
    }
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::ForegroundRole});
}
