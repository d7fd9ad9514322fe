#include "process/stepcalculator.h"

#include "process/processenumhelpers.h"
#include "process/steplistsupport.h"

#include <cmath>
#include <cstring>

namespace process {

namespace {

bool finite(const Backgauge &g)
{
    return std::isfinite(g.left()) && std::isfinite(g.right());
}

bool sameBits(const QPolygonF &a, const QPolygonF &b)
{
    return a.size() == b.size() && std::memcmp(a.constData(), b.constData(), sizeof(QPointF) * a.size()) == 0;
}

// The two point sets of a part without taper are one outline: the operations
// of point set 1, twins of those of point set 0, then give what point set 0's
// give, so they take that result instead of working it out again.
bool oneOutline(const QPolygonF &outline0, const QPolygonF &outline1)
{
    return outline0.constData() == outline1.constData() && outline0.size() == outline1.size();
}

void transformBoth(const BendingOperationPtr &operation0, const BendingOperationPtr &operation1,
                   QPolygonF &outline0, QPolygonF &outline1)
{
    const bool one = oneOutline(outline0, outline1);
    outline0 = operation0->transform(outline0);
    if (one) {
        operation1->adoptResult(*operation0);
        outline1 = outline0;
    } else {
        outline1 = operation1->transform(outline1);
    }
}

} // namespace

StepCalculator::StepCalculator(const Settings &settings, const BackgaugePositions &positions,
                               const BBDrop &dropModel)
    : _settings(settings)
    , _positions(positions)
    , _dropModel(dropModel)
{
}

QPolygonF StepCalculator::compressedProfile(const PiecesDataCollection::PieceData &piece, TaperedPointSet pointSet,
                                            bool taperedOrPluggable)
{
    if (pointSet == TaperedPointSet::TAPERED && taperedOrPluggable)
        return steplist::compressedOutline(piece.taperedPointSet, piece.flatTaperedOutline);
    return steplist::compressedOutline(piece.mainPointSet, piece.flatMainOutline);
}

StepCalculator::RunState StepCalculator::start(const PiecesDataCollection::PieceData &piece, int pieceIndex) const
{
    const Settings &s = _settings;
    RunState state;
    state.piece = pieceIndex;
    state.outline0 = compressedProfile(piece, TaperedPointSet::MAIN, s.taperedOrPluggable);
    state.outline1 = compressedProfile(piece, TaperedPointSet::TAPERED, s.taperedOrPluggable);
    if (sameBits(state.outline0, state.outline1))
        state.outline1 = state.outline0;
    state.offsets = PrecutOffsets::calculate(int(s.precutType), s.taperedOrPluggable, s.storedPrecut,
                                             s.precutFixedFromProfile, s.fixedLength, int(s.precutAlignment),
                                             state.outline0, state.outline1);
    // Only a rectangular precut of a tapered or pluggable profile moves the
    // back gauge.
    if (s.precutType == PrecutType::RECTANGULAR && s.taperedOrPluggable)
        state.edges = PrecutOffsets::edgeGeometry(state.outline0, state.outline1);
    state.coating = s.profileCoating;
    return state;
}

bool StepCalculator::calculateNext(PiecesDataCollection::PieceData &piece, RunState &state) const
{
    const Settings &s = _settings;
    const int k = state.listIndex;
    const profile::ProfilePolygon &p0 = piece.mainPointSet;
    const profile::ProfilePolygon &p1 = piece.taperedPointSet;
    BendingStep &e = piece.steps[k];
    const BendingOperationPtr leftAlign = e.alignOperation(TaperedPointSet::MAIN);
    const BendingOperationPtr rightAlign = e.alignOperation(TaperedPointSet::TAPERED);
    const BendingOperationPtr leftBend = e.bendOperation(TaperedPointSet::MAIN);
    const BendingOperationPtr rightBend = e.bendOperation(TaperedPointSet::TAPERED);

    e.setPieceIndex(state.piece);
    e.setPiecesTotal(s.piecesTotal);
    e.setRightPointSet(TaperedPointSet::MAIN);
    e.setBendingAngleMax(s.maximumAngle);
    e.setUpperBeamClearanceDefault(s.automaticUp, s.hemGapUp);

    leftAlign->setAccumulatedPointOrder(state.pointOrder);
    rightAlign->setAccumulatedPointOrder(state.pointOrder);
    leftAlign->setPreviousBendingPointIndex(state.previousPoint);
    rightAlign->setPreviousBendingPointIndex(state.previousPoint);
    state.previousPoint = e.pointIndex();

    transformBoth(leftAlign, rightAlign, state.outline0, state.outline1);

    state.coating = nextCoating(state.coating, e.instruction());
    e.setCoating(state.coating);
    state.direction = nextDirection(state.direction, e.instruction());
    e.setPointIndexDirection(state.direction);

    // The precut outlines reach out to the precut, at the other end when the
    // part is worked backwards; they are made when the point lists are read.
    const PrecutOffsets &o = state.offsets;
    const bool forward = state.direction == PointIndexDirection::FORWARD;
    const BendingStep::PrecutEnds alignedPrecut0 = forward ? BendingStep::PrecutEnds{o.mainBegin, o.mainEnd}
                                                           : BendingStep::PrecutEnds{o.mainEnd, o.mainBegin};
    const BendingStep::PrecutEnds alignedPrecut1 = forward ? BendingStep::PrecutEnds{o.taperedBegin, o.taperedEnd}
                                                           : BendingStep::PrecutEnds{o.taperedEnd, o.taperedBegin};

    // The sheet lies turned over when its coated side and its point order
    // together say so.
    const bool turned
        = (state.coating == s.profileCoating && !forward) || (state.coating != s.profileCoating && forward);
    if (turned) {
        e.setRightPointSet(reverse(e.rightPointSet()));
        e.updateAlignedProfile(p1, state.outline1, alignedPrecut1, p0, state.outline0, alignedPrecut0);
    } else {
        e.updateAlignedProfile(p0, state.outline0, alignedPrecut0, p1, state.outline1, alignedPrecut1);
    }

    state.pointOrder = leftAlign->accumulatedPointOrder();

    if (!e.isSequenced()) {
        // Not bent: the following entries see the outlines as they are.
        if (turned)
            e.updateBentProfile(p1, state.outline1, alignedPrecut1, p0, state.outline0, alignedPrecut0);
        else
            e.updateBentProfile(p0, state.outline0, alignedPrecut0, p1, state.outline1, alignedPrecut1);
        ++state.listIndex;
        return true;
    }

    e.setBackgaugeDistanceProfileBegin(state.backgaugeProfile);
    e.setBackgaugeDistancePrecutBegin(state.backgaugePrecut);
    state.backgaugeProfile = Backgauge(rightAlign->backgaugeDistance(), leftAlign->backgaugeDistance());
    if (turned)
        state.backgaugeProfile.switchSides();
    e.setBackgaugeDistanceProfileEnd(state.backgaugeProfile);
    e.setBackgaugeDistanceBegin(state.backgaugeBegin);
    calculateBackgaugeDistanceEnd(e, state);
    if (e.stepNr() != state.stepNr) {
        state.previousStepNr = state.stepNr;
        state.previousStepSideStop = state.stepSideStop;
        state.stepNr = e.stepNr();
        state.stepSideStop = e.sideStop();
    }
    state.backgaugePrecut = e.backgaugeDistancePrecutEnd();
    state.backgaugeBegin = e.backgaugeDistanceEnd();
    if (state.backgaugeProfile.isNull())
        state.backgaugeProfile = state.backgaugeBegin;

    const double clearance = leftAlign->upperBeamClearance();
    const double between = leftAlign->upperBeamClearanceBetween();
    if (k > 0)
        calculateUpperBeamClearanceBegin(piece.steps[k - 1], e, between, clearance, s.clearanceHemAdditional,
                                         state.lastClearance);
    e.setUpperBeamClearanceBegin(state.lastClearance);
    e.setUpperBeamClearanceCalculated(clearance);
    state.lastClearance = e.upperBeamClearanceEnd(false);
    e.setBendingBeamDrop(_dropModel.calculateDrop(e.bendingAngleEnd()));

    leftBend->setAccumulatedPointOrder(state.pointOrder);
    rightBend->setAccumulatedPointOrder(state.pointOrder);
    transformBoth(leftBend, rightBend, state.outline0, state.outline1);
    const BendingStep::PrecutEnds bentPrecut0{o.mainBegin, o.mainEnd};
    const BendingStep::PrecutEnds bentPrecut1{o.taperedBegin, o.taperedEnd};
    if (turned)
        e.updateBentProfile(p1, state.outline1, bentPrecut1, p0, state.outline0, bentPrecut0);
    else
        e.updateBentProfile(p0, state.outline0, bentPrecut0, p1, state.outline1, bentPrecut1);

    if (!finite(e.backgaugeDistanceEnd()) || !finite(e.backgaugeDistanceBegin()) || !std::isfinite(e.bendingBeamDrop())
        || !std::isfinite(e.upperBeamClearanceEnd(false)))
        return false;
    ++state.listIndex;
    return true;
}

void StepCalculator::calculateBackgaugeDistanceEnd(BendingStep &e, const RunState &state) const
{
    const Settings &s = _settings;
    const Backgauge offset
        = PrecutOffsets::stepOffset(e, int(s.precutType), s.taperedOrPluggable, state.edges, s.precut,
                                    s.precutFixed, s.precutFixedFromProfile, int(s.precutAlignment));
    const Backgauge g = e.backgaugeDistanceProfileEnd() + offset;
    e.setBackgaugeDistancePrecutEnd(g);
    // The side stop of the step number before: the first entry of that
    // number, made just before this step's number began.
    int previousSideStop = 0;
    if (e.stepNr() >= 2) {
        if (state.stepNr == e.stepNr() - 1)
            previousSideStop = int(state.stepSideStop);
        else if (state.stepNr == e.stepNr() && state.previousStepNr == e.stepNr() - 1)
            previousSideStop = int(state.previousStepSideStop);
    }
    const BackgaugePositions::End end
        = _positions.end(g, s.taperedOrPluggable, s.length, int(e.preferredSideStop()), previousSideStop);
    e.setBackgaugeDistanceEnd(end.position);
    e.setSideStop(SideStop(end.sideStop));
    e.setCanChangeSideStop(end.canChangeSideStop);
}

Coating StepCalculator::nextCoating(Coating coating, Instruction instruction)
{
    return instruction == Instruction::TURN || instruction == Instruction::FLIP ? reverse(coating) : coating;
}

PointIndexDirection StepCalculator::nextDirection(PointIndexDirection direction, Instruction instruction)
{
    return instruction == Instruction::ROTATE || instruction == Instruction::FLIP ? reverse(direction) : direction;
}

void StepCalculator::calculateUpperBeamClearanceBegin(BendingStep &previous, const BendingStep &e, double between,
                                                      double clearance, double clearanceHemAdditional,
                                                      double &lastClearance)
{
    if (!e.mustRotate() && !e.mustTurn() && previous.hem() != Hem::OPENING)
        previous.setUpperBeamClearanceCalculated(between);
    else if (e.hem() == Hem::NONE && clearance > lastClearance)
        previous.setUpperBeamClearanceCalculated(clearance);
    if (e.hem() == Hem::CLOSING && previous.upperBeamClearanceEnd(false) < clearanceHemAdditional)
        previous.setUpperBeamClearanceCalculated(clearanceHemAdditional);
    lastClearance = previous.upperBeamClearanceEnd(false);
}

} // namespace process
