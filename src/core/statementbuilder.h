#pragma once

#include "core/statementvalue.h"

#include <QString>

namespace database {

// An SQL statement text that grows clause by clause. Table and column names
// are pasted as given and must be the program's own constants; every value is
// a StatementValue and therefore a quoted literal.
//
// Typical use:
//   const QString sql = selectAllFrom(TABLE).whereEquals(COLUMN_ID, id);
class StatementBuilder
{
public:
    StatementBuilder();
    // text is program-built SQL; tableName qualifies the columns of the
    // where/and/or clauses.
    explicit StatementBuilder(const QString &text, const QString &tableName = QString());

    // A non-empty tableName replaces the builder's table from here on.
    StatementBuilder &whereEquals(const QString &column, const StatementValue &value,
                                  const QString &tableName = QString());
    StatementBuilder &whereIn(const QString &column, const StatementValueList &values,
                              const QString &tableName = QString());
    // The builder's own table stays as it was.
    StatementBuilder &innerJoin(const QString &table, const QString &column,
                                const QString &joinTable, const QString &joinColumn);
    StatementBuilder &andEquals(const QString &column, const StatementValue &value);
    StatementBuilder &orEquals(const QString &column, const StatementValue &value);
    // Program-built SQL only; appended unchanged.
    StatementBuilder &append(const QString &text);

    QString tableName() const { return _tableName; }

    // The statement as executed: trimmed, and every run of two or more
    // white-space characters outside quoted literals replaced by one blank.
    QString toString() const;
    operator QString() const { return toString(); }

    // A text literal on its own (see StatementValue).
    static QString quoteString(const QString &text);
    // The literals with separator between them; no values give "".
    static QString join(const StatementValueList &values, const QString &separator);
    static QString join(const StatementValueList &values, QChar separator);

private:
    QString qualified(const QString &column) const;

    QString _statement;
    QString _tableName;
};

} // namespace database
