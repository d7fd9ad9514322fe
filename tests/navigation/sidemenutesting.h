#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QtTest>

// Helpers of the side-menu tests.
namespace sidemenutesting {

// The colour most of an icon's opaque pixels have in one mode and state, or
// an invalid colour when that look has no picture.
inline QColor iconColour(const QIcon &icon, QIcon::Mode mode = QIcon::Normal, QIcon::State state = QIcon::Off,
                         QSize size = QSize(40, 40))
{
    const QImage image = icon.pixmap(size, mode, state).toImage().convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return most == 0 ? QColor() : QColor::fromRgb(best);
}

// A finger tap on the middle of a widget, as the touch screen sends it: the
// widgets take no touch events, so it arrives as a left-button click.
inline void tap(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

} // namespace sidemenutesting
