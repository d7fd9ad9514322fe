#include "process/sequencer.h"
#include "process/stepcalculator.h"
#include "testsupport/pipelinedump.h"
#include "testsupport/pipelineoutline.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <cmath>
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

class tst_StepCalculator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void oneOutlineForBothPointSetsGivesTheSameSteps();
    void stateRunsFromStepToStep();
    void stepWithoutFinitePositionStopsTheRun();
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

QTEST_GUILESS_MAIN(tst_StepCalculator)
#include "tst_stepcalculator.moc"
