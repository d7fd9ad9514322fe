#pragma once

#include <QObject>

class ParameterDescriptor;

namespace machine {

/**
 * The one seam between the program and the machine. Screens, pages and the
 * parameter store reach the process-wide node through machine::control().
 * Every operation has a default that stands for a node without a machine.
 */
class MachineNodeBase : public QObject
{
    Q_OBJECT

public:
    explicit MachineNodeBase(QObject *parent = nullptr);
    ~MachineNodeBase() override;

    // Sends one parameter to the controller; true when the controller took it.
    virtual bool setParameter(const ParameterDescriptor &parameter);

signals:
    void parameterChanged(int number, double value);
};

// The process-wide machine node, created on first use and kept until the
// program ends. Never null.
MachineNodeBase *control();

// Makes saved parameters reach the process-wide node (ParameterSink); the node
// is still made on first use.
void installParameterSink();

} // namespace machine
