#include "process/piecesdatacollection.h"
#include "process/sequencer.h"
#include "profile/profile_polygon.h"
#include "testsupport/pipelineoutline.h"
#include "testsupport/testenvironment.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <functional>

// The Sequencer on the pieces' data alone, without a Pipeline and without a
// calculation: the edits of the bend order and their all-or-nothing rule on
// pieces that disagree, which a stored profile rarely shows.

namespace {

using testsupport::Outline;

PiecesDataCollection piecesOf(const Outline &outline, int count)
{
    PiecesDataCollection data;
    data.resize(count);
    for (int i = 0; i < count; ++i)
        data[i] = testsupport::pieceOf(outline);
    data[-1] = testsupport::pieceOf(outline);
    return data;
}

// Step number, point, hem kind and hem point, stamp index, direction and
// the turn and rotate flags of every entry, in list order.
QStringList layout(const QVector<BendingStep> &steps)
{
    QStringList rows;
    for (const BendingStep &step : steps) {
        rows << QStringLiteral("%1 p%2 h%3/%4 s%5 d%6%7%8")
                    .arg(step.stepNr())
                    .arg(step.pointIndex())
                    .arg(int(step.hem()))
                    .arg(step.hemPointIndex())
                    .arg(step.stampIndex())
                    .arg(int(step.pointIndexDirection()))
                    .arg(step.mustTurn() ? QStringLiteral(" T") : QString())
                    .arg(step.mustRotate() ? QStringLiteral(" R") : QString());
    }
    return rows;
}

QVector<QStringList> layouts(const PiecesDataCollection &data)
{
    QVector<QStringList> all;
    for (int i = 0; i < data.size(); ++i)
        all.append(layout(data[i].steps));
    return all;
}

using Edit = std::function<bool(process::Sequencer &)>;
using Spoil = std::function<void(PiecesDataCollection &)>;

// The direction as its rule has it: towards the longer free flange, each
// summed segment by segment up to the nearest sequenced bend or the end;
// undefined for flanges qFuzzyCompare finds equal. The data has no arc.
PointIndexDirection flangeDirection(const PiecesDataCollection::PieceData &piece, int pointIndex)
{
    const profile::ProfilePolygon &polygon = piece.mainPointSet;
    int lower = 0;
    int upper = polygon.size() - 1;
    for (const BendingStep &step : piece.steps) {
        if (step.stepNr() > 0 && step.pointIndex() < pointIndex)
            lower = std::max(lower, step.pointIndex());
        if (step.stepNr() > 0 && step.pointIndex() > pointIndex)
            upper = std::min(upper, step.pointIndex());
    }
    double before = 0.0;
    double after = 0.0;
    for (int k = lower; k < pointIndex; ++k)
        before += polygon.lineLength(k);
    for (int k = pointIndex; k < upper; ++k)
        after += polygon.lineLength(k);
    if (qFuzzyCompare(before, after))
        return PointIndexDirection::UNDEFINED;
    return before > after ? PointIndexDirection::BACKWARD : PointIndexDirection::FORWARD;
}

} // namespace

Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Spoil)

class tst_Sequencer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void tapsOrderTheEntries();
    void arcWorkedBackwardsIsOneRunFromItsEnd();
    void hemOpeningStepComesFirst();
    void editRefusedByALaterPieceChangesNoPiece_data();
    void editRefusedByALaterPieceChangesNoPiece();
    void directionFollowsTheLongerFlange();
    void directionFollowsAMirroredPointSet();
};

void tst_Sequencer::tapsOrderTheEntries()
{
    PiecesDataCollection data = piecesOf(testsupport::zigzag({10, 20, 30, 40}), 1);
    process::Sequencer sequencer(data, 1);
    QVERIFY(!sequencer.isSequenced());

    // Point 2 has 30 mm before it and 70 after it: worked forwards.
    QVERIFY(sequencer.sequencePoint(2));
    // Point 1 is bounded by the bend at point 2 (10 before, 20 after).
    QVERIFY(sequencer.sequencePoint(1));
    QVERIFY(!sequencer.sequencePoint(1));
    QCOMPARE(layout(data[0].steps), QStringList({"1 p2 h0/-1 s0 d1", "2 p1 h0/-1 s0 d1", "0 p3 h0/-1 s0 d1"}));
    QVERIFY(sequencer.isSequenced());
    QVERIFY(sequencer.isSequenced(1, false));
    QVERIFY(!sequencer.isSequenced(3, true));
    // Nothing was calculated: the entries have no operations yet.
    QVERIFY(data[0].steps.at(0).alignOperation(TaperedPointSet::MAIN).isNull());

    QVERIFY(sequencer.unsequenceLastStep());
    QCOMPARE(layout(data[0].steps).at(1), QStringLiteral("0 p1 h0/-1 s0 d1"));
    QVERIFY(sequencer.unsequenceAll());
    QVERIFY(!sequencer.unsequenceAll());
    QVERIFY(!sequencer.isSequenced());
}

void tst_Sequencer::arcWorkedBackwardsIsOneRunFromItsEnd()
{
    PiecesDataCollection data = piecesOf(testsupport::arcAfterLongFlange(), 2);
    process::Sequencer sequencer(data, 2);

    // Tapping the arc's middle point sequences the arc from its first point;
    // 190 mm before it and 20 after it: worked backwards, a rotate first.
    QVERIFY(sequencer.sequencePoint(3));
    const QStringList arc = {"1 p4 h0/-1 s3 d-1 R", "1 p3 h0/-1 s2 d-1", "1 p2 h0/-1 s1 d-1", "0 p1 h0/-1 s0 d1",
                             "0 p5 h0/-1 s0 d1"};
    QCOMPARE(layout(data[0].steps), arc);
    QCOMPARE(layout(data[1].steps), arc);

    // Turned over, the arc is listed from its first point again; the step
    // after it (none sequenced) is the unsequenced entry, which rotates back.
    QVERIFY(sequencer.changePlane(1, -1));
    QCOMPARE(layout(data[0].steps).mid(0, 4), QStringList({"1 p2 h0/-1 s3 d1", "1 p3 h0/-1 s2 d1",
                                                           "1 p4 h0/-1 s1 d1", "0 p1 h0/-1 s0 d1 R"}));
    QCOMPARE(layouts(data).at(1), layouts(data).at(0));

    QVERIFY(sequencer.unsequenceLastStep());
    QVERIFY(!sequencer.isSequenced());
}

void tst_Sequencer::hemOpeningStepComesFirst()
{
    PiecesDataCollection data = piecesOf(testsupport::hemAfterLongFlange(), 1);
    process::Sequencer sequencer(data, 1);
    // Both steps of the hem are sequenced, the closing one first.
    QVector<BendingStep> &list = data[0].steps;
    QCOMPARE(layout(list).mid(1, 2), QStringList({"0 p3 h1/-1 s0 d1", "0 p3 h2/2 s0 d1"}));
    list[2].setStepNr(1);
    list[1].setStepNr(2);
    std::swap(list[1], list[2]);
    list.move(0, 2);

    sequencer.keepOpenCloseHemOrder();
    QCOMPARE(layout(data[0].steps), QStringList({"2 p3 h1/-1 s0 d1", "1 p3 h2/2 s0 d1", "0 p1 h0/-1 s0 d1"}));
    // A hem point counts as sequenced only with both its steps.
    QVERIFY(sequencer.isSequenced(3, false));
    data[0].steps[1].unsequence(false);
    QVERIFY(!sequencer.isSequenced(3, false));
    QVERIFY(sequencer.isSequenced(3, true));
}

void tst_Sequencer::editRefusedByALaterPieceChangesNoPiece_data()
{
    QTest::addColumn<Spoil>("spoil");
    QTest::addColumn<Edit>("edit");

    // Piece 1 lost the entry of the tapped point.
    QTest::addRow("tap") << Spoil([](PiecesDataCollection &data) { data[1].steps.removeAt(3); })
                         << Edit([](process::Sequencer &s) { return s.sequencePoint(1); });
    // Piece 1's arc no longer stands as one run of its step number.
    QTest::addRow("change plane of an arc") << Spoil([](PiecesDataCollection &data) { data[1].steps[1].setStepNr(2); })
                                            << Edit([](process::Sequencer &s) { return s.changePlane(0, -1); });
    // Piece 1 has no entry at the list index.
    QTest::addRow("change direction") << Spoil([](PiecesDataCollection &data) { data[1].steps.removeLast(); })
                                      << Edit([](process::Sequencer &s) { return s.changeDirection(4); });
    // Piece 1 has nothing sequenced left.
    QTest::addRow("undo") << Spoil([](PiecesDataCollection &data) {
        for (BendingStep &entry : data[1].steps)
            entry.unsequence(false);
    }) << Edit([](process::Sequencer &s) { return s.unsequenceLastStep(); });
    // Piece 1 was drawn with another number of points.
    QTest::addRow("switch start and end") << Spoil([](PiecesDataCollection &data) {
        data[1].mainPointSet = profile::ProfilePolygon();
    }) << Edit([](process::Sequencer &s) { return s.switchStartAndEnd(7, QString(), QString()); });
}

void tst_Sequencer::editRefusedByALaterPieceChangesNoPiece()
{
    QFETCH(Spoil, spoil);
    QFETCH(Edit, edit);

    PiecesDataCollection data = piecesOf(testsupport::arcAfterLongFlange(), 2);
    process::Sequencer sequencer(data, 2);
    QVERIFY(sequencer.sequencePoint(3));
    spoil(data);
    const QVector<QStringList> before = layouts(data);

    QVERIFY(!edit(sequencer));
    QCOMPARE(layouts(data), before);
}

void tst_Sequencer::directionFollowsTheLongerFlange()
{
    // The direction is read off the point set's summed lengths where the
    // flanges surely differ: on zigzags with flanges of equal, nearly equal
    // and long lengths it must be what summing each flange gives, with
    // every point tapped in a random order.
    QRandomGenerator random(7);
    for (int round = 0; round < 60; ++round) {
        QVector<double> lengths;
        const int segments = 3 + int(random.bounded(40));
        for (int i = 0; i < segments; ++i) {
            const int kind = int(random.bounded(4));
            lengths.append(kind == 0 ? 30.0 : kind == 1 ? 30.0 + 1e-11 : kind == 2 ? 0.1 : random.bounded(5000.0));
        }
        PiecesDataCollection data = piecesOf(testsupport::zigzag(lengths), 1);
        process::Sequencer sequencer(data, 1);
        QVector<int> order;
        for (int p = 1; p < segments; ++p)
            order.insert(int(random.bounded(order.size() + 1)), p);
        for (int p : qAsConst(order)) {
            for (int q = 1; q < segments; ++q)
                QCOMPARE(sequencer.calculatePointIndexDirection(0, q), flangeDirection(qAsConst(data)[0], q));
            (void)sequencer.sequencePoint(p);
        }
    }
}

void tst_Sequencer::directionFollowsAMirroredPointSet()
{
    // The summed lengths are made once per point set: after the point set is
    // mirrored the same sequencer must read the mirrored one.
    PiecesDataCollection data = piecesOf(testsupport::zigzag({500, 20, 30, 40, 10}), 1);
    process::Sequencer sequencer(data, 1);
    QVERIFY(sequencer.sequencePoint(2));
    QCOMPARE(sequencer.calculatePointIndexDirection(0, 1), PointIndexDirection::BACKWARD);
    QVERIFY(sequencer.switchStartAndEnd(6, QString(), QString()));
    for (int q = 1; q < 5; ++q) {
        QCOMPARE(sequencer.calculatePointIndexDirection(0, q), flangeDirection(qAsConst(data)[0], q));
        QCOMPARE(sequencer.calculatePointIndexDirection(0, q),
                 process::Sequencer(data, 1).calculatePointIndexDirection(0, q));
    }
    QCOMPARE(sequencer.calculatePointIndexDirection(0, 4), PointIndexDirection::FORWARD);
}

QTEST_GUILESS_MAIN(tst_Sequencer)
#include "tst_sequencer.moc"
