#include "material/imaterialpersistentstorage.h"
#include "material/material.h"
#include "parameter/iparameterpersistentstorage.h"
#include "parameter/parametercontainer.h"
#include "process/pipeline.h"
#include "profile/bendpoint.h"
#include "profile/dataproviders.h"
#include "profile/iprofilepersistentstorage.h"
#include "testsupport/nullprofilestorage.h"
#include "profile/profile_polygon.h"
#include "profile/profileprovider.h"
#include "profile/profiledescriptor.h"
#include "profile/profilepoint.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/seededparameters.h"
#include "testsupport/testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

using testsupport::bendAt;
using testsupport::machine;
using testsupport::makeProfile;

DataProviders providers(const QMap<double, double> &parameters)
{
    return testsupport::pipelineProviders(parameters);
}

bool finite(const Backgauge &g)
{
    return std::isfinite(g.left()) && std::isfinite(g.right());
}

} // namespace

class tst_Pipeline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void loadProfileSignalsInOrder();
    void setProfileSignalsOnlyUpdate();
    void firstSequencedStepBeginsAtRest();
    void contradictoryMachineStopsWithStatus_data();
    void contradictoryMachineStopsWithStatus();
    void invalidHemPointsAreReported();
    void lookupsOutsideTheListsFindNothing();
    void withoutDataProviders();
    void loadedProfileIsACopy();
};

void tst_Pipeline::loadProfileSignalsInOrder()
{
    Pipeline pipeline(providers(machine()));
    QStringList order;
    connect(&pipeline, &Pipeline::loadProfileBegin, this, [&order] { order << QStringLiteral("begin"); });
    connect(&pipeline, &Pipeline::profileUpdated, this,
            [&order](bool mustFit) { order << QStringLiteral("updated %1").arg(mustFit); });
    connect(&pipeline, &Pipeline::materialChanged, this, [&order] { order << QStringLiteral("material"); });
    QSignalSpy material(&pipeline, &Pipeline::materialChanged);

    const QSharedPointer<profile::ProfileDescriptor> loaded = pipeline.loadProfile(QUuid::createUuid());

    QCOMPARE(order, QStringList({QStringLiteral("begin"), QStringLiteral("updated 1"), QStringLiteral("material")}));
    QVERIFY(loaded);
    QCOMPARE(loaded, pipeline.profile());
    QCOMPARE(material.count(), 1);
    QVERIFY(material.at(0).at(0).value<QSharedPointer<Material>>().isNull());
    QCOMPARE(pipeline.stepCount(), 0);
    QVERIFY(pipeline.calculationStatus().isEmpty());
}

void tst_Pipeline::setProfileSignalsOnlyUpdate()
{
    Pipeline pipeline(providers(machine()));
    QSignalSpy begin(&pipeline, &Pipeline::loadProfileBegin);
    QSignalSpy updated(&pipeline, &Pipeline::profileUpdated);
    QSignalSpy material(&pipeline, &Pipeline::materialChanged);

    pipeline.setProfile(makeProfile({{0, 0}, {100, 0}, {100, -50}}, {1}));

    QCOMPARE(begin.count(), 0);
    QCOMPARE(material.count(), 0);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.at(0).at(0).toBool(), true);

    // A null profile leaves one empty piece and still signals.
    pipeline.setProfile({});
    QCOMPARE(updated.count(), 2);
    QCOMPARE(pipeline.fullPieces(), 1);
    QCOMPARE(pipeline.stepCount(), 0);
}

void tst_Pipeline::firstSequencedStepBeginsAtRest()
{
    Pipeline pipeline(providers(machine()));
    pipeline.setProfile(makeProfile({{0, 0}, {100, 0}, {100, -50}, {160, -50}}, {1, 2}));

    QVERIFY2(pipeline.calculationStatus().isEmpty(), qPrintable(pipeline.calculationStatus()));
    QCOMPARE(pipeline.stepCount(), 2);
    const BendingStep first = pipeline.step(1);
    QCOMPARE(first.pointIndex(), 1);
    QCOMPARE(first.backgaugeDistanceBegin(), Backgauge(500.0, 500.0));
    QCOMPARE(first.backgaugeDistanceProfileBegin(), Backgauge(500.0, 500.0));
    QCOMPARE(first.backgaugeDistancePrecutBegin(), Backgauge(500.0, 500.0));
    QCOMPARE(first.upperBeamClearanceBegin(), 0.0);
    const BendingStep second = pipeline.step(2);
    // The second step begins where the first one left the back gauge.
    QCOMPARE(second.backgaugeDistanceBegin(), first.backgaugeDistanceEnd());
    for (const BendingStep &step : pipeline.allSteps()) {
        QVERIFY(finite(step.backgaugeDistanceEnd()));
        QCOMPARE(step.sideStop(), SideStop::NONE);
        QCOMPARE(step.bendingAngleEnd(), 90.0);
        QVERIFY(!step.profiles().alignedFirst.isEmpty());
        QVERIFY(!step.profiles().bentFirst.isEmpty());
    }
    // The whole-profile entry of a profile that is not pluggable is piece 0.
    QCOMPARE(pipeline.allSteps(-1).size(), 2);
    QCOMPARE(pipeline.allSteps(-1).at(1).backgaugeDistanceEnd(), second.backgaugeDistanceEnd());
}

void tst_Pipeline::contradictoryMachineStopsWithStatus_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("type");

    QTest::newRow("machine length 0, tapered") << 907.0 << 0.0 << int(ProfileType::TAPERED_NOT_PLUGGABLE);
    QTest::newRow("spindles leave no room") << 540.0 << 2950.0 << int(ProfileType::TAPERED_NOT_PLUGGABLE);
    QTest::newRow("no back-gauge travel") << 502.0 << 0.0 << int(ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
}

void tst_Pipeline::contradictoryMachineStopsWithStatus()
{
    QFETCH(double, number);
    QFETCH(double, value);
    QFETCH(int, type);

    QMap<double, double> parameters = machine();
    parameters.insert(number, value);
    Pipeline pipeline(providers(parameters));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Calculation stopped")));
    pipeline.setProfile(makeProfile({{0, 0}, {100, 0}, {100, -50}}, {1}, ProfileType(type)));

    QVERIFY(!pipeline.calculationStatus().isEmpty());
    // The steps stay as they were before the stopped run: nothing half
    // computed, nothing infinite.
    QCOMPARE(pipeline.stepCount(), 1);
    for (const BendingStep &step : pipeline.allSteps())
        QVERIFY(finite(step.backgaugeDistanceEnd()));

    // The same profile with the machine complete computes.
    Pipeline complete(providers(machine()));
    complete.setProfile(makeProfile({{0, 0}, {100, 0}, {100, -50}}, {1}, ProfileType(type)));
    QVERIFY(complete.calculationStatus().isEmpty());
}

void tst_Pipeline::invalidHemPointsAreReported()
{
    auto descriptor = makeProfile({{0, 0}, {100, 0}, {100, -50}, {160, -50}}, {0, 0});
    // An opening hem at the first point, with no closing point after it.
    profile::BendPoint hem = bendAt(0, -1);
    hem.setDirection(1);
    descriptor->clearBends();
    descriptor->appendBend(hem, 0);
    descriptor->appendBend(bendAt(1, -1), 0);
    descriptor->appendBend(bendAt(2, -1), 0);
    descriptor->appendBend(profile::BendPoint(), 0);

    Pipeline pipeline(providers(machine()));
    pipeline.setProfile(descriptor);
    QCOMPARE(pipeline.profileStatus(), QStringLiteral("Invalid hem points in profile test"));
    QVERIFY(pipeline.profile() != descriptor);
    QCOMPARE(pipeline.stepCount(), 0);

    // A sound profile clears the report.
    pipeline.setProfile(makeProfile({{0, 0}, {100, 0}, {100, -50}}, {1}));
    QVERIFY(pipeline.profileStatus().isEmpty());
}

void tst_Pipeline::lookupsOutsideTheListsFindNothing()
{
    Pipeline pipeline(providers(machine()));
    pipeline.setProfile(makeProfile({{0, 0}, {100, 0}, {100, -50}, {160, -50}}, {1, 0}));

    QCOMPARE(pipeline.step(0).pointIndex(), -1);
    QCOMPARE(pipeline.step(1, 0, 7).pointIndex(), -1);
    QCOMPARE(pipeline.stepAtIndex(99).pointIndex(), -1);
    QCOMPARE(pipeline.stepAtIndex(99, true).pointIndex(), pipeline.stepAtIndex(1).pointIndex());
    QCOMPARE(pipeline.stepAtIndex(0, false, 5).pointIndex(), -1);
    QCOMPARE(pipeline.stepAtIndex(0, false, -2).pointIndex(), -1);
    QCOMPARE(pipeline.maximumStepNumber(), 1);
    QCOMPARE(pipeline.maximumStepNumber(-1), 1);
    QCOMPARE(pipeline.firstStepIndexForStepNumber(1), 0);
    QCOMPARE(pipeline.lastStepIndexForStepNumber(2), -1);
    QCOMPARE(pipeline.allStepsCompressed(true).size(), 1);
    QCOMPARE(pipeline.allStepsCompressed(false).size(), 2);
    QVERIFY(pipeline.flatProfile(9, TaperedPointSet::MAIN).isEmpty());
    QVERIFY(pipeline.finalDrawProfile(TaperedPointSet::MAIN, 9).isEmpty());
    QCOMPARE(pipeline.length(9), 0.0);
}

void tst_Pipeline::withoutDataProviders()
{
    // A descriptor handed over directly is worked on as it is.
    Pipeline pipeline;
    auto descriptor = makeProfile({{0, 0}, {100, 0}, {100, -50}}, {1});
    pipeline.setProfile(descriptor);
    QCOMPARE(pipeline.profile(), descriptor);
    // Without data providers there is no drop model and no store.
    QVERIFY(!pipeline.isBendingBeamDropSupported());
    QVERIFY(pipeline.saveProfile(QStringLiteral("x"), QUuid(), QString()).isNull());
    QVERIFY(pipeline.saveProfileAs(QStringLiteral("x"), QUuid(), QString()).isNull());
}

void tst_Pipeline::loadedProfileIsACopy()
{
    auto *store = new testsupport::NullProfileStorage;
    const auto stored = makeProfile({{0, 0}, {100, 0}, {100, -50}}, {1});
    store->stored << *stored;
    const DataProviders bundle(nullptr, store, nullptr, new testsupport::SeededParameters(machine()), nullptr);
    Pipeline pipeline(bundle);

    const auto loaded = pipeline.loadProfile(stored->id());
    QCOMPARE(loaded->id(), stored->id());
    QCOMPARE(pipeline.stepCount(), 1);
    // Unsaved edits stay in the Pipeline's copy; the provider's cached
    // descriptor, which the explorer and the exports read, is untouched.
    QVERIFY(loaded != bundle.profileProvider()->profile(stored->id()));
    loaded->setName(QStringLiteral("edited"));
    QCOMPARE(bundle.profileProvider()->profile(stored->id())->getName(), QStringLiteral("test"));
}

QTEST_GUILESS_MAIN(tst_Pipeline)
#include "tst_pipeline.moc"
