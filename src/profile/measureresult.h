#pragma once

#include "profile/profileenums.h"

#include <QPointF>

namespace profile {

// One measurement on a profile outline with the points a view needs to draw
// its measure line.
struct MeasureResult
{
    // Type 3 (point to segment) has two values: k > 0 gives the distance
    // along the segment; every other kind has one value.
    double value(int k) const;
    bool isEmpty() const { return type == MeasureType::NONE; }

    MeasureType type = MeasureType::NONE;
    int first = -1;
    int second = -1;
    QPointF point1;
    QPointF point2;
    QPointF point3;
    double value1 = 0.0;
    double value2 = 0.0;
};

} // namespace profile
