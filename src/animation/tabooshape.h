#pragma once

#include <QPolygonF>
#include <QRectF>
#include <QVarLengthArray>

#include <utility>

namespace animation {

// A place no label may cover, prepared for the many candidate places tested
// against it: its bounding box, whether it is convex with area, and its
// extent across each of its slanted sides. A label's candidates in one
// direction are one upright rectangle sliding out along a ray, so with the
// sides the run of them that overlaps the place is found at once, without
// building any of them.
class TabooShape
{
public:
    TabooShape() = default;
    explicit TabooShape(const QPolygonF &polygon);

    const QRectF &boundingRect() const { return _box; }
    // As isProperConvexPolygon.
    bool isProperConvex() const { return _convex; }

    // An upright rectangle of half width hx and half height hy sliding
    // along a ray: centred at origin + t * direction, direction a unit
    // vector, the centre known to within slack. slack must cover at least
    // 1e-8 times one more than the rectangles' largest coordinate (the
    // tolerance band of polygonsIntersect).
    struct Slide
    {
        Slide() = default;
        Slide(const QPointF &origin, const QPointF &direction, double hx, double hy, double slack);

        QPointF origin;
        QPointF direction;
        double hx = 0.0;
        double hy = 0.0;
        double slack = 0.0;
        // 1 / direction, for the upright sides: infinite along one.
        double inverseX = 0.0;
        double inverseY = 0.0;
        bool finite = false;
    };

    // The open range (first, second) of t, within 1e12 either way, over
    // which every rectangle of the slide overlaps this place deeper than
    // slack across every side of both, so that polygonsIntersect of the two
    // is true; the place adds 1e-8 times one more than its own largest
    // coordinate to slack. Empty (first >= second) for a place that is not
    // convex with area, and wherever the overlap is shallow or doubtful.
    std::pair<double, double> sureOverlap(const Slide &slide) const;

    // sureOverlap in two steps, for the slides of one rectangle from one
    // origin in many directions: first what does not depend on the
    // direction, the room the rectangle's centre has across each side,
    // written to fanSize() numbers at room; false when no slide from there
    // can be sure. Then the span of each direction, as sureOverlap gives it
    // for a slide with these origin, half sizes and slack; the inverses are
    // those of the direction's coordinates, infinite for a zero.
    int fanSize() const { return 2 * (2 + int(_axes.size())); }
    bool prepareFan(const QPointF &origin, double hx, double hy, double slack, double *room) const;
    std::pair<double, double> fanSpan(const double *room, const QPointF &direction, double inverseX,
                                      double inverseY) const;

private:
    // A unit normal of a slanted side and the place's extent along it.
    struct Axis
    {
        double x, y, low, high;
    };

    QRectF _box;
    bool _convex = false;
    // The tolerance band for the place's coordinates.
    double _band = 0.0;
    QVarLengthArray<Axis, 4> _axes;
};

} // namespace animation
