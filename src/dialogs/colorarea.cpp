#include "dialogs/colorarea.h"

#include "widgets/style.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr int Lightness = 130;
constexpr int MarkDiameter = 10;
constexpr int MarkPenWidth = 2;

QImage paintDisc(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Style::BLACK);
    const double centre = side / 2.0;
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            const double dx = x - centre;
            const double dy = centre - y;
            const double r2 = dx * dx + dy * dy;
            if (r2 > centre * centre)
                continue;
            double hue;
            if (std::abs(dx) <= 0.001) {
                hue = dy > 0 ? 90 : 270;
            } else {
                hue = std::atan2(dy, dx) * 180.0 / M_PI;
                if (hue < 0)
                    hue += 360;
            }
            const double saturation = std::sqrt(r2) / centre * 255;
            // 360 would be no hue at all; it is the same colour as 0.
            const int wholeHue = int(hue) % 360;
            image.setPixelColor(x, y, QColor::fromHsl(wholeHue, int(saturation), Lightness, 255));
        }
    }
    return image;
}

} // namespace

ColorArea::ColorArea(QWidget *parent)
    : QFrame(parent)
{
}

ColorArea::~ColorArea() = default;

void ColorArea::init()
{
    _picked = false;
    update();
}

void ColorArea::paintEvent(QPaintEvent *event)
{
    const int side = qMin(width(), height());
    _image = paintDisc(side);
    {
        QPainter painter(this);
        painter.drawImage(0, 0, _image);
        if (_picked) {
            painter.setPen(QPen(Style::GREY_6, MarkPenWidth));
            painter.drawEllipse(QRect(_pickPosition - QPoint(MarkDiameter / 2, MarkDiameter / 2),
                                      QSize(MarkDiameter, MarkDiameter)));
        }
    }
    QFrame::paintEvent(event);
}

void ColorArea::mousePressEvent(QMouseEvent *event)
{
    const QPoint position = event->pos();
    if (!_image.rect().contains(position)) {
        // The mark goes with the next repaint.
        _picked = false;
        return;
    }
    _pickPosition = position;
    _picked = true;
    const QColor color = _image.pixelColor(position);
    update();
    emit signal_ColorSelected(color);
}
