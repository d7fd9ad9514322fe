#pragma once

#include <QByteArray>
#include <QString>

/**
 * Runs one command text of the operating system through "/bin/bash" "-c" and
 * waits for it on the calling thread; meant for worker threads
 * (QtConcurrent::run), never for the GUI thread.
 *
 * Every value that comes from the operator or from a file goes into the
 * command text through quoted(), so that the shell reads it as one word and
 * interprets none of its characters. Secrets go to the command's standard
 * input, never into the command text, as one line ended by a line break.
 * A command text that holds a control character, or an input that is more
 * than that one line, is not run at all (NotStarted).
 *
 * Commands run with LC_ALL=C, so that their output reads the same on every
 * panel, and in a process group of their own, which the time limit ends as a
 * whole.
 */
class SystemCommand
{
public:
    // Exit codes for a command that did not run to its end, as QProcess::execute.
    static constexpr int NotStarted = -2;
    static constexpr int Crashed = -1;

    struct Result
    {
        // The command's exit code; NotStarted, or Crashed also when the time
        // limit ran out and the command was killed.
        int exitCode = NotStarted;
        bool timedOut = false;
        QByteArray standardOutput;
        QByteArray standardError;

        bool succeeded() const { return exitCode == 0; }
    };

    // The value as one single-quoted shell word: each ' inside becomes '\''.
    static QString quoted(const QString &value);

    static Result run(const QString &commandText, int timeLimitMs,
                      const QByteArray &standardInput = QByteArray());
};
