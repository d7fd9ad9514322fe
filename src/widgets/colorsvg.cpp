#include "widgets/colorsvg.h"

#include "widgets/pavrikpixmapcache.h"
#include "widgets/svgloader.h"

#include <QHash>
#include <QImage>

namespace utils {

namespace {

// For each drawing and size (by the key of its plain rendering) the key of
// the colour last made of it. The entry may since have left the cache; then
// the drawing is rendered again.
QHash<QString, QString> &coloredKeys()
{
    static QHash<QString, QString> keys;
    return keys;
}

} // namespace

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

    const QString path = Icon::toString(_name);
    QPixmap source;
    if (!_color.isValid()) {
        // Left uncoloured: the plain rendering itself.
        source = SvgLoader(path, _size).asPixmap();
    } else {
        // The colour takes nothing but the drawing's alpha, which recolouring
        // keeps, so another colour of this drawing and size is as good a
        // source as the plain rendering. The plain one is then only an
        // intermediate and not kept: one pixmap per colour, not two.
        const QString plainKey = SvgLoader::plainKey(path, _size);
        if (!plainKey.isEmpty()) {
            source = cache.find(plainKey);
            if (source.isNull())
                source = cache.find(coloredKeys().value(plainKey));
        }
        if (source.isNull())
            source = SvgLoader::render(path, _size);
        if (!plainKey.isEmpty() && !source.isNull())
            coloredKeys().insert(plainKey, _coloredKey);
    }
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
