#pragma once

#include <QPushButton>
#include <QString>

class PressTimer;

// The push button of the touch screens. Its whole look is a style sheet made
// from its colours, padding and font size; a press shows the pressed look for
// Style::ANIMATION_TIME and keeps it while the finger stays down.
class PavrikPushButton : public QPushButton
{
    Q_OBJECT

public:
    // `background` and `textColor` are colour names as QColor::name() gives.
    PavrikPushButton(QWidget *parent, const QString &background, const QString &textColor, int padding,
                     int fontSize);
    ~PavrikPushButton() override;

public slots:
    // Starts the pressed look.
    void buttonPressed();
    // Ends the pressed look, or re-checks it while the button is down.
    void updateStyle();

private:
    QString styleSheetFor(bool pressed) const;

    PressTimer *_pressTimer;
    QString _background;
    QString _textColor;
    int _padding;
    int _fontSize;
};
