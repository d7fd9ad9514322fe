#pragma once

#include <QLineF>
#include <QRectF>
#include <QRegion>
#include <QTransform>

class QPainter;
class QPainterPath;

namespace animation {

// The part of the device that one paint redraws: the painter's system clip,
// which a partial repaint of a view sets to the repainted region. An item
// asks it before drawing a piece: the raster engine rasterises every piece
// whole over the rows of the repainted region, however little of it is
// inside. Without a system clip (a full repaint, an OpenGL viewport,
// rendering into an image) everything is drawn.
class PaintedArea
{
public:
    explicit PaintedArea(QPainter *painter);

    // Whether anything drawn within the rectangle, given in the painter's
    // coordinates, may land in the repainted region; Qt's margin of two
    // pixels for antialiasing is kept, as for everything below.
    bool touches(const QRectF &rect) const;
    // Whether a line drawn with a pen of the given half width may.
    bool touches(const QLineF &line, double halfWidth) const;
    // Whether a path, filled or drawn with a pen of the given half width,
    // may.
    bool touches(const QPainterPath &path, double halfWidth) const;

private:
    // The region's rectangles near a rectangle of the device.
    template<typename Test>
    bool anyNear(const QRect &device, Test test) const;

    QRegion _clip;
    QTransform _toDevice;
    QTransform _fromDevice;
    // Device pixels per unit of the painter's coordinates, at most.
    double _scale = 1.0;
};

} // namespace animation
