#pragma once

#include "referencing/handbuttons.h"

#include <QWidget>

#include <memory>
#include <vector>

class DoubleLineEdit;
class HandModeTimer;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QToolButton;
class PavrikLabel;
class PavrikToolButton;
class ScreenContext;

/**
 * The page of one machine part that a left and a right adjustment axis
 * position: the two current positions, a new value for the current position
 * of either side (after a question), hand moves of one side or both, and a
 * hold-to-run move of both sides to a typed target. The concrete pages give
 * the axes, the parameters that carry a new position and the target limits.
 */
class ReferenceBase : public QWidget
{
    Q_OBJECT

public:
    // What tells the three adjustment pages apart. Parameter numbers of 0
    // mean the part has none: its set-position and target rows stay hidden.
    struct Part
    {
        QString prefix;   // of the hold timers' log names, "CBA"
        int left = 0;     // element masks
        int right = 0;
        double parameterLeft = 0;
        double parameterRight = 0;
        double lowerLimit = 0;
        double upperLimit = 0;
        QString logName;  // 'CBLeftAdj' and 'CBRightAdj'
        QString moveWord; // of the target-move error line, "cb"
    };

    ReferenceBase(const Part &part, ScreenContext &context, QWidget *parent = nullptr);
    ~ReferenceBase() override;

    // The last reported positions in the display unit.
    double leftPosition() const { return _leftPosition; }
    double rightPosition() const { return _rightPosition; }
    // The texts of the language now; the position displays and inputs show
    // zero until the next position report.
    void setLanguageResources();

signals:
    void digitPadRequested();

public slots:
    void positionsChanged(std::vector<double> positions);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

    virtual QString groupTitle() const = 0;
    // "left clamping beam" and "right clamping beam", as the question names
    // the side.
    virtual QString sideName(bool left) const = 0;
    virtual QString upText() const;
    virtual QString downText() const;
    // The control mode the page puts the machine in when shown.
    virtual int controlMode() const;

    // Asks whether the side's current position becomes the new value (both
    // in the display unit).
    bool confirmInput(const QString &side, double oldValue, double newValue);
    void setUnitResources();
    void setTargetValidator();

private:
    void setupUi();
    PavrikToolButton *setupControlButton(const QString &name);
    void applyPanelSize();
    void setPosition(bool left);
    void buttonConfirmPositionPressed();
    void buttonConfirmPositionReleased();

    struct Ui;
    std::unique_ptr<Ui> _ui;
    ScreenContext &_context;
    Part _part;
    referencing::HandButtons *_hand = nullptr;
    std::unique_ptr<HandModeTimer> _setTimer;
    bool _targetMove = false;
    double _leftPosition = 0;
    double _rightPosition = 0;
    // The last positions reported, in mm, shown anew when the unit changes.
    std::vector<double> _positions;
};
