/*
 * Builds the on-screen keyboard and turns the events of its keys into typing. A key press that
 * arrives here only starts the long-press timer; the release sends a key press to the focus
 * widget. If the key is still held when the timer fires, openAdditionalCharacters() may run a
 * popup of alternatives instead. In a digit keyboard the letter pad is made late, so methods that
 * need its keys call makeLetterPad() first. The shift and symbol state is kept in the letter keys
 * themselves, which setState() changes together.
 */
#include "keyboard/keyboard.h"

#include "core/globals.h"
#include "core/pavriksettings.h"
#include "keyboard/digitbutton.h"
#include "keyboard/keyboardform.h"
#include "keyboard/keyselectdialog.h"
#include "keyboard/keysupport.h"
#include "keyboard/letterbutton.h"
#include "keyboard/letterlayout.h"
#include "widgets/iconprovider.h"
#include "widgets/style.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace keyboard {

namespace {

// The plain blue-and-white keys of the number entry: %1 key colour, %2 text
// colour, %3 font size, %4 font size while pressed.
const QString BW_SHEET = QStringLiteral(
    "QToolButton { background-color: %1; border: none; border-radius: none; color: %2; font-size: %3px;"
    " padding: 20px 20px 20px 20px; }"
    "QToolButton:pressed { background-color: rgba(0,0,0,70); border: none; color: %2; font-size: %4px;"
    " padding: 20px 20px 20px 20px; }");

// The wide keys of the letter pad keep their free height.
bool keepsFreeHeight(const QString &objectName)
{
    // The match goes by object name, so renaming one of these five keys would give it the fixed
    // height of a letter key.
    static const QStringList wideKeys = {
        QStringLiteral("BTN_Backspace"), QStringLiteral("BTN_Enter"), QStringLiteral("BTN_Shift"),
        QStringLiteral("BTN_Space"), QStringLiteral("BTN_SwitchState"),
    };
    return wideKeys.contains(objectName);
}

// Milliseconds since the first call, which starts the timer. Only the difference of two readings
// has a meaning.
qint64 steadyClock()
{
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

} // namespace

// Holds the widgets and state of the keyboard and does the work on the letter pad. It reaches
// children and signals through _q, which owns it and so outlives it.
class KeyBoard::Impl
{
public:
    explicit Impl(KeyBoard *keyBoard)
        : _q(keyBoard)
    {
    }

    QList<LetterButton *> letterKeys() const { return _q->findChildren<LetterButton *>(); }
    // BTN_A stands for the whole pad, as setState() gives all letter keys the same state. The
    // letter keys must exist before this is called.
    LetterButton::STATE state() const { return _form->BTN_A->currentState(); }

    // Changes the keys only; the caller has to set the matching icons of BTN_Shift and
    // BTN_SwitchState.
    void setState(LetterButton::STATE newState)
    {
        const QList<LetterButton *> keys = letterKeys();
        for (LetterButton *key : keys)
            key->setState(newState);
    }

    // The two keys at the ends of the second row, whose second symbol planes are empty.
    void showRowEnds(bool shown)
    {
        _form->BTN_A->setVisible(shown);
        _form->BTN_L->setVisible(shown);
    }

    bool hasLetterPad() const { return _letterPadMade; }
    // The letter pad is made when first needed: a side menu's digit pad
    // never shows it, and its forty keys are most of the keyboard's cost.
    void makeLetterPad();
    void createLetterKeys();
    // The letter keys' icons and the connections of the state keys.
    void finishLetterPad(IconProvider &icons);
    void placeLetterKeys(LetterLayout::Arrangement newArrangement);
    void applyLayout(QLocale::Language newLanguage);
    void fixKeyHeights();

    KeyBoard *_q;
    std::unique_ptr<Ui::KeyBoard> _form = std::make_unique<Ui::KeyBoard>();
    MODE _mode = MODE_LETTERPAD;
    int _width = 0;
    bool _small = false;
    QFrame *_letterFrame = nullptr;
    QGridLayout *_letterGrid = nullptr;
    // The constructor sets this for a letter keyboard before the keys and their grid exist; in a
    // digit keyboard makeLetterPad() sets it once the keys are placed.
    bool _letterPadMade = false;
    // What the grid shows now; setLanguageResources() compares against it to avoid building an
    // equal grid again.
    LetterLayout::Arrangement _arrangement = LetterLayout::Arrangement::Default;
    // The language last applied. keyPressEvent() reads it to leave out the long press for Russian.
    QLocale::Language _language = QLocale::AnyLanguage;
    // Becomes null by itself when the popup is deleted, so mouseMoveEvent() cannot reach a dead
    // one.
    QPointer<KeySelectDialog> _popup;
    // Clock reading in milliseconds of the last press, or of the last finger move while a key was
    // held.
    qint64 _lastActivity = 0;
    // True from a key press until its release, until the timer finds no reason for a popup, or
    // until the popup has closed.
    bool _keyHeld = false;
    bool _popupOpen = false;
    QIcon _shiftState0;
    QIcon _shiftState1;
    QIcon _shiftState2;
    // _numbers and _additional appear on BTN_Shift too, while the pad shows symbols.
    QIcon _letters;
    QIcon _numbers;
    QIcon _additional;

    QTimer _holdTimer;
    int _heldKeyCode = Qt::Key_unknown;
    // Only the delay of the timer. The time a key must have been still is c_pressHoldTime,
    // whatever stands here.
    int _holdTimerDelay = c_pressHoldTime;
    std::function<qint64()> _clock = &steadyClock;
};

// Does its work once; later calls return at once, so callers need not check whether the pad
// exists.
void KeyBoard::Impl::makeLetterPad()
{
    if (hasLetterPad())
        return;
    if (!_letterGrid)
        createLetterKeys();
    // Has to be set before fixKeyHeights() below, which does nothing while the flag is false.
    _letterPadMade = true;
    // applyLayout() fills the cells of the keys but does not show them; setText() on each key does
    // that afterwards.
    applyLayout(PavrikSettings().locale().language());
    const QList<LetterButton *> keys = letterKeys();
    for (LetterButton *key : keys)
        key->setText();
    IconProvider icons;
    finishLetterPad(icons);
    // A keyboard already shown fixed the key heights at its show.
    if (_q->isVisible())
        fixKeyHeights();
}

// Must run once per keyboard: a second run would double the connections, so one tap on shift would
// move two states on and one enter would be reported twice. The constructor calls it for a letter
// keyboard, makeLetterPad() for a digit keyboard.
void KeyBoard::Impl::finishLetterPad(IconProvider &icons)
{
    Ui::KeyBoard &form = *_form;
    form.BTN_Backspace->setIcon(icons.icon(Icon::KeyBackspace, Style::WHITE, Style::ICON_SIZE_50));
    form.BTN_Backspace->setIconSize(Style::ICON_SIZE_50);
    form.BTN_Enter->setIcon(icons.icon(Icon::KeyEnter1, Style::WHITE, Style::ICON_SIZE_50));
    form.BTN_Enter->setIconSize(Style::ICON_SIZE_50);
    _shiftState0 = icons.icon(Icon::KeyboardShiftState0, Style::WHITE, Style::ICON_SIZE_50);
    _shiftState1 = icons.icon(Icon::KeyboardShiftState1, Style::WHITE, Style::ICON_SIZE_50);
    _shiftState2 = icons.icon(Icon::KeyboardShiftState2, Style::WHITE, Style::ICON_SIZE_50);
    _letters = icons.icon(Icon::KeyboardStateLetter, Style::WHITE, Style::ICON_SIZE_50);
    _numbers = icons.icon(Icon::KeyboardStateNumber, Style::WHITE, Style::ICON_SIZE_50);
    _additional = icons.icon(Icon::KeyboardStateAdditional, Style::WHITE, Style::ICON_SIZE_50);
    form.BTN_Shift->setIcon(_shiftState0);
    form.BTN_Shift->setIconSize(Style::ICON_SIZE_50);
    form.BTN_SwitchState->setIcon(_numbers);
    form.BTN_SwitchState->setIconSize(Style::ICON_SIZE_50);

    // After each key's own connection, so that its release has been typed
    // before the state moves on.
    for (int key = int(PadKey::A); key <= int(PadKey::Z); ++key)
        connect(form.letterButton(PadKey(key)), &QAbstractButton::clicked, _q, &KeyBoard::checkState);
    connect(form.BTN_Shift, &QAbstractButton::clicked, _q, &KeyBoard::shiftButtonClicked);
    connect(form.BTN_SwitchState, &QAbstractButton::clicked, _q, &KeyBoard::changeState);
    connect(form.BTN_Enter, &QAbstractButton::clicked, _q, &KeyBoard::signalEnterClicked);
}

void KeyBoard::Impl::createLetterKeys()
{
    // In a letter keyboard the constructor has made the keys already; making them again would
    // leave a second set of children behind.
    if (!_form->BTN_A)
        _form->setupLetterKeys(_q);
    placeLetterKeys(LetterLayout::arrangementFor(PavrikSettings().locale().language()));
}

void KeyBoard::Impl::placeLetterKeys(LetterLayout::Arrangement newArrangement)
{
    // A new grid: a grid keeps the columns it once had, and the arrangements
    // differ in their column count. The keys stay children of the frame.
    delete _letterGrid;
    // A widget takes a single layout, so the old grid must be gone before this line. Adding a key
    // to the grid also moves it from the keyboard, its first parent, into the frame.
    _letterGrid = new QGridLayout(_letterFrame);
    _letterGrid->setSpacing(1);
    _letterGrid->setContentsMargins(0, 0, 0, 0);
    // All keys are hidden first so that one without a place in the new arrangement does not stay
    // visible at its old position.
    for (int key = 0; key < PAD_KEYS; ++key)
        _form->letterButton(PadKey(key))->hide();
    for (const LetterLayout::Place &place : LetterLayout::places(newArrangement)) {
        LetterButton *key = _form->letterButton(place.key);
        _letterGrid->addWidget(key, place.row, place.column, 1, place.columnSpan);
        key->show();
    }
    for (int column = 0; column < _letterGrid->columnCount(); ++column)
        _letterGrid->setColumnStretch(column, 1);
    for (int row = 0; row < 4; ++row)
        _letterGrid->setRowStretch(row, 1);
    // The loop above has shown every placed key, but the second symbol plane has nothing on the
    // two row ends, so they are hidden again.
    if (state() == LetterButton::SYMBOLS_2)
        showRowEnds(false);
    _arrangement = newArrangement;
}

void KeyBoard::Impl::applyLayout(QLocale::Language newLanguage)
{
    // Nothing of an earlier layout survives: not the cells of a key the new
    // one leaves alone (the Russian extra keys), not a name it gave a key.
    const QList<Qt::Key> noKeys = {Qt::Key_unknown, Qt::Key_unknown, Qt::Key_unknown, Qt::Key_unknown};
    const QStringList noTexts = {QString(), QString(), QString(), QString()};
    const QList<Qt::KeyboardModifier> noModifiers = {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier,
                                                     Qt::NoModifier};
    for (int index = 0; index < PAD_KEYS; ++index) {
        LetterButton *key = _form->letterButton(PadKey(index));
        key->setButtonText(noKeys, noTexts, noModifiers);
        key->setObjectName(LetterLayout::formName(PadKey(index)));
    }
    // Stored even when no layout is found for the language; the keys then keep the empty cells set
    // above.
    _language = newLanguage;
    const LetterLayout *layout = LetterLayout::forLanguage(newLanguage);
    if (!layout)
        return;
    // Each row describes one key. Its planes become two parallel lists in which the code and the
    // text of a plane share an index.
    for (const LetterLayout::Row &row : layout->rows) {
        QList<Qt::Key> keys;
        QStringList texts;
        for (const LetterLayout::Cell &cell : row.planes) {
            keys << cell.key;
            texts << cell.text;
        }
        _form->letterButton(row.key)->setButtonText(keys, texts, noModifiers);
    }
    // Names come after the reset above. openAdditionalCharacters() finds the key of a letter by
    // them, so they must match the letter that the key shows.
    for (const LetterLayout::Name &name : layout->names)
        _form->letterButton(name.key)->setObjectName(name.objectName);
}

// Reads the present width of BTN_A, so the pad must be laid out before. With a key 60 px wide,
// every placed key but the wide ones gets a fixed height of 60 px.
void KeyBoard::Impl::fixKeyHeights()
{
    if (!hasLetterPad())
        return;
    // Letter keys as high as a key is wide.
    const int height = _form->BTN_A->width();
    for (int index = 0; index < _letterGrid->count(); ++index) {
        QWidget *key = _letterGrid->itemAt(index)->widget();
        if (key && !keepsFreeHeight(key->objectName()))
            key->setFixedHeight(height);
    }
}

KeyBoard::KeyBoard(QWidget *parent, MODE mode, int width, QSize digitKeySize, int digitFontSize, bool small)
    : QWidget(parent)
    , _impl(std::make_unique<Impl>(this))
{
    // These values must be stored before createUi() and setMode() below, which read them.
    _impl->_mode = mode;
    _impl->_width = width;
    _impl->_small = small;
    Ui::KeyBoard &form = *_impl->_form;
    form.setupUi(this, c_buttonMaxSize.width(), c_buttonMaxSize.height(), digitFontSize, small);
    // A letter pad is made at once, its keys before the rest of the keyboard
    // as they always were; a digit pad's when the letters are first chosen.
    _impl->_letterPadMade = mode != MODE_DIGITPAD;
    if (_impl->_letterPadMade)
        form.setupLetterKeys(this);
    // Makes the letter frame that setMode() shows or hides, so it has to come first.
    createUi();
    setFocusPolicy(Qt::NoFocus);
    setMode();
    setLanguageResources();

    IconProvider icons;
    if (_impl->_letterPadMade)
        _impl->finishLetterPad(icons);
    const QList<std::pair<DigitButton *, Qt::Key>> digitKeys = {
        {form.BTN_Digit0, Qt::Key_0}, {form.BTN_Digit1, Qt::Key_1}, {form.BTN_Digit2, Qt::Key_2},
        {form.BTN_Digit3, Qt::Key_3}, {form.BTN_Digit4, Qt::Key_4}, {form.BTN_Digit5, Qt::Key_5},
        {form.BTN_Digit6, Qt::Key_6}, {form.BTN_Digit7, Qt::Key_7}, {form.BTN_Digit8, Qt::Key_8},
        {form.BTN_Digit9, Qt::Key_9}, {form.BTN_DigitDecimal, Qt::Key_Period},
        {form.BTN_DigitPM, Qt::Key_plusminus}, {form.BTN_DigitE, Qt::Key_Enter},
        {form.BTN_DigitR, Qt::Key_Backspace},
    };
    // The code goes into the key events next to the caption, which setLanguageResources() has set
    // above.
    for (const auto &[key, code] : digitKeys)
        key->setButtonKey(code);
    form.BTN_DigitE->setIcon(icons.icon(Icon::KeyEnter1, Style::WHITE, Style::ICON_SIZE_60));
    form.BTN_DigitE->setIconSize(Style::ICON_SIZE_60);
    form.BTN_DigitR->setIcon(icons.icon(Icon::KeyBackspace, Style::WHITE, Style::ICON_SIZE_60));
    form.BTN_DigitR->setIconSize(Style::ICON_SIZE_60);
    // A default QSize() is invalid and leaves the keys the smallest size that the form gave them.
    if (digitKeySize.isValid()) {
        const QList<DigitButton *> keys = form.digitButtons();
        for (DigitButton *key : keys)
            key->setMinimumSize(digitKeySize);
    }
    // The key connected its own release in its constructor, and slots run in the order of
    // connection. The enter press therefore reaches the focus widget before the signal is emitted.
    connect(form.BTN_DigitE, &QAbstractButton::clicked, this, &KeyBoard::signalEnterClicked);

    _impl->_holdTimer.setSingleShot(true);
    // A coarse timer may fire up to 5 percent early, for example after 285 ms.
    // openAdditionalCharacters() would then find less than 300 ms of holding and give up.
    _impl->_holdTimer.setTimerType(Qt::PreciseTimer);
    connect(&_impl->_holdTimer, &QTimer::timeout, this, [this] { openAdditionalCharacters(_impl->_heldKeyCode); });
}

// Defined here because the unique_ptr needs the complete Impl to delete it, and the header only
// declares that class.
KeyBoard::~KeyBoard() = default;

// The parent owns the new keyboard. The compact one gets keys of at least 44 x 44 px; the other
// passes no key size and keeps the smallest edge of 50 px from the form.
KeyBoard *KeyBoard::createSideMenuDigitPad(QWidget *parent, bool compact)
{
    if (compact)
        return new KeyBoard(parent, MODE_DIGITPAD, 0, c_compactDigitKeySize, Style::FONTSIZE_30, true);
    return new KeyBoard(parent, MODE_DIGITPAD, 0, QSize(), Style::FONTSIZE_35, false);
}

void KeyBoard::createUi()
{
    setStyleSheet(_impl->_small ? Style::CSS_KEYBOARD_CE : Style::CSS_KEYBOARD);
    _impl->_letterFrame = new QFrame(this);
    _impl->_letterFrame->setObjectName(QStringLiteral("frameLetterPad"));
    _impl->_letterFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    _impl->_letterFrame->setFrameShape(QFrame::StyledPanel);
    _impl->_letterFrame->setFrameShadow(QFrame::Raised);
    if (_impl->hasLetterPad())
        _impl->createLetterKeys();
    _impl->_letterFrame->setFixedWidth(_impl->_width);
    // The same cell as the digit pad, so the two pads lie on top of each other and setMode() has
    // to hide one of them.
    _impl->_form->gridLayout->addWidget(_impl->_letterFrame, 0, 0);
}

void KeyBoard::setMode(MODE mode)
{
    _impl->_mode = mode;
    setMode();
}

void KeyBoard::setMode()
{
    const bool digits = _impl->_mode == MODE_DIGITPAD;
    // The first change from digits to letters makes the pad here, before its frame is shown.
    if (!digits)
        _impl->makeLetterPad();
    _impl->_letterFrame->setVisible(!digits);
    _impl->_form->FR_DigitPad->setVisible(digits);
}

void KeyBoard::setLanguageResources()
{
    Ui::KeyBoard &form = *_impl->_form;
    // Plain captions, the same in every language; they are also the text
    // that a digit key types.
    form.BTN_DigitPM->setText(QStringLiteral("±"));
    // digitButtons() lists the keys 0 to 9 first, so the digit is also the index.
    for (int digit = 0; digit <= 9; ++digit)
        form.digitButtons().at(digit)->setText(QString::number(digit));
    form.BTN_DigitDecimal->setText(QStringLiteral("."));
    form.BTN_DigitE->setText(QStringLiteral("E"));

    const QLocale::Language language = PavrikSettings().locale().language();
    if (!_impl->hasLetterPad()) {
        // The pad takes the language when it is made.
        _impl->_language = language;
        return;
    }
    const LetterLayout::Arrangement arrangement = LetterLayout::arrangementFor(language);
    if (arrangement != _impl->_arrangement) {
        _impl->placeLetterKeys(arrangement);
        if (isVisible()) {
            // Both grids are laid out now, the outer one first, so that BTN_A has its new width
            // when fixKeyHeights() reads it. A hidden keyboard gets its heights in showEvent().
            _impl->_form->gridLayout->activate();
            _impl->_letterGrid->activate();
            _impl->fixKeyHeights();
        }
    }
    _impl->applyLayout(language);
    const QList<LetterButton *> keys = _impl->letterKeys();
    for (LetterButton *key : keys)
        key->setText();
}

// Replaces the whole sheet that createUi() set. The pressed size is five sixths of the normal one,
// 25 px for 30 px.
void KeyBoard::setColorSchemeBw()
{
    setStyleSheet(BW_SHEET.arg(Style::BLUE_2.name(), Style::WHITE.name())
                      .arg(Style::FONTSIZE_30)
                      .arg(Style::FONTSIZE_30 * 5 / 6));
}

// Although const, this may make the letter pad, as a small keyboard needs its column count. Two
// grid columns count as one key: with 22 columns, a spacing of 1 and a width of 1024 there are 11
// keys and 10 gaps, which gives (1024 - 10) / 11 = 92 px.
int KeyBoard::buttonMaxWidth() const
{
    if (!_impl->_small)
        return c_buttonMaxSize.width();
    _impl->makeLetterPad();
    const int keys = _impl->_letterGrid->columnCount() / 2;
    const int spacing = _impl->_letterGrid->horizontalSpacing();
    return (Globals::SIZE_MIN.width() - (keys - 1) * spacing) / keys;
}

void KeyBoard::openAdditionalCharacters(int keyCode)
{
    // One popup at a time; the open one clears the held flag when it closes.
    if (_impl->_popupOpen)
        return;
    Ui::KeyBoard &form = *_impl->_form;
    // A finger move renews _lastActivity but not the timer. With a press at 0 ms and a move at 100
    // ms, the timer fires at 300 ms, finds only 200 ms of stillness, and this press opens no
    // popup.
    const bool heldStill = _impl->_keyHeld && _impl->_clock() - _impl->_lastActivity >= c_pressHoldTime;
    if (heldStill && KeySelectDialog::hasAlternatives(keyCode))
        _impl->makeLetterPad();
    // state() needs BTN_A, so a digit keyboard whose letter pad is not made yet counts as lower
    // case.
    const LetterButton::STATE state = _impl->hasLetterPad() ? _impl->state() : LetterButton::LOWER_CASE;
    LetterButton *key = nullptr;
    int column = -1;
    // The comparison relies on the order of STATE, in which the three letter states come before
    // the symbol states.
    if (heldStill && state <= LetterButton::UPPER_CASE_LOCKED && KeySelectDialog::hasAlternatives(keyCode)) {
        // Layouts that move letters rename the keys, so the name finds the
        // key that shows the letter.
        key = findChild<LetterButton *>(QStringLiteral("BTN_") + QChar(keyCode));
        // The index is -1 for a key that the grid does not hold; column then stays -1 and no popup
        // opens.
        const int index = key ? _impl->_letterGrid->indexOf(key) : -1;
        int row = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        if (index >= 0)
            _impl->_letterGrid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    }
    // Column is still -1 when any condition above failed: the key was released or moved, the pad
    // shows symbols, the letter has no alternatives or its key has no place. The hold ends here.
    if (column < 0) {
        _impl->_keyHeld = false;
        return;
    }

    _impl->_popupOpen = true;
    auto *popup = new KeySelectDialog(QApplication::focusWidget(), keyCode, state != LetterButton::LOWER_CASE, column,
                                      form.BTN_A->width(), _impl->_small, this);
    _impl->_popup = popup;
    const QPoint keyPosition = key->mapTo(this, QPoint(0, 0));
    // Centres the popup on the key and puts its top one key height above the key's top. A key 60
    // px wide at x = 200 and a popup 300 px wide give 200 - 240 / 2 = 80, so both have their
    // middle at 230.
    const QPoint place(keyPosition.x() - (popup->dialogWidth() - form.BTN_A->width()) / 2,
                       keyPosition.y() - key->height());
    popup->move(mapToGlobal(place));

    // exec() runs an event loop of its own, in which the keyboard may be deleted. After it,
    // neither this object nor _impl may be touched before the pointer has been checked.
    const QPointer<KeyBoard> alive(this);
    popup->exec();
    if (!alive)
        return;
    delete popup;
    // The popup took the finger's release: the held key must not click.
    key->setDown(false);
    _impl->_popupOpen = false;
    // setDown() emits no clicked(), so the return from upper case for a single letter has to be
    // made here.
    checkState();
    _impl->_keyHeld = false;
}

// This and the setters below work alike: the pad is made first because applyLayout() writes into
// its keys. Only cells and names change; the keys keep their places in the grid.
void KeyBoard::setCzech()
{
    _impl->makeLetterPad();
    _impl->applyLayout(QLocale::Czech);
}

void KeyBoard::setDanish()
{
    _impl->makeLetterPad();
    _impl->applyLayout(QLocale::Danish);
}

void KeyBoard::setDutch()
{
    _impl->makeLetterPad();
    _impl->applyLayout(QLocale::Dutch);
}

void KeyBoard::setEnglish()
{
    _impl->makeLetterPad();
    _impl->applyLayout(QLocale::English);
}

void KeyBoard::setFinnish()
{
    _impl->makeLetterPad();
    _impl->applyLayout(QLocale::Finnish);
}

void KeyBoard::setFrench()
{
    _impl->makeLetterPad();
    _impl->applyLayout(QLocale::French);
}

void KeyBoard::setGerman()
{
    _impl->makeLetterPad();
    _impl->applyLayout(QLocale::German);
}

void KeyBoard::setItalian()
{
    _impl->makeLetterPad();
    _impl->applyLayout(QLocale::Italian);
}

void KeyBoard::setNorwegian()
{
    _impl->makeLetterPad();
    _impl->applyLayout(QLocale::NorwegianBokmal);
}

void KeyBoard::setPolish()
{
    _impl->makeLetterPad();
    _impl->applyLayout(QLocale::Polish);
}

// Also switches the long press off, as keyPressEvent() checks the language that applyLayout()
// stores.
void KeyBoard::setRussian()
{
    _impl->makeLetterPad();
    _impl->applyLayout(QLocale::Russian);
}

void KeyBoard::setSlovakian()
{
    _impl->makeLetterPad();
    _impl->applyLayout(QLocale::Slovak);
}

void KeyBoard::setSpanish()
{
    _impl->makeLetterPad();
    _impl->applyLayout(QLocale::Spanish);
}

void KeyBoard::setSwedish()
{
    _impl->makeLetterPad();
    _impl->applyLayout(QLocale::Swedish);
}

void KeyBoard::setTurkish()
{
    _impl->makeLetterPad();
    _impl->applyLayout(QLocale::Turkish);
}

// An empty function brings back the steady clock. The hold time of 300 ms is not changed by the
// delay, so a replaced clock must advance by at least that much between press and timeout for a
// popup to open.
void KeyBoard::setLongPressTiming(std::function<qint64()> clock, int timerDelay)
{
    _impl->_clock = clock ? std::move(clock) : std::function<qint64()>(&steadyClock);
    _impl->_holdTimerDelay = timerDelay;
}

// Steps through lower case, upper case and locked upper case and back, or swaps the two symbol
// planes while symbols are shown. The icon is set along with each state, since nothing else keeps
// the two in step.
void KeyBoard::shiftButtonClicked()
{
    _impl->makeLetterPad();
    Ui::KeyBoard &form = *_impl->_form;
    switch (_impl->state()) {
    case LetterButton::LOWER_CASE:
        _impl->setState(LetterButton::UPPER_CASE);
        form.BTN_Shift->setIcon(_impl->_shiftState1);
        break;
    case LetterButton::UPPER_CASE:
        _impl->setState(LetterButton::UPPER_CASE_LOCKED);
        form.BTN_Shift->setIcon(_impl->_shiftState2);
        break;
    case LetterButton::UPPER_CASE_LOCKED:
        _impl->setState(LetterButton::LOWER_CASE);
        form.BTN_Shift->setIcon(_impl->_shiftState0);
        break;
    case LetterButton::SYMBOLS:
        _impl->setState(LetterButton::SYMBOLS_2);
        form.BTN_Shift->setIcon(_impl->_numbers);
        _impl->showRowEnds(false);
        // Returns early because the call after the switch would show the two row ends again.
        return;
    case LetterButton::SYMBOLS_2:
        _impl->setState(LetterButton::SYMBOLS);
        form.BTN_Shift->setIcon(_impl->_additional);
        break;
    }
    _impl->showRowEnds(true);
}

void KeyBoard::changeState()
{
    _impl->makeLetterPad();
    Ui::KeyBoard &form = *_impl->_form;
    if (_impl->state() <= LetterButton::UPPER_CASE) {
        _impl->setState(LetterButton::SYMBOLS);
        form.BTN_Shift->setIcon(_impl->_additional);
        form.BTN_SwitchState->setIcon(_impl->_letters);
        return;
    }
    // The second symbol plane may have hidden the row ends, and the letters need them. The pad
    // comes back in lower case, whatever case it had before the symbols.
    _impl->showRowEnds(true);
    _impl->setState(LetterButton::LOWER_CASE);
    form.BTN_Shift->setIcon(_impl->_shiftState0);
    form.BTN_SwitchState->setIcon(_impl->_numbers);
}

// Ends an upper case meant for one letter. The locked and symbol states stay. It is connected to
// the clicks of the keys A to Z, so a tap on comma or space does not end the upper case through
// it.
void KeyBoard::checkState()
{
    _impl->makeLetterPad();
    if (_impl->state() != LetterButton::UPPER_CASE)
        return;
    _impl->setState(LetterButton::LOWER_CASE);
    _impl->_form->BTN_Shift->setIcon(_impl->_shiftState0);
}

void KeyBoard::mouseMoveEvent(QMouseEvent *event)
{
    // Every move while a key is held starts the time of stillness anew, which keeps a sliding
    // finger from opening the popup.
    if (_impl->_keyHeld)
        _impl->_lastActivity = _impl->_clock();
    if (_impl->_popupOpen && _impl->_popup)
        _impl->_popup->mouseMoveEventParent(event);
    QWidget::mouseMoveEvent(event);
}

void KeyBoard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Enter)
        QWidget::keyPressEvent(event);
    // The base class ignores the event, which would send it on to the parent. Accepting it
    // afterwards ends its way here, so a press types nothing yet.
    event->accept();
    // Russian letters have no alternatives, and their keys carry the codes of
    // Latin letters that have.
    if (_impl->_language == QLocale::Russian)
        return;
    _impl->_keyHeld = true;
    _impl->_lastActivity = _impl->_clock();
    _impl->_heldKeyCode = event->key();
    // A further press starts the running timer anew. A release does not stop it but clears
    // _keyHeld, which the timeout checks.
    _impl->_holdTimer.start(_impl->_holdTimerDelay);
}

void KeyBoard::keyReleaseEvent(QKeyEvent *event)
{
    // Left unaccepted: the release goes on up through the parents.
    QWidget::keyReleaseEvent(event);
    _impl->_keyHeld = false;
    // The release is turned into a key press, since editors type on presses. Without a focus
    // widget the tap is dropped.
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return;
    focus->activateWindow();
    sendKey(focus, QEvent::KeyPress, Qt::Key(event->key()), event->modifiers(), event->text());
}

void KeyBoard::showEvent(QShowEvent *event)
{
    // The heights depend on the width of BTN_A, which is not settled before the keyboard is shown.
    _impl->fixKeyHeights();
    QWidget::showEvent(event);
}

void KeyBoard::changeEvent(QEvent *event)
{
    // Captions and layout are loaded anew while the keyboard lives. The event ends here and does
    // not reach the base class.
    if (event->type() == QEvent::LanguageChange) {
        setLanguageResources();
        return;
    }
    QWidget::changeEvent(event);
}

} // namespace keyboard
