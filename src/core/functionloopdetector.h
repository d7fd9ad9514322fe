#pragma once

#include <QString>
#include <QVector>

class QObject;

// Development aid: follows the functions (and the signals that led into them)
// currently on the call chain and ends the process with exit code 1 when a
// function is entered again from inside itself, printing the chain. Output
// goes to Qt's debug output. Not locked; for the GUI thread.
class FnLoopTracker
{
public:
    struct FnData
    {
        QString name;
        int depth = 0;
        bool isSignal = false;
        unsigned long long count = 0; // 0 when counting is off
    };

    static FnLoopTracker &instance();

    void in(const QString &name, const QString &signalName, bool print, bool count);
    void out(const QString &name, const QString &signalName, bool print);
    void printActiveFns(const QString &name, bool withCounts) const;
    // An active entry of that name below the depth.
    bool activeFnsContains(const QString &name, int depth) const;

    FnLoopTracker(const FnLoopTracker &) = delete;
    FnLoopTracker &operator=(const FnLoopTracker &) = delete;

private:
    FnLoopTracker();

    QString indent() const;

    int _depth = 0;
    QVector<FnData> _signalStack;
    QVector<FnData> _activeFns;
};

// Scope guard placed at the top of a function under investigation, e.g.
//   FunctionLoopDetector guard(Q_FUNC_INFO, __LINE__, true, true, false,
//                              sender(), senderSignalIndex());
class FunctionLoopDetector
{
public:
    FunctionLoopDetector(const char *function, int line, bool printOnEnter, bool printOnLeave, bool count,
                         QObject *sender = nullptr, int signalIndex = -1);
    ~FunctionLoopDetector();

    static void printActiveFuns();

    FunctionLoopDetector(const FunctionLoopDetector &) = delete;
    FunctionLoopDetector &operator=(const FunctionLoopDetector &) = delete;

private:
    QString _name;
    QString _signalName;
    bool _printOnEnter;
    bool _printOnLeave;
    bool _count;
};
