// Gallery pages of the diagnostics page, one per tab, on the Parameter screen
// with the data of a running machine: foot switches at rest, the machine on,
// a CAN error on the clamping beam's left drive, the safety controller's
// module values.

#include "gallery.h"

#include "core/machineglobal.h"
#include "diagnose/diagnosticinfo.h"
#include "diagnose/diagnosticsignal.h"
#include "diagnose/diagnosticstate.h"
#include "modes/parametermode.h"
#include "service/paramsdiagnostics.h"
#include "widgets/pressablelabel.h"

#include <QToolButton>

#include <vector>

namespace {

using Signal = diagnose::DiagnosticSignal;

// Turns a list of signal numbers into the machine's input states. A listed signal reads true and
// an unlisted one false, so a normally closed contact has to be in the list to look untouched.
diagnose::DiagnosticState machineInputs()
{
    // Signal numbers count from 1 and slots from 0, so signal 1 lands in slot 0 and signal 100 in
    // slot 99. The index is not checked: a listed number above 100 needs a longer vector.
    std::vector<bool> inputs(100, false);
    // Breaker contacts closed, maker contacts open: nobody on a pedal.
    for (int signal : {Signal::FOOTSWITCH1_CB_DOWN_NC, Signal::FOOTSWITCH1_BB_UP_NC, Signal::FOOTSWITCH1_CB_UP_NC,
                       Signal::FOOTSWITCH2_CB_DOWN_NC, Signal::FOOTSWITCH2_BB_UP_NC, Signal::FOOTSWITCH2_CB_UP_NC,
                       Signal::LIMITSWITCH_CB_TOP, Signal::LIMITSWITCH_BB_BOTTOM, Signal::LIMITSWITCH_BG_STOP_BOTTOM,
                       Signal::EMERGENCY_STOP_CHANNEL_A, Signal::EMERGENCY_STOP_CHANNEL_B,
                       Signal::SAFETY_SWITCH_CB_15MM_NC, Signal::STO_BG_CHANNEL_A, Signal::STO_BG_CHANNEL_B,
                       Signal::STO_CB_CHANNEL_A, Signal::STO_CB_CHANNEL_B, Signal::STO_BB_CHANNEL_A,
                       Signal::STO_BB_CHANNEL_B, Signal::MULTI_BG_VALVE_2, Signal::KEYSWITCH_ONE_TWO_MEN_NC,
                       Signal::KEYSWITCH_MACHINE_ON})
        inputs[std::size_t(signal - 1)] = true;
    diagnose::DiagnosticState state;
    state.set(inputs);
    return state;
}

diagnose::DiagnosticInfo moduleValues()
{
    std::vector<int> values(50, 0);
    // Pairs of slot and value. Slot 21 and slots 25 to 49 are not listed and keep the 0 from the
    // fill above.
    const std::pair<int, int> known[] = {{0, 40312},    {1, 2310457},  {2, 118},      {3, 3},        {4, 2310458},
                                         {5, 118},      {6, 3},        {7, 2310459},  {8, 20105},    {9, 2},
                                         {10, 2310460}, {11, 20105},   {12, 2},       {13, 2310461}, {14, 131},
                                         {15, 2310462}, {16, 2310463}, {17, 2310464}, {18, 2310465}, {19, 2310466},
                                         {20, 2310467}, {22, 0},       {23, 17},      {24, 4}};
    for (const auto &value : known)
        values[std::size_t(value.first)] = value.second;
    diagnose::DiagnosticInfo info;
    info.set(values);
    return info;
}

// Fills the first 12 of 32 counters and leaves the other 20 at 0. The loop bound repeats the
// length of the list, so both must change together.
std::vector<int> increments()
{
    std::vector<int> values(32, 0);
    const int positions[] = {152340, 152388, 8812, 8809, 40210, 40196, 1204, 1211, 98021, 98077, 310, 305};
    for (std::size_t at = 0; at < 12; ++at)
        values[at] = positions[at];
    return values;
}

// The Parameter screen on the diagnostics page with the tab of the menu
// button and, where that tab has one, the row or module chosen.
std::unique_ptr<QWidget> buildTab(const char *button, const char *chosen)
{
    auto screen = std::make_unique<ParameterMode>(gallery::screenContext());
    gallery::showParameterPage(*screen, ParameterMode::Diagnostics);
    auto *page = screen->findChild<ParamsDiagnostics *>();
    // The slots are called directly, so the page has its data before the tab button is clicked.
    page->slot_DiagnosticInfo_Updated(moduleValues());
    page->slot_DiagnosticState_Updated(machineInputs());
    // Each error word holds the code from bit 23 upwards and the module below it. Code 201 gives
    // 201 * 8388608 = 1686110208, which still fits a positive int; 255 is the highest code that
    // does.
    page->slot_DiagnosticError_Updated(
            {int((201u << 23) | machine::MachineGlobal::CB_LEFT), int((3u << 23) | machine::MachineGlobal::GENERAL)});
    page->slot_DiagnosticIncs_Updated(increments());
    page->findChild<QToolButton *>(QLatin1String(button))->click();
    // Comes after the click, so the choice is made on the opened tab. Emitting the label's signal
    // stands in for a press on it.
    if (chosen)
        emit page->findChild<PressableLabel *>(QLatin1String(chosen))->signal_LabelPressed();
    return screen;
}

const gallery::Registration registration([] {
    const struct
    {
        const char *name;
        const char *button;
        const char *chosen;
    } tabs[] = {
        {"service_diagnostics_footswitch", "BTN_FS", nullptr},
        {"service_diagnostics_limitswitch", "BTN_ES_MBG", nullptr},
        {"service_diagnostics_operation", "BTN_Operate", nullptr},
        {"service_diagnostics_safety", "BTN_STY", nullptr},
        {"service_diagnostics_hardware", "BTN_HW", "LB_HW_CB_LEFT"},
        {"service_diagnostics_controller", "BTN_Control", "LB_CO_SCP"},
    };
    for (const auto &tab : tabs) {
        // The builder runs after this table is gone, so it captures copies of the pointers, not
        // the row. The string literals they point to last as long as the program.
        const char *button = tab.button;
        const char *chosen = tab.chosen;
        gallery::addPage({QLatin1String(tab.name),
                          [button, chosen](const gallery::Context &) { return buildTab(button, chosen); }});
    }
});

} // namespace
