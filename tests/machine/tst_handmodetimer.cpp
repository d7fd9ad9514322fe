/*
 * Presses and releases a hand mode timer against a node that records moves, then compares the
 * recorded moves and the operator log with what is expected. While the timer runs, the event loop
 * triggers the same move again and again; a stop sends the pair 0, 0. Accepted moves are logged
 * each time, refused ones once per press together with one signal. The tests also cover a stop
 * without a start, a double start and a timer destroyed while held.
 */
#include "core/logfilelogger.h"
#include "machine/handmodetimer.h"
#include "machine/machinenodebase.h"
#include "testsupport/operatorlog.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <memory>

namespace {

// A machine that answers moves as told and keeps them.
class MoveRecorder : public machine::MachineNodeBase
{
public:
    bool moveElement(int element, int command) override
    {
        moves << qMakePair(element, command);
        return answer;
    }

    QVector<QPair<int, int>> moves;
    bool answer = true;
};

using testsupport::OperatorLog;

// The texts contain the element and command names, so a test that compares them must build its
// timer with 'BG' and 'FORWARD'.
const QString moveSucceeded =
        QStringLiteral("DEBUG Connection successful while trying to move element 'BG' with command 'FORWARD'.");
const QString moveFailed =
        QStringLiteral("WARNING Connection to machine failed while trying to move element 'BG' with command 'FORWARD'.");
const QString stopSucceeded = QStringLiteral("DEBUG Connection successful while trying to stop moving element.");
const QString stopFailed = QStringLiteral("WARNING Connection to machine failed while trying to stop moving element.");

} // namespace

class tst_HandModeTimer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void init();
    void heldButtonRepeatsTheMove();
    void refusedMoveIsLoggedOncePerPress();
    void stopWithoutStartStillStops();
    void timerGoneWhileHeldStops();

private:
    std::unique_ptr<MoveRecorder> _ownNode;
    MoveRecorder *_node = nullptr;
};

// Qt Test calls this before each test function, so each begins with no recorded moves and a node
// that accepts them.
void tst_HandModeTimer::init()
{
    _ownNode = std::make_unique<MoveRecorder>();
    _node = _ownNode.get();
}

void tst_HandModeTimer::heldButtonRepeatsTheMove()
{
    testsupport::CaseDir dir;
    OperatorLog log(dir.path());
    HandModeTimer timer(*_node, QStringLiteral("BG"), QStringLiteral("FORWARD"), 768, 0x10000);
    QSignalSpy refused(&timer, &HandModeTimer::moveRefused);
    timer.start();
    // Nothing at the press itself.
    QVERIFY(_node->moves.isEmpty());
    // Three moves show that the timer repeats rather than firing once.
    QTRY_VERIFY(_node->moves.size() >= 3);
    timer.stop();
    QCOMPARE(refused.count(), 0);
    // The stop is recorded like any other move and must be the last one. Taking it off leaves only
    // the repeats for the loop below.
    const QPair<int, int> stopMove = _node->moves.takeLast();
    QCOMPARE(stopMove, qMakePair(0, 0));
    for (const auto &move : qAsConst(_node->moves))
        QCOMPARE(move, qMakePair(768, 0x10000));
    const int sent = _node->moves.size();
    QTest::qWait(100);
    QCOMPARE(_node->moves.size(), sent);

    QStringList expected{QStringLiteral("DEBUG Button timer started.")};
    // One success line for each repeat: with 3 moves sent, the whole log has 1 + 3 + 2 = 6 lines.
    for (int k = 0; k < sent; ++k)
        expected << moveSucceeded;
    expected << QStringLiteral("DEBUG Button timer stopped.") << stopSucceeded;
    QCOMPARE(log.messages(), expected);
}

void tst_HandModeTimer::refusedMoveIsLoggedOncePerPress()
{
    testsupport::CaseDir dir;
    OperatorLog log(dir.path());
    _node->answer = false;
    HandModeTimer timer(*_node, QStringLiteral("BG"), QStringLiteral("FORWARD"), 768, 0x10000);
    // The screen tells the operator each signal.
    QSignalSpy refused(&timer, &HandModeTimer::moveRefused);
    for (int press = 0; press < 2; ++press) {
        // Without this the moves of the first press would already satisfy the wait for three in
        // the second.
        _node->moves.clear();
        timer.start();
        QTRY_VERIFY(_node->moves.size() >= 3);
        // At least three moves were refused by now, yet the signal count grows by one per press:
        // 1, then 2.
        QCOMPARE(refused.count(), press + 1);
        timer.stop();
    }
    // Four lines per press however many moves were refused. The second press logs its failure
    // anew, so a start has to clear what the first press remembered.
    const QStringList expected{QStringLiteral("DEBUG Button timer started."), moveFailed,
                               QStringLiteral("DEBUG Button timer stopped."), stopFailed};
    QCOMPARE(log.messages(), expected + expected);
}

void tst_HandModeTimer::stopWithoutStartStillStops()
{
    testsupport::CaseDir dir;
    OperatorLog log(dir.path());
    HandModeTimer timer(*_node, QStringLiteral("BG"), QStringLiteral("FORWARD"), 768, 0x10000);
    // The stop is sent although nothing was started; only the log line differs from that of a
    // normal stop.
    timer.stop();
    QCOMPARE(_node->moves, (QVector<QPair<int, int>>{{0, 0}}));
    timer.start();
    timer.start();
    timer.stop();
    QCOMPARE(log.messages(), QStringList({QStringLiteral("DEBUG Button timer already stopped before."), stopSucceeded,
                                          QStringLiteral("DEBUG Button timer started."),
                                          QStringLiteral("DEBUG Button timer already started before."),
                                          QStringLiteral("DEBUG Button timer stopped."), stopSucceeded}));
}

void tst_HandModeTimer::timerGoneWhileHeldStops()
{
    {
        // Destroying a timer that never ran must send nothing, or leaving a page would stop an
        // axis moved from elsewhere.
        HandModeTimer idle(*_node, QStringLiteral("CB"), QStringLiteral("UP"), 3, 0x10000);
    }
    QVERIFY(_node->moves.isEmpty());
    {
        HandModeTimer held(*_node, QStringLiteral("CB"), QStringLiteral("UP"), 3, 0x10000);
        // No event loop runs before the scope ends, so no repeat is sent and the stop is the one
        // move recorded.
        held.start();
    }
    // The page went while the button was held: the axis must not go on.
    QCOMPARE(_node->moves, (QVector<QPair<int, int>>{{0, 0}}));
}

QTEST_GUILESS_MAIN(tst_HandModeTimer)
#include "tst_handmodetimer.moc"
