#include "widgets/intvalidator.h"

namespace {

bool isBeginning(const QString &text)
{
    return text.isEmpty() || text == QLatin1String("-") || text == QLatin1String("+");
}

bool read(const QString &text, int *value)
{
    for (const QChar c : text) {
        if (c.isSpace())
            return false;
    }
    bool ok = false;
    *value = text.toInt(&ok);
    return ok;
}

} // namespace

IntValidator::IntValidator(int bottom, int top, QObject *parent)
    : QIntValidator(bottom, top, parent)
{
}

IntValidator::~IntValidator() = default;

QValidator::State IntValidator::validate(QString &input, int &) const
{
    if (input.contains(QLatin1Char('.')))
        return Invalid;
    if (isBeginning(input))
        return Intermediate;
    int value = 0;
    if (!read(input, &value))
        return Invalid;
    return value < bottom() || value > top() ? Intermediate : Acceptable;
}

void IntValidator::fixup(QString &input) const
{
    int value = 0;
    if (read(input, &value))
        input = QString::number(qBound(bottom(), value, top()));
}
