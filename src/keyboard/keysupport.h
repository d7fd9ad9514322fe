#pragma once

#include <QEvent>
#include <QString>
#include <Qt>

class QAbstractButton;
class QWidget;

// What the keys of the on-screen keyboard and its accent popup share: the
// rhythm of the pressed look and the way a key reaches a widget as a key
// event.
namespace keyboard {

// Between the re-checks of a pressed look while the key stays down.
constexpr int PRESSED_LOOK_RECHECK = 50;
// Re-checks before the normal look returns even under a finger that rests.
constexpr int PRESSED_LOOK_RECHECKS = 50;

// One re-check of a pressed look: true (and one more counted) while the key
// is still down and re-checks are left; false when the normal look is due,
// with the count back at 0.
bool keepPressedLook(const QAbstractButton &key, int &recheckCount);

// Sends `receiver` one key event as a hardware key would arrive: not
// auto-repeated, count 1. Nothing is sent without a receiver.
void sendKey(QWidget *receiver, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers,
             const QString &text);

} // namespace keyboard
