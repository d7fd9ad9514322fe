#pragma once

#include <QAbstractListModel>
#include <QSharedPointer>
#include <QVector>

class NetworkDrive;
class NetworkDriveHandler;

/**
 * The drive list of the Network tab: an "Add Drive" row first, then one row
 * per configured drive in the handler's order, green while the drive is
 * mounted and red while it is not. The rows follow the handler's additions,
 * removals and resets, and a drive's colour its mount results.
 */
class NetworkDriveModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit NetworkDriveModel(QSharedPointer<NetworkDriveHandler> handler, QObject *parent = nullptr);
    ~NetworkDriveModel() override;

    QModelIndex index(int row, int column = 0, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    bool isIndexInRange(const QModelIndex &index) const;

private slots:
    void repopulate();

private:
    void colourChanged(const NetworkDrive *drive);

    QSharedPointer<NetworkDriveHandler> _handler;
    QVector<QSharedPointer<NetworkDrive>> _drives;
};
