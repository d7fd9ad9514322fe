#include "testsupport/drawnoutlines.h"

#include <QRandomGenerator>

#include <cmath>

namespace testsupport {

profile::ProfilePolygon zigzagOutline(int pointCount)
{
    QPolygonF points;
    for (int i = 0; i < pointCount; ++i)
        points << QPointF(20.0 * ((i + 1) / 2), (i / 2) % 2 == 0 ? 0.0 : -20.0);
    return profile::ProfilePolygon(profile::ProfilePolygon::fromPolygon(points));
}

profile::ProfilePolygon walkOutline(int pointCount, quint32 seed)
{
    QRandomGenerator random(seed);
    QPointF p(0, 0);
    QPolygonF points({p});
    double angle = 0.0;
    while (points.size() < pointCount) {
        angle += random.bounded(-150, 151) + random.bounded(100) / 100.0;
        const double length = 6.0 + random.bounded(30);
        p += QPointF(length * std::cos(angle * M_PI / 180.0), length * std::sin(angle * M_PI / 180.0));
        points << p;
    }
    return profile::ProfilePolygon(profile::ProfilePolygon::fromPolygon(points));
}

profile::ProfilePolygon stairsOutline(int pointCount, bool hemmed)
{
    profile::ProfilePolygon polygon;
    polygon.setMaxSize(QRectF(-40000, -40000, 80000, 80000));
    polygon.setArcSegments(6);
    polygon.setHemSpacing(2.1);
    QPointF p(0, 0);
    polygon.addLineTo(p, false);
    for (int step = 0; polygon.size() < pointCount; ++step) {
        switch (step % 4) {
        case 0:
            p += QPointF(30, 0);
            polygon.addLineTo(p, false);
            break;
        case 1:
            if (hemmed)
                polygon.addHemTo(p + QPointF(-12, 0), false);
            else
                polygon.addArcTo(p + QPointF(20, 20), false);
            p = polygon.point(-1);
            break;
        case 2:
            p += QPointF(0, 25);
            polygon.addLineTo(p, false);
            break;
        default:
            p += QPointF(25, -10);
            polygon.addLineTo(p, false);
        }
    }
    return polygon;
}

} // namespace testsupport
