#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Presses and releases with time stamps of the test's own, so that a press
// can be held for any time without waiting for it.
namespace syntheticmouse {

inline void send(QWidget *widget, QEvent::Type type, ulong timestamp)
{
    const QPoint centre = widget->rect().center();
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, centre, widget->mapToGlobal(centre), Qt::LeftButton, buttons, Qt::NoModifier);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(widget, &event);
}

inline void press(QWidget *widget, ulong timestamp)
{
    send(widget, QEvent::MouseButtonPress, timestamp);
}

inline void release(QWidget *widget, ulong timestamp)
{
    send(widget, QEvent::MouseButtonRelease, timestamp);
}

// A press held for `held` ms, then released. Each call starts later than the
// one before, as a finger would.
inline void touch(QWidget *widget, int held)
{
    static ulong clock = 100000;
    clock += 1000;
    press(widget, clock);
    release(widget, clock + ulong(held));
    clock += ulong(held);
}

} // namespace syntheticmouse
