#include "editors/mousewidget.h"

#include <QDateTime>
#include <QMouseEvent>

MouseWidget::MouseWidget(QWidget *parent)
    : QWidget(parent)
{
}

void MouseWidget::mousePressEvent(QMouseEvent *event)
{
    _pressTime = QDateTime::currentMSecsSinceEpoch();
    event->accept();
}

void MouseWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tap = _pressTime > 0 && QDateTime::currentMSecsSinceEpoch() - _pressTime < c_tapDuration;
    _pressTime = 0;
    event->accept();
    if (tap)
        emit clicked();
}
