// Gallery pages of the on-screen keyboard as the operator meets it: the
// letter pad in each of its arrangements and symbol states inside the text
// entry, over the dimmed screen; the digit pad inside the number entry (the
// side menus' pages show it where they embed it); and the long-press popup of
// accented characters over its key. Key captions are the layout's
// characters; the dialogs' own texts are translated.

#include "gallery.h"

#include "core/pavriksettings.h"
#include "dialogs/inputdialog.h"
#include "dialogs/numberinputdialog.h"
#include "keyboard/keyboard.h"
#include "keyboard/keyselectdialog.h"
#include "keyboard/letterbutton.h"
#include "screens/screencontext.h"
#include "widgets/style.h"

#include <QDoubleValidator>
#include <QFrame>
#include <QGridLayout>

namespace {

using keyboard::KeyBoard;
using keyboard::LetterButton;

// The text entry with its letter pad laid out for `language`, in the state
// that the given taps of the switch and shift keys lead to from lower case.
// The pad reads the language when it is built; the panel's own language is
// put back after, for the pages that follow.
class LetterEntry
{
public:
    LetterEntry(QLocale::Language language, const QString &text, int shifts, bool symbols)
    {
        PavrikSettings settings;
        const QLocale kept = settings.locale();
        settings.setLocale(QLocale(language));
        _dialog = std::make_unique<InputDialog>(false, InputDialogBase::SingleLine, gallery::screenContext().panelSize());
        settings.setLocale(kept);
        _dialog->setText(text);
        _keyBoard = _dialog->findChild<KeyBoard *>();
        if (symbols)
            _keyBoard->changeState();
        for (int i = 0; i < shifts; ++i)
            _keyBoard->shiftButtonClicked();
    }

    InputDialog &dialog() { return *_dialog; }
    KeyBoard &keyBoard() { return *_keyBoard; }

private:
    std::unique_ptr<InputDialog> _dialog;
    KeyBoard *_keyBoard = nullptr;
};

std::unique_ptr<QWidget> letterPad(QLocale::Language language, const QString &text, int shifts, bool symbols)
{
    LetterEntry entry(language, text, shifts, symbols);
    return gallery::picture(entry.dialog());
}

std::unique_ptr<QWidget> qwertz(const gallery::Context &)
{
    return letterPad(QLocale::German, QStringLiteral("Dachrinne 120"), 0, false);
}

std::unique_ptr<QWidget> qwerty(const gallery::Context &)
{
    // Upper case for one key.
    return letterPad(QLocale::English, QStringLiteral("Gutter 120"), 1, false);
}

std::unique_ptr<QWidget> azerty(const gallery::Context &)
{
    // Upper case locked.
    return letterPad(QLocale::French, QStringLiteral("GOUTTIÈRE"), 2, false);
}

std::unique_ptr<QWidget> russian(const gallery::Context &)
{
    return letterPad(QLocale::Russian, QStringLiteral("Водосток 120"), 0, false);
}

std::unique_ptr<QWidget> symbols(const gallery::Context &)
{
    return letterPad(QLocale::German, QStringLiteral("(1 & 2) = 3%"), 0, true);
}

std::unique_ptr<QWidget> symbols2(const gallery::Context &)
{
    return letterPad(QLocale::German, QStringLiteral("[a] {b} <c> ^ ° € ®"), 1, true);
}

// The digit pad with keys of at least 85 x 85 in the blue-and-white scheme,
// as the number entry shows it for a length.
std::unique_ptr<QWidget> digitPad(const gallery::Context &)
{
    NumberInputDialog dialog(nullptr, QString(), gallery::screenContext().isSmallPanel());
    QDoubleValidator validator(-9999.9, 9999.9, 1);
    dialog.setValidator(&validator);
    dialog.setText(QStringLiteral("-1250.5"));
    return gallery::picture(dialog);
}

// The popup of a held key opened where the long press opens it: above the
// key, placed as the keyboard places it (the base key over the held key). The
// popup is a plain child of the entry here, so that it is part of its picture.
void openPopup(QWidget &host, KeyBoard &keyBoard, Qt::Key letter, bool upperCase)
{
    auto *key = keyBoard.findChild<LetterButton *>(QStringLiteral("BTN_") + QChar(letter));
    auto *formA = keyBoard.findChild<LetterButton *>(QStringLiteral("BTN_A"));
    auto *grid = qobject_cast<QGridLayout *>(keyBoard.findChild<QFrame *>(QStringLiteral("frameLetterPad"))->layout());
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(grid->indexOf(key), &row, &column, &rowSpan, &columnSpan);
    auto *popup = new KeySelectDialog(nullptr, letter, upperCase, column, formA->width(),
                                      gallery::screenContext().isSmallPanel(), &host);
    popup->setWindowFlags(Qt::Widget);
    const QPoint keyPlace = key->mapTo(&host, QPoint(0, 0));
    popup->move(keyPlace.x() - (popup->dialogWidth() - formA->width()) / 2, keyPlace.y() - key->height());
    popup->show();
    popup->adjustSize();
}

std::unique_ptr<QWidget> accentPage(Qt::Key letter, bool upperCase, const QString &text)
{
    LetterEntry entry(QLocale::German, text, upperCase ? 1 : 0, false);
    return gallery::picture(entry.dialog(),
                            [&entry, letter, upperCase] { openPopup(entry.dialog(), entry.keyBoard(), letter, upperCase); });
}

// Lower-case a near the left end of the pad: the row of alternatives moves
// right, the base key stays over the held key.
std::unique_ptr<QWidget> accentsA(const gallery::Context &)
{
    return accentPage(Qt::Key_A, false, QStringLiteral("Bl"));
}

// Upper-case O near the right end: the row moves left.
std::unique_ptr<QWidget> accentsO(const gallery::Context &)
{
    return accentPage(Qt::Key_O, true, QStringLiteral("K"));
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("keyboard_qwertz"), &qwertz});
    gallery::addPage({QStringLiteral("keyboard_qwerty"), &qwerty});
    gallery::addPage({QStringLiteral("keyboard_azerty"), &azerty});
    gallery::addPage({QStringLiteral("keyboard_russian"), &russian});
    gallery::addPage({QStringLiteral("keyboard_symbols"), &symbols});
    gallery::addPage({QStringLiteral("keyboard_symbols2"), &symbols2});
    gallery::addPage({QStringLiteral("keyboard_digitpad"), &digitPad});
    gallery::addPage({QStringLiteral("keyboard_accents_a"), &accentsA});
    gallery::addPage({QStringLiteral("keyboard_accents_o"), &accentsO});
});

} // namespace
