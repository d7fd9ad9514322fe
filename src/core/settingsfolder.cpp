#include "core/settingsfolder.h"

#include "core/pavriklogging.h"
#include "core/savefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

bool isAsciiLetterOrDigit(QChar c)
{
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

// The names a settings import stages its work under beside the file: its
// copy, named by QTemporaryFile ("<file>.import-" and six letters or
// digits), and what QSettings keeps beside that copy while it writes it.
bool isImportStaging(const QString &fileName, const QString &name)
{
    const QString prefix = fileName + QStringLiteral(".import-");
    constexpr int RandomLength = 6;
    if (!name.startsWith(prefix) || name.size() < prefix.size() + RandomLength)
        return false;
    const QString staging = name.left(prefix.size() + RandomLength);
    if (!std::all_of(staging.cbegin() + prefix.size(), staging.cend(), isAsciiLetterOrDigit))
        return false;
    const QStringRef rest = name.midRef(staging.size());
    return rest.isEmpty() || rest == QLatin1String(".lock") || rest == QLatin1String(".lock.rmlock")
           || savefiles::isTemporaryOf(staging, name);
}

// QLockFile holds its lock file with flock() from just after creating it
// until it removes it; one that nobody holds was left by a writer that was
// killed. QLockFile itself takes such a file over only once its owner is
// known to be gone, and one that a kill left empty, before the owner was
// written into it, only when it is 30 s old: the start's first write of the
// settings would wait that long. Removed as QLockFile removes a stale one:
// while holding it, and only the file that was looked at.
void removeUnheldLock(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    const int handle = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return;
    struct stat held;
    struct stat named;
    if (::flock(handle, LOCK_EX | LOCK_NB) == 0 && ::fstat(handle, &held) == 0 && S_ISREG(held.st_mode)
        && ::lstat(name.constData(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
        if (::unlink(name.constData()) == 0)
            qCInfo(pavrik).noquote() << "Removed the lock file" << path << "that a write cut short left.";
    }
    ::close(handle);
#else
    // A lock file that a writer holds open cannot be removed.
    if (QFileInfo(path).isFile() && !QFileInfo(path).isSymLink())
        (void)QFile::remove(path);
#endif
}

// What QSettings' writes of the file left when they were cut short. Done
// under the settings' own lock, so that no write of them runs meanwhile, in
// this program or another.
void removeWriteLeftovers(const QString &settingsFile)
{
    const QString lockPath = settingsFile + QStringLiteral(".lock");
    removeUnheldLock(lockPath + QStringLiteral(".rmlock"));
    removeUnheldLock(lockPath);
    QLockFile lock(lockPath);
    if (!lock.tryLock(0)) {
        qCInfo(pavrik).noquote() << "The settings file" << settingsFile
                                 << "is being written; what writes cut short left beside it stays for now.";
        return;
    }
    savefiles::removeLeftovers(settingsFile);
    lock.unlock();
}

} // namespace

bool SettingsFolder::prepare(const QString &settingsFile)
{
    const QFileInfo file(settingsFile);
    const QString folder = file.absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    (void)QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QDir dir(folder);
    // No import runs at start: whatever an import staged is stale.
    const QStringList stale =
        dir.entryList({file.fileName() + QStringLiteral(".import-*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : stale) {
        if (isImportStaging(file.fileName(), name) && !QFile::remove(dir.filePath(name)))
            qCWarning(pavrik).noquote() << "Could not remove the stale settings import file" << dir.filePath(name);
    }
    removeWriteLeftovers(file.absoluteFilePath());
    if (file.exists())
        (void)QFile::setPermissions(file.absoluteFilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QTemporaryFile probe(dir.filePath(QStringLiteral(".write-test-XXXXXX")));
    return probe.open();
}
