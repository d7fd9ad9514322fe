#include "machine/simulatorclock.h"

#include <QCoreApplication>

#include <algorithm>

namespace machine {

namespace {

constexpr int frameMilliseconds = 16;

// Animations start and stop the driver through queued calls; they are
// delivered before the clock moves or changes hands.
void deliverQueuedCalls()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

} // namespace

SimulatorClock::SimulatorClock(QObject *parent)
    : QAnimationDriver(parent)
{
    deliverQueuedCalls();
    install();
}

SimulatorClock::~SimulatorClock()
{
    deliverQueuedCalls();
    uninstall();
}

void SimulatorClock::advanceBy(int milliseconds)
{
    int remaining = std::max(0, milliseconds);
    do {
        deliverQueuedCalls();
        const int frame = std::min(remaining, frameMilliseconds);
        remaining -= frame;
        // Advancing a stopped driver would start it again and hand the idle
        // time to the next animation that starts.
        if (isRunning()) {
            _elapsed += frame;
            advance();
        }
    } while (remaining > 0);
}

qint64 SimulatorClock::elapsed() const
{
    return _elapsed;
}

void SimulatorClock::start()
{
    // The animation timer counts from each start of the driver.
    _elapsed = 0;
    QAnimationDriver::start();
}

} // namespace machine
