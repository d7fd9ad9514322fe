#pragma once

#include <QHash>
#include <QString>

// Development aid: counts calls by name and prints the counts to standard
// output at program exit. Not locked; for the GUI thread.
class FunctionCounter
{
public:
    static FunctionCounter &instance();

    // Returns the new count; a new name starts at 1.
    unsigned long long add(const QString &name);
    unsigned long long add(const char *latin1Name);
    // 0 for a name never added.
    unsigned long long count(const QString &name) const;
    unsigned long long count(const char *latin1Name) const;

    FunctionCounter(const FunctionCounter &) = delete;
    FunctionCounter &operator=(const FunctionCounter &) = delete;

private:
    FunctionCounter() = default;
    ~FunctionCounter();

    QHash<QString, unsigned long long> _counts;
};
