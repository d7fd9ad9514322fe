#pragma once

#include "machine/controllertiming.h"
#include "machine/machinesettings.h"

#include <QString>

#include <memory>
#include <vector>

class ParameterContainer;
class ParameterDescriptor;

namespace diagnose {
class DiagnosticInfo;
class DiagnosticState;
class ErrorState;
} // namespace diagnose

namespace machine {

class SigmatekDllInterface;

/**
 * The named variables of the controller program and the library's file,
 * operating-system and command calls. Holds no machine state: every call goes
 * to the controller and answers whether it was done. The machine operations
 * answer false at once while the library reports the controller offline.
 *
 * Direct variables take a value in one write; "Adress_" variables hold the
 * controller address of a data block that is then read or written.
 *
 * No lock of its own: the library is switched to multithread support by
 * init() and may then be called from the GUI thread, the reconnect worker and
 * the controller update thread.
 */
class MachineControl
{
public:
    // Binds the settings' library and connects to "TCP:" + their address.
    explicit MachineControl(const MachineSettings &settings);
    ~MachineControl();

    MachineControl(const MachineControl &) = delete;
    MachineControl &operator=(const MachineControl &) = delete;

    bool libraryLoaded() const;
    QString connectionString() const;
    void setTiming(const ControllerTiming &timing);
    const ControllerTiming &timing() const;

    // Switches the library to multithread support; false when it refuses,
    // and then no connection may be made.
    [[nodiscard]] bool init();
    void deinit();
    bool isOnline() const;
    [[nodiscard]] bool goOnline();
    bool goOffline();
    [[nodiscard]] bool getCpuStatus(int &status);
    [[nodiscard]] bool deleteFile(const QString &path, unsigned int flags);
    [[nodiscard]] bool transferFile(const QString &source, const QString &destination, unsigned int flags);
    [[nodiscard]] bool copyFile(const QString &source, const QString &destination, int flags);
    bool directoryExists(const QString &path);
    [[nodiscard]] bool makeDirectory(const QString &path, unsigned int flags);
    [[nodiscard]] bool downloadOS(const QString &file);
    [[nodiscard]] bool bootOS();
    // 3 resets, 4 restarts the controller firmware.
    [[nodiscard]] bool setCommand(unsigned char command);
    // Waits for the controller to be online, then asks it to reboot; true
    // when the reboot was written.
    [[nodiscard]] bool setReboot();

    // A failed read leaves the container as it was.
    [[nodiscard]] bool getParameters(ParameterContainer &parameters);
    [[nodiscard]] bool setParameters(const ParameterContainer &parameters);
    // Only whole parameter numbers 0 to 999 have a slot on the controller;
    // any other number is refused without a write.
    [[nodiscard]] bool setParameter(const ParameterDescriptor &parameter);
    [[nodiscard]] bool setMode(int mode);
    [[nodiscard]] bool setRemoteMode(int remote);
    [[nodiscard]] bool setDeveloperMode(int developer);
    // The state takes the value read, -1 when the read failed.
    [[nodiscard]] bool getErrorState(diagnose::ErrorState &state);
    [[nodiscard]] bool getFirmwareVersion(int &version);
    [[nodiscard]] bool getFirmwareVersionSty(int &version);
    [[nodiscard]] bool getLasalOsVersion(int &version);
    [[nodiscard]] bool getReferencingState(int &state);
    [[nodiscard]] bool moveElement(int element, int command);
    // 32 raw values; 32 zeros when the read fails.
    [[nodiscard]] bool getElementPositions(std::vector<int> &positions);
    [[nodiscard]] bool setElementPosition(int position);
    [[nodiscard]] bool getElementIncrements(std::vector<int> &increments);
    [[nodiscard]] bool sendJob(const std::vector<int> &job);
    // Steps count from 0 here and from 1 on the controller.
    [[nodiscard]] bool setCurrentProcess(int step);
    [[nodiscard]] bool getCurrentProcess(int &step);
    // The ten message words are read only while a message is pending; the
    // vector is left as it was otherwise. A failed read of the flag or of the
    // words reports no message.
    [[nodiscard]] bool getAxesMessages(bool &available, std::vector<int> &messages);
    // The state and the info take what was read, all false or 0 when the read
    // failed.
    [[nodiscard]] bool getDiagnosticState(diagnose::DiagnosticState &state);
    [[nodiscard]] bool getDiagnosticInfo(diagnose::DiagnosticInfo &info);

private:
    bool objectAddress(const char *name, unsigned int &address);
    template<typename T>
    bool readParameterSingle(const char *name, T &value);
    template<typename T>
    bool readParameterArray(const char *name, int count, std::vector<T> &values);
    bool writeParameterArray(const char *name, int count, const std::vector<int> &values);
    template<typename T>
    bool writeParameterSingle(const char *name, int index, T value);
    bool writeParameterSingleDirect(const char *name, unsigned int value);
    // A version number, 0 when it could not be read.
    bool readVersion(const char *name, int &version);
    void pause(int milliseconds) const;

    std::unique_ptr<SigmatekDllInterface> _dll;
    QString _connection;
    ControllerTiming _timing;
};

} // namespace machine
