#include "core/apptimer.h"

AppTimer *AppTimer::instance()
{
    // Lives until the process ends, whether or not anything listens.
    static AppTimer *const timer = new AppTimer;
    return timer;
}

AppTimer::AppTimer()
{
    startTimer(m_interval, Qt::CoarseTimer);
}

AppTimer::~AppTimer() = default;

void AppTimer::timerEvent(QTimerEvent *)
{
    if (m_counter == 1)
        emit startScroll();
    if (m_counter == 2) {
        emit stopScroll();
        m_counter = 0;
    } else {
        ++m_counter;
    }
}
