#pragma once

#include <Qt3DCore/QEntity>

#include <QColor>
#include <QPolygonF>

/**
 * A sheet-metal part as a solid: the outline of its front end (z = 0) joined
 * to the outline of its back end (z = -length), each segment a slab of the
 * sheet's thickness centred on the outline. The two outlines differ for a
 * tapered part and must have the same number of points.
 */
class Profile3D : public Qt3DCore::QEntity
{
    Q_OBJECT

public:
    Profile3D(const QPolygonF &first, const QPolygonF &second, double thickness, double length,
              const QColor &color, Qt3DCore::QNode *parent = nullptr);
    ~Profile3D() override;

    // The solid's triangles, six faces of two per segment: position and
    // normal of each vertex, six floats. Empty for unusable outlines.
    static QByteArray vertexData(const QPolygonF &first, const QPolygonF &second, double thickness, double length);
};
