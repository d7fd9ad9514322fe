/*
 * Makes the widgets of the on-screen keyboard in two steps. setupUi() builds the outer grid and
 * the complete digit pad; setupLetterKeys() makes the letter keys, still hidden and without a
 * place, and can run much later or not at all. setupUi() has to come first because it stores the
 * panel size that both kinds of keys are made with. One table of member pointers, indexed by
 * PadKey, serves both to store the letter keys and to look them up.
 */
#include "keyboard/keyboardform.h"

#include "keyboard/digitbutton.h"
#include "keyboard/letterbutton.h"

#include <QFrame>
#include <QGridLayout>

namespace {

using keyboard::PadKey;
using LetterMember = keyboard::LetterButton *Ui_KeyBoard::*;

// The member of each letter-pad key, in the order of PadKey.
constexpr LetterMember LETTER_MEMBERS[keyboard::PAD_KEYS] = {
    &Ui_KeyBoard::BTN_A, &Ui_KeyBoard::BTN_B, &Ui_KeyBoard::BTN_C, &Ui_KeyBoard::BTN_D, &Ui_KeyBoard::BTN_E,
    &Ui_KeyBoard::BTN_F, &Ui_KeyBoard::BTN_G, &Ui_KeyBoard::BTN_H, &Ui_KeyBoard::BTN_I, &Ui_KeyBoard::BTN_J,
    &Ui_KeyBoard::BTN_K, &Ui_KeyBoard::BTN_L, &Ui_KeyBoard::BTN_M, &Ui_KeyBoard::BTN_N, &Ui_KeyBoard::BTN_O,
    &Ui_KeyBoard::BTN_P, &Ui_KeyBoard::BTN_Q, &Ui_KeyBoard::BTN_R, &Ui_KeyBoard::BTN_S, &Ui_KeyBoard::BTN_T,
    &Ui_KeyBoard::BTN_U, &Ui_KeyBoard::BTN_V, &Ui_KeyBoard::BTN_W, &Ui_KeyBoard::BTN_X, &Ui_KeyBoard::BTN_Y,
    &Ui_KeyBoard::BTN_Z, &Ui_KeyBoard::BTN_RUS0, &Ui_KeyBoard::BTN_RUS1, &Ui_KeyBoard::BTN_RUS2,
    &Ui_KeyBoard::BTN_RUS3, &Ui_KeyBoard::BTN_RUS4, &Ui_KeyBoard::BTN_RUS5, &Ui_KeyBoard::BTN_RUS6,
    &Ui_KeyBoard::BTN_Comma, &Ui_KeyBoard::BTN_Point, &Ui_KeyBoard::BTN_Space, &Ui_KeyBoard::BTN_Shift,
    &Ui_KeyBoard::BTN_SwitchState, &Ui_KeyBoard::BTN_Backspace, &Ui_KeyBoard::BTN_Enter,
};

// The order in which the letter-pad keys are made.
constexpr PadKey CREATION_ORDER[] = {
    PadKey::Q, PadKey::W, PadKey::E, PadKey::R, PadKey::T, PadKey::Z, PadKey::U, PadKey::I, PadKey::O,
    PadKey::P, PadKey::Backspace, PadKey::A, PadKey::S, PadKey::D, PadKey::F, PadKey::G, PadKey::H,
    PadKey::J, PadKey::K, PadKey::L, PadKey::Enter, PadKey::Y, PadKey::X, PadKey::C, PadKey::V, PadKey::B,
    PadKey::N, PadKey::M, PadKey::Comma, PadKey::Point, PadKey::Rus0, PadKey::Rus1, PadKey::Rus2,
    PadKey::Rus3, PadKey::Rus4, PadKey::Rus5, PadKey::Rus6, PadKey::Shift, PadKey::Space, PadKey::SwitchState,
};

// The keys that get an icon from the keyboard later. Space is not among them and counts as a text
// key.
bool showsIcon(PadKey key)
{
    return key == PadKey::Backspace || key == PadKey::Enter || key == PadKey::Shift || key == PadKey::SwitchState;
}

} // namespace

void Ui_KeyBoard::setupUi(QWidget *keyBoard, int maxSize, int minSize, int digitFontSize, bool smallPanel)
{
    // This and the two edge lengths below must be set before the first setupDigitButton(), which
    // reads all three.
    small = smallPanel;
    if (keyBoard->objectName().isEmpty())
        keyBoard->setObjectName(QStringLiteral("KeyBoard"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(1);
    policy.setVerticalStretch(1);
    // The new policy replaces the old one as a whole, so this flag has to be carried over.
    policy.setHeightForWidth(keyBoard->sizePolicy().hasHeightForWidth());
    keyBoard->setSizePolicy(policy);
    buttonMaxSize = maxSize;
    buttonMinSize = minSize;

    gridLayout = new QGridLayout(keyBoard);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    FR_DigitPad = new QFrame(keyBoard);
    FR_DigitPad->setObjectName(QStringLiteral("FR_DigitPad"));
    FR_DigitPad->setFrameShape(QFrame::StyledPanel);
    FR_DigitPad->setFrameShadow(QFrame::Raised);
    gridLayout_Digit = new QGridLayout(FR_DigitPad);
    gridLayout_Digit->setObjectName(QStringLiteral("gridLayout_Digit"));
    gridLayout_Digit->setSpacing(1);
    gridLayout_Digit->setContentsMargins(0, 0, 0, 0);

    const auto text = Qt::ToolButtonTextOnly;
    const auto icon = Qt::ToolButtonIconOnly;
    // The pad has four rows and four columns. Backspace stands in the last column beside 4 5 6,
    // enter below it over two rows, and the cell beside 7 8 9 stays empty.
    BTN_Digit7 = setupDigitButton(gridLayout_Digit, text, 0, 0, 1, 1, digitFontSize);
    BTN_Digit8 = setupDigitButton(gridLayout_Digit, text, 0, 1, 1, 1, digitFontSize);
    BTN_Digit9 = setupDigitButton(gridLayout_Digit, text, 0, 2, 1, 1, digitFontSize);
    BTN_Digit4 = setupDigitButton(gridLayout_Digit, text, 1, 0, 1, 1, digitFontSize);
    BTN_Digit5 = setupDigitButton(gridLayout_Digit, text, 1, 1, 1, 1, digitFontSize);
    BTN_Digit6 = setupDigitButton(gridLayout_Digit, text, 1, 2, 1, 1, digitFontSize);
    BTN_DigitR = setupDigitButton(gridLayout_Digit, icon, 1, 3, 1, 1, digitFontSize);
    BTN_Digit1 = setupDigitButton(gridLayout_Digit, text, 2, 0, 1, 1, digitFontSize);
    BTN_Digit2 = setupDigitButton(gridLayout_Digit, text, 2, 1, 1, 1, digitFontSize);
    BTN_Digit3 = setupDigitButton(gridLayout_Digit, text, 2, 2, 1, 1, digitFontSize);
    BTN_DigitE = setupDigitButton(gridLayout_Digit, icon, 2, 3, 2, 1, digitFontSize);
    // Enter covers two rows and the gap between them: with edges of 50 to 110 px and a spacing of
    // 1 it may be 101 to 221 px high. The limits of a single key would stop it at 110 px.
    BTN_DigitE->setMinimumHeight(2 * buttonMinSize + gridLayout_Digit->spacing());
    BTN_DigitE->setMaximumHeight(2 * buttonMaxSize + gridLayout_Digit->spacing());
    BTN_DigitPM = setupDigitButton(gridLayout_Digit, text, 3, 0, 1, 1, digitFontSize);
    BTN_Digit0 = setupDigitButton(gridLayout_Digit, text, 3, 1, 1, 1, digitFontSize);
    BTN_DigitDecimal = setupDigitButton(gridLayout_Digit, text, 3, 2, 1, 1, digitFontSize);
    // The list copies the pointers, so it can only be built once all the keys are made.
    const QList<std::pair<keyboard::DigitButton *, const char *>> digitNames = {
        {BTN_DigitPM, "BTN_DigitPM"}, {BTN_Digit0, "BTN_Digit0"}, {BTN_Digit1, "BTN_Digit1"},
        {BTN_Digit2, "BTN_Digit2"}, {BTN_Digit3, "BTN_Digit3"}, {BTN_Digit4, "BTN_Digit4"},
        {BTN_Digit5, "BTN_Digit5"}, {BTN_Digit6, "BTN_Digit6"}, {BTN_Digit7, "BTN_Digit7"},
        {BTN_Digit8, "BTN_Digit8"}, {BTN_Digit9, "BTN_Digit9"}, {BTN_DigitDecimal, "BTN_DigitDecimal"},
        {BTN_DigitR, "BTN_DigitR"}, {BTN_DigitE, "BTN_DigitE"},
    };
    for (const auto &[key, name] : digitNames)
        key->setObjectName(QLatin1String(name));
    // One loop does for rows and columns, as there are four of each; equal stretch shares the
    // space evenly.
    for (int i = 0; i < 4; ++i) {
        gridLayout_Digit->setRowStretch(i, 1);
        gridLayout_Digit->setColumnStretch(i, 1);
    }
    gridLayout->addWidget(FR_DigitPad, 0, 0, 1, 1);
}

// Must run once per keyboard. A second run would overwrite the members while the first keys live
// on as children, which is why the keyboard tests BTN_A before calling it late.
void Ui_KeyBoard::setupLetterKeys(QWidget *keyBoard)
{
    const auto text = Qt::ToolButtonTextOnly;
    const auto icon = Qt::ToolButtonIconOnly;
    for (PadKey key : CREATION_ORDER) {
        keyboard::LetterButton *button = setupLetterButton(showsIcon(key) ? icon : text, keyBoard);
        // The name given here is only the starting one; a language layout may rename the key.
        button->setObjectName(keyboard::LetterLayout::formName(key));
        if (key == PadKey::Space)
            button->setArrowType(Qt::NoArrow);
        // The number of the PadKey is the index, so the table has to follow the order of that
        // enum. A key missing from CREATION_ORDER would never get its member set.
        this->*LETTER_MEMBERS[int(key)] = button;
    }
}

keyboard::DigitButton *Ui_KeyBoard::setupDigitButton(QGridLayout *grid, Qt::ToolButtonStyle style, int row,
                                                     int column, int rowSpan, int columnSpan, int fontSize)
{
    // The parent is the frame of the digit pad. The key sends its events there, and they travel up
    // to the keyboard.
    auto *key = new keyboard::DigitButton(fontSize, small, grid->parentWidget());
    key->setToolButtonStyle(style);
    key->setMinimumSize(buttonMinSize, buttonMinSize);
    key->setMaximumSize(buttonMaxSize, buttonMaxSize);
    key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(key, row, column, rowSpan, columnSpan);
    return key;
}

keyboard::LetterButton *Ui_KeyBoard::setupLetterButton(Qt::ToolButtonStyle style, QWidget *keyBoard)
{
    auto *key = new keyboard::LetterButton(small, keyBoard);
    // A child outside any layout would show up in the top left corner together with the keyboard.
    // The keys are shown once they are placed in the grid.
    key->hide();
    key->setToolButtonStyle(style);
    key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return key;
}

// The table is read without a range check, so the key must lie between 0 and PAD_KEYS - 1. The
// result is usable only after setupLetterKeys().
keyboard::LetterButton *Ui_KeyBoard::letterButton(PadKey key) const
{
    return this->*LETTER_MEMBERS[int(key)];
}

// The digits must stay first and in order from 0 to 9, as the keyboard uses a digit as the index
// when it sets the captions.
QList<keyboard::DigitButton *> Ui_KeyBoard::digitButtons() const
{
    return {BTN_Digit0, BTN_Digit1, BTN_Digit2, BTN_Digit3, BTN_Digit4, BTN_Digit5, BTN_Digit6,
            BTN_Digit7, BTN_Digit8, BTN_Digit9, BTN_DigitDecimal, BTN_DigitPM, BTN_DigitR, BTN_DigitE};
}
