/*
 * Gathers boxes around the pieces of an outline and turns them into scene updates. Each piece
 * widens an open run until the run would outgrow a cell; the run is then closed, widened by the
 * margin and put in the list. Asking for the rectangles closes the last run and merges neighbours,
 * and repainting maps the result to the scene. Nothing empties the list, so a cover keeps all it
 * was given.
 */
#include "animation/repaintcover.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineF>

#include <algorithm>
#include <cmath>

namespace animation {

namespace {

// How much larger than its two parts a merged rectangle may be.
constexpr double c_mergeSlack = 1.1;

bool isFinite(const QPointF &point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

// The box of the points; a single point gives a box without area, which
// QRectF's union would drop.
QRectF boxOf(std::initializer_list<QPointF> points)
{
    double left = points.begin()->x();
    double right = left;
    double top = points.begin()->y();
    double bottom = top;
    for (const QPointF &p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The side of a cell in the item's coordinates.
double cellOf(const QGraphicsItem *item)
{
    const double pixels = RepaintCover::c_cellPixels;
    const QGraphicsScene *scene = item ? item->scene() : nullptr;
    if (!scene || scene->views().isEmpty())
        return pixels;
    const QTransform toDevice = item->deviceTransform(scene->views().first()->viewportTransform());
    // The length of the item's x unit on the device, which a rotation leaves alone. At 2 pixels
    // per unit, a cell of 96 pixels is 48 units.
    const double scale = std::hypot(toDevice.m11(), toDevice.m12());
    return scale > 0.0 && std::isfinite(scale) ? pixels / scale : pixels;
}

QRectF joined(const QRectF &a, const QRectF &b)
{
    return QRectF(QPointF(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                  QPointF(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

} // namespace

// The cell must be positive and finite because addLine divides by it; anything else becomes 1.0.
RepaintCover::RepaintCover(double cell, double margin)
    : _cell(cell > 0.0 && std::isfinite(cell) ? cell : 1.0)
    , _margin(std::max(0.0, margin))
{
}

RepaintCover::RepaintCover(const QGraphicsItem *item, double margin)
    : RepaintCover(cellOf(item), margin)
{
}

void RepaintCover::addPiece(std::initializer_list<QPointF> points)
{
    if (points.size() == 0)
        return;
    for (const QPointF &p : points) {
        // One point that is not finite drops the whole piece and leaves the open run as it was.
        if (!isFinite(p))
            return;
    }
    const QRectF box = boxOf(points);
    if (_inRun) {
        const QRectF wider = joined(_run, box);
        if (wider.width() <= _cell && wider.height() <= _cell) {
            _run = wider;
            return;
        }
        breakRun();
    }
    _run = box;
    _inRun = true;
}

void RepaintCover::addLine(const QPointF &a, const QPointF &b)
{
    const QLineF line(a, b);
    const double extent = std::max(std::abs(line.dx()), std::abs(line.dy()));
    if (!std::isfinite(extent))
        return;
    // Counted along the longer axis, not the length: an extent of 100 with a cell of 48 gives 3
    // pieces. A line of no length still gives one.
    const int pieces = std::max(1, int(std::ceil(extent / _cell)));
    for (int k = 0; k < pieces; ++k)
        addPiece({line.pointAt(double(k) / pieces), line.pointAt(double(k + 1) / pieces)});
}

void RepaintCover::breakRun()
{
    // The margin comes on top of the cell limit, so a closed rectangle may measure a cell plus two
    // margins.
    if (_inRun)
        _rects.append(_run.adjusted(-_margin, -_margin, _margin, _margin));
    _inRun = false;
}

QVector<QRectF> RepaintCover::rects()
{
    breakRun();
    // Neighbouring rectangles that overlap much become one: each rectangle
    // costs the view a union with its whole dirty region.
    QVector<QRectF> merged;
    merged.reserve(_rects.size());
    for (const QRectF &rect : qAsConst(_rects)) {
        if (!merged.isEmpty()) {
            QRectF &last = merged.last();
            const QRectF both = joined(last, rect);
            // Two 10 by 10 squares shifted by 1 along one axis join to 110, within 1.1 * 200 =
            // 220, and merge; two that touch at a corner join to 400 and stay apart.
            if (both.width() * both.height() <= c_mergeSlack * (last.width() * last.height() + rect.width() * rect.height())) {
                last = both;
                continue;
            }
        }
        merged.append(rect);
    }
    return merged;
}

void RepaintCover::repaint(const QGraphicsItem *item)
{
    QGraphicsScene *scene = item ? item->scene() : nullptr;
    if (!scene)
        return;
    for (const QRectF &rect : rects())
        scene->update(item->mapRectToScene(rect));
}

} // namespace animation
