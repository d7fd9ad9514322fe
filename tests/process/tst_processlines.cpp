/*
 * Checks two representations of a bending step: ProcessDescriptor, which returns typed enums and
 * numbers, and ProcessElement, an editable row whose getters return QVariant. Table-driven tests
 * pair a _data slot, which fills rows, with a slot of the same name that runs once per row. For
 * ProcessElement a table row carries an Edit function, which is applied to a newly built element
 * before the result is compared, so no state passes from one row to the next.
 */
#include "process/processdescriptor.h"
#include "process/processelement.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <functional>

using process::ProcessDescriptor;
using process::ProcessElement;

namespace {

using Edit = std::function<void(ProcessElement &)>;

} // namespace

// Qt's test tables store cells by metatype, so addColumn and QFETCH need these declarations before
// their first use. The macro specialises a Qt template and therefore has to stand at global scope,
// outside the unnamed namespace that holds the alias.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Backgauge)

class tst_ProcessLines : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the first test, so the path isolation is in place for
    // all of them.
    void initTestCase() { testsupport::isolateStandardPaths(); }

    void descriptorValues();
    void descriptorValidity_data();
    void descriptorValidity();

    void elementConversions();
    void elementBackgauge();
    void elementValidity_data();
    void elementValidity();
    void elementDefault_data();
    void elementDefault();
};

void tst_ProcessLines::descriptorValues()
{
    // A default descriptor has process number -1, whereas a default ProcessElement starts with id
    // 0.
    const ProcessDescriptor empty;
    QCOMPARE(empty.getProcessNumber(), -1);
    QCOMPARE(empty.getStamping(), Stamping::NO);
    QCOMPARE(empty.getBackgauge(), Backgauge(0.0, 0.0));

    // The two back gauge sides differ, and so do the beam and angle values, so arguments stored in
    // the wrong member would show up below.
    ProcessDescriptor line(4, Instruction::FLIP, PowerMode::ON, true, Stamping::MANUAL, 6, true,
                           Backgauge(120.5, 130.0), 88.0, 25.0, 1.5, BackgaugeUnderTable::ON);
    QCOMPARE(line.getProcessNumber(), 4);
    QCOMPARE(line.getInstruction(), Instruction::FLIP);
    QCOMPARE(line.getPowerMode(), PowerMode::ON);
    QVERIFY(line.getSwapStatus());
    QCOMPARE(line.getStamping(), Stamping::MANUAL);
    QCOMPARE(line.getStampRepetitions(), 6);
    QVERIFY(line.getTeachIn());
    QCOMPARE(line.getBackgauge(), Backgauge(120.5, 130.0));
    QCOMPARE(line.getBendingBeam(), 88.0);
    QCOMPARE(line.getUpperBeam(), 25.0);
    QCOMPARE(line.getCloseAngle(), 1.5);
    QCOMPARE(line.getBackgaugeUnderTable(), BackgaugeUnderTable::ON);

    line.setProcessNumber(9);
    line.setCloseAngle(0.0);
    QCOMPARE(line.getProcessNumber(), 9);
    QCOMPARE(line.getCloseAngle(), 0.0);
}

void tst_ProcessLines::descriptorValidity_data()
{
    QTest::addColumn<Backgauge>("backgauge");
    QTest::addColumn<double>("bendingBeam");
    QTest::addColumn<bool>("valid");

    QTest::addRow("nothing moves") << Backgauge(0.0, 0.0) << 0.0 << false;
    // One non-zero side is enough to make the line valid, even with the other side and the angle
    // at zero.
    QTest::addRow("right back gauge only") << Backgauge(0.0, 5.0) << 0.0 << true;
    QTest::addRow("angle only") << Backgauge(0.0, 0.0) << 90.0 << true;
    // A negative position still counts as movement, so the check cannot be a plain "greater than
    // zero".
    QTest::addRow("negative back gauge") << Backgauge(-2.0, 0.0) << 0.0 << true;
    // 1e-13 lies under the 1e-12 limit that qFuzzyIsNull applies to doubles, so all three values
    // count as zero here.
    QTest::addRow("below fuzzy zero") << Backgauge(1e-13, -1e-13) << 1e-13 << false;
}

void tst_ProcessLines::descriptorValidity()
{
    QFETCH(Backgauge, backgauge);
    QFETCH(double, bendingBeam);
    QFETCH(bool, valid);

    // All other arguments stay at their neutral values, so only the back gauge and the bending
    // beam decide the outcome.
    const ProcessDescriptor line(1, Instruction::NO_ACTION, PowerMode::OFF, false, Stamping::NO, 0, false,
                                 backgauge, bendingBeam, 0.0, 0.0, BackgaugeUnderTable::OFF);
    QCOMPARE(line.isValid(), valid);
}

void tst_ProcessLines::elementConversions()
{
    const ProcessElement fresh;
    QCOMPARE(fresh.id(), QVariant(0));
    // QVariant can compare numbers of different types as equal, so the stored type is checked
    // separately from the value.
    QCOMPARE(fresh.id().userType(), int(QMetaType::Int));
    QCOMPARE(fresh.swapStatus().userType(), int(QMetaType::Bool));
    QCOMPARE(fresh.stamping().userType(), int(QMetaType::Bool));
    QCOMPARE(fresh.backgaugeLeft().userType(), int(QMetaType::Double));
    QCOMPARE(fresh.backgaugeUnderTable().userType(), int(QMetaType::Bool));
    QVERIFY(fresh.isDefault());

    const ProcessElement row(7, Instruction::FLIP, PowerMode::ON, true, Stamping::MANUAL, 3, true, 10.0, 12.0,
                             90.0, 25.0, 1.5, 4.0, BackgaugeUnderTable::ON, 0.8, 0.3);
    QCOMPARE(row.id(), QVariant(7));
    // Enums come out in plain types: instruction and power mode as int, stamping only as bool, so
    // MANUAL reads as true.
    QCOMPARE(row.instruction(), QVariant(3));
    QCOMPARE(row.powerMode(), QVariant(1));
    QCOMPARE(row.swapStatus(), QVariant(true));
    QCOMPARE(row.stamping(), QVariant(true));
    QCOMPARE(row.stampRepetitions(), QVariant(3));
    QCOMPARE(row.teachIn(), QVariant(true));
    QCOMPARE(row.backgaugeLeft(), QVariant(10.0));
    QCOMPARE(row.backgaugeRight(), QVariant(12.0));
    QCOMPARE(row.bendingAngle(), QVariant(90.0));
    QCOMPARE(row.upperBeam(), QVariant(25.0));
    QCOMPARE(row.hemGap(), QVariant(1.5));
    QCOMPARE(row.moveBack(), QVariant(4.0));
    QCOMPARE(row.backgaugeUnderTable(), QVariant(true));
    QCOMPARE(row.bendingBeamDrop(), QVariant(0.8));
    QCOMPARE(row.upperBeamCorrection(), QVariant(0.3));

    // The setters store what the table model hands over, unconverted.
    ProcessElement edited;
    edited.setBendingAngle(QStringLiteral("45"));
    QCOMPARE(edited.bendingAngle().userType(), int(QMetaType::QString));
}

void tst_ProcessLines::elementBackgauge()
{
    ProcessElement row;
    row.setBackgaugeLeft(5.0);
    QCOMPARE(row.backgauge(), QVariant(5.0));
    // With both sides negative the larger one is nearer to zero: -3 against -8 gives -3. Choosing
    // by magnitude would give -8.
    row.setBackgaugeLeft(-3.0);
    row.setBackgaugeRight(-8.0);
    QCOMPARE(row.backgauge(), QVariant(-3.0));
    row.setBackgauge(7.0);
    QCOMPARE(row.backgaugeLeft(), QVariant(7.0));
    QCOMPARE(row.backgaugeRight(), QVariant(7.0));
}

void tst_ProcessLines::elementValidity_data()
{
    // Expected results for control types 0, 1 and 2. Types 0 and 1 agree in every row; type 2
    // ignores a back gauge on its own but accepts a hem gap.
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("validControl0");
    QTest::addColumn<bool>("validControl1");
    QTest::addColumn<bool>("validControl2");

    QTest::addRow("new row") << Edit([](ProcessElement &) {}) << false << false << false;
    QTest::addRow("left back gauge only")
        << Edit([](ProcessElement &row) { row.setBackgaugeLeft(10.0); }) << true << true << false;
    // The larger of -3 and 0 is 0, so the row counts as not moving. A ProcessDescriptor with one
    // negative side and the other at zero is valid instead.
    QTest::addRow("negative sides, larger one zero") << Edit([](ProcessElement &row) {
        row.setBackgaugeLeft(-3.0);
        row.setBackgaugeRight(0.0);
    }) << false << false << false;
    QTest::addRow("angle only")
        << Edit([](ProcessElement &row) { row.setBendingAngle(90.0); }) << true << true << true;
    QTest::addRow("hem gap only")
        << Edit([](ProcessElement &row) { row.setHemGap(2.0); }) << false << false << true;
    // The setter keeps the int variant, so the zero check has to work for an integer as well as a
    // double.
    QTest::addRow("integer zero angle")
        << Edit([](ProcessElement &row) { row.setBendingAngle(0); }) << false << false << false;
    // Types 0 and 1 treat 1e-13 as zero, while type 2 already counts it as an angle.
    QTest::addRow("angle below fuzzy zero")
        << Edit([](ProcessElement &row) { row.setBendingAngle(1e-13); }) << false << false << true;
}

void tst_ProcessLines::elementValidity()
{
    QFETCH(Edit, edit);
    QFETCH(bool, validControl0);
    QFETCH(bool, validControl1);
    QFETCH(bool, validControl2);

    ProcessElement row;
    edit(row);
    const bool expected[] = {validControl0, validControl1, validControl2};
    for (int controlType = 0; controlType < 3; ++controlType) {
        // The message names the control type, since the loop would otherwise hide which of the
        // three failed.
        QVERIFY2(row.isValid(controlType) == expected[controlType], qPrintable(QString::number(controlType)));
    }
}

void tst_ProcessLines::elementDefault_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("isDefault");

    QTest::addRow("left back gauge") << Edit([](ProcessElement &row) { row.setBackgaugeLeft(5.0); }) << false;
    // The larger side decides here too: with 0 on the left and -2 on the right it is 0, so the row
    // still counts as default.
    QTest::addRow("right side below a zero left") << Edit([](ProcessElement &row) {
        row.setBackgaugeRight(-2.0);
    }) << true;
    QTest::addRow("stamping mode 2")
        << Edit([](ProcessElement &row) {
               // The whole row is replaced, with stamping as the only argument that is not zero,
               // off or false.
               row = ProcessElement(0, Instruction::NO_ACTION, PowerMode::OFF, false, Stamping::MANUAL, 0, false,
                                    0.0, 0.0, 0.0, 0.0, 0.0, 0.0, BackgaugeUnderTable::OFF, 0.0, 0.0);
           })
        << false;
    QTest::addRow("instruction") << Edit([](ProcessElement &row) { row.setInstruction(1); }) << false;
    QTest::addRow("teach-in") << Edit([](ProcessElement &row) { row.setTeachIn(true); }) << false;
    QTest::addRow("under table") << Edit([](ProcessElement &row) { row.setBackgaugeUnderTable(true); }) << false;
    // Far below any fuzzy limit, yet no longer default: the move-back is not rounded to zero.
    QTest::addRow("tiny move-back") << Edit([](ProcessElement &row) { row.setMoveBack(1e-20); }) << false;
    QTest::addRow("upper beam") << Edit([](ProcessElement &row) { row.setUpperBeam(20.0); }) << false;
    // Id, beam drop and clamping correction do not count as content, so a row in which only one of
    // them was set still reports itself as default.
    QTest::addRow("id") << Edit([](ProcessElement &row) { row.setId(12); }) << true;
    QTest::addRow("drop") << Edit([](ProcessElement &row) { row.setBendingBeamDrop(3.0); }) << true;
    QTest::addRow("clamping correction")
        << Edit([](ProcessElement &row) { row.setUpperBeamCorrection(0.5); }) << true;
}

void tst_ProcessLines::elementDefault()
{
    QFETCH(Edit, edit);
    QFETCH(bool, isDefault);

    ProcessElement row;
    edit(row);
    QCOMPARE(row.isDefault(), isDefault);
}

// The class is declared in a .cpp file, so its generated moc code has to be included here for the
// slots to be found.
QTEST_GUILESS_MAIN(tst_ProcessLines)
#include "tst_processlines.moc"
