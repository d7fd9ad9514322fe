/*
 * Checks how plain vectors are turned into diagnostic data. DiagnosticState has 100 signals and
 * overwrites as many as it is given values for, whereas DiagnosticInfo takes 50 integers or
 * nothing and gathers entries over repeated calls. ErrorState is checked with -1 as an error and 0
 * as none. Each test builds its own objects, so no state passes between them.
 */
#include "diagnose/diagnosticinfo.h"
#include "diagnose/diagnosticstate.h"
#include "diagnose/errorstate.h"

#include <QtTest>

using diagnose::DiagnosticInfo;
using diagnose::DiagnosticSignal;
using diagnose::DiagnosticState;

class tst_DiagnosticData : public QObject
{
    Q_OBJECT

private slots:
    void signalsTakeTheirPlaceInTheVector();
    void shortVectorsKeepTheRest();
    void unknownSignalsAreEmpty_data();
    void unknownSignalsAreEmpty();
    void infoDecodesTheModules_data();
    void infoDecodesTheModules();
    void shortInfoVectorsAddNothing();
    void repeatedInfoKeepsTheFirstValue();
    void errorState();
};

void tst_DiagnosticData::signalsTakeTheirPlaceInTheVector()
{
    DiagnosticState state;
    QCOMPARE(state.getNrOfSignals(), 100);
    // Only three scattered elements are set, so a lookup that is off by one place reads false.
    std::vector<bool> values(100, false);
    values[41] = true;
    values[0] = true;
    values[60] = true;
    state.set(values);
    const DiagnosticSignal keySwitch = state.getSignal(DiagnosticSignal::KEYSWITCH_MACHINE_ON);
    QVERIFY(keySwitch.getValue());
    QCOMPARE(keySwitch.getLabel(), QStringLiteral("Schlüsselschalter Maschine ein"));
    QCOMPARE(keySwitch.getGroup(), DiagnosticSignal::KEY_SWITCHES);
    QVERIFY(state.getSignal(DiagnosticSignal::FOOTSWITCH1_CB_DOWN_NC).getValue());
    QVERIFY(!state.getSignal(DiagnosticSignal::FOOTSWITCH1_CB_DOWN_NO).getValue());
    QCOMPARE(state.getSignal(DiagnosticSignal::BUTTON_BG_BACKWARD).getLabel(), QStringLiteral("Taste TA zurück"));
    QCOMPARE(state.getSignal(DiagnosticSignal::STO_BB_CHANNEL_B).getGroup(), DiagnosticSignal::SAFETY_CHANNELS);
}

// Ten values replace the first ten only; signals whose place lies further back keep the true from
// the call before.
void tst_DiagnosticData::shortVectorsKeepTheRest()
{
    DiagnosticState state;
    state.set(std::vector<bool>(100, true));
    std::vector<bool> shorter(10, false);
    state.set(shorter);
    QVERIFY(!state.getSignal(DiagnosticSignal::FOOTSWITCH2_BB_UP_NO).getValue());
    QVERIFY(state.getSignal(DiagnosticSignal::FOOTSWITCH2_CB_UP_NC).getValue());
    QVERIFY(state.getSignal(DiagnosticSignal::KEYSWITCH_MACHINE_ON).getValue());
}

void tst_DiagnosticData::unknownSignalsAreEmpty_data()
{
    QTest::addColumn<int>("index");
    // Element 0 of the vector exists and is true, yet 0 as an index names no signal. The same goes
    // for 43, a gap within the 100.
    QTest::addRow("zero") << 0;
    QTest::addRow("43") << 43;
    QTest::addRow("negative") << -1;
}

void tst_DiagnosticData::unknownSignalsAreEmpty()
{
    QFETCH(int, index);
    DiagnosticState state;
    // All elements are true, so a false below comes from the lookup and not from the data.
    state.set(std::vector<bool>(100, true));
    const DiagnosticSignal signal = state.getSignal(static_cast<DiagnosticSignal::DIAGNOSTIC_SIGNAL_IDX>(index));
    QVERIFY(!signal.getValue());
    QVERIFY(signal.getLabel().isEmpty());
}

// The answer is -1 for a pair of module and type that does not exist, as the modules do not share
// the same types: CP has its firmware at position 0 and its serial at 1 but no FPGA, and SNC has a
// serial but no firmware.
void tst_DiagnosticData::infoDecodesTheModules_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("expected");
    // Every element holds 1000 + its position.
    QTest::addRow("CP firmware") << 0 << 0 << 1000;
    QTest::addRow("CP serial") << 0 << 3 << 1001;
    QTest::addRow("CP has no FPGA") << 0 << 1 << -1;
    QTest::addRow("DI hardware") << 1 << 2 << 1003;
    QTest::addRow("NC serial") << 2 << 3 << 1007;
    QTest::addRow("DC1 firmware") << 3 << 0 << 1008;
    QTest::addRow("DC2 serial") << 4 << 3 << 1013;
    QTest::addRow("SCP FPGA") << 5 << 1 << 1014;
    QTest::addRow("SCP error code") << 5 << 4 << 1022;
    QTest::addRow("SCP reason 1") << 5 << 6 << 1024;
    QTest::addRow("SDI1 serial") << 6 << 3 << 1016;
    QTest::addRow("SNC serial") << 10 << 3 << 1020;
    QTest::addRow("SNC firmware") << 10 << 0 << -1;
}

void tst_DiagnosticData::infoDecodesTheModules()
{
    QFETCH(int, module);
    QFETCH(int, type);
    QFETCH(int, expected);
    std::vector<int> values(50);
    for (int k = 0; k < 50; ++k)
        values[static_cast<std::size_t>(k)] = 1000 + k;
    DiagnosticInfo info;
    info.set(values);
    QCOMPARE(info.getInfo(static_cast<DiagnosticInfo::DIAGNOSTIC_INFO_IDX>(module),
                          static_cast<DiagnosticInfo::DIAGNOSTIC_INFO_TYPE>(type)),
             expected);
}

void tst_DiagnosticData::shortInfoVectorsAddNothing()
{
    DiagnosticInfo info;
    QCOMPARE(info.getNrOfInfos(), 50);
    // One element short of 50, the vector is dropped as a whole, where DiagnosticState would take
    // the part it gets.
    info.set(std::vector<int>(49, 17));
    QCOMPARE(info.getInfo(DiagnosticInfo::SCP, DiagnosticInfo::ERRORCODE), -1);
    std::vector<int> values(50, 0);
    // Position 22 is the SCP error code, as in the row expecting 1022 above.
    values[22] = 17;
    info.set(values);
    QCOMPARE(info.getInfo(DiagnosticInfo::SCP, DiagnosticInfo::ERRORCODE), 17);
    // One accepted vector yields 24 entries over the modules. Entries from the rejected vector
    // would raise the sum.
    int pairs = 0;
    for (int module = DiagnosticInfo::CP; module <= DiagnosticInfo::SNC; ++module)
        pairs += info.getInfo(static_cast<DiagnosticInfo::DIAGNOSTIC_INFO_IDX>(module)).size();
    QCOMPARE(pairs, 24);
}

// Each set adds entries without replacing the old ones: CP gets two per call, firmware and serial,
// so four after two calls. The lookup by type returns the oldest value.
void tst_DiagnosticData::repeatedInfoKeepsTheFirstValue()
{
    DiagnosticInfo info;
    info.set(std::vector<int>(50, 1));
    info.set(std::vector<int>(50, 2));
    QCOMPARE(info.getInfo(DiagnosticInfo::CP, DiagnosticInfo::FW), 1);
    // The list gives the latest first.
    const QList<DiagnosticInfo::Entry> entries = info.getInfo(DiagnosticInfo::CP);
    QCOMPARE(entries.size(), 4);
    QCOMPARE(entries.first().second, 2);
    QCOMPARE(entries.last().second, 1);
}

void tst_DiagnosticData::errorState()
{
    diagnose::ErrorState state;
    QVERIFY(!state.hasError());
    // A negative number is an error too.
    state.set(-1);
    QVERIFY(state.hasError());
    state.set(0);
    QVERIFY(!state.hasError());
}

QTEST_GUILESS_MAIN(tst_DiagnosticData)
#include "tst_diagnosticdata.moc"
