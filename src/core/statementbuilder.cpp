/*
 * Collects SQL text clause by clause and tidies its white space only when toString() hands it out.
 * The clause methods append to one shared string and return the builder for chaining, while the
 * where, and and or clauses qualify their columns with the remembered table. Values arrive already
 * rendered as literals by StatementValue, whose text form comes back here to quoteString().
 */
#include "core/statementbuilder.h"

namespace database {

namespace {

constexpr int reservedLength = 1024;

bool isSpace(QChar c)
{
    return c.isSpace();
}

} // namespace

StatementBuilder::StatementBuilder()
{
    _statement.reserve(reservedLength);
}

StatementBuilder::StatementBuilder(const QString &text, const QString &tableName)
    : StatementBuilder()
{
    _statement.append(text);
    _tableName = tableName;
}

QString StatementBuilder::qualified(const QString &column) const
{
    // A clause without a table ("WHERE .ID") would be invalid SQL; leave the
    // column unqualified instead.
    if (_tableName.isEmpty())
        return column;
    return _tableName + QLatin1Char('.') + column;
}

// A table name given here stays in force for later clauses: with "T", a following andEquals() on
// "N" also writes T.N. Each clause carries a blank at both ends, so neighbours meet in two blanks
// that toString() reduces to one.
StatementBuilder &StatementBuilder::whereEquals(const QString &column, const StatementValue &value,
                                                const QString &tableName)
{
    if (!tableName.isEmpty())
        _tableName = tableName;
    _statement += QLatin1String(" WHERE ") + qualified(column) + QLatin1String(" = ")
            + value.toString() + QLatin1Char(' ');
    return *this;
}

// An empty list gives "IN ()", which SQLite accepts and which matches no row.
StatementBuilder &StatementBuilder::whereIn(const QString &column, const StatementValueList &values,
                                            const QString &tableName)
{
    if (!tableName.isEmpty())
        _tableName = tableName;
    _statement += QLatin1String(" WHERE ") + qualified(column) + QLatin1String(" IN (")
            + join(values, QStringLiteral(", ")) + QLatin1String(") ");
    return *this;
}

// Both sides of the ON condition are qualified by the tables passed in, not by the remembered one.
StatementBuilder &StatementBuilder::innerJoin(const QString &table, const QString &column,
                                              const QString &joinTable, const QString &joinColumn)
{
    _statement += QLatin1String(" INNER JOIN ") + joinTable + QLatin1String(" ON ") + table
            + QLatin1Char('.') + column + QLatin1String(" = ") + joinTable + QLatin1Char('.')
            + joinColumn + QLatin1Char(' ');
    return *this;
}

StatementBuilder &StatementBuilder::andEquals(const QString &column, const StatementValue &value)
{
    _statement += QLatin1String(" AND ") + qualified(column) + QLatin1String(" = ")
            + value.toString() + QLatin1Char(' ');
    return *this;
}

// No parentheses are added, and AND binds tighter in SQL: a AND b OR c reads as (a AND b) OR c.
StatementBuilder &StatementBuilder::orEquals(const QString &column, const StatementValue &value)
{
    _statement += QLatin1String(" OR ") + qualified(column) + QLatin1String(" = ")
            + value.toString() + QLatin1Char(' ');
    return *this;
}

StatementBuilder &StatementBuilder::append(const QString &text)
{
    _statement += text;
    return *this;
}

QString StatementBuilder::toString() const
{
    // Collapse white-space runs only outside literals: a stored value such as
    // "a  b" or a text with empty lines must reach the database unchanged.
    // Inside a literal a doubled quote toggles the state twice, so the walk
    // stays in step with SQLite's own reading of the text.
    QString result;
    result.reserve(_statement.size());
    bool inLiteral = false;
    const int size = _statement.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = _statement.at(i);
        if (c == QLatin1Char('\''))
            inLiteral = !inLiteral;
        // Only a run of two or more is replaced; a lone tab or line break stays as it is.
        if (!inLiteral && isSpace(c) && i + 1 < size && isSpace(_statement.at(i + 1))) {
            // Stops on the last character of the run, so that the outer loop's own step moves on
            // to the text after it.
            while (i + 1 < size && isSpace(_statement.at(i + 1)))
                ++i;
            result += QLatin1Char(' ');
            continue;
        }
        result += c;
    }
    return result.trimmed();
}

QString StatementBuilder::quoteString(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("''");
    QString literal;
    literal.reserve(trimmed.size() + 2);
    literal += QLatin1Char('\'');
    // Doubling each quote keeps it inside the literal: O'Neil becomes 'O''Neil'.
    for (const QChar c : trimmed) {
        if (c == QLatin1Char('\''))
            literal += QLatin1Char('\'');
        literal += c;
    }
    literal += QLatin1Char('\'');
    return literal;
}

QString StatementBuilder::join(const StatementValueList &values, const QString &separator)
{
    QString result;
    result.reserve(reservedLength);
    for (int i = 0; i < values.size(); ++i) {
        if (i > 0)
            result += separator;
        result += values.at(i).toString();
    }
    return result;
}

QString StatementBuilder::join(const StatementValueList &values, QChar separator)
{
    return join(values, QString(separator));
}

} // namespace database
