#include "parameter/parameterdescriptor.h"

#include <limits>

ParameterDescriptor::ParameterDescriptor(double number, const QString &name, double value,
                                         double minimum, double maximum, ParameterType type,
                                         bool valueLocked)
    : _number(number)
    , _name(name)
    , _value(value)
    , _minimum(minimum)
    , _maximum(maximum)
    , _type(type)
    , _valueLocked(valueLocked)
{
    _machineValue = toMachine(_value);
    _machineMinimum = toMachine(_minimum);
    _machineMaximum = toMachine(_maximum);
}

int ParameterDescriptor::toMachine(double value) const
{
    // A value read from a table or a file may be far outside what the
    // controller's 32-bit integers hold; saturate instead of overflowing.
    const double product = value * double(_type.enumFactor());
    if (!(product == product))
        return 0;
    if (product >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (product <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return qRound(product);
}

void ParameterDescriptor::setValue(double value, double minimum, double maximum)
{
    if (!_valueLocked)
        _value = value;
    _minimum = minimum;
    _maximum = maximum;
    _machineValue = toMachine(_value);
    _machineMinimum = toMachine(_minimum);
    _machineMaximum = toMachine(_maximum);
}

void ParameterDescriptor::setValue(const double &value)
{
    if (!_valueLocked)
        _value = value;
    _machineValue = toMachine(_value);
}

void ParameterDescriptor::setValueMin(const double &minimum)
{
    _minimum = minimum;
    _machineMinimum = toMachine(_minimum);
}

void ParameterDescriptor::setValueMax(const double &maximum)
{
    _maximum = maximum;
    _machineMaximum = toMachine(_maximum);
}

void ParameterDescriptor::toSoftware(ParameterType type)
{
    _type = type;
    const double factor = double(_type.enumFactor());
    _value = double(_machineValue) / factor;
    _minimum = double(_machineMinimum) / factor;
    _maximum = double(_machineMaximum) / factor;
}
