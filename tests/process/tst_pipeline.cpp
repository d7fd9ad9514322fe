/*
 * Drives the Pipeline facade from outside: a descriptor goes in through setProfile or loadProfile,
 * and the tests read back signals, status texts, steps, piece lengths and outlines. Many tests use
 * providers built from a map of machine parameters; those that need a bending beam drop or a
 * successful save use a PipelineStore and set its clamping-beam tool before the profile.
 * Contradictory machine values, invalid hems and indices outside the lists have to end in a status
 * text, a default value or finite numbers. The operator log is created once, after the paths are
 * isolated, and stays alive because the hem test counts its errors.
 */
#include "core/logfilelogger.h"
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
#include "testsupport/pipelinestore.h"
#include "testsupport/sequencedprofile.h"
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

// One infinite or NaN side is enough to fail, so a fault on the right side cannot hide behind a
// valid left one.
bool finite(const Backgauge &g)
{
    return std::isfinite(g.left()) && std::isfinite(g.right());
}

} // namespace

// Makes the bend type known to Qt's meta-type system, which also lets a QVector of bends serve as
// a test data column.
Q_DECLARE_METATYPE(profile::BendPoint)

class tst_Pipeline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // This has to run before the logger is made, or the log would go to the standard paths of
        // whoever runs the tests.
        testsupport::isolateStandardPaths();
        // The operator log goes to the isolated configuration folder.
        _log = std::make_unique<logging::LogfileLogger>();
    }
    void loadProfileSignalsInOrder();
    void setProfileSignalsOnlyUpdate();
    void operationsEmitOnlyTheirSignals_data();
    void operationsEmitOnlyTheirSignals();
    void firstSequencedStepBeginsAtRest();
    void contradictoryMachineStopsWithStatus_data();
    void contradictoryMachineStopsWithStatus();
    void invalidHemPointsAreReported_data();
    void invalidHemPointsAreReported();
    void arcStampDefaults();
    void turnWithoutCoating_data();
    void turnWithoutCoating();
    void unsequencedStepsKeepStoredValues();
    void takingHeaderValues_data();
    void takingHeaderValues();
    void badProfilesStayFinite_data();
    void badProfilesStayFinite();
    void lookupsOutsideTheListsFindNothing();
    void withoutDataProviders();
    void loadedProfileIsACopy();

private:
    // Empty until initTestCase fills it, then kept for the whole run; the hem test reads its
    // errors through static functions.
    std::unique_ptr<logging::LogfileLogger> _log;
};

void tst_Pipeline::loadProfileSignalsInOrder()
{
    Pipeline pipeline(providers(machine()));
    // All three lambdas append to one list, because separate spies would count the signals without
    // showing their order relative to each other.
    QStringList order;
    connect(&pipeline, &Pipeline::loadProfileBegin, this, [&order] { order << QStringLiteral("begin"); });
    connect(&pipeline, &Pipeline::profileUpdated, this,
            [&order](bool mustFit) { order << QStringLiteral("updated %1").arg(mustFit); });
    connect(&pipeline, &Pipeline::materialChanged, this, [&order] { order << QStringLiteral("material"); });
    QSignalSpy material(&pipeline, &Pipeline::materialChanged);

    // A fresh random id matches no stored profile. Loading still returns a descriptor, the one the
    // pipeline then holds, with no steps and an empty status.
    const QSharedPointer<profile::ProfileDescriptor> loaded = pipeline.loadProfile(QUuid::createUuid());

    // arg() prints the bool as a number, so "updated 1" means that mustFit was true.
    QCOMPARE(order, QStringList({QStringLiteral("begin"), QStringLiteral("updated 1"), QStringLiteral("material")}));
    QVERIFY(loaded);
    QCOMPARE(loaded, pipeline.profile());
    QCOMPARE(material.count(), 1);
    // The material signal is sent even when there is no material, so receivers have to accept a
    // null pointer.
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

    // The last argument gives the step numbers of the inner bends in order: here the bend at (100,
    // 0) is step 1. A 0 leaves a bend unsequenced.
    pipeline.setProfile(makeProfile({{0, 0}, {100, 0}, {100, -50}}, {1}));

    QCOMPARE(begin.count(), 0);
    QCOMPARE(material.count(), 0);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.at(0).at(0).toBool(), true);

    // A null profile leaves one empty piece and still signals.
    pipeline.setProfile({});
    // The spy keeps counting from the first call, so the 2 stands for one signal per setProfile.
    QCOMPARE(updated.count(), 2);
    QCOMPARE(pipeline.fullPieces(), 1);
    QCOMPARE(pipeline.stepCount(), 0);
}

void tst_Pipeline::operationsEmitOnlyTheirSignals_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("emitted");

    // The expected strings are the signal's signature followed by its first argument if that is a
    // bool. Clearing asks for a new fit of the view, recalculating the drop does not.
    QTest::addRow("clearProfile") << QStringLiteral("clear")
                                  << QStringList{QStringLiteral("profileUpdated(bool) true")};
    QTest::addRow("recalculateDrop") << QStringLiteral("drop")
                                     << QStringList{QStringLiteral("profileUpdated(bool) false")};
    QTest::addRow("setProfileModified") << QStringLiteral("modified")
                                        << QStringList{QStringLiteral("profileModified()")};
    QTest::addRow("saveProfile") << QStringLiteral("save") << QStringList{};
    QTest::addRow("saveProfileAs") << QStringLiteral("saveAs") << QStringList{};
}

void tst_Pipeline::operationsEmitOnlyTheirSignals()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, emitted);

    testsupport::PipelineStore store(testsupport::dropMachine());
    QVERIFY(store.isValid());
    const QUuid id = store.store(makeProfile({{0, 0}, {100, 0}, {100, -50}}, {1}));
    Pipeline pipeline(store.providers());
    // The tool is set and the profile loaded before any spy exists, so the signals of this
    // preparation are not recorded.
    pipeline.setClampBeamTool(store.toolId());
    pipeline.loadProfile(id);

    // Every signal of the facade.
    QStringList fired;
    const QMetaObject *meta = pipeline.metaObject();
    // QSignalSpy is a QObject and cannot be copied, so the spies are held by pointer.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // Starting at methodOffset() leaves out the signals inherited from QObject, and a signal added
    // to Pipeline later is watched without a change here.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // A signal with a default argument also has a clone without it.
        if (method.methodType() == QMetaMethod::Signal && !(method.attributes() & QMetaMethod::Cloned))
            spies.push_back(std::make_unique<QSignalSpy>(&pipeline, method));
    }

    if (operation == QLatin1String("clear"))
        pipeline.clearProfile();
    else if (operation == QLatin1String("drop"))
        pipeline.recalculateDrop();
    else if (operation == QLatin1String("modified"))
        pipeline.setProfileModified();
    else if (operation == QLatin1String("save"))
        QVERIFY(!pipeline.saveProfile(QStringLiteral("test"), store.myProfilesFolder(), QString()).isNull());
    else
        QVERIFY(!pipeline.saveProfileAs(QStringLiteral("copy"), store.myProfilesFolder(), QString()).isNull());

    // Entries are gathered spy by spy, so their order is that of declaration, not of emission.
    // This is enough as long as a row expects at most one signal; a row with several would have to
    // list them in declaration order.
    for (const auto &spy : spies) {
        for (const QList<QVariant> &arguments : qAsConst(*spy)) {
            QString entry = QString::fromLatin1(spy->signal());
            if (!arguments.isEmpty() && arguments.first().type() == QVariant::Bool)
                entry += arguments.first().toBool() ? QStringLiteral(" true") : QStringLiteral(" false");
            fired << entry;
        }
    }
    QCOMPARE(fired, emitted);
}

void tst_Pipeline::firstSequencedStepBeginsAtRest()
{
    Pipeline pipeline(providers(machine()));
    // The outline is a Z whose two bends turn opposite ways. Both are still expected to end at 90
    // degrees, so the sign of the turn does not enter the end angle.
    pipeline.setProfile(makeProfile({{0, 0}, {100, 0}, {100, -50}, {160, -50}}, {1, 2}));

    QVERIFY2(pipeline.calculationStatus().isEmpty(), qPrintable(pipeline.calculationStatus()));
    QCOMPARE(pipeline.stepCount(), 2);
    const BendingStep first = pipeline.step(1);
    QCOMPARE(first.pointIndex(), 1);
    // All three begin values, plain, profile and precut, start from the same rest position of 500
    // on both sides, as there is no earlier step to take them from.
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
        // The outlines before and after the bend have to be filled for every step, not only for
        // the first.
        QVERIFY(!step.profiles().alignedFirst.isEmpty());
        QVERIFY(!step.profiles().bentFirst.isEmpty());
    }
    // The whole-profile entry of a profile that is not pluggable is piece 0.
    QCOMPARE(pipeline.allSteps(-1).size(), 2);
    QCOMPARE(pipeline.allSteps(-1).at(1).backgaugeDistanceEnd(), second.backgaugeDistanceEnd());
}

void tst_Pipeline::contradictoryMachineStopsWithStatus_data()
{
    // The number is the key in the machine's parameter map whose value the row replaces; the other
    // parameters stay as machine() gives them.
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
    // setProfile runs the calculation itself, so the warning has to be announced before that call.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Calculation stopped")));
    pipeline.setProfile(makeProfile({{0, 0}, {100, 0}, {100, -50}}, {1}, ProfileType(type)));

    QVERIFY(!pipeline.calculationStatus().isEmpty());
    // The steps stay as they were before the stopped run: nothing half
    // computed, nothing infinite.
    QCOMPARE(pipeline.stepCount(), 1);
    for (const BendingStep &step : pipeline.allSteps())
        QVERIFY(finite(step.backgaugeDistanceEnd()));
    // The whole profile is still there to be drawn: an empty one here was
    // handed back as the operator's drawing when the screen was left.
    QCOMPARE(pipeline.finalDrawProfile(TaperedPointSet::MAIN, -1).asPolygon(),
             QPolygonF({{0, 0}, {100, 0}, {100, -50}}));
    // The whole-profile entry must not fall behind the pieces when a run stops: it lists as many
    // steps as piece 0.
    QCOMPARE(pipeline.allSteps(-1).size(), pipeline.stepCount());

    // The same profile with the machine complete computes.
    Pipeline complete(providers(machine()));
    // Only the replaced parameter differs between the two runs, which shows that the stop came
    // from the machine and not from the outline or the profile type.
    complete.setProfile(makeProfile({{0, 0}, {100, 0}, {100, -50}}, {1}, ProfileType(type)));
    QVERIFY(complete.calculationStatus().isEmpty());
}

void tst_Pipeline::invalidHemPointsAreReported_data()
{
    QTest::addColumn<QVector<QPointF>>("outline");
    QTest::addColumn<QVector<profile::BendPoint>>("bends");
    QTest::addColumn<QString>("status");

    // An opening hem at the first point, with no closing point after it.
    profile::BendPoint opening = bendAt(0, -1);
    opening.setDirection(1);
    // The bend list has one entry per outline point. A plain end has a default entry; here the
    // first end carries the hem instead.
    QTest::addRow("opening hem at an end")
        << QVector<QPointF>{{0, 0}, {100, 0}, {100, -50}, {160, -50}}
        << QVector<profile::BendPoint>{opening, bendAt(1, -1), bendAt(2, -1), profile::BendPoint()}
        << QStringLiteral("Invalid hem points in profile test");
    // A bend that names a hem partner but is no hem.
    profile::BendPoint partner = bendAt(1, -1);
    // Point 3 exists in the outline, so the partner index is in range; what makes it invalid is
    // that the bend itself is no hem. The status text differs from the first row by the words "in
    // steps of".
    partner.setHemPointIndex(3);
    QTest::addRow("hem partner of a plain bend")
        << QVector<QPointF>{{0, 0}, {100, 0}, {100, -50}, {160, -50}, {160, 0}}
        << QVector<profile::BendPoint>{profile::BendPoint(), partner, bendAt(2, -1), bendAt(3, -1),
                                       profile::BendPoint()}
        << QStringLiteral("Invalid hem points in steps of profile test");
}

void tst_Pipeline::invalidHemPointsAreReported()
{
    QFETCH(QVector<QPointF>, outline);
    QFETCH(QVector<profile::BendPoint>, bends);
    QFETCH(QString, status);

    auto descriptor = makeProfile(outline, {});
    // makeProfile is given no step numbers, and whatever bends it made are removed, so the
    // descriptor holds exactly those of the row.
    descriptor->clearBends();
    for (const profile::BendPoint &bend : bends)
        descriptor->appendBend(bend, 0);

    // The counter is static and may already hold errors from earlier tests, so the check below
    // compares the difference and not the total.
    const int errors = logging::LogfileLogger::getCounterErrors();
    Pipeline pipeline(providers(machine()));
    pipeline.setProfile(descriptor);
    QCOMPARE(pipeline.profileStatus(), status);
    // The same reason, once, in the operator log.
    QCOMPARE(logging::LogfileLogger::getCounterErrors(), errors + 1);
    QVERIFY(logging::LogfileLogger::getErrors().last().contains(status));
    // The rejected descriptor is not taken over: the pipeline holds another one, without steps.
    QVERIFY(pipeline.profile() != descriptor);
    QCOMPARE(pipeline.stepCount(), 0);

    // A sound profile clears the report.
    pipeline.setProfile(makeProfile({{0, 0}, {100, 0}, {100, -50}}, {1}));
    QVERIFY(pipeline.profileStatus().isEmpty());
}

void tst_Pipeline::arcStampDefaults()
{
    // An arc of four segments from point 3 to point 7 (a quarter circle of
    // radius 40), after two plain bends; every bend new (no point index).
    const QVector<QPointF> outline = {{0, -30}, {0, 0}, {50, 0}, {100, 0}, {115.307, -3.045}, {128.284, -11.716},
                                      {136.955, -24.693}, {140, -40}, {140, -100}};
    auto descriptor = QSharedPointer<profile::ProfileDescriptor>::create();
    descriptor->setId(QUuid::createUuid());
    descriptor->setName(QStringLiteral("arc"));
    descriptor->setType(ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    // Four segments have five corners, so points 3 to 7 carry the arc values. The two ends get
    // default bends, and the seven points between them get bends without point index or step
    // number.
    for (int i = 0; i < outline.size(); ++i) {
        profile::ProfilePoint point(outline.at(i).x(), outline.at(i).y());
        if (i >= 3 && i <= 7)
            point.setArcValues(4, 90.0, 40.0, 5.0);
        descriptor->appendPoint(point, TaperedPointSet::MAIN, 0);
        descriptor->appendBend(i == 0 || i == outline.size() - 1 ? profile::BendPoint() : bendAt(-1, -1), 0);
    }

    Pipeline pipeline(providers(machine()));
    pipeline.setProfile(descriptor);
    QVERIFY(pipeline.profileStatus().isEmpty());
    const QVector<BendingStep> steps = pipeline.allSteps();
    QCOMPARE(steps.size(), 7);
    for (int k = 0; k < steps.size(); ++k) {
        const BendingStep &step = steps.at(k);
        // New bends receive their point indices in outline order, here 1 to 7.
        QCOMPARE(step.pointIndex(), k + 1);
        if (step.pointIndex() < 3) {
            QCOMPARE(step.stampRepetitions(), 0);
            QCOMPARE(step.stamping(), Stamping::NO);
        } else {
            // Counting down from the arc's first point.
            QCOMPARE(step.stampRepetitions(), 5);
            // Point 3 gets 5 - 0 = 5 and point 7 gets 5 - 4 = 1, so an index of 0 is left to bends
            // outside an arc.
            QCOMPARE(step.stampIndex(), 5 - (step.pointIndex() - 3));
            QCOMPARE(step.stamping(), Stamping::AUTOMATIC);
        }
    }
    // The arc is sent as one entry, its first small bend.
    const QVector<BendingStep> compressed = pipeline.allStepsCompressed(false);
    // Seven entries shrink to two plain bends and one for the arc. With true only sequenced steps
    // remain, and none is sequenced here.
    QCOMPARE(compressed.size(), 3);
    QCOMPARE(compressed.at(2).stampIndex(), 5);
    QVERIFY(pipeline.allStepsCompressed(true).isEmpty());
}

void tst_Pipeline::turnWithoutCoating_data()
{
    QTest::addColumn<int>("coating");
    QTest::addColumn<int>("instruction");
    QTest::addColumn<int>("coatingAfter");
    QTest::addColumn<int>("rightPointSet");

    // Without coating a turn changes nothing the sheet shows; a rotate still
    // puts the other point set in front. With the bottom coated, a turn
    // alone exchanges the point sets.
    QTest::addRow("no coating, turn") << 0 << int(Instruction::TURN) << 0 << 0;
    QTest::addRow("no coating, rotate") << 0 << int(Instruction::ROTATE) << 0 << 1;
    // The turn moves the coating to the other side, 2 to 1, while the rotate in the next row
    // leaves it at 2. The point sets are exchanged in both.
    QTest::addRow("bottom, turn") << 2 << int(Instruction::TURN) << 1 << 1;
    QTest::addRow("bottom, rotate") << 2 << int(Instruction::ROTATE) << 2 << 1;
}

void tst_Pipeline::turnWithoutCoating()
{
    QFETCH(int, coating);
    QFETCH(int, instruction);
    QFETCH(int, coatingAfter);
    QFETCH(int, rightPointSet);

    // A Z for the turn (its second bend goes the other way), a U for the
    // rotate (both bends alike, so no turn).
    const bool rotate = Instruction(instruction) == Instruction::ROTATE;
    const auto direction = rotate ? PointIndexDirection::BACKWARD : PointIndexDirection::FORWARD;
    testsupport::SequencedProfile sequenced;
    // Only the last point and the second bend's direction differ between the shapes: x = 160
    // continues away from the start and gives the Z, x = 0 leads back under it and gives the U.
    sequenced.points = {testsupport::endPoint(0, 0),
                        testsupport::bendPoint(60, 0, 1, 1, PointIndexDirection::FORWARD, Instruction::NO_ACTION),
                        testsupport::bendPoint(60, -40, 2, 2, direction, Instruction(instruction)),
                        testsupport::endPoint(rotate ? 0 : 160, -40)};
    auto descriptor = testsupport::descriptorOf(sequenced, QStringLiteral("z"), QUuid(), 0.0);
    // The coating has to be on the descriptor before setProfile, which computes the steps.
    descriptor->setCoating(Coating(coating));

    Pipeline pipeline(providers(machine()));
    pipeline.setProfile(descriptor);
    const BendingStep second = pipeline.step(2);
    // Confirms that the instruction came through as stored, so the coating and point set below are
    // the result of that instruction.
    QCOMPARE(second.instruction(), Instruction(instruction));
    QCOMPARE(int(second.coating()), coatingAfter);
    QCOMPARE(int(second.rightPointSet()), rightPointSet);
}

void tst_Pipeline::unsequencedStepsKeepStoredValues()
{
    // The drop at 90 degrees is 3.5.
    testsupport::PipelineStore store(testsupport::dropMachine());
    QVERIFY(store.isValid());
    testsupport::SequencedProfile sequenced;
    testsupport::SequencedPoint bend
        = testsupport::bendPoint(100, 0, 1, -1, PointIndexDirection::FORWARD, Instruction::NO_ACTION);
    // The two sides differ, so a mix-up of left and right would show as well as a lost value.
    bend.bend.setBackgauge(Backgauge(123.0, 124.0));
    sequenced.points = {testsupport::endPoint(0, 0), bend, testsupport::endPoint(100, -50)};

    Pipeline pipeline(store.providers());
    pipeline.setClampBeamTool(store.toolId());
    // Material and thickness come from the same store as the tool, which must be set by now, since
    // the drop is checked without any further recalculation.
    pipeline.setProfile(testsupport::descriptorOf(sequenced, QStringLiteral("l"), store.materialId(),
                                                  testsupport::PipelineStore::MaterialThickness));
    QCOMPARE(pipeline.stepCount(), 1);
    const BendingStep step = pipeline.stepAtIndex(0);
    QVERIFY(!step.isSequenced());
    // Without a place in the sequence there is no previous step to begin from: the end keeps the
    // stored pair and the begin stays at its default.
    QCOMPARE(step.backgaugeDistanceEnd(), Backgauge(123.0, 124.0));
    QCOMPARE(step.backgaugeDistanceBegin(), Backgauge());
    QCOMPARE(step.bendingBeamDrop(), 3.5);
    // Not bent: the bent lists are the aligned ones.
    const BendingStep::Profiles lists = step.profiles();
    QVERIFY(!lists.alignedFirst.isEmpty());
    QCOMPARE(lists.bentFirst.size(), lists.alignedFirst.size());
    for (int k = 0; k < lists.bentFirst.size(); ++k)
        QCOMPARE(lists.bentFirst.at(k).position, lists.alignedFirst.at(k).position);
}

void tst_Pipeline::takingHeaderValues_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("pieces");
    QTest::addColumn<int>("partial");
    QTest::addColumn<bool>("precutFixed");
    QTest::addColumn<QVector<double>>("lengths");
    QTest::addColumn<int>("alignment");

    // 2.5 pieces of 1000 overlapping by 100 over 2500: the last piece is
    // what is left, 2500 - 900 * 2 = 700.
    QTest::addRow("pluggable, partial last piece")
        << int(ProfileType::NOT_TAPERED_PLUGGABLE) << 2.5 << 2 << false << QVector<double>{1000, 1000, 700} << 1;
    // The short piece has the same 700 as in the row above; only its place changes, from the last
    // index to the first.
    QTest::addRow("pluggable, partial first piece")
        << int(ProfileType::NOT_TAPERED_PLUGGABLE) << 2.5 << 1 << false << QVector<double>{700, 1000, 1000} << 1;
    // Not pluggable: no partial piece, whatever is stored.
    QTest::addRow("not pluggable, partial first piece")
        << int(ProfileType::NOT_TAPERED_NOT_PLUGGABLE) << 1.0 << 1 << true << QVector<double>{1000} << 1;
    // A fixed rectangular precut of a tapered part keeps its alignment.
    QTest::addRow("tapered, fixed precut")
        << int(ProfileType::TAPERED_NOT_PLUGGABLE) << 1.0 << 0 << true << QVector<double>{1000} << 0;
    QTest::addRow("tapered, precut not fixed")
        << int(ProfileType::TAPERED_NOT_PLUGGABLE) << 1.0 << 0 << false << QVector<double>{1000} << 1;
}

void tst_Pipeline::takingHeaderValues()
{
    QFETCH(int, type);
    QFETCH(double, pieces);
    QFETCH(int, partial);
    QFETCH(bool, precutFixed);
    QFETCH(QVector<double>, lengths);
    QFETCH(int, alignment);

    auto descriptor = makeProfile({{0, 0}, {100, 0}, {100, -50}}, {0}, ProfileType(type));
    descriptor->setOverlap(100.0);
    descriptor->setPieces(pieces);
    descriptor->setTotalLength(2500.0);
    descriptor->setPartialPiecePosition(PartialPiecePosition(partial));
    descriptor->setPrecutFixed(precutFixed);
    // Every row starts from START. An expected alignment of 0 means that it was kept, 1 that
    // taking over the header replaced it.
    descriptor->setPrecutAlignment(PrecutAlignment::START);

    Pipeline pipeline(providers(machine()));
    pipeline.setProfile(descriptor);
    // The partial piece counts as a piece of its own, so 2.5 pieces give three entries.
    QCOMPARE(pipeline.fullPieces(), lengths.size());
    for (int i = 0; i < lengths.size(); ++i)
        QCOMPARE(pipeline.length(i), lengths.at(i));
    QCOMPARE(int(pipeline.precutAlignment()), alignment);
}

void tst_Pipeline::badProfilesStayFinite_data()
{
    QTest::addColumn<QVector<QPointF>>("outline");
    QTest::addColumn<QVector<profile::BendPoint>>("bends");
    QTest::addColumn<int>("steps");

    // A default bend stands for an outline end and produces no step, which is why the first two
    // rows expect 0 steps.
    const profile::BendPoint none;
    QTest::addRow("one point") << QVector<QPointF>{{0, 0}} << QVector<profile::BendPoint>{none} << 0;
    QTest::addRow("two points") << QVector<QPointF>{{0, 0}, {100, 0}} << QVector<profile::BendPoint>{none, none}
                                << 0;
    // Point 7 does not exist in an outline of three points. The bend is still kept as a step, so
    // its geometry has to cope with the missing point.
    QTest::addRow("sequenced bend beyond the outline")
        << QVector<QPointF>{{0, 0}, {100, 0}, {100, -50}} << QVector<profile::BendPoint>{none, bendAt(7, 1), none}
        << 1;
    // One inner point has to serve three bends without a point index, the last of them sequenced
    // as step 2. None may be dropped, so three steps are expected.
    QTest::addRow("more new bends than free points")
        << QVector<QPointF>{{0, 0}, {100, 0}, {100, -50}}
        << QVector<profile::BendPoint>{none, bendAt(-1, -1), bendAt(-1, -1), bendAt(-1, 2), none} << 3;
    // With no points at all the bend still counts as a step, and the finite checks below run on an
    // empty outline.
    QTest::addRow("bends without points") << QVector<QPointF>{}
                                          << QVector<profile::BendPoint>{none, bendAt(1, 1), none} << 1;
}

void tst_Pipeline::badProfilesStayFinite()
{
    QFETCH(QVector<QPointF>, outline);
    QFETCH(QVector<profile::BendPoint>, bends);
    QFETCH(int, steps);

    auto descriptor = makeProfile(outline, {});
    descriptor->clearBends();
    for (const profile::BendPoint &bend : bends)
        descriptor->appendBend(bend, 0);
    // A material and a clamping-beam tool the stores do not know.
    descriptor->setMaterial(QUuid::createUuid(), 2.0);

    Pipeline pipeline(providers(machine()));
    pipeline.setProfile(descriptor);
    QCOMPARE(pipeline.stepCount(), steps);
    QVERIFY(pipeline.material().isNull());
    for (const BendingStep &step : pipeline.allSteps()) {
        QVERIFY(finite(step.backgaugeDistanceEnd()));
        QVERIFY(finite(step.backgaugeDistanceBegin()));
        QVERIFY(std::isfinite(step.upperBeamClearanceEnd(false)));
        QVERIFY(std::isfinite(step.bendingBeamDrop()));
    }
    // The sequence outline is neither padded nor shortened to suit the bends, even when the
    // outline is empty.
    QVERIFY(pipeline.finalSequenceProfile().size() == outline.size());
}

void tst_Pipeline::lookupsOutsideTheListsFindNothing()
{
    Pipeline pipeline(providers(machine()));
    // The first bend is step 1 and the second is unsequenced, so the list has two entries but the
    // highest step number is 1.
    pipeline.setProfile(makeProfile({{0, 0}, {100, 0}, {100, -50}, {160, -50}}, {1, 0}));

    // A lookup that finds nothing returns a default step, recognisable by point index -1. Number 0
    // does not find the unsequenced bend.
    QCOMPARE(pipeline.step(0).pointIndex(), -1);
    QCOMPARE(pipeline.step(1, 0, 7).pointIndex(), -1);
    QCOMPARE(pipeline.stepAtIndex(99).pointIndex(), -1);
    // With clamping, 99 becomes the last list index, 1.
    QCOMPARE(pipeline.stepAtIndex(99, true).pointIndex(), pipeline.stepAtIndex(1).pointIndex());
    QCOMPARE(pipeline.stepAtIndex(0, false, 5).pointIndex(), -1);
    // Of the negative piece indices, -1 stands for the whole profile; -2 is outside like 5.
    QCOMPARE(pipeline.stepAtIndex(0, false, -2).pointIndex(), -1);
    QCOMPARE(pipeline.maximumStepNumber(), 1);
    QCOMPARE(pipeline.maximumStepNumber(-1), 1);
    QCOMPARE(pipeline.firstStepIndexForStepNumber(1), 0);
    QCOMPARE(pipeline.lastStepIndexForStepNumber(2), -1);
    // With true only step 1 is left; false keeps the unsequenced bend too.
    QCOMPARE(pipeline.allStepsCompressed(true).size(), 1);
    QCOMPARE(pipeline.allStepsCompressed(false).size(), 2);
    // Outlines and lengths of an unknown piece come back empty or 0, so callers need no index
    // check of their own.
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
    // A null id is how both save calls report that nothing was stored.
    QVERIFY(pipeline.saveProfile(QStringLiteral("x"), QUuid(), QString()).isNull());
    QVERIFY(pipeline.saveProfileAs(QStringLiteral("x"), QUuid(), QString()).isNull());
}

void tst_Pipeline::loadedProfileIsACopy()
{
    // The test keeps this pointer to fill the storage before the provider bundle is built on it.
    auto *store = new testsupport::NullProfileStorage;
    const auto stored = makeProfile({{0, 0}, {100, 0}, {100, -50}}, {1});
    // The descriptor is copied into the storage by value, so the storage and the local pointer
    // refer to separate objects.
    store->stored << *stored;
    const DataProviders bundle(nullptr, store, nullptr, new testsupport::SeededParameters(machine()), nullptr);
    Pipeline pipeline(bundle);

    const auto loaded = pipeline.loadProfile(stored->id());
    QCOMPARE(loaded->id(), stored->id());
    QCOMPARE(pipeline.stepCount(), 1);
    // Unsaved edits stay in the Pipeline's copy; the provider's cached
    // descriptor, which the explorer and the exports read, is untouched.
    QVERIFY(loaded != bundle.profileProvider()->profile(stored->id()));
    // The edit goes through the descriptor that loadProfile returned. The provider, asked again
    // for the same id, must still answer with the old name, "test".
    loaded->setName(QStringLiteral("edited"));
    QCOMPARE(bundle.profileProvider()->profile(stored->id())->getName(), QStringLiteral("test"));
}

// Runs the tests with an application object but no GUI; the moc include that follows supplies the
// meta-object of the class declared in this source file.
QTEST_GUILESS_MAIN(tst_Pipeline)
#include "tst_pipeline.moc"
