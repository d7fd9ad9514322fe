#pragma once

#include <QPolygonF>

namespace animation {

// The same answer as QPolygonF::intersects (overlapping areas, or one inside
// the other), reached without building painter paths wherever the answer is
// certain: a separating axis proves two polygons apart, and two convex
// polygons that overlap with depth on every axis meet. Touching, nearly
// touching, concave or degenerate shapes are left to Qt. Label placement asks
// this thousands of times per relabelling.
bool polygonsIntersect(const QPolygonF &a, const QPolygonF &b);

} // namespace animation
