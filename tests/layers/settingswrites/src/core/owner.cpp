// A writer the rule names: it may make a settings object that can be written.
#include "core/pavriksettings.h"

void startUp()
{
    PavrikSettings settings;
    settings.setRole(dx_core::UserRole::USER);
}
