#include "widgets/touchitemdelegate.h"

#include "widgets/itemroles.h"
#include "widgets/style.h"

#include <QPainter>

TouchItemDelegate::TouchItemDelegate(QObject *parent)
    : QItemDelegate(parent)
{
}

TouchItemDelegate::~TouchItemDelegate() = default;

void TouchItemDelegate::paintRowBackground(QPainter *painter, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    if (itemroles::isDivider(index)) {
        itemroles::paintDividerBar(painter, option.rect);
        return;
    }
    QStyleOptionViewItem copy(option);
    if (option.state & QStyle::State_Selected)
        copy.palette.setColor(QPalette::Highlight, Style::BLUE_2);
    painter->save();
    drawBackground(painter, copy, index);
    painter->restore();
}

int TouchItemDelegate::textWidth(const QFontMetrics &metrics, const QString &text)
{
    return qMax(metrics.horizontalAdvance(text), metrics.boundingRect(text).width());
}
