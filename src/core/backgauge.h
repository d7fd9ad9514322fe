#pragma once

class QDebug;

// The pair of a left and a right value (mm) used for every back-gauge
// quantity: positions, distances, corrections, stamps. Arithmetic works side
// by side; a plain double acts as a pair with that value on both sides.
class Backgauge
{
public:
    Backgauge() = default;
    Backgauge(double value);
    Backgauge(double left, double right);

    Backgauge &operator=(double value);

    double left() const { return _left; }
    double right() const { return _right; }
    void setLeft(double value) { _left = value; }
    void setRight(double value) { _right = value; }

    void switchSides();
    // Both sides zero by qFuzzyIsNull (|x| <= 1e-12).
    bool isNull() const;

    Backgauge &operator+=(const Backgauge &other);
    Backgauge &operator-=(const Backgauge &other);
    Backgauge &operator*=(const Backgauge &other);
    Backgauge &operator/=(const Backgauge &other);
    Backgauge &operator+=(double value);
    Backgauge &operator-=(double value);
    Backgauge &operator*=(double value);
    Backgauge &operator/=(double value);

private:
    double _left = 0.0;
    double _right = 0.0;
};

Backgauge operator+(const Backgauge &a, const Backgauge &b);
Backgauge operator-(const Backgauge &a, const Backgauge &b);
Backgauge operator*(const Backgauge &a, const Backgauge &b);
Backgauge operator/(const Backgauge &a, const Backgauge &b);
Backgauge operator+(const Backgauge &a, double b);
Backgauge operator-(const Backgauge &a, double b);
Backgauge operator*(const Backgauge &a, double b);
Backgauge operator/(const Backgauge &a, double b);
Backgauge operator+(double a, const Backgauge &b);
Backgauge operator-(double a, const Backgauge &b);
Backgauge operator*(double a, const Backgauge &b);
Backgauge operator/(double a, const Backgauge &b);

// Equality is Qt's qFuzzyCompare per side (relative 1e-12, so a zero equals
// only an exact zero). The order relations hold only when they hold on both
// sides: a pair with mixed sides is neither below nor above the other.
bool operator==(const Backgauge &a, const Backgauge &b);
bool operator==(const Backgauge &a, double b);
bool operator==(double a, const Backgauge &b);
bool operator!=(const Backgauge &a, const Backgauge &b);
bool operator!=(const Backgauge &a, double b);
bool operator!=(double a, const Backgauge &b);
bool operator<(const Backgauge &a, const Backgauge &b);
bool operator<(const Backgauge &a, double b);
bool operator<(double a, const Backgauge &b);
bool operator>(const Backgauge &a, const Backgauge &b);
bool operator>(const Backgauge &a, double b);
bool operator>(double a, const Backgauge &b);
bool operator<=(const Backgauge &a, const Backgauge &b);
bool operator<=(const Backgauge &a, double b);
bool operator<=(double a, const Backgauge &b);
bool operator>=(const Backgauge &a, const Backgauge &b);
bool operator>=(const Backgauge &a, double b);
bool operator>=(double a, const Backgauge &b);

QDebug operator<<(QDebug debug, const Backgauge &value);
