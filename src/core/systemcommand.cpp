#include "core/systemcommand.h"

#include <QProcess>
#include <QStringList>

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
    QProcess process;
    process.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), commandText});
    if (!process.waitForStarted(timeLimitMs))
        return result;

    if (!standardInput.isEmpty())
        process.write(standardInput);
    process.closeWriteChannel();

    if (!process.waitForFinished(timeLimitMs)) {
        result.timedOut = process.state() != QProcess::NotRunning;
        process.kill();
        process.waitForFinished(1000);
    }
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    result.exitCode = !result.timedOut && process.exitStatus() == QProcess::NormalExit
                          ? process.exitCode()
                          : Crashed;
    return result;
}
