/*
 * Combines the two end cross-sections of a piece into one width and one enclosing rectangle,
 * taking the extreme of both ends.
 */
#include "process/profilepiece.h"

#include <QPolygonF>

#include <algorithm>

ProfilePiece::ProfilePiece(int index, const profile::ProfilePolygon &mainPointSet,
                           const profile::ProfilePolygon &taperedPointSet, double length)
    : _index(index)
    , _mainPointSet(mainPointSet)
    , _taperedPointSet(taperedPointSet)
    , _length(length)
{
}

double ProfilePiece::cutLength() const
{
    return std::max(_mainPointSet.cutLength(), _taperedPointSet.cutLength());
}

QRectF ProfilePiece::boundingRect() const
{
    const QRectF a = _mainPointSet.asPolygon().boundingRect();
    const QRectF b = _taperedPointSet.asPolygon().boundingRect();
    QRectF result;
    // Each setter moves one edge and leaves the opposite one, so ends spanning 0 to 100 and 20 to
    // 140 give 0 to 140.
    result.setLeft(std::min(a.left(), b.left()));
    result.setTop(std::min(a.top(), b.top()));
    result.setRight(std::max(a.right(), b.right()));
    result.setBottom(std::max(a.bottom(), b.bottom()));
    return result;
}
