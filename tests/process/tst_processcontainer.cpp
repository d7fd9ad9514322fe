/*
 * Checks the conversion between a stored profile and the numbered list of process lines that a job
 * works through, in both directions. A profile goes in through the ProcessContainer constructor,
 * which reads its bends by the rules of the application version that wrote it; asProfile() turns
 * the lines back into bends by the rules of the container's import version. The import version is
 * therefore the state that steers both ways, and without a supported one the result is no lines or
 * a default profile. The remaining tests cover the header values, the material and what clear()
 * keeps. The helpers build the bends and materials the tests share.
 */
#include "core/pavrikversions.h"
#include "core/unittransformer.h"
#include "material/material.h"
#include "process/processcontainer.h"
#include "profile/bendpoint.h"
#include "profile/profiledescriptor.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

using process::ProcessContainer;
using process::ProcessDescriptor;
using profile::BendPoint;
using profile::ProfileDescriptor;

namespace {

// The part of a bend that the tests vary; profileOf() fills in the rest with fixed values. The
// constructor supplies defaults, so a row in a brace list can stop after the angle.
struct StoredBend
{
    StoredBend(int b1, int b2, double gauge, double bendingAngle, double up = 0.0, double down = 0.0,
               const QString &hem = QString())
        : bend1(b1), bend2(b2), backgauge(gauge), angle(bendingAngle), upperBeamUp(up), upperBeamDown(down),
          hemType(hem)
    {
    }

    int bend1;
    int bend2;
    double backgauge;
    double angle;
    double upperBeamUp;
    double upperBeamDown;
    QString hemType;
};

// A profile of the given application version whose bend map holds an end
// point, the given bends in point order, and another end point.
ProfileDescriptor profileOf(const QString &appVersion, const QVector<StoredBend> &bends)
{
    ProfileDescriptor profile;
    profile.setAppVersion(appVersion);
    profile.setName(QStringLiteral("Rinne"));
    // The end point takes index 0 in the bend map, which is why the real bends count their point
    // index from 1.
    profile.appendBend(BendPoint(), 0);
    int pointIndex = 1;
    for (const StoredBend &b : bends) {
        // The fixed values are deliberately not defaults: two repetitions and both flags set. A
        // reader that copies them can thus be told from one that drops them, as versions 2 and 3
        // are expected to do.
        profile.appendBend(BendPoint(b.bend1, b.bend2, QStringLiteral("RIGHT"), QStringLiteral("NO"), 0, 0, 0,
                                     Backgauge(b.backgauge), b.angle, Instruction::TURN, b.upperBeamUp,
                                     b.upperBeamDown, 0.5, 0.25, 3.0, 0.1, 0.2, 0.3, Stamping::NO, PowerMode::ON, true,
                                     2, true, pointIndex++, b.hemType, -1, 0, BackgaugeUnderTable::ON,
                                     SideStop::LEFT),
                           0);
    }
    profile.appendBend(BendPoint(), 0);
    return profile;
}

// Version 3 form: a single bend, an arc of five points (start, three inner,
// end), and a hem whose closing bend is numbered on its opening point.
QVector<StoredBend> version3Bends()
{
    // The five entries numbered 2 form the arc. The last entry has no number of its own (-1): it
    // closes the hem and belongs to the second number, 4, of the entry before it. The upper beam
    // values differ throughout, so a line shows which point it was made from.
    return {
        {1, -1, 300.0, 90.0, 10.0},
        {2, -1, 250.0, 10.0, 11.0},
        {2, -1, 240.0, 20.0, 31.0},
        {2, -1, 228.0, 22.0, 32.0},
        {2, -1, 219.0, 24.0, 33.0},
        {2, -1, 210.0, 12.0, 12.0},
        {3, 4, 100.0, 45.0, 13.0},
        {-1, -1, 90.0, 180.0, 14.0, 1.5},
    };
}

// Holds no line number, since linesOfArcs() expects the lines to be numbered by their position. It
// stays a plain aggregate so that the rows can be written as brace lists.
struct ExpectedLine
{
    Stamping stamping;
    int repetitions;
    double backgauge;
    double angle;
    double upperBeam;
};

QSharedPointer<Material> materialOf(const QString &typeName, double thickness, bool deletable)
{
    auto material = QSharedPointer<Material>::create();
    material->setType(QUuid::createUuid(), typeName, 1.5);
    material->setName(QStringLiteral("My sheet"));
    material->setThickness(thickness);
    material->setDeletable(deletable);
    material->setColor(Material::Copper);
    material->setSpringBackRange(1, 0.75);
    return material;
}

} // namespace

// Needed for QVector<ExpectedLine> as a test column: Qt registers the vector by itself once its
// element type is declared. The macro has to stand outside the unnamed namespace, at global scope.
Q_DECLARE_METATYPE(ExpectedLine)

class tst_ProcessContainer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    // The unit system is global state, and material() switches it to imperial. Qt Test runs
    // cleanup() after a failed test too, where the failing check has already returned from the
    // function, so the next test starts in metric.
    void cleanup() { UnitTransformer::setUnitSystem(UnitTransformer::METRIC); }

    void linesOfVersion4();
    void linesOfArcs_data();
    void linesOfArcs();
    void noLinesForOldOrUnreadableVersions_data();
    void noLinesForOldOrUnreadableVersions();
    void noLinesWithoutBends();
    void lineOperations();

    void header();
    void material();
    void clearKeepsJobValues();

    void asVersion4Profile();
    void asVersion3Profile();
    void asProfileOfUnknownVersion();
};

void tst_ProcessContainer::linesOfVersion4()
{
    // In point order: sequence 5, 2, an unsequenced bend, a closing hem 7 and
    // a bend numbered 0 with no second number.
    const ProfileDescriptor profile = profileOf(QStringLiteral("4.3.11"), {
        {5, -1, 100.0, 90.0, 20.0},
        {2, -1, 200.0, 45.0, 21.0},
        {-1, -1, 300.0, 30.0},
        {7, -1, 50.0, 180.0, 22.0, 1.5, "LEFT"},
        {0, 0, 400.0, 60.0},
    });
    // Lines come out by sequence number, not point order: 2, 5, 7. The bends numbered -1 and 0
    // have no place in the sequence and give no line, which leaves three of the five.
    const ProcessContainer container(profile);
    QCOMPARE(container.getImportVersion(), QStringLiteral("4.3.11"));
    QCOMPARE(container.getProcessName(), QStringLiteral("Rinne"));
    QCOMPARE(container.getNumProcessLines(), 3);

    // After an import the lookup number is the running position, while the line keeps the sequence
    // number of its bend. Positions 1, 2 and 3 therefore return the bends 2, 5 and 7.
    const ProcessDescriptor first = container.getProcessLine(1);
    QCOMPARE(first.getProcessNumber(), 2);
    QCOMPARE(first.getBackgauge(), Backgauge(200.0));
    QCOMPARE(first.getBendingBeam(), 45.0);
    QCOMPARE(first.getUpperBeam(), 21.0);
    QCOMPARE(first.getInstruction(), Instruction::TURN);
    QCOMPARE(first.getPowerMode(), PowerMode::ON);
    // Version 4 carries over the flags, the repetitions and the table setting that profileOf()
    // stores.
    QVERIFY(first.getSwapStatus());
    QVERIFY(first.getTeachIn());
    QCOMPARE(first.getStampRepetitions(), 2);
    QCOMPARE(first.getBackgaugeUnderTable(), BackgaugeUnderTable::ON);

    QCOMPARE(container.getProcessLine(2).getProcessNumber(), 5);
    QCOMPARE(container.getProcessLine(2).getBendingBeam(), 90.0);

    const ProcessDescriptor hem = container.getProcessLine(3);
    QCOMPARE(hem.getProcessNumber(), 7);
    // The closing hem is stored with 180 degrees, but the bending beam gets 0. The closing value
    // goes into the close angle instead, taken from the stored lower position of the upper beam,
    // 1.5.
    QCOMPARE(hem.getBendingBeam(), 0.0);
    QCOMPARE(hem.getCloseAngle(), 1.5);
}

void tst_ProcessContainer::linesOfArcs_data()
{
    // Both rows read the same bends from version3Bends(), so the differences come from the version
    // alone. The arc gives three lines under version 3 and two under version 2.
    QTest::addColumn<QString>("version");
    QTest::addColumn<QVector<ExpectedLine>>("expected");

    // Inner steps -10, -12, -9: mean -31/3; inner angles 20, 22, 24: mean 22.
    QTest::addRow("3.2.0") << QStringLiteral("3.2.0")
                           << QVector<ExpectedLine>{
                                  {Stamping::NO, 0, 300.0, 90.0, 10.0},
                                  {Stamping::NO, 0, 250.0, 10.0, 11.0},
                                  {Stamping::AUTOMATIC, 3, 31.0 / 3.0, 22.0, 33.0},
                                  {Stamping::NO, 0, 210.0, 12.0, 12.0},
                                  {Stamping::NO, 0, 100.0, 45.0, 13.0},
                                  {Stamping::NO, 0, 90.0, 180.0, 14.0},
                              };
    // Half the start angle, then the first inner point with four stamps and
    // its back gauge negated; no line for the arc's end.
    QTest::addRow("2.5.0") << QStringLiteral("2.5.0")
                           << QVector<ExpectedLine>{
                                  {Stamping::NO, 0, 300.0, 90.0, 10.0},
                                  {Stamping::NO, 0, 250.0, 5.0, 11.0},
                                  {Stamping::AUTOMATIC, 4, -240.0, 20.0, 31.0},
                                  {Stamping::NO, 0, 100.0, 45.0, 13.0},
                                  {Stamping::NO, 0, 90.0, 180.0, 14.0},
                              };
}

void tst_ProcessContainer::linesOfArcs()
{
    QFETCH(QString, version);
    QFETCH(QVector<ExpectedLine>, expected);

    const ProcessContainer container(profileOf(version, version3Bends()));
    // The inner steps of the arc are differences to the point before: 240 - 250, 228 - 240 and 219
    // - 228. Their mean is -31/3, and the line holds it with the sign turned, 31/3. Its upper
    // beam, 33, is that of the last inner point.
    const QList<ProcessDescriptor> lines = container.getProcessLines();
    // This check guards the loop and lines.last() below: with a different size the function
    // returns here, before an index can run past the shorter list.
    QCOMPARE(lines.size(), expected.size());
    for (int i = 0; i < lines.size(); ++i) {
        const ProcessDescriptor &line = lines.at(i);
        const ExpectedLine &want = expected.at(i);
        const QByteArray where = "line " + QByteArray::number(i + 1);
        QVERIFY2(line.getProcessNumber() == i + 1, where);
        QVERIFY2(line.getStamping() == want.stamping, where);
        QVERIFY2(line.getStampRepetitions() == want.repetitions, where);
        QVERIFY2(line.getBackgauge() == Backgauge(want.backgauge), where);
        // qFuzzyCompare() is relative and does not work against 0. The expected angles and upper
        // beam values are all above 0, and new rows have to keep to that.
        QVERIFY2(qFuzzyCompare(line.getBendingBeam(), want.angle), where);
        QVERIFY2(qFuzzyCompare(line.getUpperBeam(), want.upperBeam), where);
        // The stored bends have both flags set, so this shows that they are dropped and not
        // copied.
        QVERIFY2(!line.getSwapStatus() && !line.getTeachIn(), where);
        QVERIFY2(line.getInstruction() == Instruction::TURN, where);
    }
    // The closing line keeps its 180 degrees here, where version 4 sets 0 for a closing hem. The
    // close angle is filled in both cases.
    QCOMPARE(lines.last().getCloseAngle(), 1.5);
}

void tst_ProcessContainer::noLinesForOldOrUnreadableVersions_data()
{
    QTest::addColumn<QString>("version");

    QTest::addRow("empty") << QString();
    QTest::addRow("1.0.0") << QStringLiteral("1.0.0");
    // The upper end of the 1.x range, as a part may not exceed 255. The next readable version,
    // 2.0.0, belongs to a generation that does give lines.
    QTest::addRow("1.255.255") << QStringLiteral("1.255.255");
    QTest::addRow("exchange") << QStringLiteral("VOLP Exchange 1.2");
    // A version has exactly three parts. The first three would be a valid 4.3.11, so a reader that
    // ignored the rest would wrongly produce lines.
    QTest::addRow("four parts") << QStringLiteral("4.3.11.2");
    QTest::addRow("garbled") << QStringLiteral("4.x.11");
    QTest::addRow("part above 255") << QStringLiteral("4.300.1");
}

void tst_ProcessContainer::noLinesForOldOrUnreadableVersions()
{
    QFETCH(QString, version);

    const ProcessContainer container(profileOf(version, version3Bends()));
    QCOMPARE(container.getNumProcessLines(), 0);
    // An unreadable version costs the lines but not the header: the text is kept as it came, and
    // so is the name.
    QCOMPARE(container.getImportVersion(), version);
    QCOMPARE(container.getProcessName(), QStringLiteral("Rinne"));
}

void tst_ProcessContainer::noLinesWithoutBends()
{
    // One version for each generation with its own way of reading bends.
    const QStringList versions = {QStringLiteral("4.3.11"), QStringLiteral("3.2.0"), QStringLiteral("2.5.0")};
    for (const QString &version : versions) {
        // This profile lacks even the two end points, so the readers must cope with an empty bend
        // map.
        ProfileDescriptor bare;
        bare.setAppVersion(version);
        QCOMPARE(ProcessContainer(bare).getNumProcessLines(), 0);
        // Only the two end points: still no bend.
        QCOMPARE(ProcessContainer(profileOf(version, {})).getNumProcessLines(), 0);
    }
}

void tst_ProcessContainer::lineOperations()
{
    ProcessContainer container;
    // The numbers are added as 3, 1, 3 to show two rules at once: the list is sorted by number,
    // and adding a number again replaces the line that had it.
    container.addProcessLine(3, Instruction::ROTATE, PowerMode::ON, true, Stamping::NO, 0, false, 150.0, 90.0,
                             20.0, 1.0, BackgaugeUnderTable::OFF);
    container.addProcessLine(1, Instruction::NO_ACTION, PowerMode::OFF, false, Stamping::NO, 0, false, 80.0, 45.0,
                             20.0, 0.0, BackgaugeUnderTable::OFF);
    container.addProcessLine(3, Instruction::TURN, PowerMode::OFF, false, Stamping::NO, 0, false, 160.0, 30.0,
                             20.0, 0.0, BackgaugeUnderTable::ON);
    QCOMPARE(container.getNumProcessLines(), 2);
    QCOMPARE(container.getProcessLine(3).getBackgauge(), Backgauge(160.0, 160.0));
    QCOMPARE(container.getProcessLine(3).getInstruction(), Instruction::TURN);
    // Asking for a number that is not there gives a descriptor with process number -1, which
    // callers can test for. The gap between 1 and 3 is not closed up.
    QCOMPARE(container.getProcessLine(2).getProcessNumber(), -1);
    const QList<ProcessDescriptor> lines = container.getProcessLines();
    QCOMPARE(lines.first().getProcessNumber(), 1);
    QCOMPARE(lines.last().getProcessNumber(), 3);
    container.clearProcessLines();
    QCOMPARE(container.getNumProcessLines(), 0);
}

void tst_ProcessContainer::header()
{
    ProcessContainer container;
    // A fresh container has no material, and the getters that depend on one must return fallbacks
    // instead of following the null pointer.
    QVERIFY(container.getMaterial().isNull());
    QCOMPARE(container.getType(), ProfileType::UNDEFINED);
    QCOMPARE(container.getMaterialName(), QString());
    QCOMPARE(container.getMaterialColor(), Material::Custom0);
    QCOMPARE(container.getCorrectionAngleMaterial(), 0.0);

    const auto material = materialOf(QStringLiteral("Steel"), 1.5, true);
    // The length of 1200 does more than describe the sheet: it selects the springback range for
    // the material correction. The 1.25 is the correction of the profile, which stays separate
    // from it.
    container.setProcessHeader(QStringLiteral("Job"), QStringLiteral("Info"), material, 400.0, 1200.0,
                               Coating::TOP, 1.25, QStringLiteral("4.3.11"));
    // The remaining precut and the type are not part of the header call and need their own
    // setters.
    container.setPrecutRemaining(150.0);
    container.setType(ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    QCOMPARE(container.getProcessName(), QStringLiteral("Job"));
    QCOMPARE(container.getProcessInfo(), QStringLiteral("Info"));
    QCOMPARE(container.getMaterial(), material);
    QCOMPARE(container.getMaterialThickness(), 1.5);
    QCOMPARE(container.getPrecut(), 400.0);
    QCOMPARE(container.getPrecutRemaining(), 150.0);
    QCOMPARE(container.getLength(), 1200.0);
    QCOMPARE(container.getCoating(), Coating::TOP);
    QCOMPARE(container.getCorrectionAngleProfile(), 1.25);
    QCOMPARE(container.getImportVersion(), QStringLiteral("4.3.11"));
    QCOMPARE(container.getType(), ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    QCOMPARE(container.getMaterialColor(), Material::Copper);
    // Base 1.5 plus the springback of the 1000 to 1500 mm range.
    QCOMPARE(container.getCorrectionAngleMaterial(), 2.25);

    // The short form replaces the name and the info text and leaves the rest of the header alone,
    // as the length and material below show.
    container.setProcessHeader(QStringLiteral("Other"), QStringLiteral("More"));
    QCOMPARE(container.getProcessName(), QStringLiteral("Other"));
    QCOMPARE(container.getProcessInfo(), QStringLiteral("More"));
    QCOMPARE(container.getLength(), 1200.0);
    QCOMPARE(container.getMaterial(), material);
}

void tst_ProcessContainer::material()
{
    ProcessContainer container;
    const auto own = materialOf(QStringLiteral("Steel"), 1.5, true);
    container.setMaterial(own);
    QCOMPARE(container.getMaterialName(), QStringLiteral("My sheet"));
    // The import version is still empty, so asProfile() returns a default profile and the material
    // that was just set does not reach it.
    QCOMPARE(container.asProfile().getMaterial(), QUuid()); // no generation: a default profile

    const auto builtIn = materialOf(QStringLiteral("Steel"), 1.5, false);
    container.setMaterial(builtIn);
    // A built-in material goes by its type and thickness, not by its own name "My sheet".
    QCOMPARE(container.getMaterialName(), QStringLiteral("Steel 1.5"));
    UnitTransformer::setUnitSystem(UnitTransformer::IMPERIAL);
    // The thickness in the name follows the unit system: 1.5 mm / 25.4 = 0.059 inches, with three
    // decimals.
    QCOMPARE(container.getMaterialName(), QStringLiteral("Steel 0.059"));

    container.setImportVersion(QStringLiteral("4.3.11"));
    QCOMPARE(container.asProfile().getMaterial(), builtIn->id());
    // Imperial units are still in force here, yet the profile gets 1.5. The unit system changes
    // the displayed name and not the stored thickness.
    QCOMPARE(container.asProfile().getThickness(), 1.5);

    // A thickness of 0 does not make the container refuse or replace the material; the pointer and
    // the name come back as set.
    const auto unusable = materialOf(QStringLiteral("Steel"), 0.0, true);
    container.setMaterial(unusable);
    QCOMPARE(container.getMaterial(), unusable);
    QCOMPARE(container.getMaterialThickness(), 0.0);
    QCOMPARE(container.getMaterialName(), QStringLiteral("My sheet"));

    // Setting a null pointer removes the material. The import version is still 4.3.11, so
    // asProfile() does convert, and the profile gets a null id.
    container.setMaterial({});
    QVERIFY(container.getMaterial().isNull());
    QCOMPARE(container.getMaterialThickness(), 0.0);
    QCOMPARE(container.asProfile().getMaterial(), QUuid());
}

void tst_ProcessContainer::clearKeepsJobValues()
{
    // Taking the container from a profile gives it a name, a version and a line, so that clear()
    // has something to remove.
    ProcessContainer container(profileOf(QStringLiteral("4.3.11"), {{1, -1, 100.0, 90.0}}));
    const auto material = materialOf(QStringLiteral("Steel"), 2.0, true);
    container.setMaterial(material);
    container.setPrecutRemaining(80.0);
    container.setLength(900.0);
    QCOMPARE(container.getNumProcessLines(), 1);

    // The material and the remaining precut survive. The lines, name, import version and length
    // are reset, and the coating returns to its default, BOTTOM. With the version gone,
    // asProfile() needs a new one before it converts again.
    container.clear();
    QCOMPARE(container.getMaterial(), material);
    QCOMPARE(container.getPrecutRemaining(), 80.0);
    QCOMPARE(container.getNumProcessLines(), 0);
    QCOMPARE(container.getImportVersion(), QString());
    QCOMPARE(container.getProcessName(), QString());
    QCOMPARE(container.getLength(), 0.0);
    QCOMPARE(container.getCoating(), Coating::BOTTOM);
}

void tst_ProcessContainer::asVersion4Profile()
{
    ProfileDescriptor source = profileOf(QStringLiteral("4.3.11"), {{1, -1, 100.0, 90.0}, {2, -1, 50.0, 45.0}});
    const QUuid id = QUuid::createUuid();
    // The id and the two points are there to be found again in the result: the conversion builds
    // on the imported profile and replaces its bends.
    source.setId(id);
    source.appendPoint(profile::ProfilePoint(0.0, 0.0), TaperedPointSet::MAIN, 0);
    source.appendPoint(profile::ProfilePoint(100.0, 0.0), TaperedPointSet::MAIN, 0);

    ProcessContainer container(source);
    container.setPrecut(500.0);
    container.setLength(1000.0);
    // Removes the two imported lines but keeps the profile behind them, unlike clear(), which also
    // resets the header.
    container.clearProcessLines();
    container.addProcessLine(1, Instruction::NO_ACTION, PowerMode::OFF, false, Stamping::NO, 0, false, 200.0, 90.0,
                             20.0, 0.0, BackgaugeUnderTable::OFF);
    container.addProcessLine(2, Instruction::ROTATE, PowerMode::ON, true, Stamping::AUTOMATIC, 4, true, 150.0, 30.0,
                             25.0, 1.5, BackgaugeUnderTable::ON);
    container.addProcessLine(3, Instruction::TURN, PowerMode::OFF, false, Stamping::NO, 0, false, 120.0, 45.0,
                             20.0, 0.0, BackgaugeUnderTable::OFF);
    container.addProcessLine(4, Instruction::FLIP, PowerMode::OFF, false, Stamping::NO, 0, false, 100.0, 60.0, 20.0,
                             0.0, BackgaugeUnderTable::OFF);
    // A line that moves nothing still becomes a bend in this form.
    container.addProcessLine(5, Instruction::NO_ACTION, PowerMode::OFF, false, Stamping::NO, 0, false, 0.0, 0.0,
                             20.0, 0.0, BackgaugeUnderTable::OFF);

    const ProfileDescriptor result = container.asProfile();
    QCOMPARE(result.id(), id);
    QCOMPARE(result.getPointCount(TaperedPointSet::MAIN), 2);
    QCOMPARE(result.getName(), QStringLiteral("Rinne"));
    QCOMPARE(result.getPrecut(), 500.0);
    QCOMPARE(result.getLength(), 1000.0);
    QCOMPARE(result.getCreator(), ProfileDescriptor::EASY_MODE);
    // The application version stays that of the import, since it decides how the bends are read
    // back. The XML version is set to the current one.
    QCOMPARE(result.getAppVersion(), QStringLiteral("4.3.11"));
    QCOMPARE(result.getXmlVersion(), PavrikVersions::currentXmlVersion());
    QCOMPARE(result.type(), ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    QCOMPARE(result.precutAlignment(), PrecutAlignment::CENTER);

    const QMap<int, BendPoint> bends = result.getBendsInPointOrder(0);
    // Five lines plus an empty end point on either side. The first end point has key 0, so the key
    // of a bend equals its line number, which the loop below relies on.
    QCOMPARE(bends.size(), 7);
    QCOMPARE(bends.first(), BendPoint());
    QCOMPARE(bends.last(), BendPoint());
    const QStringList planes = {"RIGHT", "LEFT", "LEFT", "RIGHT", "RIGHT"};
    for (int number = 1; number <= 5; ++number) {
        const BendPoint &bend = bends.value(number);
        QCOMPARE(bend.getBend1(), number);
        QCOMPARE(bend.getBend2(), -1);
        QCOMPARE(bend.getBendPlane1(), planes.at(number - 1));
        QCOMPARE(bend.getBendPlane2(), QStringLiteral("NO"));
        // Lines do not know which point of the outline they belong to, so the bends carry -1 as
        // their point index.
        QCOMPARE(bend.pointIndex(), -1);
    }
    const BendPoint &stamped = bends.value(2);
    QCOMPARE(stamped.getBackgauge(), Backgauge(150.0));
    QCOMPARE(stamped.getBendingAngle(), 30.0);
    QCOMPARE(stamped.getUpperBeamUp(), 25.0);
    // The close angle of the line goes back to the lower position of the upper beam, the reverse
    // of the import.
    QCOMPARE(stamped.getUpperBeamDown(), 1.5);
    QCOMPARE(stamped.getStamp(), Stamping::AUTOMATIC);
    // Version 4 stores a stamped line as one bend with a repetition count; version 3 writes one
    // bend for each stamp.
    QCOMPARE(stamped.getRepetitions(), 4);
    QVERIFY(stamped.getTeachIn());
    QVERIFY(stamped.getSwap());
    QCOMPARE(stamped.getPowerMode(), PowerMode::ON);
    QCOMPARE(stamped.getBackgaugeUnderTable(), BackgaugeUnderTable::ON);
    QCOMPARE(stamped.getInstruction(), Instruction::ROTATE);

    // Converting leaves the job itself as it was.
    QCOMPARE(container.asProfile().getBendCount(), 7);
}

void tst_ProcessContainer::asVersion3Profile()
{
    ProcessContainer container;
    container.setImportVersion(QStringLiteral("3.2.0"));
    container.setPrecut(1000.0);
    container.addProcessLine(1, Instruction::NO_ACTION, PowerMode::OFF, false, Stamping::NO, 0, false, 500.0, 90.0,
                             20.0, 0.0, BackgaugeUnderTable::OFF);
    // The gauge of a stamped line is a step, not a position. It is subtracted from the previous
    // gauge at each stamp: 500 + 10 = 510, then 520 and 530.
    container.addProcessLine(2, Instruction::TURN, PowerMode::OFF, true, Stamping::AUTOMATIC, 3, true, -10.0, 20.0,
                             20.0, 0.0, BackgaugeUnderTable::OFF);
    container.addProcessLine(3, Instruction::NO_ACTION, PowerMode::OFF, false, Stamping::NO, 0, false, 0.0, 0.0,
                             20.0, 0.0, BackgaugeUnderTable::OFF);
    container.addProcessLine(4, Instruction::ROTATE, PowerMode::OFF, false, Stamping::NO, 0, false, 200.0, 45.0,
                             20.0, 2.0, BackgaugeUnderTable::ON);
    container.addProcessLine(5, Instruction::NO_ACTION, PowerMode::OFF, false, Stamping::AUTOMATIC, 2, false, -5.0,
                             15.0, 20.0, 0.0, BackgaugeUnderTable::OFF);

    const ProfileDescriptor result = container.asProfile();
    QCOMPARE(result.getAppVersion(), QStringLiteral("3.2.0"));
    QCOMPARE(result.getCreator(), ProfileDescriptor::EASY_MODE);
    // This container was not made from a profile, so there are no outline points to carry over.
    QCOMPARE(result.getPointCount(TaperedPointSet::MAIN), 0);

    // The invalid line 3 is left out; stamps step on from the line before.
    const QVector<QPair<int, double>> expected = {{1, 500.0}, {2, 510.0}, {2, 520.0}, {2, 530.0},
                                                  {3, 200.0}, {4, 205.0}, {4, 210.0}};
    const QList<BendPoint> bends = result.getBendsInPointOrder(0).values();
    // Three plain or stamped lines before the gap and after it give 1 + 3 + 1 + 2 = 7 bends, and
    // the two end points are added to that.
    QCOMPARE(bends.size(), expected.size() + 2);
    QCOMPARE(bends.first(), BendPoint());
    QCOMPARE(bends.last(), BendPoint());
    for (int i = 0; i < expected.size(); ++i) {
        const BendPoint &bend = bends.at(i + 1);
        QCOMPARE(bend.getBend1(), expected.at(i).first);
        QCOMPARE(bend.getBackgauge(), Backgauge(expected.at(i).second));
        QCOMPARE(bend.getBendPlane1(), QStringLiteral("NO"));
        QCOMPARE(bend.getRepetitions(), 0);
        QVERIFY(!bend.getTeachIn());
    }
    QCOMPARE(bends.at(2).getStamp(), Stamping::AUTOMATIC);
    QVERIFY(bends.at(2).getSwap());
    QCOMPARE(bends.at(5).getUpperBeamDown(), 2.0);
    QCOMPARE(bends.at(5).getInstruction(), Instruction::ROTATE);
    QCOMPARE(bends.at(5).getBackgaugeUnderTable(), BackgaugeUnderTable::ON);

    // A stamped first line starts from the precut: the sheet lies at its full
    // width against the back gauge.
    ProcessContainer firstStamped;
    firstStamped.setImportVersion(QStringLiteral("2.5.0"));
    firstStamped.setPrecut(1000.0);
    firstStamped.addProcessLine(1, Instruction::NO_ACTION, PowerMode::OFF, false, Stamping::AUTOMATIC, 2, false,
                                10.0, 15.0, 20.0, 0.0, BackgaugeUnderTable::OFF);
    const QList<BendPoint> stamps = firstStamped.asProfile().getBendsInPointOrder(0).values();
    QCOMPARE(stamps.size(), 4);
    // 1000 - 10 = 990, then 980. In the container above the precut of 1000 has no effect, because
    // its first line gives a position of its own, 500.
    QCOMPARE(stamps.at(1).getBackgauge(), Backgauge(990.0));
    QCOMPARE(stamps.at(2).getBackgauge(), Backgauge(980.0));
}

void tst_ProcessContainer::asProfileOfUnknownVersion()
{
    ProcessContainer container;
    container.setProcessName(QStringLiteral("Job"));
    container.setImportVersion(QStringLiteral("1.9.0"));
    container.addProcessLine(1, Instruction::NO_ACTION, PowerMode::OFF, false, Stamping::NO, 0, false, 500.0, 90.0,
                             20.0, 0.0, BackgaugeUnderTable::OFF);
    // Version 1.9.0 can be set but has no form to convert to. Neither the name nor the line
    // reaches the result, and the creator stays GRAPHIC_MODE, where a converted profile has
    // EASY_MODE.
    const ProfileDescriptor result = container.asProfile();
    QCOMPARE(result.getName(), QString());
    QCOMPARE(result.getBendCount(), 0);
    QCOMPARE(result.getCreator(), ProfileDescriptor::GRAPHIC_MODE);

    // No lines: the header alone.
    ProcessContainer empty;
    empty.setImportVersion(QStringLiteral("3.0.0"));
    empty.setProcessName(QStringLiteral("Job"));
    // A supported version without lines still passes on the header. The bend count is 0, so the
    // two end points are added only when there are lines.
    QCOMPARE(empty.asProfile().getName(), QStringLiteral("Job"));
    QCOMPARE(empty.asProfile().getBendCount(), 0);
}

QTEST_GUILESS_MAIN(tst_ProcessContainer)
#include "tst_processcontainer.moc"
