/*
 * Declares a facade over two child widgets, so callers push state in and listen for user input in
 * one place. Calls go down to the bend buttons or the correction entries, and signals come back
 * up. The class declares no bend data of its own, only two pointers, so the enabling and
 * closing-hem flags travel as arguments.
 */
#pragma once

#include "profile/profileenums.h"

#include <QWidget>

// Forward declarations are enough here because only pointers are used; code that calls into a
// child needs that child's own header.
class BendButtonWidget;
class CorrectionValueWidget;

// The "Step" tab of the sequence side menu: the bend buttons above the
// correction entries of the selected bend. It only stacks the two, forwards
// their operations and passes their signals on.
class StepActionsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit StepActionsWidget(bool small, QWidget *parent = nullptr);
    ~StepActionsWidget() override;

    BendButtonWidget *bendButtons() const { return _bendButtons; }
    CorrectionValueWidget *correctionValues() const { return _correctionValues; }

    // To the bend buttons.
    void setUpButtons(bool enabled, bool closingHem, Stamping stamping, PowerMode powerMode,
                      BackgaugeUnderTable backgaugeUnderTable, bool backgaugeUnderTablePossible, SideStop sideStop,
                      Coating coating);
    void setButtonsEnabled(bool enabled);
    void setPowerMode(bool enabled, PowerMode powerMode, bool closingHem);
    void setDirectionChanged(bool enabled, bool closingHem);
    void setStampingMode(bool enabled, Stamping stamping);
    void setBackgaugeUnderTable(bool enabled, BackgaugeUnderTable value);
    void toggleStampingMode(bool checked);
    void setChangePlaneIsDifferentPerPiece(bool different);
    void setSideStop(SideStop sideStop);
    void setCoating(bool enabled, Coating coating);

    // To the correction entries.
    void resetValues();
    void setUnitResources();
    void setClosingHemBend(bool closing);
    void setEditsEnabled(bool enabled, bool closingHem);
    void setBendingBeamCorrection(double angle);
    void setBackgaugeCorrection(double value);
    void setUpperBeamClearance(double value);
    void setHemGap(double value);
    void setUpperBeamCorrection(double value);
    // Both limits are plain doubles, so swapping lower and upper still compiles.
    void updateClampingLimits(double lower, double upper);
    void updateUpperBeamCorrectionLimits(double lower, double upper);
    void updateBendingBeamCorrectionLimits(double lower, double upper);
    void updateBackgaugeCorrectionLimits(double lower, double upper);
    void updateHemgapLimits(double lower, double upper);
    void updateHemgapLimitMin(double lower);

signals:
    // The clicked signals carry no state, so the receiver has to work out the new one; the toggled
    // signals bring the checked state along.
    void changePlaneClicked();
    void enablePowerModeToggled(bool checked);
    void changeDirectionClicked();
    void enableStampingToggled(bool checked);
    void backgaugeUnderTableToggled(bool checked);
    void changeSideStopClicked();
    void changeCoatingClicked();
    void bendingBeamCorrectionChanged(double angle);
    void hemGapChanged(double value);
    void upperBeamCorrectionChanged(double value);
    void backgaugeCorrectionChanged(double value);
    void upperBeamClearanceChanged(double value);

private:
    // Neither pointer has an initializer here, so the constructor must set both before an accessor
    // or forwarding call uses them.
    BendButtonWidget *_bendButtons;
    CorrectionValueWidget *_correctionValues;
};
