#pragma once

#include <QStringView>
#include <QUuid>

namespace dx_core {

// The id a text names when it is exactly one UUID, with or without braces
// ("{8-4-4-4-12}" or "8-4-4-4-12" hex digits); a null id for anything else.
// QUuid's own parser reads the first 38 characters and ignores the rest, so a
// dropped or imported text with anything after an id would pass for it.
QUuid uuidFromText(QStringView text);

} // namespace dx_core
