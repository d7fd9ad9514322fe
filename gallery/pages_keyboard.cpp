// Gallery pages of the on-screen keyboard: the letter pad in each of its
// arrangements and symbol states, the digit pad as the side menus and the
// number entry show it, and the long-press popup of accented characters over
// its key. The keyboard shows no translated text of its own (key captions
// are the layout's characters), so the pages carry none either.

#include "gallery.h"

#include "core/globals.h"
#include "core/pavriksettings.h"
#include "keyboard/keyboard.h"
#include "keyboard/keyselectdialog.h"
#include "keyboard/letterbutton.h"
#include "widgets/style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using keyboard::KeyBoard;
using keyboard::LetterButton;

bool small(const gallery::Context &context)
{
    return context.screen == Globals::SIZE_MIN;
}

// The width the text entry gives the letter pad: the panel width less the
// dialog's margins on the small panel, 1200 pixels otherwise.
int letterPadWidth(const gallery::Context &context)
{
    return small(context) ? Globals::SIZE_MIN.width() - 16 : 1200;
}

// A page on the entry dialogs' ground: a line edit above the keyboard, which
// sits at the bottom, centred.
std::unique_ptr<QWidget> entryPage(const QString &text, QWidget *keyBoard, std::unique_ptr<QWidget> page = {})
{
    if (!page)
        page = std::make_unique<QWidget>();
    page->setObjectName(QStringLiteral("entryPage"));
    page->setStyleSheet(Style::CSS_INPUTDIALOG);
    auto *layout = new QVBoxLayout(page.get());
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addStretch(1);
    auto *edit = new QLineEdit(text);
    layout->addWidget(edit);
    keyBoard->setParent(page.get());
    layout->addWidget(keyBoard, 0, Qt::AlignHCenter);
    return page;
}

// A letter pad for `language`, in the state that the given taps of the
// switch and shift keys lead to from lower case.
KeyBoard *letterKeyBoard(const gallery::Context &context, QLocale::Language language, int shifts, bool symbols)
{
    {
        PavrikSettings settings;
        settings.setLocale(QLocale(language));
    }
    auto *keyBoard = new KeyBoard(nullptr, KeyBoard::MODE_LETTERPAD, letterPadWidth(context), QSize(), -1);
    keyBoard->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (symbols)
        keyBoard->changeState();
    for (int i = 0; i < shifts; ++i)
        keyBoard->shiftButtonClicked();
    return keyBoard;
}

std::unique_ptr<QWidget> letterPad(const gallery::Context &context, QLocale::Language language, const QString &text,
                                   int shifts, bool symbols)
{
    return entryPage(text, letterKeyBoard(context, language, shifts, symbols));
}

std::unique_ptr<QWidget> qwertz(const gallery::Context &context)
{
    return letterPad(context, QLocale::German, QStringLiteral("Dachrinne 120"), 0, false);
}

std::unique_ptr<QWidget> qwerty(const gallery::Context &context)
{
    // Upper case for one key.
    return letterPad(context, QLocale::English, QStringLiteral("Gutter 120"), 1, false);
}

std::unique_ptr<QWidget> azerty(const gallery::Context &context)
{
    // Upper case locked.
    return letterPad(context, QLocale::French, QStringLiteral("GOUTTIÈRE"), 2, false);
}

std::unique_ptr<QWidget> russian(const gallery::Context &context)
{
    return letterPad(context, QLocale::Russian, QStringLiteral("Водосток 120"), 0, false);
}

std::unique_ptr<QWidget> symbols(const gallery::Context &context)
{
    return letterPad(context, QLocale::German, QStringLiteral("(1 & 2) = 3%"), 0, true);
}

std::unique_ptr<QWidget> symbols2(const gallery::Context &context)
{
    return letterPad(context, QLocale::German, QStringLiteral("[a] {b} <c> ^ ° € ®"), 1, true);
}

// The digit pad twice: as the side menus embed it (keys of 35 px captions,
// at most 362 pixels high) and as the number entry shows it (keys of at
// least 85 x 85 in the blue-and-white scheme).
std::unique_ptr<QWidget> digitPad(const gallery::Context &)
{
    auto page = std::make_unique<QWidget>();
    auto *layout = new QHBoxLayout(page.get());
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(24);

    auto *sideMenu = new QWidget;
    sideMenu->setStyleSheet(QStringLiteral("QWidget { background-color: %1; }").arg(Style::GREY.name()));
    auto *sideLayout = new QVBoxLayout(sideMenu);
    sideLayout->setContentsMargins(8, 8, 8, 8);
    sideLayout->addStretch(1);
    auto *menuPad = new KeyBoard(sideMenu, KeyBoard::MODE_DIGITPAD, 0, QSize(), Style::FONTSIZE_35);
    menuPad->setMaximumHeight(362);
    sideLayout->addWidget(menuPad);
    sideMenu->setFixedWidth(420);
    layout->addWidget(sideMenu);

    auto *numberPad = new KeyBoard(nullptr, KeyBoard::MODE_DIGITPAD, 0, Style::BUTTON_SIZE_DIGITBUTTON, -1);
    numberPad->setColorSchemeBw();
    std::unique_ptr<QWidget> entry = entryPage(QStringLiteral("-1250.5"), numberPad);
    numberPad->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    layout->addWidget(entry.release(), 1);
    return page;
}

// The entry page with the popup of a held key drawn where the long press
// opens it: once the page is laid out, above the key, placed as the keyboard
// places it (the base key over the held key). The popup is a plain child
// here, so that it is part of the page's picture.
class AccentPage : public QWidget
{
public:
    AccentPage(KeyBoard *keyBoard, Qt::Key letter, bool upperCase)
        : _keyBoard(keyBoard)
        , _letter(letter)
        , _upperCase(upperCase)
    {
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        QTimer::singleShot(0, this, [this] { openPopup(); });
    }

private:
    void openPopup()
    {
        auto *key = _keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_") + QChar(_letter));
        auto *formA = _keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_A"));
        auto *grid = qobject_cast<QGridLayout *>(
            _keyBoard->findChild<QFrame *>(QStringLiteral("frameLetterPad"))->layout());
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(grid->indexOf(key), &row, &column, &rowSpan, &columnSpan);
        auto *popup = new KeySelectDialog(nullptr, _letter, _upperCase, column, formA->width(), this);
        popup->setWindowFlags(Qt::Widget);
        const QPoint keyPlace = key->mapTo(this, QPoint(0, 0));
        popup->move(keyPlace.x() - (popup->dialogWidth() - formA->width()) / 2, keyPlace.y() - key->height());
        popup->show();
        popup->adjustSize();
    }

    KeyBoard *_keyBoard;
    Qt::Key _letter;
    bool _upperCase;
};

std::unique_ptr<QWidget> accentPage(const gallery::Context &context, Qt::Key letter, bool upperCase,
                                    const QString &text)
{
    KeyBoard *keyBoard = letterKeyBoard(context, QLocale::German, upperCase ? 1 : 0, false);
    return entryPage(text, keyBoard, std::make_unique<AccentPage>(keyBoard, letter, upperCase));
}

// Lower-case a near the left end of the pad: the row of alternatives moves
// right, the base key stays over the held key.
std::unique_ptr<QWidget> accentsA(const gallery::Context &context)
{
    return accentPage(context, Qt::Key_A, false, QStringLiteral("Bl"));
}

// Upper-case O near the right end: the row moves left.
std::unique_ptr<QWidget> accentsO(const gallery::Context &context)
{
    return accentPage(context, Qt::Key_O, true, QStringLiteral("K"));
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
