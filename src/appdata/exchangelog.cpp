#include "appdata/exchangelog.h"

#include "core/logfilelogger.h"

namespace exchangelog {

void info(const QString &message)
{
    logging::LogfileLogger::log(message, logging::LogLevel::INFO, true);
}

void warning(const QString &message)
{
    logging::LogfileLogger::log(message, logging::LogLevel::WARNING, true);
}

} // namespace exchangelog
