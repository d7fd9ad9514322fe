/*
 * Tests an on-screen keyboard from the operator's side: simulated taps, holds and finger moves go
 * to its keys, and the tests read what a focused line edit received. Language and screen size
 * reach the keyboard through stored settings, so they are written before a keyboard is built, or
 * before a LanguageChange event tells an existing one to follow. The letter pad is checked cell by
 * cell against a tab-separated table in five states, which are reached by tapping shift and
 * switch. Long-press tests swap the keyboard's clock for a local variable and queue their work on
 * the popup beforehand, because the popup runs its own event loop. init() restores the same
 * language and screen before each test row, so that no row inherits the settings of another.
 */
#include "keyboard/keyboard.h"

#include "core/pavriksettings.h"
#include "keyboard/digitbutton.h"
#include "keyboard/keyselectdialog.h"
#include "keyboard/letterbutton.h"
#include "testsupport/testenvironment.h"
#include "widgets/iconprovider.h"
#include "widgets/style.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>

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
        // Noted before the base class acts, so presses that insert nothing, such as Enter or an
        // unknown key, are on record too.
        typed << Typed{event->key(), event->text(), event->modifiers()};
        QLineEdit::keyPressEvent(event);
    }
};

// A focused line edit above a keyboard, as the entry dialogs hold them.
class Panel : public QWidget
{
public:
    // The layout reparents both widgets to the panel, which then deletes them. An omitted
    // digitKeySize is the invalid QSize(), which leaves the digit keys at their built-in sizes.
    Panel(KeyBoard::MODE mode, int width, QSize digitKeySize = QSize(), bool small = false)
    {
        auto *layout = new QVBoxLayout(this);
        edit = new RecordingLineEdit;
        keyBoard = new KeyBoard(this, mode, width, digitKeySize, -1, small);
        layout->addWidget(edit);
        layout->addWidget(keyBoard);
    }

    // Focus counts only in the active window, so the window is activated first. The result is
    // false when activation times out or the focus went elsewhere; callers check it with QVERIFY
    // before they tap, since typed keys are looked for in the editor.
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
// The letter pads as the operator meets them, one line per key and state, in
// data/letterpads.tsv (written by data/make_letterpads.py from the layouts).

struct PadCell
{
    int row;
    int column;
    // Number of grid columns the key covers, counted from `column`.
    int span;
    QString formKey; // the name the form gives the key
    QString name;    // its name once the layout is applied
    // The pad's state as LetterButton numbers it: 0 lower case, 1 upper case for one key, 2 upper
    // case locked, 3 symbols, 4 the second page of symbols.
    int state;
    // When false, the test checks place, name and absence only; label, typed text and key code are
    // not compared.
    bool shown;
    QString label;   // the key's text, "&&" for an ampersand
    // The text of the key event, which differs from the label where the label doubles an
    // ampersand.
    QString typed;
    int key;
};

// Turns the table's escapes back into text: backslash and s give a space, and a backslash before
// another character gives that character. So the three characters a, backslash, s become "a" and a
// space, and two backslashes become one.
QString unescaped(const QString &field)
{
    QString text;
    for (int i = 0; i < field.size(); ++i) {
        // A backslash that ends the field has nothing to escape and is kept as it stands.
        if (field.at(i) == QLatin1Char('\\') && i + 1 < field.size()) {
            ++i;
            text += field.at(i) == QLatin1Char('s') ? QLatin1Char(' ') : field.at(i);
        } else {
            text += field.at(i);
        }
    }
    return text;
}

// The lines of the table by language, in the order of the file.
QMap<QString, QStringList> letterPadLines()
{
    QMap<QString, QStringList> lines;
    QFile file(QFINDTESTDATA("data/letterpads.tsv"));
    // A table that cannot be opened gives an empty map; the data function then stops at its count
    // of languages.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream stream(&file);
    // Labels hold letters beyond ASCII. Without a fixed codec the stream would read them by the
    // locale of the machine that runs the test.
    stream.setCodec("UTF-8");
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        // Blank lines and lines that start with # are skipped. The first field picks the list, but
        // the whole line is stored, so padCell() still finds its fields at their places in the
        // file.
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            lines[line.section(QLatin1Char('\t'), 0, 0)] << line;
    }
    return lines;
}

// Reads one line of the table into a cell; the language in field 0 is not kept.
PadCell padCell(const QString &line)
{
    const QStringList fields = line.split(QLatin1Char('\t'));
    // Eleven fields: the language and the ten values of a PadCell, in the order of its members.
    Q_ASSERT(fields.size() == 11);
    bool known = false;
    // The last field is spelled like the enumerator, for example Key_E, and is looked up through
    // Qt's meta-object data.
    const int key = QMetaEnum::fromType<Qt::Key>().keyToValue(fields.at(10).toLatin1().constData(), &known);
    Q_ASSERT(known);
    return {fields.at(1).toInt(), fields.at(2).toInt(), fields.at(3).toInt(), fields.at(4), fields.at(5),
            fields.at(6).toInt(), fields.at(7) == QLatin1String("1"), unescaped(fields.at(8)),
            unescaped(fields.at(9)), key};
}

// The name must be spelled as in QLocale::Language, for example "German". An unknown name gives
// AnyLanguage.
QLocale::Language languageNamed(const QString &name)
{
    bool known = false;
    const int value = QMetaEnum::fromType<QLocale::Language>().keyToValue(name.toLatin1().constData(), &known);
    return known ? QLocale::Language(value) : QLocale::AnyLanguage;
}

// Null when the keyboard has no such frame or the frame has no grid. The layout is looked up at
// each call, so no caller holds on to one from before a change.
QGridLayout *letterGrid(KeyBoard *keyBoard)
{
    auto *frame = keyBoard->findChild<QFrame *>(QStringLiteral("frameLetterPad"));
    return frame ? qobject_cast<QGridLayout *>(frame->layout()) : nullptr;
}

// Finds a key by place, which stays valid when a layout renames keys. The grid answers for each
// cell a key covers, so a hit does not prove that the key starts there. Null for an empty cell;
// the letter grid itself must exist.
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
    // Without a position the click lands on the middle of the key, press and release in one call.
    QTest::mouseClick(key, Qt::LeftButton);
}

// Brings the pad into a state the way the operator does, with the shift and
// switch keys.
void enterState(KeyBoard *keyBoard, int state)
{
    auto *shift = keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_Shift"));
    auto *switchKey = keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_SwitchState"));
    // Everything starts from lower case. From upper case for one key, the switch key would lead to
    // the symbols, so shift is tapped first to lock the upper case; from the lock, the switch key
    // does lead back to lower case.
    if (comma(keyBoard)->currentState() == LetterButton::UPPER_CASE)
        tap(shift);
    // The state is read anew, because the tap above may just have changed it. This one tap takes
    // the pad from the lock or from the symbols to lower case.
    if (comma(keyBoard)->currentState() != LetterButton::LOWER_CASE)
        tap(switchKey);
    switch (state) {
    case 1:
        tap(shift);
        break;
    case 2:
        // The first tap gives upper case for one key, the second locks it.
        tap(shift);
        tap(shift);
        break;
    case 3:
        tap(switchKey);
        break;
    case 4:
        tap(switchKey);
        // On the symbols the shift key turns to their second page instead of changing case.
        tap(shift);
        break;
    default:
        break;
    }
}

// QIcon has no comparison, so icons are compared through the pixels they draw at one fixed size.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(Style::ICON_SIZE_50).toImage();
}

// Draws the expected icon in the same colour and size as the keys do; another colour or size would
// make the images differ.
QImage iconImage(Icon::Name name)
{
    IconProvider icons;
    return iconImage(icons.icon(name, Style::WHITE, Style::ICON_SIZE_50));
}

// Changes the stored setting only. A keyboard that already exists is told by the LanguageChange
// event that the tests send after this call.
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
    // In a move event no button changes, so button() is NoButton and the pressed finger shows in
    // buttons().
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    // Delivered directly to the given widget and handled before the call returns, so a test
    // decides whether the popup or the keyboard behind it sees the move.
    QCoreApplication::sendEvent(widget, &move);
}

// Matches the whole text including its case, so "É" does not find a key showing "é". Null when no
// key has that text.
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
    // The call returns at once and the look happens later from the event loop. It must therefore
    // be queued before the popup opens: the popup's own loop then runs it while the code that
    // opened the popup is still waiting.
    QTimer::singleShot(0, [action, turns] {
        // The action may close the popup and thereby delete it; the QPointer turns null then, and
        // the check after the action does not touch a dead object.
        QPointer<KeySelectDialog> popup = qobject_cast<KeySelectDialog *>(QApplication::activePopupWidget());
        // Each miss queues one more look with one turn less, so `turns` of 3 gives four looks, at
        // 3, 2, 1 and 0, before null is reported.
        if (!popup && turns > 0) {
            whenPopupShown(action, turns - 1);
            return;
        }
        // The pointer can be null here, so an action has to check it before use.
        action(popup);
        // A failing QVERIFY in the action returns from the action alone and leaves the popup open;
        // reject() ends its loop so that the test function can go on.
        if (popup && popup->isVisible())
            popup->reject();
    });
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, with initTestCase() once at
// the start and init() before each row. A slot ending in _data fills the rows for the slot named
// before that ending.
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
    void digitPadMakesItsLetterPadWhenFirstChosen_data();
    void digitPadMakesItsLetterPadWhenFirstChosen();
    void pressedLookEndsAfterTheTap_data();
    void pressedLookEndsAfterTheTap();
    void pressedLookFollowsAHeldKeyAtMostFiftyRechecks();
    void popupWidthForPlacing_data();
    void popupWidthForPlacing();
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
    // Comes before the first init(), so the paths are isolated by the time the first settings are
    // written.
    testsupport::isolateStandardPaths();
}

// The settings outlive a test, so a small screen or another language would carry over to the next
// row. Tests that need other values set them after this and before they build their panel.
void tst_KeyBoard::init()
{
    setScreen(QSize(1920, 1080));
    setLanguage(QLocale::German);
}

// Checks the built form in German on the large screen: the set of keys, their parents, sizes and
// icons, and the cells of the digit grid.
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
        // A key that took the focus would take it from the editor, where the typed characters are
        // meant to go.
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
    // At each show the letter keys are as high as a key is wide; the five
    // wide keys keep their free height.
    const int keyWidth = keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_A"))->width();
    for (LetterButton *key : letterKeys) {
        static const QStringList wide = {"BTN_Backspace", "BTN_Enter", "BTN_Shift", "BTN_Space", "BTN_SwitchState"};
        // The height is compared with the measured width of the a key, not with a constant.
        // QWIDGETSIZE_MAX is Qt's default maximum, so finding it shows that no limit was put on
        // the wide keys.
        if (key->isVisible() && !wide.contains(key->objectName()))
            QCOMPARE(key->height(), keyWidth);
        else if (key->isVisible())
            QCOMPARE(key->maximumHeight(), QWIDGETSIZE_MAX);
    }

    // The digit pad: 7 8 9 / 4 5 6 R / 1 2 3 E / ± 0 . E, enter two rows high.
    auto *digits = keyBoard->findChild<QFrame *>(QStringLiteral("FR_DigitPad"));
    // The digit frame exists on a letter pad too, but hidden.
    QVERIFY(digits && !digits->isVisible());
    auto *grid = qobject_cast<QGridLayout *>(digits->layout());
    // Four names per row. The empty string is a cell without a key, and BTN_DigitE stands twice
    // because the grid returns a key of two rows for both of its cells.
    const QStringList expected = {"BTN_Digit7", "BTN_Digit8", "BTN_Digit9", "",
                                  "BTN_Digit4", "BTN_Digit5", "BTN_Digit6", "BTN_DigitR",
                                  "BTN_Digit1", "BTN_Digit2", "BTN_Digit3", "BTN_DigitE",
                                  "BTN_DigitPM", "BTN_Digit0", "BTN_DigitDecimal", "BTN_DigitE"};
    for (int cell = 0; cell < expected.size(); ++cell) {
        // Index 11 is row 2, column 3, and index 15 is row 3, column 3: the two cells of the enter
        // key.
        QLayoutItem *item = grid->itemAtPosition(cell / 4, cell % 4);
        QCOMPARE(item ? item->widget()->objectName() : QString(), expected.at(cell));
        if (item)
            QVERIFY(item->widget()->parentWidget() == digits);
    }
    auto *enter = keyBoard->findChild<keyboard::DigitButton *>(QStringLiteral("BTN_DigitE"));
    // Two single keys and one pixel between them: 50 + 1 + 50 = 101 and 110 + 1 + 110 = 221.
    QCOMPARE(enter->minimumSize(), QSize(50, 101));
    QCOMPARE(enter->maximumSize(), QSize(110, 221));
    auto *seven = keyBoard->findChild<keyboard::DigitButton *>(QStringLiteral("BTN_Digit7"));
    QCOMPARE(seven->minimumSize(), QSize(50, 50));
    QCOMPARE(seven->maximumSize(), QSize(110, 110));
}

void tst_KeyBoard::typesEveryCellOfEveryKey_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("lines");

    // Each pad once on a keyboard built for its language and once after a
    // change from a language that moves other letters, renames other keys or
    // stands on another arrangement: nothing of that may remain.
    const QMap<QString, QString> before = {
        {QStringLiteral("Czech"), QStringLiteral("French")},   {QStringLiteral("German"), QStringLiteral("French")},
        {QStringLiteral("Polish"), QStringLiteral("Turkish")}, {QStringLiteral("French"), QStringLiteral("Finnish")},
        {QStringLiteral("Russian"), QStringLiteral("French")},
    };
    const QMap<QString, QStringList> lines = letterPadLines();
    // Stops the test when the table is missing or incomplete; without rows it would have nothing
    // to compare.
    QCOMPARE(lines.size(), 15);
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        QTest::addRow("%s", qPrintable(it.key())) << it.key() << QString() << it.value();
        // Languages that the map does not name follow Russian. Russian has its own entry, so no
        // language is made to follow itself.
        const QString previous = before.value(it.key(), QStringLiteral("Russian"));
        QTest::addRow("%s after %s", qPrintable(it.key()), qPrintable(previous))
            << it.key() << previous << it.value();
    }
}

// Takes each cell by its place in the grid, brings the pad into the cell's state, and compares
// name, visibility, label and the one key press the editor gets from a tap.
void tst_KeyBoard::typesEveryCellOfEveryKey()
{
    QFETCH(QString, language);
    QFETCH(QString, before);
    QFETCH(QStringList, lines);

    // For a row with a language before, the keyboard is built for that one first and changed
    // afterwards.
    setLanguage(languageNamed(before.isEmpty() ? language : before));
    Panel panel(KeyBoard::MODE_LETTERPAD, 1200);
    QVERIFY(panel.showFocused());
    KeyBoard *keyBoard = panel.keyBoard;
    if (!before.isEmpty()) {
        // The setting is written before the event, so that the keyboard finds the new language
        // when it handles the change.
        setLanguage(languageNamed(language));
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(keyBoard, &languageChange);
    }

    QVector<PadCell> cells;
    for (const QString &line : qAsConst(lines))
        cells << padCell(line);
    // The grid holds the keys of the table and no others.
    QGridLayout *grid = letterGrid(keyBoard);
    int columns = 0;
    // The rightmost covered column sets the width: a key at column 18 that spans 2 makes 20
    // columns.
    for (const PadCell &cell : qAsConst(cells))
        columns = std::max(columns, cell.column + cell.span);
    QCOMPARE(grid->columnCount(), columns);
    // The table has one line per state, so five lines belong to one key; 33 keys would be 165
    // lines.
    QCOMPARE(grid->count(), cells.size() / 5);
    // Keys outside the grid are never shown and carry nothing.
    const QList<LetterButton *> keys = keyBoard->findChildren<LetterButton *>();
    // The number of keys stays the same in every language. A layout takes keys out of the grid but
    // does not delete them.
    QCOMPARE(keys.size(), 40);
    for (LetterButton *key : keys) {
        if (grid->indexOf(key) < 0) {
            // isHidden() asks about the key itself, whereas isVisible() would also be false for a
            // key whose parent is hidden.
            QVERIFY(key->isHidden());
            QCOMPARE(key->text(), QString());
        }
    }

    // State by state, so that the pad changes state only where a tap ended
    // the upper case for one key.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const PadCell &a, const PadCell &b) { return a.state < b.state; });
    for (const PadCell &cell : qAsConst(cells)) {
        const QString where =
            QStringLiteral("%1 (%2, %3) in state %4").arg(cell.formKey).arg(cell.row).arg(cell.column).arg(cell.state);
        LetterButton *key = keyAt(keyBoard, cell.row, cell.column);
        QVERIFY2(key, qPrintable(where + QStringLiteral(": no key")));
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        // keyAt() also finds a key by a cell in the middle of its span. The start column and the
        // span from the grid prove that the key stands exactly where the table says.
        grid->getItemPosition(grid->indexOf(key), &row, &column, &rowSpan, &columnSpan);
        QVERIFY2(column == cell.column && columnSpan == cell.span, qPrintable(where));
        QVERIFY2(key->objectName() == cell.name, qPrintable(where + QStringLiteral(" named ") + key->objectName()));

        // The state is entered again only when it has been left. A letter typed in state 1 drops
        // the pad to 0, and taps on shift and switch change it as well.
        if (int(comma(keyBoard)->currentState()) != cell.state)
            enterState(keyBoard, cell.state);
        QVERIFY2(key->isVisible() == cell.shown, qPrintable(where));
        if (!cell.shown)
            continue;
        // On the key "&&" shows one ampersand, since Qt takes a single one as the mark of a
        // shortcut; the typed text below is compared separately.
        QVERIFY2(key->text() == cell.label, qPrintable(where + QStringLiteral(" shows ") + key->text()));
        // Drops the presses that the shift and switch taps of enterState() sent to the editor, so
        // that one press is left to count.
        panel.edit->typed.clear();
        tap(key);
        QVERIFY2(panel.edit->typed.size() == 1, qPrintable(where));
        const Typed typed = panel.edit->typed.constFirst();
        QVERIFY2(typed.text == cell.typed, qPrintable(where + QStringLiteral(" typed ") + typed.text));
        QVERIFY2(typed.key == cell.key, qPrintable(where + QStringLiteral(" sent key 0x%1").arg(typed.key, 0, 16)));
        // Upper case is carried by the text alone; the event does not claim that a Shift key is
        // held.
        QCOMPARE(typed.modifiers, Qt::NoModifier);
    }
    QCOMPARE(QApplication::focusWidget(), panel.edit);
}

// Each row starts on a new pad in lower case and gives the taps, then the state and icons they
// must end in. rowEndsShown tells whether the first and last key of the second row are visible.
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
    // Unlike a letter, the comma does not use up the upper case for one key, so the state stays 1.
    QTest::addRow("shift, comma") << "sc" << 1 << int(Icon::KeyboardShiftState1) << int(Icon::KeyboardStateNumber)
                                  << true;
    QTest::addRow("lock") << "ss" << 2 << int(Icon::KeyboardShiftState2) << int(Icon::KeyboardStateNumber) << true;
    QTest::addRow("lock, letters") << "sslll" << 2 << int(Icon::KeyboardShiftState2)
                                   << int(Icon::KeyboardStateNumber) << true;
    QTest::addRow("lock released") << "sss" << 0 << int(Icon::KeyboardShiftState0) << int(Icon::KeyboardStateNumber)
                                   << true;
    // From the lock the switch key leads back to lower case. From upper case for one key it leads
    // to the symbols, as the row "shift, switch" shows.
    QTest::addRow("lock, switch") << "ssw" << 0 << int(Icon::KeyboardShiftState0) << int(Icon::KeyboardStateNumber)
                                  << true;
    QTest::addRow("lock, switch twice") << "ssww" << 3 << int(Icon::KeyboardStateAdditional)
                                        << int(Icon::KeyboardStateLetter) << true;
    QTest::addRow("shift, switch") << "sw" << 3 << int(Icon::KeyboardStateAdditional)
                                   << int(Icon::KeyboardStateLetter) << true;
    QTest::addRow("symbols") << "w" << 3 << int(Icon::KeyboardStateAdditional) << int(Icon::KeyboardStateLetter)
                             << true;
    // On the symbols the key BTN_E types "3", and the tap does not leave the symbols.
    QTest::addRow("symbols, letter key") << "wl" << 3 << int(Icon::KeyboardStateAdditional)
                                         << int(Icon::KeyboardStateLetter) << true;
    // The second page of symbols does without the keys at both ends of the second row, so they are
    // hidden.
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
    // Letters are tapped through BTN_E; a character other than s, w and l stands for the comma.
    for (QChar action : taps)
        tap(action == QLatin1Char('s') ? shift : action == QLatin1Char('w') ? switchKey
                : action == QLatin1Char('l') ? letter : comma(keyBoard));

    const QList<LetterButton *> keys = keyBoard->findChildren<LetterButton *>();
    // The state is held by every key, the hidden ones included, and they must all agree.
    for (LetterButton *key : keys)
        QCOMPARE(int(key->currentState()), state);
    QCOMPARE(iconImage(shift->icon()), iconImage(Icon::Name(shiftIcon)));
    QCOMPARE(iconImage(switchKey->icon()), iconImage(Icon::Name(switchIcon)));
    QCOMPARE(keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_A"))->isVisible(), rowEndsShown);
    QCOMPARE(keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_L"))->isVisible(), rowEndsShown);

    // The letter taps typed what the state before each showed.
    QString typedLetters;
    // The taps on shift, switch and comma are recorded as well, so only the codes BTN_E can send,
    // E or 3, are collected.
    for (const Typed &typed : qAsConst(panel.edit->typed)) {
        if (typed.key == Qt::Key_E || typed.key == Qt::Key_3)
            typedLetters += typed.text;
    }
    // Rows without a letter tap expect an empty string. "sl" gives one "E", and "sslll" gives
    // "EEE" because the lock outlasts the letters.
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
    // The release lies 20 pixels left of the key. A Qt button let go outside its area counts as
    // not clicked, so nothing may be typed.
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
    // The spy is connected before the first tap, so a signal sent by a digit would be counted too.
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
        // A failure here leaves the lambda only, but the test is still marked as failed.
        QVERIFY(!panel.edit->typed.isEmpty());
        QCOMPARE(panel.edit->typed.constLast().key, int(Qt::Key_Enter));
    });
    // The lambda runs inside this tap, so its check sees the editor's record at the very moment of
    // the signal.
    tap(digit("BTN_DigitE"));
    QCOMPARE(enter.count(), 1);
    // The event carries the text "E" under the code Key_Enter. QLineEdit goes by the code and
    // inserts nothing.
    QCOMPARE(panel.edit->typed.constLast().text, QStringLiteral("E"));
    QCOMPARE(panel.edit->text(), QStringLiteral("7.5"));

    tap(digit("BTN_DigitPM"));
    QCOMPARE(panel.edit->typed.constLast().key, int(Qt::Key_plusminus));
    QCOMPARE(panel.edit->typed.constLast().text, QStringLiteral("±"));
    // The sign was inserted after the number, so one Backspace takes "7.5±" back to "7.5".
    tap(digit("BTN_DigitR"));
    QCOMPARE(panel.edit->typed.constLast().key, int(Qt::Key_Backspace));
    QCOMPARE(panel.edit->text(), QStringLiteral("7.5"));
    QCOMPARE(QApplication::focusWidget(), panel.edit);
    QCOMPARE(enter.count(), 1);
}

// A given size is the minimum of every digit key, the enter key included, which otherwise has a
// minimum two rows high.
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

// The first column is the language the digit pad is built in, the second the one in force when the
// letters are chosen. Where they differ, the letter pad must follow the second.
void tst_KeyBoard::digitPadMakesItsLetterPadWhenFirstChosen_data()
{
    QTest::addColumn<int>("madeIn");
    QTest::addColumn<int>("chosenIn");

    QTest::addRow("German") << int(QLocale::German) << int(QLocale::German);
    QTest::addRow("Russian") << int(QLocale::Russian) << int(QLocale::Russian);
    QTest::addRow("German, then French") << int(QLocale::German) << int(QLocale::French);
    QTest::addRow("Russian, then Czech") << int(QLocale::Russian) << int(QLocale::Czech);
}

// A digit pad has no letter keys until the letters are chosen; then they are
// those of a letter pad made in the language of that moment.
void tst_KeyBoard::digitPadMakesItsLetterPadWhenFirstChosen()
{
    // Compares a letter pad made late with one made at once in the same language, key by key.
    QFETCH(int, madeIn);
    QFETCH(int, chosenIn);

    setLanguage(QLocale::Language(madeIn));
    Panel lazy(KeyBoard::MODE_DIGITPAD, 1200);
    QVERIFY(lazy.showFocused());
    QCOMPARE(lazy.keyBoard->findChildren<LetterButton *>().size(), 0);
    setLanguage(QLocale::Language(chosenIn));
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(lazy.keyBoard, &languageChange);
    // A change of language alone must not create the letter keys, only the choice of the letter
    // mode may.
    QCOMPARE(lazy.keyBoard->findChildren<LetterButton *>().size(), 0);
    lazy.keyBoard->setMode(KeyBoard::MODE_LETTERPAD);
    // Hiding and showing again gives the new keys a show event, at which letter keys are sized.
    lazy.hide();
    QVERIFY(lazy.showFocused());

    // This panel now has the focus. From here on the other one is only compared and switched
    // between states, so it does not need the editor's focus.
    Panel fresh(KeyBoard::MODE_LETTERPAD, 1200);
    QVERIFY(fresh.showFocused());
    QGridLayout *freshGrid = letterGrid(fresh.keyBoard);
    QGridLayout *lazyGrid = letterGrid(lazy.keyBoard);
    QCOMPARE(lazyGrid->columnCount(), freshGrid->columnCount());
    const QList<LetterButton *> freshKeys = fresh.keyBoard->findChildren<LetterButton *>();
    QCOMPARE(lazy.keyBoard->findChildren<LetterButton *>().size(), freshKeys.size());
    for (LetterButton *freshKey : freshKeys) {
        // Names are unique within a pad and are compared as the layout left them, so a key renamed
        // differently would not be found.
        auto *key = lazy.keyBoard->findChild<LetterButton *>(freshKey->objectName());
        QVERIFY2(key, qPrintable(freshKey->objectName()));
        QCOMPARE(key->text(), freshKey->text());
        QCOMPARE(key->isVisible(), freshKey->isVisible());
        QCOMPARE(lazyGrid->indexOf(key) >= 0, freshGrid->indexOf(freshKey) >= 0);
        // Keys that show text have no icon to compare.
        if (!freshKey->icon().isNull())
            QCOMPARE(iconImage(key->icon()), iconImage(freshKey->icon()));
    }

    // The state keys work as on any letter pad: shift locks the upper case.
    auto *shift = lazy.keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_Shift"));
    tap(shift);
    tap(shift);
    QCOMPARE(comma(lazy.keyBoard)->currentState(), LetterButton::UPPER_CASE_LOCKED);
    QCOMPARE(iconImage(shift->icon()), iconImage(Icon::KeyboardShiftState2));
}

void tst_KeyBoard::pressedLookEndsAfterTheTap_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<QString>("normalFont");
    QTest::addColumn<QString>("pressedFont");

    // A font size of 0 asks for the default, which is 30 pixels. The strings end in a blank
    // because the end of the style sheet is compared to the last character.
    QTest::addRow("default size") << 0 << "font-size: 30px; } " << "font-size: 25px; } ";
    QTest::addRow("35 px") << 35 << "font-size: 35px; } " << "font-size: 29px; } ";
}

// The pressed look must be there as soon as the tap returns and must go by itself later.
void tst_KeyBoard::pressedLookEndsAfterTheTap()
{
    QFETCH(int, fontSize);
    QFETCH(QString, normalFont);
    QFETCH(QString, pressedFont);

    QWidget parent;
    keyboard::DigitButton key(fontSize, false, &parent);
    parent.show();
    const QString normal = key.styleSheet();
    QVERIFY(normal.startsWith(Style::CSS_PAVRIKDIGITBUTTON));
    QVERIFY(normal.endsWith(normalFont));
    tap(&key);
    QVERIFY(key.styleSheet().startsWith(Style::CSS_PAVRIKDIGITBUTTON_PRESSED));
    QVERIFY(key.styleSheet().endsWith(pressedFont));
    // Runs the event loop until the key's own timer has put the normal look back, or fails after
    // the time limit of the macro.
    QTRY_COMPARE(key.styleSheet(), normal);
}

// Calls the press handler and the re-check directly. The event loop does not run in between, so no
// timer interferes and the test need not wait out fifty intervals.
void tst_KeyBoard::pressedLookFollowsAHeldKeyAtMostFiftyRechecks()
{
    // A finger that rests keeps the pressed look for 50 re-checks after the
    // first 150 ms, then the normal look returns although the key is down.
    keyboard::DigitButton digit(0, false, nullptr);
    LetterButton letter(false);
    QCOMPARE(letter.styleSheet(), Style::CSS_PAVRIKLETTERBUTTON);
    const QString digitNormal = digit.styleSheet();
    // Sets the down state without a mouse event; updateStyle() finds the keys held for as long as
    // it stays.
    digit.setDown(true);
    letter.setDown(true);
    digit.buttonPressed();
    letter.buttonPressed();
    for (int recheck = 0; recheck < 50; ++recheck) {
        digit.updateStyle();
        letter.updateStyle();
        QVERIFY(digit.styleSheet() != digitNormal);
        QCOMPARE(letter.styleSheet(), Style::CSS_PAVRIKLETTERBUTTON_PRESSED);
    }
    // The 51st re-check. The keys are still down, so it is the count that ends the look and not a
    // release.
    digit.updateStyle();
    letter.updateStyle();
    QCOMPARE(digit.styleSheet(), digitNormal);
    QCOMPARE(letter.styleSheet(), Style::CSS_PAVRIKLETTERBUTTON);
    // Released, the next re-check ends the look at once.
    digit.buttonPressed();
    digit.setDown(false);
    // The first re-check after the press is enough once the key is up.
    digit.updateStyle();
    QCOMPARE(digit.styleSheet(), digitNormal);
}

// Leads one keyboard through Russian, Norwegian, Czech, French and German, and checks that each
// change gives the new arrangement without losing keys or the locked upper case.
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
    // One event object serves all four changes, as sendEvent() neither keeps nor deletes it.
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(keyBoard, &languageChange);
    QCOMPARE(letterGrid(keyBoard)->columnCount(), 20);
    // Keys of the top row are two columns wide, so the sixth starts at 5 * 2 = 10. The pointer is
    // kept on purpose: after the change to Czech the same widget must carry the other name.
    LetterButton *sixth = keyAt(keyBoard, 0, 10);
    QCOMPARE(sixth->text(), QStringLiteral("Y"));
    QCOMPARE(sixth->objectName(), QStringLiteral("BTN_Y"));
    QCOMPARE(keyAt(keyBoard, 2, 3)->objectName(), QStringLiteral("BTN_Z"));
    // The extra keys are taken out of the grid and hidden but keep a parent, so they do not become
    // windows of their own and can be used again.
    for (int extra = 0; extra < 7; ++extra) {
        auto *key = keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_RUS%1").arg(extra));
        QVERIFY(key->isHidden());
        QVERIFY(key->parentWidget());
        QCOMPARE(key->text(), QString());
    }
    QCOMPARE(int(comma(keyBoard)->currentState()), 2);
    // Types a capital although no shift was tapped since the change, which proves the lock still
    // works and is not merely reported.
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
    // On this arrangement the second row starts at column 0, so its ninth key, L, is at 8 * 2 = 16
    // and its tenth, M, at 18.
    QCOMPARE(keyAt(keyBoard, 1, 16)->objectName(), QStringLiteral("BTN_L"));
    QCOMPARE(keyAt(keyBoard, 1, 18)->objectName(), QStringLiteral("BTN_M"));
    QCOMPARE(keyAt(keyBoard, 2, 15)->objectName(), QStringLiteral("BTN_Backspace"));
    QCOMPARE(keyAt(keyBoard, 0, 0)->text(), QStringLiteral("A"));
    setLanguage(QLocale::German);
    QCoreApplication::sendEvent(keyBoard, &languageChange);
    // Here the second row starts one column in: L as the ninth key is at 1 + 8 * 2 = 17, and M is
    // back on the bottom row.
    QCOMPARE(keyAt(keyBoard, 1, 17)->objectName(), QStringLiteral("BTN_L"));
    QCOMPARE(keyAt(keyBoard, 2, 15)->objectName(), QStringLiteral("BTN_M"));
    QCOMPARE(keyAt(keyBoard, 0, 0)->text(), QStringLiteral("Q"));
    QCOMPARE(int(comma(keyBoard)->currentState()), 2);
    QCOMPARE(keyBoard->findChildren<LetterButton *>().size(), 40);
}

// QLocale::C stands for a language without a layout. Its keys keep blank labels, and a tap still
// reaches the editor but as an unknown key without text.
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

    // The digits do not depend on a layout and go on working on the same keyboard.
    keyBoard->setMode(KeyBoard::MODE_DIGITPAD);
    tap(keyBoard->findChild<keyboard::DigitButton *>(QStringLiteral("BTN_Digit3")));
    QCOMPARE(panel.edit->text(), QStringLiteral("3"));
}

void tst_KeyBoard::buttonMaxWidthFollowsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("width");

    // The tests pass a width of 1008 for both screens, so the larger limit of 110 does not come
    // from the width given.
    QTest::addRow("large") << QSize(1920, 1080) << int(QLocale::German) << 110;
    QTest::addRow("large, Russian") << QSize(1920, 1080) << int(QLocale::Russian) << 110;
    QTest::addRow("small") << QSize(1024, 768) << int(QLocale::German) << 101;
    QTest::addRow("small, French") << QSize(1024, 768) << int(QLocale::French) << 101;
    // The Russian pad has 24 columns, twelve keys of two: 1008 / 12 = 84. The other pads have 20
    // columns: 1008 / 10 = 100.8, which agrees with the 101 above.
    QTest::addRow("small, Russian") << QSize(1024, 768) << int(QLocale::Russian) << 84;
}

void tst_KeyBoard::buttonMaxWidthFollowsTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(int, language);
    QFETCH(int, width);

    setScreen(screen);
    setLanguage(QLocale::Language(language));
    // The keyboard is not shown: the width limit and the style sheet must be settled by the
    // constructor. The last argument and the stored screen size have to tell the same story.
    KeyBoard keyBoard(nullptr, KeyBoard::MODE_LETTERPAD, 1008, QSize(), -1, screen == QSize(1024, 768));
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
    // Upper case for one key applies to the popup as well and is used up by the choice, so the pad
    // ends in state 0.
    QTest::addRow("upper case, then lower") << "e" << "s" << "É" << false << "É" << 0;
    QTest::addRow("locked upper case stays") << "u" << "ss" << "Ü" << false << "Ü" << 2;
    QTest::addRow("moves handed on by the keyboard") << "s" << "" << "ß" << true << "ß" << 0;
    // Lifting off the popup types nothing, yet the upper case for one key is still over
    // afterwards.
    QTest::addRow("lifted off the popup") << "n" << "s" << "-" << false << "" << 0;
}

// Holds a key until the popup opens, moves and lifts the finger there, and checks what the editor
// got and what state the pad is in.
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
    // The lambda reads the variable itself, so each later change to `now` is what the keyboard
    // sees as the time.
    keyBoard->setLongPressTiming([&now] { return now; }, 0);
    // Only the number of characters counts, each is one tap on shift.
    for (int i = 0; i < taps.size(); ++i)
        tap(keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_Shift")));

    auto *key = keyBoard->findChild<LetterButton *>(QStringLiteral("BTN_") + held.toUpper());
    QTest::mousePress(key, Qt::LeftButton);
    // The clock moves after the press and before the event loop runs again. The timer cannot fire
    // in between, so it finds the full hold time passed.
    now += KeyBoard::c_pressHoldTime;
    // Turns null when the popup is deleted, which is how the test later sees that it was freed.
    QPointer<KeySelectDialog> shown;
    bool done = false;
    // Queued before QTRY_VERIFY below starts the event loop in which the popup opens.
    whenPopupShown([&](KeySelectDialog *popup) {
        done = true;
        shown = popup;
        QVERIFY(popup);
        QVERIFY(popup->isModal());
        // The popup shows its letters in the pad's case, so after a shift the base key reads "E"
        // and not "e".
        QToolButton *base = popupKey(popup, taps.isEmpty() ? held : held.toUpper());
        // The finger that held the key counts as resting on the base key from the start, without a
        // move.
        QVERIFY(base && base->isDown());
        if (slideTo.isEmpty()) {
            QTest::mouseRelease(base, Qt::LeftButton);
            return;
        }
        if (slideTo == QLatin1String("-")) {
            // Ten pixels left of the popup and ten below it, so clear of all its keys.
            QTest::mouseRelease(popup, Qt::LeftButton, {}, QPoint(-10, popup->height() + 10));
            return;
        }
        QToolButton *target = popupKey(popup, slideTo);
        QVERIFY(target);
        const QPoint over = target->geometry().center();
        // The same point in the keyboard's own coordinates. The finger went down on the keyboard,
        // so moves may still arrive there, and the keyboard has to pass them to the popup.
        if (movesViaKeyBoard)
            moveFinger(keyBoard, keyBoard->mapFromGlobal(popup->mapToGlobal(over)));
        else
            moveFinger(popup, over);
        QVERIFY(target->isDown());
        // Only the key under the finger may look pressed, so the base key must have been let go.
        QVERIFY(!base->isDown());
        QTest::mouseRelease(target, Qt::LeftButton);
    });
    // The popup's loop runs inside this wait, so the popup has been closed by the time the wait
    // ends.
    QTRY_VERIFY(done);
    QVERIFY(!QApplication::activePopupWidget());
    // Closed popups are freed.
    QVERIFY(shown.isNull());
    // The held key saw the press but no release of its own, as the finger was lifted over the
    // popup.
    QVERIFY(!key->isDown());

    QStringList texts;
    // Shift taps reach the editor without text and are left out here.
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
    // The letter z stands in the top row in German and in the bottom row in English, so the place
    // given in each row fits its language only.
    QTest::addRow("z on the top row") << int(QLocale::German) << false << "z" << 0 << 10 << 1;
    QTest::addRow("z of QWERTY on the bottom row") << int(QLocale::English) << false << "z" << 2 << 3 << 1;
    QTest::addRow("y of QWERTY on the top row") << int(QLocale::Finnish) << false << "y" << 0 << 10 << 1;
    QTest::addRow("a of AZERTY top left") << int(QLocale::French) << false << "a" << 0 << 0 << 7;
    QTest::addRow("small screen") << int(QLocale::German) << true << "u" << 0 << 12 << 4;
}

// Recomputes the expected place and size of the popup from the held key's column, the number of
// alternatives and the measured width of a key, and compares them with the real popup.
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
    Panel panel(KeyBoard::MODE_LETTERPAD, smallScreen ? 1008 : 1200, QSize(), smallScreen);
    QVERIFY(panel.showFocused());
    KeyBoard *keyBoard = panel.keyBoard;
    qint64 now = 1000;
    keyBoard->setLongPressTiming([&now] { return now; }, 0);

    LetterButton *key = keyAt(keyBoard, row, column);
    // Makes sure that the row and column of the test data really point at the letter to be held.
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
        // The held letter itself has a key in the popup besides its alternatives.
        QCOMPARE(popup->findChildren<QToolButton *>().size(), alternatives + 1);
        // Placed so that the base key lies over the held key: the row of
        // alternatives centred on it, moved in where it would pass an end of
        // the pad (the middle of the 20 columns is column 9).
        const int distanceToEdge = 9 - std::abs(9 - column);
        // How many keys the row would pass the nearer end by. For a at column 1 with 7
        // alternatives: 7 - 1 - 1 = 5. For o at column 16 with 6: 6 - 1 - 2 = 3. For e at column 4
        // with 5 it is 0, so nothing moves.
        const int overhang = alternatives - 1 - distanceToEdge;
        // Added near the right end and taken off near the left, because half of the width decides
        // how far left of the key the popup starts.
        const int shift = overhang > 0 ? (column > 9 ? overhang : -overhang) * keyWidth : 0;
        const int width = keyWidth + (alternatives - 1) * (keyWidth + 1) + shift;
        QCOMPARE(popup->dialogWidth(), width);
        const QPoint keyPlace = key->mapToGlobal(QPoint(0, 0));
        // With keys 100 wide, a gives a width of 206 and starts 53 pixels left of its key, while o
        // gives 905 and starts 402 left. The popup begins one key height higher, so that the base
        // key below the alternatives covers the held key.
        QCOMPARE(popup->pos(), keyPlace + QPoint(-((width - keyWidth) / 2), -key->height()));
        QToolButton *base = popupKey(popup, held);
        QCOMPARE(base->mapToGlobal(QPoint(0, 0)).x(), keyPlace.x());
        QCOMPARE(base->size(), QSize(keyWidth, keyWidth));
        // The base key has no style of its own; the font size is set once on the popup.
        QVERIFY(base->styleSheet().isEmpty());
        QVERIFY(popup->styleSheet().contains(smallScreen ? QStringLiteral("font-size: 25px")
                                                         : QStringLiteral("font-size: 30px")));
        QTest::mouseRelease(base, Qt::LeftButton);
    });
    QTRY_VERIFY(done);
    QCOMPARE(panel.edit->text(), held);
}

void tst_KeyBoard::popupWidthForPlacing_data()
{
    QTest::addColumn<int>("letter");
    QTest::addColumn<bool>("upperCase");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("keys");

    // Keys 100 pixels wide, one pixel apart.
    QTest::addRow("a at the left end") << int(Qt::Key_A) << false << 1 << 100 + 6 * 101 - 500 << 8;
    // The capital has one alternative less than the small a, so the row passes the end by 4 keys
    // instead of 5: 100 + 505 - 400 = 205.
    QTest::addRow("A at the left end") << int(Qt::Key_A) << true << 1 << 100 + 5 * 101 - 400 << 7;
    QTest::addRow("o at the right end") << int(Qt::Key_O) << false << 16 << 100 + 5 * 101 + 300 << 7;
    QTest::addRow("e with room") << int(Qt::Key_E) << false << 4 << 100 + 4 * 101 << 6;
    // A single alternative lies straight over the base key, so the width is that of one key.
    QTest::addRow("S has one alternative") << int(Qt::Key_S) << true << 3 << 100 << 2;
}

// Builds the popup without a keyboard and without showing it, so the width used for placing can be
// checked with round numbers.
void tst_KeyBoard::popupWidthForPlacing()
{
    QFETCH(int, letter);
    QFETCH(bool, upperCase);
    QFETCH(int, column);
    QFETCH(int, width);
    QFETCH(int, keys);

    QWidget parent;
    KeySelectDialog popup(nullptr, letter, upperCase, column, 100, false, &parent);
    QCOMPARE(popup.dialogWidth(), width);
    QCOMPARE(popup.findChildren<QToolButton *>().size(), keys);
    // The low bits hold the window type and not hints. They are masked out here, and the type is
    // compared on its own below.
    QCOMPARE(popup.windowFlags() & ~Qt::WindowType_Mask,
             Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    QCOMPARE(popup.windowType(), Qt::Popup);
}

void tst_KeyBoard::noPopupWithoutAStillLetterHold_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("keyName");
    QTest::addColumn<QString>("taps");      // w: switch to symbols
    QTest::addColumn<int>("heldFor");       // ms on the keyboard's clock
    QTest::addColumn<int>("movedAfter");    // ms after the press, -1 none
    QTest::addColumn<bool>("releasedFirst");

    // Long enough on the clock, but the finger is up before the timer gets to judge the hold.
    QTest::addRow("released before the hold time") << int(QLocale::German) << "BTN_E" << "" << 300 << -1 << true;
    QTest::addRow("held too briefly") << int(QLocale::German) << "BTN_E" << "" << 299 << -1 << false;
    // Moves after 100 ms and stays down for another 200, so the time alone would be enough and the
    // move must be what prevents the popup.
    QTest::addRow("finger moved during the hold") << int(QLocale::German) << "BTN_E" << "" << 300 << 100 << false;
    QTest::addRow("symbols shown") << int(QLocale::German) << "BTN_E" << "w" << 300 << -1 << false;
    QTest::addRow("letter without alternatives") << int(QLocale::German) << "BTN_B" << "" << 300 << -1 << false;
    QTest::addRow("space bar") << int(QLocale::German) << "BTN_Space" << "" << 300 << -1 << false;
    QTest::addRow("Russian") << int(QLocale::Russian) << "BTN_E" << "" << 300 << -1 << false;
}

// Each case must end like an ordinary tap: no popup, and one key press once the finger is lifted.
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
    // Splits the hold in two parts around the move, so that the total time on the clock remains
    // heldFor.
    if (movedAfter >= 0) {
        now += movedAfter;
        moveFinger(keyBoard, QPoint(5, 5));
        heldFor -= movedAfter;
    }
    now += heldFor;
    // Happens before the event loop runs, so the timer finds the key already released.
    if (releasedFirst)
        QTest::mouseRelease(key, Qt::LeftButton);

    bool opened = false;
    bool looked = false;
    whenPopupShown(
        [&](KeySelectDialog *popup) {
            // A missing popup leaves `opened` false just as before the look; this flag tells that
            // the look has really taken place.
            looked = true;
            opened = popup;
        },
        3);
    QTRY_VERIFY(looked);
    QVERIFY(!opened);
    // Without a popup the key itself still waits for the release and types only then.
    if (!releasedFirst)
        QTest::mouseRelease(key, Qt::LeftButton);
    // One press from the held key and one for each tap on the switch key, so the row with "w"
    // expects two.
    QCOMPARE(panel.edit->typed.size(), taps.size() + 1);
}

// Makes a main() with a QApplication, which widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(tst_KeyBoard)
#include "tst_keyboard.moc"
