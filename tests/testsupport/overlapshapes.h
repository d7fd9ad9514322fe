#pragma once

#include <QPolygonF>
#include <QRandomGenerator>

namespace testsupport {

// Random shapes of the kinds label placement meets: label rectangles, strips
// along lines, angle fans; and what it should never get wrong: concave and
// flat shapes. Coordinates on a half-unit raster, so that shared edges and
// corners occur often.
class OverlapShapes
{
public:
    explicit OverlapShapes(quint32 seed);

    QPolygonF next();
    // A strip of a line at any angle, as label placement makes them.
    QPolygonF strip();
    QPolygonF fan();

    QRandomGenerator &random() { return _random; }
    double coordinate() { return 0.5 * _random.bounded(-20, 21); }
    double size() { return 0.5 * _random.bounded(0, 12); }
    QPointF point() { return QPointF(coordinate(), coordinate()); }

private:
    QRandomGenerator _random;
};

} // namespace testsupport
