#include "keyboard/keyboard.h"

#include "core/pavriksettings.h"
#include "keyboard/digitbutton.h"
#include "keyboard/keyselectdialog.h"
#include "keyboard/letterbutton.h"
#include "testsupport/testenvironment.h"
#include "widgets/iconprovider.h"
#include "widgets/style.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using keyboard::KeyBoard;
using keyboard::LetterButton;

namespace {

// What the focused editor received of one tap.
struct Typed
{
    int key;
    QString text;
    Qt::KeyboardModifiers modifiers;
};

// A line edit that notes every key press before handling it as usual.
class RecordingLineEdit : public QLineEdit
{
public:
    QList<Typed> typed;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        typed << Typed{event->key(), event->text(), event->modifiers()};
        QLineEdit::keyPressEvent(event);
    }
};

// A focused line edit above a keyboard, as the entry dialogs hold them.
class Panel : public QWidget
{
public:
    Panel(KeyBoard::MODE mode, int width, QSize digitKeySize = QSize())
    {
        auto *layout = new QVBoxLayout(this);
        edit = new RecordingLineEdit;
        keyBoard = new KeyBoard(this, mode, width, digitKeySize, -1);
        layout->addWidget(edit);
        layout->addWidget(keyBoard);
    }

    bool showFocused()
    {
        show();
        QApplication::setActiveWindow(this);
        edit->setFocus();
        return QTest::qWaitForWindowActive(this) && QApplication::focusWidget() == edit;
    }

    RecordingLineEdit *edit;
    KeyBoard *keyBoard;
};

// ---------------------------------------------------------------------------
// The letter pads as the operator sees them, transcribed from the layouts:
// per arrangement the first grid column of every key, row by row, and the
// symbols of the letter keys; per language the letters. "·" is a cell
// without text.

const QString EMPTY = QStringLiteral("·");

struct Arrangement
{
    QVector<QVector<int>> columns;   // first column of each key, rows 0 to 3
    int columnCount;
    QStringList symbols;             // letter keys of rows 0 to 2, state 3
    QStringList symbols2;            // the same, state 4
    QVector<int> hiddenInSymbols2;   // letter keys of row 1 hidden in state 4
};

const Arrangement DEFAULT_PAD = {
    {{0, 2, 4, 6, 8, 10, 12, 14, 16, 18}, {1, 3, 5, 7, 9, 11, 13, 15, 17}, {0, 3, 5, 7, 9, 11, 13, 15, 17},
     {0, 3, 5, 15, 17}},
    20,
    {QStringLiteral("1234567890"), QStringLiteral("@#&_-()=%"), QStringLiteral("\"*':/!?")},
    {QStringLiteral("$€¥§©®™~¿¡"), QStringLiteral("·[]{}<>^·"), QStringLiteral("`;%\\|¦°")},
    {0, 8},
};

const Arrangement FRENCH_PAD = {
    {{0, 2, 4, 6, 8, 10, 12, 14, 16, 18}, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18}, {0, 3, 5, 7, 9, 11, 13, 15},
     {0, 3, 5, 15, 17}},
    20,
    {QStringLiteral("1234567890"), QStringLiteral("@#&_-()=%?"), QStringLiteral("\"*':/!")},
    {QStringLiteral("$€¥§©®™~¿¡"), QStringLiteral("·[]{}<>^°·"), QStringLiteral("`;%\\|¦")},
    {0, 9},
};

const Arrangement RUSSIAN_PAD = {
    {{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22},
     {0, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21}, {0, 3, 5, 17, 19}},
    24,
    {QStringLiteral("1234567890··"), QStringLiteral("@#&_-()=%···"), QStringLiteral("\"*':/!?··")},
    {QStringLiteral("$€¥§©®™~¿¡··"), QStringLiteral("·[]{}<>^····"), QStringLiteral("`;%\\|¦°··")},
    {0, 8},
};

const QStringList QWERTZ = {QStringLiteral("qwertzuiop"), QStringLiteral("asdfghjkl"), QStringLiteral("yxcvbnm")};
const QStringList QWERTY = {QStringLiteral("qwertyuiop"), QStringLiteral("asdfghjkl"), QStringLiteral("zxcvbnm")};
const QStringList AZERTY = {QStringLiteral("azertyuiop"), QStringLiteral("qsdfghjklm"), QStringLiteral("wxcvbn")};
const QStringList RUSSIAN = {QStringLiteral("йцукенгшщзхъ"), QStringLiteral("фывапролджэё"),
                             QStringLiteral("ячсмитьбю")};
// The Russian letter keys keep the Latin key codes of their form names; "?"
// marks the extra keys, which have none.
const QStringList RUSSIAN_CODES = {QStringLiteral("QWERTZUIOP??"), QStringLiteral("ASDFGHJKL???"),
                                   QStringLiteral("YXCVBNM??")};

// Symbols that carry no key code of their own.
const QString WITHOUT_KEY_CODE = QStringLiteral("€®™~");

struct Cell
{
    QString text;
    int key;
};

Cell symbolCell(QChar symbol)
{
    if (symbol == EMPTY.at(0))
        return {QString(), Qt::Key_unknown};
    if (WITHOUT_KEY_CODE.contains(symbol))
        return {QString(symbol), Qt::Key_unknown};
    return {QString(symbol), symbol.unicode()};
}

// The cell of a letter key in a state: its letter in the letter states, the
// symbol of its place in the symbol states.
Cell letterCell(QChar letter, QChar code, QChar symbol, QChar symbol2, int state)
{
    switch (state) {
    case 0:
        return {QString(letter), code == QLatin1Char('?') ? int(Qt::Key_unknown) : code.unicode()};
    case 1:
    case 2:
        return {QString(letter).toUpper(), code == QLatin1Char('?') ? int(Qt::Key_unknown) : code.unicode()};
    case 3:
        return symbolCell(symbol);
    default:
        return symbolCell(symbol2);
    }
}

// Row 2 starts with shift and ends with backspace; row 3 holds switch,
// comma, space, point and enter. Their cells are the same in every state.
Cell functionCell(int row, int index)
{
    if (row == 2)
        return index == 0 ? Cell{QString(), Qt::Key_Shift} : Cell{QString(), Qt::Key_Backspace};
    const Cell bottom[] = {{QString(), Qt::Key_ChannelUp},
                           {QStringLiteral(","), Qt::Key_Comma},
                           {QStringLiteral(" "), Qt::Key_Space},
                           {QStringLiteral("."), Qt::Key_Period},
                           {QString(), Qt::Key_Enter}};
    return bottom[index];
}

QGridLayout *letterGrid(KeyBoard *keyBoard)
{
    auto *frame = keyBoard->findChild<QFrame *>(QStringLiteral("frameLetterPad"));
    return frame ? qobject_cast<QGridLayout *>(frame->layout()) : nullptr;
}

LetterButton *keyAt(KeyBoard *keyBoard, int row, int column)
{
    QLayoutItem *item = letterGrid(keyBoard)->itemAtPosition(row, column);
    return item ? qobject_cast<LetterButton *>(item->widget()) : nullptr;
}

// The comma key is never renamed and never hidden: it tells the pad's state.
LetterButton *comma(KeyBoard *keyBoard)
{
    return keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_Comma"));
}

void tap(QWidget *key)
{
    QTest::mouseClick(key, Qt::LeftButton);
}

// Brings the pad into a state the way the operator does, with the shift and
// switch keys.
void enterState(KeyBoard *keyBoard, int state)
{
    auto *shift = keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_Shift"));
    auto *switchKey = keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_SwitchState"));
    if (comma(keyBoard)->currentState() == LetterButton::UPPER_CASE)
        tap(shift);
    if (comma(keyBoard)->currentState() != LetterButton::LOWER_CASE)
        tap(switchKey);
    switch (state) {
    case 1:
        tap(shift);
        break;
    case 2:
        tap(shift);
        tap(shift);
        break;
    case 3:
        tap(switchKey);
        break;
    case 4:
        tap(switchKey);
        tap(shift);
        break;
    default:
        break;
    }
}

QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(Style::ICON_SIZE_50).toImage();
}

QImage iconImage(Icon::Name name)
{
    IconProvider icons;
    return iconImage(icons.icon(name, Style::WHITE, Style::ICON_SIZE_50));
}

void setLanguage(QLocale::Language language)
{
    PavrikSettings settings;
    settings.setLocale(QLocale(language));
}

void setScreen(QSize size)
{
    PavrikSettings settings;
    settings.setFullScreenSize(size);
}

// A finger that moves while down, as touch is delivered.
void moveFinger(QWidget *widget, QPoint position)
{
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

QToolButton *popupKey(KeySelectDialog *popup, const QString &text)
{
    const QList<QToolButton *> keys = popup->findChildren<QToolButton *>();
    for (QToolButton *key : keys) {
        if (key->text() == text)
            return key;
    }
    return nullptr;
}

// Runs `action` on the long-press popup once it runs; a popup that has not
// opened after a few turns of the event loop is reported by a null pointer.
// A popup that the action left open (a failed check) is closed, so that a
// failure never hangs in the popup's event loop.
void whenPopupShown(std::function<void(KeySelectDialog *)> action, int turns = 20)
{
    QTimer::singleShot(0, [action, turns] {
        QPointer<KeySelectDialog> popup = qobject_cast<KeySelectDialog *>(QApplication::activePopupWidget());
        if (!popup && turns > 0) {
            whenPopupShown(action, turns - 1);
            return;
        }
        action(popup);
        if (popup && popup->isVisible())
            popup->reject();
    });
}

} // namespace

class tst_KeyBoard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void formBuildsEveryKeyWithAParent();
    void typesEveryCellOfEveryKey_data();
    void typesEveryCellOfEveryKey();
    void shiftAndSwitchCycleWithTheirIcons_data();
    void shiftAndSwitchCycleWithTheirIcons();
    void slidingOffAKeyTypesNothing();
    void digitPadTypesANumberAndEnter();
    void digitKeysKeepTheGivenSize();
    void pressedLookEndsAfterTheTap();
    void changingTheLanguageRebuildsTheLetterPad();
    void languageWithoutLayoutTypesNothing();
    void buttonMaxWidthFollowsTheScreen_data();
    void buttonMaxWidthFollowsTheScreen();

    void longPressChoosesByFinger_data();
    void longPressChoosesByFinger();
    void longPressOpensTheAlternativesOverTheHeldKey_data();
    void longPressOpensTheAlternativesOverTheHeldKey();
    void noPopupWithoutAStillLetterHold_data();
    void noPopupWithoutAStillLetterHold();
};

void tst_KeyBoard::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_KeyBoard::init()
{
    setScreen(QSize(1920, 1080));
    setLanguage(QLocale::German);
}

void tst_KeyBoard::formBuildsEveryKeyWithAParent()
{
    Panel panel(KeyBoard::MODE_LETTERPAD, 1200);
    QVERIFY(panel.showFocused());
    KeyBoard *keyBoard = panel.keyBoard;
    QCOMPARE(keyBoard->objectName(), QStringLiteral("KeyBoard"));

    const QList<LetterButton *> letterKeys = keyBoard->findChildren<LetterButton *>();
    QCOMPARE(letterKeys.size(), 40);
    for (LetterButton *key : letterKeys) {
        QVERIFY(key->parentWidget());
        QCOMPARE(key->focusPolicy(), Qt::NoFocus);
        // The Russian extra keys stand on no other arrangement.
        QCOMPARE(key->isVisible(), !key->objectName().startsWith(QLatin1String("BTN_RUS")));
    }
    for (const char *name : {"BTN_Backspace", "BTN_Enter", "BTN_Shift", "BTN_SwitchState"}) {
        auto *key = keyBoard->findChild<LetterButton *>(QLatin1String(name));
        QCOMPARE(key->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QVERIFY(!key->icon().isNull());
    }
    QCOMPARE(keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_Space"))->toolButtonStyle(),
             Qt::ToolButtonTextOnly);

    // The digit pad: 7 8 9 / 4 5 6 R / 1 2 3 E / ± 0 . E, enter two rows high.
    auto *digits = keyBoard->findChild<QFrame *>(QStringLiteral("FR_DigitPad"));
    QVERIFY(digits && !digits->isVisible());
    auto *grid = qobject_cast<QGridLayout *>(digits->layout());
    const QStringList expected = {"BTN_Digit7", "BTN_Digit8", "BTN_Digit9", "",
                                  "BTN_Digit4", "BTN_Digit5", "BTN_Digit6", "BTN_DigitR",
                                  "BTN_Digit1", "BTN_Digit2", "BTN_Digit3", "BTN_DigitE",
                                  "BTN_DigitPM", "BTN_Digit0", "BTN_DigitDecimal", "BTN_DigitE"};
    for (int cell = 0; cell < expected.size(); ++cell) {
        QLayoutItem *item = grid->itemAtPosition(cell / 4, cell % 4);
        QCOMPARE(item ? item->widget()->objectName() : QString(), expected.at(cell));
        if (item)
            QVERIFY(item->widget()->parentWidget() == digits);
    }
    auto *enter = keyBoard->findChild<keyboard::DigitButton *>(QStringLiteral("BTN_DigitE"));
    QCOMPARE(enter->minimumSize(), QSize(50, 101));
    QCOMPARE(enter->maximumSize(), QSize(110, 221));
    auto *seven = keyBoard->findChild<keyboard::DigitButton *>(QStringLiteral("BTN_Digit7"));
    QCOMPARE(seven->minimumSize(), QSize(50, 50));
    QCOMPARE(seven->maximumSize(), QSize(110, 110));
}

void tst_KeyBoard::typesEveryCellOfEveryKey_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<QStringList>("letters");

    enum { Default, French, Russian };
    QTest::addRow("Czech") << int(QLocale::Czech) << int(Default) << QWERTZ;
    QTest::addRow("Danish") << int(QLocale::Danish) << int(Default) << QWERTY;
    QTest::addRow("Dutch") << int(QLocale::Dutch) << int(Default) << QWERTY;
    QTest::addRow("English") << int(QLocale::English) << int(Default) << QWERTY;
    QTest::addRow("Finnish") << int(QLocale::Finnish) << int(Default) << QWERTY;
    QTest::addRow("French") << int(QLocale::French) << int(French) << AZERTY;
    QTest::addRow("German") << int(QLocale::German) << int(Default) << QWERTZ;
    QTest::addRow("Italian") << int(QLocale::Italian) << int(Default) << QWERTY;
    QTest::addRow("Norwegian") << int(QLocale::NorwegianBokmal) << int(Default) << QWERTY;
    QTest::addRow("Polish") << int(QLocale::Polish) << int(Default) << QWERTZ;
    QTest::addRow("Russian") << int(QLocale::Russian) << int(Russian) << RUSSIAN;
    QTest::addRow("Slovak") << int(QLocale::Slovak) << int(Default) << QWERTY;
    QTest::addRow("Spanish") << int(QLocale::Spanish) << int(Default) << QWERTY;
    QTest::addRow("Swedish") << int(QLocale::Swedish) << int(Default) << QWERTY;
    QTest::addRow("Turkish") << int(QLocale::Turkish) << int(Default) << QWERTY;
}

void tst_KeyBoard::typesEveryCellOfEveryKey()
{
    QFETCH(int, language);
    QFETCH(int, arrangement);
    QFETCH(QStringList, letters);

    const Arrangement &pad = arrangement == 1 ? FRENCH_PAD : arrangement == 2 ? RUSSIAN_PAD : DEFAULT_PAD;
    const bool russian = arrangement == 2;
    setLanguage(QLocale::Language(language));
    Panel panel(KeyBoard::MODE_LETTERPAD, 1200);
    QVERIFY(panel.showFocused());
    KeyBoard *keyBoard = panel.keyBoard;
    QCOMPARE(letterGrid(keyBoard)->columnCount(), pad.columnCount);

    for (int state = 0; state < 5; ++state) {
        int extraKey = 0;
        for (int row = 0; row < 4; ++row) {
            const QVector<int> &columns = pad.columns.at(row);
            // The letter keys of rows 0 and 1 fill the row; row 2 has shift
            // and backspace at its ends.
            const int firstLetter = row == 2 ? 1 : 0;
            for (int index = 0; index < columns.size(); ++index) {
                LetterButton *key = keyAt(keyBoard, row, columns.at(index));
                QVERIFY2(key, qPrintable(QStringLiteral("no key at %1, %2").arg(row).arg(columns.at(index))));
                const bool letterKey = row < 3 && index >= firstLetter && (row < 2 || index < columns.size() - 1);
                Cell cell;
                QString name;
                if (letterKey) {
                    const int position = index - firstLetter;
                    const QChar letter = letters.at(row).at(position);
                    const QChar code = russian ? RUSSIAN_CODES.at(row).at(position) : letter.toUpper();
                    cell = letterCell(letter, code, pad.symbols.at(row).at(position),
                                      pad.symbols2.at(row).at(position), state);
                    // Every key is named after the letter it types, so the
                    // long press finds it.
                    name = code == QLatin1Char('?') ? QStringLiteral("BTN_RUS%1").arg(extraKey++)
                                                    : QStringLiteral("BTN_") + code;
                    QCOMPARE(key->objectName(), name);
                    if (state == 4 && row == 1 && pad.hiddenInSymbols2.contains(position)) {
                        QVERIFY2(key->isHidden(), qPrintable(name));
                        continue;
                    }
                } else {
                    cell = functionCell(row, row == 2 ? (index == 0 ? 0 : 1) : index);
                }
                QVERIFY2(key->isVisible(), qPrintable(key->objectName()));

                enterState(keyBoard, state);
                const QString label = key->toolButtonStyle() == Qt::ToolButtonTextOnly
                                          ? (cell.text == QLatin1String("&") ? QStringLiteral("&&") : cell.text)
                                          : QString();
                const QString where = QStringLiteral("%1 in state %2").arg(key->objectName()).arg(state);
                QVERIFY2(key->text() == label, qPrintable(where + QStringLiteral(" shows ") + key->text()));
                panel.edit->typed.clear();
                tap(key);
                QVERIFY2(panel.edit->typed.size() == 1, qPrintable(where));
                const Typed typed = panel.edit->typed.constFirst();
                QVERIFY2(typed.text == cell.text, qPrintable(where + QStringLiteral(" typed ") + typed.text));
                QVERIFY2(typed.key == cell.key,
                         qPrintable(where + QStringLiteral(" sent key 0x%1").arg(typed.key, 0, 16)));
                QCOMPARE(typed.modifiers, Qt::NoModifier);
            }
        }
    }
    QCOMPARE(QApplication::focusWidget(), panel.edit);
}

void tst_KeyBoard::shiftAndSwitchCycleWithTheirIcons_data()
{
    QTest::addColumn<QString>("taps");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("shiftIcon");
    QTest::addColumn<int>("switchIcon");
    QTest::addColumn<bool>("rowEndsShown");

    // s: shift, w: switch, l: a letter, c: comma
    QTest::addRow("new pad") << "" << 0 << int(Icon::KeyboardShiftState0) << int(Icon::KeyboardStateNumber) << true;
    QTest::addRow("shift") << "s" << 1 << int(Icon::KeyboardShiftState1) << int(Icon::KeyboardStateNumber) << true;
    QTest::addRow("shift, letter") << "sl" << 0 << int(Icon::KeyboardShiftState0) << int(Icon::KeyboardStateNumber)
                                   << true;
    QTest::addRow("shift, comma") << "sc" << 1 << int(Icon::KeyboardShiftState1) << int(Icon::KeyboardStateNumber)
                                  << true;
    QTest::addRow("lock") << "ss" << 2 << int(Icon::KeyboardShiftState2) << int(Icon::KeyboardStateNumber) << true;
    QTest::addRow("lock, letters") << "sslll" << 2 << int(Icon::KeyboardShiftState2)
                                   << int(Icon::KeyboardStateNumber) << true;
    QTest::addRow("lock released") << "sss" << 0 << int(Icon::KeyboardShiftState0) << int(Icon::KeyboardStateNumber)
                                   << true;
    QTest::addRow("lock, switch") << "ssw" << 0 << int(Icon::KeyboardShiftState0) << int(Icon::KeyboardStateNumber)
                                  << true;
    QTest::addRow("lock, switch twice") << "ssww" << 3 << int(Icon::KeyboardStateAdditional)
                                        << int(Icon::KeyboardStateLetter) << true;
    QTest::addRow("shift, switch") << "sw" << 3 << int(Icon::KeyboardStateAdditional)
                                   << int(Icon::KeyboardStateLetter) << true;
    QTest::addRow("symbols") << "w" << 3 << int(Icon::KeyboardStateAdditional) << int(Icon::KeyboardStateLetter)
                             << true;
    QTest::addRow("symbols, letter key") << "wl" << 3 << int(Icon::KeyboardStateAdditional)
                                         << int(Icon::KeyboardStateLetter) << true;
    QTest::addRow("symbols 2") << "ws" << 4 << int(Icon::KeyboardStateNumber) << int(Icon::KeyboardStateLetter)
                               << false;
    QTest::addRow("symbols 2, shift") << "wss" << 3 << int(Icon::KeyboardStateAdditional)
                                      << int(Icon::KeyboardStateLetter) << true;
    QTest::addRow("symbols 2, switch") << "wsw" << 0 << int(Icon::KeyboardShiftState0)
                                       << int(Icon::KeyboardStateNumber) << true;
}

void tst_KeyBoard::shiftAndSwitchCycleWithTheirIcons()
{
    QFETCH(QString, taps);
    QFETCH(int, state);
    QFETCH(int, shiftIcon);
    QFETCH(int, switchIcon);
    QFETCH(bool, rowEndsShown);

    Panel panel(KeyBoard::MODE_LETTERPAD, 1200);
    QVERIFY(panel.showFocused());
    KeyBoard *keyBoard = panel.keyBoard;
    auto *shift = keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_Shift"));
    auto *switchKey = keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_SwitchState"));
    auto *letter = keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_E"));
    for (QChar action : taps)
        tap(action == QLatin1Char('s') ? shift : action == QLatin1Char('w') ? switchKey
                : action == QLatin1Char('l') ? letter : comma(keyBoard));

    const QList<LetterButton *> keys = keyBoard->findChildren<LetterButton *>();
    for (LetterButton *key : keys)
        QCOMPARE(int(key->currentState()), state);
    QCOMPARE(iconImage(shift->icon()), iconImage(Icon::Name(shiftIcon)));
    QCOMPARE(iconImage(switchKey->icon()), iconImage(Icon::Name(switchIcon)));
    QCOMPARE(keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_A"))->isVisible(), rowEndsShown);
    QCOMPARE(keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_L"))->isVisible(), rowEndsShown);

    // The letter taps typed what the state before each showed.
    QString typedLetters;
    for (const Typed &typed : qAsConst(panel.edit->typed)) {
        if (typed.key == Qt::Key_E || typed.key == Qt::Key_3)
            typedLetters += typed.text;
    }
    QString expected;
    if (taps == QLatin1String("sl"))
        expected = QStringLiteral("E");
    else if (taps == QLatin1String("sslll"))
        expected = QStringLiteral("EEE");
    else if (taps == QLatin1String("wl"))
        expected = QStringLiteral("3");
    QCOMPARE(typedLetters, expected);
}

void tst_KeyBoard::slidingOffAKeyTypesNothing()
{
    Panel panel(KeyBoard::MODE_LETTERPAD, 1200);
    QVERIFY(panel.showFocused());
    auto *key = panel.keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_Q"));
    QTest::mousePress(key, Qt::LeftButton);
    QTest::mouseRelease(key, Qt::LeftButton, {}, QPoint(-20, key->height() / 2));
    QVERIFY(panel.edit->typed.isEmpty());
    QCOMPARE(panel.edit->text(), QString());
}

void tst_KeyBoard::digitPadTypesANumberAndEnter()
{
    Panel panel(KeyBoard::MODE_DIGITPAD, 0);
    QVERIFY(panel.showFocused());
    KeyBoard *keyBoard = panel.keyBoard;
    QVERIFY(!keyBoard->findChild<QFrame *>(QStringLiteral("frameLetterPad"))->isVisible());
    QSignalSpy enter(keyBoard, &KeyBoard::signalEnterClicked);
    auto digit = [keyBoard](const char *name) {
        return keyBoard->findChild<keyboard::DigitButton *>(QLatin1String(name));
    };

    tap(digit("BTN_Digit7"));
    tap(digit("BTN_DigitDecimal"));
    tap(digit("BTN_Digit5"));
    QCOMPARE(panel.edit->text(), QStringLiteral("7.5"));
    QCOMPARE(enter.count(), 0);

    // Enter reaches the editor first, then the signal; the editor inserts no "E".
    connect(keyBoard, &KeyBoard::signalEnterClicked, this, [&panel] {
        QVERIFY(!panel.edit->typed.isEmpty());
        QCOMPARE(panel.edit->typed.constLast().key, int(Qt::Key_Enter));
    });
    tap(digit("BTN_DigitE"));
    QCOMPARE(enter.count(), 1);
    QCOMPARE(panel.edit->typed.constLast().text, QStringLiteral("E"));
    QCOMPARE(panel.edit->text(), QStringLiteral("7.5"));

    tap(digit("BTN_DigitPM"));
    QCOMPARE(panel.edit->typed.constLast().key, int(Qt::Key_plusminus));
    QCOMPARE(panel.edit->typed.constLast().text, QStringLiteral("±"));
    tap(digit("BTN_DigitR"));
    QCOMPARE(panel.edit->typed.constLast().key, int(Qt::Key_Backspace));
    QCOMPARE(panel.edit->text(), QStringLiteral("7.5"));
    QCOMPARE(QApplication::focusWidget(), panel.edit);
    QCOMPARE(enter.count(), 1);
}

void tst_KeyBoard::digitKeysKeepTheGivenSize()
{
    Panel panel(KeyBoard::MODE_DIGITPAD, 0, QSize(85, 85));
    QVERIFY(panel.showFocused());
    const QList<keyboard::DigitButton *> keys = panel.keyBoard->findChildren<keyboard::DigitButton *>();
    QCOMPARE(keys.size(), 14);
    for (keyboard::DigitButton *key : keys) {
        QCOMPARE(key->minimumSize(), QSize(85, 85));
        QVERIFY(key->width() >= 85 && key->height() >= 85);
    }
}

void tst_KeyBoard::pressedLookEndsAfterTheTap()
{
    Panel panel(KeyBoard::MODE_DIGITPAD, 0);
    QVERIFY(panel.showFocused());
    auto *key = panel.keyBoard->findChild<keyboard::DigitButton *>(QStringLiteral("BTN_Digit1"));
    const QString normal = key->styleSheet();
    QVERIFY(normal.startsWith(Style::CSS_PAVRIKDIGITBUTTON));
    QVERIFY(normal.endsWith(QStringLiteral("font-size: 30px; } ")));
    tap(key);
    QVERIFY(key->styleSheet().startsWith(Style::CSS_PAVRIKDIGITBUTTON_PRESSED));
    QVERIFY(key->styleSheet().endsWith(QStringLiteral("font-size: 25px; } ")));
    QTRY_COMPARE(key->styleSheet(), normal);

    LetterButton letter;
    QCOMPARE(letter.styleSheet(), Style::CSS_PAVRIKLETTERBUTTON);
}

void tst_KeyBoard::changingTheLanguageRebuildsTheLetterPad()
{
    setLanguage(QLocale::Russian);
    Panel panel(KeyBoard::MODE_LETTERPAD, 1200);
    QVERIFY(panel.showFocused());
    KeyBoard *keyBoard = panel.keyBoard;
    QCOMPARE(letterGrid(keyBoard)->columnCount(), 24);
    enterState(keyBoard, 2);

    // To a QWERTY language: the standard arrangement, the extra keys gone
    // with their letters, the upper case still locked.
    setLanguage(QLocale::NorwegianBokmal);
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(keyBoard, &languageChange);
    QCOMPARE(letterGrid(keyBoard)->columnCount(), 20);
    LetterButton *sixth = keyAt(keyBoard, 0, 10);
    QCOMPARE(sixth->text(), QStringLiteral("Y"));
    QCOMPARE(sixth->objectName(), QStringLiteral("BTN_Y"));
    QCOMPARE(keyAt(keyBoard, 2, 3)->objectName(), QStringLiteral("BTN_Z"));
    for (int extra = 0; extra < 7; ++extra) {
        auto *key = keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_RUS%1").arg(extra));
        QVERIFY(key->isHidden());
        QVERIFY(key->parentWidget());
        QCOMPARE(key->text(), QString());
    }
    QCOMPARE(int(comma(keyBoard)->currentState()), 2);
    tap(keyAt(keyBoard, 0, 0));
    QCOMPARE(panel.edit->text(), QStringLiteral("Q"));

    // To Czech: the keys get their own names back, so z is found on the top row.
    setLanguage(QLocale::Czech);
    QCoreApplication::sendEvent(keyBoard, &languageChange);
    QCOMPARE(sixth->text(), QStringLiteral("Z"));
    QCOMPARE(sixth->objectName(), QStringLiteral("BTN_Z"));
    QCOMPARE(keyAt(keyBoard, 2, 3)->objectName(), QStringLiteral("BTN_Y"));

    // To French and back: the arrangement follows.
    setLanguage(QLocale::French);
    QCoreApplication::sendEvent(keyBoard, &languageChange);
    QCOMPARE(keyAt(keyBoard, 1, 16)->objectName(), QStringLiteral("BTN_L"));
    QCOMPARE(keyAt(keyBoard, 1, 18)->objectName(), QStringLiteral("BTN_M"));
    QCOMPARE(keyAt(keyBoard, 2, 15)->objectName(), QStringLiteral("BTN_Backspace"));
    QCOMPARE(keyAt(keyBoard, 0, 0)->text(), QStringLiteral("A"));
    setLanguage(QLocale::German);
    QCoreApplication::sendEvent(keyBoard, &languageChange);
    QCOMPARE(keyAt(keyBoard, 1, 17)->objectName(), QStringLiteral("BTN_L"));
    QCOMPARE(keyAt(keyBoard, 2, 15)->objectName(), QStringLiteral("BTN_M"));
    QCOMPARE(keyAt(keyBoard, 0, 0)->text(), QStringLiteral("Q"));
    QCOMPARE(int(comma(keyBoard)->currentState()), 2);
    QCOMPARE(keyBoard->findChildren<LetterButton *>().size(), 40);
}

void tst_KeyBoard::languageWithoutLayoutTypesNothing()
{
    setLanguage(QLocale::C);
    Panel panel(KeyBoard::MODE_LETTERPAD, 1200);
    QVERIFY(panel.showFocused());
    KeyBoard *keyBoard = panel.keyBoard;
    for (const char *name : {"BTN_Q", "BTN_Space", "BTN_Backspace"}) {
        auto *key = keyBoard->findChild<LetterButton *>(QLatin1String(name));
        QCOMPARE(key->text(), QString());
        tap(key);
        QCOMPARE(panel.edit->typed.constLast().key, int(Qt::Key_unknown));
        QCOMPARE(panel.edit->typed.constLast().text, QString());
    }
    QCOMPARE(panel.edit->text(), QString());

    keyBoard->setMode(KeyBoard::MODE_DIGITPAD);
    tap(keyBoard->findChild<keyboard::DigitButton *>(QStringLiteral("BTN_Digit3")));
    QCOMPARE(panel.edit->text(), QStringLiteral("3"));
}

void tst_KeyBoard::buttonMaxWidthFollowsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("width");

    QTest::addRow("large") << QSize(1920, 1080) << int(QLocale::German) << 110;
    QTest::addRow("large, Russian") << QSize(1920, 1080) << int(QLocale::Russian) << 110;
    QTest::addRow("small") << QSize(1024, 768) << int(QLocale::German) << 101;
    QTest::addRow("small, French") << QSize(1024, 768) << int(QLocale::French) << 101;
    QTest::addRow("small, Russian") << QSize(1024, 768) << int(QLocale::Russian) << 84;
}

void tst_KeyBoard::buttonMaxWidthFollowsTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(int, language);
    QFETCH(int, width);

    setScreen(screen);
    setLanguage(QLocale::Language(language));
    KeyBoard keyBoard(nullptr, KeyBoard::MODE_LETTERPAD, 1008, QSize(), -1);
    QCOMPARE(keyBoard.buttonMaxWidth(), width);
    QCOMPARE(keyBoard.styleSheet(), screen == QSize(1024, 768) ? Style::CSS_KEYBOARD_CE : Style::CSS_KEYBOARD);
}

// ---------------------------------------------------------------------------
// Long press. The keyboard's clock is the test's; the long-press timer fires
// at once and judges the hold by that clock.

void tst_KeyBoard::longPressChoosesByFinger_data()
{
    QTest::addColumn<QString>("held");       // the key's letter
    QTest::addColumn<QString>("taps");       // taps before the hold: s shift
    QTest::addColumn<QString>("slideTo");    // popup character, "" none, "-" off the popup
    QTest::addColumn<bool>("movesViaKeyBoard");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stateAfter");

    QTest::addRow("lift without moving") << "a" << "" << "" << false << "a" << 0;
    QTest::addRow("slide to an alternative") << "o" << "" << "ø" << false << "ø" << 0;
    QTest::addRow("upper case, then lower") << "e" << "s" << "É" << false << "É" << 0;
    QTest::addRow("locked upper case stays") << "u" << "ss" << "Ü" << false << "Ü" << 2;
    QTest::addRow("moves handed on by the keyboard") << "s" << "" << "ß" << true << "ß" << 0;
    QTest::addRow("lifted off the popup") << "n" << "s" << "-" << false << "" << 0;
}

void tst_KeyBoard::longPressChoosesByFinger()
{
    QFETCH(QString, held);
    QFETCH(QString, taps);
    QFETCH(QString, slideTo);
    QFETCH(bool, movesViaKeyBoard);
    QFETCH(QString, typed);
    QFETCH(int, stateAfter);

    Panel panel(KeyBoard::MODE_LETTERPAD, 1200);
    QVERIFY(panel.showFocused());
    KeyBoard *keyBoard = panel.keyBoard;
    qint64 now = 1000;
    keyBoard->setLongPressTiming([&now] { return now; }, 0);
    for (int i = 0; i < taps.size(); ++i)
        tap(keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_Shift")));

    auto *key = keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_") + held.toUpper());
    QTest::mousePress(key, Qt::LeftButton);
    now += KeyBoard::c_pressHoldTime;
    QPointer<KeySelectDialog> shown;
    bool done = false;
    whenPopupShown([&](KeySelectDialog *popup) {
        done = true;
        shown = popup;
        QVERIFY(popup);
        QVERIFY(popup->isModal());
        QToolButton *base = popupKey(popup, taps.isEmpty() ? held : held.toUpper());
        QVERIFY(base && base->isDown());
        if (slideTo.isEmpty()) {
            QTest::mouseRelease(base, Qt::LeftButton);
            return;
        }
        if (slideTo == QLatin1String("-")) {
            QTest::mouseRelease(popup, Qt::LeftButton, {}, QPoint(-10, popup->height() + 10));
            return;
        }
        QToolButton *target = popupKey(popup, slideTo);
        QVERIFY(target);
        const QPoint over = target->geometry().center();
        if (movesViaKeyBoard)
            moveFinger(keyBoard, keyBoard->mapFromGlobal(popup->mapToGlobal(over)));
        else
            moveFinger(popup, over);
        QVERIFY(target->isDown());
        QVERIFY(!base->isDown());
        QTest::mouseRelease(target, Qt::LeftButton);
    });
    QTRY_VERIFY(done);
    QVERIFY(!QApplication::activePopupWidget());
    // Closed popups are freed.
    QVERIFY(shown.isNull());
    QVERIFY(!key->isDown());

    QStringList texts;
    for (const Typed &entry : qAsConst(panel.edit->typed)) {
        if (!entry.text.isEmpty())
            texts << entry.text;
    }
    QCOMPARE(texts.join(QString()), typed);
    QCOMPARE(panel.edit->text(), typed);
    QCOMPARE(int(comma(keyBoard)->currentState()), stateAfter);
}

void tst_KeyBoard::longPressOpensTheAlternativesOverTheHeldKey_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("smallScreen");
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("alternatives");

    QTest::addRow("a near the left end") << int(QLocale::German) << false << "a" << 1 << 1 << 7;
    QTest::addRow("o near the right end") << int(QLocale::German) << false << "o" << 0 << 16 << 6;
    QTest::addRow("e with room") << int(QLocale::German) << false << "e" << 0 << 4 << 5;
    QTest::addRow("z on the top row") << int(QLocale::German) << false << "z" << 0 << 10 << 1;
    QTest::addRow("z of QWERTY on the bottom row") << int(QLocale::English) << false << "z" << 2 << 3 << 1;
    QTest::addRow("y of QWERTY on the top row") << int(QLocale::Finnish) << false << "y" << 0 << 10 << 1;
    QTest::addRow("a of AZERTY top left") << int(QLocale::French) << false << "a" << 0 << 0 << 7;
    QTest::addRow("small screen") << int(QLocale::German) << true << "u" << 0 << 12 << 4;
}

void tst_KeyBoard::longPressOpensTheAlternativesOverTheHeldKey()
{
    QFETCH(int, language);
    QFETCH(bool, smallScreen);
    QFETCH(QString, held);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, alternatives);

    setLanguage(QLocale::Language(language));
    setScreen(smallScreen ? QSize(1024, 768) : QSize(1920, 1080));
    Panel panel(KeyBoard::MODE_LETTERPAD, smallScreen ? 1008 : 1200);
    QVERIFY(panel.showFocused());
    KeyBoard *keyBoard = panel.keyBoard;
    qint64 now = 1000;
    keyBoard->setLongPressTiming([&now] { return now; }, 0);

    LetterButton *key = keyAt(keyBoard, row, column);
    QCOMPARE(key->text(), held);
    // The popup's keys are as wide as the form's a key, the first of the
    // second row (half a key in on the standard arrangement).
    LetterButton *formA = keyAt(keyBoard, 1, 0) ? keyAt(keyBoard, 1, 0) : keyAt(keyBoard, 1, 1);
    const int keyWidth = formA->width();
    QTest::mousePress(key, Qt::LeftButton);
    now += KeyBoard::c_pressHoldTime;
    bool done = false;
    whenPopupShown([&](KeySelectDialog *popup) {
        done = true;
        QVERIFY(popup);
        QCOMPARE(popup->parentWidget(), keyBoard);
        QCOMPARE(popup->findChildren<QToolButton *>().size(), alternatives + 1);
        // Placed so that the base key lies over the held key: the row of
        // alternatives centred on it, moved in where it would pass an end of
        // the pad (the middle of the 20 columns is column 9).
        const int distanceToEdge = 9 - std::abs(9 - column);
        const int overhang = alternatives - 1 - distanceToEdge;
        const int shift = overhang > 0 ? (column > 9 ? overhang : -overhang) * keyWidth : 0;
        const int width = keyWidth + (alternatives - 1) * (keyWidth + 1) + shift;
        QCOMPARE(popup->dialogWidth(), width);
        const QPoint keyPlace = key->mapToGlobal(QPoint(0, 0));
        QCOMPARE(popup->pos(), keyPlace + QPoint(-((width - keyWidth) / 2), -key->height()));
        QToolButton *base = popupKey(popup, held);
        QCOMPARE(base->mapToGlobal(QPoint(0, 0)).x(), keyPlace.x());
        QCOMPARE(base->size(), QSize(keyWidth, keyWidth));
        QVERIFY(base->styleSheet().isEmpty());
        QVERIFY(popup->styleSheet().contains(smallScreen ? QStringLiteral("font-size: 25px")
                                                         : QStringLiteral("font-size: 30px")));
        QTest::mouseRelease(base, Qt::LeftButton);
    });
    QTRY_VERIFY(done);
    QCOMPARE(panel.edit->text(), held);
}

void tst_KeyBoard::noPopupWithoutAStillLetterHold_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("keyName");
    QTest::addColumn<QString>("taps");      // w: switch to symbols
    QTest::addColumn<int>("heldFor");       // ms on the keyboard's clock
    QTest::addColumn<int>("movedAfter");    // ms after the press, -1 none
    QTest::addColumn<bool>("releasedFirst");

    QTest::addRow("released before the hold time") << int(QLocale::German) << "BTN_E" << "" << 300 << -1 << true;
    QTest::addRow("held too briefly") << int(QLocale::German) << "BTN_E" << "" << 299 << -1 << false;
    QTest::addRow("finger moved during the hold") << int(QLocale::German) << "BTN_E" << "" << 300 << 100 << false;
    QTest::addRow("symbols shown") << int(QLocale::German) << "BTN_E" << "w" << 300 << -1 << false;
    QTest::addRow("letter without alternatives") << int(QLocale::German) << "BTN_B" << "" << 300 << -1 << false;
    QTest::addRow("space bar") << int(QLocale::German) << "BTN_Space" << "" << 300 << -1 << false;
    QTest::addRow("Russian") << int(QLocale::Russian) << "BTN_E" << "" << 300 << -1 << false;
}

void tst_KeyBoard::noPopupWithoutAStillLetterHold()
{
    QFETCH(int, language);
    QFETCH(QString, keyName);
    QFETCH(QString, taps);
    QFETCH(int, heldFor);
    QFETCH(int, movedAfter);
    QFETCH(bool, releasedFirst);

    setLanguage(QLocale::Language(language));
    Panel panel(KeyBoard::MODE_LETTERPAD, 1200);
    QVERIFY(panel.showFocused());
    KeyBoard *keyBoard = panel.keyBoard;
    qint64 now = 1000;
    keyBoard->setLongPressTiming([&now] { return now; }, 0);
    if (!taps.isEmpty())
        tap(keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_SwitchState")));

    auto *key = keyBoard->findChild<LetterButton *>(keyName);
    QTest::mousePress(key, Qt::LeftButton);
    if (movedAfter >= 0) {
        now += movedAfter;
        moveFinger(keyBoard, QPoint(5, 5));
        heldFor -= movedAfter;
    }
    now += heldFor;
    if (releasedFirst)
        QTest::mouseRelease(key, Qt::LeftButton);

    bool opened = false;
    bool looked = false;
    whenPopupShown(
        [&](KeySelectDialog *popup) {
            looked = true;
            opened = popup;
        },
        3);
    QTRY_VERIFY(looked);
    QVERIFY(!opened);
    if (!releasedFirst)
        QTest::mouseRelease(key, Qt::LeftButton);
    QCOMPARE(panel.edit->typed.size(), taps.size() + 1);
}

QTEST_MAIN(tst_KeyBoard)
#include "tst_keyboard.moc"
