#include "core/pavrikversions.h"
#include "material/material.h"
#include "material/materialprovider.h"
#include "process/pipeline.h"
#include "profile/profiledescriptor.h"
#include "profile/profileexporter.h"
#include "profile/profileimporter.h"
#include "profile/profilepoint.h"
#include "testsupport/goldencase.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/pipelinestore.h"
#include "testsupport/sequencedprofile.h"
#include "testsupport/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cmath>

// Golden sequences: each folder under golden/ holds a profile exchange file
// and the steps derived from it by hand (golden/README.md tells the rules of
// the derivations and how to add a case). The file is imported into a real
// profile database, loaded into a Pipeline through the profile provider and
// computed; every step of every piece is compared with its row of the table,
// lengths to 1e-3 mm.

namespace {

// Imports the exchange file into the store as the profile screens do: the
// importer reads it into My Profiles, the store's material stands in for the
// one that came with it (the calculation reads only its thickness, which
// must match), and the profile provider stores it.
QUuid importProfile(const testsupport::PipelineStore &store, const QString &path, QString &error)
{
    ProfileImporter importer(path, store.myProfilesFolder(), true);
    const ProfileImporter::ImportResult result = importer.doImport();
    if (!result.error.isEmpty()) {
        error = result.error;
        return QUuid();
    }
    const QSharedPointer<Material> material = store.providers().materialProvider()->material(store.materialId());
    if (!material || !result.material || !qFuzzyCompare(result.material->thickness(), material->thickness())) {
        error = QStringLiteral("%1: the profile's material is not %2 mm thick like the test store's")
                    .arg(path)
                    .arg(store.MaterialThickness);
        return QUuid();
    }
    result.profile->setMaterial(material->id(), material->thickness());
    const QUuid id = store.store(result.profile);
    if (id.isNull())
        error = QStringLiteral("%1: the imported profile could not be stored").arg(path);
    return id;
}

// The pieces a table lists, in the order of their first row.
QVector<int> piecesOf(const QVector<testsupport::GoldenStep> &steps)
{
    QVector<int> pieces;
    for (const testsupport::GoldenStep &step : steps) {
        if (!pieces.contains(step.piece))
            pieces.append(step.piece);
    }
    return pieces;
}

// Every difference between the computed steps and the table, one line each,
// naming the table line, the piece, the step and the field.
QStringList differences(const Pipeline &pipeline, const testsupport::GoldenCase &golden,
                        QVector<testsupport::GoldenStep> &computed)
{
    QStringList found;
    const QVector<int> pieces = piecesOf(golden.steps());
    for (int piece = 0; piece < pipeline.fullPieces(); ++piece) {
        if (!pieces.contains(piece))
            found.append(QStringLiteral("%1: piece %2 has no rows").arg(golden.stepsPath()).arg(piece));
    }
    for (const int piece : pieces) {
        QVector<testsupport::GoldenStep> expected;
        for (const testsupport::GoldenStep &step : golden.steps()) {
            if (step.piece == piece)
                expected.append(step);
        }
        const QString pieceName =
            piece == testsupport::GoldenStep::WholeProfile ? QStringLiteral("whole") : QString::number(piece);
        if (piece >= pipeline.fullPieces()) {
            found.append(QStringLiteral("%1:%2: the profile has no piece %3")
                             .arg(golden.stepsPath())
                             .arg(expected.constFirst().line)
                             .arg(pieceName));
            continue;
        }
        const QVector<BendingStep> steps = pipeline.allSteps(piece);
        for (const BendingStep &step : steps)
            computed.append(testsupport::goldenStepOf(step, piece));
        if (steps.size() != expected.size()) {
            found.append(QStringLiteral("%1:%2: piece %3 has %4 steps, the table %5")
                             .arg(golden.stepsPath())
                             .arg(expected.constFirst().line)
                             .arg(pieceName)
                             .arg(steps.size())
                             .arg(expected.size()));
            continue;
        }
        for (int k = 0; k < steps.size(); ++k) {
            const testsupport::GoldenStep &x = expected.at(k);
            const QString where = QStringLiteral("%1:%2: piece %3, step %4, point %5: ")
                                      .arg(golden.stepsPath())
                                      .arg(x.line)
                                      .arg(pieceName)
                                      .arg(x.stepNr)
                                      .arg(x.pointIndex);
            const QStringList fields = testsupport::goldenStepDifferences(computed.at(computed.size() - steps.size() + k), x);
            for (const QString &field : fields)
                found.append(where + field);
        }
    }
    return found;
}


const PointIndexDirection Forward = PointIndexDirection::FORWARD;
const PointIndexDirection Backward = PointIndexDirection::BACKWARD;
using testsupport::bendPoint;
using testsupport::closingHemPoint;
using testsupport::endPoint;
using testsupport::openingHemPoint;

const double Tolerance = 1e-3;

// What a step must carry after the run.
struct StructStep
{
    int stepNr = 0;
    int pointIndex = -1;
    int hemPointIndex = -1;
    Hem hem = Hem::NONE;
    PointIndexDirection direction = PointIndexDirection::FORWARD;
    Instruction instruction = Instruction::NO_ACTION;
    Coating coating = Coating::BOTTOM;
    TaperedPointSet rightPointSet = TaperedPointSet::MAIN;
    double angle = 0.0;
    Backgauge profileBegin;
    Backgauge profileEnd;
    Backgauge precutBegin;
    Backgauge precutEnd;
    Backgauge begin;
    Backgauge end;
    SideStop sideStop = SideStop::NONE;
    bool canChangeSideStop = false;
    double clearanceBegin = 0.0;
    double clearanceEnd = 0.0;
    double drop = 0.0;
    int stampIndex = 0;
    int stampRepetitions = 0;
    Backgauge stamp;
};

// A step of a part without taper or precut: the plain-outline, precut and
// machine back-gauge pairs all agree, both sides alike.
StructStep goldenStep(int stepNr, int pointIndex, double angle, double begin, double end, double drop)
{
    StructStep step;
    step.stepNr = stepNr;
    step.pointIndex = pointIndex;
    step.angle = angle;
    step.profileBegin = step.precutBegin = step.begin = Backgauge(begin, begin);
    step.profileEnd = step.precutEnd = step.end = Backgauge(end, end);
    step.drop = drop;
    return step;
}

// The two steps of a tapered U sequenced as the U (step 2 after a rotate),
// with its plain-outline and machine back-gauge pairs; both steps rest at
// the left end and may change that.
QVector<StructStep> taperedUSteps(const Backgauge &plain1, const Backgauge &end1, const Backgauge &plain2,
                                  const Backgauge &end2)
{
    StructStep s1 = goldenStep(1, 1, 90.0, 500.0, 0.0, 3.5);
    s1.profileEnd = s1.precutEnd = plain1;
    s1.end = end1;
    s1.sideStop = SideStop::LEFT;
    s1.canChangeSideStop = true;
    s1.clearanceEnd = 40.0;
    StructStep s2 = goldenStep(2, 2, 90.0, 0.0, 0.0, 3.5);
    s2.profileBegin = s2.precutBegin = plain1;
    s2.begin = end1;
    s2.profileEnd = s2.precutEnd = plain2;
    s2.end = end2;
    s2.sideStop = SideStop::LEFT;
    s2.canChangeSideStop = true;
    s2.direction = PointIndexDirection::BACKWARD;
    s2.instruction = Instruction::ROTATE;
    s2.rightPointSet = TaperedPointSet::TAPERED;
    s2.clearanceBegin = 40.0;
    s2.clearanceEnd = 40.0;
    return {s1, s2};
}

struct StructCase
{
    testsupport::SequencedProfile profile;
    QVector<StructStep> steps;
    // The graphic screen's additional hem clearance, set after loading.
    double clearanceHemAdditional = 0.0;
    // The tapered pluggable U: its descriptor comes from pluggableDescriptor,
    // steps holds piece 0, these piece 1 and the whole profile.
    bool pluggable = false;
    QVector<StructStep> piece1;
    QVector<StructStep> whole;
};

bool near(double a, double b)
{
    return std::abs(a - b) <= Tolerance;
}

bool near(const Backgauge &a, const Backgauge &b)
{
    return near(a.left(), b.left()) && near(a.right(), b.right());
}

QString text(const Backgauge &g)
{
    return QStringLiteral("(%1, %2)").arg(g.left(), 0, 'f', 4).arg(g.right(), 0, 'f', 4);
}

// Every step of a computed list against its hand-derived values.
void compareSteps(const QVector<BendingStep> &steps, const QVector<StructStep> &expected)
{
    QCOMPARE(steps.size(), expected.size());
    for (int k = 0; k < steps.size(); ++k) {
        const BendingStep &s = steps.at(k);
        const StructStep &x = expected.at(k);
        const QByteArray where = QByteArray("step ") + QByteArray::number(x.stepNr) + ": ";
        QCOMPARE(s.stepNr(), x.stepNr);
        QCOMPARE(s.pointIndex(), x.pointIndex);
        QCOMPARE(s.hemPointIndex(), x.hemPointIndex);
        QCOMPARE(s.hem(), x.hem);
        QCOMPARE(s.pointIndexDirection(), x.direction);
        QCOMPARE(s.instruction(), x.instruction);
        QCOMPARE(s.coating(), x.coating);
        QCOMPARE(s.rightPointSet(), x.rightPointSet);
        QCOMPARE(s.sideStop(), x.sideStop);
        QCOMPARE(s.canChangeSideStop(), x.canChangeSideStop);
        const auto checkLength = [&where](const char *name, double actual, double expected) {
            QVERIFY2(near(actual, expected),
                     (where + name + " is " + QByteArray::number(actual, 'f', 4) + ", expected "
                      + QByteArray::number(expected, 'f', 4))
                         .constData());
        };
        const auto checkGauge = [&where](const char *name, const Backgauge &actual, const Backgauge &expected) {
            QVERIFY2(near(actual, expected),
                     (where + name + " is " + text(actual).toUtf8() + ", expected " + text(expected).toUtf8())
                         .constData());
        };
        checkLength("bending angle", s.bendingAngleEnd(), x.angle);
        checkGauge("profile begin", s.backgaugeDistanceProfileBegin(), x.profileBegin);
        checkGauge("profile end", s.backgaugeDistanceProfileEnd(), x.profileEnd);
        checkGauge("precut begin", s.backgaugeDistancePrecutBegin(), x.precutBegin);
        checkGauge("precut end", s.backgaugeDistancePrecutEnd(), x.precutEnd);
        checkGauge("begin", s.backgaugeDistanceBegin(), x.begin);
        checkGauge("end", s.backgaugeDistanceEnd(), x.end);
        checkLength("clearance begin", s.upperBeamClearanceBegin(), x.clearanceBegin);
        checkLength("clearance end", s.upperBeamClearanceEnd(false), x.clearanceEnd);
        checkLength("drop", s.bendingBeamDrop(), x.drop);
        QCOMPARE(s.stampIndex(), x.stampIndex);
        QCOMPARE(s.stampRepetitions(), x.stampRepetitions);
        checkGauge("stamp", s.backgaugeStamp(), x.stamp);
    }
}



QSharedPointer<profile::ProfileDescriptor> pluggableDescriptor(const QString &name, const QUuid &material,
                                                              double thickness)
{
    const QVector<QVector<QPointF>> main = {{{0, -40}, {0, 0}, {100, 0}, {100, -40}},
                                           {{0, -40}, {0, 0}, {105, 0}, {105, -40}}};
    const QVector<QVector<QPointF>> taper = {{{0, -40}, {0, 0}, {105, 0}, {105, -40}},
                                            {{0, -40}, {0, 0}, {110, 0}, {110, -40}}};
    auto descriptor = QSharedPointer<profile::ProfileDescriptor>::create();
    descriptor->setId(QUuid::createUuid());
    descriptor->setName(name);
    descriptor->setType(ProfileType::TAPERED_PLUGGABLE);
    descriptor->setLength(1000.0);
    descriptor->setPieces(2.0);
    descriptor->setTotalLength(2000.0);
    descriptor->setPrecutType(PrecutType::TAPERED);
    descriptor->setMaterial(material, thickness);
    const QVector<profile::BendPoint> bends = {profile::BendPoint(),
                                               bendPoint(0, 0, 1, 1, Forward, Instruction::NO_ACTION).bend,
                                               bendPoint(0, 0, 2, 2, Backward, Instruction::ROTATE).bend,
                                               profile::BendPoint()};
    for (int piece = 0; piece < 2; ++piece) {
        for (int k = 0; k < 4; ++k) {
            const QPointF m = main.at(piece).at(k);
            const QPointF t = taper.at(piece).at(k);
            descriptor->appendPoint(profile::ProfilePoint(m.x(), m.y()), TaperedPointSet::MAIN, piece);
            descriptor->appendPoint(profile::ProfilePoint(t.x(), t.y()), TaperedPointSet::TAPERED, piece);
            descriptor->appendBend(bends.at(k), piece);
        }
    }
    return descriptor;
}

StructCase pluggableCase()
{
    StructCase c;
    c.pluggable = true;
    const QVector<StructStep> first = taperedUSteps(Backgauge(145.0, 140.0), Backgauge(144.5, 130.5),
                                                    Backgauge(100.0, 105.0), Backgauge(100.5, 114.5));
    const QVector<StructStep> last = taperedUSteps(Backgauge(150.0, 145.0), Backgauge(149.5, 135.5),
                                                   Backgauge(105.0, 110.0), Backgauge(105.5, 119.5));
    QVector<StructStep> whole = first;
    whole[0].profileEnd = whole[0].precutEnd = Backgauge(150.0, 140.0);
    whole[0].end = Backgauge(149.5, 130.5);
    whole[1].profileBegin = whole[1].precutBegin = Backgauge(145.0, 145.0);
    whole[1].profileEnd = whole[1].precutEnd = Backgauge(100.0, 110.0);
    whole[1].begin = Backgauge(144.5, 135.5);
    whole[1].end = Backgauge(100.5, 119.5);
    c.steps = first;
    c.piece1 = last;
    c.whole = whole;
    return c;
}

QSharedPointer<profile::ProfileDescriptor> structDescriptor(const StructCase &c, const QString &name,
                                                           const testsupport::PipelineStore &store)
{
    return c.pluggable ? pluggableDescriptor(name, store.materialId(), store.MaterialThickness)
                       : testsupport::descriptorOf(c.profile, name, store.materialId(), store.MaterialThickness);
}

QVector<std::pair<int, QVector<StructStep>>> structPieces(const StructCase &c)
{
    QVector<std::pair<int, QVector<StructStep>>> pieces{{0, c.steps}};
    if (c.pluggable) {
        pieces.append({1, c.piece1});
        pieces.append({testsupport::GoldenStep::WholeProfile, c.whole});
    }
    return pieces;
}

// The struct expectations in the table's terms.
QVector<testsupport::GoldenStep> structAsGolden(const StructCase &c)
{
    QVector<testsupport::GoldenStep> rows;
    for (const auto &piece : structPieces(c)) {
        for (const StructStep &x : piece.second) {
            testsupport::GoldenStep g;
            g.piece = piece.first;
            g.stepNr = x.stepNr;
            g.pointIndex = x.pointIndex;
            g.hemPointIndex = x.hemPointIndex;
            g.hem = x.hem;
            g.direction = x.direction;
            g.instruction = x.instruction;
            g.coating = x.coating;
            g.rightPointSet = x.rightPointSet;
            g.angle = x.angle;
            g.profileBegin = x.profileBegin;
            g.profileEnd = x.profileEnd;
            g.precutBegin = x.precutBegin;
            g.precutEnd = x.precutEnd;
            g.begin = x.begin;
            g.end = x.end;
            g.sideStop = x.sideStop;
            g.canChangeSideStop = x.canChangeSideStop;
            g.clearanceBegin = x.clearanceBegin;
            g.clearanceEnd = x.clearanceEnd;
            g.drop = x.drop;
            g.stampIndex = x.stampIndex;
            g.stampRepetitions = x.stampRepetitions;
            g.stamp = x.stamp;
            rows.append(g);
        }
    }
    return rows;
}
QMap<QString, StructCase> structCases()
{
    QMap<QString, StructCase> cases;

    {
        // L: (0,0) (100,0) (100,-50), one bend at point 1 whose 50 mm flange
        // rises on the screen (bend angle -90: sign -1, angle 90).
        // Sequencing gave it direction -1 (the free flange before it, 100,
        // is longer than the one after it, 50), which as the first step is a
        // rotate.
        //
        // Flat: (0,0) (100,0) (150,0). Rotate: (-150,0) (-100,0) (0,0),
        // point order -1, the bending point is now index 1 at (-100,0);
        // moved to the origin: (-50,0) (0,0) (100,0). The 100 mm flange lies
        // on the table: back gauge 100 on both sides, inside the travel, side
        // stop 0. Nothing stands above the table: clearance 0.
        // Coating stays bottom, direction -1: the sheet counts as turned,
        // so the point sets exchange sides (right point set 1); the two
        // sides of the back gauge are the same anyway.
        StructCase l;
        l.profile.points = {endPoint(0, 0), bendPoint(100, 0, 1, 1, Backward, Instruction::ROTATE),
                            endPoint(100, -50)};
        StructStep s1 = goldenStep(1, 1, 90.0, 500.0, 100.0, 3.5);
        s1.direction = PointIndexDirection::BACKWARD;
        s1.instruction = Instruction::ROTATE;
        s1.rightPointSet = TaperedPointSet::TAPERED;
        l.steps = {s1};
        cases.insert("l", l);
    }
    {
        // U: (0,-40) (0,0) (100,0) (100,-40), both flanges rising (sign -1
        // at points 1 and 2, angle 90 each), so no turn.
        // Step 1 at point 1: free flanges 40 before, 140 after: direction
        // +1, no instruction. Step 2 at point 2: bounded by the bend at
        // point 1, 100 before and 40 after: direction -1, which differs from
        // step 1's: a rotate.
        //
        // Flat: (0,0) (40,0) (140,0) (180,0).
        // Step 1: origin at (40,0): (-40,0) (0,0) (100,0) (140,0); the back
        // gauge reaches the end at 140; clearance 0. Bend: (-40,0) swings up
        // to (0,-40).
        // Step 2: rotate: (-140,0) (-100,0) (0,0) (0,-40), order -1, bending
        // point index 1; origin: (-40,0) (0,0) (100,0) (100,-40). The rising
        // flange at x 100 climbs past the finger's top (0) at x 100: back
        // gauge 100. Highest point above the table from the bending point on:
        // 40, so clearance 40. Between the two bending points nothing stands
        // up (0). Because the sheet is rotated and 40 exceeds the clearance
        // step 1 ended with (0), step 1's clearance is raised to 40, and
        // step 2 begins with 40 and ends with its own 40.
        // Coating bottom, direction -1 after the rotate: turned, right point
        // set 1. Step 2 begins at step 1's end 140.
        StructCase u;
        u.profile.points = {endPoint(0, -40), bendPoint(0, 0, 1, 1, Forward, Instruction::NO_ACTION),
                            bendPoint(100, 0, 2, 2, Backward, Instruction::ROTATE), endPoint(100, -40)};
        StructStep s1 = goldenStep(1, 1, 90.0, 500.0, 140.0, 3.5);
        s1.clearanceEnd = 40.0;
        StructStep s2 = goldenStep(2, 2, 90.0, 140.0, 100.0, 3.5);
        s2.direction = PointIndexDirection::BACKWARD;
        s2.instruction = Instruction::ROTATE;
        s2.rightPointSet = TaperedPointSet::TAPERED;
        s2.clearanceBegin = 40.0;
        s2.clearanceEnd = 40.0;
        u.steps = {s1, s2};
        cases.insert("u", u);
    }
    {
        // Z: (0,0) (60,0) (60,-40) (160,-40): point 1 bends up (sign -1),
        // point 2 bends back down (sign +1), angle 90 each.
        // Step 1 at point 1: 60 before, 140 after: direction +1. Step 2 at
        // point 2: 40 before (up to point 1), 100 after: direction +1 as
        // before, no rotate; its sign differs from step 1's: a turn.
        //
        // Flat: (0,0) (60,0) (100,0) (200,0).
        // Step 1: origin (60,0): (-60,0) (0,0) (40,0) (140,0): back gauge 140,
        // clearance 0. Bend: (-60,0) -> (0,-60).
        // Step 2: turn mirrors y: (0,60) (0,0) (40,0) (140,0); origin (40,0):
        // (-40,60) (-40,0) (0,0) (100,0): back gauge 100, nothing above the
        // table after the bending point: clearance 0. Turned sheet without a
        // larger clearance leaves step 1's clearance at 0.
        // Coating top after the turn with direction +1: turned, right point
        // set 1.
        StructCase z;
        z.profile.points = {endPoint(0, 0), bendPoint(60, 0, 1, 1, Forward, Instruction::NO_ACTION),
                            bendPoint(60, -40, 2, 2, Forward, Instruction::TURN), endPoint(160, -40)};
        StructStep s1 = goldenStep(1, 1, 90.0, 500.0, 140.0, 3.5);
        StructStep s2 = goldenStep(2, 2, 90.0, 140.0, 100.0, 3.5);
        s2.instruction = Instruction::TURN;
        s2.coating = Coating::TOP;
        s2.rightPointSet = TaperedPointSet::TAPERED;
        z.steps = {s1, s2};
        cases.insert("z", z);
    }
    {
        // Hemmed: a 20 mm hem at the start, then a rising 40 mm flange:
        // (20,-1) (0,-1) (0,0) (100,0) (100,-40). Point 1 is the hem's first
        // point (opening record), point 2 the point at the hem spacing
        // (closing record); both hem steps sit at point 2, the closing one
        // remembering point 1. The fold's bend angle at point 2 is -90
        // (sign -1), so the opening record carries hem direction 2.
        // Step 1 (opening) at point 2: 21 before, 140 after: direction +1.
        // Step 2 (closing) at point 2: no sequenced bend beside it yet:
        // direction +1, no rotate, same sign: no turn.
        // Step 3 at point 3: bounded by the hem at point 2, 100 before and
        // 40 after: direction -1, a rotate; same sign as step 2: no turn.
        //
        // Flat: (0,0) (20,0) (21,0) (121,0) (161,0); the hem gap (point 1 to
        // point 2) squeezed out: (0,0) (20,0) (20,0) (120,0) (160,0).
        // Step 1, opening hem to the maximum angle 135: origin (20,0):
        // (-20,0) (0,0) (0,0) (100,0) (140,0): back gauge 140, clearance 0,
        // drop(135) 5.0. Bend: (-20,0) -> (14.142,-14.142).
        // Step 2, closing hem (angle 0, drop 0.0): the neighbour after the
        // fold (point 3) already lies along +x, nothing moves: back gauge
        // 140, the clearance from point 1 on is 0. It begins at 140. The hem
        // is pressed: the leg swings by 180 - 135 - 90 = -45 to (0,-20),
        // then about point 1 by 90 onto the table, (20,0), and is lifted by
        // thickness + gap = 1.5: (20,-1.5) (0,-1.5) (0,0) (100,0) (140,0).
        // Step 3: rotate: (-140,0) (-100,0) (0,0) (0,-1.5) (-20,-1.5),
        // order -1, bending point index 1; origin: (-40,0) (0,0) (100,0)
        // (100,-1.5) (80,-1.5). The hem lying on top of the sheet climbs past
        // the finger's top at x 100: back gauge 100. Highest point above the
        // table: the hem, 1.5. The sheet is rotated and 1.5 exceeds the
        // clearance step 2 ended with (0): step 2 now ends with 1.5 and
        // step 3 begins with 1.5. Turned (bottom, direction -1): right point
        // set 1.
        StructCase hem;
        hem.profile.points = {endPoint(20, -1), openingHemPoint(0, -1, 2, 1, 2), closingHemPoint(0, 0, 2, 2),
                              bendPoint(100, 0, 3, 3, Backward, Instruction::ROTATE), endPoint(100, -40)};
        StructStep s1 = goldenStep(1, 2, 135.0, 500.0, 140.0, 5.0);
        s1.hem = Hem::OPENING;
        StructStep s2 = goldenStep(2, 2, 0.0, 140.0, 140.0, 0.0);
        s2.hemPointIndex = 1;
        s2.hem = Hem::CLOSING;
        s2.clearanceEnd = 1.5;
        StructStep s3 = goldenStep(3, 3, 90.0, 140.0, 100.0, 3.5);
        s3.direction = PointIndexDirection::BACKWARD;
        s3.instruction = Instruction::ROTATE;
        s3.rightPointSet = TaperedPointSet::TAPERED;
        s3.clearanceBegin = 1.5;
        s3.clearanceEnd = 1.5;
        hem.steps = {s1, s2, s3};
        cases.insert("hemmed", hem);

        // The same part with an additional hem clearance of 12: the step
        // before the closing hem (the opening one, which ended with 0) opens
        // the clamping beam to 12, and the closing hem begins with it. The
        // rotate before step 3 still asks only 1.5, below what step 2 ended
        // with (0), so step 2 ends with 1.5 as before.
        hem.clearanceHemAdditional = 12.0;
        hem.steps[0].clearanceEnd = 12.0;
        hem.steps[1].clearanceBegin = 12.0;
        cases.insert("hemmed-hem-clearance-12", hem);
    }
    {
        // Hemmed at the end and worked backwards: a rising 40 mm flange, then
        // a 20 mm hem folded up at the far end: (0,-40) (0,0) (100,0)
        // (100,-1) (80,-1); point 2 carries the opening record, point 3 the
        // closing one, the fold's sign is -1.
        // Step 1 (opening) at the fold, point 3: 141 before, 20 after:
        // direction -1, a rotate as the first step, and the hem's steps move
        // to the hem's first point: both at point 2, the closing one
        // remembering point 3. Step 2 (closing) at point 2: 140 before, 21
        // after: -1, as before, no rotate. Step 3 at point 1: 40 before, 100
        // after (up to the hem): +1, which differs: a rotate. One sign
        // throughout: no turn.
        //
        // Flat with the gap squeezed out: (0,0) (40,0) (140,0) (140,0)
        // (160,0).
        // Step 1: rotate: (-160,0) (-140,0) (-140,0) (-40,0) (0,0), order -1,
        // bending point index 2; origin: (-20,0) (0,0) (0,0) (100,0) (140,0):
        // the long side on the table, back gauge 140, clearance 0, the hem
        // leg swings up by 135 to (14.142,-14.142); drop(135) 5.0.
        // Step 2: the neighbour past the fold lies along +x already: back
        // gauge 140, clearance 0, drop 0.0. Pressing lays the leg onto the
        // sheet 1.5 above it: (20,-1.5) (0,-1.5) (0,0) (100,0) (140,0).
        // Step 3: rotate back: (-140,0) (-100,0) (0,0) (0,-1.5) (-20,-1.5),
        // order +1, bending point index 1; origin: (-40,0) (0,0) (100,0)
        // (100,-1.5) (80,-1.5): back gauge 100, clearance 1.5, which the
        // closing step now ends with and step 3 begins with.
        // Coating stays bottom; direction -1 for the hem (turned, right point
        // set 1), +1 again for step 3 (not turned).
        StructCase hem;
        testsupport::SequencedPoint opening = openingHemPoint(100, 0, 2, 1, 2);
        opening.bend.setBendPlane1(QStringLiteral("LEFT"));
        opening.bend.setInstruction(Instruction::ROTATE);
        testsupport::SequencedPoint closing = closingHemPoint(100, -1, 2, 2);
        closing.bend.setBendPlane1(QStringLiteral("LEFT"));
        hem.profile.points = {endPoint(0, -40), bendPoint(0, 0, 1, 3, Forward, Instruction::ROTATE), opening,
                              closing, endPoint(80, -1)};
        StructStep s1 = goldenStep(1, 2, 135.0, 500.0, 140.0, 5.0);
        s1.hem = Hem::OPENING;
        s1.direction = PointIndexDirection::BACKWARD;
        s1.instruction = Instruction::ROTATE;
        s1.rightPointSet = TaperedPointSet::TAPERED;
        StructStep s2 = goldenStep(2, 2, 0.0, 140.0, 140.0, 0.0);
        s2.hemPointIndex = 3;
        s2.hem = Hem::CLOSING;
        s2.direction = PointIndexDirection::BACKWARD;
        s2.rightPointSet = TaperedPointSet::TAPERED;
        s2.clearanceEnd = 1.5;
        StructStep s3 = goldenStep(3, 1, 90.0, 140.0, 100.0, 3.5);
        s3.instruction = Instruction::ROTATE;
        s3.clearanceBegin = 1.5;
        s3.clearanceEnd = 1.5;
        hem.steps = {s1, s2, s3};
        cases.insert("hemmed-at-end-backwards", hem);
    }
    {
        // An arc: 60 mm straight, a quarter circle of radius 40 rising in two
        // chords (points 1 to 3, centre (60,-40)), then 80 mm straight up:
        // (0,0) (60,0) (88.284,-11.716) (100,-40) (100,-120). Its three small
        // bends share step 1 and are made from the arc's first point on,
        // stamp indices 3, 2, 1. The chords turn by 22.5 at each end point of
        // the arc and by 45 in its middle, all rising (sign -1). The arc as a
        // whole has 60 before it and 80 after it: direction +1.
        //
        // Chord length c = 2 * 40 * sin(22.5) = 30.6147. Flat: (0,0) (60,0)
        // (60 + c,0) (60 + 2c,0) (140 + 2c,0).
        // Small bend at point 1: the rest lies flat on the table: back gauge
        // 80 + 2c = 141.2293; drop(22.5) 0.6. At point 2: 80 + c = 110.6147,
        // drop(45) 1.4. At point 3: 80, drop 0.6. Nothing before a bending
        // point has risen between two small bends: all clearances 0. Each
        // small bend begins where the one before ended.
        // The stamp of the arc is its mean advance: (141.2293 - 80) / 2 =
        // c; a drawn profile keeps the end positions derived above.
        StructCase arc;
        const double c = 2.0 * 40.0 * std::sin(qDegreesToRadians(22.5));
        const double rise = 40.0 - 40.0 * std::cos(qDegreesToRadians(45.0));
        arc.profile.points = {endPoint(0, 0), testsupport::arcPoint(60, 0, 1, 1, 3, 2, 90.0, 40.0, rise),
                              testsupport::arcPoint(88.2842712, -11.7157288, 2, 1, 2, 2, 90.0, 40.0, rise),
                              testsupport::arcPoint(100, -40, 3, 1, 1, 2, 90.0, 40.0, rise), endPoint(100, -120)};
        StructStep s1 = goldenStep(1, 1, 22.5, 500.0, 80.0 + 2 * c, 0.6);
        StructStep s2 = goldenStep(1, 2, 45.0, 80.0 + 2 * c, 80.0 + c, 1.4);
        StructStep s3 = goldenStep(1, 3, 22.5, 80.0 + c, 80.0, 0.6);
        s1.stampIndex = 3;
        s2.stampIndex = 2;
        s3.stampIndex = 1;
        for (StructStep *step : {&s1, &s2, &s3}) {
            step->stampRepetitions = 3;
            step->stamp = Backgauge(c, c);
        }
        arc.steps = {s1, s2, s3};
        cases.insert("arc-of-two-chords", arc);
    }
    {
        // Tapered U, 1000 long, cut to the taper (no precut offsets): main
        // point set (0,-40) (0,0) (100,0) (100,-40), the tapered one with a
        // 110 mm base (0,-40) (0,0) (110,0) (110,-40). Sequenced as the U.
        // Flat: main (0,0) (40,0) (140,0) (180,0), tapered (0,0) (40,0)
        // (150,0) (190,0); their starts coincide, so neither is shifted.
        //
        // Step 1: back gauge 140 on the main set, 150 on the tapered one;
        // not turned, so the left side is the tapered set: (150, 140).
        // Taper atan(10 / 1000) = 0.57 deg; carried over the 3000 mm machine
        // the difference grows to 30: resting at the left end the right end
        // reads 120 (inside the travel), resting at the right end the left
        // end reads 170 (inside): both ends possible, side stop may change.
        // No preference and the first step: the left end, side stop 1. The
        // line through 150 at the left machine end and 120 at the right one,
        // at the spindles 100 mm in: slope 0.01, (149, 121).
        // Step 2 (rotate): back gauge 100 on the main set, 110 on the
        // tapered one; turned, so the sides change: (100, 110). Both ends
        // possible; no preference, so step 1's side stop 1 is kept: the line
        // through 100 and 130, at the spindles (101, 129). It begins where
        // step 1 ended, (149, 121); its plain-outline begin is step 1's
        // plain-outline end (150, 140). Clearances as in the U.
        StructCase tapered;
        tapered.profile.type = ProfileType::TAPERED_NOT_PLUGGABLE;
        tapered.profile.precutType = PrecutType::TAPERED;
        tapered.profile.points = {endPoint(0, -40), bendPoint(0, 0, 1, 1, Forward, Instruction::NO_ACTION),
                                  bendPoint(100, 0, 2, 2, Backward, Instruction::ROTATE), endPoint(100, -40)};
        tapered.profile.taperedPoints = {{0, -40}, {0, 0}, {110, 0}, {110, -40}};
        tapered.steps = taperedUSteps(Backgauge(150.0, 140.0), Backgauge(149.0, 121.0), Backgauge(100.0, 110.0),
                                      Backgauge(101.0, 129.0));
        cases.insert("tapered-u-side-stops", tapered);
    }
    {
        // Tapered L with a rectangular precut (none stored: the longer
        // developed outline, 160): main (0,0) (50,0) (50,-100), tapered
        // (0,0) (50,0) (50,-110), developed 150 and 160 with coinciding
        // starts. One bend at point 1, 50 before and 100 after: direction +1.
        //
        // Back gauge 100 on the main set, 110 on the tapered one: (110, 100)
        // on the plain outline. The tapered set's flange runs straight from
        // the bending line to the back gauge (its length 110 equals the left
        // side), so the back gauge touches the sheet's edge and the end offset
        // of the two developed outlines (|150 - 160| = 10) applies, on the
        // side of the shorter (main) set, which is the right side: (110, 110)
        // on the precut sheet, which is rectangular. Both sides equal: no
        // side stop, nothing to change.
        StructCase precut;
        precut.profile.type = ProfileType::TAPERED_NOT_PLUGGABLE;
        precut.profile.points = {endPoint(0, 0), bendPoint(50, 0, 1, 1, Forward, Instruction::NO_ACTION),
                                 endPoint(50, -100)};
        precut.profile.taperedPoints = {{0, 0}, {50, 0}, {50, -110}};
        StructStep s1 = goldenStep(1, 1, 90.0, 500.0, 110.0, 3.5);
        s1.profileEnd = Backgauge(110.0, 100.0);
        precut.steps = {s1};
        cases.insert("tapered-l-rectangular-precut", precut);
    }
    cases.insert(QStringLiteral("tapered-pluggable-u"), pluggableCase());
    return cases;
}

} // namespace

class tst_PipelineGolden : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void writeGolden();
    void sequence_data();
    void sequence();
};

// Temporary: writes every struct case as a golden folder into the folder
// PAVRIK_WRITE_GOLDEN names.
void tst_PipelineGolden::writeGolden()
{
    const QString target = qEnvironmentVariable("PAVRIK_WRITE_GOLDEN");
    if (target.isEmpty())
        QSKIP("PAVRIK_WRITE_GOLDEN not set");
    const QMap<QString, StructCase> cases = structCases();
    for (auto it = cases.cbegin(); it != cases.cend(); ++it) {
        testsupport::PipelineStore store(testsupport::dropMachine());
        QVERIFY(store.isValid());
        const QString folder = QDir(target).filePath(it.key());
        QVERIFY(QDir().mkpath(folder));
        const QSharedPointer<Material> material =
            store.providers().materialProvider()->material(store.materialId());
        QVERIFY(material);
        ProfileExporter exporter(*structDescriptor(it.value(), it.key(), store), *material, folder,
                                 PavrikVersions::Version_4_3);
        const QStringList errors = exporter.doExport();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
        QFile steps(QDir(folder).filePath(QStringLiteral("steps.txt")));
        QVERIFY(steps.open(QIODevice::WriteOnly | QIODevice::Text));
        steps.write(testsupport::goldenStepsTable(structAsGolden(it.value())).toUtf8());
        if (it.value().clearanceHemAdditional != 0.0) {
            QFile settings(QDir(folder).filePath(QStringLiteral("settings.txt")));
            QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Text));
            settings.write(QStringLiteral("clearanceHemAdditional = %1\n")
                               .arg(it.value().clearanceHemAdditional)
                               .toUtf8());
        }
    }
}

void tst_PipelineGolden::sequence_data()
{
    QTest::addColumn<QString>("folder");
    const QString root = QFINDTESTDATA("golden");
    QVERIFY2(!root.isEmpty(), "the golden folder is missing");
    const QStringList cases = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QVERIFY2(!cases.isEmpty(), qPrintable(root + QStringLiteral(" holds no cases")));
    for (const QString &name : cases)
        QTest::addRow("%s", qPrintable(name)) << QDir(root).filePath(name);
}

void tst_PipelineGolden::sequence()
{
    QFETCH(QString, folder);
    const testsupport::CaseDir dir; // kept with the computed steps when the case fails
    testsupport::GoldenCase golden;
    const QString readError = golden.read(folder);
    QVERIFY2(readError.isEmpty(), qPrintable(readError));

    const QMap<double, double> parameters = golden.parameters(testsupport::dropMachine());
    testsupport::PipelineStore store(parameters);
    QVERIFY(store.isValid());
    QString importError;
    const QUuid id = importProfile(store, golden.profilePath(), importError);
    QVERIFY2(!id.isNull(), qPrintable(importError));

    Pipeline pipeline(store.providers());
    pipeline.loadProfile(id);
    if (golden.clearanceHemAdditional())
        pipeline.setClearanceHemAdditional(*golden.clearanceHemAdditional());
    QVERIFY2(pipeline.calculationStatus().isEmpty(), qPrintable(pipeline.calculationStatus()));
    QVERIFY2(pipeline.profileStatus().isEmpty(), qPrintable(pipeline.profileStatus()));
    QVERIFY(pipeline.material());
    QCOMPARE(pipeline.isBendingBeamDropSupported(), parameters.value(930.07) != 0.0 || parameters.value(930.08) != 0.0);

    QVector<testsupport::GoldenStep> computed;
    QStringList found = differences(pipeline, golden, computed);
    if (!found.isEmpty()) {
        QFile file(dir.filePath(QStringLiteral("computed-steps.txt")));
        if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            file.write(testsupport::goldenStepsTable(computed).toUtf8());
            found.append(QStringLiteral("the computed steps are in %1").arg(file.fileName()));
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));

    // Temporary: the struct case of the same name, computed the old way,
    // and its expectations against the table.
    const QMap<QString, StructCase> cases = structCases();
    const QString name = QDir(folder).dirName();
    QVERIFY2(cases.contains(name), qPrintable(name));
    const StructCase &old = cases[name];
    QCOMPARE(testsupport::goldenStepsTable(golden.steps()), testsupport::goldenStepsTable(structAsGolden(old)));

    testsupport::PipelineStore oldStore(testsupport::dropMachine());
    QVERIFY(oldStore.isValid());
    const QUuid oldId = oldStore.store(structDescriptor(old, name, oldStore));
    QVERIFY(!oldId.isNull());
    Pipeline oldPipeline(oldStore.providers());
    oldPipeline.loadProfile(oldId);
    if (old.clearanceHemAdditional != 0.0)
        oldPipeline.setClearanceHemAdditional(old.clearanceHemAdditional);
    QVERIFY2(oldPipeline.calculationStatus().isEmpty(), qPrintable(oldPipeline.calculationStatus()));
    QVector<testsupport::GoldenStep> oldComputed;
    for (const auto &piece : structPieces(old)) {
        compareSteps(oldPipeline.allSteps(piece.first), piece.second);
        if (QTest::currentTestFailed())
            return;
        for (const BendingStep &step : oldPipeline.allSteps(piece.first))
            oldComputed.append(testsupport::goldenStepOf(step, piece.first));
    }
    // The imported profile computes the same steps as the one built in code.
    if (testsupport::goldenStepsTable(computed) != testsupport::goldenStepsTable(oldComputed)) {
        qInfo("imported:\n%s", qPrintable(testsupport::goldenStepsTable(computed)));
        qInfo("built in code:\n%s", qPrintable(testsupport::goldenStepsTable(oldComputed)));
    }
    QCOMPARE(computed.size(), oldComputed.size());
    for (int k = 0; k < computed.size(); ++k)
        QVERIFY2(testsupport::goldenStepDifferences(computed.at(k), oldComputed.at(k)).isEmpty(), "differs");
    qInfo("%s: struct and table agree", qPrintable(name));
}

QTEST_GUILESS_MAIN(tst_PipelineGolden)
#include "tst_pipelinegolden.moc"
