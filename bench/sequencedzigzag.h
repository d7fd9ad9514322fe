#pragma once

// The long profile of the table and tab benches.

#include "profile/profiledescriptor.h"
#include "testsupport/pipelinefixture.h"

#include <QPointF>
#include <QVector>

namespace bench {

// A zigzag of bends 30 mm apart, sequenced in point order; the whole sheet
// is narrower than the back gauge's travel, so every side stop is valid.
inline QSharedPointer<profile::ProfileDescriptor> sequencedZigzag(int bends)
{
    QVector<QPointF> points;
    QVector<int> stepNrs;
    for (int i = 0; i < bends + 2; ++i)
        points.append(QPointF(30.0 * i, (i % 2) * 20.0));
    for (int i = 1; i <= bends; ++i)
        stepNrs.append(i);
    return testsupport::makeProfile(points, stepNrs);
}

} // namespace bench
