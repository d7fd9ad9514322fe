/*
 * Checks how a profile outline grows out of finger positions: lines, arcs and hems are added,
 * dragged, refused, removed, tidied up and mirrored, and the resulting points, flags and labels
 * are compared with values worked out by hand. The tests build their own polygons, many of them
 * through drawn(), which feeds touches to addLineTo in order, so no test depends on what another
 * one left behind. A test with a _data partner runs once for each row of that table. Coordinates
 * follow the screen, with y growing downwards, so a negative y lies above the start.
 */
#include "profile/profile_polygon.h"
#include "profile/profilegeometry.h"

#include "testsupport/testenvironment.h"

#include <QtTest>

#include <limits>

using namespace profile;

namespace {

// Compares by distance rather than per coordinate, because snapped points come out of sines and
// cosines and carry rounding errors. A NaN coordinate makes the length NaN, the comparison false
// and the check fail.
bool near(const QPointF &a, const QPointF &b, double tolerance = 1e-9)
{
    return QLineF(a, b).length() <= tolerance;
}

// Text for failure messages. QString::arg prints a double with six significant digits by default,
// so two points that differ by less than that look the same here although near() tells them apart.
QString describe(const ProfilePolygon &polygon)
{
    QStringList points;
    for (const PointInfo &info : polygon.pointInfos())
        points.append(QStringLiteral("(%1, %2)").arg(info.position.x()).arg(info.position.y()));
    return points.join(QStringLiteral(", "));
}

// Draws a polyline the way the drawing item does: one press per point.
ProfilePolygon drawn(const QVector<QPointF> &touches, bool snap = true)
{
    ProfilePolygon polygon;
    // The result is dropped because the first press reports false even though its point is stored.
    // A refused touch would therefore pass silently and show up only as a smaller size().
    for (const QPointF &touch : touches)
        (void)polygon.addLineTo(touch, snap);
    return polygon;
}

} // namespace

// Qt Test finds the tests through the private slots and pairs each _data slot with the test of the
// same name, so the two names have to be changed together.
class tst_ProfileDrawing : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the first test, so its effect is in place for the whole
    // run.
    void initTestCase() { testsupport::isolateStandardPaths(); }

    void snapToValue_data();
    void snapToValue();
    void snapLength_data();
    void snapLength();
    void strokeSnapsLengthsAndAngles();
    void followingTheFinger();
    void refusedPositionsLeaveTheProfileUnchanged();
    void arcs_data();
    void arcs();
    void lineLeavingAnArcFollowsItsTangent();
    void arcWithTooFewSegmentsIsALine();
    void hems();
    void removeLastElement();
    void cleanUps();
    void mirror_data();
    void mirror();
};

// Halves go up towards positive infinity, not away from zero: the expected values fit floor(value
// / step + 0.5) * step. For -15 by 10 that is floor(-1.0) * 10 = -10, where qRound-like rounding
// away from zero would give -20.
void tst_ProfileDrawing::snapToValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("snapped");

    QTest::addRow("14 by 10") << 14.0 << 10.0 << 10.0;
    QTest::addRow("15 by 10 goes up") << 15.0 << 10.0 << 20.0;
    QTest::addRow("-14 by 10") << -14.0 << 10.0 << -10.0;
    QTest::addRow("-15 by 10 goes up") << -15.0 << 10.0 << -10.0;
    QTest::addRow("step 0 keeps the value") << 7.0 << 0.0 << 7.0;
}

void tst_ProfileDrawing::snapToValue()
{
    QFETCH(double, value);
    QFETCH(double, step);
    QTEST(ProfilePolygon::snapToValue(value, step), "snapped");
    // NaN is unequal to itself, so it is tested with isnan instead of a table row.
    QVERIFY(std::isnan(ProfilePolygon::snapToValue(std::numeric_limits<double>::quiet_NaN(), 10)));
}

void tst_ProfileDrawing::snapLength_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("doubled");
    QTest::addColumn<double>("snapped");

    QTest::addRow("3 never below L") << 3.0 << false << 10.0;
    QTest::addRow("17.5") << 17.5 << false << 20.0;
    QTest::addRow("25 doubled") << 25.0 << true << 20.0;
    QTest::addRow("31 doubled") << 31.0 << true << 40.0;
    QTest::addRow("4 doubled") << 4.0 << true << 10.0;
}

void tst_ProfileDrawing::snapLength()
{
    QFETCH(double, length);
    QFETCH(bool, doubled);
    // An empty polygon is enough, as the snapping here depends on the default settings and the
    // line passed in, not on stored points.
    const ProfilePolygon polygon;
    QTEST(polygon.snapLength(QLineF(0, 0, length, 0), doubled), "snapped");
}

void tst_ProfileDrawing::strokeSnapsLengthsAndAngles()
{
    ProfilePolygon polygon;
    // False does not mean refused here: the point is stored, as the next check shows, but there is
    // no segment yet.
    QVERIFY(!polygon.addLineTo(QPointF(0.3, 0.4), true)); // the first point is not snapped
    QCOMPARE(polygon.point(0), QPointF(0.3, 0.4));

    polygon.clear();
    QVERIFY(!polygon.addLineTo(QPointF(0, 0), true));
    // The touch is 23.02 away at about 2.5 degrees, which snaps to length 20 at 0 degrees.
    QVERIFY(polygon.addLineTo(QPointF(23, 1), true));
    QVERIFY2(near(polygon.point(1), QPointF(20, 0)), qPrintable(describe(polygon)));
    // Seen from (20, 0) the touch is offset by (15, 9): length 17.5 goes to 20 and 31 degrees goes
    // to 30, so the end lies 20 * sin(30) = 10 lower.
    QVERIFY(polygon.addLineTo(QPointF(35, 9), true));
    QVERIFY2(near(polygon.point(2), QPointF(20 + 20 * std::cos(qDegreesToRadians(30.0)), 10)),
             qPrintable(describe(polygon)));
    QCOMPARE(polygon.lineLabels().at(1).text(), QStringLiteral("20"));
    // Point labels start at point 1, since an end point has no corner, and show the angle enclosed
    // by the two segments: 180 - 30 = 150.
    QCOMPARE(polygon.pointLabels().at(0).text(), QStringLiteral("150°"));

    // Without snapping the finger's position is taken as it is.
    const ProfilePolygon free = drawn({{0, 0}, {23, 1}}, false);
    QCOMPARE(free.point(1), QPointF(23, 1));
}

void tst_ProfileDrawing::followingTheFinger()
{
    ProfilePolygon polygon = drawn({{0, 0}, {20, 0}});
    // Moves the existing end point instead of adding one. From (0, 0) the finger is 29.02 away at
    // about 88 degrees, which snaps to 30 straight down, and the length label has to follow.
    QVERIFY(polygon.updateLastPoint(QPointF(1, 29), true));
    QVERIFY2(near(polygon.point(1), QPointF(0, 30)), qPrintable(describe(polygon)));
    QCOMPARE(polygon.lineLabels().at(0).text(), QStringLiteral("30"));
    // A position on the previous point is refused.
    QVERIFY(!polygon.updateLastPoint(QPointF(0, 0), false));
    QVERIFY(near(polygon.point(1), QPointF(0, 30)));
    QVERIFY(!ProfilePolygon().updateLastPoint(QPointF(1, 1), true));
}

// The polygon must be able to turn down a position without side effects: size and last point are
// compared only after the whole series of refused calls, so a leak from one of them shows up
// there.
void tst_ProfileDrawing::refusedPositionsLeaveTheProfileUnchanged()
{
    ProfilePolygon polygon = drawn({{0, 0}, {20, 0}});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QVERIFY(!polygon.addLineTo(QPointF(2500, 0), true));
    QVERIFY(!polygon.addLineTo(QPointF(nan, 0), true));
    QVERIFY(!polygon.updateLastPoint(QPointF(inf, 3), true));
    QVERIFY(!polygon.updateLastPoint(QPointF(2100, 0), true));
    polygon.addArcTo(QPointF(nan, nan), true);
    QVERIFY(!polygon.addHemTo(QPointF(0, inf), true));
    QCOMPARE(polygon.size(), 2);
    QCOMPARE(polygon.point(1), QPointF(20, 0));
    QVERIFY(!polygon.checkPointValidity(QPointF(3000, 0)));
    QVERIFY(polygon.checkPointValidity(QPointF(40, 0)));

    // The right edge is now at -50 + 88 = 38. The touch at 36 is 16 away from the last point and
    // snaps to length 20, so the limit has to be applied to the snapped position, not to the
    // touch.
    polygon.setMaxSize(QRectF(-50, -50, 88, 100));
    QVERIFY(!polygon.addLineTo(QPointF(36, 0), true)); // inside, but snaps to (40, 0) outside
    QCOMPARE(polygon.size(), 2);
}

// The arc leaves (20, 0) along the previous segment, to the right. Its angle is twice the angle
// between that tangent and the chord, and its radius is chord / (2 * sin(angle / 2)). For (40,
// -20) the chord is 28.28 at 45 degrees, giving 90 degrees and radius 20. Arcs turning up on
// screen have a negative angle.
void tst_ProfileDrawing::arcs_data()
{
    QTest::addColumn<QPointF>("touch");
    QTest::addColumn<bool>("snap");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("radius");

    QTest::addRow("chord at 45 degrees") << QPointF(40, -20) << false << QPointF(40, -20) << -90.0 << 20.0;
    QTest::addRow("chord at 45 degrees, snapped") << QPointF(39, -21) << true << QPointF(40, -20) << -90.0 << 20.0;
    QTest::addRow("chord downwards") << QPointF(40, 20) << false << QPointF(40, 20) << 90.0 << 20.0;
    QTest::addRow("half circle") << QPointF(20, -20) << false << QPointF(20, -20) << -180.0 << 10.0;
    // The chord of 27 uses the doubled step and becomes 20; the single step would give 30. As the
    // chord of a half circle is its diameter, 2L keeps the radius at a multiple of L.
    QTest::addRow("vertical chord snaps to 2L") << QPointF(21, -27) << true << QPointF(20, -20) << -180.0 << 10.0;
}

void tst_ProfileDrawing::arcs()
{
    QFETCH(QPointF, touch);
    QFETCH(bool, snap);
    QFETCH(QPointF, end);
    ProfilePolygon polygon = drawn({{0, 0}, {20, 0}});
    polygon.addArcTo(touch, snap);
    // Two drawn points plus ten chords. The arc's start is the existing point 1, so the arc covers
    // points 1 to 11.
    QCOMPARE(polygon.size(), 12);
    QVERIFY2(near(polygon.point(-1), end, 1e-6), qPrintable(describe(polygon)));
    const PointInfo start = polygon.at(1);
    QVERIFY(start.arcMember);
    QCOMPARE(start.arcSegmentCount, 10);
    QTEST(start.arcAngle, "angle");
    QFETCH(double, radius);
    QVERIFY(qAbs(start.arcRadius - radius) < 1e-9);
    const QPointF centre = polygon.arcCenterPoint(1);
    for (int i = 2; i < polygon.size(); ++i)
        QVERIFY(qAbs(QLineF(centre, polygon.point(i)).length() - radius) < 1e-9);
    QVERIFY(polygon.isArcComplete(1) == false); // nothing follows the arc yet
    // Label 5 belongs to point 6, the middle of the arc, because point labels start at point 1.
    QCOMPARE(polygon.pointLabels().at(5).type(), Label::Arc); // 1 + qRound(10 / 2)
    // The same text serves both turning directions, as the label shows the angle without its sign.
    // S3.1 agrees with the chord length 2 * 20 * sin(4.5 degrees) = 3.14.
    if (qFuzzyCompare(radius, 20.0))
        QCOMPARE(polygon.pointLabels().at(5).text(), QStringLiteral("R20/90°\nS3.1"));
}

void tst_ProfileDrawing::lineLeavingAnArcFollowsItsTangent()
{
    ProfilePolygon polygon = drawn({{0, 0}, {20, 0}});
    polygon.addArcTo(QPointF(40, -20), false);
    const QLineF guide = polygon.arcRunOutLine();
    QCOMPARE(guide.p1(), QPointF(40, -20));
    // QLineF counts angles counter-clockwise on screen, so 90 points up, which is the arc's
    // direction at its end.
    QVERIFY(qAbs(guide.angle() - 90.0) < 1e-9);
    QVERIFY(qAbs(guide.length() - polygonLength(polygon.asPolygon())) < 1e-9);

    // The sideways offset of the finger is ignored; 15 along the tangent snaps to 20.
    QVERIFY(polygon.addLineTo(QPointF(41, -35), true));
    QVERIFY2(near(polygon.point(-1), QPointF(40, -40), 1e-6), qPrintable(describe(polygon)));
    QVERIFY(polygon.isArcComplete(1));
    // Behind the arc end the new segment keeps the tangent at length L.
    QVERIFY(polygon.updateLastPoint(QPointF(40, 0), true));
    QVERIFY2(near(polygon.point(-1), QPointF(40, -30), 1e-6), qPrintable(describe(polygon)));
}

void tst_ProfileDrawing::arcWithTooFewSegmentsIsALine()
{
    ProfilePolygon polygon = drawn({{0, 0}, {20, 0}});
    // One chord cannot form an arc, so addArcTo falls back to a snapped line: 23 to the right
    // becomes 20.
    polygon.setArcSegments(1);
    polygon.addArcTo(QPointF(43, 1), true);
    QCOMPARE(polygon.size(), 3);
    QVERIFY(!polygon.isArc(2));
    QVERIFY(near(polygon.point(2), QPointF(40, 0)));
    // The sign of the count is dropped.
    polygon.setArcSegments(-4);
    QCOMPARE(polygon.arcSegments(), 4);
}

void tst_ProfileDrawing::hems()
{
    ProfilePolygon polygon = drawn({{0, 0}, {20, 0}, {20, 20}});
    // A hem adds two points: one beside the corner at a spacing of 2, on the finger's side, and
    // the end of the leg folded back to the finger's height. The corner itself becomes the opening
    // point.
    QVERIFY(polygon.addHemTo(QPointF(23, 10), true));
    QCOMPARE(polygon.size(), 5);
    QVERIFY(polygon.at(2).openingHem);
    QVERIFY(polygon.at(3).closingHem);
    QCOMPARE(polygon.at(2).hemDirection, -1);
    QCOMPARE(polygon.point(3), QPointF(22, 20));
    QVERIFY2(near(polygon.point(4), QPointF(22, 10)), qPrintable(describe(polygon)));
    QCOMPARE(polygon.lineLabels().at(2).type(), Label::Undefined);
    // The spacing of 2 between the two hem points is not counted.
    QCOMPARE(polygon.cutLength(), 20.0 + 20.0 + 10.0);

    // The other side of the incoming segment.
    QVERIFY(polygon.updateLastHem(QPointF(17, 5), true));
    QCOMPARE(polygon.point(3), QPointF(18, 20));
    QCOMPARE(polygon.at(3).hemDirection, 1);

    // The first position lies 2 beside the segment and within its length; the second is 10 beside
    // it and 5 past its end.
    QVERIFY(polygon.snapToHem(QPointF(22, 12), QLineF(20, 0, 20, 20)));
    QVERIFY(!polygon.snapToHem(QPointF(30, 25), QLineF(20, 0, 20, 20)));

    // Following a hem needs a hem at the end.
    ProfilePolygon plain = drawn({{0, 0}, {20, 0}, {20, 20}, {40, 20}});
    const QVector<PointInfo> before = plain.pointInfos();
    QVERIFY(!plain.updateLastHem(QPointF(5, 5), true));
    QCOMPARE(plain.asPolygon(), profile::asPolygon(before));
}

void tst_ProfileDrawing::removeLastElement()
{
    // An arc goes as one element, all ten added points at once, and its start point has to lose
    // the arc data too, or it would still count as an arc member.
    ProfilePolygon arc = drawn({{0, 0}, {20, 0}});
    arc.addArcTo(QPointF(40, -20), false);
    arc.removeLastPoint();
    QCOMPARE(arc.size(), 2);
    QVERIFY(!arc.isArc(1));
    QCOMPARE(arc.at(1).arcRadius, 0.0);
    QVERIFY(arc.arcStartPointIndexes().isEmpty());
    QCOMPARE(arc.lineLabels().size(), 1);

    ProfilePolygon hem = drawn({{0, 0}, {20, 0}, {20, 20}});
    QVERIFY(hem.addHemTo(QPointF(23, 10), true));
    // Both hem points go together, and the corner must drop its opening flag to become a plain end
    // point again.
    hem.removeLastPoint();
    QCOMPARE(hem.size(), 3);
    QVERIFY(!hem.at(2).openingHem);
    QCOMPARE(hem.pointLabels().size(), 1);

    ProfilePolygon line = drawn({{0, 0}, {20, 0}, {20, 20}});
    line.removeLastPoint();
    QCOMPARE(line.size(), 2);
    line.removeLastPoint();
    line.removeLastPoint();
    QVERIFY(line.isEmpty());
    // Removing from an empty polygon is a no-op.
    line.removeLastPoint();
    QVERIFY(line.labels().isEmpty());
}

void tst_ProfileDrawing::cleanUps()
{
    // Straight on at the last corner: the corner point goes.
    ProfilePolygon straight = drawn({{0, 0}, {20, 0}, {40, 0}});
    QCOMPARE(straight.size(), 3);
    straight.correctNoAnglePoint();
    QCOMPARE(straight.size(), 2);
    QCOMPARE(straight.point(1), QPointF(40, 0));
    QCOMPARE(straight.lineLabels().at(0).text(), QStringLiteral("40"));

    ProfilePolygon corner = drawn({{0, 0}, {20, 0}, {20, 20}});
    corner.correctNoAnglePoint();
    QCOMPARE(corner.size(), 3);

    // A finger lifted on the last point leaves a point that is dropped.
    ProfilePolygon identical = drawn({{0, 0}, {20, 0}});
    (void)identical.addLineTo(QPointF(20, 0), false);
    QCOMPARE(identical.size(), 3);
    identical.correctIdenticalLastPoint();
    QCOMPARE(identical.size(), 2);

    // An arc never placed (pressed on its start along the tangent) has no radius.
    ProfilePolygon pending = drawn({{0, 0}, {20, 0}});
    // The chord has zero length, so no radius can be derived, yet the ten points are already in
    // place. The clean-up has to remove them together and clear the arc data at point 1.
    pending.addArcTo(QPointF(20, 0), true);
    QCOMPARE(pending.size(), 12);
    QCOMPARE(pending.at(-1).arcRadius, 0.0);
    pending.correctIdenticalLastPoint();
    QCOMPARE(pending.size(), 2);
    QVERIFY(!pending.isArc(1));
}

// The axis runs through the last point. A segment along it would be folded onto itself, so a hem
// of spacing 2 is put in and the x coordinates map to 22 - x. A segment across it joins its own
// mirror image into one straight line, so the point on the axis is dropped. A slanted one keeps
// that point once.
void tst_ProfileDrawing::mirror_data()
{
    QTest::addColumn<QVector<QPointF>>("points");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QVector<QPointF>>("expected");

    QTest::addRow("vertical, last segment along the axis: hem")
        << QVector<QPointF>{{0, 0}, {10, 0}, {10, 10}} << true
        << QVector<QPointF>{{0, 0}, {10, 0}, {10, 10}, {12, 10}, {12, 0}, {22, 0}};
    QTest::addRow("vertical, last segment across the axis")
        << QVector<QPointF>{{0, 0}, {0, 10}, {10, 10}} << true
        << QVector<QPointF>{{0, 0}, {0, 10}, {20, 10}, {20, 0}};
    QTest::addRow("horizontal, last segment across the axis")
        << QVector<QPointF>{{0, 0}, {10, 0}, {10, 10}} << false
        << QVector<QPointF>{{0, 0}, {10, 0}, {10, 20}, {0, 20}};
    QTest::addRow("vertical, slanted")
        << QVector<QPointF>{{0, 0}, {10, 10}} << true
        << QVector<QPointF>{{0, 0}, {10, 10}, {20, 0}};
}

void tst_ProfileDrawing::mirror()
{
    QFETCH(QVector<QPointF>, points);
    QFETCH(bool, vertical);
    QFETCH(QVector<QPointF>, expected);
    ProfilePolygon polygon(ProfilePolygon::fromPolygon(QPolygonF(points)));
    polygon.mirror(vertical);
    QCOMPARE(polygon.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(near(polygon.point(i), expected.at(i), 1e-9), qPrintable(describe(polygon)));
    QCOMPARE(polygon.lineLabels().size(), expected.size() - 1);
    // Only the hem row expects six points. The flags sit on the two points around the spacing; the
    // end of the folded leg carries none.
    if (expected.size() == 6) {
        QVERIFY(polygon.at(2).openingHem);
        QVERIFY(polygon.at(3).closingHem);
        QVERIFY(!polygon.at(4).isHem());
    }
}

// Runs on a QCoreApplication, without a GUI application object. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_ProfileDrawing)
#include "tst_profiledrawing.moc"
