#include "process/manualsteps.h"
#include "process/piecesdatacollection.h"
#include "process/stepdefaults.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

// ManualSteps on the pieces' data alone, before any calculation: the entries
// as the edits lay them out (the calculation afterwards spaces the small
// bends of a manual profile again from the precut).

namespace {

QString number(double value)
{
    return QString::number(value, 'g', 10);
}

// Step number, point index, back gauge, end angle, stamp index and
// back-gauge correction of every entry.
QStringList describe(const QVector<BendingStep> &steps)
{
    QStringList rows;
    for (const BendingStep &e : steps) {
        rows << QStringLiteral("%1 p%2 bg%3 a%4 s%5 c%6")
                    .arg(e.stepNr())
                    .arg(e.pointIndex())
                    .arg(number(e.backgaugeDistanceEnd().left()), number(e.bendingAngleEnd()))
                    .arg(e.stampIndex())
                    .arg(number(e.backgaugeCorrection()));
    }
    return rows;
}

process::StepDefaults defaults()
{
    process::StepDefaults values;
    values.automaticUp = 20.0;
    values.hemGapUp = 8.0;
    values.retreat = 3.0;
    values.materialCorrection = 1.5;
    return values;
}

} // namespace

class tst_ManualSteps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void missingStepsAreMadeWithTheDefaults();
    void smallBendsFollowTheRepetitions();
    void editReachesOnlyTheEntriesOfItsStep();
};

void tst_ManualSteps::missingStepsAreMadeWithTheDefaults()
{
    PiecesDataCollection data;
    process::ManualSteps steps(data, 1, defaults(), 0.5, 600.0);

    const PiecesDataCollection::StepReference third = steps.prepareStepCollection(0, 3);
    QCOMPARE(third.index, 2);
    QCOMPARE(third.step->stepNr(), 3);
    QCOMPARE(describe(data[0].steps), QStringList({"1 p1 bg0 a0 s0 c0", "2 p2 bg0 a0 s0 c0", "3 p3 bg0 a0 s0 c0"}));
    for (const BendingStep &e : data[0].steps) {
        QCOMPARE(e.bendingAngleMaterialCorrection(), 1.5);
        QCOMPARE(e.bendingAngleProfileCorrection(), 0.5);
        QCOMPARE(e.upperBeamClearanceEnd(false), 20.0);
    }

    // A step inserted before step 2 renumbers the later ones and keeps every
    // point index at its list index plus 1.
    steps.addStepWithBackgauge(2, 250.0, 60.0);
    QCOMPARE(describe(data[0].steps), QStringList({"1 p1 bg0 a0 s0 c0", "2 p2 bg250 a60 s0 c0", "3 p3 bg0 a0 s0 c0",
                                                  "4 p4 bg0 a0 s0 c0"}));
    QCOMPARE(steps.prepareStepCollection(1, 1).index, -1);
    QCOMPARE(steps.prepareStepCollection(0, 0).index, -1);
}

void tst_ManualSteps::smallBendsFollowTheRepetitions()
{
    PiecesDataCollection data;
    process::ManualSteps steps(data, 1, defaults(), 0.0, 600.0);
    steps.addStepWithBackgauge(1, 500.0, 90.0);
    steps.addStepWithBackgauge(2, 300.0, 90.0);

    // Four small bends of 90 degrees, the first and the last half of it: the
    // first stays where step 1 left the back gauge, each further one moves
    // it back by the back gauge entered for the step.
    QVERIFY(steps.updateRepetitions(2, 4));
    QCOMPARE(describe(data[0].steps),
             QStringList({"1 p1 bg500 a90 s0 c0", "2 p2 bg500 a45 s4 c0", "2 p3 bg200 a90 s3 c0",
                          "2 p4 bg-100 a90 s2 c0", "2 p5 bg-400 a45 s1 c0"}));
    QCOMPARE(data[0].steps.at(1).backgaugeStamp(), Backgauge(300.0, 300.0));
    QVERIFY(!steps.updateRepetitions(2, 4));

    QVERIFY(steps.updateRepetitions(2, 2));
    QCOMPARE(describe(data[0].steps),
             QStringList({"1 p1 bg500 a90 s0 c0", "2 p2 bg500 a45 s2 c0", "2 p3 bg200 a45 s1 c0"}));

    QVERIFY(steps.removeStep(2));
    QCOMPARE(describe(data[0].steps), QStringList({"1 p1 bg500 a90 s0 c0"}));
    QVERIFY(!steps.removeStep(2));
}

void tst_ManualSteps::editReachesOnlyTheEntriesOfItsStep()
{
    PiecesDataCollection data;
    data.resize(2);
    process::ManualSteps steps(data, 2, defaults(), 0.0, 600.0);
    steps.addStepWithBackgauge(1, 500.0, 90.0);
    steps.addStepWithBackgauge(2, 300.0, 90.0);
    steps.addStepWithBackgauge(3, 100.0, 45.0);
    QVERIFY(steps.updateRepetitions(2, 3));
    QVERIFY(steps.updateRepetitions(3, 2));
    const auto correct = [](double value) {
        return [value](BendingStep &e) { return e.setBackgaugeCorrection(value); };
    };

    QVERIFY(steps.editStep(2, -1, true, correct(1.0)));
    QVERIFY(!steps.editStep(2, -1, true, correct(1.0)));
    QVERIFY(steps.editStep(3, 1, false, correct(2.0)));
    const QStringList corrections = {"c0", "c1", "c1", "c1", "c0", "c0"};
    for (int i = 0; i < 2; ++i) {
        const QStringList rows = describe(data[i].steps);
        QCOMPARE(rows.size(), corrections.size());
        for (int k = 0; k < rows.size(); ++k) {
            const QString expected = i == 1 && k == 4 ? QStringLiteral("c2") : corrections.at(k);
            QVERIFY2(rows.at(k).endsWith(expected), qPrintable(rows.at(k)));
        }
    }

    // A step beyond the end is made, with the one missing before it, and
    // only it is edited.
    QVERIFY(steps.editStep(5, -1, true, correct(3.0)));
    QCOMPARE(describe(data[0].steps).mid(6),
             QStringList({"4 p7 bg-200 a0 s0 c0", "5 p8 bg-200 a0 s0 c3"}));
    QVERIFY(!steps.editStep(0, -1, true, correct(3.0)));
    QVERIFY(!steps.editStep(1, 2, true, correct(3.0)));
}

QTEST_GUILESS_MAIN(tst_ManualSteps)
#include "tst_manualsteps.moc"
