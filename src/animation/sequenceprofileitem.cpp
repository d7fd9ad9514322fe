/*
 * Paints the grey backside outline beneath the base class's profile and turns a left button
 * release into a point selection. The state lives in the impl that the constructor hands to the
 * base class. A release asks the impl which point was hit, signals a hit, and then rebuilds the
 * badges.
 */
#include "animation/sequenceprofileitem.h"

#include "animation/sequenceprofileitemimpl.h"
#include "widgets/style.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace animation {

SequenceProfileItem::SequenceProfileItem(QGraphicsItem *parent)
    : ProfileItem(new SequenceProfileItemImpl, parent)
{
}

SequenceProfileItem::~SequenceProfileItem() = default;

SequenceProfileItemImpl *SequenceProfileItem::impl() const
{
    // The cast relies on the constructor's choice of impl; an item built with another one would
    // break it.
    return static_cast<SequenceProfileItemImpl *>(d());
}

void SequenceProfileItem::setBacksideProfile(const profile::ProfilePolygon &polygon)
{
    // Qt wants this call before the change that may alter an item's bounds, not after it.
    prepareGeometryChange();
    impl()->_backsideProfile = convertToProfileItem(polygon, -1).asPolygon();
    update();
}

void SequenceProfileItem::setBacksideProfileVisible(bool visible)
{
    if (impl()->_backsideVisible == visible)
        return;
    impl()->_backsideVisible = visible;
    update();
}

bool SequenceProfileItem::backsideProfileVisible() const
{
    return impl()->_backsideVisible;
}

QMap<int, QGraphicsItem *> SequenceProfileItem::badges() const
{
    return impl()->_pointLabels;
}

void SequenceProfileItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    const SequenceProfileItemImpl *p = impl();
    if (p->_backsideVisible) {
        painter->save();
        painter->setPen(QPen(QBrush(Style::GREY_2), p->_displayThickness, Qt::SolidLine, Qt::RoundCap,
                             Qt::BevelJoin));
        // Drawn as an open line: the last point is not joined to the first, and fewer than two
        // points draw nothing.
        for (int i = 0; i + 1 < p->_backsideProfile.size(); ++i) {
            const QLineF segment(p->_backsideProfile.at(i), p->_backsideProfile.at(i + 1));
            if (ProfileItemImpl::isUsable(segment))
                painter->drawLine(segment);
        }
        painter->restore();
    }
    ProfileItem::paint(painter, option, widget);
}

QColor SequenceProfileItem::pointColor(int) const
{
    return impl()->_pointColor;
}

QColor SequenceProfileItem::lineColor(int index) const
{
    return impl()->isLineSelected(index) ? impl()->_selectedLineColor : impl()->_lineColor;
}

bool SequenceProfileItem::sceneEvent(QEvent *event)
{
    if (event->type() != QEvent::GraphicsSceneMouseRelease
        || static_cast<QGraphicsSceneMouseEvent *>(event)->button() != Qt::LeftButton) {
        event->ignore();
        return false;
    }
    event->accept();
    const auto *release = static_cast<QGraphicsSceneMouseEvent *>(event);
    if (impl()->handlePointSelection(release->pos()))
        emit selectedPointChanged(impl()->_selectedPoint);
    // Runs after the signal, so directly connected slots have finished by then. A release that
    // hits nothing sends no signal, but has cleared the selection and so needs the new badges and
    // repaint too.
    impl()->relabel(false);
    update();
    return true;
}

} // namespace animation
