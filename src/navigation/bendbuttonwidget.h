#pragma once

#include "profile/profileenums.h"

#include <QIcon>
#include <QVector>
#include <QWidget>

class PavrikToolButton;

// The seven buttons of one bend on the "Step" tab of the sequence side menu:
// plane change, direction of a closing hem, power mode, stamping, back gauge
// under the table, side stop and coating. It keeps only what it needs to draw
// them; the screen pushes the bend in, every press leaves as a signal. No
// setter makes a button emit, except where setBackgaugeUnderTable says so.
class BendButtonWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BendButtonWidget(QWidget *parent = nullptr);
    ~BendButtonWidget() override;

    void setUpButtons(bool enabled, bool closingHem, Stamping stamping, PowerMode powerMode,
                      BackgaugeUnderTable backgaugeUnderTable, bool backgaugeUnderTablePossible, SideStop sideStop,
                      Coating coating);
    // The side stop stays disabled, the coating button as it is.
    void setButtonsEnabled(bool enabled);
    void setPowerMode(bool enabled, PowerMode powerMode, bool closingHem);
    void setDirectionChanged(bool enabled, bool closingHem);
    void setStampingMode(bool enabled, Stamping stamping);
    // Emits backgaugeUnderTableToggled when the back gauge can go under the
    // table and the value differs from the one stored.
    void setBackgaugeUnderTable(bool enabled, BackgaugeUnderTable value);
    // Automatic stamping becomes manual and manual automatic.
    void toggleStampingMode(bool checked);
    // A yellow plane-change picture while the pieces differ in their plane
    // changes.
    void setChangePlaneIsDifferentPerPiece(bool different);
    void setSideStop(SideStop sideStop);
    void setCoating(bool enabled, Coating coating);

signals:
    void changePlaneClicked();
    void enablePowerModeToggled(bool checked);
    void changeDirectionClicked();
    void enableStampingToggled(bool checked);
    void backgaugeUnderTableToggled(bool checked);
    void changeSideStopClicked();
    void changeCoatingClicked();

private:
    PavrikToolButton *addButton(PavrikToolButton *button, const char *name, int row, int column);

    PavrikToolButton *_changePlaneButton;
    PavrikToolButton *_powerModeButton;
    PavrikToolButton *_hemDirectionButton;
    PavrikToolButton *_stampingButton;
    PavrikToolButton *_backgaugeUnderTableButton;
    PavrikToolButton *_sideStopButton;
    PavrikToolButton *_coatingButton;
    QVector<QIcon> _stampingIcons;
    QVector<QIcon> _sideStopIcons;
    Stamping _stamping = Stamping::NO;
    BackgaugeUnderTable _backgaugeUnderTable = BackgaugeUnderTable::OFF;
    bool _backgaugeUnderTablePossible = false;
};
