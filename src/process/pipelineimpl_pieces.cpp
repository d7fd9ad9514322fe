/*
 * Divides a long profile into pieces that plug into each other and finds the cross-section at each
 * cut. calculatePieces() shifts copies of both end shapes to a common origin, works out which full
 * pieces and which shorter piece fill the total length, then walks along the profile and asks
 * calculatePiece() for the shape at each start and end. Where two pieces meet, both facing ends
 * are plugged. A profile that cannot be divided comes back as one piece carrying the two end
 * shapes.
 */
#include "process/pipelineimpl.h"

#include "core/calculator.h"
#include "process/processenumhelpers.h"
#include "process/profilepiece.h"

#include <QLineF>

namespace {

QPointF pointAt(const QPointF &from, const QPointF &to, double fraction)
{
    return QLineF(from, to).pointAt(fraction);
}

double rounded(double length)
{
    return utils::Calculator::roundDoubleToDecimals(length, 5);
}

// Accumulated lengths rarely match exactly, so values equal within Qt's relative tolerance count
// as fitting.
bool atMost(double a, double b)
{
    return a < b || qFuzzyCompare(a, b);
}

} // namespace

// Both sets move by the same vector, so their offset to each other survives. With starts at (0, 0)
// and (-5, 0) the tapered one is the reference, and the starts become (5, 0) and (0, 0).
void Pipeline::Impl::fixProfilePoints(profile::ProfilePolygon &mainPointSet, profile::ProfilePolygon &taperedPointSet)
{
    if (mainPointSet.isEmpty() || mainPointSet.size() != taperedPointSet.size())
        return;
    QPointF reference = mainPointSet.point(0);
    if (reference.x() > taperedPointSet.point(0).x())
        reference = taperedPointSet.point(0);
    mainPointSet.translate(-reference.x(), -reference.y());
    taperedPointSet.translate(-reference.x(), -reference.y());
}

profile::ProfilePolygon Pipeline::Impl::calculatePiece(double fraction, const profile::ProfilePolygon &mainPointSet,
                                                       const profile::ProfilePolygon &taperedPointSet)
{
    if (qFuzzyIsNull(fraction))
        return mainPointSet;
    if (qFuzzyCompare(fraction, 1.0))
        return taperedPointSet;
    // Two point sets of different shape have no cross-sections in between.
    if (mainPointSet.size() != taperedPointSet.size())
        return mainPointSet;

    // Starting from the main point infos keeps arc and hem data; only positions and arc sizes are
    // replaced below.
    profile::ProfilePolygon result(mainPointSet.pointInfos());
    const int count = result.size();
    for (int i = 0; i < count; ++i) {
        result.setPoint(i, pointAt(mainPointSet.point(i), taperedPointSet.point(i), fraction));
        if (!result.isArc(i) || result.arcStartPointIndex(i) != i)
            continue;
        const profile::PointInfo start = result.at(i);
        const int end = i + start.arcSegmentCount;
        if (end >= count)
            continue;
        const double rise = start.arcRise;
        const double radius = start.arcRadius;
        // The rise scales with the radius, so the arc is first built round.
        if (!qFuzzyIsNull(rise))
            (void)result.changeArcRise(i, 0.0);
        // Centre and start are interpolated separately, and their distance gives the radius at
        // this cut.
        const QPointF centre = pointAt(mainPointSet.arcCenterPoint(i), taperedPointSet.arcCenterPoint(i), fraction);
        const double newRadius = QLineF(centre, result.point(i)).length();
        // The loop jumps past the arc's end, so that point has to be placed here.
        result.setPoint(end, pointAt(mainPointSet.point(end), taperedPointSet.point(end), fraction));
        result.changeArcRadius(i, newRadius, false);
        // Keeps the arc's proportions: rise 2 at radius 10 becomes 3 at radius 15.
        if (!qFuzzyIsNull(rise) && !qFuzzyIsNull(radius))
            (void)result.changeArcRise(i, rise * newRadius / radius);
        i = end;
    }
    return result;
}

QVector<ProfilePiece> Pipeline::Impl::calculatePieces(const profile::ProfilePolygon &mainPointSet,
                                                      const profile::ProfilePolygon &taperedPointSet, PlugSide side,
                                                      PlugFlow flow) const
{
    profile::ProfilePolygon first = mainPointSet;
    profile::ProfilePolygon last = taperedPointSet;
    fixProfilePoints(first, last);

    const double pieceLength = _header.length;
    const QVector<ProfilePiece> single{ProfilePiece(0, first, last, pieceLength)};
    if (!pluggable() || side == PlugSide::NONE || first.size() < 2 || last.size() < 2 || _header.pieces < 1.0)
        return single;
    // Without a total length or a piece length there is nothing to divide,
    // and pieces that overlap by their whole length never get further.
    const double advance = pieceLength - _header.overlap;
    if (_header.totalLength <= 0.0 || qFuzzyIsNull(_header.totalLength) || pieceLength <= 0.0 || qFuzzyIsNull(pieceLength)
        || advance <= 0.0 || qFuzzyIsNull(advance))
        return single;

    const int count = fullPieces();
    const double total = _header.totalLength;
    // What the full pieces with their overlaps miss of the total length.
    const double rest = rounded(total - pieceLength - (pieceLength - _header.overlap) * (count - 1));
    if (rest < -pieceLength)
        return single;
    const double partialLength = rounded(pieceLength + rest);
    // A rest of zero makes this length equal to a full piece, and then no shorter piece is added.
    const bool partial = partialLength > 0.0 && partialLength < pieceLength && !qFuzzyIsNull(partialLength)
        && !qFuzzyCompare(partialLength, pieceLength);

    // Facing ends at a joint get opposite sides; the flow decides which of them takes the
    // requested one.
    const PlugSide startSide = flow == PlugFlow::SECOND ? side : reverse(side);
    const PlugSide endSide = reverse(startSide);
    const double thickness = materialThickness();
    const auto plug = [this, thickness](profile::ProfilePolygon &pointSet, PlugSide plugSide) {
        profile::ProfilePolygon::pluggedProfile(pointSet, plugSide, thickness, _header.plugSpacing, false, 0.1);
    };
    const auto crossSection = [&first, &last, total](double position) {
        return calculatePiece(position / total, first, last);
    };

    QVector<ProfilePiece> result;
    double remaining = total;
    double position = 0.0;
    if (partial && _header.partialPiecePosition == PartialPiecePosition::FIRST) {
        result.append(ProfilePiece(0, first, crossSection(partialLength), partialLength));
        // Later pieces begin one overlap before this one ends: a length of 1300 with overlap 100
        // puts the next start at 1200.
        remaining = rounded(remaining - (partialLength - _header.overlap));
        position = rounded(position + partialLength - _header.overlap);
    }
    // The fuzzy comparison admits a last piece that fits exactly, and the count caps the loop.
    while (atMost(pieceLength, remaining) && result.size() < count) {
        profile::ProfilePolygon start = crossSection(position);
        profile::ProfilePolygon end = crossSection(position + pieceLength);
        // Only joints are plugged, so the previous end waits until a following piece exists. The
        // profile's outer ends keep their plain shape.
        if (!result.isEmpty()) {
            plug(start, startSide);
            profile::ProfilePolygon previousEnd = result.last().taperedPointSet();
            plug(previousEnd, endSide);
            result.last().setTaperedPointSet(previousEnd);
        }
        result.append(ProfilePiece(result.size(), start, end, pieceLength));
        remaining = rounded(remaining - (pieceLength - _header.overlap));
        position = rounded(position + pieceLength - _header.overlap);
    }
    if (partial && _header.partialPiecePosition == PartialPiecePosition::LAST) {
        profile::ProfilePolygon start = crossSection(total - partialLength);
        plug(start, startSide);
        if (!result.isEmpty()) {
            profile::ProfilePolygon previousEnd = result.last().taperedPointSet();
            plug(previousEnd, endSide);
            result.last().setTaperedPointSet(previousEnd);
        }
        result.append(ProfilePiece(result.size(), start, last, partialLength));
    }
    if (result.isEmpty())
        return single;
    return result;
}
