/*
 * Single-shot timing in which the owner's check re-arms the timer through keepPressed() while the
 * button is down.
 */
#include "widgets/presstimer.h"

#include "widgets/style.h"

#include <QAbstractButton>

PressTimer::PressTimer(QAbstractButton *button, std::function<void()> check)
    : QObject(button)
    , _button(button)
{
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, std::move(check));
}

void PressTimer::start()
{
    _timer.start(Style::ANIMATION_TIME);
}

bool PressTimer::keepPressed()
{
    // 50 re-checks 50 ms apart keep a held look about 2.5 s past the first check.
    if (_button->isDown() && _rechecks < c_maxRechecks) {
        ++_rechecks;
        _timer.start(c_recheckInterval);
        return true;
    }
    _timer.stop();
    _rechecks = 0;
    return false;
}
