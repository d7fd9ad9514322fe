#pragma once

#include <QObject>

// The controller speaks integers only: every value sent to or read from it is
// the value in system units (mm, degrees, seconds, plain numbers) multiplied by
// a fixed factor of its quantity kind and rounded.
namespace dx_core {
Q_NAMESPACE

// The names are also the text forms of a parameter's quantity kind. The
// fixed underlying type keeps numbers read from files or the controller that
// lie outside the table well-defined (they get no factor).
enum QuantityType : int {
    UNDEFINED = 0,
    LENGTH = 1,
    ANGLE = 2,
    TIME = 3,
    DIGIT = 4,
    BOOL = 5,
    FACTOR = 6,
    VELOCITY = 7,
    ACCELERATION = 8,
    VELOCITYANGULAR = 9,
    ACCELERATIONANGULAR = 10,
    RPM = 11,
    INCREMENT = 12,
    LENGTHHIGHRESOLUTION = 13
};
Q_ENUM_NS(QuantityType)

// The integer factor of a kind; 0 for a value outside the enumeration.
int machineFactor(QuantityType type);

// qRound(factor * value). A NaN becomes 0 and a value beyond the int range
// saturates at its limit (with a warning), so garbage never reaches the
// controller as an arbitrary number.
int toMachineValue(double value, QuantityType type);

int toMachineLength(double millimetres);
int toMachineAngle(double degrees);
double fromMachineLength(int value);
double fromMachineAngle(int value);

} // namespace dx_core
