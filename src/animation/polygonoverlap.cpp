#include "animation/polygonoverlap.h"

#include <algorithm>
#include <cmath>

namespace animation {

namespace {

enum class Overlap { Apart, Overlapping, Unsure };

// Relative width of the band in which a projection gap counts as touching.
constexpr double c_tolerance = 1e-9;

// Corners without the repeated first point of a closed polygon.
int cornerCount(const QPolygonF &polygon)
{
    const int n = polygon.size();
    return n > 1 && polygon.first() == polygon.last() ? n - 1 : n;
}

bool allFinite(const QPolygonF &polygon)
{
    return std::all_of(polygon.cbegin(), polygon.cend(),
                       [](const QPointF &p) { return std::isfinite(p.x()) && std::isfinite(p.y()); });
}

double cross(const QPointF &a, const QPointF &b)
{
    return a.x() * b.y() - a.y() * b.x();
}

// Convex with a positive area: every turn between consecutive edges of one
// sense (straight runs allowed), turning once around.
bool isProperConvex(const QPolygonF &polygon, int n)
{
    if (n < 3)
        return false;
    // All turns one way and none nearly straight: each lies between none and
    // a half turn, and they add up to whole turns, each of which takes the
    // sides' direction once through that of the x axis and once through the
    // opposite. So the turns need not be added up: once around is two
    // changes of the sides between pointing up and pointing down. Label
    // places, strips along lines and angle fans are such shapes. The
    // squares leave a factor of two to the straightness test of the full
    // walk; whatever is nearer straight takes the full walk. Returns 1 for
    // convex, 0 for not, -1 for a quick walk given up.
    const auto walk = [&polygon, n](bool quick) {
        int sense = 0;
        double area = 0.0;
        double turned = 0.0;
        int crossings = 0;
        const auto above = [](const QPointF &side) { return side.y() > 0.0 || (side.y() == 0.0 && side.x() > 0.0); };
        for (int i = 0; i < n; ++i) {
            const QPointF p0 = polygon.at(i);
            const QPointF p1 = polygon.at((i + 1) % n);
            const QPointF p2 = polygon.at((i + 2) % n);
            const QPointF e0 = p1 - p0;
            const QPointF e1 = p2 - p1;
            area += cross(p0, p1);
            const double turn = cross(e0, e1);
            if (quick) {
                const double squares = QPointF::dotProduct(e0, e0) * QPointF::dotProduct(e1, e1);
                if (!std::isfinite(turn) || !std::isfinite(squares)
                    || !(turn * turn > 4.0 * c_tolerance * c_tolerance * squares))
                    return -1;
            } else {
                const double scale = std::hypot(e0.x(), e0.y()) * std::hypot(e1.x(), e1.y());
                if (std::abs(turn) <= c_tolerance * scale)
                    continue;
            }
            const int s = turn > 0 ? 1 : -1;
            if (sense != 0 && s != sense)
                return 0;
            sense = s;
            if (quick)
                crossings += above(e0) != above(e1) ? 1 : 0;
            else
                turned += std::atan2(turn, QPointF::dotProduct(e0, e1));
        }
        if (quick)
            return crossings == 2 && std::abs(area) > 0.0 ? 1 : 0;
        return sense != 0 && std::abs(area) > 0.0 && std::abs(std::abs(turned) - 2.0 * M_PI) < 1e-6 ? 1 : 0;
    };
    const int quick = walk(true);
    return quick >= 0 ? quick == 1 : walk(false) == 1;
}

// Projections of both polygons on the normal of one edge.
Overlap onAxis(const QPointF &normal, const QPolygonF &a, int na, const QPolygonF &b, int nb)
{
    double minA = INFINITY, maxA = -INFINITY, minB = INFINITY, maxB = -INFINITY, magnitude = 0.0;
    for (int i = 0; i < na; ++i) {
        const double v = QPointF::dotProduct(normal, a.at(i));
        minA = std::min(minA, v);
        maxA = std::max(maxA, v);
        magnitude = std::max(magnitude, std::abs(v));
    }
    for (int i = 0; i < nb; ++i) {
        const double v = QPointF::dotProduct(normal, b.at(i));
        minB = std::min(minB, v);
        maxB = std::max(maxB, v);
        magnitude = std::max(magnitude, std::abs(v));
    }
    // hypot with a zero side is the other side's magnitude exactly; label
    // places are upright rectangles, so most normals have a zero side.
    const double length = normal.x() == 0.0 ? std::abs(normal.y())
                          : normal.y() == 0.0 ? std::abs(normal.x())
                                              : std::hypot(normal.x(), normal.y());
    const double band = c_tolerance * (magnitude + length);
    if (maxA < minB - band || maxB < minA - band)
        return Overlap::Apart;
    if (std::min(maxA, maxB) - std::max(minA, minB) <= band)
        return Overlap::Unsure;
    return Overlap::Overlapping;
}

// The side two before this one in a parallelogram, as the opposite side of a
// rectangle, when it is this side exactly reversed: its normal is this one's
// exactly negated, and when it found overlap with depth, this one finds the
// same (negating is exact, and overlap deeper than the band rules out a gap).
bool repeatsOverlappingAxis(const QPolygonF &polygon, int i, const QPointF &edge, Overlap twoBefore)
{
    if (i < 2 || twoBefore != Overlap::Overlapping)
        return false;
    const QPointF opposite = polygon.at(i - 1) - polygon.at(i - 2);
    return opposite.x() == -edge.x() && opposite.y() == -edge.y();
}

// Convexity is asked only once the axes leave no doubt, and only of shapes
// whose convexity is not known yet.
template<typename ConvexA, typename ConvexB>
Overlap classify(const QPolygonF &a, const QPolygonF &b, ConvexA convexA, ConvexB convexB)
{
    const int na = cornerCount(a);
    const int nb = cornerCount(b);
    if (na == 0 || nb == 0 || !allFinite(a) || !allFinite(b))
        return Overlap::Unsure;
    bool unsure = false;
    for (const QPolygonF *polygon : {&a, &b}) {
        const int n = polygon == &a ? na : nb;
        // Answers of the last two sides, null sides counting as unsure.
        Overlap previous[2] = {Overlap::Unsure, Overlap::Unsure};
        for (int i = 0; i < n; ++i) {
            const QPointF edge = polygon->at((i + 1) % n) - polygon->at(i);
            Overlap overlap = Overlap::Unsure;
            if (repeatsOverlappingAxis(*polygon, i, edge, previous[i % 2])) {
                overlap = Overlap::Overlapping;
            } else if (!edge.isNull()) {
                overlap = onAxis(QPointF(-edge.y(), edge.x()), a, na, b, nb);
                if (overlap == Overlap::Apart)
                    return Overlap::Apart;
                if (overlap == Overlap::Unsure)
                    unsure = true;
            }
            previous[i % 2] = overlap;
        }
    }
    if (unsure || !convexA(na) || !convexB(nb))
        return Overlap::Unsure;
    return Overlap::Overlapping;
}

bool answer(Overlap overlap, const QPolygonF &a, const QPolygonF &b)
{
    switch (overlap) {
    case Overlap::Apart:
        return false;
    case Overlap::Overlapping:
        return true;
    case Overlap::Unsure:
        break;
    }
    return a.intersects(b);
}

} // namespace

bool polygonsIntersect(const QPolygonF &a, const QPolygonF &b)
{
    const Overlap overlap = classify(
        a, b, [&](int n) { return isProperConvex(a, n); }, [&](int n) { return isProperConvex(b, n); });
    return answer(overlap, a, b);
}

bool isProperConvexPolygon(const QPolygonF &polygon)
{
    return isProperConvex(polygon, cornerCount(polygon));
}

bool polygonsIntersect(const QPolygonF &a, bool aConvex, const QPolygonF &b, bool bConvex)
{
    const Overlap overlap = classify(a, b, [aConvex](int) { return aConvex; }, [bConvex](int) { return bConvex; });
    return answer(overlap, a, b);
}

} // namespace animation
