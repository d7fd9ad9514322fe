#include "testsupport/pipelinefixture.h"

#include "profile/profilepoint.h"
#include "testsupport/nullprofilestorage.h"
#include "testsupport/seededparameters.h"

#include <QUuid>

namespace testsupport {

QMap<double, double> machine()
{
    return {{502, 750.0}, {503, 5.9}, {907, 3000.0}, {540, 100.0}, {541, 100.0}};
}

DataProviders pipelineProviders(const QMap<double, double> &parameters)
{
    return DataProviders(nullptr, new NullProfileStorage, nullptr, new SeededParameters(parameters), nullptr);
}

profile::BendPoint bendAt(int pointIndex, int stepNr)
{
    profile::BendPoint bend;
    bend.setPointIndex(pointIndex);
    bend.setBend1(stepNr);
    return bend;
}

QSharedPointer<profile::ProfileDescriptor> makeProfile(const QVector<QPointF> &points, const QVector<int> &stepNrs,
                                                       ProfileType type)
{
    auto descriptor = QSharedPointer<profile::ProfileDescriptor>::create();
    descriptor->setId(QUuid::createUuid());
    descriptor->setName(QStringLiteral("test"));
    descriptor->setType(type);
    descriptor->setLength(1000.0);
    descriptor->setPrecut(200.0);
    for (const QPointF &point : points) {
        descriptor->appendPoint(profile::ProfilePoint(point.x(), point.y()), TaperedPointSet::MAIN, 0);
        if (type != ProfileType::NOT_TAPERED_NOT_PLUGGABLE)
            descriptor->appendPoint(profile::ProfilePoint(point.x(), point.y()), TaperedPointSet::TAPERED, 0);
    }
    descriptor->appendBend(profile::BendPoint(), 0);
    for (int i = 0; i < stepNrs.size(); ++i)
        descriptor->appendBend(bendAt(i + 1, stepNrs.at(i) > 0 ? stepNrs.at(i) : -1), 0);
    descriptor->appendBend(profile::BendPoint(), 0);
    return descriptor;
}

} // namespace testsupport
