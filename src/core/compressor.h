#pragma once

#include <QDataStream>
#include <QFile>
#include <QString>

namespace utils {

// Packs folders into ZIP archives and unpacks them with the system's zip and
// unzip, and writes and reads a folder stream of its own without outside
// programs.
//
// Unpacking never writes outside the target folder. The listing is only a
// first look: an archive with an absolute name, a ".." component, a name that
// is no valid UTF-8 or a symbolic link among its entries is refused as a
// whole at once. What counts
// is what unzip really made: it unpacks into a fresh private folder inside
// the target, and only when that holds nothing but plain files and folders
// are they moved into the target, never through or over a link that is
// already there. An archive swapped after its listing gains nothing.
//
// Nor does it fill the disk: an archive whose listing adds up to more than
// the target's file system can take while keeping FreeSpace::Margin free is
// refused before anything is written, and unzip is stopped, and nothing
// taken over, as soon as it has written more than the listing declares:
// counted by the files on the disk, whatever their names, and no single file
// grows past it even between two looks. unzip is asked nothing and waits for
// nobody: on a disk that fills up it ends. Whatever it wrote that is not
// taken over is removed, whatever its name.
//
// Every operation blocks until the outside programs end; run them on a worker.
class Compressor
{
public:
    // A folder stream entry may unpack to at most MaxRatio times its packed
    // size once it unpacks to more than RatioFreeSize bytes; real files stay
    // far below that, packed bombs do not.
    static constexpr qint64 MaxRatio = 100;
    static constexpr qint64 RatioFreeSize = 1024 * 1024;

    Compressor();
    ~Compressor();

    // Packs the contents of the folder into the archive with "zip -r", then
    // flushes the file system that holds the archive.
    [[nodiscard]] bool compress(const QString &folder, const QString &archive);
    // Unpacks the archive into the folder, overwriting plain files already
    // there. An archive that is no regular file (a FIFO, a device) is
    // refused at once: unzip would wait on it for good.
    [[nodiscard]] bool decompress(const QString &archive, const QString &folder);

    // Why the last decompress() gave false; None after it succeeded.
    enum class Problem { None, Refused, NoSpace, LargerThanListed, Failed };
    Problem problem() const { return _problem; }
    // With NoSpace: the bytes the archive's listing adds up to, and those
    // free on the target's file system.
    qint64 listedBytes() const { return _listedBytes; }
    qint64 freeBytes() const { return _freeBytes; }

    // The folder stream: per file, depth first and in name order, its path
    // below the folder ("/sub/file.txt") and its qCompress'ed bytes. An entry
    // is refused before it is unpacked when it would not fit into the free
    // space of the target or exceeds the ratio above. Only regular files are
    // read, the stream itself and the files packed into it; the stream is
    // never written through a link under its name.
    [[nodiscard]] bool compressDir(const QString &archive, const QString &folder);
    [[nodiscard]] bool extractDir(const QString &archive, const QString &target);

private:
    bool writeFolder(const QString &folder, const QString &prefix, QStringList &ancestors);

    QFile _file;
    QDataStream _stream;
    Problem _problem = Problem::None;
    qint64 _listedBytes = 0;
    qint64 _freeBytes = 0;
};

} // namespace utils
