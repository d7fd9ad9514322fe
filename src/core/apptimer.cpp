#include "core/apptimer.h"

AppTimer *AppTimer::instance()
{
    // Lives until the process ends, whether or not anything listens.
    static AppTimer *const timer = new AppTimer;
    return timer;
}

AppTimer::AppTimer()
{
    startTimer(_interval, Qt::CoarseTimer);
}

AppTimer::~AppTimer() = default;

void AppTimer::timerEvent(QTimerEvent *)
{
    if (_counter == 1)
        emit startScroll();
    if (_counter == 2) {
        emit stopScroll();
        _counter = 0;
    } else {
        ++_counter;
    }
}
