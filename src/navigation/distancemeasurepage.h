#pragma once

#include "navigation/singlevaluepage.h"

namespace navigation {

// The measure page of a distance between two selections, in millimetres.
class DistanceMeasurePage : public SingleValuePage
{
    Q_OBJECT

public:
    explicit DistanceMeasurePage(bool small, QWidget *parent = nullptr);
    ~DistanceMeasurePage() override;

    // Shows the magnitude.
    void setDistance(double distance);

public slots:
    void onDistanceChanged();

signals:
    void distanceChanged(double distance);
};

} // namespace navigation
