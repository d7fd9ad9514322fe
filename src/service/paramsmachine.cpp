#include "service/paramsmachine.h"

#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "widgets/pavriktoolbutton.h"

namespace {

constexpr double c_axisConfiguration = 930;
constexpr double c_backgaugeType = 551;
constexpr double c_backgaugeDrive = 913;
// Bits of 930: the left drive of each adjustment stands for the pair.
constexpr int c_clampingBeamAdjustmentBit = 2;
constexpr int c_bendingBeamAdjustmentBit = 6;
constexpr int c_pivotAdjustmentBit = 10;
constexpr double c_noBackgauge = -1;

} // namespace

ParamsMachine::ParamsMachine(ScreenContext &context, QWidget *parent)
    : ParamsDisplayBase(context, parent)
{
    setObjectName(QStringLiteral("ParamsMachine"));
    const auto tab = [this](PavrikToolButton *&button, Icon::Name icon, const Ranges &ranges, const char *name,
                            void (ParamsMachine::*slot)()) {
        button = addTab(icon, ranges);
        button->setObjectName(QLatin1String(name));
        connect(button, &QAbstractButton::clicked, this, slot);
    };
    // The adjustment tabs stand after the axes, not in the order of their
    // numbers.
    tab(_bendingBeam, Icon::MachineBendingBeam, {{100.0, 200.0}}, "BTN_BendingBeam",
        &ParamsMachine::slot_BTN_BendingBeam_pressed);
    tab(_upperBeam, Icon::MachineUpperBeam, {{300.0, 400.0}}, "BTN_UpperBeam",
        &ParamsMachine::slot_BTN_UpperBeam_pressed);
    tab(_backgauge, Icon::MachineBackGauge, {{500.0, 550.0}}, "BTN_Backgauge",
        &ParamsMachine::slot_BTN_Backgauge_pressed);
    tab(_multiBackgauge, Icon::MachineBackGaugeMulti, {{550.0, 600.0}}, "BTN_MultiBackgauge",
        &ParamsMachine::slot_BTN_MultiBackgauge_pressed);
    tab(_bendingBeamAdjustment, Icon::ToolsAdjustment, {{200.0, 300.0}}, "BTN_Tools_Bb",
        &ParamsMachine::slot_BTN_Tools_Bb_pressed);
    tab(_upperBeamAdjustment, Icon::ToolsAdjustment, {{400.0, 500.0}}, "BTN_Tools_Cb",
        &ParamsMachine::slot_BTN_Tools_Cb_pressed);
    tab(_pivotAdjustment, Icon::ToolsAdjustment, {{600.0, 700.0}}, "BTN_Tools_Pivot",
        &ParamsMachine::slot_BTN_Tools_Pivot_pressed);
    retranslate();
}

ParamsMachine::~ParamsMachine() = default;

QString ParamsMachine::pageTitle() const
{
    return tr("Machine");
}

void ParamsMachine::retranslate()
{
    ParamsDisplayBase::retranslate();
    setLanguageResources();
}

void ParamsMachine::setLanguageResources()
{
    _bendingBeam->setText(tr("Bending beam"));
    _upperBeam->setText(tr("Clamping beam"));
    _backgauge->setText(tr("Backgauge"));
    _multiBackgauge->setText(tr("Multistage backgauge"));
    _bendingBeamAdjustment->setText(tr("Bending beam adjustment"));
    _upperBeamAdjustment->setText(tr("Clamping beam adjustment"));
    _pivotAdjustment->setText(tr("Pivot adjustment"));
}

// A missing parameter reads 0: no 930 hides every adjustment tab, no 551
// keeps the back gauge.
void ParamsMachine::showEvent(QShowEvent *event)
{
    ParamsDisplayBase::showEvent(event);
    const QSharedPointer<ParameterProvider> provider = parameters();
    if (!provider)
        return;
    const auto bits = static_cast<qint64>(provider->parameter(c_axisConfiguration)->getValueAsPrimitiveType());
    const auto motorised = [bits](int bit) { return (bits & (qint64(1) << bit)) != 0; };
    _bendingBeamAdjustment->setVisible(motorised(c_bendingBeamAdjustmentBit));
    _upperBeamAdjustment->setVisible(motorised(c_clampingBeamAdjustmentBit));
    _pivotAdjustment->setVisible(motorised(c_pivotAdjustmentBit));

    const double type = provider->parameter(c_backgaugeType)->getValueAsPrimitiveType();
    const double drive = provider->parameter(c_backgaugeDrive)->getValueAsPrimitiveType();
    const bool noBackgauge = qFuzzyCompare(type, c_noBackgauge) && drive == 0.0;
    _backgauge->setVisible(!noBackgauge);
    _multiBackgauge->setVisible(!noBackgauge);
}

void ParamsMachine::slot_BTN_BendingBeam_pressed()
{
    selectTab(_bendingBeam);
}

void ParamsMachine::slot_BTN_UpperBeam_pressed()
{
    selectTab(_upperBeam);
}

void ParamsMachine::slot_BTN_Backgauge_pressed()
{
    selectTab(_backgauge);
}

void ParamsMachine::slot_BTN_MultiBackgauge_pressed()
{
    selectTab(_multiBackgauge);
}

void ParamsMachine::slot_BTN_Tools_Bb_pressed()
{
    selectTab(_bendingBeamAdjustment);
}

void ParamsMachine::slot_BTN_Tools_Cb_pressed()
{
    selectTab(_upperBeamAdjustment);
}

void ParamsMachine::slot_BTN_Tools_Pivot_pressed()
{
    selectTab(_pivotAdjustment);
}
