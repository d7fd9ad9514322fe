#include "testsupport/zigzagprofile.h"

namespace testsupport {

profile::ProfileDescriptor zigzagProfile(const QString &name, int pointCount, double length)
{
    using namespace profile;
    ProfileDescriptor p;
    p.setName(name);
    p.setType(ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    p.setLength(length);
    for (int k = 0; k < pointCount; ++k) {
        p.appendPoint(ProfilePoint(10.0 * k, (k % 2) * 25.0), TaperedPointSet::MAIN, 0);
        BendPoint bend;
        bend.setBend1(k == 0 || k == pointCount - 1 ? -1 : k);
        bend.setPointIndex(k);
        bend.setBackgauge(Backgauge(12.5 * k, 12.5 * k));
        bend.setBendingAngle(90.0);
        p.appendBend(bend, 0);
    }
    return p;
}

} // namespace testsupport
