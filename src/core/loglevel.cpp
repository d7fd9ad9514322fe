/*
 * Converts severities to and from text by exact comparison, with DEBUG as the fallback both ways;
 * LogfileLogger::init upper-cases the setting first, since "error" would otherwise become DEBUG.
 */
#include "core/loglevel.h"

namespace logging {

LogLevel::LEVEL LogLevel::valueOf(const QString &text)
{
    if (text == QLatin1String("INFO"))
        return INFO;
    if (text == QLatin1String("WARNING"))
        return WARNING;
    if (text == QLatin1String("ERROR"))
        return ERROR;
    return DEBUG;
}

QString LogLevel::toString(LEVEL level)
{
    switch (level) {
    case INFO:
        return QStringLiteral("INFO");
    case WARNING:
        return QStringLiteral("WARNING");
    case ERROR:
        return QStringLiteral("ERROR");
    case DEBUG:
        break;
    }
    return QStringLiteral("DEBUG");
}

} // namespace logging
