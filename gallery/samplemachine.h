#pragma once

class DataProviders;

namespace gallery {

// The parameter set the first-run configuration writes for a KOR 2500 with
// shear and the electric axes given (the bits of parameter 930), saved into
// the providers' store wherever the store holds no value of that number yet:
// values a page saved before stay.
void configureKorMachine(const DataProviders &providers, int electricAxes = 0);

} // namespace gallery
