#include "widgets/pavrikpushbutton.h"

#include "widgets/presstimer.h"
#include "widgets/style.h"

PavrikPushButton::PavrikPushButton(QWidget *parent, const QString &background, const QString &textColor,
                                   int padding, int fontSize)
    : QPushButton(parent)
    , _pressTimer(new PressTimer(this, [this] { updateStyle(); }))
    , _background(background)
    , _textColor(textColor)
    , _padding(padding)
    , _fontSize(fontSize)
{
    connect(this, &QAbstractButton::pressed, this, &PavrikPushButton::buttonPressed);
    updateStyle();
}

PavrikPushButton::~PavrikPushButton() = default;

void PavrikPushButton::buttonPressed()
{
    setStyleSheet(styleSheetFor(true));
    _pressTimer->start();
}

void PavrikPushButton::updateStyle()
{
    if (_pressTimer->keepPressed())
        return;
    setStyleSheet(styleSheetFor(false));
}

QString PavrikPushButton::styleSheetFor(bool pressed) const
{
    return Style::createPushButtonStyle(_background, _textColor, _padding, pressed, _fontSize);
}
