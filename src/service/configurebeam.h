#pragma once

#include "core/machineglobal.h"
#include "widgets/icon.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class HandModeTimer;
class PavrikToolButton;
class QGroupBox;
class QLabel;
namespace machine {
class MachineNodeBase;
}

/**
 * One step of the upgrade-kit check: a warning, two hold-to-run buttons that
 * move one axis in either direction while held, and the axis's encoder
 * increments beside each with the direction they must take. The operator
 * judges the result; the page only moves and shows.
 *
 * A move runs only while its button is held and at most one at a time; it
 * stops on release and whenever the hold may have ended unseen: the button
 * hidden (step, page or screen left), its focus or window lost, its touch
 * cancelled, the page destroyed. Before a move starts the page asks its
 * gate, which may refuse it.
 */
class ConfigureBeam : public QWidget
{
    Q_OBJECT

public:
    // What a subclass moves: the names only reach the log.
    struct Axis
    {
        QString elementName;
        QString firstCommandName;
        QString secondCommandName;
        int elementMask = 0;
        // The flag whose bit names the axis's entry in the increments.
        machine::MachineGlobal::ELEMENT incrementsElement = machine::MachineGlobal::CB_LEFT;
        Icon::Name firstIcon = Icon::NavigateUp;
        Icon::Name secondIcon = Icon::NavigateDown;
    };

    // Asked at every press; true lets the move start at once. A gate that
    // asks the operator returns false: that press moves nothing. Without a
    // gate nothing moves.
    using MoveGate = std::function<bool()>;

    ~ConfigureBeam() override;

    void setMoveGate(MoveGate gate) { _gate = std::move(gate); }
    // The look the steps share with the page that holds them: expanding both
    // ways (keeping the widget's height-for-width) under the upgrade-kit
    // style sheet.
    static void applyUpgradeKitLook(QWidget *widget);
    bool moveRunning() const { return _held != None; }

public slots:
    void diagnosticIncsUpdated(std::vector<int> increments);
    virtual void setLanguageResources() = 0;

    void upButtonPressed();
    void upButtonReleased();
    void downButtonPressed();
    void downButtonReleased();

protected:
    // On the small panel the buttons show their icons only. The moves go to
    // the node.
    ConfigureBeam(machine::MachineNodeBase &node, const Axis &axis, bool smallPanel, QWidget *parent);

    struct Texts
    {
        QString axis;
        QString warning;
        QString firstButton;
        QString firstInstruction;
        QString firstCriterion;
        QString secondButton;
        QString secondInstruction;
        QString secondCriterion;
    };
    void setTexts(const Texts &texts);

    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum Held { None, First, Second };

    void createUi();
    void setupToolButton(PavrikToolButton *button, Icon::Name icon);
    void press(Held button);
    void release(Held button);
    HandModeTimer &timerOf(Held button) const;

    const bool _smallPanel;
    const int _incrementsEntry;
    Held _held = None;
    MoveGate _gate;
    QGroupBox *_axisFrame;
    QLabel *_warning;
    QLabel *_firstInstruction;
    PavrikToolButton *_firstButton;
    QLabel *_firstCriterion;
    QLabel *_firstIncrements;
    QLabel *_secondInstruction;
    PavrikToolButton *_secondButton;
    QLabel *_secondCriterion;
    QLabel *_secondIncrements;
    std::unique_ptr<HandModeTimer> _firstTimer;
    std::unique_ptr<HandModeTimer> _secondTimer;
};
