#pragma once

#include "keyboard/letterlayout.h"

#include <QList>
#include <Qt>

class QFrame;
class QGridLayout;
class QWidget;

namespace keyboard {
class DigitButton;
class LetterButton;
} // namespace keyboard

// The widgets of the on-screen keyboard, written in the manner of a form
// class: one member per key, named like the key's object name. setupUi
// builds the digit pad in its frame; setupLetterKeys creates the forty keys
// of the letter pad without placing them, and the keyboard arranges those
// itself. The members do not own what they point to: the widgets belong to
// the keyboard's widget tree.
//
// (The file is not named after the class: a header called ui_*.h would be
// taken for the output of a Designer form by the build.)
class Ui_KeyBoard
{
public:
    QGridLayout *gridLayout = nullptr;
    QFrame *FR_DigitPad = nullptr;
    QGridLayout *gridLayout_Digit = nullptr;
    keyboard::DigitButton *BTN_DigitPM = nullptr;
    keyboard::DigitButton *BTN_Digit0 = nullptr;
    keyboard::DigitButton *BTN_Digit1 = nullptr;
    keyboard::DigitButton *BTN_Digit2 = nullptr;
    keyboard::DigitButton *BTN_Digit3 = nullptr;
    keyboard::DigitButton *BTN_Digit4 = nullptr;
    keyboard::DigitButton *BTN_Digit5 = nullptr;
    keyboard::DigitButton *BTN_Digit6 = nullptr;
    keyboard::DigitButton *BTN_Digit7 = nullptr;
    keyboard::DigitButton *BTN_Digit8 = nullptr;
    keyboard::DigitButton *BTN_Digit9 = nullptr;
    keyboard::DigitButton *BTN_DigitDecimal = nullptr;
    keyboard::DigitButton *BTN_DigitR = nullptr;
    keyboard::DigitButton *BTN_DigitE = nullptr;
    keyboard::LetterButton *BTN_A = nullptr;
    keyboard::LetterButton *BTN_B = nullptr;
    keyboard::LetterButton *BTN_C = nullptr;
    keyboard::LetterButton *BTN_D = nullptr;
    keyboard::LetterButton *BTN_E = nullptr;
    keyboard::LetterButton *BTN_F = nullptr;
    keyboard::LetterButton *BTN_G = nullptr;
    keyboard::LetterButton *BTN_H = nullptr;
    keyboard::LetterButton *BTN_I = nullptr;
    keyboard::LetterButton *BTN_J = nullptr;
    keyboard::LetterButton *BTN_K = nullptr;
    keyboard::LetterButton *BTN_L = nullptr;
    keyboard::LetterButton *BTN_M = nullptr;
    keyboard::LetterButton *BTN_N = nullptr;
    keyboard::LetterButton *BTN_O = nullptr;
    keyboard::LetterButton *BTN_P = nullptr;
    keyboard::LetterButton *BTN_Q = nullptr;
    keyboard::LetterButton *BTN_R = nullptr;
    keyboard::LetterButton *BTN_S = nullptr;
    keyboard::LetterButton *BTN_T = nullptr;
    keyboard::LetterButton *BTN_U = nullptr;
    keyboard::LetterButton *BTN_V = nullptr;
    keyboard::LetterButton *BTN_W = nullptr;
    keyboard::LetterButton *BTN_X = nullptr;
    keyboard::LetterButton *BTN_Y = nullptr;
    keyboard::LetterButton *BTN_Z = nullptr;
    keyboard::LetterButton *BTN_RUS0 = nullptr;
    keyboard::LetterButton *BTN_RUS1 = nullptr;
    keyboard::LetterButton *BTN_RUS2 = nullptr;
    keyboard::LetterButton *BTN_RUS3 = nullptr;
    keyboard::LetterButton *BTN_RUS4 = nullptr;
    keyboard::LetterButton *BTN_RUS5 = nullptr;
    keyboard::LetterButton *BTN_RUS6 = nullptr;
    keyboard::LetterButton *BTN_Comma = nullptr;
    keyboard::LetterButton *BTN_Point = nullptr;
    keyboard::LetterButton *BTN_Space = nullptr;
    keyboard::LetterButton *BTN_Shift = nullptr;
    keyboard::LetterButton *BTN_SwitchState = nullptr;
    keyboard::LetterButton *BTN_Backspace = nullptr;
    keyboard::LetterButton *BTN_Enter = nullptr;
    int buttonMinSize = 0;
    int buttonMaxSize = 0;
    // The keys take the compact look of the small panel.
    bool small = false;

    // Builds the form into `keyBoard`: the largest and the smallest edge of a
    // digit key, the digit keys' font size (0 or less: 30 px) and whether the
    // keys are the small panel's.
    void setupUi(QWidget *keyBoard, int maxSize, int minSize, int digitFontSize, bool smallPanel);
    // Creates the forty letter keys into `keyBoard`; until then their members
    // are null.
    void setupLetterKeys(QWidget *keyBoard);

    keyboard::DigitButton *setupDigitButton(QGridLayout *grid, Qt::ToolButtonStyle style, int row, int column,
                                            int rowSpan, int columnSpan, int fontSize);
    // A letter key, hidden until the keyboard places it on its pad; its parent
    // is the keyboard, so that a key no arrangement places still has one.
    keyboard::LetterButton *setupLetterButton(Qt::ToolButtonStyle style, QWidget *keyBoard);

    // The member that holds a key of the letter pad.
    keyboard::LetterButton *letterButton(keyboard::PadKey key) const;
    // The fourteen digit keys.
    QList<keyboard::DigitButton *> digitButtons() const;
};

namespace Ui {
class KeyBoard : public Ui_KeyBoard
{
};
} // namespace Ui
