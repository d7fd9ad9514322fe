#pragma once

// Best and median of a bench's repeated runs, in milliseconds.

#include <QVector>

#include <algorithm>

namespace timings {

struct Figures
{
    double best = 0.0;
    double median = 0.0;
};

inline Figures figuresOf(QVector<double> milliseconds)
{
    if (milliseconds.isEmpty())
        return {};
    std::sort(milliseconds.begin(), milliseconds.end());
    return {milliseconds.first(), milliseconds.at(milliseconds.size() / 2)};
}

} // namespace timings
