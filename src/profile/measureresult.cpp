/*
 * Picks which of the two stored distances belongs to value index k.
 */
#include "profile/measureresult.h"

namespace profile {

double MeasureResult::value(int k) const
{
    if (type == MeasureType::NONE)
        return 0.0;
    if (type == MeasureType::POINT_TO_LINE && k > 0)
        return value2;
    return value1;
}

} // namespace profile
