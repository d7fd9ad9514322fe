#include "core/linkfreefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace utils {

namespace {

#ifdef Q_OS_UNIX
// A folder that may be searched but not read is still entered.
#ifdef O_PATH
constexpr int SearchOnly = O_PATH;
#else
constexpr int SearchOnly = O_RDONLY;
#endif

bool isFolder(int handle)
{
    struct stat status;
    return ::fstat(handle, &status) == 0 && S_ISDIR(status.st_mode);
}

bool isLink(int folder, const QByteArray &name)
{
    struct stat status;
    return ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
}
#endif

} // namespace

LinkFreeFolder::LinkFreeFolder(const QString &path)
    : _path(QDir::cleanPath(QFileInfo(path).absoluteFilePath()))
{
    if (path.isEmpty())
        return;
#ifdef Q_OS_UNIX
    const QStringList names = _path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    int current = ::open("/", (names.isEmpty() ? O_RDONLY : SearchOnly) | O_DIRECTORY | O_CLOEXEC);
    _readable = names.isEmpty();
    for (int i = 0; current >= 0 && i < names.size(); ++i) {
        const QByteArray name = QFile::encodeName(names.at(i));
        const bool last = i == names.size() - 1;
        // The last folder is opened for reading where it may be read, so
        // that it can be listed and synced.
        int next = last ? ::openat(current, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1;
        _readable = next >= 0;
        if (next < 0)
            next = ::openat(current, name.constData(), SearchOnly | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // O_NOFOLLOW refuses a link at the name; the check of what was
        // opened catches a descriptor of the link itself, which O_PATH can give.
        if (next < 0 || !isFolder(next)) {
            if (utils::isLink(current, name))
                _state = State::LinkInPath;
            if (next >= 0)
                ::close(next);
            ::close(current);
            _readable = false;
            return;
        }
        ::close(current);
        current = next;
    }
    if (current < 0)
        return;
    _handle = current;
    _state = State::Open;
#else
    // Each folder from the drive down, checked before it is entered; without
    // a handle the check is all there is.
    for (int end = _path.indexOf(QLatin1Char('/'), 1); ; end = _path.indexOf(QLatin1Char('/'), end + 1)) {
        const QFileInfo folder(end < 0 ? _path : _path.left(end));
        if (folder.isSymLink()) {
            _state = State::LinkInPath;
            return;
        }
        if (!folder.isDir())
            return;
        if (end < 0)
            break;
    }
    _state = State::Open;
#endif
}

LinkFreeFolder::~LinkFreeFolder()
{
#ifdef Q_OS_UNIX
    if (_handle >= 0)
        ::close(_handle);
#endif
}

QString LinkFreeFolder::makeFolder(const QString &prefix) const
{
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    if (!isOpen())
        return QString();
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = prefix;
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)]);
#ifdef Q_OS_UNIX
        if (::mkdirat(_handle, QFile::encodeName(name).constData(), 0700) == 0)
            return name;
        if (errno != EEXIST)
            return QString();
#else
        if (QFileInfo::exists(_path + QLatin1Char('/') + name))
            continue;
        if (!QDir(_path).mkdir(name))
            return QString();
        QFile::setPermissions(_path + QLatin1Char('/') + name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return name;
#endif
    }
    return QString();
}

bool LinkFreeFolder::moveHere(const LinkFreeFolder &from, const QString &name, const QString &newName) const
{
    if (!isOpen() || !from.isOpen())
        return false;
#ifdef Q_OS_UNIX
    if (::renameat(from._handle, QFile::encodeName(name).constData(), _handle, QFile::encodeName(newName).constData())
        != 0)
        return false;
    if (_readable)
        (void)::fsync(_handle);
    return true;
#else
    const QString target = _path + QLatin1Char('/') + newName;
    // Windows renames nothing over an existing name.
    return (!QFileInfo::exists(target) || QFile::remove(target))
           && QFile::rename(from._path + QLatin1Char('/') + name, target);
#endif
}

bool LinkFreeFolder::isLink(const QString &name) const
{
#ifdef Q_OS_UNIX
    return isOpen() && utils::isLink(_handle, QFile::encodeName(name));
#else
    return QFileInfo(_path + QLatin1Char('/') + name).isSymLink();
#endif
}

} // namespace utils
