#pragma once

namespace machine {

// The waits of the controller link, in milliseconds: how long the controller
// is given after each step before it is asked again. The defaults are what a
// real controller needs; tests shorten them.
struct ControllerTiming
{
    // After each block of the parameter read.
    int parameterReadPause = 100;
    // How long a reboot waits for the controller to be online, asking it
    // again after each poll pause, and the wait before the reboot is written.
    int rebootWait = 10000;
    int rebootPoll = 100;
    int rebootDelay = 3000;
    // Between attempts to reach a lost controller.
    int reconnectInterval = 3000;
    // Controller project update: after the firmware reset, the deletion of the
    // configuration folder, each configuration file, each project file and
    // the firmware restart.
    int firmwareReset = 10000;
    int configsDeleted = 5000;
    int configFile = 5000;
    int projectFile = 10000;
    int firmwareRestart = 3000;
    // Operating-system update: the boot, then a status poll every osPoll
    // until the controller is online again or osTimeout has passed.
    int osBoot = 30000;
    int osPoll = 5000;
    int osTimeout = 300000;
};

} // namespace machine
