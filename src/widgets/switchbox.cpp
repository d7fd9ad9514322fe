#include "widgets/switchbox.h"

#include "widgets/style.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QSize c_sizeHint(62, 35);
constexpr int c_knobInset = 4;

} // namespace

SwitchBox::SwitchBox(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

SwitchBox::~SwitchBox() = default;

void SwitchBox::setChecked(bool checked)
{
    if (checked == _on)
        return;
    _on = checked;
    emit toggled(_on);
    update();
}

bool SwitchBox::isChecked() const
{
    return _on;
}

void SwitchBox::toggle()
{
    setChecked(!_on);
}

QSize SwitchBox::sizeHint() const
{
    return c_sizeHint;
}

void SwitchBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    _pressed = true;
}

void SwitchBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !_pressed) {
        event->ignore();
        return;
    }
    _pressed = false;
    toggle();
}

void SwitchBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Style::BLUE);
    if (_on)
        painter.setBrush(Style::GREEN);

    const qreal radius = 0.5 * height();
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    // The knob is a circle in the left half when on, in the right half when
    // off.
    QRect knob = rect().adjusted(c_knobInset, c_knobInset, -c_knobInset, -c_knobInset);
    knob.setWidth(knob.height());
    const int middle = int(0.5 * width());
    if (_on)
        knob.moveRight(middle);
    else
        knob.moveLeft(middle);
    painter.setBrush(Style::BLUE);
    painter.drawEllipse(knob);
}
