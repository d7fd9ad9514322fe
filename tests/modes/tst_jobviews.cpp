/*
 * Each test builds one view over a profile it has just stored and loaded, then checks both sides
 * of it: the table model against the steps the Pipeline holds, and the jobs and machine modes that
 * reach the simulated controller. initTestCase has to run first, since it installs the single
 * simulator that View hands to its fixture and whose job list the job tests count. init answers
 * confirmation dialogs in the operator's place, noting their text in _messages and returning
 * _answer, so a test sets _answer before it starts a job.
 */
#include "core/globals.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "dialogs/confirmationdialog.h"
#include "job/jobnode.h"
#include "job/jobprocess.h"
#include "machine/machinenodebase.h"
#include "modes/jobprocessview.h"
#include "modes/jobshearview.h"
#include "modes/jobstarttouchview.h"
#include "material/materialprovider.h"
#include "modes/processdelegate.h"
#include "modes/processmodel.h"
#include "navigation/progresssidemenu.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/pipeline.h"
#include "profile/profiledescriptor.h"
#include "testsupport/manualprofile.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/pipelinestore.h"
#include "testsupport/recordingsimulator.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "tablescreens.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest>

#include <memory>

// The three job views over a real Pipeline of hand-entered steps, running
// their jobs on the simulated machine: rows from steps, edits back into the
// Pipeline, the column layout, and a job started, followed and ended.

using PT = process::ProcessTable;
using testsupport::PipelineStore;

namespace {

// Not owned here: initTestCase hands the simulator over to machine::installControl and keeps this
// pointer to read the sent jobs and to emit controller reports. It is null until then, so no View
// may be built earlier.
testsupport::RecordingSimulator *s_simulator = nullptr;

enum class Kind { StartTouch, Process, Shear };

// Step numbers start at 1 while table rows start at 0: the entry with stepNr 2 is found in row 1.
struct Entry
{
    int stepNr;
    double backgauge;
    double angle;
};

// One view of a kind over a stored Easy profile with the given steps, shown
// at a fixed size, the job node holding the profile's material.
class View
{
public:
    // The order matters: the profile gets its material before it is stored, it is stored before
    // the Pipeline loads it, and the steps are in the Pipeline before the view is made and filled
    // from them.
    View(Kind kind, const QVector<Entry> &entries)
        : store(testsupport::machine())
        , fixture(testsupport::ScreenFixture::Stores::Open, s_simulator)
    {
        storeTableParameters(fixture.providers().parameterProvider());
        const QSharedPointer<profile::ProfileDescriptor> descriptor = testsupport::manualProfile();
        descriptor->setMaterial(store.materialId(), PipelineStore::MaterialThickness);
        pipeline = std::make_shared<Pipeline>(store.providers());
        pipeline->setClampBeamTool(store.toolId());
        (void)pipeline->loadProfile(store.store(descriptor));
        for (const Entry &e : entries) {
            pipeline->addStepWithBackgauge(e.stepNr, e.backgauge, e.angle);
            if (kind == Kind::Shear) {
                // A cut as the shear view writes one.
                pipeline->updateStamping(e.stepNr, Stamping::SHEAR);
                (void)pipeline->updateRepetitions(e.stepNr, 1);
            }
        }
        switch (kind) {
        case Kind::StartTouch:
            view = std::make_unique<JobStartTouchView>(fixture.context(), pipeline);
            break;
        case Kind::Process:
            view = std::make_unique<JobProcessView>(fixture.context(), pipeline);
            break;
        case Kind::Shear:
            view = std::make_unique<JobShearView>(fixture.context(), pipeline);
            break;
        }
        // Showing the view puts the machine into INPUT, the mode the job tests start from. The
        // fixed size gives the header a width that setRest can then adjust.
        view->resize(1600, 900);
        view->show();
        reset();
        shareJob(*fixture.jobNode(), pipeline, store.providers().materialProvider()->material(store.materialId()));
        // The simulator outlives this View and serves the whole run, so jobs left by an earlier
        // test would spoil the counts.
        s_simulator->jobs.clear();
    }

    // Fills the table from the Pipeline as it is now. A test that changes the Pipeline directly
    // has to call this before it reads the model.
    void reset() { view->resetProfile(pipeline->allStepsCompressed(false, 0)); }
    process::ProcessModel *model() const { return view->model(); }
    QTableView *table() const { return view->tableView(); }
    // Searches the Pipeline's current steps by number and returns a copy, so it must be called
    // again after an edit. An unknown number gives a default BendingStep instead of an error.
    BendingStep step(int stepNr) const
    {
        for (const BendingStep &s : pipeline->allStepsCompressed(false, 0)) {
            if (s.stepNr() == stepNr)
                return s;
        }
        return {};
    }
    double parameter(double number) const
    {
        return fixture.providers().parameterProvider()->parameter(number)->getValueAsPrimitiveType();
    }
    // Makes the columns right of the fixed ones `rest` px wide together.
    void setRest(int fixed, int rest)
    {
        // What the remaining columns share now is the header less the ID column and the fixed
        // ones; the view is widened by the difference to the wanted value. With a header of 1000,
        // an ID column of 50 and 150 fixed, 800 are left, so a rest of 803 widens the view by 3.
        // The events are processed so that the new layout is in place before a caller reads column
        // widths.
        const int now = table()->horizontalHeader()->width() - table()->columnWidth(PT::IDX_ID) - fixed;
        view->resize(view->width() + rest - now, view->height());
        QCoreApplication::processEvents();
    }

    // Members are destroyed in reverse order, so the view goes first, while the Pipeline, the
    // fixture's context and the store it was built on still exist.
    PipelineStore store;
    testsupport::ScreenFixture fixture;
    std::shared_ptr<Pipeline> pipeline;
    std::unique_ptr<JobBaseView> view;
};

// Step 2, the one most edits aim at, differs from its neighbours in angle and back gauge, so a
// value written to the wrong row is noticed.
const QVector<Entry> c_threeBends{{1, 500.0, 90.0}, {2, 300.0, 45.0}, {3, 200.0, 90.0}};

} // namespace

// Qt Test needs both types registered before they can be data columns read with QFETCH.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(QVector<int>)

class tst_JobViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rowsFromSteps_data();
    void rowsFromSteps();
    void quantityWriteBack_data();
    void quantityWriteBack();
    void anglesAndBackgaugesWriteBack();
    void rewritingWritesNothingBack();
    void insertedRowBecomesAStep();
    void columnWidthsFillTheHeader_data();
    void columnWidthsFillTheHeader();
    void returnMovesOn_data();
    void returnMovesOn();
    void jobStartsFollowsAndEnds_data();
    void jobStartsFollowsAndEnds();
    void operatorTapMovesTheTask();
    void hideEndsTheJobForGood();
    void refusedStarts_data();
    void refusedStarts();
    void teachInResendsWithoutMovingTheTask();

private:
    // Texts of the confirmation dialogs asked since init, in the order they came.
    QStringList _messages;
    // Returned for every dialog until a test changes it; init sets it back to FirstAccept.
    int _answer = ConfirmationDialog::FirstAccept;
};

// The standard paths are redirected before any test opens settings or stores. The raw pointer is
// taken before the move, because the unique_ptr is null afterwards.
void tst_JobViews::initTestCase()
{
    testsupport::isolateStandardPaths();
    auto node = std::make_unique<testsupport::RecordingSimulator>();
    s_simulator = node.get();
    machine::installControl(std::move(node));
}

// Settings, messages and answer start afresh for each data row. The provider reads _answer when a
// dialog is asked, not when it is installed, so a test may still change the answer later.
void tst_JobViews::init()
{
    PavrikSettings().clear();
    _messages.clear();
    _answer = ConfirmationDialog::FirstAccept;
    ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &) {
        _messages.append(text);
        return _answer;
    });
}

// The provider captures this object and is held outside it, so it is taken away again after each
// test.
void tst_JobViews::cleanup()
{
    ConfirmationDialog::setAnswerProvider({});
}

void tst_JobViews::rowsFromSteps_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("fullTravel");
    QTest::addColumn<int>("stamping");
    QTest::addRow("start-touch: every row at the full travel") << Kind::StartTouch << true << 0;
    QTest::addRow("process: the calculated back gauge") << Kind::Process << false << 0;
    // The table keeps whether a step is stamped, not how.
    QTest::addRow("shear: cuts") << Kind::Shear << false << 1;
}

// Compares each row with its step in the Pipeline rather than with the entered numbers, so the
// test follows whatever the Pipeline calculates from them.
void tst_JobViews::rowsFromSteps()
{
    QFETCH(Kind, kind);
    QFETCH(bool, fullTravel);
    QFETCH(int, stamping);
    View v(kind, c_threeBends);
    for (int row = 0; row < 3; ++row) {
        const process::ProcessElement element = v.model()->getRow(row);
        const BendingStep step = v.step(row + 1);
        QCOMPARE(v.model()->stepNumber(row), row + 1);
        // A cut keeps its back gauge apart from a bend's. Of the left and right values the table
        // shows the larger one, except in the start-touch view, where every row shows parameter
        // 510.
        const Backgauge calculated = kind == Kind::Shear ? step.backgaugeStamp() : step.backgaugeDistanceEnd();
        const double expected = fullTravel ? v.parameter(510) : std::max(calculated.left(), calculated.right());
        QCOMPARE(element.backgauge().toDouble(), expected);
        QCOMPARE(element.stamping().toInt(), stamping);
        // The shear table shows no angle: its rows read 0 although the steps were entered with 90
        // and 45 degrees.
        QCOMPARE(element.bendingAngle().toDouble(), kind == Kind::Shear ? 0.0 : step.bendingAngleEnd());
    }
    // The first row below the program belongs to no step, which the model reports as step number
    // 0.
    QCOMPARE(v.model()->stepNumber(3), 0);
    QCOMPARE(v.model()->getRow(3).backgauge().toDouble(), 0.0);
}

void tst_JobViews::quantityWriteBack_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("entered");
    QTest::addColumn<int>("repetitions");
    // An arc shows its repetitions less the first bend.
    QTest::addRow("arc 3") << Kind::StartTouch << 3 << 4;
    QTest::addRow("arc 1") << Kind::StartTouch << 1 << 2;
    // Zero is the exception to the added bend: it is stored as 0, not as 1.
    QTest::addRow("arc 0") << Kind::StartTouch << 0 << 0;
    QTest::addRow("easy arc 2") << Kind::Process << 2 << 3;
    // A cut is a shear step of at least one repetition.
    QTest::addRow("cut 3") << Kind::Shear << 3 << 3;
    // A count below one is raised to one, so -1 is stored as 1.
    QTest::addRow("cut -1") << Kind::Shear << -1 << 1;
}

// Enters a quantity in the second row and follows it into step 2. For arcs it also checks the way
// back, from the stored repetitions to the shown number.
void tst_JobViews::quantityWriteBack()
{
    QFETCH(Kind, kind);
    QFETCH(int, entered);
    QFETCH(int, repetitions);
    View v(kind, c_threeBends);
    if (kind != Kind::Shear) {
        // An arc of 5 repetitions shows 4.
        QVERIFY(v.pipeline->updateRepetitions(2, 5));
        v.reset();
        QCOMPARE(v.model()->getRow(1).stampRepetitions().toInt(), 4);
    }
    // The spy comes after the preparing update and reset, so it counts the signals of the edit
    // alone.
    QSignalSpy modified(v.view.get(), &JobBaseView::profileModified);
    QVERIFY(v.model()->setData(v.model()->index(1, PT::IDX_REPETITIONS), entered));
    QCOMPARE(v.step(2).stampRepetitions(), repetitions);
    // Entering a cut quantity leaves the step a shear step and does not report the profile as
    // modified; an arc quantity reports it once.
    if (kind == Kind::Shear) {
        QCOMPARE(v.step(2).stamping(), Stamping::SHEAR);
        QCOMPARE(modified.count(), 0);
    } else {
        QCOMPARE(modified.count(), 1);
        // Entering 3 stores 4 and shows 3 again. The row with 0 is left out, since it does not
        // follow that rule.
        if (repetitions > 0) {
            // Written back from the Pipeline, the arc shows what was entered.
            v.reset();
            QCOMPARE(v.model()->getRow(1).stampRepetitions().toInt(), entered);
        }
    }
}

// Angle and back gauge are edited one after the other in the same row: the second edit must not
// undo the first, so the 60 degrees are checked again after the back gauge is written.
void tst_JobViews::anglesAndBackgaugesWriteBack()
{
    View v(Kind::Process, c_threeBends);
    QVERIFY(v.model()->setData(v.model()->index(1, PT::IDX_BENDING_ANGLE), 60.0));
    QCOMPARE(v.step(2).bendingAngleEnd(), 60.0);
    QVERIFY(v.model()->setData(v.model()->index(1, PT::IDX_BACKGAUGE), 250.0));
    QCOMPARE(v.step(2).backgaugeDistanceEnd().left(), 250.0);
    QCOMPARE(v.step(2).bendingAngleEnd(), 60.0);

    // The first row below the program creates its step.
    QVERIFY(v.model()->setData(v.model()->index(3, PT::IDX_BACKGAUGE), 150.0));
    QCOMPARE(v.pipeline->allStepsCompressed(false, 0).size(), 4);
    QCOMPARE(v.step(4).backgaugeDistanceEnd().left(), 150.0);
}

// Filling the table changes its cells just as an operator's entry does. The view has to tell the
// two apart, or each reset would write back into the Pipeline and mark the profile as modified.
void tst_JobViews::rewritingWritesNothingBack()
{
    View v(Kind::StartTouch, c_threeBends);
    QSignalSpy modified(v.view.get(), &JobBaseView::profileModified);
    const double angle = v.step(2).bendingAngleEnd();
    v.pipeline->updateStepWithBackgauge(2, 300.0, 30.0);
    v.reset();
    QCOMPARE(v.model()->getRow(1).bendingAngle().toDouble(), 30.0);
    QCOMPARE(modified.count(), 0);
    // Shows that 30 degrees was a real change; with the same angle as before the test would prove
    // nothing.
    QVERIFY(angle != 30.0);
}

void tst_JobViews::insertedRowBecomesAStep()
{
    View v(Kind::Shear, c_threeBends);
    // Inserted between the first and second cut, the new row becomes step 2 and the former steps 2
    // and 3 become 3 and 4.
    v.model()->insertNewRow(1);
    // The table is rewritten once the row operation is over.
    QTRY_COMPARE(v.model()->stepNumber(3), 4);
    QCOMPARE(v.pipeline->allStepsCompressed(false, 0).size(), 4);
    QCOMPARE(v.step(2).stamping(), Stamping::SHEAR);
    QCOMPARE(v.step(2).stampRepetitions(), 1);

    // A removed row takes its own step with it.
    v.model()->removeCurrentRow(1);
    // Here nothing is waited for: the step has left the Pipeline as soon as the call returns,
    // whenever the table is rewritten.
    QCOMPARE(v.pipeline->allStepsCompressed(false, 0).size(), 3);
}

// In every row the widths add up to the rest, and the last column takes the pixels left over by
// the division: 200 + 100 + 200 + 200 + 103 is 803, and 400 + 401 is 801.
void tst_JobViews::columnWidthsFillTheHeader_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("fixed");
    QTest::addColumn<int>("rest");
    QTest::addColumn<QVector<int>>("columns");
    QTest::addColumn<QVector<int>>("widths");
    QTest::addRow("start-touch 803") << Kind::StartTouch << 150 << 803
                                     << QVector<int>{9, 10, 11, 12, 13} << QVector<int>{200, 100, 200, 200, 103};
    QTest::addRow("easy 1005") << Kind::Process << 150 << 1005 << QVector<int>{8, 9, 10, 11, 12, 13}
                               << QVector<int>{200, 200, 100, 200, 200, 105};
    QTest::addRow("shear 801") << Kind::Shear << 70 << 801 << QVector<int>{8, 11} << QVector<int>{400, 401};
}

void tst_JobViews::columnWidthsFillTheHeader()
{
    QFETCH(Kind, kind);
    QFETCH(int, fixed);
    QFETCH(int, rest);
    QFETCH(QVector<int>, columns);
    QFETCH(QVector<int>, widths);
    View v(kind, c_threeBends);
    v.setRest(fixed, rest);
    QVector<int> shown;
    for (const int column : qAsConst(columns))
        shown.append(v.table()->columnWidth(column));
    QCOMPARE(shown, widths);
}

// Rows and columns count from 0, and -1 stands for no current cell. With a hem in one line the
// start-touch hem gap jumps from row 0 to row 2, passing over row 1; the easy and shear rows with
// the same setting still go to row 1.
void tst_JobViews::returnMovesOn_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("hemInOneLine");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("nextRow");
    QTest::addColumn<int>("nextColumn");
    // Row 1 (index 0) bends 90 degrees and is followed by nothing special;
    // the value confirmed is 5 (a non-zero hem gap or angle).
    QTest::addRow("start-touch quantity") << Kind::StartTouch << false << 0 << 2 << 0 << 9;
    QTest::addRow("start-touch angle") << Kind::StartTouch << false << 0 << 9 << 1 << 9;
    QTest::addRow("start-touch lift-up") << Kind::StartTouch << false << 0 << 11 << 0 << 12;
    QTest::addRow("start-touch hem gap") << Kind::StartTouch << false << 0 << 12 << 1 << 9;
    QTest::addRow("start-touch hem in one line") << Kind::StartTouch << true << 0 << 12 << 2 << 9;
    QTest::addRow("easy quantity") << Kind::Process << false << 0 << 2 << 0 << 8;
    QTest::addRow("easy back gauge") << Kind::Process << false << 0 << 8 << 0 << 9;
    QTest::addRow("easy angle") << Kind::Process << false << 0 << 9 << 1 << 8;
    QTest::addRow("easy move back, hem in one line") << Kind::Process << true << 0 << 13 << 1 << 8;
    QTest::addRow("shear quantity") << Kind::Shear << false << 0 << 2 << 0 << 8;
    QTest::addRow("shear back gauge") << Kind::Shear << false << 0 << 8 << 0 << 11;
    QTest::addRow("shear lift-up") << Kind::Shear << true << 0 << 11 << 1 << 2;
    QTest::addRow("shear lift-up, last row") << Kind::Shear << false << 29 << 11 << -1 << -1;
}

void tst_JobViews::returnMovesOn()
{
    QFETCH(Kind, kind);
    QFETCH(bool, hemInOneLine);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, nextRow);
    QFETCH(int, nextColumn);
    View v(kind, c_threeBends);
    // Set after the view was built, so the view has to read the setting when the value is
    // confirmed. The slot is called directly and learns the confirmed cell from the table's
    // current index.
    v.fixture.settings().set(&PavrikSettings::setHemInOneLineEnabled, hemInOneLine);
    v.table()->setCurrentIndex(v.model()->index(row, column));
    v.view->slot_TableDelegate_returnPressed(5.0);
    QCOMPARE(v.table()->currentIndex().row(), nextRow);
    QCOMPARE(v.table()->currentIndex().column(), nextColumn);
}

void tst_JobViews::jobStartsFollowsAndEnds_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("mode");
    QTest::addRow("start-touch") << Kind::StartTouch << int(Globals::JOB_BEND);
    QTest::addRow("easy") << Kind::Process << int(Globals::JOB_BEND);
}

// Follows one job through the machine modes: INPUT before the start, PROCESS while it runs, INPUT
// again after the end.
void tst_JobViews::jobStartsFollowsAndEnds()
{
    QFETCH(Kind, kind);
    QFETCH(int, mode);
    View v(kind, c_threeBends);
    QCOMPARE(v.fixture.machineNode()->mode(), machine::INPUT);
    QVERIFY(v.view->startJob());
    QVERIFY(_messages.isEmpty());
    QCOMPARE(int(s_simulator->jobs.size()), 1);
    // The job is one flat list: the mode first, then SIZE_OF_JOB numbers for each of the three
    // steps.
    QCOMPARE(int(s_simulator->jobs.front().size()), 1 + 3 * Globals::SIZE_OF_JOB);
    QCOMPARE(s_simulator->jobs.front().front(), mode);
    QCOMPARE(v.fixture.machineNode()->mode(), machine::PROCESS);
    QCOMPARE(v.view->jobProcess().currentTaskIndex(), 0);
    QVERIFY(!(v.model()->flags(v.model()->index(0, PT::IDX_UPPER_BEAM)) & Qt::ItemIsEditable));

    // The controller's report moves the running row; the job ends when the
    // controller reports a step outside it.
    QSignalSpy paused(v.view.get(), &JobBaseView::signal_PauseJob);
    // The second argument is the step counted from 0, so 2 selects the third row. If nothing were
    // selected, value(0) would give an invalid index with row -1, and the comparison would fail
    // without reading past the list.
    emit s_simulator->bendingStepUpdated(0, 2);
    QCOMPARE(v.table()->selectionModel()->selectedRows().value(0).row(), 2);
    QCOMPARE(v.view->jobProcess().currentTaskIndex(), 2);
    QCOMPARE(paused.count(), 0);

    emit s_simulator->bendingStepUpdated(0, -1);
    QCOMPARE(paused.count(), 1);
    QCOMPARE(v.fixture.machineNode()->mode(), machine::INPUT);
    QVERIFY(v.model()->flags(v.model()->index(0, PT::IDX_UPPER_BEAM)) & Qt::ItemIsEditable);
    QVERIFY(!v.view->isJobRunning());
}

// While the job runs, a tap on a row makes it the current task; the click goes to the viewport
// because visualRect is given in its coordinates.
void tst_JobViews::operatorTapMovesTheTask()
{
    View v(Kind::Process, c_threeBends);
    QVERIFY(v.view->startJob());
    const QRect cell = v.table()->visualRect(v.model()->index(1, PT::IDX_BENDING_ANGLE));
    QTest::mouseClick(v.table()->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(v.view->jobProcess().currentTaskIndex(), 1);

    // After a pause a tap only moves the highlight.
    v.view->pauseJob();
    const QRect other = v.table()->visualRect(v.model()->index(2, PT::IDX_BENDING_ANGLE));
    QTest::mouseClick(v.table()->viewport(), Qt::LeftButton, {}, other.center());
    QVERIFY(!v.view->isJobRunning());
}

// Hiding the view pauses the job and leaves the machine IDLE. Showing it again brings back INPUT
// but not the job: the simulator still holds the one that was sent at the start.
void tst_JobViews::hideEndsTheJobForGood()
{
    View v(Kind::StartTouch, c_threeBends);
    QVERIFY(v.view->startJob());
    QSignalSpy paused(v.view.get(), &JobBaseView::signal_PauseJob);
    v.view->hide();
    QCOMPARE(paused.count(), 1);
    QCOMPARE(v.fixture.machineNode()->mode(), machine::IDLE);
    v.view->show();
    QCOMPARE(v.fixture.machineNode()->mode(), machine::INPUT);
    QVERIFY(!v.view->isJobRunning());
    QCOMPARE(int(s_simulator->jobs.size()), 1);
}

// 120 steps is the largest job accepted. The row without steps is refused with a message too, but
// its wording is not checked, as the column is left empty.
void tst_JobViews::refusedStarts_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("outOfRange");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("message");
    QTest::addRow("120 steps") << 120 << false << 0 << true << QString();
    QTest::addRow("121 steps") << 121 << false << 0 << false
                               << QStringLiteral("Job is too large. Too many bends defined.");
    QTest::addRow("no step") << 0 << false << 0 << false << QString();
    QTest::addRow("out of range, started") << 3 << true << int(ConfirmationDialog::FirstAccept) << true << QString();
    QTest::addRow("out of range, cancelled") << 3 << true << int(ConfirmationDialog::Rejected) << false << QString();
}

void tst_JobViews::refusedStarts()
{
    QFETCH(int, steps);
    QFETCH(bool, outOfRange);
    QFETCH(int, answer);
    QFETCH(bool, started);
    QFETCH(QString, message);
    QVector<Entry> entries;
    // The back gauge alternates between 110 for odd steps and 100 for even ones, so neighbouring
    // steps differ.
    for (int i = 1; i <= steps; ++i)
        entries.append({i, 100.0 + (i % 2) * 10.0, 90.0});
    View v(Kind::Process, entries);
    // The steps bend 90 degrees, so an upper limit of 45 puts every row out of range.
    if (outOfRange)
        v.model()->setLimitValues(PT::IDX_BENDING_ANGLE, 0.0, 45.0);
    _answer = answer;

    QCOMPARE(v.view->startJob(), started);
    QCOMPARE(int(s_simulator->jobs.size()), started ? 1 : 0);
    QCOMPARE(v.fixture.machineNode()->mode(), started ? machine::PROCESS : machine::INPUT);
    // A start within the limits asks nothing. A refusal shows one message, and values out of range
    // ask one question whichever way it is answered.
    QCOMPARE(_messages.size(), started && !outOfRange ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(_messages, QStringList{message});
    // The table is locked exactly when the job was started; a refused start must leave it
    // editable.
    QCOMPARE(bool(v.model()->flags(v.model()->index(0, PT::IDX_BENDING_ANGLE)) & Qt::ItemIsEditable), !started);
}

// A confirmed teach-in during a job changes the running step and sends the job once more, while
// the task and the running state stay as they were.
void tst_JobViews::teachInResendsWithoutMovingTheTask()
{
    View v(Kind::StartTouch, c_threeBends);
    // Without a job the confirmation is ignored.
    emit v.view->progressSideMenu()->teachInConfirmed(88.0);
    QCOMPARE(int(s_simulator->jobs.size()), 0);

    QVERIFY(v.view->startJob());
    // Moves the job to its second step, so that a resend starting over at task 0 would be noticed.
    emit s_simulator->bendingStepUpdated(0, 1);
    QCOMPARE(v.view->jobProcess().currentTaskIndex(), 1);
    emit v.view->progressSideMenu()->teachInConfirmed(88.0);
    QCOMPARE(int(s_simulator->jobs.size()), 2);
    QCOMPARE(v.view->jobProcess().currentTaskIndex(), 1);
    QVERIFY(v.view->isJobRunning());
    QVERIFY(v.step(2).bendingAngleEnd() != 45.0);
}

// The moc include below is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_JobViews)
#include "tst_jobviews.moc"
