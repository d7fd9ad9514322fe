#include "core/privatefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>

#ifndef Q_OS_UNIX
#include <QDirIterator>
#include <QTemporaryDir>
#endif

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace utils {

namespace {

#ifdef Q_OS_UNIX

// A folder is emptied through descriptors of the folders above it, held open
// down to this depth; a tree that reaches deeper is taken apart from the top
// instead, so that no tree exhausts the process's descriptors.
constexpr int MaxOpenDepth = 64;

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The names in the folder open at fd, without "." and "..", as the file
// system holds them.
bool entryNames(int fd, QList<QByteArray> &names)
{
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return false;
    DIR *dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return false;
    }
    // The copy shares its position with fd, which may have been read before.
    ::rewinddir(dir);
    errno = 0;
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append(QByteArray(entry->d_name));
        errno = 0;
    }
    const bool complete = errno == 0;
    ::closedir(dir);
    return complete;
}

bool sameEntry(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

struct Emptying
{
    int rootFd;
    // Folders moved up to the top, still to be emptied.
    QList<QByteArray> deferred;
    int moved = 0;
};

// A name at the top that nothing has yet.
QByteArray freeTopName(Emptying &emptying)
{
    for (;;) {
        const QByteArray name = ".deep-" + QByteArray::number(emptying.moved++);
        struct stat status;
        if (::fstatat(emptying.rootFd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT)
            return name;
    }
}

bool removeBelow(int fd, int depth, Emptying &emptying)
{
    QList<QByteArray> names;
    bool removed = entryNames(fd, names);
    for (const QByteArray &name : qAsConst(names)) {
        struct stat status;
        if (::fstatat(fd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            removed = removed && errno == ENOENT;
            continue;
        }
        if (!S_ISDIR(status.st_mode)) {
            // Links, files and anything else go themselves.
            if (::unlinkat(fd, name.constData(), 0) != 0 && errno != ENOENT)
                removed = false;
            continue;
        }
        // A folder that was unpacked without write permission for its owner
        // cannot be emptied as it is.
        if ((status.st_mode & S_IRWXU) != S_IRWXU)
            (void)::fchmodat(fd, name.constData(), S_IRWXU, 0);
        if (depth >= MaxOpenDepth) {
            const QByteArray top = freeTopName(emptying);
            if (::renameat(fd, name.constData(), emptying.rootFd, top.constData()) == 0)
                emptying.deferred.append(top);
            else
                removed = false;
            continue;
        }
        const int sub = ::openat(fd, name.constData(), FolderFlags);
        if (sub < 0) {
            removed = false;
            continue;
        }
        removed = removeBelow(sub, depth + 1, emptying) && removed;
        ::close(sub);
        if (::unlinkat(fd, name.constData(), AT_REMOVEDIR) != 0)
            removed = false;
    }
    return removed;
}

// Removes everything inside the folder open at fd; the folder itself stays.
bool removeContents(int fd)
{
    Emptying emptying{fd, {}, 0};
    bool removed = removeBelow(fd, 1, emptying);
    while (!emptying.deferred.isEmpty()) {
        const QByteArray name = emptying.deferred.takeLast();
        const int sub = ::openat(fd, name.constData(), FolderFlags);
        if (sub < 0) {
            removed = false;
            continue;
        }
        removed = removeBelow(sub, 2, emptying) && removed;
        ::close(sub);
        if (::unlinkat(fd, name.constData(), AT_REMOVEDIR) != 0)
            removed = false;
    }
    return removed;
}

// One descriptor at a time, whatever the depth: the names of a folder are
// read and it is closed before its subfolders are measured. Only unzip
// writes where this measures, and it makes its links last, so no folder on
// the way is a link while it writes.
qint64 bytesAt(const QByteArray &path)
{
    struct stat status;
    if (::lstat(path.constData(), &status) != 0)
        return errno == ENOENT ? 0 : -1;
    if (S_ISREG(status.st_mode))
        return status.st_size;
    if (!S_ISDIR(status.st_mode))
        return 0;
    const int fd = ::open(path.constData(), FolderFlags);
    if (fd < 0)
        return errno == ENOENT ? 0 : -1;
    QList<QByteArray> names;
    const bool listed = entryNames(fd, names);
    ::close(fd);
    if (!listed)
        return -1;
    qint64 bytes = 0;
    for (const QByteArray &name : qAsConst(names)) {
        const qint64 below = bytesAt(path + '/' + name);
        if (below < 0)
            return -1;
        bytes += below;
    }
    return bytes;
}

// A placeBeside() cut short between its two renames left the old folder in
// the private folder open at fd as PreviousName and the new one under its
// own name, and nothing of that name beside: the new one goes out.
void finishPlacing(int parentFd, int fd)
{
    const QByteArray previous(PrivateFolder::PreviousName);
    QList<QByteArray> names;
    if (!entryNames(fd, names) || names.size() != 2 || !names.contains(previous))
        return;
    const QByteArray name = names.at(0) == previous ? names.at(1) : names.at(0);
    struct stat status;
    if (::fstatat(fd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(status.st_mode))
        return;
    if (::fstatat(parentFd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
        return;
    (void)::renameat(fd, name.constData(), parentFd, name.constData());
}

#endif

} // namespace

PrivateFolder::PrivateFolder(const QString &path, Naming naming)
    : _path(path)
{
#ifdef Q_OS_UNIX
    QByteArray name = QFile::encodeName(path);
    if (naming == Naming::Unique) {
        if (!name.endsWith("XXXXXX") || !::mkdtemp(name.data())) {
            _error = Error::Failed;
            _errorString = qt_error_string(errno);
            return;
        }
        _path = QFile::decodeName(name);
    } else if (::mkdir(name.constData(), S_IRWXU) != 0) {
        // A link under the name, even one that leads nowhere, counts as there.
        _error = errno == EEXIST ? Error::AlreadyExists : Error::Failed;
        _errorString = qt_error_string(errno);
        return;
    }
    auto fail = [this](const char *why) {
        _error = Error::Failed;
        _errorString = QString::fromLatin1(why);
    };
    const int fd = ::open(name.constData(), FolderFlags);
    if (fd < 0) {
        fail("the folder made was taken away");
        return;
    }
    // The umask may have taken the owner's rights; nobody else gets any. A
    // stick's FAT keeps no modes and refuses the change.
    (void)::fchmod(fd, S_IRWXU);
    struct stat opened;
    struct stat named;
    // A folder whose lock someone else holds is being removed as abandoned.
    // A file system without such locks (a network folder may be one) holds
    // nothing, and the folders taken for abandoned lie beside the program.
    if (::fstat(fd, &opened) != 0 || !S_ISDIR(opened.st_mode)
        || (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        || ::lstat(name.constData(), &named) != 0 || !sameEntry(opened, named)) {
        ::close(fd);
        fail("the folder made was taken away");
        return;
    }
    _fd = fd;
#else
    if (naming == Naming::Unique) {
        QTemporaryDir made(path);
        if (!made.isValid()) {
            _error = Error::Failed;
            _errorString = made.errorString();
            return;
        }
        made.setAutoRemove(false);
        _path = made.path();
    } else if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        _error = Error::AlreadyExists;
        return;
    } else if (!QDir().mkdir(path)) {
        _error = Error::Failed;
        return;
    }
    _fd = 0;
#endif
}

PrivateFolder::~PrivateFolder()
{
    if (!_keep)
        remove();
#ifdef Q_OS_UNIX
    if (_fd >= 0)
        ::close(_fd);
#endif
}

QString PrivateFolder::filePath(const QString &name) const
{
    return _path + QLatin1Char('/') + name;
}

bool PrivateFolder::remove()
{
    if (_fd < 0)
        return true;
    if (_keep)
        return false;
#ifdef Q_OS_UNIX
    bool removed = removeContents(_fd);
    // Only the folder that was made goes, not whatever took its name.
    const QByteArray name = QFile::encodeName(_path);
    struct stat opened;
    struct stat named;
    if (::fstat(_fd, &opened) == 0 && ::lstat(name.constData(), &named) == 0 && sameEntry(opened, named))
        removed = ::rmdir(name.constData()) == 0 && removed;
    else
        removed = false;
    ::close(_fd);
    _fd = -1;
    return removed;
#else
    _fd = -1;
    return QDir(_path).removeRecursively();
#endif
}

bool PrivateFolder::placeBeside(const QString &name)
{
    if (_fd < 0 || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name == QLatin1String(PreviousName))
        return false;
#ifdef Q_OS_UNIX
    const QByteArray entry = QFile::encodeName(name);
    const int parentFd =
        ::open(QFile::encodeName(QFileInfo(_path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0)
        return false;
    bool placed = false;
    struct stat beside;
    if (::fstatat(parentFd, entry.constData(), &beside, AT_SYMLINK_NOFOLLOW) != 0) {
        placed = errno == ENOENT && ::renameat(_fd, entry.constData(), parentFd, entry.constData()) == 0;
    } else if (S_ISDIR(beside.st_mode)) {
        bool swapsNames = false;
#ifdef RENAME_EXCHANGE
        placed = ::renameat2(_fd, entry.constData(), parentFd, entry.constData(), RENAME_EXCHANGE) == 0;
        // A stick's FAT and network folders swap no names.
        swapsNames = placed || (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP);
#endif
        if (!swapsNames && ::renameat(parentFd, entry.constData(), _fd, PreviousName) == 0) {
            placed = ::renameat(_fd, entry.constData(), parentFd, entry.constData()) == 0;
            // Where not even the old folder can go back, both stay in here
            // for removeAbandoned() to put the new one out.
            if (!placed && ::renameat(_fd, PreviousName, parentFd, entry.constData()) != 0)
                _keep = true;
        }
    }
    ::close(parentFd);
    return placed;
#else
    const QString target = QFileInfo(_path).absoluteDir().filePath(name);
    const QFileInfo info(target);
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        return false;
    if (!info.exists())
        return QDir().rename(filePath(name), target);
    if (!QDir().rename(target, filePath(QLatin1String(PreviousName))))
        return false;
    if (QDir().rename(filePath(name), target))
        return true;
    if (!QDir().rename(filePath(QLatin1String(PreviousName)), target))
        _keep = true;
    return false;
#endif
}

bool PrivateFolder::removeTree(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    if (::lstat(name.constData(), &status) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(status.st_mode))
        return ::unlink(name.constData()) == 0;
    if ((status.st_mode & S_IRWXU) != S_IRWXU)
        (void)::chmod(name.constData(), status.st_mode | S_IRWXU);
    const int fd = ::open(name.constData(), FolderFlags);
    if (fd < 0)
        return false;
    const bool removed = removeContents(fd);
    ::close(fd);
    return ::rmdir(name.constData()) == 0 && removed;
#else
    const QFileInfo info(path);
    if (info.isSymLink() || info.isFile())
        return QFile::remove(path);
    return QDir(path).removeRecursively();
#endif
}

qint64 PrivateFolder::fileBytes(const QString &path)
{
#ifdef Q_OS_UNIX
    return bytesAt(QFile::encodeName(path));
#else
    qint64 bytes = 0;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return bytes;
#endif
}

QStringList PrivateFolder::removeAbandoned(const QString &parent, const QRegularExpression &names, Abandoned what)
{
    QStringList removed;
#ifdef Q_OS_UNIX
    const int parentFd = ::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0)
        return removed;
    QList<QByteArray> entries;
    (void)entryNames(parentFd, entries);
    for (const QByteArray &entry : qAsConst(entries)) {
        const QString name = QString::fromUtf8(entry);
        if (name.toUtf8() != entry || !names.match(name).hasMatch())
            continue;
        struct stat named;
        if (::fstatat(parentFd, entry.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(named.st_mode)
            || named.st_uid != ::geteuid() || (named.st_mode & (S_IRWXG | S_IRWXO)) != 0)
            continue;
        const int fd = ::openat(parentFd, entry.constData(), FolderFlags);
        if (fd < 0)
            continue;
        struct stat opened;
        // A living holder keeps its lock until it has removed the folder.
        if (::fstat(fd, &opened) != 0 || !sameEntry(opened, named) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        if (what == Abandoned::FinishPlacing)
            finishPlacing(parentFd, fd);
        if (removeContents(fd) && ::unlinkat(parentFd, entry.constData(), AT_REMOVEDIR) == 0)
            removed.append(name);
        ::close(fd);
    }
    ::close(parentFd);
#else
    // Without a lock to tell a living holder, nothing is taken for abandoned.
    Q_UNUSED(parent)
    Q_UNUSED(names)
    Q_UNUSED(what)
#endif
    return removed;
}

} // namespace utils
