/*
 * Tests how TableModel turns the range checks of a concrete table into one problem code, a message
 * and the decision whether a job may start. A small subclass supplies the check results directly,
 * so no table contents are needed: the two-argument statusOfData of the base works from what the
 * overridden six-argument one reports. Problems are ranked in a fixed order, and the first one
 * decides both code and message. The limit on job size is tested apart from that and depends on
 * the row count here.
 */
#include "dialogs/tablemodel.h"

#include <QtTest>

namespace {

// A table whose range check answers what the test sets; `written` false
// leaves the range flags as the caller passed them in.
class CheckedTable : public TableModel
{
public:
    // Feeds both rowCount and sizeOfData, and is independent of usable, so a test can have rows
    // that are not filled in.
    int rows = 0;
    int usable = 0;
    bool backgauge = true;
    bool bendingAngle = true;
    bool liftUp = true;
    bool hemGap = true;
    bool written = true;

    using TableModel::statusOfData;

    int rowCount(const QModelIndex & = QModelIndex()) const override { return rows; }
    int columnCount(const QModelIndex & = QModelIndex()) const override { return 1; }
    QVariant data(const QModelIndex &, int) const override { return QVariant(); }
    int sizeOfData() const override { return rows; }
    // Declaring this overload hides the two-argument statusOfData of the base, which the using
    // declaration above brings back for the tests. The count and noUsableRow are written in either
    // case; only the four range flags can be left untouched.
    void statusOfData(int &usableRows, bool &noUsableRow, bool &backgaugeOk, bool &bendingAngleOk,
                      bool &clampingBeamLiftUpOk, bool &hemGapOk) const override
    {
        usableRows = usable;
        noUsableRow = usable == 0;
        if (!written)
            return;
        backgaugeOk = backgauge;
        bendingAngleOk = bendingAngle;
        clampingBeamLiftUpOk = liftUp;
        hemGapOk = hemGap;
    }
};

// Begins with a space because it is appended to the sentence that names the problem.
const QString c_consequence = QStringLiteral(" Executed profile will be different to defined profile.");

} // namespace

class tst_TableModel : public QObject
{
    Q_OBJECT

private slots:
    void firstProblemDecidesCodeAndMessage_data();
    void firstProblemDecidesCodeAndMessage();
    void uncheckedRangeCountsAsOutOfRange();
    void emptyJobCannotStart_data();
    void emptyJobCannotStart();
    void jobSizeLimit_data();
    void jobSizeLimit();
};

void tst_TableModel::firstProblemDecidesCodeAndMessage_data()
{
    QTest::addColumn<int>("usable");
    QTest::addColumn<bool>("backgauge");
    QTest::addColumn<bool>("bendingAngle");
    QTest::addColumn<bool>("liftUp");
    QTest::addColumn<bool>("hemGap");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    QTest::addRow("all pass") << 3 << true << true << true << true << 0 << QString();
    // Having no usable row outranks the range problems: the row after this one fails back gauge
    // and bending angle as well and still expects code 1.
    QTest::addRow("no usable row though ranges pass")
        << 0 << true << true << true << true << 1
        << QStringLiteral("At least one backgauge value is too small!") + c_consequence;
    QTest::addRow("no usable row before range problems")
        << 0 << false << false << true << true << 1
        << QStringLiteral("At least one backgauge value is too small!") + c_consequence;
    // Rows with two failing checks fix the order: back gauge, 2, comes before hem gap, 5; bending
    // angle, 3, before lift-up, 4; and lift-up before hem gap. The message names the winning
    // problem alone.
    QTest::addRow("back gauge and hem gap: back gauge only")
        << 2 << false << true << true << false << 2 << QStringLiteral("Backgauge value out of range!") + c_consequence;
    QTest::addRow("bending angle") << 2 << true << false << false << true << 3
                                   << QStringLiteral("Bending angle value out of range!") + c_consequence;
    QTest::addRow("lift-up") << 2 << true << true << false << false << 4
                             << QStringLiteral("Clamping beam lift-up value out of range!") + c_consequence;
    QTest::addRow("hem gap") << 1 << true << true << true << false << 5
                             << QStringLiteral("Hem gap value out of range!") + c_consequence;
}

void tst_TableModel::firstProblemDecidesCodeAndMessage()
{
    QFETCH(int, usable);
    CheckedTable table;
    table.rows = usable + 2; // later rows after an unfilled one play no part
    table.usable = usable;
    QFETCH(bool, backgauge);
    QFETCH(bool, bendingAngle);
    QFETCH(bool, liftUp);
    QFETCH(bool, hemGap);
    table.backgauge = backgauge;
    table.bendingAngle = bendingAngle;
    table.liftUp = liftUp;
    table.hemGap = hemGap;

    // -7 cannot be a real count, so the last comparison proves that the call wrote it.
    int count = -7;
    // A message passed in is replaced, never appended to.
    QString message = QStringLiteral("left over from the last check");
    const int code = table.statusOfData(count, message);
    QTEST(code, "code");
    QTEST(message, "message");
    QCOMPARE(count, usable);
}

void tst_TableModel::uncheckedRangeCountsAsOutOfRange()
{
    CheckedTable table;
    table.rows = 4;
    table.usable = 4;
    // All 4 rows are usable, so noUsableRow is false and the four flags keep what the base put in
    // them before the call. Expecting BackgaugeOutOfRange means they must start as false: a check
    // that did not answer may not count as passed.
    table.written = false;
    int count = 0;
    QString message;
    QCOMPARE(table.statusOfData(count, message), int(TableModel::BackgaugeOutOfRange));
}

void tst_TableModel::emptyJobCannotStart_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("usable");
    QTest::addColumn<bool>("startable");
    QTest::addRow("empty table") << 0 << 0 << false;
    QTest::addRow("first row not filled in") << 5 << 0 << false;
    QTest::addRow("one usable row") << 5 << 1 << true;
}

void tst_TableModel::emptyJobCannotStart()
{
    QFETCH(int, rows);
    QFETCH(int, usable);
    CheckedTable table;
    table.rows = rows;
    table.usable = usable;
    table.backgauge = false; // a range problem is reported, yet does not stop the job
    int count = -1;
    QString message;
    const int code = table.statusOfData(count, message);
    // The decision has to weigh the count: with one usable row the back gauge problem is reported
    // and the job may still start, with none it may not.
    QTEST(TableModel::canStart(code, count), "startable");
}

void tst_TableModel::jobSizeLimit_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("tooLarge");
    // A row counts as 25 values: 120 * 25 = 3000 is still accepted, while 121 * 25 = 3025 is too
    // large.
    QTest::addRow("120 rows, 3000 values") << 120 << false;
    QTest::addRow("121 rows, 3025 values") << 121 << true;
}

void tst_TableModel::jobSizeLimit()
{
    QFETCH(int, rows);
    CheckedTable table;
    table.rows = rows;
    QTEST(table.exceedsJobSize(), "tooLarge");
}

// The model is tested without widgets, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(tst_TableModel)
#include "tst_tablemodel.moc"
