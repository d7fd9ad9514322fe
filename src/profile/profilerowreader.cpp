#include "profile/profilerowreader.h"

#include "core/database.h"
#include "core/pavriklogging.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>

namespace profile {

namespace {

void logCritical(const QString &text)
{
    qCCritical(pavrik, "%s", qUtf8Printable(text));
}

} // namespace

ProfileRowReader::ProfileRowReader(const database::Database &database, const QString &statement)
{
    const QSqlDatabase db = database.database();
    _query = QSqlQuery(db);
    _query.setForwardOnly(true);
    // Checked before running, so a closed connection is one logged failure
    // and no further warning of Qt's own.
    QString error;
    if (!db.isOpen()) {
        error = db.lastError().text().trimmed();
        if (error.isEmpty())
            error = QStringLiteral("Database not open");
    } else if (statement.trimmed().isEmpty()) {
        error = QStringLiteral("Empty statement");
    } else if (!_query.exec(statement)) {
        error = _query.lastError().text();
    } else {
        return;
    }
    logCritical(QStringLiteral("Database query failed!"));
    logCritical(QLatin1String("Query was: ") + statement);
    logCritical(QLatin1String("Last error was: ") + error);
    _query.clear();
}

int ProfileRowReader::indexOf(const QString &column) const
{
    return _query.record().indexOf(column);
}

} // namespace profile
