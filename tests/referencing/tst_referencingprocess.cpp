/*
 * Checks how the process turns the done bits the controller reports into a state, a step and a
 * text, with a scripted node in the controller's place. All cases but the last call timerSlot()
 * themselves, so one call is one poll; the last one lets the poll run by its own timer. listen()
 * writes the signals into _lines as they arrive, and the cases compare the joined text, so a
 * missing signal, an extra one or a changed order fails alike.
 */
#include "referencing/referencingprocess.h"

#include "testsupport/referencingnode.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <optional>
#include <vector>

using referencing::ReferencingProcess;
using referencing::RefState::REFSTATE;
using referencing::RefState::REFSTEP;

namespace {

using Answers = std::vector<std::optional<int>>;
constexpr std::nullopt_t failed = std::nullopt;

} // namespace

Q_DECLARE_METATYPE(std::vector<std::optional<int>>)

class tst_ReferencingProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void ticksFollowTheDoneBits_data();
    void ticksFollowTheDoneBits();
    void restartSignalsTheStepAgain();
    void commandsStopThePollUntilTheyAreTaken_data();
    void commandsStopThePollUntilTheyAreTaken();
    void pollRunsOnItsOwnUntilStopped();

private:
    // Every signal of the process in order: "done 0x7", "state 6", "step 7".
    QStringList _lines;
    // Call it once per process: a second call would connect again and write each signal twice.
    void listen(ReferencingProcess &process);
};

void tst_ReferencingProcess::listen(ReferencingProcess &process)
{
    _lines.clear();
    connect(&process, &ReferencingProcess::doneChanged, this,
            [this](int done) { _lines << QStringLiteral("done 0x%1").arg(done, 0, 16); });
    connect(&process, &ReferencingProcess::stateChanged, this,
            [this](REFSTATE state) { _lines << QStringLiteral("state %1").arg(int(state)); });
    connect(&process, &ReferencingProcess::stepChanged, this,
            [this](REFSTEP step) { _lines << QStringLiteral("step %1").arg(int(step)); });
}

// The texts list done, state and step in the order they are signalled and leave out what did not
// change. The done bits start at 0, so an answer of 0x00 gives "state 3, step 2" without a done
// entry.
void tst_ReferencingProcess::ticksFollowTheDoneBits_data()
{
    QTest::addColumn<bool>("conical");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QString>("signalled");
    QTest::addColumn<QString>("description");

    // 0x20 marks the open bending beam. Without the 0x01 of the clamping beam it has to be closed
    // first; with it, as in 0x21 below, referencing goes on, with step 4 instead of the step 3 of
    // a closed beam.
    QTest::addRow("bending beam open first") << false << Answers{0x20} << "done 0x20, state 2, step 5"
                                             << "Close bending beam";
    QTest::addRow("nothing referenced") << false << Answers{0x00} << "state 3, step 2" << "Reference clamping beam";
    QTest::addRow("bending beam open") << false << Answers{0x21} << "done 0x21, state 4, step 4"
                                       << "Reference bending beam";
    QTest::addRow("bending beam closed") << false << Answers{0x01} << "done 0x1, state 4, step 3"
                                         << "Reference bending beam";
    QTest::addRow("back gauge next") << false << Answers{0x03} << "done 0x3, state 5, step 6"
                                     << "Start backgauge referencing";
    QTest::addRow("finished") << false << Answers{0x07} << "done 0x7, state 6, step 7" << "Referencing done";
    // With the conical flag 0x08 is needed as well as 0x04: 0x07 still asks for the back gauge,
    // 0x0F is finished.
    QTest::addRow("conical needs the second bit") << true << Answers{0x07} << "done 0x7, state 5, step 6"
                                                  << "Start backgauge referencing";
    QTest::addRow("conical finished") << true << Answers{0x0F} << "done 0xf, state 6, step 7" << "Referencing done";
    // Only the low byte counts: 0x107 & 0xFF is 0x07. The 0x7F00 of the next row leaves 0, the
    // starting value, so no done entry appears there.
    QTest::addRow("bits above the byte dropped") << false << Answers{0x107} << "done 0x7, state 6, step 7"
                                                 << "Referencing done";
    QTest::addRow("high word alone") << false << Answers{0x7F00} << "state 3, step 2" << "Reference clamping beam";
    QTest::addRow("spare bits decide nothing") << false << Answers{0xD0} << "done 0xd0, state 3, step 2"
                                               << "Reference clamping beam";
    QTest::addRow("unchanged bits signal once") << false << Answers{0x07, 0x07, 0x07} << "done 0x7, state 6, step 7"
                                                << "Referencing done";
    // A failed query also sets the done bits to 0. Here they are 0 already, so only the next row
    // shows "done 0x0".
    QTest::addRow("failed query is an error")
            << false << Answers{failed} << "state 1, step 1"
            << "Error ocurred in referencing! RefStateFinish was reached before all elements were referenced";
    QTest::addRow("error is not sticky")
            << false << Answers{0x07, failed, 0x07}
            << "done 0x7, state 6, step 7, done 0x0, state 1, step 1, done 0x7, state 6, step 7" << "Referencing done";
    // The low byte of -1 is 0xff. It contains 0x20 too, but the finished bits win over the open
    // bending beam.
    QTest::addRow("negative word") << false << Answers{-1} << "done 0xff, state 6, step 7" << "Referencing done";
}

void tst_ReferencingProcess::ticksFollowTheDoneBits()
{
    QFETCH(bool, conical);
    QFETCH(Answers, answers);
    QFETCH(QString, signalled);
    QFETCH(QString, description);

    testsupport::ReferencingNode node;
    node.script(answers);
    ReferencingProcess process(node);
    process.setConical(conical);
    listen(process);
    // The process is never started here, so no poll of its own can take an answer out of the
    // script.
    for (std::size_t tick = 0; tick < answers.size(); ++tick)
        process.timerSlot();

    QCOMPARE(_lines.join(QStringLiteral(", ")), signalled);
    QCOMPARE(process.getDescriptionShort(), description);
    QVERIFY(node.calls.isEmpty());
}

// A page shown again shows its step button again, although the controller
// reports what it reported before.
void tst_ReferencingProcess::restartSignalsTheStepAgain()
{
    testsupport::ReferencingNode node;
    node.answer(0x07);
    ReferencingProcess process(node);
    process.start();
    process.timerSlot();
    process.stop();
    QVERIFY(!process.isRunning());
    // Listening starts after the first run, so _lines holds only what the restart brings. The done
    // bits are still 0x07 and are not signalled again; state and step are.
    listen(process);
    process.start();
    QVERIFY(process.isRunning());
    process.timerSlot();
    QCOMPARE(_lines.join(QStringLiteral(", ")), QStringLiteral("state 6, step 7"));

    // The conical flag changes the next evaluation only.
    process.setConical(true);
    QCOMPARE(process.step(), REFSTEP::Done);
    process.timerSlot();
    QCOMPARE(process.step(), REFSTEP::StartBg);
}

void tst_ReferencingProcess::commandsStopThePollUntilTheyAreTaken_data()
{
    // An index into the operations array of the test below, so the rows and the array have to keep
    // the same order.
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("move");
    QTest::addRow("start clamping beam") << 0 << "0x3 0x100000";
    QTest::addRow("start bending beam") << 1 << "0x30 0x100000";
    QTest::addRow("start back gauge") << 2 << "0x300 0x100000";
    QTest::addRow("reset clamping beam") << 3 << "0x3 0x200000";
    QTest::addRow("reset bending beam") << 4 << "0x30 0x200000";
    QTest::addRow("reset back gauge") << 5 << "0x300 0x200000";
}

void tst_ReferencingProcess::commandsStopThePollUntilTheyAreTaken()
{
    QFETCH(int, operation);
    QFETCH(QString, move);
    using Operation = void (ReferencingProcess::*)();
    const Operation operations[] = {&ReferencingProcess::startReferencingCB, &ReferencingProcess::startReferencingBB,
                                    &ReferencingProcess::startReferencingBG, &ReferencingProcess::resetCB,
                                    &ReferencingProcess::resetBB,            &ReferencingProcess::resetBG};

    // Each round has its own node and process, brought to 0x07 first. A command that is taken
    // leaves the poll running and signals nothing. A refused one leaves it stopped and signals the
    // same error as a failed query, with the done bits back at 0.
    for (bool refused : {false, true}) {
        testsupport::ReferencingNode node;
        node.answer(0x07);
        node.refuseMoves = refused;
        ReferencingProcess process(node);
        process.start();
        process.timerSlot();
        listen(process);
        (process.*operations[operation])();
        QCOMPARE(node.moves(), QStringList{move});
        QCOMPARE(process.isRunning(), !refused);
        QCOMPARE(_lines.join(QStringLiteral(", ")),
                 refused ? QStringLiteral("done 0x0, state 1, step 1") : QString());
    }
}

void tst_ReferencingProcess::pollRunsOnItsOwnUntilStopped()
{
    testsupport::ReferencingNode node;
    node.script({0x20, 0x00});
    ReferencingProcess process(node);
    listen(process);
    process.start();
    QTRY_COMPARE(process.step(), REFSTEP::ReferenceCb);
    process.stop();
    const int queries = node.queries;
    QCoreApplication::processEvents();
    // The wait runs the event loop for 60 ms, so a timer that outlived stop() could fire and raise
    // the query count.
    QTest::qWait(2 * 30);
    QCOMPARE(node.queries, queries);
    QCOMPARE(_lines.join(QStringLiteral(", ")), QStringLiteral("done 0x20, state 2, step 5, done 0x0, state 3, step 2"));
}

// The process needs an event loop for its timer but no widgets, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_ReferencingProcess)
#include "tst_referencingprocess.moc"
