/*
 * Tests the function counter, the function timer and the loop detector, whose shared instances
 * keep their state for the whole run, so the tests rely on names that no other test here uses. The
 * binary has two roles, chosen in main: with LOOP_CHILD as its first argument it just recurses
 * under a guard, otherwise it runs the tests. loopEndsTheProcess starts the binary in the first
 * role, because a detected loop ends the process it happens in.
 */
#include "core/functioncounter.h"
#include "core/functionloopdetector.h"
#include "core/functiontimer.h"

#include <QtTest>

namespace {

const char LOOP_CHILD[] = "--loop-child";

// The guard lives on during the inner call, so the second level opens the same name and number
// while the first is still open. That is the loop the child process has to end on.
void recurse(int levels)
{
    FunctionLoopDetector guard("recurse", 7, false, false, false);
    if (levels > 0)
        recurse(levels - 1);
}

class Emitter : public QObject
{
    Q_OBJECT
signals:
    void fired();
};

class Receiver : public QObject
{
    Q_OBJECT
public:
    bool innerSawOuter = false;
    int depthInSlot = -1;

public slots:
    void onFired()
    {
        // sender() and senderSignalIndex() are valid only while a signal is running the slot, so
        // they are read here and handed on.
        FunctionLoopDetector guard("Receiver::onFired", 42, false, false, true, sender(), senderSignalIndex());
        // The slot's own entry was opened by the signal one level deeper.
        innerSawOuter = FnLoopTracker::instance().activeFnsContains(QStringLiteral("Receiver::onFired [42]"), 3)
                     && FnLoopTracker::instance().activeFnsContains(QStringLiteral("Emitter::fired()"), 2)
                     && !FnLoopTracker::instance().activeFnsContains(QStringLiteral("Emitter::fired()"), 1);
    }
};

} // namespace

class tst_DebugInstrumentation : public QObject
{
    Q_OBJECT

private slots:
    void counter();
    void timer();
    void signalChainOpensAndCloses();
    void printedTrace();
    void loopEndsTheProcess();
};

void tst_DebugInstrumentation::counter()
{
    FunctionCounter &counter = FunctionCounter::instance();
    QCOMPARE(counter.count("never"), 0ULL);
    QCOMPARE(counter.add("Fn"), 1ULL);
    QCOMPARE(counter.add(QStringLiteral("Fn")), 2ULL);
    QCOMPARE(counter.count(QStringLiteral("Fn")), 2ULL);
}

void tst_DebugInstrumentation::timer()
{
    FunctionTimer &timer = FunctionTimer::instance();
    timer.stop("not started"); // ignored
    QCOMPARE(timer.counter(QStringLiteral("not started")).calls, 0ULL);
    {
        const ScopeTimer scope("scope");
        QTest::qWait(20);
    }
    {
        const ScopeTimer scope(QStringLiteral("scope"));
    }
    const FunctionTimer::Counter counted = timer.counter(QStringLiteral("scope"));
    QCOMPARE(counted.calls, 2ULL);
    QVERIFY(counted.totalMsecs >= 15);
}

void tst_DebugInstrumentation::signalChainOpensAndCloses()
{
    Emitter emitter;
    Receiver receiver;
    // Both objects live in this thread, so the connection is direct and the slot runs inside
    // fired(), while outer is still open.
    connect(&emitter, &Emitter::fired, &receiver, &Receiver::onFired);
    {
        FunctionLoopDetector outer("outer", 1, false, false, false);
        emitter.fired();
        // A second emission is no loop: the first chain was closed.
        emitter.fired();
    }
    QVERIFY(receiver.innerSawOuter);
    QCOMPARE(FunctionCounter::instance().count(QStringLiteral("Emitter::fired()")), 2ULL);
    QVERIFY(!FnLoopTracker::instance().activeFnsContains(QStringLiteral("outer [1]"), 1000));
    QVERIFY(!FnLoopTracker::instance().activeFnsContains(QStringLiteral("Emitter::fired()"), 1000));
}

void tst_DebugInstrumentation::printedTrace()
{
    // The expected messages are registered before the guards print them. The last one comes when a
    // is destroyed at the end of the function, still before QTest looks for messages that failed
    // to arrive.
    QTest::ignoreMessage(QtDebugMsg, "[ENTER] a [1]");
    QTest::ignoreMessage(QtDebugMsg, "  [ENTER] b [2] 1");
    QTest::ignoreMessage(QtDebugMsg, "  [LEAVE] b [2]");
    QTest::ignoreMessage(QtDebugMsg, "[LEAVE] a [1]");
    FunctionLoopDetector a("a", 1, true, true, false);
    {
        FunctionLoopDetector b("b", 2, true, true, true);
    }
}

void tst_DebugInstrumentation::loopEndsTheProcess()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(LOOP_CHILD)});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    const QString output = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(output.contains(QStringLiteral("Call loop detected for: recurse [7]")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("\n \x1b[1mrecurse [7]\x1b[0m")), qPrintable(output));
}

int main(int argc, char *argv[])
{
    // Checked before QTest sees the arguments, as it would reject the unknown option. Exit code 0
    // from here means that no loop was reported.
    if (argc > 1 && qstrcmp(argv[1], LOOP_CHILD) == 0) {
        recurse(3);
        return 0;
    }
    QCoreApplication app(argc, argv);
    tst_DebugInstrumentation test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_debuginstrumentation.moc"
