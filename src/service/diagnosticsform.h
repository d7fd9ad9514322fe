#pragma once

#include <QMap>
#include <QString>
#include <QVector>

class PressableLabel;
class QButtonGroup;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The widgets of the diagnostics page, written in the manner of a form class:
// the frame, the tab menu and the tab pages as members, every label of the
// rows by its object name. Builds no texts; the page sets them all. The
// members do not own what they point to: the widgets belong to the page.
//
// (The file is not named after the class: a header called ui_*.h would be
// taken for the output of a Designer form by the build.)
class Ui_ParamsDiagnostics
{
public:
    QGridLayout *gridLayout = nullptr;
    QFrame *frame = nullptr;
    QGridLayout *gridLayout_14 = nullptr;
    QHBoxLayout *HL_Menu = nullptr;
    QFrame *line = nullptr;
    QTabWidget *TABW_Diagnostics = nullptr;
    QButtonGroup *buttonGroup = nullptr;
    // In id order: BTN_FS, BTN_ES_MBG, BTN_Operate, BTN_STY, BTN_HW, BTN_Control.
    QVector<QToolButton *> menuButtons;
    // In tab order: TAB_FS, TAB_ES_MBG, TAB_Operate, TAB_STY, TAB_HW, TAB_Control.
    QVector<QWidget *> tabs;
    QGroupBox *GB_Footswitch1 = nullptr;
    QGroupBox *GB_Footswitch2 = nullptr;
    QGroupBox *GB_Endswitch = nullptr;
    QGroupBox *GB_Operation = nullptr;
    QGroupBox *GB_MultiBG = nullptr;
    QGroupBox *GB_Safety = nullptr;
    QGroupBox *GB_Hardware = nullptr;
    QGroupBox *GB_Control = nullptr;
    QFrame *FR_HW_Error = nullptr;
    QLabel *TE_HW_Error = nullptr;
    QLabel *label = nullptr;
    QLabel *LB_IncrementsLeft = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *LB_IncrementsRight = nullptr;
    QFrame *FR_CO_Info = nullptr;
    QGridLayout *gridLayout_TE_CO_Info = nullptr;
    QVBoxLayout *controlInfoColumn = nullptr;
    // In type order: FW, FPGA, HW, SERIAL, ERRORCODE, REASONCODE 0, REASONCODE 1.
    QVector<QLabel *> infoLabels;

    void setupUi(QWidget *page);
    // The small panel has no height for eleven module rows a finger can hit:
    // the modules stand in two columns there, the info box beside them.
    void arrangeModulesInTwoColumns();

    // A label of the tree by its object name; null for a name it does not have.
    QLabel *labelNamed(const QString &name) const;
    PressableLabel *pressableNamed(const QString &name) const;

private:
    QGroupBox *group(QWidget *tab, QGridLayout *tabLayout, int row, const char *name, const char *layoutName,
                     std::initializer_list<int> columnStretches, bool expanding);
    QLabel *addLabel(QGridLayout *grid, int row, int column, const QString &name, bool pressable, bool wrapped,
                     bool centred);
    // A centred input state, which may change at every poll.
    QLabel *addValue(QGridLayout *grid, int row, int column, const QString &name);

    QMap<QString, QLabel *> _labels;
};

namespace Ui {
class ParamsDiagnostics : public Ui_ParamsDiagnostics
{
};
} // namespace Ui
