#pragma once

#include "core/uuidtext.h"

#include <QSqlQuery>
#include <QString>
#include <QUuid>
#include <QVariant>

namespace database {
class Database;
}

namespace profile {

// Runs one SELECT of the profile store forward-only and reads its rows by
// column position: a column is looked up by name once per statement, not once
// per value. A column the result lacks (index -1) reads as an empty value
// (0, 0.0, false, empty text, null id), which files of older layouts rely on.
class ProfileRowReader
{
public:
    // A failed statement is logged like every statement of the store and
    // gives no rows.
    ProfileRowReader(const database::Database &database, const QString &statement);

    [[nodiscard]] bool next() { return _query.next(); }
    int indexOf(const QString &column) const;

    QVariant value(int column) const { return column < 0 ? QVariant() : _query.value(column); }
    QString text(int column) const { return value(column).toString(); }
    int integer(int column) const { return value(column).toInt(); }
    double real(int column) const { return value(column).toDouble(); }
    bool boolean(int column) const { return integer(column) != 0; }
    // Exactly a UUID, so that a foreign file's id with anything after it is
    // no id.
    QUuid id(int column) const { return dx_core::uuidFromText(text(column)); }

private:
    QSqlQuery _query;
};

} // namespace profile
