#pragma once

#include "process/bendingstep.h"

namespace testsupport {

// A plain step of the given number bent to 90 degrees, its back gauge at
// 100 + stepNr mm on both sides, for the tests of jobs.
BendingStep plainStep(int stepNr);

} // namespace testsupport
