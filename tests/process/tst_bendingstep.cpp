/*
 * Checks BendingStep through its public interface: the conversion from and to a stored
 * profile::BendPoint, the rules that settle which of several competing values holds, the sort
 * order, and the point lists made from a profile outline. Most tests build steps with storedBend()
 * or sequenced(), change a few values and read back the result, so no step is shared between
 * tests. For the point lists the calls must follow a fixed path: set the step's values, call
 * resetBendOperations(), transform an outline with the resulting operation, then hand it to
 * updateAlignedProfile() or updateBentProfile().
 */
#include "process/bendingstep.h"
#include "profile/bendpoint.h"
#include "profile/profile_polygon.h"
#include "profile/profilegeometry.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <algorithm>
#include <tuple>

namespace {

// A stored bend as the step writes it back, with the values a test varies.
profile::BendPoint storedBend(int bend1, const QString &plane, Instruction instruction, int pointIndex,
                              const QString &hemType = QString(), int direction = 0, double upperBeamDown = 0.0)
{
    // The numbers differ from one another on purpose of the comparison: corrections of 1.5, -0.5,
    // 0.25 and 0.75 show at once when two fields are swapped on the way through a step. The fixed
    // -1 is the value getBend2() gives for a bend without stamps.
    return profile::BendPoint(bend1, -1, plane, Backgauge(120.5, 130.25), 4.0, 90.0, 25.0, upperBeamDown,
                              instruction, PowerMode::ON, Stamping::NO, 0, true, pointIndex, hemType, 0, direction,
                              1.5, -0.5, 0.25, BackgaugeUnderTable::ON, 0.75, SideStop::RIGHT);
}

// Leaves hem, stamps and direction at their defaults. With stepNr 0 the step stays unsequenced,
// which the ordering tests rely on.
BendingStep sequenced(int stepNr, int pointIndex)
{
    BendingStep step;
    step.setStepNr(stepNr);
    step.setPointIndex(pointIndex);
    return step;
}

} // namespace

// Qt Test runs the private slots in the order declared here, except for initTestCase(), which runs
// once before them, and roundTrip_data(), which supplies the rows for roundTrip(). A new test must
// be a private slot without arguments to be found.
class tst_BendingStep : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void defaults();
    void fromStoredBend();
    void roundTrip_data();
    void roundTrip();
    void hemDirections();
    void arcStamps();
    void storedValuesOnlyWhenChosen();
    void instructionTogglesDirection();
    void order();
    void orderComparesTheKeyOfItsRule();
    void hemGap();
    void retreatDefault();
    void clearanceDefaultFollowsUser();
    void unsequence();
    void operationsShared();
    void pointLists();
    void pointListsRunningBackwards();
};

// A fresh step has no operations: alignOperation() is null until resetBendOperations() has run, so
// callers must not dereference it before that.
void tst_BendingStep::defaults()
{
    BendingStep step;
    QVERIFY(!step.isValid());
    QCOMPARE(step.pointIndex(), -1);
    QCOMPARE(step.stepNr(), 0);
    QCOMPARE(step.hemPointIndex(), -1);
    QCOMPARE(step.coating(), Coating::BOTTOM);
    QCOMPARE(step.pointIndexDirection(), PointIndexDirection::FORWARD);
    QCOMPARE(step.leftPointSet(), TaperedPointSet::TAPERED);
    QCOMPARE(step.instruction(), Instruction::NO_ACTION);
    QVERIFY(step.alignOperation(TaperedPointSet::MAIN).isNull());
    // A negative number is stored as 0, which is what the step already holds, so the setter
    // returns false.
    QVERIFY(!step.setStepNr(-5));
    QCOMPARE(step.stepNr(), 0);
    // A step without a hem does not take a hem point, so the index stays -1. Code that needs one
    // sets the hem first, as unsequence() below does with its closing step.
    step.setHemPointIndex(4);
    QCOMPARE(step.hemPointIndex(), -1);
}

// Reading a bend takes over the stored -1 as it is, whereas setStepNr() would turn it into 0. Both
// count as unsequenced, so callers should ask isSequenced() and not compare the number with 0.
void tst_BendingStep::fromStoredBend()
{
    const BendingStep step(storedBend(-1, "LEFT", Instruction::FLIP, 3));
    QCOMPARE(step.stepNr(), -1);
    QVERIFY(!step.isSequenced());
    QVERIFY(!step.isValid());
    QCOMPARE(step.closingHemAngle(), 0.0);
    QCOMPARE(step.pointIndexDirection(), PointIndexDirection::BACKWARD);
    QVERIFY(step.mustTurn() && step.mustRotate());
    // The bend holds a single back gauge. It fills both the end distance and the profile end
    // distance, while the begin distance stays at its default.
    QCOMPARE(step.backgaugeDistanceEnd(), Backgauge(120.5, 130.25));
    QCOMPARE(step.backgaugeDistanceProfileEnd(), Backgauge(120.5, 130.25));
    QCOMPARE(step.backgaugeDistanceBegin(), Backgauge());
    QCOMPARE(step.backgaugeRetreat(), 4.0);
    QCOMPARE(step.upperBeamClearanceEnd(), 25.0);
    QCOMPARE(step.sideStop(), SideStop::RIGHT);
    QCOMPARE(step.preferredSideStop(), SideStop::RIGHT);
    QCOMPARE(step.hem(), Hem::NONE);
    QCOMPARE(step.coating(), Coating::BOTTOM);
    // A gap in the stored bend marks a closing hem.
    QCOMPARE(BendingStep(storedBend(2, "RIGHT", Instruction::NO_ACTION, 3, QString(), 0, 0.5)).hem(), Hem::CLOSING);
}

void tst_BendingStep::roundTrip_data()
{
    // Column names and types have to match the QFETCH lines of roundTrip(), since Qt Test looks
    // the values up by name at run time.
    QTest::addColumn<QString>("plane");
    QTest::addColumn<Instruction>("instruction");
    QTest::addRow("right, none") << "RIGHT" << Instruction::NO_ACTION;
    QTest::addRow("left, turn") << "LEFT" << Instruction::TURN;
    QTest::addRow("right, rotate") << "RIGHT" << Instruction::ROTATE;
    QTest::addRow("left, flip") << "LEFT" << Instruction::FLIP;
}

// Converts bend to step to bend and expects nothing to be lost. QCOMPARE leaves the test at the
// first mismatch, so the checks by field come before the comparison of the whole bend and name the
// value that differs.
void tst_BendingStep::roundTrip()
{
    QFETCH(QString, plane);
    QFETCH(Instruction, instruction);
    const profile::BendPoint bend = storedBend(4, plane, instruction, 2);
    const profile::BendPoint back = BendingStep(bend).toBendPoint();
    QCOMPARE(back.getBend1(), 4);
    QCOMPARE(back.getBend2(), -1);
    QCOMPARE(back.getBendPlane1(), plane);
    QCOMPARE(back.getBackgauge(), bend.getBackgauge());
    QCOMPARE(back.getBendingAngle(), 90.0);
    QCOMPARE(back.getInstruction(), instruction);
    QCOMPARE(back.pointIndex(), 2);
    QCOMPARE(back.getPowerMode(), PowerMode::ON);
    QVERIFY(back.getTeachIn());
    QCOMPARE(back.getCorrectionBackgauge(), 1.5);
    QCOMPARE(back.getCorrectionAngle(), -0.5);
    QCOMPARE(back.getCorrectionClamping(), 0.25);
    QCOMPARE(back.getCorrectionBbDrop(), 0.75);
    QCOMPARE(back.getBackgaugeUnderTable(), BackgaugeUnderTable::ON);
    QCOMPARE(back.sideStop(), SideStop::RIGHT);
    // Operator values without defaults are kept as chosen.
    QCOMPARE(back.getRetreatBackgauge(), 4.0);
    // A step read from a bend has been given no default clearance or retreat here, so 25.0 and 4.0
    // count as chosen and are written back. storedValuesOnlyWhenChosen() shows the case where
    // defaults exist and 0 is written instead.
    QCOMPARE(back.getUpperBeamUp(), 25.0);
    QVERIFY(back.getTurnOverType().isEmpty());
    QVERIFY(!back.isClosingHem());
    QCOMPARE(back, bend);
}

// Opening and closing hems use different fields of the stored bend. An opening hem is held in the
// direction, 1 or 2 by the sign of the step; a closing hem is held in its gap and the turn-over
// type, with the direction left at 0.
void tst_BendingStep::hemDirections()
{
    BendingStep opening(storedBend(1, "RIGHT", Instruction::NO_ACTION, 2, QString(), 1));
    QCOMPARE(opening.hem(), Hem::OPENING);
    // The sign overrides the direction that was read: the bend came in with 1, and sign -1 writes
    // 2.
    opening.setSignum(-1);
    QCOMPARE(opening.toBendPoint().getDirection(), 2);
    opening.setSignum(1);
    QCOMPARE(opening.toBendPoint().getDirection(), 1);

    const BendingStep closing(storedBend(2, "RIGHT", Instruction::NO_ACTION, 3, "RIGHT", 0, 0.5));
    QVERIFY(closing.isHemOpeningOutsideMachine());
    const profile::BendPoint stored = closing.toBendPoint();
    QCOMPARE(stored.getTurnOverType(), QStringLiteral("RIGHT"));
    QVERIFY(stored.isClosingHem());
    QCOMPARE(stored.getDirection(), 0);
    QVERIFY(BendingStep(stored).isHemOpeningOutsideMachine());

    BendingStep inside = closing;
    inside.setHemOpeningOutsideMachine(false);
    // The angle of the closing hem is what the maximum leaves of 180 degrees, 180 - 135 = 45. Its
    // sign tells the side: positive with the opening inside the machine, negative outside. Without
    // a maximum it is 0, as fromStoredBend() checks.
    inside.setBendingAngleMax(135.0);
    QCOMPARE(inside.toBendPoint().getTurnOverType(), QStringLiteral("LEFT"));
    QCOMPARE(inside.closingHemAngle(), 45.0);
    inside.setHemOpeningOutsideMachine(true);
    QCOMPARE(inside.closingHemAngle(), -45.0);
}

// Stamps of an arc are counted down, so with five repetitions index 5 is bent first and index 1
// last. That is why isFirstStepOfStepNr() is false at index 2 and true at index 5.
void tst_BendingStep::arcStamps()
{
    BendingStep step = sequenced(3, 5);
    step.setStampRepetitions(5, false);
    step.setStampIndex(2);
    step.setBendingAngleEnd(6.0);
    QVERIFY(step.isArc());
    QVERIFY(!step.isFirstStepOfStepNr());
    QCOMPARE(step.toBendPoint().getBend2(), 4);
    // The end angle of 6.0 is the angle of an inner stamp. The two outer stamps, index 1 and index
    // 5, give twice as much, 12.0.
    QCOMPARE(step.bendingAngleStamp(), 6.0);
    step.setStampIndex(1);
    QCOMPARE(step.bendingAngleStamp(), 12.0);
    step.setStampIndex(5);
    QCOMPARE(step.bendingAngleStamp(), 12.0);
    QVERIFY(step.isFirstStepOfStepNr());

    // Clearing the repetitions restores the kept back gauge.
    step.setBackgaugeStamp(Backgauge(44, 45));
    // The gauge is moved, not copied: 44 and 45 become the end distance and the stamp gauge is
    // null afterwards. The stamp angle drops to 0 although the end angle of 6.0 was not touched.
    QVERIFY(step.setStampRepetitions(0, true));
    QCOMPARE(step.stampIndex(), 0);
    QCOMPARE(step.backgaugeDistanceEnd(), Backgauge(44, 45));
    QVERIFY(step.backgaugeStamp().isNull());
    QCOMPARE(step.bendingAngleStamp(), 0.0);
}

// Separates the value in effect from the value to store. With the argument true the getters return
// 0 unless the operator chose something of his own, so a default or calculated value is not frozen
// into the stored bend.
void tst_BendingStep::storedValuesOnlyWhenChosen()
{
    BendingStep step = sequenced(1, 1);
    step.setUpperBeamClearanceDefault(30.0, 12.0);
    step.setUpperBeamClearanceCalculated(40.0);
    // The calculated 40 exceeds the default of 30 and takes effect, but nobody chose it, so the
    // stored form is 0.
    QCOMPARE(step.upperBeamClearanceEnd(), 40.0);
    QCOMPARE(step.upperBeamClearanceEnd(true), 0.0);
    // Below the default the default holds, and is not stored.
    step.setUpperBeamClearanceUser(20.0);
    QCOMPARE(step.upperBeamClearanceEnd(), 30.0);
    QCOMPARE(step.upperBeamClearanceEnd(true), 0.0);
    // A user value displaces the calculated one: with 20 the result above was 30, the default, and
    // not the earlier 40. At 55 it exceeds the default and is stored.
    step.setUpperBeamClearanceUser(55.0);
    QCOMPARE(step.upperBeamClearanceEnd(true), 55.0);

    // The gap makes this a closing hem, which brings in 8.0 as default retreat. It takes effect
    // without being stored, until 9.0 is set by hand.
    step.setHemGap(0.5, 30.0, 12.0, 8.0, false);
    QCOMPARE(step.backgaugeRetreat(), 8.0);
    QCOMPARE(step.backgaugeRetreat(true), 0.0);
    step.setBackgaugeRetreat(9.0);
    QCOMPARE(step.toBendPoint().getRetreatBackgauge(), 9.0);
}

// The direction flips when the rotating part of the instruction changes, not at every call. ROTATE
// brings rotation in and gives BACKWARD, FLIP keeps it, TURN drops it and goes back to FORWARD.
void tst_BendingStep::instructionTogglesDirection()
{
    BendingStep step = sequenced(1, 1);
    QVERIFY(step.setInstruction(Instruction::ROTATE));
    QCOMPARE(step.pointIndexDirection(), PointIndexDirection::BACKWARD);
    QVERIFY(step.setInstruction(Instruction::FLIP));
    QCOMPARE(step.pointIndexDirection(), PointIndexDirection::BACKWARD);
    QVERIFY(step.setInstruction(Instruction::TURN));
    QCOMPARE(step.pointIndexDirection(), PointIndexDirection::FORWARD);
    QCOMPARE(step.instruction(), Instruction::TURN);
    // Adds rotation to the TURN already set, which together make FLIP, and leaves the hem opening
    // outside the machine.
    step.changeDirection();
    QVERIFY(step.isHemOpeningOutsideMachine());
    QCOMPARE(step.instruction(), Instruction::FLIP);
    QCOMPARE(step.pointIndexDirection(), PointIndexDirection::BACKWARD);
}

void tst_BendingStep::order()
{
    BendingStep unsequencedHigh = sequenced(0, 9);
    BendingStep storedUnsequenced(storedBend(-1, "RIGHT", Instruction::NO_ACTION, 1));
    // The points run against the step numbers, 1 for step 2 and 7 for step 1, so sorting by point
    // first would show.
    BendingStep second = sequenced(2, 1);
    BendingStep first = sequenced(1, 7);
    BendingStep arcLow = sequenced(3, 4);
    arcLow.setStampRepetitions(3, false);
    arcLow.setStampIndex(1);
    BendingStep arcHigh = sequenced(3, 2);
    arcHigh.setStampRepetitions(3, false);
    arcHigh.setStampIndex(3);
    BendingStep closing = sequenced(0, 5);
    closing.setHem(Hem::CLOSING);
    BendingStep opening = sequenced(0, 5);
    opening.setHem(Hem::OPENING);

    QVector<BendingStep> steps{unsequencedHigh, closing, arcLow, storedUnsequenced, second, opening, arcHigh, first};
    // std::sort has undefined behaviour unless operator< is a strict weak ordering, so a change to
    // that operator can do worse than give a wrong order. The loops at the end test part of this
    // directly.
    std::sort(steps.begin(), steps.end());
    QVector<int> points;
    for (const BendingStep &s : qAsConst(steps))
        points.append(s.pointIndex());
    // 1: point 7, 2: point 1, 3: stamps 3 then 1, then unsequenced by point
    // (the stored -1 counts as unsequenced), opening hem before closing.
    QCOMPARE(points, (QVector<int>{7, 1, 2, 4, 1, 5, 5, 9}));
    // Both hem steps lie at point 5, so the list of points cannot tell them apart and the hems are
    // compared separately.
    QCOMPARE(steps.at(5).hem(), Hem::OPENING);
    QCOMPARE(steps.at(6).hem(), Hem::CLOSING);
    // Strict: never both ways, never a step before itself.
    for (const BendingStep &a : qAsConst(steps)) {
        QVERIFY(!(a < a));
        for (const BendingStep &b : qAsConst(steps))
            QVERIFY(!(a < b && b < a));
    }
}

// Setting a gap switches hem, clearance and retreat together, and a gap of 0 switches them back,
// unless the last argument is true.
void tst_BendingStep::hemGap()
{
    BendingStep step = sequenced(2, 3);
    step.setUpperBeamClearanceDefault(30.0, 12.0);
    // A user value equal to the default does not hold as a choice of its own. Otherwise 30 would
    // win over the hem clearance of 12 expected below.
    step.setUpperBeamClearanceUser(30.0);
    step.setHemGap(0.5, 30.0, 12.0, 8.0, false);
    QCOMPARE(step.hem(), Hem::CLOSING);
    QCOMPARE(step.upperBeamClearanceEnd(), 12.0);
    QCOMPARE(step.backgaugeRetreat(), 8.0);
    QCOMPARE(step.hemGap(), 0.5);
    step.setHemGap(0.0, 30.0, 12.0, 8.0, false);
    QCOMPARE(step.hem(), Hem::NONE);
    QCOMPARE(step.upperBeamClearanceEnd(), 30.0);
    QCOMPARE(step.backgaugeRetreat(), 0.0);
    // With the flag a zero gap still makes a closing hem.
    step.setHemGap(0.0, 30.0, 12.0, 8.0, true);
    QCOMPARE(step.hem(), Hem::CLOSING);
}

// The default retreat applies to a closing hem; a plain step refuses it and stays at 0. The return
// value tells whether the default was taken, so it is false as well once the operator has set 9.0.
void tst_BendingStep::retreatDefault()
{
    BendingStep plain = sequenced(1, 1);
    QVERIFY(!plain.setBackgaugeRetreatDefault(5.0));
    QCOMPARE(plain.backgaugeRetreat(), 0.0);

    BendingStep closing = sequenced(2, 2);
    closing.setHemGap(0.5, 30.0, 12.0, 8.0, false);
    QVERIFY(closing.setBackgaugeRetreatDefault(6.0));
    QCOMPARE(closing.backgaugeRetreat(), 6.0);
    // An operator's retreat is not overridden.
    closing.setBackgaugeRetreat(9.0);
    QVERIFY(!closing.setBackgaugeRetreatDefault(7.0));
    QCOMPARE(closing.backgaugeRetreat(), 9.0);
}

void tst_BendingStep::clearanceDefaultFollowsUser()
{
    BendingStep step = sequenced(1, 1);
    QVERIFY(step.setUpperBeamClearanceDefault(30.0, 12.0));
    step.setUpperBeamClearanceUser(30.0);
    QVERIFY(step.setUpperBeamClearanceDefault(35.0, 12.0));
    QCOMPARE(step.upperBeamClearanceEnd(), 35.0);
    // Repeating the same values changes nothing, so the setter returns false and a caller can skip
    // its update.
    QVERIFY(!step.setUpperBeamClearanceDefault(35.0, 12.0));
}

// Taking a step out of the sequence clears its number, the turn and the back gauge correction and
// sets the direction forward, but keeps the hem. The point index is adjusted by kind of step: the
// opening hem moves from 4 to 5, the closing hem exchanges its point with its hem point.
void tst_BendingStep::unsequence()
{
    BendingStep opening = sequenced(2, 4);
    opening.setHem(Hem::OPENING);
    opening.setPointIndexDirection(PointIndexDirection::BACKWARD);
    opening.setMustTurn(true);
    opening.setBackgaugeCorrection(2.0);
    opening.unsequence(true);
    QCOMPARE(opening.stepNr(), 0);
    QCOMPARE(opening.pointIndex(), 5);
    QCOMPARE(opening.pointIndexDirection(), PointIndexDirection::FORWARD);
    QVERIFY(!opening.mustTurn());
    QCOMPARE(opening.backgaugeCorrection(), 0.0);
    QCOMPARE(opening.hem(), Hem::OPENING);

    BendingStep closing = sequenced(3, 4);
    closing.setHem(Hem::CLOSING);
    // Must follow setHem(), because a step without a hem ignores the hem point and the exchange of
    // 4 and 6 would have nothing to work with.
    closing.setHemPointIndex(6);
    closing.unsequence(true);
    QCOMPARE(closing.pointIndex(), 6);
    QCOMPARE(closing.hemPointIndex(), 4);

    BendingStep arc = sequenced(4, 8);
    arc.setStampRepetitions(5, false);
    arc.setStampIndex(2);
    arc.setPointIndexDirection(PointIndexDirection::BACKWARD);
    arc.unsequence(false);
    // Stamp 2 of 5 becomes 4, the same stamp counted from the other end: 5 + 1 - 2 = 4.
    QCOMPARE(arc.stampIndex(), 4);
    QCOMPARE(arc.stamping(), Stamping::AUTOMATIC);
}

// Copying a step copies pointers, so both steps use the same align operation and a change made
// through one shows in the other. resetBendOperations() ends the sharing by giving the step new
// operations, leaving the old ones with the copy.
void tst_BendingStep::operationsShared()
{
    BendingStep step = sequenced(1, 1);
    step.setBendingAngleEnd(90.0);
    step.resetBendOperations();
    const BendingStep copy = step;
    QCOMPARE(copy.alignOperation(TaperedPointSet::MAIN), step.alignOperation(TaperedPointSet::MAIN));
    QVERIFY(step.alignOperation(TaperedPointSet::TAPERED) != step.alignOperation(TaperedPointSet::MAIN));
    // BOTH has no operation of its own and returns that of MAIN; TAPERED has a separate one.
    QCOMPARE(step.bendOperation(TaperedPointSet::BOTH), step.bendOperation(TaperedPointSet::MAIN));
    QVERIFY(!step.bendOperation(TaperedPointSet::MAIN)->isClosingHemBend());
    QCOMPARE(step.bendOperation(TaperedPointSet::MAIN)->bendingAngle(), 90.0);

    step.setHemGap(0.5, 30.0, 12.0, 8.0, false);
    step.setBendingAngleMax(135.0);
    // Hem gap and maximum angle have to be set before this call, so that the new operations are
    // built for a closing hem.
    step.resetBendOperations();
    QVERIFY(step.alignOperation(TaperedPointSet::MAIN)->isClosingHemBend());
    QVERIFY(step.bendOperation(TaperedPointSet::TAPERED)->isClosingHemBend());
    // The copy still holds the operations of the earlier run.
    QVERIFY(!copy.alignOperation(TaperedPointSet::MAIN)->isClosingHemBend());
}

namespace {

// The L (0, 0) - (100, 0) - (100, 50); point 2 carries a hem mark so that
// the swap of the hem roles shows.
profile::ProfilePolygon lPolygon()
{
    // The second argument is the index a record keeps. The tests use it to see which corner a list
    // entry came from after the outline was reversed.
    QVector<profile::PointInfo> infos{profile::PointInfo(QPointF(0, 0), 0), profile::PointInfo(QPointF(100, 0), 1),
                                      profile::PointInfo(QPointF(100, 50), 2)};
    infos[2].openingHem = true;
    infos[2].hemDirection = 1;
    return profile::ProfilePolygon(infos);
}

// Has the same three corners in the same order as lPolygon(). The counts must agree, since lists
// are made by pairing records with outline points.
QPolygonF lOutline()
{
    return QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(100, 0), QPointF(100, 50)});
}

} // namespace

void tst_BendingStep::pointLists()
{
    BendingStep step = sequenced(1, 1);
    step.setSignum(-1);
    step.setBendingAngleEnd(90.0);
    step.resetBendOperations();
    QCOMPARE(step.profiles().originIndex, 1);

    const profile::ProfilePolygon polygon = lPolygon();
    // The operation exists from resetBendOperations() on, so the transform comes after it. It puts
    // the bend point (100, 0) at the origin and lays the 50 long leg along the x axis, which is
    // why point 2 is expected at (50, 0).
    const QPolygonF aligned = step.alignOperation(TaperedPointSet::MAIN)->transform(lOutline());
    step.updateAlignedProfile(polygon, aligned, aligned, profile::ProfilePolygon(), QPolygonF(), QPolygonF());
    const BendingStep::Profiles lists = step.profiles();
    QCOMPARE(lists.alignedFirst.size(), 3);
    QCOMPARE(lists.alignedFirst.at(2).position, QPointF(50, 0));
    // Head and tail share the bend point: the head holds points 0 and 1, the tail points 1 and 2,
    // so two lists of two come from three points.
    QCOMPARE(lists.alignedFirstHead.size(), 2);
    QCOMPARE(lists.alignedFirstTail.size(), 2);
    QCOMPARE(lists.alignedFirstTail.first().index, 1);
    // Direction +1, sign -1, forward order: the hem direction stays.
    QCOMPARE(lists.alignedFirst.at(2).hemDirection, 1);
    QVERIFY(lists.alignedFirst.at(2).openingHem);
    // Without a second point set the second lists repeat the first.
    QCOMPARE(lists.alignedSecond.size(), 3);
    QCOMPARE(lists.alignedSecondTail.size(), lists.alignedFirstTail.size());
    QCOMPARE(lists.alignedSecondPrecut.at(2).position, lists.alignedFirstPrecut.at(2).position);
    // The tail's length, read where the outline lies, has the sums of the
    // listed tail's polygon to the last bit, also once the lists are given.
    const double tailLength = profile::polygonLength(profile::asPolygon(lists.alignedSecondTail));
    // Keeps the exact comparison below from passing with 0 on both sides, as it would with an
    // empty tail.
    QVERIFY(tailLength > 0.0);
    // Uses == because QCOMPARE allows a small tolerance for doubles and would hide a difference in
    // the last bits.
    QVERIFY(step.alignedSecondTailLength() == tailLength);
    BendingStep given = step;
    given.setProfiles(lists);
    QVERIFY(given.alignedSecondTailLength() == tailLength);

    // Acts on the step's own operation through the pointer, so the transform in the next line
    // already uses the changed one.
    step.bendOperation(TaperedPointSet::MAIN)->setAccumulatedPointOrder(1);
    const QPolygonF bent = step.bendOperation(TaperedPointSet::MAIN)->transform(aligned);
    step.updateBentProfile(polygon, bent, bent, profile::ProfilePolygon(), QPolygonF(), QPolygonF());
    QCOMPARE(step.profiles().bentSecond.size(), 3);
    QCOMPARE(step.profiles().bentFirst.at(0).position, bent.at(0));

    // An outline that does not match the polygon gives no lists.
    QVERIFY(BendingStep::pointInfosFromProfile(polygon, QPolygonF(2), 1, 1, step.alignOperation(TaperedPointSet::MAIN))
                .isEmpty());
    // This outline fits with three points for three records, so it is the null operation alone
    // that leaves the list empty.
    QVERIFY(BendingStep::pointInfosFromProfile(polygon, lOutline(), 1, 1, BendingOperationPtr()).isEmpty());

    // A fresh run clears the plain lists and keeps the precut ones.
    step.resetBendOperations();
    QVERIFY(step.profiles().alignedFirst.isEmpty());
    QVERIFY(step.profiles().bentSecond.isEmpty());
    QCOMPARE(step.profiles().alignedFirstPrecut.size(), 3);
}

void tst_BendingStep::pointListsRunningBackwards()
{
    // Rotated end for end: the outline runs backwards, the records follow it
    // and the hem roles swap.
    BendingStep step = sequenced(1, 1);
    step.setSignum(1);
    // Has to precede resetBendOperations(), so that the operations are built for the reversed
    // direction.
    step.setInstruction(Instruction::ROTATE);
    step.resetBendOperations();
    const QPolygonF aligned = step.alignOperation(TaperedPointSet::MAIN)->transform(lOutline());
    step.updateAlignedProfile(lPolygon(), aligned, aligned, profile::ProfilePolygon(), QPolygonF(), QPolygonF());
    const BendingStep::Profiles lists = step.profiles();
    // With three points the middle one has index 1 from either end, so the reversal shows in the
    // record indices and not here.
    QCOMPARE(lists.originIndex, 1);
    QCOMPARE(lists.alignedFirst.first().index, 2);
    QVERIFY(lists.alignedFirst.first().closingHem);
    QVERIFY(!lists.alignedFirst.first().openingHem);
    // 1 x order -1 x -sign -1 x direction -1.
    QCOMPARE(lists.alignedFirst.first().hemDirection, -1);
    // The last entry is now corner (0, 0) of the L. It lies 100 from the bend point, so the long
    // leg has become the tail.
    QCOMPARE(lists.alignedFirst.last().position, QPointF(100, 0));
    QVERIFY(step.alignedSecondTailLength()
            == profile::polygonLength(profile::asPolygon(lists.alignedSecondTail)));
}

// Compares operator< with a plain tuple for every pair of 4 x 3 x 2 x 3 = 72 steps, 5184
// comparisons. Since tuples order strictly, agreement on all pairs also shows that the operator
// does for these values.
void tst_BendingStep::orderComparesTheKeyOfItsRule()
{
    // Every pair of steps over small ranges of the values the order reads
    // compares as the rule's key does: sequenced first by step number and
    // falling stamp index, then by point, opening hem first, falling stamp
    // index and hem kind.
    const auto key = [](const BendingStep &s) {
        const bool sequenced = s.stepNr() > 0;
        // Negated stamp indices make higher ones sort first. For unsequenced steps the second and
        // third places are 0, so the point decides next. The hem rank stands before the later
        // stamp index: at the same point an opening hem with stamp 0 precedes a closing hem with
        // stamp 2, as (0, 0) is less than (1, -2).
        return std::make_tuple(sequenced ? 0 : 1, sequenced ? s.stepNr() : 0, sequenced ? -s.stampIndex() : 0,
                               s.pointIndex(), s.hem() == Hem::OPENING ? 0 : 1, -s.stampIndex(), int(s.hem()));
    };
    QVector<BendingStep> steps;
    // As -1 ends up as 0, the set contains pairs of equal steps, for which neither may come first.
    // A stored -1, which only the constructor keeps, is covered by order().
    for (int stepNr : {-1, 0, 1, 2}) {
        for (int stampIndex : {0, 1, 2}) {
            for (int pointIndex : {1, 2}) {
                for (Hem hem : {Hem::NONE, Hem::OPENING, Hem::CLOSING}) {
                    BendingStep step;
                    step.setPointIndex(pointIndex);
                    step.setHem(hem);
                    step.setStampIndex(stampIndex);
                    // Set last; a negative step number is stored as 0.
                    step.setStepNr(stepNr);
                    steps.append(step);
                }
            }
        }
    }
    for (const BendingStep &a : qAsConst(steps)) {
        for (const BendingStep &b : qAsConst(steps))
            QCOMPARE(a < b, key(a) < key(b));
    }
}

// Starts the tests with a QCoreApplication and without a window system, which is enough since
// points and polygons are plain values.
QTEST_GUILESS_MAIN(tst_BendingStep)
#include "tst_bendingstep.moc"
