#pragma once

#include "profile/bendpoint.h"
#include "profile/dataproviders.h"
#include "profile/profiledescriptor.h"
#include "profile/profileenums.h"

#include <QMap>
#include <QPointF>
#include <QSharedPointer>
#include <QVector>

// What the bending-process tests share: a seeded machine and small profiles
// built from an outline and step numbers.
namespace testsupport {

// Back gauge 5.9 .. 750, a 3000 mm machine with spindles 100 mm in from
// each end; no bending-beam drop.
QMap<double, double> machine();

// Data providers over the given parameters and an empty profile store; no
// material or tool store.
DataProviders pipelineProviders(const QMap<double, double> &parameters);

// A bend record at a point with its first step number.
profile::BendPoint bendAt(int pointIndex, int stepNr);

// A one-piece profile (length 1000, precut 200) from its outline and the
// step numbers of its inner points (0: unsequenced).
QSharedPointer<profile::ProfileDescriptor> makeProfile(const QVector<QPointF> &points, const QVector<int> &stepNrs,
                                                       ProfileType type = ProfileType::NOT_TAPERED_NOT_PLUGGABLE);

} // namespace testsupport
