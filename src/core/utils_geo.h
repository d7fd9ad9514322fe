#pragma once

#include <QLineF>
#include <QPointF>

// Plane geometry shared by the profile outline, the measuring tools and the 3D
// view. Angles are in degrees.
namespace utils {

namespace point {
// Distance from the point to the nearest point of the segment. A segment
// shorter than 0.1 counts as its start point.
double distance(const QPointF &point, const QLineF &segment);
} // namespace point

namespace line {
// True when the two lines share an end point, in any combination.
bool connected(const QLineF &first, const QLineF &second);
QLineF reversed(const QLineF &line);
} // namespace line

namespace arc {
// Rise of an arc of the radius and angle over its chord.
double segmentHeight(double radius, double angle);
double chordLength(double radius, double angle);
// Radius of the arc with the rise over the chord; 0 for no rise.
double radius(double rise, double chord);
// Angle of the arc with the rise and radius; 0 when no such arc exists.
double angle(double rise, double radius);
} // namespace arc

namespace hem {
// asin(a / b) in degrees; 0 when b is zero or the ratio lies outside -1..1.
double angle(double a, double b);
} // namespace hem

} // namespace utils
