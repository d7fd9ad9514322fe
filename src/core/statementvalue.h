#pragma once

#include <QString>
#include <QUuid>
#include <QVector>

namespace database {

// One value rendered as an SQL literal. Every value that ends up in a
// statement goes through this class (or txt()/num()), so text from operators
// or files can never change what a statement does. The constructors are
// implicit on purpose: a plain QString handed to the builder is quoted.
class StatementValue
{
public:
    // Trimmed, in single quotes, inner single quotes doubled; blank gives ''.
    StatementValue(const QString &text);
    // UTF-8 text, rendered like a QString.
    StatementValue(const char *text);
    // The braced lower-case form in single quotes: '{xxxxxxxx-...}'.
    StatementValue(const QUuid &id);
    StatementValue(int value);
    // Fixed notation with exactly 5 decimals: 2.5 gives 2.50000.
    StatementValue(double value);
    // 1 or 0.
    StatementValue(bool value);

    QString toString() const { return _literal; }
    operator QString() const { return _literal; }

private:
    QString _literal;
};

using StatementValueList = QVector<StatementValue>;

} // namespace database

Q_DECLARE_TYPEINFO(database::StatementValue, Q_MOVABLE_TYPE);
