#pragma once

#include "machine/controlmode.h"
#include "machine/machinesettings.h"

#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class ParameterContainer;
class ParameterDescriptor;

namespace diagnose {
class DiagnosticInfo;
class DiagnosticState;
}

namespace machine {

class MachineTraceRecorder;

/**
 * The one seam between the program and the machine. Screens, pages and what
 * they make take the node from their context or their maker; only the
 * application object, the main window and the parameter sink reach the
 * process-wide node through machine::control().
 * Operations answer true when done; positions, status, messages and job
 * progress arrive only as signals of the status tick, on the GUI thread.
 *
 * The base is a node with no machine behind it: every operation has a
 * default the derived nodes keep unless they can do better.
 */
class MachineNodeBase : public QObject
{
    Q_OBJECT

public:
    // Added to the referencing status into one status number.
    enum MACHINE_STATUS : int { UNKNOWN = 0, ONLINE = 1, OFFLINE = 2, ERROR = 4 };
    Q_ENUM(MACHINE_STATUS)
    enum REFERENCING_STATUS : int { NOT_REFERENCED = 16, REFERENCED = 32 };
    Q_ENUM(REFERENCING_STATUS)
    // The light-barrier state exactly as the machine reports it.
    enum LIGHT_BARRIER : int { LB_HIDDEN = 0, LB_RED = 1, LB_ORANGE = 2, LB_GREEN = 3, LB_ORANGE_GREEN = 4 };
    Q_ENUM(LIGHT_BARRIER)

    // Entries of the position vector, one per element bit.
    static constexpr int NR_OF_POSITIONS = 32;

    explicit MachineNodeBase(QObject *parent = nullptr);
    ~MachineNodeBase() override;

    // Takes the settings' poll intervals; until then the settings' defaults
    // apply.
    void setupDelays(const MachineSettings &settings);

    virtual bool connectMachine();
    virtual bool disconnectMachine();
    virtual bool machineAvailable();
    // Blocking; run on the controller update thread. Each ends with its
    // finished signal carrying the result.
    virtual bool updateMachineOs(const QString &folder, const QString &file);
    virtual bool updateMachine(const QString &folder);
    virtual bool configsDirectoryExists();
    virtual bool getParameters(ParameterContainer &parameters);
    virtual bool setParameters(const ParameterContainer &parameters);
    // Sends one parameter to the controller; true when the controller took it.
    virtual bool setParameter(const ParameterDescriptor &parameter);
    // False for a value that is no control mode; the mode then stays.
    virtual bool setMode(machine::ControlMode mode);
    virtual bool setRemoteMode(int remote);
    virtual bool setDeveloperMode(int developer);
    virtual bool getFirmwareVersion(int &major, int &minor, int &patch);
    virtual bool getFirmwareVersionSty(int &major, int &minor, int &patch);
    virtual bool getLasalOsVersion(int &major, int &minor, int &patch);
    virtual bool getReferencingState(int &state);
    virtual bool moveElement(int element, int command);
    // Positions in mm and degrees, indexed like the position vector.
    virtual bool getElementPositions(std::vector<double> &positions);
    virtual bool setElementPosition(int position);
    virtual bool setElementPosition(const ParameterDescriptor &parameter, int element);
    virtual bool getElementIncrements(std::vector<int> &increments);
    // The job mode, then one block of Globals::SIZE_OF_JOB values per step.
    virtual bool sendJob(const std::vector<int> &job);
    // The job step being run, -1 when none.
    virtual bool getCurrentProcess(int &step);
    // Continues the job at a step; -1 leaves the job where it is.
    virtual bool setCurrentProcess(int step);
    virtual bool getDiagnosticState(diagnose::DiagnosticState &state);
    virtual bool getDiagnosticInfo(diagnose::DiagnosticInfo &info);
    virtual void setStatus(MACHINE_STATUS status);
    virtual MACHINE_STATUS getCurrentStatus() const;

    // True for the job-mode value plus whole blocks, within the controller's
    // limit of Globals::NR_OF_JOB_VALUES.
    static bool isJobVector(const std::vector<int> &job);

    int delay(machine::ControlMode mode) const;
    machine::ControlMode mode() const;
    void startStatusTimer();
    void stopStatusTimer();

    // Names the run trace of the next run (the job runner's profile).
    void setProfileName(const QString &name);
    MachineTraceRecorder &runTrace();

    MACHINE_STATUS machineOnlineStatus() const;
    // The status number of the last report, as statusChanged carries it: a
    // screen built or shown after that report reads it here.
    int status() const;
    int getOfflineCounter() const;
    void resetOfflineCounter();

    // The controller's integers in mm and degrees (see the position table).
    static std::vector<double> positionsControlToSoftware(const std::vector<int> &positions);

public slots:
    // One status tick.
    virtual void handleMachineUpdates();

signals:
    void statusChanged(int newStatus);
    void machineOnlineStatusChanged(machine::MachineNodeBase::MACHINE_STATUS status);
    void positionsChanged(std::vector<double> positions);
    void messageReceived(bool messageAvailable, std::vector<int> messages);
    void diagnosticMessageReceived(std::vector<int> messages);
    void processChanged(int newProcess);
    void remoteChanged(int remote);
    void backgaugeDistanceChanged(double distanceLeft, double distanceRight);
    void bendingAngleChanged(double value);
    void upperBeamClearanceChanged(double value);
    void bendingBeamAdjustChanged(double bbAdjustLeft, double bbAdjustRight);
    void stampIndexChanged(int index);
    void teachInEnabled(bool enabled);
    void bendingStepUpdated(int loopCount, int bendingStep);
    void parameterChanged(int id, double value);
    void lightBarrierStatus(machine::MachineNodeBase::LIGHT_BARRIER status);
    void updateMachineOSStart();
    // Every operating-system update ends with this, also one that failed.
    void updateMachineOSFinished(bool success);
    void updateDeleteConfigStart();
    void updateDeleteConfigFinished();
    void updateCopyConfigStart();
    void updateCopyConfigFinished();
    void updateDeleteIdxStart();
    void updateDeleteIdxFinished();
    void updateCopyIdxStart();
    void updateCopyIdxFinished();
    // Every controller project update ends with this, also one that failed.
    void updateMachineFinished(bool success);

protected:
    // The steps of a status tick, for the derived nodes.
    void setJob(const std::vector<int> &job);
    void updatePositions(const std::vector<int> &positions);
    void setCurrentProcessStatus(int process);
    void setReferencingStatus(REFERENCING_STATUS status);
    void emitReferencingAndMachineStatus();

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

// The settings the process-wide node is made from; the application gives
// them before anything asks for the node. Later calls do not change a node
// that was made already.
void configureControl(const MachineSettings &settings);

// Makes saved parameters reach the process-wide node (ParameterSink); the node
// is still made on first use.
void installParameterSink();

// Makes node the process-wide node (tests install their own) and hands back
// the one it replaces, null when none was made yet. Users that took the
// previous node keep it; install before anything asks for the node.
std::unique_ptr<MachineNodeBase> installControl(std::unique_ptr<MachineNodeBase> node);

// Developer output of the machine link ("machine.node").
const QLoggingCategory &machine_node();

} // namespace machine
