/*
 * Qt Test cases that drive a Pipeline through its public setters and check what comes back: the
 * return value, the signals emitted and the values found in the bending steps. Every test function
 * builds its own Pipeline from providers() and loads a profile before editing, and the test class
 * has no data members, so the tests do not depend on one another. SignalLog and QSignalSpy are
 * attached after the setup, which keeps the setup's own signals out of the comparisons. Where
 * several setters follow the same rule, a _data function supplies rows holding lambdas and one
 * test body runs them all.
 */
#include "material/material.h"
#include "process/pipeline.h"
#include "profile/bendpoint.h"
#include "profile/profile_polygon.h"
#include "profile/profiledescriptor.h"
#include "profile/profilepoint.h"
#include "testsupport/manualprofile.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

using testsupport::bendAt;
using testsupport::machine;
using testsupport::makeProfile;
using testsupport::manualProfile;

// The default argument is evaluated at each call, so a test gets a fresh parameter map. A test
// that needs other machine values copies machine(), changes the copy and passes it in.
DataProviders providers(QMap<double, double> parameters = machine())
{
    return testsupport::pipelineProviders(parameters);
}

// Steps 1 (plain), 2 (three small bends) and 3 (two small bends) in every
// piece: list indices 0, 1-3 and 4-5.
void stampedSteps(Pipeline &pipeline)
{
    // The three steps have to exist before their repetitions are raised, since updateRepetitions
    // addresses a step by number. The list then grows from 3 entries to 1 + 3 + 2 = 6. The check
    // macros return from this helper only, so after a failure here the calling test still runs on.
    pipeline.addStepWithBackgauge(1, 500, 90);
    pipeline.addStepWithBackgauge(2, 50, 90);
    pipeline.addStepWithBackgauge(3, 40, 90);
    QVERIFY(pipeline.updateRepetitions(2, 3));
    QVERIFY(pipeline.updateRepetitions(3, 2));
    QCOMPARE(pipeline.stepCount(), 6);
}

// A drawn profile ending in a hem: fold at point 4, closing point 4 with its
// hem point 3, both entries at point index 4 (as a stored hem is read).
QSharedPointer<profile::ProfileDescriptor> hemAtTheEnd()
{
    // The bends {1, 2} given here are thrown away by clearBends() and rebuilt by hand, because the
    // hem needs two entries at the same point.
    auto descriptor = makeProfile({{0, 0}, {100, 0}, {100, -50}, {200, -50}, {200, -47}, {150, -47}}, {1, 2});
    descriptor->clearBends();
    // A default BendPoint opens and closes the bend list as a placeholder for the two profile
    // ends. Of the six entries only the four between them become steps: bends at points 1 and 2,
    // then the two halves of the hem.
    descriptor->appendBend(profile::BendPoint(), 0);
    descriptor->appendBend(bendAt(1, 1), 0);
    descriptor->appendBend(bendAt(2, 2), 0);
    // The opening entry must be appended before the closing one. Both name point 4, so they differ
    // only by their direction and the closing flag.
    profile::BendPoint opening = bendAt(4, -1);
    opening.setDirection(1);
    descriptor->appendBend(opening, 0);
    profile::BendPoint closing = bendAt(4, -1);
    closing.setClosingHem(true);
    descriptor->appendBend(closing, 0);
    descriptor->appendBend(profile::BendPoint(), 0);
    return descriptor;
}

// A drawn profile of seven points; points from arcStart on are the chord
// points of one arc of arcPoints - 1 segments, the rest straight.
QSharedPointer<profile::ProfileDescriptor> arcProfile(int arcStart, int arcPoints)
{
    // Built by hand instead of with makeProfile, because the arc values must be set on a point
    // before it is appended.
    auto descriptor = QSharedPointer<profile::ProfileDescriptor>::create();
    descriptor->setId(QUuid::createUuid());
    descriptor->setName(QStringLiteral("arc"));
    descriptor->setType(ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    descriptor->setLength(1000.0);
    const QVector<QPointF> points{{0, 0}, {100, 0}, {150, -10}, {190, -35}, {215, -75}, {225, -125}, {225, -200}};
    for (int i = 0; i < points.size(); ++i) {
        // The range is half open: arcProfile(2, 5) marks points 2 to 6, which includes the
        // profile's last point, while arcProfile(2, 4) marks 2 to 5 and leaves point 6 as a
        // straight end.
        profile::ProfilePoint point(points.at(i).x(), points.at(i).y());
        // Every chord point of the arc carries the same values, with the segment count first: five
        // points make four segments.
        if (i >= arcStart && i < arcStart + arcPoints)
            point.setArcValues(arcPoints - 1, 90.0, 125.0, 0.0);
        descriptor->appendPoint(point, TaperedPointSet::MAIN, 0);
    }
    descriptor->appendBend(profile::BendPoint(), 0);
    descriptor->appendBend(bendAt(1, 1), 0);
    // Bends go on inner points only, so the loop stops before the last one. With seven points it
    // adds entries for points 2 to 5, which with point 1 makes five bends, whatever part of them
    // is an arc.
    for (int i = 2; i < points.size() - 1; ++i)
        descriptor->appendBend(bendAt(i, -1), 0);
    descriptor->appendBend(profile::BendPoint(), 0);
    return descriptor;
}

// The names are plain ASCII literals and formatted numbers, so reading them as Latin-1 loses
// nothing. The result is a QStringList because the expected lists in the tests are of that type.
QStringList signalNames(const QList<QByteArray> &names)
{
    QStringList result;
    for (const QByteArray &name : names)
        result << QString::fromLatin1(name);
    return result;
}

// Records the names of the signals a pipeline emits, in order.
class SignalLog : public QObject
{
public:
    // Turns each connected signal into one text of its name and, where it has one, its argument,
    // so that a single list comparison checks order, count and values together. Signals not
    // connected here go unrecorded; tests interested in those use a QSignalSpy. The log is the
    // context object of the connections, so they end when it is destroyed.
    explicit SignalLog(Pipeline &pipeline)
    {
        connect(&pipeline, &Pipeline::profileModified, this, [this] { _names << "profileModified"; });
        // The flag is written into the text, so a test that expects profileUpdated(false) fails if
        // the pipeline sends true.
        connect(&pipeline, &Pipeline::profileUpdated, this,
                [this](bool mustFit) { _names << (mustFit ? "profileUpdated(true)" : "profileUpdated(false)"); });
        connect(&pipeline, &Pipeline::backgaugeCorrectionChanged, this,
                [this](int n) { _names << "backgaugeCorrectionChanged(" + QByteArray::number(n) + ')'; });
        connect(&pipeline, &Pipeline::bendingBeamAngleCorrectionChanged, this,
                [this](int n) { _names << "bendingBeamAngleCorrectionChanged(" + QByteArray::number(n) + ')'; });
        connect(&pipeline, &Pipeline::upperBeamCorrectionChanged, this,
                [this](int n) { _names << "upperBeamCorrectionChanged(" + QByteArray::number(n) + ')'; });
        connect(&pipeline, &Pipeline::bendingBeamDropCorrectionChanged, this,
                [this](int n) { _names << "bendingBeamDropCorrectionChanged(" + QByteArray::number(n) + ')'; });
        connect(&pipeline, &Pipeline::upperBeamChanged, this,
                [this](int n) { _names << "upperBeamChanged(" + QByteArray::number(n) + ')'; });
        connect(&pipeline, &Pipeline::retreatChanged, this,
                [this](int n) { _names << "retreatChanged(" + QByteArray::number(n) + ')'; });
        // QByteArray::number writes a double in its shortest general form with up to six
        // significant digits: 1.5 gives "1.5" and -2.0 gives "-2". Expected texts have to be
        // written the same way.
        connect(&pipeline, &Pipeline::materialCorrectionChanged, this,
                [this](double v) { _names << "materialCorrectionChanged(" + QByteArray::number(v) + ')'; });
        connect(&pipeline, &Pipeline::profileCorrectionChanged, this,
                [this](double v) { _names << "profileCorrectionChanged(" + QByteArray::number(v) + ')'; });
        connect(&pipeline, &Pipeline::maximumAngleChanged, this,
                [this](double v) { _names << "maximumAngleChanged(" + QByteArray::number(v) + ')'; });
        connect(&pipeline, &Pipeline::stampingChanged, this,
                [this](int k) { _names << "stampingChanged(" + QByteArray::number(k) + ')'; });
        connect(&pipeline, &Pipeline::teachInChanged, this,
                [this](int n) { _names << "teachInChanged(" + QByteArray::number(n) + ')'; });
        connect(&pipeline, &Pipeline::profileTypeChanged, this,
                [this](ProfileType t) { _names << "profileTypeChanged(" + QByteArray::number(int(t)) + ')'; });
    }
    // Returns the texts gathered since the previous call and empties the log, so a comparison
    // covers just the edits made in between. Leaving out a take() makes the next one report the
    // older signals too.
    QStringList take()
    {
        const QStringList result = signalNames(_names);
        _names.clear();
        return result;
    }

private:
    QList<QByteArray> _names;
};

// Each call creates a new object. Two calls with one id therefore give materials that differ as
// pointers but agree in id, type and thickness, which is what the sameness check in material()
// needs.
QSharedPointer<Material> steel(const QUuid &id)
{
    auto material = QSharedPointer<Material>::create();
    material->setId(id);
    material->setType(QUuid(), QStringLiteral("Steel"), 0.0);
    material->setThickness(1.0);
    return material;
}

// Keeps only the coordinates, so that polygons can be compared by shape, whatever else their point
// infos hold.
QVector<QPointF> positions(const profile::ProfilePolygon &polygon)
{
    QVector<QPointF> result;
    for (const profile::PointInfo &info : polygon.pointInfos())
        result << info.position;
    return result;
}

} // namespace

using StepEdit = std::function<void(Pipeline &, int stepNr, double value, int piece)>;
using StepValue = std::function<double(const BendingStep &)>;
// Test data columns are stored as QVariant, which needs these types declared as metatypes. The
// aliases are required as well: a macro would split a std::function type at the commas of its
// parameter list. The declarations stand outside the anonymous namespace because the macro
// specialises a Qt template at global scope.
Q_DECLARE_METATYPE(StepEdit)
Q_DECLARE_METATYPE(StepValue)
using Setter = std::function<void(Pipeline &, double)>;
Q_DECLARE_METATYPE(Setter)

class tst_PipelineSettings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test function, so the call takes effect before any
    // Pipeline is created.
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void material();
    void precutFlags();
    void taperedPrecutOffsets();
    void pieceLengthsAndPlugs();
    void stepDefaults_data();
    void stepDefaults();
    void alwaysRecalculated();
    void coating();
    void profileTypeCopiesMainPointSet_data();
    void profileTypeCopiesMainPointSet();
    void editsByListIndex();
    void correctionsReachTheWholeStep_data();
    void correctionsReachTheWholeStep();
    void dropCorrectionOfTheCalculatedDrop();
    void teachInIsAllOrNothing();
    void preferredSideStop();
    void stepValueEdits();
    void removeLastBendPoint();
};

void tst_PipelineSettings::material()
{
    Pipeline pipeline(providers());
    pipeline.setProfile(makeProfile({{0, 0}, {100, 0}, {100, -50}}, {1}));
    // Attached after setProfile, so the counts below cover the setMaterial calls alone: one for
    // the steel, one for its removal, none for the two repeated calls.
    QSignalSpy changed(&pipeline, &Pipeline::materialChanged);
    const QUuid id = QUuid::createUuid();

    QVERIFY(pipeline.setMaterial(steel(id)));
    QCOMPARE(pipeline.step(1).materialThickness(), 1.0);
    // Another object of the same id and type is the same material.
    QVERIFY(!pipeline.setMaterial(steel(id)));
    QCOMPARE(changed.count(), 1);

    // A null pointer is a valid argument and means no material. It counts as a change once, is
    // passed on as null in the signal, and takes the step's thickness from 1.0 back to 0.0.
    QVERIFY(pipeline.setMaterial({}));
    QVERIFY(!pipeline.setMaterial({}));
    QCOMPARE(changed.count(), 2);
    QVERIFY(changed.at(1).at(0).value<QSharedPointer<Material>>().isNull());
    QCOMPARE(pipeline.step(1).materialThickness(), 0.0);
}

void tst_PipelineSettings::precutFlags()
{
    Pipeline pipeline(providers());
    pipeline.setProfile(makeProfile({{0, 0}, {100, 0}, {100, -50}}, {1}));
    // With makeProfile's default type these setters refuse the change: they return false and the
    // getters still give the old values.
    QVERIFY(!pipeline.setPrecutFixed(true));
    QVERIFY(!pipeline.precutFixed());
    QVERIFY(!pipeline.setPrecutAlignment(PrecutAlignment::START));
    QCOMPARE(pipeline.precutAlignment(), PrecutAlignment::CENTER);
    QVERIFY(!pipeline.setPrecutFixedFromProfile(true));

    pipeline.setProfile(makeProfile({{0, 0}, {100, 0}, {100, -50}}, {1}, ProfileType::CONTINUOUS));
    // A fixed precut and a precut taken from the profile exclude each other. Setting either one
    // clears the other, which is checked in both directions.
    QVERIFY(pipeline.setPrecutFixed(true));
    QVERIFY(pipeline.setPrecutFixedFromProfile(true));
    QVERIFY(!pipeline.precutFixed());
    QVERIFY(pipeline.precutFixedFromProfile());
    // From the profile: the cut length of the final outline.
    QCOMPARE(pipeline.precut(), 150.0);
    QVERIFY(pipeline.setPrecutFixed(true));
    QVERIFY(!pipeline.precutFixedFromProfile());
    // Switched on again so that the type change below has a flag to clear; leaving the continuous
    // type drops it.
    QVERIFY(pipeline.setPrecutFixedFromProfile(true));

    QVERIFY(pipeline.setProfileType(ProfileType::NOT_TAPERED_NOT_PLUGGABLE));
    QVERIFY(!pipeline.precutFixedFromProfile());
}

// Main outline 1000 long, tapered 800, their first points 50 apart; a
// precut of 1200 aligned at the start puts 0 and 200 on the main outline
// and 50 and 350 on the tapered one.
void tst_PipelineSettings::taperedPrecutOffsets()
{
    // makeProfile supplies the type and the bend at point 1. Its points are then replaced, because
    // this test needs a main and a tapered set.
    auto descriptor = makeProfile({{0, 0}, {600, 0}, {600, -400}}, {1}, ProfileType::TAPERED_NOT_PLUGGABLE);
    descriptor->clearPoints();
    for (const QPointF &p : {QPointF(0, 0), QPointF(600, 0), QPointF(600, -400)})
        descriptor->appendPoint(profile::ProfilePoint(p.x(), p.y()), TaperedPointSet::MAIN, 0);
    // The tapered outline is 550 + 250 = 800 long and starts 50 further in. The precut of 1200
    // leaves 400 over: 50 of it lies before the first point and 400 - 50 = 350 behind the last.
    // The main outline of 600 + 400 = 1000 has its whole surplus of 200 at the end.
    for (const QPointF &p : {QPointF(50, 0), QPointF(600, 0), QPointF(600, -250)})
        descriptor->appendPoint(profile::ProfilePoint(p.x(), p.y()), TaperedPointSet::TAPERED, 0);
    Pipeline pipeline(providers());
    pipeline.setProfile(descriptor);
    QVERIFY(pipeline.setPrecutAlignment(PrecutAlignment::START));
    QVERIFY(pipeline.setPrecut(1200.0));
    QVERIFY2(pipeline.calculationStatus().isEmpty(), qPrintable(pipeline.calculationStatus()));

    const BendingStep::Profiles lists = pipeline.step(1).profiles();
    // Measures how far the first and the last point move between the plain and the precut list.
    // The distances have no sign, so they tell how far an end moved, not in which direction.
    const auto offsets = [](const QVector<profile::PointInfo> &plain, const QVector<profile::PointInfo> &precut) {
        return QVector<double>{QLineF(plain.first().position, precut.first().position).length(),
                               QLineF(plain.last().position, precut.last().position).length()};
    };
    QCOMPARE(offsets(lists.alignedFirst, lists.alignedFirstPrecut), QVector<double>({0.0, 200.0}));
    QCOMPARE(offsets(lists.alignedSecond, lists.alignedSecondPrecut), QVector<double>({50.0, 350.0}));
}

void tst_PipelineSettings::pieceLengthsAndPlugs()
{
    Pipeline pipeline(providers());
    pipeline.setProfile(manualProfile(2));
    QSignalSpy modified(&pipeline, &Pipeline::profileModified);

    // Piece -1 addresses all pieces, so both now read 800. The next call changes piece 1 alone and
    // piece 0 keeps its 800.
    QVERIFY(pipeline.setLength(800.0, -1));
    QCOMPARE(pipeline.length(-1), 800.0);
    QCOMPARE(pipeline.length(1), 800.0);
    QVERIFY(pipeline.setLength(700.0, 1));
    QVERIFY(!pipeline.setLength(700.0, 1));
    // Piece 5 does not exist, as the profile has two. The call returns false, like the repeated
    // value before it.
    QVERIFY(!pipeline.setLength(700.0, 5));
    QCOMPARE(pipeline.length(0), 800.0);
    QCOMPARE(pipeline.length(1), 700.0);

    // A broken number of pieces is allowed and is rounded up for the full pieces: 2.5 gives 3.
    QVERIFY(pipeline.setPieces(2.5));
    QCOMPARE(pipeline.fullPieces(), 3);
    QVERIFY(!pipeline.setPieces(2.5));

    // A pluggable profile reads its unset plug side and flow as 1 and 2.
    QCOMPARE(pipeline.plugSide(), PlugSide::FIRST);
    QCOMPARE(pipeline.plugFlow(), PlugFlow::SECOND);
    QVERIFY(pipeline.setPlugSide(PlugSide::SECOND));
    QVERIFY(!pipeline.setPlugSide(PlugSide::SECOND));
    QVERIFY(pipeline.setPlugViewUpsideDown(true));
    // Five edits have been accepted since the spy was attached, yet profileModified came only
    // twice. A setter returning true therefore does not imply this signal.
    QCOMPARE(modified.count(), 2);

    // A type that is not pluggable has no use for several pieces or a plug side, so the change
    // resets them to 1 and NONE.
    QVERIFY(pipeline.setProfileType(ProfileType::NOT_TAPERED_NOT_PLUGGABLE));
    QCOMPARE(pipeline.fullPieces(), 1);
    QCOMPARE(pipeline.plugSide(), PlugSide::NONE);
}

void tst_PipelineSettings::stepDefaults_data()
{
    // The column "current" is the value a new pipeline already holds, and setting it must cause no
    // signal. "value" must differ from it, and "signal" has to match the text SignalLog builds for
    // that value.
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<StepValue>("stepValue");

    // The signal carries -1 in place of a step number because the setting applies to the pipeline
    // as a whole; an edit of a single step sends that step's number.
    QTest::addRow("automatic up") << Setter([](Pipeline &p, double v) { p.setAutomaticUp(v); }) << 0.0 << 12.0
                                  << QStringLiteral("upperBeamChanged(-1)")
                                  << StepValue([](const BendingStep &s) { return s.upperBeamClearanceEnd(); });
    QTest::addRow("material correction")
        << Setter([](Pipeline &p, double v) { p.setMaterialCorrection(v); }) << 0.0 << 1.5
        << QStringLiteral("materialCorrectionChanged(1.5)")
        << StepValue([](const BendingStep &s) { return s.bendingAngleMaterialCorrection(); });
    QTest::addRow("profile correction")
        << Setter([](Pipeline &p, double v) { p.setProfileCorrection(v); }) << 0.0 << -2.0
        << QStringLiteral("profileCorrectionChanged(-2)")
        << StepValue([](const BendingStep &s) { return s.bendingAngleProfileCorrection(); });
    // This row reads nothing from the step: its function returns the constant 140, which must be
    // kept equal to the value column. What the row checks is the signal.
    QTest::addRow("maximum angle") << Setter([](Pipeline &p, double v) { p.setMaximumAngle(v); }) << 135.0 << 140.0
                                   << QStringLiteral("maximumAngleChanged(140)")
                                   << StepValue([](const BendingStep &) { return 140.0; });
}

void tst_PipelineSettings::stepDefaults()
{
    QFETCH(Setter, setter);
    QFETCH(double, current);
    QFETCH(double, value);
    QFETCH(QString, signal);
    QFETCH(StepValue, stepValue);

    Pipeline pipeline(providers());
    pipeline.setProfile(makeProfile({{0, 0}, {100, 0}, {100, -50}}, {1}));
    SignalLog log(pipeline);

    // Three calls cover the rule: the present value is silent, a new one gives exactly one signal
    // and reaches the step, and repeating the new one is silent again.
    setter(pipeline, current);
    QCOMPARE(log.take(), QStringList());
    setter(pipeline, value);
    QCOMPARE(log.take(), QStringList({signal}));
    QCOMPARE(stepValue(pipeline.step(1)), value);
    setter(pipeline, value);
    QCOMPARE(log.take(), QStringList());
}

void tst_PipelineSettings::alwaysRecalculated()
{
    Pipeline pipeline(providers());
    pipeline.setProfile(hemAtTheEnd());
    QVERIFY2(pipeline.profileStatus().isEmpty(), qPrintable(pipeline.profileStatus()));
    SignalLog log(pipeline);

    // Unlike the setters in stepDefaults, these two send profileUpdated(false) on every call, so
    // two calls give two entries. No profileModified comes with them, as the exact lists show.
    pipeline.setBackgaugeHeight(0.0);
    pipeline.setClearanceAdditional(0.0);
    QCOMPARE(log.take(), QStringList({QStringLiteral("profileUpdated(false)"), QStringLiteral("profileUpdated(false)")}));
    pipeline.setBackgaugeHeight(8.0);
    pipeline.setClearanceAdditional(3.0);
    QCOMPARE(log.take(), QStringList({QStringLiteral("profileUpdated(false)"), QStringLiteral("profileUpdated(false)")}));
    QCOMPARE(pipeline.step(1).backgaugeHeight(), 8.0);
    QCOMPARE(pipeline.step(1).clearanceAdditional(), 3.0);

    // Silent, yet the opening hem takes the new clearance.
    pipeline.setClearanceHemAdditional(5.0);
    QCOMPARE(log.take(), QStringList());
    // The flag makes the test fail if no step is an opening hem. Without it the loop could finish
    // without comparing anything.
    bool opening = false;
    for (const BendingStep &s : pipeline.allSteps()) {
        if (s.hem() == Hem::OPENING) {
            opening = true;
            QCOMPARE(s.clearanceHemAdditional(), 5.0);
        }
    }
    QVERIFY(opening);
}

void tst_PipelineSettings::coating()
{
    Pipeline pipeline(providers());
    pipeline.setProfile(makeProfile({{0, 0}, {100, 0}, {100, -50}}, {1}));
    // The starting coating is read from the profile, so the test does not depend on the default,
    // and "other" differs from it in either case.
    const Coating current = pipeline.profile()->getCoating();
    const Coating other = current == Coating::TOP ? Coating::BOTTOM : Coating::TOP;
    SignalLog log(pipeline);

    // Setting the same coating still recalculates but does not count as a modification. Only a
    // real change sends profileModified, and it comes before the update.
    pipeline.setCoating(current);
    QCOMPARE(log.take(), QStringList({QStringLiteral("profileUpdated(false)")}));
    pipeline.setCoating(other);
    QCOMPARE(log.take(), QStringList({QStringLiteral("profileModified"), QStringLiteral("profileUpdated(false)")}));
    QCOMPARE(pipeline.profile()->getCoating(), other);
    QCOMPARE(pipeline.step(1).coating(), other);
}

void tst_PipelineSettings::profileTypeCopiesMainPointSet_data()
{
    QTest::addColumn<ProfileType>("from");
    QTest::addColumn<ProfileType>("to");
    QTest::addColumn<int>("piecesBefore");
    QTest::addColumn<int>("piecesAfter");

    QTest::addRow("1 to 2") << ProfileType::NOT_TAPERED_NOT_PLUGGABLE << ProfileType::TAPERED_NOT_PLUGGABLE << 1 << 1;
    QTest::addRow("3 to 4") << ProfileType::NOT_TAPERED_PLUGGABLE << ProfileType::TAPERED_PLUGGABLE << 2 << 2;
    // Leaving the pluggable types keeps only the first piece, so two pieces become one. In the row
    // before, both types are pluggable and both pieces stay.
    QTest::addRow("3 to 2, one piece left")
        << ProfileType::NOT_TAPERED_PLUGGABLE << ProfileType::TAPERED_NOT_PLUGGABLE << 2 << 1;
}

void tst_PipelineSettings::profileTypeCopiesMainPointSet()
{
    QFETCH(ProfileType, from);
    QFETCH(ProfileType, to);
    QFETCH(int, piecesBefore);
    QFETCH(int, piecesAfter);

    auto descriptor = makeProfile({}, {}, from);
    descriptor->clearBends();
    descriptor->setPieces(piecesBefore);
    for (int piece = 0; piece < piecesBefore; ++piece) {
        // Makes the pieces differ: the corner is at x = 100 in piece 0 and at 110 in piece 1. With
        // equal pieces the comparisons below could not show that piece 0 was copied over the
        // others.
        const double shift = 10.0 * piece;
        for (const QPointF &p : {QPointF(0, 0), QPointF(100 + shift, 0), QPointF(100 + shift, -50)})
            descriptor->appendPoint(profile::ProfilePoint(p.x(), p.y()), TaperedPointSet::MAIN, piece);
        // The tapered points differ from the main ones on purpose, so they must be gone after the
        // type change. The first row has no tapered set at all, and there the change has to create
        // it.
        if (from != ProfileType::NOT_TAPERED_NOT_PLUGGABLE) {
            for (const QPointF &p : {QPointF(5, 0), QPointF(90, 0), QPointF(90, -70)})
                descriptor->appendPoint(profile::ProfilePoint(p.x(), p.y()), TaperedPointSet::TAPERED, piece);
        }
    }
    Pipeline pipeline(providers());
    pipeline.setProfile(descriptor);
    QCOMPARE(pipeline.fullPieces(), piecesBefore);
    SignalLog log(pipeline);

    QVERIFY(pipeline.setProfileType(to));
    QCOMPARE(log.take(), QStringList({QStringLiteral("profileTypeChanged(%1)").arg(int(to))}));
    QVERIFY(!pipeline.setProfileType(to));
    QCOMPARE(log.take(), QStringList());

    QCOMPARE(pipeline.fullPieces(), piecesAfter);
    // Read after the type change and used as the reference: both point sets of every remaining
    // piece must equal the main set of piece 0.
    const QVector<QPointF> main = positions(pipeline.finalDrawProfile(TaperedPointSet::MAIN, 0));
    QCOMPARE(main.size(), 3);
    for (int piece = 0; piece < piecesAfter; ++piece) {
        QCOMPARE(positions(pipeline.finalDrawProfile(TaperedPointSet::MAIN, piece)), main);
        QCOMPARE(positions(pipeline.finalDrawProfile(TaperedPointSet::TAPERED, piece)), main);
        // flatProfile takes the piece first and the point set second, the reverse of
        // finalDrawProfile.
        QCOMPARE(pipeline.flatProfile(piece, TaperedPointSet::TAPERED), pipeline.flatProfile(0, TaperedPointSet::MAIN));
    }
}

void tst_PipelineSettings::editsByListIndex()
{
    Pipeline pipeline(providers());
    pipeline.setProfile(manualProfile(2));
    stampedSteps(pipeline);
    SignalLog log(pipeline);

    // The middle small bend of step 2 stamps the whole step, in every piece.
    pipeline.setStamping(2, Stamping::MANUAL);
    QCOMPARE(log.take(), QStringList({QStringLiteral("stampingChanged(2)")}));
    for (int piece = 0; piece < 2; ++piece) {
        const QVector<BendingStep> steps = pipeline.allSteps(piece);
        for (const BendingStep &s : steps)
            QCOMPARE(s.stamping(), s.stepNr() == 2 ? Stamping::MANUAL : Stamping::NO);
    }
    // None of these has an effect: the first repeats the value just set, and 6 and -1 lie outside
    // the valid indices 0 to 5.
    pipeline.setStamping(2, Stamping::MANUAL);
    pipeline.setStamping(6, Stamping::MANUAL);
    pipeline.setStamping(-1, Stamping::MANUAL);
    QCOMPARE(log.take(), QStringList());

    // The back gauge under the table is the one entry's own.
    QSignalSpy underTable(&pipeline, &Pipeline::backgaugeUnderTableChanged);
    // Index 3 is the last small bend of step 2. Its neighbour at index 2 belongs to the same step
    // and still stays OFF, unlike with stamping. The call names no piece, and the change is seen
    // in piece 1.
    pipeline.setBackgaugeUnderTable(3, BackgaugeUnderTable::ON);
    QCOMPARE(underTable.count(), 1);
    QCOMPARE(pipeline.stepAtIndex(3, false, 1).backgaugeUnderTable(), BackgaugeUnderTable::ON);
    QCOMPARE(pipeline.stepAtIndex(2, false, 1).backgaugeUnderTable(), BackgaugeUnderTable::OFF);

    // By step number: the first entry's list index.
    QSignalSpy powerMode(&pipeline, &Pipeline::powerModeChanged);
    // The first argument is a step number here, not a list index. Step 3 owns indices 4 and 5, so
    // both change while index 3, the end of step 2, stays OFF. The powerModeChanged signal is not
    // sent.
    pipeline.updatePowerMode(3, PowerMode::ON);
    QCOMPARE(powerMode.count(), 0);
    QCOMPARE(pipeline.stepAtIndex(4, false, 1).powerMode(), PowerMode::ON);
    QCOMPARE(pipeline.stepAtIndex(5, false, 1).powerMode(), PowerMode::ON);
    QCOMPARE(pipeline.stepAtIndex(3, false, 1).powerMode(), PowerMode::OFF);
}

void tst_PipelineSettings::correctionsReachTheWholeStep_data()
{
    // The signal column holds the bare name; the test body appends the step number in brackets.
    QTest::addColumn<StepEdit>("edit");
    QTest::addColumn<StepValue>("value");
    QTest::addColumn<QString>("signal");

    QTest::addRow("back gauge")
        << StepEdit([](Pipeline &p, int n, double v, int piece) { p.updateBackgaugeCorrection(n, v, piece); })
        << StepValue([](const BendingStep &s) { return s.backgaugeCorrection(); })
        << QStringLiteral("backgaugeCorrectionChanged");
    QTest::addRow("bending-beam angle")
        << StepEdit([](Pipeline &p, int n, double v, int piece) { p.updateBendingBeamAngleCorrection(n, v, piece); })
        << StepValue([](const BendingStep &s) { return s.bendingBeamAngleCorrection(); })
        << QStringLiteral("bendingBeamAngleCorrectionChanged");
    QTest::addRow("upper beam")
        << StepEdit([](Pipeline &p, int n, double v, int piece) { p.updateUpperBeamCorrection(n, v, piece); })
        << StepValue([](const BendingStep &s) { return s.upperBeamCorrection(); })
        << QStringLiteral("upperBeamCorrectionChanged");
}

void tst_PipelineSettings::correctionsReachTheWholeStep()
{
    QFETCH(StepEdit, edit);
    QFETCH(StepValue, value);
    QFETCH(QString, signal);

    Pipeline pipeline(providers());
    pipeline.setProfile(manualProfile(2));
    stampedSteps(pipeline);
    SignalLog log(pipeline);

    // Piece -1 reaches both pieces, yet the signals come once and not per piece. All three small
    // bends of step 2 take the 3.0 and the other steps keep 0.0.
    edit(pipeline, 2, 3.0, -1);
    QCOMPARE(log.take(), QStringList({QStringLiteral("profileModified"), signal + QStringLiteral("(2)")}));
    for (int piece = 0; piece < 2; ++piece) {
        for (const BendingStep &s : pipeline.allSteps(piece))
            QCOMPARE(value(s), s.stepNr() == 2 ? 3.0 : 0.0);
    }
    edit(pipeline, 2, 3.0, -1);
    QCOMPARE(log.take(), QStringList());

    // One piece only.
    edit(pipeline, 3, 1.5, 1);
    // The arguments of step() are step number, small bend and piece. Both small bends of step 3
    // change in piece 1, while piece 0 keeps 0.0.
    QCOMPARE(value(pipeline.step(3, 1, 1)), 1.5);
    QCOMPARE(value(pipeline.step(3, 2, 1)), 1.5);
    QCOMPARE(value(pipeline.step(3, 1, 0)), 0.0);
    // Piece 7 and step 0 do not exist. Both calls are silent, so the log below holds only the pair
    // from the valid edit of step 3.
    edit(pipeline, 3, 1.5, 7);
    edit(pipeline, 0, 1.5, -1);
    QCOMPARE(log.take(), QStringList({QStringLiteral("profileModified"), signal + QStringLiteral("(3)")}));
}

void tst_PipelineSettings::dropCorrectionOfTheCalculatedDrop()
{
    QMap<double, double> parameters = machine();
    // Works on a copy of the machine parameters; insert replaces a value already stored under the
    // same key. The entries give step 1 a calculated drop other than zero.
    parameters.insert(930.07, 1.0);
    parameters.insert(209, 1.0);
    parameters.insert(910, 10.0);
    parameters.insert(203, -50.0);
    parameters.insert(204, 50.0);
    Pipeline pipeline(providers(parameters));
    pipeline.setProfile(manualProfile(1));
    pipeline.addStepWithBackgauge(1, 500, 90);
    const double drop = pipeline.step(1).bendingBeamDrop();
    // With a drop of zero, entering the calculated drop and entering no correction would be the
    // same input, and the test would prove nothing.
    QVERIFY(!qFuzzyIsNull(drop));
    SignalLog log(pipeline);

    // The correction holds the entered value itself, drop + 2, and not the difference of 2. Going
    // back to zero is a change as well, so both edits send their pair of signals.
    pipeline.updateBendingBeamDropCorrection(1, drop + 2.0);
    QCOMPARE(pipeline.step(1).bendingBeamDropCorrection(), drop + 2.0);
    // Entering the calculated drop means no correction.
    pipeline.updateBendingBeamDropCorrection(1, drop);
    QCOMPARE(pipeline.step(1).bendingBeamDropCorrection(), 0.0);
    QCOMPARE(log.take(), QStringList({QStringLiteral("profileModified"), QStringLiteral("bendingBeamDropCorrectionChanged(1)"),
                                      QStringLiteral("profileModified"),
                                      QStringLiteral("bendingBeamDropCorrectionChanged(1)")}));
}

void tst_PipelineSettings::teachInIsAllOrNothing()
{
    Pipeline pipeline(providers());
    pipeline.setProfile(manualProfile(2));
    pipeline.addStepWithBackgauge(1, 500, 90);
    pipeline.addStepWithBackgauge(2, 300, 90);
    pipeline.setMaterialCorrection(1.0);
    pipeline.setProfileCorrection(2.0);
    // Done before the log is attached, because this call may send signals of its own. It marks
    // step 2 in both pieces, as the check on piece 1 shows.
    pipeline.updateTeachIn(2, true);
    QVERIFY(pipeline.step(2, 0, 1).teachIn());
    SignalLog log(pipeline);

    // The confirmed angle is stored without the corrections: 93.5 - 1.0 (material) - 2.0 (profile)
    // = 90.5. Confirming also ends the teach-in state in both pieces.
    pipeline.confirmTeachIn(2, 93.5);
    QCOMPARE(log.take(), QStringList({QStringLiteral("teachInChanged(2)")}));
    for (int piece = 0; piece < 2; ++piece) {
        QCOMPARE(pipeline.step(2, 0, piece).bendingAngleEnd(), 90.5);
        QVERIFY(!pipeline.step(2, 0, piece).teachIn());
    }

    // Step 4 exists in piece 0 only: no piece takes the teach-in.
    pipeline.updateTeachIn(3, true);
    // Editing the step after the last one adds it. The call before added step 3 to both pieces;
    // this one is limited to piece 0, so the maxima become 4 and 3.
    pipeline.updateRetreat(4, 0.0, 0);
    QCOMPARE(pipeline.maximumStepNumber(0), 4);
    QCOMPARE(pipeline.maximumStepNumber(1), 3);
    pipeline.confirmTeachIn(4, 80.0);
    QCOMPARE(pipeline.step(4, 0, 0).bendingAngleEnd(), 0.0);
    pipeline.confirmTeachIn(0, 80.0);
    // Only the absence of teachInChanged(4) is checked, because the log also covers the calls that
    // set up steps 3 and 4.
    QVERIFY(!log.take().contains(QStringLiteral("teachInChanged(4)")));
}

void tst_PipelineSettings::preferredSideStop()
{
    Pipeline pipeline(providers());
    pipeline.setProfile(manualProfile(2));
    stampedSteps(pipeline);
    QSignalSpy modified(&pipeline, &Pipeline::profileModified);

    // Steps run from 1 to 3 and pieces from 0 to 1, so step 4 and piece 5 are refused without a
    // signal.
    QVERIFY(!pipeline.setPreferredSideStop(4, -1, SideStop::LEFT));
    QVERIFY(!pipeline.setPreferredSideStop(2, 5, SideStop::LEFT));
    QCOMPARE(modified.count(), 0);
    // One call covers both pieces and all three small bends of step 2, but profileModified is sent
    // once. Repeating it returns false and sends nothing.
    QVERIFY(pipeline.setPreferredSideStop(2, -1, SideStop::LEFT));
    QVERIFY(!pipeline.setPreferredSideStop(2, -1, SideStop::LEFT));
    QCOMPARE(modified.count(), 1);
    for (int piece = 0; piece < 2; ++piece) {
        for (const BendingStep &s : pipeline.allSteps(piece))
            QCOMPARE(s.preferredSideStop(), s.stepNr() == 2 ? SideStop::LEFT : SideStop::NONE);
    }
}

void tst_PipelineSettings::stepValueEdits()
{
    Pipeline pipeline(providers());
    pipeline.setProfile(manualProfile(1));
    pipeline.addStepWithBackgauge(1, 500, 90);
    pipeline.addStepWithBackgauge(2, 300, 90);
    SignalLog log(pipeline);
    // SignalLog does not record hemGapChanged, so it needs a spy of its own.
    QSignalSpy hemGap(&pipeline, &Pipeline::hemGapChanged);

    // The value arrives as the step's end clearance of the upper beam. Entering it a second time
    // is silent, in contrast to the hem gap below.
    pipeline.updateUpperBeam(1, 20.0);
    QCOMPARE(log.take(), QStringList({QStringLiteral("profileModified"), QStringLiteral("upperBeamChanged(1)")}));
    QCOMPARE(pipeline.step(1).upperBeamClearanceEnd(), 20.0);
    pipeline.updateUpperBeam(1, 20.0);
    QCOMPARE(log.take(), QStringList());

    // A gap makes the step a closing hem; signalled every time.
    pipeline.updateHemGap(2, 2.0, false);
    pipeline.updateHemGap(2, 2.0, false);
    QCOMPARE(hemGap.count(), 2);
    QCOMPARE(log.take(), QStringList({QStringLiteral("profileModified"), QStringLiteral("profileModified")}));
    QCOMPARE(pipeline.step(2).hem(), Hem::CLOSING);
    QCOMPARE(pipeline.step(2).hemGap(), 2.0);

    // Changes step 2 alone and sends none of the signals the log records.
    pipeline.updateInstruction(2, Instruction::TURN);
    QVERIFY(pipeline.step(2).mustTurn());
    QVERIFY(!pipeline.step(1).mustTurn());
    QCOMPARE(log.take(), QStringList());
}

void tst_PipelineSettings::removeLastBendPoint()
{
    Pipeline pipeline(providers());

    // A hem goes as a pair.
    pipeline.setProfile(hemAtTheEnd());
    QVERIFY2(pipeline.profileStatus().isEmpty(), qPrintable(pipeline.profileStatus()));
    QCOMPARE(pipeline.stepCount(), 4);
    // The four steps are the bends at points 1 and 2 and the two hem entries. Removing only one
    // entry would leave half a hem, so the count must drop to 2, not 3.
    pipeline.removeLastBendPoint(pipeline.finalDrawProfile(TaperedPointSet::MAIN));
    QCOMPARE(pipeline.stepCount(), 2);
    QCOMPARE(pipeline.maximumStepNumber(), 2);

    // An arc of four segments at the end goes whole: points 2 to 6. Its
    // last chord point is the profile's end, so its run lacks one entry.
    QTest::ignoreMessage(QtWarningMsg, "Arc at list index 1 has 5 small bends, the list only 4");
    pipeline.setProfile(arcProfile(2, 5));
    QCOMPARE(pipeline.stepCount(), 5);
    pipeline.removeLastBendPoint(pipeline.finalDrawProfile(TaperedPointSet::MAIN));
    QCOMPARE(pipeline.stepCount(), 1);
    // Checks which entry is left as well as how many: the fold at point 1, ahead of the arc.
    QCOMPARE(pipeline.stepAtIndex(0).pointIndex(), 1);

    // An arc followed by a straight end: the draw editor removes the end
    // first, so nothing happens here.
    pipeline.setProfile(arcProfile(2, 4));
    QCOMPARE(pipeline.stepCount(), 5);
    pipeline.removeLastBendPoint(pipeline.finalDrawProfile(TaperedPointSet::MAIN));
    QCOMPARE(pipeline.stepCount(), 5);

    // Too few points.
    pipeline.removeLastBendPoint(profile::ProfilePolygon());
    QCOMPARE(pipeline.stepCount(), 5);
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file has to be
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_PipelineSettings)
#include "tst_pipelinesettings.moc"
