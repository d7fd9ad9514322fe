/*
 * Exercises manual editing of a Pipeline's steps: entering, updating, repeating as small bends and
 * removing them. Every test builds its own Pipeline, sets a manual profile on it and only then
 * enters rows through addSteps(), so no state passes from one test to the next. Results are
 * checked as text: describe() turns each step of a piece into one line, and the tests compare
 * these lines with hand-written lists. Tests with several pieces compare piece 0 with the list and
 * leave the other pieces to verifySamePieces().
 */
#include "process/pipeline.h"
#include "profile/profiledescriptor.h"
#include "testsupport/manualprofile.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using testsupport::manualProfile;

// Ten significant digits in 'g' format drop trailing zeros and tiny rounding noise, so 500.0 reads
// "500", as the expected lists write it.
QString number(double value)
{
    return QString::number(value, 'g', 10);
}

// One line per entry: step number, point index, back gauge (left/right),
// end angle and stamp index.
QStringList describe(const QVector<BendingStep> &steps)
{
    QStringList lines;
    for (const BendingStep &e : steps) {
        const Backgauge g = e.backgaugeDistanceEnd();
        // Equal sides collapse into one number, giving "bg500"; sides of 500 and 300 would read
        // "bg500/300".
        const QString gauge = qFuzzyCompare(g.left(), g.right()) ? number(g.left())
                                                                 : number(g.left()) + QLatin1Char('/') + number(g.right());
        // The two-string arg() fills %3 and %4 in one pass. Step 2, point 3, 400 on both sides, 90
        // degrees and stamp index 3 become "2 p3 bg400 a90 s3".
        lines << QStringLiteral("%1 p%2 bg%3 a%4 s%5")
                     .arg(e.stepNr())
                     .arg(e.pointIndex())
                     .arg(gauge, number(e.bendingAngleEnd()))
                     .arg(e.stampIndex());
    }
    return lines;
}

// Every piece of a manual profile carries the same steps.
void verifySamePieces(const Pipeline &pipeline)
{
    // Piece 0 is the reference, so a profile with a single piece passes without a comparison. A
    // failing QCOMPARE marks the test as failed but returns only from this helper; the calling
    // test runs on.
    for (int i = 1; i < pipeline.fullPieces(); ++i)
        QCOMPARE(describe(pipeline.allSteps(i)), describe(pipeline.allSteps(0)));
}

// One row of input for addStepWithBackgauge(). A back gauge of 0 stands for none given, as in the
// "gap, no back gauge" row.
struct Entry
{
    int stepNr;
    double backgauge;
    double angle;
};

// The order of entries matters: a number that already exists inserts a step there and moves the
// later ones up.
void addSteps(Pipeline &pipeline, const QVector<Entry> &entries)
{
    for (const Entry &e : entries)
        pipeline.addStepWithBackgauge(e.stepNr, e.backgauge, e.angle);
}

} // namespace

// Makes Entry known to the meta-type system, which lets QVector<Entry> serve as a test data
// column. It has to stand outside the namespace and after the complete type.
Q_DECLARE_METATYPE(Entry)

class tst_PipelineManualSteps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void addStep_data();
    void addStep();
    void repetitions_data();
    void repetitions();
    void updateStep();
    void removeStep_data();
    void removeStep();
    void badStepNumbersChangeNothing();
    void removeStepIsAllOrNothing();
};

void tst_PipelineManualSteps::addStep_data()
{
    // Column names and types must match the QFETCH lines in addStep().
    QTest::addColumn<int>("pieces");
    QTest::addColumn<QVector<Entry>>("entries");
    QTest::addColumn<QStringList>("expected");

    // The rows run with one and with two pieces; only the second gives verifySamePieces()
    // something to compare.
    for (int pieces : {1, 2}) {
        QTest::addRow("empty profile, %d piece(s)", pieces)
            << pieces << QVector<Entry>{{1, 500, 90}} << QStringList{QStringLiteral("1 p1 bg500 a90 s0")};
        // The gap is filled with one plain step that takes the back gauge of
        // the entry before it.
        QTest::addRow("gap before step 3, %d piece(s)", pieces)
            << pieces << QVector<Entry>{{1, 500, 90}, {3, 300, 45}}
            << QStringList{QStringLiteral("1 p1 bg500 a90 s0"), QStringLiteral("2 p2 bg500 a0 s0"),
                           QStringLiteral("3 p3 bg300 a45 s0")};
        // The entry {2, 250, 30} takes number 2; the old step 2 (200) becomes 3 and the old step 3
        // (300) becomes 4, with their point indices moving along.
        QTest::addRow("inserting step 2 into 1, 2, 3, %d piece(s)", pieces)
            << pieces << QVector<Entry>{{1, 100, 90}, {2, 200, 90}, {3, 300, 90}, {2, 250, 30}}
            << QStringList{QStringLiteral("1 p1 bg100 a90 s0"), QStringLiteral("2 p2 bg250 a30 s0"),
                           QStringLiteral("3 p3 bg200 a90 s0"), QStringLiteral("4 p4 bg300 a90 s0")};
    }
    // Without a back gauge the new step keeps the position before it and
    // the angle given is not taken either.
    QTest::addRow("gap, no back gauge")
        << 1 << QVector<Entry>{{1, 500, 90}, {3, 0, 45}}
        << QStringList{QStringLiteral("1 p1 bg500 a90 s0"), QStringLiteral("2 p2 bg500 a0 s0"),
                       QStringLiteral("3 p3 bg500 a0 s0")};
}

void tst_PipelineManualSteps::addStep()
{
    QFETCH(int, pieces);
    QFETCH(QVector<Entry>, entries);
    QFETCH(QStringList, expected);

    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(manualProfile(pieces));
    // Guards the later check: with fewer pieces than asked for, verifySamePieces() could pass
    // without comparing anything.
    QCOMPARE(pipeline.fullPieces(), pieces);
    addSteps(pipeline, entries);

    QVERIFY2(pipeline.calculationStatus().isEmpty(), qPrintable(pipeline.calculationStatus()));
    QCOMPARE(describe(pipeline.allSteps(0)), expected);
    verifySamePieces(pipeline);
}

void tst_PipelineManualSteps::repetitions_data()
{
    QTest::addColumn<QVector<Entry>>("entries");
    QTest::addColumn<QVector<int>>("counts");
    QTest::addColumn<QStringList>("expected");

    // The first small bend stays at the previous step's position; each
    // further one moves back by the stamp (the step's back gauge, 100).
    const QStringList fourOnStep2{QStringLiteral("1 p1 bg500 a90 s0"), QStringLiteral("2 p2 bg500 a45 s4"),
                                  QStringLiteral("2 p3 bg400 a90 s3"), QStringLiteral("2 p4 bg300 a90 s2"),
                                  QStringLiteral("2 p5 bg200 a45 s1")};
    // With 90 degrees entered, the first and last of the four bends get half, 45, and the two
    // between them the full 90. The stamp index counts down from 4 to 1.
    QTest::addRow("0 to 4 on the last step")
        << QVector<Entry>{{1, 500, 90}, {2, 100, 90}} << QVector<int>{4} << fourOnStep2;
    // Step 2 now covers points 2 to 5, so step 3 moves from point 3 to 6 but keeps its number and
    // back gauge. The list is copied before the extra line is appended, as other rows use it too.
    QTest::addRow("0 to 4 on a step before another")
        << QVector<Entry>{{1, 500, 90}, {2, 100, 90}, {3, 300, 90}} << QVector<int>{4}
        << (QStringList(fourOnStep2) << QStringLiteral("3 p6 bg300 a90 s0"));
    // Two bends have none between them, so both carry 45, and step 3 drops back to point 4.
    QTest::addRow("4 to 2")
        << QVector<Entry>{{1, 500, 90}, {2, 100, 90}, {3, 300, 90}} << QVector<int>{4, 2}
        << QStringList{QStringLiteral("1 p1 bg500 a90 s0"), QStringLiteral("2 p2 bg500 a45 s2"),
                       QStringLiteral("2 p3 bg400 a45 s1"), QStringLiteral("3 p4 bg300 a90 s0")};
    // Back to a plain step: the full angle and the stamp as its back gauge.
    QTest::addRow("4 to 0")
        << QVector<Entry>{{1, 500, 90}, {2, 100, 90}, {3, 300, 90}} << QVector<int>{4, 0}
        << QStringList{QStringLiteral("1 p1 bg500 a90 s0"), QStringLiteral("2 p2 bg100 a90 s0"),
                       QStringLiteral("3 p3 bg300 a90 s0")};
    // One small bend: it stays at the previous position with the angle
    // entered.
    QTest::addRow("0 to 1")
        << QVector<Entry>{{1, 500, 90}, {2, 100, 90}, {3, 300, 90}} << QVector<int>{1}
        << QStringList{QStringLiteral("1 p1 bg500 a90 s0"), QStringLiteral("2 p2 bg500 a90 s1"),
                       QStringLiteral("3 p3 bg300 a90 s0")};
    // Must end like a direct change to 4: the bends are worked out from the full 90 degrees, not
    // from the 45 that each of the two bends held.
    QTest::addRow("2 to 4")
        << QVector<Entry>{{1, 500, 90}, {2, 100, 90}, {3, 300, 90}} << QVector<int>{2, 4}
        << (QStringList(fourOnStep2) << QStringLiteral("3 p6 bg300 a90 s0"));
}

void tst_PipelineManualSteps::repetitions()
{
    QFETCH(QVector<Entry>, entries);
    QFETCH(QVector<int>, counts);
    QFETCH(QStringList, expected);

    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(manualProfile(2));
    addSteps(pipeline, entries);
    // Counts are applied in turn and each must report a change, so a row that repeats a count,
    // such as {4, 4}, would fail here.
    for (int count : counts)
        QVERIFY(pipeline.updateRepetitions(2, count));

    QVERIFY2(pipeline.calculationStatus().isEmpty(), qPrintable(pipeline.calculationStatus()));
    QCOMPARE(describe(pipeline.allSteps(0)), expected);
    verifySamePieces(pipeline);
    // The same count again changes nothing.
    QVERIFY(!pipeline.updateRepetitions(2, counts.last()));
    QCOMPARE(describe(pipeline.allSteps(0)), expected);
}

void tst_PipelineManualSteps::updateStep()
{
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(manualProfile());
    addSteps(pipeline, {{1, 500, 90}, {2, 100, 90}});
    QVERIFY(pipeline.updateRepetitions(2, 3));
    // Created after the setup, so signals from adding and repeating steps are not counted.
    QSignalSpy changed(&pipeline, &Pipeline::backgaugeChanged);

    // On a stamped step the back gauge is the advance, the angle that of a
    // full small bend.
    QVERIFY(pipeline.updateStepWithBackgauge(2, 50, 60));
    // Three bends with an advance of 50 and an angle of 60: positions 500, 450 and 400, angles 30,
    // 60 and 30. The first still stands at step 1's 500.
    QCOMPARE(describe(pipeline.allSteps()),
             QStringList({QStringLiteral("1 p1 bg500 a90 s0"), QStringLiteral("2 p2 bg500 a30 s3"),
                          QStringLiteral("2 p3 bg450 a60 s2"), QStringLiteral("2 p4 bg400 a30 s1")}));
    QCOMPARE(pipeline.step(2).backgaugeStamp(), Backgauge(50, 50));

    QVERIFY(pipeline.updateStepWithBackgauge(1, 450, 80));
    QCOMPARE(pipeline.step(1).backgaugeDistanceEnd(), Backgauge(450, 450));
    QCOMPARE(pipeline.step(1).bendingAngleEnd(), 80.0);
    // Signalled every time, even when nothing differs.
    QVERIFY(pipeline.updateStepWithBackgauge(1, 450, 80));
    // One signal for each of the three updates so far; its first argument is the step number.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.at(0).at(0).toInt(), 2);
    QCOMPARE(changed.at(2).at(0).toInt(), 1);

    // A step beyond the list is appended.
    QVERIFY(pipeline.updateStepWithBackgauge(3, 200, 45));
    QCOMPARE(pipeline.maximumStepNumber(), 3);
    QCOMPARE(pipeline.step(3).backgaugeDistanceEnd(), Backgauge(200, 200));
    // Step 1 takes point 1 and the three bends of step 2 take points 2 to 4, which leaves 5.
    QCOMPARE(pipeline.step(3).pointIndex(), 5);
}

void tst_PipelineManualSteps::removeStep_data()
{
    QTest::addColumn<int>("repetitions");
    QTest::addColumn<QStringList>("expected");

    // Both rows expect the same result: step 2 goes with all its bends, and step 3 moves up to
    // number 2, point 2.
    QTest::addRow("plain step") << 0
                                << QStringList{QStringLiteral("1 p1 bg500 a90 s0"),
                                               QStringLiteral("2 p2 bg300 a90 s0")};
    QTest::addRow("three small bends") << 3
                                       << QStringList{QStringLiteral("1 p1 bg500 a90 s0"),
                                                      QStringLiteral("2 p2 bg300 a90 s0")};
}

void tst_PipelineManualSteps::removeStep()
{
    QFETCH(int, repetitions);
    QFETCH(QStringList, expected);

    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(manualProfile(2));
    addSteps(pipeline, {{1, 500, 90}, {2, 100, 90}, {3, 300, 90}});
    // Skipped for 0, because setting a count the step already has returns false.
    if (repetitions > 0)
        QVERIFY(pipeline.updateRepetitions(2, repetitions));
    // Three bends use two points more than a plain step, giving 3 + 2 = 5; qMax keeps the extra at
    // 0 for a plain step.
    QCOMPARE(pipeline.step(3).pointIndex(), 3 + qMax(repetitions - 1, 0));
    QSignalSpy removed(&pipeline, &Pipeline::stepRemoved);

    QVERIFY(pipeline.removeStep(2));

    // One signal for the whole removal, although two pieces and up to three bends each are
    // affected. It carries the number the step had before.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).toInt(), 2);
    QCOMPARE(describe(pipeline.allSteps(0)), expected);
    verifySamePieces(pipeline);
}

void tst_PipelineManualSteps::badStepNumbersChangeNothing()
{
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(manualProfile());
    addSteps(pipeline, {{1, 500, 90}, {2, 100, 90}});
    const QStringList before = describe(pipeline.allSteps());
    QSignalSpy removed(&pipeline, &Pipeline::stepRemoved);

    // With two steps present, 0 and -1 lie below the range and 3 is one past its end.
    QVERIFY(!pipeline.removeStep(0));
    QVERIFY(!pipeline.removeStep(3));
    QVERIFY(!pipeline.removeStep(-1));
    QVERIFY(!pipeline.updateRepetitions(0, 4));
    QVERIFY(!pipeline.updateRepetitions(1, -2));
    // The result is not looked at here; the comparison with the earlier lines at the end shows
    // that nothing was added.
    pipeline.addStepWithBackgauge(0, 300, 90);
    QVERIFY(!pipeline.updateStepWithBackgauge(0, 300, 90));

    QCOMPARE(removed.count(), 0);
    QCOMPARE(describe(pipeline.allSteps()), before);
}

void tst_PipelineManualSteps::removeStepIsAllOrNothing()
{
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(manualProfile(2));
    addSteps(pipeline, {{1, 500, 90}, {2, 100, 90}});
    // Step 3 only in piece 0.
    pipeline.updateUpperBeamCorrection(3, 1.0, 0);
    // Confirms the uneven start, three steps against two, without which the refusal below would
    // prove nothing.
    QCOMPARE(pipeline.maximumStepNumber(0), 3);
    QCOMPARE(pipeline.maximumStepNumber(1), 2);
    const QStringList piece0 = describe(pipeline.allSteps(0));
    QSignalSpy removed(&pipeline, &Pipeline::stepRemoved);

    // Piece 1 has no step 3, so the removal is refused as a whole: piece 0 keeps its step and no
    // signal is sent.
    QVERIFY(!pipeline.removeStep(3));
    QCOMPARE(removed.count(), 0);
    QCOMPARE(describe(pipeline.allSteps(0)), piece0);
}

// Runs the tests with a QCoreApplication, without a GUI. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_PipelineManualSteps)
#include "tst_pipelinemanualsteps.moc"
