#include "process/piecesdatacollection.h"

#include "core/pavriklogging.h"

#include <algorithm>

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
        if (count > 1) {
            // The new last piece ends where the old last piece ended.
            const PieceData &last = _pieces.constLast();
            _pieces[count - 1].taperedPointSet = last.taperedPointSet;
            _pieces[count - 1].flatTaperedOutline = last.flatTaperedOutline;
        }
        _pieces.resize(count);
        return;
    }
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
