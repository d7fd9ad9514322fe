#pragma once

#include "profile/profileenums.h"
#include "view3d/pavrik3d.h"

#include <Qt3DCore/QEntity>
#include <Qt3DExtras/QPerVertexColorMaterial>

#include <QColor>
#include <QLineF>
#include <QPair>
#include <QPolygonF>


/**
 * A sheet-metal part as a solid: a chain of flat boxes, one per segment of
 * the outline, each a child of the previous one and turned at its bend, so
 * the bends add up along the chain. The first outline lies at z = +length/2,
 * the second (different for a tapered part) at z = -length/2; the outline is
 * the sheet's centre line. The coated side takes the given colour, every
 * other face the bare metal's.
 */
class Profile3D : public Qt3DCore::QEntity
{
    Q_OBJECT

public:
    static const QColor c_baseColor;

    Profile3D(const QPolygonF &first, const QPolygonF &second, double thickness, double length, Coating coating,
              const QColor &color, Qt3DCore::QNode *parent = nullptr);
    ~Profile3D() override;

    // The segment entities in chain order; empty when nothing was built.
    QVector<Qt3DCore::QEntity *> segments() const { return _segments; }
    Coating coating() const { return _coating; }

    // The box of one segment from its developed lines on the first (a) and
    // second (b) outline, in the segment's own frame: 12 triangles.
    QVector<Triangle3D> triangles(const QLineF &a, const QLineF &b) const;
    // Both outlines laid out straight along x at their running lengths.
    QPair<QPolygonF, QPolygonF> flattened(const QPolygonF &first, const QPolygonF &second) const;
    // Drops each point of the first outline that repeats its predecessor,
    // at the same index from both outlines, so segment i stays segment i of
    // both.
    static void removeConsecutiveIdenticalPoints(QPolygonF &first, QPolygonF &second);

private:
    Qt3DCore::QEntity *createEntity(const QPolygonF &first, const QPolygonF &second);
    Qt3DCore::QEntity *createSegment(const QLineF &a, const QLineF &b, double angle, double offset,
                                     Qt3DCore::QNode *parent);

    Qt3DExtras::QPerVertexColorMaterial *_material = nullptr;
    double _thickness = 0.0;
    double _length = 0.0;
    Coating _coating = Coating::NO_COATING;
    QColor _coatingColor;
    QVector<Qt3DCore::QEntity *> _segments;
};
