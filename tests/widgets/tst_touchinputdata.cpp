/*
 * Feeds made-up touch events to a TouchInputData and checks the centre, angle, scale, timing and
 * state it derives from them. feed() builds each event from a list of finger positions, and the
 * clock is a variable that the tests move forward, so no test has to wait. The deltas and the
 * scale compare an event with the one before it, whereas the elapsed time counts from the start of
 * the gesture.
 */
#include "widgets/touchinputdata.h"

#include "testsupport/testenvironment.h"

#include <QtTest>

namespace {

// The clock of the gesture, moved by the test.
qint64 g_now = 1000000;
// Handed to each TouchInputData as its time source. The variable is shared by all tests and not
// set back between them, so just differences in time have a meaning.
qint64 testClock()
{
    return g_now;
}

QTouchEvent::TouchPoint point(int id, const QPointF &position)
{
    QTouchEvent::TouchPoint touchPoint(id);
    touchPoint.setPos(position);
    return touchPoint;
}

// One event of a gesture with its fingers at the given positions.
void feed(TouchInputData &data, QEvent::Type type, const QList<QPointF> &fingers)
{
    QList<QTouchEvent::TouchPoint> points;
    for (int i = 0; i < fingers.size(); ++i)
        points << point(i, fingers.at(i));
    // The event carries the moved state for every type, so the phase of the gesture has to come
    // from the type alone.
    QTouchEvent event(type, nullptr, Qt::NoModifier, Qt::TouchPointMoved, points);
    data.update(&event);
}

} // namespace

class tst_TouchInputData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void touchBegin();
    void pinchScales();
    void fingerAddedResetsTheDeltas();
    void oneFingerNeverScales();
    void angles_data();
    void angles();
    void cancelKeepsCounting();
    void freshness_data();
    void freshness();
};

void tst_TouchInputData::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_TouchInputData::touchBegin()
{
    TouchInputData data(&testClock);
    QCOMPARE(data.state(), int(TouchInputData::Cancel));
    feed(data, QEvent::TouchBegin, {QPointF(10, 20), QPointF(30, 40)});
    QCOMPARE(data.touchPointCount(), 2);
    // The position is the centre of the fingers: (10 + 30) / 2 = 20 and (20 + 40) / 2 = 30.
    QCOMPARE(data.pos(), QPointF(20, 30));
    QCOMPARE(data.angleDelta(), 0.0);
    QCOMPARE(data.posDelta(), QPointF(0, 0));
    QCOMPARE(data.scale(), 1.0);
    // -1 stands for no time measured yet; an update at the very same moment gives 0 instead.
    QCOMPARE(data.timeElapsedSinceStart(), qint64(-1));
    QCOMPARE(data.state(), int(TouchInputData::Begin));
}

void tst_TouchInputData::pinchScales()
{
    TouchInputData data(&testClock);
    feed(data, QEvent::TouchBegin, {QPointF(100, 100), QPointF(150, 150)});
    feed(data, QEvent::TouchUpdate, {QPointF(95, 95), QPointF(155, 155)});
    // The distance between the fingers grows from 50 to 60 on both axes, so the scale is 60 / 50 =
    // 1.2. The centre stays at (125, 125).
    QCOMPARE(data.scale(), 1.2);
    QCOMPARE(data.posDelta(), QPointF(0, 0));
    QCOMPARE(data.state(), int(TouchInputData::Update));

    feed(data, QEvent::TouchUpdate, {QPointF(105, 95), QPointF(165, 155)});
    // The distance is unchanged since the previous event, so the scale is back at 1.0 although the
    // fingers are further apart than at the start. The centre moved from (125, 125) to (135, 125).
    QCOMPARE(data.scale(), 1.0);
    QCOMPARE(data.posDelta(), QPointF(10, 0));
}

// With a different number of fingers the old centre, angle and distance cannot be compared with
// the new ones, so the deltas become neutral for this event.
void tst_TouchInputData::fingerAddedResetsTheDeltas()
{
    TouchInputData data(&testClock);
    feed(data, QEvent::TouchBegin, {QPointF(100, 100), QPointF(150, 150)});
    feed(data, QEvent::TouchUpdate, {QPointF(95, 95), QPointF(155, 155), QPointF(300, 300)});
    QCOMPARE(data.touchPointCount(), 3);
    QCOMPARE(data.scale(), 1.0);
    QCOMPARE(data.angleDelta(), 0.0);
    QCOMPARE(data.posDelta(), QPointF(0, 0));
}

void tst_TouchInputData::oneFingerNeverScales()
{
    TouchInputData data(&testClock);
    feed(data, QEvent::TouchBegin, {QPointF(10, 10)});
    feed(data, QEvent::TouchUpdate, {QPointF(40, 50)});
    // An angle and a distance need two fingers; with one, just the position moves.
    QCOMPARE(data.angle(), 0.0);
    QCOMPARE(data.scale(), 1.0);
    QCOMPARE(data.posDelta(), QPointF(30, 40));
    feed(data, QEvent::TouchEnd, {QPointF(40, 50)});
    QCOMPARE(data.state(), int(TouchInputData::End));
}

// Angles run clockwise from straight up, with y pointing down. The delta is the new angle less the
// 90 degrees of the start and is not wrapped: left gives -90 - 90 = -180. Two fingers at the same
// place have the angle 0.
void tst_TouchInputData::angles_data()
{
    QTest::addColumn<QPointF>("second");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("delta");

    // The first finger at (100, 100) began with the second straight right.
    QTest::addRow("right") << QPointF(150, 100) << 90.0 << 0.0;
    QTest::addRow("below") << QPointF(100, 150) << 180.0 << 90.0;
    QTest::addRow("above") << QPointF(100, 50) << 0.0 << -90.0;
    QTest::addRow("left") << QPointF(50, 100) << -90.0 << -180.0;
    QTest::addRow("same place") << QPointF(100, 100) << 0.0 << -90.0;
}

void tst_TouchInputData::angles()
{
    QFETCH(QPointF, second);
    QFETCH(double, angle);
    QFETCH(double, delta);

    TouchInputData data(&testClock);
    feed(data, QEvent::TouchBegin, {QPointF(100, 100), QPointF(150, 100)});
    QCOMPARE(data.angle(), 90.0);
    feed(data, QEvent::TouchUpdate, {QPointF(100, 100), second});
    QCOMPARE(data.angle(), angle);
    QCOMPARE(data.angleDelta(), delta);
}

// Neither the cancel nor the update after it restarts the time: 80 ms and then 20 ms more make
// 100. Just reset() returns to the state of a new object.
void tst_TouchInputData::cancelKeepsCounting()
{
    TouchInputData data(&testClock);
    feed(data, QEvent::TouchBegin, {QPointF(10, 10)});
    g_now += 80;
    feed(data, QEvent::TouchCancel, {});
    QCOMPARE(data.state(), int(TouchInputData::Cancel));
    QCOMPARE(data.touchPointCount(), 0);
    QCOMPARE(data.timeElapsedSinceStart(), qint64(80));
    g_now += 20;
    feed(data, QEvent::TouchUpdate, {QPointF(10, 10)});
    QCOMPARE(data.timeElapsedSinceStart(), qint64(100));

    data.reset();
    QCOMPARE(data.timeElapsedSinceStart(), qint64(-1));
    QCOMPARE(data.state(), int(TouchInputData::Cancel));
}

// The rows stand on both sides of the limit: 49 ms is still fresh, 50 ms is not.
void tst_TouchInputData::freshness_data()
{
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("fresh");

    QTest::addRow("0 ms") << 0 << true;
    QTest::addRow("49 ms") << 49 << true;
    QTest::addRow("50 ms") << 50 << false;
}

void tst_TouchInputData::freshness()
{
    QFETCH(int, after);
    QFETCH(bool, fresh);

    // A moving touch of at most 49 ms is too fresh to act on.
    TouchInputData data(&testClock);
    feed(data, QEvent::TouchBegin, {QPointF(10, 10), QPointF(60, 10)});
    QVERIFY(!data.isFresh());
    g_now += after;
    feed(data, QEvent::TouchUpdate, {QPointF(12, 10), QPointF(62, 10)});
    QCOMPARE(data.timeElapsedSinceStart(), qint64(after));
    QCOMPARE(data.isFresh(), fresh);
    // The end of a touch is not fresh however short the touch was, so the 0 ms row passes here
    // too.
    feed(data, QEvent::TouchEnd, {QPointF(12, 10), QPointF(62, 10)});
    QVERIFY(!data.isFresh());
}

QTEST_MAIN(tst_TouchInputData)
#include "tst_touchinputdata.moc"
