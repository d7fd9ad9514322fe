#pragma once

#include "process/bendingstep.h"

#include <QPair>
#include <QPolygonF>
#include <QVector>

namespace profile {
class ProfilePolygon;
}

// The step-list work behind the calculation's support members: each
// function works on one piece's step list (or outline) and knows nothing of
// the piece collection around it.
namespace process {
namespace steplist {

// Inner point indices 1 .. number of entries that no entry refers to, as
// point or hem point, ascending.
QVector<int> undefinedPointIndexes(const QVector<BendingStep> &steps);

// List indices of the last opening-hem and the last closing-hem entry at the
// point; -1 where there is none, (-1, -1) for a point below 1 or above the
// number of entries.
QPair<int, int> openAndCloseIndices(const QVector<BendingStep> &steps, int pointIndex);

// Moves the hem at point b to b + direction, both entries taking the
// direction; the closing entry keeps b as its hem point.
void swapHemPointIndices(QVector<BendingStep> &steps, int pointIndex, PointIndexDirection direction);

// Spaces the small bends of every arc: each run stores its mean advance as
// stamp (a single small bend its distance from the previous position; a
// single cut of a manual profile the width it holds); manual profiles get
// their begin and end positions laid out again from the previous position
// ((precut, precut) for the first entry).
void calculateStampingSteps(QVector<BendingStep> &steps, double precut, bool manualProfile);

// The flat outline with every hem gap closed: at each closing-hem point the
// rest of the outline moves back by the gap segment. Single precision, as the
// controller's outline is; the flat outline unchanged when the counts differ.
QPolygonF compressedOutline(const profile::ProfilePolygon &pointSet, const QPolygonF &flatOutline);

} // namespace steplist
} // namespace process
