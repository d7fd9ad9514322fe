/*
 * Checks the parameter set that ParameterInitializationCsv derives from a machine's identity. The
 * builder cases fill an Identity, pass it through build() and then read single numbers with
 * value() or whole ranges with hasNumberIn(). A number with decimals, such as 903.03 or 930.07,
 * holds one bit of the whole-number parameter before the point. The cases keep their data in local
 * variables, so none depends on another having run. The last case leaves the builder aside and
 * checks the bytes of the CSV tables.
 */
#include "parameter/parameter_initializationcsv.h"

#include <QtTest>

#include <cmath>

namespace {

// The defaults describe the machine of workedExample(). Other cases change only the fields they
// are about, so a new default here shifts expected numbers in several of them.
struct Identity
{
    int type = 8;
    double length = 2500;
    int arrester = 3;
    // -1 means no type. It is accepted together with arrester 0, but refused with arrester 3.
    int bgType = 0;
    // Bit mask of twelve axes. Bit i - 1 becomes parameter 930 + i / 100, so 64 (bit 6) sets
    // 930.07.
    int electricAxes = 0;
};

// Copies the container out whether or not the builder succeeded, so that a refused identity can be
// checked for leaving nothing behind. The pointer must not be null.
bool build(const Identity &identity, ParameterContainer *parameters)
{
    ParameterInitializationCsv builder(machine::MachineGlobal::TYPE(identity.type), identity.length,
                                       400, machine::MachineGlobal::ARRESTER(identity.arrester),
                                       machine::MachineGlobal::BG(identity.bgType), true, false,
                                       true, identity.electricAxes, 4711, 2026, false, true);
    const bool ok = builder.initializeParameter();
    *parameters = builder.getParameters();
    return ok;
}

double value(const ParameterContainer &parameters, double number)
{
    return parameters.get(number).getValueAsPrimitiveType();
}

// Both ends belong to the range. Bit parameters count too, since the keys are compared as doubles.
bool hasNumberIn(const ParameterContainer &parameters, double from, double to)
{
    const QList<double> numbers = parameters.keyList();
    return std::any_of(numbers.cbegin(), numbers.cend(),
                       [=](double n) { return n >= from && n <= to; });
}

} // namespace

class tst_ParameterInitializationCsv : public QObject
{
    Q_OBJECT

private slots:
    void workedExample();
    void identityParameters();
    void incompatibleIdentity_data();
    void incompatibleIdentity();
    void noArresterNoBackgaugeType();
    void electricAxes_data();
    void electricAxes();
    void autoPowermode_data();
    void autoPowermode();
    void beltArresterHalvesTheLength();
    void booleanCells();
    void everyMachineGetsAConsistentSet();
    void tablesAreLatin1WithCrLf();
};

void tst_ParameterInitializationCsv::workedExample()
{
    ParameterContainer parameters;
    QVERIFY(build(Identity(), &parameters));

    // Bit k of the switches weighs 2^(k-1) and has its own parameter 903 + k / 100. Bits 1, 3, 4,
    // 5 and 6 give 1 + 4 + 8 + 16 + 32 = 61.
    QCOMPARE(value(parameters, 903), 61.0);
    for (const double bit : {903.01, 903.03, 903.04, 903.05, 903.06})
        QCOMPARE(value(parameters, bit), 1.0);
    for (const double bit : {903.10, 903.11, 903.12, 903.13, 903.18})
        QCOMPARE(value(parameters, bit), 0.0);
    // Bit 2 has no parameter at all, which is different from a bit that exists and reads 0.
    QVERIFY(!parameters.exists(903.02));
    QCOMPARE(parameters.get(903).getName(), QStringLiteral("NO-SWITCHES"));
    QCOMPARE(parameters.get(903.03).getName(), QStringLiteral("CONFIGURATION:ES-BB-BOTTOM"));
    QCOMPARE(parameters.get(903.03).getType().asEnum(), ParameterType::BOOL);

    // The two outer distances and the middle one add up to the length in 907: 465 + 465 + 1610 =
    // 2540.
    QCOMPARE(value(parameters, 540), 465.0);
    QCOMPARE(value(parameters, 541), 465.0);
    QCOMPARE(value(parameters, 542), 1610.0);

    const ParameterDescriptor length = parameters.get(907);
    // The identity's length of 2500 is stored as 2540, so distances must be worked out from 907
    // and not from the length passed in.
    QCOMPARE(length.getValueAsPrimitiveType(), 2540.0);
    QCOMPARE(length.getValueMinAsPrimitiveType(), 0.0);
    QCOMPARE(length.getValueMaxAsPrimitiveType(), 4040.0);
    QCOMPARE(length.getType().asEnum(), ParameterType::LENGTH);
    // The machine type counts ten thousand units per millimetre: 2540 * 10000 = 25400000.
    QCOMPARE(length.getValueAsMachineType(), 25400000);

    QCOMPARE(value(parameters, 904), 8.0);
    QCOMPARE(value(parameters, 551), 0.0);
}

void tst_ParameterInitializationCsv::identityParameters()
{
    ParameterContainer parameters;
    QVERIFY(build(Identity(), &parameters));
    const ParameterDescriptor shear = parameters.get(905);
    QCOMPARE(shear.getValueAsPrimitiveType(), 1.0);
    QCOMPARE(shear.getValueMinAsPrimitiveType(), 0.0);
    QCOMPARE(shear.getValueMaxAsPrimitiveType(), 1.0);
    QCOMPARE(value(parameters, 908), 4711.0);
    // The upper bound follows the number passed to the builder instead of a fixed limit, so it
    // equals the value.
    QCOMPARE(parameters.get(908).getValueMaxAsPrimitiveType(), 4711.0);
    QCOMPARE(value(parameters, 909), 2026.0);
    QCOMPARE(value(parameters, 911), 400.0);
    QCOMPARE(value(parameters, 913), 3.0);
    QCOMPARE(value(parameters, 914), 0.0);
    QCOMPARE(value(parameters, 917), 1.0);
    QCOMPARE(parameters.get(917).getValueMinAsPrimitiveType(), 1.0);
    QCOMPARE(value(parameters, 931), 0.0);
    QCOMPARE(value(parameters, 932), 1.0);
    QCOMPARE(parameters.get(107).getName(), QStringLiteral("AUTO-POWERMODE"));
}

// Types outside 1 to 10 are refused, and so is an arrester above 8. The two middle rows break the
// rule that arrester and back-gauge type come together: either both are given or neither is
// (arrester 0, type -1).
void tst_ParameterInitializationCsv::incompatibleIdentity_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("arrester");
    QTest::addColumn<int>("bgType");
    QTest::addColumn<bool>("message");

    QTest::addRow("machine type 0") << 0 << 3 << 0 << true;
    QTest::addRow("machine type -1") << -1 << 3 << 0 << true;
    QTest::addRow("machine type 11") << 11 << 3 << 0 << true;
    QTest::addRow("arrester without type") << 8 << 3 << -1 << true;
    QTest::addRow("type without arrester") << 8 << 0 << 2 << true;
    QTest::addRow("arrester 9") << 8 << 9 << 0 << true;
}

void tst_ParameterInitializationCsv::incompatibleIdentity()
{
    QFETCH(int, type);
    QFETCH(int, arrester);
    QFETCH(int, bgType);
    QFETCH(bool, message);
    // The expected message has to be announced before build() runs. QtTest also fails the case if
    // the message never arrives, so this line checks that the refusal is reported.
    if (message)
        QTest::ignoreMessage(QtDebugMsg, "Parameter file incompatible. Data could not be found.");
    Identity identity;
    identity.type = type;
    identity.arrester = arrester;
    identity.bgType = bgType;
    ParameterContainer parameters;
    QVERIFY(!build(identity, &parameters));
    // A refusal must not leave a partly filled set that a caller could take for a usable one.
    QVERIFY(parameters.isEmpty());
}

// Arrester 0 with type -1 is a valid pair, unlike the mixed pairs in incompatibleIdentity_data().
// The parameters that depend on an arrester are then absent, not zero, while 551 stays and shows
// -1.
void tst_ParameterInitializationCsv::noArresterNoBackgaugeType()
{
    Identity identity;
    identity.arrester = 0;
    identity.bgType = -1;
    ParameterContainer parameters;
    QVERIFY(build(identity, &parameters));
    QVERIFY(!hasNumberIn(parameters, 501, 550));
    QCOMPARE(value(parameters, 913), 0.0);
    QCOMPARE(value(parameters, 551), -1.0);
    // The lower bound has to reach -1 as well, or the value would lie outside its own range.
    QCOMPARE(parameters.get(551).getValueMinAsPrimitiveType(), -1.0);
    QVERIFY(!hasNumberIn(parameters, 552, 599));
    QVERIFY(!parameters.exists(919));
    // Without a back-gauge arrester the switches are those of the machine alone.
    QCOMPARE(value(parameters, 903), value(parameters, 918));
}

void tst_ParameterInitializationCsv::electricAxes_data()
{
    QTest::addColumn<int>("axes");
    QTest::addColumn<bool>("bendingBeamAdjustment");
    QTest::addColumn<bool>("clampingBeamAdjustment");

    QTest::addRow("none") << 0 << false << false;
    QTest::addRow("bending beam left") << 64 << true << false;
    QTest::addRow("clamping beam right") << 8 << false << true;
    // 128 | 4 is 132, which sets 930.08 and 930.03 and so brings in both groups of adjustment
    // parameters.
    QTest::addRow("both") << (128 | 4) << true << true;
}

void tst_ParameterInitializationCsv::electricAxes()
{
    QFETCH(int, axes);
    Identity identity;
    identity.electricAxes = axes;
    ParameterContainer parameters;
    QVERIFY(build(identity, &parameters));
    // The adjustment parameters exist only if the mask calls for them, so the test is for presence
    // and not for a value.
    QTEST(hasNumberIn(parameters, 200, 250), "bendingBeamAdjustment");
    QTEST(hasNumberIn(parameters, 400, 450), "clampingBeamAdjustment");
    QCOMPARE(value(parameters, 930), double(axes));
    for (int i = 1; i <= 12; ++i) {
        // The sum 930 + i / 100.0 can differ in its last binary digit from the number written with
        // two decimals. Going through text gives the double nearest to 930.07, the same one a
        // literal would give.
        const double number = QString::number(930 + i / 100.0, 'f', 2).toDouble();
        QCOMPARE(value(parameters, number), double((axes >> (i - 1)) & 1));
    }
}

void tst_ParameterInitializationCsv::autoPowermode_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("capacity");

    // The strongest catalogue variant of the type that is at least as long.
    QTest::addRow("KOR 2500") << 8 << 2500.0 << 1.8;
    QTest::addRow("KOR 1000") << 8 << 1000.0 << 3.0;
    QTest::addRow("KOR 4000") << 8 << 4000.0 << 1.2;
    // A missing variant does not make the build fail. The case still expects build() to succeed
    // and reads a capacity of 0.
    QTest::addRow("KIP 4000 has no variant") << 3 << 4000.0 << 0.0;
    QTest::addRow("KORU counts the shared line") << 4 << 1000.0 << 3.0;
}

void tst_ParameterInitializationCsv::autoPowermode()
{
    QFETCH(int, type);
    QFETCH(double, length);
    Identity identity;
    identity.type = type;
    identity.length = length;
    ParameterContainer parameters;
    QVERIFY(build(identity, &parameters));
    QTEST(value(parameters, 107), "capacity");
}

// With arrester 1 there is no middle distance, so 542 is 0 and the two outer distances share the
// length equally.
void tst_ParameterInitializationCsv::beltArresterHalvesTheLength()
{
    Identity identity;
    identity.arrester = 1;
    identity.length = 1000;
    ParameterContainer parameters;
    QVERIFY(build(identity, &parameters));
    QCOMPARE(value(parameters, 542), 0.0);
    // Half of 1040, taking the stored length as 40 above the 1000 passed in, as in
    // workedExample().
    QCOMPARE(value(parameters, 540), 520.0);

    // Clamped to the row's maximum.
    identity.length = 4000;
    QVERIFY(build(identity, &parameters));
    QCOMPARE(value(parameters, 541), parameters.get(541).getValueMaxAsPrimitiveType());
    // Half of 4040 would be 2020. A smaller result shows that the limit really took effect.
    QVERIFY(value(parameters, 541) < 2020.0);
}

void tst_ParameterInitializationCsv::booleanCells()
{
    ParameterContainer parameters;
    QVERIFY(build(Identity(), &parameters));
    // A "1" and a "?" in the maximum cell of a boolean both read as true.
    QCOMPARE(parameters.get(149).getValueMaxAsPrimitiveType(), 1.0);
    QCOMPARE(parameters.get(949).getValueMaxAsPrimitiveType(), 1.0);
    QCOMPARE(parameters.get(901).getValueAsPrimitiveType(), 1.0);
    QCOMPARE(parameters.get(901).getType().asEnum(), ParameterType::BOOL);
}

// Runs through the valid combinations that have an arrester. The pair without one is left to
// noArresterNoBackgaugeType(), because its set lacks parameters and would not match the fixed
// count below.
void tst_ParameterInitializationCsv::everyMachineGetsAConsistentSet()
{
    int builds = 0;
    for (int type = 1; type <= 10; ++type) {
        for (int arrester = 1; arrester <= 8; ++arrester) {
            for (int bgType = 0; bgType <= 3; ++bgType) {
                Identity identity;
                identity.type = type;
                identity.arrester = arrester;
                identity.bgType = bgType;
                // Both axis groups are switched on, so that their optional parameters are part of
                // the count.
                identity.electricAxes = 64 | 4;
                // Spreads the lengths from 1000 to 4000 in steps of 250. Type 8 with arrester 3
                // gives 11 and so 3750; a sum of 13 wraps round to 1000.
                identity.length = 1000 + 250 * ((type + arrester) % 13);
                ParameterContainer parameters;
                QVERIFY(build(identity, &parameters));
                ++builds;
                // Every named parameter once, plus the bits of 903 and 930.
                QCOMPARE(parameters.size(), 171 + 14 + 12);
                const QList<ParameterDescriptor> descriptors = parameters.valueList();
                for (const ParameterDescriptor &p : descriptors) {
                    // Names the parameter and the machine in the failure text, since one check
                    // covers all combinations.
                    const QByteArray where = QByteArray::number(p.getNo()) + " of type "
                                             + QByteArray::number(type) + "/"
                                             + QByteArray::number(arrester);
                    QVERIFY2(p.getValueMinAsPrimitiveType() <= p.getValueAsPrimitiveType()
                                 && p.getValueAsPrimitiveType() <= p.getValueMaxAsPrimitiveType(),
                             where.constData());
                    QVERIFY2(!p.getName().isEmpty(), where.constData());
                }
            }
        }
    }
    // 10 types * 8 arresters * 4 back-gauge types.
    QCOMPARE(builds, 320);
}

// Pins the byte format of the tables, so that saving one in an editor with another encoding or
// other line ends is noticed.
void tst_ParameterInitializationCsv::tablesAreLatin1WithCrLf()
{
    const QStringList tables = {QStringLiteral("standard"), QStringLiteral("minimum"),
                                QStringLiteral("maximum"), QStringLiteral("autopowermode")};
    for (const QString &table : tables) {
        QFile file(ParameterInitializationCsv::resourceFolder + QStringLiteral("pavrik_parameter_")
                   + table + QStringLiteral(".csv"));
        // Opened without the Text flag, which would turn each CR LF into a bare LF and hide what
        // is being checked.
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(table));
        const QByteArray content = file.readAll();
        QVERIFY(content.endsWith("\r\n"));
        // Equal counts mean that no LF stands without a CR before it.
        QCOMPARE(content.count('\n'), content.count("\r\n"));
        if (table == QLatin1String("autopowermode")) {
            // In Latin-1 the umlaut is the single byte E4. In UTF-8 it would be two bytes, and the
            // comparison would fail.
            QVERIFY(content.startsWith("Nr,Typ,Gewicht,Nutzl\xe4nge,"));
            // The header line checked above plus 80 further lines.
            QCOMPARE(content.count("\r\n"), 81);
        } else {
            QCOMPARE(content.count("\r\n"), 4 + 900);
        }
    }
}

QTEST_GUILESS_MAIN(tst_ParameterInitializationCsv)
#include "tst_parameterinitializationcsv.moc"
