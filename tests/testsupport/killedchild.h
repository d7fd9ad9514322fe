#pragma once

#include <QByteArray>

#include <functional>

namespace testsupport {

// How a child process ended.
struct ChildEnd
{
    bool killed = false; // ended by SIGKILL
    bool exited = false;
    int exitCode = -1;
    int signal = 0;

    // "killed", "exit code 3", "signal 11" or "not started", for messages.
    QByteArray describe() const;
};

// Runs the work in a child process made with fork() and waits for it to end.
// This is how a test stops an operation at one of its steps, as kill -9
// does: the work arranges for the child to call killSelf() at that step,
// and the test then looks at what the operation left, as the next start
// would. A child that returns from the work exits with 0; its messages go
// nowhere.
ChildEnd runInChild(const std::function<void()> &work);

// Ends the calling process at once with SIGKILL: no destructor, no flush,
// no handler runs.
[[noreturn]] void killSelf();

} // namespace testsupport
