// A writer the rule names that only reads by now: the rule asks to take it
// off its list.
#include "core/pavriksettings.h"

bool configured()
{
    return PavrikSettings().configDone();
}
