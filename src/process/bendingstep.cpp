#include "process/bendingstep.h"

#include "core/valuehelpers.h"
#include "process/processenumhelpers.h"
#include "profile/bendpoint.h"
#include "profile/profile_polygon.h"
#include "profile/profilegeometry.h"

#include <QDebug>

#include <algorithm>
#include <tuple>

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
    if (bend.isClosingHem() || !qFuzzyIsNull(bend.getUpperBeamDown()))
        _hem = Hem::CLOSING;
    else if (bend.isOpeningHem())
        _hem = Hem::OPENING;
}

profile::BendPoint BendingStep::toBendPoint() const
{
    const int bend2 = isArc() ? _stampRepetitions - _stampIndex + 1 : -1;
    const QString plane = _pointIndexDirection == PointIndexDirection::BACKWARD ? QStringLiteral("LEFT")
                                                                                : QStringLiteral("RIGHT");
    QString turnOverType;
    if (_hem == Hem::CLOSING)
        turnOverType = _hemOpeningOutsideMachine ? QStringLiteral("RIGHT") : QStringLiteral("LEFT");
    int direction = 0;
    if (_hem == Hem::OPENING)
        direction = _signum < 0 ? 2 : 1;
    return profile::BendPoint(_stepNr, bend2, plane, _backgaugeDistanceEnd, backgaugeRetreat(true), _bendingAngleEnd,
                              upperBeamClearanceEnd(true), _hemGap, instruction(), _powerMode, _stamping,
                              _stampRepetitions, _teachIn, _pointIndex, turnOverType, _stampIndex, direction,
                              _backgaugeCorrection, _bendingBeamAngleCorrection, _upperBeamCorrection,
                              _backgaugeUnderTable, _bendingBeamDropCorrection, _sideStop);
}

Backgauge BendingStep::backgaugeDistanceProfileBegin() const
{
    return _backgaugeDistanceProfileBegin.isNull() ? _backgaugeDistanceBegin : _backgaugeDistanceProfileBegin;
}

Backgauge BendingStep::backgaugeDistanceProfileEnd() const
{
    return _backgaugeDistanceProfileEnd.isNull() ? _backgaugeDistanceEnd : _backgaugeDistanceProfileEnd;
}

Backgauge BendingStep::backgaugeDistancePrecutBegin() const
{
    return _backgaugeDistancePrecutBegin.isNull() ? _backgaugeDistanceProfileBegin : _backgaugeDistancePrecutBegin;
}

Backgauge BendingStep::backgaugeDistancePrecutEnd() const
{
    return _backgaugeDistancePrecutEnd.isNull() ? _backgaugeDistanceProfileEnd : _backgaugeDistancePrecutEnd;
}

double BendingStep::backgaugeRetreat(bool forStorage) const
{
    if (forStorage && qFuzzyCompare(_backgaugeRetreat, _backgaugeRetreatDefault))
        return 0.0;
    return _backgaugeRetreat;
}

double BendingStep::upperBeamClearanceEnd(bool forStorage) const
{
    double value = _upperBeamClearanceUser;
    if (qFuzzyIsNull(value))
        value = _upperBeamClearanceCalculated;
    if (qFuzzyIsNull(value))
        value = _upperBeamClearanceDefault;
    value = std::max(value, _upperBeamClearanceDefault);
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
bool BendingStep::setStepNr(int value) { return assignIfNotEqual(_stepNr, std::max(0, value)); }
bool BendingStep::setPieceIndex(int value) { return assignIfNotEqual(_pieceIndex, std::max(0, value)); }
bool BendingStep::setPiecesTotal(int value) { return assignIfNotEqual(_piecesTotal, value); }
bool BendingStep::setPointIndexDirection(PointIndexDirection value)
{
    return assignIfNotEqual(_pointIndexDirection, value);
}
bool BendingStep::setStampIndex(int value) { return assignIfNotEqual(_stampIndex, value); }

bool BendingStep::setStampRepetitions(int count, bool restoreBackgauge)
{
    if (count == 0 && isArc()) {
        _stampIndex = 0;
        if (restoreBackgauge)
            _backgaugeDistanceEnd = _backgaugeStamp;
        _backgaugeStamp = Backgauge();
    } else if (count == 1 && _stampRepetitions > 1) {
        _stampIndex = 1;
    }
    _stampRepetitions = count;
    return true;
}

bool BendingStep::setStamping(Stamping value) { return assignIfNotEqual(_stamping, value); }
bool BendingStep::setPowerMode(PowerMode value) { return assignIfNotEqual(_powerMode, value); }

void BendingStep::setHemPointIndex(int value)
{
    _hemPointIndex = (value > 0 && _pointIndex > 0) ? value : -1;
}

bool BendingStep::setHem(Hem value) { return assignIfNotEqual(_hem, value); }

void BendingStep::setHemGap(double gap, double clearanceDefault, double hemClearanceDefault, double hemRetreatDefault,
                            bool forceClosingHem)
{
    const bool wasClosing = !qFuzzyIsNull(_hemGap);
    const bool zeroGap = qFuzzyIsNull(gap);
    if ((!wasClosing && !zeroGap) || (zeroGap && forceClosingHem)) {
        if (qFuzzyCompare(_upperBeamClearanceCalculated, clearanceDefault))
            _upperBeamClearanceCalculated = hemClearanceDefault;
        if (qFuzzyCompare(_upperBeamClearanceUser, clearanceDefault))
            _upperBeamClearanceUser = hemClearanceDefault;
        _upperBeamClearanceDefault = hemClearanceDefault;
        _backgaugeRetreat = hemRetreatDefault;
        _backgaugeRetreatDefault = hemRetreatDefault;
        _hem = Hem::CLOSING;
    } else if (wasClosing && zeroGap && !forceClosingHem) {
        if (qFuzzyCompare(_upperBeamClearanceCalculated, hemClearanceDefault))
            _upperBeamClearanceCalculated = clearanceDefault;
        if (qFuzzyCompare(_upperBeamClearanceUser, hemClearanceDefault))
            _upperBeamClearanceUser = clearanceDefault;
        _upperBeamClearanceDefault = clearanceDefault;
        _backgaugeRetreat = 0.0;
        _backgaugeRetreatDefault = 0.0;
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
bool BendingStep::setBendingAngleMax(double value) { return assignIfNotEqual(_bendingAngleMax, value); }
bool BendingStep::setSignum(int value) { return assignIfNotEqual(_signum, value); }
bool BendingStep::setUpperBeamClearanceBegin(double value) { return assignIfNotEqual(_upperBeamClearanceBegin, value); }
bool BendingStep::setUpperBeamClearanceCalculated(double value)
{
    return assignIfNotEqual(_upperBeamClearanceCalculated, value);
}

bool BendingStep::setUpperBeamClearanceDefault(double clearanceDefault, double hemClearanceDefault)
{
    const double value = (!qFuzzyIsNull(_hemGap) || _hem == Hem::CLOSING) ? hemClearanceDefault : clearanceDefault;
    bool changed = false;
    if (!qFuzzyIsNull(_upperBeamClearanceDefault) && qFuzzyCompare(_upperBeamClearanceUser, _upperBeamClearanceDefault))
        changed = assignIfNotEqual(_upperBeamClearanceUser, value);
    changed = assignIfNotEqual(_upperBeamClearanceDefault, value) || changed;
    return changed;
}

bool BendingStep::setUpperBeamClearanceUser(double value) { return assignIfNotEqual(_upperBeamClearanceUser, value); }
bool BendingStep::setUpperBeamCorrection(double value) { return assignIfNotEqual(_upperBeamCorrection, value); }
bool BendingStep::setClearanceAdditional(double value) { return assignIfNotEqual(_clearanceAdditional, value); }
bool BendingStep::setClearanceHemAdditional(double value) { return assignIfNotEqual(_clearanceHemAdditional, value); }
bool BendingStep::setMaterialThickness(double value) { return assignIfNotEqual(_materialThickness, value); }
bool BendingStep::setMustTurn(bool value) { return assignIfNotEqual(_mustTurn, value); }
bool BendingStep::setMustRotate(bool value) { return assignIfNotEqual(_mustRotate, value); }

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

double BendingStep::bendingAngleStamp() const
{
    if (!isArc())
        return 0.0;
    if (_stampIndex == 1 || _stampIndex == _stampRepetitions)
        return 2.0 * _bendingAngleEnd;
    return _bendingAngleEnd;
}

double BendingStep::closingHemAngle() const
{
    if (_stepNr == -1 || _hem != Hem::CLOSING)
        return 0.0;
    const double angle = 180.0 - _bendingAngleMax;
    return _hemOpeningOutsideMachine ? -angle : angle;
}

BendingStep &BendingStep::unsequence(bool restoreHemPoints)
{
    _stepNr = 0;
    if (restoreHemPoints) {
        if (_hem == Hem::OPENING && _pointIndexDirection == PointIndexDirection::BACKWARD)
            ++_pointIndex;
        else if (_hem == Hem::CLOSING && _hemPointIndex > _pointIndex)
            std::swap(_pointIndex, _hemPointIndex);
    }
    if (isArc()) {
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

void BendingStep::togglePointIndexDirection()
{
    if (_pointIndexDirection == PointIndexDirection::FORWARD)
        _pointIndexDirection = PointIndexDirection::BACKWARD;
    else if (_pointIndexDirection == PointIndexDirection::BACKWARD)
        _pointIndexDirection = PointIndexDirection::FORWARD;
}

void BendingStep::changePlane()
{
    togglePointIndexDirection();
    toggleMustRotate();
}

void BendingStep::changeDirection()
{
    _hemOpeningOutsideMachine = !_hemOpeningOutsideMachine;
    changePlane();
}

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

void BendingStep::resetBendOperations()
{
    const double addition = _hem == Hem::OPENING ? _clearanceHemAdditional : _clearanceAdditional;
    const AbstractBendingOperation::StepValues values = operationValues();
    if (_hem == Hem::CLOSING) {
        _alignOperation0.reset(new CloseHemAlignOperation(values, _backgaugeHeight, addition));
        _alignOperation1.reset(new CloseHemAlignOperation(values, _backgaugeHeight, addition));
        _bendOperation0.reset(
            new CloseHemBendOperation(values, _bendingAngleMax, _backgaugeHeight, addition, _materialThickness));
        _bendOperation1.reset(
            new CloseHemBendOperation(values, _bendingAngleMax, _backgaugeHeight, addition, _materialThickness));
    } else {
        _alignOperation0.reset(new AlignOperation(values, _backgaugeHeight, addition));
        _alignOperation1.reset(new AlignOperation(values, _backgaugeHeight, addition));
        _bendOperation0.reset(new BendOperation(values, _backgaugeHeight, addition));
        _bendOperation1.reset(new BendOperation(values, _backgaugeHeight, addition));
    }
    // The precut lists are rewritten by the next update.
    for (QVector<profile::PointInfo> *list :
         {&_profiles.alignedFirst, &_profiles.alignedFirstHead, &_profiles.alignedFirstTail, &_profiles.alignedSecond,
          &_profiles.alignedSecondHead, &_profiles.alignedSecondTail, &_profiles.bentFirst, &_profiles.bentFirstHead,
          &_profiles.bentFirstTail, &_profiles.bentSecond, &_profiles.bentSecondHead, &_profiles.bentSecondTail})
        *list = QVector<profile::PointInfo>(); // clear() would first detach a list shared with a copy of the step
    _profiles.hemOpeningOutsideMachine = _hemOpeningOutsideMachine;
    _profiles.closingAngleNotNegative = closingHemAngle() >= 0.0;
    _profiles.originIndex = originIdx(_alignOperation0);
}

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

QVector<profile::PointInfo> BendingStep::pointInfosFromProfile(const profile::ProfilePolygon &polygon,
                                                               const QPolygonF &outline, int direction, int sign,
                                                               const BendingOperationPtr &operation)
{
    if (operation.isNull() || outline.size() != polygon.size())
        return {};
    QVector<profile::PointInfo> infos = polygon.pointInfos();
    const int order = operation->accumulatedPointOrder();
    if (order < 0)
        std::reverse(infos.begin(), infos.end());
    // One detach for the whole list rather than a check at every element.
    profile::PointInfo *info = infos.data();
    for (int i = 0; i < outline.size(); ++i) {
        info[i].position = outline.at(i);
        info[i].hemDirection = info[i].hemDirection * order * -sign * direction;
        // Running backwards, the hem's opening and closing points swap roles.
        if (order < 0 && info[i].isHem()) {
            info[i].openingHem = !info[i].openingHem;
            info[i].closingHem = !info[i].closingHem;
        }
    }
    return infos;
}

namespace {

using PointInfos = QVector<profile::PointInfo>;

// A whole list with its head and tail.
struct Lists
{
    PointInfos &whole;
    PointInfos &head;
    PointInfos &tail;
};

void fillLists(const PointInfos &list, int origin, Lists to)
{
    to.whole = list;
    to.head = list.mid(0, origin + 1);
    to.tail = list.mid(origin);
}

// The second point set repeating the first: its lists share the first's
// data instead of cutting the same head and tail again.
void shareLists(Lists from, Lists to)
{
    to.whole = from.whole;
    to.head = from.head;
    to.tail = from.tail;
}

// One point set's polygon with the outline an operation moved it to and
// that outline with precut offsets.
struct Source
{
    const profile::ProfilePolygon &polygon;
    const QPolygonF &outline;
    const QPolygonF &precut;
};

// The lists of one point set, plain and with precut offsets. The precut
// outline differs from the plain one only in its positions, so its records
// are the plain records with the precut positions rather than made afresh.
void fillGroups(const Source &source, int direction, int sign, const BendingOperationPtr &operation, int origin,
                Lists plain, Lists withPrecut)
{
    const PointInfos records
        = BendingStep::pointInfosFromProfile(source.polygon, source.outline, direction, sign, operation);
    fillLists(records, origin, plain);
    if (source.precut.size() != source.outline.size() || records.isEmpty()) {
        fillLists(BendingStep::pointInfosFromProfile(source.polygon, source.precut, direction, sign, operation),
                  origin, withPrecut);
        return;
    }
    PointInfos precutRecords = records;
    profile::PointInfo *info = precutRecords.data();
    for (int i = 0; i < source.precut.size(); ++i)
        info[i].position = source.precut.at(i);
    fillLists(precutRecords, origin, withPrecut);
}

// The lists of one state (aligned or bent) of both point sets; an empty
// second set repeats the first.
struct State
{
    Lists first;
    Lists firstPrecut;
    Lists second;
    Lists secondPrecut;
};

void fillState(const Source &first, const Source &second, int direction, int sign,
               const BendingOperationPtr &firstOperation, const BendingOperationPtr &secondOperation, int origin,
               const State &to)
{
    fillGroups(first, direction, sign, firstOperation, origin, to.first, to.firstPrecut);
    if (!second.polygon.isEmpty() && !second.outline.isEmpty()) {
        fillGroups(second, direction, sign, secondOperation, origin, to.second, to.secondPrecut);
    } else {
        shareLists(to.first, to.second);
        shareLists(to.firstPrecut, to.secondPrecut);
    }
}

} // namespace

void BendingStep::updateAlignedProfile(const profile::ProfilePolygon &firstPolygon, const QPolygonF &firstOutline,
                                       const QPolygonF &firstPrecut, const profile::ProfilePolygon &secondPolygon,
                                       const QPolygonF &secondOutline, const QPolygonF &secondPrecut)
{
    Profiles &p = _profiles;
    p.originIndex = originIdx(_alignOperation0);
    const State to{{p.alignedFirst, p.alignedFirstHead, p.alignedFirstTail},
                   {p.alignedFirstPrecut, p.alignedFirstPrecutHead, p.alignedFirstPrecutTail},
                   {p.alignedSecond, p.alignedSecondHead, p.alignedSecondTail},
                   {p.alignedSecondPrecut, p.alignedSecondPrecutHead, p.alignedSecondPrecutTail}};
    fillState({firstPolygon, firstOutline, firstPrecut}, {secondPolygon, secondOutline, secondPrecut},
              static_cast<int>(_pointIndexDirection), _signum, _alignOperation0, _alignOperation0, p.originIndex, to);
}

void BendingStep::updateBentProfile(const profile::ProfilePolygon &firstPolygon, const QPolygonF &firstOutline,
                                    const QPolygonF &firstPrecut, const profile::ProfilePolygon &secondPolygon,
                                    const QPolygonF &secondOutline, const QPolygonF &secondPrecut)
{
    Profiles &p = _profiles;
    p.originIndex = originIdx(_bendOperation0);
    const State to{{p.bentFirst, p.bentFirstHead, p.bentFirstTail},
                   {p.bentFirstPrecut, p.bentFirstPrecutHead, p.bentFirstPrecutTail},
                   {p.bentSecond, p.bentSecondHead, p.bentSecondTail},
                   {p.bentSecondPrecut, p.bentSecondPrecutHead, p.bentSecondPrecutTail}};
    // The second set is read with align operation 0: the calculation gives
    // both the same accumulated point order before it calls this.
    fillState({firstPolygon, firstOutline, firstPrecut}, {secondPolygon, secondOutline, secondPrecut},
              static_cast<int>(_pointIndexDirection), _signum, _bendOperation0, _alignOperation0, p.originIndex, to);
}

double BendingStep::alignedSecondTailLength() const
{
    QPolygonF tail;
    for (const profile::PointInfo &info : _profiles.alignedSecondTail)
        tail.append(info.position);
    return profile::polygonLength(tail);
}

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
    // One key per step; unsequenced steps (step number 0 or below) share the
    // step-number slots, so they fall through to the point index.
    const auto key = [](const BendingStep &s) {
        const bool sequenced = s.isSequenced();
        return std::make_tuple(sequenced ? 0 : 1, sequenced ? s.stepNr() : 0,
                               sequenced ? -s.stampIndex() : 0, s.pointIndex(), s.hem() == Hem::OPENING ? 0 : 1,
                               -s.stampIndex(), static_cast<int>(s.hem()));
    };
    return key(a) < key(b);
}

QDebug operator<<(QDebug debug, const BendingStep &step)
{
    static const char *const hemNames[] = {"None", "Opening", "Closing"};
    const int hem = static_cast<int>(step.hem());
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
