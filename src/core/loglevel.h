#pragma once

#include <QString>

namespace logging {

// Severity of an operator log line. The text forms are what the log files and
// the APPLICATION/LOGFILE-Level setting contain.
struct LogLevel
{
    // A fixed underlying type keeps any integer a valid LEVEL, so a stored or
    // computed number outside 0..3 is handled by toString instead of being UB.
    enum LEVEL : int { DEBUG = 0, INFO = 1, WARNING = 2, ERROR = 3 };

    // Exact, case-sensitive match of "DEBUG", "INFO", "WARNING", "ERROR";
    // anything else is DEBUG.
    static LEVEL valueOf(const QString &text);
    // The text form; a value outside 0..3 gives "DEBUG".
    static QString toString(LEVEL level);
};

} // namespace logging
