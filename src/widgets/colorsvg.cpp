#include "widgets/colorsvg.h"

#include "widgets/pavrikpixmapcache.h"
#include "widgets/svgloader.h"

#include <QImage>

namespace utils {

ColorSvg::ColorSvg(Icon::Name name, const QColor &color, const QSize &size)
    : _name(name)
    , _color(color)
    , _size(size)
{
    if (size.isValid())
        _coloredKey = Icon::toString(name) + color.name() + QString::number(size.width())
                      + QString::number(size.height());
}

QPixmap ColorSvg::asPixmap() const
{
    PavrikPixmapCache &cache = PavrikPixmapCache::instance();
    if (!_coloredKey.isEmpty()) {
        const QPixmap cached = cache.find(_coloredKey);
        if (!cached.isNull())
            return cached;
    }

    // The plain rendering stays in the cache beside its colours: every
    // further colour of this drawing and size is one pass over its pixels,
    // and SvgLoader finds it under the same key.
    const QPixmap source = SvgLoader(Icon::toString(_name), _size).asPixmap();
    if (source.isNull())
        return source;

    const QPixmap colored = colorized(source, _color);
    cache.insert(_coloredKey, colored);
    return colored;
}

QPixmap ColorSvg::colorized(const QPixmap &pixmap, const QColor &color) const
{
    if (!color.isValid())
        return pixmap;

    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int red = color.red();
    const int green = color.green();
    const int blue = color.blue();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha > 0)
                line[x] = qPremultiply(qRgba(red, green, blue, alpha));
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace utils
