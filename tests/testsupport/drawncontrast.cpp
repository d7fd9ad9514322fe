#include "testsupport/drawncontrast.h"

#include <QtGlobal>

#include <cmath>

namespace testsupport {

namespace {

double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double ratio(double lighter, double darker)
{
    return (lighter + 0.05) / (darker + 0.05);
}

} // namespace

double contrastRatio(QRgb first, QRgb second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return a > b ? ratio(a, b) : ratio(b, a);
}

double drawnContrast(const QImage &image, const QRect &area)
{
    const QRect inside = area.intersected(image.rect());
    if (inside.isEmpty())
        return 1.0;
    double lightest = 0.0;
    double darkest = 1.0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const double l = luminance(image.pixel(x, y));
            lightest = qMax(lightest, l);
            darkest = qMin(darkest, l);
        }
    }
    return ratio(lightest, darkest);
}

} // namespace testsupport
