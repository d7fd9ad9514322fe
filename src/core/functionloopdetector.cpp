#include "core/functionloopdetector.h"

#include "core/functioncounter.h"

#include <QDebug>
#include <QMetaMethod>
#include <QObject>

#include <algorithm>
#include <cstdlib>

namespace {

void writeLine(const QString &line)
{
    qDebug().noquote().nospace() << line;
}

} // namespace

FnLoopTracker &FnLoopTracker::instance()
{
    static FnLoopTracker tracker;
    return tracker;
}

FnLoopTracker::FnLoopTracker()
{
    _signalStack.reserve(1000);
    _activeFns.reserve(1000);
}

QString FnLoopTracker::indent() const
{
    return QString(2 * qMax(_depth, 0), QLatin1Char(' '));
}

void FnLoopTracker::in(const QString &name, const QString &signalName, bool print, bool count)
{
    if (!signalName.isEmpty()
        && (_signalStack.isEmpty()
            || (_signalStack.last().name != signalName && _signalStack.last().depth != _depth))) {
        const unsigned long long signalCount = count ? FunctionCounter::instance().add(signalName) : 0;
        const FnData entry{signalName, _depth, true, signalCount};
        _signalStack.append(entry);
        _activeFns.append(entry);
        if (print)
            writeLine(indent() + QStringLiteral("[SIGNAL] ") + signalName
                      + (count ? QLatin1Char(' ') + QString::number(signalCount) : QString()));
        ++_depth;
    }

    const unsigned long long callCount = count ? FunctionCounter::instance().add(name) : 0;
    if (print)
        writeLine(indent() + QStringLiteral("[ENTER] ") + name
                  + (count ? QLatin1Char(' ') + QString::number(callCount) : QString()));

    const bool loop = std::any_of(_activeFns.crbegin(), _activeFns.crend(), [&](const FnData &entry) {
        return entry.name == name && entry.depth < _depth;
    });
    _activeFns.append(FnData{name, _depth, false, callCount});
    if (loop) {
        writeLine(QStringLiteral("\nCall loop detected for: ") + name + QLatin1Char('\n'));
        printActiveFns(name, count);
        std::exit(1);
    }
    ++_depth;
}

void FnLoopTracker::out(const QString &name, const QString &signalName, bool print)
{
    --_depth;
    if (_activeFns.isEmpty() || _activeFns.last().name != name) {
        writeLine(QStringLiteral("\nENTER .. LEAVE mismatch for: ") + name + QLatin1Char('\n'));
        printActiveFns(name, false);
        std::exit(1);
    }
    _activeFns.removeLast();
    if (print)
        writeLine(indent() + QStringLiteral("[LEAVE] ") + name);

    if (!_signalStack.isEmpty() && !signalName.isEmpty() && _signalStack.last().name == signalName
        && _depth == _signalStack.last().depth + 1) {
        --_depth;
        _signalStack.removeLast();
        if (!_activeFns.isEmpty() && _activeFns.last().name == signalName)
            _activeFns.removeLast();
        if (print)
            writeLine(indent() + QStringLiteral("[SIGNAL][LEAVE] ") + signalName);
    }
}

void FnLoopTracker::printActiveFns(const QString &name, bool withCounts) const
{
    for (const FnData &entry : _activeFns) {
        const bool bold = entry.name == name;
        QString line(qMax(entry.depth, 0), QLatin1Char(' '));
        if (bold)
            line += QStringLiteral("\x1b[1m");
        if (entry.isSignal)
            line += QStringLiteral("[SIGNAL] ");
        line += entry.name;
        if (bold)
            line += QStringLiteral("\x1b[0m");
        if (withCounts)
            line += QLatin1Char(' ') + QString::number(entry.count);
        writeLine(line);
    }
}

bool FnLoopTracker::activeFnsContains(const QString &name, int depth) const
{
    return std::any_of(_activeFns.cbegin(), _activeFns.cend(), [&](const FnData &entry) {
        return entry.name == name && entry.depth < depth;
    });
}

FunctionLoopDetector::FunctionLoopDetector(const char *function, int line, bool printOnEnter, bool printOnLeave,
                                           bool count, QObject *sender, int signalIndex)
    : _name(QString::fromLatin1(function) + QStringLiteral(" [") + QString::number(line) + QLatin1Char(']'))
    , _printOnEnter(printOnEnter)
    , _printOnLeave(printOnLeave)
    , _count(count)
{
    if (sender) {
        const QMetaObject *meta = sender->metaObject();
        _signalName = QString::fromLatin1(meta->className()) + QStringLiteral("::")
                    + QString::fromLatin1(meta->method(signalIndex).methodSignature());
    }
    FnLoopTracker::instance().in(_name, _signalName, _printOnEnter, _count);
}

FunctionLoopDetector::~FunctionLoopDetector()
{
    FnLoopTracker::instance().out(_name, _signalName, _printOnLeave);
}

void FunctionLoopDetector::printActiveFuns()
{
    FnLoopTracker::instance().printActiveFns(QString(), false);
}
