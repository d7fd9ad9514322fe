#pragma once

#include "profile/profile_polygon.h"

#include <QRectF>

// One piece of a profile split for the machine: its position in the split,
// the cross-sections at its two ends and its length along the machine. The
// 2D views and the editors keep these in their own state and hand them back
// to the Pipeline after an edit. A value type.
class ProfilePiece
{
public:
    ProfilePiece() = default;
    ProfilePiece(int index, const profile::ProfilePolygon &mainPointSet,
                 const profile::ProfilePolygon &taperedPointSet, double length);

    int index() const { return _index; }
    void setIndex(int index) { _index = index; }
    // The cross-section at the piece's start end.
    const profile::ProfilePolygon &mainPointSet() const { return _mainPointSet; }
    void setMainPointSet(const profile::ProfilePolygon &pointSet) { _mainPointSet = pointSet; }
    // The cross-section at the piece's other end.
    const profile::ProfilePolygon &taperedPointSet() const { return _taperedPointSet; }
    void setTaperedPointSet(const profile::ProfilePolygon &pointSet) { _taperedPointSet = pointSet; }
    // Millimetres along the machine.
    double length() const { return _length; }
    void setLength(double length) { _length = length; }

    // The sheet width the piece needs: the longer of its two developed ends.
    double cutLength() const;
    // Encloses the outlines of both ends.
    QRectF boundingRect() const;

private:
    int _index = 0;
    profile::ProfilePolygon _mainPointSet;
    profile::ProfilePolygon _taperedPointSet;
    double _length = 0.0;
};
