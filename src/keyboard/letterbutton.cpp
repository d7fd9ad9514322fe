/*
 * Implements a letter key that holds a key code, text and modifier for each state of the pad. A
 * press changes the look, starts the timer that later restores it, and sends a key event to the
 * parent widget; a click sends the matching release.
 */
#include "keyboard/letterbutton.h"

#include "keyboard/keysupport.h"
#include "widgets/style.h"

#include <QTimer>

namespace keyboard {

namespace {

// Where each of the four planes of a layout goes among the five states.
constexpr int PLANE_OF_STATE[] = {0, 1, 1, 2, 3};

} // namespace

LetterButton::LetterButton(bool small, QWidget *parent)
    : QToolButton(parent)
    , _small(small)
{
    // Fills all states up front, so that the key can be shown or pressed before a layout arrives.
    for (int state = 0; state < STATES; ++state) {
        _keys << Qt::Key_unknown;
        _modifiers << Qt::NoModifier;
        _texts << QString();
    }
    setFocusPolicy(Qt::NoFocus);
    applyLook(false);
    connect(this, &QAbstractButton::pressed, this, &LetterButton::buttonPressed);
    // clicked, unlike released, is not emitted when the finger leaves the key before lifting, so
    // such a press is followed by no release event.
    connect(this, &QAbstractButton::clicked, this, &LetterButton::buttonReleased);
}

void LetterButton::setButtonText(QList<Qt::Key> keys, QStringList texts, QList<Qt::KeyboardModifier> modifiers)
{
    Q_ASSERT(keys.size() >= 4 && texts.size() >= 4 && modifiers.size() >= 4);
    if (keys.size() < 4 || texts.size() < 4 || modifiers.size() < 4)
        return;
    // The lists {q, Q, 1, $} become q, Q, Q, 1, $ across the five states.
    for (int state = 0; state < STATES; ++state) {
        const int plane = PLANE_OF_STATE[state];
        _keys[state] = keys.at(plane);
        _texts[state] = texts.at(plane);
        _modifiers[state] = modifiers.at(plane);
    }
}

void LetterButton::setState(STATE state)
{
    _state = state;
    setText();
}

void LetterButton::setText()
{
    if (toolButtonStyle() == Qt::ToolButtonTextOnly)
        QToolButton::setText(_texts.at(_state));
}

void LetterButton::buttonPressed()
{
    applyLook(true);
    QTimer::singleShot(Style::ANIMATION_TIME, this, &LetterButton::updateStyle);
    sendKeyEvent(QEvent::KeyPress);
}

void LetterButton::buttonReleased()
{
    sendKeyEvent(QEvent::KeyRelease);
}

void LetterButton::updateStyle()
{
    // Each re-check schedules the next, so a key held down returns to its normal look after at
    // most 50 waits of 50 ms beyond the first delay.
    if (keepPressedLook(*this, _recheckCount)) {
        QTimer::singleShot(PRESSED_LOOK_RECHECK, this, &LetterButton::updateStyle);
        return;
    }
    applyLook(false);
}

void LetterButton::sendKeyEvent(QEvent::Type type)
{
    // A button label shows a single "&" only when it is written doubled.
    QString text = _texts.at(_state);
    if (text == QLatin1String("&&"))
        text = QStringLiteral("&");
    // The state is read at the moment of sending: if it changes between press and release, the
    // release carries the new state's key.
    sendKey(parentWidget(), type, _keys.at(_state), _modifiers.at(_state), text);
}

void LetterButton::applyLook(bool pressed)
{
    if (pressed)
        setStyleSheet(_small ? Style::CSS_PAVRIKLETTERBUTTON_CE_PRESSED : Style::CSS_PAVRIKLETTERBUTTON_PRESSED);
    else
        setStyleSheet(_small ? Style::CSS_PAVRIKLETTERBUTTON_CE : Style::CSS_PAVRIKLETTERBUTTON);
}

} // namespace keyboard
