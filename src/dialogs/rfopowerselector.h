#pragma once

#include "profile/profileenums.h"
#include "widgets/icon.h"

#include <QIcon>
#include <QWidget>

class QFrame;
class QHBoxLayout;
class QToolButton;

/**
 * The six option buttons of one process step: instruction, power mode, swap,
 * stamping, teach-in and back gauge under the table. Each tap cycles its
 * value; grey icons show off, green icons the on values. Stamping excludes
 * teach-in and the back gauge under the table; the owner's option flags lock
 * buttons for the row (bit 0 instruction, bit 1 stamping, bit 3 back gauge
 * under the table, which is then also hidden). The owner reads the values
 * through the getters; nothing is signalled.
 */
class RfoPowerSelector : public QWidget
{
    Q_OBJECT

public:
    enum OptionFlag : int {
        InstructionLocked = 0x1,
        StampingLocked = 0x2,
        NoBackgaugeUnderTable = 0x8
    };

    explicit RfoPowerSelector(int optionFlags, QWidget *parent = nullptr);
    ~RfoPowerSelector() override;

    Instruction getInstruction();
    PowerMode getPowerModeState();
    bool getSwapState();
    Stamping getStampState();
    bool getTeachState();
    BackgaugeUnderTable getBackgaugeUnderTable() const;

    void setInstruction(Instruction instruction);
    void setPowerModeState(PowerMode powerMode);
    void setSwapState(bool swap);
    void setStampState(Stamping stamping);
    void setTeachState(bool teachIn);
    // While stamping is on, the back gauge under the table is off: a value
    // given then is not kept, so the row never carries an option its step
    // cannot use.
    void setBackgaugeUnderTable(BackgaugeUnderTable backgaugeUnderTable);

public slots:
    void buttonRfoClicked();
    void buttonPowerModeClicked();
    void buttonSwapClicked();
    void buttonStampClicked();
    void buttonTeachInClicked();
    void buttonBgUnderTableClicked();

private:
    void setupUi();
    void setupIcons();
    QToolButton *setupButton(const QString &name, QIcon &icon);
    bool hasFlag(OptionFlag flag) const;
    void showLook(QToolButton *button, bool on, Icon::Name onIcon, const QIcon &offIcon);

    Instruction _instruction = Instruction::NO_ACTION;
    PowerMode _powerMode = PowerMode::OFF;
    bool _swap = false;
    Stamping _stamping = Stamping::NO;
    bool _teachIn = false;
    BackgaugeUnderTable _backgaugeUnderTable = BackgaugeUnderTable::OFF;
    int _optionFlags = 0;

    QHBoxLayout *_outerLayout = nullptr;
    QFrame *_frame = nullptr;
    QHBoxLayout *_buttonLayout = nullptr;
    QToolButton *_powerModeButton = nullptr;
    QToolButton *_stampButton = nullptr;
    QToolButton *_rfoButton = nullptr;
    QToolButton *_swapButton = nullptr;
    QToolButton *_teachInButton = nullptr;
    QToolButton *_bgUnderTableButton = nullptr;

    QIcon _rfoOffIcon;
    QIcon _powerModeOffIcon;
    QIcon _swapOffIcon;
    QIcon _stampOffIcon;
    QIcon _teachInOffIcon;
    QIcon _bgUnderTableOffIcon;
};
