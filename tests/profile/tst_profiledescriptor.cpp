/*
 * Tests the in-memory profile model without a database: the normalising done by the setters, the
 * storage of points and bends in slots per piece, the sorting of bends into a working sequence,
 * and the values derived from an outline. A ProfileDescriptor passes points and bends on to a
 * PointsAndBends object, which some tests also drive directly to see the bare slot behaviour.
 * Several results depend on the order of calls, since setting the type can reset the piece count,
 * the lengths or the tapered points.
 */
#include "profile/profile_polygon.h"
#include "profile/profiledescriptor.h"

#include "testsupport/testenvironment.h"

#include <QtTest>

using namespace profile;

namespace {

// A bend record that is only sequence numbers and point index.
BendPoint bend(int bend1, int bend2, int pointIndex)
{
    // Fields not set here keep the defaults of BendPoint, so a test that sorts bends can tell them
    // apart by these three values.
    BendPoint result;
    result.setBend1(bend1);
    result.setBend2(bend2);
    result.setPointIndex(pointIndex);
    return result;
}

// Passes the varied arguments through to setHeader and fixes the others, among them the precut
// width of 100 that continuousPrecutFollowsTheOutline reads back.
void setHeaderWith(ProfileDescriptor &profile, ProfileType type, double pieces, PrecutType precutType,
                   PartialPiecePosition partial, bool precutFixed, PrecutAlignment alignment)
{
    profile.setHeader(QStringLiteral("P"), 100.0, 2000.0, QUuid(), 1.0, 0.0, Coating::TOP,
                      ProfileDescriptor::GRAPHIC_MODE, QString(), QString(), QStringLiteral("4.3"),
                      QStringLiteral("2.2.0.0"), type, 10.0, pieces, 5000.0, 0.1, PlugSide::FIRST,
                      PlugFlow::SECOND, precutType, partial, precutFixed, alignment);
}

// Five points, one map per point; bend records in point order.
ProfileDescriptor fivePointProfile(const QVector<int> &sequence)
{
    ProfileDescriptor profile;
    const QVector<QPointF> points = {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 0}};
    for (int i = 0; i < points.size(); ++i) {
        // Point and bend are appended in pairs, so both get the same position. A sequence shorter
        // than five is filled up with -1, which means no step.
        profile.appendPoint(ProfilePoint(points.at(i).x(), points.at(i).y()), TaperedPointSet::MAIN, 0);
        profile.appendBend(bend(sequence.value(i, -1), -1, i), 0);
    }
    return profile;
}

} // namespace

class tst_ProfileDescriptor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }

    void newDescriptorDefaults();
    void setHeaderNormalises_data();
    void setHeaderNormalises();
    void piecesFollowTheType();
    void typeChangeResetsTaperedPoints();
    void resizeKeepsTheEndCrossSection();
    void negativeAndGrowingPieceIndexes();
    void bendSequenceOrder();
    void bendSequenceIsTotalForUnsequencedEntries();
    void sequencedState_data();
    void sequencedState();
    void bendPointEquality();
    void outlineCarriesArcsAndHems();
    void continuousPrecutFollowsTheOutline();
};

void tst_ProfileDescriptor::newDescriptorDefaults()
{
    const ProfileDescriptor profile;
    // Even an empty profile has one slot, so piece 0 can be addressed from the start.
    QCOMPARE(profile.pointsAndBends().slotCount(), 1);
    QCOMPARE(profile.getPointCount(TaperedPointSet::MAIN), 0);
    QCOMPARE(profile.getCoating(), Coating::BOTTOM);
    QCOMPARE(profile.getCreator(), ProfileDescriptor::GRAPHIC_MODE);
    QCOMPARE(profile.pieces(), 1.0);
    QCOMPARE(profile.precutAlignment(), PrecutAlignment::CENTER);
    QCOMPARE(profile.precutType(), PrecutType::RECTANGULAR);
    QCOMPARE(profile.getXmlVersion(), QStringLiteral("2.2.0.0"));
    QCOMPARE(profile.getAppVersion(), QStringLiteral("4.3"));
    QVERIFY(profile.isTemporary());
}

void tst_ProfileDescriptor::setHeaderNormalises_data()
{
    // The first six columns are what goes into setHeader and the last four what must come out.
    // Enum values are given as plain integers and converted in the test function.
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("pieces");
    QTest::addColumn<int>("precutType");
    QTest::addColumn<int>("partial");
    QTest::addColumn<bool>("precutFixed");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("storedPrecutType");
    QTest::addColumn<int>("storedPartial");
    QTest::addColumn<int>("storedAlignment");
    QTest::addColumn<int>("slots");

    // Precut type 1 is turned into 0 for this profile type, and alignment 2 becomes 1, the centre,
    // although the precut is fixed.
    QTest::addRow("type 1 forces a rectangular precut") << 1 << 1.0 << 1 << 0 << true << 2 << 0 << 0 << 1 << 1;
    // A requested alignment survives when the precut is both fixed and rectangular, so 2 stays 2.
    // The next two rows each drop one of these conditions and end up with 1.
    QTest::addRow("type 4 keeps a fixed rectangular alignment") << 4 << 1.0 << 0 << 1 << true << 2 << 0 << 1 << 2 << 1;
    QTest::addRow("not fixed centres") << 4 << 1.0 << 0 << 1 << false << 2 << 0 << 1 << 1 << 1;
    QTest::addRow("tapered precut centres") << 4 << 1.0 << 1 << 1 << true << 0 << 1 << 1 << 1 << 1;
    QTest::addRow("type 2 has no partial piece") << 2 << 1.0 << 1 << 2 << false << 1 << 1 << 0 << 1 << 1;
    // The slot count is the piece count rounded up, so the half piece gets a slot of its own.
    QTest::addRow("2.5 pieces give three slots") << 3 << 2.5 << 0 << 2 << false << 1 << 0 << 2 << 1 << 3;
}

void tst_ProfileDescriptor::setHeaderNormalises()
{
    QFETCH(int, type);
    QFETCH(double, pieces);
    QFETCH(int, precutType);
    QFETCH(int, partial);
    QFETCH(bool, precutFixed);
    QFETCH(int, alignment);

    ProfileDescriptor profile;
    setHeaderWith(profile, ProfileType(type), pieces, PrecutType(precutType), PartialPiecePosition(partial),
                  precutFixed, PrecutAlignment(alignment));
    // QTEST compares the value with the named column of the current data row, which is why the
    // expected columns are not fetched above.
    QTEST(asInt(profile.precutType()), "storedPrecutType");
    QTEST(asInt(profile.partialPiecePosition()), "storedPartial");
    QTEST(asInt(profile.precutAlignment()), "storedAlignment");
    QTEST(profile.pointsAndBends().slotCount(), "slots");
}

void tst_ProfileDescriptor::piecesFollowTheType()
{
    ProfileDescriptor profile;
    profile.setType(ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    // For a type that cannot be plugged together, the piece count stays at 1 whatever is passed.
    // Total length and plug spacing are likewise not taken over and read as 0.
    profile.setPieces(4);
    QCOMPARE(profile.pieces(), 1.0);
    QCOMPARE(profile.pointsAndBends().slotCount(), 1);
    profile.setTotalLength(2000);
    QCOMPARE(profile.totalLength(), 0.0);
    profile.setPlugSpacing(0.3);
    QCOMPARE(profile.plugSpacing(), 0.0);

    // The same setters take effect once the type allows several pieces, so the type has to be set
    // before the values that depend on it.
    profile.setType(ProfileType::NOT_TAPERED_PLUGGABLE);
    profile.setPieces(4);
    QCOMPARE(profile.pointsAndBends().slotCount(), 4);
    profile.setLength(1500);
    profile.setTotalLength(6000);
    QCOMPARE(profile.totalLength(), 6000.0);
    // Going back to a single piece makes the total length that of the one piece, 1500 instead of
    // 6000, and reduces the four slots to one.
    profile.setType(ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    QCOMPARE(profile.totalLength(), 1500.0);
    QCOMPARE(profile.pieces(), 1.0);
    QCOMPARE(profile.pointsAndBends().slotCount(), 1);

    // A corrupt pieces value does not allocate without bound.
    profile.setType(ProfileType::NOT_TAPERED_PLUGGABLE);
    // NaN fails every ordinary comparison and has no valid conversion to an integer, so it needs
    // handling before a slot count is derived from it. The result is a single slot.
    profile.setPieces(std::numeric_limits<double>::quiet_NaN());
    QCOMPARE(profile.pointsAndBends().slotCount(), 1);
}

void tst_ProfileDescriptor::typeChangeResetsTaperedPoints()
{
    ProfileDescriptor profile;
    profile.setType(ProfileType::TAPERED_NOT_PLUGGABLE);
    profile.appendPoint(ProfilePoint(1, 1), TaperedPointSet::MAIN, 0);
    profile.appendPoint(ProfilePoint(5, 5), TaperedPointSet::TAPERED, 0);
    // Setting the type it already has is not a change, so the separate tapered point (5, 5) is
    // kept.
    profile.setType(ProfileType::TAPERED_NOT_PLUGGABLE);
    QCOMPARE(profile.getPointCollection(TaperedPointSet::TAPERED, 0).value(0).toPointF(), QPointF(5, 5));
    // A real change of type refills the tapered set from the main one: (5, 5) gives way to (1, 1),
    // and the two sets together count two points.
    profile.setType(ProfileType::TAPERED_PLUGGABLE);
    QCOMPARE(profile.getPointCollection(TaperedPointSet::TAPERED, 0).value(0).toPointF(), QPointF(1, 1));
    QCOMPARE(profile.getPointCount(TaperedPointSet::BOTH), 2);

    // A tapered point of a plain profile lands in the main set.
    ProfileDescriptor plain;
    plain.setType(ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    plain.appendPoint(ProfilePoint(2, 3), TaperedPointSet::TAPERED, 0);
    QCOMPARE(plain.getPointCount(TaperedPointSet::MAIN), 1);
    // The descriptor answers for the tapered set of a plain profile with its main set and reports
    // 1, while the underlying list really holds none, as the next check shows.
    QCOMPARE(plain.getPointCount(TaperedPointSet::TAPERED), 1);
    QCOMPARE(plain.pointsAndBends().pointCount(TaperedPointSet::TAPERED), 0);
}

// Shrinking does not simply cut off the end. The tapered points and bends of the last slot
// describe the far end of the profile and move into the new last slot, whereas main points stay
// where they are.
void tst_ProfileDescriptor::resizeKeepsTheEndCrossSection()
{
    PointsAndBends lists;
    lists.resize(3);
    for (int piece = 0; piece < 3; ++piece) {
        // The piece number is written into x and into the bend's first number, which reveals the
        // slot an entry came from after resizing.
        lists.appendPoint(ProfilePoint(piece, 0), TaperedPointSet::MAIN, piece);
        lists.appendPoint(ProfilePoint(piece, 1), TaperedPointSet::TAPERED, piece);
        lists.appendBend(bend(piece, -1, 0), piece);
    }
    QCOMPARE(lists.slotCount(), 3);
    // Going from three slots to two, slot 1 keeps its own main point (1, 0) but receives the
    // tapered point (2, 1) and bend number 2 from the former slot 2.
    lists.resize(2);
    QCOMPARE(lists.slotCount(), 2);
    QCOMPARE(lists.mainPoints(1).value(0).toPointF(), QPointF(1, 0));
    QCOMPARE(lists.taperedPoints(1).value(0).toPointF(), QPointF(2, 1));
    QCOMPARE(lists.bends(1).value(0).getBend1(), 2);

    PointsAndBends single;
    single.appendPoint(ProfilePoint(7, 7), TaperedPointSet::MAIN, 0);
    // New slots are filled from what is already there, so the point (7, 7) can be read in slot 2
    // as well.
    single.resize(3);
    QCOMPARE(single.slotCount(), 3);
    QCOMPARE(single.mainPoints(2).value(0).toPointF(), QPointF(7, 7));
    // An append with index -1 also reaches slot 1, which is neither the first nor the last of the
    // three.
    single.appendPoint(ProfilePoint(8, 8), TaperedPointSet::MAIN, -1);
    QCOMPARE(single.mainPoints(1).size(), 2);
    // The slot count never falls below one, even when zero is requested.
    single.resize(0);
    QCOMPARE(single.slotCount(), 1);
}

void tst_ProfileDescriptor::negativeAndGrowingPieceIndexes()
{
    PointsAndBends lists;
    lists.resize(2);
    lists.appendPoint(ProfilePoint(1, 0), TaperedPointSet::TAPERED, 1);
    lists.appendPoint(ProfilePoint(0, 0), TaperedPointSet::MAIN, 0);
    QCOMPARE(lists.taperedPoints(-1).size(), 1); // the last slot
    QCOMPARE(lists.mainPoints(-1).size(), 1);    // the first slot
    // Asking for slot 5 creates the slots up to it, so the count becomes 6. A loop over the slots
    // must not probe beyond the end if the count is to stay the same.
    lists.bends(5);
    QCOMPARE(lists.slotCount(), 6);

    // Read-only queries grow the slots as well.
    ProfileDescriptor profile;
    QVERIFY(profile.getBendsInPointOrder(3).isEmpty());
    QCOMPARE(profile.pointsAndBends().slotCount(), 4);
}

void tst_ProfileDescriptor::bendSequenceOrder()
{
    ProfileDescriptor profile;
    // Keys 0 and 6 are the outline's end points.
    const QVector<BendPoint> bends = {bend(9, -1, 0),  bend(-1, -1, 4), bend(2, 5, 2), bend(-1, -1, 1),
                                      bend(2, 1, 3),   bend(1, -1, 5),  bend(8, -1, 6)};
    // The entries are neither in step order nor in point order, so a sequence that merely kept the
    // stored order would fail.
    for (const BendPoint &b : bends)
        profile.appendBend(b, 0);
    // The first and last entries are left out although they have step numbers 9 and 8, so five of
    // the seven remain. Order is by first number, then by second, and entries without a step
    // follow by point index.
    const QList<BendPoint> sequence = profile.getBendSequence(0);
    QCOMPARE(sequence.size(), 5);
    QCOMPARE(sequence.at(0).pointIndex(), 5); // bend1 1
    QCOMPARE(sequence.at(1).pointIndex(), 3); // bend1 2, bend2 1
    QCOMPARE(sequence.at(2).pointIndex(), 2); // bend1 2, bend2 5
    QCOMPARE(sequence.at(3).pointIndex(), 1); // unsequenced, point order
    QCOMPARE(sequence.at(4).pointIndex(), 4);

    ProfileDescriptor small;
    // With two entries both are end points, so nothing is left to bend.
    small.appendBend(bend(1, -1, 0), 0);
    small.appendBend(bend(2, -1, 1), 0);
    QVERIFY(small.getBendSequence(0).isEmpty());
}

void tst_ProfileDescriptor::bendSequenceIsTotalForUnsequencedEntries()
{
    // Entries with step number 0 or -1 and equal point indexes keep their
    // stored order, whatever the container holds.
    ProfileDescriptor profile;
    profile.appendBend(bend(-1, -1, 0), 0);
    // Of the forty entries, fourteen have step 0 and twenty-six have -1, all with the same point
    // index. The angle records the position at which an entry was stored and makes its order
    // visible after sorting.
    for (int i = 0; i < 40; ++i) {
        BendPoint b = bend(i % 3 == 0 ? 0 : -1, -1, 7);
        b.setBendingAngle(i);
        profile.appendBend(b, 0);
    }
    profile.appendBend(bend(-1, -1, 99), 0);
    const QList<BendPoint> sequence = profile.getBendSequence(0);
    QCOMPARE(sequence.size(), 40);
    // The angles begin at 0, so -1 lies below the first one. It also serves as a sign that no
    // entry of that kind has been seen yet.
    double previousZero = -1;
    double previousUnsequenced = -1;
    for (int i = 0; i < sequence.size(); ++i) {
        const BendPoint &b = sequence.at(i);
        if (b.getBend1() == 0) {
            QVERIFY(b.getBendingAngle() > previousZero);
            QCOMPARE(previousUnsequenced, -1.0); // step 0 counts as sequenced: first
            previousZero = b.getBendingAngle();
        } else {
            // Rising angles within this group mean that entries the comparison treats as equal
            // have kept their stored order.
            QVERIFY(b.getBendingAngle() > previousUnsequenced);
            previousUnsequenced = b.getBendingAngle();
        }
    }
}

void tst_ProfileDescriptor::sequencedState_data()
{
    QTest::addColumn<QVector<int>>("sequence");
    QTest::addColumn<int>("state");

    // The first and last values belong to the end points and do not matter. For the three inner
    // points, state 0 means that none has a step, 1 that some have, and 2 that all have.
    QTest::addRow("none") << QVector<int>{-1, -1, -1, -1, -1} << 0;
    QTest::addRow("step 0 does not count") << QVector<int>{-1, 0, 0, 0, -1} << 0;
    QTest::addRow("two of three") << QVector<int>{-1, 1, -1, 2, -1} << 1;
    QTest::addRow("all three") << QVector<int>{-1, 1, 3, 2, -1} << 2;
}

void tst_ProfileDescriptor::sequencedState()
{
    QFETCH(QVector<int>, sequence);
    QTEST(fivePointProfile(sequence).sequencedState(), "state");
}

void tst_ProfileDescriptor::bendPointEquality()
{
    BendPoint a(1, 2, QStringLiteral("LEFT"), Backgauge(10, 10), 0.0, 90.0, 5.0, 0.0, Instruction::TURN,
                PowerMode::OFF, Stamping::NO, 0, false, 3, QString(), 0, 0, 0.0, 0.0, 0.0,
                BackgaugeUnderTable::OFF, 0.0, SideStop::NONE);
    BendPoint b = a;
    // The three values changed here do not take part in the comparison, so the two bends still
    // count as equal.
    b.setCorrectionAngle(3.0);
    b.setStampState(Stamping::MANUAL);
    b.setSideStop(SideStop::LEFT);
    QVERIFY(a == b);
    // A difference of 0.0001 degrees is already enough to make two bends unequal.
    b.setBendingAngle(90.0001);
    QVERIFY(a != b);
    QCOMPARE(a.getBendPlane2(), QStringLiteral("NO"));
    QCOMPARE(a.hemPointIndex(), -1);
    QVERIFY(!a.isClosingHem());

    // Here the turn-over type RIGHT makes the bend a closing hem with direction -1, and LEFT gives
    // 1. The setter accepts lower case and stores capitals.
    BendPoint closing(1, 2, QStringLiteral("LEFT"), Backgauge(), 0.0, 90.0, 5.0, 0.0, Instruction::TURN,
                      PowerMode::OFF, Stamping::NO, 0, false, 3, QStringLiteral("RIGHT"), 0, 0, 0.0, 0.0, 0.0,
                      BackgaugeUnderTable::OFF, 0.0, SideStop::NONE);
    QVERIFY(closing.isClosingHem());
    QCOMPARE(closing.directionHemOpening(), -1);
    closing.setTurnOverType(QStringLiteral("left"));
    QCOMPARE(closing.getTurnOverType(), QStringLiteral("LEFT"));
    QCOMPARE(closing.directionHemOpening(), 1);
}

void tst_ProfileDescriptor::outlineCarriesArcsAndHems()
{
    ProfileDescriptor profile;
    // The outline runs 20 to the right, 2 up and 10 back, like a sheet edge folded over itself.
    // The short middle segment is the gap between the two layers.
    profile.appendPoint(ProfilePoint(0, 0), TaperedPointSet::MAIN, 0);
    profile.appendPoint(ProfilePoint(20, 0), TaperedPointSet::MAIN, 0);
    profile.appendPoint(ProfilePoint(20, 2), TaperedPointSet::MAIN, 0);
    profile.appendPoint(ProfilePoint(10, 2), TaperedPointSet::MAIN, 0);
    BendPoint opening;
    opening.setDirection(2);
    BendPoint closing(-1, -1, QStringLiteral("NO"), QStringLiteral("NO"), 0, 0, 0, Backgauge(), 0.0,
                      Instruction::NO_ACTION, 0, 0, 0, 0, 0, 0, 0, 0, Stamping::NO, PowerMode::OFF, false, 0,
                      false, 2, QStringLiteral("LEFT"), -1, 0, BackgaugeUnderTable::OFF, SideStop::NONE);
    // Default bends are added for the two end points as well, so that the opening and closing
    // bends fall on points 1 and 2.
    profile.appendBend(BendPoint(), 0);
    profile.appendBend(opening, 0);
    profile.appendBend(closing, 0);
    profile.appendBend(BendPoint(), 0);

    const ProfilePolygon polygon = profile.asProfilePolygon(TaperedPointSet::MAIN, 0);
    QCOMPARE(polygon.size(), 4);
    QVERIFY(polygon.at(1).openingHem);
    QVERIFY(polygon.at(2).closingHem);
    QCOMPARE(polygon.at(1).hemDirection, -1);
    QCOMPARE(polygon.at(2).hemDirection, -1);
    // The hem's spacing segment has no length label and no share of the cut.
    QCOMPARE(polygon.lineLabels().at(1).type(), Label::Undefined);
    // The cut is 20 plus 10; the gap of 2 is left out.
    QCOMPARE(polygon.cutLength(), 30.0);
}

void tst_ProfileDescriptor::continuousPrecutFollowsTheOutline()
{
    ProfileDescriptor profile;
    setHeaderWith(profile, ProfileType::CONTINUOUS, 1.0, PrecutType::RECTANGULAR, PartialPiecePosition::NONE,
                  false, PrecutAlignment::CENTER);
    profile.appendPoint(ProfilePoint(0, 0), TaperedPointSet::MAIN, 0);
    profile.appendPoint(ProfilePoint(30, 0), TaperedPointSet::MAIN, 0);
    profile.appendPoint(ProfilePoint(30, 40), TaperedPointSet::MAIN, 0);
    // By default the precut is the width given in the header, 100, whatever the outline looks
    // like.
    QCOMPARE(profile.getPrecut(), 100.0);
    profile.setPrecutFixedFromProfile(true);
    // Now the precut is the length of the outline: 30 along x plus 40 along y makes 70.
    QCOMPARE(profile.getPrecut(), 70.0);
    // The two ways of fixing the precut exclude each other. Setting this one clears the other, and
    // the width returns to the 100 of the header.
    profile.setPrecutFixed(true);
    QVERIFY(!profile.precutFixedFromProfile());
    QCOMPARE(profile.getPrecut(), 100.0);
}

QTEST_GUILESS_MAIN(tst_ProfileDescriptor)
#include "tst_profiledescriptor.moc"
