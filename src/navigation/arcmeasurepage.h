#pragma once

#include "navigation/quantityfield.h"
#include "profile/profileenums.h"

#include <QWidget>

class QuantityEdit;

namespace navigation {

// The measure page of an arc: segment count, radius, arc angle and rise.
// The rise is held within plus and minus the arc's segment height, the
// natural height of its radius and angle; a rise of 0 gives the arc that
// height, the largest allowed. On one point set of a tapered profile only the
// radius may change.
class ArcMeasurePage : public QWidget
{
    Q_OBJECT

public:
    explicit ArcMeasurePage(bool small, QWidget *parent = nullptr);
    ~ArcMeasurePage() override;

    // Radius and rise in millimetres, the angle in degrees.
    void setArc(int arcStartIndex, int segments, double angle, double radius, double rise,
                TaperedPointSet pointSet);

public slots:
    void onSegmentCountChanged();
    void onArcRadiusChanged();
    void onArcAngleChanged();
    void onArcRiseChanged();

signals:
    void arcSegmentCountChanged(int arcStartIndex, int segments);
    void arcRadiusChanged(int arcStartIndex, double radius);
    void arcAngleChanged(int arcStartIndex, double length);
    void arcRiseChanged(int arcStartIndex, double height);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setLanguageResources();
    void setUnitResources();
    void updateArc(int segments, double angle, double radius, double rise, TaperedPointSet pointSet);
    void setMinMaxRise();
    void setLastSelected(QuantityEdit *field);
    void select(QuantityEdit *field);
    double riseLimit() const;

    QuantityEdit *_segmentsEdit;
    QuantityEdit *_radiusEdit;
    QuantityEdit *_angleEdit;
    QuantityEdit *_riseEdit;
    QuantityEdit *_lastSelected;
    QuantityField _segments;
    QuantityField _radius;
    QuantityField _angle;
    QuantityField _rise;
    int _arcStartIndex = -1;
};

} // namespace navigation
