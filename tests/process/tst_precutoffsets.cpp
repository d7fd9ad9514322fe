/*
 * Checks how far the outlines of a tapered profile and the back gauge of a bending step must be
 * moved when the sheet is cut wider than the finished profile. The data tables feed calculate()
 * and stepOffset() with plain straight outlines, so the expected offsets can be worked out by
 * subtraction. addOffsets() is checked on its own, as the step that applies a begin and an end
 * offset to an outline. stepOffset() depends on edgeGeometry(), which has to be built first from
 * the two compressed outlines.
 */
#include "process/bendingstep.h"
#include "process/precutoffsets.h"

#include "testsupport/testenvironment.h"

#include <QtTest>

using process::PrecutOffsets;

class tst_PrecutOffsets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the first test function, so the paths are isolated
    // before any tested code runs.
    void initTestCase() { testsupport::isolateStandardPaths(); }
    // Qt Test pairs slots by name: the _data slot fills the table, then offsets() runs once per
    // row. Renaming one without the other breaks the pair.
    void offsets_data();
    void offsets();
    void addOffsets();
    void stepOffset_data();
    void stepOffset();
};

namespace {

// QPolygonF of Qt 5 has no list constructor.
QPolygonF points(std::initializer_list<QPointF> list)
{
    return QPolygonF(QVector<QPointF>(list));
}

QPolygonF flat(double start, double length)
{
    // The middle point makes the first and last segments separate but collinear. flat(5, 990)
    // gives x = 5, 500 and 995, so against flat(0, 1000) it is set in by 5 at both ends.
    return points({QPointF(start, 0), QPointF(start + length / 2.0, 0), QPointF(start + length, 0)});
}

} // namespace

void tst_PrecutOffsets::offsets_data()
{
    QTest::addColumn<int>("precutType");
    QTest::addColumn<bool>("tapered");
    QTest::addColumn<double>("precut");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QPolygonF>("main");
    QTest::addColumn<QPolygonF>("taperedOutline");
    // Order of the four values: main begin, main end, tapered begin, tapered end. offsets() builds
    // its actual values in the same order.
    QTest::addColumn<QVector<double>>("expected");

    QTest::addRow("tapered precut: none")
        << 1 << true << 1200.0 << false << 1 << flat(0, 1000) << flat(0, 990) << QVector<double>{0, 0, 0, 0};
    QTest::addRow("plain profile: none")
        << 0 << false << 1200.0 << false << 1 << flat(0, 1000) << flat(0, 990) << QVector<double>{0, 0, 0, 0};
    // The outlines start 5 apart here, yet the offsets stay zero, because equal lengths are enough
    // to rule out an offset.
    QTest::addRow("equal lengths: none")
        << 0 << true << 1200.0 << false << 1 << flat(0, 1000) << flat(5, 1000) << QVector<double>{0, 0, 0, 0};
    // Main longer by 10, precut 20 above the main outline: 10 at each end;
    // the tapered outline makes up its 5 mm start offset and its 10 mm.
    QTest::addRow("main longer, centred")
        << 0 << true << 1020.0 << false << 1 << flat(0, 1000) << flat(5, 990) << QVector<double>{10, 10, 15, 15};
    // The whole surplus of 1020 - 1000 = 20 goes to the end of the main outline. The tapered one
    // adds its own 5 at either end: 0 + 5 and 20 + 5.
    QTest::addRow("main longer, at the start")
        << 0 << true << 1020.0 << false << 0 << flat(0, 1000) << flat(5, 990) << QVector<double>{0, 20, 5, 25};
    // End alignment measures between the last points (1000 and 995).
    QTest::addRow("main longer, at the end")
        << 0 << true << 1020.0 << false << 2 << flat(0, 1000) << flat(5, 990) << QVector<double>{20, 0, 25, 5};
    QTest::addRow("tapered longer, centred")
        << 0 << true << 1020.0 << false << 1 << flat(5, 990) << flat(0, 1000) << QVector<double>{15, 15, 10, 10};
    QTest::addRow("tapered longer, at the start")
        << 0 << true << 1020.0 << false << 0 << flat(5, 990) << flat(0, 1000) << QVector<double>{5, 25, 0, 20};
    QTest::addRow("tapered longer, at the end")
        << 0 << true << 1020.0 << false << 2 << flat(5, 990) << flat(0, 1000) << QVector<double>{25, 5, 20, 0};
    // With a precut of 0 the longer outline, 1000, takes its place. The surplus is then 0 and what
    // remains is the 5 by which the tapered outline is set in.
    QTest::addRow("no precut: the longer outline")
        << 0 << true << 0.0 << false << 0 << flat(0, 1000) << flat(5, 990) << QVector<double>{0, 0, 5, 5};
    // With the fixed flag the 1100 passed by offsets() counts instead of the precut column: 1100 -
    // 1000 = 100 at the main end, and 100 + 5 at the tapered end.
    QTest::addRow("fixed from the profile")
        << 0 << true << 0.0 << true << 0 << flat(0, 1000) << flat(5, 990) << QVector<double>{0, 100, 5, 105};
}

void tst_PrecutOffsets::offsets()
{
    QFETCH(int, precutType);
    QFETCH(bool, tapered);
    QFETCH(double, precut);
    QFETCH(bool, fixed);
    QFETCH(int, alignment);
    QFETCH(QPolygonF, main);
    QFETCH(QPolygonF, taperedOutline);
    QFETCH(QVector<double>, expected);

    const PrecutOffsets o
        = PrecutOffsets::calculate(precutType, tapered, precut, fixed, 1100.0, alignment, main, taperedOutline);
    const QVector<double> actual{o.mainBegin, o.mainEnd, o.taperedBegin, o.taperedEnd};
    // The tolerance is absolute because many expected values are 0, where a relative comparison is
    // of no use.
    for (int i = 0; i < 4; ++i)
        QVERIFY2(qAbs(actual.at(i) - expected.at(i)) < 1e-3, qPrintable(QString::number(actual.at(i))));
}

void tst_PrecutOffsets::addOffsets()
{
    // A single point has no segment to give a direction, so it must come back unchanged.
    const QPolygonF one = points({QPointF(3, 4)});
    QCOMPARE(PrecutOffsets::addOffsets(one, 10, 10), one);

    // An L: the first segment runs along x, the last along y.
    const QPolygonF outline = points({QPointF(0, 0), QPointF(100, 0), QPointF(100, 50)});
    // A positive offset lengthens the outline and a negative one shortens it, along the end
    // segment. The start moves from x = 0 to -10, the end from y = 50 to 30, and the corner stays.
    const QPolygonF result = PrecutOffsets::addOffsets(outline, 10, -20);
    QCOMPARE(result.at(0), QPointF(-10, 0));
    QCOMPARE(result.at(1), QPointF(100, 0));
    QCOMPARE(result.at(2), QPointF(100, 30));
}

// Must stand at global scope and before the first use of Backgauge as a column type, otherwise
// addColumn() and QFETCH do not compile.
Q_DECLARE_METATYPE(Backgauge)

void tst_PrecutOffsets::stepOffset_data()
{
    QTest::addColumn<int>("precutType");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<double>("gauge");
    QTest::addColumn<Backgauge>("expected");

    // Compressed outlines of 1000 (point set 0) and 800 mm (point set 1, set
    // in by 100 at either end). Developed together they end 100 mm apart;
    // the precut of 1200 leaves 200 over the longer one.
    QTest::addRow("fixed, centred, edge touched") << 0 << true << 1 << 300.0 << Backgauge(200, 100);
    // The back gauge rests elsewhere than on the cut edge: the precut does
    // not move it at all.
    QTest::addRow("fixed, centred, edge not touched") << 0 << true << 1 << 250.0 << Backgauge(0, 0);
    QTest::addRow("fixed, at the start") << 0 << true << 0 << 300.0 << Backgauge(300, 200);
    // End alignment counts only when the step runs backwards.
    QTest::addRow("fixed, at the end, forward") << 0 << true << 2 << 300.0 << Backgauge(100, 0);
    // Without the fixed flag the 200 of surplus drops out. The left value keeps the 100 by which
    // the outline ends differ.
    QTest::addRow("not fixed, edge touched") << 0 << false << 1 << 300.0 << Backgauge(100, 0);
    QTest::addRow("tapered precut") << 1 << true << 1 << 300.0 << Backgauge(0, 0);
}

void tst_PrecutOffsets::stepOffset()
{
    QFETCH(int, precutType);
    QFETCH(bool, fixed);
    QFETCH(int, alignment);
    QFETCH(double, gauge);
    QFETCH(Backgauge, expected);

    BendingStep step;
    step.setStepNr(1);
    step.setPointIndex(1);
    // Both sides get the same gauge, so a difference between left and right in the result comes
    // from the outlines alone.
    step.setBackgaugeDistanceProfileEnd(Backgauge(gauge, gauge));
    // The aligned second point set runs 300 mm straight to its end.
    BendingStep::Profiles lists;
    // The tail length decides whether the cut edge is touched: a gauge of 300 reaches its end
    // exactly, while the row with 250 stops 50 short.
    lists.alignedSecondTail = {profile::PointInfo(QPointF(0, 0), 1), profile::PointInfo(QPointF(300, 0), 2)};
    step.setProfiles(lists);

    const QPolygonF c0 = points({QPointF(0, 0), QPointF(500, 0), QPointF(1000, 0)});
    const QPolygonF c1 = points({QPointF(100, 0), QPointF(500, 0), QPointF(900, 0)});
    const PrecutOffsets::EdgeGeometry geometry = PrecutOffsets::edgeGeometry(c0, c1);
    const Backgauge offset
        = PrecutOffsets::stepOffset(step, precutType, true, geometry, 1200.0, fixed, false, alignment);
    QVERIFY2(qAbs(offset.left() - expected.left()) < 1e-3 && qAbs(offset.right() - expected.right()) < 1e-3,
             qPrintable(QStringLiteral("(%1, %2)").arg(offset.left()).arg(offset.right())));
    // A profile that is not tapered and an empty outline both give a default Backgauge, whatever
    // the row says about alignment or fixing.
    QCOMPARE(PrecutOffsets::stepOffset(step, 0, false, geometry, 1200.0, fixed, false, alignment), Backgauge());
    QCOMPARE(PrecutOffsets::stepOffset(step, 0, true, PrecutOffsets::edgeGeometry(QPolygonF(), c1), 1200.0, fixed,
                                       false, alignment),
             Backgauge());
}

QTEST_GUILESS_MAIN(tst_PrecutOffsets)
#include "tst_precutoffsets.moc"
