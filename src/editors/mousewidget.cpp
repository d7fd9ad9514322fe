/*
 * Times each press with a TapClock and emits clicked() only if the release yields a time below
 * Style::CLICK_INTERVAL; a release without a time emits nothing.
 */
#include "editors/mousewidget.h"

#include "widgets/style.h"

#include <QMouseEvent>

MouseWidget::MouseWidget(QWidget *parent)
    : QWidget(parent)
{
}

MouseWidget::~MouseWidget() = default;

void MouseWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    _pressTime.press(event);
}

void MouseWidget::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const std::optional<qint64> elapsed = _pressTime.release(event);
    if (elapsed && *elapsed < Style::CLICK_INTERVAL)
        emit clicked();
}
