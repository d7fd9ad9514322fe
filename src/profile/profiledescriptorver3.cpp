/*
 * Converts a profile into the reduced version-3 record. The constructor copies the header values,
 * points and bends, then runs four corrections in place on the two maps, which are addressed with
 * one common index: entry k of the points goes with entry k of the bends. The order matters,
 * because the last correction recognises the second step of a hem by the number the first one
 * stored in the entry before it.
 */
#include "profile/profiledescriptorver3.h"

#include <utility>

namespace profile {

ProfilePointVer3::ProfilePointVer3(const ProfilePoint &point)
    : x(point.getValueX())
    , y(point.getValueY())
    , z(point.getValueZ())
    , turnOverPoint(point.isTurnOverPoint())
    , turnOverType(point.getTurnOverType())
    , arcMember(point.isArcMember())
    , arcSegmentCount(point.getArcSegmentCount())
    , arcRadius(point.getArcRadius())
    , arcAngle(point.getArcAngle())
    , arcRise(point.getArcRise())
    , dimensionType(point.getDimensionType())
{
}

// The narrower record has one back gauge, so the left value is taken and the right one dropped.
// The stamping mode shrinks to a flag that is true for anything but NO.
BendPointVer3::BendPointVer3(const BendPoint &bend)
    : bend1(bend.getBend1())
    , bend2(bend.getBend2())
    , bendPlane1(bend.getBendPlane1())
    , bendPlane2(bend.getBendPlane2())
    , plane1(bend.getPlane1())
    , plane2(bend.getPlane2())
    , direction(bend.getDirection())
    , backgauge(bend.getBackgauge().left())
    , bendingAngle(bend.getBendingAngle())
    , instruction(bend.getInstruction())
    , upperBeamUp(bend.getUpperBeamUp())
    , upperBeamDown(bend.getUpperBeamDown())
    , correctionAngle(bend.getCorrectionAngle())
    , correctionBackgauge(bend.getCorrectionBackgauge())
    , retreatBackgauge(bend.getRetreatBackgauge())
    , correctionBbDrop(bend.getCorrectionBbDrop())
    , correctionPivot(bend.getCorrectionPivot())
    , stamp(bend.getStamp() != Stamping::NO)
    , powerMode(asBool(bend.getPowerMode()))
{
}

ProfileDescriptorVer3::ProfileDescriptorVer3(const ProfileDescriptor &profile)
    : precut(profile.getPrecut())
    , length(profile.getLength())
    , thickness(profile.getThickness())
    , coating(profile.getCoating())
    , creator(profile.getCreator())
    , info(profile.getInfo())
    , appVersion(profile.getAppVersion())
{
    const QMap<int, ProfilePoint> sourcePoints = profile.getPointCollection(TaperedPointSet::MAIN, -1);
    // Index k runs without gaps from 0, with a default record for an absent key, so the
    // corrections can address neighbours by number.
    for (int k = 0; k < sourcePoints.size(); ++k)
        points.insert(k, sourcePoints.contains(k) ? ProfilePointVer3(sourcePoints.value(k)) : ProfilePointVer3());
    const QMap<int, BendPoint> sourceBends = profile.getBendsInPointOrder(-1);
    for (int k = 0; k < sourceBends.size(); ++k)
        bends.insert(k, sourceBends.contains(k) ? BendPointVer3(sourceBends.value(k)) : BendPointVer3());

    // Hems come first: this step fills bend2 on the opening bend, which fixupUnsequenced later
    // reads to leave the closing bend right after it alone.
    fixupHems(profile);
    fixupArcs();
    fixupInstructionFirstBend();
    fixupUnsequenced();
}

// The newer form keeps a hem as an opening and a closing bend on the same
// point; the oldest one keeps both steps on the opening bend.
void ProfileDescriptorVer3::fixupHems(const ProfileDescriptor &profile)
{
    const QMap<int, BendPoint> source = profile.getBendsInPointOrder(-1);
    for (auto it = source.cbegin(); it != source.cend(); ++it) {
        // A positive direction marks the opening bend; the search below then takes the first other
        // bend with the same point index, and without one nothing changes.
        if (it.value().getDirection() <= 0)
            continue;
        const int i = it.key();
        const int p = it.value().pointIndex();
        int j = -1;
        for (auto other = source.cbegin(); other != source.cend(); ++other) {
            if (other.key() != i && other.value().pointIndex() == p) {
                j = other.key();
                break;
            }
        }
        if (j < 0)
            continue;
        BendPointVer3 &opening = bends[i];
        BendPointVer3 &closing = bends[j];
        // With an opening bend numbered 3 and a closing one numbered 4, the opening entry ends as
        // 3/4 and the closing entry's first number becomes -1.
        opening.bend2 = closing.bend1;
        closing.bend1 = -1;
        opening.bendPlane2 = closing.bendPlane1;
        closing.bendPlane1 = QStringLiteral("NO");
        points[i].turnOverType = source.value(j).getTurnOverType();
        points[j].turnOverPoint = true;
        // A closing bend that was not sequenced brings -1 here, so the second plane and the hem
        // type set just above are withdrawn again.
        if (opening.bend2 == -1) {
            opening.bendPlane2 = QStringLiteral("NO");
            points[i].turnOverType = QStringLiteral("NO");
        }
    }
}

// The oldest form numbers an arc's small bends by the first number only and
// expects their back gauges to run along the arc.
void ProfileDescriptorVer3::fixupArcs()
{
    bool open = false;
    bool reversed = false;
    qint64 end = -1;
    qint64 passed = 0;
    const QList<int> keys = points.keys();
    for (const int k : keys) {
        if (!points.value(k).arcMember) {
            open = false;
            continue;
        }
        if (!open) {
            open = true;
            end = qint64(k) + points.value(k).arcSegmentCount;
            // A larger back gauge at the far end than at the start means the values have to be
            // mirrored. The range check comes first so that no index past the last point is looked
            // up.
            reversed = end <= points.lastKey() && bends[int(end)].backgauge > bends[k].backgauge;
            passed = 0;
        }
        bends[k].bend2 = -1;
        const qint64 mirror = end - passed;
        // For an arc from 2 to 6 the pairs 2/6 and 3/5 are exchanged. At 4 the mirror is 4 itself,
        // and beyond it a swap would undo an earlier one, hence the test.
        if (reversed && mirror > k)
            std::swap(bends[k].backgauge, bends[int(mirror)].backgauge);
        ++passed;
        if (k == end) {
            open = false;
            points[k].arcMember = false;
            points[k].arcSegmentCount = 0;
            bends[k].stamp = false;
        }
    }
}

void ProfileDescriptorVer3::fixupInstructionFirstBend()
{
    for (BendPointVer3 &bend : bends) {
        if (bend.bend1 == 1) {
            bend.instruction = Instruction::NO_ACTION;
            return;
        }
    }
}

void ProfileDescriptorVer3::fixupUnsequenced()
{
    // The first and last entries are skipped, so with fewer than three bends the loop does not
    // run.
    for (int i = 1; i <= bends.size() - 2; ++i) {
        BendPointVer3 &bend = bends[i];
        if (bend.bend1 != -1 || bend.bend2 != -1 || bends[i - 1].bend2 != -1)
            continue;
        bend.bendPlane1 = QStringLiteral("NO");
        bend.bendPlane2 = QStringLiteral("NO");
        bend.plane1 = 0;
        bend.plane2 = 0;
        bend.backgauge = 0.0;
        bend.bendingAngle = 0.0;
        bend.upperBeamUp = 0.0;
        bend.upperBeamDown = 0.0;
        bend.correctionAngle = 0.0;
        bend.correctionBackgauge = 0.0;
        bend.correctionBbDrop = 0.0;
        bend.correctionPivot = 0.0;
        bend.instruction = Instruction::NO_ACTION;
        bend.stamp = false;
        bend.powerMode = false;
        points[i].turnOverType = QStringLiteral("NO");
    }
}

} // namespace profile
