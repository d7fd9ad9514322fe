#pragma once

#include "core/loglevel.h"

#include <QString>
#include <QStringList>

namespace logging {

// The operator log for service staff: one file per start date in the log folder,
// one time-stamped line per event. All state is process-wide and every static
// function may be called from any thread; each call appends one whole line.
//
// The application creates exactly one instance at start-up; its constructor
// points the log at the day's file. Before that, lines go to "logfile.txt" in
// the working folder with every level passing.
class LogfileLogger
{
public:
    // Reads the log folder and level from the settings and calls init().
    LogfileLogger();
    ~LogfileLogger();

    LogfileLogger(const LogfileLogger &) = delete;
    LogfileLogger &operator=(const LogfileLogger &) = delete;

    // Names the file <folder>/<prefix>_yyyyMMdd.txt after today's local date,
    // creates the folder when missing, sets the level filter from levelText
    // (any case; an unknown text lets everything through) and writes the start
    // line. Failures leave the file unwritten; they are reported on the
    // developer channel, never to the caller.
    void init(const QString &folder, const QString &levelText);

    // Counts the line (INFO, WARNING, ERROR) whatever the filter says; writes
    // it to the file and, when echo is set, to the debug output only when
    // level reaches the filter. Line breaks in message are written as the two
    // characters "\r" and "\n" so one call is always one line.
    static void log(const QString &message, LogLevel::LEVEL level, bool echo = true);

    static int getCounterInfos();
    static int getCounterWarnings();
    static int getCounterErrors();
    static QStringList getInfos();
    static QStringList getWarnings();
    static QStringList getErrors();

private:
    QString _prefix;
};

} // namespace logging
