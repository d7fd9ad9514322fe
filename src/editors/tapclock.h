#pragma once

#include <QInputEvent>

#include <optional>

// The time between the press and the release of one tap, taken from the
// events' own time stamps (milliseconds) rather than from the clock, so that
// a slow event loop does not lengthen a tap and a test can give the times.
class TapClock
{
public:
    void press(const QInputEvent *event) { _pressTime = qint64(event->timestamp()); }

    // The milliseconds since the pending press, or nothing when no press is
    // pending (it went to another widget); the press is over either way.
    std::optional<qint64> release(const QInputEvent *event)
    {
        if (_pressTime < 0)
            return std::nullopt;
        // Unsigned difference: a time stamp that wrapped still gives the
        // short interval.
        const auto elapsed = qint64(ulong(event->timestamp() - ulong(_pressTime)));
        _pressTime = -1;
        return elapsed;
    }

    bool isPressed() const { return _pressTime >= 0; }

private:
    // -1 while no press is pending.
    qint64 _pressTime = -1;
};
