#include "core/plainfile.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

#ifdef Q_OS_UNIX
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

PlainFile::WriteResult PlainFile::write(const QString &path, const QByteArray &content)
{
    const QFileInfo target(path);
    if (target.isSymLink())
        return WriteResult::IsLink;

    // Hidden, and named after the file, so that one left by a pulled stick
    // tells what it was.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!temporary.open() || temporary.write(content) != content.size() || !temporary.flush())
        return WriteResult::Failed;
#ifdef Q_OS_UNIX
    // A stick may be pulled right after the export's message.
    if (::fsync(temporary.handle()) != 0)
        return WriteResult::Failed;
#endif
    // The temporary file is the owner's alone; what replaces a file keeps
    // its permissions, a new one is readable by all.
    const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                              | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Refused by file systems without permissions (a FAT stick), which is harmless.
    (void)temporary.setPermissions(target.isFile() ? target.permissions() : readable);
    temporary.close();

    // rename() replaces the name itself: a link put there meanwhile goes,
    // and the file it pointed to stays as it was.
#ifdef Q_OS_UNIX
    const bool renamed = std::rename(QFile::encodeName(temporary.fileName()).constData(),
                                     QFile::encodeName(target.absoluteFilePath()).constData())
                         == 0;
#else
    // Windows renames nothing over an existing name.
    const bool renamed = (!QFileInfo::exists(path) || QFile::remove(path)) && QFile::rename(temporary.fileName(), path);
#endif
    if (!renamed)
        return WriteResult::Failed;
    temporary.setAutoRemove(false);
    return WriteResult::Written;
}

} // namespace utils
