/*
 * Answers how many bytes lie below the system folder without walking the tree for each question.
 * One process-wide cache, guarded by a mutex, holds a total per path, so managers with the same
 * path share it. currentSize() returns a kept total at once and at most starts a worker to renew
 * it. The walks run outside the lock, and keep() stores a result only while the folder's
 * generation is the one read before the walk.
 */
#include "core/systemdirectorymanager.h"

#include "core/pavriksettings.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QVector>
#include <QtConcurrent>

namespace {

constexpr qint64 REFRESH_AFTER_MS = 10000;

struct KeptSize
{
    qint64 bytes = 0;
    QElapsedTimer age;
    // Set under the lock before a worker starts and cleared by keep(), so an old total starts one
    // walk instead of one per question.
    bool refreshing = false;
};

struct SizeCache
{
    QMutex mutex;
    QHash<QString, KeptSize> sizes;
    // Bumped by every invalidation of a folder, so a refresh that started
    // before it does not store its outdated total.
    QHash<QString, quint64> generations;
};

Q_GLOBAL_STATIC(SizeCache, sizeCache)

qint64 walk(const QString &root)
{
    qint64 total = 0;
    // Canonical paths already read; without them a link to a parent folder would keep the loop
    // going forever.
    QSet<QString> walked;
    QVector<QString> pending{root};
    while (!pending.isEmpty()) {
        const QString folder = pending.takeLast();
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (canonical.isEmpty() || walked.contains(canonical))
            continue;
        walked.insert(canonical);
        const QFileInfoList entries = QDir(folder).entryInfoList(
            QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
        for (const QFileInfo &entry : entries) {
            if (entry.isDir())
                pending.append(entry.filePath());
            else
                total += entry.size();
        }
    }
    return total;
}

void keep(const QString &path, qint64 bytes, quint64 generation)
{
    SizeCache *cache = sizeCache();
    if (!cache)
        return; // the process is ending
    QMutexLocker lock(&cache->mutex);
    if (generation != cache->generations.value(path))
        return;
    KeptSize &kept = cache->sizes[path];
    kept.bytes = bytes;
    kept.age.start();
    kept.refreshing = false;
}

} // namespace

SystemDirectoryManager::SystemDirectoryManager()
    : _path(PavrikSettings().systemDirectory())
{
}

void SystemDirectoryManager::init() const
{
    QDir().mkpath(_path);
}

bool SystemDirectoryManager::exceedsSize() const
{
    return currentSize() > _sizeLimit;
}

void SystemDirectoryManager::invalidateSize() const
{
    SizeCache *cache = sizeCache();
    QMutexLocker lock(&cache->mutex);
    cache->sizes.remove(_path);
    ++cache->generations[_path];
}

qint64 SystemDirectoryManager::calculateSize(const QDir &dir) const
{
    return walk(dir.path());
}

qint64 SystemDirectoryManager::currentSize() const
{
    SizeCache *cache = sizeCache();
    quint64 generation = 0;
    {
        QMutexLocker lock(&cache->mutex);
        // Read before the walk: if invalidateSize() raises it from 0 to 1 meanwhile, keep() finds
        // 0 against 1 and drops the total.
        generation = cache->generations.value(_path);
        const auto kept = cache->sizes.find(_path);
        if (kept != cache->sizes.end()) {
            if (!kept->refreshing && kept->age.hasExpired(REFRESH_AFTER_MS)) {
                kept->refreshing = true;
                QtConcurrent::run([path = _path, generation] { keep(path, walk(path), generation); });
            }
            // An old total is returned as it is; the renewed one serves a later question.
            return kept->bytes;
        }
    }
    // The lock is released here, so a long first walk does not block other callers.
    const qint64 bytes = walk(_path);
    keep(_path, bytes, generation);
    return bytes;
}
