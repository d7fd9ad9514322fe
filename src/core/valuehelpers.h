#pragma once

#include <QtGlobal>

// Setter helper: assigns only on change and tells the caller whether to emit
// its change signal. Equality is the type's own operator== (for Backgauge its
// fuzzy per-side comparison).
template<typename T>
bool assignIfNotEqual(T &target, const T &value)
{
    if (target == value)
        return false;
    target = value;
    return true;
}

// Doubles compare by qFuzzyCompare: relative, so changing 0 to any non-zero
// value, however small, is a change.
inline bool assignIfNotEqual(double &target, const double &value)
{
    if (qFuzzyCompare(target, value))
        return false;
    target = value;
    return true;
}

// Both bounds count as inside. With lower > upper only the bounds themselves
// are in range.
template<typename T>
bool inRange(const T &value, const T &lower, const T &upper)
{
    return (lower < value && value < upper) || value == lower || value == upper;
}

inline bool inRange(double value, double lower, double upper)
{
    return (lower < value && value < upper) || qFuzzyCompare(value, lower) || qFuzzyCompare(value, upper);
}
