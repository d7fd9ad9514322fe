#pragma once

#include "process/bendingstep.h"
#include "profile/profile_polygon.h"

#include <QPair>
#include <QPolygonF>
#include <QVector>

// The per-piece data of the profile being sequenced: for every piece its two
// point sets, their flat (developed) outlines, its step list and its length,
// plus the whole-profile entry at index -1 (a copy of piece 0, or for a
// pluggable profile the join of the first and the last piece). The piece
// list is never empty. The lookups find steps in the lists; what each does
// with a piece index outside the list is part of its contract.
class PiecesDataCollection
{
public:
    struct PieceData
    {
        profile::ProfilePolygon mainPointSet;
        profile::ProfilePolygon taperedPointSet;
        QPolygonF flatMainOutline;
        QPolygonF flatTaperedOutline;
        QVector<BendingStep> steps;
        double length = 0.0;
    };

    // Where a lookup found a step: piece, list index and the entry; a lookup
    // that finds nothing gives list index -1 and the empty step.
    struct StepReference
    {
        int piece = -1;
        int index = -1;
        const BendingStep *step = nullptr;
    };

    PiecesDataCollection();

    // -1 is the whole-profile entry. Callers check the index first
    // (validPieceIndex); any other index is logged and reaches an empty
    // entry whose changes are discarded, never memory outside the list.
    PieceData &operator[](int index);
    const PieceData &operator[](int index) const;

    int size() const { return _pieces.size(); }
    bool isEmpty() const { return _pieces.isEmpty(); }
    bool validPieceIndex(int index) const { return index >= 0 && index < _pieces.size(); }

    // Shrinking keeps the old last piece's tapered side on the new last piece;
    // growing appends copies of the last piece. At least one piece remains.
    void resize(int count);
    // Empties the point sets, outlines and steps of one piece (its length
    // stays), or of every piece and the whole-profile entry for an index
    // below 0.
    void clear(int index);
    void swap(PiecesDataCollection &other) noexcept;

    // What every lookup that finds nothing refers to: a default step.
    static const BendingStep &emptyStep();

    // The piece clamped to -1 .. size - 1: its list, its number of entries.
    QVector<BendingStep> steps(int piece) const;
    int stepCount(int piece) const;
    // The piece clamped to 0 .. size - 1: its entries with one entry per arc
    // (the first small bend), optionally only the sequenced ones.
    QVector<BendingStep> stepsCompressed(int piece, bool onlySequenced) const;
    // The first entry of the step number (with that stamp index when it is
    // above 0); piece -1 or a valid piece.
    StepReference step(int piece, int stepNr, int stampIndex) const;
    // With clamp the list index is first clamped into the piece's list.
    StepReference stepAtIndex(int piece, int index, bool clamp) const;
    // The last entry of the step number in the piece clamped to
    // 0 .. size - 1; the reference carries the piece as given.
    StepReference lastStep(int piece, int stepNr) const;
    // The largest step number of the piece clamped to 0 .. size - 1.
    int maxStepNr(int piece) const;
    // The last entry numbered above 0 and below the step number; piece -1
    // or a valid piece.
    StepReference maxPreviousStep(int piece, int stepNr) const;
    // The last sequenced entry; piece -1 or a valid piece.
    StepReference lastSequencedStep(int piece) const;
    // The list index where step stepNr starts or would start, assuming one
    // entry (or one run of small bends) per step number before it.
    int proposedStepIndex(int piece, int stepNr) const;
    // proposedStepIndex when it names an entry of a valid piece, else -1.
    int existingStepIndex(int piece, int stepNr) const;
    // List indices of the last opening-hem and the last closing-hem entry at
    // the point; (-1, -1) for an invalid piece.
    QPair<int, int> openAndCloseIndices(int piece, int pointIndex) const;
    // Inner point indices no entry refers to, ascending; none for an invalid
    // piece.
    QVector<int> undefinedPointIndexes(int piece) const;

private:
    static void clearPiece(PieceData &piece);
    StepReference found(int piece, int index) const;
    static StepReference notFound(int piece = -1);

    QVector<PieceData> _pieces;
    PieceData _total;
    PieceData _outside;
};
