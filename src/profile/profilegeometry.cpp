#include "profile/profilegeometry.h"

#include <QtMath>

#include <cmath>
#include <limits>

namespace profile {

QLineF lineSegment(const QPolygonF &polygon, int index)
{
    const int i = index < 0 ? polygon.size() - std::abs(index) - 1 : index;
    return QLineF(polygon.at(i), polygon.at(i + 1));
}

QLineF reversedLine(const QLineF &line)
{
    return QLineF(line.p2(), line.p1());
}

double polygonLength(const QPolygonF &polygon)
{
    double length = 0.0;
    for (int i = 0; i + 1 < polygon.size(); ++i)
        length += QLineF(polygon.at(i), polygon.at(i + 1)).length();
    return length;
}

double segmentAngleAt(const QPointF &before, const QPointF &corner, const QPointF &after)
{
    const double x = QLineF(corner, before).angleTo(QLineF(corner, after));
    return x >= 180.0 ? x - 360.0 : x;
}

double segmentAngleBetweenLastTwoLines(const QPolygonF &polygon)
{
    const int n = polygon.size();
    if (n < 3)
        return 0.0;
    return segmentAngleAt(polygon.at(n - 3), polygon.at(n - 2), polygon.at(n - 1));
}

double bendingAngleBetweenLastTwoLines(const QPolygonF &polygon)
{
    const double a = segmentAngleBetweenLastTwoLines(polygon);
    return a < 0.0 ? -180.0 - a : 180.0 - a;
}

bool intersectsLineWithPolygonF(const QLineF &line, const QPolygonF &polygon)
{
    const int n = polygon.size();
    for (int i = 0; i < n; ++i) {
        const QLineF edge(polygon.at(i == 0 ? n - 1 : i - 1), polygon.at(i));
        if (line.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    }
    return false;
}

bool intersectsLineWithRectangle(const QLineF &line, const QRectF &rectangle)
{
    const QLineF edges[] = {
        QLineF(rectangle.topLeft(), rectangle.topRight()),
        QLineF(rectangle.topRight(), rectangle.bottomRight()),
        QLineF(rectangle.bottomRight(), rectangle.bottomLeft()),
        QLineF(rectangle.bottomLeft(), rectangle.topLeft()),
    };
    for (const QLineF &edge : edges) {
        if (line.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    }
    return false;
}

void adjust(QPolygonF &polygon, double dx, double dy)
{
    if (qFuzzyIsNull(dx) && qFuzzyIsNull(dy))
        return;
    polygon.translate(dx, dy);
}

QPolygonF flatten(const QPolygonF &polygon, bool keepStartDistance)
{
    QPolygonF result;
    if (polygon.isEmpty())
        return result;
    result.reserve(polygon.size());
    double running = 0.0;
    if (keepStartDistance && !polygon.constFirst().isNull())
        running = QLineF(QPointF(), polygon.constFirst()).length();
    result.append(QPointF(running, 0.0));
    for (int i = 1; i < polygon.size(); ++i) {
        running += QLineF(polygon.at(i - 1), polygon.at(i)).length();
        result.append(QPointF(running, 0.0));
    }
    return result;
}

void flatten(QPolygonF &a, QPolygonF &b)
{
    if (a.isEmpty() || b.isEmpty() || a.size() != b.size())
        return;
    const double la = polygonLength(a);
    const double lb = polygonLength(b);
    const double difference = std::abs(la - lb);
    QPolygonF fa = flatten(a, false);
    QPolygonF fb = flatten(b, false);
    const auto manhattan = [](const QPointF &p, const QPointF &q) {
        return std::abs(p.x() - q.x()) + std::abs(p.y() - q.y());
    };
    const double ds = manhattan(a.constFirst(), b.constFirst());
    const double de = manhattan(a.constLast(), b.constLast());
    const double offset = (qFuzzyIsNull(ds) && qFuzzyIsNull(de)) ? difference / 2.0
                                                                  : difference / (ds + de) * ds;
    if (la > lb)
        adjust(fb, offset, 0.0);
    else
        adjust(fa, offset, 0.0);
    a = fa;
    b = fb;
}

} // namespace profile

namespace {

// Truncation towards zero that stays defined for values beyond int.
int truncated(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace

int maxX(const QLineF &line, double margin)
{
    return truncated(qMax(line.x1(), line.x2()) + margin);
}

int minX(const QLineF &line, double margin)
{
    return truncated(qMin(line.x1(), line.x2()) - margin);
}

int maxY(const QLineF &line, double margin)
{
    return truncated(qMax(line.y1(), line.y2()) + margin);
}

int minY(const QLineF &line, double margin)
{
    return truncated(qMin(line.y1(), line.y2()) - margin);
}

bool isValid(const QPointF &point)
{
    return !std::isnan(point.x()) && !std::isnan(point.y());
}

bool isValid(const QLineF &line)
{
    return isValid(line.p1()) && isValid(line.p2()) && !line.isNull() && line.p1() != line.p2();
}
