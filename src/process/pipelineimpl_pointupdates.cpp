#include "process/pipelineimpl.h"

#include "process/profilepiece.h"
#include "profile/profilegeometry.h"

#include <algorithm>

namespace {

// Whether a step entry still belongs to the point it names: a hem entry needs
// a hem point, a plain (or arc) entry a point that is none, and both an inner
// point of the new point set.
bool fitsPoint(const BendingStep &entry, const profile::ProfilePolygon &pointSet)
{
    const int q = entry.pointIndex();
    if (q < 0)
        return true;
    if (q < 1 || q > pointSet.size() - 2)
        return false;
    const profile::PointInfo point = pointSet.at(q);
    const bool hemPoint = point.openingHem || point.closingHem;
    return entry.isHem() == hemPoint;
}

} // namespace

bool Pipeline::Impl::samePoints(const profile::ProfilePolygon &a, const profile::ProfilePolygon &b)
{
    return isValidPolygonPair(a, b) && a.asPolygon() == b.asPolygon();
}

bool Pipeline::Impl::updateProfilePoints(int piece, const profile::ProfilePolygon &mainPointSet,
                                         const profile::ProfilePolygon &taperedPointSet, double pieceLength)
{
    const bool changed = updateProfilePointsAux(piece, mainPointSet, taperedPointSet, pieceLength);
    (void)setDefaultValues();
    (void)runPipeline();
    return changed;
}

bool Pipeline::Impl::updateProfilePoints(const QVector<ProfilePiece> &newPieces)
{
    // All pieces or none: one piece that is not ours refuses the whole list.
    const bool allValid = std::all_of(newPieces.cbegin(), newPieces.cend(), [this](const ProfilePiece &p) {
        return _piecesData.validPieceIndex(p.index());
    });
    bool changed = false;
    if (allValid) {
        for (const ProfilePiece &p : newPieces)
            changed |= updateProfilePointsAux(p.index(), p.mainPointSet(), p.taperedPointSet(), p.length());
    }
    (void)setDefaultValues();
    (void)runPipeline();
    return changed;
}

bool Pipeline::Impl::updateProfilePointsAux(int piece, const profile::ProfilePolygon &mainPointSet,
                                            const profile::ProfilePolygon &taperedPointSet, double pieceLength)
{
    if (!_piecesData.validPieceIndex(piece))
        return false;
    if (qFuzzyIsNull(pieceLength))
        pieceLength = _header.length;

    PiecesDataCollection::PieceData &data = _piecesData[piece];
    bool changed = (!data.mainPointSet.isEmpty() && !samePoints(data.mainPointSet, mainPointSet))
        || !qFuzzyCompare(data.length, pieceLength);
    data.length = pieceLength;
    const profile::ProfilePolygon old = data.mainPointSet;

    if (mainPointSet.isEmpty()) {
        data.mainPointSet = mainPointSet;
        data.steps.clear();
        data.taperedPointSet = profile::ProfilePolygon();
        data.flatMainOutline.clear();
        data.flatTaperedOutline.clear();
        data.length = 0.0;
        resetPipeline();
        return changed;
    }

    // Every old inner point needs its entry before the entries are matched
    // to the new points.
    if (data.steps.size() < std::max(1, old.size() - 2)) {
        data.steps.resize(std::max(0, old.size() - 2));
        (void)setDefaultValues();
    }

    // From the last arc backwards, so that resizing one arc does not move the
    // start of an arc still to be resized.
    const QVector<int> oldArcs = old.arcStartPointIndexes();
    const QVector<int> newArcs = mainPointSet.arcStartPointIndexes();
    for (int k = std::min(oldArcs.size(), newArcs.size()) - 1; k >= 0; --k) {
        const int segments = mainPointSet.at(newArcs.at(k)).arcSegmentCount;
        if (old.at(oldArcs.at(k)).arcSegmentCount != segments)
            (void)changeArc(piece, oldArcs.at(k), segments);
    }

    // A point that changed kind starts over with a step of the new kind.
    for (BendingStep &entry : data.steps) {
        if (!fitsPoint(entry, mainPointSet))
            entry = BendingStep();
    }

    data.mainPointSet = mainPointSet;
    // Entries waiting for a point go last, so that shrinking the list drops
    // them before any entry that still has its point.
    std::stable_partition(data.steps.begin(), data.steps.end(),
                          [](const BendingStep &entry) { return entry.pointIndex() >= 0; });
    data.steps.resize(std::max(0, mainPointSet.size() - 2));
    (void)setDefaultValues();

    if (tapered() || pluggable()) {
        if (!taperedPointSet.isEmpty()) {
            changed = changed
                || (!data.taperedPointSet.isEmpty() && !samePoints(data.taperedPointSet, taperedPointSet));
            data.taperedPointSet = taperedPointSet;
        }
        if (!isValidPolygonPair(data.mainPointSet, data.taperedPointSet)) {
            data.taperedPointSet = data.mainPointSet;
            changed = true;
        }
    } else {
        data.taperedPointSet = data.mainPointSet;
    }

    if (!pluggable()) {
        const QPointF origin = data.mainPointSet.point(0);
        data.mainPointSet.translate(-origin.x(), -origin.y());
        data.taperedPointSet.translate(-origin.x(), -origin.y());
    }

    data.flatMainOutline = data.mainPointSet.asPolygon();
    data.flatTaperedOutline = data.taperedPointSet.asPolygon();
    profile::flatten(data.flatMainOutline, data.flatTaperedOutline);
    return changed;
}

bool Pipeline::Impl::changeArc(int piece, int arcStart, int segmentCount)
{
    if (!_piecesData.validPieceIndex(piece))
        return false;
    PiecesDataCollection::PieceData &data = _piecesData[piece];
    const profile::ProfilePolygon &pointSet = data.mainPointSet;
    if (arcStart <= 0 || arcStart >= pointSet.size() || !pointSet.isArc(arcStart))
        return false;
    const int oldCount = pointSet.at(arcStart).arcSegmentCount;
    if (segmentCount == oldCount || segmentCount < 0)
        return false;
    QVector<BendingStep> &list = data.steps;

    if (segmentCount < oldCount) {
        // The instruction belongs to the start of the sequence, whichever
        // small bend carried it.
        const Instruction first = list.isEmpty() ? Instruction::NO_ACTION : list.first().instruction();
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const BendingStep &entry) {
                                      return entry.pointIndex() > arcStart + segmentCount
                                          && entry.pointIndex() <= arcStart + oldCount;
                                  }),
                   list.end());
        if (!list.isEmpty())
            (void)list.first().setInstruction(first);
        offsetStepPointIndices(arcStart + oldCount + 1, segmentCount - oldCount, piece);
    } else {
        // The entry of the arc's last point lies below the points that move.
        const StepReference lastPoint = stepForPointIndex(arcStart + oldCount, piece);
        if (lastPoint.index < 0)
            return false;
        BendingStep copy = *lastPoint.step;
        offsetStepPointIndices(arcStart + oldCount + 1, segmentCount - oldCount, piece);
        // Turning or rotating happens once, before the first small bend.
        if (copy.stampIndex() == copy.stampRepetitions()) {
            (void)copy.setMustRotate(false);
            (void)copy.setMustTurn(false);
        }
        (void)copy.setPointIndex(-1);
        for (int k = 1; k <= segmentCount - oldCount; ++k)
            list.insert(lastPoint.index + k, copy);
    }
    correctArcStepValues(arcStart, segmentCount + 1, piece);
    return true;
}

void Pipeline::Impl::offsetStepPointIndices(int firstPointIndex, int delta, int piece)
{
    if (!_piecesData.validPieceIndex(piece))
        return;
    for (BendingStep &entry : _piecesData[piece].steps) {
        if (entry.pointIndex() >= firstPointIndex)
            (void)entry.setPointIndex(entry.pointIndex() + delta);
        if (entry.hemPointIndex() >= firstPointIndex)
            entry.setHemPointIndex(entry.hemPointIndex() + delta);
    }
}

void Pipeline::Impl::correctArcStepValues(int arcStart, int repetitions, int piece)
{
    if (!_piecesData.validPieceIndex(piece))
        return;
    const StepReference found = stepForPointIndex(arcStart, piece);
    if (found.index < 0)
        return;
    QVector<BendingStep> &list = _piecesData[piece].steps;
    const bool fromEnd = found.step->pointIndexDirection() == PointIndexDirection::BACKWARD;
    const int first = fromEnd ? found.index - repetitions + 1 : found.index;
    int pointIndex = fromEnd ? arcStart + repetitions - 1 : arcStart;
    const int step = fromEnd ? -1 : 1;
    // A run that does not fit the list is not this arc's.
    if (first < 0 || first + repetitions > list.size())
        return;
    for (int k = 0; k < repetitions; ++k) {
        BendingStep &entry = list[first + k];
        (void)entry.setPointIndex(pointIndex + k * step);
        (void)entry.setStampRepetitions(repetitions, true);
        (void)entry.setStampIndex(repetitions - k);
    }
}

Pipeline::Impl::StepReference Pipeline::Impl::stepForPointIndex(int pointIndex, int piece) const
{
    if (!_piecesData.validPieceIndex(piece))
        return StepReference{-1, -1, &PiecesDataCollection::emptyStep()};
    const QVector<BendingStep> &list = _piecesData[piece].steps;
    for (int k = 0; k < list.size(); ++k) {
        if (list.at(k).pointIndex() == pointIndex || list.at(k).hemPointIndex() == pointIndex)
            return StepReference{piece, k, &list.at(k)};
    }
    return StepReference{-1, -1, &PiecesDataCollection::emptyStep()};
}
