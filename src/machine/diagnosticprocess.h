#pragma once

#include "diagnose/diagnosticinfo.h"
#include "diagnose/diagnosticstate.h"

#include <QObject>
#include <QTimer>

#include <vector>

namespace machine {
class MachineNodeBase;
}

namespace diagnose {

// Polls a machine node for its diagnostic data while a service page is open,
// at the node's DIAGNOSE interval. It lives with the machine
// link because it drives the node; its data are the diagnose values below it.
class DiagnosticProcess : public QObject
{
    Q_OBJECT

public:
    explicit DiagnosticProcess(machine::MachineNodeBase &node, QObject *parent = nullptr);
    ~DiagnosticProcess() override;

    // Reads the module information once, then polls until stop().
    void start();
    void stop();
    bool getDiagnosticInfo(DiagnosticInfo &info);

public slots:
    void timerSlot();

signals:
    void signal_DiagnosticState_Updated(diagnose::DiagnosticState state);
    void signal_DiagnosticInfo_Updated(diagnose::DiagnosticInfo info);
    void signal_DiagnosticIncs_Updated(const std::vector<int> &increments);

private:
    machine::MachineNodeBase &_node;
    QTimer _timer;
    int _interval;
};

} // namespace diagnose
