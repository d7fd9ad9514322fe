/*
 * Checks how Pipeline::calculatePieces cuts a profile into pluggable pieces and which
 * cross-section each piece gets at its two ends. The profile's descriptor supplies lengths,
 * overlap and piece count, while the test passes in the main and tapered end outlines. Most cases
 * use an upstand that gains one millimetre of height per millimetre of length, so a position can
 * be read back from a cross-section. Other cases cover unsplit profiles, the offset at plug joints
 * and arcs whose radius changes along the length. Each test sets the profile on its pipeline
 * before asking for pieces.
 */
#include "process/pipeline.h"
#include "process/profilepiece.h"
#include "profile/pointinfo.h"
#include "profile/profile_polygon.h"
#include "profile/profiledescriptor.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/testenvironment.h"

#include <QLineF>
#include <QtTest>

namespace {

using profile::PointInfo;
using profile::ProfilePolygon;

// Upward is negative y in these outlines, as in the upstand's third point.
ProfilePolygon outline(const QVector<QPointF> &points)
{
    return ProfilePolygon(ProfilePolygon::fromPolygon(QPolygonF(points)));
}

// A flange of 100, an upstand whose height grows with the distance along the
// machine: the tapered end stands total mm higher, so the height of a
// cross-section tells where along the profile it was taken.
ProfilePolygon upstand(double extra)
{
    return outline({{0, 0}, {100, 0}, {100, -50 - extra}});
}

// Inverse of upstand(): a third point at y = -950 gives 900. It holds only while that point has
// not been shifted vertically, so the callers use outlines based at y = 0 and no plug spacing.
double positionOf(const ProfilePolygon &crossSection)
{
    return -crossSection.point(2).y() - 50.0;
}

// (0,0) to (20,0), a quarter arc of 4 chords turning up with the radius (and
// flattened to the rise), then a flange of 20 straight up.
ProfilePolygon quarterArc(double radius, double rise = 0.0)
{
    // Point 1 starts the arc, points 2 to 5 are its four chord ends and point 6 closes the flange.
    // The second PointInfo argument follows the index in the list.
    QVector<PointInfo> points = {PointInfo(QPointF(0, 0), 0),
                                 PointInfo(QPointF(20, 0), 1, true, 4, -90, radius, rise, false, false, 0)};
    for (int i = 0; i < 4; ++i)
        points.append(PointInfo(QPointF(), 2 + i, true, 4, -90, radius, rise, false, false, 0));
    points.append(PointInfo(QPointF(), 6));
    ProfilePolygon polygon(points);
    // The arc points are placeholders until this call places them, so the flange end can only be
    // set afterwards, relative to point 5. With radius 20 the arc ends at (40, -20) and the flange
    // at (40, -40).
    polygon.calculateArcPoints(1);
    polygon.setPoint(6, polygon.point(5) + QPointF(0, -20));
    return polygon;
}

// Total length and piece count are set independently, so a test can also describe a profile whose
// figures do not fit together. The plug spacing defaults to 0 so that joints add no offset to the
// positions being measured.
QSharedPointer<profile::ProfileDescriptor> splitProfile(ProfileType type, double length, double overlap,
                                                        double total, double pieces, PartialPiecePosition position,
                                                        double plugSpacing = 0.0)
{
    auto descriptor = testsupport::makeProfile({}, {}, type);
    descriptor->setLength(length);
    descriptor->setOverlap(overlap);
    descriptor->setPieces(pieces);
    descriptor->setTotalLength(total);
    descriptor->setPlugSpacing(plugSpacing);
    descriptor->setPartialPiecePosition(position);
    return descriptor;
}

// The tolerance is absolute because many expected values are 0, where the relative comparison
// behind QCOMPARE would reject even a tiny rounding error.
bool near(double a, double b)
{
    return qAbs(a - b) < 1e-6;
}

} // namespace

class tst_ProfilePiece : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void cutLengthAndBounds();
    void unsplitProfileIsOnePiece_data();
    void unsplitProfileIsOnePiece();
    void split_data();
    void split();
    void plugJointsAreComplementary();
    void arcBetweenTaperedEnds();
};

void tst_ProfilePiece::cutLengthAndBounds()
{
    const ProfilePiece piece(1, upstand(0), upstand(30), 500);
    // The longer of the two outlines counts: 100 + 50 = 150 at the main end, 100 + 80 = 180 at the
    // tapered end. The bounding rectangle likewise reaches up to the tapered end's -80.
    QCOMPARE(piece.cutLength(), 180.0);
    QCOMPARE(piece.boundingRect(), QRectF(QPointF(0, -80), QPointF(100, 0)));

    // A copy has its own length: changing it leaves the original at 500, while the index is
    // carried over.
    ProfilePiece moved = piece;
    moved.setLength(250);
    QCOMPARE(moved.length(), 250.0);
    QCOMPARE(piece.length(), 500.0);
    QCOMPARE(moved.index(), 1);
}

void tst_ProfilePiece::unsplitProfileIsOnePiece_data()
{
    QTest::addColumn<ProfileType>("type");
    QTest::addColumn<PlugSide>("side");
    QTest::addColumn<double>("pieces");

    // Each row breaks one condition for splitting. The first two ask for 3 pieces, so it is the
    // type or the missing plug side that prevents the split.
    QTest::addRow("not pluggable") << ProfileType::TAPERED_NOT_PLUGGABLE << PlugSide::FIRST << 3.0;
    QTest::addRow("no plug side") << ProfileType::TAPERED_PLUGGABLE << PlugSide::NONE << 3.0;
    QTest::addRow("less than one piece") << ProfileType::TAPERED_PLUGGABLE << PlugSide::FIRST << 0.5;
}

void tst_ProfilePiece::unsplitProfileIsOnePiece()
{
    QFETCH(ProfileType, type);
    QFETCH(PlugSide, side);
    QFETCH(double, pieces);
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(splitProfile(type, 1000, 100, 2800, pieces, PartialPiecePosition::NONE));

    // The tapered end starts further left: it becomes the origin.
    ProfilePolygon main = upstand(0);
    main.translate(30, 5);
    ProfilePolygon tapered = upstand(40);
    tapered.translate(10, 5);
    const QVector<ProfilePiece> result = pipeline.calculatePieces(main, tapered, side, PlugFlow::FIRST);

    QCOMPARE(result.size(), 1);
    QCOMPARE(result.at(0).index(), 0);
    QCOMPARE(result.at(0).length(), 1000.0);
    // Both outlines are shifted by the same (-10, -5), taken from the leftmost start. The main end
    // therefore lands at (20, 0), keeping its offset of 20 from the tapered end.
    QCOMPARE(result.at(0).mainPointSet().point(0), QPointF(20, 0));
    QCOMPARE(result.at(0).taperedPointSet().point(0), QPointF(0, 0));
    QCOMPARE(positionOf(result.at(0).taperedPointSet()), 40.0);
}

void tst_ProfilePiece::split_data()
{
    QTest::addColumn<double>("overlap");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("pieces");
    QTest::addColumn<int>("position");
    QTest::addColumn<QVector<double>>("lengths");
    QTest::addColumn<QVector<double>>("starts");

    // Partial piece position: 0 none, 1 first, 2 last.
    enum P { NONE, FIRST, LAST };
    // Each start lies 1000 - 100 = 900 after the previous one, so the third piece runs from 1800
    // to 2800, the total length.
    QTest::addRow("full pieces") << 100.0 << 2800.0 << 3.0 << int(P::NONE) << QVector<double>{1000, 1000, 1000}
                                 << QVector<double>{0, 900, 1800};
    // A partial piece as long as a full one is no partial piece.
    QTest::addRow("full pieces, partial last") << 100.0 << 2800.0 << 3.0 << int(P::LAST)
                                               << QVector<double>{1000, 1000, 1000} << QVector<double>{0, 900, 1800};
    QTest::addRow("full pieces, partial first") << 100.0 << 2800.0 << 3.0 << int(P::FIRST)
                                                << QVector<double>{1000, 1000, 1000} << QVector<double>{0, 900, 1800};
    // Two full pieces reach 1900. The remaining 600 plus the overlap of 100 make a partial piece
    // of 700, which runs from 1800 to 2500.
    QTest::addRow("partial last") << 100.0 << 2500.0 << 2.7 << int(P::LAST) << QVector<double>{1000, 1000, 700}
                                  << QVector<double>{0, 900, 1800};
    // The partial piece of 700 leads, so the next one starts at 700 - 100 = 600 and the last at
    // 600 + 900 = 1500, again ending at 2500.
    QTest::addRow("partial first") << 100.0 << 2500.0 << 2.7 << int(P::FIRST) << QVector<double>{700, 1000, 1000}
                                   << QVector<double>{0, 600, 1500};
    // Without a place for the partial piece only the full ones are produced, and the profile is
    // covered up to 1900 of 2500.
    QTest::addRow("partial nowhere") << 100.0 << 2500.0 << 2.7 << int(P::NONE) << QVector<double>{1000, 1000}
                                     << QVector<double>{0, 900};
    // The rest -2700 lies below minus the piece length.
    QTest::addRow("inconsistent total length") << 100.0 << 100.0 << 3.0 << int(P::LAST) << QVector<double>{1000}
                                               << QVector<double>{0};
    // With an overlap equal to the piece length the step between starts would be 0, so the result
    // is one unsplit piece.
    QTest::addRow("overlap of a whole piece") << 1000.0 << 2800.0 << 3.0 << int(P::NONE) << QVector<double>{1000}
                                              << QVector<double>{0};
    // No full piece fits and no partial piece is placed.
    QTest::addRow("nothing fits") << 0.0 << 500.0 << 1.0 << int(P::NONE) << QVector<double>{1000} << QVector<double>{0};
}

void tst_ProfilePiece::split()
{
    QFETCH(double, overlap);
    QFETCH(double, total);
    QFETCH(double, pieces);
    QFETCH(int, position);
    QFETCH(QVector<double>, lengths);
    QFETCH(QVector<double>, starts);
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(splitProfile(ProfileType::TAPERED_PLUGGABLE, 1000, overlap, total, pieces, PartialPiecePosition(position)));

    // The tapered end stands exactly the total length higher, which makes height and distance the
    // same number for positionOf().
    const QVector<ProfilePiece> result
        = pipeline.calculatePieces(upstand(0), upstand(total), PlugSide::FIRST, PlugFlow::FIRST);

    // QCOMPARE leaves the test on a mismatch, so the lookups by k below stay inside the expected
    // lists.
    QCOMPARE(result.size(), lengths.size());
    for (int k = 0; k < result.size(); ++k) {
        const ProfilePiece &piece = result.at(k);
        QCOMPARE(piece.index(), k);
        QCOMPARE(piece.length(), lengths.at(k));
        QVERIFY2(near(positionOf(piece.mainPointSet()), starts.at(k)),
                 qPrintable(QStringLiteral("piece %1 starts at %2").arg(k).arg(positionOf(piece.mainPointSet()))));
        // A single piece keeps the whole profile's tapered end.
        const double end = result.size() == 1 ? total : starts.at(k) + lengths.at(k);
        QVERIFY2(near(positionOf(piece.taperedPointSet()), end),
                 qPrintable(QStringLiteral("piece %1 ends at %2").arg(k).arg(positionOf(piece.taperedPointSet()))));
    }
}

void tst_ProfilePiece::plugJointsAreComplementary()
{
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    // Two pieces of 1000 overlapping by 100 give the total of 1900, so there is exactly one joint
    // to examine.
    pipeline.setProfile(splitProfile(ProfileType::NOT_TAPERED_PLUGGABLE, 1000, 100, 1900, 2, PartialPiecePosition::NONE,
                                     2.0));
    // The same outline serves both ends, so any difference between cross-sections comes from the
    // plug offset and not from a taper.
    const ProfilePolygon section = upstand(0);

    const QVector<ProfilePiece> result = pipeline.calculatePieces(section, section, PlugSide::FIRST, PlugFlow::FIRST);
    QCOMPARE(result.size(), 2);
    // The outer ends stay as drawn; the joint is offset by half the plug
    // allowance (spacing 2, no material) to opposite sides.
    QCOMPARE(result.at(0).mainPointSet().asPolygon(), section.asPolygon());
    QCOMPARE(result.at(1).taperedPointSet().asPolygon(), section.asPolygon());
    // The first point is drawn at y = 0 on the horizontal flange, so its y is the offset itself.
    // The test fixes the size and the opposite signs, not which piece moves up.
    const double endOffset = result.at(0).taperedPointSet().point(0).y();
    const double startOffset = result.at(1).mainPointSet().point(0).y();
    QVERIFY2(near(qAbs(endOffset), 1.0), qPrintable(QString::number(endOffset)));
    QVERIFY(near(startOffset, -endOffset));

    // The other flow plugs the other way round.
    const QVector<ProfilePiece> other = pipeline.calculatePieces(section, section, PlugSide::FIRST, PlugFlow::SECOND);
    QCOMPARE(other.size(), 2);
    // The two offsets trade places: the second piece now starts with the offset that the first one
    // ended with before.
    QVERIFY(near(other.at(1).mainPointSet().point(0).y(), endOffset));
    QVERIFY(near(other.at(0).taperedPointSet().point(0).y(), startOffset));
}

void tst_ProfilePiece::arcBetweenTaperedEnds()
{
    Pipeline pipeline(testsupport::pipelineProviders(testsupport::machine()));
    pipeline.setProfile(splitProfile(ProfileType::TAPERED_PLUGGABLE, 1000, 0, 2000, 2, PartialPiecePosition::NONE));

    // With no overlap the second piece starts at 1000 of 2000, so its main end is the midpoint
    // between the two given outlines.
    const QVector<ProfilePiece> result
        = pipeline.calculatePieces(quarterArc(20), quarterArc(40), PlugSide::FIRST, PlugFlow::FIRST);
    QCOMPARE(result.size(), 2);
    // Half way along, the arc has half way the centre and radius of its ends.
    const ProfilePolygon middle = result.at(1).mainPointSet();
    QVERIFY(near(middle.at(1).arcRadius, 30.0));
    // The end arcs have their centres at (20, -20) and (20, -40), which average to (20, -30), and
    // their radii of 20 and 40 average to 30. Points 1 to 5 must all lie on that circle.
    const QPointF centre(20, -30);
    for (int i = 1; i <= 5; ++i)
        QVERIFY2(near(QLineF(centre, middle.point(i)).length(), 30.0), qPrintable(QString::number(i)));
    // The flange ends at (40, -40) and (60, -60), so the midpoint is (50, -50).
    QVERIFY(near(QLineF(middle.point(6), QPointF(50, -50)).length(), 0.0));
    QCOMPARE(result.at(0).mainPointSet().at(1).arcRadius, 20.0);
    QCOMPARE(result.at(1).taperedPointSet().at(1).arcRadius, 40.0);

    // A flattened arc keeps its rise in proportion to the radius.
    const QVector<ProfilePiece> flattened
        = pipeline.calculatePieces(quarterArc(20, 2), quarterArc(40, 4), PlugSide::FIRST, PlugFlow::FIRST);
    const ProfilePolygon flatMiddle = flattened.at(1).mainPointSet();
    QVERIFY(near(flatMiddle.at(1).arcRadius, 30.0));
    // Rise to radius is 2 / 20 at one end and 4 / 40 at the other, so radius 30 gives a rise of 3.
    QVERIFY2(near(flatMiddle.at(1).arcRise, 3.0), qPrintable(QString::number(flatMiddle.at(1).arcRise)));
    // Flattening leaves the arc's end where the round arc would have it: the centre (20, -30) plus
    // the radius of 30 in x.
    QVERIFY(near(QLineF(flatMiddle.point(5), QPointF(50, -30)).length(), 0.0));
}

QTEST_GUILESS_MAIN(tst_ProfilePiece)
#include "tst_profilepiece.moc"
