#pragma once

#include "process/bendingstep.h"
#include "profile/profile_polygon.h"

#include <QPolygonF>
#include <QVector>

// The per-piece data of the profile being sequenced: for every piece its two
// point sets, their flat (developed) outlines, its step list and its length,
// plus the whole-profile entry at index -1 (a copy of piece 0, or for a
// pluggable profile the join of the first and the last piece). The piece
// list is never empty.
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

private:
    static void clearPiece(PieceData &piece);

    QVector<PieceData> _pieces;
    PieceData _total;
    PieceData _outside;
};
