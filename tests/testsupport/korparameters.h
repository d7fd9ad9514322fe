#pragma once

class ParameterProvider;

namespace testsupport {

// Saves the parameters of a configured KOR machine, 3200 mm at 400 V with a
// shear, a light barrier and the two left adjustments driven, as the first
// run saves them; false when they could not all be saved.
[[nodiscard]] bool configureKor(ParameterProvider &parameters);

} // namespace testsupport
