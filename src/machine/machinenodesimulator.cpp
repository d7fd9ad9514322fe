/*
 * Plays a job as timed animations and keeps the resulting positions in a table scaled like the
 * controller's integers. sendJob() decodes the job vector into steps, gives each step the end
 * values of its predecessor as start values and builds one animation per step; entering PROCESS
 * runs them. While they run, the value slots write into _positions, and handleMachineUpdates()
 * passes that table on in the moving modes. Steps have to be completed before their animations are
 * built, because an animation takes over the start values when it is created.
 */
#include "machine/machinenodesimulator.h"

#include "core/globals.h"
#include "core/machineglobal.h"
#include "machine/backgaugesynchronizer.h"
#include "machine/processstep.h"

#include <QEasingCurve>
#include <QList>
#include <QParallelAnimationGroup>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

#include <cmath>

namespace machine {

namespace {

// Durations of the simulated movements, ms.
constexpr int backgaugeDuration = 800;
constexpr int closeDuration = 800;
constexpr int bendDuration = 1000;
constexpr int openDuration = 800;
constexpr int hemCloseDuration = 1000;
constexpr int hemOpenDuration = 800;
constexpr int referenceDuration = 3000;
// A job is played again and again, as a real machine bends piece after piece.
constexpr int jobLoops = 100;

// Job values and the position table count in 1/10000 of a unit: 250.0 is stored as 2500000.
constexpr double machineFactor = 10000.0;

// An absolute tolerance, because a relative comparison is of no use against zero. A hem gap read
// from the job is either exactly 0 or at least 0.0001 in size, so 1e-12 separates the two.
bool isFuzzyZero(double value)
{
    return std::abs(value) <= 1e-12;
}

// The factor is a double, so the division keeps the fraction: 12345 becomes 1.2345.
double fromMachine(int value)
{
    return value / machineFactor;
}

// The animation is returned without a parent. The caller has to put it into a group, which then
// owns and deletes it.
QVariantAnimation *valueAnimation(double start, double end, int duration)
{
    auto *animation = new QVariantAnimation;
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setStartValue(start);
    animation->setEndValue(end);
    animation->setDuration(duration);
    return animation;
}

} // namespace

// A QObject so that the animations' signals can be connected to its slots. It holds the whole play
// state, and MachineNodeSimulator reads and changes the fields directly.
class MachineNodeSimulator::Impl : public QObject
{
    Q_OBJECT

public:
    Impl();
    ~Impl() override;

    void createReferenceAnimation();
    void resetSimulation(bool keepSteps);
    void createBendingSteps(const std::vector<int> &job);
    static QList<ProcessStep> unrolledStampingSteps(const ProcessStep &step);
    static ProcessStep toStampBendingStep(const ProcessStep &step, int stampIndex, double angle, double left,
                                          double right);
    void completeBendingSteps();
    void initProcessValues();
    void createAllStepAnimations();
    QAbstractAnimation *createBackgaugeAnimation(const ProcessStep &step);
    QAbstractAnimation *createBendStepAnimation(const ProcessStep &step);
    QAbstractAnimation *createCloseHemStepAnimation(const ProcessStep &step);
    void rebuildBendingSteps(int stepNumber);
    int stepIndex(int stepNumber) const;
    void setPosition(MachineGlobal::ELEMENT element, int value);
    // A value animation that writes the positions through one of the slots.
    template<typename Slot>
    QVariantAnimation *positionAnimation(double start, double end, int duration, Slot slot)
    {
        QVariantAnimation *animation = valueAnimation(start, end, duration);
        connect(animation, &QVariantAnimation::valueChanged, this, slot);
        return animation;
    }

    // In play order, which setCurrentProcess() may rotate, and with one entry per stamping stroke.
    // An index into this list is therefore not a step number.
    QList<ProcessStep> _steps;
    std::unique_ptr<QAbstractAnimation> _referenceAnimation;
    std::unique_ptr<QSequentialAnimationGroup> _processAnimation;
    // Index into _steps of the step being played. It stays -1 until the first reset, and
    // getCurrentProcess() fails as long as it does.
    int _currentIndex = -1;
    int _jobPosition = -1;
    int _loopCount = 0;
    // One slot per machine element, addressed through setPosition().
    std::vector<int> _positions;
    bool _onlineReported = false;

public slots:
    void onBendingStepFinished();
    void onBackgaugeDistanceChanged(const QVariant &left, const QVariant &right);
    void onBendingAngleChanged(const QVariant &value);
    void onUpperBeamClearanceChanged(const QVariant &value);
    void onStampIndexChanged(const QVariant &value);
    void onTeachInChanged(const QVariant &value);
};

MachineNodeSimulator::Impl::Impl()
    : _positions(NR_OF_POSITIONS, 0)
{}

MachineNodeSimulator::Impl::~Impl()
{
    // The animations write the positions until they are gone.
    _referenceAnimation.reset();
    // Left to the destruction of the members, _positions would go first, since it is declared
    // after both animations.
    _processAnimation.reset();
}

// Three movements run side by side for 3000 ms: both back gauge sides from 0 to 250, the angle
// from 0 to 90 and the clearance from 0 to 100.
void MachineNodeSimulator::Impl::createReferenceAnimation()
{
    auto *group = new QParallelAnimationGroup;
    // The slot takes a left and a right value while the signal delivers one, so the lambda passes
    // the same value for both sides.
    group->addAnimation(positionAnimation(0.0, 250.0, referenceDuration, [this](const QVariant &value) {
        onBackgaugeDistanceChanged(value, value);
    }));
    group->addAnimation(positionAnimation(0.0, 90.0, referenceDuration, &Impl::onBendingAngleChanged));
    group->addAnimation(positionAnimation(0.0, 100.0, referenceDuration, &Impl::onUpperBeamClearanceChanged));
    _referenceAnimation.reset(group);
}

// Makes an empty process animation; createAllStepAnimations() has to fill it afterwards. With
// keepSteps the steps, the loop count and the positions survive, as a jump within the same job
// needs.
void MachineNodeSimulator::Impl::resetSimulation(bool keepSteps)
{
    if (!keepSteps)
        _steps.clear();
    // Replacing the group deletes the old one together with its step animations, so a movement
    // still running ends here.
    _processAnimation = std::make_unique<QSequentialAnimationGroup>();
    _processAnimation->setLoopCount(jobLoops);
    _currentIndex = 0;
    // Makes the next tick report the online and referenced states again.
    _onlineReported = false;
    if (!keepSteps) {
        _loopCount = 0;
        _positions.assign(NR_OF_POSITIONS, 0);
        setPosition(MachineGlobal::BENDING_STEP, 0);
    }
}

// Reads one step per block of SIZE_OF_JOB integers, beginning after the single leading entry. A
// block has to hold at least 19 values, as index 18 is the highest one read. Blocks are numbered
// from 0, and that number is what getCurrentProcess() later reports.
void MachineNodeSimulator::Impl::createBendingSteps(const std::vector<int> &job)
{
    int k = 0;
    // The condition admits whole blocks only; a shorter remainder at the end is left unread.
    for (std::size_t first = 1; first + Globals::SIZE_OF_JOB <= job.size(); first += Globals::SIZE_OF_JOB, ++k) {
        const int *values = job.data() + first;
        ProcessStep step;
        step.stepNumber = k;
        step.teachIn = values[3];
        step.stamping = values[1];
        step.stampRepetitions = values[2];
        // Summed as doubles: two controller integers may not fit one int.
        step.targetBackgaugeLeft = (double(values[4]) + values[8]) / machineFactor;
        // The same offset, values[8], is added to both sides. With 1000000 for a side and 50000
        // for the offset the target is 105.0.
        step.targetBackgaugeRight = (double(values[15]) + values[8]) / machineFactor;
        step.bendingAngle = fromMachine(values[5]);
        step.clearance = fromMachine(values[6]);
        step.hemGap = fromMachine(values[7]);
        step.clampingPosition = fromMachine(values[9]);
        step.stampStepLeft = fromMachine(values[10]);
        step.stampStepRight = fromMachine(values[16]);
        step.stampAngle = fromMachine(values[11]);
        step.piecesTotal = values[17];
        step.pieceNumber = values[18];
        if (step.stamping != 0)
            _steps.append(unrolledStampingSteps(step));
        else
            _steps.append(step);
    }
}

// With 4 repetitions, a left target of 100 and a left stamp step of 10, the strokes carry the
// indices 4, 3, 2, 1 and the left targets 100, 90, 80, 70. The two in the middle use the step's
// own bending angle.
QList<ProcessStep> MachineNodeSimulator::Impl::unrolledStampingSteps(const ProcessStep &step)
{
    // The strokes count down; between two strokes the back gauge steps back
    // by the stamp step. The first and the last stroke bend the stamp angle.
    double left = step.targetBackgaugeLeft;
    double right = step.targetBackgaugeRight;
    int n = step.stampRepetitions;
    QList<ProcessStep> strokes{toStampBendingStep(step, n, step.stampAngle, left, right)};
    for (--n; n >= 2; --n) {
        left -= step.stampStepLeft;
        right -= step.stampStepRight;
        strokes.append(toStampBendingStep(step, n, step.bendingAngle, left, right));
    }
    left -= step.stampStepLeft;
    right -= step.stampStepRight;
    strokes.append(toStampBendingStep(step, n, step.stampAngle, left, right));
    return strokes;
}

// Copies the whole step, so each stroke keeps the step number and the clearances of the step it
// came from. All strokes of one step are thus reported as the same step.
ProcessStep MachineNodeSimulator::Impl::toStampBendingStep(const ProcessStep &step, int stampIndex, double angle,
                                                           double left, double right)
{
    ProcessStep stroke = step;
    stroke.stampIndex = stampIndex;
    stroke.bendingAngle = angle;
    stroke.targetBackgaugeLeft = left;
    stroke.targetBackgaugeRight = right;
    return stroke;
}

// With left targets of 100, 200 and 150 the steps start at 150, 100 and 200. A single step is its
// own predecessor, so its back gauge has no way to go.
void MachineNodeSimulator::Impl::completeBendingSteps()
{
    if (_steps.isEmpty())
        return;
    // Each step starts where the one before ended; the job is played in a
    // loop, so the first starts where the last ends.
    for (int k = 0; k < _steps.size(); ++k) {
        const ProcessStep &previous = _steps.at(k == 0 ? _steps.size() - 1 : k - 1);
        ProcessStep &step = _steps[k];
        step.startBackgaugeLeft = previous.targetBackgaugeLeft;
        step.startBackgaugeRight = previous.targetBackgaugeRight;
        step.startClearance = previous.clearance;
    }
    initProcessValues();
}

// Puts the table at the start of the first step, because an animation reports changes only and a
// side that holds still might not write its value. The list must not be empty;
// completeBendingSteps() sees to that.
void MachineNodeSimulator::Impl::initProcessValues()
{
    const ProcessStep &first = _steps.constFirst();
    setPosition(MachineGlobal::BG_LEFT, qRound(first.startBackgaugeLeft * machineFactor));
    setPosition(MachineGlobal::BG_RIGHT, qRound(first.startBackgaugeRight * machineFactor));
    setPosition(MachineGlobal::CB_LEFT, qRound(first.startClearance * machineFactor));
    // Each bend begins at angle 0, so the bending beam rests there before the first step.
    setPosition(MachineGlobal::BB_LEFT, 0);
}

// Appends to the group in play order, so it needs the fresh group that resetSimulation() makes. A
// hem gap other than zero selects the hem movement, and the step's bending angle is then not used.
void MachineNodeSimulator::Impl::createAllStepAnimations()
{
    for (const ProcessStep &step : qAsConst(_steps)) {
        if (!isFuzzyZero(step.hemGap))
            _processAnimation->addAnimation(createCloseHemStepAnimation(step));
        else
            _processAnimation->addAnimation(createBendStepAnimation(step));
    }
}

// Both sides run in parallel and meet in the synchronizer, so that the slot receives left and
// right in one call. The synchronizer is a child of the group and is deleted with it.
QAbstractAnimation *MachineNodeSimulator::Impl::createBackgaugeAnimation(const ProcessStep &step)
{
    auto *group = new QParallelAnimationGroup;
    auto *synchronizer = new BackgaugeSynchronizer(group);
    connect(synchronizer, &BackgaugeSynchronizer::backgaugeDistanceChanged, this,
            &Impl::onBackgaugeDistanceChanged);
    // An animation that does not change its value never reports it, so a
    // side that stays put must not hold back the side that moves. Its
    // animation still runs, so the move keeps its time on every clock.
    QVariantAnimation *left = valueAnimation(step.startBackgaugeLeft, step.targetBackgaugeLeft, backgaugeDuration);
    if (qFuzzyCompare(step.startBackgaugeLeft, step.targetBackgaugeLeft))
        synchronizer->holdLeft(step.targetBackgaugeLeft);
    else
        connect(left, &QVariantAnimation::valueChanged, synchronizer, &BackgaugeSynchronizer::setLeft);
    QVariantAnimation *right = valueAnimation(step.startBackgaugeRight, step.targetBackgaugeRight, backgaugeDuration);
    if (qFuzzyCompare(step.startBackgaugeRight, step.targetBackgaugeRight))
        synchronizer->holdRight(step.targetBackgaugeRight);
    else
        connect(right, &QVariantAnimation::valueChanged, synchronizer, &BackgaugeSynchronizer::setRight);
    group->addAnimation(left);
    group->addAnimation(right);
    return group;
}

// The back gauge moves, the clamping beam closes, the beam bends, and then both beams open
// together. The clearance ends at the step's own value, which is where completeBendingSteps() lets
// the next step start.
QAbstractAnimation *MachineNodeSimulator::Impl::createBendStepAnimation(const ProcessStep &step)
{
    auto *preBend = new QSequentialAnimationGroup;
    preBend->addAnimation(createBackgaugeAnimation(step));
    preBend->addAnimation(positionAnimation(step.startClearance, step.clampingPosition, closeDuration,
                                            &Impl::onUpperBeamClearanceChanged));

    auto *postBend = new QParallelAnimationGroup;
    postBend->addAnimation(positionAnimation(step.bendingAngle, 0.0, openDuration, &Impl::onBendingAngleChanged));
    postBend->addAnimation(positionAnimation(step.clampingPosition, step.clearance, openDuration,
                                             &Impl::onUpperBeamClearanceChanged));

    auto *sequence = new QSequentialAnimationGroup;
    sequence->addAnimation(preBend);
    sequence->addAnimation(positionAnimation(0.0, step.bendingAngle, bendDuration, &Impl::onBendingAngleChanged));
    sequence->addAnimation(postBend);

    // Over the whole step these round to the step's own values.
    const int duration = sequence->duration();
    // The duration is read only after the sequence has all its parts: 800 + 800 + 1000 + 800 =
    // 3400 ms.
    auto *whole = new QParallelAnimationGroup;
    whole->addAnimation(sequence);
    // A constant value would never be reported, hence the small sweep. Index 3 runs from 2.9 to
    // 3.1, which qRound() turns into 3 throughout.
    whole->addAnimation(positionAnimation(step.stampIndex - 0.1, step.stampIndex + 0.1, duration,
                                          &Impl::onStampIndexChanged));
    whole->addAnimation(positionAnimation(step.teachIn - 0.1, step.teachIn + 0.1, duration,
                                          &Impl::onTeachInChanged));
    // Emitted when the step has run to its end; stopping it midway does not count it as finished.
    connect(whole, &QAbstractAnimation::finished, this, &Impl::onBendingStepFinished);
    return whole;
}

// The clamping beam alone presses the hem: it closes to the gap and opens again, 2600 ms with the
// back gauge move. Angle, stamp index and teach-in are not written, so the table keeps what was
// there before.
QAbstractAnimation *MachineNodeSimulator::Impl::createCloseHemStepAnimation(const ProcessStep &step)
{
    auto *sequence = new QSequentialAnimationGroup;
    sequence->addAnimation(createBackgaugeAnimation(step));
    sequence->addAnimation(
            positionAnimation(step.startClearance, step.hemGap, hemCloseDuration, &Impl::onUpperBeamClearanceChanged));
    sequence->addAnimation(
            positionAnimation(step.hemGap, step.clearance, hemOpenDuration, &Impl::onUpperBeamClearanceChanged));
    connect(sequence, &QAbstractAnimation::finished, this, &Impl::onBendingStepFinished);
    return sequence;
}

// For steps 0, 1, 2, 3 and a request for 2 the order becomes 2, 3, 0, 1. A later request for 1
// starts the walk at that step and gives 1, 2, 3, 0. The strokes of a stamping step stay together
// in their order.
void MachineNodeSimulator::Impl::rebuildBendingSteps(int stepNumber)
{
    // From the given step to the end of the job, then from its first step to
    // the one before the given step.
    QList<ProcessStep> front;
    QList<ProcessStep> back;
    const int start = stepIndex(stepNumber);
    for (int k = 0; k < _steps.size(); ++k) {
        const ProcessStep &step = _steps.at((start + k) % _steps.size());
        if (step.stepNumber >= stepNumber)
            front.append(step);
        else
            back.append(step);
    }
    _steps = front + back;
}

// Finds the first entry with the number, which for a stamping step is its first stroke. An unknown
// number gives 0.
int MachineNodeSimulator::Impl::stepIndex(int stepNumber) const
{
    for (int k = 0; k < _steps.size(); ++k) {
        if (_steps.at(k).stepNumber == stepNumber)
            return k;
    }
    return 0;
}

// The element is converted to its slot by bitIndex(), and that slot has to lie below
// NR_OF_POSITIONS since the access is not range checked.
void MachineNodeSimulator::Impl::setPosition(MachineGlobal::ELEMENT element, int value)
{
    _positions[static_cast<std::size_t>(MachineGlobal::bitIndex(element))] = value;
}

void MachineNodeSimulator::Impl::onBendingStepFinished()
{
    ++_currentIndex;
    ++_jobPosition;
    if (_jobPosition == _steps.size()) {
        ++_loopCount;
        // This element carries the number of completed loops, not the number of a step.
        setPosition(MachineGlobal::BENDING_STEP, _loopCount);
        _jobPosition = 0;
    }
}

void MachineNodeSimulator::Impl::onBackgaugeDistanceChanged(const QVariant &left, const QVariant &right)
{
    setPosition(MachineGlobal::BG_LEFT, qRound(left.toDouble() * machineFactor));
    setPosition(MachineGlobal::BG_RIGHT, qRound(right.toDouble() * machineFactor));
}

void MachineNodeSimulator::Impl::onBendingAngleChanged(const QVariant &value)
{
    setPosition(MachineGlobal::BB_LEFT, qRound(value.toDouble() * machineFactor));
}

void MachineNodeSimulator::Impl::onUpperBeamClearanceChanged(const QVariant &value)
{
    setPosition(MachineGlobal::CB_LEFT, qRound(value.toDouble() * machineFactor));
}

void MachineNodeSimulator::Impl::onStampIndexChanged(const QVariant &value)
{
    setPosition(MachineGlobal::STAMP_INDEX, qRound(value.toDouble()));
}

void MachineNodeSimulator::Impl::onTeachInChanged(const QVariant &value)
{
    setPosition(MachineGlobal::TEACH_IN, qRound(value.toDouble()));
}

MachineNodeSimulator::MachineNodeSimulator(QObject *parent)
    : MachineNodeBase(parent)
    , _impl(std::make_unique<Impl>())
{
    // Made once and kept for the node's lifetime, so setMode() can use it without a null check.
    // The process animation, in contrast, is null until a job or a step is set.
    _impl->createReferenceAnimation();
}

MachineNodeSimulator::~MachineNodeSimulator() = default;

bool MachineNodeSimulator::setMode(ControlMode mode)
{
    if (!isControlMode(mode))
        return false;
    // Setting the current mode again must not restart a movement.
    if (mode == this->mode())
        return true;
    MachineNodeBase::setMode(mode);
    if (_impl->_processAnimation) {
        if (mode == PROCESS) {
            // Both animations write the same elements, so the demonstration has to stop before the
            // job starts.
            _impl->_referenceAnimation->stop();
            _impl->_processAnimation->start();
        } else {
            _impl->_processAnimation->stop();
        }
    }
    if (mode == REFERENCE || mode == HAND) {
        // A change between REFERENCE and HAND lets the movement already running go on.
        if (_impl->_referenceAnimation->state() != QAbstractAnimation::Running)
            _impl->_referenceAnimation->start();
    } else {
        _impl->_referenceAnimation->stop();
    }
    return true;
}

bool MachineNodeSimulator::sendJob(const std::vector<int> &job)
{
    // A vector without whole step blocks would be read beyond its end.
    if (!isJobVector(job))
        return false;
    // The base version is called on purpose of state alone: the mode becomes IDLE, and the old
    // job's animation is deleted by the reset that follows.
    MachineNodeBase::setMode(IDLE);
    // Has to come first, since it empties the step list and zeroes the positions that the calls
    // below fill.
    _impl->resetSimulation(false);
    setJob(job);
    _impl->createBendingSteps(job);
    _impl->completeBendingSteps();
    _impl->createAllStepAnimations();
    return true;
}

// Returns false and leaves the argument untouched while there is no job.
bool MachineNodeSimulator::getCurrentProcess(int &step)
{
    if (_impl->_currentIndex < 0 || _impl->_steps.isEmpty())
        return false;
    // Past its last step the job has ended: no step runs, as the controller
    // reports it.
    step = _impl->_currentIndex < _impl->_steps.size() ? _impl->_steps.at(_impl->_currentIndex).stepNumber : -1;
    return true;
}

// Makes the given step the first of the job and goes on playing if the job was running. A negative
// number changes nothing and still counts as success.
bool MachineNodeSimulator::setCurrentProcess(int step)
{
    if (step < 0)
        return true;
    // Noted before the reset, because the new group always begins stopped.
    const bool running =
            _impl->_processAnimation && _impl->_processAnimation->state() == QAbstractAnimation::Running;
    if (running)
        _impl->_processAnimation->stop();
    _impl->_currentIndex = 0;
    _impl->_jobPosition = step;
    _impl->rebuildBendingSteps(step);
    // The rotation leaves each step's predecessor the same; what changes is the table, which moves
    // to the start of the new first step.
    _impl->completeBendingSteps();
    _impl->resetSimulation(true);
    _impl->createAllStepAnimations();
    if (running)
        _impl->_processAnimation->start();
    return true;
}

void MachineNodeSimulator::handleMachineUpdates()
{
    startStatusTimer();
    // The flag limits the report to once per reset; until connectMachine() succeeds it is tried at
    // each tick.
    if (!_impl->_onlineReported && connectMachine()) {
        _impl->_onlineReported = true;
        setStatus(ONLINE);
        setReferencingStatus(REFERENCED);
    }
    // Written at each tick because a new job zeroes the whole table.
    _impl->setPosition(MachineGlobal::LIGHT_BARRIER_STATUS, LB_GREEN);
    const ControlMode current = mode();
    if (current == REFERENCE || current == HAND || current == PROCESS)
        updatePositions(_impl->_positions);
    // Stays -1 when there is no job, so the status then says that no step runs.
    int step = -1;
    (void)getCurrentProcess(step);
    setCurrentProcessStatus(step);
}

} // namespace machine

#include "machinenodesimulator.moc"
