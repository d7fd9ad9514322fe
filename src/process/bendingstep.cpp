/*
 * Keeps the values of one bend of a bending sequence and turns them into the geometry drawn for
 * it. A step is built from a stored bend point and can be written back as one; setters in between
 * adjust single values, and some of them also move dependent values such as clearances, retreat or
 * direction. resetBendOperations() copies the current values into two align and two bend
 * operations, one pair per point set. The update methods then read origin and point order from
 * those operations and fill the point lists, so they belong after the reset and after the
 * operations have their point order. Copies of a step may share one list object, which is cloned
 * before it is written.
 */
#include "process/bendingstep.h"

#include "core/valuehelpers.h"
#include "process/processenumhelpers.h"
#include "process/steppointlists.h"
#include "profile/bendpoint.h"
#include "profile/profile_polygon.h"
#include "profile/profilegeometry.h"

#include <QDebug>

#include <algorithm>

// The one stored back-gauge value seeds both the end distance and the profile end distance. A
// plane text other than LEFT counts as forward. The instruction is split into two flags, so FLIP
// sets both turn and rotate and instruction() can join them again.
BendingStep::BendingStep(const profile::BendPoint &bend)
    : _pointIndex(bend.pointIndex())
    , _stepNr(bend.getBend1())
    , _pointIndexDirection(bend.getBendPlane1() == QLatin1String("LEFT") ? PointIndexDirection::BACKWARD
                                                                          : PointIndexDirection::FORWARD)
    , _stampIndex(bend.stampIndex())
    , _stampRepetitions(bend.getRepetitions())
    , _stamping(bend.getStamp())
    , _powerMode(bend.getPowerMode())
    , _hemPointIndex(bend.hemPointIndex())
    , _hemGap(bend.getUpperBeamDown())
    , _hemOpeningOutsideMachine(bend.directionHemOpening() == -1)
    , _backgaugeDistanceProfileEnd(bend.getBackgauge())
    , _backgaugeDistanceEnd(bend.getBackgauge())
    , _backgaugeRetreat(bend.getRetreatBackgauge())
    , _backgaugeCorrection(bend.getCorrectionBackgauge())
    , _backgaugeUnderTable(bend.getBackgaugeUnderTable())
    , _bendingAngleEnd(bend.getBendingAngle())
    , _bendingBeamAngleCorrection(bend.getCorrectionAngle())
    , _bendingBeamDropCorrection(bend.getCorrectionBbDrop())
    , _upperBeamClearanceUser(bend.getUpperBeamUp())
    , _upperBeamCorrection(bend.getCorrectionClamping())
    , _mustTurn(bend.getInstruction() == Instruction::TURN || bend.getInstruction() == Instruction::FLIP)
    , _mustRotate(bend.getInstruction() == Instruction::ROTATE || bend.getInstruction() == Instruction::FLIP)
    , _teachIn(bend.getTeachIn())
    , _sideStop(bend.sideStop())
    , _preferredSideStop(bend.sideStop())
{
    // The value read here is also the hem gap, so a nonzero gap makes the step a closing hem even
    // when the bend point doesn't say so. Closing is tested first and wins over opening.
    if (bend.isClosingHem() || !qFuzzyIsNull(bend.getUpperBeamDown()))
        _hem = Hem::CLOSING;
    else if (bend.isOpeningHem())
        _hem = Hem::OPENING;
}

// Retreat and clearance are fetched in their storage form, where 0 stands for a value that equals
// a default or the calculated one. Only deviating values are written out as numbers.
profile::BendPoint BendingStep::toBendPoint() const
{
    // The stamp's position counted from the other end: stamp 2 of 5 gives 5 - 2 + 1 = 4. A step
    // that is no arc gets -1.
    const int bend2 = isArc() ? _stampRepetitions - _stampIndex + 1 : -1;
    const QString plane = _pointIndexDirection == PointIndexDirection::BACKWARD ? QStringLiteral("LEFT")
                                                                                : QStringLiteral("RIGHT");
    // Stays empty unless the hem closes.
    QString turnOverType;
    if (_hem == Hem::CLOSING)
        turnOverType = _hemOpeningOutsideMachine ? QStringLiteral("RIGHT") : QStringLiteral("LEFT");
    // 0 without an opening hem; otherwise the sign of the bend picks 2 for negative and 1 for the
    // rest, a signum of 0 included.
    int direction = 0;
    if (_hem == Hem::OPENING)
        direction = _signum < 0 ? 2 : 1;
    return profile::BendPoint(_stepNr, bend2, plane, _backgaugeDistanceEnd, backgaugeRetreat(true), _bendingAngleEnd,
                              upperBeamClearanceEnd(true), _hemGap, instruction(), _powerMode, _stamping,
                              _stampRepetitions, _teachIn, _pointIndex, turnOverType, _stampIndex, direction,
                              _backgaugeCorrection, _bendingBeamAngleCorrection, _upperBeamCorrection,
                              _backgaugeUnderTable, _bendingBeamDropCorrection, _sideStop);
}

// A null profile distance means that none was set for the profile, and the plain distance stands
// in for it.
Backgauge BendingStep::backgaugeDistanceProfileBegin() const
{
    return _backgaugeDistanceProfileBegin.isNull() ? _backgaugeDistanceBegin : _backgaugeDistanceProfileBegin;
}

Backgauge BendingStep::backgaugeDistanceProfileEnd() const
{
    return _backgaugeDistanceProfileEnd.isNull() ? _backgaugeDistanceEnd : _backgaugeDistanceProfileEnd;
}

// The fallback is the stored profile value itself, not backgaugeDistanceProfileBegin(), so with
// both values null the result is null.
Backgauge BendingStep::backgaugeDistancePrecutBegin() const
{
    return _backgaugeDistancePrecutBegin.isNull() ? _backgaugeDistanceProfileBegin : _backgaugeDistancePrecutBegin;
}

// Falls back like the begin distance, one level only.
Backgauge BendingStep::backgaugeDistancePrecutEnd() const
{
    return _backgaugeDistancePrecutEnd.isNull() ? _backgaugeDistanceProfileEnd : _backgaugeDistancePrecutEnd;
}

// For storage, a retreat equal to its default becomes 0. With a default of 10, a retreat of 10 is
// stored as 0 and one of 12 as 12.
double BendingStep::backgaugeRetreat(bool forStorage) const
{
    if (forStorage && qFuzzyCompare(_backgaugeRetreat, _backgaugeRetreatDefault))
        return 0.0;
    return _backgaugeRetreat;
}

// Takes the first nonzero value of user, calculated and default clearance, then raises it to at
// least the default. With user 0, calculated 30 and default 50 the result is 50; with user 80 it
// is 80.
double BendingStep::upperBeamClearanceEnd(bool forStorage) const
{
    double value = _upperBeamClearanceUser;
    if (qFuzzyIsNull(value))
        value = _upperBeamClearanceCalculated;
    if (qFuzzyIsNull(value))
        value = _upperBeamClearanceDefault;
    value = std::max(value, _upperBeamClearanceDefault);
    // A value that the default or the calculation gives anyway is stored as 0, so that it isn't
    // taken for a user's entry when read back.
    if (forStorage
        && (qFuzzyCompare(value, _upperBeamClearanceDefault) || qFuzzyCompare(value, _upperBeamClearanceCalculated)))
        return 0.0;
    return value;
}

TaperedPointSet BendingStep::leftPointSet() const
{
    return reverse(_rightPointSet);
}

bool BendingStep::setPointIndex(int value) { return assignIfNotEqual(_pointIndex, value); }
// Numbers below 0 become 0, which operator< treats as unsequenced. The constructor copies the
// number unclamped, so a negative one can still come from a bend point.
bool BendingStep::setStepNr(int value) { return assignIfNotEqual(_stepNr, std::max(0, value)); }
bool BendingStep::setPieceIndex(int value) { return assignIfNotEqual(_pieceIndex, std::max(0, value)); }
bool BendingStep::setPiecesTotal(int value) { return assignIfNotEqual(_piecesTotal, value); }
bool BendingStep::setPointIndexDirection(PointIndexDirection value)
{
    return assignIfNotEqual(_pointIndexDirection, value);
}
bool BendingStep::setStampIndex(int value) { return assignIfNotEqual(_stampIndex, value); }

// Going to 0 ends an arc, and going from several stamps to 1 leaves the step on stamp 1. Returns
// true even when the count stays the same, unlike the plain setters.
bool BendingStep::setStampRepetitions(int count, bool restoreBackgauge)
{
    if (count == 0 && isArc()) {
        _stampIndex = 0;
        // The distance has to be taken over before the next statement clears the stamp's value.
        // Without restoreBackgauge that value is dropped and the end distance stays.
        if (restoreBackgauge)
            _backgaugeDistanceEnd = _backgaugeStamp;
        _backgaugeStamp = Backgauge();
    } else if (count == 1 && _stampRepetitions > 1) {
        _stampIndex = 1;
    }
    // Stored last because the branches above compare with the old count.
    _stampRepetitions = count;
    return true;
}

bool BendingStep::setStamping(Stamping value) { return assignIfNotEqual(_stamping, value); }
bool BendingStep::setPowerMode(PowerMode value) { return assignIfNotEqual(_powerMode, value); }

// Index 0 can't be used for either hem point: value 5 is kept while the point index is 4, but
// becomes -1 while it is 0. The check runs only here, so set the point index first.
void BendingStep::setHemPointIndex(int value)
{
    _hemPointIndex = (value > 0 && _pointIndex > 0) ? value : -1;
}

bool BendingStep::setHem(Hem value) { return assignIfNotEqual(_hem, value); }

// Entering or leaving the closing state swaps the clearance defaults, but only where a clearance
// still equals the old default. With defaults 50 and 20 for a hem, a user clearance of 50 becomes
// 20 while one of 35 stays. Changing one nonzero gap to another only stores the gap, unless a
// branch condition holds.
void BendingStep::setHemGap(double gap, double clearanceDefault, double hemClearanceDefault, double hemRetreatDefault,
                            bool forceClosingHem)
{
    // Judged by the old gap, not by the hem kind, so the gap must not be overwritten before this
    // point.
    const bool wasClosing = !qFuzzyIsNull(_hemGap);
    const bool zeroGap = qFuzzyIsNull(gap);
    // The forced case exists for a hem pressed shut completely: its gap is 0, which alone would
    // read as no closing hem.
    if ((!wasClosing && !zeroGap) || (zeroGap && forceClosingHem)) {
        if (qFuzzyCompare(_upperBeamClearanceCalculated, clearanceDefault))
            _upperBeamClearanceCalculated = hemClearanceDefault;
        if (qFuzzyCompare(_upperBeamClearanceUser, clearanceDefault))
            _upperBeamClearanceUser = hemClearanceDefault;
        // Unlike the two clearances above, the defaults and the retreat are replaced whatever they
        // held before, so a retreat set by hand is lost here.
        _upperBeamClearanceDefault = hemClearanceDefault;
        _backgaugeRetreat = hemRetreatDefault;
        _backgaugeRetreatDefault = hemRetreatDefault;
        _hem = Hem::CLOSING;
    } else if (wasClosing && zeroGap && !forceClosingHem) {
        // The reverse of entering: clearances still at the hem default return to the normal one,
        // others stay.
        if (qFuzzyCompare(_upperBeamClearanceCalculated, hemClearanceDefault))
            _upperBeamClearanceCalculated = clearanceDefault;
        if (qFuzzyCompare(_upperBeamClearanceUser, hemClearanceDefault))
            _upperBeamClearanceUser = clearanceDefault;
        _upperBeamClearanceDefault = clearanceDefault;
        _backgaugeRetreat = 0.0;
        _backgaugeRetreatDefault = 0.0;
        // An opening hem keeps its kind; only the closing mark is taken back.
        if (_hem == Hem::CLOSING)
            _hem = Hem::NONE;
    }
    _hemGap = gap;
}

bool BendingStep::setHemOpeningOutsideMachine(bool value) { return assignIfNotEqual(_hemOpeningOutsideMachine, value); }
bool BendingStep::setBackgaugeDistanceProfileBegin(const Backgauge &value)
{
    return assignIfNotEqual(_backgaugeDistanceProfileBegin, value);
}
bool BendingStep::setBackgaugeDistanceProfileEnd(const Backgauge &value)
{
    return assignIfNotEqual(_backgaugeDistanceProfileEnd, value);
}
bool BendingStep::setBackgaugeDistancePrecutBegin(const Backgauge &value)
{
    return assignIfNotEqual(_backgaugeDistancePrecutBegin, value);
}
bool BendingStep::setBackgaugeDistancePrecutEnd(const Backgauge &value)
{
    return assignIfNotEqual(_backgaugeDistancePrecutEnd, value);
}
bool BendingStep::setBackgaugeDistanceBegin(const Backgauge &value)
{
    return assignIfNotEqual(_backgaugeDistanceBegin, value);
}
bool BendingStep::setBackgaugeDistanceEnd(const Backgauge &value)
{
    return assignIfNotEqual(_backgaugeDistanceEnd, value);
}
bool BendingStep::setBackgaugeRetreat(double value) { return assignIfNotEqual(_backgaugeRetreat, value); }

// Applies to closing hems only, and only while the retreat still follows its default or already
// equals the new one. Retreat 10 with default 10 and value 15 sets both to 15; retreat 12 with
// default 10 is left alone, its default too, and false is returned.
bool BendingStep::setBackgaugeRetreatDefault(double value)
{
    if (_hem != Hem::CLOSING
        || !(qFuzzyCompare(_backgaugeRetreat, _backgaugeRetreatDefault) || qFuzzyCompare(_backgaugeRetreat, value)))
        return false;
    _backgaugeRetreat = value;
    _backgaugeRetreatDefault = value;
    return true;
}

bool BendingStep::setBackgaugeStamp(const Backgauge &value) { return assignIfNotEqual(_backgaugeStamp, value); }
bool BendingStep::setBackgaugeCorrection(double value) { return assignIfNotEqual(_backgaugeCorrection, value); }
// The operations get the height when they are made, so a new one takes effect with the next
// resetBendOperations().
bool BendingStep::setBackgaugeHeight(double value) { return assignIfNotEqual(_backgaugeHeight, value); }
bool BendingStep::setBackgaugeUnderTable(BackgaugeUnderTable value)
{
    return assignIfNotEqual(_backgaugeUnderTable, value);
}
bool BendingStep::setBendingAngleBegin(double value) { return assignIfNotEqual(_bendingAngleBegin, value); }
bool BendingStep::setBendingAngleEnd(double value) { return assignIfNotEqual(_bendingAngleEnd, value); }
bool BendingStep::setBendingAngleMaterialCorrection(double value)
{
    return assignIfNotEqual(_bendingAngleMaterialCorrection, value);
}
bool BendingStep::setBendingAngleProfileCorrection(double value)
{
    return assignIfNotEqual(_bendingAngleProfileCorrection, value);
}
bool BendingStep::setBendingBeamAngleCorrection(double value)
{
    return assignIfNotEqual(_bendingBeamAngleCorrection, value);
}
bool BendingStep::setBendingBeamDrop(double value) { return assignIfNotEqual(_bendingBeamDrop, value); }
bool BendingStep::setBendingBeamDropCorrection(double value)
{
    return assignIfNotEqual(_bendingBeamDropCorrection, value);
}
// Used for closing hems: closingHemAngle() follows at once, the bend operations only after the
// next resetBendOperations().
bool BendingStep::setBendingAngleMax(double value) { return assignIfNotEqual(_bendingAngleMax, value); }
// Copied into the point lists as they are updated; lists filled earlier keep the old sign.
bool BendingStep::setSignum(int value) { return assignIfNotEqual(_signum, value); }
bool BendingStep::setUpperBeamClearanceBegin(double value) { return assignIfNotEqual(_upperBeamClearanceBegin, value); }
bool BendingStep::setUpperBeamClearanceCalculated(double value)
{
    return assignIfNotEqual(_upperBeamClearanceCalculated, value);
}

// A user clearance equal to the old default is taken as following it and moves along. With old
// default 50 and new 60, a user value of 50 becomes 60 and one of 55 stays.
bool BendingStep::setUpperBeamClearanceDefault(double clearanceDefault, double hemClearanceDefault)
{
    const double value = (!qFuzzyIsNull(_hemGap) || _hem == Hem::CLOSING) ? hemClearanceDefault : clearanceDefault;
    bool changed = false;
    // Runs before the default is overwritten, as it needs the old one. A default of 0 is left out
    // because a user value of 0 means not set, and would otherwise turn into an entry of its own.
    if (!qFuzzyIsNull(_upperBeamClearanceDefault) && qFuzzyCompare(_upperBeamClearanceUser, _upperBeamClearanceDefault))
        changed = assignIfNotEqual(_upperBeamClearanceUser, value);
    // The assignment stands left of the || so that it runs even when the user value has changed
    // already; the other way round it would be skipped.
    changed = assignIfNotEqual(_upperBeamClearanceDefault, value) || changed;
    return changed;
}

// 0 withdraws the user's value, and upperBeamClearanceEnd() goes back to the calculated or default
// one.
bool BendingStep::setUpperBeamClearanceUser(double value) { return assignIfNotEqual(_upperBeamClearanceUser, value); }
bool BendingStep::setUpperBeamCorrection(double value) { return assignIfNotEqual(_upperBeamCorrection, value); }
bool BendingStep::setClearanceAdditional(double value) { return assignIfNotEqual(_clearanceAdditional, value); }
bool BendingStep::setClearanceHemAdditional(double value) { return assignIfNotEqual(_clearanceHemAdditional, value); }
bool BendingStep::setMaterialThickness(double value) { return assignIfNotEqual(_materialThickness, value); }
bool BendingStep::setMustTurn(bool value) { return assignIfNotEqual(_mustTurn, value); }
// Leaves the point index direction as it is; setInstruction() changes both together.
bool BendingStep::setMustRotate(bool value) { return assignIfNotEqual(_mustRotate, value); }

// The direction toggles only when rotation starts or stops: from no action to FLIP it does, from
// ROTATE to FLIP it doesn't. The old flag is therefore compared before it is replaced. Returns
// true even if nothing changed.
bool BendingStep::setInstruction(Instruction value)
{
    const bool rotate = value == Instruction::ROTATE || value == Instruction::FLIP;
    // Rotating the part end for end swaps which neighbour lies on the table.
    if (rotate != _mustRotate)
        togglePointIndexDirection();
    _mustTurn = value == Instruction::TURN || value == Instruction::FLIP;
    _mustRotate = rotate;
    return true;
}

bool BendingStep::setCoating(Coating value) { return assignIfNotEqual(_coating, value); }
bool BendingStep::setTeachIn(bool value) { return assignIfNotEqual(_teachIn, value); }
bool BendingStep::setSideStop(SideStop value) { return assignIfNotEqual(_sideStop, value); }
bool BendingStep::setPreferredSideStop(SideStop value) { return assignIfNotEqual(_preferredSideStop, value); }
bool BendingStep::setRightPointSet(TaperedPointSet value) { return assignIfNotEqual(_rightPointSet, value); }

// Both flags are tested together first; otherwise a flip would be reported as a plain rotation.
Instruction BendingStep::instruction() const
{
    if (_mustTurn && _mustRotate)
        return Instruction::FLIP;
    if (_mustRotate)
        return Instruction::ROTATE;
    if (_mustTurn)
        return Instruction::TURN;
    return Instruction::NO_ACTION;
}

// The first and last stamp of an arc get the double angle. Four stamps with an end angle of 5 give
// 10, 5, 5 and 10. Outside an arc the result is 0.
double BendingStep::bendingAngleStamp() const
{
    if (!isArc())
        return 0.0;
    if (_stampIndex == 1 || _stampIndex == _stampRepetitions)
        return 2.0 * _bendingAngleEnd;
    return _bendingAngleEnd;
}

// The angle left between the largest bend and a full fold: a maximum of 150 gives 30, or -30 when
// the hem opens outside the machine. resetBendOperations() uses the sign, and counts the 0 of
// other steps as positive.
double BendingStep::closingHemAngle() const
{
    if (_stepNr == -1 || _hem != Hem::CLOSING)
        return 0.0;
    const double angle = 180.0 - _bendingAngleMax;
    return _hemOpeningOutsideMachine ? -angle : angle;
}

// Puts the step back to its state before sequencing and returns it for chaining. The hem kind
// stays although the gap is cleared, since the gap is written directly and not through
// setHemGap().
BendingStep &BendingStep::unsequence(bool restoreHemPoints)
{
    _stepNr = 0;
    // These corrections and the stamp index below depend on the old direction, so they must come
    // before it is reset to forward. For a closing hem the larger index becomes the point index: 4
    // with hem point 5 turns into 5 with hem point 4.
    if (restoreHemPoints) {
        if (_hem == Hem::OPENING && _pointIndexDirection == PointIndexDirection::BACKWARD)
            ++_pointIndex;
        else if (_hem == Hem::CLOSING && _hemPointIndex > _pointIndex)
            std::swap(_pointIndex, _hemPointIndex);
    }
    if (isArc()) {
        // Counted backwards, stamp 2 of 5 becomes stamp 4 in the forward order.
        _stamping = Stamping::AUTOMATIC;
        if (_pointIndexDirection == PointIndexDirection::BACKWARD)
            _stampIndex = _stampRepetitions - _stampIndex + 1;
    }
    _pointIndexDirection = PointIndexDirection::FORWARD;
    _hemOpeningOutsideMachine = false;
    _mustTurn = false;
    _mustRotate = false;
    _backgaugeCorrection = 0.0;
    _backgaugeRetreat = 0.0;
    _bendingBeamAngleCorrection = 0.0;
    _upperBeamClearanceUser = 0.0;
    _upperBeamCorrection = 0.0;
    _hemGap = 0.0;
    return *this;
}

// Swaps the two directions; a value that is neither of them stays unchanged.
void BendingStep::togglePointIndexDirection()
{
    if (_pointIndexDirection == PointIndexDirection::FORWARD)
        _pointIndexDirection = PointIndexDirection::BACKWARD;
    else if (_pointIndexDirection == PointIndexDirection::BACKWARD)
        _pointIndexDirection = PointIndexDirection::FORWARD;
}

// Direction and rotation change as a pair, the same coupling setInstruction() keeps.
void BendingStep::changePlane()
{
    togglePointIndexDirection();
    toggleMustRotate();
}

// A hem's opening side has to follow the part when its plane changes, so it is swapped along with
// it.
void BendingStep::changeDirection()
{
    _hemOpeningOutsideMachine = !_hemOpeningOutsideMachine;
    changePlane();
}

// A snapshot: later changes to the step don't reach operations made from it. The enums travel as
// plain numbers, so the values of Instruction must stay those that mirrorFactor() expects, 0 to 3.
AbstractBendingOperation::StepValues BendingStep::operationValues() const
{
    AbstractBendingOperation::StepValues values;
    values.bendingAngle = _bendingAngleEnd;
    values.pointIndexDirection = static_cast<int>(_pointIndexDirection);
    values.pointIndex = _pointIndex;
    values.hemPointIndex = _hemPointIndex;
    values.stepNr = _stepNr;
    values.stampIndex = _stampIndex;
    values.instruction = static_cast<int>(instruction());
    values.hemOpeningOutsideMachine = _hemOpeningOutsideMachine;
    values.hemGap = _hemGap;
    return values;
}

// Makes new operations from the step's current values, which also puts their accumulated point
// order back to 1. To be called again after a change to any value the operations take over. The
// new list object leaves steps that still share the old one untouched.
void BendingStep::resetBendOperations()
{
    // Only opening hems get the hem addition; a closing hem takes the ordinary one like a plain
    // bend.
    const double addition = _hem == Hem::OPENING ? _clearanceHemAdditional : _clearanceAdditional;
    const AbstractBendingOperation::StepValues values = operationValues();
    if (_hem == Hem::CLOSING) {
        _alignOperation0 = QSharedPointer<CloseHemAlignOperation>::create(values, _backgaugeHeight, addition);
        _alignOperation1 = QSharedPointer<CloseHemAlignOperation>::create(values, _backgaugeHeight, addition);
        _bendOperation0 = QSharedPointer<CloseHemBendOperation>::create(values, _bendingAngleMax, _backgaugeHeight,
                                                                        addition, _materialThickness);
        _bendOperation1 = QSharedPointer<CloseHemBendOperation>::create(values, _bendingAngleMax, _backgaugeHeight,
                                                                        addition, _materialThickness);
    } else {
        _alignOperation0 = QSharedPointer<AlignOperation>::create(values, _backgaugeHeight, addition);
        _alignOperation1 = QSharedPointer<AlignOperation>::create(values, _backgaugeHeight, addition);
        _bendOperation0 = QSharedPointer<BendOperation>::create(values, _backgaugeHeight, addition);
        _bendOperation1 = QSharedPointer<BendOperation>::create(values, _backgaugeHeight, addition);
    }
    // The plain lists are emptied; the precut lists stay until the next
    // update rewrites them.
    auto lists = std::make_shared<process::StepPointLists>();
    if (_lists) {
        for (process::StepPointLists::Group group :
             {process::StepPointLists::AlignedFirstPrecut, process::StepPointLists::AlignedSecondPrecut,
              process::StepPointLists::BentFirstPrecut, process::StepPointLists::BentSecondPrecut})
            lists->setSource(group, qAsConst(*_lists).source(group));
    }
    // Needs the new align operation, so it can't move above the creation.
    lists->setValues(closingHemAngle() >= 0.0, _hemOpeningOutsideMachine, originIdx(_alignOperation0));
    _lists = std::move(lists);
}

// A closing hem has two candidate points, and the opening side decides: with indices 4 and 5 the
// origin is 4 when the hem opens outside, else 5. The indices are those of the current outline, so
// the result changes with the operation's accumulated order. Without an operation it is -1.
int BendingStep::originIdx(const BendingOperationPtr &operation) const
{
    if (operation.isNull())
        return -1;
    const int index = operation->bendingPointIndex();
    if (!operation->isClosingHemBend())
        return index;
    return _hemOpeningOutsideMachine ? std::min(index, operation->otherHemPointIndex())
                                     : std::max(index, operation->otherHemPointIndex());
}

// The operation supplies only the accumulated point order; without one there is no order to read
// the records in, and the result is empty.
QVector<profile::PointInfo> BendingStep::pointInfosFromProfile(const profile::ProfilePolygon &polygon,
                                                               const QPolygonF &outline, int direction, int sign,
                                                               const BendingOperationPtr &operation)
{
    if (operation.isNull())
        return {};
    return process::StepPointLists::records(polygon.pointInfos(), outline, direction, sign,
                                            operation->accumulatedPointOrder());
}

BendingStep::Profiles BendingStep::profiles() const
{
    return _lists ? _lists->profiles() : Profiles();
}

// Replaces the list object instead of writing into it, so steps sharing the former one keep their
// lists.
void BendingStep::setProfiles(const Profiles &profiles)
{
    _lists = std::make_shared<process::StepPointLists>(profiles);
}

double BendingStep::alignedSecondTailLength() const
{
    return _lists ? _lists->tailLength(process::StepPointLists::AlignedSecond) : 0.0;
}

// Copy on write: an object held by another step too is cloned first, so a write never shows up
// there. The use count is exact only while no other thread copies or drops the pointer. Don't keep
// the reference across a call that replaces the lists, such as resetBendOperations().
process::StepPointLists &BendingStep::writableLists()
{
    if (!_lists)
        _lists = std::make_shared<process::StepPointLists>();
    else if (_lists.use_count() > 1)
        _lists = std::make_shared<process::StepPointLists>(*_lists);
    return *_lists;
}

// Takes over the plain second groups only; the precut ones stay. If the other step has no lists,
// the two groups are emptied.
void BendingStep::takeSecondListsFrom(const BendingStep &other)
{
    const process::StepPointLists::Source none;
    process::StepPointLists &lists = writableLists();
    for (process::StepPointLists::Group group :
         {process::StepPointLists::AlignedSecond, process::StepPointLists::BentSecond})
        lists.setSource(group, other._lists ? qAsConst(*other._lists).source(group) : none);
}

namespace {

// One point set's polygon with the outline an operation moved it to and
// that outline with precut offsets: given, or made from the outline and the
// lengths its ends grow by.
struct PointSet
{
    // The members refer to the caller's arguments, so a PointSet may live only as long as the
    // update call that makes it.
    const profile::ProfilePolygon &polygon;
    const QPolygonF &outline;
    // Null means that the precut outline is described by ends; otherwise ends isn't read.
    const QPolygonF *precut;
    BendingStep::PrecutEnds ends;
};

// One group's source: the point set's records at the outline's points.
void setSource(process::StepPointLists::Source &source, const profile::ProfilePolygon &polygon,
               const QPolygonF &outline, int direction, int sign, const BendingOperationPtr &operation, int origin)
{
    source.records = polygon.pointInfos();
    source.outline = outline;
    // The group may still hold an earlier update. setSources() switches this flag on again
    // afterwards where it applies, so it has to come after this function.
    source.lengthened = false;
    source.direction = direction;
    source.sign = sign;
    source.operation = !operation.isNull();
    // Without an operation the forward order 1 is assumed.
    source.order = operation ? operation->accumulatedPointOrder() : 1;
    source.origin = origin;
    source.given.reset();
}

void setSources(process::StepPointLists &lists, process::StepPointLists::Group group, const PointSet &set,
                int direction, int sign, const BendingOperationPtr &operation, int origin)
{
    using G = process::StepPointLists::Group;
    setSource(lists.writableSource(group), set.polygon, set.outline, direction, sign, operation, origin);
    // Relies on the enum placing each precut group directly after its plain one.
    process::StepPointLists::Source &precut = lists.writableSource(G(group + 1));
    setSource(precut, set.polygon, set.precut ? *set.precut : set.outline, direction, sign, operation, origin);
    // No precut outline was given: the plain outline stored above is kept, together with the
    // lengths for its two ends.
    if (!set.precut) {
        precut.lengthened = true;
        precut.beginOffset = set.ends.begin;
        precut.endOffset = set.ends.end;
    }
}

// The groups of one state (aligned or bent): the first point set plain and
// with precut offsets, then the second; an empty second set repeats the
// first.
void setState(process::StepPointLists &lists, process::StepPointLists::Group firstGroup, const PointSet &first,
              const PointSet &second, int direction, int sign, const BendingOperationPtr &firstOperation,
              const BendingOperationPtr &secondOperation, int origin)
{
    using G = process::StepPointLists::Group;
    // Plain first, precut first, plain second and precut second must follow each other in the
    // enum, at offsets 0 to 3 from firstGroup.
    const G secondGroup = G(firstGroup + 2);
    setSources(lists, firstGroup, first, direction, sign, firstOperation, origin);
    if (!second.polygon.isEmpty() && !second.outline.isEmpty()) {
        setSources(lists, secondGroup, second, direction, sign, secondOperation, origin);
    } else {
        // Copies what setSources() has just written for the first set, including the first
        // operation's point order; the second operation isn't used in this case.
        lists.setSource(secondGroup, qAsConst(lists).source(firstGroup));
        lists.setSource(G(secondGroup + 1), qAsConst(lists).source(G(firstGroup + 1)));
    }
}

} // namespace

void BendingStep::updateAlignedProfile(const profile::ProfilePolygon &firstPolygon, const QPolygonF &firstOutline,
                                       const QPolygonF &firstPrecut, const profile::ProfilePolygon &secondPolygon,
                                       const QPolygonF &secondOutline, const QPolygonF &secondPrecut)
{
    // The outlines are passed by address, which makes updateLists() use them and ignore the empty
    // ends.
    updateLists(true, firstPolygon, firstOutline, &firstPrecut, {}, secondPolygon, secondOutline, &secondPrecut, {});
}

void BendingStep::updateBentProfile(const profile::ProfilePolygon &firstPolygon, const QPolygonF &firstOutline,
                                    const QPolygonF &firstPrecut, const profile::ProfilePolygon &secondPolygon,
                                    const QPolygonF &secondOutline, const QPolygonF &secondPrecut)
{
    updateLists(false, firstPolygon, firstOutline, &firstPrecut, {}, secondPolygon, secondOutline, &secondPrecut, {});
}

void BendingStep::updateAlignedProfile(const profile::ProfilePolygon &firstPolygon, const QPolygonF &firstOutline,
                                       const PrecutEnds &firstPrecut, const profile::ProfilePolygon &secondPolygon,
                                       const QPolygonF &secondOutline, const PrecutEnds &secondPrecut)
{
    // The null pointers select the lengths in place of finished precut outlines.
    updateLists(true, firstPolygon, firstOutline, nullptr, firstPrecut, secondPolygon, secondOutline, nullptr,
                secondPrecut);
}

void BendingStep::updateBentProfile(const profile::ProfilePolygon &firstPolygon, const QPolygonF &firstOutline,
                                    const PrecutEnds &firstPrecut, const profile::ProfilePolygon &secondPolygon,
                                    const QPolygonF &secondOutline, const PrecutEnds &secondPrecut)
{
    updateLists(false, firstPolygon, firstOutline, nullptr, firstPrecut, secondPolygon, secondOutline, nullptr,
                secondPrecut);
}

// Reads origin and accumulated order from the operations at the moment of the call, so a later
// change of order needs another update. Before the first resetBendOperations() there are none, and
// the lists get origin -1 and order 1.
void BendingStep::updateLists(bool aligned, const profile::ProfilePolygon &firstPolygon, const QPolygonF &firstOutline,
                              const QPolygonF *firstPrecut, const PrecutEnds &firstEnds,
                              const profile::ProfilePolygon &secondPolygon, const QPolygonF &secondOutline,
                              const QPolygonF *secondPrecut, const PrecutEnds &secondEnds)
{
    process::StepPointLists &lists = writableLists();
    // The bent second set is read with align operation 0: the calculation
    // gives both the same accumulated point order before it bends.
    const BendingOperationPtr &firstOperation = aligned ? _alignOperation0 : _bendOperation0;
    const int origin = originIdx(firstOperation);
    // The lists hold one common origin, which the latest update sets, aligned or bent; each group
    // written below also keeps the origin it was filled with.
    lists.setOriginIndex(origin);
    setState(lists, aligned ? process::StepPointLists::AlignedFirst : process::StepPointLists::BentFirst,
             {firstPolygon, firstOutline, firstPrecut, firstEnds}, {secondPolygon, secondOutline, secondPrecut, secondEnds},
             static_cast<int>(_pointIndexDirection), _signum, firstOperation, _alignOperation0, origin);
}

// Only TAPERED selects the second operation, any other value the first. Null until
// resetBendOperations() has run.
BendingOperationPtr BendingStep::alignOperation(TaperedPointSet pointSet) const
{
    return pointSet == TaperedPointSet::TAPERED ? _alignOperation1 : _alignOperation0;
}

BendingOperationPtr BendingStep::bendOperation(TaperedPointSet pointSet) const
{
    return pointSet == TaperedPointSet::TAPERED ? _bendOperation1 : _bendOperation0;
}

bool operator<(const BendingStep &a, const BendingStep &b)
{
    // One key per step, compared field by field: (sequenced first, step
    // number, falling stamp index) for sequenced steps, then point index,
    // opening hem first, falling stamp index, hem kind. Unsequenced steps
    // (step number 0 or below) share the step-number slots, so they fall
    // through to the point index.
    const bool sequenced = a.isSequenced();
    // With exactly one of the two sequenced, that one comes first and no other field counts.
    if (sequenced != b.isSequenced())
        return sequenced;
    if (sequenced) {
        if (a.stepNr() != b.stepNr())
            return a.stepNr() < b.stepNr();
        // Within one step number the higher stamp comes first, so an arc's stamps 1, 2 and 3 sort
        // as 3, 2, 1.
        if (a.stampIndex() != b.stampIndex())
            return a.stampIndex() > b.stampIndex();
    }
    if (a.pointIndex() != b.pointIndex())
        return a.pointIndex() < b.pointIndex();
    const bool aOpens = a.hem() == Hem::OPENING;
    if (aOpens != (b.hem() == Hem::OPENING))
        return aOpens;
    // Decides between unsequenced steps only; sequenced ones that get here have equal stamp
    // indices.
    if (a.stampIndex() != b.stampIndex())
        return a.stampIndex() > b.stampIndex();
    // Steps equal in all keys give false both ways, as sorting requires; a <= here would break
    // that.
    return static_cast<int>(a.hem()) < static_cast<int>(b.hem());
}

QDebug operator<<(QDebug debug, const BendingStep &step)
{
    // Indexed by the numeric value of Hem, so the order must match the enum; a value outside 0 to
    // 2 prints as None.
    static const char *const hemNames[] = {"None", "Opening", "Closing"};
    const int hem = static_cast<int>(step.hem());
    // Restores the stream's settings on return, so that noquote and nospace don't carry over into
    // the caller's output.
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[BendingStep"
                              << " | stepNr: " << step.stepNr() << " | stampIndex: " << step.stampIndex()
                              << " | pointIndex: " << step.pointIndex() << " | hemPointIndex: " << step.hemPointIndex()
                              << " | hem: " << (hem >= 0 && hem <= 2 ? hemNames[hem] : "None")
                              << " | hemGap: " << step.hemGap() << " | stampRepetitions: " << step.stampRepetitions()
                              << " | stampMode: " << static_cast<int>(step.stamping())
                              << " | instruction: " << static_cast<int>(step.instruction())
                              << " | pointIndexDirection: " << static_cast<int>(step.pointIndexDirection())
                              << " | bendingAngleBegin: " << step.bendingAngleBegin()
                              << " | bendingAngleEnd: " << step.bendingAngleEnd()
                              << " | upperBeamClearanceEnd: " << step.upperBeamClearanceEnd()
                              << " | backgaugeHeight: " << step.backgaugeHeight()
                              << " | backgaugeCorrection: " << step.backgaugeCorrection()
                              << " | backgaugeDistanceBegin (left): " << step.backgaugeDistanceBegin().left()
                              << " | backgaugeDistanceBegin (right): " << step.backgaugeDistanceBegin().right()
                              << " | backgaugeDistanceEnd (left): " << step.backgaugeDistanceEnd().left()
                              << " | backgaugeDistanceEnd (right): " << step.backgaugeDistanceEnd().right()
                              << " | signum: " << step.signum() << "]";
    return debug;
}
