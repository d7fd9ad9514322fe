/*
 * Holds six step options and shows each as an icon button, green when on. Clicks and outside
 * callers go through the same setters, which store the value, update the icon and adjust the
 * buttons that depend on it. Stamping is tied to two others: it forces the back-gauge-under-table
 * option off and locks its button and the teach-in button, while teach-in locks the stamp button.
 * The option flags given at construction lock buttons for good, so every later enabling has to
 * check them again.
 */
#include "dialogs/rfopowerselector.h"

#include "dialogs/stepbuttons.h"
#include "widgets/iconprovider.h"
#include "widgets/style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>

namespace {

// Makes a new icon on each call, unlike the off icons, which setupIcons() prepares once.
QIcon onIcon(Icon::Name name)
{
    return IconProvider().icon(name, Style::GREEN, Style::GREEN, Style::GREEN, Style::GREEN, Style::ICON_SIZE_60);
}

} // namespace

RfoPowerSelector::RfoPowerSelector(int optionFlags, QWidget *parent)
    : QWidget(parent)
    , _optionFlags(optionFlags)
{
    // The icons must exist first, because setupUi() hands the off icons to the new buttons.
    setupIcons();
    setupUi();

    _stampButton->setEnabled(!hasFlag(StampingLocked));
    // Nothing below enables this button again, so the lock holds. It stops clicks only:
    // setInstruction() still accepts any value.
    _rfoButton->setEnabled(!hasFlag(InstructionLocked));
    _bgUnderTableButton->setEnabled(!hasFlag(NoBackgaugeUnderTable));
    _bgUnderTableButton->setVisible(!hasFlag(NoBackgaugeUnderTable));

    connect(_rfoButton, &QToolButton::clicked, this, &RfoPowerSelector::buttonRfoClicked);
    connect(_powerModeButton, &QToolButton::clicked, this, &RfoPowerSelector::buttonPowerModeClicked);
    connect(_swapButton, &QToolButton::clicked, this, &RfoPowerSelector::buttonSwapClicked);
    connect(_stampButton, &QToolButton::clicked, this, &RfoPowerSelector::buttonStampClicked);
    connect(_teachInButton, &QToolButton::clicked, this, &RfoPowerSelector::buttonTeachInClicked);
    connect(_bgUnderTableButton, &QToolButton::clicked, this, &RfoPowerSelector::buttonBgUnderTableClicked);
}

RfoPowerSelector::~RfoPowerSelector() = default;

void RfoPowerSelector::setupIcons()
{
    using stepbuttons::offIcon;
    _rfoOffIcon = offIcon(Icon::CommandTurn);
    _powerModeOffIcon = offIcon(Icon::CommandPowerMode);
    _swapOffIcon = offIcon(Icon::CommandRespan);
    _stampOffIcon = offIcon(Icon::CommandStamp);
    _teachInOffIcon = offIcon(Icon::CommandTeachIn);
    _bgUnderTableOffIcon = offIcon(Icon::MachineBackGaugeUnderTable);
}

void RfoPowerSelector::setupUi()
{
    setObjectName(QStringLiteral("RfoPowerSelector"));
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setStyleSheet(Style::CSS_PROCESSTABLESELECTOR);

    _outerLayout = new QHBoxLayout(this);
    _outerLayout->setObjectName(QStringLiteral("horizontalLayout"));
    _outerLayout->setSpacing(0);
    _outerLayout->setContentsMargins(0, 0, 0, 0);

    // The frame and its layout must exist before the setupButton() calls, which parent each button
    // to _frame and append it to _buttonLayout. The order of those calls is the order of the
    // buttons.
    _frame = stepbuttons::createFrame(this, QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding),
                                      _buttonLayout);

    _rfoButton = setupButton(QStringLiteral("BTN_Rfo"), _rfoOffIcon);
    _powerModeButton = setupButton(QStringLiteral("BTN_PowerMode"), _powerModeOffIcon);
    _swapButton = setupButton(QStringLiteral("BTN_Swap"), _swapOffIcon);
    _stampButton = setupButton(QStringLiteral("BTN_Stamp"), _stampOffIcon);
    _teachInButton = setupButton(QStringLiteral("BTN_TeachIn"), _teachInOffIcon);
    _bgUnderTableButton = setupButton(QStringLiteral("BTN_BgUnderTable"), _bgUnderTableOffIcon);

    _outerLayout->addWidget(_frame);
}

QToolButton *RfoPowerSelector::setupButton(const QString &name, QIcon &icon)
{
    auto *button = new QToolButton(_frame);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setIconSize(Style::ICON_SIZE_60);
    button->setFixedSize(Style::BUTTON_SIZE_DIGITBUTTON);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    _buttonLayout->addWidget(button);
    return button;
}

bool RfoPowerSelector::hasFlag(OptionFlag flag) const
{
    return (_optionFlags & flag) != 0;
}

// Changes the icon only; the stored value and the enabled state are left to the caller.
void RfoPowerSelector::showLook(QToolButton *button, bool on, Icon::Name onIconName, const QIcon &offLook)
{
    button->setIcon(on ? onIcon(onIconName) : offLook);
}

Instruction RfoPowerSelector::getInstruction()
{
    return _instruction;
}

PowerMode RfoPowerSelector::getPowerModeState()
{
    return _powerMode;
}

bool RfoPowerSelector::getSwapState()
{
    return _swap;
}

Stamping RfoPowerSelector::getStampState()
{
    return _stamping;
}

bool RfoPowerSelector::getTeachState()
{
    return _teachIn;
}

BackgaugeUnderTable RfoPowerSelector::getBackgaugeUnderTable() const
{
    return _backgaugeUnderTable;
}

void RfoPowerSelector::setInstruction(Instruction instruction)
{
    _instruction = instruction;
    switch (instruction) {
    case Instruction::TURN:
        showLook(_rfoButton, true, Icon::CommandTurn, _rfoOffIcon);
        break;
    case Instruction::ROTATE:
        showLook(_rfoButton, true, Icon::CommandRotate, _rfoOffIcon);
        break;
    case Instruction::FLIP:
        showLook(_rfoButton, true, Icon::CommandFlip, _rfoOffIcon);
        break;
    // NO_ACTION and any unlisted value get the off look, but the value is stored as given.
    default:
        showLook(_rfoButton, false, Icon::CommandTurn, _rfoOffIcon);
        break;
    }
}

void RfoPowerSelector::setPowerModeState(PowerMode powerMode)
{
    _powerMode = powerMode;
    showLook(_powerModeButton, powerMode == PowerMode::ON, Icon::CommandPowerMode, _powerModeOffIcon);
}

void RfoPowerSelector::setSwapState(bool swap)
{
    _swap = swap;
    showLook(_swapButton, swap, Icon::CommandRespan, _swapOffIcon);
}

void RfoPowerSelector::setStampState(Stamping stamping)
{
    // Stored first because setBackgaugeUnderTable() reads _stamping to decide whether ON is
    // allowed.
    _stamping = stamping;
    const bool stampingOff = stamping == Stamping::NO;
    if (!stampingOff)
        setBackgaugeUnderTable(BackgaugeUnderTable::OFF);

    if (stamping == Stamping::AUTOMATIC)
        showLook(_stampButton, true, Icon::CommandStampAuto, _stampOffIcon);
    else if (stamping == Stamping::MANUAL)
        showLook(_stampButton, true, Icon::CommandStampManual, _stampOffIcon);
    else
        showLook(_stampButton, false, Icon::CommandStamp, _stampOffIcon);

    // Locks the button but leaves _teachIn as it is. The stamp button is not touched here, so
    // further clicks can lead back to NO.
    _teachInButton->setEnabled(stampingOff);
    // With stamping back at NO the button can be used again, but the option stays OFF: the earlier
    // ON was overwritten, not remembered.
    _bgUnderTableButton->setEnabled(stampingOff && !hasFlag(NoBackgaugeUnderTable));
    _bgUnderTableButton->setVisible(!hasFlag(NoBackgaugeUnderTable));
    // The button may have been enabled again: show the stored value's look.
    setBackgaugeUnderTable(_backgaugeUnderTable);
}

void RfoPowerSelector::setTeachState(bool teachIn)
{
    _teachIn = teachIn;
    showLook(_teachInButton, teachIn, Icon::CommandTeachIn, _teachInOffIcon);
    // The counterpart of the lock in setStampState(). Both conditions are needed, or ending
    // teach-in would unlock a stamp button that StampingLocked had disabled.
    _stampButton->setEnabled(!teachIn && !hasFlag(StampingLocked));
}

// While stamping is on, ON is stored as OFF. When loading a step, call setStampState() first: with
// AUTOMATIC still set from the previous step, an ON given here is lost, and a later
// setStampState(Stamping::NO) does not bring it back.
void RfoPowerSelector::setBackgaugeUnderTable(BackgaugeUnderTable backgaugeUnderTable)
{
    _backgaugeUnderTable = _stamping == Stamping::NO ? backgaugeUnderTable : BackgaugeUnderTable::OFF;
    // The look also depends on the button being enabled, so with NoBackgaugeUnderTable an ON is
    // stored and returned by the getter but shown as off. In Qt, isEnabled() is also false while a
    // parent widget is disabled.
    const bool on = _bgUnderTableButton->isEnabled() && _backgaugeUnderTable == BackgaugeUnderTable::ON;
    showLook(_bgUnderTableButton, on, Icon::MachineBackGaugeUnderTable, _bgUnderTableOffIcon);
}

// Each click moves one step through NO_ACTION, TURN, ROTATE, FLIP and back to NO_ACTION; an
// unlisted value also returns to NO_ACTION.
void RfoPowerSelector::buttonRfoClicked()
{
    switch (_instruction) {
    case Instruction::NO_ACTION:
        setInstruction(Instruction::TURN);
        break;
    case Instruction::TURN:
        setInstruction(Instruction::ROTATE);
        break;
    case Instruction::ROTATE:
        setInstruction(Instruction::FLIP);
        break;
    default:
        setInstruction(Instruction::NO_ACTION);
        break;
    }
}

void RfoPowerSelector::buttonPowerModeClicked()
{
    // Any value other than ON counts as off here, so the next click turns it ON.
    setPowerModeState(_powerMode == PowerMode::ON ? PowerMode::OFF : PowerMode::ON);
}

void RfoPowerSelector::buttonSwapClicked()
{
    setSwapState(!_swap);
}

// Cycles NO, AUTOMATIC, MANUAL, NO. The first click also clears the under-table option; the third
// unlocks the buttons again through setStampState().
void RfoPowerSelector::buttonStampClicked()
{
    switch (_stamping) {
    case Stamping::NO:
        setStampState(Stamping::AUTOMATIC);
        break;
    case Stamping::AUTOMATIC:
        setStampState(Stamping::MANUAL);
        break;
    default:
        setStampState(Stamping::NO);
        break;
    }
}

void RfoPowerSelector::buttonTeachInClicked()
{
    setTeachState(!_teachIn);
}

void RfoPowerSelector::buttonBgUnderTableClicked()
{
    // A disabled button sends no mouse clicks, so this matters when the method is called directly.
    if (!_bgUnderTableButton->isEnabled())
        return;
    setBackgaugeUnderTable(_backgaugeUnderTable == BackgaugeUnderTable::ON ? BackgaugeUnderTable::OFF
                                                                           : BackgaugeUnderTable::ON);
}
