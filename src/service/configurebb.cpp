/*
 * Fits the shared beam check to the bending beam: bendingBeam supplies the names, element flags
 * and icons for the base constructor, setLanguageResources the wording. The base builds the page,
 * runs the moves and asks for the wording again on a language change.
 */
#include "service/configurebb.h"

namespace {

ConfigureBeam::Axis bendingBeam()
{
    ConfigureBeam::Axis axis;
    axis.elementName = QStringLiteral("BB");
    axis.firstCommandName = QStringLiteral("UP");
    axis.secondCommandName = QStringLiteral("DOWN");
    // The moves address both sides, while the increments shown come from the left side's entry
    // alone.
    axis.elementMask = machine::MachineGlobal::BB_LEFT | machine::MachineGlobal::BB_RIGHT;
    axis.incrementsElement = machine::MachineGlobal::BB_LEFT;
    axis.firstIcon = Icon::NavigateUp;
    axis.secondIcon = Icon::NavigateDown;
    return axis;
}

} // namespace

ConfigureBb::ConfigureBb(machine::MachineNodeBase &node, bool smallPanel, QWidget *parent)
    : ConfigureBeam(node, bendingBeam(), smallPanel, parent)
{
    setObjectName(QStringLiteral("ConfigureBb"));
    // The base constructor cannot do this, as a virtual call there would not reach this class.
    setLanguageResources();
}

ConfigureBb::~ConfigureBb() = default;

void ConfigureBb::setLanguageResources()
{
    Texts texts;
    texts.axis = tr("Bending beam");
    texts.warning = tr("WARNING: Verify the position of the bending beam!\nAttention, machine can get damaged.");
    texts.firstButton = tr("Up");
    texts.firstInstruction = tr("When moving of bending beam upwards is possible, press button:");
    texts.firstCriterion = tr("Position has to increase:");
    texts.secondButton = tr("Down");
    texts.secondInstruction = tr("When moving of bending beam downwards is possible, press button:");
    texts.secondCriterion = tr("Position has to decrease:");
    // Also puts both increment labels back to 0 until the next diagnosticIncsUpdated.
    setTexts(texts);
}
