#pragma once

#include <QPointF>

namespace profile {

// One point of a profile outline with its arc and hem marks.
struct PointInfo
{
    PointInfo() = default;
    PointInfo(const QPointF &position, int index);
    // A rise larger in magnitude than the radius is meaningless and becomes 0.
    PointInfo(const QPointF &position, int index, bool arcMember, int arcSegmentCount, double arcAngle,
              double arcRadius, double arcRise, bool openingHem, bool closingHem, int hemDirection);

    bool isHem() const { return openingHem || closingHem; }
    // Removes every arc mark; the position and index stay.
    void clearArc();

    QPointF position;
    int index = -1;
    bool arcMember = false;
    int arcSegmentCount = 0;
    double arcAngle = 0.0;
    double arcRadius = 0.0;
    double arcRise = 0.0;
    bool openingHem = false;
    bool closingHem = false;
    int hemDirection = 0;
};

} // namespace profile
