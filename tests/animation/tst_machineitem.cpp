/*
 * Drives a MachineItem in a graphics scene through press, move and release calls and checks what
 * it reports back through its signals. Before each test row a new item gets the same tools, limits
 * and positions, so the expected numbers all start from the finger at 100 and the clamping beam at
 * clearance 30. Signal spies count what was handed out. Tests wait out the press guard before a
 * press that has to count, and wait for the event loop where a value is sent with a delay. The two
 * drags differ: the finger moves with its handed-out value, while the clamping beam only reports
 * the wish and stays put.
 */
#include "animation/machineitem.h"
#include "testsupport/testenvironment.h"

#include <QGraphicsScene>
#include <QSignalSpy>
#include <QtTest>

using animation::MachineItem;

namespace {

// Scene y grows downwards, so a negative y lies above the origin: rect(-10, -50, 20, 50) spans y
// -50 to 0, a tool whose tip is at 0.
QPainterPath rect(double x, double y, double w, double h)
{
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

} // namespace

// The machine item's two drags: what leaves the item, how often and within
// which limits.
class tst_MachineItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pressesRightAfterAnotherEventAreSwallowed();
    void fingerDragHandsOutOnlyTheNewestValue();
    void fingerStaysWithinItsLimits_data();
    void fingerStaysWithinItsLimits();
    void clampingBeamDragIsLimitedAndWhole_data();
    void clampingBeamDragIsLimitedAndWhole();
    void loweredClampingBeamCannotBeDragged();
    void clampingBeamNeedsValidLimits();
    void fingerWinsOverClampingBeam();
    void gestureWithoutMoveHandsOutNothing();

private:
    // Waits out the guard against double presses.
    void settle() { QTest::qWait(int(MachineItem::c_pressGuard) + 15); }

    // Owns the item too, because a scene deletes the items it holds.
    QScopedPointer<QGraphicsScene> _scene;
    // Not owned here. It dangles between cleanup() and the next init(), which sets it again before
    // a test can use it.
    MachineItem *_item = nullptr;
};

void tst_MachineItem::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_MachineItem::init()
{
    // Qt Test calls init() before every data row as well, so no drag, guard or limit carries over
    // from one row to the next.
    _scene.reset(new QGraphicsScene(-1000, -1000, 2000, 2000));
    _item = new MachineItem;
    _scene->addItem(_item);
    // A clamping beam 100 wide above a tool that reaches down to its origin.
    _item->addUpperBeamAndTool(rect(-50, -250, 100, 200), rect(-10, -50, 20, 50));
    _item->addLowerBeamAndTool(rect(-50, 40, 100, 200), rect(-10, 0, 20, 40));
    _item->addBendingBeamAndTool(rect(-150, 0, 100, 50), rect(-50, 0, 50, 10));
    _item->setBackgaugeLimits(10, 300);
    _item->setBackgaugeSelectionEnabled(true);
    _item->setUpperBeamClearanceLimits(5, 120);
    _item->moveUpperBeamTo(30);
    _item->moveBackgaugeTo(100);
}

void tst_MachineItem::cleanup()
{
    _scene.reset();
}

void tst_MachineItem::pressesRightAfterAnotherEventAreSwallowed()
{
    QSignalSpy selected(_item, &MachineItem::backgaugeSelected);
    QVERIFY(_item->handleMousePressEvent(QPointF(100, 0)));
    // The release counts as an event for the guard as well, so the press that follows at once
    // comes too early.
    _item->handleMouseReleaseEvent(QPointF(100, 0));
    QCOMPARE(selected.count(), 1);

    // Taken as handled, but nothing happens.
    QVERIFY(_item->handleMousePressEvent(QPointF(100, 0)));
    QCOMPARE(selected.count(), 1);
    _item->handleMouseReleaseEvent(QPointF(100, 0));

    settle();
    QVERIFY(_item->handleMousePressEvent(QPointF(100, 0)));
    QCOMPARE(selected.count(), 2);
}

void tst_MachineItem::fingerDragHandsOutOnlyTheNewestValue()
{
    QSignalSpy changed(_item, &MachineItem::backgaugeCorrectionChanged);
    settle();
    QVERIFY(_item->handleMousePressEvent(QPointF(102, 3)));
    // 52 comes twice on purpose: four moves within one interval still end in a single signal.
    for (double x : {50.0, 51.0, 52.0, 52.0})
        QVERIFY(_item->handleMouseMoveEvent(QPointF(x, 0)));
    QCOMPARE(changed.count(), 0);
    // The finger itself moves only with the handed-out value.
    QCOMPARE(_item->backgaugePosition(), 100.0);
    // The value is sent from the event loop, so the test has to let it run. The press was at 102,
    // 2 beside the finger, yet 52 arrives and not 50: the finger takes the pointer's x without
    // keeping the grab offset.
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toDouble(), 52.0);
    QCOMPARE(_item->backgaugePosition(), 52.0);
    // Two more intervals without a move show that the same value is not sent again.
    QTest::qWait(2 * MachineItem::c_dragInterval);
    QCOMPARE(changed.count(), 1);

    // The last value of the gesture arrives at the release, at once.
    QVERIFY(_item->handleMouseMoveEvent(QPointF(80, 0)));
    QVERIFY(_item->handleMouseReleaseEvent(QPointF(80, 0)));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().first().toDouble(), 80.0);
    // The release has already sent 80. Waiting here would reveal a delayed send that was still
    // pending and delivered it twice.
    QTest::qWait(2 * MachineItem::c_dragInterval);
    QCOMPARE(changed.count(), 2);
}

void tst_MachineItem::fingerStaysWithinItsLimits_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::addRow("beyond the upper limit") << 400.0 << 300.0;
    QTest::addRow("below the lower limit") << -5.0 << 10.0;
    QTest::addRow("inside") << 150.0 << 150.0;
}

void tst_MachineItem::fingerStaysWithinItsLimits()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    QSignalSpy changed(_item, &MachineItem::backgaugeCorrectionChanged);
    settle();
    QVERIFY(_item->handleMousePressEvent(QPointF(100, 0)));
    // Move and release follow each other without the event loop running, so the single signal
    // comes from the release. For x = 400 it carries 300, the upper limit set in init().
    _item->handleMouseMoveEvent(QPointF(x, 0));
    QVERIFY(_item->handleMouseReleaseEvent(QPointF(x, 0)));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().first().toDouble(), expected);
    QCOMPARE(_item->backgaugePosition(), expected);
}

void tst_MachineItem::clampingBeamDragIsLimitedAndWhole_data()
{
    QTest::addColumn<double>("up");
    QTest::addColumn<int>("expected"); // -1: nothing handed out
    // The drag is relative to the clearance at the press: 30 + 200 = 230 is cut to 120, 30 - 40 =
    // -10 is raised to 5, and 30 + 12.6 = 42.6 is rounded to 43.
    QTest::addRow("200 up from 30 stops at 120") << 200.0 << 120;
    QTest::addRow("40 down from 30 stops at 5") << -40.0 << 5;
    QTest::addRow("whole millimetres: 30.4 is 30, no change") << 0.4 << -1;
    QTest::addRow("12.6 up gives 43") << 12.6 << 43;
}

void tst_MachineItem::clampingBeamDragIsLimitedAndWhole()
{
    QFETCH(double, up);
    QFETCH(int, expected);
    QSignalSpy selected(_item, &MachineItem::upperBeamSelected);
    QSignalSpy changed(_item, &MachineItem::upperBeamClearanceChanged);
    settle();
    // A point on the beam's tool, 20 mm above the tip at clearance 30.
    const QPointF grab(0, -50);
    QVERIFY(_item->handleMousePressEvent(grab));
    QCOMPARE(selected.count(), 1);
    // Up means a smaller y, hence the subtraction: 200 up takes the pointer from y -50 to -250.
    QVERIFY(_item->handleMouseMoveEvent(grab - QPointF(0, up)));
    QVERIFY(_item->handleMouseReleaseEvent(grab - QPointF(0, up)));
    if (expected < 0) {
        QCOMPARE(changed.count(), 0);
    } else {
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toDouble(), double(expected));
    }
    // The beam waits for the bending process to report the new clearance.
    QCOMPARE(_item->upperBeamClearance(), 30.0);
}

void tst_MachineItem::loweredClampingBeamCannotBeDragged()
{
    // The two clearances are only stored here; the toggle below applies one of them to the beam.
    _item->setUpperBeamUpperClearance(30);
    _item->setUpperBeamLowerClearance(1.5);
    _item->upperBeamPositionToggled(true);
    QCOMPARE(_item->upperBeamClearance(), 1.5);
    QVERIFY(_item->isUpperBeamDown());
    // A second lowering changes nothing, also after the positions changed.
    _item->setUpperBeamLowerClearance(3);
    _item->upperBeamPositionToggled(true);
    QCOMPARE(_item->upperBeamClearance(), 1.5);

    QSignalSpy selected(_item, &MachineItem::upperBeamSelected);
    settle();
    // At clearance 1.5 the tool spans y -51.5 to -1.5, so the point is on it and the press is
    // refused because the beam is down, not because it missed. The return value is false, unlike
    // that of a swallowed press, which is why settle() has to come first.
    QVERIFY(!_item->handleMousePressEvent(QPointF(0, -20)));
    QCOMPARE(selected.count(), 0);

    _item->upperBeamPositionToggled(false);
    QCOMPARE(_item->upperBeamClearance(), 30.0);
    QVERIFY(!_item->isUpperBeamDown());
}

void tst_MachineItem::clampingBeamNeedsValidLimits()
{
    auto *fresh = new MachineItem;
    _scene->addItem(fresh);
    fresh->addUpperBeamAndTool(rect(-50, -250, 100, 200), rect(-10, -50, 20, 50));
    fresh->moveUpperBeamTo(30);
    QSignalSpy selected(fresh, &MachineItem::upperBeamSelected);
    // No limits have been set on this item yet, so the beam cannot be grabbed although the point
    // is on its tool.
    QVERIFY(!fresh->handleMousePressEvent(QPointF(0, -50)));
    // Only a lower limit, or one above the upper, is no pair of limits.
    fresh->setUpperBeamClearanceLimits(5, 0);
    settle();
    QVERIFY(!fresh->handleMousePressEvent(QPointF(0, -50)));
    fresh->setUpperBeamClearanceLimits(0, 4);
    settle();
    QVERIFY(!fresh->handleMousePressEvent(QPointF(0, -50)));
    // A lower limit of 0 is valid in itself; with 120 as the upper limit the same press is
    // accepted.
    fresh->setUpperBeamClearanceLimits(0, 120);
    settle();
    QVERIFY(fresh->handleMousePressEvent(QPointF(0, -50)));
    QCOMPARE(selected.count(), 1);
}

void tst_MachineItem::fingerWinsOverClampingBeam()
{
    // The finger right under the clamping beam's tool.
    _item->moveBackgaugeTo(0);
    _item->moveUpperBeamTo(0);
    QSignalSpy finger(_item, &MachineItem::backgaugeSelected);
    QSignalSpy beam(_item, &MachineItem::upperBeamSelected);
    settle();
    // At clearance 0 the tool reaches down to y = 0, so the point lies on the tool and on the
    // finger. Only one of them may be selected.
    QVERIFY(_item->handleMousePressEvent(QPointF(2, -5)));
    QCOMPARE(finger.count(), 1);
    QCOMPARE(beam.count(), 0);
}

void tst_MachineItem::gestureWithoutMoveHandsOutNothing()
{
    QSignalSpy finger(_item, &MachineItem::backgaugeCorrectionChanged);
    QSignalSpy beam(_item, &MachineItem::upperBeamClearanceChanged);
    // One gesture ends on 60 ...
    settle();
    QVERIFY(_item->handleMousePressEvent(QPointF(0, -50)));
    // 30 up from clearance 30 asks for 60. The item itself stays at 30, so the same grab point
    // still hits the tool in the gestures below.
    _item->handleMouseMoveEvent(QPointF(0, -80));
    QVERIFY(_item->handleMouseReleaseEvent(QPointF(0, -80)));
    QCOMPARE(beam.count(), 1);
    QCOMPARE(beam.last().first().toDouble(), 60.0);
    // ... a tap re-sends nothing, and the finger stays where it was.
    settle();
    QVERIFY(_item->handleMousePressEvent(QPointF(0, -50)));
    QVERIFY(_item->handleMouseReleaseEvent(QPointF(0, -50)));
    settle();
    // Pressed 5 beside the finger's position: without a move, the finger must not jump to the
    // pointer.
    QVERIFY(_item->handleMousePressEvent(QPointF(105, 0)));
    QVERIFY(_item->handleMouseReleaseEvent(QPointF(105, 0)));
    QCOMPARE(finger.count(), 0);
    QCOMPARE(_item->backgaugePosition(), 100.0);
    // Gives a delayed send left over from the taps time to show up before the count is checked.
    QTest::qWait(2 * MachineItem::c_dragInterval);
    QCOMPARE(beam.count(), 1);

    // The process kept 30 (say, a correction limit): a new drag to 60 is a
    // new value of its own and arrives.
    settle();
    QVERIFY(_item->handleMousePressEvent(QPointF(0, -50)));
    _item->handleMouseMoveEvent(QPointF(0, -80));
    QVERIFY(_item->handleMouseReleaseEvent(QPointF(0, -80)));
    QCOMPARE(beam.count(), 2);
    QCOMPARE(beam.last().first().toDouble(), 60.0);
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(tst_MachineItem)
#include "tst_machineitem.moc"
