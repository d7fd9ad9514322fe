/*
 * Runs the diagnostic poller against a node that counts its reads, and watches the poller's three
 * signals with spies. Module information is expected once for each start, state and increments
 * repeatedly while the event loop runs, and no further state reads after the stop. A plain base
 * node serves as the opposite case, where the poller must stay silent.
 */
#include "diagnose/diagnosticinfo.h"
#include "diagnose/diagnosticstate.h"
#include "machine/diagnosticprocess.h"
#include "machine/machinenodebase.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <memory>

namespace {

// A controller that delivers its diagnostic data and counts the reads.
class DiagnosticMachine : public machine::MachineNodeBase
{
public:
    bool getDiagnosticState(diagnose::DiagnosticState &state) override
    {
        ++stateReads;
        std::vector<bool> values(100, false);
        // The one true value among the hundred; the test finds it again as KEYSWITCH_MACHINE_ON,
        // which ties index 41 to that signal.
        values[41] = true;
        state.set(values);
        return true;
    }
    bool getDiagnosticInfo(diagnose::DiagnosticInfo &info) override
    {
        ++infoReads;
        std::vector<int> values(50, 0);
        // The first value comes back as the FW entry of the CP module, so the test also checks how
        // the list is laid out.
        values[0] = 40312;
        info.set(values);
        return true;
    }
    bool getElementIncrements(std::vector<int> &increments) override
    {
        // Thirty-two equal values, compared as a whole with what the signal carries.
        increments.assign(32, 5);
        return true;
    }

    int stateReads = 0;
    int infoReads = 0;
};

} // namespace

class tst_DiagnosticProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void pollsFromStartToStop();
    void nodeWithoutDiagnosticsGivesNothing();
};

void tst_DiagnosticProcess::pollsFromStartToStop()
{
    DiagnosticMachine node;
    DiagnosticMachine *machine = &node;

    diagnose::DiagnosticProcess poller(node);
    QSignalSpy info(&poller, &diagnose::DiagnosticProcess::signal_DiagnosticInfo_Updated);
    QSignalSpy state(&poller, &diagnose::DiagnosticProcess::signal_DiagnosticState_Updated);
    QSignalSpy increments(&poller, &diagnose::DiagnosticProcess::signal_DiagnosticIncs_Updated);
    QCOMPARE(machine->stateReads, 0);

    poller.start();
    // The module information once, at the start.
    QCOMPARE(info.count(), 1);
    QCOMPARE(info.at(0).at(0).value<diagnose::DiagnosticInfo>().getInfo(diagnose::DiagnosticInfo::CP,
                                                                      diagnose::DiagnosticInfo::FW),
             40312);
    // Two signals are asked for because one could come from the start alone. The macro keeps the
    // event loop running while it waits, which the polling needs.
    QTRY_VERIFY(state.count() >= 2);
    QVERIFY(state.at(0).at(0).value<diagnose::DiagnosticState>()
                    .getSignal(diagnose::DiagnosticSignal::KEYSWITCH_MACHINE_ON)
                    .getValue());
    QCOMPARE(increments.at(0).at(0).value<std::vector<int>>(), std::vector<int>(32, 5));
    // A start without a stop in between reads the module information again, hence the second
    // signal.
    poller.start();
    QCOMPARE(info.count(), 2);

    poller.stop();
    // The count is taken after the stop, so a single late read during the wait would break the
    // comparison.
    const int reads = machine->stateReads;
    QTest::qWait(100);
    QCOMPARE(machine->stateReads, reads);
    QCOMPARE(machine->infoReads, 2);
}

void tst_DiagnosticProcess::nodeWithoutDiagnosticsGivesNothing()
{
    machine::MachineNodeBase node;
    diagnose::DiagnosticProcess poller(node);
    QSignalSpy info(&poller, &diagnose::DiagnosticProcess::signal_DiagnosticInfo_Updated);
    QSignalSpy state(&poller, &diagnose::DiagnosticProcess::signal_DiagnosticState_Updated);
    QSignalSpy increments(&poller, &diagnose::DiagnosticProcess::signal_DiagnosticIncs_Updated);
    diagnose::DiagnosticInfo read;
    QVERIFY(!poller.getDiagnosticInfo(read));
    poller.start();
    QTest::qWait(150);
    // Counts cannot be negative, so a sum of 0 means that none of the three signals came.
    QCOMPARE(info.count() + state.count() + increments.count(), 0);
}

QTEST_GUILESS_MAIN(tst_DiagnosticProcess)
#include "tst_diagnosticprocess.moc"
