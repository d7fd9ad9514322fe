#include "widgets/pavrikpixmapcache.h"

namespace {

// The memory of a pixmap in KiB, at least 1 so that every entry counts.
int costOf(const QPixmap &pixmap)
{
    const qint64 bytes = qint64(pixmap.width()) * pixmap.height() * qMax(pixmap.depth(), 8) / 8;
    return int(qMax<qint64>(1, (bytes + 1023) / 1024));
}

} // namespace

PavrikPixmapCache &PavrikPixmapCache::instance()
{
    static auto *cache = new PavrikPixmapCache;
    return *cache;
}

PavrikPixmapCache::PavrikPixmapCache()
    : _pixmaps(MAXIMUM_KIB)
{
}

void PavrikPixmapCache::insert(const QString &key, const QPixmap &pixmap)
{
    if (key.isEmpty() || pixmap.isNull())
        return;
    _pixmaps.insert(key, new QPixmap(pixmap), costOf(pixmap));
}

QPixmap PavrikPixmapCache::find(const QString &key) const
{
    // QCache::object moves the entry to the front of the use order.
    const QPixmap *pixmap = _pixmaps.object(key);
    return pixmap ? *pixmap : QPixmap();
}

int PavrikPixmapCache::remove(const QString &key)
{
    return _pixmaps.remove(key) ? 1 : 0;
}

void PavrikPixmapCache::clear()
{
    _pixmaps.clear();
}

int PavrikPixmapCache::count() const
{
    return _pixmaps.count();
}
