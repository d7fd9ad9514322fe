#pragma once

class PavrikSettings;

namespace testsupport {

// Chooses the beams and tools of a KOR machine from the built-in tool store,
// the set that tests, the gallery and the benches draw the machine with.
void chooseBuiltInKorTools(PavrikSettings &settings);

} // namespace testsupport
