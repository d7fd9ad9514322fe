/*
 * Checks the two states of ProgressDialog as a user sees them: busy with a bar and no button, or
 * finished with a report and an OK button, with setText switching between them in both directions.
 * The tests reach label, bar and button through findChild, so they depend on widget types and the
 * object name acceptBtn, not on private members. A compact form, chosen by the second constructor
 * argument, keeps its fixed size and shows neither text nor button.
 */
#include "dialogs/progressdialog.h"

#include "testsupport/testenvironment.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class tst_ProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void busyAndFinishedStatesAlternate();
    void okClosesOnceAndTheDialogSurvives();
    void compactFormShowsOnlyTheBar();
};

void tst_ProgressDialog::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ProgressDialog::busyAndFinishedStatesAlternate()
{
    ProgressDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.isModal());
    auto *label = dialog.findChild<QLabel *>();
    auto *bar = dialog.findChild<QProgressBar *>();
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("acceptBtn"));
    // Never given a text: an empty message above the busy bar.
    QCOMPARE(label->text(), QString());
    QVERIFY(bar->isVisible());
    // QProgressBar draws its moving busy indicator when minimum and maximum are both 0, so a
    // maximum of 0 marks the busy state.
    QCOMPARE(bar->maximum(), 0);
    QVERIFY(!ok->isVisible());

    dialog.setText(QStringLiteral("Exporting data ..."), true);
    QVERIFY(bar->isVisible() && !ok->isVisible());
    const QSize busySize = dialog.size();

    // 41 characters repeated 15 times give 615, enough to need wrapping, so the dialog has to grow
    // above its busy height to show the report.
    const QString report = QStringLiteral("The export could not write to the stick. ").repeated(15);
    dialog.setText(report, false);
    QVERIFY(!bar->isVisible() && ok->isVisible());
    QVERIFY(label->wordWrap());
    QVERIFY(dialog.height() > busySize.height());
    QVERIFY(dialog.width() >= 500 && dialog.height() >= 200);

    dialog.setText(QStringLiteral("Importing data ..."), true);
    QVERIFY(bar->isVisible() && !ok->isVisible());
}

void tst_ProgressDialog::okClosesOnceAndTheDialogSurvives()
{
    ProgressDialog dialog;
    dialog.setText(QStringLiteral("Export finished."), false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy finished(&dialog, &QDialog::finished);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("acceptBtn")), Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!dialog.isVisible());
    // OK emits accepted yet leaves the result at Rejected, so a caller cannot read success from
    // the result.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void tst_ProgressDialog::compactFormShowsOnlyTheBar()
{
    ProgressDialog dialog(nullptr, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(300, 50));
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    auto *bar = dialog.findChild<QProgressBar *>();
    QVERIFY(bar->isVisible());
    QVERIFY(!dialog.findChild<QLabel *>()->isVisible());

    // Finishing hides the bar here as well, but label and button stay hidden and the size must not
    // follow the text.
    dialog.setText(QStringLiteral("Done"), false);
    QVERIFY(!bar->isVisible());
    QVERIFY(!dialog.findChild<QLabel *>()->isVisible());
    QVERIFY(!dialog.findChild<QPushButton *>()->isVisible());
    QCOMPARE(dialog.size(), QSize(300, 50));
}

QTEST_MAIN(tst_ProgressDialog)
#include "tst_progressdialog.moc"
