#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>

class QItemSelectionModel;
class WifiManager;

/**
 * The WiFi list of the Network tab: one row per network the WiFi manager
 * reports as available, in its order, with the connected network and the one
 * being connected or disconnected marked, and known networks coloured. The
 * view's current row stays on its network across a refill.
 */
class WirelessNetworkModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The role numbers are part of the interface: the page asks for them by
    // number.
    enum Role : int {
        SsidRole = Qt::UserRole,
        ConnectedRole,
        ConnectingRole,
        DisconnectingRole,
        KnownRole,
    };

    explicit WirelessNetworkModel(QSharedPointer<WifiManager> manager, QObject *parent = nullptr);
    ~WirelessNetworkModel() override;

    QModelIndex index(int row, int column = 0, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void setSelectionModel(QItemSelectionModel *selectionModel);

private slots:
    void repopulate();

private:
    bool isIndexInRange(const QModelIndex &index) const;
    void markRow(const QString &network);

    QSharedPointer<WifiManager> _manager;
    QStringList _networks;
    QString _connectingNetwork;
    QString _disconnectingNetwork;
    QPointer<QItemSelectionModel> _selectionModel;
};
