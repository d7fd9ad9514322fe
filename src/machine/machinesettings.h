#pragma once

#include <QString>

namespace machine {

/**
 * What the machine link takes from the program's settings. The program fills
 * it from pavrik.ini before the process-wide node is made; tests give their
 * own. The defaults are those of the settings file.
 */
struct MachineSettings
{
    // The controller's client library (APPLICATION/MACHINE-Dll); the node is
    // the simulator where it cannot be loaded.
    QString library;
    // The controller's address (DEVELOPMENT/MACHINE-Ip); the link speaks to
    // "TCP:" + address.
    QString address;
    // Status poll intervals in ms per control mode
    // (DEVELOPMENT/MACHINE-CommDelay/...).
    int idleDelay = 200;
    int referenceDelay = 30;
    int handDelay = 30;
    int processDelay = 30;
    int diagnoseDelay = 30;
};

} // namespace machine
