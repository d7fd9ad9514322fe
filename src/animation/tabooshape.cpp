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
    , inverseX(1.0 / direction.x())
    , inverseY(1.0 / direction.y())
    , finite(std::isfinite(origin.x()) && std::isfinite(origin.y()) && std::isfinite(direction.x())
             && std::isfinite(direction.y()))
{
}

std::pair<double, double> TabooShape::sureOverlap(const Slide &slide) const
{
    if (!slide.finite)
        return {0.0, 0.0};
    QVarLengthArray<double, 12> room(fanSize());
    if (!prepareFan(slide.origin, slide.hx, slide.hy, slide.slack, room.data()))
        return {0.0, 0.0};
    return fanSpan(room.constData(), slide.direction, slide.inverseX, slide.inverseY);
}

bool TabooShape::prepareFan(const QPointF &origin, double hx, double hy, double slack, double *room) const
{
    if (!_convex || !std::isfinite(origin.x()) || !std::isfinite(origin.y()))
        return false;
    // A centre off the ray by slack shifts a projection by less than twice
    // slack; the rest covers the tolerance band and rounding.
    const double margin = 2.0 * slack + _band;
    // Across a unit normal the rectangle reaches half from its centre; it
    // must overlap [low, high] deeper than the margin at either end:
    // low < centre + t * speed + half - margin and
    // centre + t * speed - half + margin < high. The room below and above
    // is what t * speed must stay within.
    const auto across = [margin, &room](double half, double centre, double low, double high) {
        if (!(2.0 * half > margin) || !(high - low > margin))
            return false;
        *room++ = centre + half - low - margin;
        *room++ = high + half - centre - margin;
        return true;
    };
    if (!across(hx, origin.x(), _box.left(), _box.right()) || !across(hy, origin.y(), _box.top(), _box.bottom()))
        return false;
    for (const Axis &axis : _axes) {
        if (!across(hx * std::abs(axis.x) + hy * std::abs(axis.y), axis.x * origin.x() + axis.y * origin.y(),
                    axis.low, axis.high))
            return false;
    }
    return true;
}

std::pair<double, double> TabooShape::fanSpan(const double *room, const QPointF &direction, double inverseX,
                                              double inverseY) const
{
    double first = -c_reach;
    double second = c_reach;
    bool undefined = !std::isfinite(direction.x()) || !std::isfinite(direction.y());
    // Between the two ends, whichever way the ray runs. Every side is
    // taken, without stopping once the range is empty (it only narrows):
    // label placement asks this where the answers follow no pattern a
    // processor could guess. Along a side the inverse is infinite: the ends
    // are then infinite, of the signs that keep all of the ray or none of
    // it, or undefined where the rectangle only touches the side; a
    // direction nearly along a side may overflow the inverse alike. An
    // undefined end proves nothing.
    const auto along = [&first, &second, &undefined](double below, double above, double inverse) {
        const double a = -below * inverse;
        const double b = above * inverse;
        undefined |= std::isnan(a) | std::isnan(b);
        first = std::max(first, std::min(a, b));
        second = std::min(second, std::max(a, b));
    };
    along(room[0], room[1], inverseX);
    along(room[2], room[3], inverseY);
    room += 4;
    for (const Axis &axis : _axes) {
        along(room[0], room[1], 1.0 / (axis.x * direction.x() + axis.y * direction.y()));
        room += 2;
    }
    if (undefined || !(first < second))
        return {0.0, 0.0};
    return {first, second};
}

} // namespace animation
