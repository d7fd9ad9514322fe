#pragma once

#include "profile/profiledescriptor.h"

#include <QSharedPointer>

namespace testsupport {

// A profile of the Easy screen: no drawing, its steps entered by back gauge
// and angle. Length 1000, precut 600; more than one piece makes it
// pluggable (type 3).
QSharedPointer<profile::ProfileDescriptor> manualProfile(int pieces = 1);

} // namespace testsupport
