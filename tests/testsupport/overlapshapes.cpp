/*
 * Draws polygons from one seeded generator, so a seed and an order of calls fix the sequence of
 * shapes. next() picks among six kinds with equal chance. random() hands out the same generator,
 * and an extra draw from it changes the shapes that follow.
 */
#include "testsupport/overlapshapes.h"

#include <QLineF>
#include <QTransform>

#include <cmath>

namespace testsupport {

OverlapShapes::OverlapShapes(quint32 seed)
    : _random(seed)
{
}

QPolygonF OverlapShapes::next()
{
    switch (_random.bounded(6)) {
    case 0:
        return QPolygonF(QRectF(coordinate(), coordinate(), size(), size()));
    case 1:
        return strip();
    case 2:
        return fan();
    case 3:
        return QPolygonF({point(), point(), point()});
    case 4: {
        // An L: concave.
        const QPointF o = point();
        // Adding 1 keeps both arms from vanishing, as size() may be 0.
        const double a = size() + 1, b = size() + 1;
        return QPolygonF({o, o + QPointF(2 * a, 0), o + QPointF(2 * a, b), o + QPointF(a, b), o + QPointF(a, 2 * b),
                          o + QPointF(0, 2 * b)});
    }
    default: {
        // Flat: all corners on one line.
        const QPointF o = point();
        const QPointF d(size(), size());
        return QPolygonF({o, o + d, o + 2 * d, o + d});
    }
    }
}

QPolygonF OverlapShapes::strip()
{
    const QLineF line(point(), point());
    // Two raster points can coincide, and such a line has no normal to widen along.
    if (line.length() == 0.0)
        return QPolygonF({line.p1(), line.p1(), line.p1(), line.p1()});
    QLineF normal = line.normalVector();
    // The half width is 0.5, 1 or 1.5.
    normal.setLength(_random.bounded(1, 4) / 2.0);
    const QPointF n = normal.p2() - normal.p1();
    return QPolygonF({line.p1() + n, line.p2() + n, line.p2() - n, line.p1() - n});
}

QPolygonF OverlapShapes::fan()
{
    const QPointF centre = point();
    const double start = 15.0 * _random.bounded(24);
    // From -165 to 165 degrees, 0 included, so the fan stays below a half turn.
    const double span = 15.0 * _random.bounded(-11, 12);
    const double radius = 6.0;
    QLineF a(centre, centre + QPointF(radius, 0));
    a.setAngle(start);
    QLineF b = a;
    b.setAngle(start + span);
    QPolygonF result({b.p2(), centre, a.p2()});
    // One arc step per 30 degrees or so: a span of 90 gives n = 3 and inner points at 30 and 60.
    const int n = int(std::round(std::abs(span) / 30.0));
    for (int k = 1; k < n; ++k) {
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        // QLineF angles run counter-clockwise but rotate() runs clockwise with y pointing down,
        // hence the minus sign.
        turn.rotate(-k * span / n);
        turn.translate(-centre.x(), -centre.y());
        result.append(turn.map(a.p2()));
    }
    return result;
}

} // namespace testsupport
