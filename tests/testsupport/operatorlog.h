#pragma once

#include "core/logfilelogger.h"

#include <QString>
#include <QStringList>

namespace testsupport {

// The messages of the operator log written during one case, each as
// "LEVEL message", from a log kept in the given folder.
class OperatorLog
{
public:
    explicit OperatorLog(const QString &folder);

    QStringList messages() const;
    // Only the messages of one level ("ERROR"), without the level.
    QStringList messages(const QString &level) const;

private:
    QString _folder;
    logging::LogfileLogger _logger;
};

} // namespace testsupport
