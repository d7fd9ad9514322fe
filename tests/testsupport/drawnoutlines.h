#pragma once

#include "profile/profile_polygon.h"

namespace testsupport {

// Outlines as the drawing item shows them, for label placement: they crowd
// their labels more the more points they have once fitted into a view.

// A zigzag of 20 mm legs, up and down.
profile::ProfilePolygon zigzagOutline(int pointCount);
// Legs of 6 to 35 mm at turns of any angle, crossing each other at times.
profile::ProfilePolygon walkOutline(int pointCount, quint32 seed);
// A staircase of lines with a hem on every step (hemmed) or an arc of six
// chords instead (not hemmed); at least pointCount points.
profile::ProfilePolygon stairsOutline(int pointCount, bool hemmed);

} // namespace testsupport
