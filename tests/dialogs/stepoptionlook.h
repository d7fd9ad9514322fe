#pragma once

#include "widgets/style.h"

#include <QIcon>
#include <QImage>
#include <QToolButton>

// The colour an option button's icon shows in its present mode: green for an
// on value, grey (or blue when disabled) for off.
inline QColor lookOf(const QToolButton *button)
{
    const QIcon::Mode mode = button->isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QImage image = button->icon().pixmap(Style::ICON_SIZE_60, mode).toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 255)
                return pixel;
        }
    }
    return QColor();
}
