#include "core/calculator.h"
#include "process/precutoffsets.h"
#include "process/sequencer.h"
#include "process/stepcalculator.h"
#include "testsupport/pipelinedump.h"
#include "testsupport/pipelineoutline.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

// The StepCalculator on one piece's data, without a Pipeline: a run is a
// loop over calculateNext from the state start gives.

namespace {

// A piece of the outline with every inner point sequenced in point order and
// fresh operations on every entry, as a run finds it.
PiecesDataCollection::PieceData sequencedPiece(const testsupport::Outline &outline)
{
    PiecesDataCollection data;
    data[0] = testsupport::pieceOf(outline);
    data[-1] = data[0];
    process::Sequencer sequencer(data, 1);
    for (int p = 1; p + 1 < outline.points.size(); ++p)
        (void)sequencer.sequencePoint(p);
    PiecesDataCollection::PieceData piece = data[0];
    for (BendingStep &entry : piece.steps) {
        entry.setBendingAngleEnd(90.0);
        entry.resetBendOperations();
    }
    return piece;
}

quint64 bits(double value)
{
    quint64 b = 0;
    std::memcpy(&b, &value, sizeof b);
    return b;
}

process::StepCalculator calculator(bool taperedOrPluggable)
{
    process::StepCalculator::Settings settings;
    settings.profileCoating = Coating::BOTTOM;
    settings.maximumAngle = 135.0;
    settings.taperedOrPluggable = taperedOrPluggable;
    settings.length = 1000.0;
    return process::StepCalculator(settings, process::BackgaugePositions(), BBDrop());
}

// Runs the piece; the digest of every step.
QByteArray run(PiecesDataCollection::PieceData &piece, process::StepCalculator::RunState &state)
{
    const process::StepCalculator calc = calculator(true);
    while (state.listIndex < piece.steps.size()) {
        if (!calc.calculateNext(piece, state))
            return QByteArray();
    }
    testsupport::PipelineDump dump;
    for (const BendingStep &step : piece.steps)
        dump.add(step);
    return dump.digest();
}

} // namespace

Q_DECLARE_METATYPE(std::function<testsupport::Outline()>)

class tst_StepCalculator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void oneOutlineForBothPointSetsGivesTheSameSteps();
    void stateRunsFromStepToStep();
    void stepWithoutFinitePositionStopsTheRun();
    void precutOffsetsAgreeWithTheSummedTails_data();
    void precutOffsetsAgreeWithTheSummedTails();
    void fuzzyEqualityWithinABound_data();
    void fuzzyEqualityWithinABound();
    void keptGeometryFollowsEveryInput_data();
    void keptGeometryFollowsEveryInput();
};

void tst_StepCalculator::oneOutlineForBothPointSetsGivesTheSameSteps()
{
    // A tapered profile whose two point sets are alike: the run takes point
    // set 1's results from point set 0's operations. The same run on an
    // outline of point set 1 that is a copy of its own works every
    // operation out, and must come to the same steps to the last bit.
    const testsupport::Outline outline = testsupport::arcAfterLongFlange();
    PiecesDataCollection::PieceData shared = sequencedPiece(outline);
    PiecesDataCollection::PieceData separate = sequencedPiece(outline);
    process::StepCalculator::RunState sharedState = calculator(true).start(shared, 0);
    process::StepCalculator::RunState separateState = calculator(true).start(separate, 0);
    QCOMPARE(sharedState.outline1.constData(), sharedState.outline0.constData());
    separateState.outline1 = QPolygonF(QVector<QPointF>(separateState.outline1.cbegin(), separateState.outline1.cend()));
    QVERIFY(separateState.outline1.constData() != separateState.outline0.constData());

    const QByteArray digest = run(shared, sharedState);
    QVERIFY(!digest.isEmpty());
    QCOMPARE(run(separate, separateState), digest);
    QCOMPARE(shared.steps.at(1).alignOperation(TaperedPointSet::TAPERED)->profile(),
             shared.steps.at(1).alignOperation(TaperedPointSet::MAIN)->profile());
}

void tst_StepCalculator::stateRunsFromStepToStep()
{
    // Segments 10, 20, 30, 40: three bends, each sequenced in point order.
    PiecesDataCollection::PieceData piece = sequencedPiece(testsupport::zigzag({10, 20, 30, 40}));
    const process::StepCalculator calc = calculator(false);
    process::StepCalculator::RunState state = calc.start(piece, 0);
    QCOMPARE(state.backgaugeBegin, Backgauge(500.0, 500.0));

    QVERIFY(calc.calculateNext(piece, state));
    QCOMPARE(state.listIndex, 1);
    const BendingStep &first = piece.steps.at(0);
    // The first step begins at rest and leaves its end for the next.
    QCOMPARE(first.backgaugeDistanceBegin(), Backgauge(500.0, 500.0));
    QCOMPARE(first.upperBeamClearanceBegin(), 0.0);
    QCOMPARE(state.backgaugeBegin, first.backgaugeDistanceEnd());
    QCOMPARE(state.previousPoint, first.pointIndex());
    QCOMPARE(state.stepNr, 1);

    while (state.listIndex < piece.steps.size())
        QVERIFY(calc.calculateNext(piece, state));
    for (int k = 1; k < piece.steps.size(); ++k)
        QCOMPARE(piece.steps.at(k).backgaugeDistanceBegin(), piece.steps.at(k - 1).backgaugeDistanceEnd());
    QCOMPARE(state.stepNr, 3);
    QCOMPARE(state.previousStepNr, 2);
}

void tst_StepCalculator::stepWithoutFinitePositionStopsTheRun()
{
    PiecesDataCollection::PieceData piece = sequencedPiece(testsupport::zigzag({10, 20, 30, 40}));
    const process::StepCalculator calc = calculator(false);
    process::StepCalculator::RunState state = calc.start(piece, 0);
    QVERIFY(calc.calculateNext(piece, state));
    // A back gauge that is not finite reaches the next step as its begin:
    // the run stops there, on that entry.
    state.backgaugeBegin = Backgauge(std::numeric_limits<double>::infinity(), 0.0);
    QVERIFY(!calc.calculateNext(piece, state));
    QCOMPARE(state.listIndex, 1);
    QVERIFY(!std::isfinite(piece.steps.at(1).backgaugeDistanceBegin().left()));
}

void tst_StepCalculator::precutOffsetsAgreeWithTheSummedTails_data()
{
    QTest::addColumn<std::function<testsupport::Outline()>>("outline");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("touchingSteps");

    const std::function<testsupport::Outline()> flanges = [] { return testsupport::zigzag({10, 20, 30, 40}); };
    const std::function<testsupport::Outline()> longFlanges = [] { return testsupport::zigzag({400, 20, 300, 500}); };
    // A closed hem's gap changes the outline's length: the steps after it
    // sum their tails.
    const std::function<testsupport::Outline()> hemAfter = [] { return testsupport::hemAfterLongFlange(); };
    const std::function<testsupport::Outline()> hemBefore = [] { return testsupport::hemBeforeLongFlange(); };
    const std::function<testsupport::Outline()> arc = [] { return testsupport::arcAfterLongFlange(); };
    QTest::addRow("flanges") << flanges << false << 1 << 1;
    QTest::addRow("flanges, fixed precut") << flanges << true << 1 << 1;
    QTest::addRow("long flanges, fixed at the start") << longFlanges << true << 0 << 1;
    QTest::addRow("hem after a long flange") << hemAfter << true << 1 << 0;
    QTest::addRow("hem before a long flange") << hemBefore << false << 2 << 1;
    QTest::addRow("arc") << arc << true << 2 << 0;
}

void tst_StepCalculator::precutOffsetsAgreeWithTheSummedTails()
{
    // The run decides whether a tail runs to the back gauge from the flat
    // outline's lengths; every step's precut pair must be what the offset
    // from the step's own summed lists gives.
    QFETCH(std::function<testsupport::Outline()>, outline);
    QFETCH(bool, fixed);
    QFETCH(int, alignment);
    QFETCH(int, touchingSteps);

    PiecesDataCollection::PieceData piece = sequencedPiece(outline());
    process::StepCalculator::Settings settings;
    settings.profileCoating = Coating::BOTTOM;
    settings.maximumAngle = 135.0;
    settings.taperedOrPluggable = true;
    settings.length = 1000.0;
    settings.precut = 1500.0;
    settings.storedPrecut = 1500.0;
    settings.precutFixed = fixed;
    settings.precutAlignment = PrecutAlignment(alignment);
    const process::StepCalculator calc(settings, process::BackgaugePositions(), BBDrop());
    process::StepCalculator::RunState state = calc.start(piece, 0);
    QVERIFY(state.edges.valid);
    while (state.listIndex < piece.steps.size())
        QVERIFY(calc.calculateNext(piece, state));

    int touching = 0;
    for (const BendingStep &step : qAsConst(piece.steps)) {
        if (!step.isSequenced())
            continue;
        touching += process::PrecutOffsets::touchesEdge(step) ? 1 : 0;
        const Backgauge expected = step.backgaugeDistanceProfileEnd()
            + process::PrecutOffsets::stepOffset(step, 0, true, state.edges, settings.precut, fixed, false,
                                                 alignment);
        QCOMPARE(bits(step.backgaugeDistancePrecutEnd().left()), bits(expected.left()));
        QCOMPARE(bits(step.backgaugeDistancePrecutEnd().right()), bits(expected.right()));
    }
    // Steps of both kinds are among the rows.
    QCOMPARE(touching, touchingSteps);
}

void tst_StepCalculator::fuzzyEqualityWithinABound_data()
{
    QTest::addColumn<double>("estimate");
    QTest::addColumn<double>("bound");
    QTest::addColumn<double>("reference");
    QTest::addColumn<int>("expected");

    QTest::addRow("equal") << 300.0 << 1e-9 << 300.0 << 1;
    QTest::addRow("within the relative margin") << 1000.0 << 1e-7 << 1000.005 << 1;
    QTest::addRow("within the absolute margin") << 0.1 << 1e-9 << 0.100005 << 1;
    QTest::addRow("apart") << 300.0 << 1e-9 << 330.0 << 0;
    QTest::addRow("just past the relative margin") << 1000.0 << 1e-7 << 1000.0102 << 0;
    QTest::addRow("at the relative margin") << 1000.0 << 1e-7 << 1000.01 << -1;
    QTest::addRow("at the absolute margin") << 0.1 << 1e-9 << 0.10001 << -1;
    QTest::addRow("bound wider than the margin") << 300.0 << 1.0 << 300.5 << -1;
    QTest::addRow("reference not a number") << 300.0 << 1e-9 << std::numeric_limits<double>::quiet_NaN() << -1;
    QTest::addRow("bound infinite") << 300.0 << std::numeric_limits<double>::infinity() << 300.0 << -1;
}

void tst_StepCalculator::fuzzyEqualityWithinABound()
{
    QFETCH(double, estimate);
    QFETCH(double, bound);
    QFETCH(double, reference);
    QFETCH(int, expected);

    const int decided = process::StepCalculator::fuzzyEqualWithin(estimate, bound, reference);
    QCOMPARE(decided, expected);
    // A decision holds for every length within the bound.
    if (decided >= 0) {
        for (double length : {estimate - bound, estimate - 0.5 * bound, estimate, estimate + 0.5 * bound,
                              estimate + bound})
            QCOMPARE(utils::Calculator::fuzzyCompare(length, reference), decided == 1);
    }
}

void tst_StepCalculator::keptGeometryFollowsEveryInput_data()
{
    QTest::addColumn<int>("change");
    QTest::addRow("nothing") << 0;
    QTest::addRow("main point set") << 1;
    QTest::addRow("tapered point set") << 2;
    QTest::addRow("flat main outline") << 3;
    QTest::addRow("flat tapered outline") << 4;
    QTest::addRow("not tapered or pluggable") << 5;
    QTest::addRow("tapered precut") << 6;
}

void tst_StepCalculator::keptGeometryFollowsEveryInput()
{
    // A piece's geometry kept from an earlier run is taken only while the
    // piece holds the point sets and flat outlines it was made of, under the
    // same settings: after a change of any of them the run must start as a
    // run without kept geometry does, and run to the same steps.
    QFETCH(int, change);
    PiecesDataCollection::PieceData piece = sequencedPiece(testsupport::hemAfterLongFlange());
    process::StepCalculator::PieceGeometry kept;
    (void)calculator(true).start(piece, 0, &kept);
    QVERIFY(kept.made);

    process::StepCalculator::Settings settings;
    settings.profileCoating = Coating::BOTTOM;
    settings.maximumAngle = 135.0;
    settings.taperedOrPluggable = true;
    settings.length = 1000.0;
    switch (change) {
    case 1:
        piece.mainPointSet.setPoint(2, piece.mainPointSet.point(2) + QPointF(0.0, 3.0));
        break;
    case 2:
        piece.taperedPointSet.setPoint(2, piece.taperedPointSet.point(2) + QPointF(0.0, 3.0));
        break;
    case 3:
        piece.flatMainOutline[1] += QPointF(2.0, 0.0);
        break;
    case 4:
        piece.flatTaperedOutline[1] += QPointF(2.0, 0.0);
        break;
    case 5:
        settings.taperedOrPluggable = false;
        break;
    case 6:
        settings.precutType = PrecutType(1);
        break;
    default:
        break;
    }
    const process::StepCalculator calc(settings, process::BackgaugePositions(), BBDrop());
    PiecesDataCollection::PieceData fresh = piece;
    for (BendingStep &entry : fresh.steps)
        entry.resetBendOperations();
    const QPointF *madeBefore = kept.outline0.constData();
    process::StepCalculator::RunState keptState = calc.start(piece, 0, &kept);
    process::StepCalculator::RunState freshState = calc.start(fresh, 0);
    // Taken again when nothing changed, made anew otherwise.
    QCOMPARE(kept.outline0.constData() == madeBefore, change == 0);
    for (const auto &[a, b] : {std::make_pair(&keptState.outline0, &freshState.outline0),
                               std::make_pair(&keptState.outline1, &freshState.outline1)}) {
        QCOMPARE(a->size(), b->size());
        QVERIFY(std::memcmp(a->constData(), b->constData(), sizeof(QPointF) * a->size()) == 0);
    }
    QCOMPARE(keptState.edges.valid, freshState.edges.valid);
    QCOMPARE(bits(keptState.edges.mainLength), bits(freshState.edges.mainLength));
    QCOMPARE(bits(keptState.edges.taperedLength), bits(freshState.edges.taperedLength));
    QCOMPARE(bits(keptState.edges.endOffsetForward), bits(freshState.edges.endOffsetForward));
    QCOMPARE(bits(keptState.edges.endOffsetBackward), bits(freshState.edges.endOffsetBackward));
    QCOMPARE(keptState.flatLengths0, freshState.flatLengths0);
    QCOMPARE(keptState.flatLengths1, freshState.flatLengths1);
    QCOMPARE(bits(keptState.lengthErrorPerMove), bits(freshState.lengthErrorPerMove));

    while (keptState.listIndex < piece.steps.size())
        QVERIFY(calc.calculateNext(piece, keptState));
    while (freshState.listIndex < fresh.steps.size())
        QVERIFY(calc.calculateNext(fresh, freshState));
    testsupport::PipelineDump keptDump;
    testsupport::PipelineDump freshDump;
    for (int k = 0; k < piece.steps.size(); ++k) {
        keptDump.add(piece.steps.at(k));
        freshDump.add(fresh.steps.at(k));
    }
    QCOMPARE(keptDump.digest(), freshDump.digest());
}

QTEST_GUILESS_MAIN(tst_StepCalculator)
#include "tst_stepcalculator.moc"
