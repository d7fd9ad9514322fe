#pragma once

// The vocabulary the stores build their SQL with: literal rendering, the usual
// statement starters and the column-type texts. Nothing here touches a
// database; the texts are executed by database::Database.

#include "core/statementbuilder.h"
#include "core/statementvalue.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVector>

class QSqlRecord;

namespace database {

inline const QString c_sqlText = QStringLiteral("TEXT");
inline const QString c_sqlTextNotNull = QStringLiteral("TEXT NOT NULL");
inline const QString c_sqlInteger = QStringLiteral("INTEGER");
inline const QString c_sqlIntegerNotNull = QStringLiteral("INTEGER NOT NULL");
inline const QString c_sqlIntegerDefault0 = QStringLiteral("INTEGER DEFAULT 0");
inline const QString c_sqlIntegerDefault1 = QStringLiteral("INTEGER DEFAULT 1");
inline const QString c_sqlDouble = QStringLiteral("DOUBLE");
inline const QString c_sqlDoubleNotNull = QStringLiteral("DOUBLE NOT NULL");
inline const QString c_sqlDoubleDefault0 = QStringLiteral("DOUBLE DEFAULT 0.00000");
inline const QString c_sqlDoubleDefault1 = QStringLiteral("DOUBLE DEFAULT 1.00000");
inline const QString c_sqlBool = QStringLiteral("BOOL");
inline const QString c_sqlBoolNotNull = QStringLiteral("BOOL NOT NULL");
inline const QString c_commaSpace = QStringLiteral(", ");
constexpr QChar c_dot = QLatin1Char('.');
constexpr QChar c_space = QLatin1Char(' ');
constexpr QChar c_apo = QLatin1Char('\'');

// The literal texts of StatementValue for direct use (e.g. column defaults).
QString txt(const QString &text);
QString txt(const char *text);
QString txt(const QUuid &id);
QString num(int value);
QString num(double value);
QString num(bool value);

// Statement starters. table and column arguments are the program's own names.
StatementBuilder selectFrom(const QString &table, const QString &columns);
StatementBuilder selectDistinctFrom(const QString &table, const QString &columns);
StatementBuilder selectAllFrom(const QString &table);
StatementBuilder selectAllFromInnerJoin(const QString &table, const QString &column,
                                        const QString &joinTable, const QString &joinColumn);
StatementBuilder deleteFrom(const QString &table);
StatementBuilder update(const QString &table, const QString &column, const StatementValue &value);
// Empty (and failing when executed) when columns is empty or the counts differ.
StatementBuilder update(const QString &table, const QStringList &columns,
                        const StatementValueList &values);
StatementBuilder replaceInto(const QString &table, const StatementValueList &values);
// Empty (and failing when executed) when the counts differ.
StatementBuilder replaceInto(const QString &table, const QStringList &columns,
                             const StatementValueList &values);
// One statement for many rows; a row whose count differs from the columns'
// is skipped with a warning. Empty when no row is left.
StatementBuilder replaceInto(const QString &table, const QStringList &columns,
                             const QVector<StatementValueList> &rows);

QString renameTable(const QString &oldName, const QString &newName);
// No DEFAULT clause when defaultValue is empty.
QString addColumnToTable(const QString &table, const QString &column, const QString &type,
                         const QString &defaultValue);

// Builders holding only one clause.
StatementBuilder whereEquals(const QString &column, const StatementValue &value,
                             const QString &tableName = QString());
StatementBuilder whereIn(const QString &column, const StatementValueList &values,
                         const QString &tableName = QString());
StatementBuilder innerJoin(const QString &table, const QString &column,
                           const QString &joinTable, const QString &joinColumn);
StatementBuilder andEquals(const QString &column, const StatementValue &value);
StatementBuilder orEquals(const QString &column, const StatementValue &value);

// True when every name is a field of record (an empty list gives true).
bool recordHasFields(const QSqlRecord &record, const QStringList &names);

} // namespace database
