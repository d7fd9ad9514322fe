/*
 * Drives ValueEdit fields through synthetic mouse and key events and checks both the resulting
 * text and the order of the signals. A tap runs a modal dialog inside the click itself, so a test
 * first registers what to do with the dialog, then clicks, and checks the outcome once the click
 * returns. The signal log shows that an entry is bracketed by focused and unfocused, with either
 * one edit or a cancel between them. The last tests leave the dialogs aside and cover the state
 * hint, its change signal and the border colour it paints.
 */
#include "dialogs/valueedit.h"

#include "core/pavriksettings.h"
#include "dialogs/inputdialog.h"
#include "dialogs/numberinputdialog.h"
#include "testsupport/modaldriver.h"
#include "testsupport/testenvironment.h"
#include "widgets/style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDoubleValidator>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>


class tst_ValueEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tapOpensTheNumberPadAndCommitsOnce();
    void tapOpensTheTextEntryForOtherFields();
    void cancelLeavesTheValue();
    void longPressOpensNothing();
    void stateHintSignalsOnlyChanges();
    void stateHintColoursTheBorder_data();
    void stateHintColoursTheBorder();
};

namespace {

// Looks the button up by object name among all descendants; the result is null when no button has
// that name.
QAbstractButton *key(QWidget *dialog, const char *name)
{
    return dialog->findChild<QAbstractButton *>(QLatin1String(name));
}

// Records the field's signals in the order they come.
QStringList *recordSignals(ValueEdit &field)
{
    // The caller owns the list. The lambdas write through the bare pointer, so it must exist
    // whenever the field signals.
    auto *log = new QStringList;
    QObject::connect(&field, &ValueEdit::focused, [log](bool focus) {
        *log << (focus ? QStringLiteral("focused") : QStringLiteral("unfocused"));
    });
    // QLineEdit emits textEdited for user edits and not for setText, so an entry here means the
    // field passed the dialog's result on as a user edit.
    QObject::connect(&field, &QLineEdit::textEdited, [log](const QString &text) {
        *log << QStringLiteral("edited ") + text;
    });
    QObject::connect(&field, &ValueEdit::editingCanceled, [log] { *log << QStringLiteral("canceled"); });
    return log;
}

} // namespace

void tst_ValueEdit::initTestCase()
{
    // Runs before the first test, so the settings written below land in the isolated paths.
    // English gives the decimal point that the expected texts use.
    testsupport::isolateStandardPaths();
    PavrikSettings settings;
    settings.setFullScreenSize(QSize(1920, 1080));
    settings.setLocale(QLocale(QLocale::English));
}

void tst_ValueEdit::tapOpensTheNumberPadAndCommitsOnce()
{
    ValueEdit field(QSize(1920, 1080));
    field.setInputMethodHints(Qt::ImhDigitsOnly);
    QDoubleValidator validator(0, 500, 1);
    // The C locale makes the validator read "12.5" with a point, whatever the system's locale is.
    validator.setLocale(QLocale::c());
    field.setValidator(&validator);
    field.setText(QStringLiteral("12.5"));
    QVERIFY(field.isReadOnly());
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    std::unique_ptr<QStringList> log(recordSignals(field));

    // Must be registered before the click, which does not return until the pad has closed.
    testsupport::whenModalShown<NumberInputDialog>([](NumberInputDialog *pad) {
        QCOMPARE(pad->text(), QStringLiteral("12.5"));
        // The first digit replaces the preset text: 12.5 followed by the keys 8, point and 2 gives
        // 8.2.
        QTest::mouseClick(key(pad, "BTN_Digit8"), Qt::LeftButton);
        QTest::mouseClick(key(pad, "BTN_DigitDecimal"), Qt::LeftButton);
        QTest::mouseClick(key(pad, "BTN_Digit2"), Qt::LeftButton);
        QTest::mouseClick(key(pad, "BTN_DigitE"), Qt::LeftButton);
    });
    QTest::mouseClick(&field, Qt::LeftButton);
    QCOMPARE(field.text(), QStringLiteral("8.2"));
    // One edit with the finished number, not one per key.
    QCOMPARE(*log, QStringList({"focused", "edited 8.2", "unfocused"}));
}

void tst_ValueEdit::tapOpensTheTextEntryForOtherFields()
{
    // Without a numeric input hint the tap leads to the text entry instead of the number pad.
    ValueEdit field(QSize(1920, 1080));
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    std::unique_ptr<QStringList> log(recordSignals(field));

    testsupport::whenModalShown<InputDialog>([](InputDialog *entry) {
        // Empty is not allowed: OK stays disabled until a letter is typed.
        QPushButton *ok = entry->findChild<QPushButton *>(QStringLiteral("acceptBtn"));
        QVERIFY(!ok->isEnabled());
        QTest::mouseClick(key(entry, "BTN_A"), Qt::LeftButton);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QTest::mouseClick(&field, Qt::LeftButton);
    QCOMPARE(field.text(), QStringLiteral("a"));
    QCOMPARE(*log, QStringList({"focused", "edited a", "unfocused"}));
}

void tst_ValueEdit::cancelLeavesTheValue()
{
    ValueEdit field(QSize(1920, 1080));
    field.setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    field.setText(QStringLiteral("3"));
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    std::unique_ptr<QStringList> log(recordSignals(field));

    testsupport::whenModalShown<NumberInputDialog>([](NumberInputDialog *pad) {
        // Types a digit first, so that Escape has a changed entry to discard.
        QTest::mouseClick(key(pad, "BTN_Digit9"), Qt::LeftButton);
        QTest::keyClick(pad, Qt::Key_Escape);
    });
    QTest::mouseClick(&field, Qt::LeftButton);
    QCOMPARE(field.text(), QStringLiteral("3"));
    QCOMPARE(*log, QStringList({"focused", "canceled", "unfocused"}));
}

void tst_ValueEdit::longPressOpensNothing()
{
    ValueEdit field(QSize(1920, 1080));
    field.setInputMethodHints(Qt::ImhDigitsOnly);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    std::unique_ptr<QStringList> log(recordSignals(field));
    QTest::mousePress(&field, Qt::LeftButton);
    // The null point means the centre of the widget, and 400 is the delay in milliseconds before
    // the release. The digits hint would open the pad on a tap, so only the hold explains that
    // nothing opens.
    QTest::mouseRelease(&field, Qt::LeftButton, {}, QPoint(), 400);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(log->isEmpty());
}

void tst_ValueEdit::stateHintSignalsOnlyChanges()
{
    ValueEdit field(QSize(1920, 1080));
    QSignalSpy changed(&field, &ValueEdit::stateHintChanged);
    QVERIFY(field.setStateHint(ValueEdit::StateHint::Ok));
    // Setting the same hint again returns false and emits nothing.
    QVERIFY(!field.setStateHint(ValueEdit::StateHint::Ok));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(field.property("stateHint").value<ValueEdit::StateHint>(), ValueEdit::StateHint::Ok);
    // Writing through the property takes the same path as the setter, so it counts as the second
    // change.
    QVERIFY(field.setProperty("stateHint", QVariant::fromValue(ValueEdit::StateHint::NotOk)));
    QCOMPARE(field.stateHint(), ValueEdit::StateHint::NotOk);
    QCOMPARE(changed.count(), 2);
}

void tst_ValueEdit::stateHintColoursTheBorder_data()
{
    QTest::addColumn<ValueEdit::StateHint>("hint");
    QTest::addColumn<QColor>("border");
    QTest::addRow("none") << ValueEdit::StateHint::None << Style::BLUE_2;
    QTest::addRow("ok") << ValueEdit::StateHint::Ok << Style::GREEN_10;
    QTest::addRow("not ok") << ValueEdit::StateHint::NotOk << Style::RED;
}

void tst_ValueEdit::stateHintColoursTheBorder()
{
    QFETCH(ValueEdit::StateHint, hint);
    QFETCH(QColor, border);

    ValueEdit field(QSize(1920, 1080));
    // At this size the pixel (0, 25) lies on the left edge halfway down, clear of the corners.
    field.resize(200, 50);
    field.setStateHint(hint);
    const QImage picture = field.grab().toImage();
    // name() gives #rrggbb, so the comparison leaves alpha out.
    QCOMPARE(picture.pixelColor(0, 25).name(), border.name());
}

QTEST_MAIN(tst_ValueEdit)
#include "tst_valueedit.moc"
