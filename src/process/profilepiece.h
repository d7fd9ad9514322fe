#pragma once

#include "profile/profile_polygon.h"

#include <QMetaType>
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

    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    // The cross-section at the piece's start end.
    const profile::ProfilePolygon &mainPointSet() const { return m_mainPointSet; }
    void setMainPointSet(const profile::ProfilePolygon &pointSet) { m_mainPointSet = pointSet; }
    // The cross-section at the piece's other end.
    const profile::ProfilePolygon &taperedPointSet() const { return m_taperedPointSet; }
    void setTaperedPointSet(const profile::ProfilePolygon &pointSet) { m_taperedPointSet = pointSet; }
    // Millimetres along the machine.
    double length() const { return m_length; }
    void setLength(double length) { m_length = length; }

    // The sheet width the piece needs: the longer of its two developed ends.
    double cutLength() const;
    // Encloses the outlines of both ends.
    QRectF boundingRect() const;

private:
    int m_index = 0;
    profile::ProfilePolygon m_mainPointSet;
    profile::ProfilePolygon m_taperedPointSet;
    double m_length = 0.0;
};

Q_DECLARE_METATYPE(ProfilePiece)
