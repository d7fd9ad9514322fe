/*
 * Renders each value once, at construction, into the literal text that toString() hands out;
 * numbers and booleans stay unquoted.
 */
#include "core/statementvalue.h"

#include "core/statementbuilder.h"

namespace database {

StatementValue::StatementValue(const QString &text)
    : _literal(StatementBuilder::quoteString(text))
{
}

StatementValue::StatementValue(const char *text)
    : StatementValue(QString::fromUtf8(text))
{
}

// A braced UUID holds only hexadecimal digits, hyphens and braces, so it needs no quote doubling.
StatementValue::StatementValue(const QUuid &id)
    : _literal(QLatin1Char('\'') + id.toString(QUuid::WithBraces) + QLatin1Char('\''))
{
}

StatementValue::StatementValue(int value)
    : _literal(QString::number(value))
{
}

StatementValue::StatementValue(double value)
    : _literal(QString::number(value, 'f', 5))
{
}

StatementValue::StatementValue(bool value)
    : _literal(value ? QStringLiteral("1") : QStringLiteral("0"))
{
}

} // namespace database
