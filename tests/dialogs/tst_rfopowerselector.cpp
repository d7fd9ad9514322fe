/*
 * Drives RfoPowerSelector by simulated clicks and by its setters, then compares the value a getter
 * returns with the enabled state and colour of the matching button. Helpers address buttons by
 * object name, so one data table can serve different buttons. Stamping, teach-in and back gauge
 * under table are coupled, and the tests pin which button gets disabled, which value is cleared
 * and what comes back when the cause goes away. Flags given to the constructor add locks that
 * these couplings must not undo.
 */
#include "dialogs/rfopowerselector.h"

#include "stepoptionlook.h"
#include "testsupport/testenvironment.h"
#include "widgets/style.h"

#include <QToolButton>
#include <QtTest>

#include <functional>

namespace {

// The name must match the button's object name exactly; findChild returns null otherwise.
QToolButton *button(const RfoPowerSelector &selector, const QString &name)
{
    return selector.findChild<QToolButton *>(name);
}

// Sends mouse events to the button, which a disabled widget discards, so a tap on a locked button
// does nothing. The lock tests depend on this: they tap and expect the value to stay.
void tap(const RfoPowerSelector &selector, const QString &name, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(button(selector, name), Qt::LeftButton);
}

// Brings enum and bool getters to one int, so that a single data column can hold the expected
// value. A name outside the table yields an empty std::function, and calling that throws
// std::bad_function_call, so a new button needs its entry here first.
int valueOf(RfoPowerSelector &selector, const QString &name)
{
    // The lambdas capture selector by reference and run before this function returns, so the
    // reference stays valid.
    const QHash<QString, std::function<int()>> getters = {
        {QStringLiteral("BTN_Rfo"), [&] { return asInt(selector.getInstruction()); }},
        {QStringLiteral("BTN_PowerMode"), [&] { return asInt(selector.getPowerModeState()); }},
        {QStringLiteral("BTN_Swap"), [&] { return int(selector.getSwapState()); }},
        {QStringLiteral("BTN_Stamp"), [&] { return asInt(selector.getStampState()); }},
        {QStringLiteral("BTN_TeachIn"), [&] { return int(selector.getTeachState()); }},
        {QStringLiteral("BTN_BgUnderTable"), [&] { return asInt(selector.getBackgaugeUnderTable()); }},
    };
    return getters.value(name)();
}

} // namespace

class tst_RfoPowerSelector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tapsCycleValuesAndLooks_data();
    void tapsCycleValuesAndLooks();
    void stampingClearsAndLocksBackgaugeUnderTable();
    void fillingInEditorOrderKeepsNoDisabledValue();
    void shearLooksOffAndLocksLikeStamping();
    void teachInAndStampingExcludeEachOther();
    void optionFlagsLockButtons_data();
    void optionFlagsLockButtons();
};

void tst_RfoPowerSelector::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_RfoPowerSelector::tapsCycleValuesAndLooks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("taps");
    QTest::addColumn<int>("value");
    const QString rfo = QStringLiteral("BTN_Rfo");
    // Four taps bring the instruction back to 0, so it cycles through the values 0 to 3; stamping
    // is back after three taps and the other buttons after two.
    QTest::addRow("instruction turn") << rfo << 1 << 1;
    QTest::addRow("instruction flip") << rfo << 3 << 3;
    QTest::addRow("instruction back to none") << rfo << 4 << 0;
    QTest::addRow("power mode on") << QStringLiteral("BTN_PowerMode") << 1 << 1;
    QTest::addRow("power mode off again") << QStringLiteral("BTN_PowerMode") << 2 << 0;
    QTest::addRow("swap on") << QStringLiteral("BTN_Swap") << 1 << 1;
    QTest::addRow("swap off again") << QStringLiteral("BTN_Swap") << 2 << 0;
    QTest::addRow("stamping automatic") << QStringLiteral("BTN_Stamp") << 1 << 1;
    QTest::addRow("stamping manual") << QStringLiteral("BTN_Stamp") << 2 << 2;
    QTest::addRow("stamping none again") << QStringLiteral("BTN_Stamp") << 3 << 0;
    QTest::addRow("teach-in on") << QStringLiteral("BTN_TeachIn") << 1 << 1;
    QTest::addRow("teach-in off again") << QStringLiteral("BTN_TeachIn") << 2 << 0;
    QTest::addRow("back gauge under table on") << QStringLiteral("BTN_BgUnderTable") << 1 << 1;
    QTest::addRow("back gauge under table off again") << QStringLiteral("BTN_BgUnderTable") << 2 << 0;
}

void tst_RfoPowerSelector::tapsCycleValuesAndLooks()
{
    QFETCH(QString, name);
    QFETCH(int, taps);
    QFETCH(int, value);
    RfoPowerSelector selector(0);
    selector.show();
    // The button must start with the grey off look, otherwise the colour check after the taps
    // would say nothing about them.
    QCOMPARE(lookOf(button(selector, name)), Style::GREY_3);
    tap(selector, name, taps);
    QCOMPARE(valueOf(selector, name), value);
    // Green stands for a non-zero value, whichever it is: manual stamping, value 2, looks the same
    // as automatic, value 1. After a full cycle, such as four taps on BTN_Rfo, the button must be
    // grey again.
    QCOMPARE(lookOf(button(selector, name)), value != 0 ? Style::GREEN : Style::GREY_3);
}

void tst_RfoPowerSelector::stampingClearsAndLocksBackgaugeUnderTable()
{
    RfoPowerSelector selector(0);
    selector.show();
    QToolButton *underTable = button(selector, QStringLiteral("BTN_BgUnderTable"));
    tap(selector, QStringLiteral("BTN_BgUnderTable"));
    QCOMPARE(selector.getBackgaugeUnderTable(), BackgaugeUnderTable::ON);

    tap(selector, QStringLiteral("BTN_Stamp"));
    QCOMPARE(selector.getStampState(), Stamping::AUTOMATIC);
    QVERIFY(!underTable->isEnabled());
    // Blue marks a disabled button, as distinct from grey for one that is enabled but off.
    QCOMPARE(lookOf(underTable), Style::BLUE_3);
    // The option stamping disables is not kept behind the operator's back.
    QCOMPARE(selector.getBackgaugeUnderTable(), BackgaugeUnderTable::OFF);
    tap(selector, QStringLiteral("BTN_BgUnderTable"));
    QCOMPARE(selector.getBackgaugeUnderTable(), BackgaugeUnderTable::OFF);

    // Two more taps take stamping from AUTOMATIC through MANUAL to NO. The back gauge button is
    // enabled again, but the value cleared earlier does not return; the operator has to set it
    // anew.
    tap(selector, QStringLiteral("BTN_Stamp"), 2);
    QCOMPARE(selector.getStampState(), Stamping::NO);
    QVERIFY(underTable->isEnabled());
    QCOMPARE(selector.getBackgaugeUnderTable(), BackgaugeUnderTable::OFF);
    QCOMPARE(lookOf(underTable), Style::GREY_3);
}

void tst_RfoPowerSelector::fillingInEditorOrderKeepsNoDisabledValue()
{
    RfoPowerSelector selector(0);
    // Stamping is set first, so the ON that follows meets a button already disabled and must be
    // dropped. The selector is not shown in this test: the setters alone have to keep value,
    // enabled state and look in step.
    selector.setStampState(Stamping::AUTOMATIC);
    selector.setBackgaugeUnderTable(BackgaugeUnderTable::ON);
    QCOMPARE(selector.getStampState(), Stamping::AUTOMATIC);
    QCOMPARE(selector.getBackgaugeUnderTable(), BackgaugeUnderTable::OFF);
    QToolButton *underTable = button(selector, QStringLiteral("BTN_BgUnderTable"));
    QVERIFY(!underTable->isEnabled());
    QCOMPARE(lookOf(underTable), Style::BLUE_3);

    // Without stamping the value is kept.
    selector.setStampState(Stamping::NO);
    selector.setBackgaugeUnderTable(BackgaugeUnderTable::ON);
    QCOMPARE(selector.getBackgaugeUnderTable(), BackgaugeUnderTable::ON);
    QCOMPARE(lookOf(underTable), Style::GREEN);
}

void tst_RfoPowerSelector::shearLooksOffAndLocksLikeStamping()
{
    RfoPowerSelector selector(0);
    selector.show();
    // With SHEAR the stamp button looks off, unlike with AUTOMATIC, although teach-in and back
    // gauge under table are locked just the same.
    selector.setStampState(Stamping::SHEAR);
    QCOMPARE(lookOf(button(selector, QStringLiteral("BTN_Stamp"))), Style::GREY_3);
    QVERIFY(!button(selector, QStringLiteral("BTN_TeachIn"))->isEnabled());
    QVERIFY(!button(selector, QStringLiteral("BTN_BgUnderTable"))->isEnabled());
    // The stamp button itself still takes taps, and from SHEAR a tap leads to NO. Tapping does not
    // reach SHEAR, since three taps from NO pass AUTOMATIC and MANUAL and end at NO again.
    tap(selector, QStringLiteral("BTN_Stamp"));
    QCOMPARE(selector.getStampState(), Stamping::NO);
    QVERIFY(button(selector, QStringLiteral("BTN_TeachIn"))->isEnabled());
}

void tst_RfoPowerSelector::teachInAndStampingExcludeEachOther()
{
    RfoPowerSelector selector(0);
    selector.show();
    tap(selector, QStringLiteral("BTN_TeachIn"));
    QVERIFY(!button(selector, QStringLiteral("BTN_Stamp"))->isEnabled());
    // Teach-in is on, so this tap hits a disabled button and stamping stays at NO. Once the next
    // tap has switched teach-in off, the same tap counts.
    tap(selector, QStringLiteral("BTN_Stamp"));
    QCOMPARE(selector.getStampState(), Stamping::NO);
    tap(selector, QStringLiteral("BTN_TeachIn"));
    tap(selector, QStringLiteral("BTN_Stamp"));
    QCOMPARE(selector.getStampState(), Stamping::AUTOMATIC);
    QVERIFY(!button(selector, QStringLiteral("BTN_TeachIn"))->isEnabled());

    // Only the setters can put both on.
    selector.setTeachState(true);
    QVERIFY(selector.getTeachState());
    QCOMPARE(selector.getStampState(), Stamping::AUTOMATIC);
}

void tst_RfoPowerSelector::optionFlagsLockButtons_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("instructionEnabled");
    QTest::addColumn<bool>("stampEnabled");
    QTest::addColumn<bool>("underTableShown");
    QTest::addRow("none") << 0 << true << true << true;
    // 0x3 sets bits 0 and 1 and disables the instruction and stamp buttons, while 0x8, bit 3,
    // takes the back gauge button out of view.
    QTest::addRow("first row") << 0x3 << false << false << true;
    QTest::addRow("no back gauge under table") << 0x8 << true << true << false;
}

void tst_RfoPowerSelector::optionFlagsLockButtons()
{
    QFETCH(int, flags);
    QFETCH(bool, instructionEnabled);
    QFETCH(bool, stampEnabled);
    QFETCH(bool, underTableShown);
    RfoPowerSelector selector(flags);
    selector.show();
    QToolButton *underTable = button(selector, QStringLiteral("BTN_BgUnderTable"));
    // Run once after construction and again after the couplings. A failing QCOMPARE returns from
    // the lambda only: the test is recorded as failed but goes on.
    const auto check = [&] {
        QCOMPARE(button(selector, QStringLiteral("BTN_Rfo"))->isEnabled(), instructionEnabled);
        QCOMPARE(button(selector, QStringLiteral("BTN_Stamp"))->isEnabled(), stampEnabled);
        QCOMPARE(underTable->isVisible(), underTableShown);
    };
    check();
    tap(selector, QStringLiteral("BTN_Rfo"));
    QCOMPARE(asInt(selector.getInstruction()), instructionEnabled ? 1 : 0);

    // The locks outlast the couplings that enable buttons again.
    tap(selector, QStringLiteral("BTN_TeachIn"), 2);
    // Going to MANUAL and back to NO makes the selector enable buttons again, which must not free
    // one that the flags have locked.
    selector.setStampState(Stamping::MANUAL);
    selector.setStampState(Stamping::NO);
    check();
    // The hidden button must be disabled too, because the tap below is sent straight to the widget
    // and may not change the value.
    QCOMPARE(underTable->isEnabled(), underTableShown);
    tap(selector, QStringLiteral("BTN_BgUnderTable"));
    QCOMPARE(asInt(selector.getBackgaugeUnderTable()), underTableShown ? 1 : 0);
}

QTEST_MAIN(tst_RfoPowerSelector)
#include "tst_rfopowerselector.moc"
