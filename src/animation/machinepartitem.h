#pragma once

#include <QColor>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPointF>

namespace animation {

// Beam colour and tool colour of the machine picture.
extern const QColor beamColor;
extern const QColor toolColor;

// One beam of the machine picture with its mounted tool: two outlines, filled
// or (for the preview of the bending beam's end angle) drawn only.
//
// The beams are large and move with every live position of a running job.
// Moved as items, Qt would repaint the whole old and new bounds of a beam,
// although the filled beam looks the same everywhere but along its outline.
// So the part stays where it is and moves its two outlines (child items
// that keep their place and shape for hit tests but draw nothing
// themselves); the part draws them where they stand and repaints only the
// band along the outlines that a move sweeps over. Its bounds hold every
// place the outlines have been at, so that a move within them changes no
// geometry that Qt would repaint whole.
class MachinePartItem : public QGraphicsPathItem
{
public:
    MachinePartItem(const QPainterPath &beam, const QPainterPath &tool, bool outlineOnly,
                    QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void setColor(const QColor &beam, const QColor &tool);

    // The outlines' rectangle as they were made, before any move.
    QRectF outlineRect() const;
    // Where the outlines stand: moved by an offset and turned by an angle in
    // degrees about the part's origin.
    QPointF offset() const;
    void moveTo(const QPointF &offset);
    double angle() const;
    void turnTo(double angle);

private:
    void place(const QPointF &offset, double angle);
    // The outlines' rectangle where they stand.
    QRectF drawnRect() const;
    // The farthest any outline reaches from the origin.
    double reach() const;

    QGraphicsPathItem *_beamItem = nullptr;
    QGraphicsPathItem *_toolItem = nullptr;
    QRectF _bounds;
};

} // namespace animation
