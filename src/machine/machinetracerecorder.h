#pragma once

#include "machine/controlmode.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace machine {

// The text trace of one production run: the job sent, the control modes, every
// position report and every change of the running step, from the node's entry
// into PROCESS until it leaves for INPUT or IDLE. A finished run is written to
// the first removable volume mounted for the user. Recording is off unless
// switched on; the run is tracked either way.
class MachineTraceRecorder : public QObject
{
    Q_OBJECT

public:
    explicit MachineTraceRecorder(QObject *parent = nullptr);
    ~MachineTraceRecorder() override;

    void setLoggingEnabled(bool enabled);
    // Names the trace of the next run.
    void setProfileName(const QString &name);

    // The "job:" lines of the next run: the step index in the job, then the
    // step's first 19 values of its job-vector block.
    void clearSteps();
    void appendStep(int stepIndex, const std::vector<int> &values);

    // PROCESS starts a run, INPUT and IDLE end it; every mode is traced.
    void setMode(machine::ControlMode mode);
    void updateMachinePositions(double backgaugeLeft, double backgaugeRight, double clearance, double angle,
                                int stampIndex);

    // The folder that holds one folder per user with the user's mounted
    // volumes; "/media" on the panel.
    void setMediaRoot(const QString &root);

public slots:
    void updateBendingStep(int loopCount, int step);

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace machine
