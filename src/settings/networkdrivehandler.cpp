/*
 * Keeps the configured network drives in a hash keyed by name and carries them between the
 * settings, the mounts and the listeners. The constructor loads the stored texts and ties the
 * storage's unlocked and reset signals to mounting and forgetting the drives. Adding and removing
 * change the hash first and tell listeners afterwards, so a slot that reads networkDrives()
 * already sees the new list. Mounting also runs a retry timer, whose state lives in _retryTimerId
 * (-1 while no timer runs) and _retryAttemptsLeft.
 */
#include "settings/networkdrivehandler.h"

#include "core/logfilelogger.h"
#include "core/pavriksettings.h"
#include "core/securestorage.h"
#include "core/settingsservice.h"
#include "settings/networkdrive.h"

#include <QStringList>
#include <QTimerEvent>

#include <algorithm>

namespace {

void warn(const QString &message)
{
    logging::LogfileLogger::log(message, logging::LogLevel::WARNING, true);
}

} // namespace

NetworkDriveHandler::NetworkDriveHandler(SettingsService &settings, QSharedPointer<SecureStorage> storage, QObject *parent)
    : QObject(parent)
    , _settings(settings)
    , _storage(std::move(storage))
{
    load();
    if (_storage) {
        connect(_storage.data(), &SecureStorage::reset, this, &NetworkDriveHandler::factoryReset);
        connect(_storage.data(), &SecureStorage::unlocked, this, &NetworkDriveHandler::mountAllNetworkDrives);
    }
}

NetworkDriveHandler::~NetworkDriveHandler()
{
    save();
    _drives.clear();
}

void NetworkDriveHandler::load()
{
    _drives.clear();
    const QStringList stored = PavrikSettings().configNetworkDrives();
    for (const QString &json : stored) {
        if (json.isEmpty())
            continue;
        QSharedPointer<NetworkDrive> drive(new NetworkDrive(_storage, json));
        const QString reason = drive->refusal();
        if (!reason.isEmpty()) {
            warn(QStringLiteral("Stored network drive skipped: %1.").arg(reason));
            continue;
        }
        insert(drive);
    }
    emit stateChanged();
}

void NetworkDriveHandler::save() const
{
    QStringList stored;
    for (const QSharedPointer<NetworkDrive> &drive : _drives)
        stored << drive->toJson();
    _settings.set(&PavrikSettings::setConfigNetworkDrives, stored);
}

void NetworkDriveHandler::insert(const QSharedPointer<NetworkDrive> &drive)
{
    // A name already in the hash is replaced. The old drive may live on with another holder, so
    // its signals are cut first; cutting before connecting also leaves one connection, not two, if
    // the same drive is inserted again.
    if (const QSharedPointer<NetworkDrive> replaced = _drives.value(drive->name()))
        replaced->disconnect(this);
    connect(drive.data(), &NetworkDrive::mounted, this, &NetworkDriveHandler::stateChanged);
    connect(drive.data(), &NetworkDrive::unmounted, this, &NetworkDriveHandler::stateChanged);
    _drives.insert(drive->name(), drive);
}

QSharedPointer<NetworkDrive> NetworkDriveHandler::addNetworkDrive(const QString &name, const QString &user,
                                                                  const QString &password, const QString &domain,
                                                                  const QString &ip, const QString &path)
{
    NetworkDrive::DriveData data;
    data.name = name;
    data.ip = ip;
    data.path = path;
    data.domain = domain;
    data.user = user;
    QString reason = NetworkDrive::refusalReason(data);
    // The credentials file of mount.cifs holds one value a line.
    if (reason.isEmpty())
        reason = NetworkDrive::passwordRefusal(password);
    // Unlocking comes last, so a drive refused for its values does not ask for the storage.
    // Without a storage this check is left out.
    if (reason.isEmpty() && _storage && !_storage->unlock())
        reason = QStringLiteral("the secure storage is locked");
    if (!reason.isEmpty()) {
        warn(QStringLiteral("Network drive not added: %1.").arg(reason));
        return {};
    }

    QSharedPointer<NetworkDrive> drive(new NetworkDrive(_storage, name, ip, path, domain, user, password));
    insert(drive);
    save();
    // Announced before mounting: the model then has its row and its connections to the drive by
    // the time mounted can be emitted.
    emit networkDriveAdded(name);
    drive->mount();
    return drive;
}

bool NetworkDriveHandler::removeNetworkDrive(const QString &name)
{
    if (name.isEmpty() || (_storage && !_storage->unlock()) || !_drives.contains(name))
        return false;
    // The local pointer keeps the drive alive once it has left the hash. The signals are cut after
    // unmount(), so an unmounted emitted during that call still becomes stateChanged, with the
    // drive already gone from networkDrives().
    const QSharedPointer<NetworkDrive> drive = _drives.take(name);
    drive->remove();
    drive->unmount();
    drive->disconnect(this);
    emit networkDriveRemoved(name);
    save();
    return true;
}

void NetworkDriveHandler::mountAllNetworkDrives()
{
    int notMounted = 0;
    const QList<QSharedPointer<NetworkDrive>> drives = _drives.values();
    for (const QSharedPointer<NetworkDrive> &drive : drives) {
        if (drive->isMounted())
            continue;
        ++notMounted;
        drive->mount();
    }
    // notMounted counts the drives found unmounted before this round's attempts, so the timer
    // starts even if they mount at once, and the next tick that finds nothing left stops it. A
    // running timer keeps its count: five ticks call this method again, the sixth ends the timer.
    if (notMounted > 0 && _retryTimerId < 0) {
        _retryAttemptsLeft = RetryAttempts;
        _retryTimerId = startTimer(_retryIntervalMs, Qt::CoarseTimer);
    } else if (notMounted == 0) {
        stopRetrying();
    }
}

void NetworkDriveHandler::unmountAllNetworkDrives()
{
    const QList<QSharedPointer<NetworkDrive>> drives = _drives.values();
    for (const QSharedPointer<NetworkDrive> &drive : drives)
        drive->unmount();
    stopRetrying();
}

void NetworkDriveHandler::stopRetrying()
{
    if (_retryTimerId < 0)
        return;
    killTimer(_retryTimerId);
    _retryTimerId = -1;
    _retryAttemptsLeft = 0;
}

void NetworkDriveHandler::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != _retryTimerId) {
        event->ignore();
        return;
    }
    event->accept();
    if (_retryAttemptsLeft > 0) {
        --_retryAttemptsLeft;
        mountAllNetworkDrives();
    } else {
        killTimer(_retryTimerId);
        _retryTimerId = -1;
    }
}

void NetworkDriveHandler::factoryReset()
{
    // The names are copied because removeNetworkDrive() changes the hash. It refuses while the
    // storage stays locked; clear() and save() below then drop what is left.
    const QStringList names = _drives.keys();
    for (const QString &name : names)
        removeNetworkDrive(name);
    _drives.clear();
    save();
    emit reset();
}

QVector<QSharedPointer<NetworkDrive>> NetworkDriveHandler::networkDrives() const
{
    QVector<QSharedPointer<NetworkDrive>> sorted;
    sorted.reserve(_drives.size());
    for (const QSharedPointer<NetworkDrive> &drive : _drives)
        sorted << drive;
    std::sort(sorted.begin(), sorted.end(),
              [](const QSharedPointer<NetworkDrive> &a, const QSharedPointer<NetworkDrive> &b) {
                  // Null pointers sort behind the drives and count as equal among themselves,
                  // which keeps the strict order std::sort needs.
                  if (!a || !b)
                      return bool(a) && !b;
                  return a->name().localeAwareCompare(b->name()) < 0;
              });
    return sorted;
}

QSharedPointer<NetworkDrive> NetworkDriveHandler::networkDrive(const QString &name) const
{
    return _drives.value(name);
}
