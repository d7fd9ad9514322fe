#include "core/triangulator2d.h"

#include <QtTest>

namespace {

double area(const QPolygonF &polygon)
{
    double twice = 0.0;
    for (int i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon.at(i);
        const QPointF b = polygon.at((i + 1) % polygon.size());
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return qAbs(twice) / 2.0;
}

QPolygonF polygon(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

QPolygonF reversedPolygon(QPolygonF p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

const QPolygonF SQUARE = polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
const QPolygonF L_SHAPE = polygon({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}});
const QPolygonF U_SHAPE = polygon({{0, 0}, {3, 0}, {3, 6}, {7, 6}, {7, 0}, {10, 0},
                                   {10, 10}, {0, 10}});

} // namespace

class tst_Triangulator2D : public QObject
{
    Q_OBJECT

private slots:
    void coversSimplePolygons_data();
    void coversSimplePolygons();
    void repeatedCornerIsDropped();
    void degenerateInput_data();
    void degenerateInput();
    void orientation();
    void cornerAngles_data();
    void cornerAngles();
    void isInside();
    void triangleAccess();
    void fromPoints3D();
};

void tst_Triangulator2D::coversSimplePolygons_data()
{
    QTest::addColumn<QPolygonF>("outline");
    QTest::addColumn<int>("triangles");
    QTest::addRow("triangle") << polygon({{0, 0}, {10, 0}, {0, 10}}) << 1;
    QTest::addRow("square clockwise") << SQUARE << 2;
    QTest::addRow("square counter-clockwise") << reversedPolygon(SQUARE) << 2;
    QTest::addRow("L shape clockwise") << L_SHAPE << 4;
    QTest::addRow("L shape counter-clockwise") << reversedPolygon(L_SHAPE) << 4;
    QTest::addRow("U shape") << U_SHAPE << 6;
}

// Every triangle lies inside the outline and together they cover exactly its
// area, so none crosses a reflex corner and none overlaps another.
void tst_Triangulator2D::coversSimplePolygons()
{
    QFETCH(QPolygonF, outline);
    QFETCH(int, triangles);
    const Triangulator2D triangulator(outline);
    QCOMPARE(triangulator.triangles().size(), triangles);

    double total = 0.0;
    QSet<int> used;
    for (const Triangle2D &triangle : triangulator.triangles()) {
        QVERIFY(triangle.isValid());
        const QPolygonF corners(triangle.vertices());
        total += area(corners);
        const QPointF centroid = (corners[0] + corners[1] + corners[2]) / 3.0;
        QVERIFY2(outline.containsPoint(centroid, Qt::OddEvenFill),
                 qPrintable(QStringLiteral("centroid %1, %2 outside").arg(centroid.x()).arg(centroid.y())));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(outline.at(triangle.index(i)), triangle.vertex(i));
            used.insert(triangle.index(i));
        }
    }
    QCOMPARE(total, area(outline));
    QCOMPARE(used.size(), outline.size());
}

void tst_Triangulator2D::repeatedCornerIsDropped()
{
    const Triangulator2D plain(SQUARE);
    const Triangulator2D repeated(polygon({{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}));
    QCOMPARE(repeated.triangles().size(), plain.triangles().size());
    QCOMPARE(repeated.initialVertexData().size(), 5);
    for (int t = 0; t < plain.triangles().size(); ++t) {
        QCOMPARE(QPolygonF(repeated.triangles().at(t).vertices()),
                 QPolygonF(plain.triangles().at(t).vertices()));
        QVERIFY(!repeated.triangles().at(t).indices().contains(1));
    }
}

void tst_Triangulator2D::degenerateInput_data()
{
    QTest::addColumn<QPolygonF>("outline");
    QTest::addColumn<int>("maxTriangles");
    QTest::addRow("empty") << QPolygonF() << 0;
    QTest::addRow("one point") << polygon({{1, 1}}) << 0;
    QTest::addRow("two points") << polygon({{0, 0}, {10, 0}}) << 0;
    QTest::addRow("all points equal") << polygon({{2, 2}, {2, 2}, {2, 2}, {2, 2}}) << 0;
    QTest::addRow("collinear") << polygon({{0, 0}, {5, 0}, {10, 0}, {15, 0}}) << 0;
    QTest::addRow("folded back") << polygon({{0, 0}, {10, 0}, {5, 0}, {5, 5}}) << 2;
    QTest::addRow("bow tie, self-crossing")
        << polygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}}) << 2;
    QTest::addRow("self-touching at one corner")
        << polygon({{0, 0}, {4, 0}, {4, 4}, {8, 4}, {8, 8}, {4, 8}, {4, 4}, {0, 4}}) << 6;
    QTest::addRow("collinear side points")
        << polygon({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}) << 3;
}

// Outlines that are not simple polygons must end with some triangles or none,
// never hang or crash.
void tst_Triangulator2D::degenerateInput()
{
    QFETCH(QPolygonF, outline);
    QFETCH(int, maxTriangles);
    const Triangulator2D triangulator(outline);
    QVERIFY(triangulator.triangles().size() <= maxTriangles);
    QCOMPARE(triangulator.initialVertexData().size(), outline.size());
}

void tst_Triangulator2D::orientation()
{
    const VertexDataList clockwise = Triangulator2D::toVertexDataList(SQUARE);
    QVERIFY(Triangulator2D::isCW(clockwise));
    QVERIFY(!Triangulator2D::isCW(Triangulator2D::toVertexDataList(reversedPolygon(SQUARE))));
    QVERIFY(Triangulator2D::isCW(Triangulator2D::toVertexDataList(L_SHAPE)));

    const Triangle2D triangle(clockwise[0], clockwise[1], clockwise[2]);
    QVERIFY(triangle.isCW());
    QVERIFY(!Triangle2D(clockwise[2], clockwise[1], clockwise[0]).isCW());
}

void tst_Triangulator2D::cornerAngles_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("fold");
    QTest::addColumn<double>("angle");
    // On the L shape: corner 3 at (4, 4) is the reflex corner.
    QTest::addRow("convex corner") << 1 << false << 90.0;
    QTest::addRow("reflex corner") << 3 << false << 270.0;
    QTest::addRow("reflex corner folded") << 3 << true << -90.0;
    QTest::addRow("negative position means the last") << -1 << false << 90.0;
    QTest::addRow("position past the end means the first") << 6 << false << 90.0;
}

void tst_Triangulator2D::cornerAngles()
{
    QFETCH(int, position);
    QFETCH(bool, fold);
    QFETCH(double, angle);
    const VertexDataList corners = Triangulator2D::toVertexDataList(L_SHAPE);
    QCOMPARE(Triangulator2D::angleAt(corners, position, fold, true), angle);
    QCOMPARE(Triangulator2D::angleAt(corners.mid(0, 2), 0, false, true), 0.0);
}

void tst_Triangulator2D::isInside()
{
    const VertexDataList corners = Triangulator2D::toVertexDataList(L_SHAPE);
    QVERIFY(Triangulator2D::isInside(QLineF(0, 0, 4, 4), corners));
    // An edge itself counts as inside; a diagonal across the notch does not.
    QVERIFY(Triangulator2D::isInside(QLineF(10, 0, 10, 4), corners));
    QVERIFY(!Triangulator2D::isInside(QLineF(10, 0, 0, 10), corners));
    QVERIFY(!Triangulator2D::isInside(QLineF(3, 3, 3, 3), corners));
    QVERIFY(!Triangulator2D::isInside(QLineF(0, 0, 4, 4), corners.mid(0, 1)));
}

void tst_Triangulator2D::triangleAccess()
{
    const Triangle2D unset;
    QVERIFY(!unset.isValid());
    QCOMPARE(unset.indices(), QVector<int>({-1, -1, -1}));
    QVERIFY(unset.isCW());
    QVERIFY(!Triangle2D(Triangulator2D::toVertexDataList(SQUARE), 4).isValid());

    // The corner list form wraps around: corner 0 sits between 3 and 1.
    Triangle2D triangle(Triangulator2D::toVertexDataList(SQUARE), 0);
    QCOMPARE(triangle.indices(), QVector<int>({3, 0, 1}));
    QCOMPARE(triangle.index(7), 1);
    QCOMPARE(triangle.vertices3D(2.5f).at(0), QVector3D(0, 10, 2.5f));
    QCOMPARE(triangle.lines().at(2), QLineF(10, 0, 0, 10));
    QCOMPARE(triangle.angleAtCenter(), 90.0);
    QCOMPARE(triangle.angleAtStart() + triangle.angleAtCenter() + triangle.angleAtEnd(), 180.0);
    triangle[1].index = 3;
    QVERIFY(!triangle.isValid());
}

void tst_Triangulator2D::fromPoints3D()
{
    const QVector<QVector3D> points = {{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}};
    QCOMPARE(Triangulator2D::toPolygon(points), SQUARE);
    QCOMPARE(Triangulator2D(points).triangles().size(), 2);
    QCOMPARE(Triangulator2D::angle(QLineF(0, 0, 1, 0), QLineF(0, 0, 0, -1), true), 90.0);
    QCOMPARE(Triangulator2D::angle(QLineF(0, 0, 1, 0), QLineF(0, 0, 0, -1), false), 90.0);
    QCOMPARE(Triangulator2D::angle(QLineF(0, 0, 1, 0), QLineF(0, 0, -1, 0), false), 0.0);
}

QTEST_GUILESS_MAIN(tst_Triangulator2D)
#include "tst_triangulator2d.moc"
