#pragma once

#include "machine/machinenodebase.h"

#include <QWidget>

#include <memory>

class DataProviders;
class SettingsService;

// The right-hand column while the machine moves (a job of the sequence tab or
// of the job views, hand mode, referencing): the live machine values in large
// digits, the teach-in button, the light-barrier status and the digit pad. It
// holds no model; its owner pushes the values in. Lengths arrive in mm and
// are shown in the display unit system, the angle in degrees.
//
// A line is empty until its first value arrives. The lengths follow the
// settings' display unit the moment it changes.
class ProgressSideMenu : public QWidget
{
    Q_OBJECT

public:
    // A `small` menu has the compact layout of the small panel.
    ProgressSideMenu(const DataProviders &dataProviders, SettingsService &settings, bool small,
                     QWidget *parent = nullptr);
    ~ProgressSideMenu() override;

    void setAngleCorrectionVisible(bool visible);
    // Offers or withdraws the digit pad; on the minimum screen it then opens
    // only through its toggle.
    void enableDigitPad(bool enabled);

public slots:
    void updateBackgaugeDistance(double left, double right);
    void updateBendingAngle(double angle);
    void updateUpperBeamClearance(double clearance);
    void updateBendingBeamAdjustment(double first, double second);
    // The task index is not shown; a stamp index above 0 shows the
    // repetitions line.
    void updateBendingStep(int taskIndex, int stampIndex);
    void updateTeachInEnabled(bool enabled);
    // Confirms the angle shown, as shown; nothing before an angle arrived.
    void teachInConfirmRequested();
    void updateLightBarrierStatus(machine::MachineNodeBase::LIGHT_BARRIER status);
    void expandDigitPad();
    void showDigitPad();
    // The units and the lengths shown anew in the display unit, as at each
    // show; for a change of the unit while the menu is on view (the
    // settings' change calls it).
    void setUnitResources();

signals:
    void teachInConfirmed(double angle);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};
