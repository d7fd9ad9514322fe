#include "core/systemcommand.h"

#include "core/controlcharacters.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

namespace {

// Starts the command as the leader of a process group of its own, so that
// the time limit ends everything the command started, not bash alone.
class GroupLeaderProcess : public QProcess
{
public:
    void killGroup()
    {
#ifdef Q_OS_UNIX
        if (processId() > 0)
            ::kill(-pid_t(processId()), SIGKILL);
#endif
        kill();
    }

protected:
    void setupChildProcess() override
    {
#ifdef Q_OS_UNIX
        ::setpgid(0, 0);
#endif
    }
};

} // namespace

QString SystemCommand::quoted(const QString &value)
{
    QString word = value;
    word.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + word + QLatin1Char('\'');
}

SystemCommand::Result SystemCommand::run(const QString &commandText, int timeLimitMs,
                                         const QByteArray &standardInput)
{
    Result result;
    // A line break in the text would start a command of its own; one in the
    // input would hand what follows it to whatever reads on.
    if (utils::hasControlCharacter(commandText) || !utils::isOneInputLine(standardInput))
        return result;
    GroupLeaderProcess process;
    // The output is parsed by its English labels and numbers, whatever the
    // panel's language.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), commandText});
    if (!process.waitForStarted(timeLimitMs))
        return result;

    if (!standardInput.isEmpty())
        process.write(standardInput);
    process.closeWriteChannel();

    if (!process.waitForFinished(timeLimitMs)) {
        result.timedOut = process.state() != QProcess::NotRunning;
        process.killGroup();
        process.waitForFinished(1000);
    }
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    result.exitCode = !result.timedOut && process.exitStatus() == QProcess::NormalExit
                          ? process.exitCode()
                          : Crashed;
    return result;
}
