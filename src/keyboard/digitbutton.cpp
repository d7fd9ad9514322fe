/*
 * Turns taps on a digit key into key events for the parent widget and gives the key its normal or
 * pressed look. A press applies the pressed look and starts a timer; from then on updateStyle()
 * decides when the normal look returns, whether or not the release has come by then.
 */
#include "keyboard/digitbutton.h"

#include "keyboard/keysupport.h"
#include "widgets/style.h"

#include <QTimer>

namespace keyboard {

DigitButton::DigitButton(int fontSize, bool small, QWidget *parent)
    : QToolButton(parent)
    , _fontSize(fontSize > 0 ? fontSize : Style::FONTSIZE_30)
    , _small(small)
{
    setFocusPolicy(Qt::NoFocus);
    applyLook(false);
    connect(this, &QAbstractButton::pressed, this, &DigitButton::buttonPressed);
    connect(this, &QAbstractButton::clicked, this, &DigitButton::buttonReleased);
}

void DigitButton::setButtonKey(Qt::Key key)
{
    _key = key;
}

void DigitButton::buttonPressed()
{
    applyLook(true);
    QTimer::singleShot(Style::ANIMATION_TIME, this, &DigitButton::updateStyle);
    sendKey(parentWidget(), QEvent::KeyPress, _key, Qt::NoModifier, text());
}

void DigitButton::buttonReleased()
{
    sendKey(parentWidget(), QEvent::KeyRelease, _key, Qt::NoModifier, text());
}

void DigitButton::updateStyle()
{
    // Runs again after each PRESSED_LOOK_RECHECK for as long as the pressed look has to stay.
    if (keepPressedLook(*this, _recheckCount)) {
        QTimer::singleShot(PRESSED_LOOK_RECHECK, this, &DigitButton::updateStyle);
        return;
    }
    applyLook(false);
}

void DigitButton::applyLook(bool pressed)
{
    const QString &sheet = pressed
                               ? (_small ? Style::CSS_PAVRIKDIGITBUTTON_CE_PRESSED : Style::CSS_PAVRIKDIGITBUTTON_PRESSED)
                               : (_small ? Style::CSS_PAVRIKDIGITBUTTON_CE : Style::CSS_PAVRIKDIGITBUTTON);
    // The pressed caption shrinks to five sixths, as the keys of the letter pad do.
    const int fontSize = pressed ? _fontSize * 5 / 6 : _fontSize;
    // The size rule is appended last so that it wins over an equal rule in the sheet; a 30 px
    // caption becomes 25 px while pressed.
    setStyleSheet(sheet + QStringLiteral("QToolButton { font-size: %1px; } ").arg(fontSize));
}

} // namespace keyboard
