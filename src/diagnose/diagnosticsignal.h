#pragma once

#include <QString>

namespace diagnose {

// One digital signal of the machine (a foot switch contact, a limit switch, a
// push button, a safety channel, a valve, a key switch) as the controller
// reports it. A value type.
class DiagnosticSignal
{
public:
    // The signal's place in the controller's boolean vector plus one.
    enum DIAGNOSTIC_SIGNAL_IDX : int {
        FOOTSWITCH1_CB_DOWN_NC = 1,
        FOOTSWITCH1_CB_DOWN_NO = 2,
        FOOTSWITCH1_BB_UP_NC = 3,
        FOOTSWITCH1_BB_UP_NO = 4,
        FOOTSWITCH1_CB_UP_NC = 5,
        FOOTSWITCH1_CB_UP_NO = 6,
        FOOTSWITCH2_CB_DOWN_NC = 7,
        FOOTSWITCH2_CB_DOWN_NO = 8,
        FOOTSWITCH2_BB_UP_NC = 9,
        FOOTSWITCH2_BB_UP_NO = 10,
        FOOTSWITCH2_CB_UP_NC = 11,
        FOOTSWITCH2_CB_UP_NO = 12,
        LIMITSWITCH_ROLLER_SHEAR = 13,
        LIMITSWITCH_CB_BOTTOM = 14,
        LIMITSWITCH_CB_TOP = 15,
        LIMITSWITCH_BB_BOTTOM = 16,
        LIMITSWITCH_BG_REFERENCE_LEFT = 17,
        LIMITSWITCH_BG_REFERENCE_RIGHT = 18,
        LIMITSWITCH_BG_STOP_BOTTOM = 19,
        BUTTON_RESET = 20,
        BUTTON_BG_FORWARD = 21,
        BUTTON_BG_BACKWARD = 22,
        BUTTON_BG_FAST = 23,
        EMERGENCY_STOP_CHANNEL_A = 24,
        EMERGENCY_STOP_CHANNEL_B = 25,
        SAFETY_SWITCH_CB_15MM_NC = 26,
        SAFETY_SWITCH_CB_15MM_NO = 27,
        STO_BG_CHANNEL_A = 28,
        STO_BG_CHANNEL_B = 29,
        STO_CB_CHANNEL_A = 30,
        STO_CB_CHANNEL_B = 31,
        STO_BB_CHANNEL_A = 32,
        STO_BB_CHANNEL_B = 33,
        MULTI_BG_VALVE_1 = 34,
        MULTI_BG_VALVE_2 = 35,
        MULTI_BG_VALVE_3 = 36,
        MULTI_BG_VALVE_4 = 37,
        MULTI_BG_VALVE_5 = 38,
        STEP_STOP_VALVE = 39,
        KEYSWITCH_ONE_TWO_MEN_NC = 40,
        KEYSWITCH_ONE_TWO_MEN_NO = 41,
        KEYSWITCH_MACHINE_ON = 42,
    };

    enum DIAGNOSTIC_GROUP_IDX : int {
        NO_GROUP = 0,
        FOOTSWITCH_1 = 1,
        FOOTSWITCH_2 = 2,
        LIMIT_SWITCHES = 3,
        MULTI_STAGE_BACKGAUGE = 4,
        KEY_SWITCHES = 5,
        PUSH_BUTTONS = 6,
        SAFETY_CHANNELS = 7,
    };

    DiagnosticSignal() = default;
    DiagnosticSignal(const QString &label, bool value, DIAGNOSTIC_GROUP_IDX group);

    bool getValue() const { return _value; }
    QString getLabel() const { return _label; }
    DIAGNOSTIC_GROUP_IDX getGroup() const { return _group; }
    void setValue(bool value) { _value = value; }

private:
    QString _label;
    bool _value = false;
    DIAGNOSTIC_GROUP_IDX _group = NO_GROUP;
};

} // namespace diagnose
