#pragma once

#include "profile/dataproviders.h"

#include <QWidget>

class MachinePositionsLabel;
class ScreenTitleBar;

/**
 * The screen that references the machine's axes.
 * It shows the machine's positions as the machine node reports them.
 */
class ReferencingMode : public QWidget
{
    Q_OBJECT

public:
    ReferencingMode(const DataProviders &providers, QWidget *parent = nullptr);
    ~ReferencingMode() override;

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
