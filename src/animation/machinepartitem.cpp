#include "animation/machinepartitem.h"

#include "widgets/style.h"

#include <QBrush>
#include <QPen>

namespace animation {

const QColor beamColor = Style::BLUE_8;
const QColor toolColor = Style::GREY_4;

MachinePartItem::MachinePartItem(const QPainterPath &beam, const QPainterPath &tool, bool outlineOnly,
                                 QGraphicsItem *parent)
    : QGraphicsPathItem(parent)
    , _beamItem(new QGraphicsPathItem(beam, this))
    , _toolItem(new QGraphicsPathItem(tool, this))
{
    const QPen pen(QBrush(Qt::black), 0.2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    _beamItem->setPen(pen);
    _toolItem->setPen(pen);
    if (outlineOnly) {
        _beamItem->setBrush(Qt::NoBrush);
        _toolItem->setBrush(Qt::NoBrush);
    } else {
        setColor(beamColor, toolColor);
    }
}

QRectF MachinePartItem::boundingRect() const
{
    return _beamItem->boundingRect().united(_toolItem->boundingRect());
}

void MachinePartItem::setColor(const QColor &beam, const QColor &tool)
{
    _beamItem->setBrush(QBrush(beam, Qt::SolidPattern));
    _toolItem->setBrush(QBrush(tool, Qt::SolidPattern));
}

} // namespace animation
