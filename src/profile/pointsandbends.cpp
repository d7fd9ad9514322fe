/*
 * Keeps three lists of maps, main points, tapered points and bends, at the same number of slots.
 * Access to a piece beyond the end goes through growTo() and resize(), which change all three
 * lists together; new slots start as copies of the last one. Appending numbers the entries of a
 * map from 0 upwards.
 */
#include "profile/pointsandbends.h"

namespace profile {

namespace {

// The size serves as the next key, which holds only while keys run without gaps: in a map with
// keys 0 and 2 the next append would replace entry 2.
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
    // A copy, not a reference, because append may reallocate the list and leave a reference
    // dangling.
    const T last = list.constLast();
    while (list.size() < count)
        list.append(last);
}

} // namespace

PointsAndBends::PointsAndBends()
    : _mainPoints(1)
    , _taperedPoints(1)
    , _bends(1)
{
}

void PointsAndBends::growTo(int piece)
{
    if (piece >= _mainPoints.size())
        resize(piece + 1);
}

// The returned reference points into the list, so a later call that grows or shrinks the slots can
// invalidate it.
QMap<int, ProfilePoint> &PointsAndBends::mainPoints(int piece)
{
    if (piece < 0)
        piece = 0;
    growTo(piece);
    return _mainPoints[piece];
}

QMap<int, ProfilePoint> &PointsAndBends::taperedPoints(int piece)
{
    if (piece < 0)
        piece = _taperedPoints.size() - 1;
    growTo(piece);
    return _taperedPoints[piece];
}

QMap<int, BendPoint> &PointsAndBends::bends(int piece)
{
    if (piece < 0)
        piece = 0;
    growTo(piece);
    return _bends[piece];
}

void PointsAndBends::appendPoint(const ProfilePoint &point, TaperedPointSet set, int piece)
{
    auto &list = set == TaperedPointSet::TAPERED ? _taperedPoints : _mainPoints;
    // Here a negative piece means every slot, unlike in the accessors, where it selects a single
    // one.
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
        for (auto &map : _bends)
            appendToMap(map, bend);
        return;
    }
    growTo(piece);
    appendToMap(_bends[piece], bend);
}

int PointsAndBends::pointCount(TaperedPointSet set) const
{
    return set == TaperedPointSet::TAPERED ? _taperedPoints.constFirst().size()
                                           : _mainPoints.constFirst().size();
}

int PointsAndBends::bendCount() const
{
    return _bends.constFirst().size();
}

void PointsAndBends::clearPoints()
{
    for (auto &map : _mainPoints)
        map.clear();
    for (auto &map : _taperedPoints)
        map.clear();
}

void PointsAndBends::clearBends()
{
    for (auto &map : _bends)
        map.clear();
}

void PointsAndBends::resize(int count)
{
    const int current = _mainPoints.size();
    if (count == current)
        return;
    // Zero and negative counts also end at one slot, and here the first slot survives in all three
    // lists.
    if (count <= 1) {
        _mainPoints.resize(1);
        _taperedPoints.resize(1);
        _bends.resize(1);
    } else if (count < current) {
        // Main points are simply cut, while the other lists keep their end: going from slots A B C
        // D to 2 leaves A B for main points but A D for tapered points and bends.
        _mainPoints.resize(count);
        shrinkKeepingLast(_taperedPoints, count);
        shrinkKeepingLast(_bends, count);
    } else {
        growWithLast(_mainPoints, count);
        growWithLast(_taperedPoints, count);
        growWithLast(_bends, count);
    }
}

void PointsAndBends::resetTaperedPoints()
{
    _taperedPoints = _mainPoints;
}

} // namespace profile
