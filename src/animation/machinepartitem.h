#pragma once

#include <QColor>
#include <QGraphicsPathItem>
#include <QPainterPath>

namespace animation {

// Beam colour and tool colour of the machine picture.
extern const QColor beamColor;
extern const QColor toolColor;

// One beam of the machine picture with its mounted tool: two outlines, filled
// or (for the preview of the bending beam's end angle) drawn only.
class MachinePartItem : public QGraphicsPathItem
{
public:
    MachinePartItem(const QPainterPath &beam, const QPainterPath &tool, bool outlineOnly,
                    QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void setColor(const QColor &beam, const QColor &tool);

private:
    QGraphicsPathItem *_beamItem = nullptr;
    QGraphicsPathItem *_toolItem = nullptr;
};

} // namespace animation
