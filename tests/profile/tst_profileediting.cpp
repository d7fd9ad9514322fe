/*
 * Checks measuring and changing a finished outline: angles and distances between its parts, edits
 * of corner angles, segment lengths and arcs, picking by touch position, and the shift to one side
 * for a plugged end. Outlines come from polygonOf, which takes positions unsnapped, or from
 * quarterArc. Several tests make an edit and then read it back through the matching measuring
 * method, and compare a copy of the points before and after calls that must be refused. Positive y
 * points down on screen.
 */
#include "profile/profile_polygon.h"

#include "testsupport/testenvironment.h"

#include <QtTest>

#include <limits>

using namespace profile;

namespace {

// Builds the outline straight from the positions, without snapping or area checks by addLineTo, so
// a test gets exactly the coordinates it lists.
ProfilePolygon polygonOf(const QVector<QPointF> &positions)
{
    return ProfilePolygon(ProfilePolygon::fromPolygon(QPolygonF(positions)));
}

// NaN in either point makes the comparison false, so a broken position cannot pass as close.
bool near(const QPointF &a, const QPointF &b, double tolerance = 1e-9)
{
    return QLineF(a, b).length() <= tolerance;
}

// (0,0) -> (20,0), then a quarter arc of 4 chords turning up on screen to
// (40,-20), then a straight flange up to (40,-40).
ProfilePolygon quarterArc()
{
    // Indexes used by the tests: point 1 starts the arc, points 2 to 4 lie on it, point 5 ends it
    // and point 6 is the flange end. The centre is (20, -20), the radius 20, and segment 5 is the
    // flange.
    ProfilePolygon polygon;
    (void)polygon.addLineTo(QPointF(0, 0), false);
    (void)polygon.addLineTo(QPointF(20, 0), false);
    // Has to come before addArcTo, which splits the arc by the count set at that moment.
    polygon.setArcSegments(4);
    polygon.addArcTo(QPointF(40, -20), false);
    (void)polygon.addLineTo(QPointF(40, -40), false);
    return polygon;
}

} // namespace

// Each test builds its own polygon, because the editing methods change it in place. A _data slot
// supplies the rows for the test of the same name, so the two must be renamed together.
class tst_ProfileEditing : public QObject
{
    Q_OBJECT

private slots:
    // Called once by Qt Test, ahead of the first test.
    void initTestCase() { testsupport::isolateStandardPaths(); }

    void angleBetweenSegments_data();
    void angleBetweenSegments();
    void distances();
    void pointToArc();
    void setAngleAtAPoint();
    void setMeasuredAngle();
    void setLineLength_data();
    void setLineLength();
    void setMeasuredDistance();
    void distanceThatCannotBeReachedIsRefused();
    void arcSegmentCount();
    void arcRadius();
    void arcAngle();
    void arcRise();
    void selection();
    void pluggedEnd();
    void plugHemLegs_data();
    void plugHemLegs();
    void plugOffsetAtFoldBack();
};

// The angle is the one enclosed at the corner, so going straight on counts as 180 and not 0.
// Column x is where the two segments' lines meet; parallel lines have no such point and leave it
// at (0, 0).
void tst_ProfileEditing::angleBetweenSegments_data()
{
    QTest::addColumn<QVector<QPointF>>("points");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPointF>("x");

    QTest::addRow("right-angle corner") << QVector<QPointF>{{0, 0}, {10, 0}, {10, -10}} << 0 << 1 << 90.0
                                        << QPointF(10, 0);
    // Negative indexes count from the end: with two segments -1 is segment 1. The result still
    // lists the smaller index first.
    QTest::addRow("indexes in either order") << QVector<QPointF>{{0, 0}, {10, 0}, {10, -10}} << -1 << 0 << 90.0
                                             << QPointF(10, 0);
    QTest::addRow("straight on") << QVector<QPointF>{{0, 0}, {10, 0}, {20, 0}} << 0 << 1 << 180.0 << QPointF(0, 0);
    // At (10, 0) one side runs back to the origin and the other to (0, 5), 10 across and 5 down,
    // which encloses atan(5 / 10) = 26.57 degrees.
    QTest::addRow("acute corner") << QVector<QPointF>{{0, 0}, {10, 0}, {0, 5}} << 0 << 1
                                  << qRadiansToDegrees(std::atan2(5.0, 10.0)) << QPointF(10, 0);
}

void tst_ProfileEditing::angleBetweenSegments()
{
    QFETCH(QVector<QPointF>, points);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(double, angle);
    const MeasureResult result = polygonOf(points).multiSegmentAngle(first, second);
    QCOMPARE(result.type, MeasureType::ANGLE);
    QVERIFY2(qAbs(result.value1 - angle) < 1e-9, qPrintable(QString::number(result.value1)));
    QTEST(result.point2, "x");
    QCOMPARE(result.first, 0);
    QCOMPARE(result.second, 1);

    // A segment has no angle with itself, and index 7 does not exist. Both give an empty result
    // with the indexes at -1, so callers can test the type or the indexes.
    const MeasureResult same = polygonOf(points).multiSegmentAngle(1, 1);
    QCOMPARE(same.type, MeasureType::NONE);
    QCOMPARE(same.first, -1);
    QCOMPARE(polygonOf(points).multiSegmentAngle(0, 7).second, -1);
}

void tst_ProfileEditing::distances()
{
    const ProfilePolygon polygon = polygonOf({{0, 0}, {10, 0}, {5, 5}, {3, 4}});
    // The points are passed in reverse, but the result is ordered by index. The distance is that
    // of a 3-4-5 triangle.
    const MeasureResult p2p = polygon.distancePointToPoint(3, 0);
    QCOMPARE(p2p.type, MeasureType::POINT_TO_POINT);
    QCOMPARE(p2p.value1, 5.0);
    QCOMPARE(p2p.value(1), 5.0);
    QCOMPARE(p2p.first, 0);
    QCOMPARE(polygon.distancePointToPoint(2, 2).type, MeasureType::NONE);
    // distance() answers with NONE when the type is not a distance, and likewise for an arc
    // measurement on an outline without an arc.
    QCOMPARE(polygon.distance(MeasureType::ANGLE, 0, 1).type, MeasureType::NONE);
    QCOMPARE(polygon.distance(MeasureType::POINT_TO_ARC, 0, 1).type, MeasureType::NONE);

    // Here the first index is a point and the second a segment. The perpendicular from (5, 5)
    // meets segment 0 at (5, 0), which becomes point2. Value 0 is the perpendicular, 5 long, and
    // value 1 the stretch from its foot to an end of the segment, also 5.
    const MeasureResult orthogonal = polygon.distance(MeasureType::POINT_TO_LINE, 2, 0);
    QCOMPARE(orthogonal.type, MeasureType::POINT_TO_LINE);
    QCOMPARE(orthogonal.value1, 5.0);
    QCOMPARE(orthogonal.value(0), 5.0);
    QCOMPARE(orthogonal.value(1), 5.0);
    QVERIFY(near(orthogonal.point2, QPointF(5, 0)));
    QCOMPARE(orthogonal.point3, QPointF(10, 0)); // both ends equally far: the second
    QVERIFY(near(polygon.measureLine(orthogonal, 0).p2(), QPointF(5, 5)));
    QVERIFY(near(polygon.measureLine(orthogonal, 1).p2(), QPointF(10, 0)));
    // A default result measures nothing, so its line is null instead of joining arbitrary points.
    QVERIFY(polygon.measureLine(MeasureResult(), 0).isNull());
    QCOMPARE(polygon.measureLine(p2p, 0), QLineF(0, 0, 3, 4));
}

// An arc's end point can be measured like a plain point, while a point inside the arc needs
// distancePointToArc, which picks the arc point itself.
void tst_ProfileEditing::pointToArc()
{
    const ProfilePolygon polygon = quarterArc();
    // Point 0 to the arc's end point is a plain distance.
    const MeasureResult toEnd = polygon.distancePointToPoint(0, 5);
    QCOMPARE(toEnd.type, MeasureType::POINT_TO_POINT);
    QVERIFY(qAbs(toEnd.value1 - QLineF(0, 0, 40, -20).length()) < 1e-9);
    // From the flange end to a chord point: the arc point whose line to it
    // stands most nearly across the arc.
    const MeasureResult toChord = polygon.distancePointToArc(6, 3);
    QCOMPARE(toChord.type, MeasureType::POINT_TO_ARC);
    QCOMPARE(toChord.first, 6);
    // The chosen point may differ from the 3 passed in, so only its range on the arc is fixed
    // here, and the value is checked against the point that was chosen.
    QVERIFY(toChord.second >= 1 && toChord.second <= 5);
    QVERIFY(qAbs(toChord.value1 - QLineF(polygon.point(6), polygon.point(toChord.second)).length()) < 1e-9);
    QCOMPARE(polygon.distancePointToArc(2, 3).type, MeasureType::NONE); // same arc
    QCOMPARE(polygon.distancePointToArc(0, 6).type, MeasureType::NONE); // no arc point
}

void tst_ProfileEditing::setAngleAtAPoint()
{
    ProfilePolygon polygon = polygonOf({{0, 0}, {10, 0}, {20, 0}});
    // The incoming segment stays and the part behind the point moves. From straight on (180) to 90
    // the end swings to the positive y side, and the label shows the new enclosed angle.
    polygon.updateSegmentAngle(1, 90);
    QVERIFY(near(polygon.point(2), QPointF(10, 10)));
    QCOMPARE(polygon.pointLabels().at(0).text(), QStringLiteral("90°"));

    // The rest of the outline turns rigidly about the point.
    ProfilePolygon longer = polygonOf({{0, 0}, {10, 0}, {20, 0}, {20, 10}});
    // With four points -3 is point 1. The end (20, 10) is offset from it by (10, 10) and turns to
    // (-10, 10), which gives (0, 10). The corner at point 2 keeps its 90 degrees, as the part
    // behind the point is not bent.
    longer.updateSegmentAngle(-3, 90);
    QVERIFY(near(longer.point(2), QPointF(10, 10)));
    QVERIFY(near(longer.point(3), QPointF(0, 10)));
    QVERIFY(qAbs(longer.segmentAngle(2) - 90) < 1e-9);

    const QPolygonF before = longer.asPolygon();
    // Point 0 has no incoming segment and so no angle to set; NaN would spoil the coordinates it
    // is used for. Both calls must leave the outline as it is.
    longer.updateSegmentAngle(0, 45);
    longer.updateSegmentAngle(1, std::numeric_limits<double>::quiet_NaN());
    QCOMPARE(longer.asPolygon(), before);
}

void tst_ProfileEditing::setMeasuredAngle()
{
    // A 90 degree corner measured between segments 0 and 1 opened to 120.
    ProfilePolygon polygon = polygonOf({{0, 0}, {10, 0}, {10, -10}});
    // The first pair names the measured segments. Only the measured angle is checked afterwards,
    // so the test does not fix which way the part behind the corner turns.
    polygon.updateMultiSegmentAngle({0, 1}, {1}, 120);
    const MeasureResult result = polygon.multiSegmentAngle(0, 1);
    QVERIFY2(qAbs(result.value1 - 120) < 1e-6, qPrintable(QString::number(result.value1)));
}

// Segment 1 runs straight down and grows from 10 to 20. Without a pin the extra 10 is split, so
// both parts move by 5. With a pin the part containing that point stays put and the other part
// takes the full 10.
void tst_ProfileEditing::setLineLength_data()
{
    QTest::addColumn<int>("pin");
    QTest::addColumn<QPointF>("moveBefore");
    QTest::addColumn<QPointF>("moveAfter");

    QTest::addRow("both sides") << -1 << QPointF(0, -5) << QPointF(0, 5);
    QTest::addRow("pinned after the segment") << 3 << QPointF(0, -10) << QPointF(0, 0);
    QTest::addRow("pinned before the segment") << 0 << QPointF(0, 0) << QPointF(0, 10);
}

void tst_ProfileEditing::setLineLength()
{
    QFETCH(int, pin);
    QFETCH(QPointF, moveBefore);
    QFETCH(QPointF, moveAfter);
    const QVector<QPointF> points = {{0, 0}, {10, 0}, {10, 10}, {20, 10}};
    ProfilePolygon polygon = polygonOf(points);
    polygon.updateLineLength(1, 20, pin);
    // Points 0 and 1 lie before the changed segment, points 2 and 3 behind it. Each part moves as
    // a whole, so the neighbouring segments keep their length and direction.
    for (int i = 0; i < points.size(); ++i)
        QVERIFY(near(polygon.point(i), points.at(i) + (i <= 1 ? moveBefore : moveAfter)));
    QCOMPARE(polygon.lineLabels().at(1).text(), QStringLiteral("20"));

    // Refused: zero, negative, NaN and invalid segments.
    const QPolygonF before = polygon.asPolygon();
    polygon.updateLineLength(1, 0, pin);
    polygon.updateLineLength(1, -4, pin);
    polygon.updateLineLength(1, std::numeric_limits<double>::quiet_NaN(), pin);
    // Four points have the segments 0 to 2, so 3 is one past the last.
    polygon.updateLineLength(3, 50, pin);
    QCOMPARE(polygon.asPolygon(), before);
}

void tst_ProfileEditing::setMeasuredDistance()
{
    ProfilePolygon polygon = polygonOf({{0, 10}, {0, 0}, {30, 0}, {30, 10}});
    // Arguments are the type, which value of the measurement to set, the two measured points, the
    // segments that may change, and the target. Growing segment 1 from 30 to 40 moves each side by
    // 5, which takes point 0 to x = -5.
    QVERIFY(polygon.updateMultiSegmentDistance(MeasureType::POINT_TO_POINT, 0, {0, 3}, {1}, 40));
    QVERIFY(qAbs(polygon.distancePointToPoint(0, 3).value1 - 40) < 1e-5);
    QVERIFY(near(polygon.point(0), QPointF(-5, 10)));

    const QPolygonF before = polygon.asPolygon();
    // The refused calls differ from a valid one in a single argument each: a target that is too
    // small, no type, value index 2, the same point twice, and no segment to change.
    QVERIFY(!polygon.updateMultiSegmentDistance(MeasureType::POINT_TO_POINT, 0, {0, 3}, {1}, 0.5));
    QVERIFY(!polygon.updateMultiSegmentDistance(MeasureType::NONE, 0, {0, 3}, {1}, 30));
    QVERIFY(!polygon.updateMultiSegmentDistance(MeasureType::POINT_TO_POINT, 2, {0, 3}, {1}, 30));
    QVERIFY(!polygon.updateMultiSegmentDistance(MeasureType::POINT_TO_POINT, 0, {3, 3}, {1}, 30));
    QVERIFY(!polygon.updateMultiSegmentDistance(MeasureType::POINT_TO_POINT, 0, {0, 3}, {}, 30));
    QCOMPARE(polygon.asPolygon(), before);

    // Shrinking the segment below 1 mm is refused before anything changes.
    ProfilePolygon wide = polygonOf({{0, 10}, {0, 0}, {30, 0}, {30, 10}, {50, 10}});
    const QPolygonF wideBefore = wide.asPolygon();
    // The points are 50 apart, so reaching 15 would take 35 off a segment that is only 30 long.
    QVERIFY(!wide.updateMultiSegmentDistance(MeasureType::POINT_TO_POINT, 0, {0, 4}, {1}, 15));
    QCOMPARE(wide.asPolygon(), wideBefore);
}

void tst_ProfileEditing::distanceThatCannotBeReachedIsRefused()
{
    // Segment 0 stands across the measure direction: changing it cannot
    // change the distance, so the edit reports false and changes nothing.
    ProfilePolygon polygon = polygonOf({{0, 10}, {0, 0}, {30, 0}, {30, 10}});
    const QPolygonF before = polygon.asPolygon();
    // The distance is 30 now. The segment is perpendicular to the line from point 0 to point 3, so
    // to first order a small change of its length leaves the distance alone.
    QVERIFY(!polygon.updateMultiSegmentDistance(MeasureType::POINT_TO_POINT, 0, {0, 3}, {0}, 40));
    QCOMPARE(polygon.asPolygon(), before);
}

void tst_ProfileEditing::arcSegmentCount()
{
    ProfilePolygon polygon = quarterArc();
    const QPointF end = polygon.point(5);
    const QPointF flangeEnd = polygon.point(6);
    // Two is raised to three, the least number of chords this edit leaves an arc. The new count is
    // also taken over as the polygon's own setting. One point fewer shifts the indexes: the arc
    // now ends at 4 and the flange at 5, while their positions stay.
    polygon.changeArcSegmentCount(1, 2);
    QCOMPARE(polygon.at(1).arcSegmentCount, 3);
    QCOMPARE(polygon.arcSegments(), 3);
    QCOMPARE(polygon.size(), 6);
    QVERIFY(near(polygon.point(4), end, 1e-9));
    QVERIFY(near(polygon.point(5), flangeEnd, 1e-9));
    QCOMPARE(polygon.at(4).arcAngle, -90.0);

    polygon.changeArcSegmentCount(0, 8); // no arc there: nothing happens
    QCOMPARE(polygon.size(), 6);
}

void tst_ProfileEditing::arcRadius()
{
    ProfilePolygon polygon = quarterArc();
    const QPointF centre = polygon.arcCenterPoint(1);
    // With true the centre stays and the arc grows around it, so the arc's ends move outwards by
    // 10.
    polygon.changeArcRadius(1, 30, true);
    QCOMPARE(polygon.at(1).arcRadius, 30.0);
    QVERIFY(near(polygon.arcCenterPoint(1), centre, 1e-9));
    QVERIFY(qAbs(QLineF(polygon.arcCenterPoint(1), polygon.point(5)).length() - 30) < 1e-9);
    // The flange keeps its length and direction behind the arc.
    QVERIFY(qAbs(polygon.lineLength(5) - 20) < 1e-9);

    ProfilePolygon shifted = quarterArc();
    // With false the arc's start stays. The centre moves up to (20, -30), the arc ends at (50,
    // -30), and the flange follows with its 20 up to (50, -50).
    shifted.changeArcRadius(1, 30, false);
    QCOMPARE(shifted.point(1), QPointF(20, 0));
    QVERIFY(near(shifted.point(5), QPointF(50, -30), 1e-9));
    QVERIFY(near(shifted.point(6), QPointF(50, -50), 1e-9));

    const QPolygonF before = shifted.asPolygon();
    // A zero or NaN radius gives no arc, and a radius that fails the area check must not leave a
    // half-applied change behind.
    shifted.changeArcRadius(1, 0, false);
    shifted.changeArcRadius(1, std::numeric_limits<double>::quiet_NaN(), false);
    shifted.changeArcRadius(1, 5000, false); // the arc end would leave the drawing area
    QCOMPARE(shifted.asPolygon(), before);
}

void tst_ProfileEditing::arcAngle()
{
    ProfilePolygon polygon = quarterArc();
    // Radius and start stay, so the centre is still (20, -20) and a half circle ends opposite the
    // start at (20, -40). The direction there is to the left, which carries the flange of 20 to
    // (0, -40).
    polygon.changeArcAngle(1, -180);
    // The angle is stored with the arc's points, not just its first, so it is read from one in the
    // middle.
    QCOMPARE(polygon.at(3).arcAngle, -180.0);
    QVERIFY(near(polygon.point(5), QPointF(20, -40), 1e-9));
    // The flange keeps its shape relative to the arc's end: it now runs back.
    QVERIFY(near(polygon.point(6), QPointF(0, -40), 1e-9));

    const QPolygonF before = polygon.asPolygon();
    // Zero would leave no bend and 360 would bring the end back onto the start.
    polygon.changeArcAngle(1, 0);
    polygon.changeArcAngle(1, 360);
    polygon.changeArcAngle(1, std::numeric_limits<double>::quiet_NaN());
    QCOMPARE(polygon.asPolygon(), before);
}

void tst_ProfileEditing::arcRise()
{
    ProfilePolygon polygon = quarterArc();
    // The return value is the rise in effect. A quarter arc of radius 20 stands 20 * (1 - cos 45)
    // = 5.86 above its chord, so 50 is turned down and 0 is returned, while 2 fits.
    QCOMPARE(polygon.changeArcRise(1, 50), 0.0); // above the natural height
    QCOMPARE(polygon.at(1).arcRise, 0.0);
    QCOMPARE(polygon.changeArcRise(1, 2), 2.0);
    // Changing the rise reshapes the arc between its ends; the end point stays, so the flange does
    // not move.
    QVERIFY(near(polygon.point(5), QPointF(40, -20), 1e-9));
    QCOMPARE(polygon.changeArcRise(0, 2), 0.0); // no arc member
}

void tst_ProfileEditing::selection()
{
    ProfilePolygon polygon = polygonOf({{0, 0}, {100, 0}, {100, 100}});
    polygon.setScale(2);
    // The touch area around a position is an octagon within a square that reaches 10 to each side
    // at scale 2.
    QCOMPARE(polygon.selectionPolygonAt(QPointF(0, 0)).size(), 8);
    QCOMPARE(polygon.selectionAreaAt(QPointF(10, 10)), QRectF(0, 0, 20, 20));
    QCOMPARE(polygon.selectedPointIndexAt(QPointF(103, 2), true, true, false), 1);
    // 9 beside point 1 is still inside the area, 11 is not.
    QCOMPARE(polygon.selectedPointIndexAt(QPointF(109, 0), true, true, false), 1);
    QCOMPARE(polygon.selectedPointIndexAt(QPointF(111, 0), true, true, false), -1); // outside the octagon
    // The first flag admits the last point and the second flag the first point, the reverse of
    // what one might expect. Both touches are close enough to hit if their end point were
    // admitted.
    QCOMPARE(polygon.selectedPointIndexAt(QPointF(1, 1), true, false, false), -1);  // without the first
    QCOMPARE(polygon.selectedPointIndexAt(QPointF(99, 99), false, true, false), -1); // without the last
    // Touches 3 beside the middle of a segment pick that segment; one 50 away from both picks
    // none.
    QCOMPARE(polygon.selectedLineIndexAt(QPointF(50, 3)), 0);
    QCOMPARE(polygon.selectedLineIndexAt(QPointF(103, 50)), 1);
    QCOMPARE(polygon.selectedLineIndexAt(QPointF(50, 50)), -1);
}

void tst_ProfileEditing::pluggedEnd()
{
    ProfilePolygon polygon = polygonOf({{0, 0}, {20, 0}, {20, 20}});
    // With the flag false each line moves by half of 1.0 + 0.5, which is 0.75, to the left of the
    // drawing direction. The corner is where the two moved lines meet, so it shifts in x and y.
    // The polygon is changed in place.
    ProfilePolygon::pluggedProfile(polygon, PlugSide::FIRST, 1.0, 0.5, false, 0.1);
    QVERIFY(near(polygon.point(0), QPointF(0, -0.75)));
    QVERIFY(near(polygon.point(1), QPointF(20.75, -0.75)));
    QVERIFY(near(polygon.point(2), QPointF(20.75, 20)));

    ProfilePolygon other = polygonOf({{0, 0}, {20, 0}, {20, 20}});
    // With the flag true the offset is the full 1.5, and SECOND takes it to the other side: the
    // corner goes to (20 - 1.5, 0 + 1.5).
    ProfilePolygon::pluggedProfile(other, PlugSide::SECOND, 1.0, 0.5, true, 0.1);
    QVERIFY(near(other.point(1), QPointF(18.5, 1.5)));

    ProfilePolygon untouched = polygonOf({{0, 0}, {20, 0}, {20, 20}});
    ProfilePolygon::pluggedProfile(untouched, PlugSide::NONE, 1.0, 0.5, false, 0.1);
    QCOMPARE(untouched.point(1), QPointF(20, 0));

    // A hem's spacing ends at the sheet thickness plus the gap.
    QVector<PointInfo> points = {PointInfo(QPointF(0, 0), 0), PointInfo(QPointF(30, 0), 1)};
    // Point 2 opens the hem and point 3 closes it, so segment 2 between them is the spacing, 2
    // long at first and 1.0 + 0.1 = 1.1 afterwards.
    points.append(PointInfo(QPointF(30, 40), 2, false, 0, 0, 0, 0, true, false, -1));
    points.append(PointInfo(QPointF(32, 40), 3, false, 0, 0, 0, 0, false, true, -1));
    points.append(PointInfo(QPointF(32, 20), 4));
    ProfilePolygon hem(points);
    ProfilePolygon::pluggedProfile(hem, PlugSide::FIRST, 1.0, 0.5, false, 0.1);
    QVERIFY(qAbs(hem.lineLength(2) - 1.1) < 1e-9);
}

// The first length applies when the hem opens toward the plugged side, which is direction -1 for
// FIRST and 1 for SECOND. The other cases, including no side at all, take the second length.
void tst_ProfileEditing::plugHemLegs_data()
{
    QTest::addColumn<PlugSide>("side");
    QTest::addColumn<int>("direction");
    QTest::addColumn<double>("leg");
    QTest::newRow("first side, hem opening toward it") << PlugSide::FIRST << -1 << 32.0;
    QTest::newRow("first side, hem opening away") << PlugSide::FIRST << 1 << 10.0;
    QTest::newRow("second side, hem opening toward it") << PlugSide::SECOND << 1 << 32.0;
    QTest::newRow("second side, hem opening away") << PlugSide::SECOND << -1 << 10.0;
    QTest::newRow("no side") << PlugSide::NONE << -1 << 10.0;
}

void tst_ProfileEditing::plugHemLegs()
{
    QFETCH(PlugSide, side);
    QFETCH(int, direction);
    QFETCH(double, leg);
    // The positions are the same for each row and only the stored direction differs, so the choice
    // of length has to come from that field and not from the geometry.
    QVector<PointInfo> points = {PointInfo(QPointF(0, 0), 0), PointInfo(QPointF(30, 0), 1)};
    points.append(PointInfo(QPointF(30, 40), 2, false, 0, 0, 0, 0, true, false, direction));
    points.append(PointInfo(QPointF(32, 40), 3, false, 0, 0, 0, 0, false, true, direction));
    points.append(PointInfo(QPointF(32, 20), 4));
    ProfilePolygon hem(points);
    hem.setPlugHemLegs(side, 32.0, 10.0);
    QVERIFY(qAbs(hem.lineLength(2) - leg) < 1e-9);
    // Plain lines keep their lengths.
    QVERIFY(qAbs(hem.lineLength(0) - 30.0) < 1e-9);
}

void tst_ProfileEditing::plugOffsetAtFoldBack()
{
    // Two lines folded back onto each other never meet when moved apart.
    ProfilePolygon atFirst = polygonOf({{0, 0}, {20, 0}, {10, 0}});
    // The first line moves to y = -1. The second runs back, so its left side is the other one and
    // it moves to y = 1. The joint has to be chosen: AtFirstEnd takes the end of the first moved
    // line, (20, -1).
    atFirst.offsetForPlug(PlugSide::FIRST, 1.0, ProfilePolygon::ParallelJoint::AtFirstEnd);
    QVERIFY(near(atFirst.point(0), QPointF(0, -1)));
    QVERIFY(near(atFirst.point(1), QPointF(20, -1)));
    QVERIFY(near(atFirst.point(2), QPointF(10, 1)));

    ProfilePolygon atSecond = polygonOf({{0, 0}, {20, 0}, {10, 0}});
    // AtSecondStart takes the start of the second moved line instead, which puts the joint at y =
    // 1.
    atSecond.offsetForPlug(PlugSide::FIRST, 1.0, ProfilePolygon::ParallelJoint::AtSecondStart);
    QVERIFY(near(atSecond.point(1), QPointF(20, 1)));

    // Straight on, both choices are the same point.
    ProfilePolygon straight = polygonOf({{0, 0}, {20, 0}, {40, 0}});
    // Both lines move to y = 2 and stay on one line, so parallel lines as such are no special
    // case, only those that fold back.
    straight.offsetForPlug(PlugSide::SECOND, 2.0, ProfilePolygon::ParallelJoint::AtFirstEnd);
    QVERIFY(near(straight.point(1), QPointF(20, 2)));
}

// Creates a QCoreApplication and runs the test class. The generated moc source has to be included
// below, since the Q_OBJECT class is defined here and not in a header.
QTEST_GUILESS_MAIN(tst_ProfileEditing)
#include "tst_profileediting.moc"
