#pragma once

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QWidget;

// The widgets of the axis navigation bar, written in the manner of a form
// class: one member per widget, named like its object name, filled by one
// setupUi call. The members do not own what they point to: the widgets belong
// to the bar's widget tree.
//
// (The file is not named after the class: a header called ui_*.h would be
// taken for the output of a Designer form by the build.)
class Ui_NavigationBar
{
public:
    QGridLayout *gridLayout = nullptr;
    QGroupBox *GB_Navi = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    QGroupBox *GB_NaviBeamStatus = nullptr;
    QGridLayout *gridLayout_5 = nullptr;
    QHBoxLayout *HL_BG = nullptr;
    QHBoxLayout *HL_BB = nullptr;
    QHBoxLayout *HL_CB = nullptr;
    QHBoxLayout *hboxStamp = nullptr;
    QLabel *LB_BG_icon = nullptr;
    QLabel *LB_BG_value = nullptr;
    QLabel *LB_BG_unit = nullptr;
    QLabel *LB_BB_icon = nullptr;
    QLabel *LB_BB_value = nullptr;
    QLabel *LB_BB_unit = nullptr;
    QLabel *LB_CB_icon = nullptr;
    QLabel *LB_CB_value = nullptr;
    QLabel *LB_CB_unit = nullptr;
    QLabel *LB_Stamping_icon = nullptr;
    QLabel *LB_Stamping_value = nullptr;
    QLabel *LB_Stamping_unit = nullptr;

    void setupUi(QWidget *navigationBar);
    // The box of the four axis rows, in the lower part of the bar.
    void setupNaviBeamStatus();
};

namespace Ui {
class NavigationBar : public Ui_NavigationBar
{
};
} // namespace Ui
