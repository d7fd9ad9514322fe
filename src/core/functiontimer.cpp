#include "core/functiontimer.h"

#include <QDateTime>
#include <QStringList>

#include <cstdio>

FunctionTimer &FunctionTimer::instance()
{
    static FunctionTimer timer;
    return timer;
}

FunctionTimer::~FunctionTimer()
{
    QStringList names = _counters.keys();
    names.sort();
    for (const QString &name : qAsConst(names)) {
        const Counter &c = _counters[name];
        std::printf("%20llu calls | %10llu msecs total | %10.3f msecs per call | %s\n",
                    static_cast<unsigned long long>(c.calls), static_cast<unsigned long long>(c.totalMsecs),
                    c.calls ? double(c.totalMsecs) / double(c.calls) : 0.0, name.toLocal8Bit().constData());
    }
    std::fflush(stdout);
}

void FunctionTimer::start(const QString &name)
{
    Counter &c = _counters[name];
    ++c.calls;
    c.startMsecs = QDateTime::currentMSecsSinceEpoch();
}

void FunctionTimer::start(const char *latin1Name)
{
    start(QString::fromLatin1(latin1Name));
}

void FunctionTimer::stop(const QString &name)
{
    const auto it = _counters.find(name);
    if (it == _counters.end())
        return;
    // A clock set back in between must not wrap the unsigned total.
    const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - it->startMsecs;
    it->totalMsecs += quint64(qMax<qint64>(elapsed, 0));
}

void FunctionTimer::stop(const char *latin1Name)
{
    stop(QString::fromLatin1(latin1Name));
}

FunctionTimer::Counter FunctionTimer::counter(const QString &name) const
{
    return _counters.value(name);
}

ScopeTimer::ScopeTimer(const QString &name)
    : _name(name)
{
    FunctionTimer::instance().start(_name);
}

ScopeTimer::ScopeTimer(const char *utf8Name)
    : ScopeTimer(QString::fromUtf8(utf8Name))
{
}

ScopeTimer::~ScopeTimer()
{
    FunctionTimer::instance().stop(_name);
}
