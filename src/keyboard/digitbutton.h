#pragma once

#include <QToolButton>

namespace keyboard {

// One key of the digit pad. A press sends a key press with the key's code
// and caption to the parent widget and shows the pressed look; lifting the
// finger over the key sends the matching key release. The events travel up
// to the keyboard, which types the key into the focused editor. The key
// never takes the focus itself.
class DigitButton : public QToolButton
{
    Q_OBJECT

public:
    // A font size of 0 or less gives 30 px; a `small` key takes the compact
    // look of the small panel.
    DigitButton(int fontSize, bool small, QWidget *parent = nullptr);

    void setButtonKey(Qt::Key key);
    Qt::Key buttonKey() const { return _key; }

public slots:
    void buttonPressed();
    void buttonReleased();

public:
    // Ends the pressed look once the key is no longer held.
    void updateStyle();

private:
    void applyLook(bool pressed);

    Qt::Key _key = Qt::Key_unknown;
    int _fontSize;
    const bool _small;
    int _recheckCount = 0;
};

} // namespace keyboard
