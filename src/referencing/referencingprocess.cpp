/*
 * Polls the machine node with a single-shot timer and turns the answers into signals. timerSlot()
 * re-arms the timer and queries, evaluateState() updates the done bits and the state, and
 * referenceState() lets the matching ReferencingState object set the description and the step. The
 * setters signal just on a change, so a steady machine causes no signals. The start and reset
 * calls go through command(), which treats a refused command like a failed query.
 */
#include "referencing/referencingprocess.h"

#include "core/logfilelogger.h"
#include "machine/machinenodebase.h"
#include "referencing/referencingstate.h"

using logging::LogfileLogger;
using logging::LogLevel;

namespace referencing {

namespace {
constexpr int ClampingBeam = 0x3;
constexpr int BendingBeam = 0x30;
constexpr int Backgauge = 0x300;
constexpr int StartReferencing = 0x100000;
constexpr int ResetReferencing = 0x200000;

// Takes the first unmet condition in the order clamping beam, bending beam, back gauge. 0x20 (beam
// open, nothing referenced) gives Init, 0x00 ClampingBeam and 0x21 BendingBeam; 0x07 is Finished,
// but on a conical machine it stays Backgauge until 0x08 joins it to make 0x0F.
RefState::REFSTATE stateOf(int done, bool conical)
{
    if (!(done & CbReferenced))
        return (done & BbOpen) ? RefState::Init : RefState::ClampingBeam;
    if (!(done & BbReferenced))
        return RefState::BendingBeam;
    if (!(done & BgReferenced))
        return RefState::Backgauge;
    if (conical && !(done & BgSecondReferenced))
        return RefState::Backgauge;
    return RefState::Finished;
}
} // namespace

ReferencingProcess::ReferencingProcess(machine::MachineNodeBase &node)
    : _interval(node.delay(machine::REFERENCE))
    , _node(node)
{
    // Queued signal connections need the enums registered as meta types.
    qRegisterMetaType<RefState::REFSTATE>();
    qRegisterMetaType<RefState::REFSTEP>();
    _states.emplace(RefState::Init, std::make_unique<ReferencingStateInit>());
    _states.emplace(RefState::ClampingBeam, std::make_unique<ReferencingStateCB>());
    _states.emplace(RefState::BendingBeam, std::make_unique<ReferencingStateBB>());
    _states.emplace(RefState::Backgauge, std::make_unique<ReferencingStateBG>());
    _states.emplace(RefState::Finished, std::make_unique<ReferencingStateFinished>());
    _states.emplace(RefState::Error, std::make_unique<ReferencingStateError>());
    LogfileLogger::log(QStringLiteral("Reference mode delay is set to '%1' ms.").arg(_interval), LogLevel::DEBUG);
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, &ReferencingProcess::timerSlot);
}

ReferencingProcess::~ReferencingProcess()
{
    _timer.stop();
}

void ReferencingProcess::start()
{
    // The step is signalled afresh at the first good query; the done bits
    // only when they differ from the last ones seen.
    _state = RefState::NotEvaluated;
    _step = RefState::NoStep;
    // A running timer is left alone, so a repeated start does not put off the pending query;
    // otherwise the first query comes one interval from now.
    if (!_timer.isActive())
        _timer.start(_interval);
    LogfileLogger::log(QStringLiteral("Referencing process started."), LogLevel::INFO);
}

void ReferencingProcess::stop()
{
    _timer.stop();
    LogfileLogger::log(QStringLiteral("Referencing process stopped."), LogLevel::INFO);
}

bool ReferencingProcess::isRunning() const
{
    return _timer.isActive();
}

void ReferencingProcess::setConical(bool conical)
{
    _conical = conical;
}

void ReferencingProcess::setDescriptionShort(const QString &description)
{
    _description = description;
}

bool ReferencingProcess::getBbOpen() const
{
    return _done & BbOpen;
}

void ReferencingProcess::setStep(RefState::REFSTEP step)
{
    if (step == _step)
        return;
    _step = step;
    emit stepChanged(step);
}

void ReferencingProcess::setState(RefState::REFSTATE state)
{
    if (state == _state)
        return;
    _state = state;
    emit stateChanged(state);
}

void ReferencingProcess::setDone(int done)
{
    if (done == _done)
        return;
    _done = done;
    emit doneChanged(done);
}

// The done bits are stored before the state, so that a slot on stateChanged, and getBbOpen()
// afterwards, see the new ones. Bits above the low byte are dropped: 0x121 counts as 0x21. A
// failed query clears the bits.
void ReferencingProcess::evaluateState(bool queried, int doneWord)
{
    if (!queried) {
        setDone(0);
        setState(RefState::Error);
        return;
    }
    setDone(doneWord & 0xFF);
    setState(stateOf(_done, _conical));
}

// NotEvaluated has no entry in _states, so for it the step and the description stay as they are.
void ReferencingProcess::referenceState()
{
    const auto found = _states.find(_state);
    if (found != _states.end())
        found->second->reference(this);
}

void ReferencingProcess::timerSlot()
{
    // Re-armed before the query, so that a stop() called from a slot on the signals below stays in
    // force.
    _timer.start(_interval);
    int done = 0;
    const bool queried = _node.getReferencingState(done);
    evaluateState(queried, done);
    referenceState();
    LogfileLogger::log(QStringLiteral("ReferencingState queried ..."), LogLevel::DEBUG, false);
}

// Success starts a full interval before the next query, even when the process was stopped before.
// On failure the timer stays off and the error step is set at once, without waiting for a query.
void ReferencingProcess::command(int element, int move)
{
    _timer.stop();
    if (_node.moveElement(element, move)) {
        _timer.start(_interval);
        return;
    }
    evaluateState(false, 0);
    referenceState();
}

void ReferencingProcess::startReferencingCB()
{
    command(ClampingBeam, StartReferencing);
}

void ReferencingProcess::startReferencingBB()
{
    command(BendingBeam, StartReferencing);
}

void ReferencingProcess::startReferencingBG()
{
    command(Backgauge, StartReferencing);
}

void ReferencingProcess::resetCB()
{
    command(ClampingBeam, ResetReferencing);
}

void ReferencingProcess::resetBB()
{
    command(BendingBeam, ResetReferencing);
}

void ReferencingProcess::resetBG()
{
    command(Backgauge, ResetReferencing);
}

} // namespace referencing
