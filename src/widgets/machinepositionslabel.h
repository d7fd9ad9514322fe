#pragma once

#include <QLabel>

// The machine's back-gauge distance, bending angle and upper-beam clearance
// as the machine node reports them, in the display units.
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
    // Shows the kept positions again in the display units of now.
    void showPositions();

protected:
    void changeEvent(QEvent *event) override;

private:
    double _backgaugeDistance = 0.0;
    double _bendingAngle = 0.0;
    double _upperBeamClearance = 0.0;
};
