#include "testsupport/pipelineoutline.h"

#include "profile/bendpoint.h"
#include "profile/pointinfo.h"
#include "profile/profile_polygon.h"
#include "profile/profilepoint.h"
#include "testsupport/pipelinefixture.h"

#include <algorithm>

namespace testsupport {

namespace {

bool inArc(const Outline &outline, int k)
{
    return outline.arcStart >= 0 && k >= outline.arcStart && k <= outline.arcStart + outline.arcSegments;
}

void appendPiece(profile::ProfileDescriptor &descriptor, const Outline &outline, int piece, bool taperedSet)
{
    for (int k = 0; k < outline.points.size(); ++k) {
        profile::ProfilePoint point(outline.points.at(k).x(), outline.points.at(k).y());
        if (inArc(outline, k))
            point.setArcValues(outline.arcSegments, 90.0, 20.0, 0.0);
        descriptor.appendPoint(point, TaperedPointSet::MAIN, piece);
        if (taperedSet)
            descriptor.appendPoint(point, TaperedPointSet::TAPERED, piece);
    }
    descriptor.appendBend(profile::BendPoint(), piece);
    for (int k = 1; k + 1 < outline.points.size(); ++k) {
        profile::BendPoint bend = bendAt(k, k == outline.sequencedPoint ? 1 : -1);
        // Both steps of a hem sit at its closing point.
        if (k == outline.hemPoint) {
            bend.setPointIndex(k + 1);
            bend.setDirection(1);
        } else if (k == outline.hemPoint + 1 && outline.hemPoint >= 0) {
            bend.setClosingHem(true);
        }
        descriptor.appendBend(bend, piece);
    }
    descriptor.appendBend(profile::BendPoint(), piece);
}

} // namespace

Outline reversed(Outline outline)
{
    const int n = outline.points.size();
    std::reverse(outline.points.begin(), outline.points.end());
    if (outline.arcStart >= 0)
        outline.arcStart = n - 1 - (outline.arcStart + outline.arcSegments);
    // The closing-hem point comes first now, so it opens the hem.
    if (outline.hemPoint >= 0)
        outline.hemPoint = n - 2 - outline.hemPoint;
    return outline;
}

Outline zigzag(const QVector<double> &lengths)
{
    Outline outline;
    QPointF p(0, 0);
    outline.points << p;
    for (int k = 0; k < lengths.size(); ++k) {
        p += k % 2 == 0 ? QPointF(lengths.at(k), 0) : QPointF(0, -lengths.at(k));
        outline.points << p;
    }
    return outline;
}

Outline arcAfterLongFlange()
{
    Outline outline;
    outline.points = {{0, -40}, {0, 0}, {150, 0}, {164.142, -5.858}, {170, -20}, {170, -30}, {160, -30}};
    outline.arcStart = 2;
    outline.arcSegments = 2;
    return outline;
}

Outline hemAfterLongFlange()
{
    Outline outline;
    outline.points = {{0, 0}, {100, 0}, {100, -60}, {105, -60}, {105, -20}};
    outline.hemPoint = 2;
    return outline;
}

Outline hemBeforeLongFlange()
{
    Outline outline;
    outline.points = {{0, 0}, {20, 0}, {20, -20}, {25, -20}, {25, 200}};
    outline.hemPoint = 2;
    return outline;
}

QSharedPointer<profile::ProfileDescriptor> profileOf(const QVector<Outline> &pieces)
{
    auto descriptor = makeProfile({}, {});
    descriptor->clearPoints();
    descriptor->clearBends();
    const bool split = pieces.size() > 1;
    if (split) {
        descriptor->setType(ProfileType::NOT_TAPERED_PLUGGABLE);
        descriptor->setPieces(pieces.size());
        descriptor->setTotalLength(1000.0 * pieces.size());
    }
    for (int i = 0; i < pieces.size(); ++i)
        appendPiece(*descriptor, pieces.at(i), i, split);
    return descriptor;
}

PiecesDataCollection::PieceData pieceOf(const Outline &outline)
{
    QVector<profile::PointInfo> records;
    for (int k = 0; k < outline.points.size(); ++k) {
        profile::PointInfo info(outline.points.at(k), k);
        if (inArc(outline, k)) {
            info.arcMember = true;
            info.arcSegmentCount = outline.arcSegments;
            info.arcAngle = 90.0;
            info.arcRadius = 20.0;
        }
        info.openingHem = k == outline.hemPoint;
        info.closingHem = outline.hemPoint >= 0 && k == outline.hemPoint + 1;
        records.append(info);
    }
    PiecesDataCollection::PieceData piece;
    piece.mainPointSet = profile::ProfilePolygon(records);
    piece.taperedPointSet = piece.mainPointSet;
    piece.flatMainOutline = piece.mainPointSet.asPolygon();
    piece.flatTaperedOutline = piece.flatMainOutline;
    for (int k = 1; k + 1 < outline.points.size(); ++k) {
        BendingStep entry;
        entry.setPointIndex(k);
        entry.setSignum(1);
        if (k == outline.sequencedPoint)
            entry.setStepNr(1);
        if (k == outline.hemPoint) {
            entry.setHem(Hem::OPENING);
            entry.setPointIndex(k + 1);
        } else if (outline.hemPoint >= 0 && k == outline.hemPoint + 1) {
            entry.setHem(Hem::CLOSING);
            entry.setHemPointIndex(k - 1);
        } else if (inArc(outline, k)) {
            entry.setStampRepetitions(outline.arcSegments + 1, false);
            entry.setStampIndex(outline.arcSegments + 1 - (k - outline.arcStart));
        }
        piece.steps.append(entry);
    }
    std::sort(piece.steps.begin(), piece.steps.end());
    return piece;
}

} // namespace testsupport
