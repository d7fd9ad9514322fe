#include "widgets/svgloader.h"

#include "widgets/pavrikpixmapcache.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace utils {

SvgLoader::SvgLoader(const QString &path, const QSize &size)
    : _path(path)
    , _size(size)
    , _key(plainKey(path, size))
{
}

QPixmap SvgLoader::asPixmap() const
{
    PavrikPixmapCache &cache = PavrikPixmapCache::instance();
    if (!_key.isEmpty()) {
        const QPixmap cached = cache.find(_key);
        if (!cached.isNull())
            return cached;
    }
    const QPixmap pixmap = render(_path, _size);
    if (!pixmap.isNull())
        cache.insert(_key, pixmap);
    return pixmap;
}

QPixmap SvgLoader::render(const QString &path, const QSize &size)
{
    // A missing drawing is an expected case (some names have none), not
    // worth the renderer's warning.
    if (!QFile::exists(path))
        return QPixmap();
    QSvgRenderer renderer;
    if (!renderer.load(path))
        return QPixmap();

    QSize target = renderer.defaultSize();
    if (size.isValid())
        target.scale(size, Qt::KeepAspectRatio);
    if (target.isEmpty())
        return QPixmap();

    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return QPixmap::fromImage(image);
}

QString SvgLoader::plainKey(const QString &path, const QSize &size)
{
    if (!size.isValid())
        return QString();
    return path + QLatin1String("#########") + QString::number(size.width()) + QString::number(size.height());
}

} // namespace utils
