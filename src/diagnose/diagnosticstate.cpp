#include "diagnose/diagnosticstate.h"

#include "core/globals.h"

namespace diagnose {

namespace {

using Signal = DiagnosticSignal;

struct SignalRow
{
    Signal::DIAGNOSTIC_SIGNAL_IDX index;
    Signal::DIAGNOSTIC_GROUP_IDX group;
    const char *label;
};

// The labels are the machine builder's German terms, as the circuit diagram
// names the contacts.
const SignalRow signalTable[] = {
    {Signal::FOOTSWITCH1_CB_DOWN_NC, Signal::FOOTSWITCH_1, "Fussschalter 1 OW-ab Öffner"},
    {Signal::FOOTSWITCH1_CB_DOWN_NO, Signal::FOOTSWITCH_1, "Fussschalter 1 OW-ab Schliesser"},
    {Signal::FOOTSWITCH1_BB_UP_NC, Signal::FOOTSWITCH_1, "Fussschalter 1 BW-auf Öffner"},
    {Signal::FOOTSWITCH1_BB_UP_NO, Signal::FOOTSWITCH_1, "Fussschalter 1 BW-auf Schliesser"},
    {Signal::FOOTSWITCH1_CB_UP_NC, Signal::FOOTSWITCH_1, "Fussschalter 1 OW-auf Öffner"},
    {Signal::FOOTSWITCH1_CB_UP_NO, Signal::FOOTSWITCH_1, "Fussschalter 1 OW-auf Schliesser"},
    {Signal::FOOTSWITCH2_CB_DOWN_NC, Signal::FOOTSWITCH_2, "Fussschalter 2 OW-ab Öffner"},
    {Signal::FOOTSWITCH2_CB_DOWN_NO, Signal::FOOTSWITCH_2, "Fussschalter 2 OW-ab Schliesser"},
    {Signal::FOOTSWITCH2_BB_UP_NC, Signal::FOOTSWITCH_2, "Fussschalter 2 BW-auf Öffner"},
    {Signal::FOOTSWITCH2_BB_UP_NO, Signal::FOOTSWITCH_2, "Fussschalter 2 BW-auf Schliesser"},
    {Signal::FOOTSWITCH2_CB_UP_NC, Signal::FOOTSWITCH_2, "Fussschalter 2 OW-auf Öffner"},
    {Signal::FOOTSWITCH2_CB_UP_NO, Signal::FOOTSWITCH_2, "Fussschalter 2 OW-auf Schliesser"},
    {Signal::LIMITSWITCH_ROLLER_SHEAR, Signal::LIMIT_SWITCHES, "Endschalter Rollenschere"},
    {Signal::LIMITSWITCH_CB_BOTTOM, Signal::LIMIT_SWITCHES, "Endschalter OW unten"},
    {Signal::LIMITSWITCH_CB_TOP, Signal::LIMIT_SWITCHES, "Endschalter OW oben"},
    {Signal::LIMITSWITCH_BB_BOTTOM, Signal::LIMIT_SWITCHES, "Endschalter BW unten"},
    {Signal::LIMITSWITCH_BG_REFERENCE_LEFT, Signal::LIMIT_SWITCHES, "Endschalter TA ref links"},
    {Signal::LIMITSWITCH_BG_REFERENCE_RIGHT, Signal::LIMIT_SWITCHES, "Endschalter TA ref rechts"},
    {Signal::LIMITSWITCH_BG_STOP_BOTTOM, Signal::LIMIT_SWITCHES, "Endschalter TA Anschlag unten"},
    {Signal::BUTTON_RESET, Signal::PUSH_BUTTONS, "Taste Reset"},
    {Signal::BUTTON_BG_FORWARD, Signal::PUSH_BUTTONS, "Taste TA vor"},
    {Signal::BUTTON_BG_BACKWARD, Signal::PUSH_BUTTONS, "Taste TA zurück"},
    {Signal::BUTTON_BG_FAST, Signal::PUSH_BUTTONS, "Taste TA schnell"},
    {Signal::EMERGENCY_STOP_CHANNEL_A, Signal::SAFETY_CHANNELS, "NOT-AUS Pilztaste / Fusschalter Kanal A"},
    {Signal::EMERGENCY_STOP_CHANNEL_B, Signal::SAFETY_CHANNELS, "NOT-AUS Pilztaste / Fusschalter Kanal B"},
    {Signal::SAFETY_SWITCH_CB_15MM_NC, Signal::SAFETY_CHANNELS, "Sicherheits-Endschalter OW 15mm-Bereich Öffner"},
    {Signal::SAFETY_SWITCH_CB_15MM_NO, Signal::SAFETY_CHANNELS,
     "Sicherheits-Endschalter OW 15mm-Bereich Schliesser"},
    {Signal::STO_BG_CHANNEL_A, Signal::SAFETY_CHANNELS, "STO-TA Kanal A"},
    {Signal::STO_BG_CHANNEL_B, Signal::SAFETY_CHANNELS, "STO-TA Kanal B"},
    {Signal::STO_CB_CHANNEL_A, Signal::SAFETY_CHANNELS, "STO-Frequenzumrichter OW Kanal A"},
    {Signal::STO_CB_CHANNEL_B, Signal::SAFETY_CHANNELS, "STO-Frequenzumrichter OW Kanal B"},
    {Signal::STO_BB_CHANNEL_A, Signal::SAFETY_CHANNELS, "STO-Frequenzumrichter BW Kanal A"},
    {Signal::STO_BB_CHANNEL_B, Signal::SAFETY_CHANNELS, "STO-Frequenzumrichter BW Kanal B"},
    {Signal::MULTI_BG_VALVE_1, Signal::MULTI_STAGE_BACKGAUGE, "Multi-TA Magnetventil 1"},
    {Signal::MULTI_BG_VALVE_2, Signal::MULTI_STAGE_BACKGAUGE, "Multi-TA Magnetventil 2"},
    {Signal::MULTI_BG_VALVE_3, Signal::MULTI_STAGE_BACKGAUGE, "Multi-TA Magnetventil 3"},
    {Signal::MULTI_BG_VALVE_4, Signal::MULTI_STAGE_BACKGAUGE, "Multi-TA Magnetventil 4"},
    {Signal::MULTI_BG_VALVE_5, Signal::MULTI_STAGE_BACKGAUGE, "Multi-TA Magnetventil 5"},
    {Signal::STEP_STOP_VALVE, Signal::MULTI_STAGE_BACKGAUGE, "Stufenanschlag Magnetventil"},
    {Signal::KEYSWITCH_ONE_TWO_MEN_NC, Signal::KEY_SWITCHES, "Schlüsselschalter Maschine 1/2 Mann Öffner"},
    {Signal::KEYSWITCH_ONE_TWO_MEN_NO, Signal::KEY_SWITCHES, "Schlüsselschalter Maschine 1/2 Mann Schliesser"},
    {Signal::KEYSWITCH_MACHINE_ON, Signal::KEY_SWITCHES, "Schlüsselschalter Maschine ein"},
};

} // namespace

DiagnosticState::DiagnosticState()
    : _nrOfSignals(Globals::NR_OF_SIGNALS)
{
    for (const SignalRow &row : signalTable)
        _signals.insert(row.index, DiagnosticSignal(QString::fromUtf8(row.label), false, row.group));
}

void DiagnosticState::set(const std::vector<bool> &values)
{
    for (auto it = _signals.begin(); it != _signals.end(); ++it) {
        const std::size_t position = static_cast<std::size_t>(it.key() - 1);
        if (position < values.size())
            it.value().setValue(values[position]);
    }
}

DiagnosticSignal DiagnosticState::getSignal(DiagnosticSignal::DIAGNOSTIC_SIGNAL_IDX index) const
{
    return _signals.value(index);
}

} // namespace diagnose
