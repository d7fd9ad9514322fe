/*
 * Starts a program, hands it its input and waits for it in two stages, start and finish. Each
 * stage has the full time limit, so a call can last about twice timeLimitMs. A refused or
 * unstarted program gives back the result as it was constructed.
 */
#include "settings/programcommand.h"

#include "core/controlcharacters.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

namespace {

class ProcessGroupLeader : public QProcess
{
protected:
    void setupChildProcess() override
    {
#ifdef Q_OS_UNIX
        ::setpgid(0, 0);
#endif
    }
};

void endProcessGroup(QProcess &process)
{
#ifdef Q_OS_UNIX
    // A negative id makes kill() signal the whole group, which carries the child's own id since
    // setpgid(0, 0). Without the test, 0 would mean this program's own group.
    if (process.processId() > 0)
        ::kill(-pid_t(process.processId()), SIGKILL);
#endif
    process.kill();
    process.waitForFinished(1000);
}

} // namespace

SystemCommand::Result ProgramCommand::run(const QString &program, const QStringList &arguments,
                                          int timeLimitMs, const QByteArray &standardInput)
{
    SystemCommand::Result result;
    if (utils::hasControlCharacter(program) || !utils::isOneInputLine(standardInput)
        || std::any_of(arguments.cbegin(), arguments.cend(), &utils::hasControlCharacter))
        return result;
    ProcessGroupLeader process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(timeLimitMs))
        return result;

    if (!standardInput.isEmpty())
        process.write(standardInput);
    // Closes once the pending input is written; the program then reads an end of file instead of
    // waiting for more.
    process.closeWriteChannel();

    // waitForFinished() also returns false for a process that has already ended, so only one still
    // running counts as timed out.
    if (!process.waitForFinished(timeLimitMs) && process.state() != QProcess::NotRunning) {
        result.timedOut = true;
        endProcessGroup(process);
    }
    result.standardOutput = process.readAll();
    result.exitCode = !result.timedOut && process.exitStatus() == QProcess::NormalExit
                          ? process.exitCode()
                          : SystemCommand::Crashed;
    return result;
}
