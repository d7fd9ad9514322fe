#include "widgets/pavriklistviewdelegate.h"

#include "widgets/colorsvg.h"
#include "widgets/itemroles.h"
#include "widgets/style.h"

#include <QPainter>

PavrikListViewDelegate::PavrikListViewDelegate(QObject *parent)
    : TouchItemDelegate(parent)
{
}

PavrikListViewDelegate::~PavrikListViewDelegate() = default;

QSize PavrikListViewDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (itemroles::isDivider(index))
        return QSize(Style::DIVIDER_DELEGATE_HEIGHT, Style::DIVIDER_DELEGATE_HEIGHT);
    const QString text = index.data(Qt::DisplayRole).toString();
    // The icon stands as a square of the row's height before the text.
    const int icon = index.data(PavrikItemModel::TextDecorationRole).isValid() ? _rowHeight : 0;
    return QSize(icon + textWidth(option.fontMetrics, text) + 2, _rowHeight);
}

void PavrikListViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    paintBackground(painter, option, index);
    paintText(painter, option, index);
}

void PavrikListViewDelegate::paintBackground(QPainter *painter, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    paintRowBackground(painter, option, index);
}

void PavrikListViewDelegate::paintText(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    if (itemroles::isDivider(index))
        return;
    const QColor color = option.state & QStyle::State_Selected ? Style::WHITE : Style::BLUE;
    QStyleOptionViewItem copy(option);
    copy.palette.setColor(QPalette::Text, color);
    copy.palette.setColor(QPalette::HighlightedText, color);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QRect textRect = option.rect;
    const QVariant icon = index.data(PavrikItemModel::TextDecorationRole);
    if (icon.isValid()) {
        const int side = option.rect.height();
        const QPixmap pixmap = utils::ColorSvg(Icon::Name(icon.toInt()), color, QSize(side, side)).asPixmap();
        painter->save();
        painter->drawPixmap(option.rect.topLeft(), pixmap);
        painter->restore();
        textRect.setLeft(option.rect.left() + pixmap.width());
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty())
        drawDisplay(painter, copy, textRect, text);
    painter->restore();
}
