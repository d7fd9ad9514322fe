/*
 * Checks that a change signal fires once for each real change of a step and piece pair, and
 * carries both values even when one alone was set.
 */
#include "animation/progressstate.h"

#include <QSignalSpy>
#include <QtTest>

class tst_ProgressState : public QObject
{
    Q_OBJECT

private slots:
    void signalsOnlyChanges();
};

void tst_ProgressState::signalsOnlyChanges()
{
    ProgressState state;
    QCOMPARE(state.stepIndex(), -1);
    QCOMPARE(state.pieceIndex(), -1);
    state.setState(1, 0);
    // The spy starts after the first setState, which therefore isn't counted. The four signals are
    // (3, 2), (3, 5), (4, 5) and (4, 1).
    QSignalSpy changed(&state, &ProgressState::stateChanged);
    QVERIFY(state.setState(3, 2));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last(), QVariantList({3, 2}));
    QVERIFY(!state.setState(3, 2));
    QVERIFY(!state.setStepIndex(3));
    QCOMPARE(changed.count(), 1);
    state.setState(3, 5);
    QCOMPARE(changed.last(), QVariantList({3, 5}));
    state.setStepIndex(4);
    QCOMPARE(changed.last(), QVariantList({4, 5}));
    state.setPieceIndex(1);
    QCOMPARE(changed.last(), QVariantList({4, 1}));
    QCOMPARE(changed.count(), 4);
}

QTEST_GUILESS_MAIN(tst_ProgressState)
#include "tst_progressstate.moc"
