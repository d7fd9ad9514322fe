#include "testsupport/schemaversion.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace testsupport {

bool setSchemaVersion(const QString &file, int version)
{
    const QString connection = QStringLiteral("testsupport-schema-version");
    bool set = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            set = query.exec(QStringLiteral("PRAGMA schema_version = %1").arg(version))
                  && query.exec(QStringLiteral("PRAGMA schema_version")) && query.next()
                  && query.value(0).toInt() == version;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return set;
}

} // namespace testsupport
