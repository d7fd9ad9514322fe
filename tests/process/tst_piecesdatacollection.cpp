/*
 * Exercises the container that holds one entry per piece plus a whole-profile entry at index -1,
 * the step lookups on it, and the reverse and isValid helpers of the process enumerations. Two
 * builders feed the tests: one makes a piece whose outline ends show where they were copied from,
 * the other a fixed list of five steps on which lookups and index arithmetic can be traced. The
 * lookup rows carry lambdas, so a single test body runs each search on freshly filled data. A miss
 * is recognised by list index -1 together with the address of the shared empty step.
 */
#include "process/piecesdatacollection.h"
#include "process/processenumhelpers.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <functional>

namespace {

// The last x of each outline is the caller's number, so a test can tell which piece an outline
// came from. The single default step lets clear() show an effect.
PiecesDataCollection::PieceData piece(double length, double taperedEnd)
{
    PiecesDataCollection::PieceData data;
    data.length = length;
    data.flatMainOutline = QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(length, 0)});
    data.flatTaperedOutline = QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(taperedEnd, 0)});
    data.steps.append(BendingStep());
    return data;
}

// Step 1 at point 3, step 2 an arc of two small bends (points 1 and 2,
// stamp indices 2 and 1), then two unsequenced entries.
QVector<BendingStep> numberedSteps()
{
    const auto entry = [](int stepNr, int pointIndex, int stampIndex, int repetitions) {
        BendingStep e;
        e.setStepNr(stepNr);
        e.setPointIndex(pointIndex);
        e.setStampRepetitions(repetitions, false);
        e.setStampIndex(stampIndex);
        return e;
    };
    // List indices 0 to 4 are what the expected values refer to: step 1 at 0, step 2 at 1 and 2,
    // unsequenced entries at 3 and 4.
    return {entry(1, 3, 0, 0), entry(2, 1, 2, 2), entry(2, 2, 1, 2), entry(0, 4, 0, 0), entry(0, 5, 0, 0)};
}

using Lookup = std::function<PiecesDataCollection::StepReference(const PiecesDataCollection &)>;

} // namespace

// Test data columns need a type known to Qt's meta-type system, and the macro has to stand at
// global scope.
Q_DECLARE_METATYPE(Lookup)

class tst_PiecesDataCollection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void neverEmpty();
    void resize();
    void clear();
    void indexOutsideTheList();
    void lookups_data();
    void lookups();
    void stepIndexOfAStepNumber();
    void enumerationHelpers();
};

void tst_PiecesDataCollection::neverEmpty()
{
    PiecesDataCollection pieces;
    QCOMPARE(pieces.size(), 1);
    QVERIFY(pieces.validPieceIndex(0));
    QVERIFY(!pieces.validPieceIndex(1));
    // Index -1 reaches the whole-profile entry through operator[], yet it does not count as a
    // piece index.
    QVERIFY(!pieces.validPieceIndex(-1));
    pieces.resize(0);
    QCOMPARE(pieces.size(), 1);
    pieces.resize(-3);
    QCOMPARE(pieces.size(), 1);
}

void tst_PiecesDataCollection::resize()
{
    PiecesDataCollection pieces;
    pieces[0] = piece(100, 90);
    pieces.resize(3);
    QCOMPARE(pieces.size(), 3);
    QCOMPARE(pieces[2].length, 100.0);
    pieces[2] = piece(300, 270);
    // The new last piece takes the tapered side of the old last piece.
    pieces.resize(2);
    QCOMPARE(pieces.size(), 2);
    // Piece 1 keeps its own length and main outline, 100; only the tapered end, 270, comes from
    // the removed piece 2.
    QCOMPARE(pieces[1].length, 100.0);
    QCOMPARE(pieces[1].flatTaperedOutline.last(), QPointF(270, 0));
    QCOMPARE(pieces[1].flatMainOutline.last(), QPointF(100, 0));
    // Down to one piece nothing is carried over.
    pieces.resize(1);
    QCOMPARE(pieces[0].flatTaperedOutline.last(), QPointF(90, 0));
}

void tst_PiecesDataCollection::clear()
{
    PiecesDataCollection pieces;
    pieces[0] = piece(100, 90);
    pieces.resize(2);
    pieces[-1] = piece(200, 180);
    pieces.clear(1);
    QVERIFY(pieces[1].steps.isEmpty());
    QVERIFY(pieces[1].flatMainOutline.isEmpty());
    QCOMPARE(pieces[1].length, 100.0);
    QCOMPARE(pieces[0].steps.size(), 1);
    // Clearing -1 reaches piece 0 as well as the whole-profile entry, and again the length
    // survives.
    pieces.clear(-1);
    QVERIFY(pieces[0].steps.isEmpty());
    QVERIFY(pieces[-1].flatTaperedOutline.isEmpty());
    QCOMPARE(pieces[-1].length, 200.0);
}

void tst_PiecesDataCollection::indexOutsideTheList()
{
    PiecesDataCollection pieces;
    pieces[0] = piece(100, 90);
    // The expected warning has to be registered before the access that prints it.
    QTest::ignoreMessage(QtWarningMsg, "Piece index 5 outside the 1 pieces");
    pieces[5].length = 42.0;
    QTest::ignoreMessage(QtWarningMsg, "Piece index -2 outside the 1 pieces");
    // The 42 written through index 5 does not show up here: a write outside the list reaches
    // neither a piece nor a later read outside it.
    QCOMPARE(pieces[-2].length, 0.0);
    QCOMPARE(pieces.size(), 1);
    QCOMPARE(pieces[0].length, 100.0);
    const PiecesDataCollection &constant = pieces;
    QTest::ignoreMessage(QtWarningMsg, "Piece index 7 outside the 1 pieces");
    QVERIFY(constant[7].steps.isEmpty());
}

void tst_PiecesDataCollection::lookups_data()
{
    QTest::addColumn<Lookup>("lookup");
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("index");

    using D = const PiecesDataCollection &;
    QTest::addRow("first entry of a step") << Lookup([](D d) { return d.step(0, 2, 0); }) << 0 << 1;
    QTest::addRow("entry with a stamp index") << Lookup([](D d) { return d.step(0, 2, 1); }) << 0 << 2;
    // Number 0 finds nothing, although two unsequenced entries carry it.
    QTest::addRow("step number 0") << Lookup([](D d) { return d.step(0, 0, 0); }) << -1 << -1;
    QTest::addRow("step of a piece outside") << Lookup([](D d) { return d.step(3, 1, 0); }) << -1 << -1;
    // A successful whole-profile lookup also returns piece -1, so only the index tells it from a
    // miss.
    QTest::addRow("whole profile") << Lookup([](D d) { return d.step(-1, 1, 0); }) << -1 << 0;
    QTest::addRow("last entry of a step") << Lookup([](D d) { return d.lastStep(0, 2); }) << 0 << 2;
    // The piece is clamped for the search, the reference keeps it as given.
    QTest::addRow("last entry, piece clamped") << Lookup([](D d) { return d.lastStep(7, 2); }) << 7 << 2;
    QTest::addRow("index clamped") << Lookup([](D d) { return d.stepAtIndex(0, 99, true); }) << 0 << 4;
    QTest::addRow("index outside") << Lookup([](D d) { return d.stepAtIndex(0, 99, false); }) << -1 << -1;
    // Clamping applies to the index in the list, not to the piece.
    QTest::addRow("index of a piece outside") << Lookup([](D d) { return d.stepAtIndex(-2, 0, true); }) << -1 << -1;
    QTest::addRow("before step 3") << Lookup([](D d) { return d.maxPreviousStep(0, 3); }) << 0 << 2;
    QTest::addRow("before step 1") << Lookup([](D d) { return d.maxPreviousStep(0, 1); }) << -1 << -1;
    QTest::addRow("last sequenced") << Lookup([](D d) { return d.lastSequencedStep(0); }) << 0 << 2;
}

void tst_PiecesDataCollection::lookups()
{
    QFETCH(Lookup, lookup);
    QFETCH(int, piece);
    QFETCH(int, index);

    PiecesDataCollection pieces;
    pieces[0].steps = numberedSteps();
    pieces[-1].steps = numberedSteps();
    const PiecesDataCollection::StepReference found = lookup(pieces);
    QCOMPARE(found.piece, piece);
    QCOMPARE(found.index, index);
    QVERIFY(found.step);
    // A hit must point into the collection's own list, not at a copy. Piece 7 was clamped to 0 for
    // the search, so its step is looked up there.
    if (index < 0)
        QCOMPARE(found.step, &PiecesDataCollection::emptyStep());
    else
        QCOMPARE(found.step, &qAsConst(pieces)[piece == 7 ? 0 : piece].steps.at(index));
}

void tst_PiecesDataCollection::stepIndexOfAStepNumber()
{
    PiecesDataCollection pieces;
    pieces[0].steps = numberedSteps();
    // After the last entry of step 2 (list index 2), one entry per number.
    QCOMPARE(pieces.proposedStepIndex(0, 3), 3);
    // Step 3 would go to index 3, so step 5 goes to 3 + (5 - 3) = 5, past the current end.
    QCOMPARE(pieces.proposedStepIndex(0, 5), 5);
    QCOMPARE(pieces.proposedStepIndex(0, 1), 0);
    // Index 3 exists, though its entry is still unsequenced; index 5 lies beyond the last entry,
    // 4, and gives -1.
    QCOMPARE(pieces.existingStepIndex(0, 3), 3);
    QCOMPARE(pieces.existingStepIndex(0, 5), -1);
    QCOMPARE(pieces.existingStepIndex(1, 1), -1);
    QCOMPARE(pieces.maxStepNr(0), 2);
    QCOMPARE(pieces.maxStepNr(-1), 2);
    // The two small bends of step 2 count as one, which makes four of the five entries; true also
    // drops the two unsequenced ones.
    QCOMPARE(pieces.stepsCompressed(0, false).size(), 4);
    QCOMPARE(pieces.stepsCompressed(0, true).size(), 2);
}

void tst_PiecesDataCollection::enumerationHelpers()
{
    QCOMPARE(reverse(Coating::TOP), Coating::BOTTOM);
    QCOMPARE(reverse(Coating::BOTTOM), Coating::TOP);
    QCOMPARE(reverse(Coating::NO_COATING), Coating::NO_COATING);
    QCOMPARE(reverse(PlugSide::NONE), PlugSide::NONE);
    QCOMPARE(reverse(PlugSide::FIRST), PlugSide::SECOND);
    QCOMPARE(reverse(PlugSide::SECOND), PlugSide::FIRST);
    QCOMPARE(reverse(PointIndexDirection::FORWARD), PointIndexDirection::BACKWARD);
    QCOMPARE(reverse(PointIndexDirection::UNDEFINED), PointIndexDirection::UNDEFINED);
    QCOMPARE(reverse(TaperedPointSet::MAIN), TaperedPointSet::TAPERED);
    QCOMPARE(reverse(TaperedPointSet::TAPERED), TaperedPointSet::MAIN);
    QCOMPARE(reverse(TaperedPointSet::BOTH), TaperedPointSet::BOTH);
    // The flag decides about NONE; the two exceeded values stay invalid even when it is true.
    QVERIFY(isValid(SideStop::NONE, true));
    QVERIFY(!isValid(SideStop::NONE, false));
    QVERIFY(isValid(SideStop::RIGHT, false));
    QVERIFY(!isValid(SideStop::ANGLE_EXCEEDED, true));
    QVERIFY(!isValid(SideStop::TRAVEL_EXCEEDED, true));
}

QTEST_GUILESS_MAIN(tst_PiecesDataCollection)
#include "tst_piecesdatacollection.moc"
