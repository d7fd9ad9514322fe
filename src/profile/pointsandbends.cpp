#include "profile/pointsandbends.h"

namespace profile {

namespace {

template<typename Map>
void appendToMap(Map &map, const typename Map::mapped_type &value)
{
    map.insert(map.size(), value);
}

// Keeps the first count slots; the last kept slot takes the former last slot,
// so the end cross-section of the whole run stays at the end.
template<typename T>
void shrinkKeepingLast(QVector<T> &list, int count)
{
    const T last = list.constLast();
    list.resize(count);
    list.last() = last;
}

template<typename T>
void growWithLast(QVector<T> &list, int count)
{
    const T last = list.constLast();
    while (list.size() < count)
        list.append(last);
}

} // namespace

PointsAndBends::PointsAndBends()
    : m_mainPoints(1)
    , m_taperedPoints(1)
    , m_bends(1)
{
}

void PointsAndBends::growTo(int piece)
{
    if (piece >= m_mainPoints.size())
        resize(piece + 1);
}

QMap<int, ProfilePoint> &PointsAndBends::mainPoints(int piece)
{
    if (piece < 0)
        piece = 0;
    growTo(piece);
    return m_mainPoints[piece];
}

QMap<int, ProfilePoint> &PointsAndBends::taperedPoints(int piece)
{
    if (piece < 0)
        piece = m_taperedPoints.size() - 1;
    growTo(piece);
    return m_taperedPoints[piece];
}

QMap<int, BendPoint> &PointsAndBends::bends(int piece)
{
    if (piece < 0)
        piece = 0;
    growTo(piece);
    return m_bends[piece];
}

void PointsAndBends::appendPoint(const ProfilePoint &point, TaperedPointSet set, int piece)
{
    auto &list = set == TaperedPointSet::TAPERED ? m_taperedPoints : m_mainPoints;
    if (piece < 0) {
        for (auto &map : list)
            appendToMap(map, point);
        return;
    }
    growTo(piece);
    appendToMap(list[piece], point);
}

void PointsAndBends::appendBend(const BendPoint &bend, int piece)
{
    if (piece < 0) {
        for (auto &map : m_bends)
            appendToMap(map, bend);
        return;
    }
    growTo(piece);
    appendToMap(m_bends[piece], bend);
}

int PointsAndBends::pointCount(TaperedPointSet set) const
{
    return set == TaperedPointSet::TAPERED ? m_taperedPoints.constFirst().size()
                                           : m_mainPoints.constFirst().size();
}

int PointsAndBends::bendCount() const
{
    return m_bends.constFirst().size();
}

void PointsAndBends::clearPoints()
{
    for (auto &map : m_mainPoints)
        map.clear();
    for (auto &map : m_taperedPoints)
        map.clear();
}

void PointsAndBends::clearBends()
{
    for (auto &map : m_bends)
        map.clear();
}

void PointsAndBends::resize(int count)
{
    const int current = m_mainPoints.size();
    if (count == current)
        return;
    if (count <= 1) {
        m_mainPoints.resize(1);
        m_taperedPoints.resize(1);
        m_bends.resize(1);
    } else if (count < current) {
        m_mainPoints.resize(count);
        shrinkKeepingLast(m_taperedPoints, count);
        shrinkKeepingLast(m_bends, count);
    } else {
        growWithLast(m_mainPoints, count);
        growWithLast(m_taperedPoints, count);
        growWithLast(m_bends, count);
    }
}

void PointsAndBends::resetTaperedPoints()
{
    m_taperedPoints = m_mainPoints;
}

} // namespace profile
