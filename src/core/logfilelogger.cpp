#include "core/logfilelogger.h"

#include "core/controlcharacters.h"
#include "core/pavriklogging.h"
#include "core/pavriksettings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QTextStream>

namespace logging {

namespace {

struct LogState
{
    QMutex mutex;
    QString logFile = QStringLiteral("logfile.txt");
    LogLevel::LEVEL logLevel = LogLevel::DEBUG;
    int counterInfos = 0;
    int counterWarnings = 0;
    int counterErrors = 0;
    QStringList listInfos;
    QStringList listWarnings;
    QStringList listErrors;
};

LogState &state()
{
    static LogState s;
    return s;
}

QString timeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Outside text must not be able to forge or split log lines, nor steer the
// terminal of whoever reads the file: every control character is written as
// an escape ("\n", "\r", "\t", else "\x" and two hexadecimal digits).
QString escapeControlCharacters(const QString &message)
{
    if (!utils::hasControlCharacter(message))
        return message;
    QString escaped;
    escaped.reserve(message.size() + 8);
    for (const QChar c : message) {
        if (c == QLatin1Char('\n'))
            escaped += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            escaped += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            escaped += QLatin1String("\\t");
        else if (c.category() == QChar::Other_Control)
            escaped += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped;
}

// Opened and closed per write so that a log folder that appears later (a
// mounted drive, a recreated folder) is picked up by the next line.
bool append(const QString &fileName, const QString &text)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << text;
    stream.flush();
    return stream.status() == QTextStream::Ok;
}

} // namespace

LogfileLogger::LogfileLogger()
    : _prefix(QStringLiteral("logfile"))
{
    const PavrikSettings settings;
    init(settings.logfileDirectory(), settings.logfileLevel());
}

LogfileLogger::~LogfileLogger() = default;

void LogfileLogger::init(const QString &folder, const QString &levelText)
{
    LogState &s = state();
    QMutexLocker locker(&s.mutex);

    s.logLevel = LogLevel::valueOf(levelText.toUpper());

    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        qCWarning(pavrik, "Cannot create the log folder %s", qUtf8Printable(folder));

    const QString date = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    s.logFile = folder + QLatin1Char('/') + _prefix + QLatin1Char('_') + date + QLatin1String(".txt");

    const bool existed = QFileInfo::exists(s.logFile);
    const QString startLine = timeStamp() + QLatin1String(" [") + LogLevel::toString(s.logLevel)
            + QLatin1String("] : ***** Logfile initialized. *****");
    // Runs of the same day are separated by an empty line.
    const QString text = existed ? QLatin1String("\n\n") + startLine : startLine;
    if (!append(s.logFile, text))
        qCWarning(pavrik, "Cannot write the log file %s", qUtf8Printable(s.logFile));
}

void LogfileLogger::log(const QString &message, LogLevel::LEVEL level, bool echo)
{
    LogState &s = state();
    QMutexLocker locker(&s.mutex);

    const QString line = timeStamp() + QLatin1String(" [") + LogLevel::toString(level)
            + QLatin1String("] : ") + escapeControlCharacters(message);

    switch (level) {
    case LogLevel::INFO:
        ++s.counterInfos;
        s.listInfos.append(line);
        break;
    case LogLevel::WARNING:
        ++s.counterWarnings;
        s.listWarnings.append(line);
        break;
    case LogLevel::ERROR:
        ++s.counterErrors;
        s.listErrors.append(line);
        break;
    case LogLevel::DEBUG:
        break;
    }

    if (static_cast<int>(level) < static_cast<int>(s.logLevel))
        return;

    // A failed write is not the caller's concern; the next line tries again.
    (void)append(s.logFile, QLatin1Char('\n') + line);
    if (echo)
        qDebug("%s", line.toUtf8().constData());
}

int LogfileLogger::getCounterInfos()
{
    QMutexLocker locker(&state().mutex);
    return state().counterInfos;
}

int LogfileLogger::getCounterWarnings()
{
    QMutexLocker locker(&state().mutex);
    return state().counterWarnings;
}

int LogfileLogger::getCounterErrors()
{
    QMutexLocker locker(&state().mutex);
    return state().counterErrors;
}

QStringList LogfileLogger::getInfos()
{
    QMutexLocker locker(&state().mutex);
    return state().listInfos;
}

QStringList LogfileLogger::getWarnings()
{
    QMutexLocker locker(&state().mutex);
    return state().listWarnings;
}

QStringList LogfileLogger::getErrors()
{
    QMutexLocker locker(&state().mutex);
    return state().listErrors;
}

} // namespace logging
