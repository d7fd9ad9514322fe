#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

namespace utils {

// Reading and writing whole files in folders the program does not own: a USB
// stick, a network folder. Anything may stand there under an ordinary file
// name: a symbolic link to a file elsewhere, a FIFO that blocks its reader
// until some writer comes, a device that never ends.
class PlainFile
{
public:
    enum class WriteResult { Written, IsLink, Failed };

    // The file at the path opened for reading (mode adds to ReadOnly, as
    // Text does), or null when it is no regular file or cannot be opened. A
    // FIFO, device, socket or folder is refused without waiting, also one
    // that took the file's place after any check the caller made: the type is
    // checked on what was opened. Qt names no file opened this way: the
    // device's fileName() is empty.
    [[nodiscard]] static std::unique_ptr<QFile> openForReading(const QString &path,
                                                               QIODevice::OpenMode mode = QIODevice::ReadOnly);

    // Writes the content as the file at the path: into a fresh temporary file
    // beside it, flushed to the device, then renamed over the path. A
    // symbolic link at the path is refused and never followed; one that
    // appears after the check is replaced, not written through. Nothing but
    // the path changes, and it changes only when the whole content is on the
    // device. A file that was there keeps its permissions.
    [[nodiscard]] static WriteResult write(const QString &path, const QByteArray &content);
};

} // namespace utils
