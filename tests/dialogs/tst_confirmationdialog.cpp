/*
 * Exercises the confirmation dialog through its static calls, question and message, which wait
 * until an answer comes. The result is 0 for the first accept button, 1 for the second and -1 for
 * a rejection. whenShown therefore queues the operator's part before the call. An answer provider
 * replaces the dialog altogether, and installAsOperatorQuestion makes OperatorQuestion::ask show
 * it; both settings are static and outlive a test, so cleanup resets them.
 */
#include "dialogs/confirmationdialog.h"

#include "testsupport/testenvironment.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class tst_ConfirmationDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void buttonsGiveTheirResults_data();
    void buttonsGiveTheirResults();
    void emptyCaptionsHaveNoButton();
    void answerProviderIsAskedInsteadOfTheOperator();
    void asksForTheAreasBelowOnceInstalled();

private:
    // Runs `action` on the dialog as soon as it is shown modally.
    static void whenShown(std::function<void(ConfirmationDialog *)> action);
};

void tst_ConfirmationDialog::initTestCase()
{
    testsupport::isolateStandardPaths();
}

// Qt Test calls this after each test function. A provider left behind would answer the questions
// of a later test before its dialog could show.
void tst_ConfirmationDialog::cleanup()
{
    ConfirmationDialog::setAnswerProvider({});
    OperatorQuestion::setAsker({});
}

void tst_ConfirmationDialog::whenShown(std::function<void(ConfirmationDialog *)> action)
{
    // The zero timer fires once an event loop runs, here that of the modal dialog, so the dialog
    // is already the active modal widget. The action is captured by value because whenShown has
    // returned by then.
    QTimer::singleShot(0, [action] {
        auto *dialog = qobject_cast<ConfirmationDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QVERIFY(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        action(dialog);
    });
}

void tst_ConfirmationDialog::buttonsGiveTheirResults_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");

    QTest::addRow("first accept") << QStringLiteral("firstAcceptButton") << 0;
    QTest::addRow("second accept") << QStringLiteral("secondAcceptButton") << 1;
    QTest::addRow("reject") << QStringLiteral("rejectButton") << -1;
    // No button name stands for the Escape key, which counts as a rejection.
    QTest::addRow("escape") << QString() << -1;
}

void tst_ConfirmationDialog::buttonsGiveTheirResults()
{
    QFETCH(QString, button);
    QFETCH(int, result);

    whenShown([button](ConfirmationDialog *dialog) {
        if (button.isEmpty()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        auto *pushButton = dialog->findChild<QPushButton *>(button);
        QVERIFY(pushButton);
        pushButton->click();
    });
    QCOMPARE(ConfirmationDialog::question(QStringLiteral("Really?"), QStringLiteral("Yes"),
                                          QStringLiteral("Maybe"), QStringLiteral("No")),
             result);
}

void tst_ConfirmationDialog::emptyCaptionsHaveNoButton()
{
    QStringList captions;
    // Capturing by reference holds because question returns only after the dialog has closed, when
    // the lambda has filled the list.
    whenShown([&captions](ConfirmationDialog *dialog) {
        const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
        for (QPushButton *button : buttons)
            captions.append(button->text());
        dialog->close();
    });
    // The empty second caption gets no button at all, not a blank one; closing the dialog gives -1
    // like the reject button.
    QCOMPARE(ConfirmationDialog::question(QStringLiteral("Reset?"), QStringLiteral("Reset"), QString(),
                                          QStringLiteral("Cancel")),
             -1);
    QCOMPARE(captions, QStringList({QStringLiteral("Reset"), QStringLiteral("Cancel")}));

    captions.clear();
    whenShown([&captions](ConfirmationDialog *dialog) {
        const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
        for (QPushButton *button : buttons)
            captions.append(button->text());
        buttons.first()->click();
    });
    // message offers a single button, so its answer is that of a first accept, 0.
    QCOMPARE(ConfirmationDialog::message(QStringLiteral("Done.")), 0);
    QCOMPARE(captions, QStringList({QStringLiteral("OK")}));
}

void tst_ConfirmationDialog::answerProviderIsAskedInsteadOfTheOperator()
{
    QString askedText;
    QStringList askedCaptions;
    // The provider refers to locals of this test, so it must not be called once the test has
    // ended.
    ConfirmationDialog::setAnswerProvider([&](const QString &text, const QStringList &captions) {
        askedText = text;
        askedCaptions = captions;
        return 1;
    });
    // The 1 is the provider's return value passed through. No whenShown is set up, as no dialog
    // may open.
    QCOMPARE(ConfirmationDialog::question(QStringLiteral("Which?"), QStringLiteral("A"), QStringLiteral("B"),
                                          QStringLiteral("None")),
             1);
    QCOMPARE(askedText, QStringLiteral("Which?"));
    QCOMPARE(askedCaptions, QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("None")}));
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_ConfirmationDialog::asksForTheAreasBelowOnceInstalled()
{
    // With no asker installed the answer is Rejected, and nobody is there to close a dialog.
    QCOMPARE(OperatorQuestion::ask(QStringLiteral("Reset?"), QStringLiteral("Reset"), QString(),
                                   QStringLiteral("Cancel")),
             OperatorQuestion::Rejected);

    ConfirmationDialog::installAsOperatorQuestion();
    QString text;
    whenShown([&text](ConfirmationDialog *dialog) {
        const QLabel *label = dialog->findChild<QLabel *>();
        QVERIFY(label);
        text = label->text();
        auto *button = dialog->findChild<QPushButton *>(QStringLiteral("firstAcceptButton"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Reset"));
        button->click();
    });
    // The dialog's result 0 arrives as FirstAccept.
    QCOMPARE(OperatorQuestion::ask(QStringLiteral("Reset?"), QStringLiteral("Reset"), QString(),
                                   QStringLiteral("Cancel")),
             OperatorQuestion::FirstAccept);
    QCOMPARE(text, QStringLiteral("Reset?"));
}

QTEST_MAIN(tst_ConfirmationDialog)
#include "tst_confirmationdialog.moc"
