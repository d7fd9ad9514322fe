/*
 * Operates NumberInputDialog through its on-screen keys, found by object name, and checks the
 * text, the state of OK and the result of exec(). Since exec() blocks until the dialog closes, the
 * modal tests hand their clicks to whenModalShown() before calling it. The screen size is stored
 * once in initTestCase(), before any dialog is created.
 */
#include "dialogs/numberinputdialog.h"

#include "core/pavriksettings.h"
#include "testsupport/modaldriver.h"
#include "testsupport/testenvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

class tst_NumberInputDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void signKeyTurnsTheSign_data();
    void signKeyTurnsTheSign();
    void captionIsOptional();
    void padTypesOverTheSelectionAndEnterAccepts();
    void intermediateInputKeepsOkDisabled();
};

namespace {

QAbstractButton *digit(QWidget *dialog, const char *name)
{
    return dialog->findChild<QAbstractButton *>(QLatin1String(name));
}

// Finds OK by its default flag, not by name. The result is null if no button is the default, and
// the callers use it unchecked.
QPushButton *okButton(NumberInputDialog &dialog)
{
    const QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->isDefault())
            return button;
    }
    return nullptr;
}

} // namespace

void tst_NumberInputDialog::initTestCase()
{
    testsupport::isolateStandardPaths();
    PavrikSettings().setFullScreenSize(QSize(1920, 1080));
}

void tst_NumberInputDialog::signKeyTurnsTheSign_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // With nothing to negate, the key starts a negative number: the lone minus sign is kept as
    // text.
    QTest::addRow("empty") << "" << "-";
    QTest::addRow("negative") << "-12.5" << "12.5";
    QTest::addRow("positive") << "12" << "-12";
}

void tst_NumberInputDialog::signKeyTurnsTheSign()
{
    QFETCH(QString, before);
    QFETCH(QString, after);

    NumberInputDialog dialog(nullptr, QString(), false);
    // Checks the conversion by itself first, then the same step through the real key, so a failure
    // shows which of the two broke.
    QCOMPARE(dialog.signToggled(before), after);
    dialog.setText(before);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::mouseClick(digit(&dialog, "BTN_DigitPM"), Qt::LeftButton);
    QCOMPARE(dialog.text(), after);
}

void tst_NumberInputDialog::captionIsOptional()
{
    NumberInputDialog none(nullptr, QString(), false);
    QVERIFY(!none.findChild<QLabel *>(QStringLiteral("LB_Caption")));
    QCOMPARE(none.layout()->itemAt(0)->widget(), none.findChild<QLineEdit *>());

    // A null QString means no caption label at all, while an empty but non-null one still creates
    // it. Replacing one by the other changes the layout.
    NumberInputDialog empty(nullptr, QStringLiteral(""), false);
    QVERIFY(empty.findChild<QLabel *>(QStringLiteral("LB_Caption")));

    NumberInputDialog captioned(nullptr, QStringLiteral("Machine number"), false);
    QCOMPARE(captioned.findChild<QLabel *>(QStringLiteral("LB_Caption"))->text(), QStringLiteral("Machine number"));
    QVERIFY(!okButton(captioned)->isEnabled());
}

void tst_NumberInputDialog::padTypesOverTheSelectionAndEnterAccepts()
{
    NumberInputDialog dialog(nullptr, QString(), false);
    // setText() leaves the text selected, so the first digit replaces "2019". Without the
    // selection the result would not be "2024".
    dialog.setText(QStringLiteral("2019"));
    QVERIFY(okButton(dialog)->isEnabled());
    testsupport::whenModalShown<NumberInputDialog>([](NumberInputDialog *shown) {
        QTest::mouseClick(digit(shown, "BTN_Digit2"), Qt::LeftButton);
        QTest::mouseClick(digit(shown, "BTN_Digit0"), Qt::LeftButton);
        QTest::mouseClick(digit(shown, "BTN_Digit2"), Qt::LeftButton);
        QTest::mouseClick(digit(shown, "BTN_Digit4"), Qt::LeftButton);
        QTest::mouseClick(digit(shown, "BTN_DigitE"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.text(), QStringLiteral("2024"));
}

void tst_NumberInputDialog::intermediateInputKeepsOkDisabled()
{
    NumberInputDialog dialog(nullptr, QString(), false);
    // A lone "-" is Intermediate for this validator, as it can still become a number in range,
    // while "-7" is Acceptable. OK has to follow that difference.
    QDoubleValidator validator(-100, 100, 1);
    // Fixes the number format, so the result does not depend on the locale of the machine.
    validator.setLocale(QLocale::c());
    dialog.setValidator(&validator);
    testsupport::whenModalShown<NumberInputDialog>([](NumberInputDialog *shown) {
        QTest::mouseClick(digit(shown, "BTN_DigitPM"), Qt::LeftButton);
        QCOMPARE(shown->text(), QStringLiteral("-"));
        QVERIFY(!okButton(*shown)->isEnabled());
        // Enter is refused while OK is disabled.
        QTest::mouseClick(digit(shown, "BTN_DigitE"), Qt::LeftButton);
        QVERIFY(shown->isVisible());
        QTest::mouseClick(digit(shown, "BTN_Digit7"), Qt::LeftButton);
        QVERIFY(okButton(*shown)->isEnabled());
        QTest::mouseClick(okButton(*shown), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.text(), QStringLiteral("-7"));
}

QTEST_MAIN(tst_NumberInputDialog)
#include "tst_numberinputdialog.moc"
