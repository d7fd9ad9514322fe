#include "service/diagnosticsform.h"

#include "widgets/pressablelabel.h"
#include "widgets/style.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <iterator>

namespace {

// The smallest step a row's name is set in, on one line or two.
constexpr int c_smallestRowNameFontSize = 14;

// One row of an input-state group: its label and up to two value labels
// (column 1 the breaker, channel A, left or bottom value; column 2 the other
// or the only one). A blank name leaves the cell empty.
struct StateRow
{
    int row;
    const char *label;
    const char *first;
    const char *second;
};

const StateRow footswitch1Rows[] = {
    {0, "LB_FS1_CB_DOWN_OPEN", "LB_FS1_CB_DOWN_OPEN_value", "LB_FS1_CB_DOWN_CLOSE_value"},
    {2, "LB_FS1_BB_UP_OPEN", "LB_FS1_BB_UP_OPEN_value", "LB_FS1_BB_UP_CLOSE_value"},
    {4, "LB_FS1_CB_UP_OPEN", "LB_FS1_CB_UP_OPEN_value", "LB_FS1_CB_UP_CLOSE_value"},
};
const StateRow footswitch2Rows[] = {
    {0, "LB_FS2_CB_DOWN_OPEN", "LB_FS2_CB_DOWN_OPEN_value", "LB_FS2_CB_DOWN_CLOSE_value"},
    {2, "LB_FS2_BB_UP_OPEN", "LB_FS2_BB_UP_OPEN_value", "LB_FS2_BB_UP_CLOSE_value"},
    {4, "LB_FS2_CB_UP_OPEN", "LB_FS2_CB_UP_OPEN_value", "LB_FS2_CB_UP_CLOSE_value"},
};
const StateRow endswitchRows[] = {
    {0, "LB_ES_CB_BOTTOM", "LB_ES_CB_BOTTOM_value", "LB_ES_CB_TOP_value"},
    {1, "LB_ES_BB_BOTTOM", "", "LB_ES_BB_BOTTOM_value"},
    {2, "LB_ES_BG_LEFT", "LB_ES_BG_LEFT_value", "LB_ES_BG_RIGHT_value"},
    {3, "LB_ES_BG_BOTTOM", "", "LB_ES_BG_BOTTOM_value"},
    {4, "LB_ES_ROLLSHEAR", "", "LB_ES_ROLLSHEAR_value"},
};
const StateRow operationRows[] = {
    {0, "LB_KS_MACHINE_ON", "", "LB_KS_MACHINE_ON_value"},
    {1, "LB_KS_ONETWO_OPEN", "LB_KS_ONETWO_OPEN_value", "LB_KS_ONETWO_CLOSE_value"},
    {2, "LB_BTN_RESET", "LB_Dummy_1", "LB_BTN_RESET_value"},
};
const StateRow multistageRows[] = {
    {0, "LB_MBG_OUTLET1", "LB_Dummy_5", "LB_MBG_OUTLET1_value"},
    {1, "LB_MBG_OUTLET2", "", "LB_MBG_OUTLET2_value"},
    {2, "LB_MBG_OUTLET3", "", "LB_MBG_OUTLET3_value"},
    {3, "LB_MBG_OUTLET4", "", "LB_MBG_OUTLET4_value"},
    {4, "LB_MBG_OUTLET5", "", "LB_MBG_OUTLET5_value"},
    {5, "LB_MBG_STOP", "", "LB_MBG_OUTLET_STOP_value"},
};
const StateRow safetyRows[] = {
    {0, "LB_STY_STOP_CHANNELA", "LB_STY_STOP_CHANNELA_value", "LB_STY_STOP_CHANNELB_value"},
    {1, "LB_STY_ES_CB_15_OPEN", "LB_STY_ES_CB_15_OPEN_value", "LB_STY_ES_CB_15_CLOSE_value"},
    {2, "LB_STY_BG_CHANNELA", "LB_STY_BG_CHANNELA_value", "LB_STY_BG_CHANNELB_value"},
    {4, "LB_STY_FC_CB_CHANNELA", "LB_STY_FC_CB_CHANNELA_value", "LB_STY_FC_CB_CHANNELB_value"},
    {5, "LB_STY_FC_BB_CHANNELA", "LB_STY_FC_BB_CHANNELA_value", "LB_STY_FC_BB_CHANNELB_value"},
};
const StateRow hardwareRows[] = {
    {0, "LB_HW_CB_LEFT", "LB_HW_CB_LEFT_value", "LB_HW_CB_RIGHT_value"},
    {1, "LB_HW_CBADJ_LEFT", "LB_HW_CBADJ_LEFT_value", "LB_HW_CBADJ_RIGHT_value"},
    {2, "LB_HW_BB_LEFT", "LB_HW_BB_LEFT_value", "LB_HW_BB_RIGHT_value"},
    {3, "LB_HW_BBADJ_LEFT", "LB_HW_BBADJ_LEFT_value", "LB_HW_BBADJ_RIGHT_value"},
    {4, "LB_HW_BG_LEFT", "LB_HW_BG_LEFT_value", "LB_HW_BG_RIGHT_value"},
    {5, "LB_HW_PIVOTADJ_LEFT", "LB_HW_PIVOTADJ_LEFT_value", "LB_HW_PIVOTADJ_RIGHT_value"},
    {6, "LB_HW_GENERAL", "LB_HW_GENERAL_dummy", "LB_HW_GENERAL_value"},
};
// The controller modules, top to bottom.
const char *const moduleRows[] = {"LB_CO_SDI1", "LB_CO_SDI2", "LB_CO_STO", "LB_CO_SRO", "LB_CO_SNC", "LB_CO_SCP",
                                  "LB_CO_CP",   "LB_CO_DC1",  "LB_CO_DC2", "LB_CO_DI",  "LB_CO_NC"};
const char *const infoNames[] = {"TE_CO_InfoFW",         "TE_CO_InfoFPGA",        "TE_CO_InfoHW",
                                 "TE_CO_InfoSERIAL",     "TE_CO_InfoERRORCODE",   "TE_CO_InfoREASONCODE0",
                                 "TE_CO_InfoREASONCODE1"};
const char *const buttonNames[] = {"BTN_FS", "BTN_ES_MBG", "BTN_Operate", "BTN_STY", "BTN_HW", "BTN_Control"};
const char *const tabNames[] = {"TAB_FS", "TAB_ES_MBG", "TAB_Operate", "TAB_STY", "TAB_HW", "TAB_Control"};
const char *const tabLayoutNames[] = {"gridLayout_2", "gridLayout_11", "gridLayout_3",
                                      "gridLayout_4", "gridLayout_13", "gridLayout_16"};

QFrame *styledFrame(QWidget *parent, const char *name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

QGridLayout *grid(QWidget *owner, const char *name)
{
    auto *layout = new QGridLayout(owner);
    layout->setObjectName(QLatin1String(name));
    return layout;
}

// A value that changes at every poll: an input state flipping or the
// increments of a moving axis. Kept at a fixed size (so a new text lays out
// nothing) and painting its whole face itself (so the group box and page
// beneath it are not repainted each time).
class ValueLabel : public QLabel
{
public:
    explicit ValueLabel(QWidget *parent)
        : QLabel(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The style sheet's background and colour reach the palette; drawing
        // with them directly spares the style sheet's rule lookups per paint.
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(contentsRect(), int(alignment()), text());
    }
};

// Room for "0", "1" or "E" at the page's font.
constexpr int c_stateWidth = 48;
constexpr int c_stateHeight = 32;

// Room for any increments count the controller reports, at the page's font.
constexpr int c_incrementsWidth = 140;
constexpr int c_incrementsHeight = 40;

// Label, 80 pixels wide, and value, right-aligned, of one increments line.
QHBoxLayout *incrementsLine(QWidget *parent, const char *layoutName, QLabel *&caption, const char *captionName,
                            QLabel *&value, const char *valueName)
{
    auto *line = new QHBoxLayout;
    line->setObjectName(QLatin1String(layoutName));
    caption = new QLabel(parent);
    caption->setObjectName(QLatin1String(captionName));
    // Wide enough for "Rechts" at the page's font size.
    caption->setMinimumSize(80, 0);
    caption->setMaximumSize(80, QWIDGETSIZE_MAX);
    caption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    value = new ValueLabel(parent);
    value->setObjectName(QLatin1String(valueName));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setFixedSize(c_incrementsWidth, c_incrementsHeight);
    line->addWidget(caption);
    line->addStretch();
    line->addWidget(value);
    return line;
}

} // namespace

QGroupBox *Ui_ParamsDiagnostics::group(QWidget *tab, QGridLayout *tabLayout, int row, const char *name,
                                       const char *layoutName, std::initializer_list<int> columnStretches,
                                       bool expanding)
{
    auto *box = new QGroupBox(tab);
    box->setObjectName(QLatin1String(name));
    if (expanding)
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QGridLayout *layout = grid(box, layoutName);
    int column = 0;
    for (int stretch : columnStretches)
        layout->setColumnStretch(column++, stretch);
    tabLayout->addWidget(box, row, 0);
    return box;
}

QLabel *Ui_ParamsDiagnostics::addLabel(QGridLayout *layout, int row, int column, const QString &name,
                                       bool pressable, bool wrapped, bool centred)
{
    QWidget *owner = layout->parentWidget();
    QLabel *result = nullptr;
    if (pressable) {
        auto *label = new PressableLabel(owner);
        // A row's name is read whole: a long one ("Регулировка прижимной
        // балки слева/справа") takes two lines of the touch row's height,
        // in a smaller step of the font where it must.
        label->setSmallestFontSize(c_smallestRowNameFontSize);
        label->setTwoLinesWhenLong(true);
        result = label;
    } else {
        result = new QLabel(owner);
    }
    result->setObjectName(name);
    result->setWordWrap(wrapped);
    if (centred)
        result->setAlignment(Qt::AlignCenter);
    // A row or module is chosen by touch.
    if (pressable)
        result->setMinimumHeight(40);
    layout->addWidget(result, row, column);
    _labels.insert(name, result);
    return result;
}

QLabel *Ui_ParamsDiagnostics::addValue(QGridLayout *layout, int row, int column, const QString &name)
{
    auto *result = new ValueLabel(layout->parentWidget());
    result->setObjectName(name);
    result->setAlignment(Qt::AlignCenter);
    // The layout centres it in its cell.
    result->setFixedSize(c_stateWidth, c_stateHeight);
    layout->addWidget(result, row, column);
    _labels.insert(name, result);
    return result;
}

void Ui_ParamsDiagnostics::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("ParamsDiagnostics"));
    page->setStyleSheet(Style::CSS_PARAMETER_DIAGNOSE);

    gridLayout = grid(page, "gridLayout");
    gridLayout->setContentsMargins(0, 0, 0, 0);
    frame = styledFrame(page, "frame");
    gridLayout->addWidget(frame, 0, 0);
    gridLayout_14 = grid(frame, "gridLayout_14");
    gridLayout_14->setRowStretch(2, 1);

    HL_Menu = new QHBoxLayout;
    HL_Menu->setObjectName(QStringLiteral("HL_Menu"));
    buttonGroup = new QButtonGroup(frame);
    buttonGroup->setExclusive(true);
    for (int id = 0; id < 6; ++id) {
        auto *button = new QToolButton(frame);
        button->setObjectName(QLatin1String(buttonNames[id]));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setCheckable(true);
        button->setChecked(id == 0);
        HL_Menu->addWidget(button, 0);
        buttonGroup->addButton(button, id);
        menuButtons << button;
    }
    gridLayout_14->addLayout(HL_Menu, 0, 0);

    line = new QFrame(frame);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    gridLayout_14->addWidget(line, 1, 0);

    TABW_Diagnostics = new QTabWidget(frame);
    TABW_Diagnostics->setObjectName(QStringLiteral("TABW_Diagnostics"));
    QVector<QGridLayout *> tabLayouts;
    for (int index = 0; index < 6; ++index) {
        auto *tab = new QWidget;
        tab->setObjectName(QLatin1String(tabNames[index]));
        tabLayouts << grid(tab, tabLayoutNames[index]);
        TABW_Diagnostics->addTab(tab, QString());
        tabs << tab;
    }
    gridLayout_14->addWidget(TABW_Diagnostics, 2, 0);

    // The four tabs of input states.
    GB_Footswitch1 = group(tabs[0], tabLayouts[0], 0, "GB_Footswitch1", "gridLayout_5", {12, 1, 1}, true);
    GB_Footswitch2 = group(tabs[0], tabLayouts[0], 1, "GB_Footswitch2", "gridLayout_7", {12, 1, 1}, true);
    tabLayouts[0]->setRowStretch(0, 1);
    tabLayouts[0]->setRowStretch(1, 1);
    GB_Endswitch = group(tabs[1], tabLayouts[1], 0, "GB_Endswitch", "gridLayout_6", {12, 1, 1}, false);
    tabLayouts[1]->setRowStretch(0, 6);
    GB_Operation = group(tabs[2], tabLayouts[2], 0, "GB_Operation", "gridLayout_8", {12, 1, 1}, true);
    GB_MultiBG = group(tabs[2], tabLayouts[2], 1, "GB_MultiBG", "gridLayout_10", {12, 1, 1}, false);
    tabLayouts[2]->setRowStretch(0, 4);
    tabLayouts[2]->setRowStretch(1, 7);
    GB_Safety = group(tabs[3], tabLayouts[3], 0, "GB_Safety", "gridLayout_12", {12, 1, 1}, true);
    const auto fill = [this](QGroupBox *box, const auto &rows) {
        auto *layout = static_cast<QGridLayout *>(box->layout());
        for (const StateRow &row : rows) {
            addLabel(layout, row.row, 0, QLatin1String(row.label), false, true, false);
            const QLatin1String first(row.first);
            if (first.endsWith(QLatin1String("_value")))
                addValue(layout, row.row, 1, first);
            else if (!first.isEmpty()) // a placeholder; the multistage group's is not centred
                addLabel(layout, row.row, 1, first, false, false, first != QLatin1String("LB_Dummy_5"));
            addValue(layout, row.row, 2, QLatin1String(row.second));
        }
    };
    fill(GB_Footswitch1, footswitch1Rows);
    fill(GB_Footswitch2, footswitch2Rows);
    fill(GB_Endswitch, endswitchRows);
    fill(GB_Operation, operationRows);
    fill(GB_MultiBG, multistageRows);
    fill(GB_Safety, safetyRows);

    // Hardware: one row per drive pair and the general row, the details of the
    // selected row in the framed box beside them.
    GB_Hardware = group(tabs[4], tabLayouts[4], 0, "GB_Hardware", "gridLayout_15", {16, 1, 1, 10}, false);
    auto *hardware = static_cast<QGridLayout *>(GB_Hardware->layout());
    for (const StateRow &row : hardwareRows) {
        const bool general = row.row == 6;
        addLabel(hardware, row.row, 0, QLatin1String(row.label), true, !general, false);
        addLabel(hardware, row.row, 1, QLatin1String(row.first), false, false, !general);
        addLabel(hardware, row.row, 2, QLatin1String(row.second), false, false, true);
    }
    FR_HW_Error = styledFrame(GB_Hardware, "FR_HW_Error");
    hardware->addWidget(FR_HW_Error, 0, 3, 7, 1);
    QGridLayout *errorGrid = grid(FR_HW_Error, "gridLayout_19");
    errorGrid->setContentsMargins(12, 12, 12, 12);
    TE_HW_Error = new QLabel(FR_HW_Error);
    TE_HW_Error->setObjectName(QStringLiteral("TE_HW_Error"));
    TE_HW_Error->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    TE_HW_Error->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    TE_HW_Error->setWordWrap(true);
    errorGrid->addWidget(TE_HW_Error, 0, 0);
    errorGrid->addLayout(
            incrementsLine(FR_HW_Error, "horizontalLayout", label, "label", LB_IncrementsLeft, "LB_IncrementsLeft"), 1,
            0);
    errorGrid->addLayout(incrementsLine(FR_HW_Error, "horizontalLayout_2", label_2, "label_2", LB_IncrementsRight,
                                        "LB_IncrementsRight"),
                         2, 0);

    // Controller: the modules, the values of the chosen one in the framed box.
    GB_Control = group(tabs[5], tabLayouts[5], 0, "GB_Control", "gridLayout_17", {8, 1, 8}, false);
    auto *control = static_cast<QGridLayout *>(GB_Control->layout());
    int row = 0;
    for (const char *name : moduleRows) {
        const QString module = QLatin1String(name);
        const bool wrapped = module != QLatin1String("LB_CO_SCP") && module != QLatin1String("LB_CO_DC1")
                             && module != QLatin1String("LB_CO_DC2");
        addLabel(control, row, 0, module, true, wrapped, false);
        addLabel(control, row, 1, module + QLatin1String("_value"), false, false, false);
        ++row;
    }
    controlInfoColumn = new QVBoxLayout;
    controlInfoColumn->addStretch(1);
    FR_CO_Info = styledFrame(GB_Control, "FR_CO_Info");
    controlInfoColumn->addWidget(FR_CO_Info);
    controlInfoColumn->addStretch(1);
    control->addLayout(controlInfoColumn, 0, 2, 11, 1);
    gridLayout_TE_CO_Info = grid(FR_CO_Info, "gridLayout_TE_CO_Info");
    gridLayout_TE_CO_Info->setContentsMargins(12, 12, 12, 12);
    for (int type = 0; type < 7; ++type) {
        auto *info = new QLabel(FR_CO_Info);
        info->setObjectName(QLatin1String(infoNames[type]));
        info->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        gridLayout_TE_CO_Info->addWidget(info, 2 * type, 0);
        if (type < 6)
            gridLayout_TE_CO_Info->setRowMinimumHeight(2 * type + 1, 10);
        infoLabels << info;
    }
}

void Ui_ParamsDiagnostics::arrangeModulesInTwoColumns()
{
    auto *control = static_cast<QGridLayout *>(GB_Control->layout());
    constexpr int rows = (int(std::size(moduleRows)) + 1) / 2;
    int at = 0;
    for (const char *name : moduleRows) {
        const int row = at % rows;
        const int column = 2 * (at / rows);
        for (QLabel *cell : {_labels.value(QLatin1String(name)), _labels.value(QLatin1String(name) + QLatin1String("_value"))}) {
            control->removeWidget(cell);
            control->addWidget(cell, row, cell->objectName().endsWith(QLatin1String("_value")) ? column + 1 : column);
        }
        ++at;
    }
    control->removeItem(controlInfoColumn);
    control->addLayout(controlInfoColumn, 0, 4, rows, 1);
    const int stretches[] = {4, 1, 4, 1, 8};
    for (int column = 0; column < 5; ++column)
        control->setColumnStretch(column, stretches[column]);
}

QLabel *Ui_ParamsDiagnostics::labelNamed(const QString &name) const
{
    return _labels.value(name);
}

PressableLabel *Ui_ParamsDiagnostics::pressableNamed(const QString &name) const
{
    return qobject_cast<PressableLabel *>(_labels.value(name));
}
