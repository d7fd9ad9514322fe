#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace utils {

// The room left on the file system that holds a folder, for the operations
// that fill it from outside input (unpacking an archive, copying one).
class FreeSpace
{
public:
    // What has to stay free after such an operation, so that the program's
    // stores, settings and log can still be written.
    static constexpr qint64 Margin = 256 * 1024 * 1024;

    // The bytes the program may still write on the file system of the path
    // (the path itself or the nearest folder above it that exists); -1 when
    // that cannot be told.
    static qint64 available(const QString &path);
    // Whether bytes more fit there and leave the margin free; true when the
    // free space cannot be told.
    static bool leavesMargin(const QString &path, qint64 bytes);

    // Tests give a figure of their own, as no small file system is at hand;
    // an empty function restores the real one.
    static void setProbe(std::function<qint64(const QString &path)> probe);
};

} // namespace utils
