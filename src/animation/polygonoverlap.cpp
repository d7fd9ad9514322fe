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
    int sense = 0;
    double area = 0.0;
    double turned = 0.0;
    for (int i = 0; i < n; ++i) {
        const QPointF p0 = polygon.at(i);
        const QPointF p1 = polygon.at((i + 1) % n);
        const QPointF p2 = polygon.at((i + 2) % n);
        const QPointF e0 = p1 - p0;
        const QPointF e1 = p2 - p1;
        area += cross(p0, p1);
        const double turn = cross(e0, e1);
        const double scale = std::hypot(e0.x(), e0.y()) * std::hypot(e1.x(), e1.y());
        if (std::abs(turn) <= c_tolerance * scale)
            continue;
        const int s = turn > 0 ? 1 : -1;
        if (sense != 0 && s != sense)
            return false;
        sense = s;
        turned += std::atan2(turn, QPointF::dotProduct(e0, e1));
    }
    return sense != 0 && std::abs(area) > 0.0 && std::abs(std::abs(turned) - 2.0 * M_PI) < 1e-6;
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
    const double band = c_tolerance * (magnitude + std::hypot(normal.x(), normal.y()));
    if (maxA < minB - band || maxB < minA - band)
        return Overlap::Apart;
    if (std::min(maxA, maxB) - std::max(minA, minB) <= band)
        return Overlap::Unsure;
    return Overlap::Overlapping;
}

Overlap classify(const QPolygonF &a, const QPolygonF &b)
{
    const int na = cornerCount(a);
    const int nb = cornerCount(b);
    if (na == 0 || nb == 0 || !allFinite(a) || !allFinite(b))
        return Overlap::Unsure;
    bool unsure = false;
    for (const QPolygonF *polygon : {&a, &b}) {
        const int n = polygon == &a ? na : nb;
        for (int i = 0; i < n; ++i) {
            const QPointF edge = polygon->at((i + 1) % n) - polygon->at(i);
            if (edge.isNull())
                continue;
            switch (onAxis(QPointF(-edge.y(), edge.x()), a, na, b, nb)) {
            case Overlap::Apart:
                return Overlap::Apart;
            case Overlap::Unsure:
                unsure = true;
                break;
            case Overlap::Overlapping:
                break;
            }
        }
    }
    if (unsure || !isProperConvex(a, na) || !isProperConvex(b, nb))
        return Overlap::Unsure;
    return Overlap::Overlapping;
}

} // namespace

bool polygonsIntersect(const QPolygonF &a, const QPolygonF &b)
{
    switch (classify(a, b)) {
    case Overlap::Apart:
        return false;
    case Overlap::Overlapping:
        return true;
    case Overlap::Unsure:
        break;
    }
    return a.intersects(b);
}

} // namespace animation
