/*
 * Plays the part of both neighbours of a MeasureSideMenu: the screen that pushes a line, angle or
 * arc into it, and the operator who taps digits and buttons. What comes back is read from signal
 * spies, label texts and focus. A fresh metric menu is built for each test, with confirmation
 * dialogs answered by a recorder instead of being shown. Unit system, panel size and answer
 * provider outlive a single test, so cleanup puts them back.
 */
#include "navigation/measuresidemenu.h"

#include "core/unittransformer.h"
#include "dialogs/confirmationdialog.h"
#include "navigation/anglemeasurepage.h"
#include "testsupport/digitpad.h"
#include "testsupport/testenvironment.h"
#include "widgets/quantityedit.h"
#include "widgets/signallineedit.h"
#include "widgets/statetoolbutton.h"

#include "sidemenutesting.h"

#include <QStackedWidget>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

using navigation::MeasureSideMenu;
using testsupport::tapDigitPad;

// Qt Test runs the private slots in declaration order, with initTestCase once and init and cleanup
// around each test and each data row. A slot ending in _data only fills the table for the slot it
// is named after.
class tst_MeasureSideMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnTheMainPage();
    void lineLength_data();
    void lineLength();
    void badLengthTextIsRefused_data();
    void badLengthTextIsRefused();
    void moveOffsetReturnsToZero_data();
    void moveOffsetReturnsToZero();
    void segmentAngle_data();
    void segmentAngle();
    void multiAngleOnTheAnglePage();
    void pushedRiseBeyondTheArcIsReset();
    void radiusCommitResetsTheRiseFirst();
    void typedRiseStopsAtTheSegmentHeight();
    void onePointSetLeavesOnlyTheRadius();
    void disabledLinePageLeavesTheAlignButtonOff();
    void moveProfileAndSnapping();
    void smallPanelFitsEveryPage_data();
    void smallPanelFitsEveryPage();

private:
    // The lookups go by object name and give null when no child has it. The tests use the result
    // directly, so a renamed widget has to be renamed here too.
    QuantityEdit *field(const char *name) const;
    SignalLineEdit *entry(const char *name) const;
    QToolButton *button(const char *name) const;

    // Owned here and rebuilt for every row, so no page, selection or remembered field carries
    // over.
    std::unique_ptr<MeasureSideMenu> _menu;
    // One entry per dialog raised, as text followed by the captions joined with a bar, for example
    // "... [OK||]" for one named caption and two empty ones. An empty list proves that no dialog
    // came up.
    QStringList _messages;
};

void tst_MeasureSideMenu::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_MeasureSideMenu::init()
{
    // Metric is the starting point; tests that need inches switch after the menu exists and before
    // they push a value.
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
    _messages.clear();
    // Set before the menu is built and removed after it is gone, so the recorder is in place for
    // the whole life of the menu. It captures this, so it must not outlive the test object either.
    ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &captions) {
        _messages << text + QStringLiteral(" [") + captions.join(QLatin1Char('|')) + QStringLiteral("]");
        return ConfirmationDialog::FirstAccept;
    });
    // The flag is false for the large panel; smallPanelFitsEveryPage passes true together with a
    // 1024 x 768 panel.
    _menu = std::make_unique<MeasureSideMenu>(false);
    _menu->resize(_menu->width(), 1000);
    // Several tests compare QApplication::focusWidget, which needs an active window. If this check
    // fails, Qt Test skips the test function for that row.
    QVERIFY(testsupport::showActive(_menu.get()));
}

void tst_MeasureSideMenu::cleanup()
{
    // Restored here and not at the end of the test that changes it, because a failed check returns
    // from the test early while cleanup still runs.
    sidemenutesting::setPanel(QSize(1920, 1080));
    _menu.reset();
    ConfirmationDialog::setAnswerProvider({});
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

QuantityEdit *tst_MeasureSideMenu::field(const char *name) const
{
    return _menu->findChild<QuantityEdit *>(QLatin1String(name));
}

SignalLineEdit *tst_MeasureSideMenu::entry(const char *name) const
{
    // Searched in two steps because the editor is called "value" inside each quantity field; a
    // search from the menu would stop at the first one.
    return field(name)->findChild<SignalLineEdit *>(QStringLiteral("value"));
}

QToolButton *tst_MeasureSideMenu::button(const char *name) const
{
    return _menu->findChild<QToolButton *>(QLatin1String(name));
}

void tst_MeasureSideMenu::opensOnTheMainPage()
{
    auto *stack = _menu->findChild<QStackedWidget *>();
    QCOMPARE(_menu->width(), 372);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("mainMeasurePage"));
    QVERIFY(button("previousPieceButton")->isVisible());
    QVERIFY(button("nextPieceButton")->isVisible());
    // isVisible needs the whole parent chain to be shown, so this relies on init having shown the
    // menu. Passing the name as the message tells which button failed.
    for (const char *hidden : {"switchPlugSideButton", "switchPlugFlowButton", "switchUpsideButton",
                               "moveProfileToggleButton", "snapToPointsButton", "setPrecutButton",
                               "changePrecutAlignmentNutton"})
        QVERIFY2(!button(hidden)->isVisible(), hidden);
    QVERIFY(!button("alignButton")->isEnabled());

    QSignalSpy next(_menu.get(), &MeasureSideMenu::nextPieceRequested);
    QTest::mouseClick(button("nextPieceButton"), Qt::LeftButton);
    QCOMPARE(next.count(), 1);

    // Hidden while the arc page is current, the menu comes back on the main page.
    _menu->onArcChangeRequested(5, 8, 90.0, 100.0, 0.0, TaperedPointSet::BOTH);
    // Leaving the main page first is what gives the check after show() its meaning.
    QCOMPARE(stack->currentIndex(), 4);
    _menu->hide();
    _menu->show();
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("mainMeasurePage"));
    QVERIFY(!button("alignButton")->isEnabled());
}

// Pushed and emitted lengths are in millimetres, while the keys and the shown text are in the
// display unit. A line feed in the keys is Enter on the pad.
void tst_MeasureSideMenu::lineLength_data()
{
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<double>("pushed");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("emitted");
    QTest::addColumn<QString>("shown");

    // Kept as int because the column is declared int, and the row's << operator stores the type it
    // is given.
    const int mm = UnitTransformer::METRIC;
    const int inch = UnitTransformer::IMPERIAL;
    QTest::addRow("typed") << mm << 100.0 << "250.5\n" << 250.5 << "250.5";
    // Lengths are held between 1 and 10000 mm, so 20000 commits as 10000.
    QTest::addRow("beyond the range") << mm << 100.0 << "20000\n" << 10000.0 << "10000.0";
    QTest::addRow("typed in inch") << inch << 100.0 << "10\n" << 254.0 << "10.000";
    // 0.01 inch is 0.254 mm, below the 1 mm minimum. The commit gives 1.0 mm, and 1 / 25.4 shows
    // as 0.039.
    QTest::addRow("below the range in inch") << inch << 100.0 << "0.01\n" << 1.0 << "0.039";
    // Only one decimal is shown, so reading the text back would give 123.5. An untouched field has
    // to commit the number that was pushed.
    QTest::addRow("untouched keeps the number") << mm << 123.456 << "\n" << 123.456 << "123.5";
    QTest::addRow("untouched in inch") << inch << 100.0 << "\n" << 100.0 << "3.937";
}

void tst_MeasureSideMenu::lineLength()
{
    QFETCH(int, unitSystem);
    QFETCH(double, pushed);
    QFETCH(QString, keys);
    QFETCH(double, emitted);
    QFETCH(QString, shown);

    UnitTransformer::setUnitSystem(UnitTransformer::fromInt(unitSystem));
    QSignalSpy spy(_menu.get(), &MeasureSideMenu::lineLengthChanged);
    // The first argument is the index of the line; it has to come back unchanged with each commit.
    _menu->onLineLengthChangeRequested(6, pushed);
    QVERIFY(button("alignButton")->isEnabled());
    QCOMPARE(field("lengthQE")->findChild<QLabel *>(QStringLiteral("unit"))->text(), UnitTransformer::label());

    // Committed again and again, the value never drifts.
    for (int round = 0; round < 3; ++round) {
        // Only the first round types; the later ones press Enter on the value just committed.
        // After the inch minimum, for instance, the field shows 0.039, which read back would be
        // 0.9906 mm instead of 1.0. No click is needed, as the page opens with its field ready for
        // input.
        QVERIFY(tapDigitPad(_menu.get(), round == 0 ? keys : QStringLiteral("\n")));
        QCOMPARE(spy.count(), round + 1);
        QCOMPARE(spy.at(round).at(0).toInt(), 6);
        // QCOMPARE on doubles allows a relative difference of about 1e-12, which is far too little
        // to hide a value rounded for display.
        QCOMPARE(spy.at(round).at(1).toDouble(), emitted);
        QCOMPARE(_menu->lineLengthText(), shown);
    }
}

// A row gives either a text, set through setLineLengthText, or keys for the pad. Empty keys choose
// the first way.
void tst_MeasureSideMenu::badLengthTextIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::addRow("letters") << "abc" << QString();
    QTest::addRow("empty text") << "" << QString();
    // Beyond the range of a double, which ends near 1.8e308, so it can't become a finite length.
    QTest::addRow("not finite") << "1e999" << QString();
    // Types 1, erases it with "<" and presses Enter, so an empty field is committed by hand.
    QTest::addRow("erased on the pad") << QString() << "1<\n";
}

void tst_MeasureSideMenu::badLengthTextIsRefused()
{
    QFETCH(QString, text);
    QFETCH(QString, keys);

    _menu->onLineLengthChangeRequested(2, 80.0);
    // Created after the push, so only signals caused by the refused text are counted.
    QSignalSpy spy(_menu.get(), &MeasureSideMenu::lineLengthChanged);
    if (keys.isEmpty())
        _menu->setLineLengthText(text);
    else
        QVERIFY(tapDigitPad(_menu.get(), keys));
    QCOMPARE(spy.count(), 0);

    // The value stays what it was.
    entry("lengthQE")->clearFocus();
    QCOMPARE(_menu->lineLengthText(), QStringLiteral("80.0"));
    // A good text straight afterwards has to emit exactly once, which shows that the refusal left
    // the page working.
    _menu->setLineLengthText(QStringLiteral("80.0"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).toDouble(), 80.0);
}

void tst_MeasureSideMenu::moveOffsetReturnsToZero_data()
{
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("offset");
    QTest::addRow("mm") << int(UnitTransformer::METRIC) << "12.5\n" << 12.5;
    // One inch backwards is -25.4 mm; unlike the length, an offset may be negative.
    QTest::addRow("backwards in inch") << int(UnitTransformer::IMPERIAL) << "-1\n" << -25.4;
}

void tst_MeasureSideMenu::moveOffsetReturnsToZero()
{
    QFETCH(int, unitSystem);
    QFETCH(QString, keys);
    QFETCH(double, offset);

    UnitTransformer::setUnitSystem(UnitTransformer::fromInt(unitSystem));
    // The move editor is switched on before the request, since the request is expected to put the
    // focus into its field.
    _menu->setMoveEditorVisible(true);
    _menu->onTranslateAlongLineRequested(4);
    QVERIFY(button("alignButton")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), entry("moveOffsetQE"));

    QSignalSpy spy(_menu.get(), &MeasureSideMenu::moveOffsetChanged);
    QVERIFY(tapDigitPad(_menu.get(), keys));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 4);
    QCOMPARE(spy.at(0).at(1).toDouble(), offset);
    // The offset is a step and not a lasting value, so the field goes back to 0 once it is sent.
    // The focus stays, ready for the next step.
    QCOMPARE(entry("moveOffsetQE")->text(), QStringLiteral("0"));
    QVERIFY(QApplication::focusWidget() == entry("moveOffsetQE"));
}

// The bending angle shown is 180 minus the size of the segment angle, and both fields show sizes
// without a sign. The sign of the emitted segment angle carries the direction of the bend.
void tst_MeasureSideMenu::segmentAngle_data()
{
    QTest::addColumn<double>("pushed");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("emitted");
    QTest::addColumn<QString>("segment");
    QTest::addColumn<QString>("bending");

    QTest::addRow("untouched keeps the sign") << -45.0 << "segmentAngleQE" << "\n" << -45.0 << "45.0" << "135.0";
    QTest::addRow("untouched keeps the number") << 45.04 << "segmentAngleQE" << "\n" << 45.04 << "45.0" << "135.0";
    // 270 is the same turn as 270 - 360 = -90, so -90 is emitted while both fields show 90.0.
    QTest::addRow("above 180 turns the bend") << 45.0 << "segmentAngleQE" << "270\n" << -90.0 << "90.0" << "90.0";
    QTest::addRow("bending angle") << 45.0 << "bendingAngleQE" << "100\n" << 80.0 << "80.0" << "100.0";
    // A bending angle of 200 gives 180 - 200 = -20 for the segment, shown as 20.0, and the bending
    // field settles on 160.0.
    QTest::addRow("bending angle above 180") << 45.0 << "bendingAngleQE" << "200\n" << -20.0 << "20.0" << "160.0";
    // A full turn, like a bending angle of 180 in the next row, would leave a segment angle of 0.
    // The old value is kept, sign included, and is still emitted once.
    QTest::addRow("360 is refused") << 30.0 << "segmentAngleQE" << "360\n" << 30.0 << "30.0" << "150.0";
    QTest::addRow("180 is refused") << -30.0 << "bendingAngleQE" << "180\n" << -30.0 << "30.0" << "150.0";
}

void tst_MeasureSideMenu::segmentAngle()
{
    QFETCH(double, pushed);
    QFETCH(QString, fieldName);
    QFETCH(QString, keys);
    QFETCH(double, emitted);
    QFETCH(QString, segment);
    QFETCH(QString, bending);

    _menu->onSegmentAngleChangeRequested(3, pushed);
    QVERIFY(button("alignButton")->isEnabled());
    QVERIFY(field("bendingAngleQE")->isEnabled());
    QSignalSpy spy(_menu.get(), &MeasureSideMenu::segmentAngleChanged);
    // The pad types into the focused field, so the field under test has to be clicked first.
    QTest::mouseClick(entry(fieldName.toLatin1().constData()), Qt::LeftButton);
    QVERIFY(tapDigitPad(_menu.get(), keys));

    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 3);
    QCOMPARE(spy.at(0).at(1).toDouble(), emitted);
    QCOMPARE(_menu->segmentAngleText(), segment);
    QCOMPARE(_menu->bendingAngleText(), bending);
}

void tst_MeasureSideMenu::multiAngleOnTheAnglePage()
{
    // A page of its own, outside the menu, to compare how each of them treats the sign.
    navigation::AngleMeasurePage page(false);
    page.setMultiAngle(-60.0);
    QVERIFY(!page.findChild<QuantityEdit *>(QStringLiteral("bendingAngleQE"))->isEnabled());
    QSignalSpy spy(&page, &navigation::AngleMeasurePage::segmentAngleChanged);
    // Committing the text already shown counts as no change, so the pushed -60.0 comes back with
    // its sign. The index is -1, as a multi-angle belongs to no single segment.
    page.setSegmentAngleText(page.segmentAngleText());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), -1);
    QCOMPARE(spy.at(0).at(1).toDouble(), -60.0);

    // The multi-angle page of the menu never emits a negative angle.
    QSignalSpy multi(_menu.get(), &MeasureSideMenu::multiAngleChanged);
    _menu->onMultiAngleChangeRequested(-72.5);
    QVERIFY(!button("alignButton")->isEnabled());
    QVERIFY(tapDigitPad(_menu.get(), QStringLiteral("\n")));
    QCOMPARE(multi.count(), 1);
    // The menu's signal carries the angle as its only argument, without an index, and -72.5
    // arrives as 72.5.
    QCOMPARE(multi.at(0).at(0).toDouble(), 72.5);
}

void tst_MeasureSideMenu::pushedRiseBeyondTheArcIsReset()
{
    QSignalSpy rise(_menu.get(), &MeasureSideMenu::arcRiseChanged);
    // After the index come segment count, angle, radius, rise and point set. An arc of 90 degrees
    // and radius 100 is 100 * (1 - cos 45°) = 29.3 high, so a rise of 40 doesn't fit.
    _menu->onArcChangeRequested(7, 8, 90.0, 100.0, 40.0, TaperedPointSet::BOTH);

    // Compared word for word. This text says "possible maximum" where the one after a radius
    // commit says "maximum possible", so the two can't share a constant.
    QCOMPARE(_messages, QStringList{"The rise value exceeds the limits for this arc.\n\nRise was reset to the "
                                    "possible maximum value. [OK||]"});
    // A pushed arc only changes what is shown: the rise drops to 0.0 without a signal, and the
    // other three fields keep their pushed values.
    QCOMPARE(rise.count(), 0);
    QCOMPARE(entry("QEArcRise")->text(), QStringLiteral("0.0"));
    QCOMPARE(entry("QEArcSegments")->text(), QStringLiteral("8"));
    QCOMPARE(entry("QEArcAngle")->text(), QStringLiteral("90.0"));
    QCOMPARE(entry("QEArcRadius")->text(), QStringLiteral("100.0"));
    QVERIFY(!button("alignButton")->isEnabled());
}

void tst_MeasureSideMenu::radiusCommitResetsTheRiseFirst()
{
    // Both signals write to one list, because two separate spies would count them but not show
    // which came first.
    QStringList order;
    connect(_menu.get(), &MeasureSideMenu::arcRiseChanged, this,
            [&order](int index, double rise) { order << QStringLiteral("rise %1 %2").arg(index).arg(rise); });
    connect(_menu.get(), &MeasureSideMenu::arcRadiusChanged, this,
            [&order](int index, double radius) { order << QStringLiteral("radius %1 %2").arg(index).arg(radius); });
    // A rise of 20 is below the limit of 29.3 for radius 100, so the push itself raises no dialog.
    _menu->onArcChangeRequested(7, 8, 90.0, 100.0, 20.0, TaperedPointSet::BOTH);
    QVERIFY(_messages.isEmpty());

    QTest::mouseClick(entry("QEArcRadius"), Qt::LeftButton);
    // With radius 50 the limit falls to 50 * (1 - cos 45°) = 14.6, below the rise of 20. The rise
    // is reported as 0 before the new radius, so a listener doesn't see radius 50 paired with the
    // old rise.
    QVERIFY(tapDigitPad(_menu.get(), QStringLiteral("50\n")));
    QCOMPARE(order, (QStringList{"rise 7 0", "radius 7 50"}));
    QCOMPARE(_messages, QStringList{"The rise value exceeds the limits for this arc.\n\nRise was reset to the "
                                    "maximum possible value. [OK||]"});
    QCOMPARE(entry("QEArcRise")->text(), QStringLiteral("0.0"));
}

void tst_MeasureSideMenu::typedRiseStopsAtTheSegmentHeight()
{
    QSignalSpy rise(_menu.get(), &MeasureSideMenu::arcRiseChanged);
    QSignalSpy segments(_menu.get(), &MeasureSideMenu::arcSegmentCountChanged);
    _menu->onArcChangeRequested(7, 8, 90.0, 100.0, 0.0, TaperedPointSet::BOTH);

    QTest::mouseClick(entry("QEArcRise"), Qt::LeftButton);
    QVERIFY(tapDigitPad(_menu.get(), QStringLiteral("40\n")));
    QCOMPARE(rise.count(), 1);
    // The height of the arc over its chord is r * (1 - cos(angle / 2)); half of 90 degrees is pi /
    // 4. The commit has to carry this full value, about 29.289, although the field shows 29.3.
    const double segmentHeight = 100.0 * (1.0 - std::cos(M_PI / 4.0));
    QVERIFY(qFuzzyCompare(rise.at(0).at(1).toDouble(), segmentHeight));
    QCOMPARE(entry("QEArcRise")->text(), QStringLiteral("29.3"));

    QTest::mouseClick(entry("QEArcSegments"), Qt::LeftButton);
    // Segment counts stop at 99. Like the typed rise, the number is cut to its limit silently,
    // which the empty message list confirms.
    QVERIFY(tapDigitPad(_menu.get(), QStringLiteral("150\n")));
    QCOMPARE(segments.count(), 1);
    QCOMPARE(segments.at(0).at(1).toInt(), 99);
    QVERIFY(_messages.isEmpty());
}

void tst_MeasureSideMenu::onePointSetLeavesOnlyTheRadius()
{
    _menu->onArcChangeRequested(7, 8, 90.0, 100.0, 0.0, TaperedPointSet::BOTH);
    // Clicking the angle field makes it the remembered one, which the next arc is to open with.
    QTest::mouseClick(entry("QEArcAngle"), Qt::LeftButton);

    // The next arc of both point sets opens with the field selected before.
    _menu->onArcChangeRequested(9, 8, 90.0, 100.0, 0.0, TaperedPointSet::BOTH);
    QCOMPARE(QApplication::focusWidget(), entry("QEArcAngle"));

    _menu->onArcChangeRequested(9, 8, 90.0, 100.0, 0.0, TaperedPointSet::TAPERED);
    QVERIFY(field("QEArcRadius")->isEnabled());
    for (const char *name : {"QEArcSegments", "QEArcAngle", "QEArcRise"})
        QVERIFY2(!field(name)->isEnabled(), name);
    // The remembered angle field is disabled for this point set, so the focus falls to the radius,
    // the one field still open. The keys below reach it without a click.
    QCOMPARE(QApplication::focusWidget(), entry("QEArcRadius"));
    QSignalSpy radius(_menu.get(), &MeasureSideMenu::arcRadiusChanged);
    QVERIFY(tapDigitPad(_menu.get(), QStringLiteral("120\n")));
    QCOMPARE(radius.count(), 1);
    QCOMPARE(radius.at(0).at(1).toDouble(), 120.0);

    _menu->onArcChangeRequested(9, 8, 90.0, 100.0, 0.0, TaperedPointSet::BOTH);
    for (const char *name : {"QEArcSegments", "QEArcAngle", "QEArcRise"})
        QVERIFY2(field(name)->isEnabled(), name);
}

void tst_MeasureSideMenu::disabledLinePageLeavesTheAlignButtonOff()
{
    // The third argument switches the page off: length field and align button are both disabled,
    // and the focus stays out of the menu. The focus check also holds when no widget has the
    // focus.
    _menu->onLineLengthChangeRequested(2, 50.0, false);
    QVERIFY(!field("lengthQE")->isEnabled());
    QVERIFY(!button("alignButton")->isEnabled());
    QVERIFY(!_menu->isAncestorOf(QApplication::focusWidget()));

    _menu->onTranslateAlongLineRequested(2);
    // The align button follows the latest request and not the length field, which stays disabled
    // from the push before.
    QVERIFY(button("alignButton")->isEnabled());
    QVERIFY(!field("lengthQE")->isEnabled());

    QSignalSpy align(_menu.get(), &MeasureSideMenu::alignToAxisRequested);
    QTest::mouseClick(button("alignButton"), Qt::LeftButton);
    QCOMPARE(align.count(), 1);
}

void tst_MeasureSideMenu::moveProfileAndSnapping()
{
    QStringList log;
    connect(_menu.get(), &MeasureSideMenu::moveProfileChanged, this,
            [&log](bool on) { log << QStringLiteral("move %1").arg(on); });
    connect(_menu.get(), &MeasureSideMenu::snapToPointsChanged, this,
            [&log](bool on) { log << QStringLiteral("snap %1").arg(on); });

    _menu->setMoveProfileVisible(true);
    // Showing the move button reports both states as off at once, so a listener starts from a
    // known state even though the snap button is still hidden.
    QCOMPARE(log, (QStringList{"move 0", "snap 0"}));
    QVERIFY(!button("snapToPointsButton")->isVisible());

    // Snapping off, then moving on: the snapping state follows the button.
    log.clear();
    QTest::mouseClick(button("moveProfileToggleButton"), Qt::LeftButton);
    QCOMPARE(log, (QStringList{"move 1", "snap 1"}));
    // button() returns the base type, and the cast is unchecked: the object of this name has to be
    // a StateToolButton.
    auto *snap = static_cast<StateToolButton *>(button("snapToPointsButton"));
    QVERIFY(snap->isVisible());
    log.clear();
    QTest::mouseClick(snap, Qt::LeftButton);
    QCOMPARE(log, QStringList{"snap 0"});
    QCOMPARE(snap->text(), QStringLiteral("No Snapping"));
    QTest::mouseClick(snap, Qt::LeftButton);
    QCOMPARE(snap->text(), QStringLiteral("Snap to Points"));
    // The third click leaves snapping off while moving is still on, which is the state the reset
    // below starts from.
    QTest::mouseClick(snap, Qt::LeftButton);

    // Made visible again while on: moving ends twice over.
    log.clear();
    _menu->setMoveProfileVisible(true);
    QCOMPARE(log, (QStringList{"move 0", "snap 0", "move 0", "snap 0"}));
    QVERIFY(!button("moveProfileToggleButton")->isChecked());
    QCOMPARE(snap->getState(), StateToolButton::STATE_1);
}

// Each name picks the request sent after the menu is shown. "main" matches none of the branches,
// so the menu stays on the page it opens with.
void tst_MeasureSideMenu::smallPanelFitsEveryPage_data()
{
    QTest::addColumn<QString>("page");
    // Each page with all the buttons it shows at once.
    QTest::addRow("main") << "main";
    QTest::addRow("line") << "line";
    QTest::addRow("angle") << "angle";
    QTest::addRow("arc") << "arc";
}

void tst_MeasureSideMenu::smallPanelFitsEveryPage()
{
    QFETCH(QString, page);

    // The panel size is set before host and menu are built. The menu is declared after the host
    // and so is destroyed first; a parent destroyed before it would try to delete an object on the
    // stack.
    sidemenutesting::setPanel(QSize(1024, 768));
    sidemenutesting::Host host;
    MeasureSideMenu menu(true);
    menu.setPlugFlowButtonsVisible(true);
    menu.setPiecesButtonsVisible(true);
    // Precut and moving share a cell of the action bar, as do snapping and
    // precut alignment: the screen shows one of each pair.
    menu.setMoveProfileVisible(true);
    menu.setPrecutAlignmentVisible(true);
    menu.setMoveEditorVisible(true);
    menu.setPinPointVisible(true);
    host.hold(&menu);
    host.squeezeToSmallPanel();
    QVERIFY(host.showActive());
    // The arc's rise of 25 is below its limit of 150 * (1 - cos 45°) = 43.9, so no dialog gets in
    // the way.
    if (page == QLatin1String("line"))
        menu.onLineLengthChangeRequested(2, 1250.0);
    else if (page == QLatin1String("angle"))
        menu.onSegmentAngleChangeRequested(3, -135.0);
    else if (page == QLatin1String("arc"))
        menu.onArcChangeRequested(4, 12, 90.0, 150.0, 25.0, TaperedPointSet::BOTH);
    // Layout changes are posted as events, so one pass of the event loop is needed before sizes
    // are measured.
    QTest::qWait(0);

    QCOMPARE(menu.height(), sidemenutesting::c_smallPanelMenuHeight);
    sidemenutesting::verifyEverythingFits(&menu);
}

// QTEST_MAIN supplies main() with a QApplication, which widgets need. The moc include after it is
// required because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_MeasureSideMenu)
#include "tst_measuresidemenu.moc"
