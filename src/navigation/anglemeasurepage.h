#pragma once

#include "navigation/quantityfield.h"

#include <QWidget>

class QuantityEdit;

namespace navigation {

// The measure page of the angle at one bend point: the segment angle s and
// the bending angle 180 - s, both shown as magnitudes; the page's direction
// (+1 or -1) gives the emitted angle its sign. A segment angle entered above
// 180 turns the bend the other way.
class AngleMeasurePage : public QWidget
{
    Q_OBJECT

public:
    explicit AngleMeasurePage(bool small, QWidget *parent = nullptr);
    ~AngleMeasurePage() override;

    // The signed angle of one bend; enables the bending-angle field.
    void setSegmentAngle(int pointIndex, double angle);
    // One angle for several bends: the bending-angle field is disabled and
    // the emitted point index is -1.
    void setMultiAngle(double angle);

    QString segmentAngleText() const;
    QString bendingAngleText() const;
    // Write the text into the field and commit it as Return would.
    void setSegmentAngleText(const QString &text);
    void setBendingAngleText(const QString &text);

public slots:
    void onBendingAngleChanged();
    void onSegmentAngleChanged();

signals:
    void segmentAngleChanged(int pointIndex, double angle);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setLanguageResources();
    void setUnitResources();
    void updateSegmentAngle(double angle, QuantityEdit *field);
    double normalizeAngle(double angle);

    QuantityEdit *_segmentEdit;
    QuantityEdit *_bendingEdit;
    QuantityEdit *_focusEdit;
    QuantityField _segment;
    QuantityField _bending;
    int _pointIndex = -1;
    int _direction = 1;
};

} // namespace navigation
