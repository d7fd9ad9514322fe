#include "core/plainfile.h"

#include "core/linkfreefolder.h"

#include <QByteArrayList>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSet>

#include <atomic>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace utils {

std::unique_ptr<QFile> PlainFile::openForReading(const QString &path, QIODevice::OpenMode mode)
{
    mode |= QIODevice::ReadOnly;
    auto file = std::make_unique<QFile>();
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    // What is no regular file is not even opened: opening a FIFO, also
    // without waiting, lets a writer that waits on it go ahead.
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return nullptr;
    // Without O_NONBLOCK, opening a FIFO that took the file's place meanwhile
    // waits for a writer that may never come; on a regular file the flag
    // changes nothing and is taken off.
    const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return nullptr;
    const int flags = ::fcntl(handle, F_GETFL);
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0
        || ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) != 0 || !file->open(handle, mode, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return nullptr;
    }
#else
    file->setFileName(path);
    if (!QFileInfo(path).isFile() || !file->open(mode))
        return nullptr;
#endif
    return file;
}

namespace {

std::atomic<PlainFile::StepHook> s_stepHook{nullptr};

void reached(PlainFile::WriteStep step)
{
    if (const PlainFile::StepHook hook = s_stepHook.load())
        hook(step);
}

// "." + the file's name + ".pavrik-" + six letters or digits: hidden, named
// after the file, so that one left by a pulled stick tells what it was, and
// marked as the program's own, so that nothing else is taken for one.
const QString TemporaryMark = QStringLiteral(".pavrik-");
constexpr int TemporaryRandomLength = 6;

QString temporaryName(const QString &fileName)
{
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = QLatin1Char('.') + fileName + TemporaryMark;
    for (int i = 0; i < TemporaryRandomLength; ++i)
        name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)]);
    return name;
}

#ifdef Q_OS_UNIX
// The temporary files of the writes running in this program, by folder
// (device and inode) and name: a write into the same folder on another
// thread must not take them for leftovers.
QMutex s_runningMutex;
QSet<QByteArray> s_running;

QByteArray runningKey(const struct stat &folder, const QByteArray &name)
{
    return QByteArray::number(quint64(folder.st_dev)) + ':' + QByteArray::number(quint64(folder.st_ino)) + ':' + name;
}

class RunningTemporary
{
public:
    RunningTemporary(const struct stat &folder, const QByteArray &name)
        : _key(runningKey(folder, name))
    {
    }
    ~RunningTemporary()
    {
        if (_registered) {
            const QMutexLocker lock(&s_runningMutex);
            s_running.remove(_key);
        }
    }
    RunningTemporary(const RunningTemporary &) = delete;
    RunningTemporary &operator=(const RunningTemporary &) = delete;

    // False when another write runs under the same name.
    bool registerName()
    {
        const QMutexLocker lock(&s_runningMutex);
        _registered = !s_running.contains(_key);
        if (_registered)
            s_running.insert(_key);
        return _registered;
    }

private:
    QByteArray _key;
    bool _registered = false;
};

// Removes the leftovers of writes cut short from the folder: regular files
// with a temporary's name that no write of this program is writing.
void removeLeftoversIn(const LinkFreeFolder &folder, const struct stat &folderStatus)
{
    if (!folder.isReadable())
        return;
    const int listed = ::dup(folder.handle());
    if (listed < 0)
        return;
    DIR *entries = ::fdopendir(listed);
    if (!entries) {
        ::close(listed);
        return;
    }
    QByteArrayList leftovers;
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (PlainFile::isTemporaryName(QFile::decodeName(name)))
            leftovers << name;
    }
    ::closedir(entries);
    const QMutexLocker lock(&s_runningMutex);
    for (const QByteArray &name : qAsConst(leftovers)) {
        struct stat status;
        if (s_running.contains(runningKey(folderStatus, name))
            || ::fstatat(folder.handle(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(status.st_mode))
            continue;
        (void)::unlinkat(folder.handle(), name.constData(), 0);
    }
}

bool writeAll(int handle, const QByteArray &content)
{
    const char *data = content.constData();
    qint64 left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(handle, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}
#endif

} // namespace

bool PlainFile::isTemporaryName(const QString &name)
{
    const int mark = name.size() - TemporaryRandomLength - TemporaryMark.size();
    if (!name.startsWith(QLatin1Char('.')) || mark < 2 || name.midRef(mark, TemporaryMark.size()) != TemporaryMark)
        return false;
    for (int i = name.size() - TemporaryRandomLength; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c.unicode() > 0x7f || !c.isLetterOrNumber())
            return false;
    }
    return true;
}

void PlainFile::removeLeftovers(const QString &folder)
{
#ifdef Q_OS_UNIX
    const LinkFreeFolder entered(folder);
    struct stat status;
    if (entered.isOpen() && ::fstat(entered.handle(), &status) == 0)
        removeLeftoversIn(entered, status);
#else
    const LinkFreeFolder entered(folder);
    if (!entered.isOpen())
        return;
    const QDir dir(entered.path());
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (isTemporaryName(name))
            QFile::remove(dir.filePath(name));
    }
#endif
}

void PlainFile::setStepHook(StepHook hook)
{
    s_stepHook.store(hook);
}

#ifdef Q_OS_UNIX
PlainFile::WriteResult PlainFile::write(const QString &path, const QByteArray &content)
{
    const QFileInfo target(path);
    const QString fileName = target.fileName();
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return WriteResult::Failed;
    const LinkFreeFolder folder(target.absolutePath());
    if (folder.state() == LinkFreeFolder::State::LinkInPath)
        return WriteResult::LinkInPath;
    struct stat folderStatus;
    if (!folder.isOpen() || ::fstat(folder.handle(), &folderStatus) != 0)
        return WriteResult::Failed;
    const int dir = folder.handle();
    const QByteArray name = QFile::encodeName(fileName);

    struct stat existing;
    const bool exists = ::fstatat(dir, name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && S_ISLNK(existing.st_mode))
        return WriteResult::IsLink;
    // A folder or a FIFO under the name is nothing a rename may replace.
    if (exists && !S_ISREG(existing.st_mode))
        return WriteResult::Failed;

    removeLeftoversIn(folder, folderStatus);

    QByteArray temporary;
    std::unique_ptr<RunningTemporary> running;
    int handle = -1;
    for (int attempt = 0; handle < 0 && attempt < 100; ++attempt) {
        temporary = QFile::encodeName(temporaryName(fileName));
        running = std::make_unique<RunningTemporary>(folderStatus, temporary);
        if (!running->registerName())
            continue;
        // The temporary file is the owner's alone until it is complete.
        handle = ::openat(dir, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (handle < 0 && errno != EEXIST)
            return WriteResult::Failed;
    }
    if (handle < 0)
        return WriteResult::Failed;
    reached(WriteStep::TemporaryCreated);

    const auto failed = [&] {
        if (handle >= 0)
            ::close(handle);
        (void)::unlinkat(dir, temporary.constData(), 0);
        return WriteResult::Failed;
    };
    if (!writeAll(handle, content))
        return failed();
    reached(WriteStep::ContentWritten);
    // A stick may be pulled right after the export's message.
    if (::fsync(handle) != 0)
        return failed();
    // What replaces a file keeps its permissions, a new one is readable by
    // all. Refused by file systems without permissions (a FAT stick), which
    // is harmless.
    (void)::fchmod(handle, exists ? (existing.st_mode & 07777) : 0644);
    // A network file system may report a failed write only here.
    const int closed = ::close(handle);
    handle = -1;
    if (closed != 0)
        return failed();
    reached(WriteStep::ContentOnDevice);

    // rename() replaces the name itself: a link put there meanwhile goes,
    // and the file it pointed to stays as it was.
    if (::renameat(dir, temporary.constData(), dir, name.constData()) != 0)
        return failed();
    reached(WriteStep::Renamed);
    // The new name is flushed too, not only the file's bytes.
    if (folder.isReadable())
        (void)::fsync(dir);
    return WriteResult::Written;
}
#else
PlainFile::WriteResult PlainFile::write(const QString &path, const QByteArray &content)
{
    const QFileInfo target(path);
    const LinkFreeFolder folder(target.absolutePath());
    if (folder.state() == LinkFreeFolder::State::LinkInPath)
        return WriteResult::LinkInPath;
    if (!folder.isOpen())
        return WriteResult::Failed;
    if (target.isSymLink())
        return WriteResult::IsLink;
    QDir dir(target.absolutePath());
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (isTemporaryName(name))
            QFile::remove(dir.filePath(name));
    }
    QFile temporary(dir.filePath(temporaryName(target.fileName())));
    if (!temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return WriteResult::Failed;
    reached(WriteStep::TemporaryCreated);
    const bool complete = temporary.write(content) == content.size() && temporary.flush();
    reached(WriteStep::ContentWritten);
    temporary.close();
    if (!complete) {
        temporary.remove();
        return WriteResult::Failed;
    }
    reached(WriteStep::ContentOnDevice);
    // Windows renames nothing over an existing name.
    if ((QFileInfo::exists(path) && !QFile::remove(path)) || !temporary.rename(path)) {
        temporary.remove();
        return WriteResult::Failed;
    }
    reached(WriteStep::Renamed);
    return WriteResult::Written;
}
#endif

} // namespace utils
