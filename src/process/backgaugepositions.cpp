/*
 * Works out where the two sides of the back gauge stand and which machine end a tapered part rests
 * against. end() passes straight parts through, turns away tapers that are too steep, tests which
 * end keeps the whole line within the travel, and hands the chosen line to atSpindles(). While the
 * machine geometry is absent or unusable, both leave the given pair unchanged.
 */
#include "process/backgaugepositions.h"

#include <QtMath>

#include <cmath>

namespace process {

BackgaugePositions::BackgaugePositions(double minimumPosition, double maximumPosition)
    : _minimum(minimumPosition)
    , _maximum(maximumPosition)
{
}

// Only this constructor sets _hasMachine, whatever the values are; machineError() judges them
// later.
BackgaugePositions::BackgaugePositions(double minimumPosition, double maximumPosition, double machineLength,
                                       double spindleDistanceLeft, double spindleDistanceRight)
    : _minimum(minimumPosition)
    , _maximum(maximumPosition)
    , _machineLength(machineLength)
    , _spindleLeft(spindleDistanceLeft)
    , _spindleRight(spindleDistanceRight)
    , _hasMachine(true)
{
}

// The text is also empty when no geometry was given, so callers test _hasMachine as well.
QString BackgaugePositions::machineError() const
{
    if (!_hasMachine)
        return QString();
    // NaN needs its own test, because NaN <= 0.0 is false.
    if (!std::isfinite(_machineLength) || _machineLength <= 0.0)
        return QStringLiteral("The machine length (parameter 907) is missing.");
    // The spindles must stand apart: on a length of 3000, distances of 500 and 500 pass, 1500 and
    // 1500 do not.
    if (!std::isfinite(_spindleLeft) || !std::isfinite(_spindleRight) || _spindleLeft < 0.0 || _spindleRight < 0.0
        || _spindleLeft + _spindleRight >= _machineLength)
        return QStringLiteral("The spindle distances (parameters 540 and 541) leave no room on the machine length.");
    return QString();
}

// A pair lies below or above a value only when both its sides do.
bool BackgaugePositions::outsideTravel(const Backgauge &g) const
{
    return g < _minimum || g > _maximum;
}

BackgaugePositions::End BackgaugePositions::end(const Backgauge &g, bool taperedOrPluggable, double length,
                                                int preferredSideStop, int previousSideStop) const
{
    End result;
    result.position = g;
    const double left = g.left();
    const double right = g.right();
    // Without a usable machine geometry the part is carried as if straight:
    // the travel check alone decides.
    if (!taperedOrPluggable || qFuzzyCompare(left, right) || !_hasMachine || !machineError().isEmpty()) {
        result.sideStop = outsideTravel(g) ? 4 : 0;
        return result;
    }

    const double difference = std::abs(left - right);
    // A part of no length is as steep as it gets.
    const double taper = length > 0.0 ? std::abs(qRadiansToDegrees(std::atan(difference / length))) : 90.0;
    // A difference of 80 over a length of 1000 is about 4.6 degrees and passes; 100 is about 5.7
    // and stops here. A length of zero or less stops here too, before the division by length
    // further down.
    if (taper > MaximumTaperAngle) {
        result.sideStop = 3;
        return result;
    }

    // The left-to-right difference carried on from the part's length to the
    // machine's length.
    const double machineLength = _machineLength;
    // A difference of 40 over a part of 1000 becomes 120 on a machine of 3000.
    const double delta = machineLength * std::tan(qDegreesToRadians(taper));
    bool rightPossible = false;
    bool leftPossible = false;
    // The side the part rests on keeps its value and the far machine end lies delta away. For the
    // pair 100 and 140 with delta 120, resting left spans 100 to 220 and resting right 20 to 140;
    // within travel limits of 5.9 and 750 both are possible.
    if (left < right) {
        rightPossible = right <= _maximum && right - delta >= _minimum;
        leftPossible = left >= _minimum && left + delta <= _maximum;
    } else {
        rightPossible = right >= _minimum && right + delta <= _maximum;
        leftPossible = left <= _maximum && left - delta >= _minimum;
    }
    result.canChangeSideStop = leftPossible && rightPossible;
    if (!leftPossible && !rightPossible) {
        result.sideStop = 4;
        return result;
    }

    const int wanted = (preferredSideStop == 1 || preferredSideStop == 2) ? preferredSideStop : previousSideStop;
    const double d = difference * machineLength / length;
    // A wish that the travel rules out gives way to the other end. Without a wish, as on a first
    // step with no preference, the left end wins if it is possible.
    bool useLeft = false;
    if (wanted == 1 && leftPossible)
        useLeft = true;
    else if (wanted == 2 && rightPossible)
        useLeft = false;
    else
        useLeft = leftPossible;

    if (useLeft) {
        result.position = atSpindles(left, left > right ? left - d : left + d);
        result.sideStop = 1;
    } else {
        result.position = atSpindles(left > right ? right + d : right - d, right);
        result.sideStop = 2;
    }
    return result;
}

// With a = 100, b = 220, a machine length of 3000 and both spindle distances 500, the slope t is
// 0.04. The right spindle stands at 220 - 20 = 200 and the left one, 2000 further along, at 200 -
// 80 = 120.
Backgauge BackgaugePositions::atSpindles(double a, double b) const
{
    if (!_hasMachine || !machineError().isEmpty())
        return Backgauge(a, b);
    const double m = _machineLength;
    const double p = _spindleLeft;
    const double q = _spindleRight;
    if (a < b) {
        const double t = std::tan(std::atan((b - a) / m));
        const double right = b - t * q;
        return Backgauge(right - (m - q - p) * t, right);
    }
    if (a > b) {
        const double t = std::tan(std::atan((a - b) / m));
        // The mirrored case starts from the left, again the higher end: 220 and 100 give 200 and
        // 120.
        const double left = a - t * p;
        return Backgauge(left, left - (m - q - p) * t);
    }
    return Backgauge(a, b);
}

} // namespace process
