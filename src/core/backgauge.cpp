/*
 * Implements arithmetic, comparison and debug output for a left/right pair of doubles. The
 * compound operators that take a pair do the work side by side; those that take a double widen it
 * to a pair first, and the free operators run the compound ones on a copy. The comparisons build
 * on one equality and one less-than, so a change to either reaches the relations derived from it.
 */
#include "core/backgauge.h"

#include <QDebug>
#include <QtGlobal>

Backgauge::Backgauge(double value)
    : _left(value)
    , _right(value)
{
}

Backgauge::Backgauge(double left, double right)
    : _left(left)
    , _right(right)
{
}

Backgauge &Backgauge::operator=(double value)
{
    _left = value;
    _right = value;
    return *this;
}

void Backgauge::switchSides()
{
    qSwap(_left, _right);
}

// The tolerance is absolute, unlike that of operator==: a pair of 1e-13 and 0 is null here, yet
// not equal to 0.0.
bool Backgauge::isNull() const
{
    return qFuzzyIsNull(_left) && qFuzzyIsNull(_right);
}

Backgauge &Backgauge::operator+=(const Backgauge &other)
{
    _left += other._left;
    _right += other._right;
    return *this;
}

Backgauge &Backgauge::operator-=(const Backgauge &other)
{
    _left -= other._left;
    _right -= other._right;
    return *this;
}

Backgauge &Backgauge::operator*=(const Backgauge &other)
{
    _left *= other._left;
    _right *= other._right;
    return *this;
}

// A zero side in the divisor makes that side infinite or NaN; the other side still divides
// normally.
Backgauge &Backgauge::operator/=(const Backgauge &other)
{
    _left /= other._left;
    _right /= other._right;
    return *this;
}

Backgauge &Backgauge::operator+=(double value)
{
    return *this += Backgauge(value);
}

Backgauge &Backgauge::operator-=(double value)
{
    return *this -= Backgauge(value);
}

Backgauge &Backgauge::operator*=(double value)
{
    return *this *= Backgauge(value);
}

Backgauge &Backgauge::operator/=(double value)
{
    return *this /= Backgauge(value);
}

// The temporary copy leaves the operand unchanged, and the result is copied out of it before it
// ends.
Backgauge operator+(const Backgauge &a, const Backgauge &b) { return Backgauge(a) += b; }
Backgauge operator-(const Backgauge &a, const Backgauge &b) { return Backgauge(a) -= b; }
Backgauge operator*(const Backgauge &a, const Backgauge &b) { return Backgauge(a) *= b; }
Backgauge operator/(const Backgauge &a, const Backgauge &b) { return Backgauge(a) /= b; }
Backgauge operator+(const Backgauge &a, double b) { return Backgauge(a) += b; }
Backgauge operator-(const Backgauge &a, double b) { return Backgauge(a) -= b; }
Backgauge operator*(const Backgauge &a, double b) { return Backgauge(a) *= b; }
Backgauge operator/(const Backgauge &a, double b) { return Backgauge(a) /= b; }
Backgauge operator+(double a, const Backgauge &b) { return Backgauge(a) += b; }
// Widening the left operand keeps the order of the subtraction: 10 minus the pair (3, 4) gives (7,
// 6).
Backgauge operator-(double a, const Backgauge &b) { return Backgauge(a) -= b; }
Backgauge operator*(double a, const Backgauge &b) { return Backgauge(a) *= b; }
Backgauge operator/(double a, const Backgauge &b) { return Backgauge(a) /= b; }

bool operator==(const Backgauge &a, const Backgauge &b)
{
    return qFuzzyCompare(a.left(), b.left()) && qFuzzyCompare(a.right(), b.right());
}

bool operator==(const Backgauge &a, double b) { return a == Backgauge(b); }
bool operator==(double a, const Backgauge &b) { return Backgauge(a) == b; }
bool operator!=(const Backgauge &a, const Backgauge &b) { return !(a == b); }
bool operator!=(const Backgauge &a, double b) { return !(a == b); }
bool operator!=(double a, const Backgauge &b) { return !(a == b); }

// Not a total order: of (1, 5) and (2, 4) neither is below the other, so a negated < does not mean
// >=, and the relation cannot serve as a sort criterion.
bool operator<(const Backgauge &a, const Backgauge &b)
{
    return a.left() < b.left() && a.right() < b.right();
}

bool operator<(const Backgauge &a, double b) { return a < Backgauge(b); }
bool operator<(double a, const Backgauge &b) { return Backgauge(a) < b; }
bool operator>(const Backgauge &a, const Backgauge &b) { return b < a; }
bool operator>(const Backgauge &a, double b) { return Backgauge(b) < a; }
bool operator>(double a, const Backgauge &b) { return b < Backgauge(a); }
// Joins two tests of the whole pair: (1, 2) <= (1, 3) is false, because the left sides are not
// below and the right sides are not equal.
bool operator<=(const Backgauge &a, const Backgauge &b) { return a < b || a == b; }
bool operator<=(const Backgauge &a, double b) { return a < b || a == b; }
bool operator<=(double a, const Backgauge &b) { return a < b || a == b; }
bool operator>=(const Backgauge &a, const Backgauge &b) { return a > b || a == b; }
bool operator>=(const Backgauge &a, double b) { return a > b || a == b; }
bool operator>=(double a, const Backgauge &b) { return a > b || a == b; }

QDebug operator<<(QDebug debug, const Backgauge &value)
{
    // Copies of a QDebug share one stream; without the saver, nospace and noquote would carry on
    // into the caller's later output.
    const QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "[Backgauge" << " | left: " << value.left()
                              << " | right: " << value.right() << "]";
    return debug;
}
