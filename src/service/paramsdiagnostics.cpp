#include "service/paramsdiagnostics.h"

#include "machine/controlmode.h"
#include "machine/machinenodebase.h"
#include "screens/screencontext.h"
#include "service/diagnosticmessages.h"
#include "service/diagnosticsform.h"
#include "widgets/iconprovider.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/pressablelabel.h"
#include "widgets/style.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Signal = diagnose::DiagnosticSignal;
using Module = diagnose::DiagnosticInfo;
using Element = machine::MachineGlobal::ELEMENT;

// Which label shows which input. The back-gauge keys (21 to 23) have none.
const struct
{
    Signal::DIAGNOSTIC_SIGNAL_IDX index;
    const char *label;
} signalLabels[] = {
    {Signal::FOOTSWITCH1_CB_DOWN_NC, "LB_FS1_CB_DOWN_OPEN_value"},
    {Signal::FOOTSWITCH1_CB_DOWN_NO, "LB_FS1_CB_DOWN_CLOSE_value"},
    {Signal::FOOTSWITCH1_BB_UP_NC, "LB_FS1_BB_UP_OPEN_value"},
    {Signal::FOOTSWITCH1_BB_UP_NO, "LB_FS1_BB_UP_CLOSE_value"},
    {Signal::FOOTSWITCH1_CB_UP_NC, "LB_FS1_CB_UP_OPEN_value"},
    {Signal::FOOTSWITCH1_CB_UP_NO, "LB_FS1_CB_UP_CLOSE_value"},
    {Signal::FOOTSWITCH2_CB_DOWN_NC, "LB_FS2_CB_DOWN_OPEN_value"},
    {Signal::FOOTSWITCH2_CB_DOWN_NO, "LB_FS2_CB_DOWN_CLOSE_value"},
    {Signal::FOOTSWITCH2_BB_UP_NC, "LB_FS2_BB_UP_OPEN_value"},
    {Signal::FOOTSWITCH2_BB_UP_NO, "LB_FS2_BB_UP_CLOSE_value"},
    {Signal::FOOTSWITCH2_CB_UP_NC, "LB_FS2_CB_UP_OPEN_value"},
    {Signal::FOOTSWITCH2_CB_UP_NO, "LB_FS2_CB_UP_CLOSE_value"},
    {Signal::LIMITSWITCH_ROLLER_SHEAR, "LB_ES_ROLLSHEAR_value"},
    {Signal::LIMITSWITCH_CB_BOTTOM, "LB_ES_CB_BOTTOM_value"},
    {Signal::LIMITSWITCH_CB_TOP, "LB_ES_CB_TOP_value"},
    {Signal::LIMITSWITCH_BB_BOTTOM, "LB_ES_BB_BOTTOM_value"},
    {Signal::LIMITSWITCH_BG_REFERENCE_LEFT, "LB_ES_BG_LEFT_value"},
    {Signal::LIMITSWITCH_BG_REFERENCE_RIGHT, "LB_ES_BG_RIGHT_value"},
    {Signal::LIMITSWITCH_BG_STOP_BOTTOM, "LB_ES_BG_BOTTOM_value"},
    {Signal::BUTTON_RESET, "LB_BTN_RESET_value"},
    {Signal::EMERGENCY_STOP_CHANNEL_A, "LB_STY_STOP_CHANNELA_value"},
    {Signal::EMERGENCY_STOP_CHANNEL_B, "LB_STY_STOP_CHANNELB_value"},
    {Signal::SAFETY_SWITCH_CB_15MM_NC, "LB_STY_ES_CB_15_OPEN_value"},
    {Signal::SAFETY_SWITCH_CB_15MM_NO, "LB_STY_ES_CB_15_CLOSE_value"},
    {Signal::STO_BG_CHANNEL_A, "LB_STY_BG_CHANNELA_value"},
    {Signal::STO_BG_CHANNEL_B, "LB_STY_BG_CHANNELB_value"},
    {Signal::STO_CB_CHANNEL_A, "LB_STY_FC_CB_CHANNELA_value"},
    {Signal::STO_CB_CHANNEL_B, "LB_STY_FC_CB_CHANNELB_value"},
    {Signal::STO_BB_CHANNEL_A, "LB_STY_FC_BB_CHANNELA_value"},
    {Signal::STO_BB_CHANNEL_B, "LB_STY_FC_BB_CHANNELB_value"},
    {Signal::MULTI_BG_VALVE_1, "LB_MBG_OUTLET1_value"},
    {Signal::MULTI_BG_VALVE_2, "LB_MBG_OUTLET2_value"},
    {Signal::MULTI_BG_VALVE_3, "LB_MBG_OUTLET3_value"},
    {Signal::MULTI_BG_VALVE_4, "LB_MBG_OUTLET4_value"},
    {Signal::MULTI_BG_VALVE_5, "LB_MBG_OUTLET5_value"},
    {Signal::STEP_STOP_VALVE, "LB_MBG_OUTLET_STOP_value"},
    {Signal::KEYSWITCH_ONE_TWO_MEN_NC, "LB_KS_ONETWO_OPEN_value"},
    {Signal::KEYSWITCH_ONE_TWO_MEN_NO, "LB_KS_ONETWO_CLOSE_value"},
    {Signal::KEYSWITCH_MACHINE_ON, "LB_KS_MACHINE_ON_value"},
};

// The controller modules' labels (each has a "_value" label beside it).
const struct
{
    Module::DIAGNOSTIC_INFO_IDX index;
    const char *label;
    const char *text;
} modules[] = {
    {Module::CP, "LB_CO_CP", QT_TRANSLATE_NOOP("ParamsDiagnostics", "CP")},
    {Module::DI, "LB_CO_DI", QT_TRANSLATE_NOOP("ParamsDiagnostics", "DI")},
    {Module::NC, "LB_CO_NC", QT_TRANSLATE_NOOP("ParamsDiagnostics", "NC")},
    {Module::DC1, "LB_CO_DC1", QT_TRANSLATE_NOOP("ParamsDiagnostics", "DC1")},
    {Module::DC2, "LB_CO_DC2", QT_TRANSLATE_NOOP("ParamsDiagnostics", "DC2")},
    {Module::SCP, "LB_CO_SCP", QT_TRANSLATE_NOOP("ParamsDiagnostics", "SCP")},
    {Module::SDI1, "LB_CO_SDI1", QT_TRANSLATE_NOOP("ParamsDiagnostics", "SDI 1")},
    {Module::SDI2, "LB_CO_SDI2", QT_TRANSLATE_NOOP("ParamsDiagnostics", "SDI 2")},
    {Module::STO, "LB_CO_STO", QT_TRANSLATE_NOOP("ParamsDiagnostics", "STO")},
    {Module::SRO, "LB_CO_SRO", QT_TRANSLATE_NOOP("ParamsDiagnostics", "SRO")},
    {Module::SNC, "LB_CO_SNC", QT_TRANSLATE_NOOP("ParamsDiagnostics", "SNC")},
};

// The heading of each info type's line: the controller's own words, which
// the catalogues turn into the page's language ("SERIAL" reads "Serial
// number"); the abbreviation FPGA is the same in every language.
const char *const infoHeadings[] = {QT_TRANSLATE_NOOP("ParamsDiagnostics", "FW"),
                                    "FPGA",
                                    QT_TRANSLATE_NOOP("ParamsDiagnostics", "HW"),
                                    QT_TRANSLATE_NOOP("ParamsDiagnostics", "SERIAL"),
                                    QT_TRANSLATE_NOOP("ParamsDiagnostics", "ERRORCODE"),
                                    QT_TRANSLATE_NOOP("ParamsDiagnostics", "REASONCODE 0"),
                                    QT_TRANSLATE_NOOP("ParamsDiagnostics", "REASONCODE 1")};
constexpr int FPGA_TYPE = 1;
// The gap row below each info line; REASONCODE 0 controls none.
const int infoGapRows[] = {1, 3, 5, 7, 9, -1, 11};

constexpr int GENERAL_ROW = int(Element::GENERAL);

// The hardware rows: the two elements and the row label (the general row has
// one element and a placeholder in the left column).
const struct
{
    Element left;
    Element right;
    const char *label;
    const char *leftIndicator;
    const char *rightIndicator;
} hardwareRows[] = {
    {Element::CB_LEFT, Element::CB_RIGHT, "LB_HW_CB_LEFT", "LB_HW_CB_LEFT_value", "LB_HW_CB_RIGHT_value"},
    {Element::CBADJ_LEFT, Element::CBADJ_RIGHT, "LB_HW_CBADJ_LEFT", "LB_HW_CBADJ_LEFT_value",
     "LB_HW_CBADJ_RIGHT_value"},
    {Element::BB_LEFT, Element::BB_RIGHT, "LB_HW_BB_LEFT", "LB_HW_BB_LEFT_value", "LB_HW_BB_RIGHT_value"},
    {Element::BBADJ_LEFT, Element::BBADJ_RIGHT, "LB_HW_BBADJ_LEFT", "LB_HW_BBADJ_LEFT_value",
     "LB_HW_BBADJ_RIGHT_value"},
    {Element::BG_LEFT, Element::BG_RIGHT, "LB_HW_BG_LEFT", "LB_HW_BG_LEFT_value", "LB_HW_BG_RIGHT_value"},
    {Element::PIVOTADJ_LEFT, Element::PIVOTADJ_RIGHT, "LB_HW_PIVOTADJ_LEFT", "LB_HW_PIVOTADJ_LEFT_value",
     "LB_HW_PIVOTADJ_RIGHT_value"},
    {Element(0), Element::GENERAL, "LB_HW_GENERAL", "LB_HW_GENERAL_dummy", "LB_HW_GENERAL_value"},
};

const Icon::Name menuIcons[] = {Icon::Footswitch, Icon::Endswitch, Icon::Operation,
                                Icon::Safety,     Icon::Hardware,  Icon::ControlModules};

// The twelve drive elements, in the order of their bits.
QVector<Element> driveElements()
{
    QVector<Element> elements;
    for (quint32 bit = 1; bit <= 2048; bit <<= 1)
        elements << Element(bit);
    return elements;
}

// The indicator label of an element.
const char *indicatorOf(Element element)
{
    for (const auto &row : hardwareRows) {
        if (row.left == element)
            return row.leftIndicator;
        if (row.right == element)
            return row.rightIndicator;
    }
    return "";
}

} // namespace

ParamsDiagnostics::ParamsDiagnostics(ScreenContext &context, QWidget *parent)
    : ParamsDiagnostics(context, QSharedPointer<DiagnosticMessages>::create(context.machineNode()), parent)
{
}

ParamsDiagnostics::ParamsDiagnostics(ScreenContext &context, QSharedPointer<DiagnosticMessages> messages,
                                     QWidget *parent)
    : ParamsPage(parent)
    , _context(context)
    , _ui(std::make_unique<Ui::ParamsDiagnostics>())
    , _poller(context.machineNode())
    , _messages(std::move(messages))
    , _unselectedStyle(QStringLiteral("QLabel { color: rgb(102,143,181); }"))
    // White would vanish on the page's light grey: the chosen row stands out
    // in the dark blue of the side menu instead.
    , _selectedStyle(QStringLiteral("QLabel { color: %1; }").arg(Style::BLUE_2.name()))
{
    setObjectName(QStringLiteral("ParamsDiagnostics"));
    const bool smallPanel = context.isSmallPanel();
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("ParamsDiagnosticsForm"));
    _ui->setupUi(content);
    // The form takes the room the page keeps for its content.
    for (int item = pageLayout()->count() - 1; item >= 0; --item) {
        if (pageLayout()->itemAt(item)->spacerItem())
            delete pageLayout()->takeAt(item);
    }
    pageLayout()->addWidget(content, 1);

    _ui->line->setFixedHeight(1);
    _ui->line->setStyleSheet(QStringLiteral("border:none; background-color: %1;").arg(Style::BLACK.name()));

    connect(&_poller, &diagnose::DiagnosticProcess::signal_DiagnosticInfo_Updated, this,
            &ParamsDiagnostics::slot_DiagnosticInfo_Updated);
    connect(&_poller, &diagnose::DiagnosticProcess::signal_DiagnosticState_Updated, this,
            &ParamsDiagnostics::slot_DiagnosticState_Updated);
    connect(&_poller, &diagnose::DiagnosticProcess::signal_DiagnosticIncs_Updated, this,
            &ParamsDiagnostics::slot_DiagnosticIncs_Updated);
    // Messages arrive also while the page is hidden, so that the indicators
    // are right when it is shown.
    connect(_messages.data(), &DiagnosticMessages::changed, this, &ParamsDiagnostics::showMessages);

    _ui->TABW_Diagnostics->tabBar()->hide();
    connect(_ui->buttonGroup, &QButtonGroup::idClicked, _ui->TABW_Diagnostics,
            &QTabWidget::setCurrentIndex);

    for (QLabel *info : qAsConst(_ui->infoLabels))
        info->setAlignment(Qt::AlignCenter);
    _ui->TE_HW_Error->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The messages read in the page's text colour, not white on its grey.
    _ui->TE_HW_Error->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(Style::BLUE_2.name()));

    for (const auto &entry : signalLabels)
        _signalLabels.insert(entry.index, label(QLatin1String(entry.label)));
    for (const auto &module : modules)
        _infoTexts.insert(module.index, QVector<QString>(7));
    for (Element element : driveElements())
        _incrementTexts.insert(element, QString());

    IconProvider icons;
    for (int id = 0; id < _ui->menuButtons.size(); ++id) {
        QToolButton *button = _ui->menuButtons[id];
        button->setStyleSheet(QStringLiteral("QToolButton { color: %1; } QToolButton:checked { color: %2; }")
                                      .arg(Style::BLACK.name(), Style::GREEN.name()));
        button->setIcon(icons.checkableIcon(menuIcons[id], Style::GREEN, Style::BLACK, Style::ICON_SIZE_60));
        button->setIconSize(Style::ICON_SIZE_60);
        button->setToolButtonStyle(PavrikToolButton::captionStyle(Qt::ToolButtonTextUnderIcon, smallPanel));
    }

    if (smallPanel)
        _ui->arrangeModulesInTwoColumns();
    for (const auto &module : modules) {
        const auto index = module.index;
        connect(_ui->pressableNamed(QLatin1String(module.label)), &PressableLabel::signal_LabelPressed, this,
                [this, index]() { selectModule(index); });
    }
    for (const auto &row : hardwareRows) {
        const int mask = int(row.left | row.right);
        connect(_ui->pressableNamed(QLatin1String(row.label)), &PressableLabel::signal_LabelPressed, this,
                [this, mask]() { selectHardwareRow(mask); });
    }

    retranslate();
}

ParamsDiagnostics::~ParamsDiagnostics() = default;

QString ParamsDiagnostics::pageTitle() const
{
    return tr("Diagnostics");
}

void ParamsDiagnostics::retranslate()
{
    ParamsPage::retranslate();
    setLanguageResources();
}

QLabel *ParamsDiagnostics::label(const QString &name) const
{
    return _ui->labelNamed(name);
}

void ParamsDiagnostics::setLanguageResources()
{
    const QString contacts = QLatin1Char('(') + tr("Breaker") + QLatin1Char('/') + tr("Maker") + QLatin1Char(')');
    const QString channels = QLatin1Char('(') + tr("Channel A/B") + QLatin1Char(')');
    const QString blank = QStringLiteral(" ");
    const auto set = [this](const char *name, const QString &text) { label(QLatin1String(name))->setText(text); };
    const auto setPressable = [this](const char *name, const QString &text) {
        _ui->pressableNamed(QLatin1String(name))->setText(text, -1);
    };

    _ui->menuButtons[0]->setText(tr("Foot switch"));
    _ui->menuButtons[1]->setText(tr("Limit switch"));
    _ui->menuButtons[2]->setText(tr("Operation") + QStringLiteral(" / ") + tr("Backgauge"));
    _ui->menuButtons[3]->setText(tr("Safety"));
    _ui->menuButtons[4]->setText(tr("Hardware"));
    _ui->menuButtons[5]->setText(tr("Controller"));

    _ui->GB_Footswitch1->setTitle(tr("Foot switch") + blank + QLatin1Char('1') + blank + contacts);
    _ui->GB_Footswitch2->setTitle(tr("Foot switch") + blank + QLatin1Char('2') + blank + contacts);
    for (const char *prefix : {"LB_FS1_", "LB_FS2_"}) {
        const QString start = QLatin1String(prefix);
        label(start + QLatin1String("BB_UP_OPEN"))->setText(tr("Bending beam up") + blank + contacts);
        label(start + QLatin1String("CB_DOWN_OPEN"))->setText(tr("Clamping beam down") + blank + contacts);
        label(start + QLatin1String("CB_UP_OPEN"))->setText(tr("Clamping beam up") + blank + contacts);
    }

    _ui->GB_Endswitch->setTitle(tr("Limit switch"));
    set("LB_ES_BB_BOTTOM", tr("Bending beam bottom"));
    set("LB_ES_BG_BOTTOM", tr("Backgauge bottom (stage)"));
    set("LB_ES_BG_LEFT", tr("Reference switch backgauge left/right"));
    set("LB_ES_CB_BOTTOM", tr("Clamping beam bottom/top"));
    set("LB_ES_ROLLSHEAR", tr("Shear"));

    _ui->GB_MultiBG->setTitle(tr("Multistage backgauge"));
    for (int valve = 1; valve <= 5; ++valve)
        label(QStringLiteral("LB_MBG_OUTLET%1").arg(valve))->setText(tr("Magnetic valve") + blank
                                                                     + QString::number(valve));
    // Joined by the language's own pattern, "Drop down" in the form the
    // label needs ("Électrovanne d'abaissement").
    set("LB_MBG_STOP", tr("%1 %2", "label: the magnetic valve that drops the multistage backgauge; %1 \"Drop down\", "
                                   "%2 \"Magnetic valve\"")
                           .arg(tr("Drop down", "the drop-down of the multistage backgauge, in the form the label of "
                                                "its magnetic valve needs"),
                                tr("Magnetic valve")));
    set("LB_KS_MACHINE_ON", tr("Machine on"));
    set("LB_KS_ONETWO_OPEN", tr("Machine 1/2-man") + blank + contacts);
    _ui->GB_Operation->setTitle(tr("Operation"));
    set("LB_BTN_RESET", tr("Reset button"));

    _ui->GB_Safety->setTitle(tr("Safety"));
    set("LB_STY_ES_CB_15_OPEN", tr("Safety limit switch Clamping beam 15 mm range") + blank + contacts);
    set("LB_STY_BG_CHANNELA", tr("STO Backgauge") + blank + channels);
    set("LB_STY_FC_BB_CHANNELA", tr("STO Frequency converter bending beam") + blank + channels);
    set("LB_STY_FC_CB_CHANNELA", tr("STO Frequency converter clamping beam") + blank + channels);
    set("LB_STY_STOP_CHANNELA", tr("Emergency Stop button / foot switch") + blank + channels);

    setPressable("LB_HW_BBADJ_LEFT", tr("Bending beam adjustment left/right"));
    setPressable("LB_HW_BB_LEFT", tr("Bending beam left/right"));
    setPressable("LB_HW_BG_LEFT", tr("Backgauge left/right"));
    setPressable("LB_HW_CBADJ_LEFT", tr("Clamping beam adjustment left/right"));
    setPressable("LB_HW_CB_LEFT", tr("Clamping beam left/right"));
    setPressable("LB_HW_PIVOTADJ_LEFT", tr("Pivot point adjustment left/right"));
    setPressable("LB_HW_GENERAL", tr("General"));

    for (QLabel *value : qAsConst(_signalLabels))
        value->setText(QStringLiteral("0"));
    setIndicatorTexts();

    const auto tabText = [this](int tab, const QString &text) {
        _ui->TABW_Diagnostics->setTabText(_ui->TABW_Diagnostics->indexOf(_ui->tabs[tab]), text);
    };
    tabText(0, tr("Foot switch"));
    tabText(1, tr("Limit switch") + QStringLiteral(" / ") + tr("Multistage backgauge"));
    tabText(2, tr("Handling"));
    tabText(3, tr("Safety"));
    _ui->GB_Hardware->setTitle(tr("Hardware"));
    _ui->label_2->setText(tr("Right"));
    _ui->label->setText(tr("Left"));
    tabText(4, tr("Hardware"));
    _ui->GB_Control->setTitle(tr("Controls"));
    for (const auto &module : modules)
        setPressable(module.label, tr(module.text));
    tabText(5, tr("Controls"));
}

void ParamsDiagnostics::setIndicatorTexts()
{
    // A drive with a message keeps its "E" across a language change.
    const QMap<Element, QString> &texts = _messages->texts();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        label(QLatin1String(indicatorOf(it.key())))
                ->setText(it.value().isEmpty() ? QStringLiteral("0") : QStringLiteral("E"));
}

void ParamsDiagnostics::showEvent(QShowEvent *event)
{
    ParamsPage::showEvent(event);
    _context.machineNode().setMode(machine::DIAGNOSE);
    _poller.start();
}

void ParamsDiagnostics::hideEvent(QHideEvent *event)
{
    ParamsPage::hideEvent(event);
    _context.machineNode().setMode(machine::IDLE);
    _poller.stop();
}

void ParamsDiagnostics::slot_DiagnosticState_Updated(diagnose::DiagnosticState state)
{
    for (auto it = _signalLabels.cbegin(); it != _signalLabels.cend(); ++it)
        it.value()->setText(QString::number(int(state.getSignal(it.key()).getValue())));
}

void ParamsDiagnostics::slot_DiagnosticInfo_Updated(diagnose::DiagnosticInfo info)
{
    for (auto it = _infoTexts.begin(); it != _infoTexts.end(); ++it) {
        it.value().fill(QString());
        const QList<Module::Entry> entries = info.getInfo(it.key());
        for (const Module::Entry &entry : entries) {
            const int type = entry.first;
            if (type < 0 || type >= it.value().size())
                continue;
            it.value()[type] = QString::number(entry.second);
        }
    }
}

void ParamsDiagnostics::slot_DiagnosticIncs_Updated(std::vector<int> increments)
{
    for (Element element : driveElements()) {
        const auto at = std::size_t(machine::MachineGlobal::bitIndex(element));
        if (at < increments.size())
            _incrementTexts[element] = QString::number(increments[at]);
    }
    if (_selectedHardware != 0 && _selectedHardware != GENERAL_ROW)
        selectHardwareRow(_selectedHardware);
}

void ParamsDiagnostics::slot_DiagnosticError_Updated(std::vector<int> messages)
{
    _messages->take(messages);
}

void ParamsDiagnostics::showMessages(const QVector<Element> &elements)
{
    bool selectedChanged = false;
    for (Element element : elements) {
        label(QLatin1String(indicatorOf(element)))
                ->setText(_messages->texts().value(element).isEmpty() ? QStringLiteral("0") : QStringLiteral("E"));
        if (_selectedHardware & int(element))
            selectedChanged = true;
    }
    if (selectedChanged)
        selectHardwareRow(_selectedHardware);
}

namespace {

// The detail box wraps its messages at word ends only: a hyphenated compound
// ("CAN-Fehler") is held together by a word joiner after its hyphen, which
// shows nothing.
QString heldTogether(QString text)
{
    static const QRegularExpression compound(QStringLiteral("(?<=\\w)-(?=\\w)"));
    return text.replace(compound, QStringLiteral("-\u2060"));
}

} // namespace

void ParamsDiagnostics::selectHardwareRow(int mask)
{
    _selectedHardware = mask;
    for (const auto &row : hardwareRows) {
        const bool selected = int(row.left | row.right) == mask;
        // Each increments report reselects the row; a style sheet set again,
        // even the same one, restyles, lays out and repaints its label.
        for (const char *name : {row.label, row.leftIndicator, row.rightIndicator}) {
            QLabel *rowLabel = label(QLatin1String(name));
            const QString &style = selected ? _selectedStyle : _unselectedStyle;
            if (rowLabel->styleSheet() != style)
                rowLabel->setStyleSheet(style);
        }
        if (!selected)
            continue;
        if (mask == GENERAL_ROW) {
            _ui->TE_HW_Error->setText(heldTogether(_messages->texts().value(row.right)));
            _ui->LB_IncrementsLeft->clear();
            _ui->LB_IncrementsRight->clear();
        } else {
            QString detail = _messages->texts().value(row.left);
            if (!detail.isEmpty())
                detail += QLatin1Char('\n');
            _ui->TE_HW_Error->setText(heldTogether(detail + _messages->texts().value(row.right)));
            _ui->LB_IncrementsLeft->setText(_incrementTexts.value(row.left));
            _ui->LB_IncrementsRight->setText(_incrementTexts.value(row.right));
        }
    }
}

void ParamsDiagnostics::selectModule(diagnose::DiagnosticInfo::DIAGNOSTIC_INFO_IDX index)
{
    setInfoText(index);
    disableControlLabels();
    for (const auto &module : modules) {
        if (module.index != index)
            continue;
        const QString name = QLatin1String(module.label);
        label(name)->setStyleSheet(_selectedStyle);
        label(name + QLatin1String("_value"))->setStyleSheet(_selectedStyle);
    }
}

void ParamsDiagnostics::disableControlLabels()
{
    for (const auto &module : modules) {
        const QString name = QLatin1String(module.label);
        label(name)->setStyleSheet(_unselectedStyle);
        label(name + QLatin1String("_value"))->setStyleSheet(_unselectedStyle);
    }
}

void ParamsDiagnostics::setInfoText(diagnose::DiagnosticInfo::DIAGNOSTIC_INFO_IDX index)
{
    // The values are kept bare; each line's heading is put in front here, in
    // the language the page shows now.
    const QVector<QString> values = _infoTexts.value(index, QVector<QString>(7));
    for (int type = 0; type < _ui->infoLabels.size(); ++type) {
        QLabel *info = _ui->infoLabels[type];
        const QString value = values.value(type);
        const QString heading = type == FPGA_TYPE ? QLatin1String(infoHeadings[type]) : tr(infoHeadings[type]);
        info->setText(value.isEmpty() ? QString() : heading + QLatin1Char('\n') + value);
        info->setVisible(!value.isEmpty());
        if (infoGapRows[type] >= 0)
            _ui->gridLayout_TE_CO_Info->setRowMinimumHeight(infoGapRows[type], value.isEmpty() ? 0 : 10);
    }
}
