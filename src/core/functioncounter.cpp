#include "core/functioncounter.h"

#include <cstdio>

FunctionCounter &FunctionCounter::instance()
{
    static FunctionCounter counter;
    return counter;
}

FunctionCounter::~FunctionCounter()
{
    for (auto it = _counts.cbegin(); it != _counts.cend(); ++it)
        std::printf("%20llu %s\n", it.value(), it.key().toLocal8Bit().constData());
    std::fflush(stdout);
}

unsigned long long FunctionCounter::add(const QString &name)
{
    return ++_counts[name];
}

unsigned long long FunctionCounter::add(const char *latin1Name)
{
    return add(QString::fromLatin1(latin1Name));
}

unsigned long long FunctionCounter::count(const QString &name) const
{
    return _counts.value(name, 0);
}

unsigned long long FunctionCounter::count(const char *latin1Name) const
{
    return count(QString::fromLatin1(latin1Name));
}
