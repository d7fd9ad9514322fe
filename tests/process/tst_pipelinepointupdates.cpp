/*
 * Checks what a Pipeline keeps and what it resets when the points of a profile it already holds
 * are replaced through updateProfilePoints. Each test builds its own Pipeline on the test machine,
 * gives it a profile with sequenced bends, hands in new outlines and compares signals, steps,
 * lengths and point sets. The helpers before the class build that input, plain or with an arc, and
 * reduce a sequence to a comparable map. Signals are connected after setProfile, so that only the
 * update under test is counted.
 */
#include "process/pipeline.h"
#include "process/profilepiece.h"
#include "profile/bendpoint.h"
#include "profile/pointinfo.h"
#include "profile/profile_polygon.h"
#include "profile/profiledescriptor.h"
#include "profile/profilepoint.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using profile::PointInfo;
using profile::ProfilePolygon;

ProfilePolygon outline(const QVector<QPointF> &points)
{
    return ProfilePolygon(ProfilePolygon::fromPolygon(QPolygonF(points)));
}

// (0,0), a flange to (100,0) where an arc of the given chords turns up by a
// quarter (radius 20), then a plain bend 60 above the arc's end and a last
// flange of 60.
ProfilePolygon arcProfile(int segments)
{
    // With 3 chords the list has 7 points: 0 the start, 1 to 4 the arc, 5 the plain bend and 6 the
    // end. An arc of n chords needs n + 1 points, each carrying the same arc values.
    QVector<PointInfo> points = {PointInfo(QPointF(0, 0), 0),
                                 PointInfo(QPointF(100, 0), 1, true, segments, -90, 20, 0, false, false, 0)};
    for (int i = 0; i < segments; ++i)
        points.append(PointInfo(QPointF(), 2 + i, true, segments, -90, 20, 0, false, false, 0));
    points.append(PointInfo(QPointF(), segments + 2));
    points.append(PointInfo(QPointF(), segments + 3));
    ProfilePolygon polygon(points);
    // The arc points beyond the first have no position until this call. Reading the arc's end
    // before it would give (0, 0), and the two points behind the arc would be placed from there.
    polygon.calculateArcPoints(1);
    const QPointF end = polygon.point(segments + 1);
    polygon.setPoint(segments + 2, end + QPointF(0, -60));
    polygon.setPoint(segments + 3, end + QPointF(60, -60));
    return polygon;
}

// A one-piece profile of the point set, the arc's small bends sequenced as
// step 1 and the bend after it as step 2. The arc is bent from its start
// (stamp indices counting down from its first point) or, backward, from its
// end after rotating the part.
QSharedPointer<profile::ProfileDescriptor> sequencedArcProfile(const ProfilePolygon &polygon, bool backward)
{
    // Points and bends are filled in parallel: entry q of the bends belongs to point q, so the two
    // ends get empty BendPoints as well. With 3 chords that is 7 points and 1 + 4 + 1 + 1 = 7
    // bends.
    auto descriptor = testsupport::makeProfile({}, {});
    const int segments = polygon.at(1).arcSegmentCount;
    for (const PointInfo &record : polygon.pointInfos()) {
        profile::ProfilePoint point(record.position.x(), record.position.y());
        if (record.arcMember)
            point.setArcValues(record.arcSegmentCount, record.arcAngle, record.arcRadius, record.arcRise);
        descriptor->appendPoint(point, TaperedPointSet::MAIN, 0);
    }
    descriptor->clearBends();
    descriptor->appendBend(profile::BendPoint(), 0);
    for (int q = 1; q <= segments + 1; ++q) {
        profile::BendPoint bend = testsupport::bendAt(q, 1);
        bend.setRepetitions(segments + 1);
        // The small bend made first has the highest stamp index. With 3 chords, forward gives
        // points 1 to 4 the indices 4, 3, 2, 1; backward gives them 1, 2, 3, 4, so that point 4
        // comes first.
        bend.setStampIndex(backward ? q : segments + 2 - q);
        if (backward)
            bend.setBendPlane1(QStringLiteral("LEFT"));
        if (backward && q == segments + 1)
            bend.setInstruction(Instruction::ROTATE);
        descriptor->appendBend(bend, 0);
    }
    // When bent backward, the part has already been rotated for the arc, so this bend needs the
    // LEFT plane but no ROTATE.
    profile::BendPoint after = testsupport::bendAt(segments + 2, 2);
    if (backward)
        after.setBendPlane1(QStringLiteral("LEFT"));
    descriptor->appendBend(after, 0);
    descriptor->appendBend(profile::BendPoint(), 0);
    return descriptor;
}

// Step number and stamp index per point index.
QMap<int, QPair<int, int>> stepsByPoint(const Pipeline &pipeline)
{
    // Keyed by point, so two entries on one point collapse to the later one. That suits plain
    // bends; the two entries of a hem share a point index and have to be walked one by one.
    QMap<int, QPair<int, int>> result;
    for (const BendingStep &step : pipeline.allSteps())
        result.insert(step.pointIndex(), qMakePair(step.stepNr(), step.stampIndex()));
    return result;
}

// Flanges of 100, 50, 60 and 40 with plain bends at points 1, 2 and 3. Expected values such as the
// end (160, -10) are taken from these coordinates, so the tests have to change with them.
const QVector<QPointF> zigzag{{0, 0}, {100, 0}, {100, -50}, {160, -50}, {160, -10}};

} // namespace

class tst_PipelinePointUpdates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void sequenceSurvivesRedrawing();
    void unchangedPieces_data();
    void unchangedPieces();
    void onlyTheLengthChanged();
    void changedPointKindResetsItsStep();
    void arcSegmentCountChanges_data();
    void arcSegmentCountChanges();
    void taperedSetFollowsMainWhenNotTapered();
    void pointSetsOfTaperedAndPluggableProfiles_data();
    void pointSetsOfTaperedAndPluggableProfiles();
    void removedPointTakesOnlyItsOwnStep();
    void emptyPointSetClearsThePiece();
    void piecesOutsideTheProfileChangeNothing();
};

void tst_PipelinePointUpdates::sequenceSurvivesRedrawing()
{
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    // Step 1 is on point 2, so a sequence rebuilt in plain point order would be noticed.
    pipeline.setProfile(testsupport::makeProfile(zigzag, {2, 1, 3}));
    const QMap<int, QPair<int, int>> before = stepsByPoint(pipeline);
    // One list takes both signals because their relative order matters, which two separate spies
    // would not show.
    QStringList order;
    connect(&pipeline, &Pipeline::profileModified, this, [&order] { order << QStringLiteral("modified"); });
    connect(&pipeline, &Pipeline::profileUpdated, this,
            [&order](bool mustFit) { order << QStringLiteral("updated %1").arg(mustFit); });

    // Drawn elsewhere and re-dimensioned: the same points, other positions.
    pipeline.updateProfilePoints(outline({{10, 10}, {130, 10}, {130, -60}, {170, -60}, {170, -30}}),
                                 ProfilePolygon(), 0, 0.0);

    QCOMPARE(order, QStringList({QStringLiteral("modified"), QStringLiteral("updated 0")}));
    QCOMPARE(stepsByPoint(pipeline), before);
    QCOMPARE(pipeline.step(1).pointIndex(), 2);
    QCOMPARE(pipeline.step(1).bendingAngleEnd(), 90.0);
    QVERIFY2(pipeline.calculationStatus().isEmpty(), qPrintable(pipeline.calculationStatus()));
    // The flat outline follows the new flange lengths.
    const QPolygonF flat = pipeline.flatProfile(0, TaperedPointSet::MAIN);
    // The distances between the points handed in are 120, 70, 40 and 30, together 260. Only the
    // width is compared, so the outline may start at any x.
    QVERIFY(qAbs(flat.last().x() - flat.first().x() - (120.0 + 70 + 40 + 30)) < 1e-9);
}

void tst_PipelinePointUpdates::unchangedPieces_data()
{
    QTest::addColumn<bool>("force");
    QTest::addColumn<int>("modified");

    QTest::addRow("as they were") << false << 0;
    QTest::addRow("forced") << true << 1;
}

void tst_PipelinePointUpdates::unchangedPieces()
{
    QFETCH(bool, force);
    QFETCH(int, modified);
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(testsupport::makeProfile(zigzag, {2, 1, 3}));
    QSignalSpy modifiedSpy(&pipeline, &Pipeline::profileModified);
    QSignalSpy updatedSpy(&pipeline, &Pipeline::profileUpdated);

    // The piece is built from what the pipeline itself returns, points and length alike, so only
    // force can cause a modification.
    const ProfilePolygon current = pipeline.finalDrawProfile(TaperedPointSet::MAIN);
    pipeline.updateProfilePoints({ProfilePiece(0, current, current, pipeline.length(0))}, force);

    QCOMPARE(modifiedSpy.count(), modified);
    // profileUpdated is expected once in both rows, even when nothing was modified.
    QCOMPARE(updatedSpy.count(), 1);
    QCOMPARE(updatedSpy.at(0).at(0).toBool(), false);
    QCOMPARE(pipeline.maximumStepNumber(), 3);
}

void tst_PipelinePointUpdates::onlyTheLengthChanged()
{
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(testsupport::makeProfile(zigzag, {2, 1, 3}));
    QSignalSpy modifiedSpy(&pipeline, &Pipeline::profileModified);
    const ProfilePolygon current = pipeline.finalDrawProfile(TaperedPointSet::MAIN);

    // No length means the profile's length, which the piece already has.
    pipeline.updateProfilePoints(current, ProfilePolygon(), 0, 0.0);
    QCOMPARE(modifiedSpy.count(), 0);
    QCOMPARE(pipeline.length(0), 1000.0);

    // The same points with 800 instead of 1000 count as a modification, and the three steps
    // survive it. The spy is not cleared in between, so the count of 1 belongs to this call alone.
    pipeline.updateProfilePoints(current, ProfilePolygon(), 0, 800.0);
    QCOMPARE(modifiedSpy.count(), 1);
    QCOMPARE(pipeline.length(0), 800.0);
    QCOMPARE(pipeline.maximumStepNumber(), 3);
}

void tst_PipelinePointUpdates::changedPointKindResetsItsStep()
{
    // Two plain bends at points 3 and 4, 2 mm apart, become a hem.
    const QVector<QPointF> points{{0, 0}, {100, 0}, {100, -50}, {200, -50}, {200, -52}, {150, -52}};
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(testsupport::makeProfile(points, {1, 2, 3, 4}));
    QSignalSpy modifiedSpy(&pipeline, &Pipeline::profileModified);

    // The coordinates are those of the profile already taken, so only the flags set on points 3
    // and 4 make the difference.
    QVector<PointInfo> records = ProfilePolygon::fromPolygon(QPolygonF(points));
    records[3].openingHem = true;
    records[3].hemDirection = 1;
    records[4].closingHem = true;
    records[4].hemDirection = 1;
    pipeline.updateProfilePoints(ProfilePolygon(records), ProfilePolygon(), 0, 0.0);

    QCOMPARE(modifiedSpy.count(), 1);
    // Points 1 and 2 keep their steps and the hem has two entries, so the count stays at 4, while
    // the highest number falls from 4 to 2 because neither hem entry is numbered.
    QCOMPARE(pipeline.stepCount(), 4);
    QCOMPARE(pipeline.maximumStepNumber(), 2);
    QCOMPARE(pipeline.step(1).pointIndex(), 1);
    QCOMPARE(pipeline.step(2).pointIndex(), 2);
    // The step defaults gave the hem its opening and closing entry again,
    // both waiting to be sequenced.
    int opening = 0;
    int closing = 0;
    for (const BendingStep &step : pipeline.allSteps()) {
        if (step.hem() == Hem::NONE)
            continue;
        // Step number 0 marks an entry that is not sequenced. Both hem entries carry the index of
        // the closing point, 4.
        QCOMPARE(step.stepNr(), 0);
        QCOMPARE(step.pointIndex(), 4);
        opening += step.hem() == Hem::OPENING ? 1 : 0;
        closing += step.hem() == Hem::CLOSING ? 1 : 0;
    }
    QCOMPARE(opening, 1);
    QCOMPARE(closing, 1);
    QVERIFY2(pipeline.calculationStatus().isEmpty(), qPrintable(pipeline.calculationStatus()));
}

void tst_PipelinePointUpdates::arcSegmentCountChanges_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("backward");

    QTest::addRow("grown") << 3 << 5 << false;
    QTest::addRow("shrunk") << 5 << 2 << false;
    QTest::addRow("grown, bent from its end") << 3 << 5 << true;
    QTest::addRow("shrunk, bent from its end") << 5 << 2 << true;
}

void tst_PipelinePointUpdates::arcSegmentCountChanges()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, backward);
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(sequencedArcProfile(arcProfile(from), backward));
    // The starting state is checked first. With from = 3 there are 5 entries: the small bends of
    // points 1 to 4 and the bend at point 5. Bent backward, the first entry is point 4.
    QCOMPARE(pipeline.stepAtIndex(0).pointIndex(), backward ? from + 1 : 1);
    QCOMPARE(pipeline.stepCount(), from + 2);
    QCOMPARE(pipeline.step(2).pointIndex(), from + 2);

    pipeline.updateProfilePoints(arcProfile(to), ProfilePolygon(), 0, 0.0);

    QCOMPARE(pipeline.stepCount(), to + 2);
    const QVector<BendingStep> steps = pipeline.allSteps();
    // The arc keeps its step number; its small bends count down from the
    // end it is bent from, and only the first one rotates the part.
    for (int k = 0; k <= to; ++k) {
        // Growing to 5 chords gives 6 small bends. Forward, k = 0 is point 1 with stamp index 6
        // and k = 5 is point 6 with index 1; backward, k = 0 is point 6 with index 6 and k = 5 is
        // point 1 with index 1.
        const BendingStep &small = steps.at(k);
        QCOMPARE(small.stepNr(), 1);
        QCOMPARE(small.pointIndex(), backward ? 1 + to - k : 1 + k);
        QCOMPARE(small.mustRotate(), backward && k == 0);
        QCOMPARE(small.stampRepetitions(), to + 1);
        QCOMPARE(small.stampIndex(), to + 1 - k);
    }
    // The bend behind the arc moved with its point.
    QCOMPARE(steps.at(to + 1).stepNr(), 2);
    QCOMPARE(steps.at(to + 1).pointIndex(), to + 2);
    QVERIFY2(pipeline.calculationStatus().isEmpty(), qPrintable(pipeline.calculationStatus()));
}

void tst_PipelinePointUpdates::taperedSetFollowsMainWhenNotTapered()
{
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(testsupport::makeProfile(zigzag, {1, 2, 3}));

    // The main set starts at (5, 5) and is expected to be moved to the origin, which turns its
    // point 3 from (185, -45) into (180, -50). The other set has only three points and must not
    // show up in the flat tapered outline.
    const ProfilePolygon main = outline({{5, 5}, {105, 5}, {105, -45}, {185, -45}, {185, -5}});
    const ProfilePolygon other = outline({{0, 0}, {10, 0}, {10, -10}});
    pipeline.updateProfilePoints(main, other, 0, 0.0);

    const ProfilePolygon first = pipeline.finalDrawProfile(TaperedPointSet::MAIN);
    QCOMPARE(first.point(0), QPointF(0, 0));
    QCOMPARE(first.point(3), QPointF(180, -50));
    // The flat tapered outline is that of the main point set.
    QCOMPARE(pipeline.flatProfile(0, TaperedPointSet::TAPERED), pipeline.flatProfile(0, TaperedPointSet::MAIN));
}

void tst_PipelinePointUpdates::pointSetsOfTaperedAndPluggableProfiles_data()
{
    // The shift displaces the main set only; mainStart and taperedEnd are the first main and the
    // last tapered point expected after the update.
    QTest::addColumn<ProfileType>("type");
    QTest::addColumn<QPointF>("shift");
    QTest::addColumn<QVector<QPointF>>("tapered");
    QTest::addColumn<QPointF>("mainStart");
    QTest::addColumn<QPointF>("taperedEnd");
    QTest::addColumn<int>("modified");

    const QVector<QPointF> taller{{0, 0}, {100, 0}, {100, -50}, {160, -50}, {160, -30}};
    QTest::addRow("tapered end taken") << ProfileType::TAPERED_NOT_PLUGGABLE << QPointF() << taller << QPointF()
                                       << QPointF(160, -30) << 1;
    // Without a tapered set the main one serves both ends. It equals what the pipeline already
    // holds, hence no modification.
    QTest::addRow("no tapered end") << ProfileType::TAPERED_NOT_PLUGGABLE << QPointF() << QVector<QPointF>()
                                    << QPointF() << QPointF(160, -10) << 0;
    // A tapered end that does not match the main one point for point.
    QTest::addRow("tapered end of another shape")
        << ProfileType::TAPERED_NOT_PLUGGABLE << QPointF() << QVector<QPointF>{{0, 0}, {10, 0}, {10, -10}}
        << QPointF() << QPointF(160, -10) << 1;
    // Both sets are moved by the offset that brings the main set's start to (0, 0). The tapered
    // one was not shifted by the test, so its end goes from (160, -30) to (155, -35).
    QTest::addRow("tapered profile moved to the origin") << ProfileType::TAPERED_NOT_PLUGGABLE << QPointF(5, 5)
                                                          << taller << QPointF() << QPointF(155, -35) << 1;
    // Pieces of a pluggable profile keep where their editors put them.
    QTest::addRow("pluggable profile keeps its place") << ProfileType::TAPERED_PLUGGABLE << QPointF(5, 5) << taller
                                                        << QPointF(5, 5) << QPointF(160, -30) << 1;
}

void tst_PipelinePointUpdates::pointSetsOfTaperedAndPluggableProfiles()
{
    QFETCH(ProfileType, type);
    QFETCH(QPointF, shift);
    QFETCH(QVector<QPointF>, tapered);
    QFETCH(QPointF, mainStart);
    QFETCH(QPointF, taperedEnd);
    QFETCH(int, modified);
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(testsupport::makeProfile(zigzag, {1, 2, 3}, type));
    QSignalSpy modifiedSpy(&pipeline, &Pipeline::profileModified);

    ProfilePolygon main = outline(zigzag);
    main.translate(shift.x(), shift.y());
    pipeline.updateProfilePoints(main, tapered.isEmpty() ? ProfilePolygon() : outline(tapered), 0, 0.0);

    QCOMPARE(modifiedSpy.count(), modified);
    QCOMPARE(pipeline.finalDrawProfile(TaperedPointSet::MAIN).point(0), mainStart);
    const ProfilePolygon taperedSet = pipeline.finalDrawProfile(TaperedPointSet::TAPERED);
    // Even the row that hands in a three-point tapered set has to end up with 5 points, those of
    // the main set, and with its end at (160, -10).
    QCOMPARE(taperedSet.size(), zigzag.size());
    QCOMPARE(taperedSet.point(-1), taperedEnd);
    QCOMPARE(pipeline.maximumStepNumber(), 3);
}

void tst_PipelinePointUpdates::removedPointTakesOnlyItsOwnStep()
{
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(testsupport::makeProfile(zigzag, {3, 2, 1}));

    // The last flange taken back: the bend at point 3 is gone.
    pipeline.updateProfilePoints(outline(zigzag.mid(0, 4)), ProfilePolygon(), 0, 0.0);

    QCOMPARE(pipeline.stepCount(), 2);
    const QMap<int, QPair<int, int>> steps = stepsByPoint(pipeline);
    // The remaining bends keep the numbers 3 and 2: losing the bend of step 1 does not renumber
    // them.
    QCOMPARE(steps.keys(), QList<int>({1, 2}));
    QCOMPARE(steps.value(1).first, 3);
    QCOMPARE(steps.value(2).first, 2);
    QVERIFY2(pipeline.calculationStatus().isEmpty(), qPrintable(pipeline.calculationStatus()));
}

void tst_PipelinePointUpdates::emptyPointSetClearsThePiece()
{
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(testsupport::makeProfile(zigzag, {1, 2, 3}));
    QSignalSpy modifiedSpy(&pipeline, &Pipeline::profileModified);
    QSignalSpy updatedSpy(&pipeline, &Pipeline::profileUpdated);

    // The 0.0 does not bring in the profile's length here as it does for a piece with points: the
    // emptied piece reports a length of 0.
    pipeline.updateProfilePoints(ProfilePolygon(), ProfilePolygon(), 0, 0.0);

    QCOMPARE(modifiedSpy.count(), 1);
    QCOMPARE(updatedSpy.count(), 1);
    QCOMPARE(pipeline.stepCount(), 0);
    QCOMPARE(pipeline.length(0), 0.0);
    QVERIFY(pipeline.flatProfile(0, TaperedPointSet::MAIN).isEmpty());
    QVERIFY(pipeline.finalDrawProfile(TaperedPointSet::MAIN).isEmpty());
}

void tst_PipelinePointUpdates::piecesOutsideTheProfileChangeNothing()
{
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(testsupport::makeProfile(zigzag, {1, 2, 3}));
    QSignalSpy modifiedSpy(&pipeline, &Pipeline::profileModified);
    QSignalSpy updatedSpy(&pipeline, &Pipeline::profileUpdated);
    // This differs from zigzag at points 1 and 2, so a piece taken by mistake would show as point
    // 1 at (50, 0) instead of (100, 0).
    const ProfilePolygon moved = outline({{0, 0}, {50, 0}, {50, -50}, {160, -50}, {160, -10}});

    // The valid first piece is refused with the one that is not there.
    pipeline.updateProfilePoints({ProfilePiece(0, moved, moved, 1000), ProfilePiece(1, moved, moved, 1000)}, false);
    pipeline.updateProfilePoints(moved, moved, -1, 1000);

    QCOMPARE(modifiedSpy.count(), 0);
    // Each of the two refused calls still emits profileUpdated, while profileModified stays
    // silent.
    QCOMPARE(updatedSpy.count(), 2);
    QCOMPARE(pipeline.finalDrawProfile(TaperedPointSet::MAIN).point(1), QPointF(100, 0));
    QCOMPARE(pipeline.maximumStepNumber(), 3);
}

QTEST_GUILESS_MAIN(tst_PipelinePointUpdates)
#include "tst_pipelinepointupdates.moc"
