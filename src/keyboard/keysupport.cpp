/*
 * Keeps count for the pressed look of a held key and delivers key events to a widget
 * synchronously.
 */
#include "keyboard/keysupport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>

namespace keyboard {

bool keepPressedLook(const QAbstractButton &key, int &recheckCount)
{
    // Fifty calls in a row on a held key return true; the next returns false and restarts the
    // count.
    if (key.isDown() && recheckCount < PRESSED_LOOK_RECHECKS) {
        ++recheckCount;
        return true;
    }
    recheckCount = 0;
    return false;
}

void sendKey(QWidget *receiver, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers,
             const QString &text)
{
    if (!receiver)
        return;
    QKeyEvent event(type, key, modifiers, text, false, 1);
    QCoreApplication::sendEvent(receiver, &event);
}

} // namespace keyboard
