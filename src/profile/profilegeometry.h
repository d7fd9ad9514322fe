#pragma once

// Plain geometry on Qt types shared by the profile outline, its editors and
// the bending calculation. Angles follow QLineF (degrees, counter-clockwise
// with the y axis pointing down).

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

namespace profile {

// Segment from point i to i+1; a negative index counts from the end (-1 is
// the last segment). The index must name two existing points.
QLineF lineSegment(const QPolygonF &polygon, int index);
QLineF reversedLine(const QLineF &line);
double polygonLength(const QPolygonF &polygon);
// Signed angle at the second-to-last point in [-180, 180); straight on is -180.
double segmentAngleBetweenLastTwoLines(const QPolygonF &polygon);
// The same for three explicit points (the last three of a polyline).
double segmentAngleAt(const QPointF &before, const QPointF &corner, const QPointF &after);
double bendingAngleBetweenLastTwoLines(const QPolygonF &polygon);
bool intersectsLineWithPolygonF(const QLineF &line, const QPolygonF &polygon);
bool intersectsLineWithRectangle(const QLineF &line, const QRectF &rectangle);
void adjust(QPolygonF &polygon, double dx, double dy);
QPolygonF flatten(const QPolygonF &polygon, bool keepStartDistance);
void flatten(QPolygonF &a, QPolygonF &b);

} // namespace profile

// Whole-millimetre extents for the coarse overlap test: truncated towards zero.
int maxX(const QLineF &line, double margin);
int minX(const QLineF &line, double margin);
int maxY(const QLineF &line, double margin);
int minY(const QLineF &line, double margin);

bool isValid(const QPointF &point);
bool isValid(const QLineF &line);
