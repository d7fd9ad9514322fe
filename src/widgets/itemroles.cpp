#include "widgets/itemroles.h"

#include "widgets/style.h"

#include <QPainter>

namespace itemroles {

void paintDividerBar(QPainter *painter, const QRect &rect)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(Style::DIVIDER_COLOR, Qt::SolidPattern));
    painter->drawRect(rect.x(), rect.y() + (Style::DIVIDER_DELEGATE_HEIGHT - Style::DIVIDER_HEIGHT) / 2,
                      rect.width(), Style::DIVIDER_HEIGHT);
    painter->restore();
}

} // namespace itemroles
