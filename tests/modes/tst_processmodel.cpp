/*
 * Checks ProcessModel through its public calls, signals and cell data, building it on a
 * ScreenFixture whose settings the tests change as they go. Each test starts with a model already
 * filled with default lines, loads a program with update(), acts on it, and then reads the outcome
 * from the cells, from getRow() or from recorded signals. Cells give what is displayed and
 * getRow() gives what is stored, and several tests depend on the two differing. Limits,
 * corrections and the unit system are state outside the rows, so the order in which a test sets
 * them affects its expected numbers.
 */
#include "modes/processmodel.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "core/unittransformer.h"
#include "screens/screencontext.h"
#include "testsupport/screenfixture.h"
#include "testsupport/seededparameters.h"
#include "testsupport/testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

using process::ProcessElement;
using process::ProcessModel;
using PT = process::ProcessTable;

// Lets a QVariant hold a ProcessElement, which addColumn() and QFETCH need for the tests that take
// a whole row as test data.
Q_DECLARE_METATYPE(process::ProcessElement)

namespace {

// The step number is independent of the row the step lands in. The back gauge is passed twice, so
// those two arguments can't differ in a test row.
ProcessElement step(int stepNr, double backgauge, double angle, double hemGap = 0.0,
                    Stamping stamping = Stamping::NO, int repetitions = 0)
{
    return ProcessElement(stepNr, Instruction::NO_ACTION, PowerMode::OFF, false, stamping, repetitions, false,
                          backgauge, backgauge, angle, 20.0, hemGap, 0.0, BackgaugeUnderTable::OFF, 0.0, 0.0);
}

} // namespace

// The process table's model on the real stores and settings, without a
// view: its fixed row count, the cell texts, the follow-ups of an edit, the
// range checks before a job and the row operations of the row popup.
class tst_ProcessModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() once, but init() and cleanup() around every test function and
    // every data row, so no row sees the model of the one before.
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test finds the data for a test by the name with _data added, so the two slots have to be
    // renamed together.
    void holdsAFixedNumberOfRows_data();
    void holdsAFixedNumberOfRows();
    void rowsKeepTheirStepNumbers();
    void powerModeOfAllRowsTakesOnlyTheSteps();
    void changeIsOverBeforeItsClosingSignals();
    void cellsShowTheDisplayUnit();
    void setDataSignalsOnlyWhatItChanged();
    void stampingAndHemGapFollowUps_data();
    void stampingAndHemGapFollowUps();
    void rangeChecks_data();
    void rangeChecks();
    void statusLooksOnlyAtTheProgram();
    void editableAndSelectableCells();
    void rowOperationsKeepTheRowCount();
    void hemInOneLine();
    void underTableAvailability_data();
    void underTableAvailability();
    void indexesOutsideTheTableChangeNothing();

private:
    void makeModel(int controlType);
    // Reads the default display role, so the text comes back formatted and in the current unit.
    // Use getRow() for the stored number.
    QString cell(int row, int column) const { return _model->index(row, column).data().toString(); }

    // Declared before the model, which is built on the fixture's context, so that the model is
    // destroyed first.
    std::unique_ptr<testsupport::ScreenFixture> _fixture;
    std::unique_ptr<ProcessModel> _model;
};

void tst_ProcessModel::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ProcessModel::init()
{
    // A test may leave the control type or the one-line hem switched, and even a failed one must
    // not pass that on. The clearing comes before the new fixture is made.
    PavrikSettings().clear();
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
    _fixture = std::make_unique<testsupport::ScreenFixture>();
    // Control type 1 gives 30 rows. The tests count on it when they use 29 as the last row and 30
    // as the first index past the table.
    makeModel(1);
}

void tst_ProcessModel::cleanup()
{
    // The model goes first because it was built on the fixture's context.
    _model.reset();
    _fixture.reset();
    // The unit system is global, and a failed QCOMPARE leaves its test at once, so it is set back
    // here instead of at the end of the test that switches it.
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

void tst_ProcessModel::makeModel(int controlType)
{
    // The type has to be set before init(), which fills the table with the row count of that type.
    // Changing it later takes a call of controlTypeChanged().
    _fixture->settings().set(&PavrikSettings::setControlType, controlType);
    _model = std::make_unique<ProcessModel>(_fixture->context());
    // Until this call the model has no rows at all. The element passed in is the pattern for the
    // default lines.
    _model->init(ProcessElement());
}

void tst_ProcessModel::holdsAFixedNumberOfRows_data()
{
    QTest::addColumn<int>("controlType");
    QTest::addColumn<int>("rows");
    QTest::addRow("control type 1") << 1 << 30;
    QTest::addRow("control type 2") << 2 << 6;
}

void tst_ProcessModel::holdsAFixedNumberOfRows()
{
    QFETCH(int, controlType);
    QFETCH(int, rows);
    _fixture->settings().set(&PavrikSettings::setControlType, controlType);
    // A model of its own, since the one from init() is already filled and could not show the count
    // of 0.
    ProcessModel model(_fixture->context());
    QCOMPARE(model.rowCount(), 0);
    // The stamping marks the pattern, so finding it in every row below proves that init() copied
    // the passed element. The pattern's step number 0 doesn't show, as the ID cell counts rows
    // from 1.
    model.init(step(0, 0.0, 0.0, 0.0, Stamping::SHEAR));
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(model.columnCount(model.index(0, 0)), PT::c_columnCount);
    for (int row = 0; row < rows; ++row) {
        QCOMPARE(model.index(row, PT::IDX_ID).data().toInt(), row + 1);
        QVERIFY(model.getRow(row).stamping().toBool());
    }

    // Neither more nor fewer steps change the count.
    QList<ProcessElement> steps;
    // 40 steps are more than either table holds, so the surplus has to be dropped for 30 rows as
    // well as for 6.
    for (int i = 1; i <= 40; ++i)
        steps.append(step(i, 100.0 + i, 90.0));
    model.update(steps);
    QCOMPARE(model.rowCount(), rows);
    model.update(steps.mid(0, 2));
    QCOMPARE(model.rowCount(), rows);
    // The third row held 103 after the first update. It must be back at 0, because update()
    // replaces the whole program and doesn't just write over its first rows.
    QCOMPARE(model.getRow(2).backgauge().toDouble(), 0.0);

    // A change of the control type refills the table in the other count.
    _fixture->settings().set(&PavrikSettings::setControlType, controlType == 2 ? 1 : 2);
    // The refill starts from default lines: row 0 held 101 and now reads 0, so the program doesn't
    // survive a change of type.
    model.controlTypeChanged();
    QCOMPARE(model.rowCount(), controlType == 2 ? 30 : 6);
    QCOMPARE(model.getRow(0).backgauge().toDouble(), 0.0);
    QCOMPARE(model.index(model.rowCount() - 1, PT::IDX_ID).data().toInt(), model.rowCount());
}

void tst_ProcessModel::rowsKeepTheirStepNumbers()
{
    // The numbers have gaps on purpose, so that the step number and the displayed row number can't
    // be confused: row 1 shows 2 but belongs to step 7.
    _model->update({step(4, 100, 90), step(7, 200, 90), step(9, 300, 90)});
    QCOMPARE(cell(1, PT::IDX_ID), QStringLiteral("2"));
    QCOMPARE(_model->stepNumber(1), 7);
    // 0 stands for a row without a step, here the first one below the program.
    QCOMPARE(_model->stepNumber(3), 0);

    _model->insertNewRow(1);
    // The new row belongs to no step yet, and step 7 moves down with its row. Only the displayed
    // numbers are counted afresh.
    QCOMPARE(_model->stepNumber(1), 0);
    QCOMPARE(_model->stepNumber(2), 7);
    QCOMPARE(cell(2, PT::IDX_ID), QStringLiteral("3"));
    _model->removeCurrentRow(0);
    QCOMPARE(_model->stepNumber(1), 7);
    QCOMPARE(cell(1, PT::IDX_ID), QStringLiteral("2"));
    // Indexes on either side of rows 0 to 29 give the same 0 as a row without a step.
    QCOMPARE(_model->stepNumber(-1), 0);
    QCOMPARE(_model->stepNumber(30), 0);
}

// The rows below the program stay default lines: a written row would reach
// the Pipeline as a step.
void tst_ProcessModel::powerModeOfAllRowsTakesOnlyTheSteps()
{
    _model->update({step(1, 300, 90), step(2, 200, 60), step(3, 100, 30)});
    QSignalSpy changed(_model.get(), &ProcessModel::dataChanged);
    _model->setPowerMode(true);
    // One signal for each of the three steps. A model that wrote every row would send 30.
    QCOMPARE(changed.count(), 3);
    for (int row = 0; row < _model->rowCount(); ++row) {
        QCOMPARE(_model->getRow(row).powerMode().toInt(), row < 3 ? 1 : 0);
        QCOMPARE(_model->getRow(row).isDefault(), row >= 3);
    }
    _model->setPowerMode(false);
    QCOMPARE(changed.count(), 6);
    QCOMPARE(_model->getRow(1).powerMode().toInt(), 0);
}

// The job views write a changed cell back into the Pipeline and rewrite the
// rows from it once the change is over: a row operation's own writes are no
// changes of a cell, and its closing signal comes when it is over.
void tst_ProcessModel::changeIsOverBeforeItsClosingSignals()
{
    _model->update({step(1, 300, 90), step(2, 200, 60), step(3, 100, 30)});
    QStringList seen;
    // Notes each signal together with the state of isChanging() at the moment it is sent, which
    // could no longer be seen once the call has returned.
    const auto note = [this, &seen](const QString &what) {
        seen << what + (_model->isChanging() ? QStringLiteral(" inside") : QStringLiteral(" after"));
    };
    connect(_model.get(), &ProcessModel::dataChanged, this,
            [&note](const QModelIndex &index) { note(QStringLiteral("changed %1").arg(index.column())); });
    connect(_model.get(), &ProcessModel::setDataCalled, this, [&note] { note(QStringLiteral("set")); });
    connect(_model.get(), &ProcessModel::rowInserted, this, [&note] { note(QStringLiteral("inserted")); });
    connect(_model.get(), &ProcessModel::rowRemoved, this, [&note] { note(QStringLiteral("removed")); });

    // The stamping brings the angle and the repetitions along, inside.
    QVERIFY(_model->setData(_model->index(1, PT::IDX_STAMPING), 1));
    // Three writes, each a dataChanged followed by a setDataCalled. Only the last setDataCalled
    // finds the change over, so a listener that rewrites the rows at that point can't cut into the
    // follow-ups.
    QCOMPARE(seen, QStringList({QStringLiteral("changed 9 inside"), QStringLiteral("set inside"),
                                QStringLiteral("changed 2 inside"), QStringLiteral("set inside"),
                                QStringLiteral("changed 6 inside"), QStringLiteral("set after")}));
    QVERIFY(!_model->isChanging());

    // A new row brings the back gauge of the row above with it.
    seen.clear();
    _model->insertNewRow(1);
    // Column 8 is the back gauge. The new row takes over 300 from the row above, but that write
    // must not look like an edited cell.
    QCOMPARE(seen.filter(QStringLiteral("changed 8")), QStringList());
    QCOMPARE(seen.last(), QStringLiteral("inserted after"));
    QCOMPARE(_model->getRow(1).backgauge().toDouble(), 300.0);
    QCOMPARE(_model->getRow(2).backgauge().toDouble(), 200.0);

    seen.clear();
    _model->removeCurrentRow(1);
    QCOMPARE(seen.last(), QStringLiteral("removed after"));
    // Exactly one signal comes after the change, so a listener waiting for the end acts once per
    // removal.
    QCOMPARE(seen.filter(QStringLiteral("after")).size(), 1);
}

void tst_ProcessModel::cellsShowTheDisplayUnit()
{
    _model->update({step(1, 254.0, 90.0, 2.54)});
    // Both corrections are added to the angle: 90.0 + 1.5 + 0.5 gives the 92.0 below. A default
    // line stays at 0.0 and doesn't show a bare 2.0.
    _model->setCorrections(1.5, 0.5);
    QCOMPARE(cell(0, PT::IDX_BENDING_ANGLE), QStringLiteral("90.0"));
    QCOMPARE(cell(0, PT::IDX_BENDING_ANGLE_CORRECTED), QStringLiteral("92.0"));
    QCOMPARE(cell(1, PT::IDX_BENDING_ANGLE_CORRECTED), QStringLiteral("0.0"));
    QCOMPARE(cell(0, PT::IDX_BACKGAUGE), QStringLiteral("254.0"));
    // A row with a hem gap shows a plus sign for its move back, while the edit role still gives
    // the number. A row without a gap shows nothing.
    QCOMPARE(cell(0, PT::IDX_MOVE_BACK), QStringLiteral("+"));
    QCOMPARE(_model->index(0, PT::IDX_MOVE_BACK).data(Qt::EditRole).toString(), QStringLiteral("0.0"));
    QCOMPARE(cell(1, PT::IDX_MOVE_BACK), QString());
    QVERIFY(!_model->index(0, PT::IDX_ROW_EDITOR).data(Qt::DisplayRole).isValid());
    QVERIFY(!_model->index(0, PT::IDX_ROW_EDITOR).data(Qt::EditRole).isValid());
    QCOMPARE(_model->index(0, PT::IDX_ROW_EDITOR).data(Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignRight | Qt::AlignVCenter));
    // The angle's upper limit leaves room for the corrections.
    QCOMPARE(_model->dataMax(PT::IDX_BENDING_ANGLE).toDouble(), 178.0);
    QCOMPARE(_model->dataMax(PT::IDX_BACKGAUGE).toString(), QStringLiteral("6000.0"));

    // The rows aren't loaded again, so the same values are converted when read: 254 / 25.4 =
    // 10.000 and 2.54 / 25.4 = 0.100. Lengths go from one decimal to three, and angles stay as
    // they are.
    _fixture->context().setUnitSystem(UnitTransformer::IMPERIAL);
    QCOMPARE(cell(0, PT::IDX_BACKGAUGE), QStringLiteral("10.000"));
    QCOMPARE(cell(0, PT::IDX_HEM_GAP), QStringLiteral("0.100"));
    QCOMPARE(cell(0, PT::IDX_BENDING_ANGLE), QStringLiteral("90.0"));
    // The limits are converted too: 300 / 25.4 = 11.811.
    QCOMPARE(_model->dataMax(PT::IDX_UPPER_BEAM).toString(), QStringLiteral("11.811"));
}

void tst_ProcessModel::setDataSignalsOnlyWhatItChanged()
{
    QSignalSpy changed(_model.get(), &ProcessModel::dataChanged);
    QSignalSpy called(_model.get(), &ProcessModel::setDataCalled);
    const QModelIndex backgauge = _model->index(0, PT::IDX_BACKGAUGE);
    QVERIFY(_model->setData(backgauge, 120.0));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(called.count(), 1);
    // An edit of the back gauge sets the left and the right side as well.
    QCOMPARE(_model->getRow(0).backgaugeLeft().toDouble(), 120.0);
    QCOMPARE(_model->getRow(0).backgaugeRight().toDouble(), 120.0);

    // Writing the same value still succeeds and sends setDataCalled, but no dataChanged. Use
    // dataChanged to react to new values and setDataCalled to learn that an edit was made.
    QVERIFY(_model->setData(backgauge, 120.0));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(called.count(), 2);

    // Refused, and silent: the derived and the editor's column, another
    // role, an index past the table.
    QVERIFY(!_model->setData(_model->index(0, PT::IDX_BENDING_ANGLE_CORRECTED), 10.0));
    QVERIFY(!_model->setData(_model->index(0, PT::IDX_ROW_EDITOR), 10.0));
    QVERIFY(!_model->setData(backgauge, 10.0, Qt::DisplayRole));
    QVERIFY(!_model->setData(_model->index(30, PT::IDX_BACKGAUGE), 10.0));
    QVERIFY(!_model->setData(QModelIndex(), 10.0));
    QCOMPARE(called.count(), 2);
    QVERIFY(!_model->index(30, PT::IDX_BACKGAUGE).data().isValid());
    QCOMPARE(_model->getRow(30).backgauge().toDouble(), 0.0);

    // A text that is no number stores 0.
    QVERIFY(_model->setData(backgauge, QStringLiteral("abc")));
    QCOMPARE(_model->getRow(0).backgauge().toDouble(), 0.0);
}

void tst_ProcessModel::stampingAndHemGapFollowUps_data()
{
    QTest::addColumn<ProcessElement>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("value");
    QTest::addColumn<QPointF>("corrections");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("repetitions");
    QTest::addColumn<double>("backgauge");
    QTest::addColumn<double>("moveBack");

    const QPointF none;
    // Stamping limits the angle to 45 less the corrections, so 60 becomes 45 - 1 - 2 = 42.
    // Repetitions rise from 0 to 3.
    QTest::addRow("stamping set on 60 degrees")
        << step(1, 100, 60) << int(PT::IDX_STAMPING) << 1.0 << QPointF(1, 2) << 42.0 << 3 << 100.0 << 0.0;
    // Without stamping the row has to respect the minimum again, so the back gauge goes from 2 up
    // to 10. The repetitions fall to 0 and the angle stays.
    QTest::addRow("stamping cleared below the minimum") << step(1, 2, 30, 0, Stamping::AUTOMATIC, 5)
                                                        << int(PT::IDX_STAMPING) << 0.0 << none << 30.0 << 0
                                                        << 10.0 << 0.0;
    // The limit holds for a typed angle as well: 50 becomes 45, as there are no corrections here.
    // The next row shows that 50 is kept without stamping.
    QTest::addRow("50 degrees on a stamping row") << step(1, 100, 30, 0, Stamping::MANUAL, 3)
                                                  << int(PT::IDX_BENDING_ANGLE) << 50.0 << none << 45.0 << 3
                                                  << 100.0 << 0.0;
    QTest::addRow("50 degrees without stamping")
        << step(1, 100, 30) << int(PT::IDX_BENDING_ANGLE) << 50.0 << none << 50.0 << 0 << 100.0 << 0.0;
    // Entering 0 where the gap is already 0 brings in the default move back of 7.5. The next row
    // clears a real gap of 2.0 instead and gets no move back.
    QTest::addRow("zero hem gap over zero") << step(1, 100, 0) << int(PT::IDX_HEM_GAP) << 0.0 << none << 0.0 << 0
                                            << 100.0 << 7.5;
    QTest::addRow("zero hem gap over a gap") << step(1, 100, 0, 2.0) << int(PT::IDX_HEM_GAP) << 0.0 << none << 0.0
                                             << 0 << 100.0 << 0.0;
}

void tst_ProcessModel::stampingAndHemGapFollowUps()
{
    QFETCH(ProcessElement, row);
    QFETCH(int, column);
    QFETCH(double, value);
    QFETCH(QPointF, corrections);
    // The limit, the default move back and the corrections all have to be in place before
    // setData(), which works out the follow-ups from them.
    _model->setLimitValueMin(PT::IDX_BACKGAUGE, 10.0);
    _model->setDefaultMoveBackValue(7.5);
    _model->update({row});
    _model->setCorrections(corrections.x(), corrections.y());

    QVERIFY(_model->setData(_model->index(0, column), value));
    const ProcessElement result = _model->getRow(0);
    QTEST(result.bendingAngle().toDouble(), "angle");
    QTEST(result.stampRepetitions().toInt(), "repetitions");
    QTEST(result.backgauge().toDouble(), "backgauge");
    QTEST(result.moveBack().toDouble(), "moveBack");
}

void tst_ProcessModel::rangeChecks_data()
{
    QTest::addColumn<int>("controlType");
    QTest::addColumn<ProcessElement>("row");
    QTest::addColumn<bool>("backgaugeOk");
    QTest::addColumn<bool>("angleOk");

    // The check compares at one decimal, as the cell shows it: 2.96 counts as 3.0 and passes, 2.94
    // counts as 2.9 and fails against the minimum of 3.0.
    QTest::addRow("2.96 rounds up to the minimum") << 1 << step(1, 2.96, 90) << true << true;
    QTest::addRow("2.94 is below it") << 1 << step(1, 2.94, 90) << false << true;
    QTest::addRow("any back gauge on control type 2") << 2 << step(1, 2.94, 90) << true << true;
    QTest::addRow("a stamping row may stand at 0")
        << 1 << step(1, 0, 30, 0, Stamping::AUTOMATIC, 3) << true << true;
    // The corrections of 1.0 each lower the maximum from 120 to 118, so 119 is too much. For the
    // stamping row below the limit is 45 - 2 = 43, so 44 fails.
    QTest::addRow("above the maximum less the corrections") << 1 << step(1, 100, 119) << true << false;
    QTest::addRow("a stamping row above 45 less the corrections")
        << 1 << step(1, 100, 44, 0, Stamping::AUTOMATIC, 3) << true << false;
}

void tst_ProcessModel::rangeChecks()
{
    QFETCH(int, controlType);
    QFETCH(ProcessElement, row);
    // Replaces the model from init(), which is always of control type 1. The limits are kept by
    // the model, so they can only be set after this.
    makeModel(controlType);
    _model->setLimitValues(PT::IDX_BACKGAUGE, 3.0, 750.0);
    _model->setLimitValues(PT::IDX_BENDING_ANGLE, 0.0, 120.0);
    _model->update({row});
    // The corrections come after the rows, as the last step's do in the job
    // views, so the stamping row keeps its 44 degrees.
    _model->setCorrections(1.0, 1.0);
    QTEST(_model->inRangeBg(0), "backgaugeOk");
    QTEST(_model->inRangeBb(0), "angleOk");
}

void tst_ProcessModel::statusLooksOnlyAtTheProgram()
{
    // Starts at a value the call can't return as a count, so the 0 below shows that it was
    // written.
    int count = -1;
    QString message;
    QCOMPARE(_model->statusOfData(count, message), int(TableModel::NoUsableRow));
    QCOMPARE(count, 0);

    _model->setLimitValues(PT::IDX_HEM_GAP, 0.0, 10.0);
    // Step 3 is a hem with a gap of 4.0, inside the limits of 0 to 10.
    QList<ProcessElement> steps{step(1, 100, 90), step(2, 200, 90), step(3, 300, 0, 4.0), step(4, 50, 45)};
    // Behind the first row that moves nothing, an impossible hem gap.
    steps << step(5, 0, 0) << step(6, 100, 0, 99.0);
    _model->update(steps);
    QCOMPARE(_model->statusOfData(count, message), int(TableModel::Ok));
    // Step 5 has neither back gauge nor angle and ends the program, so the count stops at 4 and
    // the gap of 99.0 in step 6 is not reported.
    QCOMPARE(count, 4);
    QVERIFY(message.isEmpty());
    // Each flag starts at the opposite of its expected value, so one that the call left untouched
    // would fail the check.
    bool noValidRow = true;
    bool backgaugeOk = false;
    bool angleOk = false;
    bool upperBeamOk = false;
    bool hemGapOk = false;
    _model->statusOfData(count, noValidRow, backgaugeOk, angleOk, upperBeamOk, hemGapOk);
    QVERIFY(!noValidRow && backgaugeOk && angleOk && upperBeamOk && hemGapOk);
    QCOMPARE(_model->getAllValids(count, backgaugeOk, angleOk, upperBeamOk, hemGapOk).size(), 4);

    // The same kind of fault inside the program does count: 11.0 is above the limit of 10.0.
    _model->setData(_model->index(2, PT::IDX_HEM_GAP), 11.0);
    QCOMPARE(_model->statusOfData(count, message), int(TableModel::HemGapOutOfRange));
    QVERIFY(message.startsWith(QStringLiteral("Hem gap value out of range!")));
}

void tst_ProcessModel::editableAndSelectableCells()
{
    // With every column released, a cell that still refuses editing does so because of what its
    // row holds.
    for (int column = 0; column < PT::c_columnCount; ++column)
        _model->setEditableFlag(PT::asEnum(column), true);
    _model->update({step(1, 100, 90), step(2, 100, 0, 3.0), step(3, 100, 30, 0, Stamping::AUTOMATIC, 3)});
    const auto editable = [this](int row, int column) {
        return _model->flags(_model->index(row, column)).testFlag(Qt::ItemIsEditable);
    };
    // The row's kind decides: a bend opens its angle, a hem its gap and move back, a stamping row
    // its repetitions.
    QVERIFY(editable(0, PT::IDX_BENDING_ANGLE));
    QVERIFY(!editable(0, PT::IDX_HEM_GAP));
    QVERIFY(!editable(0, PT::IDX_MOVE_BACK));
    QVERIFY(!editable(0, PT::IDX_REPETITIONS));
    QVERIFY(!editable(1, PT::IDX_BENDING_ANGLE));
    QVERIFY(editable(1, PT::IDX_HEM_GAP));
    QVERIFY(editable(1, PT::IDX_MOVE_BACK));
    QVERIFY(editable(2, PT::IDX_REPETITIONS));
    QVERIFY(!editable(2, PT::IDX_HEM_GAP));
    // The column's flag comes on top of the row's kind, so a locked column stays locked even where
    // the row would allow the edit.
    _model->setEditableFlag(PT::IDX_BACKGAUGE, false);
    QVERIFY(!editable(0, PT::IDX_BACKGAUGE));

    // With the hem in its bend's line the bend's hem gap is the hem line's.
    _fixture->settings().set(&PavrikSettings::setHemInOneLineEnabled, true);
    // Row 1 is the hem behind this bend. The cells open without a new update(), so the setting
    // takes effect on rows already loaded.
    QVERIFY(editable(0, PT::IDX_HEM_GAP));
    QVERIFY(editable(0, PT::IDX_MOVE_BACK));

    // Rows up to and including the invalid one stay selectable and those behind it don't. An index
    // of -1 lifts the restriction.
    _model->setInvalidRowIdx(1);
    QVERIFY(_model->flags(_model->index(1, 0)).testFlag(Qt::ItemIsSelectable));
    QVERIFY(!_model->flags(_model->index(2, 0)).testFlag(Qt::ItemIsSelectable));
    _model->setInvalidRowIdx(-1);
    QVERIFY(_model->flags(_model->index(29, 0)).testFlag(Qt::ItemIsSelectable));
}

void tst_ProcessModel::rowOperationsKeepTheRowCount()
{
    QList<ProcessElement> program;
    for (int i = 1; i <= 5; ++i)
        program.append(step(i, 100.0 * i, 90));
    _model->update(program);
    QSignalSpy inserted(_model.get(), &ProcessModel::rowInserted);
    QSignalSpy removed(_model.get(), &ProcessModel::rowRemoved);

    _model->insertNewRow(2);
    QCOMPARE(_model->rowCount(), 30);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(0).toInt(), 2);
    // The new row takes the back gauge of the row above, 200, but not its angle. The former row 2
    // moves to row 3.
    QCOMPARE(_model->getRow(2).backgauge().toDouble(), 200.0);
    QCOMPARE(_model->getRow(2).bendingAngle().toDouble(), 0.0);
    QCOMPARE(_model->getRow(3).backgauge().toDouble(), 300.0);
    QCOMPARE(_model->getRow(5).backgauge().toDouble(), 500.0);
    for (int row = 0; row < 30; ++row)
        QCOMPARE(cell(row, PT::IDX_ID).toInt(), row + 1);

    // Behind the program a new row keeps the default line's back gauge.
    _model->insertNewRow(10);
    QCOMPARE(_model->getRow(10).backgauge().toDouble(), 0.0);

    _model->removeCurrentRow(2);
    QCOMPARE(_model->rowCount(), 30);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(_model->getRow(2).backgauge().toDouble(), 300.0);
    // The rows below close up, and a default line fills the gap at the end.
    QVERIFY(_model->getRow(29).isDefault());

    // A full table drops its last step.
    QList<ProcessElement> full;
    for (int i = 1; i <= 30; ++i)
        full.append(step(i, i, 90));
    _model->update(full);
    _model->copyCurrentRow(0);
    QVERIFY(_model->copiedRowAvailable());
    _model->insertCopiedRow(29);
    // The copy of step 1 takes the last row and step 30 drops out, while step 29 keeps its place
    // in row 28.
    QCOMPARE(_model->getRow(29).backgauge().toDouble(), 1.0);
    QCOMPARE(_model->getRow(28).backgauge().toDouble(), 29.0);
    QCOMPARE(_model->rowCount(), 30);

    // A new row at the last row of a full table is inside the program,
    // though the step it pushes out leaves nothing behind it.
    _model->update(full);
    _model->insertNewRow(29);
    // A 0 here would mean that the row was taken for one behind the program. Both last rows now
    // read 29, so the angle tells the new row from the old step.
    QCOMPARE(_model->getRow(29).backgauge().toDouble(), 29.0);
    QCOMPARE(_model->getRow(29).bendingAngle().toDouble(), 0.0);
    QCOMPARE(_model->getRow(28).backgauge().toDouble(), 29.0);
    QCOMPARE(_model->getRow(28).bendingAngle().toDouble(), 90.0);
}

void tst_ProcessModel::hemInOneLine()
{
    _fixture->settings().set(&PavrikSettings::setHemInOneLineEnabled, true);
    // Step 3 bends to 180 and step 4 is its hem, with angle 0 and a gap of 3.5 at the same back
    // gauge. These two share a line while the setting is on.
    _model->update({step(1, 100, 90), step(2, 200, 90), step(3, 300, 180), step(4, 300, 0, 3.5), step(5, 80, 45)});
    QCOMPARE(cell(2, PT::IDX_ID), QStringLiteral("3 / 4"));
    QCOMPARE(cell(2, PT::IDX_HEM_GAP), QStringLiteral("3.5"));
    QCOMPARE(cell(2, PT::IDX_MOVE_BACK), QStringLiteral("+"));
    // The display borrows the gap from the row behind, but the edit role gives the bend's own 0.0.
    QCOMPARE(_model->index(2, PT::IDX_HEM_GAP).data(Qt::EditRole).toString(), QStringLiteral("0.0"));
    QCOMPARE(cell(1, PT::IDX_ID), QStringLiteral("2"));

    QSignalSpy inserted(_model.get(), &ProcessModel::rowInserted);
    QSignalSpy removed(_model.get(), &ProcessModel::rowRemoved);
    _model->copyCurrentRow(2);
    _model->insertCopiedRow(0);
    // The pair is copied and inserted as two rows, with one signal for each, for rows 0 and 1.
    // That moves the last step from row 4 to row 6.
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(inserted.at(1).at(0).toInt(), 1);
    QCOMPARE(_model->getRow(0).bendingAngle().toDouble(), 180.0);
    QCOMPARE(_model->getRow(1).hemGap().toDouble(), 3.5);
    QCOMPARE(cell(0, PT::IDX_ID), QStringLiteral("1 / 2"));
    QCOMPARE(_model->getRow(6).bendingAngle().toDouble(), 45.0);

    _model->removeCurrentRow(0);
    // Removing the bend takes its hem along, again with one signal per row.
    QCOMPARE(removed.count(), 2);
    QCOMPARE(_model->getRow(0).backgauge().toDouble(), 100.0);
    QCOMPARE(_model->rowCount(), 30);

    // Off again, the hem line has a row of its own.
    _fixture->settings().set(&PavrikSettings::setHemInOneLineEnabled, false);
    QCOMPARE(cell(2, PT::IDX_ID), QStringLiteral("3"));
    QCOMPARE(cell(2, PT::IDX_HEM_GAP), QStringLiteral("0.0"));
    QCOMPARE(cell(2, PT::IDX_MOVE_BACK), QString());

    // The last row has no row behind it to take along.
    _fixture->settings().set(&PavrikSettings::setHemInOneLineEnabled, true);
    _model->setData(_model->index(29, PT::IDX_BENDING_ANGLE), 90.0);
    _model->copyCurrentRow(29);
    _model->removeCurrentRow(29);
    // Only one more signal than before, as a bend in row 29 has no hem row behind it that could go
    // with it.
    QCOMPARE(removed.count(), 3);
    QCOMPARE(_model->rowCount(), 30);
}

void tst_ProcessModel::underTableAvailability_data()
{
    QTest::addColumn<bool>("seeded");
    QTest::addColumn<double>("type");
    QTest::addColumn<bool>("available");
    QTest::addRow("STEP") << true << 1.0 << true;
    QTest::addRow("STANDARD") << true << 0.0 << false;
    QTest::addRow("parameter missing") << false << 0.0 << false;
}

void tst_ProcessModel::underTableAvailability()
{
    QFETCH(bool, seeded);
    QFETCH(double, type);
    // Parameter 502 is always there, so in the last case the store isn't empty and only 551 is
    // missing. A missing 551 counts like a value of 0.
    QMap<double, double> parameters{{502, 3000.0}};
    if (seeded)
        parameters.insert(551, type);
    // The model is built on this context, so the context is declared first and outlives it.
    ScreenContext context(DataProviders(nullptr, nullptr, nullptr, new testsupport::SeededParameters(parameters),
                                        nullptr),
                          _fixture->settings(), *_fixture->machineNode(), *_fixture->jobNode());
    ProcessModel model(context);
    model.init(ProcessElement());
    QTEST(model.index(0, PT::IDX_BACKGAUGE_UNDER_TABLE).data(ProcessModel::BackgaugeUnderTableAvailableRole).toBool(),
          "available");

    // Without a parameter store at all, too.
    ScreenContext bare(DataProviders(), _fixture->settings(), *_fixture->machineNode(), *_fixture->jobNode());
    ProcessModel bareModel(bare);
    bareModel.init(ProcessElement());
    QVERIFY(!bareModel.index(0, PT::IDX_BACKGAUGE_UNDER_TABLE)
                 .data(ProcessModel::BackgaugeUnderTableAvailableRole)
                 .toBool());
}

void tst_ProcessModel::indexesOutsideTheTableChangeNothing()
{
    _model->update({step(1, 100, 90)});
    QSignalSpy inserted(_model.get(), &ProcessModel::rowInserted);
    QSignalSpy removed(_model.get(), &ProcessModel::rowRemoved);
    QSignalSpy reset(_model.get(), &ProcessModel::modelReset);
    // The index just before the table, the first one past it, and one far outside.
    for (int row : {-1, 30, 1000}) {
        _model->copyCurrentRow(row);
        _model->insertCopiedRow(row);
        _model->insertNewRow(row);
        _model->removeCurrentRow(row);
        QVERIFY(!_model->isValid(row));
        QVERIFY(_model->getRow(row).isDefault());
    }
    // Copying an invalid row must not leave an empty copy behind that could be inserted later.
    QVERIFY(!_model->copiedRowAvailable());
    // Counts can't be negative, so a sum of 0 means that none of the three signals was sent. The
    // spies were set up after update(), whose signals they would have counted.
    QCOMPARE(inserted.count() + removed.count() + reset.count(), 0);
    QCOMPARE(_model->getRow(0).backgauge().toDouble(), 100.0);
}

// Creates only a QCoreApplication, which is enough because the model is tested without widgets.
QTEST_GUILESS_MAIN(tst_ProcessModel)
#include "tst_processmodel.moc"
