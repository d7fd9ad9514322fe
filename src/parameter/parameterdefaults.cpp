#include "parameter/parameterdefaults.h"

#include "core/machineglobal.h"
#include "parameter/parameter_initializationcsv.h"
#include "parameter/parameterprovider.h"

ParameterDefaults::ParameterDefaults(const QSharedPointer<ParameterProvider> &provider)
{
    if (!provider)
        return;
    auto whole = [&provider](double number) {
        return int(provider->parameter(number)->getValueAsPrimitiveType());
    };
    auto flag = [&whole](double number) { return whole(number) != 0; };

    ParameterInitializationCsv builder(
        static_cast<machine::MachineGlobal::TYPE>(whole(904)),
        machine::MachineGlobal::machineLengthInName(whole(907)), whole(911),
        static_cast<machine::MachineGlobal::ARRESTER>(whole(913)),
        static_cast<machine::MachineGlobal::BG>(whole(551)), flag(905), flag(914), flag(917),
        whole(930), whole(908), whole(909), flag(931), flag(932));
    _valid = builder.initializeParameter();
    _defaults = builder.getParameters();
    if (_defaults.isEmpty())
        _valid = false;
}

ParameterContainer ParameterDefaults::get() const
{
    return _defaults;
}
