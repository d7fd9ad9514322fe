#pragma once

#include "navigation/singlevaluepage.h"

namespace navigation {

// The measure page of one angle given to several bends at once, in degrees.
class MultiAngleMeasurePage : public SingleValuePage
{
    Q_OBJECT

public:
    explicit MultiAngleMeasurePage(bool small, QWidget *parent = nullptr);
    ~MultiAngleMeasurePage() override;

    // Shows the magnitude.
    void setAngle(double angle);

public slots:
    void onAngleChanged();

signals:
    void angleChanged(double angle);
};

} // namespace navigation
