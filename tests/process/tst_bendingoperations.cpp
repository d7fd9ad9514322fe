#include "process/bendingoperations.h"

#include "testsupport/testenvironment.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cstring>
#include <limits>

namespace {

// QPolygonF of Qt 5 has no list constructor.
QPolygonF points(std::initializer_list<QPointF> list)
{
    return QPolygonF(QVector<QPointF>(list));
}

constexpr double Tolerance = 1e-3;

bool samePoints(const QPolygonF &actual, const QPolygonF &expected)
{
    if (actual.size() != expected.size())
        return false;
    for (int i = 0; i < actual.size(); ++i) {
        if (std::abs(actual.at(i).x() - expected.at(i).x()) > Tolerance
            || std::abs(actual.at(i).y() - expected.at(i).y()) > Tolerance)
            return false;
    }
    return true;
}

QByteArray describe(const QPolygonF &polygon)
{
    QByteArray text;
    for (const QPointF &p : polygon)
        text += '(' + QByteArray::number(p.x(), 'f', 4) + ", " + QByteArray::number(p.y(), 'f', 4) + ") ";
    return text;
}

#define COMPARE_POINTS(actual, expected) \
    QVERIFY2(samePoints(actual, expected), describe(actual) + " != " + describe(expected))

AbstractBendingOperation::StepValues step(int pointIndex, int direction, int instruction, double angle = 0.0)
{
    AbstractBendingOperation::StepValues values;
    values.pointIndex = pointIndex;
    values.pointIndexDirection = direction;
    values.instruction = instruction;
    values.bendingAngle = angle;
    values.stepNr = 1;
    return values;
}

quint64 bits(double value)
{
    quint64 b = 0;
    std::memcpy(&b, &value, sizeof b);
    return b;
}

bool sameBits(const QPolygonF &a, const QPolygonF &b)
{
    return a.size() == b.size() && std::memcmp(a.constData(), b.constData(), sizeof(QPointF) * a.size()) == 0;
}

// An irregular outline with points on, above and below the table.
QPolygonF irregular()
{
    return points({QPointF(-40.3, 12.1), QPointF(-20.7, 0.0), QPointF(0.0, 0.0), QPointF(33.3, -0.7),
                   QPointF(61.9, -25.4), QPointF(80.2, -60.0), QPointF(120.6, -61.3), QPointF(150.1, 4.4)});
}

// The back gauge and clearance of an outline as measured pair by pair from
// its end: a point on or below the finger's top gives its x, a segment that
// climbs past the top gives the crossing.
double scannedBackgauge(const QPolygonF &outline, int from, double height)
{
    const double top = -height;
    double distance = 0.0;
    for (int i = outline.size() - 1; i >= std::max(from, 0); --i) {
        const QPointF p = outline.at(i);
        const QPointF q = i >= 1 ? outline.at(i - 1) : QPointF();
        double x = 0.0;
        bool gives = false;
        if (qFuzzyCompare(p.y(), top) || qFuzzyIsNull(p.y()) || p.y() > 0.0 || (p.y() > top && p.y() < 0.0)) {
            x = p.x();
            gives = true;
        } else {
            QPointF crossing;
            const QLineF finger(0.0, top, std::max(p.x(), q.x()) + 10.0, top);
            gives = QLineF(q, p).intersects(finger, &crossing) == QLineF::BoundedIntersection;
            x = crossing.x();
        }
        if (gives)
            distance = std::max(distance, x);
    }
    return distance;
}

double scannedClearance(const QPolygonF &outline, int from)
{
    double minimum = 0.0;
    for (int i = std::max(from, 0); i < outline.size(); ++i) {
        const double y = outline.at(i).y();
        if (qFuzzyIsNull(y) || y < 0.0)
            minimum = std::min(minimum, y);
    }
    return std::abs(minimum);
}

} // namespace

class tst_BendingOperations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void mirrorFactors_data();
    void mirrorFactors();
    void mirrorByInstruction_data();
    void mirrorByInstruction();
    void alignLaysNeighbourOnTable_data();
    void alignLaysNeighbourOnTable();
    void alignMeasuresClearanceBetweenBends();
    void levellingNeighbourOnBendingPoint();
    void backgaugeAgainstFinger_data();
    void backgaugeAgainstFinger();
    void clearanceOnTableIsZeroWithoutAddition();
    void bendSwingsFrontSideUp();
    void emptyInputKeepsResults();
    void indexTranslationFollowsPointOrder();
    void pointMoves();
    void closingHemOutsideMachine();
    void closingHemGap();
    void transformMatchesTheMovesOneByOne_data();
    void transformMatchesTheMovesOneByOne();
    void measurementsAreOfTheTransformedOutline_data();
    void measurementsAreOfTheTransformedOutline();
    void twinTakesMeasurementsOfTheSameOutline();
    void measurementsMatchAScanOfEveryPair();
    void turnsMatchQTransform_data();
    void turnsMatchQTransform();
};

void tst_BendingOperations::mirrorFactors_data()
{
    QTest::addColumn<int>("instruction");
    QTest::addColumn<QPoint>("factor");
    QTest::addRow("none") << 0 << QPoint(1, 1);
    QTest::addRow("turn") << 1 << QPoint(1, -1);
    QTest::addRow("rotate") << 2 << QPoint(-1, 1);
    QTest::addRow("flip") << 3 << QPoint(-1, -1);
    QTest::addRow("unknown") << 7 << QPoint(1, 1);
    QTest::addRow("negative") << -1 << QPoint(1, 1);
}

void tst_BendingOperations::mirrorFactors()
{
    QFETCH(int, instruction);
    QFETCH(QPoint, factor);
    QCOMPARE(mirrorFactor(instruction), factor);
}

void tst_BendingOperations::mirrorByInstruction_data()
{
    QTest::addColumn<int>("instruction");
    QTest::addColumn<QPolygonF>("expected");
    QTest::addColumn<int>("order");
    const QPolygonF input = points({QPointF(1, 2), QPointF(3, 4), QPointF(5, 6)});
    QTest::addRow("none") << 0 << input << 1;
    QTest::addRow("turn mirrors y, keeps order")
        << 1 << points({QPointF(1, -2), QPointF(3, -4), QPointF(5, -6)}) << 1;
    QTest::addRow("rotate mirrors x, reverses order")
        << 2 << points({QPointF(-5, 6), QPointF(-3, 4), QPointF(-1, 2)}) << -1;
    QTest::addRow("flip does both")
        << 3 << points({QPointF(-5, -6), QPointF(-3, -4), QPointF(-1, -2)}) << -1;
}

void tst_BendingOperations::mirrorByInstruction()
{
    QFETCH(int, instruction);
    QFETCH(QPolygonF, expected);
    QFETCH(int, order);
    AlignOperation operation(step(1, 1, instruction), 0.0, 0.0);
    operation.setProfile(points({QPointF(1, 2), QPointF(3, 4), QPointF(5, 6)}));
    operation.mirror();
    COMPARE_POINTS(operation.profile(), expected);
    QCOMPARE(operation.accumulatedPointOrder(), order);
    // A second mirror multiplies the order again.
    operation.mirror();
    QCOMPARE(operation.accumulatedPointOrder(), 1);
}

void tst_BendingOperations::alignLaysNeighbourOnTable_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("instruction");
    QTest::addColumn<QPolygonF>("expected");
    QTest::addColumn<int>("order");
    QTest::addColumn<double>("backgauge");

    // An L drawn as (0, 0) - (100, 0) - (100, 50), bent at point 1.
    // Next point on the table: the 50 mm leg (drawn downwards, at -90
    // degrees) is turned by -90 onto the positive x axis; the 100 mm leg
    // then hangs below the bending line.
    QTest::addRow("next point")
        << 1 << 0 << points({QPointF(0, 100), QPointF(0, 0), QPointF(50, 0)}) << 1 << 50.0;
    // The part rotated end for end with the previous point on the table: the
    // outline runs backwards and the 100 mm leg lies towards the back gauge.
    QTest::addRow("rotated, previous point")
        << -1 << 2 << points({QPointF(0, 50), QPointF(0, 0), QPointF(100, 0)}) << -1 << 100.0;
    // Turned over: y mirrored, then the 50 mm leg (now drawn upwards, at 90
    // degrees) is turned by 90 onto the table.
    QTest::addRow("turned, next point")
        << 1 << 1 << points({QPointF(0, -100), QPointF(0, 0), QPointF(50, 0)}) << 1 << 50.0;
}

void tst_BendingOperations::alignLaysNeighbourOnTable()
{
    QFETCH(int, direction);
    QFETCH(int, instruction);
    QFETCH(QPolygonF, expected);
    QFETCH(int, order);
    QFETCH(double, backgauge);

    AlignOperation operation(step(1, direction, instruction), 0.0, 0.0);
    const QPolygonF result = operation.transform(points({QPointF(0, 0), QPointF(100, 0), QPointF(100, 50)}));
    COMPARE_POINTS(result, expected);
    QCOMPARE(operation.accumulatedPointOrder(), order);
    QVERIFY(qAbs(operation.backgaugeDistance() - backgauge) < Tolerance);
    // Levelled exactly: no rounding residue on the table.
    QCOMPARE(result.at(2).y(), 0.0);
}

void tst_BendingOperations::alignMeasuresClearanceBetweenBends()
{
    // A U standing open upwards, bent at point 2 after a bend at point 0. The
    // 50 mm leg at point 3 is laid on the table; the 100 mm bottom stands up
    // from the bending line, 100 mm above the table.
    AlignOperation operation(step(2, 1, 0), 0.0, 5.0);
    operation.setPreviousBendingPointIndex(0);
    const QPolygonF result = operation.transform(
        points({QPointF(0, -50), QPointF(0, 0), QPointF(100, 0), QPointF(100, -50)}));
    COMPARE_POINTS(result, (points({QPointF(50, -100), QPointF(0, -100), QPointF(0, 0), QPointF(50, 0)})));
    QVERIFY(qAbs(operation.backgaugeDistance() - 50.0) < Tolerance);
    // From the bending point to the end everything lies on the table.
    QCOMPARE(operation.upperBeamClearance(), 0.0);
    // Between the two bending points the outline rises 100 mm; plus addition.
    QVERIFY(qAbs(operation.upperBeamClearanceBetween() - 105.0) < Tolerance);
}

void tst_BendingOperations::levellingNeighbourOnBendingPoint()
{
    // The neighbour coincides with the bending point: no line, angle 0.
    AlignOperation operation(step(1, 1, 0), 0.0, 0.0);
    operation.setProfile(points({QPointF(0, 0), QPointF(10, 10), QPointF(10, 10)}));
    operation.setOriginPoint(1);
    QCOMPARE(operation.levellingAngle(), 0.0);
}

void tst_BendingOperations::backgaugeAgainstFinger_data()
{
    QTest::addColumn<QPolygonF>("outline");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("distance");

    QTest::addRow("flat on the table: farthest point")
        << points({QPointF(-100, 0), QPointF(0, 0), QPointF(60, 0), QPointF(40, 0)}) << 10.0 << 60.0;
    QTest::addRow("point exactly at the finger's top")
        << points({QPointF(-100, 0), QPointF(0, 0), QPointF(40, 0), QPointF(70, -10)}) << 10.0 << 70.0;
    QTest::addRow("point below the table")
        << points({QPointF(-100, 0), QPointF(0, 0), QPointF(40, 0), QPointF(80, 5)}) << 10.0 << 80.0;
    QTest::addRow("point between table and finger's top")
        << points({QPointF(-100, 0), QPointF(0, 0), QPointF(40, 0), QPointF(90, -5)}) << 10.0 << 90.0;
    // (40, 0) - (60, -30) climbs past y = -10 a third of the way along.
    QTest::addRow("flange rising above the finger")
        << points({QPointF(-100, 0), QPointF(0, 0), QPointF(40, 0), QPointF(60, -30)}) << 10.0 << 40.0 + 20.0 / 3.0;
    // (40, -30) - (80, -30) lies wholly above the finger and counts nothing;
    // the rising segment before it crosses the finger's top at x = 40.
    QTest::addRow("segment wholly above the finger")
        << points({QPointF(-100, 0), QPointF(0, 0), QPointF(40, 0), QPointF(40, -30), QPointF(80, -30)}) << 10.0
        << 40.0;
    QTest::addRow("front side is not measured")
        << points({QPointF(-300, 0), QPointF(0, 0), QPointF(20, 0)}) << 10.0 << 20.0;
}

void tst_BendingOperations::backgaugeAgainstFinger()
{
    QFETCH(QPolygonF, outline);
    QFETCH(double, height);
    QFETCH(double, distance);
    // The outlines are already aligned (the neighbour lies on the x axis).
    AlignOperation operation(step(1, 1, 0), height, 0.0);
    operation.transform(outline);
    QVERIFY2(qAbs(operation.backgaugeDistance() - distance) < Tolerance,
             QByteArray::number(operation.backgaugeDistance(), 'f', 6));
}

void tst_BendingOperations::clearanceOnTableIsZeroWithoutAddition()
{
    AlignOperation operation(step(1, 1, 0), 0.0, 7.5);
    operation.setPreviousBendingPointIndex(0);
    operation.transform(points({QPointF(-100, 0), QPointF(0, 0), QPointF(40, 0), QPointF(80, 20)}));
    QCOMPARE(operation.upperBeamClearance(), 0.0);
    QCOMPARE(operation.upperBeamClearanceBetween(), 0.0);
}

void tst_BendingOperations::bendSwingsFrontSideUp()
{
    // A flat sheet aligned at point 1: bending by 90 degrees raises the
    // front 100 mm straight up; the back stays on the table.
    BendOperation bend(step(1, 1, 0, 90.0), 0.0, 2.0);
    const QPolygonF result = bend.transform(points({QPointF(-100, 0), QPointF(0, 0), QPointF(50, 0)}));
    COMPARE_POINTS(result, (points({QPointF(0, -100), QPointF(0, 0), QPointF(50, 0)})));
    QCOMPARE(result.at(0).x(), 0.0);
    QVERIFY(qAbs(bend.backgaugeDistance() - 50.0) < Tolerance);
    QCOMPARE(bend.upperBeamClearance(), 0.0);

    // 45 degrees: the front rises to (-70.711, -70.711).
    BendOperation half(step(1, 1, 0, 45.0), 0.0, 0.0);
    COMPARE_POINTS(half.transform(points({QPointF(-100, 0), QPointF(0, 0), QPointF(50, 0)})),
                   (points({QPointF(-70.7107, -70.7107), QPointF(0, 0), QPointF(50, 0)})));
}

void tst_BendingOperations::emptyInputKeepsResults()
{
    AlignOperation operation(step(1, 1, 0), 0.0, 0.0);
    operation.transform(points({QPointF(-100, 0), QPointF(0, 0), QPointF(50, 0)}));
    QVERIFY(operation.transform(QPolygonF()).isEmpty());
    QVERIFY(qAbs(operation.backgaugeDistance() - 50.0) < Tolerance);
    BendOperation bend(step(1, 1, 0, 90.0), 0.0, 0.0);
    QVERIFY(bend.transform(QPolygonF()).isEmpty());
    QCOMPARE(bend.backgaugeDistance(), 0.0);
}

void tst_BendingOperations::indexTranslationFollowsPointOrder()
{
    AbstractBendingOperation::StepValues values = step(1, 1, 0);
    values.hemPointIndex = 2;
    AlignOperation operation(values, 0.0, 0.0);
    operation.setPreviousBendingPointIndex(3);
    operation.setProfile(QPolygonF(5));
    QCOMPARE(operation.bendingPointIndex(), 1);
    QCOMPARE(operation.levellingNeighbourPointIndex(), 2);
    QCOMPARE(operation.bendingNeighbourPointIndex(), 0);
    operation.setAccumulatedPointOrder(-1);
    QCOMPARE(operation.bendingPointIndex(), 3);
    QCOMPARE(operation.otherHemPointIndex(), 2);
    QCOMPARE(operation.previousBendingPointIndex(), 1);
    QCOMPARE(operation.levellingNeighbourPointIndex(), 2);
    QCOMPARE(operation.bendingNeighbourPointIndex(), 4);
    QVERIFY(!operation.isEndPointOnRightSide());
    QCOMPARE(operation.taskIndex(), 0);
}

void tst_BendingOperations::pointMoves()
{
    const QPolygonF input = points({QPointF(1, 0), QPointF(2, 0), QPointF(3, 0)});
    AlignOperation operation(step(1, 1, 0), 0.0, 0.0);

    operation.setProfile(input);
    operation.movePointsBefore(1, QPointF(0, 1));
    COMPARE_POINTS(operation.profile(), (points({QPointF(1, 1), QPointF(2, 0), QPointF(3, 0)})));

    operation.setProfile(input);
    operation.movePointsAfter(1, QPointF(0, 1));
    COMPARE_POINTS(operation.profile(), (points({QPointF(1, 0), QPointF(2, 1), QPointF(3, 1)})));

    operation.setProfile(input);
    operation.bendPointsAfter(1, 90.0);
    COMPARE_POINTS(operation.profile(), (points({QPointF(1, 0), QPointF(2, 0), QPointF(0, 3)})));

    operation.setProfile(input);
    operation.bendPointsBefore(4, 90.0);
    COMPARE_POINTS(operation.profile(), input);
    operation.bendPointsBefore(-1, 90.0);
    COMPARE_POINTS(operation.profile(), input);
    operation.bendPointsBefore(3, 180.0);
    COMPARE_POINTS(operation.profile(), (points({QPointF(-1, 0), QPointF(-2, 0), QPointF(-3, 0)})));

    // An origin outside the outline counts as (0, 0).
    operation.setProfile(input);
    operation.setOriginPoint(9);
    COMPARE_POINTS(operation.profile(), input);
}

void tst_BendingOperations::closingHemOutsideMachine()
{
    // A closing hem at point 1 with its partner at point 2, opening outside
    // the machine, taken in the outline's own order.
    AbstractBendingOperation::StepValues values = step(1, 1, 0);
    values.hemPointIndex = 2;
    values.hemOpeningOutsideMachine = true;
    values.hemGap = 0.5;
    const QPolygonF input = points({QPointF(0, 0), QPointF(100, 0), QPointF(100, -2), QPointF(80, -2)});

    CloseHemAlignOperation align(values, 0.0, 0.0);
    QVERIFY(align.isClosingHemBend());
    const QPolygonF aligned = align.transform(input);
    // k = 1 x 1 x -1: the clamped neighbour is point 0, which lies on the
    // negative x axis already; so no turn, only the 20 mm shift along x.
    COMPARE_POINTS(aligned, (points({QPointF(-80, 0), QPointF(20, 0), QPointF(20, -2), QPointF(0, -2)})));

    CloseHemBendOperation bend(values, 135.0, 0.0, 0.0, 1.0);
    const QPolygonF bent = bend.transform(aligned);
    QCOMPARE(bend.bendingAngle(), -45.0);
    // Folded about the bending point: it stays where the align left it.
    QVERIFY(qAbs(bent.at(1).x() - 20.0) < Tolerance);
    QVERIFY(qAbs(bent.at(1).y()) < Tolerance);
    QCOMPARE(bent.at(0), aligned.at(0));
}

void tst_BendingOperations::closingHemGap()
{
    // Fold point 2 and closing point 1 meet at the bending line; the opening
    // hem left the far leg (point 0) rising at 45 degrees over the sheet.
    // Closing with a maximum angle of 135: -45 at the fold point, +90 at the
    // closing point, so the far leg turns by 45 in all onto the table
    // (30 x sqrt 2 = 42.426 long) and is lifted by thickness + gap.
    AbstractBendingOperation::StepValues values = step(2, 1, 0);
    values.hemPointIndex = 1;
    values.hemGap = 0.5;
    const double thickness = 1.0;
    const QPolygonF input = points({QPointF(30, -30), QPointF(0, 0), QPointF(0, 0), QPointF(100, 0)});

    CloseHemAlignOperation align(values, 0.0, 2.0);
    // The clamped neighbour (point 3) already lies on the table.
    const QPolygonF aligned = align.transform(input);
    COMPARE_POINTS(aligned, input);

    CloseHemBendOperation bend(values, 135.0, 0.0, 2.0, thickness);
    const QPolygonF bent = bend.transform(aligned);
    COMPARE_POINTS(bent, (points({QPointF(42.4264, -1.5), QPointF(0, -1.5), QPointF(0, 0), QPointF(100, 0)})));
    QVERIFY(qAbs(bent.at(0).y() - bent.at(3).y() + thickness + values.hemGap) < 1e-9);
    QVERIFY(qAbs(bend.backgaugeDistance() - 100.0) < Tolerance);
    // The closed hem stands 1.5 mm above the table; plus the addition.
    QVERIFY(qAbs(bend.upperBeamClearance() - 3.5) < Tolerance);
}

void tst_BendingOperations::transformMatchesTheMovesOneByOne_data()
{
    QTest::addColumn<int>("instruction");
    QTest::addColumn<int>("pointIndex");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("order");
    for (int instruction : {0, 1, 2, 3}) {
        for (int pointIndex : {-1, 0, 3, 7, 9}) {
            for (int direction : {1, -1}) {
                for (int order : {1, -1})
                    QTest::addRow("instruction %d, point %d, direction %d, order %d", instruction, pointIndex,
                                  direction, order)
                        << instruction << pointIndex << direction << order;
            }
        }
    }
}

void tst_BendingOperations::transformMatchesTheMovesOneByOne()
{
    // The align transform mirrors, moves and levels in one pass, the bend
    // transform copies and swings: the same points to the last bit as the
    // public moves one after the other.
    QFETCH(int, instruction);
    QFETCH(int, pointIndex);
    QFETCH(int, direction);
    QFETCH(int, order);
    const AbstractBendingOperation::StepValues values = step(pointIndex, direction, instruction, 37.3);

    AlignOperation align(values, 5.0, 0.0);
    AlignOperation alignByMoves(values, 5.0, 0.0);
    align.setAccumulatedPointOrder(order);
    alignByMoves.setAccumulatedPointOrder(order);
    const QPolygonF aligned = align.transform(irregular());
    alignByMoves.setProfile(irregular());
    alignByMoves.alignToOrigin();
    QVERIFY(sameBits(aligned, alignByMoves.profile()));
    QCOMPARE(align.accumulatedPointOrder(), alignByMoves.accumulatedPointOrder());

    BendOperation bend(values, 5.0, 0.0);
    BendOperation bendByMoves(values, 5.0, 0.0);
    bend.setAccumulatedPointOrder(align.accumulatedPointOrder());
    bendByMoves.setAccumulatedPointOrder(align.accumulatedPointOrder());
    const QPolygonF bent = bend.transform(aligned);
    bendByMoves.setProfile(aligned);
    bendByMoves.bendPointsAroundOrigin();
    QVERIFY(sameBits(bent, bendByMoves.profile()));
}

void tst_BendingOperations::measurementsAreOfTheTransformedOutline_data()
{
    // What happens to the operation after its transform, before anything
    // reads its measurements.
    QTest::addColumn<int>("change");
    QTest::addRow("nothing") << 0;
    QTest::addRow("points moved") << 1;
    QTest::addRow("outline replaced") << 2;
    QTest::addRow("outline mirrored") << 3;
    QTest::addRow("points bent") << 4;
    QTest::addRow("transformed again") << 5;
}

void tst_BendingOperations::measurementsAreOfTheTransformedOutline()
{
    // Measurements are taken when first read: they must be those of the
    // outline the transform gave, as an operation read at once has them.
    QFETCH(int, change);
    const AbstractBendingOperation::StepValues values = step(3, 1, 1, 20.0);
    const QPolygonF second = points({QPointF(0, 0), QPointF(50, -80), QPointF(90, -80), QPointF(200, 0)});
    for (bool bendOperation : {false, true}) {
        AlignOperation align(values, 5.0, 1.0);
        AlignOperation alignReadAtOnce(values, 5.0, 1.0);
        BendOperation bend(values, 5.0, 1.0);
        BendOperation bendReadAtOnce(values, 5.0, 1.0);
        AbstractBendingOperation &operation = bendOperation ? static_cast<AbstractBendingOperation &>(bend) : align;
        AbstractBendingOperation &readAtOnce
            = bendOperation ? static_cast<AbstractBendingOperation &>(bendReadAtOnce) : alignReadAtOnce;
        operation.setPreviousBendingPointIndex(6);
        readAtOnce.setPreviousBendingPointIndex(6);
        operation.transform(irregular());
        readAtOnce.transform(irregular());
        double expected[3] = {readAtOnce.backgaugeDistance(), readAtOnce.upperBeamClearance(),
                              readAtOnce.upperBeamClearanceBetween()};
        switch (change) {
        case 1:
            operation.moveAllPoints(QPointF(300.0, -40.0));
            break;
        case 2:
            operation.setProfile(second);
            break;
        case 3:
            operation.mirror();
            break;
        case 4:
            operation.bendPointsBefore(5, 90.0);
            break;
        case 5:
            operation.transform(second);
            readAtOnce.transform(second);
            expected[0] = readAtOnce.backgaugeDistance();
            expected[1] = readAtOnce.upperBeamClearance();
            expected[2] = readAtOnce.upperBeamClearanceBetween();
            break;
        default:
            break;
        }
        QCOMPARE(bits(operation.backgaugeDistance()), bits(expected[0]));
        QCOMPARE(bits(operation.upperBeamClearance()), bits(expected[1]));
        QCOMPARE(bits(operation.upperBeamClearanceBetween()), bits(expected[2]));
    }
}

void tst_BendingOperations::twinTakesMeasurementsOfTheSameOutline()
{
    // A twin that took another operation's result before its measurements
    // were taken measures as that one would on the outline it took, also
    // when the other one has moved on meanwhile.
    const AbstractBendingOperation::StepValues values = step(3, 1, 0, 20.0);
    const QPolygonF second = points({QPointF(0, 0), QPointF(50, -80), QPointF(90, -80), QPointF(200, 0)});
    AlignOperation readAtOnce(values, 5.0, 1.0);
    readAtOnce.transform(irregular());
    for (int moves : {0, 1}) {
        AlignOperation source(values, 5.0, 1.0);
        AlignOperation twin(values, 5.0, 1.0);
        source.transform(irregular());
        twin.adoptResult(source);
        if (moves)
            source.transform(second);
        QCOMPARE(bits(twin.backgaugeDistance()), bits(readAtOnce.backgaugeDistance()));
        QCOMPARE(bits(twin.upperBeamClearance()), bits(readAtOnce.upperBeamClearance()));
        QCOMPARE(bits(twin.upperBeamClearanceBetween()), bits(readAtOnce.upperBeamClearanceBetween()));
        QVERIFY(sameBits(twin.profile(), readAtOnce.profile()));
    }
}

void tst_BendingOperations::measurementsMatchAScanOfEveryPair()
{
    // The back gauge passes over whole blocks of points that cannot raise
    // it and takes the clearance in the same pass: on outlines of every
    // kind (long runs on the table, far ends up in the air, huge, tiny and
    // not finite coordinates) it must give what a scan of every pair gives.
    // Points running back towards the bending line, and points all within
    // rounding of one x, have the largest x last in the scan. A bend of 0
    // degrees leaves the outline as it is.
    QRandomGenerator random(20240531);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (int round = 0; round < 700; ++round) {
        const int count = 1 + int(random.bounded(90));
        const int kind = round % 7;
        QPolygonF outline;
        double x = -random.bounded(50.0);
        for (int i = 0; i < count; ++i) {
            if (kind == 5)
                x = 100.0 + random.bounded(8) * 1e-13;
            else if (kind == 6)
                x -= random.bounded(40.0) - 5.0;
            else
                x += kind == 3 ? random.bounded(1e12) : random.bounded(40.0) - (kind == 1 ? 15.0 : 5.0);
            double y = 0.0;
            if (kind == 1 || kind == 4)
                y = random.bounded(2) ? -random.bounded(120.0) : 0.0;
            else if (kind == 2)
                y = random.bounded(30.0) - 20.0;
            outline.append(QPointF(x, y));
        }
        if (kind == 4 && count > 3) {
            outline[int(random.bounded(count))].setX(random.bounded(2) ? nan : inf);
            outline[int(random.bounded(count))].setY(random.bounded(2) ? nan : -inf);
        }
        const int origin = int(random.bounded(count + 1));
        const double height = random.bounded(2) ? 10.0 : 0.0;
        BendOperation bend(step(origin, 1, 0, 0.0), height, 0.0);
        bend.transform(outline);
        const double clearance = scannedClearance(outline, origin);
        QCOMPARE(bits(bend.backgaugeDistance()), bits(scannedBackgauge(outline, origin, height)));
        QCOMPARE(bits(bend.upperBeamClearance()), bits(qFuzzyIsNull(clearance) ? 0.0 : clearance));
    }
}

void tst_BendingOperations::turnsMatchQTransform_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("count");
    // Each kind QTransform::rotate makes: none, exact quarter and half
    // turns (scaling), any other angle; odd and even counts of points.
    for (double angle : {0.0, 90.0, 180.0, -90.0, 37.3, 1e-7}) {
        for (int count : {0, 1, 6, 11})
            QTest::addRow("%g degrees, %d points", angle, count) << angle << count;
    }
}

void tst_BendingOperations::turnsMatchQTransform()
{
    // Turning the points before a point gives each of them what
    // QTransform::map gives it, to the last bit, also for signed zeros,
    // huge, tiny and infinite coordinates (a coordinate that is not a
    // number stays one; which of two such a sum passes on is the
    // compiler's choice); the points after it stay.
    QFETCH(double, angle);
    QFETCH(int, count);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const QPolygonF outline = points({QPointF(-0.0, 0.0), QPointF(12.5, -0.0), QPointF(-33.7, 81.1),
                                      QPointF(1e300, -4e-310), QPointF(nan, 2.0), QPointF(3.0, -inf),
                                      QPointF(-7.25, 1e-12), QPointF(4096.0, -2048.5), QPointF(inf, nan),
                                      QPointF(0.1, 0.2), QPointF(-1e15, 3e15), QPointF(5.0, 6.0)});
    BendOperation operation(step(0, 1, 0), 0.0, 0.0);
    operation.setProfile(outline);
    operation.bendPointsBefore(count, angle);
    const QPolygonF turned = operation.profile();
    const QTransform rotation = QTransform().rotate(angle);
    QCOMPARE(turned.size(), outline.size());
    for (int i = 0; i < outline.size(); ++i) {
        const QPointF expected = i < count ? rotation.map(outline.at(i)) : outline.at(i);
        const auto same = [](double a, double b) { return std::isnan(b) ? std::isnan(a) : bits(a) == bits(b); };
        QVERIFY2(same(turned.at(i).x(), expected.x()) && same(turned.at(i).y(), expected.y()),
                 qPrintable(QStringLiteral("point %1").arg(i)));
    }
}

QTEST_GUILESS_MAIN(tst_BendingOperations)
#include "tst_bendingoperations.moc"
