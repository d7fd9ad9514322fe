#pragma once

#include <QDataStream>
#include <QFile>
#include <QString>

namespace utils {

// Packs folders into ZIP archives and unpacks them with the system's zip and
// unzip, and writes and reads a folder stream of its own without outside
// programs.
//
// Unpacking never writes outside the target folder: an archive with an
// absolute name, a ".." component or a symbolic link among its entries is
// refused as a whole before anything is extracted.
//
// Every operation blocks until the outside programs end; run them on a worker.
class Compressor
{
public:
    Compressor();
    ~Compressor();

    // Packs the contents of the folder into the archive with "zip -r", then
    // flushes the file system that holds the archive.
    [[nodiscard]] bool compress(const QString &folder, const QString &archive);
    // Unpacks the archive into the folder, overwriting files already there.
    [[nodiscard]] bool decompress(const QString &archive, const QString &folder);

    // The folder stream: per file, depth first and in name order, its path
    // below the folder ("/sub/file.txt") and its qCompress'ed bytes.
    [[nodiscard]] bool compressDir(const QString &archive, const QString &folder);
    [[nodiscard]] bool extractDir(const QString &archive, const QString &target);

private:
    bool writeFolder(const QString &folder, const QString &prefix, QStringList &ancestors);

    QFile m_file;
    QDataStream m_stream;
};

} // namespace utils
