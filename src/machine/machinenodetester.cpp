/*
 * Keeps preset answers in fields and returns them through the machine node interface.
 * setTestValues() sets versions and flags together, while the parameter set is stored and read
 * back separately. The version queries succeed even before any value was set and then give 0.0.0.
 */
#include "machine/machinenodetester.h"

namespace machine {

MachineNodeTester::MachineNodeTester(QObject *parent)
    : MachineNodeBase(parent)
{}

MachineNodeTester::~MachineNodeTester() = default;

void MachineNodeTester::setTestValues(int fw1, int fw2, int fw3, int os1, int os2, int os3, bool available,
                                      bool configsExist)
{
    _firmware[0] = fw1;
    _firmware[1] = fw2;
    _firmware[2] = fw3;
    _lasalOs[0] = os1;
    _lasalOs[1] = os2;
    _lasalOs[2] = os3;
    _available = available;
    _configsExist = configsExist;
}

bool MachineNodeTester::machineAvailable()
{
    return _available;
}

bool MachineNodeTester::configsDirectoryExists()
{
    return _configsExist;
}

bool MachineNodeTester::getParameters(ParameterContainer &parameters)
{
    // The caller's container is left unchanged on failure. Storing an empty set brings this state
    // back.
    if (_parameters.isEmpty())
        return false;
    parameters = _parameters;
    return true;
}

bool MachineNodeTester::setParameters(const ParameterContainer &parameters)
{
    _parameters = parameters;
    return true;
}

bool MachineNodeTester::getFirmwareVersion(int &major, int &minor, int &patch)
{
    major = _firmware[0];
    minor = _firmware[1];
    patch = _firmware[2];
    return true;
}

bool MachineNodeTester::getLasalOsVersion(int &major, int &minor, int &patch)
{
    major = _lasalOs[0];
    minor = _lasalOs[1];
    patch = _lasalOs[2];
    return true;
}

void MachineNodeTester::handleMachineUpdates()
{
    startStatusTimer();
    // Both states are kept as plain integers, so they are cast back to their enums at each tick.
    setStatus(static_cast<MACHINE_STATUS>(_status));
    setReferencingStatus(static_cast<REFERENCING_STATUS>(_referencingStatus));
}

} // namespace machine
