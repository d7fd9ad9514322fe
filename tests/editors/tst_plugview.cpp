/*
 * Builds small U profiles, hands them to a PlugView through a pipeline and a profile state, and
 * checks the geometry and pixels the view produces. uProfile() supplies the profile and
 * ViewFixture holds the chain from pipeline to view. The tests read the polygons, frame and
 * cross-section path that the view reports; where drawing itself matters, painted() renders the
 * view into an image whose pixels are counted or compared. Row positions are checked as shares of
 * the pieces' area, whose height counts as 200 units.
 */
#include "editors/plugview.h"

#include "animation/profilestate.h"
#include "process/pipeline.h"
#include "profile/pointinfo.h"
#include "profile/profiledescriptor.h"
#include "profile/profilepoint.h"
#include "widgets/style.h"

#include "testsupport/pipelinefixture.h"

#include <QImage>
#include <QtTest>

#include <memory>

namespace {

// A U of 40 x 100 x 40 split into `pieces` pieces of 1000 mm overlapping by
// 100 mm; `tapered` narrows it to 80 at the pieces' far ends.
QSharedPointer<profile::ProfileDescriptor> uProfile(ProfileType type, int pieces, PlugFlow flow,
                                                    PartialPiecePosition partial)
{
    auto descriptor = QSharedPointer<profile::ProfileDescriptor>::create();
    descriptor->setId(QUuid::createUuid());
    descriptor->setName(QStringLiteral("U"));
    descriptor->setType(type);
    descriptor->setLength(1000.0);
    descriptor->setPrecutType(PrecutType::RECTANGULAR);
    const QVector<QPointF> main{{0, -40}, {0, 0}, {100, 0}, {100, -40}};
    const QVector<QPointF> tapered{{10, -40}, {10, 0}, {90, 0}, {90, -40}};
    const bool taperedSet = type == ProfileType::TAPERED_PLUGGABLE;
    for (int k = 0; k < main.size(); ++k) {
        descriptor->appendPoint(profile::ProfilePoint(main[k].x(), main[k].y()), TaperedPointSet::MAIN, 0);
        if (taperedSet)
            descriptor->appendPoint(profile::ProfilePoint(tapered[k].x(), tapered[k].y()), TaperedPointSet::TAPERED,
                                    0);
        // One bend entry per point: the two inner corners get real bends, the two open ends an
        // empty one.
        descriptor->appendBend(k > 0 && k + 1 < main.size() ? testsupport::bendAt(k, -1) : profile::BendPoint(), 0);
    }
    // A profile that cannot be plugged gets none of the split settings, so `pieces`, `flow` and
    // `partial` have no effect on it.
    if (type != ProfileType::NOT_TAPERED_NOT_PLUGGABLE) {
        descriptor->setPieces(pieces);
        // Neighbouring pieces share one overlap: 3 pieces give 3000 - 2 * 100 = 2800 mm.
        descriptor->setTotalLength(pieces * 1000.0 - (pieces - 1) * 100.0);
        descriptor->setOverlap(100.0);
        descriptor->setPlugFlow(flow);
        descriptor->setPlugSide(PlugSide::FIRST);
        descriptor->setPartialPiecePosition(partial);
    }
    return descriptor;
}

struct ViewFixture
{
    ViewFixture(ProfileType type, int pieces, PlugFlow flow = PlugFlow::SECOND,
                PartialPiecePosition partial = PartialPiecePosition::NONE)
        : pipeline(std::make_shared<Pipeline>(testsupport::pipelineProviders(testsupport::machine())))
    {
        // The profile goes in before the state is built on the pipeline, and the state is reset
        // before the view is built on it.
        pipeline->setProfile(uProfile(type, pieces, flow, partial));
        state = QSharedPointer<ProfileState>::create(pipeline);
        state->resetProfile();
        view = std::make_unique<PlugView>(state);
        view->resize(1000, 700);
        view->show();
        // The result can be dropped because painted() uses render(), which does not need the
        // window on screen.
        static_cast<void>(QTest::qWaitForWindowExposed(view.get()));
    }

    QImage painted() const
    {
        QImage image(view->size(), QImage::Format_RGB32);
        // By default render() draws the window background first, so the fresh image keeps no
        // undefined pixels.
        view->render(&image);
        return image;
    }

    // Declared in the order they are built: destruction runs backwards, so the view goes before
    // the state and the pipeline beneath it.
    std::shared_ptr<Pipeline> pipeline;
    QSharedPointer<ProfileState> state;
    std::unique_ptr<PlugView> view;
};

bool near(double a, double b)
{
    // An absolute tolerance, in pixels where positions are compared. Unlike a relative one it also
    // works for values at or near zero.
    return qAbs(a - b) < 1e-6;
}

// Pixels of the picture that differ from the background's colour.
int paintedPixels(const QImage &image)
{
    // Pixel (1, 1) stands for the background, so the count holds only while the view draws nothing
    // there.
    const QRgb background = image.pixel(1, 1);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != background;
    return count;
}

} // namespace

// Needed for the `partial` column, whose values QTest keeps by metatype.
Q_DECLARE_METATYPE(PartialPiecePosition)

class tst_PlugView : public QObject
{
    Q_OBJECT

private slots:
    void nothingToSplit_data();
    void nothingToSplit();
    void piecesInARow_data();
    void piecesInARow();
    void narrowerEnd();
    void partialPiece_data();
    void partialPiece();
    void breakOverSecondAndThird();
    void followsTheState();
};

void tst_PlugView::nothingToSplit_data()
{
    QTest::addColumn<ProfileType>("type");
    QTest::addColumn<int>("pieces");
    QTest::newRow("not pluggable") << ProfileType::NOT_TAPERED_NOT_PLUGGABLE << 1;
    QTest::newRow("one piece") << ProfileType::NOT_TAPERED_PLUGGABLE << 1;
}

void tst_PlugView::nothingToSplit()
{
    QFETCH(ProfileType, type);
    QFETCH(int, pieces);
    ViewFixture f(type, pieces);
    QCOMPARE(f.state->piecesCount() > 1, false);
    QVERIFY(f.view->piecePolygons().isEmpty());
    QVERIFY(f.view->profilePath().isEmpty());
    // Empty geometry alone would not rule out a frame or a label; the pixel count does.
    QCOMPARE(paintedPixels(f.painted()), 0);
}

void tst_PlugView::piecesInARow_data()
{
    QTest::addColumn<int>("pieces");
    QTest::addColumn<PlugFlow>("flow");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<double>("firstStart"); // share of the frame's width
    QTest::addColumn<double>("lastEnd");
    // The row is centred in the frame. Two pieces cover 0.54 of its width and leave 0.23 on either
    // side; three cover 0.79 and leave 0.105. Four fill it, and a fifth adds no polygon.
    QTest::newRow("two") << 2 << PlugFlow::SECOND << 2 << 0.23 << 0.77;
    QTest::newRow("three") << 3 << PlugFlow::SECOND << 3 << 0.105 << 0.895;
    QTest::newRow("four") << 4 << PlugFlow::SECOND << 4 << 0.0 << 1.0;
    QTest::newRow("five, four drawn") << 5 << PlugFlow::SECOND << 4 << 0.0 << 1.0;
    QTest::newRow("two, flow from the first end") << 2 << PlugFlow::FIRST << 2 << 0.23 << 0.77;
}

void tst_PlugView::piecesInARow()
{
    QFETCH(int, pieces);
    QFETCH(PlugFlow, flow);
    QFETCH(int, drawn);
    QFETCH(double, firstStart);
    QFETCH(double, lastEnd);
    ViewFixture f(ProfileType::NOT_TAPERED_PLUGGABLE, pieces, flow);
    QCOMPARE(f.state->piecesCount(), pieces);
    const QVector<QPolygonF> polygons = f.view->piecePolygons();
    QCOMPARE(polygons.size(), drawn);

    const QRectF area = f.view->piecesRect();
    QVERIFY(near(area.width(), 5.0 * area.height()));
    QVERIFY(near(area.center().x(), f.view->width() / 2.0));
    // Equal ends: a band of even height, inset 40 units at top and bottom.
    const double u = area.height() / 200.0;
    // The corners run top left, bottom left, bottom right, top right, so 0 and 3 are the upper
    // ones. The piece polygons below use the same order.
    const QPolygonF frame = f.view->piecesFrame();
    QVERIFY(near(frame.at(0).y(), area.top() + 40 * u));
    QVERIFY(near(frame.at(3).y(), area.top() + 40 * u));

    // Drawn left to right; with the flow from the first end the list runs
    // right to left.
    QVector<QPolygonF> leftToRight = polygons;
    if (flow == PlugFlow::FIRST)
        std::reverse(leftToRight.begin(), leftToRight.end());
    const double width = area.width();
    QVERIFY(near(leftToRight.first().boundingRect().left(), area.left() + firstStart * width));
    QVERIFY(near(leftToRight.last().boundingRect().right(), area.left() + lastEnd * width));
    for (int i = 1; i < leftToRight.size(); ++i) {
        // How far the left piece reaches past the start of the right one. It has to be 0.04 of the
        // frame's width for each pair, whatever the number of pieces.
        const double overlap = leftToRight[i - 1].boundingRect().right() - leftToRight[i].boundingRect().left();
        QVERIFY2(near(overlap, 0.04 * width), qPrintable(QString::number(overlap / width)));
    }
    // Each piece is narrow at the end it plugs into: the left without the
    // flow from the first end, the right with it.
    const QPolygonF piece = polygons.first();
    const double leftHeight = piece.at(1).y() - piece.at(0).y();
    const double rightHeight = piece.at(2).y() - piece.at(3).y();
    // One end is 32 of the 200 units lower in height than the other; the next line tells which.
    QVERIFY(near(qAbs(leftHeight - rightHeight), 32 * u));
    QCOMPARE(leftHeight < rightHeight, flow != PlugFlow::FIRST);

    QVERIFY(!f.view->profilePath().isEmpty());
    QVERIFY(!f.view->pluggedPath().isEmpty());
    QVERIFY(f.view->profileRect().contains(f.view->profilePath().boundingRect().center()));
}

void tst_PlugView::narrowerEnd()
{
    // The tapered U ends narrower than it starts: the frame's right end is
    // inset, its left end keeps the full height.
    ViewFixture f(ProfileType::TAPERED_PLUGGABLE, 3);
    const QRectF area = f.view->piecesRect();
    // The left end takes all 200 units, the right one 200 - 2 * 40 = 120.
    const double u = area.height() / 200.0;
    const QPolygonF frame = f.view->piecesFrame();
    QVERIFY(near(frame.at(0).y(), area.top()));
    QVERIFY(near(frame.at(1).y(), area.bottom()));
    QVERIFY(near(frame.at(2).y(), area.bottom() - 40 * u));
    QVERIFY(near(frame.at(3).y(), area.top() + 40 * u));
}

void tst_PlugView::partialPiece_data()
{
    QTest::addColumn<PartialPiecePosition>("partial");
    QTest::addColumn<int>("halved");
    QTest::addColumn<double>("shiftInPieces");
    // Halving one of two pieces makes the row half a piece shorter. As the row stays centred, each
    // outer end moves in by a quarter piece: with the first piece halved the second moves left,
    // hence -0.25, and with the second halved the first moves right.
    QTest::newRow("at the start") << PartialPiecePosition::FIRST << 0 << -0.25;
    QTest::newRow("at the end") << PartialPiecePosition::LAST << 1 << 0.25;
}

void tst_PlugView::partialPiece()
{
    QFETCH(PartialPiecePosition, partial);
    QFETCH(int, halved);
    QFETCH(double, shiftInPieces);
    ViewFixture whole(ProfileType::NOT_TAPERED_PLUGGABLE, 2);
    ViewFixture part(ProfileType::NOT_TAPERED_PLUGGABLE, 2, PlugFlow::SECOND, partial);
    QCOMPARE(part.state->partialPiece(), partial);
    const QVector<QPolygonF> before = whole.view->piecePolygons();
    const QVector<QPolygonF> after = part.view->piecePolygons();
    // The piece that stays whole; its left edge shows how far the row has moved.
    const int other = 1 - halved;
    const double pieceWidth = before[other].boundingRect().width();
    const double shift = after[other].boundingRect().left() - before[other].boundingRect().left();
    QVERIFY2(near(shift, shiftInPieces * pieceWidth), qPrintable(QString::number(shift / pieceWidth)));
    QVERIFY(near(after[halved].boundingRect().width(), before[halved].boundingRect().width() / 2.0));
}

void tst_PlugView::breakOverSecondAndThird()
{
    ViewFixture four(ProfileType::NOT_TAPERED_PLUGGABLE, 4);
    ViewFixture five(ProfileType::NOT_TAPERED_PLUGGABLE, 5);
    // Both views report the same four outlines, so their images can be compared at the same spots.
    // The fifth piece shows only in the break.
    QCOMPARE(four.view->piecePolygons(), five.view->piecePolygons());
    const QRectF overlap =
        five.view->piecePolygons().at(1).boundingRect() & five.view->piecePolygons().at(2).boundingRect();
    // Lies where the second and third piece overlap, the place the break is drawn over.
    const QPoint inBreak = overlap.center().toPoint() + QPoint(0, 3);
    const QImage withBreak = five.painted();
    const QImage without = four.painted();
    QCOMPARE(QColor(withBreak.pixel(inBreak)), QColor(Style::GREY));
    QVERIFY(QColor(without.pixel(inBreak)) != QColor(Style::GREY));
    // The break stays within the pieces' band: outside it both agree.
    const QPoint above(inBreak.x(), qRound(five.view->piecesRect().top()) - 5);
    QCOMPARE(withBreak.pixel(above), without.pixel(above));
}

void tst_PlugView::followsTheState()
{
    ViewFixture f(ProfileType::NOT_TAPERED_PLUGGABLE, 3);
    const QVector<QPolygonF> before = f.view->piecePolygons();
    // Turning the view reverses the order of the list but leaves each outline as it was, narrow
    // end included. A flow from the first end, in contrast, also moves the narrow end to the other
    // side.
    f.state->togglePlugViewUpsideDown();
    QVector<QPolygonF> reversed = before;
    std::reverse(reversed.begin(), reversed.end());
    QCOMPARE(f.view->piecePolygons(), reversed);
    // The cross-section is not turned.
    const QRectF section = f.view->profilePath().boundingRect();
    // The path is read straight after resize(), with no event processing in between, and must
    // already fit the new size.
    f.view->resize(600, 400);
    QVERIFY(f.view->profilePath().boundingRect() != section);
    QVERIFY(f.view->profileRect().contains(f.view->profilePath().boundingRect().center()));

    // A tile taller than wide keeps the whole row inside it.
    f.view->resize(500, 1000);
    const QRectF narrow = f.view->piecesRect();
    QVERIFY(narrow.left() >= 0 && narrow.right() <= 500);
    // The 5:1 shape is kept, so a width of at most 500 allows the row a height of at most 100,
    // however high the tile is.
    QVERIFY(near(narrow.width(), 5.0 * narrow.height()));
}

QTEST_MAIN(tst_PlugView)
#include "tst_plugview.moc"
