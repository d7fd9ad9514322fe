#pragma once

#include "animation/profileitem.h"

namespace animation {

class SequenceProfileItemImpl;

// The profile of the sequence view: the fully bent piece with a badge at
// every bend (its step number in green, a red "?" while it has none), the
// other side of the piece in grey behind it, and a tap on a bend or its badge
// reported as selectedPointChanged.
class SequenceProfileItem : public ProfileItem
{
    Q_OBJECT

public:
    explicit SequenceProfileItem(QGraphicsItem *parent = nullptr);
    ~SequenceProfileItem() override;

    void setBacksideProfile(const profile::ProfilePolygon &polygon);
    void setBacksideProfileVisible(bool visible);
    bool backsideProfileVisible() const;
    SequenceProfileItemImpl *impl() const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QColor pointColor(int index) const override;
    QColor lineColor(int index) const override;

    // The badges now shown, by the point they label.
    QMap<int, QGraphicsItem *> badges() const;

protected:
    bool sceneEvent(QEvent *event) override;
};

} // namespace animation
