#include "widgets/colorpatch.h"

#include <QPaintEvent>
#include <QPainter>

ColorPatch::ColorPatch(int width, int height, const QColor &color, QWidget *parent)
    : QWidget(parent)
    , _color(color)
{
    setMinimumSize(width, height);
    setMaximumSize(width, height);
    resize(width, height);
    setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
}

ColorPatch::~ColorPatch() = default;

void ColorPatch::setColor(const QColor &color)
{
    _color = color;
    update();
}

void ColorPatch::setBorder(int width, const QColor &color)
{
    _borderWidth = width;
    _borderColor = color;
    update();
}

void ColorPatch::paintEvent(QPaintEvent *event)
{
    event->accept();
    QPainter painter(this);
    painter.setBrush(QBrush(_color, Qt::SolidPattern));
    painter.setPen(QPen(_borderColor, _borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const int half = _borderWidth / 2;
    painter.drawRect(half, half, width() - _borderWidth, height() - _borderWidth);
}
