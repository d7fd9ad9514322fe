#include "referencing/handbuttons.h"

#include "machine/handmodetimer.h"
#include "referencing/holdtorun.h"

#include <QAbstractButton>

namespace referencing {

namespace {
constexpr int Up = 0x10000;
constexpr int Down = 0x40000;

bool isUp(HandButtons::Button button)
{
    return button == HandButtons::LeftUp || button == HandButtons::RightUp;
}
} // namespace

HandButtons::HandButtons(machine::MachineNodeBase &node, const Axes &axes,
                         const std::array<QAbstractButton *, 4> &buttons, QAbstractButton *synchronous, QObject *parent)
    : QObject(parent)
    , _buttons(buttons)
    , _synchronous(synchronous)
{
    const QString up = QStringLiteral("UP");
    const QString down = QStringLiteral("DOWN");
    const QString left = axes.prefix + QStringLiteral("Left");
    const QString right = axes.prefix + QStringLiteral("Right");
    const QString both = axes.prefix + QStringLiteral("Synchronous");
    const int all = axes.left | axes.right;
    _timers[0] = std::make_unique<HandModeTimer>(node, left, up, axes.left, Up);
    _timers[1] = std::make_unique<HandModeTimer>(node, left, down, axes.left, Down);
    _timers[2] = std::make_unique<HandModeTimer>(node, right, up, axes.right, Up);
    _timers[3] = std::make_unique<HandModeTimer>(node, right, down, axes.right, Down);
    _timers[4] = std::make_unique<HandModeTimer>(node, both, up, all, Up);
    _timers[5] = std::make_unique<HandModeTimer>(node, both, down, all, Down);

    for (int index = 0; index < 4; ++index) {
        const auto button = Button(index);
        connect(_buttons[index], &QAbstractButton::pressed, this, [this, button]() { pressed(button); });
        connect(_buttons[index], &QAbstractButton::released, this, [this, button]() { released(button); });
        new HoldToRun(_buttons[index], [this, button]() { released(button); });
    }
}

HandButtons::~HandButtons() = default;

HandModeTimer &HandButtons::timerOf(Button button, bool synchronous) const
{
    if (synchronous)
        return *_timers[isUp(button) ? 4 : 5];
    return *_timers[button];
}

HandButtons::Button HandButtons::partnerOf(Button button)
{
    switch (button) {
    case LeftUp:
        return RightUp;
    case LeftDown:
        return RightDown;
    case RightUp:
        return LeftUp;
    case RightDown:
        break;
    }
    return LeftDown;
}

void HandButtons::enableAll()
{
    for (QAbstractButton *button : _buttons)
        button->setEnabled(true);
}

bool HandButtons::beginOwnMove()
{
    if (_moving)
        return false;
    _moving = true;
    for (QAbstractButton *button : _buttons)
        button->setEnabled(false);
    return true;
}

void HandButtons::endOwnMove()
{
    if (!_moving || _held >= 0)
        return;
    _moving = false;
    enableAll();
}

void HandButtons::pressed(Button button)
{
    if (_moving)
        return;
    _moving = true;
    _held = button;
    for (int index = 0; index < 4; ++index)
        if (index != button)
            _buttons[index]->setEnabled(false);
    // Captured now: switching the synchronous button meanwhile does not
    // change which move the release ends.
    _synchronousRun = _synchronous->isChecked();
    if (_synchronousRun)
        _buttons[partnerOf(button)]->setDown(true);
    timerOf(button, _synchronousRun).start();
}

void HandButtons::released(Button button)
{
    if (!_moving || _held != button)
        return;
    timerOf(button, _synchronousRun).stop();
    _moving = false;
    _synchronousRun = false;
    _held = -1;
    enableAll();
    _buttons[partnerOf(button)]->setDown(false);
}

} // namespace referencing
