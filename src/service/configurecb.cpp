#include "service/configurecb.h"

namespace {

ConfigureBeam::Axis clampingBeam()
{
    ConfigureBeam::Axis axis;
    axis.elementName = QStringLiteral("CB");
    axis.firstCommandName = QStringLiteral("UP");
    axis.secondCommandName = QStringLiteral("DOWN");
    axis.elementMask = machine::MachineGlobal::CB_LEFT | machine::MachineGlobal::CB_RIGHT;
    axis.incrementsElement = machine::MachineGlobal::CB_LEFT;
    axis.firstIcon = Icon::NavigateUp;
    axis.secondIcon = Icon::NavigateDown;
    return axis;
}

} // namespace

ConfigureCb::ConfigureCb(machine::MachineNodeBase &node, bool smallPanel, QWidget *parent)
    : ConfigureBeam(node, clampingBeam(), smallPanel, parent)
{
    setObjectName(QStringLiteral("ConfigureCb"));
    setLanguageResources();
}

ConfigureCb::~ConfigureCb() = default;

void ConfigureCb::setLanguageResources()
{
    Texts texts;
    texts.axis = tr("Clamping beam");
    texts.warning = tr("WARNING: Verify the position of the clamping beam!\nAttention, machine can get damaged.");
    texts.firstButton = tr("Up");
    texts.firstInstruction = tr("When moving of clamping beam upwards is possible, press button:");
    texts.firstCriterion = tr("Position has to increase:");
    texts.secondButton = tr("Down");
    texts.secondInstruction = tr("When moving of clamping beam downwards is possible, press button:");
    texts.secondCriterion = tr("Position has to decrease:");
    setTexts(texts);
}
