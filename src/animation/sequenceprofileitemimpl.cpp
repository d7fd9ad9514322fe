/*
 * Builds a glowing badge for each labelled bend and finds the point that a tap means. Label i
 * belongs to point i + 1, and the badge is filed in the label map under that point. Tap handling
 * reads the same map backwards, from badge to point, so both sides must keep to this numbering.
 */
#include "animation/sequenceprofileitemimpl.h"

#include "animation/profileitem.h"

#include <QBrush>
#include <QFont>
#include <QGraphicsEllipseItem>
#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QRadialGradient>

namespace animation {

void SequenceProfileItemImpl::relabel(bool force)
{
    // Cleared before the test, so that switching labelling off also removes the badges already
    // shown.
    clearLabels();
    if (!_labellingEnabled || !_item)
        return;
    _item->prepareGeometryChange();
    if (force)
        _polygon.forceUpdateLabels();
    splitPolygonIntoLines();
    createPointLabels();
}

QGraphicsItem *SequenceProfileItemImpl::createBadge(int i) const
{
    const QVector<profile::Label> &values = _polygon.pointLabels();
    // Null is a normal answer here, for a bend without a label; createPointLabel then places
    // nothing.
    if (i < 0 || i >= values.size() || !_item || values.at(i).isUndefined())
        return nullptr;
    const QString text = values.at(i).text();
    const bool wide = text.contains(QLatin1Char('/'));
    const double width = wide ? 60.0 : 40.0;
    auto *badge = new QGraphicsEllipseItem(0, 0, width, 40, _item);
    badge->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    badge->setFlag(QGraphicsItem::ItemContainsChildrenInShape);
    badge->setPen(Qt::NoPen);
    // The glow keeps a radius of 20 at both widths. In a badge 60 wide it is centred at 30 and has
    // faded out 10 units before either end.
    QRadialGradient gradient(QPointF(width / 2, 20), 20);
    gradient.setColorAt(0, text.contains(QLatin1Char('?')) ? QColor::fromRgbF(1, 0, 0) : QColor::fromRgbF(0, 1, 0));
    gradient.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0));
    badge->setBrush(QBrush(gradient));
    auto *label = new QGraphicsSimpleTextItem(text, badge);
    label->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    QFont font = QGuiApplication::font();
    font.setPixelSize(c_badgePixelSize);
    label->setFont(font);
    label->setBrush(QBrush(_lineLabelColor));
    label->setPen(Qt::NoPen);
    const QRectF rect = label->boundingRect();
    if (!rect.isEmpty())
        label->setPos((width - rect.width()) / 2, (40 - rect.height()) / 2);
    return badge;
}

void SequenceProfileItemImpl::createPointLabel(int i)
{
    QGraphicsItem *badge = createBadge(i);
    if (!badge)
        return;
    // The badge of label 0 sits at point 1. Where an opening hem at i meets a closing hem at i +
    // 1, it moves to point i, yet is still filed under i + 1.
    int anchor = i + 1;
    if (_polygon.at(i).openingHem && _polygon.at(i + 1).closingHem)
        anchor = i;
    placeLabel(badge, pointLabelBaseVector(anchor), {i, i + 1}, _pointLabels, i + 1);
}

QGraphicsItem *SequenceProfileItemImpl::asLabelItem(QGraphicsItem *item)
{
    // A hit may land on the text, which is a child of the ellipse; the map knows only the ellipse.
    // A null item stays null.
    if (dynamic_cast<QGraphicsSimpleTextItem *>(item))
        item = item->parentItem();
    return dynamic_cast<QGraphicsEllipseItem *>(item);
}

bool SequenceProfileItemImpl::handlePointSelection(const QPointF &position)
{
    _selectedLine = -1;
    int point = _polygon.selectedPointIndexAt(position, false, false, true);
    // The outline is tried first and the badges only when it gives no point. A badge that is not
    // in the map gives -1, which clears the selection.
    if (point < 0) {
        if (QGraphicsItem *badge = labelItemAt(position))
            point = _pointLabels.key(badge, -1);
    }
    _selectedPoint = point;
    return point >= 0;
}

bool SequenceProfileItemImpl::isArcSelected() const
{
    if (_polygon.isEmpty() || !_polygon.isValidPointIndex(_selectedPoint) || _selectedPoint < 0)
        return false;
    if (!_polygon.at(_selectedPoint).arcMember)
        return false;
    const int start = _polygon.arcStartPointIndex(_selectedPoint);
    // Both ends count: a start of 3 and 4 segments cover points 3 to 7.
    return _selectedPoint >= start && _selectedPoint <= start + _polygon.at(_selectedPoint).arcSegmentCount;
}

} // namespace animation
