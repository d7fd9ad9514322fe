/*
 * Paints each row name and, where BendDelegate closes a group, the same line as in the cells.
 */
#include "editors/bendheaderview.h"

#include "editors/benddelegate.h"

#include <QPainter>

namespace bend {

namespace {

constexpr int c_textIndent = 5;

} // namespace

BendHeaderView::BendHeaderView(QWidget *parent)
    : QHeaderView(Qt::Vertical, parent)
{
    setFixedWidth(c_width);
}

BendHeaderView::~BendHeaderView() = default;

// The base implementation is not called, so no style frame is drawn around a section. The text
// keeps the cells' bottom gap, and the line is drawn last, over the full section width.
void BendHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!model())
        return;
    const QRect textRect = rect.adjusted(0, 0, 0, -BendDelegate::c_bottomGap);
    painter->save();
    painter->setPen(palette().color(foregroundRole()));
    painter->drawText(textRect.translated(c_textIndent, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      model()->headerData(logicalIndex, Qt::Vertical, Qt::DisplayRole).toString());
    painter->restore();
    if (BendDelegate::closesGroup(model(), logicalIndex))
        BendDelegate::drawGroupLine(painter, rect.left(), rect.right(), rect.bottom());
}

} // namespace bend
