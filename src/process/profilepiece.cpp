#include "process/profilepiece.h"

#include <QPolygonF>

#include <algorithm>

ProfilePiece::ProfilePiece(int index, const profile::ProfilePolygon &mainPointSet,
                           const profile::ProfilePolygon &taperedPointSet, double length)
    : m_index(index)
    , m_mainPointSet(mainPointSet)
    , m_taperedPointSet(taperedPointSet)
    , m_length(length)
{
}

double ProfilePiece::cutLength() const
{
    return std::max(m_mainPointSet.cutLength(), m_taperedPointSet.cutLength());
}

QRectF ProfilePiece::boundingRect() const
{
    const QRectF a = m_mainPointSet.asPolygon().boundingRect();
    const QRectF b = m_taperedPointSet.asPolygon().boundingRect();
    QRectF result;
    result.setLeft(std::min(a.left(), b.left()));
    result.setTop(std::min(a.top(), b.top()));
    result.setRight(std::max(a.right(), b.right()));
    result.setBottom(std::max(a.bottom(), b.bottom()));
    return result;
}
