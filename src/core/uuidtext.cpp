/*
 * Accepts a UUID only when the text has exactly the length of one, 36 characters bare or 38 with
 * braces.
 */
#include "core/uuidtext.h"

namespace dx_core {

namespace {

constexpr int bareLength = 36;

} // namespace

QUuid uuidFromText(QStringView text)
{
    // The length is tested first, so front() and back() never see an empty text.
    const bool braced = text.size() == bareLength + 2 && text.front() == QLatin1Char('{')
                        && text.back() == QLatin1Char('}');
    if (!braced && text.size() != bareLength)
        return QUuid();
    return QUuid::fromString(braced ? text.mid(1, bareLength) : text);
}

} // namespace dx_core
