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
    enum class WriteResult { Written, IsLink, LinkInPath, Failed };

    // The moments of a write at which a test stops the writing process.
    enum class WriteStep { TemporaryCreated, ContentWritten, ContentOnDevice, Renamed };
    using StepHook = void (*)(WriteStep);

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
    // symbolic link at the path is refused (IsLink) and never followed; one
    // that appears after the check is replaced, not written through. A link
    // in any folder of the path, from the root of the file system down, is
    // refused as well (LinkInPath): the folder is entered one folder at a
    // time, none through a link, and the write goes into the folder so
    // entered, whatever changes in its path meanwhile. Nothing but the
    // path changes, and it changes only when the whole content is on the
    // device. A file that was there keeps its permissions.
    //
    // A write cut short (a kill, a pulled stick, a power cut) leaves its
    // temporary file beside the path, hidden and named after the file; the
    // next write into that folder removes every such leftover there, and
    // nothing else: no file of another name, no link, no folder, and no
    // temporary file of a write still running in this program.
    [[nodiscard]] static WriteResult write(const QString &path, const QByteArray &content);

    // Whether the name is that of a temporary file of a write into the
    // folder (the leftover of one cut short, or one still running).
    static bool isTemporaryName(const QString &name);

    // Removes from the folder what writes cut short left there, as the next
    // write into it does: for a folder of the program's own, at start, where
    // the next write may be far off.
    static void removeLeftovers(const QString &folder);

    // Called on the writing thread at each step of every write; null for
    // none. For the tests that stop a write at each of its steps.
    static void setStepHook(StepHook hook);
};

} // namespace utils
