/*
 * Tests UpdateProgressDialog, which shows an update as up to six steps with labels and bars. Steps
 * move on through signals of a machine node, which may be emitted in another thread, or through
 * direct calls such as startStep6 and stopStep6, the latter also closing the update as a whole.
 * The main rule under test is that green means done: a step begun but still open at the end turns
 * red, and the heading says that the update failed. Other tests cover the dialog's size, its
 * one-second ticks, closing by OK and how readable the percentage is.
 */
#include "dialogs/updateprogressdialog.h"

#include "core/globals.h"
#include "core/pavriksettings.h"
#include "machine/machinenodetester.h"
#include "testsupport/drawncontrast.h"
#include "testsupport/modaldriver.h"
#include "testsupport/testenvironment.h"
#include "widgets/style.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <functional>
#include <QThread>
#include <QtTest>

#include <memory>

using machine::MachineNodeBase;

// The tests share one node but build their own dialogs, so the state of the steps does not carry
// over from one test to the next.
class tst_UpdateProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stepsFollowTheParts_data();
    void stepsFollowTheParts();
    void followsTheNodeFromTheUpdateThread();
    void followsTheNodeItIsGiven();
    void failedOsDownloadIsFailedNeverGreen();
    void unfinishedStepIsFailedNeverGreen();
    void laterControllerStepCompletesEarlierOnes();
    void barAdvancesOncePerSecond();
    void okEndsARunningLoop();
    void percentageReadsOnItsBar_data();
    void percentageReadsOnItsBar();

private:
    // Emits the node's update signals from a thread of its own, as the
    // controller update does, and waits for it.
    void emitFromUpdateThread(const QList<std::function<void(MachineNodeBase *)>> &signalList);

    // Keeps the node alive for the whole run, while _node gives the tests plain access under the
    // base type. The dialogs are locals of the tests and are gone before it.
    std::unique_ptr<MachineNodeBase> _ownNode;
    MachineNodeBase *_node = nullptr;
};

namespace {

// Flattens the steps into strings such as "1 Operating system update /300": step number, label and
// the bar's maximum, which is left off when there is no bar. A step without a label is skipped, so
// the list also shows which steps the dialog left out.
QStringList stepTexts(const UpdateProgressDialog &dialog)
{
    QStringList texts;
    for (int step = 1; step <= 6; ++step) {
        const auto *label = dialog.findChild<QLabel *>(QStringLiteral("LB_Step%1").arg(step));
        const auto *bar = dialog.findChild<QProgressBar *>(QStringLiteral("PB_Step%1").arg(step));
        if (label)
            texts << QStringLiteral("%1 %2%3").arg(step).arg(
                label->text(), bar ? QStringLiteral(" /%1").arg(bar->maximum()) : QString());
    }
    return texts;
}

QProgressBar *stepBar(const UpdateProgressDialog &dialog, int step)
{
    return dialog.findChild<QProgressBar *>(QStringLiteral("PB_Step%1").arg(step));
}

// Reads the colour from the style sheet, not from pixels, and so relies on the sheet spelling it
// as QColor::name() does, in the form #rrggbb.
bool isColoured(const QProgressBar *bar, const QColor &color)
{
    return bar->styleSheet().contains(color.name());
}

// Both conditions are needed: a full bar need not have been marked finished, and green on a partly
// filled bar would claim too much.
bool isDone(const QProgressBar *bar)
{
    return bar->value() == bar->maximum() && isColoured(bar, Style::GREEN);
}

// Where the bar writes its percentage, in the bar's picture.
QRect percentageArea(const QProgressBar &bar)
{
    // Centres the size of the text in the bar: with a bar 400 wide, a text 40 wide starts at (400
    // - 40) / 2 = 180. Font and text are the bar's own, so the area follows the percentage shown.
    const QFontMetrics metrics(bar.font());
    const QSize size(metrics.horizontalAdvance(bar.text()), metrics.height());
    return QRect(QPoint((bar.width() - size.width()) / 2, (bar.height() - size.height()) / 2), size);
}

QString heading(const UpdateProgressDialog &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("LB_Heading"))->text();
}

} // namespace

void tst_UpdateProgressDialog::initTestCase()
{
    testsupport::isolateStandardPaths();
    _ownNode = std::make_unique<machine::MachineNodeTester>();
    _node = _ownNode.get();
}

void tst_UpdateProgressDialog::emitFromUpdateThread(const QList<std::function<void(MachineNodeBase *)>> &signalList)
{
    // The thread works on copies, of the pointer and of the signal list, and so needs nothing from
    // the test object while it runs.
    MachineNodeBase *node = _node;
    std::unique_ptr<QThread> thread(QThread::create([node, signalList] {
        for (auto signal : signalList)
            signal(node);
    }));
    thread->start();
    // After the wait the signals have been emitted, but a dialog living in the main thread gets
    // them through its event queue. That is why callers go on with QTRY checks, which run the
    // event loop. A failure here returns from this helper only.
    QVERIFY(thread->wait(5000));
}

void tst_UpdateProgressDialog::stepsFollowTheParts_data()
{
    QTest::addColumn<bool>("os");
    QTest::addColumn<bool>("config");
    QTest::addColumn<bool>("firmware");
    QTest::addColumn<bool>("software");
    QTest::addColumn<int>("height");
    QTest::addColumn<QStringList>("steps");

    // A part that is not updated keeps a line saying so, without a bar. With neither configuration
    // nor firmware, steps 2 to 5 come down to two such lines, numbered 2 and 3.
    QTest::addRow("nothing") << false << false << false << false << 470
                             << QStringList{"1 No operating system update applied",
                                            "2 No configuration update applied", "3 No firmware update applied",
                                            "6 No software update applied"};
    QTest::addRow("everything") << true << true << true << true << 790
                                << QStringList{"1 Operating system update /300", "2 Deleting old configuration /5",
                                               "3 Creating new configuration /5",
                                               "4 Deleting old idx and lob files /20",
                                               "5 Creating new idx and lob files /20", "6 Software update /15"};
    // Step 2 has no label in this case and the steps listed have no bar, so the height stays at
    // 470 as with nothing to update.
    QTest::addRow("configuration alone") << false << true << false << false << 470
                                         << QStringList{"1 No operating system update applied",
                                                        "3 No firmware update applied",
                                                        "6 No software update applied"};
    // The one bar adds 50 pixels to the plain form: 470 + 50 = 520.
    QTest::addRow("software alone") << false << false << false << true << 520
                                    << QStringList{"1 No operating system update applied",
                                                   "2 No configuration update applied",
                                                   "3 No firmware update applied", "6 Software update /15"};
}

void tst_UpdateProgressDialog::stepsFollowTheParts()
{
    QFETCH(bool, os);
    QFETCH(bool, config);
    QFETCH(bool, firmware);
    QFETCH(bool, software);
    QFETCH(int, height);
    QFETCH(QStringList, steps);

    // The panel is high enough that even the form of 790 pixels is not cut. It is stored before
    // the dialog is built, since the size is compared right after construction.
    PavrikSettings().setFullScreenSize(QSize(1920, 1080));
    UpdateProgressDialog dialog(*_node, os, config, firmware, software);
    QCOMPARE(dialog.size(), QSize(600, height));
    QCOMPARE(stepTexts(dialog), steps);
    QCOMPARE(heading(dialog), QStringLiteral("Preparing update"));
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("acceptBtn"));
    // The dialog is not shown in this test, so isVisible would be false for its children whatever
    // their own state; isHidden tells whether the button itself is hidden.
    QVERIFY(ok->isHidden() && !ok->isEnabled());

    // The tallest form is held to the smallest panel, clear of its edges.
    PavrikSettings().setFullScreenSize(Globals::SIZE_MIN);
    UpdateProgressDialog small(*_node, os, config, firmware, software);
    // 20 pixels stay free above and below, so the limit is the panel height less 40; a form lower
    // than that keeps its height.
    QCOMPARE(small.height(), qMin(height, Globals::SIZE_MIN.height() - 2 * 20));
}

void tst_UpdateProgressDialog::followsTheNodeFromTheUpdateThread()
{
    UpdateProgressDialog dialog(*_node, true, true, true, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // A signal without arguments converts straight to the function type of the list;
    // updateMachineOSFinished carries a bool and needs a lambda.
    emitFromUpdateThread({&MachineNodeBase::updateMachineOSStart,
                          [](MachineNodeBase *node) { emit node->updateMachineOSFinished(true); },
                          &MachineNodeBase::updateDeleteConfigStart, &MachineNodeBase::updateDeleteConfigFinished,
                          &MachineNodeBase::updateCopyConfigStart, &MachineNodeBase::updateCopyConfigFinished,
                          &MachineNodeBase::updateDeleteIdxStart, &MachineNodeBase::updateDeleteIdxFinished,
                          &MachineNodeBase::updateCopyIdxStart});
    // Queued signals arrive in the order they were emitted, so once step 4 is done the earlier
    // steps have been handled too. Step 5 has had no finished signal yet and must not be green.
    QTRY_VERIFY(isDone(stepBar(dialog, 4)));
    for (int step = 1; step <= 4; ++step)
        QVERIFY2(isDone(stepBar(dialog, step)), qPrintable(QString::number(step)));
    QVERIFY(!isDone(stepBar(dialog, 5)));

    emitFromUpdateThread({&MachineNodeBase::updateCopyIdxFinished});
    QTRY_VERIFY(isDone(stepBar(dialog, 5)));

    // No software part was chosen, yet stopStep6 is still the call that closes the update. After
    // it and setText the heading is final and OK can be pressed.
    dialog.stopStep6();
    dialog.setText(QStringLiteral("The update was successful. The program restarts."));
    QCOMPARE(heading(dialog), QStringLiteral("Update finished"));
    QVERIFY(!dialog.failed());
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("acceptBtn"));
    QVERIFY(ok->isVisible() && ok->isEnabled());
}

// A dialog hears only the node it is given; what another node reports is
// another machine's update.
void tst_UpdateProgressDialog::followsTheNodeItIsGiven()
{
    machine::MachineNodeTester own;
    UpdateProgressDialog dialog(own, true, true, true, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Emitted in the test's own thread, so connected slots run at once and the checks need no
    // waiting. The failure reported by this node would show in failed() if the dialog listened to
    // it.
    emit _node->updateMachineOSStart();
    emit _node->updateMachineOSFinished(false);
    QVERIFY(!dialog.failed());
    emit own.updateMachineOSStart();
    emit own.updateMachineOSFinished(true);
    QVERIFY(isDone(stepBar(dialog, 1)));
    QVERIFY(!dialog.failed());
}

void tst_UpdateProgressDialog::failedOsDownloadIsFailedNeverGreen()
{
    UpdateProgressDialog dialog(*_node, true, true, true, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    emitFromUpdateThread({&MachineNodeBase::updateMachineOSStart,
                          [](MachineNodeBase *node) { emit node->updateMachineOSFinished(false); }});
    // The finished signal does arrive but carries false, which must lead to failed() and not to a
    // completed step.
    QTRY_VERIFY(dialog.failed());
    QVERIFY(!isDone(stepBar(dialog, 1)));
}

void tst_UpdateProgressDialog::unfinishedStepIsFailedNeverGreen()
{
    UpdateProgressDialog dialog(*_node, false, true, true, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Copying the configuration fails: its finished signal never comes.
    emitFromUpdateThread({&MachineNodeBase::updateDeleteConfigStart, &MachineNodeBase::updateDeleteConfigFinished,
                          &MachineNodeBase::updateCopyConfigStart});
    QTRY_VERIFY(isDone(stepBar(dialog, 2)));

    // The software update still follows; it proves nothing of step 3.
    dialog.startStep6();
    // Step 3 was running without a finish when step 6 started, so it turns red at the point it had
    // reached instead of being filled up.
    QProgressBar *failed = stepBar(dialog, 3);
    QVERIFY(!isColoured(failed, Style::GREEN));
    QVERIFY(isColoured(failed, Style::RED));
    QVERIFY(failed->value() < failed->maximum());
    // Never started, so neither done nor failed.
    QVERIFY(!isDone(stepBar(dialog, 4)));
    QVERIFY(!isColoured(stepBar(dialog, 4), Style::RED));

    // Step 6 ends well and turns green, but the earlier failure stands: failed() is true and the
    // heading reports it.
    dialog.stopStep6();
    QVERIFY(isDone(stepBar(dialog, 6)));
    QVERIFY(!isColoured(failed, Style::GREEN));
    QVERIFY(dialog.failed());
    QCOMPARE(heading(dialog), QStringLiteral("Update failed"));

    // A failure only the caller knows of: the running software step.
    UpdateProgressDialog software(*_node, false, false, false, true);
    // The failure is marked while the step is running, and the stopStep6 after it must neither
    // turn the bar green nor report success.
    software.startStep6();
    software.markFailed();
    software.stopStep6();
    QVERIFY(isColoured(stepBar(software, 6), Style::RED));
    QVERIFY(!isColoured(stepBar(software, 6), Style::GREEN));
    QCOMPARE(heading(software), QStringLiteral("Update failed"));
}

void tst_UpdateProgressDialog::laterControllerStepCompletesEarlierOnes()
{
    UpdateProgressDialog dialog(*_node, true, true, true, false);
    dialog.startStep1();
    dialog.startStep2();
    // Step 1 was not stopped by a call of its own. The start of step 2 is taken as proof that it
    // ended, whereas stopStep6 further down proves nothing about the open step 3.
    QVERIFY(isDone(stepBar(dialog, 1)));
    dialog.startStep3();
    QVERIFY(isDone(stepBar(dialog, 2)));
    QVERIFY(!isDone(stepBar(dialog, 3)));

    // The end without the step's own finish: failed, and said so.
    dialog.stopStep6();
    QVERIFY(isColoured(stepBar(dialog, 3), Style::RED));
    QCOMPARE(heading(dialog), QStringLiteral("Update failed"));
}

void tst_UpdateProgressDialog::barAdvancesOncePerSecond()
{
    UpdateProgressDialog dialog(*_node, true, false, false, false);
    QProgressBar *bar = stepBar(dialog, 1);
    dialog.startStep1();
    // Starting the step does not change the heading yet; that comes with the first tick, which
    // also takes the bar to 0.
    QCOMPARE(heading(dialog), QStringLiteral("Preparing update"));
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 0, 1500);
    QCOMPARE(heading(dialog), QStringLiteral("Applying update"));
    // The next tick, a second later, adds one. The limit of 1500 ms leaves half a second to spare.
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 1, 1500);
    dialog.stopStep1();
    // Stopping fills the bar from where the ticks had brought it to its maximum of 300.
    QVERIFY(isDone(bar));
}

void tst_UpdateProgressDialog::okEndsARunningLoop()
{
    UpdateProgressDialog dialog(*_node, false, false, false, true);
    dialog.startStep6();
    dialog.stopStep6();
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    // Has to be set up before exec, which blocks until the dialog closes; the click then comes
    // from within that loop.
    testsupport::whenModalShown<UpdateProgressDialog>([](UpdateProgressDialog *shown) {
        QTest::mouseClick(shown->findChild<QPushButton *>(QStringLiteral("acceptBtn")), Qt::LeftButton);
    });
    // OK ends the loop with 0, the value of QDialog::Rejected, although accepted is emitted once,
    // so the return value does not tell success.
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(accepted.count(), 1);
}


void tst_UpdateProgressDialog::percentageReadsOnItsBar_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("value");
    // 0 running, 1 finished, 2 failed.
    QTest::addRow("running, the text over the groove") << 0 << 120;
    QTest::addRow("running, the text over the chunk") << 0 << 180;
    QTest::addRow("finished") << 1 << 300;
    QTest::addRow("failed, the text over the groove") << 2 << 120;
    QTest::addRow("failed, the text over the chunk") << 2 << 180;
}

void tst_UpdateProgressDialog::percentageReadsOnItsBar()
{
    QFETCH(int, state);
    QFETCH(int, value);
    UpdateProgressDialog dialog(*_node, true, false, false, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QProgressBar *bar = stepBar(dialog, 1);
    dialog.startStep1();
    // Set by hand once the step has started. No event loop runs from here on, so no tick can
    // change the value before the picture is taken.
    bar->setValue(value);
    if (state == 1)
        dialog.stopStep1();
    else if (state == 2)
        dialog.markFailed();
    // A failed bar must keep its value, and the finished row expects 300 because stopping fills
    // the bar. With another value the text would lie over a different background than the row
    // names.
    QCOMPARE(bar->value(), value);
    QImage picture = bar->grab().toImage();
    picture.setDevicePixelRatio(1.0);
    // The picture shows the bar as drawn with its style sheet. Contrast is taken in the area of
    // the text alone, so the rest of the bar has no part in it, and must be at least 4.5:1.
    const double contrast = testsupport::drawnContrast(picture, percentageArea(*bar));
    QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 at %2:1").arg(bar->text()).arg(contrast)));
}

QTEST_MAIN(tst_UpdateProgressDialog)
#include "tst_updateprogressdialog.moc"
