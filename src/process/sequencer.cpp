/*
 * Builds and edits the order in which the bends of a profile are made, in the step list of every
 * piece. Sequencing a point moves its entry to the first unsequenced place, numbers it and derives
 * from the steps before it whether the sheet must be turned or rotated. Piece 0 is handled first
 * and the other pieces follow its orientation, so a list index is used across all pieces alike.
 * Edits that can be refused check the pieces before changing them or restore a copy. The small
 * bends of an arc share one step number and stand together, and a hem has an opening and a closing
 * entry.
 */
#include "process/sequencer.h"

#include "core/logfilelogger.h"
#include "process/steplistsupport.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace process {

namespace {

bool isBackward(PointIndexDirection direction)
{
    return direction == PointIndexDirection::BACKWARD;
}

// Moves the entry at from to the smaller list index to; the entries between
// move back by one.
void moveEntry(QVector<BendingStep> &list, int from, int to)
{
    // Rotating the range from to up to from keeps the order of the entries passed over: in a, b,
    // c, d a move from 3 to 1 gives a, d, b, c.
    if (from > to)
        std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
}

void reverseRun(QVector<BendingStep> &list, int first, int last)
{
    // Both ends belong to the run, hence the + 1 for the exclusive end iterator.
    std::reverse(list.begin() + first, list.begin() + last + 1);
}

} // namespace

Sequencer::Sequencer(PiecesDataCollection &data, int pieces)
    : _data(data)
    , _pieces(pieces)
{
}

// Gives the list index of the point's first unsequenced entry and the index of the first
// unsequenced entry of all, where it has to go. With two sequenced entries in front and
// unsequenced ones for points 2 and 4 behind, point 4 gives (3, 2). The first and last point of
// the profile are refused, as is an unknown piece, with (-1, -1). A point without an unsequenced
// entry gives a source of -1, though the destination may be set, so callers test both.
QPair<int, int> Sequencer::srcAndDestIndices(int piece, int pointIndex) const
{
    if (!_data.validPieceIndex(piece))
        return qMakePair(-1, -1);
    const PiecesDataCollection::PieceData &data = qAsConst(_data)[piece];
    if (pointIndex < 1 || pointIndex > data.mainPointSet.size() - 2)
        return qMakePair(-1, -1);
    int source = -1;
    int destination = -1;
    for (int k = 0; k < data.steps.size() && source < 0; ++k) {
        const BendingStep &entry = data.steps.at(k);
        if (entry.isSequenced())
            continue;
        // Set before the source is looked at, so the destination is never behind the source and
        // moveEntry only ever moves towards the front.
        if (destination < 0)
            destination = k;
        if (entry.pointIndex() == pointIndex)
            source = k;
    }
    return qMakePair(source, destination);
}

// Puts one point next in the order of all pieces. A hem takes two calls: the first takes its first
// unsequenced entry, and as isSequenced stays false until both entries are in, the second call
// takes the other. Piece 0 is read without a check, so there must be at least one piece.
bool Sequencer::sequencePoint(int pointIndex)
{
    const int size = qAsConst(_data)[0].mainPointSet.size();
    if (pointIndex <= 0 || pointIndex >= size - 1 || isSequenced(pointIndex, false))
        return false;
    // Checked first rather than undone from a copy: a copy of the lists
    // costs as much as the rest of the tap again, on every point.
    for (int i = 0; i < _pieces; ++i) {
        if (!canSequencePointInPiece(i, pointIndex))
            return false;
    }
    for (int i = 0; i < _pieces; ++i) {
        if (!sequencePointInPiece(i, pointIndex)) {
            // Not reached after the check; should it ever be, the half
            // made edit is logged.
            logging::LogfileLogger::log(QStringLiteral("Sequencing point %1 failed in piece %2 after its check")
                                            .arg(pointIndex)
                                            .arg(i),
                                        logging::LogLevel::ERROR, true);
            return false;
        }
    }
    // Runs once all pieces are numbered, as moving entries may have put a closing step before its
    // opening one.
    keepOpenCloseHemOrder();
    return true;
}

bool Sequencer::canSequencePointInPiece(int piece, int pointIndex) const
{
    if (!_data.validPieceIndex(piece))
        return false;
    const QPair<int, int> indices = srcAndDestIndices(piece, pointIndex);
    if (indices.first < 0 || indices.second < 0)
        return false;
    const profile::ProfilePolygon &polygon = qAsConst(_data)[piece].mainPointSet;
    if (!polygon.isArc(pointIndex))
        return true;
    // The arc's points, each with an unsequenced entry of its own: sequencing
    // the ones before marks only those.
    const int arcStart = polygon.arcStartPointIndex(pointIndex);
    const int segments = polygon.at(pointIndex).arcSegmentCount;
    // The end is included, because an arc of 4 segments has 5 points: a start at 3 covers points 3
    // to 7.
    for (int j = arcStart; j <= arcStart + segments; ++j) {
        const QPair<int, int> next = srcAndDestIndices(piece, j);
        if (next.first < 0 || next.second < 0)
            return false;
    }
    return true;
}

// Numbers and moves the entry, derives its flags, fits it to piece 0 and then draws the rest of an
// arc in behind it. It can return false with the list half edited, so canSequencePointInPiece has
// to approve the point beforehand.
bool Sequencer::sequencePointInPiece(int piece, int pointIndex)
{
    if (!_data.validPieceIndex(piece))
        return false;
    QPair<int, int> indices = srcAndDestIndices(piece, pointIndex);
    if (indices.first < 0 || indices.second < 0)
        return false;
    PiecesDataCollection::PieceData &data = _data[piece];
    // The new number is one more than that of the entry just before the destination. With nothing
    // sequenced yet the destination is 0 and the entry there is read itself, its number raised to
    // at least 0 before the 1 is added.
    QVector<BendingStep> &list = data.steps;
    // An unsequenced entry may carry -1 as read from a stored profile.
    const int stepNr = std::max(0, list.at(std::max(0, indices.second - 1)).stepNr()) + 1;

    // An arc is sequenced as a whole, from its first point.
    const profile::ProfilePolygon &polygon = data.mainPointSet;
    const bool arc = polygon.isArc(pointIndex);
    const int arcStart = arc ? polygon.arcStartPointIndex(pointIndex) : pointIndex;
    if (arc) {
        // Any point of the arc may have been asked for, so the source is looked up again from the
        // arc's first point.
        indices = srcAndDestIndices(piece, arcStart);
        if (indices.first < 0 || indices.second < 0)
            return false;
    }
    const int destination = indices.second;
    list[indices.first].setStepNr(stepNr);
    moveEntry(list, indices.first, destination);

    BendingStep &entry = list[destination];
    // Both updates look up earlier steps by number, so the step number must be set by now. The
    // turn update accepts an arc entry only while its stamp index equals the repetitions, so it
    // also has to run before the index is mirrored further down.
    updateInstructionTurn(piece, entry);
    updateInstructionRotate(piece, entry);

    // Piece 0 decides the orientation of every piece.
    const QVector<BendingStep> &firstList = qAsConst(_data)[0].steps;
    // The pieces are worked in rising order, so piece 0 already has its new step at this same list
    // index.
    if (piece > 0 && destination < firstList.size()) {
        const BendingStep first = firstList.at(destination);
        if (first.instruction() != entry.instruction()) {
            entry.setPointIndexDirection(first.pointIndexDirection());
            entry.setMustTurn(first.mustTurn());
            entry.setMustRotate(first.mustRotate());
            // The hem's two entries follow to the points piece 0's hem now
            // carries: one point back when worked backwards, else forward.
            const int shift = first.pointIndex() - entry.pointIndex();
            // The shift itself is cast to the direction, so only -1 and 1 may pass: piece 0 at
            // point 3 against point 4 here gives -1.
            if (entry.hem() == Hem::OPENING && std::abs(shift) == 1)
                steplist::swapHemPointIndices(list, entry.pointIndex(), PointIndexDirection(shift));
        }
    }

    if (!arc)
        return true;
    // Read only after the fitting to piece 0, since all the small bends take over this direction.
    const PointIndexDirection direction = entry.pointIndexDirection();
    const int repetitions = entry.stampRepetitions();
    const bool backward = isBackward(direction);
    if (backward)
        entry.setStampIndex(repetitions - entry.stampIndex() + 1);
    const int segments = polygon.at(pointIndex).arcSegmentCount;
    // Each round takes the next free place, so the small bends line up right behind the first one
    // in point order. They share its step number, and their flags are cleared because the sheet is
    // turned or rotated once, before the arc.
    for (int j = arcStart + 1; j <= arcStart + segments; ++j) {
        const QPair<int, int> next = srcAndDestIndices(piece, j);
        if (next.first < 0 || next.second < 0)
            return false;
        BendingStep &bend = list[next.first];
        bend.setStepNr(stepNr);
        bend.setMustTurn(false);
        bend.setMustRotate(false);
        bend.setPointIndexDirection(direction);
        if (backward)
            bend.setStampIndex(repetitions - bend.stampIndex() + 1);
        moveEntry(list, next.first, next.second);
    }
    if (backward) {
        // Listed from the arc's end point, the turn and rotate flags again on
        // the first small bend made.
        const int last = destination + segments;
        // The flags go to the last entry before the run is reversed, which brings that entry to
        // the front. With destination 2 and 4 segments, entry 6 receives them and ends at index 2.
        list[last].setMustRotate(list.at(destination).mustRotate());
        list[last].setMustTurn(list.at(destination).mustTurn());
        list[destination].setMustRotate(false);
        list[destination].setMustTurn(false);
        reverseRun(list, destination, last);
    }
    return true;
}

// Collects the list indices of the hem entries by point index and swaps a pair whose closing entry
// comes first. An opening at 4 with its closing at 2 is swapped; an opening at 2 with its closing
// at 4 is dropped from the map as soon as both are seen. A hem with only one entry found is left
// as it is.
void Sequencer::keepOpenCloseHemOrder()
{
    for (int i = 0; i < _pieces && _data.validPieceIndex(i); ++i) {
        const QVector<BendingStep> &list = qAsConst(_data)[i].steps;
        // Point index -> (opening list index, closing list index).
        QMap<int, QPair<int, int>> open;
        for (int k = 0; k < list.size(); ++k) {
            const BendingStep &entry = list.at(k);
            if (!entry.isHem())
                continue;
            QPair<int, int> pair = open.value(entry.pointIndex(), qMakePair(-1, -1));
            if (entry.hem() == Hem::OPENING)
                pair.first = k;
            else
                pair.second = k;
            if (pair.first >= 0 && pair.second >= 0 && pair.first < pair.second)
                open.remove(entry.pointIndex());
            else
                open.insert(entry.pointIndex(), pair);
        }
        for (const QPair<int, int> &pair : qAsConst(open)) {
            if (pair.first >= 0 && pair.second >= 0 && pair.second < pair.first)
                std::swap(_data[i].steps[pair.first], _data[i].steps[pair.second]);
        }
    }
}

// Looks at piece 0 alone, as sequencePoint adds a step to all pieces or refuses it.
bool Sequencer::isSequenced() const
{
    const QVector<BendingStep> &list = qAsConst(_data)[0].steps;
    return std::any_of(list.cbegin(), list.cend(), [](const BendingStep &entry) { return entry.isSequenced(); });
}

// With any set, one sequenced entry that names the point, as its own or as its hem point, is
// enough. Without it, some entry must carry the point as its own and no entry naming it may be
// unsequenced, so a point known only as a hem point gives false.
bool Sequencer::isSequenced(int pointIndex, bool any) const
{
    if (_data.isEmpty())
        return false;
    const PiecesDataCollection::PieceData &data = qAsConst(_data)[0];
    if (data.steps.isEmpty() || pointIndex < 1 || pointIndex > data.mainPointSet.size() - 2)
        return false;
    bool carried = false;
    bool unsequenced = false;
    for (const BendingStep &entry : data.steps) {
        if (entry.pointIndex() != pointIndex && entry.hemPointIndex() != pointIndex)
            continue;
        if (any && entry.isSequenced())
            return true;
        carried = carried || entry.pointIndex() == pointIndex;
        unsequenced = unsequenced || !entry.isSequenced();
    }
    // A hem point counts only when both its steps are in the order.
    return carried && !unsequenced;
}

// Takes a step out of the order together with what belongs to it: an opening hem step takes its
// closing step along, an arc loses all its small bends. A closing hem step goes alone and leaves
// the opening in the order. The entries keep their places in the list.
void Sequencer::unsequenceStep(int piece, int index)
{
    if (!_data.validPieceIndex(piece) || index < 0 || index >= qAsConst(_data)[piece].steps.size())
        return;
    QVector<BendingStep> &list = _data[piece].steps;
    // A copy, because the loop at the end still compares with the old step number after the
    // entries in the list have been unsequenced.
    const BendingStep entry = list.at(index);
    if (entry.hem() == Hem::OPENING) {
        // Both steps of the hem go, and the hem's points return to their
        // unsequenced places.
        const QPair<int, int> hem = _data.openAndCloseIndices(piece, entry.pointIndex());
        if (hem.first >= 0 && hem.second >= 0) {
            list[hem.first].unsequence(true);
            list[hem.second].unsequence(true);
        }
        return;
    }
    if (!entry.isArc()) {
        list[index].unsequence(false);
        return;
    }
    const int first = _data.step(piece, entry.stepNr(), 0).index;
    // Walks the run that shares the step number; a start index of -1, when the step is not found,
    // ends the loop at once.
    for (int k = first; k >= 0 && k < list.size() && list.at(k).stepNr() == entry.stepNr(); ++k)
        list[k].unsequence(false);
}

bool Sequencer::unsequenceLastStep()
{
    // All pieces must have a step to give up before one is touched, otherwise their orders would
    // differ in length.
    for (int i = 0; i < _pieces; ++i) {
        if (_data.lastSequencedStep(i).index < 0)
            return false;
    }
    for (int i = 0; i < _pieces; ++i)
        unsequenceStep(i, _data.lastSequencedStep(i).index);
    return true;
}

bool Sequencer::unsequenceAll()
{
    bool any = false;
    for (int i = 0; i < _pieces && _data.validPieceIndex(i); ++i) {
        for (int k = 0; k < qAsConst(_data)[i].steps.size(); ++k) {
            // Tested anew for each entry, since one call may clear several: after the first of
            // five small bends the other four are skipped.
            if (qAsConst(_data)[i].steps.at(k).isSequenced()) {
                unsequenceStep(i, k);
                any = true;
            }
        }
    }
    return any;
}

// Turns the step at a list index over, in one piece or, with piece -1, in all of them. An arc is
// turned as a whole whichever of its small bends the index names, and an unsequenced arc is
// refused.
bool Sequencer::changePlane(int index, int piece)
{
    if ((piece != -1 && !_data.validPieceIndex(piece)) || index < 0 || index >= _data.stepCount(piece))
        return false;
    const int first = piece == -1 ? 0 : piece;
    const int last = piece == -1 ? _pieces - 1 : piece;

    // Every piece is checked before any changes: the small bends of an arc
    // must stand as one run of its step number.
    for (int i = first; i <= last; ++i) {
        if (!_data.validPieceIndex(i) || index >= qAsConst(_data)[i].steps.size())
            return false;
        const QVector<BendingStep> &list = qAsConst(_data)[i].steps;
        const BendingStep &entry = list.at(index);
        if (!entry.isArc())
            continue;
        const int start = entry.isSequenced() ? _data.proposedStepIndex(i, entry.stepNr()) : -1;
        // A run starting at 3 with 5 repetitions ends at 7, and the index has to lie within it.
        const int end = start + entry.stampRepetitions() - 1;
        if (start < 0 || end >= list.size() || index < start || index > end)
            return false;
        for (int k = start; k <= end; ++k) {
            if (list.at(k).stepNr() != entry.stepNr())
                return false;
        }
    }

    for (int i = first; i <= last; ++i) {
        QVector<BendingStep> &list = _data[i].steps;
        BendingStep &entry = list[index];
        int next = index + 1;
        if (entry.isArc()) {
            const int start = _data.proposedStepIndex(i, entry.stepNr());
            const int repetitions = entry.stampRepetitions();
            const int end = start + repetitions - 1;
            // Both flags are saved first, because the loop clears them on every small bend,
            // including the one that holds them.
            const bool turn = list.at(start).mustTurn();
            const bool rotate = list.at(start).mustRotate();
            for (int k = start; k <= end; ++k) {
                BendingStep &bend = list[k];
                bend.togglePointIndexDirection();
                // Stamp indices 5, 4, 3, 2, 1 become 1, 2, 3, 4, 5, and reversing the run below
                // lists them falling again, now from the arc's other end.
                bend.setStampIndex(repetitions - bend.stampIndex() + 1);
                bend.setMustRotate(false);
                bend.setMustTurn(false);
            }
            reverseRun(list, start, end);
            list[start].setMustTurn(turn);
            list[start].setMustRotate(!rotate);
            next = end + 1;
        } else if (entry.hem() == Hem::OPENING) {
            entry.changePlane();
            const int pointIndex = entry.pointIndex();
            // The swap is given the direction as it stands after changePlane, so the two calls
            // must stay in this order.
            steplist::swapHemPointIndices(list, pointIndex, entry.pointIndexDirection());
        } else {
            entry.changePlane();
        }
        // After the turned step the sheet has to be rotated back.
        if (next < list.size())
            list[next].toggleMustRotate();
    }
    return true;
}

// Reverses one step in all pieces, after checking that each has an entry at the index.
bool Sequencer::changeDirection(int index)
{
    if (index < 0 || index >= qAsConst(_data)[0].steps.size())
        return false;
    for (int i = 0; i < _pieces; ++i) {
        if (!_data.validPieceIndex(i) || index >= qAsConst(_data)[i].steps.size())
            return false;
    }
    for (int i = 0; i < _pieces; ++i) {
        QVector<BendingStep> &list = _data[i].steps;
        list[index].changeDirection();
        // The rotate flag says whether a step's direction differs from the one before it. With
        // this step reversed, that answer flips for its successor.
        if (index + 1 < list.size())
            list[index + 1].toggleMustRotate();
    }
    return true;
}

// Renumbers the profile from its other end while the bends made stay the same. Point sets, flat
// outlines and step lists are mirrored together, so that a point index still means the same bend
// in each of them. A failure midway is logged and the data put back as it was.
bool Sequencer::switchStartAndEnd(int pointCount, const QString &profileName, const QString &profileId)
{
    // Point indices are mirrored on the drawn profile's count: any other
    // count would carry them outside the point sets.
    for (int i = 0; i < _pieces; ++i) {
        if (!_data.validPieceIndex(i) || qAsConst(_data)[i].mainPointSet.size() < 2
            || qAsConst(_data)[i].mainPointSet.size() != pointCount)
            return false;
    }

    PiecesDataCollection before = _data;
    // Its result has to be returned at once: references taken into the data before the swap must
    // not be used afterwards.
    const auto fail = [&](const QString &message) {
        logging::LogfileLogger::log(message, logging::LogLevel::ERROR, true);
        _data.swap(before);
        return false;
    };
    const auto mirrored = [pointCount](int index) { return pointCount - 1 - index; };

    for (int i = 0; i < _pieces; ++i) {
        PiecesDataCollection::PieceData &data = _data[i];
        data.mainPointSet.switchStartAndEnd();
        data.taperedPointSet.switchStartAndEnd();
        std::reverse(data.flatMainOutline.begin(), data.flatMainOutline.end());
        std::reverse(data.flatTaperedOutline.begin(), data.flatTaperedOutline.end());

        QVector<BendingStep> &list = data.steps;
        for (int k = 0; k < list.size(); ++k) {
            BendingStep &entry = list[k];
            // A negative index means no point and stays: with 8 points index 2 becomes 5, but -1
            // would become 8, outside the point set.
            if (entry.pointIndex() >= 0)
                entry.setPointIndex(mirrored(entry.pointIndex()));
            if (entry.hemPointIndex() >= 0)
                entry.setHemPointIndex(mirrored(entry.hemPointIndex()));

            if (entry.isSequenced()) {
                entry.togglePointIndexDirection();
                // Later steps keep their rotate flag, because they and the steps before them
                // change direction together. Step 1 has no predecessor and is measured against
                // forward, so its flag flips with its direction.
                if (entry.stepNr() == 1)
                    entry.toggleMustRotate();
            } else if (entry.hem() == Hem::CLOSING) {
                // The hem's points changed roles: both entries move to the
                // new closing point, remembering the new opening point.
                const QPair<int, int> hem = _data.openAndCloseIndices(i, entry.pointIndex());
                if (hem.first < 0 || hem.second < 0)
                    return fail(QStringLiteral("Switching start and end points failed: invalid hem points in "
                                               "steps of profile %1 (%2)")
                                    .arg(profileName, profileId));
                const QString missing
                    = QStringLiteral("Switching start and end points of profile %1 (%2) failed: piece %3 does not "
                                     "contain step for index %4");
                if (hem.first >= list.size())
                    return fail(missing.arg(profileName, profileId, QString::number(i), QString::number(hem.first)));
                // Once the opening step is in the order, the hem keeps its roles and only the
                // mirrored indices apply.
                if (!list.at(hem.first).isSequenced()) {
                    if (hem.second >= list.size())
                        return fail(
                            missing.arg(profileName, profileId, QString::number(i), QString::number(hem.second)));
                    BendingStep &closing = list[hem.second];
                    // Both values are read before either entry is written. A closing entry at
                    // point 5 with hem point 4 leaves both entries at point 4 and the closing one
                    // remembering 5.
                    const int point = closing.pointIndex();
                    const int hemPoint = closing.hemPointIndex();
                    list[hem.first].setPointIndex(hemPoint);
                    closing.setPointIndex(hemPoint);
                    closing.setHemPointIndex(point);
                }
            } else if (entry.isArc()) {
                const int repetitions = entry.stampRepetitions();
                entry.setStampIndex(repetitions - entry.stampIndex() + 1);
                // Of three small bends with stamp indices 3, 2, 1, the last reaches 3 after
                // mirroring and so marks the end of the run, which is then reversed. Only entries
                // already visited move, so the loop handles none twice.
                if (entry.stampIndex() == repetitions && k - repetitions + 1 >= 0)
                    reverseRun(list, k - repetitions + 1, k);
            }
        }
    }
    return true;
}

// Compares the bend's sign with that of the last entry of the step before: different signs mean
// the sheet must be turned over. Step 1, and a step whose predecessor is missing or invalid, keep
// the flag they have.
void Sequencer::updateInstructionTurn(int piece, BendingStep &e) const
{
    if (!e.isValid() || !_data.validPieceIndex(piece) || e.stepNr() < 2
        || (e.isArc() && e.stampIndex() != e.stampRepetitions()))
        return;
    const PiecesDataCollection::StepReference previous = _data.lastStep(piece, e.stepNr() - 1);
    if (previous.step && previous.step->isValid())
        e.setMustTurn(e.signum() != previous.step->signum());
}

// Sets the direction from the free flanges on both sides and asks for a rotation where it differs
// from the step before. The first step is measured against forward.
void Sequencer::updateInstructionRotate(int piece, BendingStep &e)
{
    if (!e.isValid() || !_data.validPieceIndex(piece))
        return;
    const int n = e.stepNr();
    PointIndexDirection d = calculatePointIndexDirection(piece, e.pointIndex());
    // For a number above 1 an earlier step must be found, as it is read below without a null test.
    // sequencePointInPiece provides for this by counting on from the entry listed before.
    const PiecesDataCollection::StepReference previous = _data.maxPreviousStep(piece, n);
    // Flanges of equal length leave the choice open, and keeping the previous direction avoids a
    // needless rotation.
    if (d == PointIndexDirection::UNDEFINED)
        d = n == 1 ? PointIndexDirection::FORWARD : previous.step->pointIndexDirection();
    if (e.hem() == Hem::OPENING && d == PointIndexDirection::BACKWARD)
        steplist::swapHemPointIndices(_data[piece].steps, e.pointIndex(), d);
    e.setPointIndexDirection(d);
    e.setMustRotate((n == 1 && d == PointIndexDirection::BACKWARD)
                    || (n > 1 && d != previous.step->pointIndexDirection()));
}

// Gives BACKWARD when the free flange before the bend is the longer one, FORWARD when the one
// after it is. With segments of 50, 30, 20, 40 and 10, a bend at point 2 and point 4 already
// sequenced, 80 stands against 20 + 40 = 60, so the result is BACKWARD.
PointIndexDirection Sequencer::calculatePointIndexDirection(int piece, int pointIndex) const
{
    if (!_data.validPieceIndex(piece))
        return PointIndexDirection::UNDEFINED;
    const PiecesDataCollection::PieceData &data = qAsConst(_data)[piece];
    const profile::ProfilePolygon &polygon = data.mainPointSet;
    const int count = polygon.size();
    if (pointIndex < 0 || pointIndex >= count)
        return PointIndexDirection::UNDEFINED;

    int start = pointIndex;
    int end = pointIndex;
    if (polygon.isArc(pointIndex)) {
        start = polygon.arcStartPointIndex(pointIndex);
        end = start + polygon.at(pointIndex).arcSegmentCount;
    }
    // The free flange on each side reaches to the nearest bend already in the
    // sequence, or to the end of the profile.
    int lower = -1;
    int upper = count;
    for (const BendingStep &entry : data.steps) {
        if (entry.stepNr() <= 0)
            continue;
        const int q = entry.pointIndex();
        // Points from start to end match neither branch. This matters because the entry being
        // sequenced already has its number and would otherwise limit its own flange.
        if (q < start)
            lower = qMax(lower, q);
        else if (q > end)
            upper = qMin(upper, q);
    }
    lower = qMax(lower, 0);
    upper = qMin(upper, count - 1);

    // The flanges' lengths from the point set's summed lengths, each off the
    // sum of its own segments by less than the bound: where they surely
    // differ by more than qFuzzyCompare's margin, the longer one is known
    // without summing the segments.
    const LengthSums &lengths = lengthSums(piece);
    if (lengths.sums.size() == count && count > 0 && start <= count - 1 && end <= count - 1) {
        const double total = lengths.sums.last();
        // Bounds the rounding error of the sums and grows with the number of points and the total
        // length. For 6 points and a total of 150 it is about 2e-12.
        const double bound = 8.0 * (count + 2) * std::numeric_limits<double>::epsilon() * total;
        const double before = lengths.sums.at(start) - lengths.sums.at(lower);
        const double after = lengths.sums.at(upper) - lengths.sums.at(end);
        // qFuzzyCompare calls two values equal when they differ by no more than the smaller one
        // divided by 1e12; the bound and the small factor widen that to the cautious side.
        const double margin = (std::min(std::abs(before), std::abs(after)) + bound) * (1.0 + 1e-9) / 1e12;
        if (before - after - 2.0 * bound > margin)
            return PointIndexDirection::BACKWARD;
        if (after - before - 2.0 * bound > margin)
            return PointIndexDirection::FORWARD;
    }

    auto lengthBetween = [&polygon](int from, int to) {
        double sum = 0.0;
        for (int k = from; k < to; ++k)
            sum += polygon.lineLength(k);
        return sum;
    };
    // Reached when the flanges are too close to tell apart by the sums, so the segments themselves
    // decide.
    const double before = lengthBetween(lower, start);
    const double after = lengthBetween(end, upper);
    if (qFuzzyCompare(before, after))
        return PointIndexDirection::UNDEFINED;
    return before > after ? PointIndexDirection::BACKWARD : PointIndexDirection::FORWARD;
}

// Keeps the running lengths of each piece's point set so that they are not summed again for every
// step. The returned reference holds only until the next call, which may overwrite or append an
// entry.
const Sequencer::LengthSums &Sequencer::lengthSums(int piece) const
{
    const profile::ProfilePolygon &polygon = qAsConst(_data)[piece].mainPointSet;
    const QVector<profile::PointInfo> &records = polygon.pointInfos();
    for (const LengthSums &lengths : qAsConst(_lengthSums)) {
        // The cached entry holds its own QVector sharing the data, so that memory cannot be reused
        // meanwhile, and an edit of the point set detaches it to another address. Equal address
        // and size therefore mean unchanged points.
        if (lengths.piece == piece && lengths.records.constData() == records.constData()
            && lengths.records.size() == records.size())
            return lengths;
    }
    LengthSums lengths;
    lengths.piece = piece;
    lengths.records = records;
    lengths.sums.reserve(records.size());
    double sum = 0.0;
    for (int k = 0; k < records.size(); ++k) {
        // Appended before the segment is added, so entry k is the length from point 0 to point k:
        // segments of 50, 30 and 20 give 0, 50, 80, 100.
        lengths.sums.append(sum);
        sum += polygon.lineLength(k);
    }
    // An outdated entry of the same piece is replaced, which keeps the cache to one entry per
    // piece.
    for (LengthSums &old : _lengthSums) {
        if (old.piece == piece) {
            old = lengths;
            return old;
        }
    }
    _lengthSums.append(lengths);
    return _lengthSums.last();
}

} // namespace process
