#include "animation/tabooshape.h"

#include "animation/polygonoverlap.h"

#include <algorithm>
#include <cmath>

namespace animation {

namespace {

// The farthest t answered for.
constexpr double c_reach = 1e12;

} // namespace

TabooShape::TabooShape(const QPolygonF &polygon)
    : _box(polygon.boundingRect())
    , _convex(isProperConvexPolygon(polygon))
{
    if (!_convex)
        return;
    double magnitude = 0.0;
    for (const QPointF &p : polygon) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) {
            _convex = false;
            return;
        }
        magnitude = std::max(magnitude, std::max(std::abs(p.x()), std::abs(p.y())));
    }
    _band = 1e-8 * (1.0 + magnitude);
    // Upright sides project as the box does. Of nearly parallel sides one
    // is enough: their normals differ by less than 1e-12, which moves a
    // projection by far less than the margin sureOverlap keeps.
    const int n = polygon.size();
    for (int i = 0; i < n; ++i) {
        const QPointF side = polygon.at((i + 1) % n) - polygon.at(i);
        if (side.x() == 0.0 || side.y() == 0.0)
            continue;
        const double length = std::sqrt(side.x() * side.x() + side.y() * side.y());
        Axis axis{-side.y() / length, side.x() / length, INFINITY, -INFINITY};
        const bool known = std::any_of(_axes.cbegin(), _axes.cend(), [&axis](const Axis &other) {
            const double along = std::abs(other.x * axis.x + other.y * axis.y);
            const double across = std::abs(other.x * axis.y - other.y * axis.x);
            return along > 0.5 && across < 1e-12;
        });
        if (known)
            continue;
        for (const QPointF &p : polygon) {
            const double v = axis.x * p.x() + axis.y * p.y();
            axis.low = std::min(axis.low, v);
            axis.high = std::max(axis.high, v);
        }
        _axes.append(axis);
    }
}

TabooShape::Slide::Slide(const QPointF &origin, const QPointF &direction, double hx, double hy, double slack)
    : origin(origin)
    , direction(direction)
    , hx(hx)
    , hy(hy)
    , slack(slack)
    , inverseX(direction.x() != 0.0 ? 1.0 / direction.x() : 0.0)
    , inverseY(direction.y() != 0.0 ? 1.0 / direction.y() : 0.0)
    , finite(std::isfinite(origin.x()) && std::isfinite(origin.y()) && std::isfinite(direction.x())
             && std::isfinite(direction.y()))
{
}

std::pair<double, double> TabooShape::sureOverlap(const Slide &slide) const
{
    const std::pair<double, double> none(0.0, 0.0);
    if (!_convex || !slide.finite)
        return none;
    // A centre off the ray by slack shifts a projection by less than twice
    // slack; the rest covers the tolerance band and rounding.
    const double margin = 2.0 * slide.slack + _band;
    double first = -c_reach;
    double second = c_reach;
    // Across a unit normal the rectangle reaches half from its centre; it
    // must overlap [low, high] deeper than the margin at either end:
    // low < centre + t * speed + half - margin and
    // centre + t * speed - half + margin < high. False once no t is left.
    const auto across = [&](double half, double centre, double speed, double inverse, double low, double high) {
        if (!(2.0 * half > margin) || !(high - low > margin))
            return false;
        const double below = centre + half - low - margin;
        const double above = high + half - centre - margin;
        if (speed == 0.0)
            return below > 0.0 && above > 0.0;
        // Between the two ends, whichever way the ray runs. A direction
        // nearly across the normal may overflow the inverse: an end at
        // infinity lies beyond the range kept anyway, an undefined one
        // proves nothing.
        const double a = -below * inverse;
        const double b = above * inverse;
        if (std::isnan(a) || std::isnan(b))
            return false;
        first = std::max(first, std::min(a, b));
        second = std::min(second, std::max(a, b));
        return first < second;
    };
    const QPointF &o = slide.origin;
    const QPointF &d = slide.direction;
    if (!across(slide.hx, o.x(), d.x(), slide.inverseX, _box.left(), _box.right())
        || !across(slide.hy, o.y(), d.y(), slide.inverseY, _box.top(), _box.bottom()))
        return none;
    for (const Axis &axis : _axes) {
        const double speed = axis.x * d.x() + axis.y * d.y();
        if (!across(slide.hx * std::abs(axis.x) + slide.hy * std::abs(axis.y), axis.x * o.x() + axis.y * o.y(), speed,
                    speed != 0.0 ? 1.0 / speed : 0.0, axis.low, axis.high))
            return none;
    }
    if (!(first < second))
        return none;
    return {first, second};
}

} // namespace animation
