#pragma once

#include "core/backgauge.h"

#include <QString>

namespace process {

// Where the back gauge stands for a bend: the travel check, the side stop of
// a tapered part and the move of the two back-gauge values from the ends of
// the machine to its two spindles. Built from the machine parameters by the
// calculation run, pure otherwise.
//
// Side stops written: 0 none (not tapered or both sides equal), 1 the part
// rests at the left machine end, 2 at the right end, 3 taper steeper than
// 5 degrees, 4 position outside the back gauge's travel.
class BackgaugePositions
{
public:
    static constexpr double DefaultMaximumPosition = 750.0;
    static constexpr double DefaultMinimumPosition = 5.9;
    static constexpr double MaximumTaperAngle = 5.0;

    // Travel limits only (no parameter provider): every part is taken as
    // not tapered.
    BackgaugePositions(double minimumPosition = DefaultMinimumPosition,
                       double maximumPosition = DefaultMaximumPosition);
    // With the machine length (907) and the distances from the machine ends
    // to the spindle middles (540 left, 541 right).
    BackgaugePositions(double minimumPosition, double maximumPosition, double machineLength,
                       double spindleDistanceLeft, double spindleDistanceRight);

    double minimumPosition() const { return _minimum; }
    double maximumPosition() const { return _maximum; }
    bool hasMachineGeometry() const { return _hasMachine; }
    // Empty when the machine geometry can carry a tapered part; otherwise
    // what is wrong with the parameters. Tapered positions are then not
    // computed, so no position is ever NaN or infinite.
    QString machineError() const;

    struct End
    {
        Backgauge position;
        int sideStop = 0;
        bool canChangeSideStop = false;
    };

    // g: the back-gauge pair at the part's ends (precut offset included);
    // length: the part's length; preferredSideStop: the operator's choice
    // (used when 1 or 2); previousSideStop: the side stop of the step before
    // (0 for the first step).
    End end(const Backgauge &g, bool taperedOrPluggable, double length, int preferredSideStop,
            int previousSideStop) const;

    // The straight back-gauge line through a at the left machine end and b at
    // the right machine end, taken at the two spindles.
    Backgauge atSpindles(double a, double b) const;

private:
    bool outsideTravel(const Backgauge &g) const;

    double _minimum = DefaultMinimumPosition;
    double _maximum = DefaultMaximumPosition;
    double _machineLength = 0.0;
    double _spindleLeft = 0.0;
    double _spindleRight = 0.0;
    bool _hasMachine = false;
};

} // namespace process
