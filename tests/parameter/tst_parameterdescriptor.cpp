#include "parameter/parametercontainer.h"

#include <QtTest>

class tst_ParameterDescriptor : public QObject
{
    Q_OBJECT

private slots:
    void typeTable_data();
    void typeTable();
    void typeConversions();
    void machineRounding_data();
    void machineRounding();
    void lockedValueKeepsValue();
    void setTypeAndToSoftware();
    void containerGetAndExists();
    void fuzzyFindIsExactOnSubNumbers();
    void extractToMachine();
    void addFromMachineAndToSoftware();
    void getTypesTakesParentType();
    void compareParameterReportsMissingAndDiffering();
};

void tst_ParameterDescriptor::typeTable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("primitive");
    QTest::addColumn<QString>("metric");
    QTest::addColumn<QString>("imperial");
    QTest::addColumn<int>("factor");

    QTest::addRow("undefined") << 0 << "UNDEFINED" << 0 << ""
                               << "" << 1;
    QTest::addRow("length") << 1 << "LENGTH" << 1 << "mm"
                            << "''" << 10000;
    QTest::addRow("angle") << 2 << "ANGLE" << 1 << "°"
                           << "°" << 10000;
    QTest::addRow("time") << 3 << "TIME" << 1 << "s"
                          << "s" << 1000;
    QTest::addRow("bool") << 5 << "BOOL" << 2 << ""
                          << "" << 1;
    QTest::addRow("factor") << 6 << "FACTOR" << 1 << ""
                            << "" << 1000;
    QTest::addRow("acceleration angular") << 10 << "ACCELERATIONANGULAR" << 1 << "°/s2"
                                          << "°/s2" << 10000;
    QTest::addRow("rpm") << 11 << "RPM" << 1 << "rpm/1000"
                         << "rpm/1000" << 10;
    QTest::addRow("high resolution") << 13 << "LENGTHHIGHRESOLUTION" << 1 << "mm/1000"
                                     << "''/1000" << 10;
    QTest::addRow("out of range") << 14 << "UNDEFINED" << 0 << ""
                                  << "" << 1;
    QTest::addRow("negative") << -1 << "UNDEFINED" << 0 << ""
                              << "" << 1;
}

void tst_ParameterDescriptor::typeTable()
{
    QFETCH(int, type);
    const ParameterType parameterType(type);
    QTEST(parameterType.asString(), "text");
    QTEST(int(parameterType.primitiveType()), "primitive");
    QTEST(parameterType.metricUnit(), "metric");
    QTEST(parameterType.imperialUnit(), "imperial");
    QTEST(parameterType.enumFactor(), "factor");
}

void tst_ParameterDescriptor::typeConversions()
{
    QCOMPARE(ParameterType(QStringLiteral("velocity")).asInt(), 7);
    QCOMPARE(ParameterType(QStringLiteral("Digit")).asEnum(), ParameterType::DIGIT);
    QCOMPARE(ParameterType(QStringLiteral("METRE")).asInt(), 0);
    QCOMPARE(ParameterType().asInt(), 0);
}

void tst_ParameterDescriptor::machineRounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("machine");

    // Halves round towards positive infinity.
    QTest::addRow("0.00005") << 0.00005 << 1;
    QTest::addRow("-0.00005") << -0.00005 << 0;
    QTest::addRow("0.00025") << 0.00025 << 3;
    QTest::addRow("-0.00025") << -0.00025 << -2;
    QTest::addRow("1.5") << 1.5 << 15000;
    QTest::addRow("beyond int") << 1e12 << std::numeric_limits<int>::max();
}

void tst_ParameterDescriptor::machineRounding()
{
    QFETCH(double, value);
    const ParameterDescriptor length(301, QString(), value, value, value,
                                     ParameterType(ParameterType::LENGTH), false);
    QTEST(length.getValueAsMachineType(), "machine");
    QTEST(length.getValueMinAsMachineType(), "machine");
    QTEST(length.getValueMaxAsMachineType(), "machine");
}

void tst_ParameterDescriptor::lockedValueKeepsValue()
{
    ParameterDescriptor angle(102, QStringLiteral("Maximum bending angle"), 3, 0, 180,
                              ParameterType(ParameterType::ANGLE), true);
    angle.setValue(5, 0, 10);
    QCOMPARE(angle.getValueAsPrimitiveType(), 3.0);
    QCOMPARE(angle.getValueMinAsPrimitiveType(), 0.0);
    QCOMPARE(angle.getValueMaxAsPrimitiveType(), 10.0);
    QCOMPARE(angle.getValueAsMachineType(), 30000);
    QCOMPARE(angle.getValueMaxAsMachineType(), 100000);

    angle.setValue(7.0);
    QCOMPARE(angle.getValueAsPrimitiveType(), 3.0);
    angle.setValueLocked(false);
    angle.setValue(7.0);
    QCOMPARE(angle.getValueAsMachineType(), 70000);
}

void tst_ParameterDescriptor::setTypeAndToSoftware()
{
    ParameterDescriptor descriptor(301, QString(), 1.5, 0, 10, ParameterType(ParameterType::LENGTH),
                                   false);
    descriptor.setType(ParameterType(ParameterType::DIGIT));
    QCOMPARE(descriptor.getValueAsMachineType(), 15000);
    descriptor.setValue(1.5);
    QCOMPARE(descriptor.getValueAsMachineType(), 2);

    ParameterDescriptor fromMachine(301, QString(), 15000, 0, 100000, ParameterType(), false);
    fromMachine.toSoftware(ParameterType(ParameterType::LENGTH));
    QCOMPARE(fromMachine.getValueAsPrimitiveType(), 1.5);
    QCOMPARE(fromMachine.getValueMaxAsPrimitiveType(), 10.0);
    QCOMPARE(fromMachine.getValueAsMachineType(), 15000);
}

void tst_ParameterDescriptor::containerGetAndExists()
{
    ParameterContainer container;
    container.add(903, QStringLiteral("Configuration"), 61, 0, 1000,
                  ParameterType(ParameterType::DIGIT), false);
    const ParameterDescriptor missing = container.get(123);
    QCOMPARE(missing.getNo(), 0.0);
    QVERIFY(missing.getName().isEmpty());
    QCOMPARE(missing.getType().asInt(), 0);
    QVERIFY(!container.exists(123));
    QVERIFY(container.exists(903));

    container.add(903, QStringLiteral("Replaced"), 1, 0, 1, ParameterType(), false);
    QCOMPARE(container.size(), 1);
    QCOMPARE(container.get(903).getName(), QStringLiteral("Replaced"));
}

void tst_ParameterDescriptor::fuzzyFindIsExactOnSubNumbers()
{
    ParameterContainer container;
    for (const double number : {903.0, 903.01, 903.13, 903.14, 904.0})
        container.add(number, QString(), number, 0, 1000, ParameterType(), false);

    ParameterDescriptor found;
    QVERIFY(container.findFuzzy(903.1300000000001, found));
    QCOMPARE(found.getNo(), 903.13);
    QVERIFY(container.findFuzzy(903, found));
    QCOMPARE(found.getNo(), 903.0);
    QVERIFY(!container.findFuzzy(903.1, found));
    QVERIFY(!container.findFuzzy(1000, found));
    QVERIFY(!container.findFuzzy(0, found));
}

void tst_ParameterDescriptor::extractToMachine()
{
    ParameterContainer container;
    container.add(903, QString(), 61, 0, 1000, ParameterType(ParameterType::DIGIT), false);
    container.add(903.13, QString(), 1, 0, 1, ParameterType(ParameterType::BOOL), false);
    container.add(999, QString(), 2, 1, 3, ParameterType(ParameterType::DIGIT), false);
    container.add(1000, QString(), 5, 5, 5, ParameterType(ParameterType::DIGIT), false);

    std::vector<int> values(1000, -1);
    std::vector<int> shortMinimums(999, -1);
    std::vector<int> maximums(1000, -1);
    container.extractToMachine(values, shortMinimums, maximums);
    QCOMPARE(values[903], -1);

    std::vector<int> minimums(1000, -1);
    container.extractToMachine(values, minimums, maximums);
    QCOMPARE(values[903], 61);
    QCOMPARE(maximums[903], 1000);
    QCOMPARE(values[999], 2);
    QCOMPARE(minimums[999], 1);
    QCOMPARE(values[904], -1);
}

void tst_ParameterDescriptor::addFromMachineAndToSoftware()
{
    std::vector<int> values(1000);
    std::vector<int> minimums(1000, 0);
    std::vector<int> maximums(1000, 1000000);
    for (int i = 0; i < 1000; ++i)
        values[std::size_t(i)] = i * 10;
    ParameterContainer machine;
    machine.addFromMachine(values, minimums, maximums);
    QCOMPARE(machine.size(), 1000);
    QCOMPARE(machine.get(500).getValueAsPrimitiveType(), 5000.0);
    QCOMPARE(machine.get(500).getValueAsMachineType(), 5000);
    QCOMPARE(machine.get(500).getType().asInt(), 0);

    ParameterContainer program;
    program.add(301, QString(), 0.3, 0, 100, ParameterType(ParameterType::LENGTH), false);
    program.add(903, QString(), 0, 0, 1000, ParameterType(ParameterType::DIGIT), false);
    program.add(903.01, QString(), 1, 0, 1, ParameterType(ParameterType::BOOL), false);
    machine.toSoftware(program.getTypes());
    QCOMPARE(machine.keyList(), (QList<double>{301, 903}));
    QCOMPARE(machine.get(301).getValueAsPrimitiveType(), 0.301);
    QVERIFY(!machine.exists(500));
}

void tst_ParameterDescriptor::getTypesTakesParentType()
{
    ParameterContainer container;
    container.add(903, QString(), 0, 0, 1, ParameterType(ParameterType::DIGIT), false);
    container.add(903.01, QString(), 0, 0, 1, ParameterType(ParameterType::BOOL), false);
    container.add(930.07, QString(), 0, 0, 1, ParameterType(ParameterType::BOOL), false);
    const QMap<double, ParameterType> types = container.getTypes();
    QCOMPARE(types.keys(), (QList<double>{903, 930}));
    QCOMPARE(types.value(903).asEnum(), ParameterType::DIGIT);
    QCOMPARE(types.value(930).asEnum(), ParameterType::UNDEFINED);
}

void tst_ParameterDescriptor::compareParameterReportsMissingAndDiffering()
{
    ParameterContainer mine;
    mine.add(101, QString(), 1, 0, 5, ParameterType(ParameterType::ANGLE), false);
    mine.add(102, QString(), 90, 0, 180, ParameterType(ParameterType::ANGLE), false);
    mine.add(103, QString(), 30, 0, 85, ParameterType(ParameterType::VELOCITYANGULAR), false);
    ParameterContainer theirs;
    // Equal machine integers count as equal, however the doubles differ.
    theirs.add(101, QString(), 1.000001, 0, 5, ParameterType(ParameterType::ANGLE), false);
    theirs.add(102, QString(), 90, 0, 170, ParameterType(ParameterType::ANGLE), false);
    theirs.add(104, QString(), 1, 0, 5, ParameterType(), false);

    QCOMPARE(mine.compareParameter(theirs, ParameterContainer::VALUE), (QVector<double>{103, 104}));
    QCOMPARE(mine.compareParameter(theirs, ParameterContainer::MAXIMUM),
             (QVector<double>{102, 103, 104}));
    QCOMPARE(mine.compareParameter(theirs, ParameterContainer::PARAMETERVALUES(7)),
             (QVector<double>{103, 104}));
}

QTEST_GUILESS_MAIN(tst_ParameterDescriptor)
#include "tst_parameterdescriptor.moc"
