/*
 * Draws an upright mark that can be grabbed and set to a new horizontal position. A press near it
 * marks it as grabbed and enlarges it; the release moves it, clamped to the limits, and resets
 * both. Presses count only while selection is enabled.
 */
#include "animation/backgaugeitem.h"

#include "widgets/style.h"

#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace animation {

namespace {

// Half the side of the square around a touch that catches the finger.
constexpr double c_grabRadius = 15.0;

} // namespace

BackgaugeItem::BackgaugeItem(QGraphicsItem *parent)
    : QGraphicsPathItem(parent)
{
    setEnlarged(false);
}

void BackgaugeItem::setLimits(double minimum, double maximum)
{
    _minimum = minimum;
    _maximum = maximum;
}

void BackgaugeItem::setEnlarged(bool enlarged)
{
    setColor(enlarged ? Style::RED : Style::BLACK);
    setSize(enlarged);
}

void BackgaugeItem::setSelectionEnabled(bool enabled)
{
    _selectionEnabled = enabled;
}

bool BackgaugeItem::handleMousePressEvent(const QPointF &position)
{
    _grabbed = false;
    const QRectF area(position.x() - c_grabRadius, position.y() - c_grabRadius, 2 * c_grabRadius,
                      2 * c_grabRadius);
    // The touch must be given in the parent's coordinates, as pos() is.
    if (!_selectionEnabled || !area.contains(pos()))
        return false;
    _grabbed = true;
    setEnlarged(true);
    return true;
}

bool BackgaugeItem::handleMouseReleaseEvent(const QPointF &position)
{
    setEnlarged(false);
    bool taken = false;
    // canMove() reads _grabbed, so the flag may only be cleared afterwards.
    if (canMove()) {
        setPos(clampedDistance(position.x()), 0.0);
        taken = true;
    }
    _grabbed = false;
    return taken;
}

double BackgaugeItem::clampedDistance(double x) const
{
    // Until setLimits is called both limits are 0; if they are swapped, the minimum wins.
    return std::max(_minimum, std::min(x, _maximum));
}

void BackgaugeItem::setColor(const QColor &color)
{
    QPen pen = this->pen();
    pen.setColor(color);
    // A cosmetic pen keeps its width at any zoom.
    pen.setCosmetic(true);
    setPen(pen);
}

void BackgaugeItem::setSize(bool enlarged)
{
    QPainterPath path;
    path.addRect(enlarged ? QRectF(0, -50, 1, 100) : QRectF(0, -5, 1, 10));
    setPath(path);
}

} // namespace animation
