#include "animation/rastershapes.h"

#include "animation/paintedarea.h"

#include <QBrush>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <cmath>

namespace animation {

namespace {

// Device rows per strip: below the height of the rasteriser's bands, so that
// a piece of an edge lies in one or two of them.
constexpr int c_stripRows = 32;
// Up to about two bands tall, a shape costs Qt's rasteriser little: drawn
// some other way, it would cost more than it saves.
constexpr double c_shortRows = 2 * c_stripRows;
// Beyond this, far taller than any panel (a view zoomed in on a beam), a
// shape is left to Qt rather than cut into ever more strips.
constexpr double c_tallestRows = 256 * c_stripRows;
// How much finer than the device the curves are flattened.
constexpr double c_fineness = 2.0;

// The part of a closed polygon on one side of a device row (Sutherland and
// Hodgman). A concave polygon leaves pieces joined along the row; those
// joins are horizontal, and a horizontal edge adds nothing to the area.
QPolygonF clippedAtRow(const QPolygonF &polygon, double row, bool keepBelow)
{
    QPolygonF kept;
    if (polygon.isEmpty())
        return kept;
    const auto inside = [&](const QPointF &p) { return keepBelow ? p.y() >= row : p.y() <= row; };
    QPointF previous = polygon.constLast();
    bool previousInside = inside(previous);
    for (const QPointF &current : polygon) {
        const bool currentInside = inside(current);
        if (currentInside != previousInside) {
            const double t = (row - previous.y()) / (current.y() - previous.y());
            kept.append(QPointF(previous.x() + t * (current.x() - previous.x()), row));
        }
        if (currentInside)
            kept.append(current);
        previous = current;
        previousInside = currentInside;
    }
    return kept;
}

} // namespace

void drawRoundCappedLine(QPainter *painter, const QLineF &line)
{
    const QPen pen = painter->pen();
    const QTransform &toDevice = painter->deviceTransform();
    const double rows = std::abs(toDevice.map(line).dy()) + pen.widthF() * std::sqrt(std::abs(toDevice.determinant()));
    if (!(rows > c_shortRows) || pen.style() != Qt::SolidLine || pen.capStyle() != Qt::RoundCap || pen.isCosmetic()
        || pen.brush().style() != Qt::SolidPattern || pen.color().alpha() != 255) {
        painter->drawLine(line);
        return;
    }
    QPen flat = pen;
    flat.setCapStyle(Qt::FlatCap);
    const QBrush brush = painter->brush();
    const double radius = pen.widthF() / 2.0;
    painter->setPen(flat);
    painter->drawLine(line);
    painter->setPen(Qt::NoPen);
    painter->setBrush(pen.color());
    // A line that reaches into the repainted region may end far outside it,
    // and each disc costs the rasteriser as much as a tall strip.
    const PaintedArea painted(painter);
    for (const QPointF &end : {line.p1(), line.p2()}) {
        if (painted.touches(QRectF(end.x() - radius, end.y() - radius, 2.0 * radius, 2.0 * radius)))
            painter->drawEllipse(end, radius, radius);
    }
    painter->setPen(pen);
    painter->setBrush(brush);
}

QPainterPath rowStrips(const QPainterPath &path, const QTransform &toDevice, int rows, const PaintedArea *painted)
{
    QPainterPath strips;
    strips.setFillRule(path.fillRule());
    // Qt flattens a curve to within half a unit of the transform it is given,
    // its rasteriser to within a quarter of a device pixel: flattened as fine,
    // the cut curves keep their pixels to a few levels.
    const QTransform back = QTransform::fromScale(1.0 / c_fineness, 1.0 / c_fineness);
    const QList<QPolygonF> fine = path.toSubpathPolygons(toDevice * QTransform::fromScale(c_fineness, c_fineness));
    for (const QPolygonF &finePolygon : fine) {
        const QPolygonF polygon = back.map(finePolygon);
        const QRectF bounds = polygon.boundingRect();
        if (painted && !painted->touches(bounds))
            continue;
        const double first = std::floor(bounds.top() / rows) * rows;
        if (bounds.bottom() <= first + rows) {
            strips.addPolygon(polygon);
            strips.closeSubpath();
            continue;
        }
        for (double row = first; row < bounds.bottom(); row += rows) {
            if (painted && !painted->touches(QRectF(bounds.left(), row, bounds.width(), rows)))
                continue;
            const QPolygonF strip = clippedAtRow(clippedAtRow(polygon, row, true), row + rows, false);
            if (strip.size() < 3 || (painted && !painted->touches(strip.boundingRect())))
                continue;
            strips.addPolygon(strip);
            strips.closeSubpath();
        }
    }
    return strips;
}

void fillInStrips(QPainter *painter, const QPainterPath &path, const QBrush &brush)
{
    const QTransform &toDevice = painter->deviceTransform();
    const double rows = toDevice.mapRect(path.controlPointRect()).height();
    if (!(rows > c_shortRows && rows <= c_tallestRows)) {
        painter->fillPath(path, brush);
        return;
    }
    painter->save();
    // What a reset leaves maps into the device still (a widget's place in
    // its window's backing store): undone, the strips stand where they were
    // cut.
    painter->resetTransform();
    painter->setWorldTransform(painter->deviceTransform().inverted());
    const PaintedArea painted(painter);
    const QPainterPath strips = rowStrips(path, toDevice, c_stripRows, &painted);
    painter->fillPath(strips, brush);
    painter->restore();
}

} // namespace animation
