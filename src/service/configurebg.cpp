#include "service/configurebg.h"

namespace {

ConfigureBeam::Axis backGauge()
{
    ConfigureBeam::Axis axis;
    axis.elementName = QStringLiteral("BG");
    axis.firstCommandName = QStringLiteral("FORWARD");
    axis.secondCommandName = QStringLiteral("BACKWARD");
    axis.elementMask = machine::MachineGlobal::BG_LEFT | machine::MachineGlobal::BG_RIGHT;
    axis.incrementsElement = machine::MachineGlobal::BG_LEFT;
    axis.firstIcon = Icon::NavigateLeft;
    axis.secondIcon = Icon::NavigateRight;
    return axis;
}

} // namespace

ConfigureBg::ConfigureBg(machine::MachineNodeBase &node, bool smallPanel, QWidget *parent)
    : ConfigureBeam(node, backGauge(), smallPanel, parent)
{
    setObjectName(QStringLiteral("ConfigureBg"));
    setLanguageResources();
}

ConfigureBg::~ConfigureBg() = default;

void ConfigureBg::setLanguageResources()
{
    Texts texts;
    texts.axis = tr("Backgauge");
    texts.warning = tr("WARNING: Verify the position of the backgauge!\nAttention, machine can get damaged.");
    texts.firstButton = tr("Forward");
    texts.firstInstruction = tr("When moving of backgauge forward is possible, press button:");
    texts.firstCriterion = tr("Position has to decrease:");
    texts.secondButton = tr("Backward");
    texts.secondInstruction = tr("When moving of backgauge backward is possible, press button:");
    texts.secondCriterion = tr("Position has to increase:");
    setTexts(texts);
}
