#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <memory>

class HandModeTimer;
class QAbstractButton;
namespace machine {
class MachineNodeBase;
}

namespace referencing {

/**
 * The four hold-to-run buttons of a pair of axes (left and right, each up
 * and down) and the synchronous switch: a press moves its side, or both
 * sides with the switch on, until its release; one move at a time, the
 * other buttons disabled meanwhile, the partner of a synchronous move shown
 * pressed. A page may run a move of its own under the same interlock
 * (beginOwnMove / endOwnMove).
 */
class HandButtons : public QObject
{
    Q_OBJECT

public:
    enum Button { LeftUp, LeftDown, RightUp, RightDown };

    // The element names appear in the log only: prefix + "Left", "Right" and
    // "Synchronous".
    struct Axes
    {
        QString prefix;
        int left = 0;
        int right = 0;
    };

    HandButtons(machine::MachineNodeBase &node, const Axes &axes, const std::array<QAbstractButton *, 4> &buttons,
                QAbstractButton *synchronous, QObject *parent);
    ~HandButtons() override;

    bool moving() const { return _moving; }
    // False when a move runs already; else disables all four buttons.
    bool beginOwnMove();
    void endOwnMove();

    void pressed(Button button);
    void released(Button button);

private:
    HandModeTimer &timerOf(Button button, bool synchronous) const;
    static Button partnerOf(Button button);
    void enableAll();

    std::array<QAbstractButton *, 4> _buttons;
    QAbstractButton *_synchronous;
    // Left up, left down, right up, right down, synchronous up, synchronous down.
    std::array<std::unique_ptr<HandModeTimer>, 6> _timers;
    bool _moving = false;
    bool _synchronousRun = false;
    int _held = -1;
};

} // namespace referencing
