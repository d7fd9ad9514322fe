#include "core/dxcore.h"

#include "core/pavriklogging.h"

#include <QMap>

#include <climits>
#include <cmath>

namespace dx_core {

namespace {

const QMap<QuantityType, double> &factorColl()
{
    static const QMap<QuantityType, double> factors{
        {UNDEFINED, 1.0},
        {LENGTH, 10000.0},
        {ANGLE, 10000.0},
        {TIME, 1000.0},
        {DIGIT, 1.0},
        {BOOL, 1.0},
        {FACTOR, 1000.0},
        {VELOCITY, 10000.0},
        {ACCELERATION, 10000.0},
        {VELOCITYANGULAR, 10000.0},
        {ACCELERATIONANGULAR, 10000.0},
        {RPM, 10.0},
        {INCREMENT, 10000.0},
        {LENGTHHIGHRESOLUTION, 10.0},
    };
    return factors;
}

} // namespace

int machineFactor(QuantityType type)
{
    const auto &factors = factorColl();
    const auto it = factors.constFind(type);
    return it == factors.cend() ? 0 : qRound(it.value());
}

int toMachineValue(double value, QuantityType type)
{
    // The factor is an integer before the multiplication, exactly as the
    // controller's own scaling does it.
    const double scaled = double(machineFactor(type)) * value;
    if (std::isnan(scaled)) {
        qCWarning(pavrik) << "Machine value of NaN for quantity" << type << "sent as 0";
        return 0;
    }
    // qRound is undefined outside the int range; saturate instead.
    if (scaled >= double(INT_MAX)) {
        qCWarning(pavrik) << "Machine value" << value << "for quantity" << type << "exceeds the integer range";
        return INT_MAX;
    }
    if (scaled < double(INT_MIN) + 1.0) {
        qCWarning(pavrik) << "Machine value" << value << "for quantity" << type << "exceeds the integer range";
        return INT_MIN;
    }
    return qRound(scaled);
}

int toMachineLength(double millimetres)
{
    return toMachineValue(millimetres, LENGTH);
}

int toMachineAngle(double degrees)
{
    return toMachineValue(degrees, ANGLE);
}

double fromMachineLength(int value)
{
    return double(value) / double(machineFactor(LENGTH));
}

double fromMachineAngle(int value)
{
    return double(value) / double(machineFactor(ANGLE));
}

} // namespace dx_core
