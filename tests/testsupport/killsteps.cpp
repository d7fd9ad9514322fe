/*
 * Forks a child, follows it with ptrace and lists the system calls by which it changes files below
 * the watched folders, or kills it just before a chosen one. In run() the child goes freely until
 * startCounting() stops it with SIGSTOP; from then on it halts at the entry and exit of its system
 * calls. At an entry, stepOf() names the file from the call's arguments and the child's /proc
 * entries, and below() checks it against the folders. The steps of one run can go to killPoints(),
 * whose indices serve as killAt for further runs.
 */
#include "testsupport/killsteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdio>

namespace testsupport {

namespace {

#ifdef Q_OS_LINUX

QString linkTarget(const QString &link)
{
    return QFileInfo(link).symLinkTarget();
}

// A NUL-ended text from the child's memory.
QByteArray textAt(pid_t child, quint64 address)
{
    QFile memory(QStringLiteral("/proc/%1/mem").arg(child));
    // Unbuffered, so that no read reaches further ahead in the child's memory than the piece asked
    // for.
    if (!memory.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QByteArray();
    QByteArray text;
    // Small pieces, since the text may end shortly before an unmapped page. A path of 70
    // characters takes two reads: 64 bytes, then the 6 before the NUL. A failed read ends the text
    // with what was got so far.
    while (text.size() < 4096) {
        if (!memory.seek(qint64(address + quint64(text.size()))))
            break;
        const QByteArray chunk = memory.read(64);
        if (chunk.isEmpty())
            break;
        const int end = chunk.indexOf('\0');
        text += end < 0 ? chunk : chunk.left(end);
        if (end >= 0)
            break;
    }
    return text;
}

QString fdPath(pid_t child, quint64 fd)
{
    // The kernel keeps this link up to date, so a file renamed while open shows its present name.
    return linkTarget(QStringLiteral("/proc/%1/fd/%2").arg(child).arg(qint64(fd)));
}

// A path argument, made absolute as the kernel would resolve it.
QString pathAt(pid_t child, qint64 directoryFd, quint64 address)
{
    const QString path = QFile::decodeName(textAt(child, address));
    if (path.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(path);
    // A relative path starts at the child's own working directory or at the folder open as
    // directoryFd: "../b/x" seen from "/tmp/a" becomes "/tmp/b/x".
    const QString base = directoryFd == AT_FDCWD ? linkTarget(QStringLiteral("/proc/%1/cwd").arg(child))
                                                 : fdPath(child, quint64(directoryFd));
    return QDir::cleanPath(base + QLatin1Char('/') + path);
}

// The file the call changes, or empty when it changes none.
KillSteps::Step stepOf(pid_t child, const __ptrace_syscall_info &info)
{
    const auto &a = info.entry.args;
    switch (info.entry.nr) {
    case SYS_write:
        return {"write", fdPath(child, a[0])};
    case SYS_pwrite64:
        return {"pwrite64", fdPath(child, a[0])};
    case SYS_writev:
        return {"writev", fdPath(child, a[0])};
    case SYS_pwritev:
        return {"pwritev", fdPath(child, a[0])};
    case SYS_pwritev2:
        return {"pwritev2", fdPath(child, a[0])};
    case SYS_ftruncate:
        return {"ftruncate", fdPath(child, a[0])};
    case SYS_fallocate:
        return {"fallocate", fdPath(child, a[0])};
    case SYS_fchmod:
        return {"fchmod", fdPath(child, a[0])};
    case SYS_copy_file_range:
        // The third argument is the descriptor written to; the first is only read from. In
        // sendfile below, the first is the one written to.
        return {"copy_file_range", fdPath(child, a[2])};
    case SYS_sendfile:
        return {"sendfile", fdPath(child, a[0])};
    case SYS_ioctl:
        // These two requests give the file they are called on the content of another; other ioctls
        // are not counted.
        if (a[1] == FICLONE || a[1] == FICLONERANGE)
            return {"ioctl", fdPath(child, a[0])};
        return {};
#ifdef SYS_open
    case SYS_open:
        // An open without these flags is no step; the writes that follow it count by themselves.
        if (a[1] & (O_CREAT | O_TRUNC))
            return {"open", pathAt(child, AT_FDCWD, a[0])};
        return {};
#endif
#ifdef SYS_creat
    case SYS_creat:
        return {"creat", pathAt(child, AT_FDCWD, a[0])};
#endif
    case SYS_openat:
        // The descriptor is an int in a 64-bit register, so AT_FDCWD may arrive as 0xffffff9c; the
        // cast brings it back to -100, which pathAt() compares with.
        if (a[2] & (O_CREAT | O_TRUNC))
            return {"openat", pathAt(child, qint64(int(a[0])), a[1])};
        return {};
#ifdef SYS_rename
    case SYS_rename:
        return {"rename", pathAt(child, AT_FDCWD, a[1])};
#endif
#ifdef SYS_renameat
    case SYS_renameat:
#endif
    case SYS_renameat2: {
        // Both names are kept, as a rename out of a watched folder changes it just as one into it
        // does.
        const QString from = pathAt(child, qint64(int(a[0])), a[1]);
        const QString to = pathAt(child, qint64(int(a[2])), a[3]);
        return {info.entry.nr == SYS_renameat2 ? "renameat2" : "renameat", to + QLatin1Char('\n') + from};
    }
#ifdef SYS_unlink
    case SYS_unlink:
        return {"unlink", pathAt(child, AT_FDCWD, a[0])};
#endif
    case SYS_unlinkat:
        return {"unlinkat", pathAt(child, qint64(int(a[0])), a[1])};
#ifdef SYS_rmdir
    case SYS_rmdir:
        return {"rmdir", pathAt(child, AT_FDCWD, a[0])};
#endif
#ifdef SYS_mkdir
    case SYS_mkdir:
        return {"mkdir", pathAt(child, AT_FDCWD, a[0])};
#endif
    case SYS_mkdirat:
        return {"mkdirat", pathAt(child, qint64(int(a[0])), a[1])};
#ifdef SYS_chmod
    case SYS_chmod:
        return {"chmod", pathAt(child, AT_FDCWD, a[0])};
#endif
    case SYS_fchmodat:
        return {"fchmodat", pathAt(child, qint64(int(a[0])), a[1])};
#ifdef SYS_truncate
    case SYS_truncate:
        return {"truncate", pathAt(child, AT_FDCWD, a[0])};
#endif
#ifdef SYS_link
    case SYS_link:
        return {"link", pathAt(child, AT_FDCWD, a[1])};
#endif
    // For links the step is the new name, not the file or text it points to.
    case SYS_linkat:
        return {"linkat", pathAt(child, qint64(int(a[2])), a[3])};
#ifdef SYS_symlink
    case SYS_symlink:
        return {"symlink", pathAt(child, AT_FDCWD, a[1])};
#endif
    case SYS_symlinkat:
        return {"symlinkat", pathAt(child, qint64(int(a[1])), a[2])};
    // An empty path tells run() that the call is no step.
    default:
        return {};
    }
}

// The added slash keeps "/tmp/ab/x" from counting as below "/tmp/a"; a call on the folder itself
// is not counted either.
bool below(const QStringList &folders, const QString &paths)
{
    // A rename names both of its files.
    const QStringList each = paths.split(QLatin1Char('\n'));
    for (const QString &path : each) {
        for (const QString &folder : folders) {
            if (path.startsWith(folder + QLatin1Char('/')))
                return true;
        }
    }
    return false;
}

// The threads beside the calling one, by name. QtTest's watchdog ("QThread")
// sleeps on its condition between test functions and holds no lock then;
// the child, which never returns into QtTest, needs none of its.
QStringList otherThreads()
{
    QStringList names;
    // The kernel's thread number, as that is how the entries of /proc/self/task are named.
    const QString self = QString::number(::syscall(SYS_gettid));
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        if (task == self)
            continue;
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        names << (comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll().trimmed()) : task);
    }
    return names;
}

#endif

} // namespace

KillSteps::KillSteps(const QString &folder)
    : KillSteps(QStringList{folder})
{
}

KillSteps::KillSteps(const QStringList &folders)
{
    // below() compares plain text, so the folders need the form pathAt() gives: absolute, without
    // ".." and without a slash at the end.
    for (const QString &folder : folders)
        _folders << QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// Stops the calling process until run(), which takes the first SIGSTOP as its mark, lets it go on.
// Without a tracer it would stay stopped until a SIGCONT.
void KillSteps::startCounting()
{
#ifdef Q_OS_LINUX
    ::raise(SIGSTOP);
#endif
}

KillSteps::Run KillSteps::run(const std::function<int()> &work, int killAt) const
{
    Run result;
#ifndef Q_OS_LINUX
    Q_UNUSED(work)
    Q_UNUSED(killAt)
    result.problem = QStringLiteral("the child is traced with ptrace on Linux only");
    return result;
#else
    QStringList others = otherThreads();
    // One "QThread" passes; a second one, or a thread of another name, refuses the run before
    // anything is forked.
    if (others.removeAll(QStringLiteral("QThread")) > 1 || !others.isEmpty()) {
        result.problem = QStringLiteral("the test process runs the threads %1 beside QtTest's watchdog; a child forked "
                                        "beside them may hang")
                             .arg(otherThreads().join(QStringLiteral(", ")));
        return result;
    }
    // Output still buffered here would be copied into the child and written a second time by its
    // own flush.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        result.problem = QStringLiteral("fork failed");
        return result;
    }
    if (child == 0) {
        // 125 is kept for this failure: the parent reads it as "cannot be traced", so work must
        // not return it.
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            ::_exit(125);
        const int code = work();
        // _exit() does not flush the stdio buffers, so this must come first.
        std::fflush(nullptr);
        ::_exit(code);
    }

    int status = 0;
    // Until this is set the child is resumed with PTRACE_CONT and halts for signals only, so its
    // earlier system calls are never seen.
    bool counting = false;
    for (;;) {
        // A test that ran a QProcess before has a SIGCHLD handler, which
        // interrupts the wait.
        pid_t waited = -1;
        while ((waited = ::waitpid(child, &status, 0)) < 0 && errno == EINTR) {
        }
        if (waited != child) {
            result.problem = QStringLiteral("the child was lost");
            ::kill(child, SIGKILL);
            return result;
        }
        if (WIFEXITED(status)) {
            result.exitCode = WEXITSTATUS(status);
            if (result.exitCode == 125)
                result.problem = QStringLiteral("the child cannot be traced");
            return result;
        }
        if (WIFSIGNALED(status)) {
            result.problem = QStringLiteral("the child died of signal %1").arg(WTERMSIG(status));
            return result;
        }
        // The signal handed to the child when it is resumed; 0 hands over none, which suits the
        // SIGSTOP mark and the system call stops.
        int deliver = 0;
        const int signal = WSTOPSIG(status);
        if (!counting && signal == SIGSTOP) {
            // Its own stop: from here every system call stops it twice.
            counting = true;
            ::ptrace(PTRACE_SETOPTIONS, child, nullptr,
                     reinterpret_cast<void *>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
        } else if (signal == (SIGTRAP | 0x80)) {
            // PTRACE_O_TRACESYSGOOD adds the 0x80, which tells these stops from a real SIGTRAP.
            // The exit stop is passed over: it would count the call twice, and by then the file is
            // already changed.
            __ptrace_syscall_info info = {};
            if (::ptrace(PTRACE_GET_SYSCALL_INFO, child, reinterpret_cast<void *>(sizeof info), &info) > 0
                && info.op == PTRACE_SYSCALL_INFO_ENTRY) {
                const Step step = stepOf(child, info);
                if (!step.path.isEmpty() && below(_folders, step.path)) {
                    result.steps.append(step);
                    // With killAt 2 this holds once the third step is appended. The child still
                    // stands at the call's entry, so that step is listed but not carried out.
                    if (killAt >= 0 && result.steps.size() == killAt + 1) {
                        ::kill(child, SIGKILL);
                        // Waits until the child is gone, so that its descriptors and file locks
                        // are released before the test looks at the files.
                        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
                        }
                        result.killed = true;
                        return result;
                    }
                }
            }
        } else {
            // A traced child gets a signal only if its tracer passes it on; without this an
            // abort() in the work would not end as "died of signal".
            deliver = signal;
        }
        const long request = counting ? PTRACE_SYSCALL : PTRACE_CONT;
        ::ptrace(__ptrace_request(request), child, nullptr, reinterpret_cast<void *>(intptr_t(deliver)));
    }
#endif
}

QVector<int> KillSteps::killPoints(const QVector<Step> &steps)
{
    static const QList<QByteArray> writes = {"write", "pwrite64", "writev", "pwritev", "pwritev2"};
    QVector<int> points;
    // An open, four writes to the same file and a rename, steps 0 to 5, give the points 0, 1, 4
    // and 5. The kinds of write may mix within a row, but a step on another file ends it.
    for (int i = 0; i < steps.size(); ++i) {
        const bool isWrite = writes.contains(steps.at(i).call);
        const auto sameRow = [&](int j) {
            return j >= 0 && j < steps.size() && writes.contains(steps.at(j).call)
                   && steps.at(j).path == steps.at(i).path;
        };
        if (isWrite && sameRow(i - 1) && sameRow(i + 1))
            continue;
        points.append(i);
    }
    return points;
}

QByteArray KillSteps::describeKill(const QVector<Step> &steps, int killAt)
{
    // An index outside the list is allowed and reads "none", as with killAt 9 of 9 steps.
    const QByteArray step = killAt >= 0 && killAt < steps.size()
                                ? steps.at(killAt).call + ' '
                                      + steps.at(killAt).path.section(QLatin1Char('/'), -1).toUtf8()
                                : QByteArray("none");
    return "killed before step " + QByteArray::number(killAt) + " of " + QByteArray::number(steps.size()) + " ("
           + step + ")";
}

QByteArray KillSteps::whyNotKilled(const Run &run)
{
    // Asked first, because a run with a problem is not marked as killed either and its exit code
    // would mislead.
    if (!run.problem.isEmpty())
        return run.problem.toUtf8();
    if (!run.killed)
        return "the child ended first, with " + QByteArray::number(run.exitCode);
    return QByteArray();
}

} // namespace testsupport
