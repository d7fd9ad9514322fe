#pragma once

#include "profile/profileenums.h"
#include "view3d/profile3d.h"

#include <Qt3DCore/QEntity>

#include <QColor>
#include <QPointer>
#include <QPolygonF>


/**
 * The sheet during a bending step, split at the bend point into the fixed
 * part (from the bend point to the last point) and the bending part (from
 * the bend point back to the first), so the bending part can turn with the
 * bending beam. The bend point is the entity's origin.
 */
class SequenceProfileEntity : public Qt3DCore::QEntity
{
    Q_OBJECT

public:
    SequenceProfileEntity(const QPolygonF &first, const QPolygonF &second, int bendIndex, double thickness,
                          double length, Coating coating, const QColor &color, Qt3DCore::QNode *parent = nullptr);
    ~SequenceProfileEntity() override;

    Profile3D *fixedPart() const { return _fixedPart; }
    Profile3D *bendingPart() const { return _bendingPart; }

    // Sets the bending part's angle about the bending beam's axis; a later
    // call replaces the angle.
    void rotateBendingPartTo(double angle);

private:
    QPointer<Profile3D> _bendingPart;
    QPointer<Profile3D> _fixedPart;
};
