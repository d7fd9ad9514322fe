/*
 * Checks what a Pipeline writes when it saves a bending sequence, and what it leaves alone when it
 * refuses to. Each test builds its own PipelineStore, puts a Pipeline on the store's providers,
 * loads a profile by id and saves or edits it. The result is then read from several sides: the
 * Pipeline's working copy, the descriptor the provider hands to others, and in many tests a
 * provider reopened on the same store. Because the provider shares its descriptors, a pointer
 * fetched before a save is used to tell an update in place from a replacement. The helpers up
 * front supply the sequenced parts, the header values and the comparisons the tests share.
 */
#include "process/pipeline.h"
#include "profile/bendpoint.h"
#include "profile/profilebasedata.h"
#include "profile/profiledescriptor.h"
#include "profile/profilepoint.h"
#include "profile/profileprovider.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/pipelinestore.h"
#include "testsupport/sequencedprofile.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

using testsupport::bendPoint;
using testsupport::closingHemPoint;
using testsupport::endPoint;
using testsupport::openingHemPoint;
using testsupport::PipelineStore;
using testsupport::SequencedProfile;

// QFETCH and addColumn carry values through QVariant, which needs the type declared as a metatype.
// The macro has to stand outside any namespace, hence its place ahead of the anonymous one.
Q_DECLARE_METATYPE(SequencedProfile)

namespace {

// A hem at the start, then a rising flange bent after a rotate.
SequencedProfile hemmed()
{
    SequencedProfile p;
    // Points count from 0: the hem takes points 1 and 2, the flange bend is point 3. That makes
    // three steps, opening, closing and flange, which is the step count of 3 later tests expect.
    p.points = {endPoint(20, -1), openingHemPoint(0, -1, 2, 1, 2), closingHemPoint(0, 0, 2, 2),
                bendPoint(100, 0, 3, 3, PointIndexDirection::BACKWARD, Instruction::ROTATE), endPoint(100, -40)};
    return p;
}

// The hemmed part stored as "part" in My Profiles; its id.
QUuid storeHemmed(const PipelineStore &store)
{
    // The descriptor goes in with an empty info text and no back gauges. The refused-save test
    // depends on that, since it looks for both being still empty afterwards.
    return store.store(testsupport::descriptorOf(hemmed(), QStringLiteral("part"), store.materialId(),
                                                 PipelineStore::MaterialThickness));
}

// A tapered U whose steps rest at a side stop.
SequencedProfile taperedU()
{
    SequencedProfile p;
    p.type = ProfileType::TAPERED_NOT_PLUGGABLE;
    p.precutType = PrecutType::TAPERED;
    p.points = {endPoint(0, -40), bendPoint(0, 0, 1, 1, PointIndexDirection::FORWARD, Instruction::NO_ACTION),
                bendPoint(100, 0, 2, 2, PointIndexDirection::BACKWARD, Instruction::ROTATE), endPoint(100, -40)};
    // The tapered end has as many points as the main one but a base of 110 instead of 100, so the
    // two point sets cannot be mistaken for each other.
    p.taperedPoints = {{0, -40}, {0, 0}, {110, 0}, {110, -40}};
    return p;
}

// What a stored step keeps, and what the next run derives from it.
void compareSteps(const QVector<BendingStep> &actual, const QVector<BendingStep> &expected)
{
    // A failed QCOMPARE leaves only this helper: the test is marked as failed, yet the caller runs
    // on. The size check comes first because the loop reads expected.at(k) for each index of
    // actual, and at() must not go past the end.
    QCOMPARE(actual.size(), expected.size());
    for (int k = 0; k < actual.size(); ++k) {
        const BendingStep &a = actual.at(k);
        const BendingStep &e = expected.at(k);
        QCOMPARE(a.stepNr(), e.stepNr());
        QCOMPARE(a.pointIndex(), e.pointIndex());
        QCOMPARE(a.hemPointIndex(), e.hemPointIndex());
        QCOMPARE(a.hem(), e.hem());
        QCOMPARE(a.pointIndexDirection(), e.pointIndexDirection());
        QCOMPARE(a.instruction(), e.instruction());
        QCOMPARE(a.coating(), e.coating());
        QCOMPARE(a.sideStop(), e.sideStop());
        QCOMPARE(a.bendingAngleEnd(), e.bendingAngleEnd());
        QCOMPARE(a.backgaugeDistanceEnd(), e.backgaugeDistanceEnd());
        QCOMPARE(a.upperBeamClearanceEnd(false), e.upperBeamClearanceEnd(false));
        QCOMPARE(a.bendingBeamDrop(), e.bendingBeamDrop());
    }
}

QMap<double, double> parameters()
{
    // Stores and reopened stores all get this same map, so a sequence calculated after a reload
    // runs under the same machine values as the one that was saved.
    return testsupport::machine();
}

// The header as a profile store holds it: the flags a profile of its type
// cannot have are already off, so the Pipeline takes it as it stands.
profile::ProfileBaseData header(ProfileType type, bool precutFixed, bool fromProfile)
{
    profile::ProfileBaseData data;
    data.type = type;
    data.length = 1000.0;
    // Differs from the U's cut length of 180, so a precut that was replaced can be told from one
    // that was kept.
    data.precut = 260.0;
    data.precutFixed = precutFixed;
    data.overlap = 100.0;
    data.pieces = 2.0;
    // Agrees with the other numbers: two pieces of 1000 sharing one overlap of 100 give 2 * 1000 -
    // 100 = 1900.
    data.totalLength = 1900.0;
    data.plugSpacing = 0.5;
    data.precutType = PrecutType::RECTANGULAR;
    data.partialPiecePosition = PartialPiecePosition::LAST;
    data.precutFixedFromProfile = fromProfile;
    // START, not CENTER, so that the row without a fixed precut can show the alignment being
    // changed.
    data.precutAlignment = PrecutAlignment::START;
    data.plugSide = PlugSide::SECOND;
    data.plugFlow = PlugFlow::FIRST;
    data.plugViewUpsideDown = true;
    data.correctionAngle = 1.5;
    return data;
}

void compareHeaders(const profile::ProfileBaseData &a, const profile::ProfileBaseData &e)
{
    // The fields are compared one by one so that a failure names the field. A field added to
    // ProfileBaseData needs a line here, in header() and among the setters of
    // headerIsTakenAndWrittenBack(), or no test will notice it.
    QCOMPARE(a.type, e.type);
    QCOMPARE(a.length, e.length);
    QCOMPARE(a.precut, e.precut);
    QCOMPARE(a.precutFixed, e.precutFixed);
    QCOMPARE(a.overlap, e.overlap);
    QCOMPARE(a.pieces, e.pieces);
    QCOMPARE(a.totalLength, e.totalLength);
    QCOMPARE(a.plugSpacing, e.plugSpacing);
    QCOMPARE(a.precutType, e.precutType);
    QCOMPARE(a.partialPiecePosition, e.partialPiecePosition);
    QCOMPARE(a.precutFixedFromProfile, e.precutFixedFromProfile);
    QCOMPARE(int(a.precutAlignment), int(e.precutAlignment));
    QCOMPARE(a.plugSide, e.plugSide);
    QCOMPARE(a.plugFlow, e.plugFlow);
    QCOMPARE(a.plugViewUpsideDown, e.plugViewUpsideDown);
    QCOMPARE(a.correctionAngle, e.correctionAngle);
}

} // namespace

// Needed for the "stored" and "written" columns, and again outside the anonymous namespace.
Q_DECLARE_METATYPE(profile::ProfileBaseData)

class tst_PipelineSave : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once ahead of the other slots, so the paths are set up before any
    // PipelineStore is built.
    void initTestCase() { testsupport::isolateStandardPaths(); }
    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row. The pair is matched by name alone, so both must be renamed together.
    void saveWritesTheSequence_data();
    void saveWritesTheSequence();
    void headerIsTakenAndWrittenBack_data();
    void headerIsTakenAndWrittenBack();
    void saveAsStoresACopy();
    void unsavedEditsStayInThePipeline();
    void refusedSavesReturnNoId_data();
    void refusedSavesReturnNoId();
    void saveAsWithoutStepsStoresNothing();
    void saveAsUnderTheSameNameSaves();
};

void tst_PipelineSave::saveWritesTheSequence_data()
{
    QTest::addColumn<SequencedProfile>("sequenced");
    QTest::addRow("hemmed") << hemmed();
    QTest::addRow("tapered") << taperedU();
}

// Follows one sequence through a save and out again: first the Pipeline's own profile, then the
// descriptor fetched before the save, then a reopened store, and last a second Pipeline that
// calculates from what was stored.
void tst_PipelineSave::saveWritesTheSequence()
{
    QFETCH(SequencedProfile, sequenced);
    PipelineStore store(parameters());
    QVERIFY(store.isValid());
    const auto descriptor = testsupport::descriptorOf(sequenced, QStringLiteral("part"), store.materialId(),
                                                      PipelineStore::MaterialThickness);
    const QUuid id = store.store(descriptor);
    QVERIFY(!id.isNull());
    // The explorer's copy, taken before the Pipeline saves.
    const QSharedPointer<profile::ProfileDescriptor> explorer = store.providers().profileProvider()->profile(id);
    QVERIFY(explorer);
    // The record of point 1 starts with a default back gauge, so the gauges found after the save
    // can only have come from it.
    QCOMPARE(explorer->getBendsInPointOrder(0).value(1).getBackgauge(), Backgauge());

    Pipeline pipeline(store.providers());
    pipeline.setClampBeamTool(store.toolId());
    pipeline.loadProfile(id);
    const QVector<BendingStep> computed = pipeline.allSteps();
    // With no steps the loop over computed further down would pass without checking anything.
    QVERIFY(!computed.isEmpty());

    // Name and folder are those the profile already has, so the save must hand back the old id.
    // The info text is the part of the call that changes.
    QCOMPARE(pipeline.saveProfile(QStringLiteral("part"), store.myProfilesFolder(), QStringLiteral("saved")), id);
    QCOMPARE(pipeline.profile()->getInfo(), QStringLiteral("saved"));

    // One record per point of the main point set, default ones at the ends,
    // every other one carrying the back gauge its step bends at.
    const QMap<int, profile::BendPoint> records = pipeline.profile()->getBendsInPointOrder(0);
    QCOMPARE(records.size(), sequenced.points.size());
    // QMap keeps its keys sorted, so first() and last() are the two end points. They have no bend,
    // and -1 stands where the other records hold a step number.
    QCOMPARE(records.first().getBend1(), -1);
    QCOMPARE(records.last().getBend1(), -1);
    // (A hem's opening record moves to the hem's first point; its closing
    // record stays at the fold.)
    for (const BendingStep &step : computed) {
        if (step.hem() == Hem::OPENING)
            continue;
        QCOMPARE(records.value(step.pointIndex()).getBackgauge(), step.backgaugeDistanceEnd());
        QCOMPARE(records.value(step.pointIndex()).getBend1(), step.stepNr());
    }

    // The explorer reading the provider sees what was saved.
    QCOMPARE(explorer->getInfo(), QStringLiteral("saved"));
    // The explorer pointer was fetched before the save and is not fetched again. Finding the new
    // records through it shows that the save changed the shared descriptor itself.
    QCOMPARE(explorer->getBendsInPointOrder(0).size(), records.size());
    QCOMPARE(explorer->getBendsInPointOrder(0).value(1).getBend1(), records.value(1).getBend1());

    // A store opened afresh holds the same sequence.
    const DataProviders fresh = store.reopen(parameters());
    const QSharedPointer<profile::ProfileDescriptor> stored = fresh.profileProvider()->profile(id);
    QVERIFY(stored);
    QCOMPARE(stored->getInfo(), QStringLiteral("saved"));
    QCOMPARE(stored->getBendsInPointOrder(0).size(), records.size());
    // value() returns a default record for a missing key instead of failing, so the size is
    // compared first and a lost bend would show up here as -1 against its step number.
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        const profile::BendPoint record = stored->getBendsInPointOrder(0).value(it.key());
        QCOMPARE(record.getBend1(), it.value().getBend1());
        QCOMPARE(record.getBackgauge(), it.value().getBackgauge());
        QCOMPARE(record.getBendPlane1(), it.value().getBendPlane1());
        QCOMPARE(record.getInstruction(), it.value().getInstruction());
        QCOMPARE(record.isOpeningHem(), it.value().isOpeningHem());
        QCOMPARE(record.isClosingHem(), it.value().isClosingHem());
    }
    // No clamp beam tool is set on this Pipeline. Equal steps must therefore follow from the
    // reopened store and the saved profile alone.
    Pipeline reloaded(fresh);
    reloaded.loadProfile(id);
    compareSteps(reloaded.allSteps(), computed);
    QCOMPARE(reloaded.profileType(), pipeline.profileType());
    QCOMPARE(reloaded.precutType(), pipeline.precutType());
    // compareSteps() says nothing about the tapered outline, so its point count is checked
    // separately.
    QCOMPARE(reloaded.profile()->getPointCount(TaperedPointSet::TAPERED),
             pipeline.profile()->getPointCount(TaperedPointSet::TAPERED));
}

void tst_PipelineSave::headerIsTakenAndWrittenBack_data()
{
    QTest::addColumn<profile::ProfileBaseData>("stored");
    QTest::addColumn<profile::ProfileBaseData>("written");

    // "stored" is what goes into the store, "written" what the profile must hold after a load and
    // a save. A fixed precut passes through unchanged, START alignment included.
    const profile::ProfileBaseData pluggable = header(ProfileType::TAPERED_PLUGGABLE, true, false);
    QTest::addRow("tapered pluggable, fixed precut") << pluggable << pluggable;
    // A precut taken from the profile is written as the profile's cut length
    // (the U's 40 + 100 + 40).
    profile::ProfileBaseData continuous = header(ProfileType::CONTINUOUS, false, true);
    profile::ProfileBaseData continuousWritten = continuous;
    // The stored 260 gives way to 180; the other fields stay as they were.
    continuousWritten.precut = 180.0;
    QTest::addRow("continuous, precut from the profile") << continuous << continuousWritten;
    // Without a fixed precut the alignment is the centre.
    profile::ProfileBaseData loose = header(ProfileType::TAPERED_PLUGGABLE, false, false);
    profile::ProfileBaseData looseWritten = loose;
    looseWritten.precutAlignment = PrecutAlignment::CENTER;
    QTest::addRow("tapered pluggable, precut not fixed") << loose << looseWritten;
}

// Takes a header through load and save without touching it in between, so any difference between
// "stored" and "written" is the Pipeline's own adjustment.
void tst_PipelineSave::headerIsTakenAndWrittenBack()
{
    QFETCH(profile::ProfileBaseData, stored);
    QFETCH(profile::ProfileBaseData, written);
    PipelineStore store(parameters());
    QVERIFY(store.isValid());
    auto descriptor = testsupport::descriptorOf(taperedU(), QStringLiteral("part"), store.materialId(),
                                                PipelineStore::MaterialThickness);
    // These setters override what taperedU() brought along, such as its type and its TAPERED
    // precut, so the descriptor carries the row's header on the U's geometry.
    descriptor->setType(stored.type);
    descriptor->setLength(stored.length);
    descriptor->setPieces(stored.pieces);
    descriptor->setTotalLength(stored.totalLength);
    descriptor->setOverlap(stored.overlap);
    descriptor->setPlugSpacing(stored.plugSpacing);
    descriptor->setPlugSide(stored.plugSide);
    descriptor->setPlugFlow(stored.plugFlow);
    descriptor->setPrecutType(stored.precutType);
    descriptor->setPrecut(stored.precut);
    descriptor->setPrecutFixed(stored.precutFixed);
    descriptor->setPrecutFixedFromProfile(stored.precutFixedFromProfile);
    descriptor->setPartialPiecePosition(stored.partialPiecePosition);
    descriptor->setPrecutAlignment(stored.precutAlignment);
    descriptor->setPlugViewUpsideDown(stored.plugViewUpsideDown);
    descriptor->setCorrectionAngle(stored.correctionAngle);
    // Both pieces bend the same U.
    for (const testsupport::SequencedPoint &point : taperedU().points) {
        // Index 1 is the second piece; descriptorOf() has filled the first. Each point gets its
        // bend record in the same pass, end points included, so that record k belongs to point k.
        descriptor->appendPoint(profile::ProfilePoint(point.position.x(), point.position.y()), TaperedPointSet::MAIN, 1);
        descriptor->appendBend(point.bend, 1);
    }
    // The tapered points get no bend records, since the bends go with the main set. Looping over a
    // member of the returned temporary is fine, as the reference keeps the whole temporary alive;
    // a getter returning a reference would not do so before C++23.
    for (const QPointF &point : taperedU().taperedPoints)
        descriptor->appendPoint(profile::ProfilePoint(point.x(), point.y()), TaperedPointSet::TAPERED, 1);
    const QUuid id = store.store(descriptor);
    QVERIFY(!id.isNull());

    Pipeline pipeline(store.providers());
    pipeline.setClampBeamTool(store.toolId());
    pipeline.loadProfile(id);
    // Checked ahead of the save, so a value lost while loading is told apart from one lost while
    // writing.
    QCOMPARE(pipeline.profileCorrection(), stored.correctionAngle);
    QCOMPARE(pipeline.plugViewUpsideDown(), stored.plugViewUpsideDown);
    QCOMPARE(pipeline.saveProfile(QStringLiteral("part"), store.myProfilesFolder(), QString()), id);
    compareHeaders(profile::baseDataOf(*pipeline.profile()), written);
    // Material and thickness are not part of compareHeaders(), so they are checked here.
    QCOMPARE(pipeline.profile()->getMaterial(), store.materialId());
    QCOMPARE(pipeline.profile()->getThickness(), PipelineStore::MaterialThickness);
}

// A new name in the same folder must give a second profile with its own id. The test looks at the
// Pipeline first, which must not move to the copy, and then at a reopened store, where both
// profiles must be found.
void tst_PipelineSave::saveAsStoresACopy()
{
    PipelineStore store(parameters());
    QVERIFY(store.isValid());
    const QUuid id = storeHemmed(store);
    Pipeline pipeline(store.providers());
    pipeline.setClampBeamTool(store.toolId());
    pipeline.loadProfile(id);
    const QVector<BendingStep> computed = pipeline.allSteps();

    const QUuid copy = pipeline.saveProfileAs(QStringLiteral("part copy"), store.myProfilesFolder(),
                                              QStringLiteral("copied"));
    QVERIFY(!copy.isNull());
    QVERIFY(copy != id);
    // The Pipeline stays on the profile it was working on.
    QCOMPARE(pipeline.profile()->id(), id);
    QCOMPARE(pipeline.profile()->getName(), QStringLiteral("part"));
    compareSteps(pipeline.allSteps(), computed);

    const DataProviders fresh = store.reopen(parameters());
    const QSharedPointer<profile::ProfileDescriptor> stored = fresh.profileProvider()->profile(copy);
    QVERIFY(stored);
    QCOMPARE(stored->getName(), QStringLiteral("part copy"));
    QCOMPARE(stored->getInfo(), QStringLiteral("copied"));
    QCOMPARE(stored->folderId(), store.myProfilesFolder());
    // The original must still be there under its old name, so saving as is neither a rename nor a
    // move.
    QCOMPARE(fresh.profileProvider()->profile(id)->getName(), QStringLiteral("part"));
    Pipeline reloaded(fresh);
    reloaded.loadProfile(copy);
    compareSteps(reloaded.allSteps(), computed);
}

void tst_PipelineSave::unsavedEditsStayInThePipeline()
{
    PipelineStore store(parameters());
    QVERIFY(store.isValid());
    const QUuid id = storeHemmed(store);
    const QSharedPointer<profile::ProfileProvider> provider = store.providers().profileProvider();
    // The counts are taken as plain numbers because the descriptor is shared: reading it again
    // later would show a change on both sides of the comparison.
    const int points = provider->profile(id)->getPointCount(TaperedPointSet::MAIN);
    const int bends = provider->profile(id)->getBendsInPointOrder(0).size();

    Pipeline pipeline(store.providers());
    pipeline.setClampBeamTool(store.toolId());
    pipeline.loadProfile(id);
    // Compares pointers, not contents. The Pipeline has to work on a descriptor of its own, or the
    // edit below would reach everyone who holds the provider's one.
    QVERIFY(pipeline.profile() != provider->profile(id));
    // Clearing removes the points and bends of the Pipeline's copy only.
    pipeline.clearProfile();
    QCOMPARE(pipeline.profile()->getPointCount(TaperedPointSet::MAIN), 0);
    QCOMPARE(pipeline.stepCount(), 0);
    QCOMPARE(provider->profile(id)->getPointCount(TaperedPointSet::MAIN), points);
    QCOMPARE(provider->profile(id)->getBendsInPointOrder(0).size(), bends);
    // load() is asked as well as profile(), so neither way of fetching may show the cleared state.
    QCOMPARE(provider->load(id)->getPointCount(TaperedPointSet::MAIN), points);

    // Loading again starts from the stored profile.
    pipeline.loadProfile(id);
    QCOMPARE(pipeline.stepCount(), 3);
}

void tst_PipelineSave::refusedSavesReturnNoId_data()
{
    // The two flags combine to four rows: "standard" picks the target folder, "saveAs" the call
    // that must refuse it.
    QTest::addColumn<bool>("standard");
    QTest::addColumn<bool>("saveAs");
    QTest::addRow("save into Standard") << true << false;
    QTest::addRow("save into an unknown folder") << false << false;
    QTest::addRow("save as into Standard") << true << true;
    QTest::addRow("save as into an unknown folder") << false << true;
}

void tst_PipelineSave::refusedSavesReturnNoId()
{
    QFETCH(bool, standard);
    QFETCH(bool, saveAs);
    PipelineStore store(parameters());
    QVERIFY(store.isValid());
    const QUuid id = storeHemmed(store);
    const QSharedPointer<profile::ProfileProvider> provider = store.providers().profileProvider();
    const int profiles = provider->profileCount();
    // Kept to check afterwards that the provider still hands out this very descriptor, not an
    // equal one.
    const QSharedPointer<profile::ProfileDescriptor> cached = provider->profile(id);

    Pipeline pipeline(store.providers());
    pipeline.setClampBeamTool(store.toolId());
    pipeline.loadProfile(id);
    // A freshly created id belongs to no folder in the store, which gives the unknown folder.
    const QUuid folder = standard ? store.standardFolder() : QUuid::createUuid();
    const QUuid result = saveAs ? pipeline.saveProfileAs(QStringLiteral("part"), folder, QStringLiteral("x"))
                                : pipeline.saveProfile(QStringLiteral("part"), folder, QStringLiteral("x"));
    QVERIFY(result.isNull());
    QCOMPARE(provider->profileCount(), profiles);
    // Nothing reached the cached profile or the store.
    QCOMPARE(provider->profile(id), cached);
    QCOMPARE(cached->getInfo(), QString());
    // Point 3 is the flange bend. A save that had got as far as the records would have left a back
    // gauge here, as it does in saveAsUnderTheSameNameSaves().
    QCOMPARE(cached->getBendsInPointOrder(0).value(3).getBackgauge(), Backgauge());
    const DataProviders fresh = store.reopen(parameters());
    QCOMPARE(fresh.profileProvider()->profileCount(), profiles);
    QCOMPARE(fresh.profileProvider()->profile(id)->getInfo(), QString());
    // The Pipeline keeps its sequence.
    QCOMPARE(pipeline.stepCount(), 3);
    QCOMPARE(pipeline.profile()->id(), id);
}

void tst_PipelineSave::saveAsWithoutStepsStoresNothing()
{
    PipelineStore store(parameters());
    QVERIFY(store.isValid());
    const int profiles = store.providers().profileProvider()->profileCount();
    Pipeline pipeline(store.providers());
    pipeline.setClampBeamTool(store.toolId());
    // The store has no profile under a fresh id, so the Pipeline ends up with no steps. Name and
    // folder below are acceptable, which leaves the missing steps as the reason for the null id.
    pipeline.loadProfile(QUuid::createUuid());
    QCOMPARE(pipeline.stepCount(), 0);
    QVERIFY(pipeline.saveProfileAs(QStringLiteral("empty"), store.myProfilesFolder(), QString()).isNull());
    QCOMPARE(store.providers().profileProvider()->profileCount(), profiles);
}

void tst_PipelineSave::saveAsUnderTheSameNameSaves()
{
    PipelineStore store(parameters());
    QVERIFY(store.isValid());
    const QUuid id = storeHemmed(store);
    const QSharedPointer<profile::ProfileProvider> provider = store.providers().profileProvider();
    const QSharedPointer<profile::ProfileDescriptor> explorer = provider->profile(id);
    const int profiles = provider->profileCount();
    Pipeline pipeline(store.providers());
    pipeline.setClampBeamTool(store.toolId());
    pipeline.loadProfile(id);

    // Name and folder match the profile being worked on, so this must act as a plain save: the old
    // id comes back and the number of profiles stays the same.
    QCOMPARE(pipeline.saveProfileAs(QStringLiteral("part"), store.myProfilesFolder(), QStringLiteral("again")), id);
    QCOMPARE(provider->profileCount(), profiles);
    // Stored in place: the descriptor screens hold is the one that changed.
    QCOMPARE(provider->profile(id), explorer);
    QCOMPARE(explorer->getInfo(), QStringLiteral("again"));
    // The record is looked up by point and the step by its number. Both are 3 for the flange of
    // the hemmed part, so the two values belong to the same bend.
    QCOMPARE(explorer->getBendsInPointOrder(0).value(3).getBackgauge(), pipeline.step(3).backgaugeDistanceEnd());
}

// Starts a QCoreApplication, so no display is needed. The .moc include after it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_PipelineSave)
#include "tst_pipelinesave.moc"
