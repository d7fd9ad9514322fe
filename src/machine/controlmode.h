#pragma once

#include <QString>

namespace machine {

// What the operator is doing with the machine. The screen that drives the
// machine sets it when shown and sets IDLE when hidden; it selects the poll
// delay of the machine node and the controller runs in it.
enum ControlMode : int {
    IDLE = 0,
    INPUT = 1,
    REFERENCE = 2,
    HAND = 3,
    PROCESS = 4,
    DIAGNOSE = 5,
    CONFIGURATION = 6,
};

// True for the seven modes above.
bool isControlMode(int mode);

// "IDLE", "INPUT", ... "CONFIGURATION"; "UNKOWN" for any other value (the
// spelling the logs have always had).
QString fromControlMode(ControlMode mode);

} // namespace machine
