#pragma once

#include <QString>

class PavrikSettings;

namespace testsupport {

// Chooses the beams and tools of a KOR machine from the built-in tool store,
// the set that tests, the gallery and the benches draw the machine with.
void chooseBuiltInKorTools(PavrikSettings &settings);

// The clamping-beam tool of that set, for the Pipeline's bending-beam drop.
QString builtInKorClampBeamTool();

} // namespace testsupport
