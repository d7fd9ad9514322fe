#pragma once

#include "service/paramsdisplaybase.h"

// The machine-wide parameters of the 900s, as a table: the general ones, the
// switch bits of 903 and the axis-configuration bits of 930, one tab each.
class ParamsGeneral : public ParamsDisplayBase
{
    Q_OBJECT

public:
    explicit ParamsGeneral(ScreenContext &context, QWidget *parent = nullptr);
    ~ParamsGeneral() override;

    void setLanguageResources();

public slots:
    void slot_BTN_General_pressed();
    void slot_BTN_Switches_pressed();
    void slot_BTN_Electric_Axis_pressed();

protected:
    QString pageTitle() const override;
    void retranslate() override;

private:
    PavrikToolButton *_general = nullptr;
    PavrikToolButton *_switches = nullptr;
    PavrikToolButton *_electricAxis = nullptr;
};
