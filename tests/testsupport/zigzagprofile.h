#pragma once

#include "profile/profiledescriptor.h"

#include <QString>

namespace testsupport {

// A plain one-piece profile as exchange files carry it: `pointCount` points
// in a zigzag 10 mm apart (every other one 25 mm up), a bend under every
// inner point, the end points unbent.
profile::ProfileDescriptor zigzagProfile(const QString &name, int pointCount, double length);

} // namespace testsupport
