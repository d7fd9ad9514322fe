#include "view3d/sequenceprofileentity.h"

#include "process/processenumhelpers.h"
#include "view3d/pavrik3d.h"
#include "view3d/profile3d.h"

#include <algorithm>

namespace {

QPolygonF reversedPolygon(QPolygonF polygon)
{
    std::reverse(polygon.begin(), polygon.end());
    return polygon;
}

} // namespace

SequenceProfileEntity::SequenceProfileEntity(const QPolygonF &first, const QPolygonF &second, int bendIndex,
                                             double thickness, double length, Coating coating,
                                             const QColor &color, Qt3DCore::QNode *parent)
    : Qt3DCore::QEntity(parent)
{
    setObjectName(QStringLiteral("sequenceProfile"));
    const int k = std::clamp(bendIndex, 0, std::max(0, int(std::min(first.size(), second.size())) - 1));
    // The second outline given here is the solid's first: seen from the
    // operator's side the tapered end lies in front.
    _fixedPart = new Profile3D(second.mid(k), first.mid(k), thickness, length, coating, color, this);
    // Walking the bending part backwards turns its upper side down.
    _bendingPart = new Profile3D(reversedPolygon(second.mid(0, k + 1)), reversedPolygon(first.mid(0, k + 1)),
                                 thickness, length, reverse(coating), color, this);
}

SequenceProfileEntity::~SequenceProfileEntity() = default;

void SequenceProfileEntity::rotateBendingPartTo(double angle)
{
    if (_bendingPart)
        turnAboutBendingAxis(_bendingPart, angle, _bendingPart);
}
