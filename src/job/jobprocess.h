#pragma once

#include "material/material.h"
#include "process/bendingstep.h"
#include "profile/profileenums.h"

#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

namespace machine {
class MachineNodeBase;
}

namespace job {

class JobNode;

/**
 * Runs one bending or shearing job on the machine node it is given: encodes
 * the computed steps into the job vector, sends it, starts, pauses and stops
 * the job, and follows the running job through the node's status signals,
 * answering with its own: which step and which stamp stroke runs, the notice
 * of the running step, the end of the job. Keeps the job record of the run.
 *
 * The job vector: the job mode, then one block of Globals::SIZE_OF_JOB
 * integers per step in machine units (lengths and angles x 10000).
 *
 * The machine node and the job node whose material the job is cut from are
 * the caller's (a screen hands over those of its context); both outlive the
 * runner.
 */
class JobProcess : public QObject
{
    Q_OBJECT

public:
    enum STATE : int { STOPPED = 0, RUNNING = 1, FINISHED = 2 };

    JobProcess(machine::MachineNodeBase &node, JobNode &jobNode, QObject *parent = nullptr);
    ~JobProcess() override;

    // The views follow the node only while they are shown.
    void connectSignals();
    void disconnectSignals();

    // Encodes the steps with the current job's material and sends them. A job
    // without steps, one beyond the controller's limit, one without material
    // or one the node does not take is refused, logged and not started.
    bool init(int mode, const QVector<BendingStep> &steps, double parameter340, double precut);
    void setProfileName(const QString &name);
    // Starts the initialised job at a step block, or jumps to it while the
    // job runs. False (logged) for a task outside the job, without a job, or
    // when the node refuses the step or the process mode; a refused mode
    // leaves the node in the mode it had.
    bool startJobAtTask(int taskIndex);
    // Leaves the node in INPUT (pause) or IDLE (stop) and ends the run.
    void pauseJob();
    void stopJob();

    int getState() const;
    int currentTaskIndex() const;
    int currentStampIndex() const;
    void addCloseHemTask(int taskIndex);
    void addInstructionTask(int taskIndex, Instruction instruction);
    bool isCloseHemTaskOngoing() const;
    // Emits the notice of a task: the coating at the first, else its
    // instruction, else the default status.
    void setJobStatus(int taskIndex);

    // The values of one step block in machine units.
    int powermode(const BendingStep &step, double precut, int mode) const;
    QPair<int, int> machineBackgauge(const BendingStep &step) const;
    QPair<int, int> machineBackgaugeStamp(const BendingStep &step) const;
    int machineAngle(const BendingStep &step) const;
    int machineAngleStamp(const BendingStep &step) const;
    int machineUpperBeamClearance(const BendingStep &step, double thickness) const;
    int machineHemClearance(const BendingStep &step, double thickness) const;
    int machineClampingPressure(const BendingStep &step, double thickness, double parameter340) const;
    int machineBendingBeamAdjustment(const BendingStep &step) const;
    std::vector<int> machineEncoding(int mode, const BendingStep &step, double parameter340, double precut,
                                     const QSharedPointer<Material> &material) const;

signals:
    void bendingStepFinished(int taskIndex, int stampIndex);
    void bendingStepUpdated(int index);
    void instructionUpdated(Instruction instruction);
    void coatingUpdated(Coating coating);
    void defaultStatusUpdated();
    void jobFinished();
    void backgaugeDistanceChanged(double distanceLeft, double distanceRight);
    void bendingAngleChanged(double value);
    void upperBeamClearanceChanged(double value, bool rotateProfile);
    void bendingBeamAdjustChanged(double bbAdjustLeft, double bbAdjustRight);
    void stampIndexChanged(int index);
    void teachInEnabled(bool enabled);

private slots:
    void onBendingAngleChanged(double angle);
    void onUpperBeamClearanceChanged(double clearance);
    void onStampIndexChanged(int index);
    void onBendingStepUpdated(int loopCount, int bendingStep);

private:
    void setCurrentTaskIndex(int index);
    void setCurrentStampIndex(int index);
    void endJob();

    class Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace job
