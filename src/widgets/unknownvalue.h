#pragma once

#include <QString>

namespace widgets {

// The one placeholder of a readout whose value is not known yet (no report
// of the machine, no reading of the clock): a dash, so that no unit stands
// alone and nothing reads as a measured value. The same in every language.
inline QString unknownValue()
{
    return QStringLiteral("\u2013");
}

} // namespace widgets
