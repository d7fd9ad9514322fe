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

// Convex with a positive area: the shapes whose overlap polygonsIntersect can
// prove without Qt. Worth keeping for a polygon tested again and again.
bool isProperConvexPolygon(const QPolygonF &polygon);

// polygonsIntersect with the convexity of both already known (as
// isProperConvexPolygon gives it).
bool polygonsIntersect(const QPolygonF &a, bool aConvex, const QPolygonF &b, bool bConvex);

} // namespace animation
