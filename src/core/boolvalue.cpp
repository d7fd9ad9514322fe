/*
 * Turns booleans into words and back; text is not trimmed, so a padded "TRUE" reads as false.
 */
#include "core/boolvalue.h"

namespace utils {

QString BoolValue::asString(bool value)
{
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

bool BoolValue::asBool(const QString &text)
{
    return text.toUpper() == QLatin1String("TRUE");
}

} // namespace utils
