#pragma once

#include "profile/dataproviders.h"

#include <QWidget>

class MachinePositionsLabel;
class ScreenTitleBar;

/**
 * The screen that moves the machine's axes by hand, hold to run.
 * It shows the machine's positions as the machine node reports them.
 */
class HandMode : public QWidget
{
    Q_OBJECT

public:
    HandMode(const DataProviders &providers, QWidget *parent = nullptr);
    ~HandMode() override;

signals:
    void homeModeRequested();

public slots:
    void updateBackgaugeDistance(double distance);
    void updateBendingAngle(double angle);
    void updateUpperBeamClearance(double clearance);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setLanguageResources();

    DataProviders _providers;
    ScreenTitleBar *_titleBar;
    MachinePositionsLabel *_positions;
};
