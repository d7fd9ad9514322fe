#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace testsupport {

// Kills a child process at each step of a run that replaces stored data, as
// a kill -9 at any instant would: the child is forked from the test and
// traced (ptrace), and every system call it makes that changes a file below
// the watched folder is a step; the child is killed just before the step
// chosen, so the files hold exactly what the steps before it left. What the
// child does before it calls startCounting() (opening its stores, say) is
// not counted.
class KillSteps
{
public:
    struct Step
    {
        QByteArray call; // "write", "renameat2", ...
        QString path;    // the file it changes; for a rename the new name
    };
    struct Run
    {
        QVector<Step> steps; // the steps the child reached (the killing one included)
        bool killed = false;
        int exitCode = -1; // when it ended by itself
        QString problem;   // why the child could not be run or traced; empty when it was
    };

    explicit KillSteps(const QString &folder);
    // A step below any of the folders counts.
    explicit KillSteps(const QStringList &folders);

    // Runs work in a forked child: the child's exit code is work's result.
    // With killAt < 0 the child runs to its end; otherwise it is killed
    // before its step killAt (counted from 0), or ends by itself first. The
    // test process must have no thread but QtTest's watchdog: a child forked
    // beside another may wait for ever on a lock that thread held.
    Run run(const std::function<int()> &work, int killAt = -1) const;

    // In the child: the steps are counted from here on.
    static void startCounting();

    // The steps worth a kill: all of them, but of a row of writes into one
    // file only the first and the last (a kill between two of them leaves
    // that file shorter, as one before the last does).
    static QVector<int> killPoints(const QVector<Step> &steps);

    // For messages: "killed before step 3 of 9 (write settings.ini.lock)".
    static QByteArray describeKill(const QVector<Step> &steps, int killAt);
    // Why a run that was to be killed was not: empty when it was.
    static QByteArray whyNotKilled(const Run &run);

private:
    QStringList _folders;
};

} // namespace testsupport
