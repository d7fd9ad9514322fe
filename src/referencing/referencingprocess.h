#pragma once

#include "referencing/refstate.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <map>
#include <memory>

namespace machine {
class MachineNodeBase;
}

namespace referencing {

class ReferencingState;

/**
 * Follows the controller's referencing of the clamping beam, the bending
 * beam and the back gauge: while running it asks the machine node for the
 * referencing state byte once per REFERENCE poll interval, turns the done
 * bits into a state and the operator's next step, and signals each change.
 * It also sends the start and reset commands of the three axis groups.
 *
 * The controller does the motion; the process only reads and commands. A
 * failed query is an error step that the next good query clears; a failed
 * command stops polling until the next start.
 */
class ReferencingProcess : public QObject
{
    Q_OBJECT

public:
    explicit ReferencingProcess(machine::MachineNodeBase &node);
    ~ReferencingProcess() override;

    void start();
    void stop();
    bool isRunning() const;

    // A conical machine needs the second back-gauge bit as well; taken at
    // the next evaluation.
    void setConical(bool conical);
    bool isConical() const { return _conical; }

    RefState::REFSTATE state() const { return _state; }
    RefState::REFSTEP step() const { return _step; }
    int done() const { return _done; }
    QString getDescriptionShort() const { return _description; }
    void setDescriptionShort(const QString &description);
    bool getBbOpen() const;

    // Store the value and signal it when it changed.
    void setStep(RefState::REFSTEP step);
    void setState(RefState::REFSTATE state);
    void setDone(int done);

    void evaluateState(bool queried, int doneWord);
    void referenceState();

    void startReferencingCB();
    void startReferencingBB();
    void startReferencingBG();
    void resetCB();
    void resetBB();
    void resetBG();

signals:
    void stepChanged(referencing::RefState::REFSTEP newStep);
    void doneChanged(int newDone);
    void stateChanged(referencing::RefState::REFSTATE newState);

public slots:
    void timerSlot();

private:
    void command(int element, int command);

    RefState::REFSTATE _state = RefState::NotEvaluated;
    RefState::REFSTEP _step = RefState::NoStep;
    int _done = 0;
    bool _conical = false;
    std::map<RefState::REFSTATE, std::unique_ptr<ReferencingState>> _states;
    QString _description;
    QTimer _timer;
    int _interval;
    machine::MachineNodeBase &_node;
};

} // namespace referencing
