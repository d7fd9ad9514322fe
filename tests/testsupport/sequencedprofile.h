#pragma once

#include "profile/bendpoint.h"
#include "profile/profiledescriptor.h"
#include "profile/profileenums.h"

#include <QPointF>
#include <QSharedPointer>
#include <QString>
#include <QUuid>
#include <QVector>

// Profiles as the operator's sequencing stores them: every point of the
// main point set with the bend record stored under it.
namespace testsupport {

struct SequencedPoint
{
    QPointF position;
    profile::BendPoint bend;
    // A chord point of an arc: its segment count (0 for any other point),
    // angle, radius and rise.
    int arcSegments = 0;
    double arcAngle = 0.0;
    double arcRadius = 0.0;
    double arcRise = 0.0;
};

// An end point of the outline, never bent.
SequencedPoint endPoint(double x, double y);

// A plain bend: its step number, the plane of its point-index direction and
// its instruction.
SequencedPoint bendPoint(double x, double y, int pointIndex, int stepNr, PointIndexDirection direction,
                         Instruction instruction);

// The first point of a hem (its opening record; hemDirection 2 for a fold
// whose bend angle is negative) and the point at the hem spacing (its closing
// record). Both steps carry the fold's point index.
SequencedPoint openingHemPoint(double x, double y, int pointIndex, int stepNr, int hemDirection);
SequencedPoint closingHemPoint(double x, double y, int pointIndex, int stepNr);

// A small bend of an arc of the given segments (angle, radius, rise), worked
// in direction +1 as stamp stampIndex of segments + 1.
SequencedPoint arcPoint(double x, double y, int pointIndex, int stepNr, int stampIndex, int segments, double angle,
                        double radius, double rise);

struct SequencedProfile
{
    ProfileType type = ProfileType::NOT_TAPERED_NOT_PLUGGABLE;
    PrecutType precutType = PrecutType::RECTANGULAR;
    QVector<SequencedPoint> points;
    QVector<QPointF> taperedPoints;
};

// A one-piece descriptor of length 1000 with a fresh id.
QSharedPointer<profile::ProfileDescriptor> descriptorOf(const SequencedProfile &sequenced, const QString &name,
                                                        const QUuid &material, double thickness);

// A cover of 1.5 mm with a closed hem at its start and a return flange at its
// end, sequenced in four steps: what the gallery shows the editors with.
QSharedPointer<profile::ProfileDescriptor> hemmedCover(const QString &name);
// The same cover tapered: its web is 110 long on the tapered side.
QSharedPointer<profile::ProfileDescriptor> taperedHemmedCover(const QString &name);

} // namespace testsupport
