/*
 * Does the numeric work for rounding, tolerant comparison and plane vector geometry, keeping no
 * state between calls. The entry-limit functions use the digit behind the last shown decimal to
 * decide whether a limit is shifted. The angle functions take the turning sense from the z part of
 * a cross product, and the arc angle builds on the rotation angle.
 */
#include "core/calculator.h"

#include <QLineF>
#include <QString>
#include <QtMath>

#include <cmath>
#include <limits>

namespace utils {

namespace {

// Qt's qRound64 is undefined outside the 64-bit range.
bool fitsRound64(double x)
{
    constexpr double limit = 9.2e18;
    return std::isfinite(x) && std::fabs(x) < limit;
}

// The digit after the last shown decimal, signed like x (C++'s % keeps the
// dividend's sign). Within the int range this is exactly qRound's result;
// beyond it the 64-bit rounding keeps large limits defined.
int nextDigit(double x, int n)
{
    const double scaled = x * std::pow(10.0, n + 1);
    if (!fitsRound64(scaled))
        return 0;
    // The scaled value is rounded, not cut: 1.249 with n = 1 becomes 124.9, then 125, and gives
    // the digit 5.
    return int(qRound64(scaled) % 10);
}

} // namespace

bool Calculator::fuzzyCompare(double a, double b)
{
    constexpr double epsilon = fuzzyEpsilon;
    const double difference = std::fabs(a - b);
    // The absolute test serves values near zero, where the relative tolerance below shrinks to
    // almost nothing.
    if (difference <= epsilon)
        return true;
    return difference <= epsilon * std::max(std::fabs(a), std::fabs(b));
}

double Calculator::roundDoubleToDecimals(double x, int n)
{
    const double p = std::pow(10.0, n);
    const double scaled = x * p;
    // For a very negative n, p underflows to 0 and scaled with it; that passes the range test, but
    // 0 / 0 would give NaN.
    if (!fitsRound64(scaled) || p == 0.0 || !std::isfinite(p))
        return x;
    return double(qRound64(scaled)) / p;
}

double Calculator::calcValueTop(double x, int n)
{
    // With n = 1 the limit 1.26 would show as 1.3, above itself; less 0.05 it is 1.21 and shows as
    // 1.2.
    if (nextDigit(x, n) >= 5)
        return x - 0.5 * std::pow(10.0, -n);
    return x;
}

double Calculator::calcValueBottom(double x, int n)
{
    if (!std::isfinite(x))
        return x;
    // With n = 1, 1.249 has the digit 5 and becomes 1.299, which the formatting below turns into
    // 1.3 instead of 1.2.
    if (nextDigit(x, n) >= 5)
        x += 0.5 * std::pow(10.0, -n);
    return QString::number(x, 'f', n).toDouble();
}

double Calculator::calcRotationAngle(const QVector3D &a, const QVector3D &b, QVector3D &out)
{
    const QVector3D c = QVector3D::crossProduct(a, b);
    const double cLength = c.length();
    // A zero-length vector also ends here with 0, before the divisions by the lengths.
    if (qFuzzyIsNull(float(cLength))) {
        const double ratio = qFuzzyIsNull(b.x()) ? 0.0 : double(a.x()) / double(b.x());
        return ratio < 0.0 ? 180.0 : 0.0;
    }

    // In the xy-plane c has only a z part, nonzero here, so s is 1 for a counter-clockwise turn
    // and -1 for a clockwise one.
    const double s = double(c.z()) / std::fabs(double(c.z()));
    QMatrix4x4 rotation;
    rotation.rotate(s < 0.0 ? -90.0f : 90.0f, 0.0f, 0.0f, 1.0f);
    out = rotation.map(a).normalized();

    // k is the share of b along a when b is split into parts along a and out. It is negative
    // beyond 90 degrees, which asin cannot tell: (1, 0) to (-1, 1) gives asin 45, k = -1 and so
    // 135.
    const double k = (double(b.y()) * out.x() - double(b.x()) * out.y())
                   / (double(a.y()) * out.x() - double(a.x()) * out.y());
    // Rounding can push the ratio just past 1, where asin would return NaN.
    const double u = qBound(-1.0, cLength / (double(a.length()) * double(b.length())), 1.0);
    double theta = qRadiansToDegrees(std::asin(u));
    if (k < 0.0)
        theta = 180.0 - theta;
    return theta * s;
}

double Calculator::calcRotationAngle(const QVector3D &a, const QVector3D &b)
{
    QVector3D out;
    return calcRotationAngle(a, b, out);
}

// Opposite vectors such as (1, 0) and (-1, 0) give 180 and so an arc of 360; a clockwise turn
// stays negative.
double Calculator::calcBogenAngle(const QVector3D &a, const QVector3D &b, QVector3D &out)
{
    const double r = calcRotationAngle(a, b, out);
    const double arc = 2.0 * std::fabs(r);
    return r < 0.0 ? -arc : arc;
}

double Calculator::calcBogenAngle(const QVector3D &a, const QVector3D &b)
{
    QVector3D out;
    return calcBogenAngle(a, b, out);
}

int Calculator::calcRotationSignum(const QVector3D &a, const QVector3D &b)
{
    const QVector3D c = QVector3D::crossProduct(a, b);
    if (qFuzzyIsNull(c.length()))
        return 0;
    if (c.z() > 0.0f)
        return 1;
    if (c.z() < 0.0f)
        return -1;
    return 0;
}

QMatrix4x4 Calculator::rotateZ(double angle)
{
    const double radians = qDegreesToRadians(angle);
    const float cosine = float(std::cos(radians));
    const float sine = float(std::sin(radians));
    // The constructor takes its values row by row; a positive angle turns counter-clockwise.
    return QMatrix4x4(cosine, -sine, 0.0f, 0.0f,
                      sine, cosine, 0.0f, 0.0f,
                      0.0f, 0.0f, 1.0f, 0.0f,
                      0.0f, 0.0f, 0.0f, 1.0f);
}

double Calculator::calcDistance(const QPointF &p, const QPointF &q, const QVector3D &d, QVector3D &n)
{
    n = QVector3D(0.0f, 0.0f, 0.0f);
    if (qFuzzyIsNull(d.length()))
        return -1.0;

    n = QVector3D(-d.y(), d.x(), d.z());
    const QLineF line1(q, q + QPointF(double(d.x()), double(d.y())));
    const QLineF line2(p, p + QPointF(double(n.x()), double(n.y())));
    QPointF crossing;
    // The crossing is set even where it lies outside both segments, so they act as endless lines.
    // For p (3, 4), q (0, 0) and d (1, 0) it is (3, 0), at distance 4.
    line1.intersects(line2, &crossing);
    return QLineF(p, crossing).length();
}

bool Calculator::calcVectorAdditionFactors(const QVector3D &a, const QVector3D &b, const QVector3D &c,
                                           double &f1, double &f2)
{
    f1 = 0.0;
    f2 = 0.0;
    if (qFuzzyIsNull(a.length()) || qFuzzyIsNull(b.length()) || qFuzzyIsNull(c.length()))
        return false;

    const double ax = a.x(), ay = a.y(), bx = b.x(), by = b.y(), cx = c.x(), cy = c.y();
    // Zero when a and b are parallel. For a (1, 0), b (1, 1), c (3, 2) it is -1, which gives f1 =
    // 1 and f2 = 2.
    const double determinant = ay * bx - by * ax;
    if (qFuzzyIsNull(determinant))
        return false;
    f1 = (cy * bx - by * cx) / determinant;
    if (qFuzzyIsNull(bx))
        return false;
    f2 = (cx - ax * f1) / bx;
    return true;
}

double length(const QPointF &p)
{
    return QLineF(QPointF(0.0, 0.0), p).length();
}

bool fuzzyCompare(const QPointF &a, const QPointF &b)
{
    return Calculator::fuzzyCompare(a.x(), b.x()) && Calculator::fuzzyCompare(a.y(), b.y());
}

// Points are compared by index, so the same outline started at another corner counts as different.
bool fuzzyCompare(const QPolygonF &a, const QPolygonF &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!fuzzyCompare(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

bool lessOrEqual(double a, double b)
{
    return a < b || Calculator::fuzzyCompare(a, b);
}

} // namespace utils
