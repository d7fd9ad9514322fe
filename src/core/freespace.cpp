#include "core/freespace.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStorageInfo>

namespace utils {

namespace {

QMutex &probeMutex()
{
    static QMutex mutex;
    return mutex;
}

std::function<qint64(const QString &)> &probe()
{
    static std::function<qint64(const QString &)> function;
    return function;
}

// A folder that is to be made is judged by the one above it that exists.
QString existingPath(const QString &path)
{
    QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    while (!info.exists() && !info.isRoot()) {
        const QString parent = info.absolutePath();
        if (parent == info.absoluteFilePath())
            break;
        info = QFileInfo(parent);
    }
    return info.absoluteFilePath();
}

} // namespace

qint64 FreeSpace::available(const QString &path)
{
    {
        QMutexLocker lock(&probeMutex());
        if (probe())
            return probe()(path);
    }
    const QStorageInfo storage(existingPath(path));
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesAvailable();
}

bool FreeSpace::leavesMargin(const QString &path, qint64 bytes)
{
    const qint64 free = available(path);
    return free < 0 || (bytes <= free && free - bytes >= Margin);
}

void FreeSpace::setProbe(std::function<qint64(const QString &)> function)
{
    QMutexLocker lock(&probeMutex());
    probe() = std::move(function);
}

} // namespace utils
