#include "profile/profile_polygon.h"

#include "core/unittransformer.h"

#include "testsupport/testenvironment.h"

#include <QtTest>

#include <limits>

using namespace profile;

Q_DECLARE_METATYPE(profile::Label)

namespace {

ProfilePolygon polygonOf(const QVector<QPointF> &positions)
{
    return ProfilePolygon(ProfilePolygon::fromPolygon(QPolygonF(positions)));
}

// Points 0 .. start-1 on a line, then an arc member run of count chords.
QVector<PointInfo> withArc(int start, int count, int extraMembers = 0)
{
    QVector<PointInfo> points;
    for (int i = 0; i < start; ++i)
        points.append(PointInfo(QPointF(i * 10, 0), i));
    for (int i = 0; i <= count + extraMembers; ++i)
        points.append(PointInfo(QPointF(start * 10 + i, i), start + i, true, count, 90, 20, 0, false, false, 0));
    points.append(PointInfo(QPointF(500, 500), points.size()));
    return points;
}

QStringList texts(const QVector<Label> &labels)
{
    QStringList result;
    for (const Label &label : labels)
        result.append(label.text());
    return result;
}

} // namespace

class tst_ProfilePolygon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }

    void defaults();
    void indexRules();
    void labelsOfACorner();
    void labelUpkeepOff();
    void labelTexts_data();
    void labelTexts();
    void lengthsFollowTheDisplayUnits();
    void arcStarts();
    void arcLabelPosition_data();
    void arcLabelPosition();
    void chordPointsLieOnTheCircle();
    void riseFlattensTheArc();
    void riseLargerThanRadiusIsDropped();
    void selfIntersection_data();
    void selfIntersection();
    void switchStartAndEndTwiceRestores();
    void alignLineToAxis_data();
    void alignLineToAxis();
    void transformsRefuseBadValues();
    void cutLengthLeavesOutTheHemSpacing();
    void emptyAndOnePointPolygons();
};

void tst_ProfilePolygon::defaults()
{
    const ProfilePolygon polygon;
    QCOMPARE(polygon.size(), 0);
    QVERIFY(polygon.labels().isEmpty());
    QVERIFY(polygon.intersectingLineIndexes().isEmpty());
    QVERIFY(polygon.arcStartPointIndexes().isEmpty());
    QCOMPARE(polygon.maxSize(), QRectF(-2000, -2000, 4000, 4000));
    QCOMPARE(polygon.scale(), 1.0);
    QCOMPARE(polygon.snapLength(), 10.0);
    QCOMPARE(polygon.snapAngle(), 30.0);
    QCOMPARE(polygon.arcSegments(), 10);
    QVERIFY(QMetaType::type("profile::ProfilePolygon") != QMetaType::UnknownType);
}

void tst_ProfilePolygon::indexRules()
{
    const ProfilePolygon polygon = polygonOf({{0, 0}, {10, 0}, {10, 10}});
    QCOMPARE(polygon.lineSegment(-1), QLineF(10, 10, 10, 0));
    QCOMPARE(polygon.lineSegment(0), QLineF(0, 0, 10, 0));
    QVERIFY(polygon.isValidLineIndex(-1));
    QCOMPARE(polygon.asPositiveLineIndex(-1), 1);
    QVERIFY(!polygon.isValidLineIndex(2));
    QCOMPARE(polygon.asPositivePointIndex(-1), 2);
    QCOMPARE(polygon.asPositivePointIndex(3), -1);
    QCOMPARE(polygon.at(3).index, -1);
    QCOMPARE(polygon.at(-3).position, QPointF(0, 0));

    QTest::ignoreMessage(QtWarningMsg, "Invalid point index: 3 Size:3");
    QCOMPARE(polygon.point(3), QPointF(0, 0));
    // A segment whose partner point does not exist ends at the origin.
    QCOMPARE(polygon.lineSegment(2), QLineF(10, 10, 0, 0));
    QCOMPARE(polygon.lineLength(-1), 0.0);
    QCOMPARE(polygon.lineLength(2), 0.0);
}

void tst_ProfilePolygon::labelsOfACorner()
{
    const ProfilePolygon polygon = polygonOf({{0, 0}, {10, 0}, {10, 10}});
    QCOMPARE(polygon.pointLabels().size(), 1);
    QCOMPARE(polygon.pointLabels().at(0).type(), Label::Angle);
    QCOMPARE(texts(polygon.pointLabels()), QStringList{QStringLiteral("90°")});
    QCOMPARE(texts(polygon.lineLabels()), (QStringList{QStringLiteral("10"), QStringLiteral("10")}));
    QCOMPARE(polygon.labels().size(), 3);
    QCOMPARE(polygon.labels().at(0).type(), Label::Length); // line labels first
}

void tst_ProfilePolygon::labelUpkeepOff()
{
    ProfilePolygon polygon(ProfilePolygon::fromPolygon(QPolygonF(QVector<QPointF>{{0, 0}, {10, 0}, {10, 10}})), true, {}, false);
    polygon.forceUpdateLabels();
    QVERIFY(polygon.pointLabels().isEmpty());
    QVERIFY(polygon.lineLabels().isEmpty());

    // Preset labels are taken as they are.
    const QVector<Label> preset = Label::fromStepPairs({{3, -1}});
    const ProfilePolygon withSteps(ProfilePolygon::fromPolygon(QPolygonF(QVector<QPointF>{{0, 0}, {10, 0}, {10, 10}})), true,
                                   preset, true);
    QCOMPARE(texts(withSteps.pointLabels()), QStringList{QStringLiteral("3")});
}

void tst_ProfilePolygon::labelTexts_data()
{
    QTest::addColumn<Label>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sequenced");

    QTest::addRow("angle 90") << Label::fromAngle(90) << QStringLiteral("90°") << true;
    QTest::addRow("angle -22.5") << Label::fromAngle(-22.5) << QStringLiteral("22.5°") << true;
    QTest::addRow("angle NaN") << Label::fromAngle(std::numeric_limits<double>::quiet_NaN()) << QString() << true;
    QTest::addRow("length 10") << Label::fromLength(10) << QStringLiteral("10") << true;
    QTest::addRow("length 12.34") << Label::fromLength(12.34) << QStringLiteral("12.3") << true;
    QTest::addRow("arc") << Label::fromArc(20, 90, 3.1) << QStringLiteral("R20/90°\nS3.1") << true;
    QTest::addRow("arc negative") << Label::fromArc(-20, -45.25, 3) << QStringLiteral("R20/45.3°\nS3") << true;
    QTest::addRow("steps 3/-1") << Label::fromStepPair({3, -1}) << QStringLiteral("3") << true;
    QTest::addRow("steps 0/-1") << Label::fromStepPair({0, -1}) << QStringLiteral("?") << false;
    QTest::addRow("steps 3/0") << Label::fromStepPair({3, 0}) << QStringLiteral("3/?") << false;
    QTest::addRow("steps 3/5") << Label::fromStepPair({3, 5}) << QStringLiteral("3/5") << true;
    QTest::addRow("steps 0/5") << Label::fromStepPair({0, 5}) << QStringLiteral("?/5") << false;
    QTest::addRow("steps 0/0") << Label::fromStepPair({0, 0}) << QStringLiteral("?/?") << false;
    QTest::addRow("steps -1/-1") << Label::fromStepPair({-1, -1}) << QString() << true;
    QTest::addRow("steps -2/-2") << Label::fromStepPair({-2, -2}) << QString() << true;
    QTest::addRow("undefined") << Label() << QString() << true;
}

void tst_ProfilePolygon::labelTexts()
{
    QFETCH(Label, label);
    QTEST(label.text(), "text");
    QTEST(label.isSequenced(), "sequenced");
}

void tst_ProfilePolygon::lengthsFollowTheDisplayUnits()
{
    UnitTransformer::setUnitSystem(UnitTransformer::IMPERIAL);
    const QString inches = Label::fromLength(10).text();
    const QString arc = Label::fromArc(25.4, 90, 254).text();
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
    QCOMPARE(inches, QStringLiteral("0.394"));
    QCOMPARE(arc, QStringLiteral("R1.000/90°\nS10.000"));
    QCOMPARE(Label::fromLength(10).text(), QStringLiteral("10"));
}

void tst_ProfilePolygon::arcStarts()
{
    // An arc of 10 chords from point 3, then one more member: a new arc.
    const ProfilePolygon polygon(withArc(3, 10, 1));
    for (int i = 3; i <= 13; ++i)
        QCOMPARE(polygon.arcStartPointIndex(i), 3);
    QCOMPARE(polygon.arcStartPointIndex(14), 14);
    QCOMPARE(polygon.arcStartPointIndex(2), -1);
    QCOMPARE(polygon.arcStartPointIndexes(), (QVector<int>{3, 14}));
    QVERIFY(polygon.membersOfSameArc(3, 13));
    QVERIFY(!polygon.membersOfSameArc(13, 14));
    QVERIFY(!polygon.membersOfSameArc(5, 5));
    QVERIFY(!polygon.isArcComplete(3)); // followed by another arc member
    const ProfilePolygon single(withArc(3, 10));
    QVERIFY(single.isArcComplete(7));
    QVERIFY(!single.isArcComplete(1));
}

void tst_ProfilePolygon::arcLabelPosition_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("labelled");

    QTest::addRow("10 chords from 2") << 2 << 10 << 7;
    QTest::addRow("3 chords from 2") << 2 << 3 << 4;
    QTest::addRow("arc from point 0") << 0 << 4 << -1;
}

void tst_ProfilePolygon::arcLabelPosition()
{
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(int, labelled);
    const ProfilePolygon polygon(withArc(start, count));
    for (int i = 1; i < polygon.size() - 1; ++i) {
        const Label label = polygon.pointLabels().at(i - 1);
        if (i == labelled) {
            QCOMPARE(label.type(), Label::Arc);
            QCOMPARE(label.measure(), 20.0);
            QCOMPARE(label.measure3(), polygon.lineLength(start));
        } else if (polygon.isArc(i)) {
            QCOMPARE(label.type(), Label::Undefined);
        }
    }
    // Chords of one arc carry no length labels.
    QCOMPARE(polygon.lineLabels().at(start).type(), Label::Undefined);
}

void tst_ProfilePolygon::chordPointsLieOnTheCircle()
{
    // Tangent along +x, angle -90: a quarter circle turning up on screen.
    QVector<PointInfo> points = {PointInfo(QPointF(0, 0), 0)};
    points.append(PointInfo(QPointF(10, 0), 1, true, 4, -90, 20, 0, false, false, 0));
    for (int i = 0; i < 4; ++i)
        points.append(PointInfo(QPointF(), 2 + i, true, 4, -90, 20, 0, false, false, 0));
    ProfilePolygon polygon(points);
    const QPointF centre = polygon.arcCenterPoint(1);
    QCOMPARE(centre, QPointF(10, -20));
    polygon.calculateArcPoints(1);
    for (int i = 2; i <= 5; ++i)
        QVERIFY(qAbs(QLineF(centre, polygon.point(i)).length() - 20.0) < 1e-9);
    QVERIFY(QLineF(polygon.point(5), QPointF(30, -20)).length() < 1e-9);
}

void tst_ProfilePolygon::riseFlattensTheArc()
{
    QVector<PointInfo> points = {PointInfo(QPointF(0, 0), 0)};
    points.append(PointInfo(QPointF(10, 0), 1, true, 4, -90, 20, 2, false, false, 0));
    for (int i = 0; i < 4; ++i)
        points.append(PointInfo(QPointF(), 2 + i, true, 4, -90, 20, 2, false, false, 0));
    ProfilePolygon polygon(points);
    polygon.calculateArcPoints(1);
    // Same end points as the natural arc, but only 2 mm above its chord.
    QVERIFY(QLineF(polygon.point(5), QPointF(30, -20)).length() < 1e-9);
    const QLineF chord(polygon.point(1), polygon.point(5));
    const QPointF middle = polygon.point(3);
    const double height = qAbs((chord.dx() * (chord.y1() - middle.y()) - chord.dy() * (chord.x1() - middle.x())))
        / chord.length();
    QVERIFY2(qAbs(height - 2.0) < 1e-9, qPrintable(QString::number(height)));
    QCOMPARE(polygon.at(3).arcRise, 2.0);
}

void tst_ProfilePolygon::riseLargerThanRadiusIsDropped()
{
    const PointInfo info(QPointF(), 0, true, 3, 90, 5, 6, false, false, 0);
    QCOMPARE(info.arcRise, 0.0);
    const PointInfo kept(QPointF(), 0, true, 3, 90, 5, -4, false, false, 0);
    QCOMPARE(kept.arcRise, -4.0);
}

void tst_ProfilePolygon::selfIntersection_data()
{
    QTest::addColumn<QVector<QPointF>>("points");
    QTest::addColumn<QVector<int>>("intersecting");

    QTest::addRow("zig-zag crossing") << QVector<QPointF>{{0, 0}, {10, 0}, {10, 10}, {5, -5}}
                                      << QVector<int>{0, 2};
    QTest::addRow("adjacent never count") << QVector<QPointF>{{0, 0}, {10, 0}, {0, 0.1}} << QVector<int>{};
    QTest::addRow("parallel 0.3 apart") << QVector<QPointF>{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 0.3}, {0, 0.3}}
                                        << QVector<int>{0, 4};
    QTest::addRow("parallel 2 apart") << QVector<QPointF>{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 2}, {0, 2}}
                                      << QVector<int>{};
}

void tst_ProfilePolygon::selfIntersection()
{
    QFETCH(QVector<QPointF>, points);
    QFETCH(QVector<int>, intersecting);
    const ProfilePolygon polygon = polygonOf(points);
    QCOMPARE(polygon.intersectingLineIndexes(), intersecting);
}

void tst_ProfilePolygon::switchStartAndEndTwiceRestores()
{
    QVector<PointInfo> points = withArc(2, 3);
    points.append(PointInfo(QPointF(500, 520), points.size(), false, 0, 0, 0, 0, true, false, 1));
    points.append(PointInfo(QPointF(502, 520), points.size(), false, 0, 0, 0, 0, false, true, 1));
    points.append(PointInfo(QPointF(502, 510), points.size()));
    ProfilePolygon polygon(points);
    const ProfilePolygon before = polygon;
    polygon.switchStartAndEnd();
    QCOMPARE(polygon.at(0).position, before.at(-1).position);
    QVERIFY(polygon.at(1).openingHem); // the closing point becomes the fold
    QVERIFY(polygon.at(2).closingHem);
    QCOMPARE(polygon.at(1).hemDirection, -1);
    QCOMPARE(polygon.at(2).hemDirection, -1);
    QCOMPARE(polygon.at(-3).arcAngle, -90.0);
    QCOMPARE(polygon.arcStartPointIndex(-3), polygon.size() - 6);
    polygon.switchStartAndEnd();
    for (int i = 0; i < polygon.size(); ++i) {
        QCOMPARE(polygon.at(i).position, before.at(i).position);
        QCOMPARE(polygon.at(i).arcAngle, before.at(i).arcAngle);
        QCOMPARE(polygon.at(i).openingHem, before.at(i).openingHem);
        QCOMPARE(polygon.at(i).closingHem, before.at(i).closingHem);
        QCOMPARE(polygon.at(i).hemDirection, before.at(i).hemDirection);
    }
    QCOMPARE(texts(polygon.labels()), texts(before.labels()));
}

void tst_ProfilePolygon::alignLineToAxis_data()
{
    QTest::addColumn<QLineF>("segment");
    QTest::addColumn<double>("rotation");

    QTest::addRow("30 degrees") << QLineF::fromPolar(10, 30) << 30.0;
    QTest::addRow("horizontal") << QLineF(0, 0, 10, 0) << 90.0;
    QTest::addRow("120 degrees") << QLineF::fromPolar(10, 120) << 30.0;
}

void tst_ProfilePolygon::alignLineToAxis()
{
    QFETCH(QLineF, segment);
    QFETCH(double, rotation);
    ProfilePolygon polygon = polygonOf({segment.p1(), segment.p2()});
    QVERIFY(qAbs(polygon.alignLineToAxis(0) - rotation) < 1e-9);
    const QLineF aligned = polygon.lineSegment(0);
    QVERIFY(qAbs(aligned.dx()) < 1e-9 || qAbs(aligned.dy()) < 1e-9);
    QCOMPARE(polygon.alignLineToAxis(5), 0.0);
}

void tst_ProfilePolygon::transformsRefuseBadValues()
{
    ProfilePolygon polygon = polygonOf({{1, 1}, {11, 1}});
    polygon.translate(std::numeric_limits<double>::quiet_NaN(), 1);
    polygon.translate(1e-13, 0);
    polygon.translate(std::numeric_limits<double>::infinity(), 0);
    QCOMPARE(polygon.point(0), QPointF(1, 1));
    polygon.translate(2, 3);
    QCOMPARE(polygon.point(0), QPointF(3, 4));
    polygon.rotate(90, QPointF(3, 4));
    QVERIFY(QLineF(polygon.point(1), QPointF(3, 14)).length() < 1e-9); // clockwise on screen
    polygon.scale(2);
    QCOMPARE(polygon.point(0), QPointF(6, 8));
}

void tst_ProfilePolygon::cutLengthLeavesOutTheHemSpacing()
{
    QVector<PointInfo> points = {PointInfo(QPointF(0, 0), 0), PointInfo(QPointF(30, 0), 1)};
    points.append(PointInfo(QPointF(30, 40), 2, false, 0, 0, 0, 0, true, false, -1));
    points.append(PointInfo(QPointF(32, 40), 3, false, 0, 0, 0, 0, false, true, -1));
    points.append(PointInfo(QPointF(32, 20), 4));
    const ProfilePolygon polygon(points);
    QCOMPARE(polygon.cutLength(), 30.0 + 40.0 + 20.0);
    QCOMPARE(polygon.lineLabels().at(2).type(), Label::Undefined);
    QCOMPARE(polygon.pointLabels().at(1).type(), Label::Undefined); // hem points have no angle
    QCOMPARE(polygon.pointLabels().at(0).text(), QStringLiteral("90°"));
}

void tst_ProfilePolygon::emptyAndOnePointPolygons()
{
    ProfilePolygon empty;
    QCOMPARE(empty.cutLength(), 0.0);
    QCOMPARE(empty.at(0).index, -1);
    QCOMPARE(empty.arcStartPointIndex(-1), -1);
    QVERIFY(!empty.isValidLineIndex(-1));
    empty.switchStartAndEnd();
    empty.forceUpdateLabels();

    ProfilePolygon one = polygonOf({{5, 5}});
    QCOMPARE(one.cutLength(), 0.0);
    QVERIFY(one.labels().isEmpty());
    QCOMPARE(one.segmentAngle(0), 0.0);
    QCOMPARE(one.alignLineToAxis(0), 0.0);

    const ProfilePolygon duplicates = polygonOf({{5, 5}, {5, 5}, {5, 5}});
    QVERIFY(duplicates.intersectingLineIndexes().isEmpty());
    QCOMPARE(duplicates.cutLength(), 0.0);
}

QTEST_GUILESS_MAIN(tst_ProfilePolygon)
#include "tst_profilepolygon.moc"
