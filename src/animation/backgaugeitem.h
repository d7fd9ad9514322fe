#pragma once

#include <QColor>
#include <QGraphicsPathItem>
#include <QPointF>

namespace animation {

// The back-gauge finger of the machine picture: a thin upright mark at the
// back-gauge distance. While it is grabbed it is drawn long and red so that
// it stays visible under the finger; it only moves within its limits.
class BackgaugeItem : public QGraphicsPathItem
{
public:
    explicit BackgaugeItem(QGraphicsItem *parent = nullptr);

    void setLimits(double minimum, double maximum);
    void setEnlarged(bool enlarged);
    void setSelectionEnabled(bool enabled);
    bool handleMousePressEvent(const QPointF &position);
    bool handleMouseReleaseEvent(const QPointF &position);
    bool canMove() const { return _selectionEnabled && _grabbed; }
    double clampedDistance(double x) const;
    void setColor(const QColor &color);
    void setSize(bool enlarged);

private:
    double _minimum = 0.0;
    double _maximum = 0.0;
    bool _grabbed = false;
    bool _selectionEnabled = false;
};

} // namespace animation
