/*
 * Starts a logger at DEBUG level in a folder and reads its messages back from the log file. The
 * file is read anew on each call, so later calls also see later messages.
 */
#include "testsupport/operatorlog.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>

namespace testsupport {

OperatorLog::OperatorLog(const QString &folder)
    : _folder(folder)
{
    _logger.init(folder, QStringLiteral("DEBUG"));
}

QStringList OperatorLog::messages() const
{
    // Only the current day's file is read, so messages from before midnight are not found after
    // it.
    const QString name = QStringLiteral("logfile_%1.txt").arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    QFile file(_folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList result;
    // "a b [ERROR] : x" becomes "ERROR x"; lines of another form, such as further lines of a
    // message, are dropped.
    const QRegularExpression line(QStringLiteral("^\\S+ \\S+ \\[(\\w+)\\] : (.*)$"));
    for (const QString &text : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch() && !match.captured(2).startsWith(QLatin1String("*****")))
            result << match.captured(1) + QLatin1Char(' ') + match.captured(2);
    }
    return result;
}

QStringList OperatorLog::messages(const QString &level) const
{
    QStringList result;
    const QString prefix = level + QLatin1Char(' ');
    for (const QString &message : messages())
        if (message.startsWith(prefix))
            result << message.mid(prefix.size());
    return result;
}

} // namespace testsupport
