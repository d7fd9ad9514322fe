#pragma once

#include <QHash>
#include <QString>

// Development aid: sums the time spent between start and stop by name and
// prints calls, total and mean per name to standard output at program exit.
// Not locked; for the GUI thread.
class FunctionTimer
{
public:
    struct Counter
    {
        quint64 calls = 0;
        quint64 totalMsecs = 0;
        qint64 startMsecs = 0; // since the epoch
    };

    static FunctionTimer &instance();

    void start(const QString &name);
    void start(const char *latin1Name);
    // A name never started is ignored.
    void stop(const QString &name);
    void stop(const char *latin1Name);

    Counter counter(const QString &name) const;

    FunctionTimer(const FunctionTimer &) = delete;
    FunctionTimer &operator=(const FunctionTimer &) = delete;

private:
    FunctionTimer() = default;
    ~FunctionTimer();

    QHash<QString, Counter> _counters;
};

// Times its own scope under a name.
class ScopeTimer
{
public:
    explicit ScopeTimer(const QString &name);
    explicit ScopeTimer(const char *utf8Name);
    ~ScopeTimer();

    ScopeTimer(const ScopeTimer &) = delete;
    ScopeTimer &operator=(const ScopeTimer &) = delete;

private:
    QString _name;
};
