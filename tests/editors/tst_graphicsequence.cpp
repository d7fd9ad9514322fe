#include "animation/profilesheetview.h"
#include "animation/profilestate.h"
#include "core/globals.h"
#include "process/processcontainer.h"
#include "animation/progressstate.h"
#include "animation/sequenceprofileitem.h"
#include "animation/sequenceprofileitemimpl.h"
#include "animation/sequenceview.h"
#include "dialogs/confirmationdialog.h"
#include "editors/bendmodel.h"
#include "editors/bendtableview.h"
#include "editors/graphicsequence.h"
#include "editors/graphicsviewcontainer.h"
#include "job/jobnode.h"
#include "job/jobprocess.h"
#include "machine/machinenodesimulator.h"
#include "navigation/sequencesidemenu.h"
#include "process/pipeline.h"
#include "profile/profiledescriptor.h"
#include "screens/screencontext.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/pipelinestore.h"
#include "testsupport/recordingsimulator.h"
#include "testsupport/sequencedprofile.h"
#include "testsupport/sequencetabcase.h"
#include "testsupport/testenvironment.h"
#include "testsupport/view3dtaps.h"
#include "view3d/machineview3d.h"
#include "view3d/profileview3d.h"
#include "widgets/tiledview.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <vector>

// The sequence tab over a real Pipeline and profile store, running its jobs
// on the simulated machine: where the steps and pieces go as the controller
// reports, and the checks that refuse a start. Questions are answered
// through the dialog seam.

using testsupport::PipelineStore;
using testsupport::SequencedProfile;

namespace {

using testsupport::RecordingSimulator;

RecordingSimulator *s_simulator = nullptr;

// Bends 1 .. count in order along a zigzag `pitch` apart and `rise` high;
// the first leg `firstLeg` long.
SequencedProfile zigzag(int bends, double firstLeg = 40.0, double pitch = 40.0, double rise = 20.0)
{
    using namespace testsupport;
    SequencedProfile p;
    double x = 0.0;
    p.points.append(endPoint(x, 0.0));
    x += firstLeg;
    for (int k = 1; k <= bends; ++k) {
        p.points.append(bendPoint(x, (k % 2) * rise, k, k, PointIndexDirection::FORWARD, Instruction::NO_ACTION));
        x += pitch;
    }
    p.points.append(endPoint(x, ((bends + 1) % 2) * rise));
    return p;
}

// Everything one case needs: the store, the screen's pipeline with a loaded
// profile, the job node's material and the shown tab.
class Tab : public testsupport::SequenceTabCase
{
public:
    explicit Tab(const QSharedPointer<profile::ProfileDescriptor> &descriptor)
        : SequenceTabCase(testsupport::machine(), PipelineStore::Tools::OneClampingBeamTool, descriptor, *s_simulator)
    {
        // The seeded machine names no back-gauge maximum for the table.
        tab->bendTable()->setLimitValues(bend::BendModel::BG_DEPTH_LEFT, 5.9, 750.0);
        tab->bendTable()->setLimitValues(bend::BendModel::BG_DEPTH_RIGHT, 5.9, 750.0);
        s_simulator->jobs.clear();
    }
};

QSharedPointer<profile::ProfileDescriptor> plain(const SequencedProfile &profile)
{
    return testsupport::descriptorOf(profile, QStringLiteral("Zigzag"), QUuid(), 0.0);
}

QSharedPointer<profile::ProfileDescriptor> plain(int bends)
{
    return plain(zigzag(bends));
}

// Three pieces of 1000 overlapping by 100.
QSharedPointer<profile::ProfileDescriptor> pluggable()
{
    SequencedProfile p = zigzag(3);
    p.type = ProfileType::NOT_TAPERED_PLUGGABLE;
    for (const testsupport::SequencedPoint &point : qAsConst(p.points))
        p.taperedPoints.append(point.position);
    auto descriptor = testsupport::descriptorOf(p, QStringLiteral("Gutter"), QUuid(), 0.0);
    descriptor->setPieces(3);
    descriptor->setTotalLength(2800.0);
    descriptor->setOverlap(100.0);
    descriptor->setPlugFlow(PlugFlow::FIRST);
    descriptor->setPlugSide(PlugSide::FIRST);
    return descriptor;
}

} // namespace

class tst_GraphicSequence : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void freshTabShowsTheSequenceMenu();
    void tilesShareTheBendTableToggle();
    void machineTileFollowsTheJob();
    void stepsFollowTheController();
    void jobRunsOnTheMachineOfItsContext();
    void endOfJobStartsAnew();
    void pluggablePiecesFollowEachOtherAndWrap();
    void jobSize_data();
    void jobSize();
    void sideStopDecidesTheStart_data();
    void sideStopDecidesTheStart();
    void outOfRangeValuesAreAsked_data();
    void outOfRangeValuesAreAsked();
    void refusedJobPausesAndSaysSo();
    void precutMustHoldEveryBend();
    void nextAndPreviousStepStopAtTheEnds();
    void tappingABendColumnGoesToItsStep();
    void pictureStandsBesideTheOpenTable_data();
    void pictureStandsBesideTheOpenTable();

private:
    QStringList _messages;
    QStringList _captions;
    int _answer = ConfirmationDialog::FirstAccept;
};

void tst_GraphicSequence::initTestCase()
{
    testsupport::isolateStandardPaths();
    auto node = std::make_unique<RecordingSimulator>();
    s_simulator = node.get();
    machine::installControl(std::move(node));
}

void tst_GraphicSequence::init()
{
    _messages.clear();
    _captions.clear();
    _answer = ConfirmationDialog::FirstAccept;
    ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &captions) {
        _messages.append(text);
        _captions = captions;
        return _answer;
    });
}

void tst_GraphicSequence::cleanup()
{
    ConfirmationDialog::setAnswerProvider({});
}

void tst_GraphicSequence::freshTabShowsTheSequenceMenu()
{
    Tab t(plain(3));
    QCOMPARE(t.tab->sideMenuStack()->currentWidget(), static_cast<QWidget *>(t.tab->sequenceSideMenu()));
    QCOMPARE(t.tab->sideMenuStack()->width(), 372);
    QVERIFY(!t.tab->bendTable()->isVisible());
    QCOMPARE(t.tab->tiledView()->maximizedWidget(), static_cast<TiledViewWidget *>(t.tab->viewContainer()));

    // The sheet view's toggle shows the table and sets the other toggle
    // without a second toggle signal.
    QSignalSpy containerToggled(t.tab->viewContainer(), &GraphicsViewContainer::showBendTableToggled);
    t.tab->viewContainer()->bendTableToggle()->click();
    QVERIFY(t.tab->bendTable()->isVisible());
    QCOMPARE(containerToggled.count(), 1);
}

void tst_GraphicSequence::tilesShareTheBendTableToggle()
{
    Tab t(plain(3));
    TiledView *tiles = t.tab->tiledView();
    tiles->setMaximized(nullptr);
    QCOMPARE(tiles->rows() * tiles->columns(), 4);
    View3D *profile3D = t.tab->profileView3D();
    View3D *machine3D = t.tab->machineView3D();
    QSignalSpy containerToggled(t.tab->viewContainer(), &GraphicsViewContainer::showBendTableToggled);
    QSignalSpy profileToggled(profile3D, &View3D::showBendTableToggled);
    QSignalSpy machineToggled(machine3D, &View3D::showBendTableToggled);

    // The sheet view's toggle reaches every other tile without an echo.
    t.tab->sheetView()->setBendTableToggled(false);
    emit t.tab->sheetView()->showBendTableToggled(true);
    QVERIFY(t.tab->bendTable()->isVisible());
    QVERIFY(t.tab->viewContainer()->bendTableToggle()->isChecked());
    QVERIFY(profile3D->bendTableToggled());
    QVERIFY(machine3D->bendTableToggled());
    QCOMPARE(containerToggled.count() + profileToggled.count() + machineToggled.count(), 0);

    // The buttons are drawn in the 3D windows: taps on them. In the grid
    // neither 3D tile borders on the table, so its table button is off;
    // maximised through the tiled view, it is on.
    QVERIFY(QTest::qWaitFor([machine3D] { return testsupport::buttonsInPlace(machine3D); }));
    testsupport::tap3DButton(machine3D, 1);
    QTRY_COMPARE(tiles->maximizedWidget(), static_cast<TiledViewWidget *>(machine3D));
    QVERIFY(QTest::qWaitFor([machine3D] { return machine3D->isVisible() && testsupport::buttonsInPlace(machine3D); }));

    // A 3D tile's own toggle hides the table and sets the other tiles.
    testsupport::tap3DButton(machine3D, 0);
    QTRY_COMPARE(machineToggled.count(), 1);
    QVERIFY(!machine3D->bendTableToggled());
    QVERIFY(!t.tab->bendTable()->isVisible());
    QVERIFY(!t.tab->viewContainer()->bendTableToggle()->isChecked());
    // The hidden 3D tile too, so that it comes back with the same state.
    QVERIFY(!profile3D->bendTableToggled());
    QCOMPARE(containerToggled.count() + profileToggled.count(), 0);

    // Back to the grid, and the other 3D tile maximised by its own button.
    testsupport::tap3DButton(machine3D, 2);
    QTRY_COMPARE(tiles->maximizedWidget(), nullptr);
    QVERIFY(QTest::qWaitFor([profile3D] { return profile3D->isVisible() && testsupport::buttonsInPlace(profile3D); }));
    testsupport::tap3DButton(profile3D, 1);
    QTRY_COMPARE(tiles->maximizedWidget(), static_cast<TiledViewWidget *>(profile3D));
    QCOMPARE(machineToggled.count(), 1);
}

void tst_GraphicSequence::machineTileFollowsTheJob()
{
    Tab t(plain(3));
    t.tab->tiledView()->setMaximized(nullptr);
    MachineView3D *machine3D = t.tab->machineView3D();
    QVERIFY(machine3D->isVisible());
    QVERIFY(t.tab->startJob());
    emit t.tab->jobProcess()->bendingStepUpdated(1);
    QCOMPARE(machine3D->stepIndex(), t.tab->currentStepIndex());
    QCOMPARE(machine3D->pieceIndex(), 0);
    QVERIFY(machine3D->sheet());

    // The upper beam never closes on the sheet.
    emit t.tab->jobProcess()->upperBeamClearanceChanged(0.5, false);
    QCOMPARE(machine3D->upperBeamClearance(), PipelineStore::MaterialThickness);
    emit t.tab->jobProcess()->upperBeamClearanceChanged(30.0, false);
    QCOMPARE(machine3D->upperBeamClearance(), 30.0);
}

void tst_GraphicSequence::stepsFollowTheController()
{
    Tab t(plain(3));
    QVERIFY(t.tab->startJob());
    QVERIFY(t.tab->isJobRunning());
    QCOMPARE(t.tab->currentStepIndex(), 0);
    QCOMPARE(int(s_simulator->jobs.size()), 1);
    // The job mode, then one block per sequenced bend.
    QCOMPARE(int(s_simulator->jobs.front().size()), 1 + 3 * 25);

    emit t.tab->jobProcess()->bendingStepUpdated(1);
    QCOMPARE(t.tab->currentStepIndex(), t.pipeline->firstStepIndexForStepNumber(2, 0));
    QCOMPARE(t.tab->currentStepNumber(), 2);
    QCOMPARE(t.tab->progressState()->stepIndex(), t.tab->currentStepIndex());
    emit t.tab->jobProcess()->bendingStepUpdated(2);
    QCOMPARE(t.tab->currentStepNumber(), 3);
    QVERIFY(t.tab->isJobRunning());
}

// A tab whose context holds a machine of its own runs its job there, cut
// from the material of its own job node, and follows only that machine.
void tst_GraphicSequence::jobRunsOnTheMachineOfItsContext()
{
    RecordingSimulator own;
    job::JobNode jobNode;
    testsupport::SequenceTabCase t(testsupport::machine(), PipelineStore::Tools::OneClampingBeamTool, plain(3), own,
                                   &jobNode);
    t.tab->bendTable()->setLimitValues(bend::BendModel::BG_DEPTH_LEFT, 5.9, 750.0);
    t.tab->bendTable()->setLimitValues(bend::BendModel::BG_DEPTH_RIGHT, 5.9, 750.0);
    s_simulator->jobs.clear();
    const machine::ControlMode processWideMode = s_simulator->mode();

    QVERIFY(t.tab->startJob());
    QCOMPARE(int(own.jobs.size()), 1);
    QCOMPARE(int(own.jobs.front().size()), 1 + 3 * 25);
    QVERIFY(s_simulator->jobs.empty());
    QCOMPARE(s_simulator->mode(), processWideMode);

    emit s_simulator->bendingStepUpdated(0, 1);
    QCOMPARE(t.tab->currentStepNumber(), 1);
    emit own.bendingStepUpdated(0, 1);
    QCOMPARE(t.tab->currentStepNumber(), 2);
    QVERIFY(t.tab->isJobRunning());
}

void tst_GraphicSequence::endOfJobStartsAnew()
{
    Tab t(plain(3));
    QVERIFY(t.tab->startJob());
    emit t.tab->jobProcess()->bendingStepUpdated(2);
    QCOMPARE(t.tab->currentStepNumber(), 3);

    emit t.tab->jobProcess()->jobFinished();
    QVERIFY(t.tab->isJobRunning());
    QCOMPARE(t.tab->currentStepIndex(), 0);
    QCOMPARE(t.tab->currentStepNumber(), 1);
    QVERIFY(!_messages.contains(QStringLiteral("The machine did not start the job.")));
}

void tst_GraphicSequence::pluggablePiecesFollowEachOtherAndWrap()
{
    Tab t(pluggable());
    QVERIFY(t.pipeline->pluggable());
    const int pieces = t.tab->profileState()->piecesCount();
    QVERIFY(pieces >= 2);
    t.tab->profileState()->setPieceIndex(GraphicSequence::allPieces);

    // Started on the whole profile, the job runs the first piece.
    QVERIFY(t.tab->startJob());
    QCOMPARE(t.tab->profileState()->pieceIndex(), 0);
    QCOMPARE(t.tab->currentStepIndex(), 0);

    for (int expected = 1; expected <= pieces; ++expected) {
        emit t.tab->jobProcess()->bendingStepUpdated(1);
        QCOMPARE(t.tab->currentStepNumber(), 2);
        // Back to the first task: the piece is done, the next one starts.
        emit t.tab->jobProcess()->bendingStepUpdated(0);
        QCOMPARE(t.tab->profileState()->pieceIndex(), expected % pieces);
        QCOMPARE(t.tab->progressState()->pieceIndex(), expected % pieces);
        QCOMPARE(t.tab->currentStepIndex(), 0);
        QVERIFY(t.tab->isJobRunning());
    }
}

void tst_GraphicSequence::jobSize_data()
{
    QTest::addColumn<int>("bends");
    QTest::addColumn<bool>("started");
    QTest::addRow("120 bends") << 120 << true;
    QTest::addRow("121 bends") << 121 << false;
}

void tst_GraphicSequence::jobSize()
{
    QFETCH(int, bends);
    QFETCH(bool, started);
    // Short legs keep the whole sheet within the back gauge's travel.
    Tab t(plain(zigzag(bends, 40.0, 4.0, 1.5)));
    QCOMPARE(t.pipeline->maximumStepNumber(0), bends);

    QCOMPARE(t.tab->startJob(), started);
    QCOMPARE(int(s_simulator->jobs.size()), started ? 1 : 0);
    if (!started)
        QCOMPARE(_messages, QStringList{QStringLiteral("Job is too large. Too many bends defined.")});
}

void tst_GraphicSequence::sideStopDecidesTheStart_data()
{
    QTest::addColumn<double>("leg");
    QTest::addColumn<QString>("message");
    QTest::addRow("side stop in reach") << 40.0 << QString();
    QTest::addRow("side stop 4")
        << 1000.0 << QStringLiteral("The side stop for the current step is invalid:\n\nBackgauge travel limits exceeded");
}

void tst_GraphicSequence::sideStopDecidesTheStart()
{
    QFETCH(double, leg);
    QFETCH(QString, message);
    // Legs longer than the back gauge's travel on either side of a bend.
    Tab t(plain(zigzag(3, leg, leg)));
    const bool refused = !message.isEmpty();
    QCOMPARE(t.pipeline->stepAtIndex(0, true, 0).sideStop() == SideStop::TRAVEL_EXCEEDED, refused);
    _messages.clear();
    QSignalSpy emergencyStops(t.tab.get(), &GraphicSequence::emergencyStopExecuted);

    QCOMPARE(t.tab->startJob(), !refused);
    QCOMPARE(emergencyStops.count(), refused ? 1 : 0);
    const QStringList sideStopMessages = _messages.filter(QStringLiteral("side stop"));
    QCOMPARE(sideStopMessages, refused ? QStringList{message} : QStringList());
    QCOMPARE(int(s_simulator->jobs.size()), refused ? 0 : 1);
}

void tst_GraphicSequence::outOfRangeValuesAreAsked_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("started");
    QTest::addRow("start") << int(ConfirmationDialog::FirstAccept) << true;
    QTest::addRow("cancel") << int(ConfirmationDialog::Rejected) << false;
}

void tst_GraphicSequence::outOfRangeValuesAreAsked()
{
    QFETCH(int, answer);
    QFETCH(bool, started);
    Tab t(plain(3));
    // Every bend of the zigzag is steeper than the machine would allow.
    t.tab->bendTable()->setLimitValues(bend::BendModel::BB_ANGLE, 0.0, 10.0);
    _answer = answer;

    QCOMPARE(t.tab->startJob(), started);
    QCOMPARE(_messages.size(), 1);
    QVERIFY(_messages.first().startsWith(QStringLiteral("Bending angle value out of range!")));
    QCOMPARE(_captions, (QStringList{QStringLiteral("Start"), QString(), QStringLiteral("Cancel")}));
    QCOMPARE(int(s_simulator->jobs.size()), started ? 1 : 0);
}

void tst_GraphicSequence::refusedJobPausesAndSaysSo()
{
    Tab t(plain(3));
    t.context->jobNode().setMaterial(QSharedPointer<Material>());
    QVERIFY(!t.tab->startJob());
    QCOMPARE(_messages.last(), QStringLiteral("The job could not be sent to the machine."));
    QVERIFY(!t.tab->isJobRunning());
    QCOMPARE(s_simulator->mode(), machine::INPUT);
    QVERIFY(s_simulator->jobs.empty());
}

void tst_GraphicSequence::precutMustHoldEveryBend()
{
    Tab t(plain(3));
    t.tab->profileState()->setPrecutFixed(true);
    t.tab->profileState()->setPrecutAlignment(PrecutAlignment::START);
    t.tab->profileState()->setPrecut(50.0);
    QVERIFY(t.tab->profileState()->precutFixed());
    _messages.clear();

    QSignalSpy editing(t.tab.get(), &GraphicSequence::precutEditingRequested);
    t.tab->checkPrecut();
    QCOMPARE(_messages, QStringList{QStringLiteral("Precut does not include all bends!")});
    QCOMPARE(editing.count(), 1);

    // A precut longer than the outline holds everything.
    _messages.clear();
    t.tab->profileState()->setPrecut(1000.0);
    t.tab->checkPrecut();
    QVERIFY(_messages.isEmpty());
    QCOMPARE(editing.count(), 1);
}

void tst_GraphicSequence::nextAndPreviousStepStopAtTheEnds()
{
    Tab t(plain(3));
    t.tab->goToFirstStep();
    t.tab->goToPreviousStep();
    QCOMPARE(t.tab->currentStepIndex(), 0);
    t.tab->goToNextStep();
    t.tab->goToNextStep();
    QCOMPARE(t.tab->currentStepNumber(), 3);
    const int last = t.tab->currentStepIndex();
    t.tab->goToNextStep();
    QCOMPARE(t.tab->currentStepIndex(), last);
    QCOMPARE(t.tab->sequenceSideMenu()->bendNumber(), 3);
}

void tst_GraphicSequence::tappingABendColumnGoesToItsStep()
{
    Tab t(plain(3));
    t.tab->viewContainer()->bendTableToggle()->click();
    bend::BendTableView *table = t.tab->bendTable();
    QVERIFY(QTest::qWaitForWindowExposed(t.tab.get()));
    const int column = table->bendIdToIndex(2);
    QVERIFY(column >= 0);
    const QRect cell = table->visualRect(table->model()->index(bend::BendModel::BEND_ID, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(t.tab->currentStepNumber(), 2);
    QCOMPARE(t.tab->sequenceSideMenu()->bendNumber(), 2);
    QCOMPARE(t.tab->progressState()->stepIndex(), t.pipeline->firstStepIndexForStepNumber(2, 0));
}

void tst_GraphicSequence::pictureStandsBesideTheOpenTable_data()
{
    QTest::addColumn<QSize>("size");

    // The tab as the Graphic screen holds it on either panel.
    QTest::addRow("small panel") << QSize(1002, 540);
    QTest::addRow("large panel") << QSize(1900, 850);
}

// With the bend table open the sequence view's tile is what is left beside
// the table and the side menu: on the small panel a strip higher than wide.
// The bent profile with its step badges stands inside that tile, clear of
// the thumbnail, and is drawn across at least half the tile's width; the
// strip's picture was some 30 px wide, its badges cut by the table's edge.
void tst_GraphicSequence::pictureStandsBesideTheOpenTable()
{
    QFETCH(QSize, size);

    Tab t(plain(4));
    t.tab->resize(size);
    t.tab->viewContainer()->bendTableToggle()->click();
    QVERIFY(QTest::qWaitForWindowExposed(t.tab.get()));
    GraphicsViewContainer *tile = t.tab->viewContainer();
    bend::BendTableView *table = t.tab->bendTable();
    QVERIFY(table->isVisible());
    // The tiled view lays out 100 ms after its last resize.
    QTRY_COMPARE(tile->width(), t.tab->tiledView()->width());
    QVERIFY(tile->mapTo(t.tab.get(), QPoint(tile->width(), 0)).x() <= table->x());

    animation::SequenceView *view = tile->sequenceView;
    QCOMPARE(tile->bigView(), static_cast<graphics::GraphicView *>(view));
    const QTransform toTile = view->viewportTransform()
                              * QTransform::fromTranslate(view->viewport()->mapTo(tile, QPoint()).x(),
                                                          view->viewport()->mapTo(tile, QPoint()).y());
    QRect badges;
    const QList<QGraphicsItem *> items = view->scene()->items();
    for (const QGraphicsItem *item : items) {
        if (item->isVisible() && item->parentItem())
            badges = badges.united(item->deviceTransform(toTile).mapRect(item->boundingRect()).toRect());
    }
    const animation::SequenceProfileItem *item = view->profileItem();
    const QRectF part = toTile.mapRect(item->mapToScene(item->impl()->_polygon.asPolygon()).boundingRect());
    const QRect thumbnail = tile->smallView()->geometry();
    const auto text = [](const QRectF &r) {
        return QStringLiteral("%1, %2 %3 x %4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
    };
    QVERIFY(!badges.isEmpty());
    QVERIFY2(tile->rect().contains(badges), qPrintable(text(badges)));
    QVERIFY2(!badges.intersects(thumbnail) && !part.intersects(thumbnail), qPrintable(text(part)));
    QVERIFY2(part.width() >= tile->width() / 2, qPrintable(text(part)));
}

QTEST_MAIN(tst_GraphicSequence)
#include "tst_graphicsequence.moc"
