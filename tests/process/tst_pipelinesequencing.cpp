/*
 * Drives a Pipeline through the edits a user makes to a bending sequence: tapping points, undoing,
 * sequencing everything at once, turning planes and directions, and swapping the profile's ends.
 * Each test sets a profile built from small outlines, performs the edit and compares the step
 * list, written as short strings, with literal rows or with a snapshot taken before. A signal
 * recorder attached after the setup shows which notifications the edit caused and in what order.
 * Refused edits have to return false, send none of the recorded signals and leave the list as it
 * was. Split profiles are held to one more rule: their pieces change together or not at all.
 */
#include "core/logfilelogger.h"
#include "process/pipeline.h"
#include "process/processenumhelpers.h"
#include "profile/bendpoint.h"
#include "profile/profile_polygon.h"
#include "profile/profiledescriptor.h"
#include "profile/profilepoint.h"
#include "testsupport/pipelinedump.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/pipelineoutline.h"
#include "testsupport/testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <utility>

namespace {

using testsupport::arcAfterLongFlange;
using testsupport::hemAfterLongFlange;
using testsupport::hemBeforeLongFlange;
using testsupport::Outline;
using testsupport::profileOf;
using testsupport::reversed;
using testsupport::zigzag;

// Step number, point, hem kind and hem point, stamp index, direction and
// rotate flag of every entry, in list order.
QStringList layout(const QVector<BendingStep> &steps)
{
    // Gives each entry one string, so QCOMPARE on two lists shows the first row that differs. "1
    // p4 h0/-1 s3 d-1 R" reads as step 1 at point 4, no hem and no hem point, stamp index 3,
    // worked backwards, sheet rotated first.
    QStringList rows;
    for (const BendingStep &step : steps) {
        // std::max turns a negative step number into 0, so an entry that is not sequenced reads 0
        // whichever of the two it holds.
        rows << QStringLiteral("%1 p%2 h%3/%4 s%5 d%6%7")
                    .arg(std::max(0, step.stepNr()))
                    .arg(step.pointIndex())
                    .arg(int(step.hem()))
                    .arg(step.hemPointIndex())
                    .arg(step.stampIndex())
                    .arg(int(step.pointIndexDirection()))
                    .arg(step.mustRotate() ? QStringLiteral(" R") : QString());
    }
    return rows;
}

// The layout without what only the sequence gives (number, direction, flags).
QStringList places(const QVector<BendingStep> &steps)
{
    // Used where an undone list is compared and a direction left over from the sequence should not
    // count. Rows from here cannot be compared with rows from layout().
    QStringList rows;
    for (const BendingStep &step : steps) {
        rows << QStringLiteral("p%1 h%2/%3 s%4")
                    .arg(step.pointIndex())
                    .arg(int(step.hem()))
                    .arg(step.hemPointIndex())
                    .arg(step.stampIndex());
    }
    return rows;
}

// Records the facade's sequencing signals in the order they arrive.
class SignalLog
{
public:
    // Recording begins here, so signals from setProfile() or earlier taps stay out when the log is
    // created after them. The lambdas hold this without a context object: the log must stay in
    // place and alive while the Pipeline can still emit.
    explicit SignalLog(Pipeline &pipeline)
    {
        QObject::connect(&pipeline, &Pipeline::profileModified, [this] { _names << QStringLiteral("modified"); });
        QObject::connect(&pipeline, &Pipeline::sequenceChanged, [this] { _names << QStringLiteral("sequence"); });
        QObject::connect(&pipeline, &Pipeline::planeChanged,
                         [this](int index) { _names << QStringLiteral("plane %1").arg(index); });
        QObject::connect(&pipeline, &Pipeline::directionChanged,
                         [this](int index) { _names << QStringLiteral("direction %1").arg(index); });
    }

    // Returns the names and empties the log in one go, so each check sees just the signals sent
    // since the one before. An empty result means that the edit was silent.
    QStringList take() { return std::exchange(_names, {}); }

private:
    QStringList _names;
};

// What a tap, an undo, sequencing by point order and unsequenceAll() must each send: one pair per
// call, however many points it changes. Changes of plane and direction have signals of their own.
const QStringList tapSignals = {QStringLiteral("modified"), QStringLiteral("sequence")};

} // namespace

// Also covers the QVector<Outline> columns, as Qt registers its containers by itself once the
// element type is declared.
Q_DECLARE_METATYPE(Outline)

class tst_PipelineSequencing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void tapSignalsModifiedThenSequence();
    void refusedTapsChangeNothing_data();
    void refusedTapsChangeNothing();
    void directionOfATappedBend_data();
    void directionOfATappedBend();
    void hemTakesTwoTapsAndTwoUndos_data();
    void hemTakesTwoTapsAndTwoUndos();
    void arcIsSequencedWhole_data();
    void arcIsSequencedWhole();
    void splitProfileFollowsPieceZero_data();
    void splitProfileFollowsPieceZero();
    void splitEditRefusedByOnePieceChangesNoPiece();
    void sequenceByPointOrderAndUnsequenceAll();
    void sequenceByPointOrderEqualsTapsInPointOrder_data();
    void sequenceByPointOrderEqualsTapsInPointOrder();
    void changePlaneOnAnArc();
    void changeDirection();
    void switchStartAndEndMirrorsTheSequence();
    void switchStartAndEndMatchesTheReversedDrawing_data();
    void switchStartAndEndMatchesTheReversedDrawing();
    void switchStartAndEndFailureChangesNothing();
};

void tst_PipelineSequencing::tapSignalsModifiedThenSequence()
{
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    // Four segments make five points, 0 to 4. The ends cannot be bent, which leaves the three
    // bends 1, 2 and 3.
    pipeline.setProfile(profileOf({zigzag({10, 20, 30, 40})}));
    SignalLog log(pipeline);
    QVERIFY(!pipeline.isSequenced());

    QVERIFY(pipeline.sequencePoint(2));
    QCOMPARE(log.take(), tapSignals);
    QVERIFY(pipeline.sequencePoint(1));
    QCOMPARE(log.take(), tapSignals);

    // Without arguments isSequenced() is true as soon as something is sequenced: point 3 is still
    // free here.
    QVERIFY(pipeline.isSequenced());
    QVERIFY(pipeline.calculationStatus().isEmpty());
    QCOMPARE(pipeline.step(1).pointIndex(), 2);
    QCOMPARE(pipeline.step(2).pointIndex(), 1);
    // step() goes by step number from 1, stepAtIndex() by list position from 0. Steps 1 and 2 fill
    // positions 0 and 1, so position 2 holds the bend that is still free.
    QVERIFY(!pipeline.stepAtIndex(2).isSequenced());
}

void tst_PipelineSequencing::refusedTapsChangeNothing_data()
{
    // The tap made beforehand, or -1 for none. Only the last row needs one, to have a point that
    // is already taken.
    QTest::addColumn<int>("firstTap");
    QTest::addColumn<int>("tap");

    QTest::newRow("first point") << -1 << 0;
    QTest::newRow("last point") << -1 << 4;
    QTest::newRow("beyond the outline") << -1 << 9;
    QTest::newRow("negative index") << -1 << -2;
    QTest::newRow("already sequenced") << 2 << 2;
}

void tst_PipelineSequencing::refusedTapsChangeNothing()
{
    QFETCH(int, firstTap);
    QFETCH(int, tap);

    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(profileOf({zigzag({10, 20, 30, 40})}));
    if (firstTap >= 0)
        QVERIFY(pipeline.sequencePoint(firstTap));
    // Snapshot and log both come after the preparing tap, so that tap's own change and signals do
    // not count against the refused one.
    const QStringList before = layout(pipeline.allSteps());
    SignalLog log(pipeline);

    QVERIFY(!pipeline.sequencePoint(tap));
    QVERIFY(log.take().isEmpty());
    QCOMPARE(layout(pipeline.allSteps()), before);
}

void tst_PipelineSequencing::directionOfATappedBend_data()
{
    QTest::addColumn<QVector<double>>("segments");
    QTest::addColumn<int>("tap");
    // 1 is forwards and -1 backwards, the numbers behind PointIndexDirection.
    QTest::addColumn<int>("direction");

    // Towards the longer free flange: 30 before point 2 against 70 after it.
    QTest::newRow("longer flange after") << QVector<double>{10, 20, 30, 40} << 2 << 1;
    // Before point 3 lie 40 + 30 + 20 = 90, after it only 10, so the bend is worked backwards.
    QTest::newRow("longer flange before") << QVector<double>{40, 30, 20, 10} << 3 << -1;
    // Equal flanges: the first step goes forwards.
    QTest::newRow("equal flanges") << QVector<double>{20, 30, 30, 20} << 2 << 1;
}

void tst_PipelineSequencing::directionOfATappedBend()
{
    QFETCH(QVector<double>, segments);
    QFETCH(int, tap);
    QFETCH(int, direction);

    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(profileOf({zigzag(segments)}));
    QVERIFY(pipeline.sequencePoint(tap));

    const BendingStep first = pipeline.step(1);
    QCOMPARE(first.pointIndex(), tap);
    QCOMPARE(int(first.pointIndexDirection()), direction);
    // A first step worked backwards begins with the sheet rotated.
    QCOMPARE(first.mustRotate(), direction == -1);
}

void tst_PipelineSequencing::hemTakesTwoTapsAndTwoUndos_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<int>("secondTap");
    // The point both hem steps lie on after the first tap. It differs from the first tap, which is
    // 3 in both rows, when working backwards moves the hem to its fold.
    QTest::addColumn<QStringList>("afterFirstTap");

    // Forwards both steps stay at the closing point 3.
    QTest::newRow("forwards") << false << 3
                              << QStringList{QStringLiteral("1 p3 h1/-1 s0 d1"), QStringLiteral("0 p1 h0/-1 s0 d1"),
                                             QStringLiteral("0 p3 h2/2 s0 d1")};
    // Backwards the hem is worked from its fold point 2, and the sheet stays
    // rotated for the steps still to come.
    QTest::newRow("backwards") << true << 2
                               << QStringList{QStringLiteral("1 p2 h1/-1 s0 d-1 R"),
                                              QStringLiteral("0 p1 h0/-1 s0 d-1"),
                                              QStringLiteral("0 p2 h2/3 s0 d-1")};
}

// A hem is two steps, so it takes two taps to sequence and two calls to undo. The test stops after
// every one of them to check the half-done state, and at the end expects the layout it started
// with, directions and rotate flags included.
void tst_PipelineSequencing::hemTakesTwoTapsAndTwoUndos()
{
    QFETCH(bool, backwards);
    QFETCH(int, secondTap);
    QFETCH(QStringList, afterFirstTap);

    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(profileOf({backwards ? hemAfterLongFlange() : hemBeforeLongFlange()}));
    const QStringList unsequenced = layout(pipeline.allSteps());
    // Both outlines have their hem on points 2 and 3, so one expectation fits both: the plain bend
    // at point 1, then the opening and the closing entry, both at point 3, the closing one naming
    // point 2 as its partner.
    QCOMPARE(places(pipeline.allSteps()),
             QStringList({QStringLiteral("p1 h0/-1 s0"), QStringLiteral("p3 h1/-1 s0"), QStringLiteral("p3 h2/2 s0")}));
    QVERIFY(!pipeline.isSequenced(3, false));
    QVERIFY(!pipeline.isSequenced(3, true));

    QVERIFY(pipeline.sequencePoint(3));
    // One tap sequences the opening half alone and moves it to the head of the list; the closing
    // half stays behind with number 0.
    QCOMPARE(layout(pipeline.allSteps()), afterFirstTap);
    // Between the taps the hem counts as sequenced only with "any".
    QVERIFY(!pipeline.isSequenced(secondTap, false));
    QVERIFY(pipeline.isSequenced(secondTap, true));

    QVERIFY(pipeline.sequencePoint(secondTap));
    QVERIFY(pipeline.isSequenced(secondTap, false));
    QCOMPARE(pipeline.step(2).hem(), Hem::CLOSING);
    // Opening and closing must happen at the same point, whichever of the two points the direction
    // chose.
    QCOMPARE(pipeline.step(2).pointIndex(), pipeline.step(1).pointIndex());
    QVERIFY(pipeline.calculationStatus().isEmpty());

    // Undone in two calls: the closing step, then the opening step with the
    // hem's points back in their unsequenced places.
    SignalLog log(pipeline);
    QVERIFY(pipeline.unsequenceLastStep());
    QCOMPARE(log.take(), tapSignals);
    QCOMPARE(pipeline.maximumStepNumber(), 1);
    QVERIFY(pipeline.isSequenced(secondTap, true));
    QVERIFY(pipeline.unsequenceLastStep());
    QCOMPARE(log.take(), tapSignals);
    // Compared with layout(), not places(): in the backwards row the d-1 and the R left by the
    // first tap have to be gone as well.
    QCOMPARE(layout(pipeline.allSteps()), unsequenced);

    QVERIFY(!pipeline.unsequenceLastStep());
    QVERIFY(log.take().isEmpty());
}

void tst_PipelineSequencing::arcIsSequencedWhole_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<int>("tap");

    // Taps on the arc's first, middle and last point; the same arc drawn the
    // other way round is worked forwards.
    for (int tap : {2, 3, 4}) {
        QTest::addRow("backwards, tap %d", tap) << true << tap;
        QTest::addRow("forwards, tap %d", tap) << false << tap;
    }
}

// An arc is made of several small bends that share one step number. Tapping any of them must
// sequence them all, with the same outcome for each tap, since the expected rows depend on the
// direction alone.
void tst_PipelineSequencing::arcIsSequencedWhole()
{
    QFETCH(bool, backwards);
    QFETCH(int, tap);

    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(profileOf({backwards ? arcAfterLongFlange() : reversed(arcAfterLongFlange())}));
    QVERIFY(pipeline.sequencePoint(tap));
    QVERIFY(pipeline.calculationStatus().isEmpty());

    // All three small bends under step 1, stamp indices falling in list
    // order; backwards listed from the arc's end, rotated on the first.
    const QStringList expected = backwards
        ? QStringList{QStringLiteral("1 p4 h0/-1 s3 d-1 R"), QStringLiteral("1 p3 h0/-1 s2 d-1"),
                      QStringLiteral("1 p2 h0/-1 s1 d-1")}
        : QStringList{QStringLiteral("1 p2 h0/-1 s3 d1"), QStringLiteral("1 p3 h0/-1 s2 d1"),
                      QStringLiteral("1 p4 h0/-1 s1 d1")};
    // Sequenced entries stand ahead of the free ones, so the first three rows are the arc.
    QCOMPARE(layout(pipeline.allSteps()).mid(0, 3), expected);
    QCOMPARE(pipeline.maximumStepNumber(), 1);
    for (int point : {2, 3, 4})
        QVERIFY(pipeline.isSequenced(point, false));

    // One undo takes the whole arc out again.
    QVERIFY(pipeline.unsequenceLastStep());
    QVERIFY(!pipeline.isSequenced());
    // Undone, the entries are back in point order, the arc behind one other entry. The stamp
    // indices fall from 3 at point 2 to 1 at point 4 whichever way the arc had been worked.
    QCOMPARE(places(pipeline.allSteps()).mid(1, 3),
             QStringList({QStringLiteral("p2 h0/-1 s3"), QStringLiteral("p3 h0/-1 s2"), QStringLiteral("p4 h0/-1 s1")}));
}

void tst_PipelineSequencing::splitProfileFollowsPieceZero_data()
{
    QTest::addColumn<QVector<Outline>>("pieces");
    QTest::addColumn<int>("tap");

    // Each piece on its own would be worked the other way round from piece 0.
    QTest::newRow("plain bend") << QVector<Outline>{zigzag({10, 20, 30, 40}), zigzag({40, 30, 20, 10})} << 2;
    // In piece 0, 40 + 30 = 70 lie before point 2 and 20 + 10 = 30 after it, so it goes backwards.
    // Piece 1 has 30 before and 70 after and would go forwards if it were asked.
    QTest::newRow("plain bend, backwards")
        << QVector<Outline>{zigzag({40, 30, 20, 10}), zigzag({10, 20, 30, 40})} << 2;
    QTest::newRow("hem") << QVector<Outline>{hemAfterLongFlange(), hemBeforeLongFlange()} << 3;
    QTest::newRow("hem, forwards") << QVector<Outline>{hemBeforeLongFlange(), hemAfterLongFlange()} << 3;
}

// Pairs outlines whose free flanges lie on opposite sides, so a piece that chose its own direction
// would give a different layout from piece 0.
void tst_PipelineSequencing::splitProfileFollowsPieceZero()
{
    QFETCH(QVector<Outline>, pieces);
    QFETCH(int, tap);

    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(profileOf(pieces));
    QCOMPARE(pipeline.fullPieces(), 2);
    QVERIFY(pipeline.sequencePoint(tap));
    QVERIFY2(pipeline.calculationStatus().isEmpty(), qPrintable(pipeline.calculationStatus()));

    QVERIFY(pipeline.step(1, 0, 1).isValid());
    // Compares direction and rotate flag too, the parts in which the pieces would differ if each
    // were sequenced by itself.
    QCOMPARE(layout(pipeline.allSteps(1)), layout(pipeline.allSteps(0)));

    QVERIFY(pipeline.unsequenceLastStep());
    QVERIFY(!pipeline.isSequenced());
    QCOMPARE(pipeline.maximumStepNumber(1), 0);
    // places() is enough here: what matters after the undo is that both pieces have their points
    // and stamps in the same order again.
    QCOMPARE(places(pipeline.allSteps(1)), places(pipeline.allSteps(0)));
}

void tst_PipelineSequencing::splitEditRefusedByOnePieceChangesNoPiece()
{
    // Point 2 is free in piece 0 but already step 1 in piece 1.
    Outline second = zigzag({10, 20, 30, 40});
    // Puts the step into the second outline only, which brings the two pieces out of line although
    // their shape is the same.
    second.sequencedPoint = 2;
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(profileOf({zigzag({10, 20, 30, 40}), second}));
    const QStringList first = layout(pipeline.allSteps(0));
    const QStringList other = layout(pipeline.allSteps(1));
    SignalLog log(pipeline);

    // Piece 0 alone could take this tap, but piece 1 refuses it as already sequenced. The layouts
    // below show that piece 0 was not left with a step the other piece lacks.
    QVERIFY(!pipeline.sequencePoint(2));
    // Nothing to undo in piece 0, so piece 1 keeps its step as well.
    QVERIFY(!pipeline.unsequenceLastStep());
    QVERIFY(log.take().isEmpty());
    QCOMPARE(layout(pipeline.allSteps(0)), first);
    QCOMPARE(layout(pipeline.allSteps(1)), other);
}

void tst_PipelineSequencing::sequenceByPointOrderAndUnsequenceAll()
{
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(profileOf({zigzag({10, 20, 30, 40})}));
    SignalLog log(pipeline);

    QVERIFY(pipeline.sequenceByPointOrder());
    QCOMPARE(log.take(), tapSignals);
    // Step numbers follow the points: step 1 at point 1 up to step 3 at point 3.
    for (int stepNr : {1, 2, 3})
        QCOMPARE(pipeline.step(stepNr).pointIndex(), stepNr);
    // With no free point left the call is refused, and like any refused edit it sends nothing.
    QVERIFY(!pipeline.sequenceByPointOrder());
    QVERIFY(log.take().isEmpty());

    QVERIFY(pipeline.unsequenceAll());
    QCOMPARE(log.take(), tapSignals);
    QVERIFY(!pipeline.isSequenced());
    // stepCount() includes entries without a number, so taking the sequence out leaves the count
    // at 3.
    QCOMPARE(pipeline.stepCount(), 3);
    // Nothing left to take out: no change, no signal.
    QVERIFY(!pipeline.unsequenceAll());
    QVERIFY(!pipeline.unsequenceLastStep());
    QVERIFY(log.take().isEmpty());
}

void tst_PipelineSequencing::sequenceByPointOrderEqualsTapsInPointOrder_data()
{
    QTest::addColumn<QVector<Outline>>("pieces");
    QTest::addColumn<bool>("tapered");
    // Points tapped on both Pipelines beforehand, in this order. An empty list starts from an
    // unsequenced profile.
    QTest::addColumn<QVector<int>>("tappedFirst");

    const Outline arc = arcAfterLongFlange();
    QTest::newRow("zigzag") << QVector<Outline>{zigzag({10, 20, 30, 40, 50, 60, 50, 40})} << false
                            << QVector<int>{};
    // Eight segments give the bends 1 to 7. With 5 and 2 taken first, the rest follow in point
    // order, so the bends are worked 5, 2, 1, 3, 4, 6, 7.
    QTest::newRow("zigzag, two points tapped first")
        << QVector<Outline>{zigzag({60, 10, 20, 30, 40, 50, 10, 40})} << false << QVector<int>{5, 2};
    QTest::newRow("arc") << QVector<Outline>{arc} << false << QVector<int>{};
    QTest::newRow("arc, backwards") << QVector<Outline>{reversed(arc)} << false << QVector<int>{};
    QTest::newRow("arc, tapered") << QVector<Outline>{arc} << true << QVector<int>{};
    QTest::newRow("arc, its end tapped first") << QVector<Outline>{reversed(arc)} << false << QVector<int>{5};
    QTest::newRow("hem") << QVector<Outline>{hemAfterLongFlange()} << false << QVector<int>{};
    QTest::newRow("hem, before the long flange") << QVector<Outline>{hemBeforeLongFlange()} << false
                                                 << QVector<int>{};
    QTest::newRow("split, pieces worked the other way round")
        << QVector<Outline>{zigzag({10, 20, 30, 40}), zigzag({40, 30, 20, 10})} << false << QVector<int>{};
    QTest::newRow("split hem") << QVector<Outline>{hemAfterLongFlange(), hemBeforeLongFlange()} << false
                               << QVector<int>{};
}

// The whole order in one tap is calculated once; it must leave everything as
// a tap on every point in turn, each calculated, would.
void tst_PipelineSequencing::sequenceByPointOrderEqualsTapsInPointOrder()
{
    QFETCH(QVector<Outline>, pieces);
    QFETCH(bool, tapered);
    QFETCH(QVector<int>, tappedFirst);

    // Sets up one Pipeline for the row. It is called once for each of the two and builds a new
    // descriptor every time, so they share no profile. A QVERIFY failing in here leaves the lambda
    // only, not the test.
    const auto prepared = [&](Pipeline &pipeline) {
        QSharedPointer<profile::ProfileDescriptor> descriptor = profileOf(pieces);
        if (tapered)
            descriptor->setType(ProfileType::TAPERED_NOT_PLUGGABLE);
        pipeline.setProfile(descriptor);
        for (int point : tappedFirst)
            QVERIFY(pipeline.sequencePoint(point));
    };
    Pipeline wholeOrder(testsupport::pipelineProviders(testsupport::machine()));
    prepared(wholeOrder);
    Pipeline oneByOne(testsupport::pipelineProviders(testsupport::machine()));
    prepared(oneByOne);

    QVERIFY(wholeOrder.sequenceByPointOrder());
    // Piece 0 supplies the count. The first and last points cannot be bent, so the taps run from 1
    // to points - 2.
    const int points = pieces.constFirst().points.size();
    for (int point = 1; point <= points - 2; ++point)
        (void)oneByOne.sequencePoint(point);

    QVERIFY(wholeOrder.calculationStatus().isEmpty());
    // The layouts are compared ahead of the digests because their rows show where two sequences
    // part, while a digest only tells that they do. Taps refused in the loop above are expected:
    // once a tap on point 2 has taken the whole arc, points 3 and 4 are no longer free.
    QCOMPARE(layout(wholeOrder.allSteps(0)), layout(oneByOne.allSteps(0)));
    testsupport::PipelineDump expected;
    expected.add(oneByOne);
    testsupport::PipelineDump actual;
    actual.add(wholeOrder);
    QCOMPARE(actual.digest(), expected.digest());
}

void tst_PipelineSequencing::changePlaneOnAnArc()
{
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(profileOf({reversed(arcAfterLongFlange())}));
    // An unsequenced arc has no run of its step number to turn over.
    QVERIFY(!pipeline.changePlane(1));
    // This tap takes the whole arc as step 1, list positions 0 to 2. The next one adds step 2 at
    // position 3, the step whose rotation is watched below.
    QVERIFY(pipeline.sequencePoint(3));
    QVERIFY(pipeline.sequencePoint(5));
    const bool nextRotates = pipeline.stepAtIndex(3).mustRotate();
    SignalLog log(pipeline);

    // Any small bend of the arc turns the whole arc over.
    QVERIFY(pipeline.changePlane(1));
    // One signal for the whole arc, carrying the position passed in. The list runs from point 4 to
    // point 2 now, while the stamps still fall from 3 to 1: they follow the order of work, not the
    // points.
    QCOMPARE(log.take(), QStringList{QStringLiteral("plane 1")});
    QCOMPARE(layout(pipeline.allSteps()).mid(0, 3),
             QStringList({QStringLiteral("1 p4 h0/-1 s3 d-1 R"), QStringLiteral("1 p3 h0/-1 s2 d-1"),
                          QStringLiteral("1 p2 h0/-1 s1 d-1")}));
    QVERIFY(!pipeline.stepAtIndex(0).mustTurn());
    // After the turned arc the sheet is rotated back.
    QCOMPARE(pipeline.stepAtIndex(3).mustRotate(), !nextRotates);

    // Addressed through another small bend of the same arc, a second change must bring back the
    // first layout and the following step's rotation.
    QVERIFY(pipeline.changePlane(0));
    QCOMPARE(layout(pipeline.allSteps()).mid(0, 3),
             QStringList({QStringLiteral("1 p2 h0/-1 s3 d1"), QStringLiteral("1 p3 h0/-1 s2 d1"),
                          QStringLiteral("1 p4 h0/-1 s1 d1")}));
    QCOMPARE(pipeline.stepAtIndex(3).mustRotate(), nextRotates);

    const QStringList before = layout(pipeline.allSteps());
    // Drops the signal of the change just made, so that the check after the refused calls sees
    // theirs alone.
    log.take();
    QVERIFY(!pipeline.changePlane(99));
    QVERIFY(!pipeline.changePlane(-1));
    QVERIFY(!pipeline.changePlane(0, 5));
    QVERIFY(log.take().isEmpty());
    QCOMPARE(layout(pipeline.allSteps()), before);
}

// Turning one step around flips its hem-opening side, its rotation and its direction. The
// following step's rotation flips too: the flag says whether to rotate between two steps, so a
// second flip cancels the first for the rest of the sequence.
void tst_PipelineSequencing::changeDirection()
{
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(profileOf({zigzag({10, 20, 30, 40})}));
    QVERIFY(pipeline.sequenceByPointOrder());
    const BendingStep second = pipeline.stepAtIndex(1);
    const BendingStep third = pipeline.stepAtIndex(2);
    SignalLog log(pipeline);

    QVERIFY(pipeline.changeDirection(1));
    QCOMPARE(log.take(), QStringList{QStringLiteral("direction 1")});
    QCOMPARE(pipeline.stepAtIndex(1).isHemOpeningOutsideMachine(), !second.isHemOpeningOutsideMachine());
    QCOMPARE(pipeline.stepAtIndex(1).mustRotate(), !second.mustRotate());
    QCOMPARE(pipeline.stepAtIndex(1).pointIndexDirection(), reverse(second.pointIndexDirection()));
    QCOMPARE(pipeline.stepAtIndex(2).mustRotate(), !third.mustRotate());

    // Positions run from 0 to 2, so 3 is the first one past the end.
    QVERIFY(!pipeline.changeDirection(3));
    QVERIFY(!pipeline.changeDirection(-1));
    QVERIFY(log.take().isEmpty());
}

void tst_PipelineSequencing::switchStartAndEndMirrorsTheSequence()
{
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(profileOf({zigzag({10, 20, 30, 40})}));
    QVERIFY(pipeline.sequencePoint(1));
    QCOMPARE(layout(pipeline.allSteps()).first(), QStringLiteral("1 p1 h0/-1 s0 d1"));
    // Taken before the switch, as point 4 must become point 0.
    const QPointF lastPoint = pipeline.finalDrawProfile(TaperedPointSet::MAIN).point(4);
    SignalLog log(pipeline);

    QVERIFY(pipeline.switchStartAndEnd(5));
    QVERIFY(log.take().isEmpty());
    // With five points, point k becomes 4 - k, so 1, 2, 3 turn into 3, 2, 1 while the entries keep
    // their places in the list. The sequenced step goes backwards with a rotation; the free ones
    // stay at d1.
    QCOMPARE(layout(pipeline.allSteps()),
             QStringList({QStringLiteral("1 p3 h0/-1 s0 d-1 R"), QStringLiteral("0 p2 h0/-1 s0 d1"),
                          QStringLiteral("0 p1 h0/-1 s0 d1")}));
    QCOMPARE(pipeline.finalDrawProfile(TaperedPointSet::MAIN).point(0), lastPoint);
    QCOMPARE(pipeline.allSteps(-1).first().pointIndex(), 3);
}

void tst_PipelineSequencing::switchStartAndEndMatchesTheReversedDrawing_data()
{
    QTest::addColumn<Outline>("outline");

    QTest::newRow("arc") << arcAfterLongFlange();
    QTest::newRow("hem") << hemAfterLongFlange();
}

// Compares two ways to the same profile: one Pipeline gets the outline drawn in reverse, the other
// gets the original and is switched. The expected places then come from the Pipeline itself, not
// from literals that would have to be kept up to date.
void tst_PipelineSequencing::switchStartAndEndMatchesTheReversedDrawing()
{
    QFETCH(Outline, outline);

    Pipeline drawn(testsupport::pipelineProviders(testsupport::machine()));
    drawn.setProfile(profileOf({reversed(outline)}));
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(profileOf({outline}));

    QVERIFY(pipeline.switchStartAndEnd(outline.points.size()));
    // Unsequenced, the mirrored steps are those of the profile drawn the other
    // way round (their list order comes with the next calculation).
    QStringList mirrored = places(pipeline.allSteps());
    QStringList expected = places(drawn.allSteps());
    // Sorting both lists takes the order out of the comparison but still catches a missing,
    // doubled or wrongly placed entry.
    mirrored.sort();
    expected.sort();
    QCOMPARE(mirrored, expected);
}

void tst_PipelineSequencing::switchStartAndEndFailureChangesNothing()
{
    // A closing hem without its opening step cannot be mirrored.
    auto descriptor = profileOf({zigzag({10, 20, 30, 40})});
    // Replaces the records profileOf() made with five written by hand, one for each point from 0
    // to 4. The closing hem at point 2 has no opening record beside it.
    descriptor->clearBends();
    descriptor->appendBend(profile::BendPoint(), 0);
    descriptor->appendBend(testsupport::bendAt(1, 1), 0);
    profile::BendPoint closing = testsupport::bendAt(2, -1);
    closing.setClosingHem(true);
    descriptor->appendBend(closing, 0);
    descriptor->appendBend(testsupport::bendAt(3, -1), 0);
    descriptor->appendBend(profile::BendPoint(), 0);

    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(descriptor);
    // The profile as such is accepted, so the refusal below comes from the switch and not from a
    // profile that failed to load.
    QVERIFY(pipeline.profileStatus().isEmpty());
    const QStringList before = layout(pipeline.allSteps());
    const QPointF firstPoint = pipeline.finalDrawProfile(TaperedPointSet::MAIN).point(0);

    QVERIFY(!pipeline.switchStartAndEnd(5));
    // The newest logged error is compared from the first "] : " onwards, leaving out the prefix
    // the logger puts in front. The id in the text ties the entry to this profile.
    QCOMPARE(logging::LogfileLogger::getErrors().constLast().section(QStringLiteral("] : "), 1),
             QStringLiteral("Switching start and end points failed: invalid hem points in steps of profile test (%1)")
                 .arg(descriptor->id().toString()));
    QCOMPARE(layout(pipeline.allSteps()), before);
    QCOMPARE(pipeline.finalDrawProfile(TaperedPointSet::MAIN).point(0), firstPoint);

    // A count other than the drawn profile's would carry the points outside it.
    QVERIFY(!pipeline.switchStartAndEnd(6));
    QCOMPARE(layout(pipeline.allSteps()), before);
}

// Needs no display, as it starts a QCoreApplication. The .moc include has to follow, because the
// test class with Q_OBJECT is declared in this .cpp.
QTEST_GUILESS_MAIN(tst_PipelineSequencing)
#include "tst_pipelinesequencing.moc"
