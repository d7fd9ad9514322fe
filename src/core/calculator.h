#pragma once

#include <QMatrix4x4>
#include <QPointF>
#include <QPolygonF>
#include <QVector3D>

namespace utils {

// Shared numeric functions without state. Angles are degrees; vectors lie in
// the xy-plane unless stated otherwise.
class Calculator
{
public:
    // |a - b| <= 1e-5, or <= 1e-5 times the larger magnitude. Meant for
    // geometry, positions, thicknesses and angles; not interchangeable with
    // qFuzzyCompare. NaN on either side gives false.
    static bool fuzzyCompare(double a, double b);
    static constexpr double fuzzyEpsilon = 0.00001;

    // qRound64(x * 10^n) / 10^n. A value that cannot be scaled into the 64-bit
    // range (NaN, infinity, huge) is returned unchanged.
    static double roundDoubleToDecimals(double x, int n);

    // Limits of an entry field that shows n decimals, so that the shown
    // rounded number never lies outside the real limit.
    static double calcValueTop(double x, int n);
    static double calcValueBottom(double x, int n);

    // Signed angle from a to b about the z axis, -180..180; out receives the
    // unit normal of a towards b (not written for parallel vectors).
    static double calcRotationAngle(const QVector3D &a, const QVector3D &b, QVector3D &out);
    static double calcRotationAngle(const QVector3D &a, const QVector3D &b);
    // The arc angle: twice the rotation angle.
    static double calcBogenAngle(const QVector3D &a, const QVector3D &b, QVector3D &out);
    static double calcBogenAngle(const QVector3D &a, const QVector3D &b);
    static int calcRotationSignum(const QVector3D &a, const QVector3D &b);
    static QMatrix4x4 rotateZ(double angle);

    // Perpendicular distance from p to the line through q with direction d;
    // -1 (and a zero normal n) when d has no length.
    static double calcDistance(const QPointF &p, const QPointF &q, const QVector3D &d, QVector3D &n);

    // Factors with c = f1 * a + f2 * b in the xy-plane; false when there are
    // none (f1 may then already hold its value).
    static bool calcVectorAdditionFactors(const QVector3D &a, const QVector3D &b, const QVector3D &c,
                                          double &f1, double &f2);
};

double length(const QPointF &p);
bool fuzzyCompare(const QPointF &a, const QPointF &b);
bool fuzzyCompare(const QPolygonF &a, const QPolygonF &b);
// a < b or Calculator::fuzzyCompare(a, b).
bool lessOrEqual(double a, double b);

} // namespace utils
