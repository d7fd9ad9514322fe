#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QAbstractButton;

// The timing of the pressed look that touch keys and buttons share. The look
// shows for Style::ANIMATION_TIME after a press and stays while the finger is
// down, re-checked every 50 ms; after 50 re-checks it ends even if the button
// is still held, so that a lost release never leaves a button looking pressed.
//
// The owner sets the pressed look itself and calls start(); when a re-check
// is due the timer runs the owner's check function (its updateStyle()), which
// asks keepPressed() and puts the normal look back when that says no.
class PressTimer : public QObject
{
    Q_OBJECT

public:
    static constexpr int c_recheckInterval = 50;
    static constexpr int c_maxRechecks = 50;

    PressTimer(QAbstractButton *button, std::function<void()> check);

    // Arms the first check after Style::ANIMATION_TIME.
    void start();
    // True while the look is to stay; then the next check is armed. False
    // ends the look and makes the next press start counting from zero.
    bool keepPressed();

    int rechecks() const { return _rechecks; }
    bool isActive() const { return _timer.isActive(); }
    int interval() const { return _timer.interval(); }

private:
    QAbstractButton *_button;
    QTimer _timer;
    int _rechecks = 0;
};
