/*
 * Keeps geometry, bending steps and length per piece, plus a whole-profile entry, and finds steps
 * in them by number or list position. A StepReference returned from here never holds a null step
 * pointer: a hit points into the step list, a miss at one shared default step. A hit is good only
 * until that list changes. Lookups treat a piece index outside the list differently: some clamp
 * it, others report a miss, so a caller has to know which kind it uses.
 */
#include "process/piecesdatacollection.h"

#include "core/pavriklogging.h"
#include "process/steplistsupport.h"

#include <QtGlobal>

#include <algorithm>
#include <utility>

// One default piece from the start: resize() copies the last piece, and the clamps to size() - 1
// need an upper bound of at least 0.
PiecesDataCollection::PiecesDataCollection()
    : _pieces(1)
{
}

PiecesDataCollection::PieceData &PiecesDataCollection::operator[](int index)
{
    if (index == -1)
        return _total;
    if (validPieceIndex(index))
        return _pieces[index];
    qCWarning(pavrik) << "Piece index" << index << "outside the" << _pieces.size() << "pieces";
    // Reset on every such access, so whatever an earlier caller wrote there is gone before the
    // entry is handed out again.
    _outside = PieceData();
    return _outside;
}

const PiecesDataCollection::PieceData &PiecesDataCollection::operator[](int index) const
{
    if (index == -1)
        return _total;
    if (validPieceIndex(index))
        return _pieces.at(index);
    qCWarning(pavrik) << "Piece index" << index << "outside the" << _pieces.size() << "pieces";
    static const PieceData empty;
    return empty;
}

void PiecesDataCollection::resize(int count)
{
    if (count == _pieces.size())
        return;
    count = std::max(count, 1);
    if (count < _pieces.size()) {
        // Going from 4 pieces to 2, piece 1 keeps its main side and steps and takes the tapered
        // points and outline of piece 3. A single remaining piece keeps its own tapered side.
        if (count > 1) {
            // The new last piece ends where the old last piece ended.
            const PieceData &last = _pieces.constLast();
            _pieces[count - 1].taperedPointSet = last.taperedPointSet;
            _pieces[count - 1].flatTaperedOutline = last.flatTaperedOutline;
        }
        _pieces.resize(count);
        return;
    }
    // A copy, not a reference: appending can reallocate the list, which would leave a reference to
    // its last element dangling.
    const PieceData last = _pieces.constLast();
    while (_pieces.size() < count)
        _pieces.append(last);
}

void PiecesDataCollection::clearPiece(PieceData &piece)
{
    piece.mainPointSet = profile::ProfilePolygon();
    piece.taperedPointSet = profile::ProfilePolygon();
    piece.flatMainOutline.clear();
    piece.flatTaperedOutline.clear();
    piece.steps.clear();
}

void PiecesDataCollection::clear(int index)
{
    if (index >= 0) {
        if (validPieceIndex(index))
            clearPiece(_pieces[index]);
        return;
    }
    for (PieceData &piece : _pieces)
        clearPiece(piece);
    clearPiece(_total);
}

void PiecesDataCollection::swap(PiecesDataCollection &other) noexcept
{
    _pieces.swap(other._pieces);
    std::swap(_total, other._total);
    std::swap(_outside, other._outside);
}

const BendingStep &PiecesDataCollection::emptyStep()
{
    static const BendingStep empty;
    return empty;
}

PiecesDataCollection::StepReference PiecesDataCollection::found(int piece, int index) const
{
    return StepReference{piece, index, &(*this)[piece].steps.at(index)};
}

PiecesDataCollection::StepReference PiecesDataCollection::notFound(int piece)
{
    return StepReference{piece, -1, &emptyStep()};
}

QVector<BendingStep> PiecesDataCollection::steps(int piece) const
{
    return (*this)[qBound(-1, piece, size() - 1)].steps;
}

int PiecesDataCollection::stepCount(int piece) const
{
    return (*this)[qBound(-1, piece, size() - 1)].steps.size();
}

QVector<BendingStep> PiecesDataCollection::stepsCompressed(int piece, bool onlySequenced) const
{
    QVector<BendingStep> result;
    for (const BendingStep &e : (*this)[qBound(0, piece, size() - 1)].steps) {
        // A run with 4 repetitions carries the stamp indexes 4, 3, 2, 1; only the entry with 4
        // equals its repetitions and stays. Entries with 0 repetitions pass whatever their stamp
        // index.
        if ((e.isSequenced() || !onlySequenced)
            && (e.stampRepetitions() == 0 || e.stampIndex() == e.stampRepetitions()))
            result.append(e);
    }
    return result;
}

PiecesDataCollection::StepReference PiecesDataCollection::step(int piece, int stepNr, int stampIndex) const
{
    if (stepNr <= 0 || (piece != -1 && !validPieceIndex(piece)))
        return notFound();
    const QVector<BendingStep> &list = (*this)[piece].steps;
    for (int k = 0; k < list.size(); ++k) {
        const BendingStep &e = list.at(k);
        if (e.stepNr() == stepNr && (stampIndex <= 0 || e.stampIndex() == stampIndex))
            return found(piece, k);
    }
    return notFound();
}

PiecesDataCollection::StepReference PiecesDataCollection::stepAtIndex(int piece, int index, bool clamp) const
{
    if (piece < -1 || piece >= size())
        return notFound();
    const QVector<BendingStep> &list = (*this)[piece].steps;
    if (list.isEmpty())
        return notFound();
    if (clamp)
        index = qBound(0, index, list.size() - 1);
    if (index < 0 || index >= list.size())
        return notFound();
    return found(piece, index);
}

PiecesDataCollection::StepReference PiecesDataCollection::lastStep(int piece, int stepNr) const
{
    if (stepNr <= 0)
        return notFound();
    const QVector<BendingStep> &list = (*this)[qBound(0, piece, size() - 1)].steps;
    for (int k = list.size() - 1; k >= 0; --k) {
        // The reference is built directly because found() would use the unclamped piece: with 2
        // pieces and piece 5 the search runs in piece 1, but found(5, k) would read the empty
        // entry's list.
        if (list.at(k).stepNr() == stepNr)
            return StepReference{piece, k, &list.at(k)};
    }
    return notFound();
}

int PiecesDataCollection::maxStepNr(int piece) const
{
    int result = 0;
    for (const BendingStep &e : (*this)[qBound(0, piece, size() - 1)].steps)
        result = std::max(result, e.stepNr());
    return result;
}

PiecesDataCollection::StepReference PiecesDataCollection::maxPreviousStep(int piece, int stepNr) const
{
    if ((!validPieceIndex(piece) && piece != -1) || stepNr <= 0)
        return notFound();
    const QVector<BendingStep> &list = (*this)[piece].steps;
    // Goes by position, not by the size of the number: for entries numbered 1, 3, 2 and stepNr 4
    // the result is the entry numbered 2.
    for (int k = list.size() - 1; k >= 0; --k) {
        if (list.at(k).stepNr() > 0 && list.at(k).stepNr() < stepNr)
            return found(piece, k);
    }
    return notFound();
}

PiecesDataCollection::StepReference PiecesDataCollection::lastSequencedStep(int piece) const
{
    if (piece != -1 && !validPieceIndex(piece))
        return notFound();
    const QVector<BendingStep> &list = (*this)[piece].steps;
    for (int k = list.size() - 1; k >= 0; --k) {
        if (list.at(k).isSequenced())
            return found(piece, k);
    }
    return notFound();
}

int PiecesDataCollection::proposedStepIndex(int piece, int stepNr) const
{
    const StepReference previous = maxPreviousStep(piece, stepNr);
    // The previous entry is the last one of its run, so the distance in step numbers is added to
    // the end of that run: step 3 ending at index 4 puts step 5 at 4 + 5 - 3 = 6, counting one
    // entry for a missing step 4.
    return previous.index + stepNr - previous.step->stepNr();
}

int PiecesDataCollection::existingStepIndex(int piece, int stepNr) const
{
    // Piece -1 is refused here, although proposedStepIndex() accepts it.
    if (!validPieceIndex(piece))
        return -1;
    const int index = proposedStepIndex(piece, stepNr);
    return index >= 0 && index < _pieces.at(piece).steps.size() ? index : -1;
}

QPair<int, int> PiecesDataCollection::openAndCloseIndices(int piece, int pointIndex) const
{
    if (!validPieceIndex(piece))
        return qMakePair(-1, -1);
    return process::steplist::openAndCloseIndices(_pieces.at(piece).steps, pointIndex);
}

QVector<int> PiecesDataCollection::undefinedPointIndexes(int piece) const
{
    if (!validPieceIndex(piece))
        return {};
    return process::steplist::undefinedPointIndexes(_pieces.at(piece).steps);
}
