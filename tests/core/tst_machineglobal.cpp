#include "core/machineglobal.h"

#include <QtTest>

using machine::MachineGlobal;

class tst_MachineGlobal : public QObject
{
    Q_OBJECT

private slots:
    void machineTypes_data();
    void machineTypes();
    void machineTypeTexts_data();
    void machineTypeTexts();
    void bgTypes_data();
    void bgTypes();
    void machineLengths_data();
    void machineLengths();
    void bitIndex_data();
    void bitIndex();
    void flagValues();
};

void tst_MachineGlobal::machineTypes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    const QStringList codes = {"KEL", "KUT", "KIP", "KORU", "KED", "KLN", "KOS", "KOR", "KORS", "KEL34"};
    for (int i = 0; i < codes.size(); ++i)
        QTest::addRow("%s", qPrintable(codes.at(i))) << codes.at(i) << i + 1;
    QTest::addRow("lower case") << "kor" << -1;
    QTest::addRow("empty") << "" << -1;
    QTest::addRow("UNDEFINED") << "UNDEFINED" << -1;
    QTest::addRow("trailing blank") << "KEL " << -1;
}

// Every code maps to its number and back.
void tst_MachineGlobal::machineTypes()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QCOMPARE(MachineGlobal::machineTypeToInt(text), type);
    if (type > 0) {
        QCOMPARE(MachineGlobal::machineTypeToString(type), text);
        QCOMPARE(MachineGlobal::machineTypeToString(MachineGlobal::TYPE(type)), text);
    }
}

void tst_MachineGlobal::machineTypeTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addRow("unset reads as KOR") << 0 << "KOR";
    QTest::addRow("KOR") << 8 << "KOR";
    QTest::addRow("above range") << 11 << "UNDEFINED";
    QTest::addRow("negative") << -1 << "UNDEFINED";
}

void tst_MachineGlobal::machineTypeTexts()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QCOMPARE(MachineGlobal::machineTypeToString(type), text);
}

void tst_MachineGlobal::bgTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addRow("standard") << 0 << "STANDARD";
    QTest::addRow("step") << 1 << "STEP";
    QTest::addRow("multi") << 2 << "MULTI";
    QTest::addRow("sink") << 3 << "SINK";
    QTest::addRow("no back gauge") << -1 << "UNDEFINED";
    QTest::addRow("above range") << 4 << "UNDEFINED";
}

void tst_MachineGlobal::bgTypes()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QCOMPARE(MachineGlobal::bgTypeToString(type), text);
    QCOMPARE(MachineGlobal::bgTypeToInt(text), type >= 0 && type <= 3 ? type : -1);
    QCOMPARE(MachineGlobal::bgTypeToInt(text.toLower()), -1);
}

void tst_MachineGlobal::machineLengths_data()
{
    QTest::addColumn<bool>("toName");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("result");
    QTest::addRow("real 2540") << true << 2540 << 2500;
    QTest::addRow("real 2541") << true << 2541 << 3100;
    QTest::addRow("real 3100") << true << 3100 << 3100;
    QTest::addRow("real 3101") << true << 3101 << 4000;
    QTest::addRow("real 4041 stays") << true << 4041 << 4041;
    QTest::addRow("real 0") << true << 0 << 1000;
    QTest::addRow("nominal 2500") << false << 2500 << 2540;
    QTest::addRow("nominal 999") << false << 999 << 1040;
    QTest::addRow("nominal 3100") << false << 3100 << 3100;
    QTest::addRow("nominal 4000") << false << 4000 << 4040;
    QTest::addRow("nominal 4001 stays") << false << 4001 << 4001;
}

void tst_MachineGlobal::machineLengths()
{
    QFETCH(bool, toName);
    QFETCH(int, length);
    QFETCH(int, result);
    QCOMPARE(toName ? MachineGlobal::machineLengthInName(length)
                    : MachineGlobal::machineLengthInReal(length),
             result);
}

void tst_MachineGlobal::bitIndex_data()
{
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<int>("index");
    QTest::addRow("none") << quint32(0) << -1;
    QTest::addRow("clamping beam left") << quint32(MachineGlobal::CB_LEFT) << 0;
    QTest::addRow("back gauge left") << quint32(MachineGlobal::BG_LEFT) << 8;
    QTest::addRow("general") << quint32(MachineGlobal::GENERAL) << 15;
    QTest::addRow("bending step") << quint32(MachineGlobal::BENDING_STEP) << 29;
    QTest::addRow("stamp index, the sign bit") << quint32(MachineGlobal::STAMP_INDEX) << 31;
    QTest::addRow("two bits give the lowest") << quint32(6) << 1;
}

void tst_MachineGlobal::bitIndex()
{
    QFETCH(quint32, bits);
    QFETCH(int, index);
    QCOMPARE(MachineGlobal::bitIndex(MachineGlobal::ELEMENT(bits)), index);
}

void tst_MachineGlobal::flagValues()
{
    // The bits are shared with the controller and parameters 903 and 930.
    QCOMPARE(quint32(MachineGlobal::PIVOTADJ_RIGHT), 2048u);
    QCOMPARE(quint32(MachineGlobal::STAMP_INDEX), 0x80000000u);
    QCOMPARE(int(MachineGlobal::LIMIT_SWITCH_BB_BOTTOM), 4);
    QCOMPARE(int(MachineGlobal::PEDAL2_CB_OPEN), 131072);
    QCOMPARE(int(MachineGlobal::KT52_DEPTH_STOP), 8);
    QCOMPARE(QMetaEnum::fromType<MachineGlobal::TYPE>().valueToKey(MachineGlobal::KEL34), "KEL34");
}

QTEST_GUILESS_MAIN(tst_MachineGlobal)
#include "tst_machineglobal.moc"
