#include "animation/animationprofileitem.h"
#include "animation/machineitem.h"
#include "animation/machineview.h"
#include "animation/progressstate.h"
#include "process/pipeline.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/pipelinestore.h"
#include "testsupport/sequencedprofile.h"
#include "testsupport/testenvironment.h"
#include "widgets/style.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using animation::MachineItem;
using animation::MachineView;
using testsupport::bendPoint;
using testsupport::closingHemPoint;
using testsupport::endPoint;
using testsupport::openingHemPoint;
using testsupport::PipelineStore;

namespace {

const PointIndexDirection Forward = PointIndexDirection::FORWARD;
const PointIndexDirection Backward = PointIndexDirection::BACKWARD;

// A U of two bends, the second with a turn.
testsupport::SequencedProfile uProfile()
{
    testsupport::SequencedProfile u;
    u.points = {endPoint(0, -40), bendPoint(0, 0, 1, 1, Forward, Instruction::NO_ACTION),
                bendPoint(100, 0, 2, 2, Forward, Instruction::TURN), endPoint(100, -40)};
    return u;
}

// A U with return flanges, of the size at which the machine fills the view.
testsupport::SequencedProfile returnFlangedU()
{
    testsupport::SequencedProfile u;
    u.points = {endPoint(30, -60),
                bendPoint(0, -60, 1, 1, Forward, Instruction::NO_ACTION),
                bendPoint(0, 0, 2, 2, Forward, Instruction::NO_ACTION),
                bendPoint(120, 0, 3, 3, Forward, Instruction::NO_ACTION),
                bendPoint(120, -60, 4, 4, Forward, Instruction::NO_ACTION),
                endPoint(90, -60)};
    return u;
}

// A long zigzag, beside which the machine is small in the view.
testsupport::SequencedProfile zigzag()
{
    testsupport::SequencedProfile z;
    const int bends = 16;
    z.points.append(endPoint(0, 0));
    for (int i = 1; i <= bends; ++i)
        z.points.append(bendPoint(30.0 * i, (i % 2) * 20.0, i, i, Forward, Instruction::NO_ACTION));
    z.points.append(endPoint(30.0 * (bends + 1), ((bends + 1) % 2) * 20.0));
    return z;
}

// A hem at the start (its opening and closing bend), then a bend worked
// backwards with a rotation.
testsupport::SequencedProfile hemmedProfile()
{
    testsupport::SequencedProfile hemmed;
    hemmed.points = {endPoint(20, -1), openingHemPoint(0, -1, 2, 1, 2), closingHemPoint(0, 0, 2, 2),
                     bendPoint(100, 0, 3, 3, Backward, Instruction::ROTATE), endPoint(100, -40)};
    return hemmed;
}

QMap<double, double> viewMachine()
{
    QMap<double, double> parameters = testsupport::machine();
    parameters.insert(302, 300.0);
    parameters.insert(304, 5.0);
    return parameters;
}

// A stored profile loaded by a real Pipeline, with the built-in tool store,
// pictured by a shown machine view.
struct Case
{
    explicit Case(const testsupport::SequencedProfile &profile, const QMap<double, double> &parameters = viewMachine())
        : store(std::make_unique<PipelineStore>(parameters, PipelineStore::Tools::BuiltIn))
        , pipeline(std::make_shared<Pipeline>(store->providers()))
        , progress(QSharedPointer<ProgressState>::create())
    {
        pipeline->setClampBeamTool(store->toolId());
        pipeline->loadProfile(store->store(testsupport::descriptorOf(profile, QStringLiteral("view"),
                                                                     store->materialId(),
                                                                     PipelineStore::MaterialThickness)));
        view = std::make_unique<MachineView>(store->providers(), pipeline, progress);
        view->setBgLimitValues(5.9, 750);
        view->resize(800, 600);
        view->setBigGraphicView(true);
        view->show();
        progress->setState(0, 0);
    }

    BendingStep step(int index) const { return pipeline->stepAtIndex(index, true, 0); }

    std::unique_ptr<PipelineStore> store;
    std::shared_ptr<Pipeline> pipeline;
    QSharedPointer<ProgressState> progress;
    std::unique_ptr<MachineView> view;
};

int firstIndexWhere(const Pipeline &pipeline, const std::function<bool(const BendingStep &)> &test)
{
    const QVector<BendingStep> steps = pipeline.allSteps(0);
    for (int i = 0; i < steps.size(); ++i) {
        if (test(steps.at(i)))
            return i;
    }
    return -1;
}

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

// What the screen shows of the view's picture: the window's backing store,
// where partial repaints land, cut to the viewport.
QImage shownPicture(MachineView &view)
{
    QApplication::processEvents();
    const QWidget *viewport = view.viewport();
    const QPoint at = viewport->mapTo(view.window(), QPoint(0, 0));
    return view.screen()
        ->grabWindow(view.window()->winId(), at.x(), at.y(), viewport->width(), viewport->height())
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// The blinking indicators float over the picture; pictures are compared
// without them.
void hideIndicators(const MachineView &view)
{
    for (QLabel *label : {view.instructionLabel(), view.coatingLabel(), view.sideStopLabel()})
        label->hide();
}

} // namespace

Q_DECLARE_METATYPE(testsupport::SequencedProfile)

// The machine view over a real Pipeline: the picture of each step, live
// positions of a job, the corrections by touch and their undo, and the
// arithmetic behind them with worked numbers.
class tst_MachineView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void backgaugeCorrectionOfADrag_data();
    void backgaugeCorrectionOfADrag();
    void clearanceStaysWithinTheLimit_data();
    void clearanceStaysWithinTheLimit();
    void spindlesGiveThePartEnds_data();
    void spindlesGiveThePartEnds();
    void picturesEveryStepAndTheFinishedPart();
    void badIndexesAndMissingDataShowWhatTheyCan();
    void lengthAndAngleButtonsEditAndUndo();
    void backwardStepMirrorsTheIndexes();
    void closingHemFingerDragCorrectsAndUndoes();
    void clampingBeamDragIsLimitedAndRepeatableAfterUndo();
    void liveJobPositionsOutrankTheSteps();
    void indicatorsBlinkInTheBigViewOnly();
    void smallViewZoomsOntoTheBackgauge_data();
    void smallViewZoomsOntoTheBackgauge();
    void smallViewShownAfterAResizeCentresTheBendingLine_data();
    void smallViewShownAfterAResizeCentresTheBendingLine();
    void partialRepaintsMatchAFullPicture_data();
    void partialRepaintsMatchAFullPicture();
    void repaintedPartsHoldNothingOfTheOldPicture();
    void backgroundIsTheStyleSheets_data();
    void backgroundIsTheStyleSheets();
    void liveValuesThatStayRepaintNothing();
};

void tst_MachineView::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_MachineView::backgaugeCorrectionOfADrag_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("retreat");
    QTest::addColumn<double>("correction");
    QTest::addRow("212.4 - 200 - 5 gives 7") << 212.4 << 200.0 << 5.0 << 7.0;
    QTest::addRow("half rounds away from zero") << 212.5 << 200.0 << 5.0 << 8.0;
    QTest::addRow("a drag towards the line") << 190.0 << 200.0 << 5.0 << -15.0;
}

void tst_MachineView::backgaugeCorrectionOfADrag()
{
    QFETCH(double, x);
    QFETCH(double, end);
    QFETCH(double, retreat);
    QFETCH(double, correction);
    QCOMPARE(MachineView::backgaugeCorrectionFor(x, end, retreat), correction);
}

void tst_MachineView::clearanceStaysWithinTheLimit_data()
{
    QTest::addColumn<double>("correction");
    QTest::addColumn<double>("clearance");
    QTest::addColumn<double>("sent");
    QTest::addRow("beam 480 with correction 30 gives 470") << 30.0 << 480.0 << 470.0;
    QTest::addRow("exactly at the limit") << 30.0 << 470.0 << 470.0;
    QTest::addRow("far below") << 30.0 << 100.0 << 100.0;
}

void tst_MachineView::clearanceStaysWithinTheLimit()
{
    QFETCH(double, correction);
    QFETCH(double, clearance);
    QFETCH(double, sent);
    QCOMPARE(MachineView::clearanceWithinLimit(correction, clearance), sent);
}

void tst_MachineView::spindlesGiveThePartEnds_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("machineLength");
    QTest::addColumn<int>("sideStop");
    QTest::addColumn<bool>("derived");
    QTest::addColumn<double>("leftEnd");
    QTest::addColumn<double>("rightEnd");
    QTest::addRow("side stop 1: (98.33, 101.67)") << 100.0 << 110.0 << 4000.0 << 1 << true << 98.3333 << 101.6667;
    QTest::addRow("side stop 2") << 100.0 << 110.0 << 4000.0 << 2 << true << 108.3333 << 111.6667;
    QTest::addRow("no side stop keeps the spindles") << 100.0 << 110.0 << 4000.0 << 0 << true << 100.0 << 110.0;
    QTest::addRow("sloped the other way") << 110.0 << 100.0 << 4000.0 << 1 << true << 111.6667 << 108.3333;
    QTest::addRow("no room between the spindles") << 100.0 << 110.0 << 1000.0 << 1 << false << 100.0 << 110.0;
}

void tst_MachineView::spindlesGiveThePartEnds()
{
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(double, machineLength);
    QFETCH(int, sideStop);
    QFETCH(bool, derived);
    QFETCH(double, leftEnd);
    QFETCH(double, rightEnd);
    Backgauge pair(left, right);
    QCOMPARE(MachineView::backgaugeAtPartEnds(pair, machineLength, 500, 500, 1000, SideStop(sideStop)), derived);
    QVERIFY2(std::abs(pair.left() - leftEnd) < 1e-3, qPrintable(QString::number(pair.left())));
    QVERIFY2(std::abs(pair.right() - rightEnd) < 1e-3, qPrintable(QString::number(pair.right())));
}

void tst_MachineView::picturesEveryStepAndTheFinishedPart()
{
    Case c(uProfile());
    QSignalSpy bendButtons(c.view.get(), &MachineView::setBendButtonsEnabled);
    MachineItem *machine = c.view->machineItem();
    QVERIFY(machine->hasParts());
    QVERIFY(!machine->boundingRect().isEmpty());
    const int count = c.pipeline->stepCount(0);
    QCOMPARE(count, 2);
    for (int i = 0; i < count; ++i) {
        c.progress->setState(i, 0);
        const BendingStep s = c.step(i);
        QCOMPARE(c.view->stepIndex(), i);
        QVERIFY(c.view->profileItem()->isVisible());
        QVERIFY(!c.view->profileItem()->previewOutline().isEmpty());
        QCOMPARE(machine->backgaugePosition(),
                 s.backgaugeDistancePrecutEnd().right() + s.backgaugeCorrection() + s.backgaugeRetreat());
        QCOMPARE(machine->bendingBeamPreviewAngle(), s.bendingAngleEnd() + s.bendingBeamAngleCorrection());
        QCOMPARE(machine->bendingBeamAngle(), s.bendingAngleBegin());
        QCOMPARE(machine->upperBeamClearance(), s.upperBeamClearanceEnd() + s.upperBeamCorrection());
    }
    QCOMPARE(bendButtons.count(), 0);

    // The finished part: the last step's machine, no preview to select on.
    c.progress->setState(count, 0);
    QCOMPARE(bendButtons.count(), 1);
    QCOMPARE(bendButtons.first().first().toBool(), false);
    QVERIFY(c.view->profileItem()->previewOutline().isEmpty());
    QVERIFY(!c.view->profileItem()->mainLeadingPart().isEmpty());
    const BendingStep last = c.step(count - 1);
    QCOMPARE(machine->backgaugePosition(),
             last.backgaugeDistancePrecutEnd().right() + last.backgaugeCorrection() + last.backgaugeRetreat());
    // The picture is fitted to the outlines of every step.
    QVERIFY(c.view->mapFromScene(c.view->profileItem()->mainLeadingPart()).boundingRect().intersects(
        c.view->viewport()->rect()));
}

void tst_MachineView::badIndexesAndMissingDataShowWhatTheyCan()
{
    {
        Case c(uProfile());
        c.progress->setState(57, 3);
        QVERIFY(!c.view->profileItem()->isVisible());
        c.progress->setState(-4, -9);
        c.view->updateBackgaugeDistance(100, 120);
        c.view->updateBendingAngle(30);
        c.view->undoLastAction();
        c.progress->setState(1, 0);
        QVERIFY(c.view->profileItem()->isVisible());
        // A job that ends mid-animation leaves a picture of the step.
        c.view->updateJobRunning(true);
        c.view->updateBendingAngle(20);
        c.view->updateJobRunning(false);
        QCOMPARE(c.view->machineItem()->bendingBeamAngle(), c.step(1).bendingAngleBegin());
    }
    // No profile, no material, no tool store.
    auto pipeline = std::make_shared<Pipeline>();
    auto progress = QSharedPointer<ProgressState>::create();
    MachineView view(DataProviders(), pipeline, progress);
    view.show();
    progress->setState(0, 0);
    progress->setState(3, 0);
    QVERIFY(!view.profileItem()->isVisible());
    QVERIFY(!view.machineItem()->isVisible() || view.machineItem()->boundingRect().isEmpty());
    view.updateMachineParts();
    view.updateIndicators();
}

void tst_MachineView::lengthAndAngleButtonsEditAndUndo()
{
    Case c(uProfile());
    QSignalSpy available(c.view.get(), &MachineView::undoStepsAvailableChanged);
    const profile::ProfilePolygon before = c.pipeline->finalDrawProfile(TaperedPointSet::MAIN, 0);
    QCOMPARE(c.step(0).pointIndexDirection(), Forward);

    emit c.view->profileItem()->lineLengthChangeRequested(2, before.lineLength(2) + 10);
    profile::ProfilePolygon after = c.pipeline->finalDrawProfile(TaperedPointSet::MAIN, 0);
    QCOMPARE(after.lineLength(2), before.lineLength(2) + 10);
    // The same request again is no change and no new entry.
    emit c.view->profileItem()->lineLengthChangeRequested(2, before.lineLength(2) + 10);
    QCOMPARE(c.view->undoSteps().size(), 1);

    // A request against the bend's direction keeps the direction.
    const double angle = before.segmentAngle(2);
    emit c.view->profileItem()->segmentAngleChangeRequested(2, -(std::abs(angle) + 5));
    after = c.pipeline->finalDrawProfile(TaperedPointSet::MAIN, 0);
    QCOMPARE(after.segmentAngle(2), angle < 0 ? angle - 5 : angle + 5);
    emit c.view->profileItem()->lineLengthChangeRequested(1, before.lineLength(1) - 10);
    emit c.view->profileItem()->lineLengthChangeRequested(0, before.lineLength(0) + 20);
    QCOMPARE(c.view->undoSteps().size(), 4);

    for (int i = 0; i < 4; ++i) {
        available.clear();
        c.view->undoLastAction();
        QVERIFY(!available.isEmpty());
        QCOMPARE(available.last().first().toBool(), i < 3);
    }
    QVERIFY(c.view->undoSteps().isEmpty());
    after = c.pipeline->finalDrawProfile(TaperedPointSet::MAIN, 0);
    for (int i = 0; i + 1 < before.size(); ++i)
        QVERIFY2(std::abs(after.lineLength(i) - before.lineLength(i)) < 1e-6, qPrintable(QString::number(i)));
    QCOMPARE(after.segmentAngle(2), angle);

    // An undo of an empty stack says so again and changes nothing.
    available.clear();
    c.view->undoLastAction();
    QCOMPARE(available.count(), 1);
    QCOMPARE(available.last().first().toBool(), false);
    QCOMPARE(c.pipeline->finalDrawProfile(TaperedPointSet::MAIN, 0).lineLength(0), before.lineLength(0));

    // A change of the shown step empties the stack.
    emit c.view->profileItem()->lineLengthChangeRequested(0, before.lineLength(0) + 20);
    QCOMPARE(c.view->undoSteps().size(), 1);
    c.progress->setState(1, 0);
    QVERIFY(c.view->undoSteps().isEmpty());
}

void tst_MachineView::backwardStepMirrorsTheIndexes()
{
    Case c(hemmedProfile());
    const int index = c.pipeline->firstStepIndexForStepNumber(3, 0);
    QVERIFY(index >= 0);
    c.progress->setState(index, 0);
    QCOMPARE(c.step(index).pointIndexDirection(), Backward);
    const profile::ProfilePolygon before = c.pipeline->finalDrawProfile(c.step(index).rightPointSet(), 0);
    const int points = before.size();
    QCOMPARE(points, 5);

    // Line 0 of the step's drawing is the outline's last line.
    emit c.view->profileItem()->lineLengthChangeRequested(0, before.lineLength(points - 2) + 10);
    profile::ProfilePolygon after = c.pipeline->finalDrawProfile(TaperedPointSet::MAIN, 0);
    QCOMPARE(after.lineLength(points - 2), before.lineLength(points - 2) + 10);
    QCOMPARE(c.view->undoSteps().constLast().index, points - 2);
    c.view->undoLastAction();
    after = c.pipeline->finalDrawProfile(TaperedPointSet::MAIN, 0);
    QVERIFY(std::abs(after.lineLength(points - 2) - before.lineLength(points - 2)) < 1e-6);
    QCOMPARE(after.lineLength(0), before.lineLength(0));
}

void tst_MachineView::closingHemFingerDragCorrectsAndUndoes()
{
    Case c(hemmedProfile());
    const int index
        = firstIndexWhere(*c.pipeline, [](const BendingStep &s) { return s.hem() == Hem::CLOSING && s.isValid(); });
    QVERIFY(index >= 0);
    c.progress->setState(index, 0);
    const BendingStep s = c.step(index);
    const double oldCorrection = s.backgaugeCorrection();
    MachineItem *machine = c.view->machineItem();
    const double finger = machine->backgaugePosition();
    const double x = s.backgaugeDistanceEnd().right() + s.backgaugeRetreat() + 7.4;

    QTest::qWait(MachineItem::c_pressGuard + 15);
    QVERIFY(machine->handleMousePressEvent(QPointF(finger, 0)));
    QCOMPARE(c.view->undoSteps().size(), 1);
    QVERIFY(machine->handleMouseMoveEvent(QPointF(x, 0)));
    QVERIFY(machine->handleMouseReleaseEvent(QPointF(x, 0)));
    QCOMPARE(c.step(index).backgaugeCorrection(), 7.0);

    c.view->undoLastAction();
    QCOMPARE(c.step(index).backgaugeCorrection(), oldCorrection);
    QVERIFY(c.view->undoSteps().isEmpty());

    // Steps that are no closing hem keep their finger still.
    c.progress->setState(c.pipeline->firstStepIndexForStepNumber(3, 0), 0);
    const double still = machine->backgaugePosition();
    QTest::qWait(MachineItem::c_pressGuard + 15);
    machine->handleMousePressEvent(QPointF(still, 0));
    machine->handleMouseMoveEvent(QPointF(still + 30, 0));
    machine->handleMouseReleaseEvent(QPointF(still + 30, 0));
    QCOMPARE(machine->backgaugePosition(), still);
}

void tst_MachineView::clampingBeamDragIsLimitedAndRepeatableAfterUndo()
{
    Case c(uProfile());
    MachineItem *machine = c.view->machineItem();
    const int stepNr = c.step(0).stepNr();
    const double old = c.step(0).upperBeamClearanceEnd();

    emit machine->upperBeamSelected();
    emit machine->upperBeamClearanceChanged(60);
    QCOMPARE(c.step(0).upperBeamClearanceEnd(), 60.0);
    c.view->undoLastAction();
    QCOMPARE(c.step(0).upperBeamClearanceEnd(), old);
    // The same value in a new gesture is taken again.
    emit machine->upperBeamSelected();
    emit machine->upperBeamClearanceChanged(60);
    QCOMPARE(c.step(0).upperBeamClearanceEnd(), 60.0);

    c.pipeline->updateUpperBeamCorrection(stepNr, 30, 0);
    emit machine->upperBeamSelected();
    emit machine->upperBeamClearanceChanged(480);
    QCOMPARE(c.step(0).upperBeamClearanceEnd(), 470.0);
}

void tst_MachineView::liveJobPositionsOutrankTheSteps()
{
    Case c(uProfile());
    MachineItem *machine = c.view->machineItem();
    c.view->updateJobRunning(true);
    QVERIFY(c.view->upperBeamButton()->isHidden());
    c.view->updateBackgaugeDistance(123, 123);
    c.view->updateBendingAngle(45);
    c.view->updateUpperBeamClearance(80, true);
    QCOMPARE(machine->backgaugePosition(), 123.0);
    QCOMPARE(machine->bendingBeamAngle(), 45.0);
    QCOMPARE(machine->upperBeamClearance(), 80.0);

    // A recalculation does not reset the live picture.
    c.pipeline->updateBackgaugeCorrection(c.step(0).stepNr(), 3, 0);
    c.pipeline->setBackgaugeHeight(2.0);
    QCOMPARE(machine->backgaugePosition(), 123.0);
    QCOMPARE(machine->upperBeamClearance(), 80.0);
    // Without a side stop the spindles are the finger.
    c.view->updateBackgaugeDistance(100, 110);
    QCOMPARE(machine->backgaugePosition(), 110.0);
    // Presses in the big view are swallowed: nothing is grabbed.
    QSignalSpy selected(machine, &MachineItem::backgaugeSelected);
    QTest::mouseClick(c.view->viewport(), Qt::LeftButton, {}, c.view->mapFromScene(QPointF(110, 0)));
    QCOMPARE(selected.count(), 0);

    c.view->updateJobRunning(false);
    QVERIFY(!c.view->upperBeamButton()->isHidden());
    const BendingStep s = c.step(0);
    QCOMPARE(machine->backgaugePosition(),
             s.backgaugeDistancePrecutEnd().right() + s.backgaugeCorrection() + s.backgaugeRetreat());
}

void tst_MachineView::indicatorsBlinkInTheBigViewOnly()
{
    Case c(uProfile());
    // Step 2 asks for a turn; step 1 has nothing new.
    c.pipeline->updateInstruction(c.step(1).stepNr(), Instruction::TURN);
    c.pipeline->updateInstruction(c.step(0).stepNr(), Instruction::NO_ACTION);
    QCOMPARE(c.step(1).instruction(), Instruction::TURN);
    c.progress->setState(1, 0);
    QVERIFY(c.view->isBlinking());
    QVERIFY(!c.view->instructionLabel()->pixmap(Qt::ReturnByValue).isNull());
    c.view->setBigGraphicView(false);
    QVERIFY(!c.view->isBlinking());
    QVERIFY(c.view->instructionLabel()->isHidden());
    // Back in the big view it blinks again only at the next update.
    c.view->setBigGraphicView(true);
    QVERIFY(!c.view->isBlinking());
    c.view->updateIndicators();
    QVERIFY(c.view->isBlinking());
}

void tst_MachineView::smallViewZoomsOntoTheBackgauge_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("fitted"); // the distance the view is fitted to
    QTest::addRow("below 100 fits as 100") << 400 << 50.0 << 100.0;
    QTest::addRow("limited to 0.95 x 4") << 1600 << 150.0 << 0.0;
    QTest::addRow("far back gauge") << 800 << 400.0 << 400.0;
}

void tst_MachineView::smallViewZoomsOntoTheBackgauge()
{
    QFETCH(int, width);
    QFETCH(double, distance);
    QFETCH(double, fitted);
    Case c(uProfile());
    c.view->setBigGraphicView(false);
    c.view->resize(width, 300);
    c.view->hide();
    c.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(c.view.get()));
    // The bending line in the middle, the back gauge near the right border.
    const double half = c.view->viewport()->width() / 2.0;
    const double scale = fitted > 0.0 ? 0.95 * std::min(4.0, half / fitted) : 3.8;
    MachineItem *machine = c.view->machineItem();
    // The first move after a show only arms the zoom ...
    machine->moveBackgaugeTo(distance);
    QTest::qWait(120);
    // ... a burst of moves zooms once, animated, to the fitted scale.
    for (int i = 0; i < 10; ++i) {
        machine->moveBackgaugeTo(distance);
        QTest::qWait(10);
    }
    QTRY_VERIFY2(std::abs(c.view->viewScale() - scale) < 1e-9, qPrintable(QString::number(c.view->viewScale())));
}

void tst_MachineView::smallViewShownAfterAResizeCentresTheBendingLine_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("stepIndex");
    // The thumbnail of the large panel's Graphic screen with the bend table
    // open, and of the small panel's, higher than wide.
    QTest::addRow("wider than high") << QSize(460, 370) << 1;
    QTest::addRow("higher than wide") << QSize(143, 263) << 1;
    QTest::addRow("first step") << QSize(143, 263) << 0;
}

// A tile shown with its bend table already open lays the thumbnail out
// before it shows it; the show's own fit must leave the machine around the
// bending line, as every resize fits it.
void tst_MachineView::smallViewShownAfterAResizeCentresTheBendingLine()
{
    QFETCH(QSize, size);
    QFETCH(int, stepIndex);
    Case c(uProfile());
    c.progress->setState(stepIndex, 0);
    c.view->hide();
    c.view->setBigGraphicView(false);
    c.view->resize(size);
    c.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(c.view.get()));
    const double distance = std::max(100.0, c.step(stepIndex).backgaugeDistanceEnd().right());
    const QRect port = c.view->viewport()->rect();
    const double scale = 0.95 * std::min(4.0, port.width() / 2.0 / distance);
    const double shown = c.view->transform().m11();
    QVERIFY2(std::abs(shown - scale) < 1e-9, qPrintable(QString::number(shown)));
    // The bending line in the middle, the back gauge near the right border;
    // the scroll bars place the centre to a whole pixel.
    const QPointF centre = c.view->mapToScene(port).boundingRect().center();
    const QPointF off = (centre - QPointF(0.0, -50 / scale)) * scale; // in pixels
    QVERIFY2(std::abs(off.x()) <= 1.0 && std::abs(off.y()) <= 1.0,
             qPrintable(QStringLiteral("%1, %2").arg(off.x()).arg(off.y())));
}

void tst_MachineView::partialRepaintsMatchAFullPicture_data()
{
    QTest::addColumn<testsupport::SequencedProfile>("profile");
    QTest::addColumn<int>("fromStep");
    QTest::addColumn<int>("toStep");
    QTest::addColumn<bool>("live"); // live positions of a job at the step
    QTest::addRow("next step") << uProfile() << 0 << 1 << false;
    QTest::addRow("finished part") << uProfile() << 1 << 2 << false;
    QTest::addRow("back to the first step") << uProfile() << 2 << 0 << false;
    QTest::addRow("live positions") << uProfile() << 1 << 1 << true;
    QTest::addRow("live positions, machine filling the view") << returnFlangedU() << 2 << 2 << true;
    QTest::addRow("live positions, machine small beside the part") << zigzag() << 8 << 8 << true;
    QTest::addRow("live positions, first step") << returnFlangedU() << 0 << 0 << true;
}

// Stepping and live positions repaint only a region of the viewport; what
// the screen then shows must be the picture a full repaint draws. Live
// positions come as a job reports them: small moves from one poll to the
// next, a value that stays, and jumps (the beam back at the start, the
// clamping beam raised), past the step's end angle and back.
void tst_MachineView::partialRepaintsMatchAFullPicture()
{
    QFETCH(testsupport::SequencedProfile, profile);
    QFETCH(int, fromStep);
    QFETCH(int, toStep);
    QFETCH(bool, live);
    Case c(profile);
    QVERIFY(QTest::qWaitForWindowExposed(c.view.get()));
    hideIndicators(*c.view);
    c.progress->setState(fromStep, 0);
    const QImage before = shownPicture(*c.view);
    QVERIFY(!before.isNull());
    c.progress->setState(toStep, 0);
    if (!live) {
        const QImage stepped = shownPicture(*c.view);
        QVERIFY(stepped != before);
        c.view->viewport()->repaint();
        QCOMPARE(stepped, shownPicture(*c.view));
        return;
    }
    c.view->updateJobRunning(true);
    struct Poll
    {
        double backgauge;
        double angle;
        double clearance;
    };
    const QVector<Poll> polls{{60, 45, 90},   {60.3, 46, 91}, {60.3, 46, 91}, {61, 47.5, 89.2}, {150, 10, 300},
                              {150.5, 95, 300}, {151, 96, 60}, {151, 30, 61},  {40, 1, 20}};
    QImage previous = before;
    for (int i = 0; i < polls.size(); ++i) {
        c.view->updateBackgaugeDistance(polls.at(i).backgauge, polls.at(i).backgauge);
        c.view->updateBendingAngle(polls.at(i).angle);
        c.view->updateUpperBeamClearance(polls.at(i).clearance, true);
        const QImage moved = shownPicture(*c.view);
        if (i == 0)
            QVERIFY(moved != previous);
        c.view->viewport()->repaint();
        previous = shownPicture(*c.view);
        QVERIFY2(moved == previous, qPrintable(QStringLiteral("poll %1").arg(i)));
    }
}

// A repaint of part of the viewport draws there the pixels of the whole
// picture, whatever the device held before: the region's rectangles lie
// anywhere, and nothing of an old picture may show along their sides.
void tst_MachineView::repaintedPartsHoldNothingOfTheOldPicture()
{
    Case c(returnFlangedU());
    QVERIFY(QTest::qWaitForWindowExposed(c.view.get()));
    hideIndicators(*c.view);
    c.progress->setState(2, 0);
    QApplication::processEvents();
    QWidget *viewport = c.view->viewport();
    const auto render = [viewport](const QRegion &region) {
        QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        viewport->render(&image, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
        return image;
    };
    const QImage whole = render(QRegion(viewport->rect()));
    QRandomGenerator random(7);
    for (int i = 0; i < 60; ++i) {
        QRegion region;
        for (int j = 0; j < 4; ++j)
            region += QRect(random.bounded(viewport->width() - 100), random.bounded(viewport->height() - 100),
                            1 + random.bounded(90), 1 + random.bounded(90));
        const QImage part = render(region);
        int differing = 0;
        for (const QRect &rect : region) {
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                for (int x = rect.left(); x <= rect.right(); ++x)
                    differing += part.pixel(x, y) != whole.pixel(x, y);
            }
        }
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("region %1: %2 pixels").arg(i).arg(differing)));
    }
}

// The view paints its background itself, in the colour its style sheet
// gives it: white as the sequence's thumbnail, grey as a tile, the palette's
// base without a sheet.
void tst_MachineView::backgroundIsTheStyleSheets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("thumbnail") << QStringLiteral("smallSequenceView") << Style::CSS_SMALL_SEQUENCE_VIEW
                               << QColor(Style::WHITE);
    QTest::newRow("tile") << QString() << Style::CSS_GRAPHICS_VIEW << QColor(Style::GREY);
    QTest::newRow("no sheet") << QString() << QString() << QApplication::palette().color(QPalette::Base);
}

void tst_MachineView::backgroundIsTheStyleSheets()
{
    QFETCH(QString, name);
    QFETCH(QString, styleSheet);
    QFETCH(QColor, colour);
    Case c(returnFlangedU());
    c.view->setObjectName(name);
    c.view->setStyleSheet(styleSheet);
    QVERIFY(QTest::qWaitForWindowExposed(c.view.get()));
    hideIndicators(*c.view);
    const QImage shown = shownPicture(*c.view);
    QCOMPARE(shown.pixelColor(2, 2), colour);
    QCOMPARE(shown.pixelColor(shown.width() - 3, shown.height() - 3), colour);
}

// The controller is polled every 30 ms and mostly reports what it reported
// before: a poll that changes nothing paints nothing.
void tst_MachineView::liveValuesThatStayRepaintNothing()
{
    Case c(returnFlangedU());
    QVERIFY(QTest::qWaitForWindowExposed(c.view.get()));
    hideIndicators(*c.view);
    c.progress->setState(2, 0);
    c.view->updateJobRunning(true);
    const auto poll = [&c] {
        c.view->updateBackgaugeDistance(80, 80);
        c.view->updateBendingAngle(40);
        c.view->updateUpperBeamClearance(70, true);
        QApplication::processEvents();
    };
    poll();
    PaintCounter paints;
    c.view->viewport()->installEventFilter(&paints);
    poll();
    poll();
    QCOMPARE(paints.count, 0);
    c.view->updateBendingAngle(41);
    QApplication::processEvents();
    QCOMPARE(paints.count, 1);
}

QTEST_MAIN(tst_MachineView)
#include "tst_machineview.moc"
