#pragma once

#include "profile/bendpoint.h"
#include "profile/profileenums.h"
#include "profile/profilepoint.h"

#include <QMap>
#include <QVector>

namespace profile {

// The per-piece point and bend maps of one profile: three parallel lists with
// one slot per piece, never fewer than one. Keys are given by appending.
class PointsAndBends
{
public:
    PointsAndBends();

    // A piece at or beyond the last slot grows all lists first. A negative
    // piece means the first slot, for tapered points the last.
    QMap<int, ProfilePoint> &mainPoints(int piece);
    QMap<int, ProfilePoint> &taperedPoints(int piece);
    QMap<int, BendPoint> &bends(int piece);

    void appendPoint(const ProfilePoint &point, TaperedPointSet set, int piece);
    void appendBend(const BendPoint &bend, int piece);

    int pointCount(TaperedPointSet set) const;
    int bendCount() const;
    int slotCount() const { return _mainPoints.size(); }

    void clearPoints();
    void clearBends();
    void resize(int count);
    void resetTaperedPoints();

private:
    void growTo(int piece);

    QVector<QMap<int, ProfilePoint>> _mainPoints;
    QVector<QMap<int, ProfilePoint>> _taperedPoints;
    QVector<QMap<int, BendPoint>> _bends;
};

} // namespace profile
