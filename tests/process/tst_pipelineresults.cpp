/*
 * Runs named editing scenarios on Pipelines and compares a digest of the dumped states with a
 * recorded one. scenarios() maps each name to a closure that builds its Pipeline only when called;
 * sameResults_data() turns the names into rows, and sameResults() looks the closure up again and
 * runs it on a fresh PipelineDump. initTestCase() has to load the recorded digests and the dump
 * folder first, and cleanupTestCase() writes the digests collected on the way. A digest covers the
 * dumps in their order, so adding, moving or dropping an edit or a dump means recording anew.
 */
#include "process/pipeline.h"
#include "profile/bendpoint.h"
#include "profile/profile_polygon.h"
#include "profile/profiledescriptor.h"
#include "profile/profilepoint.h"
#include "testsupport/manualprofile.h"
#include "testsupport/pipelinedump.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/pipelinestore.h"
#include "testsupport/sequencedprofile.h"
#include "testsupport/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

// The Pipeline's results to the last bit: every scenario below takes a
// profile, runs edits on it and dumps everything a reader can see after each
// of them (testsupport::PipelineDump); the digest of that dump must equal the
// one recorded in pipelineresults/digests.txt. The scenarios cover the
// golden profiles, the benchmark profiles and every kind of edit.
//
// Any change of a result, however small, fails here. When a change is
// meant, the new digests are recorded by running this test with
// PAVRIK_PIPELINE_DUMPS set to a folder: it writes each scenario's dump and
// a fresh digests.txt there, and dumps of two builds can be compared line by
// line to see what changed.

namespace {

using testsupport::bendPoint;
using testsupport::closingHemPoint;
using testsupport::endPoint;
using testsupport::openingHemPoint;
using testsupport::PipelineDump;

const PointIndexDirection Forward = PointIndexDirection::FORWARD;
const PointIndexDirection Backward = PointIndexDirection::BACKWARD;

// Runs edits on a Pipeline and dumps it after each of them.
using Scenario = std::function<void(PipelineDump &)>;

// A profile stored in a real profile store and loaded through it, on the
// machine with a dynamic bending-beam drop.
struct StoredCase
{
    testsupport::SequencedProfile profile;
    // 0.0 stands for not set: stored() then leaves the value of the loaded pipeline alone.
    double clearanceHemAdditional = 0.0;
};

// Bends 30 mm apart, alternating 20 mm up and down; every inner point
// sequenced in point order when asked, else none.
QSharedPointer<profile::ProfileDescriptor> zigzag(int bends, int pieces, bool sequenced)
{
    auto descriptor = QSharedPointer<profile::ProfileDescriptor>::create();
    descriptor->setType(pieces > 1 ? ProfileType::NOT_TAPERED_PLUGGABLE : ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    descriptor->setLength(1000.0);
    descriptor->setPieces(pieces);
    descriptor->setTotalLength(1000.0 * pieces);
    for (int piece = 0; piece < pieces; ++piece) {
        // Two end points surround the bends: 10 bends make 12 points, from x = 0 to 330, with y at
        // 0 for even and 20 for odd indices. The ends get an empty BendPoint, so that bends and
        // points stay parallel.
        for (int i = 0; i < bends + 2; ++i) {
            const profile::ProfilePoint point(30.0 * i, (i % 2) * 20.0);
            descriptor->appendPoint(point, TaperedPointSet::MAIN, piece);
            // Both ends of a piece get the same points, so pieces that plug into each other still
            // do not taper.
            if (pieces > 1)
                descriptor->appendPoint(point, TaperedPointSet::TAPERED, piece);
            profile::BendPoint bend;
            if (i > 0 && i <= bends) {
                bend.setPointIndex(i);
                bend.setBend1(sequenced ? i : -1);
            }
            descriptor->appendBend(bend, piece);
        }
    }
    return descriptor;
}

// A drawn part with a hem at each end and an arc between them, nothing
// sequenced: (0) hem fold (1,2), plain bends, an arc of three chords, plain
// bends, hem (n-3, n-2).
QSharedPointer<profile::ProfileDescriptor> drawnPart(ProfileType type, int pieces)
{
    struct Point
    {
        double x, y;
        int arc;
        bool opening, closing;
    };
    // Of the 14 points, 1 and 2 are flagged as the first hem, 5 to 8 belong to the arc and 11 and
    // 12 are flagged as the second hem. sequenceDrawnPart() taps points by these indices, so
    // inserting a point here shifts what it reaches.
    const QVector<Point> points = {{20, -1, 0, false, false},     {0, -1, 0, true, false},
                                   {0, 0, 0, false, true},        {80, 0, 0, false, false},
                                   {80, -60, 0, false, false},    {140, -60, 3, false, false},
                                   {155.3, -63.0, 3, false, false}, {168.3, -71.7, 3, false, false},
                                   {177.0, -84.7, 3, false, false}, {177.0, -140, 0, false, false},
                                   {260, -140, 0, false, false},  {260, -139, 0, true, false},
                                   {240, -139, 0, false, true},   {240, -120, 0, false, false}};
    auto descriptor = QSharedPointer<profile::ProfileDescriptor>::create();
    descriptor->setId(QUuid::createUuid());
    descriptor->setName(QStringLiteral("drawn"));
    descriptor->setType(type);
    descriptor->setLength(1000.0);
    descriptor->setPrecut(400.0);
    descriptor->setPieces(pieces);
    // Each piece beyond the first adds its 1000 less the overlap of 100: 1 piece gives 1000, 2
    // give 1900 and 3 give 2800.
    descriptor->setTotalLength(900.0 * pieces + 100.0);
    descriptor->setOverlap(100.0);
    // CONTINUOUS counts too, so its pieces also get a wider tapered end. Only points after index 3
    // are stretched, for example from x = 260 to 286.
    const bool taperedSet = type != ProfileType::NOT_TAPERED_NOT_PLUGGABLE;
    for (int piece = 0; piece < pieces; ++piece) {
        for (int k = 0; k < points.size(); ++k) {
            const Point &p = points.at(k);
            profile::ProfilePoint point(p.x, p.y);
            if (p.arc > 0)
                point.setArcValues(p.arc, 45.0, 40.0, 0.0);
            descriptor->appendPoint(point, TaperedPointSet::MAIN, piece);
            if (taperedSet) {
                // The tapered end widens the part by a tenth beyond the first
                // bend.
                profile::ProfilePoint wider(k > 3 ? p.x * 1.1 : p.x, p.y);
                if (p.arc > 0)
                    wider.setArcValues(p.arc, 45.0, 40.0, 0.0);
                descriptor->appendPoint(wider, TaperedPointSet::TAPERED, piece);
            }
            profile::BendPoint bend;
            if (k > 0 && k + 1 < points.size())
                bend = testsupport::bendAt(k, -1);
            // The opening entry is addressed by the point that closes the hem, one further on:
            // entry 1 gets index 2 and entry 11 gets index 12.
            if (p.opening) {
                bend.setPointIndex(k + 1);
                bend.setDirection(1);
            }
            if (p.closing)
                bend.setClosingHem(true);
            descriptor->appendBend(bend, piece);
        }
    }
    return descriptor;
}

void load(Pipeline &pipeline, const QSharedPointer<profile::ProfileDescriptor> &descriptor, PipelineDump &dump)
{
    // The state is dumped before any edit, so a difference in taking the profile can be told from
    // one caused by an edit.
    pipeline.setProfile(descriptor);
    dump.add(pipeline);
}

// Taps in an order that reaches every kind of entry, then edits of the plane,
// the direction and the order.
void sequenceDrawnPart(Pipeline &pipeline, PipelineDump &dump)
{
    // Points 2 and 12 are tapped twice because a hem has an opening and a closing entry; 6 and 5
    // lie on the same arc. A tap that sequencePoint refuses leaves no dump, so a change in what it
    // accepts changes the digest as well.
    for (int point : {4, 9, 2, 2, 6, 3, 12, 12, 10, 11, 5})
        if (pipeline.sequencePoint(point))
            dump.add(pipeline);
    (void)pipeline.changePlane(1);
    // From here on return values are ignored and the state is dumped either way, so what a refused
    // edit leaves behind is compared too.
    dump.add(pipeline);
    (void)pipeline.changePlane(3);
    dump.add(pipeline);
    (void)pipeline.changeDirection(4);
    dump.add(pipeline);
    // These edits share one dump; each goes to another step, which helps to tell their effects
    // apart in it.
    pipeline.updateBackgaugeCorrection(2, 1.5);
    pipeline.updateUpperBeam(3, 12.0);
    pipeline.updateHemGap(4, 0.5, false);
    (void)pipeline.setPreferredSideStop(1, -1, SideStop::RIGHT);
    dump.add(pipeline);
    (void)pipeline.unsequenceLastStep();
    dump.add(pipeline);
    (void)pipeline.unsequenceLastStep();
    dump.add(pipeline);
    (void)pipeline.sequenceByPointOrder();
    dump.add(pipeline);
}

QMap<QString, StoredCase> storedCases()
{
    // The keys become part of the scenario names under which the digests are recorded, so renaming
    // a case loses its recorded digest.
    QMap<QString, StoredCase> cases;
    cases[QStringLiteral("L")].profile.points
        = {endPoint(0, 0), bendPoint(100, 0, 1, 1, Backward, Instruction::ROTATE), endPoint(100, -50)};
    cases[QStringLiteral("U")].profile.points
        = {endPoint(0, -40), bendPoint(0, 0, 1, 1, Forward, Instruction::NO_ACTION),
           bendPoint(100, 0, 2, 2, Backward, Instruction::ROTATE), endPoint(100, -40)};
    cases[QStringLiteral("Z")].profile.points
        = {endPoint(0, 0), bendPoint(60, 0, 1, 1, Forward, Instruction::NO_ACTION),
           bendPoint(60, -40, 2, 2, Forward, Instruction::TURN), endPoint(160, -40)};
    const QVector<testsupport::SequencedPoint> hemmed
        = {endPoint(20, -1), openingHemPoint(0, -1, 2, 1, 2), closingHemPoint(0, 0, 2, 2),
           bendPoint(100, 0, 3, 3, Backward, Instruction::ROTATE), endPoint(100, -40)};
    cases[QStringLiteral("hemmed")].profile.points = hemmed;
    // The points are those of the case before, so only the hem clearance sets the two apart.
    cases[QStringLiteral("hemmed, hem clearance 12")].profile.points = hemmed;
    cases[QStringLiteral("hemmed, hem clearance 12")].clearanceHemAdditional = 12.0;
    {
        // The hem at the far end is bent first, as steps 1 and 2, and the plain bend at (0, 0)
        // follows as step 3. Both hem entries are on the LEFT plane, but only the opening rotates
        // the part.
        testsupport::SequencedPoint opening = openingHemPoint(100, 0, 2, 1, 2);
        opening.bend.setBendPlane1(QStringLiteral("LEFT"));
        opening.bend.setInstruction(Instruction::ROTATE);
        testsupport::SequencedPoint closing = closingHemPoint(100, -1, 2, 2);
        closing.bend.setBendPlane1(QStringLiteral("LEFT"));
        cases[QStringLiteral("hemmed at the end, backwards")].profile.points
            = {endPoint(0, -40), bendPoint(0, 0, 1, 3, Forward, Instruction::ROTATE), opening, closing,
               endPoint(80, -1)};
    }
    {
        // Height of the arc over its chord: 40 - 40 * cos(45 degrees) = 11.716 for a quarter
        // circle of radius 40. The middle point (88.284, -11.716) lies on the same circle around
        // (60, -40) and divides the arc into 2 chords; the stamp indices count down 3, 2, 1.
        const double rise = 40.0 - 40.0 * std::cos(qDegreesToRadians(45.0));
        cases[QStringLiteral("arc")].profile.points
            = {endPoint(0, 0), testsupport::arcPoint(60, 0, 1, 1, 3, 2, 90.0, 40.0, rise),
               testsupport::arcPoint(88.2842712, -11.7157288, 2, 1, 2, 2, 90.0, 40.0, rise),
               testsupport::arcPoint(100, -40, 3, 1, 1, 2, 90.0, 40.0, rise), endPoint(100, -120)};
    }
    {
        // The points are copied from U, which must already be in the map, as value() returns an
        // empty case for an unknown key. The tapered end is 110 wide instead of 100.
        StoredCase &tapered = cases[QStringLiteral("tapered U")];
        tapered.profile.type = ProfileType::TAPERED_NOT_PLUGGABLE;
        tapered.profile.precutType = PrecutType::TAPERED;
        tapered.profile.points = cases.value(QStringLiteral("U")).profile.points;
        tapered.profile.taperedPoints = {{0, -40}, {0, 0}, {110, 0}, {110, -40}};
    }
    {
        // Here the ends differ in the last flange, 100 against 110, and not in the width. The
        // precut type keeps its default, unlike in the case above.
        StoredCase &precut = cases[QStringLiteral("tapered L, rectangular precut")];
        precut.profile.type = ProfileType::TAPERED_NOT_PLUGGABLE;
        precut.profile.points
            = {endPoint(0, 0), bendPoint(50, 0, 1, 1, Forward, Instruction::NO_ACTION), endPoint(50, -100)};
        precut.profile.taperedPoints = {{0, 0}, {50, 0}, {50, -110}};
    }
    return cases;
}

Scenario stored(const StoredCase &stored)
{
    // The case is captured by copy because it comes from a map local to scenarios(), which is gone
    // when the closure runs. A failing QVERIFY leaves only this closure; sameResults() still takes
    // the digest afterwards.
    return [stored](PipelineDump &dump) {
        testsupport::PipelineStore store(testsupport::dropMachine());
        QVERIFY(store.isValid());
        const QUuid id = store.store(testsupport::descriptorOf(stored.profile, QStringLiteral("stored"),
                                                               store.materialId(), store.MaterialThickness));
        Pipeline loaded(store.providers());
        loaded.setClampBeamTool(store.toolId());
        loaded.loadProfile(id);
        if (stored.clearanceHemAdditional != 0.0)
            loaded.setClearanceHemAdditional(stored.clearanceHemAdditional);
        dump.add(loaded);
    };
}

// Pieces of a tapered pluggable U, each widening by 5 mm; sequenced as the U.
Scenario pluggableU(PrecutType precutType, PrecutAlignment alignment, bool precutFixed)
{
    return [=](PipelineDump &dump) {
        testsupport::PipelineStore store(testsupport::dropMachine());
        QVERIFY(store.isValid());
        auto descriptor = QSharedPointer<profile::ProfileDescriptor>::create();
        descriptor->setId(QUuid::createUuid());
        descriptor->setName(QStringLiteral("pluggable"));
        descriptor->setType(ProfileType::TAPERED_PLUGGABLE);
        descriptor->setLength(1000.0);
        descriptor->setPieces(2.0);
        descriptor->setTotalLength(2000.0);
        descriptor->setPrecutType(precutType);
        descriptor->setPrecut(precutFixed ? 200.0 : 0.0);
        descriptor->setPrecutFixed(precutFixed);
        descriptor->setPrecutAlignment(alignment);
        descriptor->setMaterial(store.materialId(), store.MaterialThickness);
        // Only the bend part of bendPoint() is used, so the coordinates 0, 0 have no effect; the
        // positions come from the loops below. Both pieces share this list.
        const QVector<profile::BendPoint> bends
            = {profile::BendPoint(), bendPoint(0, 0, 1, 1, Forward, Instruction::NO_ACTION).bend,
               bendPoint(0, 0, 2, 2, Backward, Instruction::ROTATE).bend, profile::BendPoint()};
        for (int piece = 0; piece < 2; ++piece) {
            // Piece 0 goes from 100 to 105 and piece 1 from 105 to 110, so the tapered end of the
            // first is as wide as the main end of the second. The last flange ends at -42 instead
            // of -40 at the tapered end.
            const double base = 100.0 + 5.0 * piece;
            const QVector<QPointF> main = {{0, -40}, {0, 0}, {base, 0}, {base, -40}};
            const QVector<QPointF> taper = {{0, -40}, {0, 0}, {base + 5.0, 0}, {base + 5.0, -42}};
            for (int k = 0; k < 4; ++k) {
                descriptor->appendPoint(profile::ProfilePoint(main.at(k).x(), main.at(k).y()), TaperedPointSet::MAIN,
                                        piece);
                descriptor->appendPoint(profile::ProfilePoint(taper.at(k).x(), taper.at(k).y()),
                                        TaperedPointSet::TAPERED, piece);
                descriptor->appendBend(bends.at(k), piece);
            }
        }
        const QUuid id = store.store(descriptor);
        Pipeline loaded(store.providers());
        loaded.setClampBeamTool(store.toolId());
        loaded.loadProfile(id);
        dump.add(loaded);
        (void)loaded.changePlane(0);
        // Plane and coating are dumped separately, so a difference can be put down to one of them.
        dump.add(loaded);
        loaded.setCoating(Coating::TOP);
        dump.add(loaded);
    };
}

// A drawn part on the seeded machine, taken, sequenced and edited.
Scenario drawn(ProfileType type, int pieces)
{
    return [=](PipelineDump &dump) {
        Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
        load(pipeline, drawnPart(type, pieces), dump);
        sequenceDrawnPart(pipeline, dump);
        (void)pipeline.setPrecutFixed(true);
        (void)pipeline.setPrecutAlignment(PrecutAlignment::START);
        dump.add(pipeline);
        // These settings add up and are dumped once, so finding the one behind a difference takes
        // the dump's lines, not just the digest.
        pipeline.setMaterialCorrection(1.0);
        pipeline.setAutomaticUp(20.0);
        pipeline.setHemGapUp(8.0);
        pipeline.setRetreat(3.0);
        pipeline.setBackgaugeHeight(2.0);
        pipeline.setClearanceAdditional(1.0);
        pipeline.setClearanceHemAdditional(4.0);
        dump.add(pipeline);
        // The drawing redrawn with its last flange longer.
        profile::ProfilePolygon main = pipeline.finalDrawProfile(TaperedPointSet::MAIN);
        profile::ProfilePolygon tapered = pipeline.finalDrawProfile(TaperedPointSet::TAPERED);
        // In the coordinates of drawnPart() the last flange runs from y = -139 to -120, so adding
        // 30 takes its length from 19 to 49. The tapered end gets the same, which keeps the two
        // sets matching point for point.
        main.setPoint(main.size() - 1, main.point(main.size() - 1) + QPointF(0, 30));
        tapered.setPoint(tapered.size() - 1, tapered.point(tapered.size() - 1) + QPointF(0, 30));
        // Only piece 0 is redrawn; the further pieces of a pluggable or continuous part are not
        // handed in.
        pipeline.updateProfilePoints(main, tapered, 0, 0.0);
        dump.add(pipeline);
        (void)pipeline.unsequenceAll();
        dump.add(pipeline);
    };
}

// A manual profile entered step by step, with stamped steps.
Scenario manual(int pieces)
{
    return [=](PipelineDump &dump) {
        Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
        load(pipeline, testsupport::manualProfile(pieces), dump);
        pipeline.addStepWithBackgauge(1, 500.0, 90.0);
        pipeline.addStepWithBackgauge(2, 300.0, 45.0);
        // Number 4 is given while 3 is still missing, so an entry beyond a gap in the numbering is
        // covered as well.
        pipeline.addStepWithBackgauge(4, 120.0, 135.0);
        dump.add(pipeline);
        (void)pipeline.updateRepetitions(2, 4);
        dump.add(pipeline);
        // Number 2 is already in use and its step was just given 4 repetitions, so this covers
        // adding at the place of a repeated step.
        pipeline.addStepWithBackgauge(2, 250.0, 60.0);
        (void)pipeline.updateStepWithBackgauge(3, 10.0, 30.0);
        dump.add(pipeline);
        (void)pipeline.updateRepetitions(3, 2);
        pipeline.updateStamping(1, Stamping::SHEAR);
        (void)pipeline.updateRepetitions(1, 3);
        dump.add(pipeline);
        pipeline.updateInstruction(2, Instruction::FLIP);
        pipeline.updateBendingBeamDropCorrection(2, 0.3);
        pipeline.confirmTeachIn(2, 91.0);
        dump.add(pipeline);
        (void)pipeline.removeStep(3);
        // Step 3 goes before step 1, so that the number 3 still means the step the edits above
        // left there.
        dump.add(pipeline);
        (void)pipeline.removeStep(1);
        dump.add(pipeline);
    };
}

// The benchmark's profile: taken with every point sequenced.
Scenario sequencedZigzag(int bends, int pieces)
{
    return [=](PipelineDump &dump) {
        // Built without providers, unlike the Pipelines of drawn() and manual(), so the test
        // machine has no part in these results.
        Pipeline pipeline;
        load(pipeline, zigzag(bends, pieces, true), dump);
    };
}

// The sequencing benchmark's profile: taken unsequenced, then sequenced by
// point order.
Scenario tappedZigzag(int bends)
{
    // The two ends count as points in the scenario names: 18 bends make the 20 points of the
    // smaller one and 38 the 40 of the larger.
    return [=](PipelineDump &dump) {
        Pipeline pipeline;
        load(pipeline, zigzag(bends, 1, false), dump);
        (void)pipeline.sequenceByPointOrder();
        dump.add(pipeline);
    };
}

QMap<QString, Scenario> scenarios()
{
    // Names must be unique, as a second insert under the same name would replace the first. The
    // map is built once for the rows and again for each row that runs, which stays cheap because
    // stores and Pipelines are created inside the closures.
    QMap<QString, Scenario> all;
    const QMap<QString, StoredCase> cases = storedCases();
    for (auto it = cases.cbegin(); it != cases.cend(); ++it)
        all.insert(QStringLiteral("golden ") + it.key(), stored(it.value()));
    all.insert(QStringLiteral("golden pluggable tapered U"),
               pluggableU(PrecutType::TAPERED, PrecutAlignment::CENTER, false));
    all.insert(QStringLiteral("pluggable U, precut at the start"),
               pluggableU(PrecutType::RECTANGULAR, PrecutAlignment::START, true));
    all.insert(QStringLiteral("pluggable U, precut at the end"),
               pluggableU(PrecutType::RECTANGULAR, PrecutAlignment::END, true));
    all.insert(QStringLiteral("pluggable U, precut centred"),
               pluggableU(PrecutType::RECTANGULAR, PrecutAlignment::CENTER, false));
    all.insert(QStringLiteral("drawn part"), drawn(ProfileType::NOT_TAPERED_NOT_PLUGGABLE, 1));
    all.insert(QStringLiteral("drawn part, tapered"), drawn(ProfileType::TAPERED_NOT_PLUGGABLE, 1));
    all.insert(QStringLiteral("drawn part, tapered pluggable"), drawn(ProfileType::TAPERED_PLUGGABLE, 3));
    all.insert(QStringLiteral("drawn part, continuous"), drawn(ProfileType::CONTINUOUS, 2));
    all.insert(QStringLiteral("manual"), manual(1));
    all.insert(QStringLiteral("manual, two pieces"), manual(2));
    all.insert(QStringLiteral("bench 10 bends"), sequencedZigzag(10, 1));
    all.insert(QStringLiteral("bench 40 bends"), sequencedZigzag(40, 1));
    all.insert(QStringLiteral("bench 120 bends"), sequencedZigzag(120, 1));
    all.insert(QStringLiteral("bench 40 bends, 3 pieces"), sequencedZigzag(40, 3));
    all.insert(QStringLiteral("bench sequencing 20 points"), tappedZigzag(18));
    all.insert(QStringLiteral("bench sequencing 40 points"), tappedZigzag(38));
    return all;
}

// Scenario name -> digest, as recorded.
QMap<QString, QByteArray> recordedDigests(const QString &path)
{
    // An unreadable file gives an empty map, which initTestCase() turns into a failure unless
    // dumps are being written.
    QMap<QString, QByteArray> digests;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return digests;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        // Names contain spaces and commas, so a tab ends the name. Lines without a tab, or with
        // nothing before it, are skipped.
        const int tab = line.indexOf('\t');
        if (tab > 0)
            digests.insert(QString::fromUtf8(line.left(tab)), line.mid(tab + 1));
    }
    return digests;
}

} // namespace

class tst_PipelineResults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sameResults_data();
    void sameResults();

private:
    QMap<QString, QByteArray> _recorded;
    // Holds the rows that have run: when only some are selected, the digests.txt written at the
    // end lists only those and cannot replace the full one.
    QMap<QString, QByteArray> _computed;
    // Empty means that digests are only compared and no files are written.
    QString _dumpFolder;
};

void tst_PipelineResults::initTestCase()
{
    testsupport::isolateStandardPaths();
    _recorded = recordedDigests(QFINDTESTDATA("pipelineresults/digests.txt"));
    _dumpFolder = qEnvironmentVariable("PAVRIK_PIPELINE_DUMPS");
    // With a dump folder the recorded digests may be missing, which allows a first recording.
    // Without one, an empty record would fail every row, so the run stops here.
    if (!_dumpFolder.isEmpty())
        QVERIFY(QDir().mkpath(_dumpFolder));
    else
        QVERIFY(!_recorded.isEmpty());
}

void tst_PipelineResults::cleanupTestCase()
{
    if (_dumpFolder.isEmpty())
        return;
    QFile file(QDir(_dumpFolder).filePath(QStringLiteral("digests.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
    // QMap iterates in key order, so the lines come out sorted by name, in the form
    // recordedDigests() reads, and two such files compare easily.
    for (auto it = _computed.cbegin(); it != _computed.cend(); ++it)
        file.write(it.key().toUtf8() + '\t' + it.value() + '\n');
}

void tst_PipelineResults::sameResults_data()
{
    QTest::addColumn<QString>("name");
    const QMap<QString, Scenario> all = scenarios();
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        QTest::addRow("%s", qPrintable(it.key())) << it.key();
}

void tst_PipelineResults::sameResults()
{
    QFETCH(QString, name);
    // Stays null without a dump folder, and the dump is then made for its digest alone. It is
    // declared before the dump so that the file outlives the object writing to it.
    std::unique_ptr<QFile> copy;
    if (!_dumpFolder.isEmpty()) {
        QString fileName = name;
        // Each run of other characters becomes one dash: "golden hemmed, hem clearance 12" goes to
        // golden-hemmed-hem-clearance-12.txt. Names that differ only in such characters would
        // overwrite each other's file.
        fileName.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        copy = std::make_unique<QFile>(QDir(_dumpFolder).filePath(fileName + QStringLiteral(".txt")));
        QVERIFY(copy->open(QIODevice::WriteOnly));
    }
    PipelineDump dump(copy.get());
    // The row names come from the same map, so the lookup finds a closure; an unknown name would
    // give an empty function, and calling that throws std::bad_function_call.
    scenarios().value(name)(dump);
    const QByteArray digest = dump.digest();
    // Stored before the two checks because each of them leaves the function on failure. That way
    // cleanupTestCase() also writes the digests that are new or have changed, which are the ones a
    // recording run is made for.
    _computed.insert(name, digest);
    QVERIFY2(_recorded.contains(name), qPrintable(QStringLiteral("no digest recorded for \"%1\"").arg(name)));
    QCOMPARE(digest, _recorded.value(name));
}

QTEST_GUILESS_MAIN(tst_PipelineResults)
#include "tst_pipelineresults.moc"
