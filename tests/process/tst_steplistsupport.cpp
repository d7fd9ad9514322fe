#include "process/steplistsupport.h"
#include "profile/profile_polygon.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

using namespace process::steplist;

namespace {

BendingStep entry(int pointIndex, Hem hem = Hem::NONE)
{
    BendingStep step;
    step.setPointIndex(pointIndex);
    step.setHem(hem);
    return step;
}

BendingStep arcEntry(int pointIndex, int repetitions, int stampIndex, const Backgauge &end)
{
    BendingStep step = entry(pointIndex);
    step.setStampRepetitions(repetitions, false);
    step.setStampIndex(stampIndex);
    step.setBackgaugeDistanceEnd(end);
    return step;
}

bool near(const Backgauge &a, const Backgauge &b)
{
    return qAbs(a.left() - b.left()) < 1e-3 && qAbs(a.right() - b.right()) < 1e-3;
}

} // namespace

class tst_StepListSupport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void freePoints();
    void hemIndices();
    void swapHem();
    void stampingOneSmallBend();
    void stampingRun();
    void stampingManualLayout();
    void stampingSingleKeepsItsAdvance();
    void stampingRunCutShort();
    void compressed();
};

void tst_StepListSupport::freePoints()
{
    QVector<BendingStep> steps{entry(1), entry(2), entry(3)};
    QVERIFY(undefinedPointIndexes(steps).isEmpty());
    steps[1].setPointIndex(-1);
    QCOMPARE(undefinedPointIndexes(steps), QVector<int>{2});
    BendingStep closing = entry(2, Hem::CLOSING);
    closing.setHemPointIndex(3);
    QCOMPARE(undefinedPointIndexes({entry(1), closing, entry(7), entry(-1)}), QVector<int>{4});
}

void tst_StepListSupport::hemIndices()
{
    const QVector<BendingStep> steps{entry(1), entry(2, Hem::OPENING), entry(2, Hem::CLOSING), entry(3)};
    QCOMPARE(openAndCloseIndices(steps, 2), qMakePair(1, 2));
    QCOMPARE(openAndCloseIndices(steps, 1), qMakePair(-1, -1));
    QCOMPARE(openAndCloseIndices(steps, 0), qMakePair(-1, -1));
    QCOMPARE(openAndCloseIndices(steps, 5), qMakePair(-1, -1));
}

void tst_StepListSupport::swapHem()
{
    QVector<BendingStep> steps{entry(1), entry(2, Hem::OPENING), entry(2, Hem::CLOSING), entry(3)};
    swapHemPointIndices(steps, 2, PointIndexDirection::FORWARD);
    QCOMPARE(steps.at(1).pointIndex(), 3);
    QCOMPARE(steps.at(2).pointIndex(), 3);
    QCOMPARE(steps.at(2).hemPointIndex(), 2);
    QCOMPARE(steps.at(1).hemPointIndex(), -1);
    swapHemPointIndices(steps, 3, PointIndexDirection::BACKWARD);
    QCOMPARE(steps.at(1).pointIndex(), 2);
    QCOMPARE(steps.at(1).pointIndexDirection(), PointIndexDirection::BACKWARD);
    QCOMPARE(steps.at(2).hemPointIndex(), 3);
}

void tst_StepListSupport::stampingOneSmallBend()
{
    // A run of one: the stamp is the distance from the previous position,
    // the precut pair for the first entry of the list.
    QVector<BendingStep> steps{arcEntry(1, 1, 1, Backgauge(900, 910))};
    calculateStampingSteps(steps, 1000.0, false);
    QVERIFY(near(steps.at(0).backgaugeStamp(), Backgauge(100, 90)));
    QVERIFY(near(steps.at(0).backgaugeDistanceEnd(), Backgauge(900, 910)));
}

void tst_StepListSupport::stampingRun()
{
    // Ends 300, 280, 250: the mean advance over the run is (300 - 250) / 2.
    QVector<BendingStep> steps{entry(1), arcEntry(2, 3, 3, Backgauge(300)), arcEntry(3, 3, 2, Backgauge(280)),
                               arcEntry(4, 3, 1, Backgauge(250)), entry(5)};
    steps[0].setBackgaugeDistanceEnd(Backgauge(400));
    calculateStampingSteps(steps, 1000.0, false);
    for (int i = 1; i <= 3; ++i)
        QVERIFY(near(steps.at(i).backgaugeStamp(), Backgauge(25)));
    QVERIFY(steps.at(0).backgaugeStamp().isNull());
    QVERIFY(steps.at(4).backgaugeStamp().isNull());
    // A drawn profile keeps the positions derived from its geometry.
    QVERIFY(near(steps.at(2).backgaugeDistanceEnd(), Backgauge(280)));
}

void tst_StepListSupport::stampingManualLayout()
{
    QVector<BendingStep> steps{entry(1), arcEntry(2, 3, 3, Backgauge(300)), arcEntry(3, 3, 2, Backgauge(280)),
                               arcEntry(4, 3, 1, Backgauge(250))};
    steps[0].setBackgaugeDistanceEnd(Backgauge(400));
    calculateStampingSteps(steps, 1000.0, true);
    // Laid out from the previous position 400 in steps of 25.
    QVERIFY(near(steps.at(1).backgaugeDistanceBegin(), Backgauge(400)));
    QVERIFY(near(steps.at(1).backgaugeDistanceEnd(), Backgauge(400)));
    QVERIFY(near(steps.at(2).backgaugeDistanceBegin(), Backgauge(400)));
    QVERIFY(near(steps.at(2).backgaugeDistanceEnd(), Backgauge(375)));
    QVERIFY(near(steps.at(3).backgaugeDistanceEnd(), Backgauge(350)));

    // A shear run starts one stamp lower.
    QVector<BendingStep> shear{arcEntry(1, 2, 2, Backgauge(900)), arcEntry(2, 2, 1, Backgauge(800))};
    shear[0].setStamping(Stamping::SHEAR);
    calculateStampingSteps(shear, 1000.0, true);
    QVERIFY(near(shear.at(0).backgaugeDistanceEnd(), Backgauge(900)));
    QVERIFY(near(shear.at(1).backgaugeDistanceEnd(), Backgauge(800)));
}

// Cuts of 11 x 2, 12 x 3 and 13 x 1 from 1000, the first one taken out: the
// run of three is laid out again from the precut, and the single cut after
// it keeps its width of 13; measured from the run's new end it would be 35.
void tst_StepListSupport::stampingSingleKeepsItsAdvance()
{
    const auto cut = [](int pointIndex, int repetitions, int stampIndex, double end, double width) {
        BendingStep step = arcEntry(pointIndex, repetitions, stampIndex, Backgauge(end));
        step.setStamping(Stamping::SHEAR);
        step.setBackgaugeStamp(Backgauge(width));
        return step;
    };
    QVector<BendingStep> steps{cut(1, 3, 3, 966, 12), cut(2, 3, 2, 954, 12), cut(3, 3, 1, 942, 12),
                               cut(4, 1, 1, 929, 13)};
    calculateStampingSteps(steps, 1000.0, true);
    QVERIFY(near(steps.at(2).backgaugeDistanceEnd(), Backgauge(964)));
    QVERIFY(near(steps.at(3).backgaugeStamp(), Backgauge(13)));
    QVERIFY(near(steps.at(3).backgaugeDistanceBegin(), Backgauge(964)));
    QVERIFY(near(steps.at(3).backgaugeDistanceEnd(), Backgauge(951)));

    // A new precut moves the first cut, not its width.
    QVector<BendingStep> first{cut(1, 1, 1, 987, 13)};
    calculateStampingSteps(first, 1100.0, true);
    QVERIFY(near(first.at(0).backgaugeStamp(), Backgauge(13)));
    QVERIFY(near(first.at(0).backgaugeDistanceEnd(), Backgauge(1087)));

    // Just read from a stored profile, a single cut holds no width yet: its
    // position tells it.
    QVector<BendingStep> stored{cut(1, 1, 1, 990, 0)};
    calculateStampingSteps(stored, 1000.0, true);
    QVERIFY(near(stored.at(0).backgaugeStamp(), Backgauge(10)));
    QVERIFY(near(stored.at(0).backgaugeDistanceEnd(), Backgauge(990)));
}

void tst_StepListSupport::stampingRunCutShort()
{
    // Three small bends announced, two present: spaced over the two.
    QVector<BendingStep> steps{arcEntry(1, 3, 3, Backgauge(300)), arcEntry(2, 3, 2, Backgauge(280))};
    QTest::ignoreMessage(QtWarningMsg, "Arc at list index 0 has 3 small bends, the list only 2");
    calculateStampingSteps(steps, 1000.0, false);
    QVERIFY(near(steps.at(1).backgaugeStamp(), Backgauge(20)));
}

void tst_StepListSupport::compressed()
{
    // A hem at the end: the gap segment (2, 0) - (2.5, 0) shrinks to nothing
    // and the flange after it follows.
    QVector<profile::PointInfo> infos;
    const QVector<QPointF> flat{QPointF(0, 0), QPointF(100, 0), QPointF(100.5, 0), QPointF(120.5, 0)};
    for (int i = 0; i < flat.size(); ++i)
        infos.append(profile::PointInfo(flat.at(i), i));
    infos[2].closingHem = true;
    const profile::ProfilePolygon pointSet(infos);
    const QPolygonF result = compressedOutline(pointSet, QPolygonF(flat));
    QCOMPARE(result.size(), 4);
    QCOMPARE(result.at(2), QPointF(100, 0));
    QCOMPARE(result.at(3), QPointF(120, 0));
    // Single precision: 0.1 comes back as the float nearest to it.
    const QPolygonF fine = compressedOutline(profile::ProfilePolygon({profile::PointInfo(QPointF(0.1, 0), 0)}),
                                             QPolygonF(QVector<QPointF>{QPointF(0.1, 0)}));
    QCOMPARE(fine.at(0).x(), double(0.1f));
    // Counts that differ leave the flat outline as it is.
    const QPolygonF other(QVector<QPointF>{QPointF(0.1, 0), QPointF(5, 0)});
    QCOMPARE(compressedOutline(pointSet, other), other);
}

QTEST_GUILESS_MAIN(tst_StepListSupport)
#include "tst_steplistsupport.moc"
