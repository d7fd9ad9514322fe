/*
 * Checks the bend table against a live Pipeline by clicking cells, typing into editors and reading
 * back both the displayed texts and the Pipeline's steps. A fresh Pipeline, ProfileState and shown
 * view are built before each case and torn down after it in the opposite order, so no case sees
 * another's edits. The cases reach the view through small helpers that turn a row and column into
 * a click, an open editor or a cell text. Signal spies on the view and the Pipeline count the
 * reports, so a missing one and a repeated one both fail.
 */
#include "animation/profilestate.h"
#include "core/unittransformer.h"
#include "editors/bendmodel.h"
#include "editors/bendtableview.h"
#include "process/pipeline.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/testenvironment.h"
#include "widgets/signallineedit.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using bend::BendModel;
using bend::BendTableView;

namespace {

// A hat of three bends, numbered in point order.
const QVector<QPointF> c_hat{{0, 0}, {60, 0}, {60, -50}, {160, -50}, {160, 0}};

// Expected texts go through UnitTransformer instead of being written out, so the comparisons
// follow its metric number format. This relies on initTestCase having set the same unit system for
// the table.
QString lengthText(double mm)
{
    return UnitTransformer(mm, UnitTransformer::METRIC).valueToString(-1);
}

} // namespace

// The bend table on a real Pipeline, driven by taps and typed entries: it
// follows the Pipeline, reports the operator's column as a step, hands
// corrections over once and takes the Pipeline's own changes back without
// sending them again.
class tst_BendTableView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void followsThePipeline();
    void tapsSelectColumnsAndOpenEditors();
    void withAJobRunningATapOnlySelects();
    void anEntryReachesThePipelineOnce();
    void changesMadeElsewhereComeBackWithoutEcho();
    void theDropEditorBringsBackTheCalculatedDrop();

private:
    void makeView(const QMap<double, double> &parameters);
    void tap(int row, int column);
    SignalLineEdit *openEditor() const;
    QString cell(int row, int column) const;

    // Declared in the order they are built on each other. Members are destroyed in reverse, so the
    // view goes before the state and the state before the Pipeline.
    std::shared_ptr<Pipeline> _pipeline;
    QSharedPointer<ProfileState> _state;
    std::unique_ptr<BendTableView> _view;
};

void tst_BendTableView::initTestCase()
{
    testsupport::isolateStandardPaths();
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

void tst_BendTableView::init()
{
    makeView(testsupport::machine());
}

// Also called a second time within a case to swap the machine, so it first drops the old view and
// only then replaces the Pipeline and state beneath it. A failed QVERIFY in here returns from this
// helper only; the calling case is marked as failed but runs on.
void tst_BendTableView::makeView(const QMap<double, double> &parameters)
{
    _view.reset();
    _pipeline = std::make_shared<Pipeline>(testsupport::pipelineProviders(parameters));
    _pipeline->setProfile(testsupport::makeProfile(c_hat, {1, 2, 3}));
    _state = QSharedPointer<ProfileState>::create(_pipeline);
    _state->resetProfile();
    _view = std::make_unique<BendTableView>(_pipeline, _state);
    // The values the cases use lie inside these limits: the corrections 2.5 and -1.5 within -100
    // to 100, and the lift-up of 50.0 within 0 to 200.
    _view->setLimitValues(BendModel::BG_DEPTH_LEFT, 5.9, 750.0);
    _view->setLimitValues(BendModel::BG_CORRECTION, -100.0, 100.0);
    _view->setLimitValues(BendModel::BB_DROP, -100.0, 100.0);
    _view->setLimitValues(BendModel::CB_LIFTUP, 0.0, 200.0);
    // The width stays as the view chose it, because followsThePipeline checks it; only the height
    // is set, so that the tapped rows are in view.
    _view->resize(_view->width(), 700);
    _view->show();
    QVERIFY(QTest::qWaitForWindowExposed(_view.get()));
}

void tst_BendTableView::cleanup()
{
    _view.reset();
    _state.reset();
    _pipeline.reset();
}

// Clicks the centre of the cell in viewport coordinates, which is what visualRect returns. A cell
// that is scrolled out fails the case here and gets no click, instead of the click landing on
// nothing.
void tst_BendTableView::tap(int row, int column)
{
    const QRect rect = _view->visualRect(_view->model()->index(row, column));
    QVERIFY2(_view->viewport()->rect().contains(rect.center()), "the cell is out of view");
    QTest::mouseClick(_view->viewport(), Qt::LeftButton, {}, rect.center());
}

// Editors are children of the viewport, and a closed one can linger there until its deferred
// deletion. Only a visible one therefore counts as open; null means that none is.
SignalLineEdit *tst_BendTableView::openEditor() const
{
    const QList<SignalLineEdit *> editors = _view->viewport()->findChildren<SignalLineEdit *>();
    for (SignalLineEdit *editor : editors) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

QString tst_BendTableView::cell(int row, int column) const
{
    return _view->model()->index(row, column).data().toString();
}

void tst_BendTableView::followsThePipeline()
{
    // Step n stands in column n, after a blank column 0. Three steps give 5 columns and two give
    // 4, while an empty sequence still keeps 3 although the model then holds no data.
    QCOMPARE(_view->model()->columnCount(), 5);
    QCOMPARE(_view->width(), 600);
    for (int stepNr = 1; stepNr <= 3; ++stepNr) {
        const BendingStep &step = _pipeline->step(stepNr, 0, 0);
        QCOMPARE(cell(BendModel::BEND_ID, stepNr), QString::number(stepNr));
        QCOMPARE(cell(BendModel::BG_BASE_LEFT, stepNr), lengthText(step.backgaugeDistanceEnd().left()));
    }
    // Untapered, and no drop on this machine.
    QVERIFY(_view->isRowHidden(BendModel::BG_DEPTH_RIGHT));
    QVERIFY(_view->isRowHidden(BendModel::BB_DROP));
    QVERIFY(!_view->isRowHidden(BendModel::BB_SPRINGBACK));
    QCOMPARE(_view->model()->headerData(BendModel::BG_DEPTH_LEFT, Qt::Vertical).toString(),
             QStringLiteral("Backgauge"));

    QVERIFY(_pipeline->unsequenceLastStep());
    QCOMPARE(_view->model()->columnCount(), 4);
    QVERIFY(_pipeline->unsequenceAll());
    QCOMPARE(_view->model()->columnCount(), 3);
    QCOMPARE(_view->bendModel()->sizeOfData(), 0);
}

void tst_BendTableView::tapsSelectColumnsAndOpenEditors()
{
    // The spy is in place before the column is selected by code, so the count of 0 below shows
    // that such a selection is not reported; only the operator's tap is.
    QSignalSpy selected(_view.get(), &BendTableView::stepSelected);
    _view->selectColumnForStepIndex(0);
    QVERIFY(_view->selectionModel()->isColumnSelected(1, {}));
    QCOMPARE(selected.count(), 0);
    // The selected column stands in the middle of the three in view.
    QCOMPARE(_view->columnAt(0), 0);

    // A blank column cannot be taken.
    tap(BendModel::BEND_ID, 0);
    QVERIFY(_view->selectionModel()->isColumnSelected(1, {}));
    QCOMPARE(selected.count(), 0);

    tap(BendModel::BEND_ID, 2);
    QVERIFY(_view->selectionModel()->isColumnSelected(2, {}));
    QCOMPARE(selected.count(), 1);
    // The signal carries a step index, not the column or step number, so the expected value is
    // looked up in the Pipeline.
    QCOMPARE(selected.at(0).at(0).toInt(), _pipeline->firstStepIndexForStepNumber(2, 0));
    QCOMPARE(_view->columnAt(0), 1);
    QVERIFY(!openEditor());

    // Column 2 is already selected by the tap before, so this one opens the editor in the
    // correction row.
    tap(BendModel::BG_CORRECTION, 2);
    QVERIFY(openEditor());
}

void tst_BendTableView::withAJobRunningATapOnlySelects()
{
    _view->selectColumnForStepIndex(0);
    _view->updateJobRunning(true);
    QSignalSpy selected(_view.get(), &BendTableView::stepSelected);
    tap(BendModel::BG_CORRECTION, 2);
    QVERIFY(_view->selectionModel()->isColumnSelected(2, {}));
    QCOMPARE(selected.count(), 0);
    // A tap on an already selected column would open the editor here, as in
    // tapsSelectColumnsAndOpenEditors; the running job must prevent that.
    tap(BendModel::BG_CORRECTION, 2);
    QVERIFY(!openEditor());

    // The tab still moves the column with its step.
    _view->selectColumnForStepIndex(_pipeline->firstStepIndexForStepNumber(3, 0));
    QVERIFY(_view->selectionModel()->isColumnSelected(3, {}));
}

void tst_BendTableView::anEntryReachesThePipelineOnce()
{
    _view->selectColumnForStepIndex(_pipeline->firstStepIndexForStepNumber(2, 0));
    QSignalSpy modified(_pipeline.get(), &Pipeline::profileModified);
    // Read before the entry, because the depth expected below is this base plus the correction of
    // 2.5 plus the step's retreat.
    const double base = _pipeline->step(2, 0, 0).backgaugeDistanceEnd().left();

    tap(BendModel::BG_CORRECTION, 2);
    SignalLineEdit *editor = openEditor();
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("2.5"));
    QTest::keyClick(editor, Qt::Key_Return);

    // Polled, since the value may arrive only once the event loop has run. The count after it then
    // shows that one entry caused exactly one change.
    QTRY_COMPARE(_pipeline->step(2, 0, 0).backgaugeCorrection(), 2.5);
    QCOMPARE(modified.count(), 1);
    QCOMPARE(cell(BendModel::BG_CORRECTION, 2), QStringLiteral("2.5"));
    QCOMPARE(cell(BendModel::BG_DEPTH_LEFT, 2), lengthText(base + 2.5 + _pipeline->step(2, 0, 0).backgaugeRetreat()));
    // The other bends keep theirs.
    QCOMPARE(_pipeline->step(1, 0, 0).backgaugeCorrection(), 0.0);
}

void tst_BendTableView::changesMadeElsewhereComeBackWithoutEcho()
{
    QSignalSpy modified(_pipeline.get(), &Pipeline::profileModified);
    _pipeline->updateBackgaugeCorrection(3, -1.5, 0);
    QCOMPARE(cell(BendModel::BG_CORRECTION, 3), QStringLiteral("-1.5"));
    // Had the table sent the new value back as an entry of its own, the Pipeline would have
    // reported a second change.
    QCOMPARE(modified.count(), 1);

    _pipeline->updateUpperBeam(2, 50.0, 0);
    QCOMPARE(cell(BendModel::CB_LIFTUP, 2), QStringLiteral("50.0"));
    // Back to the calculated lift-up: the table shows it and must not send
    // it as the operator's own.
    modified.clear();
    _pipeline->updateUpperBeam(2, 0.0, 0);
    QCOMPARE(modified.count(), 1);
    QCOMPARE(cell(BendModel::CB_LIFTUP, 2), lengthText(_pipeline->step(2, 0, 0).upperBeamClearanceEnd(false)));
    // With true the step yields the operator's own lift-up, which is 0.0 when there is none; with
    // false, as in the line before, it yields the calculated one that the cell shows.
    QCOMPARE(_pipeline->step(2, 0, 0).upperBeamClearanceEnd(true), 0.0);
}

void tst_BendTableView::theDropEditorBringsBackTheCalculatedDrop()
{
    QMap<double, double> parameters = testsupport::machine();
    // The drop row is shown with this parameter at 1.0; followsThePipeline checks that it is
    // hidden on the plain machine.
    parameters.insert(930.07, 1.0);
    makeView(parameters);
    QVERIFY(!_view->isRowHidden(BendModel::BB_DROP));
    const double calculated = _pipeline->step(1, 0, 0).bendingBeamDrop();
    // Lying 2.0 above the calculated drop, the value cannot coincide with it, so OperatorDropRole
    // must mark the cell as the operator's.
    _pipeline->updateBendingBeamDropCorrection(1, calculated + 2.0, 0);
    const QModelIndex drop = _view->model()->index(BendModel::BB_DROP, 1);
    QVERIFY(drop.data(BendModel::OperatorDropRole).toBool());

    // Selects column 1 first, so that the tap opens the editor instead of merely moving the
    // selection.
    _view->selectColumnForStepIndex(0);
    tap(BendModel::BB_DROP, 1);
    SignalLineEdit *editor = openEditor();
    QVERIFY(editor);
    auto *reset = editor->findChild<QPushButton *>();
    QVERIFY(reset);
    QTest::mouseClick(reset, Qt::LeftButton);
    QCOMPARE(editor->text(), lengthText(calculated));
    QTest::keyClick(editor, Qt::Key_Return);

    QTRY_VERIFY(!drop.data(BendModel::OperatorDropRole).toBool());
    // Accepting the calculated drop stores a correction of 0.0, not the calculated number, so the
    // step no longer carries a value of the operator's.
    QCOMPARE(_pipeline->step(1, 0, 0).bendingBeamDropCorrection(), 0.0);
    QCOMPARE(drop.data().toString(), lengthText(calculated));
}

// The test class is declared in this source file, so the moc output has to be included here for
// its meta-object to be compiled in.
QTEST_MAIN(tst_BendTableView)
#include "tst_bendtableview.moc"
