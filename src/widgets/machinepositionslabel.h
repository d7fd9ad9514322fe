#pragma once

#include "core/unittransformer.h"

#include <QLabel>

// The machine's back-gauge distance, bending angle and upper-beam clearance
// as the machine node reports them, in the display unit system it is given.
class MachinePositionsLabel : public QLabel
{
    Q_OBJECT

public:
    explicit MachinePositionsLabel(QWidget *parent = nullptr);
    ~MachinePositionsLabel() override;

public slots:
    void updateBackgaugeDistance(double distance);
    void updateBendingAngle(double angle);
    void updateUpperBeamClearance(double clearance);
    // Shows the kept positions again in this system.
    void setUnitSystem(UnitTransformer::UNIT_SYSTEM system);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showPositions();

    UnitTransformer::UNIT_SYSTEM _unitSystem = UnitTransformer::METRIC;
    double _backgaugeDistance = 0.0;
    double _bendingAngle = 0.0;
    double _upperBeamClearance = 0.0;
};
