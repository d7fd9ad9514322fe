#pragma once

#include <QApplication>
#include <QtTest>

// Finger and mouse input for the tests of the touch widgets.
namespace fingerinput {

inline QTouchDevice *touchScreen()
{
    static QTouchDevice *const device = QTest::createTouchDevice();
    return device;
}

// A finger put down at `from`, drawn to `to` in `steps` moves `pause` ms
// apart, and lifted. The widgets take no touch events, so the finger reaches
// them, and their scrollers, as left-button mouse events.
inline void drag(QWidget *widget, const QPoint &from, const QPoint &to, int steps, int pause)
{
    QTest::touchEvent(widget, touchScreen()).press(0, from, widget);
    for (int step = 1; step <= steps; ++step) {
        QTest::qWait(pause);
        QTest::touchEvent(widget, touchScreen()).move(0, from + (to - from) * step / steps, widget);
    }
    QTest::touchEvent(widget, touchScreen()).release(0, to, widget);
}

// Lets `ms` pass on the time stamps of the mouse events that QTest sends,
// without waiting.
inline void letTimePass(int ms)
{
    QTest::lastMouseTimestamp += ms;
}

// A move with the left button held, `ms` after the previous mouse event by
// the time stamps.
inline void moveHeld(QWidget *widget, const QPoint &position, int ms)
{
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QTest::lastMouseTimestamp += ms;
    move.setTimestamp(QTest::lastMouseTimestamp);
    QSpontaneKeyEvent::setSpontaneous(&move);
    QApplication::sendEvent(widget, &move);
}

} // namespace fingerinput
