/*
 * Drives the text entry dialog through its on-screen keys, its buttons and an answer provider, and
 * checks the text and result that come out. Most cases build a dialog for a full HD panel and find
 * its children by object name. Cases that need the focus show the dialog without blocking, while
 * those that need a result call exec(), with the operator's clicks queued beforehand through
 * whenModalShown(). The answer provider is shared by the InputDialog class, so the case that sets
 * one also clears it.
 */
#include "dialogs/inputdialog.h"

#include "core/globals.h"
#include "core/pavriksettings.h"
#include "keyboard/keyboard.h"
#include "testsupport/modaldriver.h"
#include "testsupport/testenvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

using testsupport::whenModalShown;

class tst_InputDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void okFollowsTheInputFromTheStart_data();
    void okFollowsTheInputFromTheStart();
    void keyboardTypesOverTheSelectedText();
    void enterKeyAcceptsOnlyWhileOkIsEnabled();
    void multiLineTakesExactly250Characters();
    void selectionMeansLengthOrEnd_data();
    void selectionMeansLengthOrEnd();
    void letterPadFollowsThePanel_data();
    void letterPadFollowsThePanel();
    void answeredByOperatorOrProvider_data();
    void answeredByOperatorOrProvider();
};

namespace {

// The full HD panel the entries are made for where the panel is not the point.
const QSize c_panel(1920, 1080);

// Keys are looked up by object name, such as "BTN_S". The result is null when the dialog has no
// button of that name.
QAbstractButton *key(QWidget *dialog, const char *name)
{
    return dialog->findChild<QAbstractButton *>(QLatin1String(name));
}

QPushButton *okButton(QWidget *dialog)
{
    return dialog->findChild<QPushButton *>(QStringLiteral("acceptBtn"));
}

// Shows the dialog and gives it the focus, as exec() does for the operator.
bool showActive(QDialog &dialog)
{
    dialog.show();
    // The focus checks and the typing need an active window; showing it is not enough for
    // focusWidget() to name the editor.
    QApplication::setActiveWindow(&dialog);
    return QTest::qWaitForWindowActive(&dialog);
}

} // namespace

void tst_InputDialog::initTestCase()
{
    testsupport::isolateStandardPaths();
}

// QTest calls this before each test function and each data row, so a row cannot inherit the panel
// size or locale of the one before.
void tst_InputDialog::init()
{
    PavrikSettings settings;
    settings.setFullScreenSize(QSize(1920, 1080));
    settings.setLocale(QLocale(QLocale::English));
}

void tst_InputDialog::okFollowsTheInputFromTheStart_data()
{
    QTest::addColumn<bool>("emptyAllowed");
    QTest::addColumn<bool>("withValidator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");

    QTest::addRow("empty, not allowed") << false << false << QString() << false;
    QTest::addRow("empty, allowed") << true << false << QString() << true;
    QTest::addRow("text") << false << false << QStringLiteral("Profile 7") << true;
    // Both conditions have to hold: empty text is allowed here, but a QIntValidator finds it only
    // Intermediate, so OK stays off.
    QTest::addRow("validator refuses empty, allowed") << true << true << QString() << false;
    QTest::addRow("validator accepts") << false << true << QStringLiteral("42") << true;
    // With the range 10 to 99, "4" is Intermediate, since it could still become "42". OK needs
    // Acceptable.
    QTest::addRow("validator refuses") << true << true << QStringLiteral("4") << false;
}

void tst_InputDialog::okFollowsTheInputFromTheStart()
{
    QFETCH(bool, emptyAllowed);
    QFETCH(bool, withValidator);
    QFETCH(QString, text);
    QFETCH(bool, enabled);

    InputDialog dialog(emptyAllowed, InputDialogBase::SingleLine, c_panel);
    QIntValidator validator(10, 99);
    if (withValidator)
        dialog.setValidator(&validator);
    // Rows with an empty text skip setText(), so they check the button's state as the constructor
    // and setValidator() leave it.
    if (!text.isEmpty())
        dialog.setText(text);
    QCOMPARE(okButton(&dialog)->isEnabled(), enabled);
}

void tst_InputDialog::keyboardTypesOverTheSelectedText()
{
    InputDialog dialog(false, InputDialogBase::SingleLine, c_panel);
    dialog.setText(QStringLiteral("abc"));
    QVERIFY(showActive(dialog));
    auto *editor = dialog.findChild<QLineEdit *>();
    QCOMPARE(QApplication::focusWidget(), editor);
    // The preset is selected as soon as the dialog has the focus, so the first key replaces it
    // instead of adding to it.
    QCOMPARE(editor->selectedText(), QStringLiteral("abc"));

    QTest::mouseClick(key(&dialog, "BTN_S"), Qt::LeftButton);
    QTest::mouseClick(key(&dialog, "BTN_A"), Qt::LeftButton);
    // S replaces the selected "abc" and A is added behind it. The keys give lower case without
    // Shift.
    QCOMPARE(dialog.text(), QStringLiteral("sa"));
    QVERIFY(okButton(&dialog)->isEnabled());
    QTest::mouseClick(key(&dialog, "BTN_Backspace"), Qt::LeftButton);
    QTest::mouseClick(key(&dialog, "BTN_Backspace"), Qt::LeftButton);
    // Two Backspaces take both letters, and OK goes off again because this dialog does not allow
    // an empty text.
    QCOMPARE(dialog.text(), QString());
    QVERIFY(!okButton(&dialog)->isEnabled());
}

void tst_InputDialog::enterKeyAcceptsOnlyWhileOkIsEnabled()
{
    InputDialog dialog(false, InputDialogBase::SingleLine, c_panel);
    // Has to be set up before exec(), which does not return until the dialog is closed; the clicks
    // run inside its event loop.
    whenModalShown<InputDialog>([](InputDialog *shown) {
        // Nothing typed: Enter is refused and the dialog stays.
        QTest::mouseClick(key(shown, "BTN_Enter"), Qt::LeftButton);
        QVERIFY(shown->isVisible());
        QTest::mouseClick(key(shown, "BTN_D"), Qt::LeftButton);
        QTest::mouseClick(key(shown, "BTN_Enter"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.text(), QStringLiteral("d"));

    // Empty text is allowed here, so OK would be enabled and the Rejected below comes from the
    // cancel button alone.
    InputDialog cancelled(true, InputDialogBase::SingleLine, c_panel);
    whenModalShown<InputDialog>([](InputDialog *shown) {
        QTest::mouseClick(shown->findChild<QPushButton *>(QStringLiteral("rejectBtn")), Qt::LeftButton);
    });
    QCOMPARE(cancelled.exec(), int(QDialog::Rejected));
}

void tst_InputDialog::multiLineTakesExactly250Characters()
{
    InputDialog dialog(true, InputDialogBase::MultiLine, c_panel);
    QVERIFY(showActive(dialog));
    auto *editor = dialog.findChild<QTextEdit *>();
    QCOMPARE(QApplication::focusWidget(), editor);
    // 248 characters leave room for two, so the next two keys reach the limit exactly and the
    // third has to be refused.
    editor->setPlainText(QString(248, QLatin1Char('x')));
    editor->moveCursor(QTextCursor::End);

    QTest::mouseClick(key(&dialog, "BTN_A"), Qt::LeftButton);
    QTest::mouseClick(key(&dialog, "BTN_S"), Qt::LeftButton);
    QCOMPARE(dialog.text().length(), 250);
    // A key of the pad, a line break and a tab are three ways to add a character. The ending "as"
    // shows that none was taken in exchange for an older one.
    QTest::mouseClick(key(&dialog, "BTN_D"), Qt::LeftButton);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(dialog.text().length(), 250);
    QVERIFY(dialog.text().endsWith(QStringLiteral("as")));

    // Moving and deleting still work at the limit.
    QTest::keyClick(editor, Qt::Key_Left);
    // Left puts the cursor between "a" and "s", so Backspace removes the "a": 249 characters are
    // left, ending in "xs".
    QTest::mouseClick(key(&dialog, "BTN_Backspace"), Qt::LeftButton);
    QCOMPARE(dialog.text().length(), 249);
    QVERIFY(dialog.text().endsWith(QStringLiteral("xs")));

    // A paste is cut to the room left.
    editor->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QStringLiteral("0123456789"));
    // One place is free, so only the "0" of the ten digits goes in, behind the "s".
    editor->paste();
    QCOMPARE(dialog.text().length(), 250);
    QVERIFY(dialog.text().endsWith(QStringLiteral("s0")));

    // Replacing a selection needs only the room the selection frees.
    editor->selectAll();
    // The clipboard still holds the ten digits. Selecting the whole text frees 250 places, so they
    // fit uncut although the editor was full.
    editor->paste();
    QCOMPARE(dialog.text(), QStringLiteral("0123456789"));

    // Text the program sets is not cut.
    dialog.setText(QString(300, QLatin1Char('y')));
    QCOMPARE(dialog.text().length(), 300);
}

// The second argument of setSelection() depends on the editor. For (2, 5) on "0123456789", a
// length of 5 selects "23456", while an end at position 5 selects "234".
void tst_InputDialog::selectionMeansLengthOrEnd_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("selected");
    QTest::addRow("single line: start and length") << int(InputDialogBase::SingleLine) << "23456";
    QTest::addRow("multi-line: start and end") << int(InputDialogBase::MultiLine) << "234";
}

void tst_InputDialog::selectionMeansLengthOrEnd()
{
    QFETCH(int, type);
    QFETCH(QString, selected);

    InputDialogBase entry(nullptr, InputDialogBase::EditorType(type), false);
    entry.setText(QStringLiteral("0123456789"));
    entry.setSelection(2, 5);
    QString shown;
    // The editor is a QLineEdit or a QTextEdit depending on the type, and the two report their
    // selection differently.
    if (auto *line = qobject_cast<QLineEdit *>(entry.editor()))
        shown = line->selectedText();
    else
        shown = qobject_cast<QTextEdit *>(entry.editor())->textCursor().selectedText();
    QCOMPARE(shown, selected);
}

void tst_InputDialog::letterPadFollowsThePanel_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<int>("width");
    QTest::addRow("small panel") << Globals::SIZE_MIN << 1008;
    QTest::addRow("full HD") << QSize(1920, 1080) << 1200;
}

void tst_InputDialog::letterPadFollowsThePanel()
{
    QFETCH(QSize, panel);
    QFETCH(int, width);

    InputDialog dialog(false, InputDialogBase::SingleLine, panel);
    QCOMPARE(dialog.findChild<QFrame *>(QStringLiteral("frameLetterPad"))->minimumWidth(), width);
    // The upper bound keeps the dialog from growing past the panel; the check below covers the
    // opposite case, contents that need more than the panel has.
    QVERIFY(dialog.maximumWidth() <= panel.width());
    // The pad with the entry's margins still fits the panel.
    QVERIFY2(dialog.minimumSizeHint().width() <= panel.width(),
             qPrintable(QString::number(dialog.minimumSizeHint().width())));
}

void tst_InputDialog::answeredByOperatorOrProvider_data()
{
    QTest::addColumn<bool>("useProvider");
    QTest::addColumn<QVariant>("answer"); // a text for OK, invalid for Cancel
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");

    // The operator replaces the selected preset by typing.
    QTest::addRow("operator types and presses OK") << false << QVariant() << int(QDialog::Accepted) << "d";
    QTest::addRow("provider answers a text") << true << QVariant(QStringLiteral("Bracket 2"))
                                             << int(QDialog::Accepted) << "Bracket 2";
    // A cancelled entry keeps its preset, so text() still gives "Bracket".
    QTest::addRow("provider cancels") << true << QVariant() << int(QDialog::Rejected) << "Bracket";
    // OK is disabled for an empty text, so an empty answer cannot be taken.
    QTest::addRow("provider answers what OK refuses") << true << QVariant(QString()) << int(QDialog::Rejected)
                                                      << "";
}

void tst_InputDialog::answeredByOperatorOrProvider()
{
    QFETCH(bool, useProvider);
    QFETCH(QVariant, answer);
    QFETCH(int, result);
    QFETCH(QString, text);

    QStringList asked;
    if (useProvider) {
        // Captures by reference, so the provider may be called only while this method's locals
        // live; the guard below removes it before they go.
        InputDialog::setAnswerProvider([&](const QString &preset) -> std::optional<QString> {
            asked << preset;
            if (!answer.isValid())
                return std::nullopt;
            return answer.toString();
        });
    } else {
        whenModalShown<InputDialog>([](InputDialog *shown) {
            QTest::mouseClick(key(shown, "BTN_D"), Qt::LeftButton);
            QTest::mouseClick(okButton(shown), Qt::LeftButton);
        });
    }
    // A failing QCOMPARE returns from the method at once. The guard still clears the provider,
    // which would otherwise answer the dialogs of later rows.
    auto reset = qScopeGuard([] { InputDialog::setAnswerProvider({}); });

    InputDialog dialog(false, InputDialogBase::SingleLine, c_panel);
    dialog.setText(QStringLiteral("Bracket"));
    // With a provider, exec() returns its answer without operator input; without one, the clicks
    // queued above end it.
    QCOMPARE(dialog.exec(), result);
    QCOMPARE(dialog.result(), result);
    QCOMPARE(dialog.text(), text);
    // The provider is asked exactly once and is given the preset. The operator's rows leave the
    // list empty.
    QCOMPARE(asked, useProvider ? QStringList{QStringLiteral("Bracket")} : QStringList());
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(tst_InputDialog)
#include "tst_inputdialog.moc"
