#pragma once

#include <QGraphicsItem>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QTimer>

#include <memory>

namespace animation {

class BackgaugeItem;
class MachinePartItem;

// The machine in the 2D machine view: clamping beam, lower beam and bending
// beam each with its tool, an outline of the bending beam at the step's end
// angle, and the back-gauge finger. Item coordinates are millimetres with y
// down: the bending line at x = 0, the finger on y = 0 at its distance, the
// clamping beam at y = minus its clearance. Two drags become corrections:
// the finger along x and the clamping beam up and down. During a drag at most
// one value per 33 ms leaves the item (the newest), and the last value of a
// gesture always arrives at its release; a press within 100 ms of the
// previous press or release is swallowed.
class MachineItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    static constexpr int c_dragInterval = 33;
    static constexpr qint64 c_pressGuard = 99;

    explicit MachineItem(QGraphicsItem *parent = nullptr);
    ~MachineItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void addUpperBeamAndTool(const QPainterPath &beam, const QPainterPath &tool);
    void addLowerBeamAndTool(const QPainterPath &beam, const QPainterPath &tool);
    void addBendingBeamAndTool(const QPainterPath &beam, const QPainterPath &tool);
    void setBackgaugeLimits(double minimum, double maximum);
    void rotateBendingBeamPreviewTo(double angle);
    void rotateBendingBeamTo(double angle);
    // True lowers the clamping beam onto the sheet and locks it against
    // dragging; false raises it again.
    void upperBeamPositionToggled(bool down);
    // Values of 0 or less leave their limit as it is. Without a valid pair
    // of limits the clamping beam cannot be dragged (every value would be
    // clamped to 0).
    void setUpperBeamClearanceLimits(double lower, double upper);
    bool hasClearanceLimits() const;
    void setUpperBeamUpperClearance(double clearance);
    void setUpperBeamLowerClearance(double clearance);
    void moveUpperBeamTo(double clearance);
    void moveBackgaugeTo(double x);
    void enableSelection(bool enabled);
    void setBackgaugeSelectionEnabled(bool enabled);
    // Positions in item coordinates; whether the item took the event.
    bool handleMousePressEvent(const QPointF &position);
    bool handleMouseMoveEvent(const QPointF &position);
    bool handleMouseReleaseEvent(const QPointF &position);
    void deselectItems();

    // For the view and the tests: where the parts stand.
    double backgaugePosition() const;
    double upperBeamClearance() const;
    double bendingBeamAngle() const;
    double bendingBeamPreviewAngle() const;
    bool isUpperBeamDown() const;
    bool hasParts() const;

signals:
    void backgaugeSelected();
    void backgaugeCorrectionChanged(double pos);
    void backgaugePosUpdated(double pos);
    void upperBeamSelected();
    void upperBeamClearanceChanged(double pos);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    class Impl;
    std::unique_ptr<Impl> _impl;

    QTimer _upperBeamTimer;
    QTimer _backgaugeTimer;
    bool _upperBeamDragging = false;
    double _clearanceLowerLimit = 0.0;
    double _clearanceUpperLimit = 0.0;
    int _pendingClearance = 0;
    QPointF _grabOffset;
    bool _selectionEnabled = true;
    double _upperPositionY = 0.0;
    double _lowerPositionY = 0.0;
    double _pendingBackgaugeX = 0.0;
    qint64 _lastEventTime = 0;
    // Whether the present gesture has produced a value of its own: a release
    // without one hands out nothing, so no value of an earlier gesture is
    // applied to the shown step.
    bool _gestureMoved = false;
    double _backgaugeAtPress = 0.0;
};

} // namespace animation
