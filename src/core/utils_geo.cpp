/*
 * Small stateless formulas for distances, lines, arcs and bends. Where a ratio has no solution,
 * the functions return 0 instead of passing on a NaN or an infinity.
 */
#include "core/utils_geo.h"

#include <QtMath>

namespace utils {

namespace {
constexpr double MIN_SEGMENT_LENGTH = 0.1;
}

double point::distance(const QPointF &point, const QLineF &segment)
{
    const QPointF a = segment.p1();
    const QPointF b = segment.p2();
    if (point == a || point == b)
        return 0.0;
    // Also keeps a segment without length away from the division below.
    if (segment.length() < MIN_SEGMENT_LENGTH)
        return QLineF(point, a).length();

    const QPointF ab = b - a;
    // t is the foot of the perpendicular as a fraction of the segment. From (0,0) to (10,0), the
    // point (3,4) gives 30 / 100 = 0.3 and the distance 4; (12,0) gives 1.2 and is measured from
    // the end, 2 away.
    const double t = QPointF::dotProduct(point - a, ab) / QPointF::dotProduct(ab, ab);
    QPointF nearest = a + t * ab;
    if (t < 0.0)
        nearest = a;
    else if (t > 1.0)
        nearest = b;
    return QLineF(point, nearest).length();
}

bool line::connected(const QLineF &first, const QLineF &second)
{
    return first.p1() == second.p1() || first.p1() == second.p2()
           || first.p2() == second.p1() || first.p2() == second.p2();
}

QLineF line::reversed(const QLineF &line)
{
    return QLineF(line.p2(), line.p1());
}

double arc::segmentHeight(double radius, double angle)
{
    return radius * (1.0 - qCos(qDegreesToRadians(angle) / 2.0));
}

double arc::chordLength(double radius, double angle)
{
    return 2.0 * radius * qSin(qDegreesToRadians(angle) / 2.0);
}

double arc::radius(double rise, double chord)
{
    if (qFuzzyIsNull(rise))
        return 0.0;
    // Reverses segmentHeight() and chordLength(): radius 10 over 180 degrees has rise 10 and chord
    // 20, and (400 + 400) / 80 is 10 again.
    return (chord * chord + 4.0 * rise * rise) / (8.0 * rise);
}

double arc::angle(double rise, double radius)
{
    if (qFuzzyIsNull(radius))
        return 0.0;
    // A rise from 0 to twice the radius takes x from 1 to -1 and the angle from 0 to 360 degrees.
    const double x = 1.0 - rise / radius;
    if (x < -1.0 || x > 1.0)
        return 0.0;
    return qRadiansToDegrees(2.0 * qAcos(x));
}

double hem::angle(double a, double b)
{
    if (qFuzzyIsNull(b))
        return 0.0;
    const double ratio = a / b;
    // Outside -1..1 there is no such angle; 0 as for an impossible arc
    // rather than a NaN that would spread through the profile geometry.
    if (ratio < -1.0 || ratio > 1.0)
        return 0.0;
    return qRadiansToDegrees(qAsin(ratio));
}

} // namespace utils
