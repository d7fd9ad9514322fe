#pragma once

#include "service/paramsdisplaybase.h"

// The axis parameters from 100 to 700, as a table, one tab per axis. The
// adjustment tabs show only for the adjustments the machine drives by motor,
// the back-gauge tabs only on a machine that has a back gauge.
class ParamsMachine : public ParamsDisplayBase
{
    Q_OBJECT

public:
    explicit ParamsMachine(ScreenContext &context, QWidget *parent = nullptr);
    ~ParamsMachine() override;

    void setLanguageResources();

public slots:
    void slot_BTN_BendingBeam_pressed();
    void slot_BTN_UpperBeam_pressed();
    void slot_BTN_Backgauge_pressed();
    void slot_BTN_MultiBackgauge_pressed();
    void slot_BTN_Tools_Bb_pressed();
    void slot_BTN_Tools_Cb_pressed();
    void slot_BTN_Tools_Pivot_pressed();

protected:
    QString pageTitle() const override;
    void retranslate() override;
    void showEvent(QShowEvent *event) override;

private:
    PavrikToolButton *_bendingBeam = nullptr;
    PavrikToolButton *_upperBeam = nullptr;
    PavrikToolButton *_backgauge = nullptr;
    PavrikToolButton *_multiBackgauge = nullptr;
    PavrikToolButton *_bendingBeamAdjustment = nullptr;
    PavrikToolButton *_upperBeamAdjustment = nullptr;
    PavrikToolButton *_pivotAdjustment = nullptr;
};
