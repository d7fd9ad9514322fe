#pragma once

#include <QCache>
#include <QPixmap>
#include <QString>

// The process-wide store of rendered and recoloured icon pixmaps, so that
// each drawing is rendered once per size and recoloured once per colour.
//
// The store is bounded: when the pixmaps together exceed MAXIMUM_KIB, the
// least recently used ones are dropped and rendered again on their next use.
// The bound lies far above what all screens together use (a few thousand
// icons of 60 x 60 px), so in normal use nothing is ever dropped; it only
// keeps a runaway caller (sizes or colours computed at run time) from eating
// the panel's memory.
class PavrikPixmapCache
{
public:
    static constexpr int MAXIMUM_KIB = 64 * 1024;

    // Created on first use and never destroyed: pixmaps must not outlive the
    // application object, which static destruction would make them do.
    static PavrikPixmapCache &instance();

    // Stores the pixmap under the key, replacing an older entry; an empty key
    // or a null pixmap changes nothing.
    void insert(const QString &key, const QPixmap &pixmap);

    // The pixmap under the key (counting as a use), or a null pixmap.
    QPixmap find(const QString &key) const;

    // The number of removed entries, 0 or 1.
    int remove(const QString &key);
    void clear();

    int count() const;

private:
    PavrikPixmapCache();

    QCache<QString, QPixmap> _pixmaps;
};
