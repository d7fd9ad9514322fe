/*
 * Builds the parameter set of a KOR machine with fixed values and hands it to the caller's
 * provider in one batch.
 */
#include "testsupport/korparameters.h"

#include "core/machineglobal.h"
#include "parameter/parameter_initializationcsv.h"
#include "parameter/parameterprovider.h"

namespace testsupport {

bool configureKor(ParameterProvider &parameters)
{
    using machine::MachineGlobal;
    ParameterInitializationCsv initialization(MachineGlobal::KOR, 3200, 400, MachineGlobal::SPINDLE_1000,
                                              MachineGlobal::STANDARD, true, false, true, 68, 1, 2026, false, false);
    // Nothing is saved when the initialization fails; a saveBatch() result of 0 counts as success.
    return initialization.initializeParameter()
            && parameters.saveBatch(initialization.getParameters().valueList()) == 0;
}

} // namespace testsupport
