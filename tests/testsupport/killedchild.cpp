/*
 * Forks the test process, lets the child do the given work and turns the status waitpid() reports
 * into a record that a test can compare or print; off Unix no child is made and the record keeps
 * its defaults.
 */
#include "testsupport/killedchild.h"

#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace testsupport {

QByteArray ChildEnd::describe() const
{
    // A SIGKILL sets signal too, so this test must come before the general one, or a kill would
    // read "signal 9".
    if (killed)
        return "killed";
    if (exited)
        return "exit code " + QByteArray::number(exitCode);
    if (signal != 0)
        return "signal " + QByteArray::number(signal);
    return "not started";
}

ChildEnd runInChild(const std::function<void()> &work)
{
    ChildEnd end;
#ifdef Q_OS_UNIX
    // Output still buffered would be written twice, by both processes.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return end;
    if (child == 0) {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        work();
        // No exit handler of the test runs in the child.
        ::_exit(0);
    }
    int status = 0;
    // A signal handler in the parent can interrupt the wait; only that is retried.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return end;
    }
    end.exited = WIFEXITED(status);
    end.exitCode = end.exited ? WEXITSTATUS(status) : -1;
    end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    end.killed = end.signal == SIGKILL;
#else
    Q_UNUSED(work)
#endif
    return end;
}

void killSelf()
{
#ifdef Q_OS_UNIX
    ::kill(::getpid(), SIGKILL);
#endif
    // Reached where SIGKILL is not to be had; the function may not return.
    std::abort();
}

} // namespace testsupport
