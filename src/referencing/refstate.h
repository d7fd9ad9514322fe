#pragma once

#include <QMetaType>

namespace referencing {

// The referencing state and the operator's next step, as the referencing
// process derives them from the controller's done bits.
namespace RefState {

enum REFSTATE : int {
    NotEvaluated = 0,
    Error = 1,
    Init = 2,
    ClampingBeam = 3,
    BendingBeam = 4,
    Backgauge = 5,
    Finished = 6,
};

enum REFSTEP : int {
    NoStep = 0,
    StepError = 1,
    ReferenceCb = 2,
    ReferenceBbClosed = 3,
    ReferenceBbOpen = 4,
    CloseBb = 5,
    StartBg = 6,
    Done = 7,
};

} // namespace RefState

// The done bits of the controller's referencing state byte.
enum DoneBit : int {
    CbReferenced = 0x01,
    BbReferenced = 0x02,
    BgReferenced = 0x04,
    BgSecondReferenced = 0x08,
    BbOpen = 0x20,
};

} // namespace referencing

Q_DECLARE_METATYPE(referencing::RefState::REFSTATE)
Q_DECLARE_METATYPE(referencing::RefState::REFSTEP)
