#include "widgets/pavrikstyle.h"

PavrikStyle::PavrikStyle()
    : QProxyStyle(nullptr)
{
}

PavrikStyle::~PavrikStyle() = default;

void PavrikStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    if (element == PE_FrameFocusRect)
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
