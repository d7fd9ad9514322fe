#include "testsupport/sequencedprofile.h"

#include "profile/profilepoint.h"
#include "testsupport/pipelinefixture.h"

namespace testsupport {

SequencedPoint endPoint(double x, double y)
{
    return {QPointF(x, y), profile::BendPoint()};
}

SequencedPoint bendPoint(double x, double y, int pointIndex, int stepNr, PointIndexDirection direction,
                         Instruction instruction)
{
    profile::BendPoint record = bendAt(pointIndex, stepNr);
    record.setBendPlane1(direction == PointIndexDirection::BACKWARD ? QStringLiteral("LEFT")
                                                                    : QStringLiteral("RIGHT"));
    record.setInstruction(instruction);
    return {QPointF(x, y), record};
}

SequencedPoint openingHemPoint(double x, double y, int pointIndex, int stepNr, int hemDirection)
{
    SequencedPoint point = bendPoint(x, y, pointIndex, stepNr, PointIndexDirection::FORWARD, Instruction::NO_ACTION);
    point.bend.setDirection(hemDirection);
    return point;
}

SequencedPoint closingHemPoint(double x, double y, int pointIndex, int stepNr)
{
    SequencedPoint point = bendPoint(x, y, pointIndex, stepNr, PointIndexDirection::FORWARD, Instruction::NO_ACTION);
    point.bend.setClosingHem(true);
    point.bend.setTurnOverType(QStringLiteral("LEFT"));
    return point;
}

SequencedPoint arcPoint(double x, double y, int pointIndex, int stepNr, int stampIndex, int segments, double angle,
                        double radius, double rise)
{
    SequencedPoint point = bendPoint(x, y, pointIndex, stepNr, PointIndexDirection::FORWARD, Instruction::NO_ACTION);
    point.bend.setStampIndex(stampIndex);
    point.bend.setRepetitions(segments + 1);
    point.bend.setBend2(segments + 1 - stampIndex + 1);
    point.bend.setStampState(Stamping::AUTOMATIC);
    point.arcSegments = segments;
    point.arcAngle = angle;
    point.arcRadius = radius;
    point.arcRise = rise;
    return point;
}

QSharedPointer<profile::ProfileDescriptor> descriptorOf(const SequencedProfile &sequenced, const QString &name,
                                                        const QUuid &material, double thickness)
{
    auto descriptor = QSharedPointer<profile::ProfileDescriptor>::create();
    descriptor->setId(QUuid::createUuid());
    descriptor->setName(name);
    descriptor->setType(sequenced.type);
    descriptor->setLength(1000.0);
    descriptor->setPrecutType(sequenced.precutType);
    descriptor->setMaterial(material, thickness);
    for (const SequencedPoint &point : sequenced.points) {
        profile::ProfilePoint stored(point.position.x(), point.position.y());
        if (point.arcSegments > 0)
            stored.setArcValues(point.arcSegments, point.arcAngle, point.arcRadius, point.arcRise);
        descriptor->appendPoint(stored, TaperedPointSet::MAIN, 0);
        descriptor->appendBend(point.bend, 0);
    }
    for (const QPointF &point : sequenced.taperedPoints)
        descriptor->appendPoint(profile::ProfilePoint(point.x(), point.y()), TaperedPointSet::TAPERED, 0);
    return descriptor;
}

namespace {

SequencedProfile cover()
{
    SequencedProfile cover;
    cover.points = {endPoint(20, -1.5),
                    openingHemPoint(0, -1.5, 2, 1, 2),
                    closingHemPoint(0, 0, 2, 2),
                    bendPoint(120, 0, 3, 3, PointIndexDirection::BACKWARD, Instruction::ROTATE),
                    bendPoint(120, -45, 4, 4, PointIndexDirection::BACKWARD, Instruction::NO_ACTION),
                    endPoint(100, -45)};
    return cover;
}

} // namespace

QSharedPointer<profile::ProfileDescriptor> hemmedCover(const QString &name)
{
    return descriptorOf(cover(), name, QUuid(), 1.5);
}

QSharedPointer<profile::ProfileDescriptor> taperedHemmedCover(const QString &name)
{
    SequencedProfile narrowing = cover();
    narrowing.type = ProfileType::TAPERED_NOT_PLUGGABLE;
    narrowing.taperedPoints = {{20, -1.5}, {0, -1.5}, {0, 0}, {110, 0}, {110, -45}, {90, -45}};
    return descriptorOf(narrowing, name, QUuid(), 1.5);
}

} // namespace testsupport
