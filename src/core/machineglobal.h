#pragma once

#include <QObject>
#include <QString>

namespace machine {

// The enumerations that describe the physical machine and its controller
// interface, with their text forms. Never instantiated.
class MachineGlobal : public QObject
{
    Q_OBJECT

public:
    // Machine model. The code text is part of the tool files, the export
    // archive name and the 3D asset paths; 0 (unset) reads as KOR.
    enum TYPE : int {
        KEL = 1,
        KUT = 2,
        KIP = 3,
        KORU = 4,
        KED = 5,
        KLN = 6,
        KOS = 7,
        KOR = 8,
        KORS = 9,
        KEL34 = 10,
    };
    Q_ENUM(TYPE)

    // Back-gauge type; the parameter tables use -1 for none.
    enum BG : int {
        STANDARD = 0,
        STEP = 1,
        MULTI = 2,
        SINK = 3,
    };
    Q_ENUM(BG)

    // Back-gauge arrester, stored in parameter 913.
    enum ARRESTER : int {
        NO_ARRESTER = 0,
        BELT_750 = 1,
        BELT_1000 = 2,
        SPINDLE_1000 = 3,
        SPINDLE_1500_NORMAL = 4,
        SPINDLE_1500_PNEUMATIC = 5,
        SPINDLE_2000_PNEUMATIC = 6,
        SPINDLE_3150_PNEUMATIC = 7,
        KT52_DEPTH_STOP = 8,
    };
    Q_ENUM(ARRESTER)

    // One bit per machine element. The bits up to PIVOTADJ_RIGHT are the
    // driven axes (parameter 930); bitIndex of any bit is the element's entry
    // in the controller's position vector.
    enum ELEMENT : quint32 {
        CB_LEFT = 1u,
        CB_RIGHT = 1u << 1,
        CBADJ_LEFT = 1u << 2,
        CBADJ_RIGHT = 1u << 3,
        BB_LEFT = 1u << 4,
        BB_RIGHT = 1u << 5,
        BBADJ_LEFT = 1u << 6,
        BBADJ_RIGHT = 1u << 7,
        BG_LEFT = 1u << 8,
        BG_RIGHT = 1u << 9,
        PIVOTADJ_LEFT = 1u << 10,
        PIVOTADJ_RIGHT = 1u << 11,
        GENERAL = 1u << 15,
        LIGHT_BARRIER_STATUS = 1u << 28,
        BENDING_STEP = 1u << 29,
        TEACH_IN = 1u << 30,
        STAMP_INDEX = 1u << 31,
    };
    Q_ENUM(ELEMENT)

    // One bit per switch or push button (parameter 903; 903.0k is bit k-1,
    // bit 1 is unused).
    enum SWITCH {
        SAFETY_SWITCH_15MM = 1,
        LIMIT_SWITCH_BB_BOTTOM = 1 << 2,
        REFERENCE_SWITCH_BG_LEFT = 1 << 3,
        REFERENCE_SWITCH_BG_RIGHT = 1 << 4,
        LIMIT_SWITCH_BG_BOTTOM = 1 << 5,
        PUSH_BUTTON_BG_FORWARDS = 1 << 6,
        PUSH_BUTTON_BG_BACKWARDS = 1 << 7,
        PUSH_BUTTON_BG_FAST = 1 << 8,
        KEY_SWITCH_MACHINE_ON = 1 << 9,
        PUSH_BUTTON_RESET = 1 << 10,
        LIMIT_SWITCH_SHEAR = 1 << 11,
        PEDAL1_CB_CLOSE = 1 << 12,
        PEDAL1_BB_OPEN = 1 << 13,
        PEDAL1_CB_OPEN = 1 << 14,
        PEDAL2_CB_CLOSE = 1 << 15,
        PEDAL2_BB_OPEN = 1 << 16,
        PEDAL2_CB_OPEN = 1 << 17,
    };
    Q_ENUM(SWITCH)

    MachineGlobal() = delete;

    // -1 unless the text is exactly one of the model codes.
    static int machineTypeToInt(const QString &type);
    // "UNDEFINED" outside 0 to 10.
    static QString machineTypeToString(TYPE type);
    static QString machineTypeToString(int type);

    static int bgTypeToInt(const QString &type);
    static QString bgTypeToString(int type);

    // Nominal length the machine is sold under, from its real working length
    // in mm, and back.
    static int machineLengthInName(int realLength);
    static int machineLengthInReal(int nominalLength);

    // Zero-based index of the lowest set bit; -1 for none.
    static int bitIndex(ELEMENT element);
};

} // namespace machine
