#include "dialogs/confirmationdialog.h"

#include "testsupport/modaldriver.h"
#include "testsupport/testenvironment.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using testsupport::whenModalShown;

class tst_ConfirmationDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void buttonsGiveTheirResults_data();
    void buttonsGiveTheirResults();
    void captionsPlaceTheirButtons_data();
    void captionsPlaceTheirButtons();
    void boxFollowsItsTextWithinItsWidths();
    void answerProviderIsAskedInsteadOfTheOperator();
    void asksForTheAreasBelowOnceInstalled();
};

namespace {

// Button name -> grid column of every button the box shows.
QMap<QString, int> buttonColumns(ConfirmationDialog *dialog)
{
    QMap<QString, int> columns;
    auto *grid = dialog->findChild<QGridLayout *>();
    const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(button), &row, &column, &rowSpan, &columnSpan);
        columns.insert(button->objectName() + QLatin1Char(':') + button->text(), column);
    }
    return columns;
}

} // namespace

void tst_ConfirmationDialog::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ConfirmationDialog::cleanup()
{
    ConfirmationDialog::setAnswerProvider({});
    OperatorQuestion::setAsker({});
}

void tst_ConfirmationDialog::buttonsGiveTheirResults_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");

    QTest::addRow("first accept") << QStringLiteral("accept1Btn") << 0;
    QTest::addRow("second accept") << QStringLiteral("accept2Btn") << 1;
    QTest::addRow("reject") << QStringLiteral("rejectBtn") << -1;
    QTest::addRow("escape") << QString() << -1;
}

void tst_ConfirmationDialog::buttonsGiveTheirResults()
{
    QFETCH(QString, button);
    QFETCH(int, result);

    whenModalShown<ConfirmationDialog>([button](ConfirmationDialog *dialog) {
        QVERIFY(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        if (button.isEmpty()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        auto *pushButton = dialog->findChild<QPushButton *>(button);
        QVERIFY(pushButton);
        QTest::mouseClick(pushButton, Qt::LeftButton);
    });
    QCOMPARE(ConfirmationDialog::question(QStringLiteral("Really?"), QStringLiteral("Yes"),
                                          QStringLiteral("Maybe"), QStringLiteral("No")),
             result);
}

void tst_ConfirmationDialog::captionsPlaceTheirButtons_data()
{
    QTest::addColumn<QStringList>("captions"); // empty list: question() with its defaults
    QTest::addColumn<QStringList>("shown");    // name:caption@column
    QTest::addColumn<QString>("press");        // empty: Escape
    QTest::addColumn<int>("result");

    QTest::addRow("defaults") << QStringList() << QStringList{"accept1Btn:OK@0", "rejectBtn:Cancel@2"}
                              << "accept1Btn" << 0;
    QTest::addRow("defaults, cancel") << QStringList() << QStringList{"accept1Btn:OK@0", "rejectBtn:Cancel@2"}
                                      << "rejectBtn" << -1;
    QTest::addRow("second alone") << QStringList{"", "Keep", ""} << QStringList{"accept2Btn:Keep@1"}
                                  << "accept2Btn" << 1;
    QTest::addRow("no button") << QStringList{"", "", ""} << QStringList() << "" << -1;
    QTest::addRow("escape with accepts") << QStringList{"Save", "Discard", ""}
                                         << QStringList{"accept1Btn:Save@0", "accept2Btn:Discard@1"} << "" << -1;
}

void tst_ConfirmationDialog::captionsPlaceTheirButtons()
{
    QFETCH(QStringList, captions);
    QFETCH(QStringList, shown);
    QFETCH(QString, press);
    QFETCH(int, result);

    QStringList seen;
    whenModalShown<ConfirmationDialog>([&seen, press](ConfirmationDialog *dialog) {
        const QMap<QString, int> columns = buttonColumns(dialog);
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            seen << it.key() + QLatin1Char('@') + QString::number(it.value());
        if (press.isEmpty())
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog->findChild<QPushButton *>(press), Qt::LeftButton);
    });
    const int answer = captions.isEmpty()
                           ? ConfirmationDialog::question(QStringLiteral("Go on?"))
                           : ConfirmationDialog::question(QStringLiteral("Go on?"), captions.at(0), captions.at(1),
                                                          captions.at(2));
    QCOMPARE(answer, result);
    QCOMPARE(seen, shown);
}

void tst_ConfirmationDialog::boxFollowsItsTextWithinItsWidths()
{
    ConfirmationDialog shortBox(QStringLiteral("Done."), QStringLiteral("OK"));
    shortBox.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shortBox));
    QVERIFY(shortBox.width() >= 400);
    auto *ok = shortBox.findChild<QPushButton *>(QStringLiteral("accept1Btn"));
    QVERIFY(ok->width() >= 150);

    const QString longText = QStringLiteral("The machine parameters differ from the controller's. ").repeated(12);
    const QString longCaption = QStringLiteral("Take over the parameters of the controller now");
    ConfirmationDialog longBox(longText, longCaption, QString(), QStringLiteral("Cancel"));
    longBox.show();
    QVERIFY(QTest::qWaitForWindowExposed(&longBox));
    QVERIFY(longBox.width() <= 600);
    QVERIFY(longBox.height() > shortBox.height() + 100);
    QVERIFY(longBox.findChild<QPushButton *>(QStringLiteral("accept1Btn"))->width() <= 300);
    QVERIFY(longBox.findChild<QLabel *>()->wordWrap());

    // A caller may ask for a wider box before it opens.
    ConfirmationDialog wideBox(QStringLiteral("Side stop"), QStringLiteral("OK"));
    wideBox.setMinimumWidth(500);
    wideBox.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wideBox));
    QVERIFY(wideBox.width() >= 500);
}

void tst_ConfirmationDialog::answerProviderIsAskedInsteadOfTheOperator()
{
    QString askedText;
    QStringList askedCaptions;
    ConfirmationDialog::setAnswerProvider([&](const QString &text, const QStringList &captions) {
        askedText = text;
        askedCaptions = captions;
        return 1;
    });
    QCOMPARE(ConfirmationDialog::question(QStringLiteral("Which?"), QStringLiteral("A"), QStringLiteral("B"),
                                          QStringLiteral("None")),
             1);
    QCOMPARE(askedText, QStringLiteral("Which?"));
    QCOMPARE(askedCaptions, QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("None")}));

    ConfirmationDialog::message(QStringLiteral("Saved."));
    QCOMPARE(askedText, QStringLiteral("Saved."));
    QCOMPARE(askedCaptions, QStringList({QStringLiteral("OK"), QString(), QString()}));
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_ConfirmationDialog::asksForTheAreasBelowOnceInstalled()
{
    QCOMPARE(OperatorQuestion::ask(QStringLiteral("Reset?"), QStringLiteral("Reset"), QString(),
                                   QStringLiteral("Cancel")),
             OperatorQuestion::Rejected);

    ConfirmationDialog::installAsOperatorQuestion();
    QString text;
    whenModalShown<ConfirmationDialog>([&text](ConfirmationDialog *dialog) {
        const QLabel *label = dialog->findChild<QLabel *>();
        QVERIFY(label);
        text = label->text();
        auto *button = dialog->findChild<QPushButton *>(QStringLiteral("accept1Btn"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Reset"));
        button->click();
    });
    QCOMPARE(OperatorQuestion::ask(QStringLiteral("Reset?"), QStringLiteral("Reset"), QString(),
                                   QStringLiteral("Cancel")),
             OperatorQuestion::FirstAccept);
    QCOMPARE(text, QStringLiteral("Reset?"));
}

QTEST_MAIN(tst_ConfirmationDialog)
#include "tst_confirmationdialog.moc"
