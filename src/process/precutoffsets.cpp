/*
 * Works out how much the two flat outlines of a piece must grow to fill a precut, and how far this
 * shifts the back gauge of a bending step. calculate yields the four end offsets, and addOffsets
 * applies a pair of them to an outline. On the other path edgeGeometry comes first; stepOffset
 * takes its result and asks offsetApplies and touchesEdge before edgeOffset does the sum. No state
 * is kept between calls, so one geometry can serve several steps.
 */
#include "process/precutoffsets.h"

#include "core/calculator.h"
#include "process/bendingstep.h"
#include "profile/profilegeometry.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace process {

namespace {

// Compares the outlines at one end only; an empty outline gives 0 because first() and last() need
// a point.
double endDistance(const QPolygonF &a, const QPolygonF &b, bool last)
{
    if (a.isEmpty() || b.isEmpty())
        return 0.0;
    return last ? QLineF(a.last(), b.last()).length() : QLineF(a.first(), b.first()).length();
}

} // namespace

PrecutOffsets PrecutOffsets::calculate(int precutType, bool taperedOrPluggable, double precut, bool fixedFromProfile,
                                       double fixedLength, int alignment, const QPolygonF &flatMain,
                                       const QPolygonF &flatTapered)
{
    PrecutOffsets offsets;
    if (precutType != 0 || !taperedOrPluggable)
        return offsets;

    const double l1 = profile::polygonLength(flatMain);
    const double l2 = profile::polygonLength(flatTapered);
    double p = qFuzzyIsNull(precut) ? std::max(l1, l2) : precut;
    // Comes after the choice above so that the profile's length wins even over a stored precut.
    if (fixedFromProfile)
        p = fixedLength;

    const bool atLast = alignment == 2;
    const double d = endDistance(flatMain, flatTapered, atLast);
    // With alignment 0, l1 = 100, l2 = 90, d = 4 and p = 110 give {0, 10, 4, 16}: the shorter
    // outline gets d at its start and the rest at its end, so the two offsets of each outline add
    // up to p minus its length.
    if (l1 > l2) {
        if (alignment == 0)
            offsets = {0.0, p - l1, d, p - l2 - d};
        else if (alignment == 2)
            offsets = {p - l1, 0.0, p - l2 - d, d};
        else {
            // Split, the same numbers give {5, 5, 9, 11}.
            const double half = (p - l1) / 2.0;
            offsets = {half, half, d + half, p - l2 - d - half};
        }
    } else if (l2 > l1) {
        if (alignment == 0)
            offsets = {d, p - l1 - d, 0.0, p - l2};
        else if (alignment == 2)
            offsets = {p - l1 - d, d, p - l2, 0.0};
        else {
            const double half = (p - l2) / 2.0;
            offsets = {d + half, p - l1 - d - half, half, half};
        }
    }
    return offsets;
}

QPolygonF PrecutOffsets::addOffsets(const QPolygonF &outline, double beginOffset, double endOffset)
{
    if (outline.size() < 2)
        return outline;
    QPolygonF result = outline;
    // Running the line from the second point to the first makes setLength move the outer point and
    // hold the inner one.
    QLineF begin(result.at(1), result.at(0));
    begin.setLength(begin.length() + beginOffset);
    result[0] = begin.p2();
    const int last = result.size() - 1;
    // With just two points this line starts at the first point already moved, which keeps its
    // direction: (0,0) to (10,0) with offsets 2 and 3 becomes (-2,0) to (13,0).
    QLineF end(result.at(last - 1), result.at(last));
    end.setLength(end.length() + endOffset);
    result[last] = end.p2();
    return result;
}

PrecutOffsets::EdgeGeometry PrecutOffsets::edgeGeometry(const QPolygonF &compressed0, const QPolygonF &compressed1)
{
    EdgeGeometry geometry;
    if (compressed0.isEmpty() || compressed1.isEmpty())
        return geometry;
    QPolygonF c0 = compressed0;
    QPolygonF c1 = compressed1;
    profile::flatten(c0, c1);
    geometry.valid = true;
    geometry.mainLength = profile::polygonLength(c0);
    geometry.taperedLength = profile::polygonLength(c1);
    geometry.endOffsetForward = std::abs(c0.last().x() - c1.last().x());
    geometry.endOffsetBackward = std::abs(c0.first().x() - c1.first().x());
    return geometry;
}

Backgauge PrecutOffsets::stepOffset(const BendingStep &step, int precutType, bool taperedOrPluggable,
                                    const EdgeGeometry &geometry, double precut, bool precutFixed,
                                    bool fixedFromProfile, int alignment)
{
    if (!offsetApplies(precutType, taperedOrPluggable, geometry) || !touchesEdge(step))
        return Backgauge();
    return edgeOffset(step, geometry, precut, precutFixed, fixedFromProfile, alignment);
}

bool PrecutOffsets::offsetApplies(int precutType, bool taperedOrPluggable, const EdgeGeometry &geometry)
{
    return precutType == 0 && taperedOrPluggable && geometry.valid;
}

bool PrecutOffsets::touchesEdge(const BendingStep &step)
{
    // Only an outline running straight from the bending line to the back
    // gauge lets the back gauge touch the sheet's edge. That holds for the
    // precut surplus as much as for the end offset: extra sheet beyond a
    // flange that climbs past the finger does not move where the finger
    // touches, so neither is added then.
    return utils::Calculator::fuzzyCompare(step.alignedSecondTailLength(), step.backgaugeDistanceProfileEnd().left());
}

Backgauge PrecutOffsets::edgeOffset(const BendingStep &step, const EdgeGeometry &geometry, double precut,
                                    bool precutFixed, bool fixedFromProfile, int alignment)
{
    Backgauge offset;
    const int direction = static_cast<int>(step.pointIndexDirection());
    double o = 0.0;
    if (direction == 1)
        o = geometry.endOffsetForward;
    else if (direction == -1)
        o = geometry.endOffsetBackward;

    const double l0 = geometry.mainLength;
    const double l1 = geometry.taperedLength;
    const TaperedPointSet left = step.leftPointSet();
    // At equal lengths the tapered set counts as the shorter one.
    if ((left == TaperedPointSet::TAPERED && l0 >= l1) || (left == TaperedPointSet::MAIN && l0 < l1))
        offset.setLeft(o);
    else
        offset.setRight(o);

    if (precutFixed || fixedFromProfile) {
        // A precut of 110 over lengths 100 and 90 leaves 10: alignment 1 adds 5, alignment 0 adds
        // 10 in direction 1 and nothing in direction -1, as the surplus then lies at the other
        // end.
        const double surplus = precut - std::max(l0, l1);
        if (alignment == 1)
            offset += 0.5 * surplus;
        else if ((alignment == 0 && direction == 1) || (alignment == 2 && direction == -1))
            offset += surplus;
    }
    return offset;
}

} // namespace process
