#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

namespace testsupport {

// The contrast ratio of two colours as a reader of the panel judges it
// (relative luminance, 1 to 21; 4.5 is what a text of normal size needs).
double contrastRatio(QRgb first, QRgb second);

// The contrast between the lightest and the darkest pixel of the image
// inside the rectangle: a text drawn there against what lies behind it.
// An area of one colour gives 1.
double drawnContrast(const QImage &image, const QRect &area);

} // namespace testsupport
