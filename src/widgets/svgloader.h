#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace utils {

// Renders an SVG file with its own colours into a transparent pixmap, cached
// by path and size in PavrikPixmapCache. For an icon drawing the cache key is
// the one under which ColorSvg keeps the uncoloured pixmap, so both share it.
class SvgLoader
{
public:
    SvgLoader(const QString &path, const QSize &size);

    // The drawing fitted into the size (keeping its proportions), or a null
    // pixmap when the file cannot be loaded. An invalid size renders at the
    // drawing's own size and caches nothing.
    QPixmap asPixmap() const;

    // The rendering without the cache.
    static QPixmap render(const QString &path, const QSize &size);

    // The key of the uncoloured pixmap of a path at a size; empty for an
    // invalid size.
    static QString plainKey(const QString &path, const QSize &size);

private:
    QString _path;
    QSize _size;
    QString _key;
};

} // namespace utils
