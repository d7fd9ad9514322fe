#include "machine/machinenodebase.h"

#include "machine/machinenodesimulator.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parametersink.h"

namespace machine {

MachineNodeBase::MachineNodeBase(QObject *parent)
    : QObject(parent)
{}

MachineNodeBase::~MachineNodeBase() = default;

bool MachineNodeBase::setParameter(const ParameterDescriptor &parameter)
{
    emit parameterChanged(int(parameter.getNo()), parameter.getValueAsPrimitiveType());
    return false;
}

MachineNodeBase *control()
{
    // Deliberately never destroyed: screens and background jobs may still
    // reach the node while the application object is torn down.
    static MachineNodeBase *const node = new MachineNodeSimulator;
    return node;
}

void installParameterSink()
{
    ParameterSink::setReceiver([](const ParameterDescriptor &parameter) { control()->setParameter(parameter); });
}

} // namespace machine
