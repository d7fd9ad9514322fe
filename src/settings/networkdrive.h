#pragma once

#include <QFuture>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class SecureStorage;

template<typename T>
class QFutureWatcher;

/**
 * One CIFS share of a file server, mounted under the mount folder plus the
 * drive's name so that the file explorer browses it like a local volume.
 *
 * The record travels as one compact JSON text; the drive's password lives
 * only in the secure storage, under "networkdrive#" + name. Mounting and
 * unmounting run `sudo -S` with mkdir, mount, umount and rmdir as argument
 * lists on the global thread pool, so no operator value ever reaches a
 * shell. The system password goes to sudo's standard input; user, password
 * and domain reach mount.cifs in a credentials file only the program's user
 * may read, in a folder of the program's own in the system's temporary
 * folder, removed right after the mount; one that a kill during the mount
 * left goes at the next mount or start. None of them may hold a control
 * character, as each is one line of that file. No password is ever logged.
 *
 * One task per drive at a time: a mount or unmount asked for while the
 * other runs starts nothing. All public operations belong to the GUI thread.
 */
class NetworkDrive : public QObject
{
    Q_OBJECT

public:
    struct DriveData
    {
        DriveData();
        DriveData(const DriveData &other);
        ~DriveData();

        QString mountPointBase;
        QString name;
        QString ip;
        QString path;
        QString domain;
        QString user;
        bool hasPassword = false;
        bool mounted = false;
    };

    static const QString c_name;
    static const QString c_ip;
    static const QString c_path;
    static const QString c_domain;
    static const QString c_user;
    static const QString c_hasPassword;
    static const QString c_drive;
    static const QString c_defaultMountPoint;

    static constexpr int MountTimeLimitMs = 30000;
    static constexpr int FolderTimeLimitMs = 10000;

    NetworkDrive(QSharedPointer<SecureStorage> storage, const QString &name, const QString &ip, const QString &path,
                 const QString &domain, const QString &user, const QString &password, QObject *parent = nullptr);
    NetworkDrive(QSharedPointer<SecureStorage> storage, const QString &json, QObject *parent = nullptr);
    ~NetworkDrive() override;

    bool isValid() const;
    QString toJson() const;
    bool isMounted() const { return _data.mounted; }
    QString name() const { return _data.name; }
    QString ip() const { return _data.ip; }
    QString path() const { return _data.path; }
    QString domain() const { return _data.domain; }
    QString user() const { return _data.user; }
    bool hasPasswordSet() const { return _data.hasPassword; }
    // The folder the share is mounted on.
    QString folder() const { return _data.mountPointBase + _data.name; }

    bool mount();
    bool unmount();
    bool remove();

    // Why a drive with these values may not be configured or mounted, in
    // plain English; empty when it may. The name must be one folder name;
    // user and domain go into the credentials file and may hold neither
    // ',', '=' nor control characters; server address and share path hold
    // no control character either.
    static QString refusalReason(const DriveData &data);
    QString refusal() const;
    // Why the password may not go into the credentials file (a line break or
    // another control character); empty when it may.
    static QString passwordRefusal(const QString &password);

    // Removes the credentials folders that mounts cut short by a kill left,
    // with a password in them; the program's own only, of this user and
    // held by no mount under way.
    static void removeLeftCredentialFolders();

    // The kernel's table of mounted file systems, /proc/self/mounts; tests
    // give a file of their own before any drive works.
    static void setMountTableFile(const QString &path);

signals:
    void mounted();
    void unmounted();

private slots:
    void onMounted(bool success);
    void onUnmounted(bool success);

private:
    enum class Task { None, Mount, Unmount };

    void startTask(Task task, QFuture<bool> future);
    void refreshSudoPassword();

    static bool doMount(const DriveData &data, const QString &password, const QString &sudoPassword);
    static bool doUnmount(const DriveData &data, const QString &sudoPassword);
    static bool checkIsMounted(const DriveData &data);
    static bool executePrivileged(const QStringList &command, const QString &sudoPassword, int timeLimitMs);
    static void removeFolder(const QString &folder, const QString &sudoPassword);

    QSharedPointer<SecureStorage> _storage;
    DriveData _data;
    QString _sudoPassword;
    Task _task = Task::None;
    QFutureWatcher<bool> *_watcher = nullptr;
};
