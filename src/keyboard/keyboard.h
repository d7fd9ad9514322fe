#pragma once

#include <QSize>
#include <QWidget>

#include <functional>
#include <memory>

namespace keyboard {

// The on-screen keyboard that the entry dialogs and side menus embed, with
// two pads in one widget: the letter pad (four rows of letter keys in the
// layout of the settings language, with shift, symbol switch, comma, space,
// point, backspace and enter) and the digit pad (0 to 9, decimal point, sign,
// backspace and enter).
//
// It never takes the focus. Every tap of a key becomes one key press sent to
// the application's focus widget, so any line edit, text edit or spin box is
// served without knowing of the keyboard. Holding one of fourteen letters
// opens a popup of accented characters above the key. A tap of either enter
// key is also reported by signalEnterClicked().
class KeyBoard : public QWidget
{
    Q_OBJECT

public:
    enum MODE {
        MODE_LETTERPAD = 0,
        MODE_DIGITPAD = 1, // any other value shows the letter pad
    };

    // The width is the largest and the height the smallest edge of a digit key.
    static constexpr QSize c_buttonMaxSize{110, 50};
    // How long a key must be held still before its alternatives open.
    static constexpr int c_pressHoldTime = 300;
    // The smallest digit key of a compact side-menu pad: still a fingertip
    // high.
    static constexpr QSize c_compactDigitKeySize{44, 44};

    // `width` fixes the width of the letter pad (callers that show the digit
    // pad pass 0); a valid `digitKeySize` becomes the smallest size of every
    // digit key; a `digitFontSize` of 0 or less gives 30 px. A `small` keyboard
    // has the compact keys and sheet of the small panel (1024 x 768).
    KeyBoard(QWidget *parent, MODE mode, int width, QSize digitKeySize, int digitFontSize, bool small);
    ~KeyBoard() override;

    // The digit pad of a side menu. A `compact` one, for the menus that the
    // small panel (1024 x 768) leaves too little height, has smaller keys
    // and captions; the other menus keep the large keys.
    static KeyBoard *createSideMenuDigitPad(QWidget *parent, bool compact);

    void setMode(MODE mode);
    // Shows the pad of the stored mode and hides the other.
    void setMode();
    // Digit captions and the letter layout of the settings language. A
    // language other than the one shown rebuilds the letter pad: its keys
    // are placed anew when the arrangement differs, and every key loses the
    // cells and the name an earlier layout gave it before the new layout is
    // applied. The pad's state (shift, lock, symbols) stays.
    void setLanguageResources();
    // The blue-and-white key scheme of the number entry.
    void setColorSchemeBw();
    int buttonMaxWidth() const;

    // Run by the long-press timer with the held key's code: opens the popup
    // of the letter's alternatives above its key when the key is still held,
    // was held still for the hold time and the pad shows letters.
    void openAdditionalCharacters(int keyCode);

    // The letter layouts; each leaves the shown texts to the caller.
    void setCzech();
    void setDanish();
    void setDutch();
    void setEnglish();
    void setFinnish();
    void setFrench();
    void setGerman();
    void setItalian();
    void setNorwegian();
    void setPolish();
    void setRussian();
    void setSlovakian();
    void setSpanish();
    void setSwedish();
    void setTurkish();

    // Test seam: the monotonic millisecond clock on which presses and finger
    // moves are timed, and the delay after which the long-press timer judges
    // a held key. The operator's keyboard uses a steady clock and
    // c_pressHoldTime; a test replaces both to run without waiting.
    void setLongPressTiming(std::function<qint64()> clock, int timerDelay);

signals:
    void signalEnterClicked();
    void signal_Exit_requested();

public slots:
    void shiftButtonClicked();
    void changeState();
    void checkState();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createUi();

    class Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace keyboard
