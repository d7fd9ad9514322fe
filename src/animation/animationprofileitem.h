#pragma once

#include "animation/profileitem.h"
#include "process/bendingstep.h"

namespace animation {

class AnimationProfileItemImpl;

// The four touch buttons at a selected flange; the value orders them, picks
// icon and size and sets the button's direction around the line.
enum class UpdateButton { LENGTH_PLUS = 0, ANGLE_PLUS = 1, LENGTH_MINUS = 2, ANGLE_MINUS = 3 };

// The profile in the 2D machine view at one bending step: the current part,
// split at the bend point into a leading part that swivels with the bending
// beam and a trailing part; a translucent preview of the part after the bend
// on which one flange line can be selected; optionally the backside and the
// precut outlines. A selected flange shows buttons for length +/- the snap
// length and angle +/- 5 degrees; they only ask for the change by signal,
// the machine view makes it.
class AnimationProfileItem : public ProfileItem
{
    Q_OBJECT

public:
    explicit AnimationProfileItem(QGraphicsItem *parent = nullptr);
    ~AnimationProfileItem() override;

    // The fully bent profile of the step's point set and piece, the step, and
    // whether the finished part is shown, a job runs and the profile is
    // pluggable. The selection survives, so repeated button taps keep
    // working on the same line while the step is recalculated.
    void setProfile(const profile::ProfilePolygon &polygon, const BendingStep &step, bool finalState,
                    bool jobRunning, bool pluggable);

    // Everything the item draws: outlines with half their line width, guide
    // lines, labels and buttons; while a job runs also every angle the
    // leading parts can take.
    QRectF boundingRect() const override;
    profile::ProfilePolygon profile() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QColor pointColor(int index) const override;
    QColor lineColor(int index) const override;
    void drawGuideLines(QPainter *painter) override;
    void drawProfileLines(QPainter *painter) override;
    void drawProfilePoints(QPainter *painter) override;
    virtual QColor previewPointColor(int index) const;
    virtual QColor previewLineColor(int index) const;
    virtual void drawPrecutPreview(QPainter *painter);
    virtual void drawPreview(QPainter *painter);
    virtual void drawPreviewLines(QPainter *painter);
    virtual void drawPreviewPoints(QPainter *painter);
    virtual void drawPrecut(QPainter *painter);

    bool isSelected() const;
    bool backsideProfileVisible() const;
    bool hasUndoableChanges() const { return false; }
    // Positions in item coordinates (the item sits untransformed at the
    // scene origin, so scene positions serve).
    bool handleMouseReleaseEvent(const QPointF &position);
    bool handleButtonSelection(const QPointF &position) const;

    // For the view and the tests.
    QPolygonF mainLeadingPart() const;
    QPolygonF mainTrailingPart() const;
    QPolygonF previewOutline() const;
    QList<UpdateButton> shownButtons() const;
    // Scene position of a shown button's centre; null when it is not shown.
    QPointF buttonCentre(UpdateButton button) const;

public slots:
    void rotateTo(double angle);
    void deselect();
    void shiftProfile(const double &offset);
    void setBacksideProfileVisible(bool visible);

signals:
    void segmentAngleChangeRequested(int pointIndex, double angle);
    void lineLengthChangeRequested(int lineIndex, double length);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AnimationProfileItemImpl *impl() const;
    void drawParts(QPainter *painter, const profile::ProfilePolygon &leading,
                   const profile::ProfilePolygon &trailing, const QColor &color);
    void drawPrecutBacksidePreview(QPainter *painter);
    void drawPrecutBackside(QPainter *painter);
    void drawBacksidePreview(QPainter *painter);
    void drawBackside(QPainter *painter);
};

} // namespace animation
