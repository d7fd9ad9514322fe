#pragma once

#include "parameter/parametertype.h"

#include <QString>

/**
 * One numbered machine parameter. The value and its bounds are held twice:
 * as doubles in the metric unit of the type and as the controller's integers
 * (the double times the type's machine factor, rounded with qRound).
 * The default descriptor (number 0) is what a lookup of a missing number gives.
 */
class ParameterDescriptor
{
public:
    ParameterDescriptor() = default;
    ParameterDescriptor(double number, const QString &name, double value, double minimum,
                        double maximum, ParameterType type, bool valueLocked);

    double getNo() const { return _number; }
    QString getName() const { return _name; }
    ParameterType getType() const { return _type; }
    double getValueAsPrimitiveType() const { return _value; }
    double getValueMinAsPrimitiveType() const { return _minimum; }
    double getValueMaxAsPrimitiveType() const { return _maximum; }
    int getValueAsMachineType() const { return _machineValue; }
    int getValueMinAsMachineType() const { return _machineMinimum; }
    int getValueMaxAsMachineType() const { return _machineMaximum; }
    bool valueLocked() const { return _valueLocked; }

    void setNr(const double &number) { _number = number; }
    void setName(const QString &name) { _name = name; }
    // Keeps the machine integers: they are recomputed by the next value setter.
    void setType(const ParameterType &type) { _type = type; }
    void setValueLocked(bool locked) { _valueLocked = locked; }

    void setValue(double value, double minimum, double maximum);
    void setValue(const double &value);
    void setValueMin(const double &minimum);
    void setValueMax(const double &maximum);

    // Takes the type and derives the doubles from the machine integers.
    void toSoftware(ParameterType type);

private:
    int toMachine(double value) const;

    double _number = 0.0;
    QString _name;
    double _value = 0.0;
    double _minimum = 0.0;
    double _maximum = 0.0;
    int _machineValue = 0;
    int _machineMinimum = 0;
    int _machineMaximum = 0;
    ParameterType _type;
    bool _valueLocked = false;
};
