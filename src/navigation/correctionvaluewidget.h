#pragma once

#include "navigation/quantityfield.h"

#include <QWidget>

#include <array>

class QStackedWidget;

// The five correction entries of one bend on the "Step" tab of the sequence
// side menu: angle correction, back-gauge correction, clamping-beam lift-up,
// and in one shared cell either the clamping correction or, for a closing
// hem, the hem gap.
//
// The entries show the values the screen pushed in, as numbers: showing the
// widget again or switching the unit system never turns them into zeros or
// into a value read back from rounded text, and a Return on an untouched
// entry emits nothing. Lengths leave in millimetres, the angle in degrees.
class CorrectionValueWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CorrectionValueWidget(bool small, QWidget *parent = nullptr);
    ~CorrectionValueWidget() override;

    // Values in mm or degrees; the entries emit nothing.
    void setBendingBeamCorrection(double angle);
    void setBackgaugeCorrection(double value);
    void setUpperBeamClearance(double value);
    void setHemGap(double value);
    void setUpperBeamCorrection(double value);

    void updateBendingBeamCorrectionLimits(double lower, double upper);
    void updateBackgaugeCorrectionLimits(double lower, double upper);
    void updateClampingLimits(double lower, double upper);
    void updateUpperBeamCorrectionLimits(double lower, double upper);
    void updateHemgapLimits(double lower, double upper);
    // A new lower limit of the hem gap; the upper one stays.
    void updateHemgapLimitMin(double lower);

    // Shows the hem gap in place of the clamping correction for a closing
    // hem. Only narrows what is enabled.
    void setClosingHemBend(bool closing);
    void setEditsEnabled(bool enabled, bool closingHem);
    // Every entry shows zero: no bend is shown.
    void resetValues();
    // Ranges, units and values again in the current display unit system.
    void setUnitResources();

public slots:
    void setLanguageResources();

signals:
    void bendingBeamCorrectionChanged(double angle);
    void hemGapChanged(double value);
    void upperBeamCorrectionChanged(double value);
    void backgaugeCorrectionChanged(double value);
    void upperBeamClearanceChanged(double value);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QuantityEdit *createEntry(const char *name, bool small);
    // The entries in the order in which they are reset and re-shown.
    std::array<navigation::QuantityField *, 5> fields();

    navigation::QuantityField _angle;
    navigation::QuantityField _backgauge;
    navigation::QuantityField _clearance;
    navigation::QuantityField _hemGap;
    navigation::QuantityField _upperBeamCorrection;
    QStackedWidget *_stack;
};
