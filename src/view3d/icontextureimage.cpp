/*
 * Paints a texture from a grey backdrop with a coloured icon over it; changing the icon renders a
 * new pixmap, and painting only scales the two.
 */
#include "view3d/icontextureimage.h"

#include "widgets/colorsvg.h"
#include "widgets/style.h"

#include <QPainter>

IconTextureImage::IconTextureImage(Icon::Name icon, Qt3DCore::QNode *parent)
    : Qt3DRender::QPaintedTextureImage(parent)
    , _icon(icon)
    , _background(Style::ICON_SIZE_100)
{
    _background.fill(Style::GREY);
    // Rendered before setSize, since setting the size can already trigger a paint.
    renderIcon();
    setSize(Style::ICON_SIZE_100);
}

IconTextureImage::~IconTextureImage() = default;

void IconTextureImage::setIcon(Icon::Name icon)
{
    _icon = icon;
    renderIcon();
    update();
}

void IconTextureImage::renderIcon()
{
    _iconPixmap = utils::ColorSvg(_icon, Style::BLUE_3, Style::ICON_SIZE_100).asPixmap();
}

void IconTextureImage::paint(QPainter *painter)
{
    painter->save();
    // Both pictures are stretched to the texture: smooth them.
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRect target(0, 0, width(), height());
    painter->drawPixmap(target, _background);
    // A null pixmap leaves the plain backdrop.
    if (!_iconPixmap.isNull())
        painter->drawPixmap(target, _iconPixmap);
    painter->restore();
}
