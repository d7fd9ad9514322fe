#pragma once

#include <QHash>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class NetworkDrive;
class SecureStorage;
class SettingsService;

/**
 * All configured network drives, by name. The list lives in the settings
 * (one JSON text per drive); every change is written back at once.
 *
 * When the secure storage is unlocked every drive is mounted, and while some
 * drive is still not mounted the attempt is repeated every retry interval,
 * five times at most. A reset of the storage forgets all drives.
 *
 * A drive is refused when its name is no single folder name, when any of
 * its values holds a control character such as a line break (in the
 * credentials handed to mount.cifs it would start a line of its own), when
 * user or domain hold ',' or '=', or when the secure storage cannot be
 * unlocked; stored drives of that kind are skipped with a log line. GUI
 * thread only.
 */
class NetworkDriveHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr int RetryIntervalMs = 60000;
    static constexpr int RetryAttempts = 5;

    // The drives are kept in the settings, written through the service.
    NetworkDriveHandler(SettingsService &settings, QSharedPointer<SecureStorage> storage, QObject *parent = nullptr);
    ~NetworkDriveHandler() override;

    QSharedPointer<NetworkDrive> addNetworkDrive(const QString &name, const QString &user, const QString &password,
                                                 const QString &domain, const QString &ip, const QString &path);
    void save() const;

    int drivesCount() const { return _drives.size(); }
    // Sorted by name as the operator reads them.
    QVector<QSharedPointer<NetworkDrive>> networkDrives() const;
    QSharedPointer<NetworkDrive> networkDrive(const QString &name) const;

    // Tests retry sooner than the panel does.
    void setRetryInterval(int milliseconds) { _retryIntervalMs = milliseconds; }

public slots:
    bool removeNetworkDrive(const QString &name);
    void mountAllNetworkDrives();
    void unmountAllNetworkDrives();
    void load();
    void factoryReset();

signals:
    void networkDriveAdded(const QString &name);
    void networkDriveRemoved(const QString &name);
    void reset();
    void stateChanged();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void insert(const QSharedPointer<NetworkDrive> &drive);
    void stopRetrying();

    SettingsService &_settings;
    QSharedPointer<SecureStorage> _storage;
    QHash<QString, QSharedPointer<NetworkDrive>> _drives;
    int _retryTimerId = -1;
    int _retryAttemptsLeft = RetryAttempts;
    int _retryIntervalMs = RetryIntervalMs;
};
