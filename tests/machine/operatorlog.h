#pragma once

#include "core/logfilelogger.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <memory>

/**
 * The operator log of a test, at every level, in a folder of its own; hands
 * out the lines written since it was last asked, without their time stamps,
 * as "[LEVEL] : message".
 */
class OperatorLog
{
public:
    explicit OperatorLog(const QString &folder)
        : _logger(std::make_unique<logging::LogfileLogger>())
        , _file(folder + QStringLiteral("/logfile_") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
                + QStringLiteral(".txt"))
    {
        _logger->init(folder, QStringLiteral("DEBUG"));
        (void)take();
    }

    // The lines since the last call.
    QStringList take()
    {
        QFile file(_file);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QStringList all = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList lines;
        static const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d "));
        for (int i = _taken; i < all.size(); ++i)
            lines << QString(all.at(i)).remove(stamp);
        _taken = all.size();
        return lines;
    }

private:
    std::unique_ptr<logging::LogfileLogger> _logger;
    QString _file;
    int _taken = 0;
};
