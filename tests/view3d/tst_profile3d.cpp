/*
 * Checks how a pair of outlines becomes a solid sheet made of a chain of segment entities, and how
 * such a sheet is divided at a bend. Profile3D is built directly to look at segment counts, parent
 * links, transforms and the triangles of one box. SequenceProfileEntity is then built from the
 * same kind of outline to look at its fixed and bending parts, each with segments of its own.
 * Nothing is rendered: the tests read the entity tree and the returned triangles.
 */
#include "view3d/profile3d.h"
#include "view3d/sequenceprofileentity.h"

#include <Qt3DCore/QTransform>

#include <QtTest>

#include <cmath>
#include <limits>

// The sheet as a solid: which outlines make one, the segment chain's bends,
// the coated side, and the split of a sheet at its bend point.

namespace {

QPolygonF polygon(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

// Returns the entity's first transform, or null if it has none. Callers use the result unchecked,
// so they count on the entity carrying one.
Qt3DCore::QTransform *transformOf(Qt3DCore::QEntity *entity)
{
    const QVector<Qt3DCore::QTransform *> transforms = entity->componentsOfType<Qt3DCore::QTransform>();
    return transforms.isEmpty() ? nullptr : transforms.first();
}

// Has to differ from Profile3D::c_baseColor, or coatedSide() could not tell a coated face from a
// bare one.
const QColor c_coatingColor(200, 30, 30);

} // namespace

class tst_Profile3D : public QObject
{
    Q_OBJECT

private slots:
    void segments_data();
    void segments();
    void coatedSide_data();
    void coatedSide();
    void bendsTurnTheChain();
    void sequenceSplit_data();
    void sequenceSplit();
    void bendingPartTurns();
};

// A row with 0 segments stands for input that yields no solid. Otherwise the count is the number
// of points left after dropping repeats, minus one: the U has four points and so three segments,
// the first 50 long.
void tst_Profile3D::segments_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<QPolygonF>("first");
    QTest::addColumn<QPolygonF>("second");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("segments");
    QTest::addColumn<double>("firstLength");

    const QPolygonF u = polygon({{0, 0}, {0, 50}, {100, 50}, {100, 0}});
    QTest::addRow("a U") << u << u << 1.5 << 1000.0 << 3 << 50.0;
    QTest::addRow("one point") << polygon({{0, 0}}) << polygon({{0, 0}}) << 1.0 << 1000.0 << 0 << 0.0;
    QTest::addRow("unequal outlines") << u << QPolygonF(u.mid(1)) << 1.0 << 1000.0 << 0 << 0.0;
    QTest::addRow("no thickness") << u << u << 0.0 << 1000.0 << 0 << 0.0;
    QTest::addRow("no length") << u << u << 1.0 << 0.0 << 0 << 0.0;
    QTest::addRow("a coordinate not a number") << polygon({{0, 0}, {nan, 0}}) << polygon({{0, 0}, {10, 0}}) << 1.0
                                               << 1000.0 << 0 << 0.0;
    QTest::addRow("a repeated point") << polygon({{0, 0}, {0, 0}, {100, 0}}) << polygon({{0, 0}, {0, 0}, {100, 0}})
                                      << 1.0 << 1000.0 << 1 << 100.0;
    // The first outline decides: the same index goes from both, so the
    // chain never reads past the shorter one.
    QTest::addRow("repeated in the first outline only")
        << polygon({{0, 0}, {100, 0}, {100, 0}, {100, 40}}) << polygon({{0, 0}, {90, 0}, {95, 0}, {100, 40}})
        << 1.0 << 1000.0 << 2 << 100.0;
    // Dropping the repeat leaves one point, which is too few for a segment.
    QTest::addRow("a single repeated point") << polygon({{5, 5}, {5, 5}}) << polygon({{5, 5}, {5, 5}}) << 1.0
                                             << 1000.0 << 0 << 0.0;
}

void tst_Profile3D::segments()
{
    QFETCH(QPolygonF, first);
    QFETCH(QPolygonF, second);
    QFETCH(double, thickness);
    QFETCH(double, length);
    QFETCH(int, segments);
    QFETCH(double, firstLength);
    // The message must be announced before the constructor runs, since that is where the warning
    // appears. Qt Test also fails the row if the warning never comes, so it is announced for this
    // row alone.
    if (QByteArray(QTest::currentDataTag()) == "a coordinate not a number")
        QTest::ignoreMessage(QtWarningMsg, "A part outline with a coordinate that is not a number is not shown.");
    Profile3D solid(first, second, thickness, length, Coating::NO_COATING, c_coatingColor);
    QCOMPARE(solid.segments().size(), segments);
    // The checks below take the first segment, which an empty chain does not have.
    if (segments == 0)
        return;
    // Every segment is a child of the one before, under a root that puts the
    // first outline at +length/2.
    for (int i = 1; i < segments; ++i)
        QCOMPARE(solid.segments().at(i)->parentNode(), solid.segments().at(i - 1));
    // The root is reached as the parent of the first segment. With a length of 1000 it sits at z =
    // 500, so a box running from z = 0 to -1000 in its own coordinates ends up centred on the
    // origin.
    auto *root = static_cast<Qt3DCore::QEntity *>(solid.segments().first()->parentNode());
    QCOMPARE(transformOf(root)->translation(), QVector3D(0.0F, 0.0F, float(length / 2.0)));
    // Both lines lie along the x axis, since a segment's box is described in that segment's own
    // coordinates. Six faces of two triangles each give 12.
    const QVector<Triangle3D> box = solid.triangles(QLineF(0, 0, firstLength, 0), QLineF(0, 0, firstLength, 0));
    QCOMPARE(box.size(), 12);
    // The outline runs through the middle of the sheet, so the upper face lies half a thickness
    // above it: for the U this corner is (50, 0.75, 0).
    QCOMPARE(box.at(0).position2, QVector3D(float(firstLength), float(thickness / 2.0), 0.0F));
    // The second segment starts where the first one ends.
    if (segments > 1)
        QCOMPARE(transformOf(solid.segments().at(1))->translation().x(), float(firstLength));
}

void tst_Profile3D::coatedSide_data()
{
    QTest::addColumn<Coating>("coating");
    QTest::addColumn<QColor>("upper");
    QTest::addColumn<QColor>("lower");
    QTest::addRow("none") << Coating::NO_COATING << Profile3D::c_baseColor << Profile3D::c_baseColor;
    QTest::addRow("top") << Coating::TOP << c_coatingColor << Profile3D::c_baseColor;
    QTest::addRow("bottom") << Coating::BOTTOM << Profile3D::c_baseColor << c_coatingColor;
}

// Relies on the order of the triangles: 0 and 1 form the upper face, 2 and 3 the lower one, and 4
// to 11 the four edge faces, which keep the base colour under every coating.
void tst_Profile3D::coatedSide()
{
    QFETCH(Coating, coating);
    QFETCH(QColor, upper);
    QFETCH(QColor, lower);
    const QPolygonF straight = polygon({{0, 0}, {100, 0}});
    Profile3D solid(straight, straight, 1.0, 1000.0, coating, c_coatingColor);
    const QVector<Triangle3D> box = solid.triangles(QLineF(0, 0, 100, 0), QLineF(0, 0, 100, 0));
    QCOMPARE(box.size(), 12);
    for (int i = 0; i < box.size(); ++i) {
        const QColor expected = i < 2 ? upper : i < 4 ? lower : Profile3D::c_baseColor;
        QCOMPARE(box.at(i).color1, expected);
        QCOMPARE(box.at(i).color3, expected);
        // Every face looks outward: its normal points away from the box's middle.
        const QVector3D middle(50.0F, 0.0F, -500.0F);
        const QVector3D centre = (box.at(i).position1 + box.at(i).position2 + box.at(i).position3) / 3.0F;
        QVERIFY2(QVector3D::dotProduct(box.at(i).normal1, centre - middle) > 0.0F, qPrintable(QString::number(i)));
    }
    QCOMPARE(box.at(0).textureCoordinate1, QPointF(0, 1));
    QCOMPARE(box.at(1).textureCoordinate3, QPointF(0, 0));
}

// Outline coordinates grow downwards while y in the 3D scene grows upwards, so the step from (100,
// 0) to (100, 50) must turn the x axis to (0, -1, 0).
void tst_Profile3D::bendsTurnTheChain()
{
    // Down on screen is a turn of 270 degrees, counter-clockwise on screen.
    const QPolygonF outline = polygon({{0, 0}, {100, 0}, {100, 50}});
    Profile3D solid(outline, outline, 1.0, 1000.0, Coating::NO_COATING, c_coatingColor);
    QCOMPARE(solid.segments().size(), 2);
    const QQuaternion first = transformOf(solid.segments().at(0))->rotation();
    const QQuaternion second = transformOf(solid.segments().at(1))->rotation();
    // A segment's rotation is relative to the one before. With the first segment unturned, the
    // second's rotation can be read as its direction in the whole sheet.
    QVERIFY(qFuzzyCompare(first, QQuaternion()));
    const QVector3D turned = second.rotatedVector(QVector3D(1, 0, 0));
    // The x part is tested with qFuzzyIsNull because qFuzzyCompare is relative and does not work
    // against zero.
    QVERIFY2(qFuzzyIsNull(turned.x()) && qFuzzyCompare(turned.y(), -1.0F), qPrintable(QString::number(turned.y())));
}

// The U has points 0 to 3 and three segments. A bend at point i leaves 3 - i segments in the fixed
// part and i in the bending part, so index 1 gives 2 and 1. Indices outside the range are clamped:
// 9 acts like 3 and -2 like 0.
void tst_Profile3D::sequenceSplit_data()
{
    QTest::addColumn<int>("bendIndex");
    QTest::addColumn<int>("fixedSegments");
    QTest::addColumn<int>("bendingSegments");
    QTest::addRow("at the first point") << 0 << 3 << 0;
    QTest::addRow("in the middle") << 1 << 2 << 1;
    QTest::addRow("at the last point") << 3 << 0 << 3;
    QTest::addRow("beyond the last point") << 9 << 0 << 3;
    QTest::addRow("before the first point") << -2 << 3 << 0;
}

void tst_Profile3D::sequenceSplit()
{
    QFETCH(int, bendIndex);
    QFETCH(int, fixedSegments);
    QFETCH(int, bendingSegments);
    const QPolygonF u = polygon({{0, 0}, {0, 50}, {100, 50}, {100, 0}});
    // The coating is given for the whole sheet, and the entity works out the side for each part.
    SequenceProfileEntity sheet(u, u, bendIndex, 1.0, 1000.0, Coating::TOP, c_coatingColor);
    QCOMPARE(sheet.fixedPart()->segments().size(), fixedSegments);
    QCOMPARE(sheet.bendingPart()->segments().size(), bendingSegments);
    // The bending part is walked backwards, so its coated side is below.
    QCOMPARE(sheet.fixedPart()->coating(), Coating::TOP);
    QCOMPARE(sheet.bendingPart()->coating(), Coating::BOTTOM);
}

// Angles are absolute, not added up: after 30 and then 45 the part stands at 45 degrees, where
// summing would give 75. The negative z axis sets the direction of a positive angle.
void tst_Profile3D::bendingPartTurns()
{
    const QPolygonF u = polygon({{0, 0}, {0, 50}, {100, 50}, {100, 0}});
    SequenceProfileEntity sheet(u, u, 2, 1.0, 1000.0, Coating::NO_COATING, c_coatingColor);
    sheet.rotateBendingPartTo(0.0);
    QVERIFY(qFuzzyCompare(transformOf(sheet.bendingPart())->rotation(), QQuaternion()));
    sheet.rotateBendingPartTo(30.0);
    sheet.rotateBendingPartTo(45.0);
    // The second angle replaces the first, about the bending beam's axis.
    const QQuaternion expected = QQuaternion::fromAxisAndAngle(QVector3D(0, 0, -1), 45.0F);
    QVERIFY(qFuzzyCompare(transformOf(sheet.bendingPart())->rotation(), expected));
    // Repeated calls must reuse the one transform; a component added on each call would leave
    // several on the entity.
    QCOMPARE(sheet.bendingPart()->componentsOfType<Qt3DCore::QTransform>().size(), 1);
}

// No GUI application is needed, since the entities are only built and inspected.
QTEST_GUILESS_MAIN(tst_Profile3D)
#include "tst_profile3d.moc"
