#include "settings/networkdrive.h"

#include "core/controlcharacters.h"
#include "core/logfilelogger.h"
#include "core/pavriksettings.h"
#include "core/privatefolder.h"
#include "core/securestorage.h"
#include "settings/programcommand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QtConcurrent>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include <memory>

namespace {

using utils::hasControlCharacter;

const QString Sudo = QStringLiteral("sudo");

void log(const QString &message, logging::LogLevel::LEVEL level)
{
    logging::LogfileLogger::log(message, level, true);
}

QMutex &mountTableMutex()
{
    static QMutex mutex;
    return mutex;
}

QString &mountTableFile()
{
    static QString file = QStringLiteral("/proc/self/mounts");
    return file;
}

// The mount folder from the settings, ending in "/". A relative folder, or
// one that climbs with "..", would put the privileged mkdir and mount
// somewhere nobody chose; the default stands in for it.
QString configuredMountPointBase()
{
    QString base = PavrikSettings().configNetworkMountPoint();
    if (hasControlCharacter(base)) {
        log(QStringLiteral("Network drive mount folder '%1' holds a control character; '%2' is used instead.")
                .arg(base, NetworkDrive::c_defaultMountPoint),
            logging::LogLevel::WARNING);
        base = NetworkDrive::c_defaultMountPoint;
    } else if (!base.startsWith(QLatin1Char('/')) || base.split(QLatin1Char('/')).contains(QStringLiteral(".."))) {
        log(QStringLiteral("Network drive mount folder '%1' is not an absolute path without '..'; "
                           "'%2' is used instead.")
                .arg(base, NetworkDrive::c_defaultMountPoint),
            logging::LogLevel::WARNING);
        base = NetworkDrive::c_defaultMountPoint;
    }
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

// A field of the mount table, where the kernel writes blank, tab, line break
// and backslash as "\" and three octal digits.
QString unescapedMountField(const QByteArray &field)
{
    QByteArray text;
    for (int i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                text += char(code);
                i += 3;
                continue;
            }
        }
        text += field.at(i);
    }
    return QString::fromUtf8(text);
}

// The folders of the credentials files, known as the program's own by their
// name: a kill during a mount leaves one with the password in it in the
// system's temporary folder, for the next mount or start to remove.
const QString CredentialsFolderPrefix = QStringLiteral("pavrik-credentials-");

// A folder removed as abandoned while a mount had just made its own but did
// not hold it yet would fail that mount: within the program, removal and
// making take turns.
QMutex &credentialsFolderMutex()
{
    static QMutex mutex;
    return mutex;
}

void removeAbandonedCredentialFolders()
{
    static const QRegularExpression names(QLatin1Char('^') + CredentialsFolderPrefix + QStringLiteral("[A-Za-z0-9]{6}$"));
    const QString parent = QDir::tempPath();
    for (const QString &name : utils::PrivateFolder::removeAbandoned(parent, names))
        log(QStringLiteral("Removed the network drive credentials folder %1 that a mount cut short left behind.")
                .arg(parent + QLatin1Char('/') + name),
            logging::LogLevel::INFO);
}

// The mount.cifs options; the credentials file stands in for user,
// password and domain, so none of them reaches an argument.
QString mountOptions(const QString &credentialsFile)
{
    QStringList options{QStringLiteral("rw"), QStringLiteral("noexec"), QStringLiteral("nosuid"),
                        QStringLiteral("nodev"), QStringLiteral("iocharset=utf8")};
#ifdef Q_OS_UNIX
    options << QStringLiteral("uid=%1").arg(::getuid()) << QStringLiteral("gid=%1").arg(::getgid());
#endif
    options << QStringLiteral("file_mode=0640") << QStringLiteral("dir_mode=0750");
    if (!credentialsFile.isEmpty())
        options << QStringLiteral("credentials=") + credentialsFile;
    return options.join(QLatin1Char(','));
}

// Writes the credentials file of mount.cifs into the folder, which only the
// program's user may enter, and makes the file readable by that user alone.
bool writeCredentials(const QString &file, const NetworkDrive::DriveData &data, const QString &password)
{
    // mount.cifs reads one "key=value" a line: a line break in any value
    // would add a line of its own choosing. Nothing is written then.
    if (hasControlCharacter(data.user) || hasControlCharacter(password) || hasControlCharacter(data.domain))
        return false;
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly) || !out.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return false;
    QByteArray content;
    if (!data.user.isEmpty())
        content += "username=" + data.user.toUtf8() + '\n';
    if (!password.isEmpty())
        content += "password=" + password.toUtf8() + '\n';
    if (!data.domain.isEmpty())
        content += "domain=" + data.domain.toUtf8() + '\n';
    return out.write(content) == content.size() && out.flush();
}

} // namespace

NetworkDrive::DriveData::DriveData() = default;
NetworkDrive::DriveData::DriveData(const DriveData &other) = default;
NetworkDrive::DriveData::~DriveData() = default;

const QString NetworkDrive::c_name = QStringLiteral("name");
const QString NetworkDrive::c_ip = QStringLiteral("ip");
const QString NetworkDrive::c_path = QStringLiteral("path");
const QString NetworkDrive::c_domain = QStringLiteral("domain");
const QString NetworkDrive::c_user = QStringLiteral("user");
// One "s": the stored drive lists of every panel spell it so.
const QString NetworkDrive::c_hasPassword = QStringLiteral("hasPasword");
const QString NetworkDrive::c_drive = QStringLiteral("networkdrive#");
const QString NetworkDrive::c_defaultMountPoint = QStringLiteral("/mnt/networkdrives");

NetworkDrive::NetworkDrive(QSharedPointer<SecureStorage> storage, const QString &name, const QString &ip,
                           const QString &path, const QString &domain, const QString &user, const QString &password,
                           QObject *parent)
    : QObject(parent)
    , _storage(std::move(storage))
{
    refreshSudoPassword();
    _data.name = name;
    _data.ip = ip;
    _data.path = path;
    _data.domain = domain;
    _data.user = user;
    _data.hasPassword = !password.isEmpty();
    _data.mountPointBase = configuredMountPointBase();
    if (_storage && !password.isEmpty())
        (void)_storage->setValue(c_drive + name, password);
}

NetworkDrive::NetworkDrive(QSharedPointer<SecureStorage> storage, const QString &json, QObject *parent)
    : QObject(parent)
    , _storage(std::move(storage))
{
    _data.mountPointBase = configuredMountPointBase();
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isObject())
        return;
    const QJsonObject object = document.object();
    _data.name = object.value(c_name).toString();
    _data.ip = object.value(c_ip).toString();
    _data.path = object.value(c_path).toString();
    _data.domain = object.value(c_domain).toString();
    _data.user = object.value(c_user).toString();
    _data.hasPassword = object.value(c_hasPassword).toBool();
}

NetworkDrive::~NetworkDrive()
{
    bool stillMounted = _data.mounted;
    if (_watcher) {
        // Waiting keeps a mount that ends after its drive from staying behind
        // with nobody to unmount it, and an unmount under way from running twice.
        QFuture<bool> future = _watcher->future();
        future.waitForFinished();
        const bool success = future.result();
        if (_task == Task::Unmount) {
            log((success ? QStringLiteral("Unmounting network drive '%1' exited normally.")
                         : QStringLiteral("Unmounting network drive '%1' failed."))
                    .arg(_data.name),
                logging::LogLevel::INFO);
            return;
        }
        stillMounted = success;
    }
    if (stillMounted && !doUnmount(_data, _sudoPassword))
        log(QStringLiteral("Unmounting network drive '%1' failed.").arg(_data.name), logging::LogLevel::INFO);
}

bool NetworkDrive::isValid() const
{
    return !_data.name.isEmpty() && !_data.ip.isEmpty() && !_data.path.isEmpty();
}

QString NetworkDrive::toJson() const
{
    if (!isValid())
        return QString();
    const QJsonObject object{{c_name, _data.name},     {c_ip, _data.ip},     {c_path, _data.path},
                             {c_domain, _data.domain}, {c_user, _data.user}, {c_hasPassword, _data.hasPassword}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString NetworkDrive::refusalReason(const DriveData &data)
{
    if (data.name.isEmpty() || data.ip.isEmpty() || data.path.isEmpty())
        return QStringLiteral("name, server address or share path missing");
    if (hasControlCharacter(data.ip) || hasControlCharacter(data.path))
        return QStringLiteral("server address or share path holds a control character");
    if (data.name == QLatin1String(".") || data.name == QLatin1String("..") || data.name.contains(QLatin1Char('/'))
        || data.name.contains(QLatin1Char('\\')) || hasControlCharacter(data.name))
        return QStringLiteral("the name is no folder name");
    for (const QString &login : {data.user, data.domain}) {
        if (login.contains(QLatin1Char(',')) || login.contains(QLatin1Char('=')) || hasControlCharacter(login))
            return QStringLiteral("user or domain holds ',', '=' or a control character");
    }
    return QString();
}

QString NetworkDrive::refusal() const
{
    return refusalReason(_data);
}

QString NetworkDrive::passwordRefusal(const QString &password)
{
    if (password.contains(QLatin1Char('\n')) || password.contains(QLatin1Char('\r')))
        return QStringLiteral("the password holds a line break");
    if (hasControlCharacter(password))
        return QStringLiteral("the password holds a control character");
    return QString();
}

void NetworkDrive::setMountTableFile(const QString &path)
{
    QMutexLocker locker(&mountTableMutex());
    mountTableFile() = path;
}

bool NetworkDrive::mount()
{
    if (_data.mounted)
        return true;
    if (_task != Task::None)
        return _task == Task::Mount;
    const QString reason = refusal();
    if (!reason.isEmpty()) {
        log(QStringLiteral("Mounting network drive refused: %1.").arg(reason), logging::LogLevel::WARNING);
        return false;
    }
    QString password;
    if (_storage && _data.hasPassword)
        password = _storage->value(c_drive + _data.name);
    if (_data.hasPassword && password.isEmpty())
        return false;
    // A password stored before such passwords were refused is not mounted
    // with; the operator enters it again.
    const QString passwordReason = passwordRefusal(password);
    if (!passwordReason.isEmpty()) {
        log(QStringLiteral("Mounting network drive refused: %1.").arg(passwordReason),
            logging::LogLevel::WARNING);
        return false;
    }
    refreshSudoPassword();
    startTask(Task::Mount, QtConcurrent::run(&NetworkDrive::doMount, _data, password, _sudoPassword));
    return true;
}

bool NetworkDrive::unmount()
{
    if (!_data.mounted)
        return true;
    if (_task != Task::None)
        return _task == Task::Unmount;
    refreshSudoPassword();
    startTask(Task::Unmount, QtConcurrent::run(&NetworkDrive::doUnmount, _data, _sudoPassword));
    return true;
}

bool NetworkDrive::remove()
{
    if (!_storage)
        return true;
    return _storage->setValue(c_drive + _data.name, QString());
}

void NetworkDrive::startTask(Task task, QFuture<bool> future)
{
    _task = task;
    _watcher = new QFutureWatcher<bool>(this);
    connect(_watcher, &QFutureWatcher<bool>::finished, this, [this] {
        const Task finished = _task;
        const bool success = _watcher->result();
        _watcher->deleteLater();
        _watcher = nullptr;
        _task = Task::None;
        if (finished == Task::Mount)
            onMounted(success);
        else
            onUnmounted(success);
    });
    _watcher->setFuture(future);
}

// The system password is read when it is needed, so that drives read from
// the settings before the storage was unlocked get it too.
void NetworkDrive::refreshSudoPassword()
{
    if (_storage)
        _sudoPassword = _storage->valueSudoPassword();
}

void NetworkDrive::onMounted(bool success)
{
    if (success) {
        log(QStringLiteral("Mounting network drive '") + _data.name + QStringLiteral("' exited normally."),
            logging::LogLevel::INFO);
        _data.mounted = true;
        emit mounted();
    } else {
        log(QStringLiteral("Mounting network drive '") + _data.name + QStringLiteral("' failed."),
            logging::LogLevel::WARNING);
        _data.mounted = false;
        emit unmounted();
    }
}

void NetworkDrive::onUnmounted(bool success)
{
    if (success) {
        log(QStringLiteral("Unmounting network drive '%1' exited normally.").arg(_data.name), logging::LogLevel::INFO);
        _data.mounted = false;
        emit unmounted();
    } else {
        log(QStringLiteral("Unmounting network drive '%1' failed.").arg(_data.name), logging::LogLevel::WARNING);
    }
}

bool NetworkDrive::doMount(const DriveData &data, const QString &password, const QString &sudoPassword)
{
    if (checkIsMounted(data))
        return true;
    const QString folder = data.mountPointBase + data.name;
    if (!QFileInfo::exists(folder)
        && !executePrivileged({QStringLiteral("mkdir"), QStringLiteral("--mode=0755"), QStringLiteral("-p"), folder},
                              sudoPassword, FolderTimeLimitMs)) {
        log(QStringLiteral("Creating the mount point directory failed."), logging::LogLevel::WARNING);
        return false;
    }

    // Lives until the mount has read it; its folder goes with it.
    std::unique_ptr<utils::PrivateFolder> credentialsFolder;
    QString credentialsFile;
    {
        QMutexLocker locker(&credentialsFolderMutex());
        removeAbandonedCredentialFolders();
        if (!data.user.isEmpty() || !password.isEmpty() || !data.domain.isEmpty())
            credentialsFolder = std::make_unique<utils::PrivateFolder>(
                QDir::tempPath() + QLatin1Char('/') + CredentialsFolderPrefix + QStringLiteral("XXXXXX"),
                utils::PrivateFolder::Naming::Unique);
    }
    if (credentialsFolder) {
        credentialsFile = credentialsFolder->filePath(QStringLiteral("credentials"));
        if (!credentialsFolder->isValid() || !writeCredentials(credentialsFile, data, password)) {
            log(QStringLiteral("Writing the credentials of network drive '%1' failed.").arg(data.name),
                logging::LogLevel::WARNING);
            return false;
        }
    }
    return executePrivileged({QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("cifs"),
                              QStringLiteral("-o"), mountOptions(credentialsFile),
                              QStringLiteral("//") + data.ip + QLatin1Char('/') + data.path, folder},
                             sudoPassword, MountTimeLimitMs);
}

void NetworkDrive::removeLeftCredentialFolders()
{
    QMutexLocker locker(&credentialsFolderMutex());
    removeAbandonedCredentialFolders();
}

bool NetworkDrive::doUnmount(const DriveData &data, const QString &sudoPassword)
{
    const QString folder = data.mountPointBase + data.name;
    if (checkIsMounted(data)) {
        if (!executePrivileged({QStringLiteral("umount"), folder + QLatin1Char('/')}, sudoPassword, MountTimeLimitMs))
            return false;
    }
    removeFolder(folder, sudoPassword);
    return true;
}

// rmdir removes only an empty folder: nothing below a share still mounted,
// or files left in the folder, can go with it.
void NetworkDrive::removeFolder(const QString &folder, const QString &sudoPassword)
{
    if (QFileInfo(folder).isDir())
        executePrivileged({QStringLiteral("rmdir"), folder}, sudoPassword, FolderTimeLimitMs);
}

// Whether the drive's folder itself is a mount point; a drive named A is not
// mounted because the folder of AB is.
bool NetworkDrive::checkIsMounted(const DriveData &data)
{
    QString tablePath;
    {
        QMutexLocker locker(&mountTableMutex());
        tablePath = mountTableFile();
    }
    QFile table(tablePath);
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QString folder = QDir::cleanPath(data.mountPointBase + data.name);
    const QList<QByteArray> lines = table.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() > 1 && unescapedMountField(fields.at(1)) == folder)
            return true;
    }
    return false;
}

bool NetworkDrive::executePrivileged(const QStringList &command, const QString &sudoPassword, int timeLimitMs)
{
    // sudo reads the password's first line; what follows a line break would
    // be left for the command to read.
    if (hasControlCharacter(sudoPassword)) {
        log(QStringLiteral("The system password holds a control character; '%1' was not run.").arg(command.value(0)),
            logging::LogLevel::WARNING);
        return false;
    }
    return ProgramCommand::run(Sudo, QStringList{QStringLiteral("-S")} + command, timeLimitMs,
                               sudoPassword.toUtf8() + '\n')
        .succeeded();
}
