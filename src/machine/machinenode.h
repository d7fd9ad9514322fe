#pragma once

#include "machine/controllertiming.h"
#include "machine/machinenodebase.h"
#include "machine/machinesettings.h"

#include <memory>
#include <vector>

namespace diagnose {
class ErrorState;
}

namespace machine {

/**
 * The machine node of a panel wired to the machine's PLC. Polls the
 * controller on the status tick, turns what it reads into the node's signals,
 * writes parameters, modes and jobs, and runs the controller project and
 * operating-system updates. Failed operations go to the operator log.
 *
 * Connecting never blocks the GUI thread: the first connection, the
 * reconnection after a failed read and the retries after a lost link (every
 * reconnect interval once three ticks in a row found the controller offline)
 * run on a worker of the global thread pool, with the status tick paused
 * meanwhile. The developer and control modes are written again on the GUI
 * thread when the worker reports a connection.
 *
 * The updates block and run on the controller update thread; the status is
 * the only state shared with it and is guarded by a mutex, never held while
 * a signal is emitted.
 */
class MachineNode : public MachineNodeBase
{
    Q_OBJECT

public:
    // Binds the settings' client library and polls at their intervals.
    explicit MachineNode(const MachineSettings &settings, QObject *parent = nullptr);
    ~MachineNode() override;

    // The client library was bound; without it the machine is never online.
    bool libraryLoaded() const;
    void setTiming(const ControllerTiming &timing);
    const ControllerTiming &timing() const;

    // A controller CPU status 1, 2, 3 as ONLINE, OFFLINE, ERROR; else UNKNOWN.
    static MACHINE_STATUS asEnum(int cpuStatus);
    static QString asString(MACHINE_STATUS status);

    bool connectMachine() override;
    bool disconnectMachine() override;
    bool machineAvailable() override;
    // Checks the image file, downloads it, boots it and waits for the
    // controller to come back. Ends with updateMachineOSFinished.
    bool updateMachineOs(const QString &folder, const QString &file) override;
    // Checks the folder for the project files first, then replaces the
    // controller's configuration and project, stopping at the first step
    // that fails. Ends with updateMachineFinished.
    bool updateMachine(const QString &folder) override;
    bool configsDirectoryExists() override;
    bool getParameters(ParameterContainer &parameters) override;
    bool setParameters(const ParameterContainer &parameters) override;
    bool setParameter(const ParameterDescriptor &parameter) override;
    bool setMode(machine::ControlMode mode) override;
    bool setRemoteMode(int remote) override;
    bool setDeveloperMode(int developer) override;
    bool getFirmwareVersion(int &major, int &minor, int &patch) override;
    bool getFirmwareVersionSty(int &major, int &minor, int &patch) override;
    bool getLasalOsVersion(int &major, int &minor, int &patch) override;
    bool getReferencingState(int &state) override;
    bool moveElement(int element, int command) override;
    bool getElementPositions(std::vector<double> &positions) override;
    bool setElementPosition(int position) override;
    bool setElementPosition(const ParameterDescriptor &parameter, int element) override;
    bool getElementIncrements(std::vector<int> &increments) override;
    // Refuses a vector that is not a job vector within the controller's limit.
    bool sendJob(const std::vector<int> &job) override;
    bool getCurrentProcess(int &step) override;
    bool setCurrentProcess(int step) override;
    bool getDiagnosticState(diagnose::DiagnosticState &state) override;
    bool getDiagnosticInfo(diagnose::DiagnosticInfo &info) override;
    void setStatus(MACHINE_STATUS status) override;
    MACHINE_STATUS getCurrentStatus() const override;

    bool isOnline() const;
    bool goOnline();
    bool goOffline();
    bool getCpuStatus(int &status);
    bool getErrorState(diagnose::ErrorState &state);
    bool getAxesMessages(bool &available, std::vector<int> &messages);

public slots:
    void handleMachineUpdates() override;
    // The reconnect timer fired: connect again on a worker.
    void tryReconnecting();
    void onReconnectFinished(bool success);

private:
    void setMessages(bool available, const std::vector<int> &messages);
    // Run on the worker.
    bool reconnectMachine();
    bool doReconnect();
    // Hands a connection attempt of the tick to the worker.
    void connectInBackground(bool dropFirst);
    void onConnectFinished(bool success);
    // Writes the modes a fresh connection has lost.
    void restoreModes();

    class Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace machine
