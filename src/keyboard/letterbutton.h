#pragma once

#include <QList>
#include <QStringList>
#include <QToolButton>

namespace keyboard {

// One key of the letter pad: the letters, the extra keys of the Russian
// arrangement, comma, full stop, space, shift, the letters/symbols switch,
// backspace and enter. For each state of the pad the key holds the key code,
// text and modifier it stands for; a layout fills them, the keyboard switches
// all keys between the states together.
//
// Like a digit key it types nothing itself: the press and the release over
// the key travel to the keyboard as key events, and the keyboard hands the
// focused editor one key press.
class LetterButton : public QToolButton
{
    Q_OBJECT

public:
    enum STATE {
        LOWER_CASE = 0,
        UPPER_CASE = 1,        // for one key
        UPPER_CASE_LOCKED = 2,
        SYMBOLS = 3,
        SYMBOLS_2 = 4,
    };

    // A `small` key takes the compact look of the small panel.
    explicit LetterButton(bool small, QWidget *parent = nullptr);

    // Four entries per list, in the planes lower, upper, symbol, symbol 2;
    // the upper plane fills both upper-case states. Neither the state nor
    // the shown text changes (see setText()). Shorter lists are refused.
    void setButtonText(QList<Qt::Key> keys, QStringList texts, QList<Qt::KeyboardModifier> modifiers);

    STATE currentState() const { return _state; }
    // A text key then shows the text of the new state; keys with icons keep it.
    void setState(STATE state);
    // Shows the text of the current state on a text key.
    void setText();

public slots:
    void buttonPressed();
    void buttonReleased();

public:
    // Ends the pressed look once the key is no longer held.
    void updateStyle();

private:
    static constexpr int STATES = 5;

    void sendKeyEvent(QEvent::Type type);
    void applyLook(bool pressed);

    QList<Qt::Key> _keys;
    QList<Qt::KeyboardModifier> _modifiers;
    QStringList _texts;
    STATE _state = LOWER_CASE;
    int _recheckCount = 0;
    const bool _small;
};

} // namespace keyboard
