/*
 * Turns machine and tool values into a lever once in update(), then evaluates that stored lever
 * for each angle in calculateDrop().
 */
#include "process/bbdrop.h"

#include "core/calculator.h"

#include <QtMath>

#include <cmath>
#include <utility>

namespace {

// Divisors near zero are held at +-0.1 so that a pivot level with the tool
// cannot blow the lever up.
double limitedDivisor(double value)
{
    // A tiny negative value that counts as zero also becomes +0.1; other negatives keep their
    // sign.
    if ((value > 0.0 && value < 0.1) || qFuzzyIsNull(value))
        return 0.1;
    if (value < 0.0 && value > -0.1)
        return -0.1;
    return value;
}

} // namespace

void BBDrop::update(bool supported, bool dynamic, double pivot, double toolRadius, double thickness,
                    double minimum, double maximum)
{
    _supported = supported;
    if (!_supported)
        return;
    _dynamic = dynamic;
    _pivot = pivot;
    _radius = toolRadius;
    _thickness = thickness;
    _minimum = minimum;
    _maximum = maximum;
    // qBound in calculateDrop needs its lower limit first.
    if (_minimum > _maximum)
        std::swap(_minimum, _maximum);
    const double l = _radius + _thickness - _pivot;
    _phi = std::atan(_radius / limitedDivisor(l));
    _arm = l / limitedDivisor(std::cos(_phi));
}

double BBDrop::calculateDrop(double angle) const
{
    if (!_supported)
        return 0.0;
    // The fixed drop ignores the minimum and maximum.
    if (!_dynamic)
        return utils::Calculator::roundDoubleToDecimals(-_thickness, 1);
    // With pivot 0, radius 3 and thickness 1, the arm is 5: 0 degrees gives 0, 90 degrees gives 3
    // - 1 - 3 = -1.
    const double drop = _pivot + _arm * std::cos(qDegreesToRadians(angle) - _phi) - _thickness - _radius;
    return utils::Calculator::roundDoubleToDecimals(qBound(_minimum, drop, _maximum), 1);
}
