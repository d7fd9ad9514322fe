#pragma once

#include "widgets/icon.h"

#include <Qt3DRender/QPaintedTextureImage>

#include <QPixmap>

/**
 * One icon of the program's icon set as a texture: the buttons drawn inside a
 * 3D scene are flat planes wearing it. Both pictures are made when the icon is
 * set, because Qt 3D may ask for a repaint at any time and painting must stay
 * cheap.
 */
class IconTextureImage : public Qt3DRender::QPaintedTextureImage
{
    Q_OBJECT

public:
    explicit IconTextureImage(Icon::Name icon, Qt3DCore::QNode *parent = nullptr);
    ~IconTextureImage() override;

    Icon::Name icon() const { return _icon; }
    // Repaints even when the icon is already shown.
    void setIcon(Icon::Name icon);

protected:
    void paint(QPainter *painter) override;

private:
    void renderIcon();

    Icon::Name _icon;
    QPixmap _background;
    QPixmap _iconPixmap;
};
