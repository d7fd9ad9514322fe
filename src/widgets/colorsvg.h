#pragma once

#include "widgets/icon.h"

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace utils {

// One icon drawing rendered in one colour at one size. The drawing is
// rendered once per size and recoloured once per colour; both the plain and
// the coloured pixmaps stay in PavrikPixmapCache.
class ColorSvg
{
public:
    ColorSvg(Icon::Name name, const QColor &color, const QSize &size);

    // The drawing in the colour at the size (fitted, keeping its
    // proportions), or a null pixmap when the drawing cannot be loaded.
    QPixmap asPixmap() const;

    // Every pixel that is not fully transparent takes the colour's red, green
    // and blue at its own alpha; the colour's alpha plays no part. An invalid
    // colour leaves the pixmap as it is.
    QPixmap colorized(const QPixmap &pixmap, const QColor &color) const;

private:
    Icon::Name _name;
    QColor _color;
    QSize _size;
    QString _coloredKey;
};

} // namespace utils
