#pragma once

#include "animation/animationprofileitem.h"
#include "animation/profileitemimpl.h"
#include "process/bendingstep.h"
#include "profile/profile_polygon.h"

#include <QMap>

namespace animation {

// The private part of the animation profile item: the current parts, the
// previews, the shown step and the touch buttons of the selected flange.
class AnimationProfileItemImpl : public ProfileItemImpl
{
public:
    struct Parts
    {
        profile::ProfilePolygon leading;
        profile::ProfilePolygon trailing;
    };

    void relabel(bool force) override;
    void clearLabels() override;
    void createPointLabels() override;
    void createLineLabels() override;
    bool handlePointSelection(const QPointF &position) override;
    bool handleLineSelection(const QPointF &position) override;
    bool isArcSelected() const override;
    bool isLineSelected(int index) const override;
    bool isPointSelected(int index) const override;

    static QList<UpdateButton> buttons(bool pluggable);
    QGraphicsItem *createUpdateLabelItem(UpdateButton button) const;
    void positionUpdateLabelPlaces();
    bool isValidPreviewIndex(int line) const;
    bool validAngle(double angle) const;
    // The horizontal scale of the first view's viewport transform, 1 without
    // a view.
    double viewportScale() const;
    // A button's touch area in item coordinates.
    QRectF buttonRect(QGraphicsItem *button) const;
    // Every outline the item keeps: previews and both parts of each pair.
    QList<const profile::ProfilePolygon *> outlines() const;
    // The leading part of each pair, which turns with the live angle, and
    // those of them that are drawn.
    QList<profile::ProfilePolygon *> leadingParts();
    QList<const profile::ProfilePolygon *> leadingParts() const;
    QList<const profile::ProfilePolygon *> drawnLeadingParts() const;

    QMap<UpdateButton, QGraphicsItem *> _updateButtons;
    Parts _mainParts;
    Parts _backsideParts;
    Parts _precutParts;
    Parts _precutBacksideParts;
    BendingStep _step;
    profile::ProfilePolygon _givenProfile;
    profile::ProfilePolygon _precutPreview;
    profile::ProfilePolygon _backsidePreview;
    profile::ProfilePolygon _precutBacksidePreview;
    bool _backsideVisible = false;
    bool _precutVisible = true;
    bool _jobRunning = false;
    bool _angleReached = false;
    double _currentAngle = 0.0;
    bool _angleButtonsEnabled = true;
    double _shift = 0.0;
    double _angleStep = 5.0;
    double _lengthStep = 0.0;
    bool _pluggable = false;
};

} // namespace animation
