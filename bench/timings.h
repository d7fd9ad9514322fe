#pragma once

// Best and median of a bench's repeated runs, in milliseconds.

#include <QVector>

#include <algorithm>
#include <ctime>
#include <vector>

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

// CPU time of the calling (GUI) thread in milliseconds.
inline double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The thread's CPU time that work takes.
template<typename Work>
double timed(Work work)
{
    const double start = threadMilliseconds();
    work();
    return threadMilliseconds() - start;
}

} // namespace timings
