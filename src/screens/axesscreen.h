#pragma once

#include "screens/screen.h"

class MachinePositionsLabel;
class QVBoxLayout;

/**
 * The frame of the screens that move the machine's axes, hand and
 * referencing: the title bar with its Home button and the axes' positions as
 * the machine node reports them, the screen's own controls between them.
 */
class AxesScreen : public Screen
{
    Q_OBJECT

public:
    AxesScreen(ScreenId id, ScreenContext &context, QWidget *parent = nullptr);
    ~AxesScreen() override;

signals:
    void homeModeRequested();

public slots:
    void updateBackgaugeDistance(double distance);
    void updateBendingAngle(double angle);
    void updateUpperBeamClearance(double clearance);

protected:
    // Where a screen puts its own controls, above the positions.
    QVBoxLayout *contentLayout() const { return _content; }

private:
    QVBoxLayout *_content;
    MachinePositionsLabel *_positions;
};
