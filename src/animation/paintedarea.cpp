/*
 * Decides whether a piece about to be drawn can reach the pixels being repainted. The constructor
 * copies the clip and the transform from the painter, so an object fits only the transform the
 * painter had at that moment. Lines and paths are first compared with the region by bounding box
 * and then tested against its single rectangles. An empty clip means no limit, so every test then
 * answers true.
 */
#include "animation/paintedarea.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace animation {

namespace {

// Qt's margin for antialiasing around everything it repaints.
constexpr int c_antialiasing = 2;

// Whether the line passes through the rectangle (Liang-Barsky clipping).
bool crosses(const QLineF &line, const QRectF &rect)
{
    // t0 and t1 bound the part of the line still inside, as fractions of its length. For a line
    // from (0,0) to (10,0) and a rectangle with x 4 to 6 and y -1 to 1, the left edge raises t0 to
    // 0.4 and the right edge lowers t1 to 0.6; t0 stays below t1, so it crosses.
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = line.dx();
    const double dy = line.dy();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {line.x1() - rect.left(), rect.right() - line.x1(), line.y1() - rect.top(),
                         rect.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        // The line runs parallel to this edge, so dividing would fail; it is either outside the
        // edge for its whole length or not limited by it.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

} // namespace

PaintedArea::PaintedArea(QPainter *painter)
    : _clip(painter && painter->paintEngine() ? painter->paintEngine()->systemClip() : QRegion())
    , _toDevice(painter ? painter->deviceTransform() : QTransform())
{
    bool invertible = false;
    _fromDevice = _toDevice.inverted(&invertible);
    // The longer of the transformed unit vectors, so a rotation alone leaves the scale unchanged.
    const double scale = std::max(std::hypot(_toDevice.m11(), _toDevice.m12()), std::hypot(_toDevice.m21(), _toDevice.m22()));
    _scale = std::isfinite(scale) && scale > 0.0 ? scale : 1.0;
    // Without an inverse the pieces cannot be tested: everything is drawn.
    if (!invertible)
        _clip = QRegion();
}

// Callers must handle an empty clip first, because here it would give false, the opposite of
// drawing everything.
template<typename Test>
bool PaintedArea::anyNear(const QRect &device, Test test) const
{
    if (!_clip.intersects(device))
        return false;
    for (const QRect &rect : _clip) {
        if (rect.intersects(device) && test(rect))
            return true;
    }
    return false;
}

bool PaintedArea::touches(const QRectF &rect) const
{
    return _clip.isEmpty()
           || _clip.intersects(
               _toDevice.mapRect(rect).toAlignedRect().adjusted(-c_antialiasing, -c_antialiasing, c_antialiasing, c_antialiasing));
}

bool PaintedArea::touches(const QLineF &line, double halfWidth) const
{
    if (_clip.isEmpty())
        return true;
    const QLineF device = _toDevice.map(line);
    // A half width of 1.5 at a scale of 2 gives 1.5 * 2 + 2 = 5 device pixels.
    const double reach = halfWidth * _scale + c_antialiasing;
    // Normalizing must come before the widening: a line running leftwards or upwards gives a
    // negative size, which the adjustment would shrink instead of grow.
    const QRect box = QRectF(device.p1(), device.p2()).normalized().adjusted(-reach, -reach, reach, reach).toAlignedRect();
    return anyNear(box, [&](const QRect &rect) {
        return crosses(device, QRectF(rect).adjusted(-reach, -reach, reach, reach));
    });
}

bool PaintedArea::touches(const QPainterPath &path, double halfWidth) const
{
    if (_clip.isEmpty())
        return true;
    const double reach = halfWidth * _scale + c_antialiasing;
    // The control points enclose the whole curve, so their rectangle can be too large but never
    // too small, and it is cheaper than the exact bounds.
    const QRect box = _toDevice.mapRect(path.controlPointRect()).adjusted(-reach, -reach, reach, reach).toAlignedRect();
    return anyNear(box, [&](const QRect &rect) {
        // The region's rectangle in the painter's coordinates holds the
        // rectangle's pixels however the painter turns.
        return path.intersects(_fromDevice.mapRect(QRectF(rect).adjusted(-reach, -reach, reach, reach)));
    });
}

} // namespace animation
