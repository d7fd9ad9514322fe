#include "profile/profiledescriptor.h"
#include "profile/profileenums.h"

#include "testsupport/testenvironment.h"

#include <QtTest>

using profile::ProfileDescriptor;

class tst_ProfileEnums : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }

    void clampingFromInt_data();
    void clampingFromInt();
    void oneByteEnumerationsCompareWithOne();
    void textsReadWithoutRegardToCase_data();
    void textsReadWithoutRegardToCase();
    void writersUseFixedSpellings();
    void creatorConversions_data();
    void creatorConversions();
    void metaTypesTravelInVariants();
};

void tst_ProfileEnums::clampingFromInt_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("expected");

    QTest::addRow("profile type 7") << asInt(profileTypeFromInt(7)) << 5;
    QTest::addRow("profile type -3") << asInt(profileTypeFromInt(-3)) << 0;
    QTest::addRow("profile type 4") << asInt(profileTypeFromInt(4)) << 4;
    QTest::addRow("precut type 5") << asInt(precutTypeFromInt(5)) << 1;
    QTest::addRow("precut type -7") << asInt(precutTypeFromInt(-7)) << -1;
    QTest::addRow("precut alignment 9") << asInt(precutAlignmentFromInt(9)) << 2;
    QTest::addRow("partial piece -1") << asInt(partialPiecePositionFromInt(-1)) << 0;
    QTest::addRow("plug side 3") << asInt(plugSideFromInt(3)) << 2;
    QTest::addRow("plug flow -2") << asInt(plugFlowFromInt(-2)) << 0;
    QTest::addRow("side stop 9") << asInt(sideStopFromInt(9)) << 4;
    QTest::addRow("side stop 3") << asInt(sideStopFromInt(3)) << 3;
    QTest::addRow("tapered set 2") << asInt(taperedPointSetFromInt(2)) << 1;
    QTest::addRow("tapered set -5") << asInt(taperedPointSetFromInt(-5)) << -1;
    QTest::addRow("stamping is not clamped") << asInt(static_cast<Stamping>(7)) << 7;
}

void tst_ProfileEnums::clampingFromInt()
{
    QFETCH(int, result);
    QFETCH(int, expected);
    QCOMPARE(result, expected);
}

void tst_ProfileEnums::oneByteEnumerationsCompareWithOne()
{
    QCOMPARE(sizeof(PowerMode), size_t(1));
    QCOMPARE(sizeof(BackgaugeUnderTable), size_t(1));
    for (int value : {2, -1, 0}) {
        QCOMPARE(backgaugeUnderTableFromInt(value), BackgaugeUnderTable::OFF);
        QCOMPARE(powerModeFromInt(value), PowerMode::OFF);
    }
    QCOMPARE(backgaugeUnderTableFromInt(1), BackgaugeUnderTable::ON);
    QCOMPARE(asInt(powerModeFromInt(1)), 1);
    QVERIFY(asBool(PowerMode::ON));
    QVERIFY(!asBool(PowerMode::OFF));
}

void tst_ProfileEnums::textsReadWithoutRegardToCase_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("expected");

    QTest::addRow("coating top") << int(coatingFromString("top")) << 1;
    QTest::addRow("coating Top") << int(coatingFromString("Top")) << 1;
    QTest::addRow("coating bottom") << int(coatingFromString("bottom")) << 2;
    QTest::addRow("coating NO_COATING") << int(coatingFromString("NO_COATING")) << 0;
    QTest::addRow("coating empty") << int(coatingFromString("")) << 0;
    QTest::addRow("coating left") << int(coatingFromString("left")) << 0;
    QTest::addRow("instruction Flip") << int(instructionFromString("Flip")) << 3;
    QTest::addRow("instruction rotate") << int(instructionFromString("rotate")) << 2;
    QTest::addRow("instruction TURN") << int(instructionFromString("TURN")) << 1;
    QTest::addRow("instruction No_Action") << int(instructionFromString("No_Action")) << 0;
    QTest::addRow("stamping NO") << int(stampingFromString("NO")) << 0;
    QTest::addRow("stamping shear") << int(stampingFromString("shear")) << 3;
    QTest::addRow("stamping manual") << int(stampingFromString("manual")) << 2;
    QTest::addRow("stamping TRUE") << int(stampingFromString("TRUE")) << 0;
    QTest::addRow("power true") << asInt(powerModeFromString("true")) << 1;
    QTest::addRow("power ON") << asInt(powerModeFromString("ON")) << 0;
    QTest::addRow("under table on") << asInt(backgaugeUnderTableFromString("on")) << 1;
    QTest::addRow("under table TRUE") << asInt(backgaugeUnderTableFromString("TRUE")) << 0;
}

void tst_ProfileEnums::textsReadWithoutRegardToCase()
{
    QFETCH(int, result);
    QFETCH(int, expected);
    QCOMPARE(result, expected);
}

void tst_ProfileEnums::writersUseFixedSpellings()
{
    QCOMPARE(asString(Coating::TOP), QStringLiteral("TOP"));
    QCOMPARE(asString(static_cast<Coating>(9)), QStringLiteral("NO_COATING"));
    QCOMPARE(asString(Instruction::TURN, false), QStringLiteral("Turn"));
    QCOMPARE(asString(Instruction::FLIP, true), QStringLiteral("FLIP"));
    QCOMPARE(asString(static_cast<Instruction>(7), false), QStringLiteral("No_Action"));
    QCOMPARE(asString(static_cast<Instruction>(-1), true), QStringLiteral("NO_ACTION"));
    QCOMPARE(asString(Stamping::MANUAL), QStringLiteral("MANUAL"));
    QCOMPARE(asStampString(Stamping::MANUAL), QStringLiteral("TRUE"));
    QCOMPARE(asStampString(Stamping::SHEAR), QStringLiteral("FALSE"));
    QCOMPARE(asString(PowerMode::ON), QStringLiteral("TRUE"));
    QCOMPARE(asString(BackgaugeUnderTable::OFF), QStringLiteral("OFF"));
    // Every written instruction reads back, in either spelling.
    for (int i = 0; i <= 3; ++i) {
        const auto instruction = static_cast<Instruction>(i);
        QCOMPARE(instructionFromString(asString(instruction, false)), instruction);
        QCOMPARE(instructionFromString(asString(instruction, true)), instruction);
    }
}

void tst_ProfileEnums::creatorConversions_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("expected");

    QTest::addRow("easy mode in lower case") << int(ProfileDescriptor::creatorAsEnum(QStringLiteral("easy_mode"))) << 1;
    QTest::addRow("shear mode") << int(ProfileDescriptor::creatorAsEnum(QStringLiteral("SHEAR_MODE"))) << 3;
    QTest::addRow("UNDEFINED text") << int(ProfileDescriptor::creatorAsEnum(QStringLiteral("UNDEFINED"))) << -1;
    QTest::addRow("empty text") << int(ProfileDescriptor::creatorAsEnum(QString())) << -1;
    QTest::addRow("int 4") << int(ProfileDescriptor::creatorAsEnum(4)) << -1;
    QTest::addRow("int 2") << int(ProfileDescriptor::creatorAsEnum(2)) << 2;
    QTest::addRow("int -5") << int(ProfileDescriptor::creatorAsEnum(-5)) << -1;
}

void tst_ProfileEnums::creatorConversions()
{
    QFETCH(int, result);
    QFETCH(int, expected);
    QCOMPARE(result, expected);
    QCOMPARE(ProfileDescriptor::creatorAsString(ProfileDescriptor::UNDEFINED), QStringLiteral("UNDEFINED"));
    QCOMPARE(ProfileDescriptor::creatorAsString(static_cast<ProfileDescriptor::CREATOR>(7)),
             QStringLiteral("UNDEFINED"));
    QCOMPARE(ProfileDescriptor::creatorAsString(ProfileDescriptor::SIMPLE_BEND_MODE),
             QStringLiteral("SIMPLE_BEND_MODE"));
}

void tst_ProfileEnums::metaTypesTravelInVariants()
{
    const QVariant value = QVariant::fromValue(ProfileType::CONTINUOUS);
    QCOMPARE(value.value<ProfileType>(), ProfileType::CONTINUOUS);
    QVERIFY(QMetaType::type("MeasureType") != QMetaType::UnknownType || qMetaTypeId<MeasureType>() > 0);
}

QTEST_GUILESS_MAIN(tst_ProfileEnums)
#include "tst_profileenums.moc"
