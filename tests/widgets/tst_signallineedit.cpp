/*
 * Checks how a line edit for values behaves between entering and leaving: which key replaces the
 * value, what a commit keeps and what leaving restores. Each test, or each pass of its loop,
 * builds its own small window, sets a value, enters the field, sends keys and leaves by a click on
 * a second field. The text shown and the text to restore are two separate states, and most checks
 * come down to which of them a step changes. The number fields run through the same window, since
 * they derive from the plain one.
 */
#include "widgets/signallineedit.h"

#include "widgets/doublelineedit.h"
#include "widgets/doublevalidator.h"
#include "widgets/intlineedit.h"

#include "testsupport/testenvironment.h"

#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A window with the field under test and a second field to tap away to.
class Form : public QWidget
{
public:
    // The window becomes the parent of both fields through the layout and deletes them with
    // itself, so a caller passes a field made with new and must not delete it.
    explicit Form(SignalLineEdit *field)
        : field(field)
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(field);
        layout->addWidget(other);
        show();
        // Focus events reach only the fields of the active window.
        QApplication::setActiveWindow(this);
        // Parks the focus elsewhere, so that enter() is a real change of focus and raises the
        // focus event under test.
        other->setFocus();
    }

    // With this reason QLineEdit selects nothing by itself, as it would for the Tab key, so the
    // reaction seen is the field's own.
    void enter() { field->setFocus(Qt::OtherFocusReason); }
    void tapAway() { QTest::mouseClick(other, Qt::LeftButton); }

    // Held as the base type to fit all the field classes. Tests that need the three-argument
    // setValidator() cast it back, which is valid only for the type they passed in.
    SignalLineEdit *field;
    // Created by the initializer before the constructor body runs, which already adds it to the
    // layout.
    QLineEdit *other = new QLineEdit;
};

} // namespace

class tst_SignalLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void firstKeyReplacesTheValue_data();
    void firstKeyReplacesTheValue();
    void leavingWithoutCommitRestores();
    void commitKeepsSelectsAndRenews();
    void refusedCommitIsNotTheNewValue();
    void signKeyTogglesTheMinus();
    void focusSignalsAndTextOnEntry();
    void numberFieldsAskOnlyForTheDigitPad();
    void intFieldSignKeepsTheDigits_data();
    void intFieldSignKeepsTheDigits();
    void commaShowsAsPoint();
    void letterIsRefusedByNumberField();
};

void tst_SignalLineEdit::initTestCase()
{
    testsupport::isolateStandardPaths();
}

// A digit takes over the minus of the value it replaces, so 7 on "-12.5" gives "-7". Backspace and
// the cursor key leave nothing, not even the sign.
void tst_SignalLineEdit::firstKeyReplacesTheValue_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");

    QTest::addRow("digit") << "12.5" << int(Qt::Key_7) << "7";
    QTest::addRow("digit keeps minus") << "-12.5" << int(Qt::Key_7) << "-7";
    QTest::addRow("backspace empties") << "12.5" << int(Qt::Key_Backspace) << "";
    QTest::addRow("backspace on negative") << "-12.5" << int(Qt::Key_Backspace) << "";
    QTest::addRow("cursor key clears too") << "12.5" << int(Qt::Key_Left) << "";
}

void tst_SignalLineEdit::firstKeyReplacesTheValue()
{
    QFETCH(QString, shown);
    QFETCH(int, key);
    QFETCH(QString, expected);

    Form form(new SignalLineEdit);
    form.field->setValueText(shown);
    form.enter();
    QTest::keyClick(form.field, Qt::Key(key));
    QCOMPARE(form.field->text(), expected);

    // Only the first key replaces.
    QTest::keyClick(form.field, Qt::Key_1);
    QCOMPARE(form.field->text(), expected + QLatin1String("1"));
}

void tst_SignalLineEdit::leavingWithoutCommitRestores()
{
    Form form(new SignalLineEdit);
    form.field->setValueText(QStringLiteral("8"));
    form.enter();
    QTest::keyClick(form.field, Qt::Key_3);
    form.tapAway();
    QCOMPARE(form.field->text(), QStringLiteral("8"));

    // The second round starts from the restored 8. With reverting switched off the uncommitted 3
    // stays after leaving.
    form.field->setRevertToInitialText(false);
    form.enter();
    QTest::keyClick(form.field, Qt::Key_3);
    form.tapAway();
    QCOMPARE(form.field->text(), QStringLiteral("3"));
}

// A commit makes the typed text the one to restore. Hence the 4 typed afterwards, never committed,
// gives way to 3 on leaving and not to the 8 from the start.
void tst_SignalLineEdit::commitKeepsSelectsAndRenews()
{
    Form form(new SignalLineEdit);
    QSignalSpy committed(form.field, &QLineEdit::returnPressed);
    form.field->setValueText(QStringLiteral("8"));
    form.enter();
    QTest::keyClick(form.field, Qt::Key_3);
    QTest::keyClick(form.field, Qt::Key_Return);
    QCOMPARE(committed.count(), 1);
    QCOMPARE(form.field->text(), QStringLiteral("3"));
    QCOMPARE(form.field->selectedText(), QStringLiteral("3"));
    QCOMPARE(form.field->textOnEntry(), QStringLiteral("3"));

    // After the commit the next key replaces again.
    QTest::keyClick(form.field, Qt::Key_4);
    QCOMPARE(form.field->text(), QStringLiteral("4"));
    form.tapAway();
    QCOMPARE(form.field->text(), QStringLiteral("3"));
}

void tst_SignalLineEdit::refusedCommitIsNotTheNewValue()
{
    // An emptied number field cannot be completed to a value: no commit, and
    // leaving brings back the value it had.
    Form form(new DoubleLineEdit);
    static_cast<DoubleLineEdit *>(form.field)->setValidator(0.0, 100.0, 2);
    QSignalSpy committed(form.field, &QLineEdit::returnPressed);
    form.field->setValueText(QStringLiteral("5.00"));
    form.enter();
    // Empties the field in one stroke as the first key. QLineEdit holds back returnPressed while
    // its validator does not accept the text, so the spy stays at 0.
    QTest::keyClick(form.field, Qt::Key_Backspace);
    QTest::keyClick(form.field, Qt::Key_Enter);
    QCOMPARE(committed.count(), 0);
    QCOMPARE(form.field->textOnEntry(), QStringLiteral("5.00"));
    form.tapAway();
    QCOMPARE(form.field->text(), QStringLiteral("5.00"));
}

void tst_SignalLineEdit::signKeyTogglesTheMinus()
{
    Form form(new SignalLineEdit);
    form.field->setValueText(QStringLiteral("12"));
    form.enter();
    // Without this, a selection found later could be left over from entering the field instead of
    // being made by the sign key.
    form.field->deselect();

    QTest::keyClick(form.field, Qt::Key_plusminus);
    QCOMPARE(form.field->text(), QStringLiteral("-12"));
    QCOMPARE(form.field->selectedText(), QStringLiteral("-12"));
    QTest::keyClick(form.field, Qt::Key_plusminus);
    QCOMPARE(form.field->text(), QStringLiteral("12"));
    // The third press leaves "-12", the starting point for the next step. Sign presses do not
    // count as the first key, otherwise the 5 would be appended to give "-125".
    QTest::keyClick(form.field, Qt::Key_plusminus);

    // The next digit replaces the value but keeps the new sign.
    QTest::keyClick(form.field, Qt::Key_5);
    QCOMPARE(form.field->text(), QStringLiteral("-5"));

    // While typing the sign key leaves the selection alone.
    QTest::keyClick(form.field, Qt::Key_plusminus);
    // Typing has begun with the 5, so the sign is switched in place and the next digit can go on
    // from there.
    QCOMPARE(form.field->text(), QStringLiteral("5"));
    QVERIFY(!form.field->hasSelectedText());
}

void tst_SignalLineEdit::focusSignalsAndTextOnEntry()
{
    Form form(new SignalLineEdit);
    QStringList order;
    connect(form.field, &SignalLineEdit::focused, this, [&] {
        // Changing the text inside the handler shows when the field takes its text to restore:
        // after the signal, as it is 42 and not 7.
        order << QStringLiteral("focused");
        // A screen may show another value when the field is entered.
        form.field->setText(QStringLiteral("42"));
    });
    connect(form.field, &SignalLineEdit::digitPadRequested, this, [&] { order << QStringLiteral("digitPad"); });

    form.field->setText(QStringLiteral("7"));
    form.enter();
    QCOMPARE(order, QStringList({QStringLiteral("focused"), QStringLiteral("digitPad")}));
    QCOMPARE(form.field->textOnEntry(), QStringLiteral("42"));

    // Unlike setText(), this renews the text to restore as well, even while the field has the
    // focus.
    form.field->setValueText(QStringLiteral("9"));
    QCOMPARE(form.field->textOnEntry(), QStringLiteral("9"));
    QCOMPARE(form.field->text(), QStringLiteral("9"));
}

// The number fields differ from the plain one: entering them emits no focused() and leaves the
// text to restore as it was.
void tst_SignalLineEdit::numberFieldsAskOnlyForTheDigitPad()
{
    for (SignalLineEdit *field : {static_cast<SignalLineEdit *>(new DoubleLineEdit),
                                  static_cast<SignalLineEdit *>(new IntLineEdit)}) {
        Form form(field);
        QSignalSpy focused(field, &SignalLineEdit::focused);
        QSignalSpy baseDigitPad(field, &SignalLineEdit::digitPadRequested);
        // The string form looks the signal up from the object's own class upwards and finds the
        // one the number field declares. The member pointer above names the base class's signal,
        // so the two spies watch different signals of the same name.
        QSignalSpy ownDigitPad(field, SIGNAL(digitPadRequested()));
        field->setValueText(QStringLiteral("4"));
        // Makes the two states differ: 4 is to be restored, 5 is merely shown. Leaving must bring
        // back 4.
        field->setText(QStringLiteral("5"));
        form.enter();
        QCOMPARE(focused.count(), 0);
        QCOMPARE(baseDigitPad.count(), 0);
        QCOMPARE(ownDigitPad.count(), 1);

        // Entering did not take the shown text as the value to restore.
        QTest::keyClick(field, Qt::Key_6);
        form.tapAway();
        QCOMPARE(field->text(), QStringLiteral("4"));
    }
}

// The sign is added to or taken from the text, with no conversion to a number: "007" becomes
// "-007", where a conversion would give "-7". An empty field gets a lone minus, ready for digits.
void tst_SignalLineEdit::intFieldSignKeepsTheDigits_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");

    QTest::addRow("positive") << "12" << "-12";
    QTest::addRow("negative") << "-12" << "12";
    QTest::addRow("leading zeros stay") << "007" << "-007";
    QTest::addRow("empty gets the sign only") << "" << "-";
}

void tst_SignalLineEdit::intFieldSignKeepsTheDigits()
{
    QFETCH(QString, shown);
    QFETCH(QString, expected);

    Form form(new IntLineEdit);
    form.field->setValueText(shown);
    form.enter();
    form.field->deselect();
    QTest::keyClick(form.field, Qt::Key_plusminus);
    QCOMPARE(form.field->text(), expected);
    // Here the sign key selects nothing even before typing, where the plain field selects the
    // whole value.
    QVERIFY(!form.field->hasSelectedText());
}

void tst_SignalLineEdit::commaShowsAsPoint()
{
    Form form(new DoubleLineEdit);
    static_cast<DoubleLineEdit *>(form.field)->setValidator(0.0, 100.0, 2);
    form.enter();
    QTest::keyClick(form.field, Qt::Key_1);
    QTest::keyClick(form.field, Qt::Key_Comma, Qt::NoModifier);
    // "1." is not yet a finished number, but the validator has to let it pass or no decimals could
    // be typed.
    QCOMPARE(form.field->text(), QStringLiteral("1."));
    QTest::keyClick(form.field, Qt::Key_5);
    QCOMPARE(form.field->text(), QStringLiteral("1.5"));
}

void tst_SignalLineEdit::letterIsRefusedByNumberField()
{
    Form form(new DoubleLineEdit);
    static_cast<DoubleLineEdit *>(form.field)->setValidator(0.0, 100.0, 2);
    form.enter();
    // The digit uses up the first-key replacement, so the letter meets existing text and the check
    // shows that it leaves this text unchanged.
    QTest::keyClick(form.field, Qt::Key_1);
    QTest::keyClick(form.field, Qt::Key_A);
    QCOMPARE(form.field->text(), QStringLiteral("1"));
}

QTEST_MAIN(tst_SignalLineEdit)
#include "tst_signallineedit.moc"
