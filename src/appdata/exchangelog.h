#pragma once

#include <QString>

// The operator log lines of the data exchange: the steps at INFO, what keeps
// a run from starting or skips an item at WARNING. Both echo to the debug
// output.
namespace exchangelog {

void info(const QString &message);
void warning(const QString &message);

} // namespace exchangelog
