#pragma once

#include "animation/profileitem.h"

#include <QTimer>

namespace animation {

class DrawProfileItemImpl;

// The outline the operator draws by finger: every stroke adds a line, an arc
// (a stroke that starts on the end cross) or a hem (a stroke back along the
// last line) at the end of the outline, snapped by the outline's snap length
// and angle. Labels and the cut length follow through two 100 ms timers while
// a stroke runs, so label placement does not run on every move.
class DrawProfileItem : public ProfileItem
{
    Q_OBJECT

public:
    static constexpr int c_updateDelay = 100;

    explicit DrawProfileItem(QGraphicsItem *parent = nullptr);
    ~DrawProfileItem() override;

    enum { Type = UserType + 104 };
    int type() const override { return Type; }

    DrawProfileItemImpl *impl() const;
    // The visible view area in scene coordinates, also the drawing limit.
    void setViewSize(const QRectF &rect);
    void setImmediateMode(bool immediate) { _immediateMode = immediate; }
    bool gridLinesRequested() const;
    void updateMovePosition(const QPointF &position);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

public slots:
    void setSnapLength(double length);
    void setSnapAngle(double angle);
    void setArcSegments(int segments);
    void setGridLinesRequested(bool gridRequested);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    virtual void scheduleRelabeling();
    virtual void scheduleCutLengthUpdate();

private:
    QTimer _cutLengthTimer;
    QTimer _relabelTimer;
    bool _immediateMode = false;
};

} // namespace animation
