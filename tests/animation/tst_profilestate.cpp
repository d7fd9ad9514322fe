#include "animation/profilestate.h"
#include "core/operatorquestion.h"
#include "core/pavriksettings.h"
#include "core/translationloader.h"
#include "process/pipeline.h"
#include "profile/profile_polygon.h"
#include "profile/profiledescriptor.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A U: up 50, across 100, down 50; lines 0..2, bends at 1 and 2.
const QVector<QPointF> c_uOutline = {{0, 0}, {0, -50}, {100, -50}, {100, 0}};

std::shared_ptr<Pipeline> pipelineWith(const QSharedPointer<profile::ProfileDescriptor> &descriptor)
{
    auto pipeline = std::make_shared<Pipeline>(testsupport::pipelineProviders(testsupport::machine()));
    pipeline->setProfile(descriptor);
    return pipeline;
}

std::shared_ptr<Pipeline> uPipeline()
{
    return pipelineWith(testsupport::makeProfile(c_uOutline, {0, 0}));
}

// A pluggable profile, tapered unless asked otherwise, split into three
// pieces.
std::shared_ptr<Pipeline> threePiecePipeline(ProfileType type = ProfileType::TAPERED_PLUGGABLE)
{
    auto descriptor = testsupport::makeProfile(c_uOutline, {0, 0}, type);
    descriptor->setPieces(3);
    descriptor->setTotalLength(3000.0);
    descriptor->setPlugFlow(PlugFlow::FIRST);
    descriptor->setPlugSide(PlugSide::FIRST);
    return pipelineWith(descriptor);
}

// Answers every question with the given result and counts the questions.
struct Answers
{
    explicit Answers(int answer)
    {
        OperatorQuestion::setAsker([this, answer](const QString &text, const QString &firstAccept,
                                                  const QString &secondAccept, const QString &reject) {
            texts.append(text);
            lastCaptions = QStringList{firstAccept, secondAccept, reject};
            return answer;
        });
    }
    ~Answers() { OperatorQuestion::setAsker({}); }
    QStringList texts;
    QStringList lastCaptions;
};

} // namespace

class tst_ProfileState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }

    void resetsFromThePipeline();
    void undoKeepsTwentySteps();
    void precutChangesOnlyOnRealChange();
    void precutFixedFlagsExcludeEachOther();
    void pieceNavigation_data();
    void pieceNavigation();
    void saveToPipelineWithoutChangeUpdatesNothing();
    void saveToPipelineWritesEditedPoints();
    void selectionSignals();
    void pinnedPointCycles();
    void measureSelection();
    void lineLengthOverAllPieces_data();
    void lineLengthOverAllPieces();
    void questionOffersOnlyWhatApplies_data();
    void questionOffersOnlyWhatApplies();
    void impossibleDistanceIsRefused();
    void questionsInTheOperatorsLanguage();
    void alignToAxis_data();
    void alignToAxis();
    void editsThatRecordUndoBeforeTheirChecks();
    void badInputLeavesStateUnchanged();
};

void tst_ProfileState::resetsFromThePipeline()
{
    auto pipeline = uPipeline();
    ProfileState state(pipeline);
    QCOMPARE(state.piecesCount(), 1);
    QCOMPARE(state.pieceIndex(), 0);
    QCOMPARE(state.currentPiece().mainPointSet().size(), 4);
    QCOMPARE(state.displayPointSet(), TaperedPointSet::BOTH);
    QCOMPARE(state.editPointSet(), TaperedPointSet::BOTH);
    // No material: the drawing's default thickness.
    QCOMPARE(state.materialThickness(), 2.0);
    QCOMPARE(state.precutCoating(), Coating::NO_COATING);

    QSignalSpy resets(&state, &ProfileState::reset);
    emit pipeline->loadProfileBegin();
    QCOMPARE(state.piecesCount(), 0);
    QCOMPARE(state.currentPiece().index(), -1);
    QCOMPARE(resets.count(), 0);
    state.resetProfile();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(state.piecesCount(), 1);
}

void tst_ProfileState::undoKeepsTwentySteps()
{
    auto pipeline = uPipeline();
    ProfileState state(pipeline);
    QSignalSpy undoChanged(&state, &ProfileState::undoChanged);
    for (int i = 1; i <= 21; ++i)
        state.setLineLength(1, 100.0 + i);
    QCOMPARE(state.undoCount(), ProfileState::c_maxUndoSteps);
    QCOMPARE(state.lineLength(TaperedPointSet::MAIN, 1), 121.0);
    for (int i = 0; i < 20; ++i)
        state.undoLastChange();
    // The oldest entry was dropped: 20 undos end after the first edit.
    QCOMPARE(state.lineLength(TaperedPointSet::MAIN, 1), 101.0);
    QCOMPARE(undoChanged.last().at(0).toBool(), false);
    QSignalSpy undone(&state, &ProfileState::lastChangeUndone);
    state.undoLastChange();
    QCOMPARE(undone.count(), 0);
    QCOMPARE(state.lineLength(TaperedPointSet::MAIN, 1), 101.0);
}

void tst_ProfileState::precutChangesOnlyOnRealChange()
{
    ProfileState state(uPipeline());
    state.setPrecut(100.0);
    QCOMPARE(state.undoCount(), 1);
    QSignalSpy changed(&state, &ProfileState::precutChanged);
    state.setPrecut(100.0 + 1e-14);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(state.undoCount(), 1);
    state.setPrecutAlignment(state.precutAlignment());
    QCOMPARE(state.undoCount(), 1);
    state.toNextPrecutAlignment();
    state.toNextPrecutAlignment();
    state.toNextPrecutAlignment();
    QCOMPARE(state.undoCount(), 4);
    QCOMPARE(next(PrecutAlignment::END), PrecutAlignment::START);
}

void tst_ProfileState::precutFixedFlagsExcludeEachOther()
{
    ProfileState state(uPipeline());
    state.setPrecutFixedFromProfile(true);
    QSignalSpy fromProfile(&state, &ProfileState::precutFixedFromProfileChanged);
    QSignalSpy fixed(&state, &ProfileState::precutFixedChanged);
    state.setPrecutFixed(true);
    QVERIFY(state.precutFixed());
    QVERIFY(!state.precutFixedFromProfile());
    QCOMPARE(fixed.count(), 1);
    QCOMPARE(fromProfile.count(), 0);
}

void tst_ProfileState::pieceNavigation_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("skipTotal");
    QTest::addColumn<int>("expected");
    QTest::addRow("next from last to whole") << 2 << true << false << false << -1;
    QTest::addRow("next from last while running") << 2 << true << true << false << 0;
    QTest::addRow("previous from whole to last") << -1 << false << false << false << 2;
    QTest::addRow("previous from first skipping whole") << 0 << false << false << true << 2;
    QTest::addRow("previous from first to whole") << 0 << false << false << false << -1;
}

void tst_ProfileState::pieceNavigation()
{
    QFETCH(int, from);
    QFETCH(bool, forward);
    QFETCH(bool, running);
    QFETCH(bool, skipTotal);
    QFETCH(int, expected);
    auto pipeline = threePiecePipeline();
    QCOMPARE(pipeline->fullPieces(), 3);
    ProfileState state(pipeline);
    QCOMPARE(state.piecesCount(), 3);
    state.setPieceIndex(from);
    QSignalSpy changed(&state, &ProfileState::currentPieceChanged);
    if (forward)
        state.toNextPiece(running, skipTotal);
    else
        state.toPreviousPiece(running, skipTotal);
    QCOMPARE(state.pieceIndex(), expected);
    QCOMPARE(changed.count(), 1);

    state.setPieceIndex(7);
    QCOMPARE(state.pieceIndex(), 2);
    state.setPieceIndex(-5);
    QCOMPARE(state.pieceIndex(), -1);
}

void tst_ProfileState::saveToPipelineWithoutChangeUpdatesNothing()
{
    auto pipeline = uPipeline();
    ProfileState state(pipeline);
    QSignalSpy updated(pipeline.get(), &Pipeline::profileUpdated);
    state.saveToPipeline();
    QCOMPARE(updated.count(), 0);
}

void tst_ProfileState::saveToPipelineWritesEditedPoints()
{
    auto pipeline = uPipeline();
    ProfileState state(pipeline);
    state.setLineLength(1, 80.0);
    QSignalSpy updated(pipeline.get(), &Pipeline::profileUpdated);
    state.saveToPipeline();
    QCOMPARE(updated.count(), 1);
    QCOMPARE(pipeline->finalDrawProfile(TaperedPointSet::MAIN, 0).lineLength(1), 80.0);
}

void tst_ProfileState::selectionSignals()
{
    ProfileState state(uPipeline());
    QSignalSpy nothing(&state, &ProfileState::nothingSelected);
    QSignalSpy pinned(&state, &ProfileState::pinnedPointsChanged);
    state.deselect();
    QCOMPARE(nothing.count(), 0);
    QCOMPARE(pinned.count(), 0);

    QSignalSpy lines(&state, &ProfileState::lineSelected);
    state.selectLine(TaperedPointSet::MAIN, 1);
    QCOMPARE(lines.count(), 1);
    QVERIFY(state.isLineSelected());
    pinned.clear();
    state.deselect();
    QCOMPARE(pinned.count(), 1);
    QCOMPARE(pinned.first().at(0).value<ProfileIdx>(), ProfileIdx());
    QCOMPARE(nothing.count(), 1);

    // A bend point is selected in both point sets, whatever set is asked.
    QSignalSpy bends(&state, &ProfileState::bendSelected);
    state.selectPoint(TaperedPointSet::TAPERED, 2);
    QCOMPARE(bends.count(), 1);
    QCOMPARE(state.selection().mainPoint, 2);
    QCOMPARE(state.selection().taperedPoint, 2);
}

void tst_ProfileState::pinnedPointCycles()
{
    ProfileState state(uPipeline());
    state.selectLine(TaperedPointSet::MAIN, 1);
    state.togglePinnedPoint();
    QCOMPARE(state.pinnedPoint().main, 1);
    state.togglePinnedPoint();
    QCOMPARE(state.pinnedPoint().main, 2);
    state.togglePinnedPoint();
    QCOMPARE(state.pinnedPoint().main, -1);

    // The pinned end stays in place when the line's length changes.
    state.togglePinnedPoint();
    state.togglePinnedPoint();
    const QPointF end = state.currentPiece().mainPointSet().point(2);
    state.setLineLength(1, 60.0);
    QCOMPARE(state.currentPiece().mainPointSet().point(2), end);
    QCOMPARE(state.lineLength(TaperedPointSet::MAIN, 1), 60.0);
}

void tst_ProfileState::measureSelection()
{
    ProfileState state(uPipeline());
    state.setEditPointSet(TaperedPointSet::MAIN);
    QSignalSpy measured(&state, &ProfileState::measureSelected);
    // Angles are kept in both point sets whatever the edit set.
    state.selectMeasure(MeasureType::ANGLE, {0, 2}, 0, {1, 2});
    QCOMPARE(measured.count(), 1);
    const MeasureSelection angle = state.measureSelection();
    QCOMPARE(angle.first.mainLine, 0);
    QCOMPARE(angle.first.taperedLine, 0);
    QCOMPARE(angle.updatableIndexes(TaperedPointSet::TAPERED), QVector<int>({1, 2}));
    QVERIFY(state.isMeasureSelected());
    QCOMPARE(state.measureValue(TaperedPointSet::MAIN), 180.0);

    // Distance from point 0 to point 3 across the U.
    state.selectMeasure(MeasureType::POINT_TO_POINT, {0, 3}, 0, {1});
    QCOMPARE(state.measureValue(TaperedPointSet::MAIN), 100.0);
    QCOMPARE(state.measureSelection().first.taperedPoint, -1);
    QSignalSpy cleared(&state, &ProfileState::measureSelectionCleared);
    state.deselectMeasure();
    state.deselectMeasure();
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(state.measureValue(TaperedPointSet::MAIN), 0.0);
}

void tst_ProfileState::lineLengthOverAllPieces_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<double>("expected");
    QTest::addRow("all relative") << int(OperatorQuestion::FirstAccept) << 120.0;
    QTest::addRow("all exact") << int(OperatorQuestion::SecondAccept) << 120.0;
}

void tst_ProfileState::lineLengthOverAllPieces()
{
    QFETCH(int, answer);
    QFETCH(double, expected);
    auto pipeline = threePiecePipeline();
    ProfileState state(pipeline);
    state.setPieceIndex(1);
    QCOMPARE(state.lineLength(TaperedPointSet::MAIN, 1), 100.0);
    Answers answers(answer);
    state.setLineLength(1, 120.0);
    QCOMPARE(answers.texts.size(), 1);
    for (int i = 0; i < state.piecesCount(); ++i) {
        QCOMPARE(state.piece(i).mainPointSet().lineLength(1), expected);
        QCOMPARE(state.piece(i).taperedPointSet().lineLength(1), expected);
    }
    QCOMPARE(state.undoCount(), 1);
}

void tst_ProfileState::questionOffersOnlyWhatApplies_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("captions");
    QTest::addRow("tapered") << int(ProfileType::TAPERED_PLUGGABLE)
                             << "Apply change to all pieces (as relative change or as exact value) or only to "
                                "current piece?"
                             << QStringList{"All (relative)", "All (exact)", "Current Only"};
    // Without a taper there is no relative change: "All" is the second
    // answer, the exact value.
    QTest::addRow("not tapered") << int(ProfileType::NOT_TAPERED_PLUGGABLE)
                                 << "Apply change to all pieces or only to current piece?"
                                 << QStringList{"", "All", "Current Only"};
}

void tst_ProfileState::questionOffersOnlyWhatApplies()
{
    QFETCH(int, type);
    QFETCH(QString, question);
    QFETCH(QStringList, captions);
    auto pipeline = threePiecePipeline(ProfileType(type));
    ProfileState state(pipeline);
    Answers answers(OperatorQuestion::Rejected);
    // The whole profile shown: nothing to ask.
    state.setPieceIndex(-1);
    state.setLineLength(1, 90.0);
    QCOMPARE(answers.texts.size(), 0);
    state.setPieceIndex(2);
    state.setLineLength(1, 80.0);
    QCOMPARE(answers.texts, QStringList{question});
    QCOMPARE(answers.lastCaptions, captions);
    // "Current Only" changes just the shown piece.
    QCOMPARE(state.piece(2).mainPointSet().lineLength(1), 80.0);
    QCOMPARE(state.piece(0).mainPointSet().lineLength(1), 90.0);
}

void tst_ProfileState::impossibleDistanceIsRefused()
{
    ProfileState state(uPipeline());
    // Across the U from point 0 to point 3: no outline has them a negative
    // distance apart.
    state.selectMeasure(MeasureType::POINT_TO_POINT, {0, 3}, 0, {1});
    const QPolygonF outline = state.currentPiece().mainPointSet().asPolygon();
    Answers answers(OperatorQuestion::FirstAccept);
    state.setMultiLineDistance(-50.0);
    QCOMPARE(answers.texts, QStringList{"Cannot process input:\nThe selected input would lead to impossible results."});
    QCOMPARE(answers.lastCaptions, QStringList({"OK", "", ""}));
    QCOMPARE(state.currentPiece().mainPointSet().asPolygon(), outline);
    QCOMPARE(state.undoCount(), 0);
}

// The questions are the profile state's own texts, in its own context of the
// catalogues: a German panel asks in German.
void tst_ProfileState::questionsInTheOperatorsLanguage()
{
    PavrikSettings().setLocale(QLocale(QLocale::German));
    language::changeTranslation();
    ProfileState state(threePiecePipeline());
    state.setPieceIndex(1);
    Answers answers(OperatorQuestion::Rejected);
    state.setLineLength(1, 80.0);
    PavrikSettings().setLocale(QLocale(QLocale::English));
    language::changeTranslation();
    QCOMPARE(answers.texts, QStringList{QString::fromUtf8("Änderung auf alle Teile anwenden (als relative Änderung "
                                                          "oder als exakten Wert) oder nur auf das aktuelle Teil?")});
    QCOMPARE(answers.lastCaptions, QStringList({"Alle (relativ)", "Alle (exakt)", "Nur aktuelles"}));
}

void tst_ProfileState::alignToAxis_data()
{
    QTest::addColumn<QPointF>("direction");
    QTest::addColumn<double>("rotation");
    QTest::addRow("horizontal") << QPointF(100, 0) << 90.0;
    QTest::addRow("30 degrees") << QPointF(86.6025403784, -50) << 30.0;
    QTest::addRow("120 degrees") << QPointF(-50, -86.6025403784) << 30.0;
}

void tst_ProfileState::alignToAxis()
{
    QFETCH(QPointF, direction);
    QFETCH(double, rotation);
    auto pipeline = pipelineWith(testsupport::makeProfile({{0, 0}, direction, direction + QPointF(0, 40)}, {0}));
    ProfileState state(pipeline);
    const QLineF before = state.currentPiece().mainPointSet().lineSegment(0);
    state.selectLine(TaperedPointSet::MAIN, 0);
    state.alignToAxis();
    QCOMPARE(state.undoCount(), 2);
    const QLineF after = state.currentPiece().mainPointSet().lineSegment(0);
    // QLineF angles run counter-clockwise with y up; the drawing has y down.
    double turned = std::fmod(before.angleTo(after) + 360.0, 360.0);
    if (turned > 180.0)
        turned = 360.0 - turned;
    QVERIFY2(qAbs(turned - rotation) < 1e-6, qPrintable(QString::number(turned)));
}

void tst_ProfileState::editsThatRecordUndoBeforeTheirChecks()
{
    ProfileState state(uPipeline());
    state.setArcRadius(17, 5.0);
    QCOMPARE(state.undoCount(), 1);
    state.alignToAxis();
    QCOMPARE(state.undoCount(), 2);
    // No arc at the point: nothing recorded.
    state.setArcSegmentCount(1, 4);
    QCOMPARE(state.undoCount(), 2);
}

void tst_ProfileState::badInputLeavesStateUnchanged()
{
    ProfileState state(uPipeline());
    const QPolygonF outline = state.currentPiece().mainPointSet().asPolygon();
    state.setLineLength(-1, 50.0);
    state.setLineLength(99, 50.0);
    state.setLineLength(1, qQNaN());
    state.setSegmentAngle(1, qInf());
    state.rotate(qQNaN());
    state.setPrecut(qQNaN());
    QCOMPARE(state.currentPiece().mainPointSet().asPolygon(), outline);
    QCOMPARE(state.undoCount(), 0);
    QCOMPARE(state.lineLength(TaperedPointSet::MAIN, 42), 0.0);
    QCOMPARE(state.angle(-3), 0.0);

    // A state over no pipeline answers with empty pieces.
    ProfileState empty(nullptr);
    QCOMPARE(empty.piecesCount(), 0);
    QCOMPARE(empty.currentPiece().index(), -1);
    empty.setLineLength(0, 10.0);
    empty.toNextPiece();
    empty.saveToPipeline();
    QCOMPARE(empty.undoCount(), 0);
}

QTEST_GUILESS_MAIN(tst_ProfileState)
#include "tst_profilestate.moc"
