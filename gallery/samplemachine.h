#pragma once

#include <memory>

class DataProviders;
class QObject;
namespace machine {
class MachineNodeBase;
}

namespace gallery {

// A controller that reports its firmware (2.14.3), safety firmware (1.6.0)
// and operating system (1.3.7).
std::unique_ptr<machine::MachineNodeBase> versionedController();

// Makes the node the process-wide machine node for as long as the owner
// lives, and gives the previous one back after.
void installControlWhile(QObject &owner, std::unique_ptr<machine::MachineNodeBase> node);

// The parameter set the first-run configuration writes for a KOR 2500 with
// shear and the electric axes given (the bits of parameter 930), saved into
// the providers' store wherever the store holds no value of that number yet:
// values a page saved before stay.
void configureKorMachine(const DataProviders &providers, int electricAxes = 0);

} // namespace gallery
