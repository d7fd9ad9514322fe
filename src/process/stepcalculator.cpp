#include "process/stepcalculator.h"

#include "process/processenumhelpers.h"
#include "process/steplistsupport.h"

#include "core/calculator.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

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

// With measured, the run reads both operations' measurements: point set 0's
// are taken before point set 1's operation adopts them, so that they are
// taken once.
void transformBoth(const BendingOperationPtr &operation0, const BendingOperationPtr &operation1,
                   QPolygonF &outline0, QPolygonF &outline1, bool measured)
{
    const bool one = oneOutline(outline0, outline1);
    outline0 = operation0->transform(outline0);
    if (one) {
        if (measured)
            (void)operation0->backgaugeDistance();
        operation1->adoptResult(*operation0);
        outline1 = outline0;
    } else {
        outline1 = operation1->transform(outline1);
    }
}

// The flat outline's segment lengths summed from its first point: entry i
// is the length up to point i.
QVector<double> lengthsFromStart(const QPolygonF &outline)
{
    QVector<double> sums;
    sums.reserve(outline.size());
    double sum = 0.0;
    for (int i = 0; i < outline.size(); ++i) {
        if (i > 0)
            sum += QLineF(outline.at(i - 1), outline.at(i)).length();
        sums.append(sum);
    }
    return sums;
}

// How far one move can put the developed length of an outline's segments
// off the flat one, per segment: every move turns, shifts and rotates
// points that lie within reach of the origin (the largest coordinate of
// the flat outlines plus their length, twice over for a shift), each step of
// which rounds a coordinate by at most a few units in the last place of that
// reach; 64 of them per move and segment is far more than any move makes.
// Infinite when an outline is not finite.
double lengthErrorPerMove(const QPolygonF &outline0, const QPolygonF &outline1, const QVector<double> &lengths0,
                          const QVector<double> &lengths1)
{
    double largest = 0.0;
    for (const QPolygonF *outline : {&outline0, &outline1}) {
        for (const QPointF &p : *outline)
            largest = std::max({largest, std::abs(p.x()), std::abs(p.y())});
    }
    const double length = std::max(lengths0.isEmpty() ? 0.0 : lengths0.last(), lengths1.isEmpty() ? 0.0 : lengths1.last());
    const double reach = 3.0 * largest + 4.0 * length + 1.0;
    if (!std::isfinite(reach))
        return std::numeric_limits<double>::infinity();
    return 64.0 * std::numeric_limits<double>::epsilon() * reach;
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

StepCalculator::PieceGeometry StepCalculator::geometryOf(const PiecesDataCollection::PieceData &piece) const
{
    const Settings &s = _settings;
    PieceGeometry g;
    g.made = true;
    g.taperedOrPluggable = s.taperedOrPluggable;
    // Only a rectangular precut of a tapered or pluggable profile moves the
    // back gauge.
    g.withEdges = s.precutType == PrecutType::RECTANGULAR && s.taperedOrPluggable;
    g.mainRecords = piece.mainPointSet.pointInfos();
    g.taperedRecords = piece.taperedPointSet.pointInfos();
    g.flatMain = piece.flatMainOutline;
    g.flatTapered = piece.flatTaperedOutline;
    g.outline0 = compressedProfile(piece, TaperedPointSet::MAIN, s.taperedOrPluggable);
    g.outline1 = compressedProfile(piece, TaperedPointSet::TAPERED, s.taperedOrPluggable);
    if (sameBits(g.outline0, g.outline1))
        g.outline1 = g.outline0;
    if (g.withEdges)
        g.edges = PrecutOffsets::edgeGeometry(g.outline0, g.outline1);
    g.flatLengths0 = lengthsFromStart(g.outline0);
    g.flatLengths1 = g.outline1.constData() == g.outline0.constData() ? g.flatLengths0 : lengthsFromStart(g.outline1);
    g.lengthErrorPerMove = lengthErrorPerMove(g.outline0, g.outline1, g.flatLengths0, g.flatLengths1);
    return g;
}

namespace {

// The same data, not merely equal data: a vector still shares the data it
// was copied from while neither copy has changed.
template<typename T>
bool sameData(const QVector<T> &a, const QVector<T> &b)
{
    return a.constData() == b.constData() && a.size() == b.size();
}

} // namespace

StepCalculator::RunState StepCalculator::start(const PiecesDataCollection::PieceData &piece, int pieceIndex,
                                               PieceGeometry *kept) const
{
    const Settings &s = _settings;
    PieceGeometry made;
    const bool fits = kept && kept->made && kept->taperedOrPluggable == s.taperedOrPluggable
        && kept->withEdges == (s.precutType == PrecutType::RECTANGULAR && s.taperedOrPluggable)
        && sameData(kept->mainRecords, piece.mainPointSet.pointInfos())
        && sameData(kept->taperedRecords, piece.taperedPointSet.pointInfos())
        && sameData(kept->flatMain, piece.flatMainOutline) && sameData(kept->flatTapered, piece.flatTaperedOutline);
    if (!fits) {
        made = geometryOf(piece);
        if (kept)
            *kept = made;
    }
    const PieceGeometry &g = fits ? *kept : made;

    RunState state;
    state.piece = pieceIndex;
    state.outline0 = g.outline0;
    state.outline1 = g.outline1;
    state.offsets = PrecutOffsets::calculate(int(s.precutType), s.taperedOrPluggable, s.storedPrecut,
                                             s.precutFixedFromProfile, s.fixedLength, int(s.precutAlignment),
                                             state.outline0, state.outline1);
    state.edges = g.edges;
    state.coating = s.profileCoating;
    state.flatLengths0 = g.flatLengths0;
    state.flatLengths1 = g.flatLengths1;
    state.lengthErrorPerMove = g.lengthErrorPerMove;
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

    transformBoth(leftAlign, rightAlign, state.outline0, state.outline1, e.isSequenced());
    ++state.moves;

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
    calculateBackgaugeDistanceEnd(e, piece, state);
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
    transformBoth(leftBend, rightBend, state.outline0, state.outline1, false);
    ++state.moves;
    if (leftBend->isClosingHemBend() || rightBend->isClosingHemBend())
        state.shapeKept = false;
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

void StepCalculator::calculateBackgaugeDistanceEnd(BendingStep &e, const PiecesDataCollection::PieceData &piece,
                                                   const RunState &state) const
{
    const Settings &s = _settings;
    const bool applies = PrecutOffsets::offsetApplies(int(s.precutType), s.taperedOrPluggable, state.edges);
    const Backgauge offset = applies && touchesEdge(e, piece, state)
        ? PrecutOffsets::edgeOffset(e, state.edges, s.precut, s.precutFixed, s.precutFixedFromProfile,
                                    int(s.precutAlignment))
        : Backgauge();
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

bool StepCalculator::touchesEdge(const BendingStep &e, const PiecesDataCollection::PieceData &piece,
                                 const RunState &state)
{
    const BendingOperationPtr operation = e.alignOperation(TaperedPointSet::MAIN);
    if (!state.shapeKept || !operation)
        return PrecutOffsets::touchesEdge(e);
    // The aligned second lists hold point set 0 when the sheet lies turned,
    // else point set 1; an empty one repeats the first (as BendingStep
    // fills them).
    struct Set
    {
        const profile::ProfilePolygon &polygon;
        const QPolygonF &outline;
        const QVector<double> &lengths;
    };
    const Set main{piece.mainPointSet, state.outline0, state.flatLengths0};
    const Set tapered{piece.taperedPointSet, state.outline1, state.flatLengths1};
    const bool turned = e.rightPointSet() != TaperedPointSet::MAIN;
    const Set &first = turned ? tapered : main;
    const Set &second = turned ? main : tapered;
    const Set &set = !second.polygon.isEmpty() && !second.outline.isEmpty() ? second : first;
    const int n = set.outline.size();
    if (n != set.polygon.size() || n != set.lengths.size())
        return PrecutOffsets::touchesEdge(e);

    // Every move so far kept the segments' lengths, up to rounding: the
    // tail from the origin point has the length of the same points of the
    // flat outline, which run from its start while the outline is reversed.
    const int origin = std::max(e.originIdx(operation), 0);
    double estimate = 0.0;
    if (origin < n - 1)
        estimate = operation->accumulatedPointOrder() < 0 ? set.lengths.at(n - 1 - origin)
                                                           : set.lengths.at(n - 1) - set.lengths.at(origin);
    // Each move is up to four turns, shifts or rotations.
    const double bound = state.lengthErrorPerMove * (n + 1) * (4.0 * state.moves + 2.0);
    const int decided = fuzzyEqualWithin(estimate, bound, e.backgaugeDistanceProfileEnd().left());
    if (decided >= 0)
        return decided == 1;
    return PrecutOffsets::touchesEdge(e);
}

int StepCalculator::fuzzyEqualWithin(double estimate, double bound, double reference)
{
    // As utils::Calculator::fuzzyCompare, with the bound and far more than
    // the rounding of these few sums as slack on each side.
    constexpr double epsilon = utils::Calculator::fuzzyEpsilon;
    const double slack = bound + 1e-12 * (1.0 + std::abs(estimate) + std::abs(reference));
    const double difference = std::abs(estimate - reference);
    const double largest = std::max(std::abs(estimate), std::abs(reference));
    if (difference + slack <= epsilon || difference + slack <= epsilon * (largest - slack))
        return 1;
    if (difference - slack > epsilon && difference - slack > epsilon * (largest + slack))
        return 0;
    return -1;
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
