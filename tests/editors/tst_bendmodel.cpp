/*
 * Feeds hand-built bends into BendModel and reads them back through the item model interface. Each
 * bend is a column and each value a row, with a blank column before the first bend and another
 * after the last, so bends added in order from 1 sit in the column of their own number. Each test
 * builds its own model, and those that check ranges or status set the material and limits first.
 * What they share is the metric unit system, set once before the first test because displayed
 * values depend on it.
 */
#include "core/unittransformer.h"
#include "editors/bendmodel.h"
#include "testsupport/testenvironment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using bend::BendElement;
using bend::BendModel;

namespace {

// The defaults describe an ordinary bend inside the limits of setMachineLimits, so a test that
// changes one value knows that a failed check comes from that value.
struct BendValues
{
    int id = 1;
    Backgauge backgauge{100.0, 100.0};
    double angle = 90.0;
    double stampAngle = 0.0;
    double liftUp = 20.0;
    double hemGap = 0.0;
    int hem = 0;
    int stamping = 0;
    double drop = 0.0;
    double dropUser = 0.0;
};

// The constructor takes its values by position, so the order here must match it exactly. A nonzero
// stamping also sets the argument after it to 3, otherwise that is 0.
BendElement bendOf(const BendValues &v)
{
    return BendElement(-1, v.id, v.backgauge, 0.0, 0.0, v.angle, 0.0, v.stampAngle, v.liftUp, 0.0, v.hemGap, v.hem,
                       v.stamping, v.stamping != 0 ? 3 : 0, v.drop, v.dropUser);
}

BendElement bendNumbered(int id)
{
    BendValues values;
    values.id = id;
    return bendOf(values);
}

// Back gauge 10 .. 500, angle 0 .. 135, lift-up 0 .. 100, hem gap up to 5
// on 1 mm sheet.
void setMachineLimits(BendModel &model)
{
    // The first argument is the sheet thickness and the second the springback. The thickness sets
    // the lower hem gap limit: 1 mm gives -2.
    model.setMaterialConstants(1.0, 0.0);
    // The two limits may come in either order, as here with the maximum first.
    model.setLimitValues(BendModel::BG_DEPTH_LEFT, 500.0, 10.0);
    model.setLimitValues(BendModel::BB_ANGLE, 0.0, 135.0);
    model.setLimitValues(BendModel::CB_LIFTUP, 0.0, 100.0);
    // The larger value, 5, becomes the maximum. The 3 has no effect, because the minimum comes
    // from the thickness.
    model.setLimitValues(BendModel::CLAMPING_HEM, 5.0, 3.0);
}

// Reads the display role, so the result is the formatted text; a blank cell gives an empty string.
QString text(const BendModel &model, int row, int column)
{
    return model.index(row, column).data().toString();
}

} // namespace

// The bend table's data: columns only for step numbers in a row from 1,
// the closing-hem rules, the limits with their tolerance, and which edits
// report which values.
class tst_BendModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyTableHasThreeBlankColumns();
    void firstBendFillsTheMiddleColumn();
    void onlyStepNumbersInARowFromOneAreShown_data();
    void onlyStepNumbersInARowFromOneAreShown();
    void hemDecidesSpringbackClampingAndEditableRows_data();
    void hemDecidesSpringbackClampingAndEditableRows();
    void rangeChecks_data();
    void rangeChecks();
    void limitsTakeTheSmallerAsMinimumExceptTheHemGap();
    void editsReportTheValuesTheyChange_data();
    void editsReportTheValuesTheyChange();
    void enteringTheCalculatedDropClearsTheOperatorDrop();
    void statusStopsAtTheFirstBendThatIsNone();
    void headersAndVisibleRowsFollowTheTaper();
    void passesTheModelTester();
};

void tst_BendModel::initTestCase()
{
    testsupport::isolateStandardPaths();
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

void tst_BendModel::emptyTableHasThreeBlankColumns()
{
    BendModel model(false);
    QCOMPARE(model.rowCount(), 26);
    QCOMPARE(model.columnCount(), 3);
    for (int column = 0; column < 3; ++column) {
        // A blank column must be neither selectable, enabled nor editable, so the user can't land
        // on it.
        const Qt::ItemFlags flags = model.index(BendModel::BG_CORRECTION, column).flags();
        QVERIFY(!(flags & (Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable)));
        QVERIFY(!model.index(BendModel::BEND_ID, column).data().isValid());
    }
    QCOMPARE(model.sizeOfData(), 0);
    // Starts at -1 so that the 0 expected below proves that the model wrote it.
    int count = -1;
    bool none = false, bg = false, angle = false, lift = false, hem = false;
    model.statusOfData(count, none, bg, angle, lift, hem);
    QCOMPARE(count, 0);
    QVERIFY(none);
}

void tst_BendModel::firstBendFillsTheMiddleColumn()
{
    BendModel model(false);
    model.update(bendNumbered(1));
    // Still three columns: the bend takes over the middle one and a blank stays on each side.
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(text(model, BendModel::BEND_ID, 1), QStringLiteral("1"));
    QVERIFY(!model.index(BendModel::BEND_ID, 0).data().isValid());
    QVERIFY(!model.index(BendModel::BEND_ID, 2).data().isValid());
    QVERIFY(model.index(BendModel::BEND_ID, 1).flags() & Qt::ItemIsSelectable);

    model.update(bendNumbered(2));
    // Two bends and two blanks. The new bend goes in before the trailing blank, which moves to
    // column 3.
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(text(model, BendModel::BEND_ID, 2), QStringLiteral("2"));
    QVERIFY(!model.index(BendModel::BEND_ID, 3).data().isValid());
}

void tst_BendModel::onlyStepNumbersInARowFromOneAreShown_data()
{
    QTest::addColumn<QVector<int>>("offered");
    QTest::addColumn<QStringList>("shown");
    // Step 4 is refused because 3 is missing, which leaves 1 and 2.
    QTest::addRow("1, 2, 4") << QVector<int>{1, 2, 4} << QStringList{"1", "2"};
    // Step 2 comes too early and is dropped for good; it doesn't reappear once 1 has arrived.
    QTest::addRow("2 before 1") << QVector<int>{2, 1} << QStringList{"1"};
    QTest::addRow("unsequenced first") << QVector<int>{0, 1, 2} << QStringList{"1", "2"};
    // A number that is already shown updates its column instead of adding another.
    QTest::addRow("stamps of one bend") << QVector<int>{1, 1, 1, 2} << QStringList{"1", "2"};
}

void tst_BendModel::onlyStepNumbersInARowFromOneAreShown()
{
    QFETCH(QVector<int>, offered);
    QFETCH(QStringList, shown);
    BendModel model(false);
    for (int id : offered)
        model.update(bendNumbered(id));
    QStringList numbers;
    // Skips the blanks at both ends: with four columns it reads columns 1 and 2.
    for (int column = 1; column + 1 < model.columnCount(); ++column)
        numbers << text(model, BendModel::BEND_ID, column);
    QCOMPARE(numbers, shown);
    QCOMPARE(model.sizeOfData(), shown.size());
}

void tst_BendModel::hemDecidesSpringbackClampingAndEditableRows_data()
{
    QTest::addColumn<int>("hem");
    QTest::addColumn<double>("springback");
    QTest::addColumn<double>("clampingBase");
    QTest::addColumn<bool>("movebackAndHemGapEditable");
    QTest::addRow("no hem") << 0 << 1.2 << 1.5 << false;
    QTest::addRow("opening hem") << 1 << 1.2 << 1.5 << false;
    // A closing hem is pressed flat, so it has no springback, and its clamping base is two sheets
    // thick: 2 x 1.5 = 3.0.
    QTest::addRow("closing hem") << 2 << 0.0 << 3.0 << true;
}

void tst_BendModel::hemDecidesSpringbackClampingAndEditableRows()
{
    QFETCH(int, hem);
    QFETCH(double, springback);
    QFETCH(double, clampingBase);
    QFETCH(bool, movebackAndHemGapEditable);
    BendModel model(false);
    // Thickness 1.5 and springback 1.2, the values the data rows are worked out from.
    model.setMaterialConstants(1.5, 1.2);
    BendValues values;
    values.hem = hem;
    model.update(bendOf(values));

    QCOMPARE(model.index(BendModel::BB_SPRINGBACK, 1).data(BendModel::RawValueRole).toDouble(), springback);
    QCOMPARE(model.index(BendModel::CLAMPING_BASE, 1).data(BendModel::RawValueRole).toDouble(), clampingBase);
    // Fetches the flags anew on each call, so the same lambda also shows the effect of setEditable
    // further down.
    const auto editable = [&model](int row) { return bool(model.index(row, 1).flags() & Qt::ItemIsEditable); };
    QCOMPARE(editable(BendModel::BG_MOVEBACK), movebackAndHemGapEditable);
    QCOMPARE(editable(BendModel::CLAMPING_HEM), movebackAndHemGapEditable);
    // The clamping correction and the hem gap exclude each other: a closing hem is adjusted by its
    // gap, other bends by the correction.
    QCOMPARE(editable(BendModel::CLAMPING_CORRECTION), !movebackAndHemGapEditable);
    QVERIFY(editable(BendModel::BG_CORRECTION));
    QVERIFY(editable(BendModel::CB_LIFTUP));
    QVERIFY(!editable(BendModel::BG_DEPTH_LEFT));

    model.setEditable(false);
    // Switching the model to read-only overrides the rule for the row, which was editable just
    // before.
    QVERIFY(!editable(BendModel::BG_CORRECTION));
}

void tst_BendModel::rangeChecks_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("stamping");
    QTest::addColumn<bool>("inRange");
    // Lengths have a tolerance of about 0.02: with a maximum of 500, 500.019 passes and 500.021
    // fails.
    QTest::addRow("back gauge 0.019 above its maximum") << "backgauge" << 500.019 << 0 << true;
    QTest::addRow("back gauge 0.021 above its maximum") << "backgauge" << 500.021 << 0 << false;
    QTest::addRow("back gauge 0.019 below its minimum") << "backgauge" << 9.981 << 0 << true;
    QTest::addRow("back gauge below its minimum") << "backgauge" << 5.0 << 0 << false;
    // A stamped bend may have its back gauge at 0, although the minimum is 10.
    QTest::addRow("stamped back gauge at 0") << "backgauge" << 0.0 << 1 << true;
    QTest::addRow("lift-up 0.019 above its maximum") << "lift" << 100.019 << 0 << true;
    QTest::addRow("lift-up 0.03 above its maximum") << "lift" << 100.03 << 0 << false;
    QTest::addRow("hem gap 0.019 above its maximum") << "hem" << 5.019 << 0 << true;
    // Twice the 1 mm thickness gives a minimum of -2.0; -2.05 in the next row is past the
    // tolerance as well.
    QTest::addRow("hem gap down to twice the thickness") << "hem" << -2.0 << 0 << true;
    QTest::addRow("hem gap further down") << "hem" << -2.05 << 0 << false;
    QTest::addRow("angle at its maximum") << "angle" << 135.0 << 0 << true;
    // Angles don't get the tolerance of the lengths: a thousandth of a degree too much is already
    // out of range.
    QTest::addRow("angle 0.001 degrees above its maximum") << "angle" << 135.001 << 0 << false;
    // For a stamped bend the stamp angle is what counts, with its own maximum of 45 instead of the
    // machine's 135.
    QTest::addRow("stamped angle up to 45 degrees") << "angle" << 45.0 << 1 << true;
    QTest::addRow("stamped angle beyond 45 degrees") << "angle" << 45.001 << 1 << false;
}

void tst_BendModel::rangeChecks()
{
    QFETCH(QString, check);
    QFETCH(double, value);
    QFETCH(int, stamping);
    QFETCH(bool, inRange);
    BendModel model(false);
    setMachineLimits(model);
    BendValues values;
    values.stamping = stamping;
    // Gives a stamped bend a stamp angle within range; the stamped angle rows overwrite it below.
    if (stamping != 0)
        values.stampAngle = 10.0;
    if (check == QLatin1String("backgauge"))
        values.backgauge = Backgauge(value, value);
    else if (check == QLatin1String("lift"))
        values.liftUp = value;
    else if (check == QLatin1String("hem"))
        values.hemGap = value;
    else if (stamping != 0)
        values.stampAngle = value;
    else
        values.angle = value;
    model.update(bendOf(values));

    // The order must match the indexes chosen for `tested` below.
    const bool checks[] = {model.isBackgaugeInRange(1), model.isBendingAngleInRange(1), model.isClampingLiftInRange(1),
                           model.isHemGapInRange(1)};
    const int tested = check == QLatin1String("backgauge") ? 0
                       : check == QLatin1String("angle")   ? 1
                       : check == QLatin1String("lift")    ? 2
                                                           : 3;
    // Only the check under test may fail. The other three must stay true, so a bad value in one
    // place can't spoil the verdict on another.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(checks[i], i == tested ? inRange : true);
}

void tst_BendModel::limitsTakeTheSmallerAsMinimumExceptTheHemGap()
{
    BendModel model(false);
    model.setMaterialConstants(1.5, 0.0);
    // Given as 10 and 5, stored as minimum 5 and maximum 10.
    model.setLimitValues(BendModel::CB_LIFTUP, 10.0, 5.0);
    QCOMPARE(model.limitMin(BendModel::CB_LIFTUP), 5.0);
    QCOMPARE(model.limitMax(BendModel::CB_LIFTUP), 10.0);
    QCOMPARE(model.dataMin(BendModel::CB_LIFTUP).toString(), QStringLiteral("5.0"));

    // For the hem gap the smaller value is ignored: the minimum is minus twice the thickness, -2 x
    // 1.5 = -3, and the maximum is the larger value, 4.
    model.setLimitValues(BendModel::CLAMPING_HEM, 1.0, 4.0);
    QCOMPARE(model.limitMin(BendModel::CLAMPING_HEM), -3.0);
    QCOMPARE(model.limitMax(BendModel::CLAMPING_HEM), 4.0);
    // A new thickness moves the hem minimum at once, to -2 x 2.0 = -4, without setting the limits
    // again.
    model.setMaterialThickness(2.0);
    QCOMPARE(model.limitMin(BendModel::CLAMPING_HEM), -4.0);

    // Angles reach the editors in degrees, unset rows as 0.
    model.setLimitValues(BendModel::BB_CORRECTION, -5.0, 5.0);
    QCOMPARE(model.dataMin(BendModel::BB_CORRECTION).toDouble(), -5.0);
    QCOMPARE(model.dataMax(BendModel::REPETITIONS).toInt(), 0);
}

void tst_BendModel::editsReportTheValuesTheyChange_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("hem");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QVector<int>>("reported");
    using Rows = QVector<int>;
    // The edited row is reported first, then the rows calculated from it. Here a correction in row
    // 5 also changes the back gauge values in rows 1 and 3.
    QTest::addRow("back-gauge correction") << 5 << 0 << true << Rows{5, 1, 3};
    // Needs the closing hem, since this row can't be edited without it; the same goes for the hem
    // gap below.
    QTest::addRow("move back") << 6 << 2 << true << Rows{6, 1, 3};
    QTest::addRow("angle correction") << 11 << 0 << true << Rows{11, 9};
    QTest::addRow("drop") << 14 << 0 << true << Rows{14};
    QTest::addRow("lift-up") << 16 << 0 << true << Rows{16};
    QTest::addRow("clamping correction") << 19 << 0 << true << Rows{19, 17};
    // Row 17 is the clamping result, which follows the hem gap here and the correction in the row
    // above.
    QTest::addRow("hem gap") << 20 << 2 << true << Rows{20, 17};
    // From here on the rows are calculated, fixed or reserved, so the edit must be refused and
    // nothing reported.
    QTest::addRow("number") << 0 << 0 << false << Rows{};
    QTest::addRow("back gauge") << 1 << 0 << false << Rows{};
    QTest::addRow("reserved") << 7 << 0 << false << Rows{};
    QTest::addRow("bending beam") << 9 << 0 << false << Rows{};
    QTest::addRow("clamping") << 17 << 0 << false << Rows{};
}

void tst_BendModel::editsReportTheValuesTheyChange()
{
    QFETCH(int, row);
    QFETCH(int, hem);
    QFETCH(bool, accepted);
    QFETCH(QVector<int>, reported);
    BendModel model(true);
    BendValues values;
    values.hem = hem;
    model.update(bendOf(values));
    // Created after the update, so it records only what the edit emits.
    QSignalSpy changed(&model, &BendModel::dataChanged);

    QCOMPARE(model.setData(model.index(row, 1), 2.5), accepted);
    QVector<int> rows;
    for (const QList<QVariant> &signal : qAsConst(changed)) {
        const auto index = signal.at(0).toModelIndex();
        // Equal corners mean that each signal covers a single cell, so a view repaints no more
        // than what changed.
        QCOMPARE(index, signal.at(1).toModelIndex());
        QCOMPARE(index.column(), 1);
        rows << index.row();
    }
    QCOMPARE(rows, reported);
    if (accepted)
        QCOMPARE(model.index(row, 1).data(BendModel::RawValueRole).toDouble(), 2.5);
    // Only the edit role writes, and never into a blank column.
    QVERIFY(!model.setData(model.index(row, 1), 3.0, Qt::DisplayRole));
    QVERIFY(!model.setData(model.index(row, 0), 3.0));
}

void tst_BendModel::enteringTheCalculatedDropClearsTheOperatorDrop()
{
    BendModel model(false);
    BendValues values;
    // The calculated drop is 3.123456 and the operator's own is 4.0; the operator's value is the
    // one displayed.
    values.drop = 3.123456;
    values.dropUser = 4.0;
    model.update(bendOf(values));
    // The index stays usable throughout because the edits below change values and neither add nor
    // remove columns.
    const QModelIndex drop = model.index(BendModel::BB_DROP, 1);
    QVERIFY(drop.data(BendModel::OperatorDropRole).toBool());
    QCOMPARE(drop.data().toString(), QStringLiteral("4.0"));

    // Differs from the calculated drop by only 0.0000001, which counts as equal. The operator's
    // value is therefore reset to 0 and the calculated one shows again, as 3.1.
    QVERIFY(model.setData(drop, 3.1234561));
    QVERIFY(!drop.data(BendModel::OperatorDropRole).toBool());
    QCOMPARE(model.bendAt(1).getBendBbDropUser(), 0.0);
    QCOMPARE(drop.data().toString(), QStringLiteral("3.1"));

    // Clearly different from the calculated drop, so it becomes an operator value again.
    QVERIFY(model.setData(drop, 2.0));
    QVERIFY(drop.data(BendModel::OperatorDropRole).toBool());
}

void tst_BendModel::statusStopsAtTheFirstBendThatIsNone()
{
    BendModel model(false);
    setMachineLimits(model);
    BendValues none;
    // With the back gauge and the angle both at 0 the bend counts as none.
    none.backgauge = Backgauge(0.0, 0.0);
    none.angle = 0.0;
    model.update(bendOf(none));
    model.update(bendNumbered(2));
    int count = -1;
    QString message;
    // The first bend is already none, so the valid second one isn't counted.
    QCOMPARE(model.statusOfData(count, message), int(TableModel::NoUsableRow));
    QCOMPARE(count, 0);

    // Valid bends are counted up to the first that is none; a back gauge out
    // of range among them is reported.
    model.clear();
    BendValues far;
    far.id = 2;
    // Beyond the maximum of 500, which still applies because clear() removes the bends but keeps
    // the limits.
    far.backgauge = Backgauge(600.0, 600.0);
    model.update(bendNumbered(1));
    model.update(bendOf(far));
    none.id = 3;
    model.update(bendOf(none));
    BendValues beyond;
    beyond.id = 4;
    // Past the 135 degree maximum, but placed after the bend that is none, so it must not
    // influence the status.
    beyond.angle = 170.0;
    model.update(bendOf(beyond));
    QCOMPARE(model.statusOfData(count, message), int(TableModel::BackgaugeOutOfRange));
    // Bends 1 and 2 come before the one that is none. The out-of-range bend is counted too, while
    // sizeOfData below still includes all four.
    QCOMPARE(count, 2);
    QCOMPARE(model.sizeOfData(), 4);
}

void tst_BendModel::headersAndVisibleRowsFollowTheTaper()
{
    BendModel model(false);
    const auto header = [&model](int row) { return model.headerData(row, Qt::Vertical).toString(); };
    QCOMPARE(header(BendModel::BG_DEPTH_LEFT), QStringLiteral("Backgauge"));
    QCOMPARE(header(BendModel::BG_BASE_LEFT), QStringLiteral("Basic value"));
    QVERIFY(!model.isRowVisible(BendModel::BG_DEPTH_RIGHT));
    QVERIFY(!model.isRowVisible(BendModel::BG_BASE_RIGHT));
    // Reserved rows stay hidden and, as row 7 shows, have no header text.
    for (int reserved : {7, 8, 13, 15, 21, 22, 24, 25})
        QVERIFY2(!model.isRowVisible(reserved), qPrintable(QString::number(reserved)));
    QVERIFY(!model.headerData(7, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(BendModel::BG_DEPTH_LEFT, Qt::Horizontal).isValid());

    QSignalSpy visibility(&model, &BendModel::visibleRowsChanged);
    model.setTapered(true);
    QCOMPARE(header(BendModel::BG_DEPTH_LEFT), QStringLiteral("Backgauge (left)"));
    QCOMPARE(header(BendModel::BG_BASE_RIGHT), QStringLiteral("Basic value (right)"));
    QVERIFY(model.isRowVisible(BendModel::BG_DEPTH_RIGHT));
    // The taper changes several rows but is announced with one signal.
    QCOMPARE(visibility.count(), 1);
    // The row is already visible, so setting it again must not signal; only hiding it below does.
    model.setRowVisible(BendModel::BB_DROP, true);
    QCOMPARE(visibility.count(), 1);
    model.setRowVisible(BendModel::BB_DROP, false);
    QCOMPARE(visibility.count(), 2);
}

void tst_BendModel::passesTheModelTester()
{
    BendModel model(false);
    // The tester attaches itself to the model's signals and checks its consistency on each change;
    // in this mode a violation fails the running test. The calls below therefore matter even where
    // no result is checked.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int id = 1; id <= 4; ++id)
        model.update(bendNumbered(id));
    // Bend 2 exists, so this refreshes its column and the model keeps its six columns.
    model.update(bendNumbered(2));
    // The blank columns can't be removed. The second call covers columns 4 and 5, and 5 is the
    // trailing blank, so it is refused as a whole.
    QVERIFY(!model.removeColumns(0, 1));
    QVERIFY(!model.removeColumns(4, 2));
    // Removes bend 2. The later bends move one column to the left but keep their numbers, so from
    // here on column and step number differ.
    QVERIFY(model.removeColumns(2, 1));
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(text(model, BendModel::BEND_ID, 2), QStringLiteral("3"));
    QCOMPARE(text(model, BendModel::BEND_ID, 3), QStringLiteral("4"));
    // Takes out the remaining three bends, which brings back the empty table with its three blank
    // columns.
    QVERIFY(model.removeColumns(1, 3));
    QCOMPARE(model.columnCount(), 3);
    // The numbering starts over after the removal, so bend 1 is accepted again.
    model.update(bendNumbered(1));
    model.setMaterialConstants(2.0, 1.0);
    model.setLimitValues(BendModel::CB_LIFTUP, 0.0, 50.0);
    (void)model.setData(model.index(BendModel::BG_CORRECTION, 1), 1.0);
    model.clear();
    QCOMPARE(model.columnCount(), 3);
}

// The model needs no widgets, so a core application without a GUI is enough to run these tests.
QTEST_GUILESS_MAIN(tst_BendModel)
#include "tst_bendmodel.moc"
