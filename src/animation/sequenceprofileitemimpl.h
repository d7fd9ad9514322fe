#pragma once

#include "animation/profileitemimpl.h"

#include <QPolygonF>

namespace animation {

// The private part of the sequence profile item: step badges instead of
// text labels, and the backside outline.
class SequenceProfileItemImpl : public ProfileItemImpl
{
public:
    static constexpr int c_badgePixelSize = 20;

    void relabel(bool force) override;
    // Badges are ellipses, so they are made here rather than as text items.
    void createPointLabel(int index) override;
    QGraphicsItem *asLabelItem(QGraphicsItem *item) override;
    bool handlePointSelection(const QPointF &position) override;
    bool isArcSelected() const override;

    QGraphicsItem *createBadge(int index) const;

    QPolygonF _backsideProfile;
    bool _backsideVisible = true;
};

} // namespace animation
