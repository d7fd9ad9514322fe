#include "core/dbutils.h"

#include "core/pavriklogging.h"

#include <QSqlRecord>

namespace database {

namespace {

constexpr int reservedLength = 1024;

QString joinColumns(const QStringList &columns)
{
    return columns.join(c_commaSpace);
}

} // namespace

QString txt(const QString &text)
{
    return StatementValue(text).toString();
}

QString txt(const char *text)
{
    return StatementValue(text).toString();
}

QString txt(const QUuid &id)
{
    return StatementValue(id).toString();
}

QString num(int value)
{
    return StatementValue(value).toString();
}

QString num(double value)
{
    return StatementValue(value).toString();
}

QString num(bool value)
{
    return StatementValue(value).toString();
}

StatementBuilder selectFrom(const QString &table, const QString &columns)
{
    return StatementBuilder(QLatin1String("SELECT ") + columns + QLatin1String(" FROM ") + table
                                    + c_space,
                            table);
}

StatementBuilder selectDistinctFrom(const QString &table, const QString &columns)
{
    return StatementBuilder(QLatin1String("SELECT DISTINCT ") + columns + QLatin1String(" FROM ")
                                    + table + c_space,
                            table);
}

StatementBuilder selectAllFrom(const QString &table)
{
    return StatementBuilder(QLatin1String("SELECT * FROM ") + table + c_space, table);
}

StatementBuilder selectAllFromInnerJoin(const QString &table, const QString &column,
                                        const QString &joinTable, const QString &joinColumn)
{
    StatementBuilder builder = selectAllFrom(table);
    builder.innerJoin(table, column, joinTable, joinColumn);
    return builder;
}

StatementBuilder deleteFrom(const QString &table)
{
    return StatementBuilder(QLatin1String("DELETE FROM ") + table + c_space, table);
}

StatementBuilder update(const QString &table, const QString &column, const StatementValue &value)
{
    return StatementBuilder(QLatin1String("UPDATE ") + table + QLatin1String(" SET ") + column
                                    + QLatin1String(" = ") + value.toString() + c_space,
                            table);
}

StatementBuilder update(const QString &table, const QStringList &columns,
                        const StatementValueList &values)
{
    if (columns.isEmpty() || columns.size() != values.size())
        return StatementBuilder();
    QString text;
    text.reserve(reservedLength);
    text += QLatin1String("UPDATE ") + table + QLatin1String(" SET ");
    for (int i = 0; i < columns.size(); ++i) {
        if (i > 0)
            text += c_commaSpace;
        text += columns.at(i) + QLatin1String(" = ") + values.at(i).toString();
    }
    return StatementBuilder(text, table);
}

StatementBuilder replaceInto(const QString &table, const StatementValueList &values)
{
    return StatementBuilder(QLatin1String("REPLACE INTO ") + table + QLatin1String(" VALUES (")
                                    + StatementBuilder::join(values, c_commaSpace)
                                    + QLatin1String(") "),
                            table);
}

StatementBuilder replaceInto(const QString &table, const QStringList &columns,
                             const StatementValueList &values)
{
    if (columns.size() != values.size())
        return StatementBuilder();
    return StatementBuilder(QLatin1String("REPLACE INTO ") + table + QLatin1String(" (")
                                    + joinColumns(columns) + QLatin1String(") VALUES (")
                                    + StatementBuilder::join(values, c_commaSpace)
                                    + QLatin1String(") "),
                            table);
}

StatementBuilder replaceInto(const QString &table, const QStringList &columns,
                             const QVector<StatementValueList> &rows)
{
    QString text;
    text.reserve(reservedLength);
    text += QLatin1String("REPLACE INTO ") + table.trimmed() + QLatin1String(" (")
            + joinColumns(columns) + QLatin1String(") VALUES ");
    bool appended = false;
    for (int i = 0; i < rows.size(); ++i) {
        const StatementValueList &row = rows.at(i);
        if (row.size() != columns.size()) {
            qCWarning(pavrik, "Ignoring values in REPLACE statement, as value count does not equal column count.");
            qCDebug(pavrik, "%s", qUtf8Printable(QLatin1String("Table: ") + table + QLatin1String(", values: ")
                                                 + StatementBuilder::join(row, c_commaSpace)));
            continue;
        }
        text += QLatin1Char('(') + StatementBuilder::join(row, c_commaSpace) + QLatin1Char(')');
        if (i + 1 < rows.size())
            text += c_commaSpace;
        appended = true;
    }
    if (!appended)
        return StatementBuilder(QString(), table);
    if (text.endsWith(c_commaSpace))
        text.chop(2);
    text += c_space;
    return StatementBuilder(text, table);
}

QString renameTable(const QString &oldName, const QString &newName)
{
    return QLatin1String("ALTER TABLE ") + oldName.trimmed() + QLatin1String(" RENAME TO ")
            + newName.trimmed();
}

QString addColumnToTable(const QString &table, const QString &column, const QString &type,
                         const QString &defaultValue)
{
    QString text = QLatin1String("ALTER TABLE ") + table + QLatin1String(" ADD ") + column + c_space + type;
    if (!defaultValue.isEmpty())
        text += QLatin1String(" DEFAULT ") + defaultValue;
    return text;
}

StatementBuilder whereEquals(const QString &column, const StatementValue &value, const QString &tableName)
{
    StatementBuilder builder(QString(), tableName);
    builder.whereEquals(column, value);
    return builder;
}

StatementBuilder whereIn(const QString &column, const StatementValueList &values, const QString &tableName)
{
    StatementBuilder builder(QString(), tableName);
    builder.whereIn(column, values);
    return builder;
}

StatementBuilder innerJoin(const QString &table, const QString &column, const QString &joinTable,
                           const QString &joinColumn)
{
    StatementBuilder builder;
    builder.innerJoin(table, column, joinTable, joinColumn);
    return builder;
}

StatementBuilder andEquals(const QString &column, const StatementValue &value)
{
    StatementBuilder builder;
    builder.andEquals(column, value);
    return builder;
}

StatementBuilder orEquals(const QString &column, const StatementValue &value)
{
    StatementBuilder builder;
    builder.orEquals(column, value);
    return builder;
}

bool recordHasFields(const QSqlRecord &record, const QStringList &names)
{
    for (const QString &name : names) {
        if (!record.contains(name))
            return false;
    }
    return true;
}

} // namespace database
